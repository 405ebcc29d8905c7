// The sample master data of content/mst: every table of this module loads from its source
// table, and the rows refer to each other coherently.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/AchievementMstTable.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/mst/home/HomeBgMstTable.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionBannerMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"
#include "tarsk/mst/home/NoticeContentTables.h"
#include "tarsk/mst/home/NoticeGeneralMstTable.h"
#include "tarsk/mst/home/NoticeGeneralNavigationMstTable.h"
#include "tarsk/mst/home/NoticeGeneralSequenceMstTable.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/PresetForegroundMstTable.h"
#include "tarsk/mst/home/ResourceDownloadMstTable.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/home/TitleScreenMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/home/UserRankRewardMstTable.h"

namespace Tarsk {
namespace {

// Lies inside the windows of labels 2 and 10, after label 3 has closed and before label 4 opens,
// so the fixture has open, closed and future labels at once.
constexpr std::int64_t kSampleNow = 1798329600;  // 2026-12-27 00:00:00 UTC

// Loads the labels, then sets the clock, then loads the sample tables, afresh for each test. The
// tests only read the tables.
class SampleDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n"
        "1,always,0,all,,\n"
        "2,limited,0,all,2024-01-01 00:00:00,2099-12-31 23:59:59\n"
        "3,closed,0,all,2019-01-01 00:00:00,2020-01-01 00:00:00\n"
        "4,not yet open,0,all,2099-01-01 00:00:00,\n"
        "10,winter event,0,all,2026-12-01 00:00:00,2027-01-31 00:00:00\n"));
    // Has to come before the sample tables are loaded, because the notice tables decide at load
    // which rows are closed.
    Fenlow::GameTime::SetBaseTime(kSampleNow);
    SampleTesting::Load<AchievementMstTable, AdjustTrackingListMstTable, BeginnerMissionMstTable, BeginnerMissionRewardMstTable,
            BeginnerMissionRewardSettingMstTable, HomeBannerMstTable, HomeBgMstTable, LocationMstTable,
            LocationRewardMstTable, LoginBonusMstTable, LoginBonusRewardMstTable, LoginBonusRewardSettingMstTable,
            MissionBannerMstTable, MissionMstTable, MissionRewardMstTable, NoticeBirthdayMstTable, NoticeCardMstTable,
            NoticeCardImageMstTable, NoticeGachaMstTable, NoticeMusicMstTable, NoticeMusicImageMstTable,
            NoticeGeneralMstTable, NoticeGeneralNavigationMstTable, NoticeGeneralSequenceMstTable,
            PresetBackgroundMstTable, PresetForegroundMstTable, ResourceDownloadMstTable, StampMstTable, TitleMstTable,
            TitleScreenMstTable, UserRankMstTable, UserRankRewardMstTable>();
  }
};

