/*
 * Checks how stored stamina grows with the game clock, when the next point is due, and which
 * pushed records are accepted. The fixture gives rank 1 a maximum of 50 and sets 300 seconds per
 * point. A test then pushes a record at time T, moves the clock and reads the value, with no
 * waiting, since the value is worked out on each read.
 */
#include "tarsk/data/managers/MngStaminaData.h"

#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

constexpr std::int64_t T = 1767225600;

class StaminaTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n2,100,20,60\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value\nSTAMINA_RECOVER_TIME,300\n"));
    // Init also makes sure that the manager is constructed and so subscribed to the stamina event,
    // which is the only way Push reaches it.
    MngStaminaData::Init();
    MngUserData::Init();
    ProtocolData::User user;
    user.exp = 0;
    MngUserData::UserData(UserData(user));  // rank 1: at most 50
  }
  void Push(std::int32_t stamina, std::int64_t time) {
    ProtocolData::Stamina record;
    record.stamina = stamina;
    record.last_updated_time = time;
    Protocol::OnUpdateStaminaNotify().Invoke(record);
  }
  void At(std::int64_t now) { Fenlow::GameTime::SetBaseTime(now); }
};

TEST_F(StaminaTest, RecoversOnePointPerFullIntervalUpToTheMaximum) {
  struct Case {
    std::int32_t stored;
    std::int64_t now;
    std::int32_t stamina;
    std::int64_t toNext;
  };
  // Only full intervals count: at T + 299 none has passed and 300 - 299 = 1 second is left. At T +
  // 12000, 12000 / 300 = 40 points lift 10 to the maximum of 50. At T - 610 the wait is 300 + 610
  // = 910 seconds.
  const Case cases[] = {
      {10, T, 10, 300},            {10, T + 299, 10, 1},      {10, T + 300, 11, 300},
      {10, T + 12000, 50, 0},      {50, T + 9000, 50, 0},     {70, T + 9000, 70, 0},  // above the maximum: kept
      {10, T - 10, 10, 310},       {10, T - 610, 10, 910},    // a record from the future recovers after its time
      {0, T + 299, 0, 1},
  };
  for (const auto& c : cases) {
    Push(c.stored, T);
    At(c.now);
    EXPECT_EQ(MngStaminaData::Stamina(), c.stamina) << c.stored << " at +" << c.now - T;
    EXPECT_EQ(MngStaminaData::TimeToRecoverStamina(), c.toNext) << c.stored << " at +" << c.now - T;
  }
}

TEST_F(StaminaTest, ALongAbsenceFillsTheStaminaInsteadOfWrappingOrOverflowing) {
  // 300 * 2^32 seconds and more: the points gained do not fit 32 bits; they must not wrap
  // into a small or negative count.
  for (const std::int64_t elapsed : {std::int64_t{300} << 32, (std::int64_t{300} << 32) + 300 * 5,
                                     std::int64_t{300} * std::numeric_limits<std::int32_t>::max() + 300}) {
    // The three absences are worth 2^32, 2^32 + 5 and 2^31 points. Cut to 32 bits those would be
    // 0, 5 and a negative number, giving 3, 8 or less instead of 50.
    Push(3, T);
    At(T + elapsed);
    EXPECT_EQ(MngStaminaData::Stamina(), 50) << elapsed;
    EXPECT_EQ(MngStaminaData::TimeToRecoverStamina(), 0) << elapsed;
  }
  // A stored value near the top of int32 under a large maximum does not overflow the sum.
  ASSERT_TRUE(MstTesting::WriteAndLoad<UserRankMstTable>("rank,exp,max_lp\n1,0,2147483647\n"));
  MngUserData::UserData(UserData(ProtocolData::User{}));
  Push(std::numeric_limits<std::int32_t>::max() - 1, T);
  At(T + 300 * 10);
  // Only 1 point is missing while 10 were gained; comparing the gain with the gap yields the
  // maximum without adding past it.
  EXPECT_EQ(MngStaminaData::Stamina(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(StaminaTest, NegativeStoredStaminaNeverReadsBelowZero) {
  Push(-5, T);
  At(T + 300 * 2);
  // Two points bring -5 to -3, which reads as 0.
  EXPECT_EQ(MngStaminaData::Stamina(), 0);
  At(T + 300 * 7);
  // The clamp applies to the result, not to the stored value: -5 + 7 is 2, whereas recovery from a
  // clamped 0 would give 7.
  EXPECT_EQ(MngStaminaData::Stamina(), 2);
}

TEST_F(StaminaTest, WithoutARecoveryIntervalStaminaStaysAndNothingIsCountedDown) {
  // A table without the constant makes the interval 0, which must be caught before the elapsed
  // time is divided by it.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value\n"));
  Push(10, T);
  At(T + 100000);
  EXPECT_EQ(MngStaminaData::Stamina(), 10);
  EXPECT_EQ(MngStaminaData::TimeToRecoverStamina(), 0);
}

TEST_F(StaminaTest, OnlyRecordsWithAnUpdateTimeReplaceTheStoredOneAndRaiseTheEvent) {
  int updates = 0;
  MngStaminaData::OnUpdateStaminaData() += [&] { ++updates; };
  Push(20, T);
  Push(40, 0);   // an empty record inside an answer
  Push(40, -3);
  EXPECT_EQ(updates, 1);
  // Both rejected records carried 40, so 20 shows that neither was stored.
  EXPECT_EQ(MngStaminaData::StaminaProtocolData().stamina, 20);
  MngStaminaData::Init();
  // An empty record has time 0. Counted from there, the time elapsed until now would be taken for
  // an absence and fill the stamina.
  EXPECT_EQ(MngStaminaData::Stamina(), 0);
  EXPECT_EQ(MngStaminaData::StaminaProtocolData().last_updated_time, 0);
  EXPECT_EQ(MngStaminaData::TimeToRecoverStamina(), 0) << "no record: nothing recovers";
}

TEST_F(StaminaTest, MaximumFollowsTheRankRow) {
  EXPECT_EQ(MngStaminaData::MaxStamina(), 50);
  ProtocolData::User user;
  // 150 lies past the 100 that rank 2 needs, so the maximum comes from the second row.
  user.exp = 150;
  MngUserData::UserData(UserData(user));
  EXPECT_EQ(MngStaminaData::MaxStamina(), 60);
  MngUserData::UserData(UserData());
  EXPECT_EQ(MngStaminaData::MaxStamina(), 0) << "rank 0 has no row";
}

TEST_F(StaminaTest, InstalledPortAnswersTheLiveUtilitiesFromTheManager) {
  EXPECT_FALSE(StaminaUtils::Settings::IsStaminaSourceInstalled());
  MngStaminaData::InstallPorts();
  // Pushed after the port is installed: the source asks the manager on each read, so it sees 12 +
  // 600 / 300 = 14.
  Push(12, T);
  At(T + 600);
  EXPECT_TRUE(StaminaUtils::Settings::IsStaminaSourceInstalled());
  EXPECT_EQ(StaminaUtils::Settings::Stamina(), 14);
}

}  // namespace
}  // namespace Tarsk
