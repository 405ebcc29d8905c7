/*
 * Checks which tracking rows reach the port, using a small table loaded for each test and a port
 * that records its calls. One test walks through the types that are matched by parameter, along
 * with cases that must stay silent. The other covers milestones that ignore the parameter and are
 * not logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"

namespace Tarsk {
namespace {

class AttributionTrackTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The rows are built to collide: 1 and 3 share type and value, so table order decides; 1 and 6
    // share only the value 10, so the type must decide. Rows 2 and 9 have an empty tracking id,
    // and 7 and 8 are two rows of one type without a value.
    ASSERT_TRUE(MstTesting::WriteAndLoad<AdjustTrackingListMstTable>(
        "id,name,tracking_id,tracking_type,value\n"
        "1,rank_10,tokR10,PLAYER_RANK,10\n"
        "2,rank_20,,PLAYER_RANK,20\n"
        "3,rank_10_again,tokR10b,PLAYER_RANK,10\n"
        "4,scenario_5,tokS5,END_OF_SCENARIO,5\n"
        "5,billing,tokB,BILLING,1\n"
        "6,scenario_as_rank,tokX,END_OF_SCENARIO,10\n"
        "7,tutorial,tokT,END_OF_TUTORIAL,\n"
        "8,tutorial_later,tokT2,END_OF_TUTORIAL,\n"
        "9,name,,NAME_SELECTION,\n"));
  }
};

TEST_F(AttributionTrackTest, RankAndScenarioRowsWithATrackingIdAreSent) {
  // Nothing installed: nothing sent, nothing fails.
  AttributionTrackEventUtils::Tracking(TRACKING_TYPE::PLAYER_RANK, "10");
  const auto port = std::make_shared<ModelTesting::RecordingAttribution>();
  AttributionTrackEventUtils::SetPort(port);
  const struct {
    TRACKING_TYPE type;
    const char* parameter;
    const char* sent;  // null: nothing
  } cases[] = {
      {TRACKING_TYPE::PLAYER_RANK, "10", "tokR10"},       // the first row of type and parameter
      {TRACKING_TYPE::PLAYER_RANK, "20", nullptr},        // a row without a tracking id
      {TRACKING_TYPE::PLAYER_RANK, "30", nullptr},        // no row
      {TRACKING_TYPE::PLAYER_RANK, "5", nullptr},         // the parameter of another type
      {TRACKING_TYPE::END_OF_SCENARIO, "5", "tokS5"},
      {TRACKING_TYPE::END_OF_SCENARIO, "10", "tokX"},
      {TRACKING_TYPE::BILLING, "1", nullptr},             // revenue only with a purchase
      {TRACKING_TYPE::NAME_SELECTION, "", nullptr},       // its first row has no tracking id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Fenlow::EnumTraits<TRACKING_TYPE>::Name(c.type)) + " " + c.parameter);
    // All cases share one recorder, so leftovers from the case before would break the checks for
    // silence and for a single entry.
    port->tracked.clear();
    port->logged.clear();
    AttributionTrackEventUtils::Tracking(c.type, c.parameter);
    if (c.sent == nullptr) {
      EXPECT_TRUE(port->tracked.empty());
      EXPECT_TRUE(port->logged.empty());
    } else {
      EXPECT_EQ(port->tracked, std::vector<std::string>{c.sent});
      ASSERT_EQ(port->logged.size(), 1u);
      // An entry reads name, colon, id; the part after the first colon is compared, so
      // "rank_10:tokR10" gives "tokR10".
      EXPECT_EQ(port->logged[0].substr(port->logged[0].find(':') + 1), c.sent);
    }
  }
  port->tracked.clear();
  port->logged.clear();
  // The loop ignores the logged name, so this repeat checks the whole entry.
  AttributionTrackEventUtils::Tracking(TRACKING_TYPE::PLAYER_RANK, "10");
  EXPECT_EQ(port->logged, std::vector<std::string>{"rank_10:tokR10"});
}

TEST_F(AttributionTrackTest, MilestonesWithoutParameterSendTheFirstRowOfTheirTypeUnlogged) {
  const auto port = std::make_shared<ModelTesting::RecordingAttribution>();
  AttributionTrackEventUtils::SetPort(port);
  AttributionTrackEventUtils::Tracking(TRACKING_TYPE::END_OF_TUTORIAL, "ignored");
  // The table has no DAILY_LOGIN_BONUS row, so this call must add nothing; the single tokT below
  // comes from row 7.
  AttributionTrackEventUtils::Tracking(TRACKING_TYPE::DAILY_LOGIN_BONUS, "");
  EXPECT_EQ(port->tracked, std::vector<std::string>{"tokT"});
  EXPECT_TRUE(port->logged.empty());
  // The lookup itself also finds revenue types, although Tracking sends nothing for them.
  EXPECT_EQ(AttributionTrackEventUtils::FirstRowOfType(TRACKING_TYPE::BILLING)->TrackingId(), "tokB");
  EXPECT_EQ(AttributionTrackEventUtils::FirstRowOfType(TRACKING_TYPE::FIRST_CHARGE), nullptr);
}

}  // namespace
}  // namespace Tarsk
