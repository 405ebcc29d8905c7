#include "parvelin/downloads/LoadOperations.h"

#include <gtest/gtest.h>

#include "parvelin/downloads/AssetLoadProvider.h"
#include "parvelin/downloads/OperationRoutine.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin::Downloads;

// A process whose outcome the test sets.
class FakeProcess final : public ILoadProcess {
 public:
  float Progress() const override { return completed ? 1.0f : 0.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override { return completed; }
  bool IsFinish() const override { return completed; }
  bool IsError() const override { return failed; }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return disposed; }
  void Dispose() override { disposed = true; }
  bool completed = false, failed = false, disposed = false;
};

// An operation that completes when `done` is set and throws from its update when `fail` is.
class TestOperation final : public LoadOperation {
 public:
  bool done = false, fail = false;
  int completions = 0;
  std::function<void()> onComplete;  // run by the completion, as a load's handler
  std::string ToString() const override { return "test"; }

 protected:
  void DoRun() override {}
  void DoPreUpdate() override {
    if (fail) throw System::InvalidOperationException("broken");
  }
  float GetProgress() const override { return done ? 1.0f : 0.0f; }
  bool GetComplete() const override { return done; }
  void DoComplete() override {
    ++completions;
    if (onComplete) onComplete();
  }
};

struct Counters {
  int starts = 0, stops = 0, errors = 0;
  ResultCode last;
  template <class Op>
  std::shared_ptr<Op> Hook(std::shared_ptr<Op> op) {
    op->SetOnStart([this](ILoadOperater*) { ++starts; });
    op->SetOnStop([this](ILoadOperater*) { ++stops; });
    op->SetOnError([this](ResultCode code) {
      ++errors;
      last = code;
    });
    return op;
  }
};

TEST(OperationRoutineTest, DoneWorkEndsInTheFirstFrameAndStaysUntilDisposed) {
  OperationRoutine routine;
  Counters c;
  auto op = routine.Register(c.Hook(std::make_shared<TestOperation>()));
  op->done = true;
  routine.Update();
  EXPECT_TRUE(op->IsRunning());
  EXPECT_TRUE(op->IsCompleted());
  EXPECT_TRUE(op->IsFinish());
  EXPECT_EQ(op->completions, 1);
  EXPECT_EQ(c.starts, 1);
  EXPECT_EQ(c.stops, 1);
  // Completed again every frame while its owner keeps it: nothing is delivered twice.
  routine.Update();
  op->Complete();
  EXPECT_EQ(op->completions, 1);
  EXPECT_EQ(c.stops, 1);
  EXPECT_EQ(routine.Count(), 1u);
  op->Dispose();
  routine.Update();
  EXPECT_EQ(routine.Count(), 0u);
  EXPECT_EQ(c.stops, 1);
  EXPECT_EQ(c.errors, 0);
}

TEST(OperationRoutineTest, AFailureInAnUpdateReportsOnceAndLeavesAtOnce) {
  OperationRoutine routine;
  Counters c;
  auto op = routine.Register(c.Hook(std::make_shared<TestOperation>()));
  routine.Update();
  op->fail = true;
  routine.Update();
  EXPECT_TRUE(op->IsError());
  EXPECT_TRUE(op->IsDisposed());
  EXPECT_FALSE(op->IsCompleted());
  EXPECT_FALSE(op->MoveNext());  // a waiter ends
  EXPECT_EQ(c.errors, 1);
  EXPECT_EQ(c.last.Code(), ParvelinResult::Code::LoadError);
  EXPECT_EQ(c.stops, 1);
  EXPECT_EQ(routine.Count(), 0u);
  op->done = true;
  op->Complete();
  EXPECT_EQ(op->completions, 0);
}

TEST(OperationRoutineTest, DisposingUnfinishedWorkCancelsItOnce) {
  OperationRoutine routine;
  Counters c;
  auto op = routine.Register(c.Hook(std::make_shared<TestOperation>()));
  routine.Update();
  op->Dispose();
  op->Dispose();
  EXPECT_TRUE(op->IsCanceled());
  EXPECT_TRUE(op->IsDisposed());
  EXPECT_EQ(c.stops, 1);
  op->done = true;
  op->Complete();
  EXPECT_EQ(op->completions, 0);
  // Clear disposes whatever is still queued.
  auto other = routine.Register(std::make_shared<TestOperation>());
  routine.Clear();
  EXPECT_TRUE(other->IsDisposed());
  EXPECT_EQ(routine.Count(), 0u);
}

