// Story chapter and part groupings, release dates, reward sets and the chapter names of the
// cards' acquisition texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"

namespace Tarsk {
namespace {

using MstTesting::Ids;
using MstTesting::WriteAndLoad;

// The tests count on starting with empty tables: one of them reads a chapter list before any load
// and expects no rows.
class StoryTablesTest : public ::Testing::EngineTest {};

// Each column is the snake-case form of a row member, and the rows below must give their values in
// this order. The closing newline lets a test append its rows directly.
constexpr const char* kStoryHeader =
    "id,type,master_group_id,season_number,chapter_number,name,summary,image_name,master_release_label_id\n";
constexpr const char* kPartHeader =
    "id,master_story_id,number,name,master_story_reward_id,master_music_id,scenario_id,movie_ids,image_name,"
    "stamp_character_id,store_review_setting,master_release_label_id\n";

TEST_F(StoryTablesTest, ChaptersGroupByKindAndGroupInSeasonAndChapterOrder) {
  // The rows are out of order on purpose. Group (MAIN, 1) holds id 1 at season 2 chapter 1, id 2
  // at (1, 2) and id 4 at (1, 1), which sorts to 4, 2, 1. The last row repeats id 4 and must not
  // add a fourth entry.
  ASSERT_TRUE(WriteAndLoad<StoryMstTable>(std::string(kStoryHeader) +
                                          "1,MAIN,1,2,1,,,,1\n"
                                          "2,MAIN,1,1,2,,,,1\n"
                                          "3,EVENT,1,1,1,,,,10\n"
                                          "4,MAIN,1,1,1,,,,3\n"
                                          "5,MAIN,2,1,1,,,,1\n"
                                          "6,NONE,1,1,1,,,,1\n"
                                          "4,MAIN,1,0,0,duplicate,,,1\n"));
  EXPECT_EQ(Ids(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1)), (std::vector<std::uint32_t>{4, 2, 1}));
  // Row 3 shares group id 1 with the MAIN chapters, so the kind alone keeps it apart; its
  // different release label does not hide it.
  EXPECT_EQ(Ids(StoryMstTable::GetStoryMstList(STORY_TYPE::EVENT, 1)), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(Ids(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 2)), (std::vector<std::uint32_t>{5}));
  // NONE is a kind like the others here: its rows are grouped, not skipped.
  EXPECT_EQ(Ids(StoryMstTable::GetStoryMstList(STORY_TYPE::NONE, 1)), (std::vector<std::uint32_t>{6}));
  // The two misses differ: no row has kind SUB, while MAIN exists but has no group 3. Both give a
  // list that can be dereferenced, not null.
  EXPECT_TRUE(StoryMstTable::GetStoryMstList(STORY_TYPE::SUB, 1)->empty());
  EXPECT_TRUE(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 3)->empty());
  // The grouped rows are the indexed rows themselves.
  EXPECT_EQ(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1)->front(), StoryMstTable::Get(4));
}

TEST_F(StoryTablesTest, ChapterListIsSharedUntilTheNextLoad) {
  EXPECT_TRUE(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1)->empty());  // before any load
  ASSERT_TRUE(WriteAndLoad<StoryMstTable>(std::string(kStoryHeader) + "1,MAIN,1,1,1,,,,1\n2,MAIN,1,1,2,,,,1\n"));
  auto before = StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1);
  // Compares the list handles, not their contents: a second query must not build a new list.
  EXPECT_EQ(before, StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1));
  ASSERT_TRUE(WriteAndLoad<StoryMstTable>(std::string(kStoryHeader) + "3,MAIN,1,1,1,,,,1\n"));
  // The second load replaces the rows instead of adding to them, yet a list taken earlier keeps
  // its own rows readable for as long as it is held.
  EXPECT_EQ(Ids(before), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(Ids(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1)), (std::vector<std::uint32_t>{3}));
}

TEST_F(StoryTablesTest, PartsGroupByChapterInNumberOrder) {
  // The chapter table is not loaded here, so the grouping can rest only on the chapter id in each
  // part. The movie list appears in three forms: filled with a slash between ids, as empty
  // brackets, and blank.
  ASSERT_TRUE(WriteAndLoad<StoryPartMstTable>(std::string(kPartHeader) +
                                              "11,1,3,,0,0,0,[],,0,0,1\n"
                                              "12,1,1,,0,0,0,[5/6],,0,0,1\n"
                                              "13,1,2,,0,0,0,,,0,0,1\n"
                                              "14,1,2,,0,0,0,[],,0,0,1\n"
                                              "21,99,1,,0,0,0,[],,0,0,1\n"));
  auto parts = Ids(StoryPartMstTable::GetStoryPartMstList(1));
  // Stops the test on a wrong size, because the checks below index up to parts[3].
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0], 12u);
  EXPECT_TRUE((parts[1] == 13 && parts[2] == 14) || (parts[1] == 14 && parts[2] == 13));  // equal numbers, any order
  EXPECT_EQ(parts[3], 11u);
  EXPECT_EQ(Ids(StoryPartMstTable::GetStoryPartMstList(99)), (std::vector<std::uint32_t>{21}));  // no chapter row
  EXPECT_TRUE(StoryPartMstTable::GetStoryPartMstList(2)->empty());
  EXPECT_EQ(StoryPartMstTable::Get(12)->MovieIds(), (std::vector<std::uint32_t>{5, 6}));
  // A blank field reads as an empty list and does not cost the part its row.
  EXPECT_TRUE(StoryPartMstTable::Get(13)->MovieIds().empty());
}

