#pragma once
// A message window that types its text out one character per interval (0.05 s unless set),
// counted from the frame the text started; a tap can skip to the whole text. A text played
// without reset continues the previous one: it gets a line break at its end and the window
// stays on screen (ShowOff does nothing) until a text is played with reset. Lengths are
// counted in UTF-16 units, as the client counts text.

#include <random>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/events/EventHandlers.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk::UI {

class SelfMessageUI : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr float kDefaultInterval = 0.05f;

  bool IsPlaying() const { return m_IsPlaying; }
  bool IsContinue() const { return m_IsContinue; }
  int FontSize() const { return m_fontSize; }
  float TextRextWidth() { return rectTransform()->rect().width; }

  void Init();
  void ResetMessage();
  void ShowOff() { ShowOffWindow(); }
  void ShowOffWindow();
  void ShowOn() { ShowOnWindow(); }
  void ShowOnWindow();

  void Play(const std::string& text, bool isReset) { PlaySerifMessage(text, isReset); }
  void Play(const std::string& text, bool isReset, Engine::TextAlignmentOptions alignment, Engine::Vector4 margin);
  // One line of the window's own list, chosen at random, played with reset.
  void Play();
  void PlaySerifMessage(const std::string& text, bool isReset);
  // Plays `text` with its first `shownCount` characters (UTF-16 units) already shown: the
  // typing goes on from there at the same pace.
  void PlayFrom(const std::string& text, int shownCount);
  void Skip();
  // The pace of the typing follows this scale of game time (1 at first).
  void SetTimeScale(float scale) { m_TimeScale = scale > 0.0f ? scale : 1.0f; }

  void SetInterval(float time) { m_Interval = time; }
  void ResetInterval() { m_Interval = m_defaultInterval; }
  float GetTextWidth(const std::string& message);
  void SetFontSize(int fontSize);
  void ResetFontSize() { SetFontSize(m_fontSize); }
  void SetText(const std::string& text) { TrySetText(m_Text.Get(), text); }
  static float GetCurrentTime();

  // For the owner's tests and views.
  TextMeshUI* Label() const { return m_Text.Get(); }
  const std::string& ViewMessage() const { return m_ViewMessage; }
  int LastCharacterCount() const { return m_LastCharacterCount; }

 protected:
  void Awake() override;
  void Update() override { UpdateSerifMessage(); }
  void OnDestroy() override { ResetMessage(); }

 private:
  void UpdateSerifMessage();
  void SetVisible(int count);

  Engine::Ref<TextMeshUI> m_Text;
  std::vector<std::string> m_SerifMessageList;
  float m_Interval = kDefaultInterval;
  int m_fontSize = 36;
  std::string m_ViewMessage;
  int m_ViewLength = 0;  // of m_ViewMessage in UTF-16 units, counted once per text
  int m_LastCharacterCount = 0;
  float m_TimeElapsed = 0.0f;
  float m_TimeScale = 1.0f;
  bool m_IsContinue = false;
  bool m_IsPlaying = false;
  float m_defaultInterval = kDefaultInterval;
  std::mt19937 m_Random{std::random_device{}()};

 public:
  LUMEVA_COMPONENT_DECLARE(SelfMessageUI);
};

}  // namespace Tarsk::UI

namespace Tarsk::Sandbox {

// Takes the pointer and drag events of the object it sits on and does nothing with them, so
// they stop there; a drag may start at the first movement unless useDragThreshold is set.
// No shipped template places it: every message window sits where nothing above it in its
// hierarchy takes pointer or drag events (a tap on it goes to the tap area it lies over), so
// there is nothing for it to stop. It stays for a layout that puts a window inside a list or
// a button.
class FanSandboxObject : public Fenlow::FenlowBehaviour,
                         public Engine::IInitializePotentialDragHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerUpHandler {
 public:
  bool useDragThreshold = false;

  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData&) override {}
  void OnDrag(Engine::PointerEventData&) override {}
  void OnEndDrag(Engine::PointerEventData&) override {}
  void OnPointerDown(Engine::PointerEventData&) override {}
  void OnPointerEnter(Engine::PointerEventData&) override {}
  void OnPointerExit(Engine::PointerEventData&) override {}
  void OnPointerUp(Engine::PointerEventData&) override {}

  LUMEVA_COMPONENT_DECLARE(FanSandboxObject);
};

}  // namespace Tarsk::Sandbox
