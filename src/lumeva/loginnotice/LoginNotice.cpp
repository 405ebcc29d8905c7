/*
 * Decides between two scenes whether a notice or a login bonus has to be shown first, and later
 * presents what was gathered on the way. CheckUpdate tries the FIRST notices, the daily bonus and
 * the MIDDLE notices in that order and stops at the first one that pushes a scene, reporting true.
 * Rewards and navigation ids wait in the static State(), which outlasts the scene changes, until
 * FinishUpdate takes them out, shows them and goes on to the LAST notices. The save data remembers
 * which notices were read and when each bonus was last received, and it is written only after
 * success, so a failed request is repeated at a later check.
 */
#include "lumeva/loginnotice/LoginNotice.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/loginbonus/LoginBonusScene.h"
#include "lumeva/loginnotice/LoginNoticeScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/REWARD_SCENE.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvLoginBonusEventR.h"
#include "tarsk/records/recv/RecvLoginBonusR.h"
#include "tarsk/records/recv/RecvNoticeRewardR.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace Tarsk {

namespace {

// The notice and launcher scenes are origins too, so leaving one of them passes the filter again
// and the next notice can follow.
constexpr std::array kLoginNoticeCurrentScenes{SceneType::SizeOf, SceneType::LoginNoticeScene, SceneType::LoginBonusLauncherScene,
                                               SceneType::HomeScene, SceneType::LiveScene};
constexpr std::array kLoginNoticeNextScenes{SceneType::HomeScene, SceneType::MusicSelectScene};

std::int64_t LoginNoticeOpenedAt(const NoticeGeneralMst& row) {
  const auto label = IGameMstExtensions::GetReleaseLabelMst(row);
  // A row without a label gets 0 and therefore sorts before rows with a later opening time.
  return label ? label->OpenedAt().UnixTime() : 0;
}

Data::SaveData::ReadSaveData& LoginNoticeRead() { return MngSaveData::ReadSaveData(); }

// The scene stack's check: the sequence itself.
class LoginNoticeSceneCheck final : public ILoginNoticeCheck {
 public:
  void CheckUpdate(SceneType currentScene, SceneType nextScene, System::Action<bool> onComplete) override {
    LoginNotice::CheckUpdate(currentScene, nextScene, std::move(onComplete));
  }
};

// Reports once, whatever calls it more often.
LoginNotice::Result LoginNoticeOnce(LoginNotice::Result onComplete) {
  // Copies of the returned Result share this one holder, so the first call through any copy uses
  // up the action. It is emptied before the call, which also covers a callback that leads back
  // here.
  auto held = std::make_shared<LoginNotice::Result>(std::move(onComplete));
  return LoginNotice::Result([held](bool value) {
    auto done = std::exchange(*held, nullptr);
    done.Call(value);
  });
}

}  // namespace

LoginNotice::Statics& LoginNotice::State() {
  // Built on first use, so it exists whichever static initializer asks for it first.
  static Statics statics;
  return statics;
}

namespace {
const System::StaticReset s_LoginNoticeReset([] { LoginNotice::Init(); });
}  // namespace

// Drops only what was gathered in memory; the read marks and check times in the save data stay.
void LoginNotice::Init() {
  State().rewardTable.clear();
  State().navigationList.clear();
  State().loginBonusClearMissionIdList.clear();
}

std::shared_ptr<ILoginNoticeCheck> LoginNotice::CreateSceneCheck() { return std::make_shared<LoginNoticeSceneCheck>(); }

bool LoginNotice::IsCheckedChange(SceneType currentScene, SceneType nextScene) {
  // Both scenes must match: going from LiveScene to HomeScene is checked, going from HomeScene to
  // LiveScene is not.
  return std::find(kLoginNoticeCurrentScenes.begin(), kLoginNoticeCurrentScenes.end(), currentScene) != kLoginNoticeCurrentScenes.end() &&
         std::find(kLoginNoticeNextScenes.begin(), kLoginNoticeNextScenes.end(), nextScene) != kLoginNoticeNextScenes.end();
}

// ---- the check between two scenes ----

