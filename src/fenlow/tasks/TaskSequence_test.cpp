/*
 * Drives the chains by hand: a recorder logs each start and keeps the completion callbacks, so a
 * test decides when and in which order tasks finish. Comparing the log after each Finish shows
 * which tasks that one callback released. Other cases cover tasks that call back at once, call
 * back twice or never do, and chains that are cleared or whose owner is destroyed midway.
 */
#include "fenlow/tasks/TaskSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Fenlow::ParallelTask;
using Fenlow::StepTask;
using Fenlow::TaskFlow;
using Fenlow::TaskSequence;
using System::Action;
using Task = TaskSequence::Task;

// Tasks that log their start and keep their completion callback for the test to fire.
struct Recorder {
  std::vector<std::string> log;
  std::vector<std::pair<std::string, Action<>>> pending;

  // The tasks capture `this`, so the recorder must outlive every task and callback it makes.
  Task Deferred(std::string name) {
    return Task([this, name](Action<> done) {
      log.push_back(name);
      pending.emplace_back(name, std::move(done));
    });
  }
  Task Immediate(std::string name) {
    return Task([this, name](Action<> done) {
      log.push_back(name);
      done.Invoke();
    });
  }
  Action<> Mark(std::string name) {
    return Action<>([this, name] { log.push_back(name); });
  }
  // Completes the pending task of that name (the first one still pending).
  void Finish(const std::string& name) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->first == name) {
        Action<> done = std::move(it->second);
        // Taken out before the call because the callback may start another deferred task, which
        // appends to `pending` and can invalidate the iterator.
        pending.erase(it);
        done.Invoke();
        return;
      }
    }
    FAIL() << "no pending task " << name;
  }
};

TEST(TaskSequence, QueueIgnoresNullsAndCopiesIndependently) {
  TaskSequence seq;
  seq.Push(Task());
  seq.Push(Action<>());
  // Only the second element counts, which gives the 1 below.
  seq.Push(std::vector<Task>{Task(), Task([](Action<> d) { d.Call(); })});
  EXPECT_EQ(seq.Count(), 1);
  seq.Push(Action<>([] {}));
  TaskSequence copy(seq);
  seq.Clear();
  EXPECT_TRUE(seq.IsEmpty());
  EXPECT_EQ(copy.Count(), 2);
}

TEST(StepTask, RunsStepsInOrderAsTheyCallBack) {
  Recorder r;
  StepTask steps;
  steps.Push(r.Deferred("a"));
  steps.Push(r.Immediate("b"));
  steps.Push(r.Deferred("c"));
  steps.Process(r.Mark("done"));
  EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
  // Releases two steps: b calls back at once, so c starts inside the same call.
  r.Finish("a");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "c"}));
  steps.Push(r.Mark("late"));  // appended while running: run when reached
  r.Finish("c");
  // "done" precedes "late" because Process() had queued it before the push.
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "c", "done", "late"}));
}

TEST(StepTask, SynchronousChainRunsInsideProcessAndDoubleCallbackStartsTwoSteps) {
  Recorder r;
  StepTask steps;
  Action<> kept;
  steps.Push(Task([&](Action<> done) {
    // Keeps a copy, so that the same continuation can be called again after the chain has moved on
    // to x.
    kept = done;
    done.Invoke();
  }));
  steps.Push(r.Deferred("x"));
  steps.Push(r.Deferred("y"));
  steps.Process();
  EXPECT_EQ(r.log, (std::vector<std::string>{"x"}));
  kept.Invoke();  // a second call of the same continuation starts the next step
  EXPECT_EQ(r.log, (std::vector<std::string>{"x", "y"}));
}

TEST(StepTask, ClearStopsChainBeforeFinalAction) {
  Recorder r;
  StepTask steps;
  steps.Push(r.Deferred("a"));
  steps.Push(r.Deferred("b"));
  steps.Process(r.Mark("done"));
  // Drops b and also "done", which Process() had queued as a step; a's callback then finds an
  // empty queue.
  steps.Clear();
  r.Finish("a");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
}

TEST(ParallelTask, EmptyGroupCompletesAtOnceExactlyOnce) {
  int hits = 0;
  ParallelTask group;
  group.Process(Action<>([&] { ++hits; }));
  EXPECT_EQ(hits, 1);
  EXPECT_NO_THROW(group.Process(Action<>()));
}

TEST(ParallelTask, SynchronousTasksCompleteInsideProcessAfterLastStart) {
  Recorder r;
  ParallelTask group;
  group.Push(r.Immediate("a"));
  group.Push(r.Immediate("b"));
  group.Push(r.Immediate("c"));
  group.Process(r.Mark("done"));
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "c", "done"}));
}

