/*
 * Runs the story manager against small master tables, covering table order, release conditions,
 * read marks and the sending of a read. SetUp loads the rows, builds the live and story tables
 * from them and installs a mission source, and each test then changes state through protocol
 * notifications or prepared server answers. The tests of readable and new parts call InstallPorts
 * first, because the parts ask the manager through StoryDataPort.
 */
#include "tarsk/data/managers/MngStoryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTables.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/data/model/StoryDataPort.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"

namespace Tarsk {
namespace {

using ManagerTesting::ManagerTest;

// Mission source whose list a test fills directly; it starts empty, so no mission is held. A clear
// request completes at once without a server.
struct Missions final : IMissionDataSource {
  std::vector<std::shared_ptr<MissionData>> list;
  const std::vector<std::shared_ptr<MissionData>>& MissionDataList() const override { return list; }
  void SendMissionClear(std::uint32_t, System::Action<> onComplete) override { onComplete.Call(); }
};

// Group 5 holds main stories 1 and 2 and sub story 3; story 4 belongs to group 6, which has no
// row. Part 2 opens later (label 9). Release rows: part 3 rank 2, part 4 live 1 at 30000,
// part 5 mission 8, part 6 mission 9 (not held).
class StoryManagerTest : public ManagerTest {
 protected:
  StoryManagerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(ManagerTesting::LoadLiveTables());
    ASSERT_TRUE(MstTesting::WriteAndLoad<UserRankMstTable>("rank,exp\n1,0\n2,100\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<GroupMstTable>("id,name,category,master_release_label_id\n5,Band,TRUV,1\n"));
    // Chapter 2 is listed before chapter 1 on purpose, so that the order test can tell sorting by
    // chapter from plain row order.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryMstTable>(
        "id,type,master_group_id,chapter_number,name,master_release_label_id\n"
        "2,MAIN,5,2,Two,1\n1,MAIN,5,1,One,1\n3,SUB,5,1,Sub,1\n4,MAIN,6,1,Lost,1\n"));
    // Part 7 has a valid row but belongs to story 4, which never enters the table.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryPartMstTable>(
        "id,master_story_id,number,name,master_release_label_id\n"
        "1,1,1,P1,1\n2,1,2,P2,9\n3,2,1,P3,1\n4,2,2,P4,1\n5,3,1,P5,1\n6,3,2,P6,1\n7,4,1,P7,1\n"));
    // Each row sets one kind of condition and leaves the others at 0, so each failure in the
    // release test has a single cause. Parts 1, 2 and 7 have no row.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryReleaseMstTable>(
        "master_story_part_id,user_rank,group_level,master_live_id,live_score,master_mission_id,event_point,"
        "opened_at_after_event\n"
        "3,2,0,0,0,0,0,\n4,0,0,1,30000,0,0,\n5,0,0,0,0,8,0,\n6,0,0,0,0,9,0,\n"));
    // An empty reporter, so that a rank change in a test has nothing further to trigger.
    MngUserData::SetAchievementRankReporter([](std::int32_t) {});
    MngUserData::Init();
    MngLiveData::Init();
    MngLiveData::CreateWithMst();
    MngStoryData::Init();
    // Has to follow the loading of the group and story rows, from which the table is built.
    MngStoryData::CreateWithMst();
    // Row for mission 8, the one that the release test wraps in MissionData.
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,type,condition_type,condition_values\n8,M,MAIN,1,[]\n"));
    missions = std::make_shared<Missions>();
    MissionDataPort::Set(missions);
  }
  std::shared_ptr<Missions> missions;
};

TEST_F(StoryManagerTest, TheTableHoldsTheStoriesOfGroupRowsInTypeAndChapterOrder) {
  std::vector<std::uint32_t> ids;
  for (const auto& story : MngStoryData::StoryDataList()) ids.push_back(story->StoryId());
  // Story 1 precedes 2 by chapter number, and sub story 3 follows the main ones. Story 4 is absent
  // because the table is built from group rows and group 6 has none.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(MngStoryData::GetStoryData(4), nullptr);
  EXPECT_EQ(MngStoryData::GetStoryPartData(3)->StoryPartId(), 3u);
  // The part's row exists, but the lookup goes through story 4 and ends there.
  EXPECT_EQ(MngStoryData::GetStoryPartData(7), nullptr);
  // nullptr does not convert to an integer, so this call picks the overload taking a row pointer.
  EXPECT_EQ(MngStoryData::GetStoryPartData(nullptr), nullptr);
}