void LoginNotice::CheckUpdate(SceneType currentScene, SceneType nextScene, Result onComplete) {
  // Wrapped because the nested callbacks below each hold a copy, and the scene change must be
  // answered only once.
  onComplete = LoginNoticeOnce(std::move(onComplete));
  // False tells the caller that no scene was pushed. The date and notice checks are not reached
  // during the tutorial or before login.
  if (!TutorialController::IsTutorialDone() || !IsCheckedChange(currentScene, nextScene) || !MngLoginData::IsLogin())
    return onComplete.Call(false);
  // Each stage starts only after the one before reported false, so one check pushes at most one
  // scene.
  CheckGeneralNotice(LOGIN_NOTICE_PHASE::FIRST, Result([onComplete](bool shown) {
    if (shown) return onComplete.Call(true);
    CheckLoginBonusUpdate(Result([onComplete](bool pushed) {
      if (pushed) return onComplete.Call(true);
      CheckGeneralNotice(LOGIN_NOTICE_PHASE::MIDDLE, onComplete);
    }));
  }));
}

// Picks the unread, available notice of the phase that opened first.
std::optional<LoginNotice::NoticeGeneralHandle> LoginNotice::FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE phase) {
  const auto& read = LoginNoticeRead().NoticeGeneralIdHash();
  std::optional<NoticeGeneralHandle> best;
  for (const auto& row : NoticeGeneralMstTable::Items()) {
    if (row->Phase() != phase || read.contains(row->Id())) continue;
    const auto label = IGameMstExtensions::GetReleaseLabelMst(*row);
    if (!label || !ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) continue;
    NoticeGeneralHandle handle{row, label->OpenedAt().UnixTime()};
    // The strict comparison keeps the earlier table row on a tie: of notices opened at 300, 100
    // and 100, the second is chosen.
    if (!best || handle.NoticeUnixTime < best->NoticeUnixTime) best = handle;
  }
  return best;
}

void LoginNotice::CheckGeneralNotice(LOGIN_NOTICE_PHASE phase, Result onComplete) {
  const auto handle = FindNoticeGeneralHandle(phase);
  if (!handle) return onComplete.Call(false);
  // Copied out of the handle, because the answer to a reward request may arrive after this method
  // has returned.
  const std::uint32_t id = handle->NoticeGeneralId();
  const bool production = handle->HasProduction();
  ReadGeneralNotice(*handle, Result([onComplete, id, production](bool read) {
    // A notice whose reward call failed is not read: it is asked for again at the next check.
    if (!read) return onComplete.Call(false);
    // Only noted here; the dialog is opened by FlushNoticeGeneralNavigation when the sequence
    // finishes.
    if (production) State().navigationList.push_back(id);
    SceneController::CleanPushSceneSingle(SceneType::LoginNoticeScene, Lumeva::LoginNoticeScene::CreateNormalInput(id));
    onComplete.Call(true);
  }));
}

void LoginNotice::AddRewards(std::uint32_t key, const std::vector<ProtocolData::Reward>& rewards) {
  // Nothing is stored for an empty list, so the later flush has no empty announcement to run.
  if (rewards.empty()) return;
  std::vector<RewardData> list;
  list.reserve(rewards.size());
  for (const auto& reward : rewards) list.emplace_back(reward, GIVE_TYPE::GIFT);
  // Adding the same key twice makes two entries, which are announced one after the other rather
  // than merged.
  State().rewardTable.emplace_back(key, std::move(list));
}

void LoginNotice::ReadGeneralNotice(const NoticeGeneralHandle& handle, Result onComplete) {
  const std::uint32_t id = handle.NoticeGeneralId();
  // Saved at once, so that a notice already handled does not return after a restart.
  const auto markRead = [id] {
    LoginNoticeRead().NoticeGeneralIdHash().insert(id);
    LoginNoticeRead().Save();
  };
  // Without a reward no request is needed, and the result is reported before this method returns.
  if (!handle.HasReward()) {
    markRead();
    return onComplete.Call(true);
  }
  auto once = LoginNoticeOnce(std::move(onComplete));
  Protocol::send_notice_reward(
      std::vector<std::uint32_t>{id}, System::Action<const RecvNoticeRewardR&>([id, markRead, once](const RecvNoticeRewardR& answer) {
        // An answer without rewards still counts as success: nothing is added, but the notice is
        // marked as read.
        if (answer.data && answer.data->reward_list) AddRewards(id, *answer.data->reward_list);
        markRead();
        once.Call(true);
      }),
      System::Action<RESULT_CODE>([id, once](RESULT_CODE code) {
        // The notice stays unmarked on this path, so its reward can be requested again.
        Engine::Log::Warning("login notice: the reward of notice " + std::to_string(id) + " was not received (" +
                             std::to_string(static_cast<int>(code)) + ")");
        once.Call(false);
      }));
}

