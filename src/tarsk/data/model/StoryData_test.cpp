#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"

namespace Tarsk {
namespace {

constexpr std::int64_t kRelease = 1'704'067'200;  // 2024-01-01 00:00:00 UTC

// Story 1 (main, group 5): parts 1, 2; story 2 (main): parts 5, 6, 7 (part 7 on a closed
// label); story 3 (event, event 9): parts 10, 11; story 4 (event without an event-story row):
// part 20. Part 5 releases fully at kRelease; part 6 needs live 3 at 1000 points and mission 8.
class StoryDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kRelease);
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryMstTable>(
        "id,type,master_group_id,chapter_number,name,master_release_label_id\n"
        "1,MAIN,5,1,One,1\n2,MAIN,5,2,Two,1\n3,EVENT,5,1,Ev,1\n4,EVENT,5,1,Lost,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryPartMstTable>(
        "id,master_story_id,number,name,master_release_label_id\n"
        "1,1,1,P1,1\n2,1,2,P2,1\n5,2,3,P5,1\n6,2,4,P6,1\n7,2,5,P7,2\n10,3,1,E1,1\n11,3,2,E2,1\n20,4,1,L1,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryReleaseMstTable>(
        "master_story_part_id,user_rank,group_level,master_live_id,live_score,master_mission_id,event_point,"
        "opened_at_after_event\n"
        "5,0,0,0,0,0,0,2024-01-01 00:00:00\n6,0,0,3,1000,8,0,\n10,0,0,0,0,0,100,2024-01-01 00:00:00\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventStoryMstTable>("master_event_id,master_story_id\n9,3\n"));
    StoryStatePort::SetPartLookup([this](const StoryPartMst& row) -> const IStoryPartData* {
      for (const auto& story : stories)
        if (auto part = story->GetStoryPartData(row.Id())) return part.get();
      return nullptr;
    });
  }
  StoryData& Add(std::uint32_t id, std::uint32_t previous = 0) {
    stories.push_back(std::make_unique<StoryData>(StoryMstTable::Get(id), previous ? StoryMstTable::Get(previous) : nullptr));
    return *stories.back();
  }
  std::vector<std::unique_ptr<StoryData>> stories;
};

TEST_F(StoryDataTest, ReadabilityFollowsThePredecessor) {
  StoryData& one = Add(1);
  StoryData& two = Add(2, 1);
  EXPECT_TRUE(one.StoryPartList()[0]->IsReadable());
  EXPECT_FALSE(two.StoryPartList()[0]->IsReadable());  // story 1's last part unread
  one.UpdateStoryPartRead({2});
  EXPECT_TRUE(two.StoryPartList()[0]->IsReadable());
  EXPECT_FALSE(one.StoryPartList()[1]->IsReadable());  // part 1 unread
  EXPECT_FALSE(two.StoryPartList()[1]->IsReadable());

  StoryData& alone = Add(2);  // built without a previous story
  EXPECT_TRUE(alone.StoryPartList()[0]->IsReadable());
}

TEST_F(StoryDataTest, ReadListsStopAtTheFirstForeignId) {
  StoryData& two = Add(2);
  two.UpdateStoryPartRead({5, 99, 6});
  EXPECT_TRUE(two.GetStoryPartData(5)->IsRead());
  EXPECT_FALSE(two.GetStoryPartData(6)->IsRead());
  EXPECT_EQ(two.GetStoryPartData(99), nullptr);
}

TEST_F(StoryDataTest, NewPartsEndAtTheFirstUnreleasedPart) {
  StoryData& two = Add(2);
  two.UpdateStoryPartRead({5});
  std::map<std::uint32_t, bool> released{{7, true}};
  StoryStatePort::SetIsReleasedSource([&](std::uint32_t id) { return released[id]; });
  EXPECT_FALSE(two.ExistsNewStoryPart());  // part 6 unreleased, part 7 released and unread
  released[6] = true;
  EXPECT_TRUE(two.ExistsNewStoryPart());
}

TEST_F(StoryDataTest, LockReasons) {
  StoryData& two = Add(2);
  auto* part = dynamic_cast<StoryPartData*>(two.GetStoryPartData(6).get());
  ASSERT_NE(part, nullptr);
  std::int64_t score = 999;
  MISSION_STATUS status = MISSION_STATUS::PROGRESS;
  StoryStatePort::SetHighestScoreSource([&](std::uint32_t) { return score; });
  StoryStatePort::SetMissionStatusSource([&](std::uint32_t) { return status; });
  EXPECT_TRUE(part->IsLiveReleaseStoryPart());
  EXPECT_TRUE(part->IsMissionReleaseStoryPart());
  score = 1000;
  status = MISSION_STATUS::RECEIVED;
  EXPECT_FALSE(part->IsLiveReleaseStoryPart());
  EXPECT_FALSE(part->IsMissionReleaseStoryPart());
  EXPECT_EQ(part->ReleaseConditionLiveId(), 3u);
}

TEST_F(StoryDataTest, EventPartsAndFullRelease) {
  StoryData& event = Add(3);
  EXPECT_EQ(event.EventId(), 9u);
  auto* first = dynamic_cast<EventStoryPartData*>(event.StoryPartList()[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ReleaseEventPoint(), 100);
  EXPECT_FALSE(first->IsLiveReleaseStoryPart());
  bool ended = false;
  StoryStatePort::SetIsEventEndedSource([&](std::uint32_t) { return ended; });
  EXPECT_FALSE(first->IsReleased());  // the event runs
  ended = true;
  EXPECT_TRUE(first->IsReleased());
  Fenlow::GameTime::SetBaseTime(kRelease - 1);
  EXPECT_FALSE(first->IsReleased());  // one second before the full release
  EXPECT_FALSE(StoryUtils::IsAfterFullReleaseDate(StoryReleaseMstTable::Get(6).get()));  // no time
  EXPECT_FALSE(StoryUtils::IsAfterFullReleaseDate(nullptr));

  StoryData& lost = Add(4);  // no event-story row: plain parts of type EVENT
  EXPECT_EQ(lost.EventId(), 0u);
  EXPECT_EQ(dynamic_cast<EventStoryPartData*>(lost.StoryPartList()[0].get()), nullptr);
  EXPECT_EQ(lost.StoryPartList()[0]->StoryType(), STORY_TYPE::EVENT);
}

TEST_F(StoryDataTest, TextsListsAndTabs) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nStoryPart_NumberFormat,#{0},#{0},1\n"
      "StoryPart_TitleWithNumberFormat,#{0} {1},#{0} {1},1\nStoryPart_TitleListWithNumberFormat,#{0}-#{1},#{0}-#{1},1\n"));
  StoryData& two = Add(2);
  const auto shown = StoryUtils::CreateStoryPartDataQuery(two);
  ASSERT_EQ(shown.size(), 2u);  // part 7's label is closed
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText(two.StoryPartList(), true), "#3-#5");
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText({two.StoryPartList()[0]}, true), "#3 P5");
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText({two.StoryPartList()[0]}, false), "#3");
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText({}, false), "");
  EXPECT_EQ(StoryUtils::StoryTypeToChapterType(STORY_TYPE::MAIN), ChapterType::Everyday);
  EXPECT_EQ(StoryUtils::StoryTypeToChapterType(STORY_TYPE::EVENT), ChapterType::Story);
  EXPECT_EQ(StoryUtils::StoryTypeToChapterType(STORY_TYPE::NONE), ChapterType::None);
}

}  // namespace
}  // namespace Tarsk
