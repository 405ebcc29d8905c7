/*
 * Checks the phase tests at the exact seconds where a phase changes, with the dates loaded into
 * the const table as CSV and the game clock set by hand. The parameterised test takes one
 * calendar, clock value and probe flag per case and compares all four answers. The second test
 * keeps the calendar fixed and changes the launch setting instead, and also compares
 * StartupScene::IsClosed so that the caution and the phases cannot drift apart.
 */
#include "lumeva/boot/LumevaGameUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "lumeva/boot/StartupScene.h"

namespace {

using Lumeva::LumevaGameUtil;

// 2030-01-01, 2030-02-01 and 2030-03-01, 00:00:00 UTC.
constexpr std::int64_t kEnd = 1'893'456'000;
// 31 days, or 2,678,400 seconds, after kEnd; kRefundEnd follows another 28 days, or 2,419,200
// seconds, later.
constexpr std::int64_t kRefundStart = 1'896'134'400;
constexpr std::int64_t kRefundEnd = 1'898'553'600;

// One row of the table below: three date texts as they go into the CSV, the clock and the probe
// flag, then the four expected answers. An empty date text makes a row whose value is empty, so
// the date does not count.
struct PhaseCase {
  const char* name;
  const char* serviceEnd;
  const char* refundStart;
  const char* refundEnd;
  std::int64_t now;
  bool serverNotFound;
  bool closed, playable, payback, endPayback;
  // Release label of the refund end row only; the other two dates are written with label 1. Being
  // last with a default, it can be left out of the cases that do not need it.
  const char* endLabel = "1";
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class GameUtilPhaseTest : public Testing::EngineTest, public ::testing::WithParamInterface<PhaseCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
  }
};

TEST_P(GameUtilPhaseTest, PhaseFollowsTheDatesAndTheProbeFlag) {
  const PhaseCase& c = GetParam();
  // Label 1 is released; label 9 has no row, so a date under it does not count.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,always open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
      std::string("id,value,master_release_label_id\n") + "LOCAL_P3_SERVICE_END," + c.serviceEnd + ",1\n" +
      "LOCAL_P4_REFUND_START," + c.refundStart + ",1\nLOCAL_P5_REFUND_END," + c.refundEnd + "," + c.endLabel + "\n"));
  // The clock is set after the tables are loaded and before the first question, since each phase
  // test reads the current time when it is called.
  Fenlow::GameTime::SetBaseTime(c.now);
  LumevaGameUtil::SetIsServerNotFound(c.serverNotFound);
  EXPECT_EQ(LumevaGameUtil::IsGameClosed(), c.closed);
  EXPECT_EQ(LumevaGameUtil::IsGamePlayable(), c.playable);
  EXPECT_EQ(LumevaGameUtil::IsPaybackPeriod(), c.payback);
  EXPECT_EQ(LumevaGameUtil::IsEndPayback(), c.endPayback);
}

// These texts must stay in step with kEnd, kRefundStart and kRefundEnd: the table gets the text,
// the clock gets the number, and the boundary cases need both to mean the same second.
constexpr const char* kEndText = "2030-01-01 00:00:00";
constexpr const char* kStartText = "2030-02-01 00:00:00";
constexpr const char* kRefundEndText = "2030-03-01 00:00:00";

