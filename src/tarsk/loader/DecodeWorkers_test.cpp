/*
 * Checks when the callbacks of posted work run under the two kinds of clock and after a static
 * reset. Promises hold a work back or let it go, so the order in which works finish is set by the
 * test and not by thread timing.
 */
#include "tarsk/loader/DecodeWorkers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {

class DecodeWorkersTest : public ::Testing::EngineTest {};

// Under the manual clock a poll waits for the work posted before it and keeps posting order,
// even when a later work finishes first.
TEST_F(DecodeWorkersTest, UnderTheManualClockAPollDeliversEveryPostedWorkInPostingOrder) {
  if (DecodeWorkers::Workers() < 2) GTEST_SKIP() << "needs two workers";
  std::promise<void> secondDone;
  auto second = secondDone.get_future().share();
  std::vector<int> order;
  // This work cannot finish before the second one runs, hence the need for two workers; the
  // ten-second limit keeps a failure from hanging.
  DecodeWorkers::Post([second] { second.wait_for(std::chrono::seconds(10)); }, [&order](std::exception_ptr) { order.push_back(0); });
  DecodeWorkers::Post([&secondDone] { secondDone.set_value(); }, [&order](std::exception_ptr) { order.push_back(1); });
  DecodeWorkers::Poll();
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST_F(DecodeWorkersTest, UnderTheSystemClockAPollTakesOnlyWhatHasFinished) {
  // With a clock that is not a ManualClock, Poll does not wait for unfinished work.
  Engine::Time::SetClock(std::make_shared<Engine::SystemClock>());
  std::promise<void> release;
  auto released = release.get_future().share();
  int done = 0;
  DecodeWorkers::Post([released] { released.wait_for(std::chrono::seconds(10)); }, [&done](std::exception_ptr) { ++done; });
  DecodeWorkers::Poll();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(DecodeWorkers::Pending(), 1u);
  release.set_value();
  // At most 1000 waits of 10 ms, so about ten seconds before the test gives up.
  for (int i = 0; i < 1000 && done == 0; ++i) {
    DecodeWorkers::WaitForActivity(10);
    DecodeWorkers::Poll();
  }
  EXPECT_EQ(done, 1);
  Engine::Time::SetClock(clock);
}

TEST_F(DecodeWorkersTest, AResetDropsWhatIsQueuedOrFinishedWithoutCallingIt) {
  int done = 0;
  for (int i = 0; i < 20; ++i) DecodeWorkers::Post([] {}, [&done](std::exception_ptr) { ++done; });
  // The reset sets the worker count anew, which drops the twenty posted works along with their
  // callbacks.
  System::Statics::ResetAll();
  EXPECT_EQ(DecodeWorkers::Pending(), 0u);
  DecodeWorkers::Poll();
  EXPECT_EQ(done, 0);
  // The workers start again on the next post.
  DecodeWorkers::Post([] {}, [&done](std::exception_ptr) { ++done; });
  DecodeWorkers::Poll();
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tarsk
