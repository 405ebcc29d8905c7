#pragma once
// AdventureUIManager: the one way by which the command manager and the script commands reach
// what is seen and heard. Stage changes are deferred: a command adds its action to one of six
// queues, and at each new script line, once the image loads queued by the next line's
// commands are done, the queues fire in the fixed order sound, productions, background (or
// the dark transition, with the background changing at full darkness), text. Character
// commands act at once. It keeps the episode's talk log, four sound-effect slots and the
// playback speed.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdvData.h"
#include "lumeva/adventure/AdventureMenuController.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/AdventureStage.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk::Scenes::Adventure {

class AdventureUIManager : public Fenlow::FenlowBehaviour {
 public:
  using Done = System::Action<>;
  static constexpr float DEFAULT_SPEED = 1.0f;
  static constexpr float QUIQ_SPEED = 5.0f;

  struct SeData {
    std::uint32_t m_id = 0;
    bool m_isLoop = false;
    SoundManager::PlaybackHandle PlaybackHandle;
  };

  void SetStage(std::shared_ptr<IAdventureStage> stage) { m_Stage = std::move(stage); }
  IAdventureStage* Stage() const { return m_Stage.get(); }
  void SetSettings(std::shared_ptr<const AdventureSettings> settings) { m_Settings = std::move(settings); }
  const AdventureSettings* Settings() const { return m_Settings.get(); }
  // The menu (auto, quick, log, skip, hidden UI); without one the story has no menu, log or skip.
  void SetMenuController(AdventureMenuController* menu) { m_MenuController = menu; }
  AdventureMenuController* MenuController() const { return m_MenuController.Get(); }

  // Lifecycle, called by the command manager.
  void Init();
  void PreLoad(const AdvData& data, Done onComplete);
  void StartManager();
  void ProcessAging();
  void ChangeAdventureMode(AdventureDefine::AdventureMode mode, Done onEnded);
  void EndAdventureMode(Done onEnded);
  // isNext on the frame a new line started: files the log entry, waits for the queued image
  // loads, fires the queues, then onCompleteSequence. Otherwise nothing and no call back.
  void UpdateSequence(bool isNext, Done onCompleteSequence);
  void SetSkip(System::Action<> onSkip);
  void OpenSkipDialog();
  void ChangeMenuActive(bool active);
  bool IsMenuActive() const;
  void End();

  // The menu's handlers.
  void OnActive(bool active);
  void OnAuto(bool isAuto);
  void OnQuick(bool isQuick);
  void OnLog(bool isOpen);

  float TimeScale() const { return m_TimeScale; }
  bool IsQuick() const { return m_IsQuick; }
  bool IsOpenLogWindow() const { return m_IsOpenLogWindow; }
  bool IsHomeSceneAdv() const { return m_Mode == AdventureDefine::AdventureMode::Talk; }
  AdventureDefine::AdventureMode Mode() const { return m_Mode; }
  const std::vector<AdventureLogData>& LogList() const { return m_LogList; }
  const AdventureLogData& PendingLog() const { return m_TempLogData; }
  const SeData& SeSlot(int index) const { return m_SeIdArray[static_cast<std::size_t>(index)]; }

  // Command operations (queue in brackets).
  void ShowBackground(const ShowBackgroundArgs& args, Done onEnded);  // background
  void ResetBackground();                                             // background
  void ScaleBackground(const ScaleBackgroundArgs& args, Done onEnded);
  void MoveBackground(const MoveBackgroundArgs& args, Done onEnded);
  void ShowStill(const ShowStillArgs& args, Done onEnded);
  void ResetStill();
  void ResetBgLayer();
  void ShowMovie(const ShowMovieArgs& args, Done onComplete);
  void PlayDark(const PlayDarkArgs& args, Done onEnded);  // dark
  void PlayFade(const PlayColorFadeArgs& args, Done onEnded);  // product
  void PlayTelop(const PlayTelopArgs& args, Done onComplete);
  void PlayFlash(const PlayFlashArgs& args, Done onComplete);
  void Wait(const WaitArgs& args, Done onComplete);
  void ScreenReset(Done onComplete);
  void ShowTitle(const ShowTitleArgs& args, Done onComplete);
  void ShowLocation(const ShowLocationArgs& args, Done onComplete);
  void ShakeScreen(const ShakeScreenArgs& args, Done onComplete);
  void ShowScreenFilter(const ShowFilterArgs& args, Done onComplete);
  void ResetScreenFilter(const ShowFilterArgs& args, Done onComplete);
  void ResetAllScreenFilter(const ShowFilterArgs& args, Done onComplete);
  void PlayBgm(const PlayBgmArgs& args);                // sound
  void PlaySe(const PlaySeArgs& args, Done onCompleted);  // text, text-end or sound
  void Talk(const TalkArgs& args, Done onEnded);        // text
  void SetNextTalk(const TalkArgs& args);
  void TalkHide(Done onEnded);
  void ShakeTalkWindow(const ShakeTalkWindowArgs& args, Done onEnded);
  void PreLoadBgImage(const ShowBackgroundArgs& args);
  void PreLoadStillImage(const ShowStillArgs& args);
  void ShowCharacter(const ShowCharacterArgs& args, Done onEnded);
  void ResetCharacter(const ShowCharacterArgs& args, Done onEnded);
  void ResetCharacterAll(Done onEnded);
  void MoveCharacter(const MoveCharacterArgs& args, Done onEnded);
  void PlayCharacterMotion(const PlayCharacterMotionArgs& args, Done onEnded);
  void PlayCharacterFacial(const PlayCharacterFacialArgs& args, Done onEnded);
  void ShakeCharacter(const ShakeCharacterArgs& args, Done onEnded);
  void MorphingCharacter(const MorphingCharacterArgs& args, Done onEnded);

 protected:
  void OnDestroy() override;

 private:
  using Queue = std::vector<Done>;
  using LoadTask = System::Action<Done>;
  static void Fire(Queue& queue);
  void FireBackgroundStep();
  void RunLoads(std::shared_ptr<std::vector<LoadTask>> loads, std::size_t index, Done onComplete);
  void SetTimeScale(float speed);
  void DropQueues();
  // The stage, or a failure entry and false when none is installed.
  bool HasStage() const;

  std::shared_ptr<IAdventureStage> m_Stage;
  std::shared_ptr<const AdventureSettings> m_Settings;
  Engine::Ref<AdventureMenuController> m_MenuController;
  std::array<SeData, 4> m_SeIdArray;
  AdventureDefine::AdventureMode m_Mode = AdventureDefine::AdventureMode::Normal;
  std::vector<LoadTask> m_PreLoadTask;
  Queue m_BgPlayEvent, m_TextPlayEvent, m_TextEndEvent, m_SoundEvent, m_DarkEvent, m_ProductEvent;
  std::vector<AdventureLogData> m_LogList;
  AdventureLogData m_TempLogData;
  float m_TimeScale = DEFAULT_SPEED;
  bool m_IsQuick = false;
  bool m_IsOpenLogWindow = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureUIManager);
};

}  // namespace Tarsk::Scenes::Adventure
