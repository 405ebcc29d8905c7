/*
 * Tests which home banners are shown at a given moment and in what order. The fixture loads the
 * same release labels and sets the same game time before each test; the tests then load banner
 * rows and compare the ids that GetHomeBannerItems returns. Moving the clock within one test shows
 * that the selection is made anew at each call.
 */
#include "tarsk/mst/home/HomeBannerMstTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::Ids;
using MstTesting::WriteAndLoad;

constexpr std::int64_t kNow = 1798329600;          // 2026-12-27 00:00:00 UTC
// This and the next constant repeat the opening of label 2 and the closing of label 3 in the table
// text of SetUp, so they must be changed together.
constexpr std::int64_t kLabel2Open = 1797724800;   // 2026-12-20 00:00:00 UTC
constexpr std::int64_t kLabel3Close = 1798372800;  // 2026-12-27 12:00:00 UTC

class HomeBannerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Banners are filtered through their labels, so the labels have to be loaded as well. Label 9
    // is left out on purpose: banner 8 refers to it to cover a missing label.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n"
        "1,always,0,all,,\n"
        "2,recent,0,all,2026-12-20 00:00:00,\n"
        "3,ending,0,all,2026-12-01 00:00:00,2026-12-27 12:00:00\n"
        "5,later,0,all,2099-01-01 00:00:00,\n"));
    Fenlow::GameTime::SetBaseTime(kNow);
  }
};

// Kept: device 0 and 2 with an open label. Dropped: devices 1, 3 and -2, a label not yet
// open (7), a missing label (8) and the second row of id 2.
constexpr std::string_view kBanners =
    "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
    "1,LOTTERY,1,0,a,0,10,1\n"
    "2,EVENT,1,2,b,0,10,2\n"
    "3,SHOP,1,0,c,0,10,3\n"
    "4,MISSION,1,1,d,0,99,1\n"
    "5,GPS,1,3,e,0,99,1\n"
    "6,NOTICE,1,-2,f,0,99,1\n"
    "7,CAMPAIGN,1,0,g,0,50,5\n"
    "8,THEATER,,0,h,0,50,9\n"
    "9,CUSTOMIZE_SHOP,,0,i,0,20,1\n"
    "10,LOTTERY,2,0,j,0,10,2\n"
    "2,EVENT,1,0,dup,0,999,1\n";

// The cases step one second across each limit. Both limits are inclusive: label 3 still counts at
// its closing time and is gone a second later, while label 2 counts from its opening time on, and
// a second earlier banners 10 and 2 are missing.
TEST_F(HomeBannerTest, SelectionFollowsDeviceLabelAndDisplayOrderAtEachCall) {
  ASSERT_TRUE(WriteAndLoad<HomeBannerMstTable>(kBanners));
  struct Case {
    const char* name;
    std::int64_t now;
    std::vector<std::uint32_t> expected;
  };
  // Equal priority: the label opened later first (2 before 3), an unset opening last (1);
  // equal labels: the higher id first (10 before 2).
  const Case cases[] = {
      {"now", kNow, {9, 10, 2, 3, 1}},
      {"at a closing time", kLabel3Close, {9, 10, 2, 3, 1}},
      {"after a closing time", kLabel3Close + 1, {9, 10, 2, 1}},
      {"at an opening time", kLabel2Open, {9, 10, 2, 3, 1}},
      {"before an opening time", kLabel2Open - 1, {9, 3, 1}},
  };
  for (const Case& c : cases) {
    // Only the clock changes here; the banner and label tables stay loaded as they are.
    Fenlow::GameTime::SetBaseTime(c.now);
    EXPECT_EQ(Ids(HomeBannerMstTable::GetHomeBannerItems()), c.expected) << c.name;
  }
  // The repeated row of id 2 has priority 999 and an open label, so it would lead every list above
  // if it had been kept.
  EXPECT_EQ(HomeBannerMstTable::Get(2)->SpriteName(), "b");
}

TEST_F(HomeBannerTest, ConditionNarrowsTheSelection) {
  ASSERT_TRUE(WriteAndLoad<HomeBannerMstTable>(kBanners));
  const HomeBannerMstTable::Condition lotteries(
      [](const HomeBannerMst& row) { return row.Type() == HOME_BANNER_TYPE::LOTTERY; });
  // Both lotteries have priority 10, so the later opening of label 2 puts banner 10 before banner
  // 1.
  EXPECT_EQ(Ids(HomeBannerMstTable::GetHomeBannerItems(lotteries)), (std::vector<std::uint32_t>{10, 1}));
}

TEST_F(HomeBannerTest, NoRowsOrNoOpenLabelGiveNothing) {
  // This call comes before the test loads any banners.
  EXPECT_TRUE(HomeBannerMstTable::GetHomeBannerItems().empty());
  ASSERT_TRUE(WriteAndLoad<HomeBannerMstTable>(
      "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
      "1,LOTTERY,1,0,a,0,10,5\n"
      "2,LOTTERY,1,0,a,0,10,9\n"));
  EXPECT_TRUE(HomeBannerMstTable::GetHomeBannerItems().empty());
  // The count shows that both rows were loaded, so the empty result comes from the label check:
  // label 5 is not open yet and label 9 does not exist.
  EXPECT_EQ(HomeBannerMstTable::Count(), 2);
}

}  // namespace
}  // namespace Tarsk