// A handler that clears the routine (a login or a cancel resetting every load) while other
// operations of the same frame wait for their completion: the one whose handler runs stays
// alive through it, the rest are cancelled and never complete, and nothing is left behind.
TEST(OperationRoutineTest, AClearFromACompletionHandlerCancelsTheOperationsNotYetCompleted) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "operations held by their owner" : "operations held by the routine alone");
    OperationRoutine routine;
    Counters c;
    std::vector<std::shared_ptr<TestOperation>> ops;
    std::vector<std::weak_ptr<TestOperation>> gone;
    for (int i = 0; i < 3; ++i) {
      auto op = routine.Register(c.Hook(std::make_shared<TestOperation>()));
      op->done = true;
      gone.push_back(op);
      if (held) ops.push_back(op);
    }
    int completions = 0;
    gone[0].lock()->onComplete = [&] {
      ++completions;
      routine.Clear();
      // Still whole after the clear: its own completion goes on.
      auto self = gone[0].lock();
      ASSERT_TRUE(self);
      EXPECT_TRUE(self->IsFinish());
    };
    for (std::size_t i = 1; i < gone.size(); ++i) gone[i].lock()->onComplete = [&] { ++completions; };
    routine.Update();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(routine.Count(), 0u);
    EXPECT_EQ(c.stops, 3);  // each operation ends once
    routine.Update();
    EXPECT_EQ(completions, 1);
    if (held) {
      EXPECT_FALSE(ops[0]->IsCanceled());
      for (std::size_t i = 1; i < ops.size(); ++i) {
        EXPECT_TRUE(ops[i]->IsCanceled()) << i;
        EXPECT_TRUE(ops[i]->IsDisposed()) << i;
        EXPECT_FALSE(ops[i]->IsFinish()) << i;
        ops[i]->Complete();
        EXPECT_EQ(ops[i]->completions, 0) << i;
      }
      ops.clear();
    }
    for (const auto& weak : gone) EXPECT_TRUE(weak.expired());
  }
}

TEST(OperationRoutineTest, OperationsRegisteredWhileRunningRunInTheRightFrame) {
  OperationRoutine routine;
  std::shared_ptr<TestOperation> duringWalk, fromHandler;
  auto chain = routine.Register(std::make_shared<ChainProcessOperation>(
      "k", LoadSteps{[&]() -> LoadProcessPtr {
        duringWalk = routine.Register(std::make_shared<TestOperation>());
        return SkipLoadProcess::Empty();
      }}));
  chain->AddOnCompleted([&] { fromHandler = routine.Register(std::make_shared<TestOperation>()); });
  // The chain takes its step while it starts, finds none left in the same update and completes.
  routine.Update();
  ASSERT_TRUE(duringWalk);
  EXPECT_TRUE(duringWalk->IsRunning());
  EXPECT_TRUE(chain->IsFinish());
  ASSERT_TRUE(fromHandler);
  EXPECT_FALSE(fromHandler->IsRunning());
  routine.Update();
  EXPECT_TRUE(fromHandler->IsRunning());
}

TEST(ChainProcessOperationTest, ProgressCountsTheStepsTaken) {
  OperationRoutine routine;
  auto empty = routine.Register(std::make_shared<ChainProcessOperation>("", LoadSteps{}));
  routine.Update();
  EXPECT_TRUE(empty->IsCompleted());
  EXPECT_EQ(empty->Progress(), 0.0f);
  EXPECT_EQ(empty->ToString(), "Chain Key is Null");

  auto first = std::make_shared<FakeProcess>(), second = std::make_shared<FakeProcess>();
  auto chain = routine.Register(std::make_shared<ChainProcessOperation>("bundle", LoadSteps{[&] { return first; }, [&] { return second; }}));
  routine.Update();
  EXPECT_FLOAT_EQ(chain->Progress(), 0.5f);
  first->completed = true;
  routine.Update();
  EXPECT_FLOAT_EQ(chain->Progress(), 1.0f);
  EXPECT_FALSE(chain->IsCompleted());
  second->completed = true;
  routine.Update();
  EXPECT_TRUE(chain->IsFinish());
  chain->Dispose();
  EXPECT_TRUE(first->disposed);
  EXPECT_TRUE(second->disposed);
}

TEST(ChainProcessOperationTest, AFailedStepOrProcessEndsTheOperationFailed) {
  struct Case {
    const char* name;
    bool chain;
  };
  for (const Case& test : {Case{"chain", true}, Case{"preload", false}}) {
    OperationRoutine routine;
    Counters c;
    auto process = std::make_shared<FakeProcess>();
    std::shared_ptr<LoadOperation> op;
    if (test.chain) op = std::make_shared<ChainProcessOperation>("k", LoadSteps{[&] { return process; }});
    else op = std::make_shared<PreloadOperation>(process);
    routine.Register(c.Hook(op));
    routine.Update();
    process->failed = true;
    routine.Update();
    EXPECT_TRUE(op->IsError()) << test.name;
    EXPECT_TRUE(op->IsDisposed()) << test.name;
    EXPECT_TRUE(process->disposed) << test.name;
    EXPECT_EQ(c.errors, 1) << test.name;
    EXPECT_EQ(routine.Count(), 0u) << test.name;
  }
}

