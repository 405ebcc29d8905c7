/*
 * Drives the scheduler frame by frame through a test engine and checks in which frame, and in
 * which pass of it, a waiting run takes its next step. Runs are owned by a small behaviour and
 * record their progress in locals taken by reference, which are compared after Frames has advanced
 * the engine. The moment of starting matters: a run begun inside the owner's Update resumes in the
 * next frame's Update pass, while one begun between frames needs one frame more. StartInUpdate
 * gives the first case. Further tests cover record reuse, shells, pausing, disposal and
 * exceptions.
 */
#include "fenlow/runtime/CoroutineManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/runtime/Waits.h"

namespace {

using namespace Engine;
using Fenlow::CoroutineManager;
using Fenlow::CoroutineShell;

class Owner : public Behaviour {
 public:
  // Often empty while frames run, for instance after StartInUpdate has cleared it, so the Call in
  // Update has to accept an empty delegate.
  System::Action<> onUpdate;

 protected:
  void Update() override { onUpdate.Call(); }
};

class CoroutineTest : public Testing::EngineTest {
 protected:
  // The routine manager is built before the scheduler here; CoroutineFirstTest covers the opposite
  // order. The frame run at the end uses up frame 1, which is why tests that start work from a
  // per-frame callback test for frame 2.
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    CoroutineManager::Construct();
    owner = SceneObject::Create("owner")->AddComponent<Owner>();
    Frames(1);
  }
  // The action holds a reference to n, so the counter must still be in scope whenever a run can
  // call it.
  System::Action<> Count(int& n) {
    return System::Action<>([&n] { ++n; });
  }
  // Runs `start` from the owner's Update in one frame (a run that waits at the Update
  // timing takes its next step in the following frame). Runs started between frames belong
  // to the frame about to begin.
  void StartInUpdate(std::function<void()> start) {
    owner->onUpdate = [this, start] {
      owner->onUpdate = nullptr;
      start();
    };
    // The whole frame has passed when this returns, so a run started at the late or end-of-frame
    // timing has already taken its second step.
    Frames(1);
  }
  Owner* owner = nullptr;
};

// No frame is advanced between the starts and the check, so all five actions must have run inside
// their own start calls. A NaN duration counts as no wait, and a task that reports done
// synchronously does not cost a frame.
TEST_F(CoroutineTest, ZeroWaitsRunTheActionInsideTheStartCall) {
  int n = 0;
  CoroutineManager::CallWaitForFrames(owner, 0, Count(n));
  CoroutineManager::CallWaitForSeconds(owner, 0.0f, Count(n));
  CoroutineManager::CallWaitForSeconds(owner, std::nanf(""), Count(n));
  CoroutineManager::CallWaitForCondition(owner, System::Func<bool>([] { return true; }), Count(n));
  CoroutineManager::CallWaitForTask(owner, System::Action<System::Action<>>([](System::Action<> done) { done.Invoke(); }),
                                    Count(n));
  EXPECT_EQ(n, 5);
}

TEST_F(CoroutineTest, OneFrameWaitRunsInTheNextUpdatePass) {
  int n = 0;
  owner->onUpdate = [&] {
    // The callback stays installed for both frames, so the frame test keeps it from starting a
    // second run in frame 3.
    if (Time::frameCount() == 2) CoroutineManager::CallWaitForOneFrame(owner, Count(n));
  };
  Frames(1);  // frame 2: started from a per-frame callback
  EXPECT_EQ(n, 0);
  Frames(1);
  EXPECT_EQ(n, 1);
}

TEST_F(CoroutineTest, LateUpdateWaitFromUpdateRunsInTheSameFrame) {
  int fromUpdate = 0, fromOutside = 0;
  owner->onUpdate = [&] {
    if (Time::frameCount() == 2) CoroutineManager::CallWaitForLateUpdate(owner, Count(fromUpdate));
  };
  Frames(1);
  EXPECT_EQ(fromUpdate, 1);
  // Frame 2 is over at this point, so the run can only be served by the late pass of frame 3.
  CoroutineManager::CallWaitForLateUpdate(owner, Count(fromOutside));  // after the frame's late pass
  EXPECT_EQ(fromOutside, 0);
  Frames(1);
  EXPECT_EQ(fromOutside, 1);
}