// BeforeTheEnd and AtTheEnd are one second apart and show that the end second already counts as
// closed. RefundStartAfterItsEnd swaps the refund texts and sets the clock one second past the
// February date: the period cannot contain any time, yet the refund end has passed.
// ProbeFlagInTheRefundPeriod expects payback and endPayback both true, because only the former
// ignores the flag. RefundEndNotReleased puts the refund end under label 9, so neither refund test
// can be true.
INSTANTIATE_TEST_SUITE_P(
    Phases, GameUtilPhaseTest,
    ::testing::Values(
        PhaseCase{"BeforeTheEnd", kEndText, kStartText, kRefundEndText, kEnd - 1, false, false, true, false, false},
        PhaseCase{"AtTheEnd", kEndText, kStartText, kRefundEndText, kEnd, false, true, false, false, false},
        PhaseCase{"AtTheRefundStart", kEndText, kStartText, kRefundEndText, kRefundStart, false, true, false, true, false},
        PhaseCase{"AtTheRefundEnd", kEndText, kStartText, kRefundEndText, kRefundEnd, false, true, false, false, true},
        PhaseCase{"NoDates", "", "", "", kRefundEnd, false, false, true, false, false},
        PhaseCase{"RefundStartAfterItsEnd", kEndText, kRefundEndText, kStartText, kRefundStart + 1, false, true, false, false, true},
        PhaseCase{"ProbeFlagInTheRefundPeriod", kEndText, kStartText, kRefundEndText, kRefundStart, true, true, false, true, true},
        PhaseCase{"ProbeFlagWithoutDates", "", "", "", kEnd, true, true, false, false, true},
        PhaseCase{"RefundEndNotReleased", kEndText, kStartText, kRefundEndText, kRefundEnd, false, true, false, false, false, "9"}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

// A service end given at launch moves the whole calendar: the refund dates keep their
// distances from it; "never" leaves no end and no refund period; the caution follows it.
TEST_F(GameUtilPhaseTest, ALaunchServiceEndMovesThePhasesTogether) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,always open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
      std::string("id,value,master_release_label_id\nLOCAL_P3_SERVICE_END,") + kEndText + ",1\nLOCAL_P4_REFUND_START," + kStartText +
      ",1\nLOCAL_P5_REFUND_END," + kRefundEndText + ",1\n"));
  constexpr std::int64_t kShift = 10 * 86400;
  // Ten days are 864,000 seconds, so the service end moves from 1,893,456,000 to 1,894,320,000 and
  // both refund dates must move by the same amount.
  LumevaGameUtil::SetServiceEnd(LumevaGameUtil::ServiceEnd::At, kEnd + kShift);
  struct Case {
    std::int64_t now;
    bool closed, payback, endPayback;
  };
  // The first case sets the clock to the table's own end, which must no longer close the game. The
  // last two lie one second apart around the moved refund end, the first still inside the refund
  // period and the second past it.
  for (const Case& c : {Case{kEnd, false, false, false}, Case{kEnd + kShift, true, false, false},
                        Case{kRefundStart + kShift, true, true, false}, Case{kRefundEnd + kShift - 1, true, true, false},
                        Case{kRefundEnd + kShift, true, false, true}}) {
    Fenlow::GameTime::SetBaseTime(c.now);
    EXPECT_EQ(LumevaGameUtil::IsGameClosed(), c.closed) << c.now;
    EXPECT_EQ(LumevaGameUtil::IsGamePlayable(), !c.closed) << c.now;
    EXPECT_EQ(LumevaGameUtil::IsPaybackPeriod(), c.payback) << c.now;
    EXPECT_EQ(LumevaGameUtil::IsEndPayback(), c.endPayback) << c.now;
    EXPECT_EQ(Lumeva::StartupScene::IsClosed(Fenlow::GameTime::CreateUtc(c.now)), c.closed) << c.now;
  }
  LumevaGameUtil::SetServiceEnd(LumevaGameUtil::ServiceEnd::Never);
  // The same clock value gave closed and refund over in the loop's last case, so the false answers
  // below can only come from the Never mode.
  Fenlow::GameTime::SetBaseTime(kRefundEnd + kShift);
  EXPECT_FALSE(LumevaGameUtil::IsGameClosed());
  EXPECT_TRUE(LumevaGameUtil::IsGamePlayable());
  EXPECT_FALSE(LumevaGameUtil::IsPaybackPeriod());
  EXPECT_FALSE(LumevaGameUtil::IsEndPayback());
  EXPECT_FALSE(Lumeva::StartupScene::IsClosed(Fenlow::GameTime::CreateUtc(kRefundEnd + kShift)));
  // The probe's flag still closes the service.
  LumevaGameUtil::SetIsServerNotFound(true);
  EXPECT_TRUE(LumevaGameUtil::IsGameClosed());
  LumevaGameUtil::SetIsServerNotFound(false);
  // With flag and launch setting both put back, the table's own end must count again, which the
  // closed answer at kEnd shows.
  LumevaGameUtil::SetServiceEnd(LumevaGameUtil::ServiceEnd::Table);
  Fenlow::GameTime::SetBaseTime(kEnd);
  EXPECT_TRUE(LumevaGameUtil::IsGameClosed());
}

}  // namespace