// Walks a plan of id ranges and then compares totals, so it catches a missing mission as well as
// one outside the plan.
TEST_F(SampleDataTest, MissionsFollowThePlanAndTheirRewardsExist) {
  struct Range {
    std::uint32_t first, last;
    MISSION_TYPE type;
    std::uint32_t label;
  };
  // Both ends are included, so {1, 10} stands for ten missions. The ranges must not overlap, or an
  // id would be counted twice and the total below would not match; together they make 56 missions.
  const Range ranges[] = {{1, 10, MISSION_TYPE::MAIN, 1},   {101, 105, MISSION_TYPE::DAILY, 1},
                          {201, 203, MISSION_TYPE::WEEKLY, 1}, {301, 305, MISSION_TYPE::EVENT, 10},
                          {401, 409, MISSION_TYPE::BINGO, 1}, {501, 503, MISSION_TYPE::CAMPAIGN_1, 10},
                          {511, 512, MISSION_TYPE::CAMPAIGN_DAILY_1, 10}, {411, 419, MISSION_TYPE::BINGO, 1},
                          {521, 522, MISSION_TYPE::CAMPAIGN_2, 12}, {531, 531, MISSION_TYPE::CAMPAIGN_DAILY_2, 12},
                          {601, 602, MISSION_TYPE::SUBSCRIPTION, 1}, {701, 703, MISSION_TYPE::CHAT, 1},
                          {801, 801, MISSION_TYPE::MAIN, 1}, {901, 901, MISSION_TYPE::MAIN, 1}};
  int count = 0;
  for (const Range& range : ranges) {
    for (std::uint32_t id = range.first; id <= range.last; ++id, ++count) {
      auto mission = MissionMstTable::Get(id);
      // Ends the test on a missing id, since the lines after it dereference the mission.
      ASSERT_NE(mission, nullptr) << id;
      EXPECT_EQ(mission->Type(), range.type) << id;
      // Compares only the label's number, so label 12 needs no row among the fixture's labels.
      EXPECT_EQ(mission->MasterReleaseLabelId(), range.label) << id;
      EXPECT_GT(mission->ConditionNumber(), 0) << id;
      EXPECT_TRUE(SampleTesting::HasSet<MissionRewardMstTable>(mission->MasterMissionRewardId())) << id;
    }
  }
  // Each planned id was found above, so equal totals mean that the table holds no mission outside
  // the ranges. A new sample mission needs its range added to the plan.
  EXPECT_EQ(MissionMstTable::Count(), count);
  EXPECT_EQ(MissionMstTable::Get(4)->ConditionValues(), (std::vector<std::uint32_t>{11}));  // live 11
  EXPECT_TRUE(MissionMstTable::Get(1)->ConditionValues().empty());
  // The tutorial's chat missions: one per group's first member, each opening a chat chapter.
  for (const std::uint32_t id : {702u, 703u}) {
    EXPECT_EQ(MissionMstTable::Get(id)->ConditionValues().size(), 1u) << id;
    // A mission names only the reward set; the second part of the key picks the set's reward
    // number 1.
    const auto reward = MissionRewardMstTable::Get(MissionMstTable::Get(id)->MasterMissionRewardId(), 1u);
    ASSERT_NE(reward, nullptr) << id;
    EXPECT_EQ(reward->Type(), REWARD_TYPE::CHAT_CHAPTER) << id;
  }
  for (const auto& reward : MissionRewardMstTable::Items())
    if (reward->Type() == REWARD_TYPE::TITLE) {
      // For a title reward the value is a title id, so it has to exist in the title table.
      EXPECT_TRUE(TitleMstTable::Has(reward->Value())) << reward->ToString();
    }
}

TEST_F(SampleDataTest, BeginnerBingoSheetStandsOnBingoMissions) {
  // A set makes the comparison below independent of the order of the rows.
  std::set<std::uint32_t> cells;
  for (const auto& cell : BeginnerMissionMstTable::Items()) {
    EXPECT_EQ(cell->Id(), 1u);
    auto mission = MissionMstTable::Get(cell->MasterMissionId());
    // The printed cell shows which row points at a mission that does not exist.
    ASSERT_NE(mission, nullptr) << cell->ToString();
    EXPECT_EQ(mission->Type(), MISSION_TYPE::BINGO);
    cells.insert(cell->BingoId());
  }
  // Two sheets of nine cells.
  std::set<std::uint32_t> expected;
  // Two sheets of nine share one run of ids, 1 to 18, with no gap.
  for (std::uint32_t id = 1; id <= 18; ++id) expected.insert(id);
  EXPECT_EQ(cells, expected);
  std::map<std::uint32_t, std::uint32_t> positions;  // sheet level -> settings seen
  for (const auto& setting : BeginnerMissionRewardSettingMstTable::Items()) {
    // A level met for the first time starts at 0, and each setting raises its count, so the
    // numbers within a level must run 0, 1, 2 and on in table order. Rows of different levels may
    // be mixed.
    EXPECT_EQ(setting->Number(), positions[setting->Level()]++);  // sheet reward first, then the lines in order
    EXPECT_TRUE(SampleTesting::HasSet<BeginnerMissionRewardMstTable>(setting->TargetMasterBingoRewardId()));
  }
  // After numbers 0 to 8 each level's counter stands at 9. Comparing the whole map also rules out
  // a third level.
  EXPECT_EQ(positions, (std::map<std::uint32_t, std::uint32_t>{{1, 9u}, {2, 9u}}));  // each sheet and its eight lines
}