Coroutine LateTwiceThenUpdate(std::vector<int>& frames) {
  co_yield Fenlow::WaitForLateUpdate::Default;
  frames.push_back(Time::frameCount());
  co_yield Fenlow::WaitForLateUpdate::Default;  // the same timing again
  frames.push_back(Time::frameCount());
  co_yield nullptr;
  frames.push_back(Time::frameCount());
}

// With the start in frame s, the first late wait ends in the late pass of s, the second in that of
// s + 1, and the null yield in the Update pass of s + 2. The used count must then be back at its
// old value, which shows that the ended run gave up its record.
TEST_F(CoroutineTest, RepeatedWaitsAtOneTimingTakeOneStepPerFrame) {
  std::vector<int> frames;
  const int usedBefore = CoroutineManager::UsedRecordCount();
  StartInUpdate([&] { CoroutineManager::Process(owner, LateTwiceThenUpdate(frames)); });
  const int start = Time::frameCount();
  Frames(3);
  EXPECT_EQ(frames, (std::vector<int>{start, start + 1, start + 2}));
  EXPECT_EQ(CoroutineManager::UsedRecordCount(), usedBefore);
}

// Recurses before it waits, so the suspended step lies at the innermost of depth + 1 enumerators,
// and the way out passes through all of them without a further wait.
Coroutine WaitAtTheBottom(std::vector<std::string>& log, int depth) {
  if (depth == 0) {
    co_yield nullptr;
    log.push_back("bottom");
    co_yield Fenlow::WaitForFrames(1);
  } else {
    co_yield WaitAtTheBottom(log, depth - 1);
  }
  log.push_back("out" + std::to_string(depth));
}

TEST_F(CoroutineTest, RunWaitingDeeperThanTheInlineStackResumesOutwards) {
  std::vector<std::string> log;
  StartInUpdate([&] { CoroutineManager::Process(owner, WaitAtTheBottom(log, 6)); });
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"bottom"}));
  Frames(1);
  // One "bottom" plus "out0" to "out6" makes eight entries: once the innermost wait ends, the
  // seven levels unwind within one step.
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[1], "out0");
  EXPECT_EQ(log.back(), "out6");
}

// A scheduler created before the routine manager still gets its late pass.
class CoroutineFirstTest : public Testing::EngineTest {};

TEST_F(CoroutineFirstTest, SchedulerMadeBeforeTheRoutineManagerRunsItsLatePass) {
  // This fixture adds no set-up of its own, so no routine manager has been constructed explicitly.
  // The count of 1 below shows that the scheduler is registered for the late pass, and only once.
  CoroutineManager::Construct();
  ASSERT_NE(Fenlow::RoutineManager::Instance(), nullptr);
  EXPECT_EQ(Fenlow::RoutineManager::LateUpdateCount(), 1);
  auto* owner = SceneObject::Create("owner")->AddComponent<Owner>();
  int n = 0;
  CoroutineManager::CallWaitForLateUpdate(owner, System::Action<>([&n] { ++n; }));
  Frames(1);
  EXPECT_EQ(n, 1);
}

Coroutine Inner(std::vector<std::string>& log, int depth) {
  log.push_back("in" + std::to_string(depth));
  if (depth > 0) co_yield Inner(log, depth - 1);
  log.push_back("out" + std::to_string(depth));
}

Coroutine Outer(std::vector<std::string>& log) {
  co_yield Inner(log, 6);  // deeper than the stack's initial capacity
  log.push_back("after");
  co_yield Fenlow::WaitForFrames(2);
  log.push_back("resumed");
}

TEST_F(CoroutineTest, NestedEnumeratorsWithoutWaitsContinueInTheSameStep) {
  std::vector<std::string> log;
  StartInUpdate([&] { CoroutineManager::Process(owner, Outer(log)); });
  // Depth 6 gives seven "in" and seven "out" entries, then "after": 15 in the start call alone.
  // "out6" is the last of the nested entries, at index 13.
  ASSERT_EQ(log.size(), 15u);
  EXPECT_EQ(log[13], "out6");
  EXPECT_EQ(log.back(), "after");
  Frames(1);
  EXPECT_EQ(log.back(), "after");
  Frames(1);
  EXPECT_EQ(log.back(), "resumed");
}

