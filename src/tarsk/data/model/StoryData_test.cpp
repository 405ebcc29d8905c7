/*
 * Checks story parts end to end: which are readable, new or locked, and which texts describe their
 * release conditions. A fixture loads small master tables, fixes the clock at kRelease and
 * installs a part lookup over the stories a test adds. Tests then change the state the code reads
 * through its ports, such as the live data, the missions, the user's rank and whether an event has
 * ended, and ask the same part or row again. The tables must be loaded before a story is added,
 * because stories are built from their rows.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/data/model/StoryDataPort.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Tarsk {
namespace {

// The fixture's full-release times use this same instant, so moving the clock by one second
// crosses the boundary.
constexpr std::int64_t kRelease = 1'704'067'200;  // 2024-01-01 00:00:00 UTC

// Story 1 (main, group 5): parts 1, 2; story 2 (main): parts 5, 6, 7 (part 7 on a closed
// label); story 3 (event, event 9): parts 10, 11; story 4 (event without an event-story row):
// part 20. Part 5 releases fully at kRelease; part 6 needs live 3 at 1000 points and mission 8.
class StoryDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kRelease);
    // Label 1 has no dates and stays open. Label 2 closed in 2000, long before the base time set
    // above, which is what hides part 7.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryMstTable>(
        "id,type,master_group_id,chapter_number,name,master_release_label_id\n"
        "1,MAIN,5,1,One,1\n2,MAIN,5,2,Two,1\n3,EVENT,5,1,Ev,1\n4,EVENT,5,1,Lost,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryPartMstTable>(
        "id,master_story_id,number,name,master_release_label_id\n"
        "1,1,1,P1,1\n2,1,2,P2,1\n5,2,3,P5,1\n6,2,4,P6,1\n7,2,5,P7,2\n10,3,1,E1,1\n11,3,2,E2,1\n20,4,1,L1,1\n"));
    // Only parts 5, 6 and 10 get a release row here. Part 6 leaves the last column empty, so it
    // has conditions but no full-release time, while part 10 combines event points with such a
    // time.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryReleaseMstTable>(
        "master_story_part_id,user_rank,group_level,master_live_id,live_score,master_mission_id,event_point,"
        "opened_at_after_event\n"
        "5,0,0,0,0,0,0,2024-01-01 00:00:00\n6,0,0,3,1000,8,0,\n10,0,0,0,0,0,100,2024-01-01 00:00:00\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventStoryMstTable>("master_event_id,master_story_id\n9,3\n"));
    // The search runs over `stories` at call time, so stories added after SetUp are found too.
    // When two stories share an id, the one added first answers.
    StoryDataPort::SetGetStoryPartData([this](const StoryPartMst& row) -> const IStoryPartData* {
      for (const auto& story : stories)
        if (auto part = story->GetStoryPartData(row.Id())) return part.get();
      return nullptr;
    });
  }
  // Live 3 of "Song" and mission 8 "Clear it"; the managers' ports hold what SetLive and the
  // mission list give.
  void LoadLiveAndMission() {
    ASSERT_TRUE(MstTesting::WriteAndLoad<MusicMstTable>("id,name\n1,Song\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<LiveMstTable>("id,master_music_id\n3,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MusicLevelMstTable>("master_music_id,level,level_number\n1,NORMAL,5\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,condition_type\n8,Clear it,USER_RANK\n"));
    // The lambda reads `live` on each call, so SetLive can swap or drop the object without
    // installing the lookup again. Any id other than 3 finds nothing.
    LiveDataPort::SetLookup([this](std::uint32_t id) { return id == 3 ? live.get() : nullptr; });
    // The port is given the same shared list the fixture keeps, so a test changes the missions in
    // place.
    MissionDataPort::Set(missions);
  }
  // -1: no live data.
  void SetLive(std::int32_t highScore) {
    // Dropping the old object first leaves the lookup answering null when the score is negative.
    live.reset();
    if (highScore < 0) return;
    // Needs the live row from LoadLiveAndMission, so that helper must run before a score of 0 or
    // more is set.
    live = std::make_unique<LiveData>(LiveMstTable::Get(3));
    live->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 1);
    live->SetPlayerLiveHighScore(LIVE_LEVEL::NORMAL, highScore);
  }
  static ProtocolData::Mission Mission(std::uint32_t id, MISSION_STATUS status) {
    ProtocolData::Mission m;
    m.master_mission_id = id;
    m.SetStatus(status);
    return m;
  }
  std::unique_ptr<LiveData> live;
  std::shared_ptr<ModelTesting::MissionList> missions = std::make_shared<ModelTesting::MissionList>();

  // The vector holds pointers, so a returned reference stays valid while more stories are added. A
  // `previous` of 0 builds the story without a predecessor.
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
  // Only part 2, the last of story 1, is marked as read. That alone opens story 2, although part 1
  // is still unread, so the link between stories looks at the last part and not at the whole
  // story.
  one.UpdateStoryPartRead({2});
  EXPECT_TRUE(two.StoryPartList()[0]->IsReadable());
  EXPECT_FALSE(one.StoryPartList()[1]->IsReadable());  // part 1 unread
  EXPECT_FALSE(two.StoryPartList()[1]->IsReadable());

  StoryData& alone = Add(2);  // built without a previous story
  EXPECT_TRUE(alone.StoryPartList()[0]->IsReadable());
}

TEST_F(StoryDataTest, ReadListsStopAtTheFirstForeignId) {
  StoryData& two = Add(2);
  // Part 6 belongs to the story but stands after the unknown id 99, so it stays unread. The order
  // of the ids therefore matters.
  two.UpdateStoryPartRead({5, 99, 6});
  EXPECT_TRUE(two.GetStoryPartData(5)->IsRead());
  EXPECT_FALSE(two.GetStoryPartData(6)->IsRead());
  EXPECT_EQ(two.GetStoryPartData(99), nullptr);
}

TEST_F(StoryDataTest, NewPartsEndAtTheFirstUnreleasedPart) {
  StoryData& two = Add(2);
  two.UpdateStoryPartRead({5});
  // Ids missing from the map read as false, so part 6 starts out unreleased. Part 5 is missing
  // too, yet the last expectation holds, which shows that a part already read does not end the
  // search.
  std::map<std::uint32_t, bool> released{{7, true}};
  // Captured by reference, so the later change to part 6 takes effect without a new callback.
  StoryDataPort::SetIsReleased([&](std::uint32_t id) { return released[id]; });
  EXPECT_FALSE(two.ExistsNewStoryPart());  // part 6 unreleased, part 7 released and unread
  released[6] = true;
  EXPECT_TRUE(two.ExistsNewStoryPart());
}

TEST_F(StoryDataTest, LockReasons) {
  StoryData& two = Add(2);
  auto* part = dynamic_cast<StoryPartData*>(two.GetStoryPartData(6).get());
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->ReleaseConditionLiveId(), 3u);
  // No live or mission manager yet: never scored, mission not achieved.
  EXPECT_TRUE(part->IsLiveReleaseStoryPart());
  EXPECT_TRUE(part->IsMissionReleaseStoryPart());

  LoadLiveAndMission();
  // The score limit is inclusive: 999 keeps the live lock and 1000 lifts it. CLEAR and RECEIVED
  // both lift the mission lock, while PROGRESS, NONE and a missing mission keep it.
  const struct {
    std::int32_t score;  // the player's highest score of live 3; -1: no live data
    MISSION_STATUS status;
    bool hasMission, byLive, byMission;
  } cases[] = {
      {-1, MISSION_STATUS::PROGRESS, false, true, true},  {999, MISSION_STATUS::PROGRESS, true, true, true},
      {1000, MISSION_STATUS::CLEAR, true, false, false},  {5000, MISSION_STATUS::RECEIVED, true, false, false},
      {0, MISSION_STATUS::NONE, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    SetLive(c.score);
    // The same part is asked in each case, so the mission of the case before must go first, or it
    // would still answer for id 8.
    missions->missions.clear();
    if (c.hasMission) missions->missions.push_back(std::make_shared<MissionData>(Mission(8, c.status)));
    EXPECT_EQ(part->IsLiveReleaseStoryPart(), c.byLive);
    EXPECT_EQ(part->IsMissionReleaseStoryPart(), c.byMission);
  }
}

TEST_F(StoryDataTest, EventPartsAndFullRelease) {
  StoryData& event = Add(3);
  EXPECT_EQ(event.EventId(), 9u);
  // The event-story row links story 3 to event 9, and its parts are then built as the event type.
  // Story 4 below shows the other outcome.
  auto* first = dynamic_cast<EventStoryPartData*>(event.StoryPartList()[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ReleaseEventPoint(), 100);
  // Part 10's release row names live 0, which means no live condition, so there is no live lock
  // even though no live data exists.
  EXPECT_FALSE(first->IsLiveReleaseStoryPart());
  bool ended = false;
  EventDataPort::SetIsEnded([&](std::uint32_t) { return ended; });
  // The clock already stands at the full-release time, so the running event is the only thing
  // holding the part back. The next checks end the event and then step back one second, showing
  // that both conditions are needed.
  EXPECT_FALSE(first->IsReleased());  // the event runs
  ended = true;
  EXPECT_TRUE(first->IsReleased());
  Fenlow::GameTime::SetBaseTime(kRelease - 1);
  EXPECT_FALSE(first->IsReleased());  // one second before the full release
  // Part 6 has a release row with an empty time. That counts as never fully released, the same as
  // having no row.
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
  // The whole part list goes in here, part 7 included, so the range runs from the first number, 3,
  // to the last, 5. The open-label filter belongs to the query above and not to this text.
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText(two.StoryPartList(), true), "#3-#5");
  // With a single part there is no range: the flag decides between number with title and number
  // alone.
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText({two.StoryPartList()[0]}, true), "#3 P5");
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText({two.StoryPartList()[0]}, false), "#3");
  EXPECT_EQ(StoryUtils::CreateStoryPartTitleListWithNumberText({}, false), "");
  EXPECT_EQ(StoryUtils::StoryTypeToChapterType(STORY_TYPE::MAIN), ChapterType::Everyday);
  EXPECT_EQ(StoryUtils::StoryTypeToChapterType(STORY_TYPE::EVENT), ChapterType::Story);
  EXPECT_EQ(StoryUtils::StoryTypeToChapterType(STORY_TYPE::NONE), ChapterType::None);
}

// Release rows for the texts: part 1 (main) needs live 3 at 1000, rank 10, group level 3 and
// mission 8; part 2 nothing; part 5 a mission without a row; parts 10 and 11 of event 9's
// story release after the event at kRelease, part 10 with 100 event points, rank 5, group 2.
TEST_F(StoryDataTest, ReleaseConditionTexts) {
  LoadLiveAndMission();
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\n"
      "StoryPart_LiveReleaseDetailFormat,live {0} {1},,1\nStoryPart_RankReleaseDetailFormat,rank {0},,1\n"
      "StoryPart_GroupRankReleaseDetailFormat,group {0},,1\nStoryPart_MissionReleaseDetailFormat,mission {0},,1\n"
      "Common_GroupRank,G,,1\nEventStory_NextEventPoint,points ,,1\nEventStory_EndReleaseStory,after {0},,1\n"
      "EventStory_ReleaseInfoEventPoint,collect,,1\nStoryPart_ReleaseInfo,conditions,,1\n"));
  // These rows give part 1 every kind of main-story condition and part 2 none, so a full text and
  // an empty one can be compared.
  ASSERT_TRUE(MstTesting::WriteAndLoad<StoryReleaseMstTable>(
      "master_story_part_id,user_rank,group_level,master_live_id,live_score,master_mission_id,event_point,"
      "opened_at_after_event\n"
      "1,10,3,3,1000,8,0,\n2,0,0,0,0,0,0,\n5,0,0,0,0,99,0,\n"
      "10,5,2,0,0,0,100,2024-01-01 00:00:00\n11,0,0,0,0,0,0,2024-01-01 00:00:00\n"));
  const auto row = [](std::uint32_t part) { return StoryReleaseMstTable::Get(part); };
  using namespace StoryUtils;

  // The live line is left out while the lookup returns null, and the remaining lines are joined
  // without a leading break.
  EXPECT_EQ(CreateMainStoryPartReleaseDetailText(*row(1)), "rank 10<br>group 3<br>mission Clear it");  // no live data
  // A score of 0 is enough to bring the live line in: it depends on live data existing, not on the
  // score reached.
  SetLive(0);
  EXPECT_EQ(CreateMainStoryPartReleaseDetailText(*row(1)), "live Song 1000<br>rank 10<br>group 3<br>mission Clear it");
  EXPECT_EQ(CreateMainStoryPartReleaseDetailText(*row(2)), "");
  // A condition that cannot be named is dropped entirely, so mission 99 leaves no blank line
  // behind.
  EXPECT_EQ(CreateMainStoryPartReleaseDetailText(*row(5)), "");  // the mission has no row
  EXPECT_EQ(CreateSubStoryPartReleaseDetailText(*row(2)), "");

  // Sub parts show the player's own rank beside the required one.
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nStoryPart_RankReleaseDetailFormat,rank {0} (now {1}),,1\n"
      "Common_GroupRank,G,,1\nStoryPart_MissionReleaseDetailFormat,mission {0},,1\n"
      "EventStory_NextEventPoint,points ,,1\nEventStory_EndReleaseStory,after {0},,1\n"
      "EventStory_ReleaseInfoEventPoint,collect,,1\nStoryPart_ReleaseInfo,conditions,,1\n"));
  // The second placeholder takes the rank from UserRankPort, which reads 0 until a source is set.
  // The group line is the Common_GroupRank text followed by the level, giving G3.
  EXPECT_EQ(CreateSubStoryPartReleaseDetailText(*row(1)), "rank 10 (now 0)<br>G3<br>mission Clear it");  // no user yet
  UserRankPort::SetRankSource([] { return 7; });
  EXPECT_EQ(CreateSubStoryPartReleaseDetailText(*row(1)), "rank 10 (now 7)<br>G3<br>mission Clear it");

  bool ended = false;
  // Every event other than 9 counts as ended, so the running cases pass only if the code asks
  // about event 9.
  EventDataPort::SetIsEnded([&](std::uint32_t event) { return event != 9 || ended; });
  // The text has three stages. While the event runs it names the points needed, if there are any.
  // After the end but before kRelease it names the release date, and from kRelease on it lists the
  // ordinary conditions. Part 11 has no points and no conditions, so only the date stage gives it
  // a text.
  const struct {
    bool ended;
    std::int64_t now;
    std::uint32_t part;
    const char* detail;
    const char* message;
  } cases[] = {
      {false, kRelease, 10, "points 100", "collect"},
      {false, kRelease, 11, "", ""},
      {true, kRelease, 10, "rank 5 (now 7)<br>G2", "conditions"},  // the full release at its very second
      {true, kRelease, 11, "", ""},
      {true, kRelease - 1, 10, "after 2024年1月1日 09:00:00", ""},  // stored in UTC, shown at the game's offset
      {true, kRelease - 1, 11, "after 2024年1月1日 09:00:00", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.part) + (c.ended ? " ended " : " running ") + std::to_string(c.now - kRelease));
    ended = c.ended;
    // The clock must be set for each case, since the last two run one second before the release.
    Fenlow::GameTime::SetBaseTime(c.now);
    EXPECT_EQ(CreateEventStoryPartReleaseDetailText(*row(c.part)), c.detail);
    EXPECT_EQ(CreateEventStoryPartReleaseDetailMessageText(*row(c.part)), c.message);
  }
}

}  // namespace
}  // namespace Tarsk
