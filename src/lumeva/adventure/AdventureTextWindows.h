#pragma once
// The story's two text windows, driven by the text controller (AdventureTextController.h):
// the talk window (a name plate over the character frame, or the narration frame, and the text
// typed out) and the telop window (a caption band with a name and its text whole, in one of
// three styles). Each opens and closes with its animator's OPEN and CLOSE states and tells
// the end of each once; a closed window's root is off the screen, and a window without an
// animator shows or hides its root at once. Asking
// a window for the state it already is in completes at once (a line that continues in the
// open window does not play OPEN again).

#include <string>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "lumeva/adventure/AdventureEffects.h"
#include "system/Delegate.h"

namespace Tarsk {
class AnimatorPlayerLite;
class TextMeshUI;
namespace UI {
class SelfMessageUI;
}
}  // namespace Tarsk

namespace Lumeva::Adventure::Text {

using Tarsk::Scenes::Adventure::AdventureDefine::SHAKE_DIRECTION;
using Tarsk::Scenes::Adventure::AdventureDefine::TALK_VOLUME;

// What a window shows of one line.
struct PlayArgs {
  PlayArgs() = default;
  PlayArgs(std::string name, std::string text, TALK_VOLUME talkVolume);
  std::string Name;
  std::string Text;
  TALK_VOLUME TalkVolume = TALK_VOLUME::NORMAL;
  int FontSize = 40;
};

class AdventureTextObjectBase : public Fenlow::FenlowBehaviour {
 public:
  using Done = System::Action<>;
  enum class WindowAnimState { OPEN = 0, CLOSE = 1 };

  bool IsAuto() const { return m_isAuto || m_isQuick; }
  bool IsPlay() const { return m_isPlay; }
  bool IsClickValid() const { return !m_isAuto && !m_isQuick && m_isPlay; }
  float TimeScale() const { return m_TimeScale; }
  // The state last asked of the window's animation.
  WindowAnimState WindowState() const { return m_WindowState; }
  bool IsWindowAnimating() const { return static_cast<bool>(m_WindowPending); }

  virtual void ChangeAuto(bool isAuto) { m_isAuto = isAuto; }
  virtual void ChangeQuick(bool isQuick) { m_isQuick = isQuick; }
  virtual bool CheckEndedTextView() const { return true; }
  virtual void Init();
  virtual void End();
  virtual void InitText() {}
  virtual void BeginText() { m_isPlay = true; }
  virtual void EndText(System::Action<bool> onContinued);
  virtual void ShowText() {}
  virtual void HideText() {}
  virtual void SetTimeScale(float scale);
  virtual void OnPlay(const PlayArgs& args, Done onComplete) = 0;
  virtual void OnClick(Done onNext) = 0;
  virtual void OnNextView() {}
  virtual void OnTextView(bool isActive, Done onComplete) { PlayWindow(isActive, std::move(onComplete)); }
  virtual void OnActiveView(const PlayArgs& args, bool isActive) = 0;
  void OnShake(SHAKE_DIRECTION direction, float strength, float duration, Done onComplete);

 protected:
  virtual Tarsk::AnimatorPlayerLite* WindowAnimator() const = 0;
  virtual Engine::RectTransform* WindowRoot() const = 0;
  // Plays OPEN or CLOSE; the end of a running one is told first.
  void PlayWindow(bool open, Done onComplete);
  void Update() override;
  void OnDestroy() override;

  bool m_isAuto = false;
  bool m_isQuick = false;
  bool m_isPlay = false;
  float m_TimeScale = 1.0f;

 private:
  void ClearFlags();
  void SetRootShown(bool shown);
  WindowAnimState m_WindowState = WindowAnimState::CLOSE;
  Done m_WindowPending;
  int m_WindowGeneration = 0;
  Tarsk::Scenes::Adventure::ShakeMotion m_Shake;
};

class AdventureTextTalk final : public AdventureTextObjectBase {
 public:
  static constexpr std::string_view KEY_CONTINUE = "(+)";

  void ChangeAuto(bool isAuto) override;
  void ChangeQuick(bool isQuick) override;
  bool CheckEndedTextView() const override;
  void Init() override;
  void End() override;
  void InitText() override;
  void EndText(System::Action<bool> onContinued) override;
  void ShowText() override;
  void HideText() override;
  void SetTimeScale(float scale) override;
  void OnPlay(const PlayArgs& args, Done onComplete) override;
  void OnClick(Done onNext) override;
  void OnNextView() override;
  void OnTextView(bool isActive, Done onComplete) override;
  void OnActiveView(const PlayArgs& args, bool isActive) override;

  Tarsk::UI::SelfMessageUI* MessageUI() const { return m_MessageUI.Get(); }
  Tarsk::TextMeshUI* NameUI() const { return m_CharacterNameUI.Get(); }
  Tarsk::TextMeshUI* MessageText() const;
  bool IsNextShown() const { return m_Next && m_Next->activeSelf(); }
  bool IsTyping() const;

 protected:
  Tarsk::AnimatorPlayerLite* WindowAnimator() const override { return m_WindowAnimPlayer.Get(); }
  Engine::RectTransform* WindowRoot() const override { return m_WindowRoot.Get(); }

 private:
  void ShowMessage(bool shown);
  void UpdateNext();

  Engine::Ref<Tarsk::UI::SelfMessageUI> m_MessageUI;
  Engine::Ref<Tarsk::TextMeshUI> m_CharacterNameUI;
  Engine::Ref<Engine::SceneObject> m_Next;
  Engine::Ref<Engine::SceneObject> m_CharacterTextWindow;
  Engine::Ref<Engine::SceneObject> m_NarrationTextWindow;
  Engine::Ref<Engine::RectTransform> m_WindowRoot;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_WindowAnimPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTextTalk);
};

class AdventureTextTelop final : public AdventureTextObjectBase {
 public:
  void Init() override;
  void End() override;
  void InitText() override;
  void EndText(System::Action<bool> onContinued) override;
  void SetTimeScale(float scale) override;
  void OnPlay(const PlayArgs& args, Done onComplete) override;
  void OnClick(Done onNext) override { onNext.Call(); }
  void OnActiveView(const PlayArgs& args, bool isActive) override;
  // The style text of a volume: the orange and pink ones for their volumes, else the standard.
  Tarsk::TextMeshUI* GetTextMeshUI(TALK_VOLUME volume) const;
  Tarsk::TextMeshUI* NameUI() const { return m_name.Get(); }
  bool IsRootShown() const { return m_windowRoot && m_windowRoot->sceneObject()->activeSelf(); }

 protected:
  Tarsk::AnimatorPlayerLite* WindowAnimator() const override { return m_windowAnimator.Get(); }
  Engine::RectTransform* WindowRoot() const override { return m_windowRoot.Get(); }

 private:
  void SetCurrentText(TALK_VOLUME volume, const std::string& text);
  void ShowOnlyStyle(const Tarsk::TextMeshUI* shown);

  Engine::Ref<Engine::RectTransform> m_windowRoot;
  Engine::Ref<Engine::Transform> m_textRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_name;
  Engine::Ref<Tarsk::TextMeshUI> m_textStandard;
  Engine::Ref<Tarsk::TextMeshUI> m_textHyperOrange;
  Engine::Ref<Tarsk::TextMeshUI> m_textHyperPink;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_windowAnimator;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTextTelop);
};

}  // namespace Lumeva::Adventure::Text