TEST_F(CoroutineTest, SecondWaitsEndAtTheFirstFrameThatCompletesTheTime) {
  // WaitForSeconds counts the frame that yields it but tests the time left before
  // subtracting; CallWaitForSeconds skips the start frame: both end after ceil(s / dt) frames.
  int viaWait = 0, viaCall = 0, viaRealtime = 0;
  // Takes the counter as a parameter instead of a capture, because parameters are kept in the
  // coroutine's own state while captures stay in the lambda object.
  auto body = [](int& n) -> Coroutine {
    co_yield Fenlow::WaitForSeconds(0.05f);
    ++n;
  };
  Time::setTimeScale(0.5f);
  clock->Advance(0.04);
  StartInUpdate([&] {
    CoroutineManager::Process(owner, body(viaWait));
    CoroutineManager::CallWaitForSeconds(owner, 0.05f, Count(viaCall));
    CoroutineManager::CallWaitForSecondsRealtime(owner, 0.05f, Count(viaRealtime));
  });
  // Scaled time needs 0.05 / 0.02 = 2.5, so three frames; real time needs 0.05 / 0.04 = 1.25, so
  // two. WaitForSeconds sees 0.05, 0.03 and 0.01 left, counting the start frame, and ends at the
  // next test with -0.01.
  Frames(1, 0.04);  // scaled 0.02 per frame, unscaled 0.04
  EXPECT_EQ(viaRealtime, 0);
  Frames(1, 0.04);
  EXPECT_EQ(viaRealtime, 1);
  EXPECT_EQ(viaWait + viaCall, 0);
  Frames(1, 0.04);
  EXPECT_EQ(viaWait, 1);
  EXPECT_EQ(viaCall, 1);
}

TEST_F(CoroutineTest, DisabledOwnerPausesDestroyedOwnerEnds) {
  int n = 0;
  CoroutineShell shell;
  StartInUpdate([&] { shell = CoroutineManager::CallPerFrames(owner, 1, 1, Count(n)); });
  Frames(2);
  EXPECT_EQ(n, 2);
  owner->setEnabled(false);
  Frames(3);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(shell.IsAlive());
  owner->setEnabled(true);
  // The three frames spent disabled are not made up: one enabled frame adds one call.
  Frames(1);
  EXPECT_EQ(n, 3);
  Object::DestroyImmediate(owner->sceneObject());
  // Checked before another frame runs, so the shell must report the end as soon as the owner is
  // destroyed, not at the next pass.
  EXPECT_FALSE(shell.IsAlive());
  Frames(2);
  EXPECT_EQ(n, 3);
}

TEST_F(CoroutineTest, ShellOfAnEndedOrReusedRunIsInert) {
  int a = 0, b = 0;
  CoroutineShell first, second;
  StartInUpdate([&] { first = CoroutineManager::CallWaitForOneFrame(owner, Count(a)); });
  Frames(2);  // ends, record freed
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(first.IsAlive());
  const int freeBefore = CoroutineManager::FreeRecordCount();
  StartInUpdate([&] { second = CoroutineManager::CallWaitForFrames(owner, 3, Count(b)); });
  // One free record fewer shows that the second run reuses a pooled record, the situation in which
  // a stale shell could reach a run that isn't its own.
  EXPECT_EQ(CoroutineManager::FreeRecordCount(), freeBefore - 1);
  first.Pause(true);
  first.Dispose();
  EXPECT_FALSE(first.IsPaused());
  EXPECT_TRUE(second.IsAlive());
  EXPECT_FALSE(second.IsPaused());
  Frames(3);
  EXPECT_EQ(b, 1);
}

TEST_F(CoroutineTest, PauseAndDisposeThroughTheShell) {
  int n = 0;
  CoroutineShell shell;
  StartInUpdate([&] { shell = CoroutineManager::CallPerFrames(owner, 1, 1, Count(n)); });
  // The start frame makes no call yet, so pausing here must hold back the very first one.
  shell.Pause(true);
  EXPECT_TRUE(shell.IsPaused());
  Frames(2);
  EXPECT_EQ(n, 0);
  shell.Pause(false);
  Frames(1);
  EXPECT_EQ(n, 1);
  shell.Dispose();
  EXPECT_FALSE(shell.IsAlive());
  Frames(2);
  EXPECT_EQ(n, 1);
}

