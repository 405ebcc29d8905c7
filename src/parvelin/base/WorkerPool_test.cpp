/*
 * Drives a real pool through posting, polling, stopping and restarting, and checks which callbacks
 * run, where and in what order. Results are collected by the `done` callbacks on the test's own
 * thread, so those vectors need no lock. Waits are bounded, so a lost job shows up as a failed
 * expectation instead of a hang.
 */
#include "parvelin/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

namespace Parvelin {
namespace {

std::string Outcome(int i, const std::exception_ptr& failure) {
  if (!failure) return "ok " + std::to_string(i);
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  }
}

TEST(WorkerPoolTest, EachDoneRunsOnceOnThePollingThreadWithItsWorksFailure) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.Workers(), 3u);
  const auto main = std::this_thread::get_id();
  std::vector<std::string> outcomes;
  // Sized up front so that each work writes its own element and the vector never reallocates under
  // the workers.
  std::vector<std::thread::id> workedOn(4);
  for (int i = 0; i < 4; ++i) {
    pool.Post(
        [i, &workedOn] {
          workedOn[static_cast<std::size_t>(i)] = std::this_thread::get_id();
          if (i == 1) throw std::runtime_error("bad 1");
        },
        [i, &outcomes, main](std::exception_ptr failure) {
          EXPECT_EQ(std::this_thread::get_id(), main);
          outcomes.push_back(Outcome(i, failure));
        });
  }
  // Works that have already finished still count until a poll takes them.
  EXPECT_EQ(pool.Pending(), 4u);
  pool.Poll(true, 10000);
  // The second poll must find nothing; a `done` run again would add a fifth outcome.
  pool.Poll(true, 10000);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ok 0", "bad 1", "ok 2", "ok 3"}));
  EXPECT_EQ(pool.Pending(), 0u);
  for (const auto& id : workedOn) EXPECT_NE(id, main);
}

// A later work that finishes first: the plain poll takes it alone, the waiting poll takes
// both in posting order.
TEST(WorkerPoolTest, APlainPollTakesWhatFinishedAndAWaitingPollEveryPostedWorkInOrder) {
  for (bool everyPosted : {false, true}) {
    SCOPED_TRACE(everyPosted ? "waiting" : "plain");
    // Two threads are needed: the first work holds one of them while the second work runs on the
    // other.
    WorkerPool pool(2);
    std::promise<void> release;
    auto released = release.get_future().share();
    std::vector<int> order;
    pool.Post([released] { released.wait_for(std::chrono::seconds(10)); }, [&order](std::exception_ptr) { order.push_back(0); });
    pool.Post([] {}, [&order](std::exception_ptr) { order.push_back(1); });
    if (everyPosted) {
      // The release comes from another thread because this one is blocked inside Poll.
      std::thread releaser([&release] { release.set_value(); });
      pool.Poll(true, 10000);
      releaser.join();
      EXPECT_EQ(order, (std::vector<int>{0, 1}));
    } else {
      for (int i = 0; i < 1000 && order.empty(); ++i) {
        pool.WaitForActivity(1000);
        pool.Poll();
      }
      // Work 0 is still waiting for its release, so only work 1 can have been handed back.
      EXPECT_EQ(order, (std::vector<int>{1}));
      release.set_value();
      pool.WaitForAll(10000);
      pool.Poll();
      EXPECT_EQ(order, (std::vector<int>{1, 0}));
    }
  }
}

TEST(WorkerPoolTest, AThrowingDoneKeepsNoOtherFromRunning) {
  WorkerPool pool(1);
  int ran = 0;
  pool.Post([] {}, [&ran](std::exception_ptr) {
    ++ran;
    throw std::logic_error("first");
  });
  pool.Post([] {}, [&ran](std::exception_ptr) { ++ran; });
  // The exception leaves Poll only after the whole batch has run, so `ran` reaches 2.
  EXPECT_THROW(pool.Poll(true, 10000), std::logic_error);
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(pool.Pending(), 0u);
}

TEST(WorkerPoolTest, StopDropsQueuedAndFinishedWorkAndTheNextPostStartsAgain) {
  WorkerPool pool(1);
  int done = 0, worked = 0;
  // The first job holds the worker a while; Stop drops the queue at once, then waits for it. (A
  // release from another thread could let the worker take a queued job before Stop drops it.)
  pool.Post([] { std::this_thread::sleep_for(std::chrono::seconds(1)); }, [&done](std::exception_ptr) { ++done; });
  // With a single worker these stay queued behind the sleeping job, so none can have started when
  // Stop clears the queue.
  for (int i = 0; i < 10; ++i) pool.Post([&worked] { ++worked; }, [&done](std::exception_ptr) { ++done; });
  pool.Stop();
  EXPECT_EQ(pool.Pending(), 0u);
  pool.Poll();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(worked, 0);
  pool.SetWorkers(2);
  EXPECT_EQ(pool.Workers(), 2u);
  pool.Post([&worked] { ++worked; }, [&done](std::exception_ptr) { ++done; });
  pool.Poll(true, 10000);
  // Exactly one, so none of the eleven dropped callbacks comes back after the restart.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(worked, 1);
}

TEST(WorkerPoolTest, ZeroWorkersMeansOnePerHardwareThread) {
  EXPECT_EQ(WorkerPool(0).Workers(), std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace Parvelin