// ---- the daily login bonus ----

bool LoginNotice::IsLoginBonusCheckTime() {
  return TarskUtils::CrossesDays(LoginNoticeRead().LoginBonusCheckedTime(), DATE_LINE_TYPE::LOGIN);
}

bool LoginNotice::IsLoginBonusCheckUnRead() {
  // Finds bonuses that opened after the last check with no LOGIN date line in between, which the
  // date check alone would miss.
  const std::int64_t checked = LoginNoticeRead().LoginBonusCheckedTime();
  for (const auto& row : LoginBonusMstTable::Items()) {
    if (!ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) continue;
    const auto label = IGameMstExtensions::GetReleaseLabelMst(*row);
    if (!label) continue;
    const std::int64_t opened = label->OpenedAt().UnixTime();
    // If the last check was at 10:00 and a bonus opened at 12:00 with no line between them, this
    // returns true. If a line lies between the two times, the row is left to
    // IsLoginBonusCheckTime.
    if (opened > checked && !TarskUtils::CrossesDays(checked, opened, DATE_LINE_TYPE::LOGIN)) return true;
  }
  return false;
}

void LoginNotice::CheckLoginBonusUpdate(Result onComplete) {
  // Either reason is enough for a request; the table is searched only when the date check says no.
  if (!IsLoginBonusCheckTime() && !IsLoginBonusCheckUnRead()) return onComplete.Call(false);
  ReceiveLoginBonus(std::move(onComplete));
}

void LoginNotice::ReceiveLoginBonus(Result onComplete) {
  auto once = LoginNoticeOnce(std::move(onComplete));
  Protocol::send_login_bonus(
      System::Action<const RecvLoginBonusR&>([once](const RecvLoginBonusR& answer) {
        if (!answer.data) return once.Call(false);
        // Stored before the list is examined, so the mission ids are kept even when no bonus comes
        // with them. A missing field replaces the ids of an earlier answer with an empty list.
        State().loginBonusClearMissionIdList = answer.data->clear_mission_ids.value_or(std::vector<std::uint32_t>{});
        const auto list = answer.data->login_bonus_list.value_or(std::vector<ProtocolData::LoginBonus>{});
        // Returning before the time is saved keeps the check due, so an empty answer does not use
        // up the day.
        if (list.empty()) return once.Call(false);
        // Saved before the scene is pushed: the launcher is itself a checked origin, and an old
        // time would make the check on leaving it send the request again.
        LoginNoticeRead().LoginBonusCheckedTime(Fenlow::GameTime::NowUnixTime());
        LoginNoticeRead().Save();
        SceneController::CleanPushSceneSingle(SceneType::LoginBonusLauncherScene,
                                              Lumeva::LoginBonusLauncherScene::CreateInputData(list, SceneType::HomeScene,
                                                                                               SceneType::HomeScene, std::any()));
        once.Call(true);
      }),
      System::Action<RESULT_CODE>([once](RESULT_CODE) { once.Call(false); }));
}

// ---- the event login bonus ----

bool LoginNotice::IsEventLoginBonusCheckTime(std::uint32_t eventId) {
  const auto info = LoginNoticeRead().FindEventLoginInfo(eventId);
  // An event without a record counts as checked at time 0, so its first visit is measured from the
  // Unix epoch.
  return TarskUtils::CrossesDays(info ? info->CheckedTime() : 0, DATE_LINE_TYPE::LOGIN);
}

