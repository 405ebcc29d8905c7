#include "lumeva/musicselect/MusicSelectPlayBgmEventQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lumeva::MusicSelectPlayBgmEventQueue;
using Done = MusicSelectPlayBgmEventQueue::Done;

// Tasks that record their start and hold their done action until the test ends them.
struct Recorder {
  std::vector<std::string> started;
  std::vector<Done> pending;
  MusicSelectPlayBgmEventQueue::Task Task(std::string name) {
    return [this, name](Done done) {
      started.push_back(name);
      pending.push_back(done);
    };
  }
  void Finish(std::size_t i) { pending.at(i).Call(); }
};

TEST(PreviewQueue, RunsOneAtATimeAndTheNewestWaitingRequestReplacesTheOlder) {
  MusicSelectPlayBgmEventQueue queue;
  Recorder r;
  queue.Add(r.Task("A"));
  queue.Add(r.Task("B"));
  queue.Add(r.Task("C"));
  EXPECT_EQ(r.started, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(queue.HasWaiting());
  r.Finish(0);
  EXPECT_EQ(r.started, (std::vector<std::string>{"A", "C"}));  // B never runs
  EXPECT_FALSE(queue.HasWaiting());
  r.Finish(1);
  EXPECT_FALSE(queue.IsBusy());
  // Idle again: the next request runs at once.
  queue.Add(r.Task("D"));
  EXPECT_EQ(r.started.back(), "D");
}

TEST(PreviewQueue, ADoneCalledTwiceOrLateMovesTheQueueOnOnce) {
  MusicSelectPlayBgmEventQueue queue;
  Recorder r;
  queue.Add(r.Task("A"));
  queue.Add(r.Task("B"));
  r.Finish(0);
  queue.Add(r.Task("C"));
  r.Finish(0);  // A's done again: B is running, C keeps waiting
  EXPECT_EQ(r.started, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(queue.HasWaiting());
  r.Finish(1);
  EXPECT_EQ(r.started, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(PreviewQueue, ATaskThatEndsAtOnceLetsTheNextRunAtOnce) {
  MusicSelectPlayBgmEventQueue queue;
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i)
    queue.Add([&ran, i](Done done) {
      ran.push_back(i);
      done.Call();
    });
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(queue.IsBusy());
}

TEST(PreviewQueue, AQueueGoneBeforeTheTaskEndsIgnoresItsDone) {
  Done late;
  {
    MusicSelectPlayBgmEventQueue queue;
    queue.Add([&late](Done done) { late = done; });
  }
  late.Call();  // no crash, nothing to run
  SUCCEED();
}

}  // namespace