TEST_F(StoryTablesTest, FullReleaseDateIsReadAsUtc) {
  ASSERT_TRUE(WriteAndLoad<StoryReleaseMstTable>(
      "master_story_part_id,user_rank,group_level,master_live_id,live_score,master_mission_id,event_point,"
      "opened_at_after_event,master_release_label_id\n"
      "1,0,0,0,0,0,0,2024-03-31 06:00:00,1\n"
      "2,0,0,0,0,0,0,,1\n"
      "3,0,0,0,0,0,0,not a date,1\n"));
  const auto& date = StoryReleaseMstTable::Get(1)->OpenedAtAfterEvent();
  EXPECT_EQ(date.UnixTime(), 1711864800);
  // 06:00 UTC shows as 15:00 because the default display offset is nine hours ahead; the day stays
  // the 31st. The unix time above does not depend on that offset.
  EXPECT_EQ(date.Hour(), 15);
  EXPECT_EQ(date.Day(), 31);
  // Part 2 has a blank date and part 3 unreadable text; both rows still load.
  for (std::uint32_t part : {2u, 3u}) EXPECT_EQ(StoryReleaseMstTable::Get(part)->OpenedAtAfterEvent().UnixTime(), 0) << part;
  // The text form shows the stored text under the member's name.
  EXPECT_NE(StoryReleaseMstTable::Get(1)->ToString().find("\"OpenedAtAfterEvent\":2024-03-31 06:00:00, "),
            std::string::npos);
  EXPECT_EQ(StoryReleaseMstTable::Get(4), nullptr);
}

TEST_F(StoryTablesTest, RewardSetsKeepFileOrderAndTheFirstRowOfAKey) {
  // Key (7, 1) occurs twice. The ITEM row with amount 10 comes first and stays; the GEM row with
  // amount 99 is dropped from both the index and the set.
  ASSERT_TRUE(WriteAndLoad<StoryRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "7,3,GEM,DIRECT,0,0,30,1\n"
      "7,1,ITEM,GIFT,1,0,10,1\n"
      "8,1,CARD,GIFT,1001,1,1,1\n"
      "7,2,GEM,DIRECT,0,0,20,1\n"
      "7,1,GEM,DIRECT,0,0,99,1\n"));
  auto set = StoryRewardMstTable::GetMstListForId(7);
  std::vector<std::pair<std::uint32_t, std::int32_t>> rows;
  for (const auto& row : *set) rows.emplace_back(row->Number(), row->Amount());
  EXPECT_EQ(rows, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{3, 30}, {1, 10}, {2, 20}}));
  EXPECT_EQ(set, StoryRewardMstTable::GetMstListForId(7));
  EXPECT_EQ(StoryRewardMstTable::Get(7, 1)->Type(), REWARD_TYPE::ITEM);
  // The key order is set id, then number: (7, 1) exists, (1, 7) does not.
  EXPECT_EQ(StoryRewardMstTable::Get(1, 7), nullptr);
  // Through the reward interface.
  const IRewardMst& reward = *StoryRewardMstTable::Get(8, 1);
  EXPECT_EQ(reward.Value(), 1001u);
  EXPECT_EQ(reward.GiveType(), GIVE_TYPE::GIFT);

  auto empty = StoryRewardMstTable::GetMstListForId(9);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(empty, StoryRewardMstTable::GetMstListForId(10));  // one shared empty list
}

TEST_F(StoryTablesTest, ChaptersNameTheCardsSourcesAndStillGroup) {
  ASSERT_TRUE(WriteAndLoad<StoryMstTable>(std::string(kStoryHeader) + "2,MAIN,1,1,2,Chapter 2,,,1\n"));
  EXPECT_EQ(CardGetMstTable::FindSourceName(GET_CATEGORY::STORY, 2), "Chapter 2");
  // An unknown chapter gives no value at all, which a caller can tell from a chapter with an empty
  // name.
  EXPECT_EQ(CardGetMstTable::FindSourceName(GET_CATEGORY::STORY, 3), std::nullopt);
  // Guards the grouping half of the table's own post-load step: setting the name lookup must not
  // take its place.
  EXPECT_EQ(StoryMstTable::GetStoryMstList(STORY_TYPE::MAIN, 1)->size(), 1u);
}

}  // namespace
}  // namespace Tarsk