void LoginNotice::CheckUpdateEventLogin(SceneType currentScene, std::uint32_t eventId, std::any input, Result onComplete) {
  auto once = LoginNoticeOnce(std::move(onComplete));
  // The event bonus is asked for only from these three top scenes; from elsewhere the answer is
  // false and nothing is sent.
  const bool eventTop = currentScene == SceneType::EventTopScene || currentScene == SceneType::MultiEventTopScene ||
                        currentScene == SceneType::StarEventTopScene;
  if (!TutorialController::IsTutorialDone() || !eventTop || !IsEventLoginBonusCheckTime(eventId)) return once.Call(false);
  // Held through a shared pointer, so that copies of the callback share one input until the answer
  // arrives.
  auto held = std::make_shared<std::any>(std::move(input));
  Protocol::send_login_bonus_event(
      eventId, System::Action<const RecvLoginBonusEventR&>([once, eventId, currentScene, held](const RecvLoginBonusEventR& answer) {
        if (!answer.data) return once.Call(false);
        const auto list = answer.data->login_bonus_list.value_or(std::vector<ProtocolData::LoginBonus>{});
        if (list.empty()) return once.Call(false);
        // The time is kept per event, so receiving the bonus of one event leaves the check of
        // another untouched.
        LoginNoticeRead().ApplyEventLoginInfo(eventId, Fenlow::GameTime::NowUnixTime());
        LoginNoticeRead().Save();
        // The launcher gets the event scene and its original input, where the daily bonus passes
        // HomeScene and an empty input.
        SceneController::CleanPushSceneSingle(SceneType::LoginBonusLauncherScene,
                                              Lumeva::LoginBonusLauncherScene::CreateInputData(list, currentScene, currentScene, *held));
        once.Call(true);
      }),
      System::Action<RESULT_CODE>([once](RESULT_CODE) { once.Call(false); }));
}

// ---- the end of the sequence ----

void LoginNotice::FinishUpdate(Engine::Component* lifeCycleComponent, Action onComplete) {
  // The steps run later, when the component may be gone; each one then gets null from the Ref
  // instead of a dangling pointer.
  Engine::Ref<Engine::Component> owner(lifeCycleComponent);
  Fenlow::StepTask steps;
  // The wipe and the fade run side by side, and the next step waits for both. With no wipe ready
  // that half completes at once, so the pair cannot hang on it.
  steps.Push(Fenlow::TaskSequence::Task([](Action next) {
    Fenlow::ParallelTask both;
    both.Push(Fenlow::TaskSequence::Task([](Action done) {
      if (Lumeva::WipeSystem::IsReady()) Lumeva::WipeSystem::Play(done);
      else done.Call();
    }));
    both.Push(Fenlow::TaskSequence::Task([](Action done) { Fade::FadeIn(done); }));
    both.Process(next);
  }));
  // Rewards come before navigation dialogs, and the LAST notices follow only after both.
  steps.Push(Fenlow::TaskSequence::Task([owner](Action next) { FlushNoticeGeneralReward(owner.Get(), next); }));
  steps.Push(Fenlow::TaskSequence::Task([](Action next) { FlushNoticeGeneralNavigation(next); }));
  steps.Push(Fenlow::TaskSequence::Task([owner](Action next) { FlushLastNoticeGeneral(owner.Get(), next); }));
  steps.Process(std::move(onComplete));
}

void LoginNotice::FlushNoticeGeneralReward(Engine::Component* lifeCycleComponent, Action onComplete) {
  // The entries are taken out first: a sequence cut short does not announce them twice.
  auto entries = std::exchange(State().rewardTable, {});
  if (entries.empty() || !lifeCycleComponent) return onComplete.Call();
  Engine::Ref<Engine::Component> owner(lifeCycleComponent);
  Fenlow::StepTask steps;
  for (auto& entry : entries) {
    // Moved into shared storage, because the list must live until its step runs, after the local
    // entries are gone.
    auto rewards = std::make_shared<std::vector<RewardData>>(std::move(entry.second));
    steps.Push(Fenlow::TaskSequence::Task([owner, rewards](Action next) {
      // When the owner disappears midway, the remaining announcements are passed over but the
      // chain still reaches onComplete.
      if (!owner) return next.Call();
      // The announcement runs on after this local goes; it ends with `next`.
      NoticeGeneralRewardAnnouncer announcer(REWARD_SCENE::NOTICE);
      announcer.PushReward(*rewards);
      announcer.Process(owner.Get(), next);
    }));
  }
  steps.Process(std::move(onComplete));
}

void LoginNotice::FlushNoticeGeneralNavigation(Action onComplete) {
  // Taken out before the dialogs open, so an id is offered once even if the chain is cut short.
  auto ids = std::exchange(State().navigationList, {});
  Fenlow::StepTask steps;
  for (const std::uint32_t id : ids)
    steps.Push(Fenlow::TaskSequence::Task([id](Action next) { Navigation::OpenNoticeGeneralNavigationDialog(id, next); }));
  steps.Process(std::move(onComplete));
}

