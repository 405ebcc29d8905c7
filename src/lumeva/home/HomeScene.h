#pragma once
// The home screen, the hub of the game: it refreshes the home record and its badges on every
// entry, shows the current home preset with its BGM, runs the fixed chain of notices and
// checks after every arrival, and turns the front UI's buttons and banners into windows and
// screen changes.
//
// The entry chain belongs to the screen's visit: leaving the screen stops it, so nothing of
// it (dialogs, balloons, voices) lands on the next screen. It ends exactly once per entry.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include <string>
#include <utility>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/home/FrontUI.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "system/Delegate.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/scene/SceneBase.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "lumeva/tutorial/NavigationDialogs.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Tarsk::Home {

// The web window of the announcements and the theater page.
class AnnouncementWindow final : public WebViewDialog {
 public:
  AnnouncementWindow() = default;
  AnnouncementWindow(const AnnouncementWindow& other) : WebViewDialog(other) {}
  // Brings the home record up to date under an input lock, then onComplete. The lock is
  // released and onComplete called on failure as well.
  void CloseSendAnnouncement(System::Action<> onComplete);

 public:
  LUMEVA_COMPONENT_DECLARE(AnnouncementWindow);
};

}  // namespace Tarsk::Home

namespace Lumeva {

class HomeScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  // The candidate voice lines of one home voice: the member's special days that hold now and
  // the system voice types, in the order they were added.
  struct VoiceData {
    std::set<std::uint32_t> dateConditionIdSet;
    std::vector<Tarsk::SYSTEM_VOICE_TYPE> sytemVoiceTypeList;
    void AddCharacterSysVoice(std::uint32_t masterCharacterId, const Fenlow::GameTime& time);
    void DayCheckAndAddSystemVoiceType(std::uint32_t id, const Fenlow::GameTime& time);
  };
  // The candidates for the shown preset's member at the game clock's time.
  VoiceData CreateVoiceData(const HomePresetData& preset, const Tarsk::CardMst& cardMst, bool isTap) const;
  VoiceData CreateVoiceData(const HomePresetData& preset, const Tarsk::CardMst& cardMst, bool isTap,
                            const Fenlow::GameTime& now) const;

  // A balloon over a footer button that points a new player at a beginner mission, shown
  // after the tutorial until that mission is cleared.
  struct TutorialPromptSetting {
    TutorialPromptSetting(std::uint32_t missionId, Tarsk::ButtonEvent* button, std::string textId,
                          Tarsk::NavigationBalloon::Anchor anchor)
        : MissionId(missionId), Button(button), TextId(std::move(textId)), Anchor(anchor) {}
    std::uint32_t MissionId = 0;
    Engine::Ref<Tarsk::ButtonEvent> Button;
    std::string TextId;
    Tarsk::NavigationBalloon::Anchor Anchor = Tarsk::NavigationBalloon::Anchor::CENTER;
  };
  // The three prompts, from the constants' mission ids and the footer's buttons.
  void SetupPromptBalloon();
  const std::vector<TutorialPromptSetting>& PromptSettings() const { return m_PromptSettings; }
  // The entry chain's step after the tutorial: the favourite group's first story reported read
  // and the balloon of the first prompt whose mission is not cleared (a pass of the tutorial
  // takes the chain's step before this one). Calls back once, at once.
  void TutorialTransition(Action onComplete);
  // The prompt that would show now, or none.
  const TutorialPromptSetting* CurrentPrompt() const;
  // True when the mission exists and is neither cleared nor received.
  static bool IsNotClearBegginerMission(std::uint32_t masterMissionId);
  // Runs as the home loads (the client installs the end of any multiplayer connection there).
  static void SetOnLoad(System::Action<> onLoad);
  static bool HasOnLoad();

