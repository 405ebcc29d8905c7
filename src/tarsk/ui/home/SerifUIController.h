#pragma once
// The home character's speech balloon: taps on its play buttons run the text-play event once
// per accepted tap, throttled by a tap wait and ignored while locked; the speaker's name goes
// into the message window. The event mode first creates the character image
// (AdvCharacterImageController, the authored m_advCharacterImageController; a port put in its
// place wins). No screen of the client opens the event mode (EventCreate), so the shipped
// balloon carries no image controller: its plain and text modes show no character image.
// UpperNameplateLayout shows a character's name and its reading.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/home/AdvCharacterImageController.h"
#include "tarsk/ui/widgets/SelfMessageUI.h"

namespace Tarsk::Scenes::MemberIllustrateCharaTop {

// The spoken-line display: the message window types the line out (SelfMessageUI), the
// speaker's name stands in every name text, and the window hides itself SERIF_HIDE_TIME
// seconds (real time, from the constant table; 0 without it) after the line is complete,
// unless automatic hiding is off. A line holding the continue marker "(+)" is typed without
// it, gets a line break and keeps the window open for the line that follows.
class SerifTextController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* TEXT_FORMAT = "{0}";
  static constexpr const char* KEY_CONTINUE = "(+)";

  // Starts a line: `onViewEnd` once the line is fully shown (also for an empty line, on the
  // next frame); `onCompleted` is held with the line.
  void Play(const std::string& text, System::Action<> onViewEnd, System::Action<> onCompleted);
  // While the window is typing: the whole line at once.
  void Skip();
  // Ends the display: the window hides (not a continued one) and so do the name texts; a
  // pending automatic hide still runs.
  void End();
  // Shows the message window.
  void OnOpen();
  // Ignored for an empty name.
  void SetTalkCharacterName(const std::string& name);
  void SetRootActive(bool active);
  void SetAutoDisableSerifHide(bool disable) { m_autoDisableSerifHide = disable; }
  // The window is still typing.
  bool IsPlaying() const;
  UI::SelfMessageUI* MessageUI() const { return m_messageUI.Get(); }
  const std::string& TalkCharacterName() const { return m_talkCharacterName; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void HideWindow();

  Engine::Ref<UI::SelfMessageUI> m_messageUI;
  std::vector<Engine::Ref<TextMeshUI>> m_characterNameUIs;
  Engine::Ref<Engine::SceneObject> m_root;
  Engine::Ref<Engine::SceneObject> m_frameObj;
  bool m_autoDisableSerifHide = false;
  System::Action<> m_onEnded;
  System::Action<> m_onViewEnd;
  bool m_isPlay = false;
  std::string m_talkCharacterName;
  Fenlow::CoroutineShell m_serifHideCoroutine;

 public:
  LUMEVA_COMPONENT_DECLARE(SerifTextController);
};

}  // namespace Tarsk::Scenes::MemberIllustrateCharaTop

namespace Tarsk {

class CardData;

// The text with every "<br>" as a line break (CR LF).
std::string SerifLineBreaks(const std::string& text);

class SerifUIController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* DEFAULT_CATEGORY = "character_top";
  using TextController = Scenes::MemberIllustrateCharaTop::SerifTextController;

  void Init(std::uint32_t id, const std::string& mainCategory);
  void PlaySerif(const std::string& category);
  void SetLockPlaySerif(bool isLock) { m_IsLockPlaySerif = isLock; }
  void SetTapWaitTime(float waitTime) { m_TapWaitTime = waitTime; }
  void SetActiveTextController(bool isActive);
  void SetCharacterName();
  void End();
  void DisposeTapWaitCoroutine() { m_TapWaitCoroutine.Dispose(); }
  // "<br>" becomes a line break; the window opens and types the text.
  void PlayTalkText(const std::string& text);
  TextController* TextControllerUI() const { return m_textController.Get(); }

  void EventCreate(std::uint32_t eventId, std::uint32_t characterId, const std::string& categoryName,
                   System::Action<> onComplete);
  void EventEnd();
  void CommonCreate(std::uint32_t characterId, const std::string& categoryName, System::Action<> onComplete);
  void CommonEnd();
  void setCharacterImagePort(std::shared_ptr<ICharacterImagePort> port) { m_ImagePort = std::move(port); }

  // The card the home character stands for, read from the installed HomeCardSource: with the
  // show-favourite option on, the first owned card of the favourite card id; otherwise a
  // random card of the main deck, empty places left out; failing that a random owned card;
  // none when the player owns none.
  std::shared_ptr<CardData> GetShowCardData();
  void SetRandomSeed(std::uint32_t seed) { m_Random.seed(seed); }

  // Subscribers run once, on the next accepted tap.
  void AddTextPlayEvent(System::Action<> handler) { m_TextPlayEvent += std::move(handler); }
  void RemoveTextPlayEvent(const System::Action<>& handler) { m_TextPlayEvent -= handler; }

  std::uint32_t CharacterId() const { return m_CharacterId; }
  bool IsTapWaitTime() const { return m_IsTapWaitTime; }
  bool IsEvent() const { return m_IsEvent; }
  std::uint32_t EventId() const { return m_EventId; }

 protected:
  void OnDestroy() override { DisposeTapWaitCoroutine(); }

 private:
  Engine::Ref<TextController> m_textController;
  ICharacterImagePort* ImagePort() const;
  Engine::Ref<AdvCharacterImageController> m_advCharacterImageController;
  std::shared_ptr<ICharacterImagePort> m_ImagePort;
  Engine::Ref<ButtonEvent> m_playButton;
  std::vector<Engine::Ref<ButtonEvent>> m_AppendPlayButtonList;
  float m_TapWaitTime = 1.0f;
  System::Event<> m_TextPlayEvent;
  std::uint32_t m_CharacterId = 0;
  std::string m_CurrentCategory;
  bool m_IsLockPlaySerif = false;
  bool m_IsTapWaitTime = false;
  Fenlow::CoroutineShell m_TapWaitCoroutine;
  bool m_IsEvent = false;
  std::uint32_t m_EventId = 0;
  std::mt19937 m_Random{std::random_device{}()};

 public:
  LUMEVA_COMPONENT_DECLARE(SerifUIController);
};

class UpperNameplateLayout final : public Engine::Behaviour {
 public:
  // The row's reading and name; nothing without a row.
  void Setup(const CharacterMst* characterMst);

 private:
  Engine::Ref<TextMeshUI> m_rubyText;
  Engine::Ref<TextMeshUI> m_nameText;

 public:
  LUMEVA_COMPONENT_DECLARE(UpperNameplateLayout);
};

}  // namespace Tarsk