TEST_F(CoroutineTest, DisposingFromInsideTheOwnStepFinishesTheStep) {
  CoroutineShell shell;
  int after = 0;
  auto body = [](CoroutineShell* s, int& n) -> Coroutine {
    co_yield nullptr;
    s->Dispose();
    ++n;  // the step finishes
    co_yield nullptr;
    ++n;  // never reached
  };
  // The body needs the shell's address before the run exists, hence the overload that fills a
  // caller's shell. Binding follows the first step, so the Dispose call has to come after the
  // first yield to have any effect.
  StartInUpdate([&] { CoroutineManager::Process(&shell, owner, Engine::MakeEnumerator(body(&shell, after))); });
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(shell.IsAlive());
}

TEST_F(CoroutineTest, RunStartedDuringAPassIsNotSteppedAgainInIt) {
  int steps = 0;
  auto counting = [](int& n) -> Coroutine {
    for (;;) {
      ++n;
      co_yield nullptr;
    }
  };
  // After its first wait the body still reads owner and counting through the lambda object, so
  // starter must be a named local that outlives the run; a temporary would leave dangling
  // captures.
  auto starter = [&](int& n) -> Coroutine {
    co_yield nullptr;
    CoroutineManager::Process(owner, counting(n));
  };
  StartInUpdate([&] { CoroutineManager::Process(owner, starter(steps)); });
  Frames(1);  // starter's second step starts `counting` in the Update pass: one step only
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(CoroutineTest, AsyncOperationResumesAtTheFirstUpdatePassAfterItIsDone) {
  auto op = std::make_shared<AsyncOperation>();
  int n = 0;
  StartInUpdate([&] { CoroutineManager::CallWaitForAsyncOperation(owner, op, Count(n)); });
  Frames(2);
  EXPECT_EQ(n, 0);
  op->Complete();
  Frames(1);
  EXPECT_EQ(n, 1);
}

// The task never reports done by itself. The test keeps a copy of the callback, which therefore
// outlives the disposed run, and calling it must neither fail nor trigger the action.
TEST_F(CoroutineTest, LateTaskCallbackAfterTheRunEndedIsHarmless) {
  System::Action<> done;
  int n = 0;
  CoroutineShell shell = CoroutineManager::CallWaitForTask(
      owner, System::Action<System::Action<>>([&](System::Action<> d) { done = d; }), Count(n));
  shell.Dispose();
  Frames(1);
  done.Invoke();  // the run and its flag are gone
  Frames(1);
  EXPECT_EQ(n, 0);
}

TEST_F(CoroutineTest, ExceptionInAStepEndsThatPassOnly) {
  // Per pass and frame: runs before the failing one step, the rest of that Update pass is
  // skipped in the failing frame only, and the late and end-of-frame passes run as usual.
  struct Counts {
    int before = 0, after = 0, late = 0, end = 0;
  } c;
  auto perFrame = [](int& n) -> Coroutine {
    for (;;) {
      co_yield nullptr;
      ++n;
    }
  };
  auto perLate = [](int& n) -> Coroutine {
    for (;;) {
      co_yield Fenlow::WaitForLateUpdate::Default;
      ++n;
    }
  };
  auto perEnd = [](int& n) -> Coroutine {
    for (;;) {
      co_yield Engine::WaitForEndOfFrame{};
      ++n;
    }
  };
  auto failing = []() -> Coroutine {
    co_yield nullptr;
    throw System::InvalidOperationException("step failed");
  };
  // The order of these starts is what the test relies on: the failing run must sit between the two
  // Update counters so that one is stepped before the exception and the other is skipped.
  StartInUpdate([&] {
    CoroutineManager::Process(owner, perFrame(c.before));
    CoroutineManager::Process(owner, failing());
    CoroutineManager::Process(owner, perFrame(c.after));
    CoroutineManager::Process(owner, perLate(c.late));
    CoroutineManager::Process(owner, perEnd(c.end));
  });
  // The frame that started them: the late and end-of-frame runs already took a step.
  EXPECT_EQ(c.before + c.after, 0);
  EXPECT_EQ(c.late, 1);
  EXPECT_EQ(c.end, 1);
  Frames(1);  // the failing step
  EXPECT_EQ(CountLogs(LogType::Exception), 1u);
  EXPECT_EQ(c.before, 1);
  EXPECT_EQ(c.after, 0);
  EXPECT_EQ(c.late, 2);
  EXPECT_EQ(c.end, 2);
  Frames(2);
  EXPECT_EQ(CountLogs(LogType::Exception), 1u);
  // Two more frames give 1 + 2 = 3 and 0 + 2 = 2. The skipped step is not repeated, and the
  // unchanged log count shows that the failed run is not stepped again.
  EXPECT_EQ(c.before, 3);
  EXPECT_EQ(c.after, 2);
  EXPECT_EQ(c.late, 4);
  EXPECT_EQ(c.end, 4);
}

// The first step runs in the start call, so the exception reaches the caller directly, before the
// shell is bound; its id stays -1.
TEST_F(CoroutineTest, NullConditionThrowsToTheCallerOfTheFirstStep) {
  int n = 0;
  CoroutineShell shell;
  EXPECT_THROW(CoroutineManager::CallWaitForCondition(&shell, owner, System::Func<bool>(), Count(n)),
               System::NullReferenceException);
  EXPECT_EQ(shell.BoundId(), -1);
  EXPECT_EQ(n, 0);
}

TEST_F(CoroutineTest, ShellIsBoundAfterTheFirstStep) {
  std::vector<std::int64_t> seen;
  auto body = [](CoroutineShell* s, std::vector<std::int64_t>& log, bool wait) -> Coroutine {
    log.push_back(s->BoundId());
    if (wait) co_yield nullptr;
    log.push_back(s->BoundId());
  };
  CoroutineShell ending, waiting;
  CoroutineManager::Process(&ending, owner, Engine::MakeEnumerator(body(&ending, seen, false)));
  EXPECT_EQ(ending.BoundId(), -1);  // ended in its first step
  EXPECT_FALSE(ending.IsAlive());
  CoroutineManager::Process(&waiting, owner, Engine::MakeEnumerator(body(&waiting, seen, true)));
  EXPECT_GE(waiting.BoundId(), 0);
  EXPECT_TRUE(waiting.IsAlive());
  Frames(2);  // started between frames: its next step comes in the second
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], -1);
  EXPECT_EQ(seen[1], -1);
  EXPECT_EQ(seen[2], -1);  // the first step of the waiting run
  // The id outlasts the run: BoundId still returns it although IsAlive is already false, so only
  // IsAlive tells whether the run goes on.
  EXPECT_EQ(seen[3], waiting.BoundId());
  EXPECT_FALSE(waiting.IsAlive());
}

