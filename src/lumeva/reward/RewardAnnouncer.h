#pragma once
// RewardAnnouncer: announces the results of one action one dialog after another, in a fixed
// order: the player-rank-up window and the main-story release check, group level-ups (no step
// here), the general rewards (direct, present box, did not fit: one single-reward dialog for
// one reward, one multi-reward dialog for several), each title, each music unlock.
//
// The caller pushes what happened and runs Process with a component whose life bounds the
// announcement; once that component is gone the steps not yet run are dropped and the
// completion never runs. The running announcement keeps its own state: the announcer object
// may go away meanwhile. Subclasses change the steps by overriding the AppendTask_ operations.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "system/Delegate.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/REWARD_SCENE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace Lumeva {

class RewardAnnouncer {
 public:
  struct GroupLevel {
    std::shared_ptr<const Tarsk::GroupData> GroupData;
    int LevelFrom = 0;
    int LevelTo = 0;
  };
  using GroupList = std::vector<std::shared_ptr<const Tarsk::GroupData>>;

  class ISettings {
   public:
    virtual ~ISettings() = default;
    virtual int UserRankFrom() const = 0;
    virtual int UserRankTo() const = 0;
    virtual int UserStaminaDelta() const = 0;
    virtual int FriendMaxNumFrom() const = 0;
    virtual int FriendMaxNumTo() const = 0;
    virtual std::uint32_t LiveId() const = 0;
    virtual int HighScoreFrom() const = 0;
    virtual int LiveScore() const = 0;
    virtual const std::vector<GroupLevel>& GroupLevelList() const = 0;
    virtual const std::vector<std::uint32_t>& ReadStoryPartIdList() const = 0;
    virtual const std::vector<Tarsk::RewardData>& RewardDataList() const = 0;
    virtual Tarsk::REWARD_SCENE RewardScene() const = 0;
    virtual const GroupList& GroupDataFromList() const = 0;
    virtual const GroupList& GroupDataToList() const = 0;
  };

  class Settings final : public ISettings {
   public:
    int UserRankFrom() const override { return m_UserRankFrom; }
    int UserRankTo() const override { return m_UserRankTo; }
    int UserStaminaDelta() const override { return m_UserStaminaDelta; }
    int FriendMaxNumFrom() const override { return m_FriendMaxNumFrom; }
    int FriendMaxNumTo() const override { return m_FriendMaxNumTo; }
    std::uint32_t LiveId() const override { return m_LiveId; }
    int HighScoreFrom() const override { return m_HighScoreFrom; }
    int LiveScore() const override { return m_LiveScore; }
    const std::vector<GroupLevel>& GroupLevelList() const override { return m_GroupLevelList; }
    const std::vector<std::uint32_t>& ReadStoryPartIdList() const override { return m_ReadStoryPartIdList; }
    const std::vector<Tarsk::RewardData>& RewardDataList() const override { return m_RewardDataList; }
    Tarsk::REWARD_SCENE RewardScene() const override { return m_RewardScene; }
    const GroupList& GroupDataFromList() const override { return m_GroupDataFromList; }
    const GroupList& GroupDataToList() const override { return m_GroupDataToList; }

   private:
    friend class RewardAnnouncer;
    int m_UserRankFrom = 0;
    int m_UserRankTo = 0;
    int m_UserStaminaDelta = 0;
    int m_FriendMaxNumFrom = 0;
    int m_FriendMaxNumTo = 0;
    std::uint32_t m_LiveId = 0;
    int m_HighScoreFrom = 0;
    int m_LiveScore = 0;
    GroupList m_GroupDataFromList;
    GroupList m_GroupDataToList;
    std::vector<GroupLevel> m_GroupLevelList;
    std::vector<std::uint32_t> m_ReadStoryPartIdList;
    std::vector<Tarsk::RewardData> m_RewardDataList;
    Tarsk::REWARD_SCENE m_RewardScene{};
  };

