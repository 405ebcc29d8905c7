/*
 * Gathers the results of an action and plays them back as a queue of dialogs. The Push methods
 * only record into one settings object. Process then asks the AppendTask_ methods to turn those
 * settings into steps, empties the settings and starts the queue. A step gets a next callback and
 * passes it to the dialog it opens, which is how control reaches the following step. The progress
 * of a run lives in a Running object shared by the announcer and the watch routine, and an empty
 * task in it means that the run is over.
 */
#include "lumeva/reward/RewardAnnouncer.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/reward/RankUpDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace Lumeva {

// The state of a running announcement, shared by the watch routine and the steps.
struct RewardAnnouncer::Running {
  // The watch condition tests this reference, so the run ends when it turns false, either because
  // the component went away or because Dispose cleared it.
  Engine::Ref<Engine::Component> component;
  Fenlow::CoroutineShell routine;
  std::unique_ptr<Fenlow::StepTask> task;

  // May be reached from the announcer, from the watch routine and from the last step, so it has to
  // tolerate a second call: the task is tested before use. Afterwards the empty task makes
  // IsRunning false and stops the completion callback from going further.
  void Dispose() {
    component = nullptr;
    routine.Dispose();
    if (task) task->Clear();
    task.reset();
  }
};

namespace {

// The static is built on first use, so a notification can be installed even while other files are
// still setting up their own statics.
RewardAnnouncer::ChatNotification& RewardAnnouncerChat() {
  static RewardAnnouncer::ChatNotification notify;
  return notify;
}
// Once this function has run, ShowChatNotification takes its error path until a notification is
// installed again.
System::StaticReset s_RewardAnnouncerReset([] { RewardAnnouncerChat() = nullptr; });

bool RewardAnnouncerIsBand(std::uint32_t groupId) { return groupId == 101 || groupId == 102 || groupId == 103; }

// Keeps order and duplicates, and drops null entries before their id is read. For example, groups
// 101, null, 205, 103 come out as 101, 103.
RewardAnnouncer::GroupList RewardAnnouncerBands(const RewardAnnouncer::GroupList& list) {
  RewardAnnouncer::GroupList kept;
  for (const auto& group : list)
    if (group && RewardAnnouncerIsBand(group->GroupId())) kept.push_back(group);
  return kept;
}

// The settings of the two dialogs for one group of the general step.
void RewardAnnouncerPushGeneral(Fenlow::TaskSequence& task, std::vector<Tarsk::RewardData> rewards,
                                SingleRewardDialog::Type singleType, MultiRewardDialog::Type multiType,
                                const char* singleId, const char* multiId, Tarsk::REWARD_SCENE scene) {
  // Both settings are prepared although at most one is used, because the choice by number of
  // rewards is made later, in AppendRewardDialogTask.
  SingleRewardDialog::Settings single(singleType);
  single.RewardScene = scene;
  // A null id leaves the dialog id as the type set it up. A given id also moves the reward name
  // into the message, for the single dialog only.
  if (singleId != nullptr) {
    single.DialogId = singleId;
    single.RewardNamePosition = SingleRewardDialog::RewardNamePosition::Message;
  }
  MultiRewardDialog::Settings multi(multiType);
  multi.RewardScene = scene;
  if (multiId != nullptr) multi.DialogId = multiId;
  RewardAnnouncer::AppendRewardDialogTask(task, std::move(rewards), std::move(single), std::move(multi));
}

// Pushes one step for each matching reward, in push order and without merging: two titles give two
// dialogs. It reads the full reward list because CreateRewardList leaves these types out, and it
// does not look at the give type.
void RewardAnnouncerPushSpecial(Fenlow::TaskSequence& task, const RewardAnnouncer::ISettings& settings,
                                Tarsk::REWARD_TYPE type) {
  for (const auto& reward : settings.RewardDataList()) {
    if (reward.RewardType != type) continue;
    SingleRewardDialog::Settings dialogSettings(SingleRewardDialog::Type::ReceiveDirectly);
    dialogSettings.RewardScene = settings.RewardScene();
    // The reward and the settings are captured by value, since Process empties the announcer's
    // list before the steps run.
    task.Push(Fenlow::TaskSequence::Task(
        [reward, dialogSettings](System::Action<> next) { SingleRewardDialog::Open(nullptr, reward, dialogSettings, next); }));
  }
}

}  // namespace