TEST_F(CoroutineTest, StableFpsCallsOnceAfterThreeStableFramesOrTheTimeOut) {
  Time::setTargetFrameRate(60);
  int stable = 0, timedOut = 0;
  StartInUpdate([&] { CoroutineManager::CallWaitForStableFps(owner, 100.0f, Count(stable)); });  // stable 1
  Frames(1, 0.5);  // unstable: the count starts again
  Frames(2, 1.0 / 60.0);
  EXPECT_EQ(stable, 0);
  Frames(1, 1.0 / 60.0);  // third stable frame in a row
  EXPECT_EQ(stable, 1);
  Frames(5, 1.0 / 60.0);
  EXPECT_EQ(stable, 1);
  CoroutineManager::CallWaitForStableFps(owner, 0.1f, Count(timedOut));
  // Eight frames of 0.05 s make 0.4 s, well past the 0.1 s limit, so the check also catches a
  // second call after the time-out.
  Frames(8, 1.0 / 20.0);
  EXPECT_EQ(timedOut, 1);
}

TEST_F(CoroutineTest, EndOfFrameWaitRunsAfterTheLatePassAndRaisesTheVersion) {
  std::vector<std::string> log;
  owner->onUpdate = [&] { log.push_back("update"); };
  // Read between frames, so exactly one frame lies between the two readings.
  const auto v = CoroutineManager::MainLoopVersion();
  CoroutineManager::CallWaitForEndOfFrame(owner, System::Action<>([&] { log.push_back("end"); }));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "end"}));
  EXPECT_EQ(CoroutineManager::MainLoopVersion(), v + 1);
}

}  // namespace