  explicit RewardAnnouncer(Tarsk::REWARD_SCENE rewardScene);
  RewardAnnouncer(const RewardAnnouncer&) = delete;
  RewardAnnouncer& operator=(const RewardAnnouncer&) = delete;
  virtual ~RewardAnnouncer() = default;

  void PushUserRank(int userRankFrom, int userRankTo, int userStaminaDelta, int friendMaxNumFrom, int friendMaxNumTo);
  void PushLiveScore(std::uint32_t liveId, int highScoreFrom, int liveScore);
  // Keeps only the groups of the three bands, in their given order.
  void PushGroupData(const GroupList& groupDataFromList, const GroupList& groupDataToList);
  // Accepted and not recorded: group level-ups are not announced.
  void PushGroupLevel(const std::shared_ptr<const Tarsk::GroupData>& groupData, int groupLevelFrom, int groupLevelTo);
  // The part's id, its story rewards and (when the music table has it) its song as a reward.
  void PushReadStoryPart(std::uint32_t storyPartId);
  void PushReward(const Tarsk::RewardData& rewardData);
  void PushReward(const std::vector<Tarsk::RewardData>& rewardDataList);

  // Runs the announcement (a second call starts again from the first step). onComplete runs
  // once after the last step, or at once without a live component; never when the component
  // dies first.
  void Process(Engine::Component* lifeCycleComponent, System::Action<> onComplete);
  // Ends a running announcement: the steps not yet run are dropped. The settings stay.
  virtual void Dispose();

  const ISettings& CurrentSettings() const { return m_Settings; }
  bool IsRunning() const;

  // How chat-chapter rewards are told (the chat toast); the client installs it with its
  // notice channels.
  using ChatNotification = System::Action<const std::vector<Tarsk::RewardData>&>;
  static void SetChatNotification(ChatNotification notify);

  // One step for a group of rewards: nothing for none, the single-reward dialog for one, the
  // multi-reward dialog for several, opened without a component to watch; the step ends when
  // the dialog has closed. onOpened runs as the dialog is asked to open.
  static void AppendRewardDialogTask(Fenlow::TaskSequence& task, std::vector<Tarsk::RewardData> rewards,
                                     SingleRewardDialog::Settings singleSettings, MultiRewardDialog::Settings multiSettings,
                                     System::Action<> onOpened = nullptr);

  static bool IsSpecialReward(Tarsk::REWARD_TYPE rewardType);
  static bool IsSpecialReward(const Tarsk::RewardData& rewardData) { return IsSpecialReward(rewardData.RewardType); }

 protected:
  virtual void AppendTask_UserRankUp(Fenlow::TaskSequence& task, const ISettings* settings);
  virtual void AppendTask_GroupLevelUp(Fenlow::TaskSequence& task, const ISettings* settings);
  virtual void AppendTask_Reward_General(Fenlow::TaskSequence& task, const ISettings* settings);
  virtual void AppendTask_Reward_Title(Fenlow::TaskSequence& task, const ISettings* settings);
  virtual void AppendTask_MusicUnlock(Fenlow::TaskSequence& task, const ISettings* settings);

  // The pushed rewards without titles and music, in push order.
  std::vector<Tarsk::RewardData> CreateRewardList() const;
  // Those of one give type that reward views show (no chat rooms, no chat chapters).
  std::vector<Tarsk::RewardData> CreateGiveTypeRewardList(Tarsk::GIVE_TYPE giveType) const;
  // The same with chat chapters kept.
  std::vector<Tarsk::RewardData> CreateGiveTypeRewardListWithChat(Tarsk::GIVE_TYPE giveType) const;
  // Queues the chat toast of the chapters these rewards release (no dialog, no wait).
  static void ShowChatNotification(const std::vector<Tarsk::RewardData>& rewardDatas);

 private:
  struct Running;
  Settings m_Settings;
  std::shared_ptr<Running> m_Running;
};

}  // namespace Lumeva