// Expects the seconds since the user's start time and selects the unread LAST notices whose
// display window contains them.
std::vector<LoginNotice::NoticeGeneralHandle> LoginNotice::LastNoticeCandidates(std::int64_t elapsed) {
  const auto& read = LoginNoticeRead().NoticeGeneralIdHash();
  std::vector<NoticeGeneralHandle> out;
  for (const auto& row : NoticeGeneralMstTable::Items()) {
    if (row->Phase() != LOGIN_NOTICE_PHASE::LAST || read.contains(row->Id())) continue;
    const std::uint32_t from = row->DisplayableTime();
    const std::uint32_t span = row->DisplayableExpireTime();
    // A start of 0 means no lower bound. The values are widened to 64 bits, so the comparison
    // stays signed even for a negative elapsed time.
    if (from != 0 && elapsed < static_cast<std::int64_t>(from)) continue;
    // The window includes both ends: a start of 100 and a span of 50 show the notice from 100
    // through 150 seconds. A span of 0 means it does not expire.
    if (span != 0 && elapsed > static_cast<std::int64_t>(static_cast<std::uint32_t>(from + span))) continue;
    out.push_back({row, LoginNoticeOpenedAt(*row)});
  }
  // The stable sort keeps table order for equal opening times, matching the tie rule of
  // FindNoticeGeneralHandle.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.NoticeUnixTime < b.NoticeUnixTime; });
  return out;
}

void LoginNotice::FlushLastNoticeGeneral(Engine::Component* lifeCycleComponent, Action onComplete) {
  // The notices of the last phase wait for the first home after the tutorial: none comes over
  // the tutorial's own homes.
  if (!TutorialController::IsTutorialDone()) return onComplete.Call();
  // Measured once for the whole run, so time spent in the dialogs does not change which notices
  // qualify.
  const std::int64_t elapsed = Fenlow::GameTime::NowUnixTime() - MngUserData::StartTime().UnixTime();
  const auto candidates = LastNoticeCandidates(elapsed);
  if (candidates.empty()) return onComplete.Call();
  Engine::Ref<Engine::Component> owner(lifeCycleComponent);
  Fenlow::StepTask steps;
  // Each notice gets three steps in a row: read it, open its dialog, announce its rewards.
  // Flushing inside the loop shows the rewards of one notice before the next one opens.
  for (const auto& candidate : candidates) {
    const std::uint32_t id = candidate.NoticeGeneralId();
    // The result is ignored on purpose of the chain: after a failed reward call the dialog still
    // opens, while the notice stays unread and can be a candidate again.
    steps.Push(Fenlow::TaskSequence::Task([candidate](Action next) { ReadGeneralNotice(candidate, Result([next](bool) { next.Call(); })); }));
    steps.Push(Fenlow::TaskSequence::Task([id](Action next) { Navigation::OpenNoticeGeneralNavigationDialog(id, next); }));
    steps.Push(Fenlow::TaskSequence::Task([owner](Action next) { FlushNoticeGeneralReward(owner.Get(), next); }));
  }
  steps.Process(std::move(onComplete));
}

// ---- support-tool rewards and login-bonus missions ----

std::uint32_t LoginNotice::GetIdOfSupportToolRewards() {
  // Builds a key above the notice ids and the keys still waiting, so these rewards do not share an
  // entry key with a notice.
  std::uint32_t largest = 0;
  for (const auto& row : NoticeGeneralMstTable::Items()) largest = std::max(largest, row->Id());
  // Waiting keys count as well, so a second batch gets a new key: with notice ids up to 40, the
  // first batch gets 140 and the next 240.
  for (const auto& entry : State().rewardTable) largest = std::max(largest, entry.first);
  const std::uint32_t key = largest + 100u;
  // Capped at the largest signed 32-bit value, so a sum of 2147483700 becomes 2147483647.
  return std::min<std::uint32_t>(key, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()));
}

void LoginNotice::AddSupportToolRewards(const std::vector<ProtocolData::Reward>& rewardList) {
  if (rewardList.empty()) return;
  AddRewards(GetIdOfSupportToolRewards(), rewardList);
}

// Works on the ids stored by the latest daily bonus answer that carried data; after Init the list
// is empty.
void LoginNotice::RunLoginBonusMissionNotice() { RunMissionNotice(State().loginBonusClearMissionIdList); }

}  // namespace Tarsk