RewardAnnouncer::RewardAnnouncer(Tarsk::REWARD_SCENE rewardScene) { m_Settings.m_RewardScene = rewardScene; }

// A later call overwrites the earlier values, so only the last rank change before Process is
// announced.
void RewardAnnouncer::PushUserRank(int userRankFrom, int userRankTo, int userStaminaDelta, int friendMaxNumFrom,
                                   int friendMaxNumTo) {
  m_Settings.m_UserRankFrom = userRankFrom;
  m_Settings.m_UserRankTo = userRankTo;
  m_Settings.m_UserStaminaDelta = userStaminaDelta;
  m_Settings.m_FriendMaxNumFrom = friendMaxNumFrom;
  m_Settings.m_FriendMaxNumTo = friendMaxNumTo;
}

void RewardAnnouncer::PushLiveScore(std::uint32_t liveId, int highScoreFrom, int liveScore) {
  m_Settings.m_LiveId = liveId;
  m_Settings.m_HighScoreFrom = highScoreFrom;
  m_Settings.m_LiveScore = liveScore;
}

// Replaces both lists instead of adding to them, unlike the reward and story pushes.
void RewardAnnouncer::PushGroupData(const GroupList& groupDataFromList, const GroupList& groupDataToList) {
  m_Settings.m_GroupDataFromList = RewardAnnouncerBands(groupDataFromList);
  m_Settings.m_GroupDataToList = RewardAnnouncerBands(groupDataToList);
}

void RewardAnnouncer::PushGroupLevel(const std::shared_ptr<const Tarsk::GroupData>&, int, int) {}

void RewardAnnouncer::PushReadStoryPart(std::uint32_t storyPartId) {
  // An unknown part records nothing at all, not even its id.
  const auto part = Tarsk::StoryPartMstTable::Get(storyPartId);
  if (!part) return;
  // The id is not checked for repeats, so pushing the same part twice also adds its rewards twice.
  m_Settings.m_ReadStoryPartIdList.push_back(storyPartId);
  for (const auto& row : *Tarsk::StoryRewardMstTable::GetMstListForId(part->MasterStoryRewardId()))
    if (row) m_Settings.m_RewardDataList.push_back(Tarsk::IRewardMstExtensions::ToRewardData(*row));
  // The song is given as DIRECT, yet it does not join the direct rewards dialog: MUSIC counts as
  // special, so CreateRewardList skips it and AppendTask_MusicUnlock shows it.
  if (!Tarsk::MusicMstTable::NotHas(part->MasterMusicId()))
    m_Settings.m_RewardDataList.emplace_back(Tarsk::REWARD_TYPE::MUSIC, part->MasterMusicId(), 0, 0, Tarsk::GIVE_TYPE::DIRECT);
}

void RewardAnnouncer::PushReward(const Tarsk::RewardData& rewardData) { m_Settings.m_RewardDataList.push_back(rewardData); }

void RewardAnnouncer::PushReward(const std::vector<Tarsk::RewardData>& rewardDataList) {
  m_Settings.m_RewardDataList.insert(m_Settings.m_RewardDataList.end(), rewardDataList.begin(), rewardDataList.end());
}

void RewardAnnouncer::SetChatNotification(ChatNotification notify) { RewardAnnouncerChat() = std::move(notify); }

// An empty list returns before the notification is looked up, so having nothing to tell is not
// logged as an error.
void RewardAnnouncer::ShowChatNotification(const std::vector<Tarsk::RewardData>& rewardDatas) {
  if (rewardDatas.empty()) return;
  if (!RewardAnnouncerChat()) {
    Engine::Log::Error("RewardAnnouncer: no chat notification installed");
    return;
  }
  RewardAnnouncerChat().Call(rewardDatas);
}

// The choice is made when the step is built, not when it runs. No step is pushed for an empty
// list, so onOpened is not called in that case.
void RewardAnnouncer::AppendRewardDialogTask(Fenlow::TaskSequence& task, std::vector<Tarsk::RewardData> rewards,
                                             SingleRewardDialog::Settings singleSettings,
                                             MultiRewardDialog::Settings multiSettings, System::Action<> onOpened) {
  if (rewards.empty()) return;
  if (rewards.size() == 1) {
    task.Push(Fenlow::TaskSequence::Task([reward = rewards.front(), singleSettings, onOpened](System::Action<> next) {
      SingleRewardDialog::Open(nullptr, reward, singleSettings, next);
      onOpened.Call();
    }));
    return;
  }
  // The list is held through a shared pointer, so copying the step copies a pointer and not all
  // the rewards.
  auto shared = std::make_shared<std::vector<Tarsk::RewardData>>(std::move(rewards));
  task.Push(Fenlow::TaskSequence::Task([shared, multiSettings, onOpened](System::Action<> next) {
    MultiRewardDialog::Open(nullptr, *shared, multiSettings, next);
    onOpened.Call();
  }));
}