TEST_F(SampleDataTest, LoginBonusIsTheNormalSevenDayBonus) {
  auto bonus = LoginBonusMstTable::Get(1);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->Type(), LOGIN_BONUS_TYPE::NORMAL);
  // Every bonus's days run from 1 in table order, each with a reward set.
  std::map<std::uint32_t, int> days;
  for (const auto& setting : LoginBonusRewardSettingMstTable::Items()) {
    EXPECT_TRUE(LoginBonusMstTable::Has(setting->MasterLoginBonusId()));
    // The count is raised before it is compared, so a bonus's first row must be day 1, the next
    // day 2; a gap or a repeated day fails.
    EXPECT_EQ(setting->DayCount(), ++days[setting->MasterLoginBonusId()]);
    EXPECT_TRUE(SampleTesting::HasSet<LoginBonusRewardMstTable>(setting->MasterLoginBonusRewardId())) << setting->DayCount();
  }
  // The counter holds the number of rows met for bonus 1. With no rows it would read 0 and fail.
  EXPECT_EQ(days[1], 7);
}

TEST_F(SampleDataTest, RanksRiseAndReferToTheirRewards) {
  int rank = 0;
  // Starts below zero so that rank 1, which needs 0 experience, passes the strict comparison.
  std::int32_t exp = -1;
  for (const auto& row : UserRankMstTable::Items()) {
    // Ranks must stand in table order from 1 without gaps, while the experience must grow at every
    // step; equal values fail.
    EXPECT_EQ(row->Rank(), ++rank);
    EXPECT_GT(row->Exp(), exp);
    exp = row->Exp();
    // A reward id of 0 marks a rank without a reward, so there is no set to look for.
    if (row->MasterUserRankRewardId() != 0) {
      EXPECT_TRUE(SampleTesting::HasSet<UserRankRewardMstTable>(row->MasterUserRankRewardId())) << rank;
    }
  }
  EXPECT_EQ(UserRankMstTable::Get(1)->Exp(), 0);
}

// Follows the ids that notices, locations and banners hold into the tables they point to.
TEST_F(SampleDataTest, NoticesHomeAndLocationsReferToExistingRows) {
  for (const auto& row : NoticeBirthdayMstTable::Items()) EXPECT_TRUE(NoticeGeneralMstTable::Has(row->MasterNoticeGeneralId()));
  // The collection lists only notices with at least one row not closed at load, so the steps of a
  // wholly closed notice are not checked here.
  for (std::uint32_t id : NoticeGeneralSequenceMstTable::GetNoticeGeneralIdCollection())
    EXPECT_TRUE(NoticeGeneralMstTable::Has(id));
  for (std::uint32_t id : NoticeGeneralNavigationMstTable::GetNoticeGeneralIdCollection())
    EXPECT_TRUE(NoticeGeneralMstTable::Has(id));
  // Must hold before the next line takes element 0 of the list.
  ASSERT_EQ(NoticeGeneralSequenceMstTable::GetNoticeGeneralSequenceMstList(1).size(), 2u);
  EXPECT_EQ(NoticeGeneralSequenceMstTable::GetNoticeGeneralSequenceMstList(1)[0]->Order(), 1u);

  for (const auto& location : LocationMstTable::Items())
    EXPECT_TRUE(SampleTesting::HasSet<LocationRewardMstTable>(location->MasterLocationRewardId())) << location->Id();
  const auto banners = HomeBannerMstTable::GetHomeBannerItems();
  // Ends the test on an empty list, because front() on an empty vector is undefined.
  ASSERT_FALSE(banners.empty());
  // Depends on the fixture's clock: late December 2026 falls inside label 10's window of 1
  // December to 31 January.
  EXPECT_EQ(banners.front()->Type(), HOME_BANNER_TYPE::EVENT);  // the winter event is on
  for (const auto& banner : banners)
    if (banner->Type() == HOME_BANNER_TYPE::GPS) {
      // A GPS banner keeps its location id as decimal text. std::stoul throws when the text does
      // not start with a number, which fails the test too.
      EXPECT_TRUE(LocationMstTable::Has(static_cast<std::uint32_t>(std::stoul(banner->Value()))));
    }
  EXPECT_EQ(TitleMstTable::Get(5)->Category(), TITLE_CATEGORY::MIGRATION);  // read from 4293
  EXPECT_TRUE(AchievementMstTable::Has("Tutorial_Clear"));
}

}  // namespace
}  // namespace Tarsk
