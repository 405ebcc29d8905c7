/*
 * Checks colour parsing, the two character lists, the membership key and the birthdays handed to
 * the date conditions. Rows come from short CSV texts or are built directly. The tests on
 * availability first set the game time and load release labels, because IsAvailable depends on
 * both.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class CharacterTablesTest : public ::Testing::EngineTest {};

TEST_F(CharacterTablesTest, ColoursFromHexadecimalTexts) {
  struct Case {
    const char* text;
    Engine::Color expected;
  };
  // Surrounding spaces and lower case are accepted, while a prefix such as "#" or "0x" makes the
  // text unreadable. With eight digits the first two do not count: "80FF0000" gives opaque red. In
  // "ff8000" the green part 80 is 128, hence 128/255.
  const Case cases[] = {
      {"FF0000", {1, 0, 0, 1}},
      {"ff8000", {1, 128.0f / 255.0f, 0, 1}},
      {" 00FF00 ", {0, 1, 0, 1}},
      {"#FF0000", {0, 0, 0, 1}},
      {"0xFF0000", {0, 0, 0, 1}},
      {"", {0, 0, 0, 1}},
      {"red", {0, 0, 0, 1}},
      {"80FF0000", {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CharacterMst fromText(1, "", "", "", BAND_CATEGORY::TRUV, 0, 0, 0, "", 0, "", "", "", "", c.text, c.text, "", 1);
    EXPECT_EQ(fromText.LightColor(), c.expected);
    EXPECT_EQ(fromText.DarkColor(), c.expected);
    GroupMst group(1, "", BAND_CATEGORY::TRUV, c.text, "", 0, 0, 0, 0, "", 1);
    EXPECT_EQ(group.Color(), c.expected);
  }
  EXPECT_EQ(CharacterMst().LightColor(), Engine::Color(0, 0, 0, 1));
}

TEST_F(CharacterTablesTest, MainGroupMembersAreAvailableMainGroupCharactersInLoadOrder) {
  // 2026-12-27 00:00:00 UTC; label 4 opens the next day.
  Fenlow::GameTime::SetBaseTime(1798329600);
  ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n"
      "1,open,0,all,,\n"
      "4,tomorrow,0,all,2026-12-28 00:00:00,\n"));
  // Characters 4, 5, 6 and 10 are open by label and fail on category alone. Character 8 waits for
  // label 4, and 9 refers to label 99, which has no row and so counts as unavailable.
  ASSERT_TRUE(WriteAndLoad<CharacterMstTable>(
      "id,category,display_order,master_release_label_id\n"
      "7,ULVENA,1,1\n"
      "3,TRUV,9,1\n"
      "4,VALDIMOURA,0,1\n"
      "5,OTHER,0,1\n"
      "6,OSKREL,0,1\n"
      "8,PLOMRE,0,4\n"
      "9,KORVENDA,0,99\n"
      "10,NONE,0,1\n"));
  std::vector<std::uint32_t> ids;
  for (const auto& row : CharacterMstTable::GetMainGroupMembers()) ids.push_back(row->Id());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{7, 3}));

  // Adding 86400 seconds moves the time on by one day, which opens label 4. The tables are not
  // loaded again, so character 8 can appear only if availability is worked out at each call.
  Fenlow::GameTime::SetBaseTime(1798329600 + 86400);
  ids.clear();
  for (const auto& row : CharacterMstTable::GetMainGroupMembers()) ids.push_back(row->Id());
  // This is the file order; sorting by id would give 3, 7, 8 and by display order 8, 7, 3.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{7, 3, 8}));
}

TEST_F(CharacterTablesTest, FigureCharactersAreTheAvailableOnesOfEveryCategoryButOther) {
  Fenlow::GameTime::SetBaseTime(1798329600);
  ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n"
      "1,open,0,all,,\n"
      "4,tomorrow,0,all,2026-12-28 00:00:00,\n"));
  ASSERT_TRUE(WriteAndLoad<CharacterMstTable>(
      "id,category,display_order,master_release_label_id\n"
      "7,ULVENA,1,1\n"
      "5,OTHER,0,1\n"
      "6,OSKREL,0,1\n"
      "8,PLOMRE,0,4\n"
      "9,KORVENDA,0,99\n"
      "10,NONE,0,1\n"));
  std::vector<std::uint32_t> ids;
  for (const auto& row : CharacterMstTable::GetFigureCharacters()) ids.push_back(row->Id());
  // Characters 6 and 10 pass here though they are not main group members; 5 fails on its category,
  // 8 and 9 on their labels.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{7, 6, 10}));
}

TEST_F(CharacterTablesTest, MainGroupMembersBeforeLoadingAreEmpty) {
  EXPECT_TRUE(CharacterMstTable::GetMainGroupMembers().empty());
}

TEST_F(CharacterTablesTest, MembershipKeyIsCharacterThenGroup) {
  // The third row repeats the key (5, 7), so it is dropped and the release label stays 1.
  ASSERT_TRUE(WriteAndLoad<CharacterGroupMstTable>(
      "character_id,group_id,master_release_label_id\n"
      "5,7,1\n"
      "5,8,1\n"
      "5,7,2\n"));
  EXPECT_EQ(CharacterGroupMstTable::Count(), 2);
  ASSERT_NE(CharacterGroupMstTable::Get(5, 7), nullptr);
  EXPECT_EQ(CharacterGroupMstTable::Get(5, 7)->MasterReleaseLabelId(), 1u);
  EXPECT_EQ(CharacterGroupMstTable::Get(7, 5), nullptr);
  EXPECT_EQ(CharacterGroupMstTable::GetIndex(5, 8), 1);
}

TEST_F(CharacterTablesTest, BirthdaysServeTheBirthdayConditions) {
  ASSERT_TRUE(WriteAndLoad<DateConditionMstTable>(
      "id,date_condition_type,arg1,arg2,arg3,master_release_label_id\n"
      "1,BIRTHDAY,105,0,0,1\n"
      "2,BIRTHDAY,106,0,0,1\n"));
  const auto day = Fenlow::GameTime::CreateLocal(2026, 12, 27, 12, 0, 0);
  // No character is loaded yet, so no birthday is known and the condition fails.
  EXPECT_FALSE(DateConditionMstTable::CheckDate(1, day));

  // The text "someday" cannot be read as a month and day, so condition 2 stays false.
  ASSERT_TRUE(WriteAndLoad<CharacterMstTable>("id,birsday\n105,12/27\n106,someday\n"));
  EXPECT_TRUE(DateConditionMstTable::CheckDate(1, day));
  EXPECT_FALSE(DateConditionMstTable::CheckDate(1, Fenlow::GameTime::CreateLocal(2026, 12, 28, 12, 0, 0)));
  EXPECT_FALSE(DateConditionMstTable::CheckDate(2, day));

  // This file gives 12/27 to character 106 and leaves 105 out; a birthday kept from the first load
  // would make condition 1 true.
  ASSERT_TRUE(WriteAndLoad<CharacterMstTable>("id,birsday\n106,12/27\n"));
  EXPECT_FALSE(DateConditionMstTable::CheckDate(1, day));
  EXPECT_TRUE(DateConditionMstTable::CheckDate(2, day));
}

}  // namespace
}  // namespace Tarsk