// Splits the rewards in two: these types get a dialog each, the rest are grouped by give type. A
// type added here leaves the general step and needs a step of its own to be shown.
bool RewardAnnouncer::IsSpecialReward(Tarsk::REWARD_TYPE rewardType) {
  return rewardType == Tarsk::REWARD_TYPE::TITLE || rewardType == Tarsk::REWARD_TYPE::MUSIC;
}

// Both tests are needed: after the last step m_Running is still set and only its task is gone.
bool RewardAnnouncer::IsRunning() const { return m_Running && m_Running->task != nullptr; }

std::vector<Tarsk::RewardData> RewardAnnouncer::CreateRewardList() const {
  std::vector<Tarsk::RewardData> list;
  for (const auto& reward : m_Settings.m_RewardDataList)
    if (!IsSpecialReward(reward)) list.push_back(reward);
  return list;
}

std::vector<Tarsk::RewardData> RewardAnnouncer::CreateGiveTypeRewardList(Tarsk::GIVE_TYPE giveType) const {
  std::vector<Tarsk::RewardData> list;
  for (const auto& reward : CreateRewardList())
    if (reward.GiveType == giveType && Tarsk::RewardTypeExtensions::IsRewardView(reward.RewardType)) list.push_back(reward);
  return list;
}

std::vector<Tarsk::RewardData> RewardAnnouncer::CreateGiveTypeRewardListWithChat(Tarsk::GIVE_TYPE giveType) const {
  std::vector<Tarsk::RewardData> list;
  for (const auto& reward : CreateRewardList())
    if (reward.GiveType == giveType && reward.RewardType != Tarsk::REWARD_TYPE::CHAT_ROOM) list.push_back(reward);
  return list;
}

// Emptying the state comes before letting go of it, because the watch routine may hold it too. The
// completion callback of a run cut off here is not called.
void RewardAnnouncer::Dispose() {
  if (m_Running) m_Running->Dispose();
  m_Running.reset();
}

void RewardAnnouncer::Process(Engine::Component* lifeCycleComponent, System::Action<> onComplete) {
  // An earlier run is ended first, so two announcements of one announcer do not overlap.
  Dispose();
  // This return comes before the settings are emptied, so what was pushed stays and a later call
  // with a live component announces it.
  if (!Engine::IsAlive(lifeCycleComponent)) {
    onComplete.Call();
    return;
  }
  auto running = std::make_shared<Running>();
  m_Running = running;
  running->component = lifeCycleComponent;
  running->task = std::make_unique<Fenlow::StepTask>();
  Fenlow::StepTask& task = *running->task;
  // The order of these calls is the order of the dialogs. The settings are emptied right after
  // them, so an override must copy what its step needs and not keep the pointer.
  AppendTask_UserRankUp(task, &m_Settings);
  AppendTask_GroupLevelUp(task, &m_Settings);
  AppendTask_Reward_General(task, &m_Settings);
  AppendTask_Reward_Title(task, &m_Settings);
  AppendTask_MusicUnlock(task, &m_Settings);
  // What was announced is taken out, so a later run (or a run after a cut) does not show it again.
  const Tarsk::REWARD_SCENE scene = m_Settings.m_RewardScene;
  m_Settings = Settings();
  // The scene comes from the constructor and no Push method sets it, so it is carried over for the
  // next run.
  m_Settings.m_RewardScene = scene;
  // The watch routine holds the running state, so the announcement and its completion go on
  // when the announcer object is destroyed meanwhile; the routine ends (and lets the state go)
  // once the last step has run or the component has died.
  running->routine = Fenlow::CoroutineManager::CallWaitForCondition(
      Fenlow::CoroutineManager::Condition([running] { return !running->task || !running->component; }),
      Fenlow::CoroutineManager::Action([running] { running->Dispose(); }));
  // The state owns the task and the task owns this callback. A strong pointer here would close a
  // circle and keep the state alive.
  std::weak_ptr<Running> weak = running;
  running->task->Process(System::Action<>([weak, onComplete] {
    auto r = weak.lock();
    if (!r || !r->task) return;
    // The state is cleared before the caller is told, so onComplete already finds IsRunning false.
    r->Dispose();
    onComplete.Call();
  }));
}

