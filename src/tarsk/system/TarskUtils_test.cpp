/*
 * Checks the static helpers of TarskUtils and the coroutine timers of TimerUtil against a game
 * clock set to a fixed second. Table-driven tests feed times relative to that second and compare
 * exact results, while the reset, package-path and timer tests count how often a callback has run
 * after each step. Nothing in the timer tests waits in real time: Frames steps the engine, and the
 * coroutines move on with it. The player's start time and the reset routine are static state of
 * TarskUtils, so each test sets what it needs before calling.
 */
#include "tarsk/system/TarskUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/threading/CancellationToken.h"
#include "tarsk/system/ShellPorts.h"
#include "tarsk/system/TimerUtil.h"

namespace {

using Fenlow::GameTime;
using Tarsk::DATE_LINE_TYPE;
using Tarsk::TarskUtils;

class UtilsTest : public Testing::EngineTest {
 protected:
  // The managers are constructed before any test body because TimerUtil hands its coroutines to
  // CoroutineManager::Process. The base time comes after the base class set-up, and expected
  // values are then written as offsets from kNow.
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    GameTime::SetBaseTime(kNow);
    Frames(1);
  }
  static constexpr std::int64_t kNow = 1'800'000'000;
};

// A zero bound switches off its own side alone: 501 is still refused by the end 500 when begin is
// 0, and 99 by the begin 100 when end is 0.
TEST_F(UtilsTest, IsInPeriodTreatsZeroAsOpenAndBoundsAsInclusive) {
  struct Case {
    std::int64_t target, begin, end;
    bool in;
  } cases[] = {
      {500, 0, 0, true},     {500, 0, 500, true},   {501, 0, 500, false}, {100, 100, 0, true}, {99, 100, 0, false},
      {100, 100, 200, true}, {200, 100, 200, true}, {201, 100, 200, false}, {99, 100, 200, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TarskUtils::IsInPeriod(GameTime::CreateUtc(c.target), GameTime::CreateUtc(c.begin), GameTime::CreateUtc(c.end)), c.in)
        << c.target << " in [" << c.begin << ", " << c.end << "]";
  // This overload takes the current game time as the target, so begin equal to now is the tightest
  // inclusive case.
  EXPECT_TRUE(TarskUtils::IsInPeriod(GameTime::CreateUtc(kNow), GameTime::CreateUtc(kNow)));
}

// Each row moves the start time back and keeps now fixed, so startAgo is the elapsed time. Elapsed
// 3600 is inside 0 to 3600 and 3601 is not. Zeros are not open bounds here: the first row expects
// false, where IsInPeriod would accept.
TEST_F(UtilsTest, PeriodsSinceTheStartTime) {
  struct Case {
    std::int64_t startAgo;
    std::uint32_t begin, end;
    bool in;
  } cases[] = {
      {0, 0, 0, false}, {10, 0, 3600, true}, {3600, 0, 3600, true}, {3601, 0, 3600, false}, {10, 60, 3600, false},
  };
  for (const auto& c : cases) {
    TarskUtils::SetUserStartTime(kNow - c.startAgo);
    EXPECT_EQ(TarskUtils::IsInPeriodSinceStart(c.begin, c.end), c.in) << c.startAgo << " " << c.begin << " " << c.end;
  }
  // The text is hours and minutes left, with seconds cut off: 59 s into 3600 s leaves 3541 s,
  // shown as 00:59. Time already over stays at 00:00, and hours do not wrap at 24, so 360300 s
  // gives 100:05.
  struct Text {
    std::int64_t startAgo;
    std::uint32_t dash, expire;
    const char* text;
  } texts[] = {
      {0, 3600, 0, "01:00"}, {59, 3600, 0, "00:59"}, {7200, 3600, 3600, "00:00"}, {9000, 3600, 0, "00:00"},
      {0, 100 * 3600 + 300, 0, "100:05"},
  };
  for (const auto& t : texts) {
    TarskUtils::SetUserStartTime(kNow - t.startAgo);
    EXPECT_EQ(TarskUtils::ToPeriodTimeText(t.dash, t.expire), t.text);
  }
}

// Days turn at midnight of the display zone, which the second row places at 15:00 UTC. Weeks start
// on Monday: Sunday the 15th to Monday the 16th crosses one, while the six days from the 16th to
// the 22nd do not. A next time before prev crosses nothing.
TEST_F(UtilsTest, CalendarBoundariesInTheDisplayZone) {
  const auto local = [](int y, int mo, int d, int h, int mi, int s) { return GameTime::CreateLocal(y, mo, d, h, mi, s); };
  const auto utc = [](int y, int mo, int d, int h, int mi, int s) { return GameTime::CreateUtc(y, mo, d, h, mi, s); };
  struct Case {
    const char* what;
    GameTime prev, next;
    bool days, weeks, months;
  } cases[] = {
      {"local midnight", local(2026, 3, 10, 23, 59, 59), local(2026, 3, 11, 0, 0, 0), true, false, false},
      {"utc 15:00", utc(2026, 3, 10, 14, 59, 59), utc(2026, 3, 10, 15, 0, 0), true, false, false},
      {"same day", local(2026, 3, 10, 1, 0, 0), local(2026, 3, 10, 23, 0, 0), false, false, false},
      {"backwards", local(2026, 3, 11, 0, 0, 0), local(2026, 3, 10, 23, 0, 0), false, false, false},
      // 2026-03-15 is a Sunday.
      {"sunday to monday", local(2026, 3, 15, 23, 0, 0), local(2026, 3, 16, 1, 0, 0), true, true, false},
      {"monday to sunday", local(2026, 3, 16, 1, 0, 0), local(2026, 3, 22, 23, 0, 0), true, false, false},
      {"month end", local(2026, 3, 31, 23, 0, 0), local(2026, 4, 1, 0, 0, 0), true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TarskUtils::CrossesDays(c.prev, c.next, DATE_LINE_TYPE::ZERO), c.days);
    // The unix-second overload runs with the LOGIN line and must agree with ZERO on every row.
    EXPECT_EQ(TarskUtils::CrossesDays(c.prev.UnixTime(), c.next.UnixTime(), DATE_LINE_TYPE::LOGIN), c.days);
    EXPECT_EQ(TarskUtils::CrossesWeeks(c.prev, c.next, DATE_LINE_TYPE::ZERO), c.weeks);
    EXPECT_EQ(TarskUtils::CrossesMonths(c.prev, c.next, DATE_LINE_TYPE::ZERO), c.months);
  }
}

// The two numbers are joined without a separator, so user 42 gives 421800000000. The second call
// shows that the time is read anew at each call.
TEST_F(UtilsTest, SessionIdIsUserIdThenUnixTime) {
  EXPECT_EQ(TarskUtils::GenerateSid(42), "42" + std::to_string(kNow));
  clock->Advance(5.0);
  EXPECT_EQ(TarskUtils::GenerateSid(0), "0" + std::to_string(kNow + 5));
}

TEST_F(UtilsTest, NumbersAndLayers) {
  EXPECT_EQ(TarskUtils::CalcPercentToRate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(TarskUtils::CalcPercentToRate(25.0f), 0.25f);
  EXPECT_FLOAT_EQ(TarskUtils::ToSeconds(1500.0f), 1.5f);
  // The & 31 keeps the shift count within 0 to 31, the valid range for a 32-bit int; a layer of 33
  // would select bit 1.
  EXPECT_EQ(TarskUtils::MainCullingMask(), 1 << (TarskUtils::MainLayerMask() & 31));
  EXPECT_FALSE(TarskUtils::GetHideHomeButton());
}

// The call without a routine has to come first, because a routine stays installed once set.
TEST_F(UtilsTest, ResetWithoutARoutineIsLoggedAndConfirmGoesThroughTheDialog) {
  TarskUtils::ResetApplication();
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  struct Shell : Tarsk::IShellPort {
    System::Action<> confirm;
    std::string id;
    int closed = 0;
    bool OpenConfirmDialog(const std::string& dialogId, System::Action<> onConfirm) override {
      id = dialogId;
      confirm = onConfirm;
      return true;
    }
    void CloseConfirmDialog() override { ++closed; }
  };
  auto shell = std::make_shared<Shell>();
  Tarsk::ShellPorts::Set(shell);
  int resets = 0;
  TarskUtils::SetResetApplicationRoutine([&] { ++resets; });
  TarskUtils::ResetApplicationWithConfirm();
  EXPECT_EQ(shell->id, "ReturnToTitleConfirm");
  EXPECT_EQ(resets, 0);
  shell->confirm.Invoke();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(shell->closed, 1);
}

// A path outside the package is answered before the call returns, hence the check without a frame
// in between. Starting exists at true proves that the false came from the callback.
TEST_F(UtilsTest, LocalDataCheckAsksOnlyForPackagePaths) {
  int calls = 0;
  bool exists = true;
  TarskUtils::CheckExistsLocalData((root / "plain.txt").string(), [&](bool e) {
    ++calls;
    exists = e;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(exists);
  exists = true;
  TarskUtils::CheckExistsLocalData("jar:file:///nowhere/base.apk!/assets/x", [&](bool e) {
    ++calls;
    exists = e;
  });
  // The package answer may take some frames; the limit of 20 makes a lost callback fail the count
  // below instead of looping forever.
  for (int i = 0; i < 20 && calls < 2; ++i) Frames(1);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(exists);
  EXPECT_GE(CountLogs(Engine::LogType::Warning), 1u);
}

TEST_F(UtilsTest, TimerRunsOnTheSteadyClock) {
  std::vector<float> reports;
  int completed = 0;
  Tarsk::TimerUtil::CreateTimer(System::TimeSpan::FromSeconds(2), [&](float p) { reports.push_back(p); }, [&] { ++completed; });
  // The first report arrives inside CreateTimer itself, before any frame has run.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], 0.0f);
  // The wall clock jumping does not move the timer.
  clock->SetWallUtc(2'000'000'000.0);
  // 60 frames of 1/60 s are 1 s of 2 s, so progress is about 0.5. The next 70 bring the total to
  // about 2.17 s, past the end.
  Frames(60, 1.0 / 60.0);
  EXPECT_NEAR(reports.back(), 0.5f, 0.02f);
  Frames(70, 1.0 / 60.0);
  EXPECT_EQ(completed, 1);
  for (float p : reports) EXPECT_LT(p, 1.0f);
  const auto count = reports.size();
  Frames(3);
  EXPECT_EQ(reports.size(), count);
  EXPECT_EQ(completed, 1);
}

// A zero length completes inside the call with no update. Cancelling is noticed when the coroutine
// next resumes, so one frame is needed before completed rises, and it rises once.
TEST_F(UtilsTest, TimerEndsAtOnceForZeroAndOnCancel) {
  int updates = 0, completed = 0;
  Tarsk::TimerUtil::CreateTimer(System::TimeSpan::FromSeconds(0), [&](float) { ++updates; }, [&] { ++completed; });
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(completed, 1);
  System::Threading::CancellationTokenSource source;
  Tarsk::TimerUtil::CreateTimer(System::TimeSpan::FromSeconds(10), [&](float) { ++updates; }, [&] { ++completed; }, source.Token());
  Frames(2);
  source.Cancel();
  Frames(1);
  EXPECT_EQ(completed, 2);
  Frames(3);
  EXPECT_EQ(completed, 2);
}

// Runs a stored action from within the update pass. The action is taken out before it is called,
// so it runs once.
class Caller : public Engine::Behaviour {
 public:
  System::Action<> onUpdate;

 protected:
  void Update() override { std::exchange(onUpdate, nullptr).Call(); }
};

TEST_F(UtilsTest, ExecWaitFrameRunsAfterThatManyFrames) {
  int ran = 0;
  Tarsk::TimerUtil::ExecWaitFrame([&] { ++ran; }, 0);
  EXPECT_EQ(ran, 1);
  auto* caller = Engine::SceneObject::Create("caller")->AddComponent<Caller>();
  Frames(1);
  // Starting the wait from inside an update pass shows that the current pass does not count as the
  // one waited for.
  caller->onUpdate = [&] { Tarsk::TimerUtil::ExecWaitFrame([&] { ++ran; }, 1); };
  Frames(1);
  EXPECT_EQ(ran, 1);
  Frames(1);
  EXPECT_EQ(ran, 2) << "runs in the next frame's update pass";
  EXPECT_THROW(Tarsk::TimerUtil::ExecWaitFrame(nullptr, 1), System::ArgumentNullException);
}

}  // namespace
