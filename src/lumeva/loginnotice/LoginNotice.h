#pragma once
// The login-notice sequence. Between certain screens it decides whether something is shown
// first: a general notice with a production (FIRST, then after the login bonus MIDDLE), or the
// daily login bonus from the server. At most one thing per screen change; the screen shown in
// its place ends with a clean push of the home screen, which checks again. On arrival at the
// home screen FinishUpdate announces the notices' rewards, opens their navigation guides and
// shows the notices of the last phase. A notice is shown once per device (the read-state save).
//
// Every check ends exactly once: a server call that fails reports "nothing shown", so the screen
// change goes on and whatever the scene stack holds is released.

#include <any>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "system/Delegate.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/LOGIN_NOTICE_PHASE.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/NoticeGeneralMstTable.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/scene/ScenePorts.h"

namespace Tarsk {

// The reward announcement of the notices: the rewards the shown notices and the support tool
// brought, announced as the other screens announce theirs.
class NoticeGeneralRewardAnnouncer : public Lumeva::RewardAnnouncer {
 public:
  explicit NoticeGeneralRewardAnnouncer(REWARD_SCENE rewardScene) : Lumeva::RewardAnnouncer(rewardScene) {}
};


class LoginNotice {
 public:
  using Action = System::Action<>;
  using Result = System::Action<bool>;

  struct NoticeGeneralHandle {
    MstPtr<Tarsk::NoticeGeneralMst> NoticeGeneralMst;
    std::int64_t NoticeUnixTime = 0;
    std::uint32_t NoticeGeneralId() const { return NoticeGeneralMst->Id(); }
    LOGIN_NOTICE_PHASE Phase() const { return NoticeGeneralMst->Phase(); }
    bool HasProduction() const { return Phase() == LOGIN_NOTICE_PHASE::FIRST || Phase() == LOGIN_NOTICE_PHASE::MIDDLE; }
    bool HasReward() const { return NoticeGeneralMst->MasterNoticeRewardId() != 0; }
  };

  // The check between two scenes; onComplete(true) when a notice or login-bonus scene has been
  // pushed in place of the change.
  static void CheckUpdate(SceneType currentScene, SceneType nextScene, Result onComplete);
  static void FinishUpdate(Engine::Component* lifeCycleComponent, Action onComplete);
  static void CheckUpdateEventLogin(SceneType currentScene, std::uint32_t eventId, std::any input, Result onComplete);
  static void FinishUpdateEventLogin(Engine::Component* lifeCycleComponent, Action onComplete) { onComplete.Call(); }
  static void AddSupportToolRewards(const std::vector<ProtocolData::Reward>& rewardList);
  static bool IsEventLoginBonusCheckTime(std::uint32_t eventId);
  static void RunLoginBonusMissionNotice();
  static void ClearLoginBonusMissionIdList() { State().loginBonusClearMissionIdList.clear(); }
  static const std::vector<std::uint32_t>& LoginBonusClearMissionIdList() { return State().loginBonusClearMissionIdList; }
  // Forgets everything waiting in memory (pending rewards, guides, mission ids): at start-up
  // and on every reset of the application.
  static void Init();

  // The parts of the check, open for tests.
  static std::optional<NoticeGeneralHandle> FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE phase);
  static std::vector<NoticeGeneralHandle> LastNoticeCandidates(std::int64_t elapsedSeconds);
  static bool IsLoginBonusCheckTime();
  static bool IsLoginBonusCheckUnRead();
  static std::uint32_t GetIdOfSupportToolRewards();
  static const std::vector<std::pair<std::uint32_t, std::vector<RewardData>>>& PendingRewards() { return State().rewardTable; }
  static const std::vector<std::uint32_t>& PendingNavigations() { return State().navigationList; }
  static bool IsCheckedChange(SceneType currentScene, SceneType nextScene);

  // The scene stack's check, installed at boot.
  static std::shared_ptr<ILoginNoticeCheck> CreateSceneCheck();

 private:
  struct Statics {
    std::vector<std::pair<std::uint32_t, std::vector<RewardData>>> rewardTable;
    std::vector<std::uint32_t> navigationList;
    std::vector<std::uint32_t> loginBonusClearMissionIdList;
  };
  static Statics& State();

  static void CheckGeneralNotice(LOGIN_NOTICE_PHASE phase, Result onComplete);
  static void ReadGeneralNotice(const NoticeGeneralHandle& handle, Result onComplete);
  static void CheckLoginBonusUpdate(Result onComplete);
  static void ReceiveLoginBonus(Result onComplete);
  static void FlushNoticeGeneralReward(Engine::Component* lifeCycleComponent, Action onComplete);
  static void FlushNoticeGeneralNavigation(Action onComplete);
  static void FlushLastNoticeGeneral(Engine::Component* lifeCycleComponent, Action onComplete);
  static void AddRewards(std::uint32_t key, const std::vector<ProtocolData::Reward>& rewards);
};

}  // namespace Tarsk
