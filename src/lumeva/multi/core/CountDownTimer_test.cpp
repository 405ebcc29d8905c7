// The count-down of the room screens and dialogs: ticks at its interval with the seconds left
// rounded up, one end, moves of the count within its bounds, and a dialog following the room's
// time.
#include "lumeva/multi/core/CountDownTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "lumeva/multi/core/testing/RoomFixture.h"

namespace {

using Lumeva::CountDownTimer;

struct CountDownRecord {
  std::vector<std::int32_t> ticks;
  int stops = 0;
  void Attach(CountDownTimer& timer) {
    timer.OnIntervalAction = [this](std::int32_t t) { ticks.push_back(t); };
    timer.OnCountStopAction = [this] { ++stops; };
  }
};

TEST(CountDownTimerTest, TicksEachIntervalRoundingUpAndStopsOnceAtZero) {
  CountDownTimer timer(2, 0.5f);
  CountDownRecord seen;
  seen.Attach(timer);
  EXPECT_EQ(timer.TimeRemaining(), 2);
  EXPECT_FALSE(timer.OnUpdate(0.25f));  // no whole interval yet
  EXPECT_TRUE(timer.OnUpdate(0.25f));
  for (int i = 0; i < 10; ++i) timer.OnUpdate(0.25f);
  EXPECT_EQ(seen.ticks, (std::vector<std::int32_t>{2, 1, 1, 0}));
  EXPECT_EQ(seen.stops, 1);
  EXPECT_EQ(timer.TimeRemaining(), 0);
  EXPECT_FALSE(timer.OnUpdate(1.0f));  // stopped for good

  CountDownTimer paused(5, 0.5f);
  paused.Pause = true;
  EXPECT_FALSE(paused.OnUpdate(3.0f));
  EXPECT_EQ(paused.SumDeltaTime(), 0);
}

TEST(CountDownTimerTest, TheCountMovesOnlyWithinItsBoundsWhileRunning) {
  CountDownTimer timer(60, 0.5f);
  CountDownRecord seen;
  seen.Attach(timer);
  timer.SetRemainTime(61);  // above the start
  timer.SetRemainTime(-1);
  EXPECT_EQ(timer.TimeRemaining(), 60);
  timer.SetRemainTime(30);
  EXPECT_EQ(timer.TimeRemaining(), 30);
  EXPECT_EQ(timer.ExecuteCount(), 60);
  EXPECT_FLOAT_EQ(timer.SumDeltaTime(), 30);
  timer.OnUpdate(0.5f);  // the next tick follows the new count
  EXPECT_EQ(seen.ticks, (std::vector<std::int32_t>{30}));
  timer.SetRemainTime(0);
  EXPECT_EQ(seen.stops, 1);
  timer.SetRemainTime(10);  // a stopped timer stays stopped
  EXPECT_EQ(timer.TimeRemaining(), 0);
  timer.SetRemainTimeNoCheck(10);
  EXPECT_EQ(timer.TimeRemaining(), 10);

  CountDownTimer empty(0, 0.5f);
  empty.SetRemainTime(0);
  EXPECT_EQ(empty.TimeRemaining(), 0);
}

class CountDownRoomTest : public Lumeva::Testing::RoomFixture {};

TEST_F(CountDownRoomTest, ADialogShowsAndFollowsTheRoomsTime) {
  CountDownTimer timer(60, 0.5f);
  std::vector<std::int32_t> shown;
  const System::Action<std::int32_t> show([&](std::int32_t t) { shown.push_back(t); });
  // Outside a room the time reads 0: shown, and the dialog's count stops.
  CountDownTimer outside(60, 0.5f);
  int stops = 0;
  outside.OnCountStopAction = [&] { ++stops; };
  outside.MultiDialogCountDown(show);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(outside.TimeRemaining(), 0);

  ConnectToLobby();
  CreateRoom();
  Lumeva::MultiPlayManager::CommitCurrentRoomTime(42);
  timer.MultiDialogCountDown(show);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 42}));
  EXPECT_EQ(timer.TimeRemaining(), 42);
  EXPECT_FALSE(Lumeva::MultiPlayManager::CurrentRoom() == nullptr);
}


TEST_F(CountDownRoomTest, TheMasterPublishesItsCountAndEveryoneShowsTheRoomsTime) {
  std::vector<std::int32_t> shown;
  const System::Action<std::int32_t> show([&](std::int32_t t) { shown.push_back(t); });
  ConnectToLobby();
  CreateRoom();
  ASSERT_TRUE(Lumeva::MultiPlayManager::IsMasterClient());
  CountDownTimer master(60, 0.5f);
  master.OnIntervalAction = [&](std::int32_t) { master.MultiCountDown(show); };
  for (int i = 0; i < 4; ++i) master.OnUpdate(0.5f);
  EXPECT_EQ(Lumeva::MultiPlayManager::GetCurrentRoomTime(), 58);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{60, 59, 59, 58}));
  master.MultiUpdateCount();
  EXPECT_EQ(Lumeva::MultiPlayManager::GetCurrentRoomTime(), 58);

  // A follower never publishes: it shows the room's time and moves its count to it, passing
  // over a time above its start.
  std::int32_t roomTime = 40;
  int published = 0;
  const CountDownTimer::Room room{[] { return false; }, [&] { return roomTime; }, [&](std::int32_t) { ++published; }};
  CountDownTimer follower(50, 0.5f);
  shown.clear();
  follower.MultiCountDown(show, room);
  EXPECT_EQ(follower.TimeRemaining(), 40);
  roomTime = 70;
  follower.MultiCountDown(show, room);
  EXPECT_EQ(follower.TimeRemaining(), 40);
  follower.MultiOverrideCount(12);
  EXPECT_EQ(follower.TimeRemaining(), 12);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{40, 70}));
  EXPECT_EQ(published, 0);
}

}  // namespace