  // How an entry chain ended.
  enum class EntryChainEnd { Completed, LoginNotice, Left };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::HomeScene; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void RollbackScene(Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  void NextApplyPresets(bool isRight, Action onComplete);
  void ApplyPresets(bool isMain, Action onComplete, bool voiceSkip);
  void SetLiveIcon();
  void PlayVoice(bool tap);
  void UpdatePresetUI(bool isMain);
  void UpdateBGM();
  void StopVoiceAnime();
  std::uint32_t LiveIconCardMasterId() const;
  void UpdateFrontUI(bool isFirstUpdate, Action onComplete);

  void OpenAnnouncementWindow(const std::string& url, Action onClosedOnce);
  void OpenTheaterWindow(const std::string& url);
  void OpenBeginnerMissionWindow(Action onClosedOnce);
  void OpenMissionWindow(MissionTabType missionTabType = MissionTabType::Daily);
  void CloseMissionWindow();
  void OnFrontUIBannerRequestScene(Tarsk::SceneType sceneType, const Tarsk::MstPtr<Tarsk::HomeBannerMst>& mst);
  void OnFrontUIBannerRequest(const Tarsk::MstPtr<Tarsk::HomeBannerMst>& mst);
  void PreparePlay(Action onReady);
  void ChangeScene(Tarsk::SceneType sceneType, std::any inputData, bool isSinglePushScene);

  void CheckLoginNotice(System::Action<bool> onComplete);
  void CheckPresentBoxDueDate(Action onComplete);
  void CheckAnnouncement(Action onComplete) { onComplete.Call(); }
  void CheckEventResultAnnouncement(Action onComplete);
  void SendGetChatData(Action onComplete);
  void SendGetNoticeReward(Action onComplete);
  void SetLocalNotification();
  // Binds the front UI's requests (once per screen object, at its first load).
  void BindFrontUIRequests();

  // Seconds from now until the stamina is full: the time to the next point plus one recovery
  // time for every further point missing, at most a day short of the 64-bit range; none when
  // it is full already or the maximum is not above 0.
  static std::optional<std::int64_t> SecondsUntilFullStamina(std::int32_t stamina, std::int32_t maxStamina,
                                                             std::int64_t secondsToNextPoint, std::int64_t recoverTime);
  // The same for the player's stamina now, with the stamina manager's recovery time.
  static std::optional<std::int64_t> SecondsUntilFullStaminaNow();

  // The address a notice banner opens: its value only as digits, anything else
  // percent-encoded, put into the stored notice detail address.
  static std::string NoticeDetailUrl(const std::string& value);

  Tarsk::Home::FrontUI* FrontUI() const { return m_FrontUI.Get(); }
  Tarsk::Home::AnnouncementWindow* Announcement() const { return m_AnnouncementWindow.Get(); }
  Scripts::HomeScene::HomeScenePresetViewManager* PresetView() const { return m_PresetViewManager.Get(); }
  bool IsEntryChainRunning() const { return m_Chain != nullptr; }
  // Raised once when an entry chain ends, however it ends.
  System::Action<EntryChainEnd> OnEntryChainEnded;
  // Raised when a home voice is asked for (the member's line is shown in the balloon).
  std::int32_t LIVE_LP = 10;
  std::int32_t VoiceFadeTime = 3000;
  bool isAnime = true;

 protected:
  void DoOnDestroy() override;

 private:
  struct Chain {
    bool alive = true;
    Fenlow::TaskFlow flow;
    // The scene switch's completion: called once, by its step or when the chain ends first.
    Action sceneSwitchDone;
    void EndSceneSwitch() { std::exchange(sceneSwitchDone, nullptr).Call(); }
  };
  void EndChain(EntryChainEnd how);
  // A step of the chain that runs only while the chain lives.
  Fenlow::TaskSequence::Task ChainStep(const std::shared_ptr<Chain>& chain, System::Action<Action> body);
  void AutoHidingBackOn();

  Engine::Ref<Tarsk::Home::FrontUI> m_FrontUI;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Engine::Canvas> m_AnnouncementCanvas;
  Engine::Ref<Tarsk::Home::AnnouncementWindow> m_AnnouncementWindow;
  Engine::Ref<Scripts::HomeScene::HomeScenePresetViewManager> m_PresetViewManager;
  std::shared_ptr<Chain> m_Chain;
  System::Action<> m_BackKeyAction;
  std::vector<TutorialPromptSetting> m_PromptSettings;

 public:
  LUMEVA_COMPONENT_DECLARE(HomeScene);
};

}  // namespace Lumeva