TEST(ParallelTask, CountsEveryCompletionCall) {
  int hits = 0;
  Action<> first;
  ParallelTask group;
  group.Push(Task([&](Action<> done) { first = done; }));
  group.Push(Task([](Action<>) {}));  // never calls back
  group.Process(Action<>([&] { ++hits; }));
  // Two tasks were started, so the count goes from 2 to 1 here and to 0 on the second call,
  // although the other task never reports. The third call finds the completion already taken.
  first.Invoke();
  EXPECT_EQ(hits, 0);
  first.Invoke();
  EXPECT_EQ(hits, 1);
  first.Invoke();
  EXPECT_EQ(hits, 1);
}

TEST(ParallelTask, ClearForgetsCompletion) {
  Recorder r;
  ParallelTask group;
  group.Push(r.Deferred("a"));
  group.Process(r.Mark("done"));
  group.Clear();
  // The callback still counts down, but the cleared group has no completion left to run.
  r.Finish("a");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
}

TEST(TaskFlow, GroupsAndStepsRunInFlowOrder) {
  Recorder r;
  TaskFlow flow;
  flow.Parallel(r.Deferred("a"));
  flow.Step(r.Deferred("b"));
  flow.Parallel(r.Deferred("x"));
  flow.Parallel(r.Deferred("y"));
  // Closes the group of x and y, giving the chain {a}, b, {x, y}, e.
  flow.Process(r.Mark("e"));
  EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
  r.Finish("a");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b"}));
  r.Finish("b");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "x", "y"}));
  // Finishing out of order is fine for a group: the count goes from 2 to 1, and e waits for x.
  r.Finish("y");
  EXPECT_EQ(r.log.back(), "y");
  r.Finish("x");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "x", "y", "e"}));
}

TEST(TaskFlow, EmptyFlowCompletesAtOnceAndEmptySynchronizeAddsNoStep) {
  int hits = 0;
  TaskFlow flow;
  flow.Synchronize();
  flow.Synchronize();
  // No step was added, so the completion is the only entry in the queue.
  flow.Process(Action<>([&] { ++hits; }));
  EXPECT_EQ(hits, 1);
}

TEST(TaskFlow, ChainOutlivesDestroyedFlow) {
  Recorder r;
  {
    auto flow = std::make_unique<TaskFlow>();
    flow->Parallel(r.Deferred("a"));
    flow->Parallel(r.Deferred("b"));
    flow->Step(r.Deferred("s"));
    flow->Process(r.Mark("done"));
  }  // flow destroyed while a and b are pending
  // The callbacks in `pending` now hold the group's state, and through its completion the main
  // chain's state, so s can still start.
  r.Finish("b");
  r.Finish("a");
  r.Finish("s");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "s", "done"}));

  Recorder q;
  {
    StepTask steps;
    steps.Push(q.Deferred("t"));
    steps.Process(q.Mark("end"));
  }
  q.Finish("t");
  EXPECT_EQ(q.log, (std::vector<std::string>{"t", "end"}));
}

TEST(TaskFlow, CompletionMayDestroyTheFlowThatRunsIt) {
  auto flow = std::make_unique<TaskFlow>();
  int done = 0;
  flow->Parallel(Task([](Action<> d) { d.Invoke(); }));
  flow->Parallel(Task([](Action<> d) { d.Invoke(); }));
  flow->Step(Task([](Action<> d) { d.Invoke(); }));
  flow->Process(Action<>([&] {
    ++done;
    // The frames still on the stack work on their own task and state, not on the flow.
    flow.reset();  // destroyed inside its own synchronous chain
  }));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(flow, nullptr);

  auto group = std::make_unique<ParallelTask>();
  group->Push(Task([](Action<> d) { d.Invoke(); }));
  group->Push(Task([&](Action<> d) {
    // Destroys the group inside its own start loop; d still reaches the count, takes it from 1 to
    // 0 and raises `done` to 2.
    group.reset();
    d.Invoke();
  }));
  group->Process(Action<>([&] { ++done; }));
  EXPECT_EQ(done, 2);
}

TEST(TaskFlow, ClearKeepsRunningGroupButDropsLaterSteps) {
  Recorder r;
  TaskFlow flow;
  flow.Parallel(r.Deferred("a"));
  flow.Step(r.Deferred("s"));
  flow.Process(r.Mark("done"));
  // Empties the main chain, s and "done" included, but the running group has its own state. When a
  // finishes, the group completes and its continuation finds nothing to start.
  flow.Clear();
  r.Finish("a");
  EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
}

}  // namespace