TEST_F(StoryManagerTest, ReleaseRulesInTheirOrder) {
  EXPECT_TRUE(MngStoryData::IsReleased(1)) << "no release row";
  EXPECT_FALSE(MngStoryData::IsReleased(2)) << "part row not available";
  EXPECT_FALSE(MngStoryData::IsReleased(99)) << "no part row";

  EXPECT_FALSE(MngStoryData::IsReleased(3));
  ProtocolData::User user;
  // The rank table starts rank 2 at 100 exp, so 150 reaches rank 2 and meets part 3's condition.
  user.exp = 150;
  Protocol::OnUpdateUserNotify().Invoke(user);
  EXPECT_TRUE(MngStoryData::IsReleased(3)) << "rank 2 reached";

  // A live never cleared does not release even with a high enough score.
  ProtocolData::Live live;
  live.master_live_id = 1;
  live.level = static_cast<std::int32_t>(LIVE_LEVEL::HARD);
  // Well above the required 30000, so the missing clear is the only thing that can hold part 4
  // back.
  live.high_score = 50000;
  Protocol::OnUpdateLiveListNotify().Invoke({live});
  EXPECT_FALSE(MngStoryData::IsReleased(4));
  // High scores only rise: a fresh table takes the lower score.
  MngLiveData::CreateWithMst();
  live.clear_count = 1;
  // One point short, now with a clear, which leaves the score as the only unmet condition.
  live.high_score = 29999;
  Protocol::OnUpdateLiveListNotify().Invoke({live});
  EXPECT_FALSE(MngStoryData::IsReleased(4));
  live.high_score = 30000;
  Protocol::OnUpdateLiveListNotify().Invoke({live});
  EXPECT_TRUE(MngStoryData::IsReleased(4)) << "exactly the score";

  // The mission list is still empty, so mission 8 is not found.
  EXPECT_FALSE(MngStoryData::IsReleased(5));
  ProtocolData::Mission mission;
  mission.master_mission_id = 8;
  mission.status = static_cast<std::int32_t>(MISSION_STATUS::PROGRESS);
  missions->list.push_back(std::make_shared<MissionData>(mission));
  // Holding the mission is not enough while it is in progress.
  EXPECT_FALSE(MngStoryData::IsReleased(5));
  mission.status = static_cast<std::int32_t>(MISSION_STATUS::RECEIVED);
  // Swaps in a new object built from the changed record; the earlier MissionData was made while
  // the status was PROGRESS.
  missions->list[0] = std::make_shared<MissionData>(mission);
  EXPECT_TRUE(MngStoryData::IsReleased(5));
  // Mission 9 is missing from the list although mission 8 is achieved by now.
  EXPECT_FALSE(MngStoryData::IsReleased(6)) << "its mission is not held";
}

TEST_F(StoryManagerTest, ReadMarksAndNewParts) {
  // Without the ports, the parts could not ask the manager whether they are released.
  MngStoryData::InstallPorts();
  // Part 1 alone would do: it has no release row, is the first of its story and is unread.
  EXPECT_TRUE(MngStoryData::ExistsNewStoryPartWithGroup(5));
  EXPECT_FALSE(MngStoryData::ExistsNewStoryPartWithGroup(6));
  // Story 4 is not in the table, so its record is skipped while the one for story 1 is applied.
  Protocol::OnUpdateReadStoryListNotify().Invoke({{1, {1}}, {4, {7}}});
  EXPECT_TRUE(MngStoryData::GetStoryPartData(1)->IsRead());
  // Through the data model's port the parts answer from the manager.
  EXPECT_TRUE(StoryDataPort::IsReleased(1));
  EXPECT_EQ(StoryDataPort::GetStoryPartData(*StoryPartMstTable::Get(1)), MngStoryData::GetStoryPartData(1).get());

  MngStoryData::Init();
  Protocol::OnUpdateReadStoryListNotify().Invoke({{1, {1}}});
  // With the table empty, the push is dropped and creates no story.
  EXPECT_TRUE(MngStoryData::StoryDataList().empty());
}

TEST_F(StoryManagerTest, EachChapterOpensWithoutTheChapterBeforeItRead) {
  MngStoryData::InstallPorts();
  // Nothing read: chapter 2 (story 2) opens with part 3 although chapter 1's last part is unread.
  EXPECT_TRUE(MngStoryData::GetStoryPartData(1)->IsReadable());
  // Part 2 waits for part 1 of the same story, which is unread.
  EXPECT_FALSE(MngStoryData::GetStoryPartData(2)->IsReadable());
  EXPECT_TRUE(MngStoryData::GetStoryPartData(3)->IsReadable());
  EXPECT_FALSE(MngStoryData::GetStoryPartData(4)->IsReadable());
  EXPECT_TRUE(MngStoryData::GetStoryPartData(5)->IsReadable()) << "the sub story after the main ones";
  EXPECT_EQ(MngStoryData::GetStoryData(2)->PreviousStoryMst(), nullptr);
  Protocol::OnUpdateReadStoryListNotify().Invoke({{2, {3}}});
  // Reading part 3 makes part 4 readable although its live condition is still unmet: readable and
  // released are separate questions, which is why the search for new parts asks both.
  EXPECT_TRUE(MngStoryData::GetStoryPartData(4)->IsReadable());
}

TEST_F(StoryManagerTest, AFailedReadStillCompletesWithNoRewardsAndMarksNothing) {
  Answer("story_read", R"({"reward_list":[{"type":1,"amount":2}]})");
  std::vector<std::size_t> rewards;
  // Filled inside the callback, to show that the mark is set before onComplete runs and not merely
  // some time later.
  bool readWhenDone = false;
  MngStoryData::SendStoryRead(1, 1, [&](const std::vector<ProtocolData::Reward>& list) {
    rewards.push_back(list.size());
    readWhenDone = MngStoryData::GetStoryPartData(1)->IsRead();
  });
  ASSERT_TRUE(RunUntil([&] { return rewards.size() == 1; }));
  EXPECT_TRUE(readWhenDone);
  // The story id given to SendStoryRead is not part of the request.
  EXPECT_EQ(LastBody(), R"({"master_story_part_id":1})");

  Fail("story_read");
  // No failure callback is given, so the failure arrives through onComplete with an empty list.
  MngStoryData::SendStoryRead(3, 5, [&](const std::vector<ProtocolData::Reward>& list) { rewards.push_back(list.size()); });
  ASSERT_TRUE(RunUntil([&] { return rewards.size() == 2; }));
  // One reward from the good answer, none from the failed one.
  EXPECT_EQ(rewards, (std::vector<std::size_t>{1, 0}));
  EXPECT_FALSE(MngStoryData::GetStoryPartData(5)->IsRead());
}

}  // namespace
}  // namespace Tarsk
