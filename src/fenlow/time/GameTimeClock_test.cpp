#include <gtest/gtest.h>

#include <memory>

#include "engine/Time.h"
#include "fenlow/time/GameTime.h"

namespace Fenlow {
namespace {

class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(m_Clock);
  }
  std::shared_ptr<Engine::ManualClock> m_Clock;
};

TEST_F(GameClockTest, FollowsDeviceClockFromFirstUseUntilABaseIsSet) {
  m_Clock->SetWallUtc(1'700'000'000.75);
  m_Clock->Advance(5.0);  // the wall clock moves with it; first use is now
  const std::int64_t seed = 1'700'000'005;
  EXPECT_EQ(GameTime::NowUnixTime(), seed);
  m_Clock->SetWallUtc(0.0);  // later device clock changes do not move the game clock
  m_Clock->Advance(2.5);
  EXPECT_EQ(GameTime::NowUnixTime(), seed + 2);
}

TEST_F(GameClockTest, CountsWholeSecondsSinceTheBase) {
  m_Clock->Advance(10.0);
  GameTime::SetBaseTime(100);
  m_Clock->Advance(2.9);
  EXPECT_EQ(GameTime::NowUnixTime(), 102);
  m_Clock->Advance(0.1);
  EXPECT_EQ(GameTime::NowUnixTime(), 103);
  GameTime::SetBaseTime(50);  // a new base may move the clock backward
  EXPECT_EQ(GameTime::NowUnixTime(), 50);
}

TEST_F(GameClockTest, SubtractsInSinglePrecision) {
  // Near 2e7 seconds a float has a resolution of 2 seconds.
  m_Clock->Advance(20'000'000.0);
  GameTime::SetBaseTime(0);
  m_Clock->Advance(0.9);
  EXPECT_EQ(GameTime::NowUnixTime(), 0);
  m_Clock->Advance(0.2);  // 20000001.1 rounds to 20000002
  EXPECT_EQ(GameTime::NowUnixTime(), 2);
}

TEST_F(GameClockTest, NowIsInTheLocalOffsetAndNowUtcAtZero) {
  GameTime::SetBaseTime(0);
  EXPECT_EQ(GameTime::Now().Hour(), 9);
  EXPECT_EQ(GameTime::NowLocal().LocalTimeOffset(), System::TimeSpan(9, 0, 0));
  EXPECT_EQ(GameTime::NowUtc().Hour(), 0);
  EXPECT_EQ(GameTime::Now(), GameTime::NowUtc());
  EXPECT_EQ(GameTime::DefaultLocalTimeOffset(), System::TimeSpan(9, 0, 0));
}

TEST_F(GameClockTest, StateStartsFreshInEveryTest) {
  // A previous test set the base to 0; here the clock is seeded from the wall clock again.
  EXPECT_EQ(GameTime::NowUnixTime(), 1'700'000'000);
}

}  // namespace
}  // namespace Fenlow