TEST(PreloadOperationTest, CompletesWithItsProcess) {
  OperationRoutine routine;
  auto process = std::make_shared<FakeProcess>();
  auto op = routine.Register(std::make_shared<PreloadOperation>(process));
  int handled = 0;
  op->AddOnCompleted([&] { ++handled; });
  routine.Update();
  EXPECT_FALSE(op->IsCompleted());
  process->completed = true;
  routine.Update();
  EXPECT_TRUE(op->IsFinish());
  EXPECT_EQ(handled, 1);
}

// A pre-download whose main load completes once started.
class TestDownload final : public PreDownloadOperation {
 public:
  TestDownload(LoadSteps steps) : PreDownloadOperation("p", std::move(steps)) {}
  int mainUpdates = 0;

 protected:
  void UpdateMainProcess() override { ++mainUpdates; }
  float GetProgress() const override { return 0.0f; }
  bool GetComplete() const override { return mainUpdates > 0; }
  void DoComplete() override {}
};

TEST(PreDownloadOperationTest, SatisfiedStepsCostNoFrame) {
  OperationRoutine routine;
  int taken = 0;
  auto skip = [&] {
    ++taken;
    return SkipLoadProcess::Empty();
  };
  auto op = routine.Register(std::make_shared<TestDownload>(LoadSteps{skip, skip}));
  routine.Update();
  EXPECT_EQ(taken, 2);
  EXPECT_EQ(op->CurrentState(), PreDownloadOperation::State::PreProcess);
  routine.Update();
  EXPECT_EQ(op->CurrentState(), PreDownloadOperation::State::MainProcess);
  EXPECT_EQ(op->mainUpdates, 0);
  routine.Update();
  EXPECT_EQ(op->mainUpdates, 1);
  EXPECT_TRUE(op->IsFinish());

  // A step that gives no process fails the operation.
  Counters c;
  auto broken = routine.Register(c.Hook(std::make_shared<TestDownload>(LoadSteps{[] { return LoadProcessPtr(); }})));
  routine.Update();
  EXPECT_TRUE(broken->IsError());
  EXPECT_EQ(c.errors, 1);
}

TEST(ErrorOpertionTest, EveryAccessGivesANewFailedOperation) {
  auto a = ErrorOpertion::Error(), b = ErrorOpertion::Error();
  EXPECT_NE(a, b);
  for (const auto& op : {a, b}) {
    EXPECT_TRUE(op->IsCompleted());
    EXPECT_TRUE(op->IsError());
    EXPECT_TRUE(op->IsDisposed());
    EXPECT_FALSE(op->IsCanceled());
    EXPECT_FALSE(op->MoveNext());
    EXPECT_THROW(op->SetOnError([](ResultCode) {}), System::NotImplementedException);
  }
}

TEST(AssetLoadProviderTest, CallbacksSetLaterStillHearEarlierOperationsAndCancelEmptiesTheQueue) {
  LoadDatabase db;
  AssetLoadProvider provider(std::make_unique<FactoryContainer>(FactoryContainer::Build(db)));
  auto process = std::make_shared<FakeProcess>();
  auto preload = provider.Preload(process);
  auto failing = std::make_shared<FakeProcess>();
  auto chain = provider.Preload("k", LoadSteps{[&] { return failing; }});
  int starts = 0, stops = 0;
  std::vector<ResultCode> errors;
  provider.SetOnStartAny([&] { ++starts; });
  provider.SetOnStopAny([&] { ++stops; });
  provider.SetOnError([&](ResultCode code) { errors.push_back(code); });
  provider.DoUpdate();
  EXPECT_EQ(starts, 2);
  failing->failed = true;
  process->completed = true;
  provider.DoUpdate();
  EXPECT_TRUE(preload->IsFinish());
  EXPECT_TRUE(chain->IsError());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(stops, 2);
  auto pending = provider.Preload(std::make_shared<FakeProcess>());
  provider.Cancel();
  EXPECT_TRUE(pending->IsDisposed());
  auto later = provider.Preload(SkipLoadProcess::Empty());
  provider.DoUpdate();
  EXPECT_TRUE(later->IsFinish());
}

}  // namespace
