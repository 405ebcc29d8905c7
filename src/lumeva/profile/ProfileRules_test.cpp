// The profile's rules without a screen: the id format, the last-login line, the rank gauge,
// the birthday pickers' days, the open settings sent, the title list's order and the name
// input's trimming and limit.
#include <gtest/gtest.h>

#include "lumeva/profile/NameInput.h"
#include "lumeva/profile/ProfileEdits.h"
#include "lumeva/profile/ProfileRules.h"
#include "lumeva/profile/TitleListRules.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/mst/home/TitleMstTable.h"

namespace {

using namespace Lumeva::Scenes::PlayerProfile;

// The ten-digit id shows the blank after the tenth digit even though nothing follows it, and the
// six-digit one gets just the first blank.
TEST(ProfileRulesTest, IdsReadInGroupsOfFiveAndBirthdaysAsMonthAndDay) {
  EXPECT_EQ(FormatUserId(123456789012345u), "12345 67890 12345");
  EXPECT_EQ(FormatUserId(1234567890u), "12345 67890 ");
  EXPECT_EQ(FormatUserId(100001u), "10000 1");
  EXPECT_EQ(BirthdayDisplay("0412"), "04/12");
  EXPECT_EQ(BirthdayDisplay(""), "");
}

TEST(ProfileRulesTest, TheLastLoginLineCountsMinutesHoursDaysAndThenAMonth) {
  struct Case {
    std::int64_t seconds;
    const char* textId;
    std::optional<std::int64_t> value;
  };
  // The rows sit on the borders between units. 90 minutes round up to 2 hours, 23.5 hours round up
  // to 24, and 31 days reach the default overMonthNum, where the number disappears. The negative
  // time is clamped to 0 minutes.
  const Case cases[] = {
      {30 * 60, "Friend_LastLoginMinutes", 30},  {90 * 60, "Friend_LastLoginHour", 2},
      {3600, "Friend_LastLoginHour", 1},         {23 * 3600 + 1800, "Friend_LastLoginHour", 24},
      {30 * 86400, "Friend_LastLoginDay", 30},   {31 * 86400, "Friend_LastLoginOverMonth", std::nullopt},
      {-5, "Friend_LastLoginMinutes", 0},
  };
  for (const Case& c : cases) {
    const LastLoginText t = MakeLastLoginText(true, c.seconds);
    EXPECT_EQ(t.textId, c.textId) << c.seconds;
    EXPECT_EQ(t.value, c.value) << c.seconds;
  }
  EXPECT_EQ(MakeLastLoginText(false, 60).textId, "Friend_Secret");
}

// Covers the early returns of RankGaugeFill as well: a rank of 120 out of 100 is held at a full
// gauge instead of giving 1.2.
TEST(ProfileRulesTest, TheGaugeNeverDividesByAMaximumRankOfZero) {
  EXPECT_FLOAT_EQ(RankGaugeFill(5, 0), 0.0f);
  EXPECT_FLOAT_EQ(RankGaugeFill(5, -3), 0.0f);
  EXPECT_FLOAT_EQ(RankGaugeFill(25, 100), 0.25f);
  EXPECT_FLOAT_EQ(RankGaugeFill(120, 100), 1.0f);
}

// InputBirth only formats, whereas BirthdayToSend checks the day against the month, so April 31
// comes back empty.
TEST(ProfileRulesTest, BirthdayPickersUseTheLeapYear2000) {
  EXPECT_EQ(DaysInMonth(2), 29);
  EXPECT_EQ(DaysInMonth(3), 31);
  EXPECT_EQ(DaysInMonth(4), 30);
  EXPECT_EQ(DaysInMonth(13), 0);
  EXPECT_EQ(InputBirth(3, 31), "2000-03-31");
  EXPECT_EQ(BirthdayToSend(2, 29), "0229");
  EXPECT_EQ(BirthdayToSend(4, 31), "") << "a day the month lacks is never sent";
}

// Switch indexes and profile types differ: GuestMember is switch 3 but type 6, and UserId is
// switch 5 but type 1, hence the expected list 1, 6. The list is filled even when changed is
// false, so a caller has to look at changed to know whether there is anything to send.
TEST(ProfileRulesTest, OpenSettingsSendTheTypesSwitchedOnInOrderAndNothingWithoutAChange) {
  const std::vector<bool> allOn(6, true), allOff(6, false);
  const OpenSettingsChange on = MakeOpenSettings(allOn, allOff, true);
  EXPECT_TRUE(on.changed);
  EXPECT_EQ(on.settings, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  std::vector<bool> some = allOff;
  some[static_cast<int>(OpenType::UserId)] = true;
  some[static_cast<int>(OpenType::GuestMember)] = true;
  const OpenSettingsChange same = MakeOpenSettings(some, some, false);
  EXPECT_FALSE(same.changed);
  EXPECT_EQ(same.settings, (std::vector<std::int32_t>{1, 6}));
  EXPECT_EQ(std::string(OpenTypeLabel(4)), "Profile_OpenDialogLastLoginDate");
}

TEST(ProfileRulesTest, NamesAreTrimmedAndBoundedByCharactersNotBytes) {
  EXPECT_EQ(Lumeva::NameInputRules::Trim("  Mio \t"), "Mio");
  EXPECT_EQ(Lumeva::NameInputRules::Trim("\xE3\x80\x80 Mio\xE3\x80\x80"), "Mio");
  EXPECT_EQ(Lumeva::NameInputRules::Trim("   "), "");
  // Fifteen characters of three UTF-8 bytes each make 45 bytes, so a limit counted in bytes would
  // cut this text far too early.
  const std::string fifteen = "あいうえおかきくけこさしすせそ";
  EXPECT_EQ(Lumeva::NameInputRules::Limit(fifteen + "た"), fifteen);
  EXPECT_EQ(Lumeva::NameInputRules::Limit("abcdefghijklmnopq"), "abcdefghijklmno");
}

class TitleRulesTest : public Tarsk::ManagerTesting::MemberManagerTest {};

// Title 4 carries another release label and title 5 another category, so neither may appear among
// the NORMAL titles.
TEST_F(TitleRulesTest, TitlesOfACategoryAreReleasedOnesOrderedByPriorityTimeAndId) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleMstTable>(
      "id,name,category,detail_text,priority,sprite_name,master_release_label_id\n"
      "1,A,NORMAL,,10,,1\n2,B,NORMAL,,20,,1\n3,C,NORMAL,,10,,1\n4,Later,NORMAL,,30,,2\n5,M,MEMBER,,1,,1\n"));
  std::vector<Lumeva::Scenes::TitleList::TitlePtr> all;
  for (std::uint32_t id = 1; id <= 5; ++id) all.push_back(Tarsk::TitleData::CreateSample(id));
  const auto ids = [](const auto& list) {
    std::vector<std::uint32_t> out;
    for (const auto& t : list) out.push_back(t->TitleId());
    return out;
  };
  using Tarsk::TITLE_CATEGORY;
  // The flag turns the priority order round, 20 before 10 or 10 before 20, while titles 1 and 3
  // with equal priority stay in ascending id order both ways.
  EXPECT_EQ(ids(Lumeva::Scenes::TitleList::TitlesOf(all, TITLE_CATEGORY::NORMAL, true)), (std::vector<std::uint32_t>{2, 1, 3}));
  EXPECT_EQ(ids(Lumeva::Scenes::TitleList::TitlesOf(all, TITLE_CATEGORY::NORMAL, false)), (std::vector<std::uint32_t>{1, 3, 2}));
  EXPECT_FALSE(Lumeva::Scenes::TitleList::HasCategory(all, TITLE_CATEGORY::MIGRATION));
  EXPECT_EQ(ProfileEdits::TitleIdsToSend(7, 0), (std::vector<std::uint32_t>{7})) << "a sub title of 0 is left out";
  EXPECT_EQ(ProfileEdits::TitleIdsToSend(7, 2), (std::vector<std::uint32_t>{7, 2}));
}

}  // namespace