void RewardAnnouncer::AppendTask_UserRankUp(Fenlow::TaskSequence& task, const ISettings* settings) {
  if (settings == nullptr) return;
  const int rankFrom = settings->UserRankFrom(), rankTo = settings->UserRankTo();
  // The subtraction is done in long long so that extreme int values cannot overflow. From 10 to 12
  // gives 2 and counts as a rise; equal ranks give 0 and do not.
  const bool rankUp = static_cast<long long>(rankTo) - rankFrom > 0;
  if (rankUp) {
    const int stamina = settings->UserStaminaDelta(), friendFrom = settings->FriendMaxNumFrom(),
              friendTo = settings->FriendMaxNumTo();
    // Only the int values are captured, neither the announcer nor the settings, so the step can
    // outlive both.
    task.Push(Fenlow::TaskSequence::Task([=](System::Action<> next) {
      Tarsk::RankUpDialog::OpenPlayerWindow(rankFrom, rankTo, stamina, friendFrom, friendTo, next);
    }));
  }
  const bool scoreUp = static_cast<long long>(settings->LiveScore()) - settings->HighScoreFrom() > 0;
  // The story check is queued for a higher rank, a higher score or a recently cleared mission.
  // With a score of 500 over 480 and no rank change, the rank window is skipped but this step is
  // still pushed. The mission list is read now, while the steps are being built.
  if (rankUp || scoreUp || !Tarsk::MngMissionData::LatestClearMissionIdList().empty()) {
    const std::uint32_t liveId = settings->LiveId();
    const int highScoreFrom = settings->HighScoreFrom(), liveScore = settings->LiveScore();
    task.Push(Fenlow::TaskSequence::Task([=](System::Action<> next) {
      Tarsk::StoryReleaseDialog::OpenMainStoryDialog(rankFrom, rankTo, liveId, highScoreFrom, liveScore, next);
    }));
  }
}

void RewardAnnouncer::AppendTask_GroupLevelUp(Fenlow::TaskSequence&, const ISettings*) {}

// Pushes up to three steps, one for each give type with something to show. Two DIRECT rewards and
// one GIFT give a multi dialog followed by a single one. The rewards come from the member
// settings; the argument supplies only the scene.
void RewardAnnouncer::AppendTask_Reward_General(Fenlow::TaskSequence& task, const ISettings* settings) {
  if (settings == nullptr) return;
  const Tarsk::REWARD_SCENE scene = settings->RewardScene();
  RewardAnnouncerPushGeneral(task, CreateGiveTypeRewardList(Tarsk::GIVE_TYPE::DIRECT), SingleRewardDialog::Type::ReceiveDirectly,
                             MultiRewardDialog::Type::ReceiveDirectly, nullptr, nullptr, scene);
  RewardAnnouncerPushGeneral(task, CreateGiveTypeRewardList(Tarsk::GIVE_TYPE::GIFT), SingleRewardDialog::Type::ReceivePresentBox,
                             MultiRewardDialog::Type::ReceivePresentBox, nullptr, nullptr, scene);
  RewardAnnouncerPushGeneral(task, CreateGiveTypeRewardList(Tarsk::GIVE_TYPE::INTO_GIFT), SingleRewardDialog::Type::Custom,
                             MultiRewardDialog::Type::Custom, "SingleReward_IntoPresentBox", "MultiReward_IntoPresentBox",
                             scene);
}

void RewardAnnouncer::AppendTask_Reward_Title(Fenlow::TaskSequence& task, const ISettings* settings) {
  if (settings != nullptr) RewardAnnouncerPushSpecial(task, *settings, Tarsk::REWARD_TYPE::TITLE);
}

void RewardAnnouncer::AppendTask_MusicUnlock(Fenlow::TaskSequence& task, const ISettings* settings) {
  if (settings != nullptr) RewardAnnouncerPushSpecial(task, *settings, Tarsk::REWARD_TYPE::MUSIC);
}

}  // namespace Lumeva
