#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "lumeva/live/LivePerformanceSystem.h"
#include "lumeva/live/LiveProgressSystem.h"
#include "lumeva/live/LiveSystemBase.h"
#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/LiveTimers.h"

namespace Lumeva::Scenes::Live {
namespace {

TEST(LiveTimers, FreeTimerCompletesOnceAndHonoursPause) {
  int done = 0;
  FreeTimer t;
  for (float d : {0.0f, -1.0f}) t.Begin(d, [&] { ++done; });
  EXPECT_EQ(done, 2);  // synchronously, inside Begin
  t.Update(1.0f);
  EXPECT_EQ(done, 2);
  t.Begin(0.5f, [&] { ++done; });
  t.Update(0.25f);
  t.Pause();
  t.Update(1.0f);
  EXPECT_EQ(done, 2);
  t.Resume();
  t.Update(0.25f);
  EXPECT_EQ(done, 3);
  t.Update(1.0f);
  EXPECT_EQ(done, 3);
}

TEST(LiveTimers, MusicTimerFiresOnlyWhenReachedFromBelow) {
  int done = 0;
  MusicTimer t;
  t.Update(1.0f);
  t.Begin(2.0f, [&] { ++done; });  // target 3.0
  struct Step {
    float time;
    int done;
  };
  for (const Step& s : {Step{2.0f, 0}, Step{5.0f, 1}, Step{1.0f, 1}, Step{4.0f, 1}}) {
    t.Update(s.time);
    EXPECT_EQ(done, s.done) << s.time;
  }
  MusicTimer back;
  back.Update(5.0f);
  back.Begin(1.0f, [&] { ++done; });  // target 6.0
  back.Update(2.0f);                  // jumped back across nothing
  back.Update(6.0f);
  EXPECT_EQ(done, 2);
}

TEST(LiveProgress, PauseContinueAndTheMultiPlayRule) {
  LiveProgressSystem p;
  int pauses = 0, resumes = 0, continues = 0, calls = 0;
  p.RequestPause = [&] { ++pauses; };
  p.RequestResume = [&] { ++resumes; };
  p.RequestContinue = [&] { ++continues; };
  p.Initialize({false, false, true, 1.0f, 0.0f});
  bool started = false;
  p.ProcessLiveStart([&] { started = true; });
  EXPECT_FALSE(p.UserPause());  // not before the start production ends
  p.Update(1.0f);
  EXPECT_TRUE(started);
  EXPECT_TRUE(p.UserPause());
  EXPECT_FALSE(p.UserPause());
  p.UserResume();
  p.ProcessLiveFailure();
  EXPECT_TRUE(p.IsPaused());
  EXPECT_TRUE(p.IsFailed());
  p.OnContinue();  // the live skips the network: no call
  EXPECT_FALSE(p.IsPaused());
  EXPECT_EQ(p.ContinueCallCount(), 0);
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(resumes, 2);
  // A live that talks to the server resumes once the continue call answers.
  LiveProgressSystem online;
  online.Initialize({false, true, false, 0.0f, 0.0f});
  System::Action<> answer;
  online.SendLiveContinue = [&](System::Action<> next) {
    ++calls;
    answer = next;
  };
  online.ProcessLiveStart({});
  EXPECT_FALSE(online.UserPause());  // multi-play: the player cannot pause
  online.ProcessLiveFailure();
  online.OnContinue();
  EXPECT_TRUE(online.IsPaused());
  answer.Call();
  EXPECT_FALSE(online.IsPaused());
  EXPECT_EQ(calls, 1);
}

// The opening production ends the start; the count-down stands between the resume and play;
// a pause during the count-down stops it, and only a fresh one resumes.
TEST(LiveProgress, TheOpeningAndTheCountDownHoldPlayUntilTheyEnd) {
  LiveProgressSystem p;
  int pauses = 0, resumes = 0, cancels = 0, continues = 0;
  p.RequestPause = [&] { ++pauses; };
  p.RequestResume = [&] { ++resumes; };
  p.RequestContinue = [&] { ++continues; };
  System::Action<> opening;
  p.PlayStartProduction = [&](System::Action<> start) { opening = start; };
  std::vector<System::Action<>> countDowns;
  p.PlayCountDown = [&](System::Action<> resume) { countDowns.push_back(resume); };
  p.CancelCountDown = [&] { ++cancels; };
  p.Initialize({false, false, true, 5.0f, 0.0f});
  int started = 0;
  p.ProcessLiveStart([&] { ++started; });
  p.Update(10.0f);  // the production, not the timer, ends the start
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(p.UserPause());
  opening.Call();
  opening.Call();  // a production ends once
  EXPECT_EQ(started, 1);
  p.Resume();  // not paused: nothing
  EXPECT_TRUE(countDowns.empty());
  ASSERT_TRUE(p.UserPause());
  p.Resume();
  p.Resume();  // one count-down at a time
  ASSERT_EQ(countDowns.size(), 1u);
  EXPECT_TRUE(p.IsPaused());
  EXPECT_TRUE(p.IsCountingDown());
  // Paused again during the count-down: it is hidden, and its end resumes nothing.
  EXPECT_TRUE(p.UserPause());
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(p.IsCountingDown());
  EXPECT_FALSE(p.UserPause());  // a second loss of focus opens nothing new
  countDowns[0].Call();
  EXPECT_TRUE(p.IsPaused());
  EXPECT_EQ(resumes, 0);
  p.Resume();
  ASSERT_EQ(countDowns.size(), 2u);
  countDowns[1].Call();
  countDowns[1].Call();
  EXPECT_FALSE(p.IsPaused());
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(pauses, 1);
  // A continue gives the life back at once and plays after its count-down.
  p.ProcessLiveFailure();
  p.OnContinue();
  EXPECT_EQ(continues, 1);
  EXPECT_FALSE(p.IsFailed());
  EXPECT_TRUE(p.IsPaused());
  ASSERT_EQ(countDowns.size(), 3u);
  countDowns[2].Call();
  EXPECT_FALSE(p.IsPaused());
  EXPECT_EQ(resumes, 2);
}

TEST(LivePerformance, EndProductionTakesThreeSecondsEitherWay) {
  for (bool fullCombo : {false, true}) {
    LivePerformanceSystem p;
    int done = 0;
    p.SetResults({true, fullCombo, 0});
    p.ProcessLiveEnd([&] { ++done; });
    EXPECT_EQ(p.Shown(), fullCombo ? LivePerformanceSystem::EndProduction::FullCombo
                                   : LivePerformanceSystem::EndProduction::Normal);
    for (int i = 0; i < 179; ++i) p.Update(1.0f / 60);
    EXPECT_EQ(done, 0);
    p.Update(1.0f / 30);
    EXPECT_EQ(done, 1);
  }
}

// The base's hooks complete at once; its accessors read the factors and results given.
TEST(LiveSystemBase, HooksCompleteAtOnceAndAccessorsForwardTheFactors) {
  struct Plain final : LiveSystemBase {};
  Plain base;
  EXPECT_TRUE(base.IsSuccess());
  EXPECT_FALSE(base.IsFullCombo());
  EXPECT_EQ(base.ElapsedTime(), 0.0f);  // no clock yet
  EXPECT_FALSE(base.IsEventLive());     // no live yet
  int done = 0;
  base.WarmUp([&] { ++done; });
  base.ProcessLiveEnd([&] { ++done; });
  EXPECT_EQ(done, 2);
  struct Clock final : ILiveTime {
    float ElapsedTime() const override { return 4.25f; }
  } clock;
  struct Case {
    Tarsk::LIVE_TYPE type;
    bool single;
  };
  for (const Case& c : {Case{Tarsk::LIVE_TYPE::FREE, true}, Case{Tarsk::LIVE_TYPE::COOP, false},
                        Case{Tarsk::LIVE_TYPE::STAR, true}, Case{Tarsk::LIVE_TYPE::EVENT_HOMEWORK, false}}) {
    LiveSystemBase::Factors f;
    f.LiveTime = &clock;
    f.LiveType = c.type;
    f.DeckSlot = 3;
    f.UseStarAssist = true;
    base.SetFactors(f);
    EXPECT_EQ(base.IsSingleLive(), c.single);
    EXPECT_EQ(base.IsMultiLive(), !c.single);
    EXPECT_EQ(base.ElapsedTime(), 4.25f);
    EXPECT_EQ(base.DeckSlot(), 3u);
    EXPECT_TRUE(base.UseStarAssist());
  }
  base.SetResults({false, true, 7});
  EXPECT_FALSE(base.IsSuccess());
  EXPECT_TRUE(base.IsFullCombo());
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
