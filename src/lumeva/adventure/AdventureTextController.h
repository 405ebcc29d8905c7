#pragma once
// AdventureTextController plays one line of story text: it opens the window of the line (talk
// or telop, AdventureTextWindows.h), lets it type, tells when the text is whole, shows the
// next-page mark after the message delay, and ends the line on a tap (never in auto or quick
// play, and never during a window shake) or, in auto and quick play, once the settings' text
// time of scaled time has passed after the text and its voice. A line ends when its window has
// closed, unless the next line goes on in it: the window stays open when the same window type
// and speaker follow, in quick play when the same window type follows, and when the next line
// continues the text (its talk holds "(+)").
//
// AdventureTalkService puts a talk command on it: the voice (none in quick play) and the
// speaker's talking mouth, and the two moments of a line told once each: the talk's end (the
// voice ended, or the text is whole when there is no voice, or the line was advanced or its
// voice stopped first) and the line's end.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/AdventureTextWindows.h"
#include "lumeva/adventure/AdventureTimer.h"
#include "lumeva/adventure/CommandArgs.h"

namespace Tarsk {
class ButtonEvent;
}

namespace Tarsk::Scenes::Adventure {

using AdventureDefine::TEXT_VIEW_TYPE;
using Lumeva::Adventure::Text::AdventureTextObjectBase;
using Lumeva::Adventure::Text::PlayArgs;

class AdventureTextController final : public Fenlow::FenlowBehaviour {
 public:
  using Done = System::Action<>;
  static constexpr float DEFAULT_AUTO_VIEW_TIME = 2.0f;
  static constexpr float DEFAULT_WAIT_TIME = 0.25f;

  void SetSettings(std::shared_ptr<const AdventureSettings> settings) { m_Settings = std::move(settings); }

  void Init();
  void Play(TEXT_VIEW_TYPE viewType, const PlayArgs& args, Done onViewEnd, Done onCompleted);
  // Ends the line on screen; nothing while none plays or the window shakes.
  void OnNext();
  void SetTextView(bool isActive, Done onComplete);
  void OnOpen();
  void ChangeAutoMode(bool isAuto);
  void ChangeQuickMode(bool isQuick);
  void ApplyAutoTimer();
  void ChangeWindowContinue(bool isContinueWindow, bool isContinueCharacter) {
    m_IsContinueWindow = isContinueWindow;
    m_IsContinueCharacter = isContinueCharacter;
  }
  void ShakeWindow(AdventureDefine::SHAKE_DIRECTION shakeDirection, float strength, float duration, Done onComplete);
  void SetTimeScale(float timeScale);
  void End();

  bool IsPlayingVoice = false;
  bool IsAuto() const { return m_IsAuto || m_IsQuick; }
  bool IsQuick() const { return m_IsQuick; }
  bool IsProcessWindow() const { return m_IsShakeWindow; }
  bool IsPlay() const { return m_IsPlay; }
  bool IsContinueWindow() const { return m_IsContinueWindow; }
  bool IsContinueCharacter() const { return m_IsContinueCharacter; }
  AdventureTextObjectBase* CurrentTextView() const { return m_currentTextView.Get(); }
  AdventureTextObjectBase* TextObject(TEXT_VIEW_TYPE type) const;
  Lumeva::Adventure::Text::AdventureTextTalk* TalkWindow() const;
  Lumeva::Adventure::Text::AdventureTextTelop* TelopWindow() const;
  ButtonEvent* TapArea() const { return m_TapArea.Get(); }
  const AdventurTimer* AutoTimer() const { return m_AutoTimer.get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void EndText(AdventureTextObjectBase* view, Done onEnded);
  void SetTapActive(bool active);
  void StopMonitor() { m_Monitoring = false; }

  Engine::Ref<ButtonEvent> m_TapArea;
  std::shared_ptr<const AdventureSettings> m_Settings;
  Engine::Ref<AdventureTextObjectBase> m_TextObjectTalk;
  Engine::Ref<AdventureTextObjectBase> m_TextObjectTelop;
  Done m_OnEnded;
  Done m_OnViewEnd;
  // The end-of-text monitor: waits for the whole text, then the delay, then the next mark.
  bool m_Monitoring = false;
  bool m_MonitorShown = false;
  float m_MonitorWait = 0;
  std::unique_ptr<AdventurTimer> m_AutoTimer;
  std::map<TEXT_VIEW_TYPE, Engine::Ref<AdventureTextObjectBase>> m_TextObjects;
  float m_WaitTime = DEFAULT_WAIT_TIME;
  float m_TimeScale = 1.0f;
  bool m_IsAuto = false;
  bool m_IsQuick = false;
  bool m_IsPlay = false;
  bool m_IsContinueWindow = false;
  bool m_IsContinueCharacter = false;
  bool m_IsShakeWindow = false;
  int m_ShakeGeneration = 0;
  // Counts the lines played, so an opening cut off by End or a newer line does not go on.
  int m_PlayGeneration = 0;
  Engine::Ref<AdventureTextObjectBase> m_currentTextView;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureTextController);
};

// What the talk service asks of the characters on the stage: the speaker's talking mouth.
class IAdventureTalkCharacters {
 public:
  virtual ~IAdventureTalkCharacters() = default;
  // Starts the mouth of `charaId`; false when it has none to move.
  virtual bool PlayLipSync(std::uint32_t charaId) = 0;
  virtual void StopLipSync(std::uint32_t charaId) = 0;
};

class AdventureTalkService : public std::enable_shared_from_this<AdventureTalkService> {
 public:
  using Done = System::Action<>;

  System::Func<AdventureTextController*> TextController;
  System::Func<IAdventureTalkCharacters*> CharacterController;
  std::uint32_t PlayCharacterId = 0;
  std::uint32_t PlayVoiceId = 0;
  TEXT_VIEW_TYPE PlayViewType = TEXT_VIEW_TYPE::TALK;
  bool IsPlayVoice() const { return PlayVoiceId != 0; }
  bool IsPlayCharacter() const { return PlayCharacterId != 0; }

  void Init() { Clear(); }
  void End();
  void Execute(const TalkArgs& args, Done onTalkEnd, Done onEnded);
  void SetNextTalk(const TalkArgs& args);
  void StopVoice();

 private:
  struct Line;
  void Clear();
  void StopMouth(Line& line);
  static void TalkEnd(Line& line);
  std::shared_ptr<Line> m_Line;
};

}  // namespace Tarsk::Scenes::Adventure
