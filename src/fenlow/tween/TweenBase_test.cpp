/*
 * Drives tweens through simulated frames and checks the factor, the value written and the order of
 * handler calls. The shared fixture supplies the parts: Make builds a tween, Record logs its
 * begin, tweening and end events, Done logs a completion, and Frames advances time by a count of
 * equal steps. Begin only sets the speed and enables the tween, so nothing shows in the events
 * list until a frame has run. Frame lengths such as 0.125 add up exactly in binary, which is why
 * many checks compare floats for equality; those stepping by 0.1 or 0.3 allow a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Time.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/tween/TweenNumbers.h"
#include "fenlow/tween/TweenSettings.h"
#include "fenlow/tween/TweenTestSupport.h"

namespace {

using namespace Fenlow;
using Strings = std::vector<std::string>;

class TweenTimingTest : public TweenTesting::TweenTest {};

TEST_F(TweenTimingTest, OnceRunStepsTheFactorAndEndsExactlyAtOne) {
  auto* tween = Make<TweenValue>();
  tween->setDurationBase(0.5f);
  tween->setTo(10.0f);
  Record(tween);
  tween->BeginForward(Done());
  EXPECT_TRUE(tween->IsTweeningForward());
  // The speed is one over the duration, signed by direction: 1 / 0.5 s = 2 per second, so each
  // 0.125 s frame adds 0.25 and the fourth one reaches 1.
  EXPECT_FLOAT_EQ(tween->FactorDeltaPerSecond(), 2.0f);
  const float expected[] = {0.25f, 0.5f, 0.75f};
  for (float f : expected) {
    Frames(1, 0.125);
    EXPECT_EQ(tween->Factor(), f);
    EXPECT_EQ(tween->Value(), 10.0f * f);
  }
  Frames(1, 0.125);
  EXPECT_EQ(tween->Factor(), 1.0f);
  EXPECT_EQ(tween->Value(), 10.0f);
  // The last step reports the end instead of another tweening event, and the end handlers run
  // before the completion passed to BeginForward.
  EXPECT_EQ(events, (Strings{"begin", "tweening", "tweening", "tweening", "end", "done"}));
  EXPECT_TRUE(tween->IsIdle());
  EXPECT_FALSE(tween->enabled());
  // The finished run disabled the component, so further frames must add nothing to the six events.
  Frames(2, 0.125);
  EXPECT_EQ(events.size(), 6u);
}

TEST_F(TweenTimingTest, DelayHoldsTheBeginEventAndItsLastFrameMovesTheFactor) {
  auto* tween = Make<TweenValue>();
  tween->setDelayBase(0.2f);
  tween->setDelayOffset(0.05f);
  Record(tween);
  tween->BeginForward();
  // The delay is base plus offset, 0.25 s, so two frames of 0.1 s leave 0.05 s of it.
  Frames(2, 0.1);
  EXPECT_TRUE(tween->IsDelaying());
  EXPECT_EQ(tween->Factor(), 0.0f);
  EXPECT_TRUE(events.empty());
  Frames(1, 0.1);
  EXPECT_FALSE(tween->IsDelaying());
  // The frame that uses up the delay counts in full: the factor moves by 0.1, not by the 0.05 s
  // left over after the delay.
  EXPECT_NEAR(tween->Factor(), 0.1f, 1e-6f);
  EXPECT_EQ(events, (Strings{"begin", "tweening"}));
}

TEST_F(TweenTimingTest, ZeroOrNegativeDurationEndsOnTheFirstStepAfterTheDelay) {
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    events.clear();
    auto* tween = Make<TweenValue>();
    tween->setDurationBase(duration);
    tween->setDelayBase(0.1f);
    tween->setTo(4.0f);
    Record(tween);
    tween->BeginForward(Done());
    // A duration of zero or less cannot be divided by, so the speed is 1. It still marks the tween
    // as running and forward, but the first step after the delay goes straight to the end.
    EXPECT_EQ(tween->FactorDeltaPerSecond(), 1.0f);
    Frames(1, 0.0625);
    EXPECT_TRUE(events.empty());
    // The delay of 0.1 s has 0.0375 s left after one frame, so this second frame both begins and
    // ends the run.
    Frames(1, 0.0625);
    EXPECT_EQ(events, (Strings{"begin", "end", "done"}));
    EXPECT_EQ(tween->Value(), 4.0f);
  }
}

// The factor already stands at 0, so the first reverse step passes the end, is held at 0 and
// finishes. From is still written, and no tweening event is sent.
TEST_F(TweenTimingTest, ReverseOnceFromZeroEndsAtOnceAtZero) {
  auto* tween = Make<TweenValue>();
  tween->setFrom(3.0f);
  Record(tween);
  tween->BeginReverse(Done());
  Frames(1, 0.125);
  EXPECT_EQ(tween->Factor(), 0.0f);
  EXPECT_EQ(tween->Value(), 3.0f);
  EXPECT_EQ(events, (Strings{"begin", "end", "done"}));
}

// One row of the wrap table: where a run starts, which way it goes, and where a single step past
// the end must leave it.
struct WrapCase {
  Tween::Style style;
  bool forward;
  float start;
  float factor;     // after one step of 0.3 s
  bool turnsBack;   // the speed changed sign
};

class TweenWrapTest : public TweenTesting::TweenTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TweenWrapTest, OneStepPastTheEnd) {
  const WrapCase& c = GetParam();
  auto* tween = Make<TweenValue>();
  tween->setStyle(c.style);
  Record(tween);
  // Begin starts from the factor as it stands, so setting it first puts the run just short of its
  // end.
  tween->setFactor(c.start);
  tween->Begin(c.forward);
  Frames(1, 0.3);
  EXPECT_NEAR(tween->Factor(), c.factor, 1e-5f);
  // The run is forward afterwards if it started forward and kept its direction, or started in
  // reverse and turned.
  EXPECT_EQ(tween->IsTweeningForward(), c.forward != c.turnsBack);
  EXPECT_EQ(events, (Strings{"begin", "tweening"}));  // never ends by itself
  // Six more seconds at a duration of 1 s cross the ends several times, and the tween must still
  // be running.
  Frames(20, 0.3);
  EXPECT_TRUE(tween->IsTweening());
}

// Loop keeps the fraction: 0.9 + 0.3 = 1.2 becomes 0.2, and 0.1 - 0.3 = -0.2 becomes 0.8. PingPong
// reflects at the end: 1.2 becomes 2 - 1.2 = 0.8 and -0.2 becomes 0.2, with the speed negated. The
// last row stays inside the range and must not turn.
INSTANTIATE_TEST_SUITE_P(Styles, TweenWrapTest,
                         ::testing::Values(WrapCase{Tween::Style::Loop, true, 0.9f, 0.2f, false},
                                           WrapCase{Tween::Style::Loop, false, 0.1f, 0.8f, false},
                                           WrapCase{Tween::Style::PingPong, true, 0.9f, 0.8f, true},
                                           WrapCase{Tween::Style::PingPong, false, 0.1f, 0.2f, true},
                                           WrapCase{Tween::Style::PingPong, true, 0.2f, 0.5f, false}));

// Expected values follow from the formulas: EaseIn at 0.5 is 1 - sin(pi/4) = 0.29289, and
// EaseInOut at 0.25 is 0.25 - 1/(2 pi), about 0.0908. Method values outside the enum return t, but
// only after clamping, so -2 gives 0.
TEST(TweenEaseTest, MethodsAndBounce) {
  struct Case {
    Tween::Method method;
    float t;
    float expected;
  };
  const float pi = 3.14159265358979f;
  const Case cases[] = {
      {Tween::Method::Linear, 0.3f, 0.3f},
      {Tween::Method::Linear, 1.5f, 1.0f},  // clamped first
      {Tween::Method::EaseIn, 0.0f, 0.0f},
      {Tween::Method::EaseIn, 0.5f, 0.29289f},
      {Tween::Method::EaseIn, 1.0f, 1.0f},
      {Tween::Method::EaseOut, 0.5f, 0.29289f},  // the same curve as EaseIn
      {Tween::Method::EaseOut, 0.8f, 1.0f - std::sin(pi / 2 * 0.2f)},
      {Tween::Method::EaseInOut, 0.25f, 0.25f - 1.0f / (2 * pi)},
      {Tween::Method::EaseInOut, 0.5f, 0.5f},
      {Tween::Method::BounceIn, 0.0f, 0.0f},
      {Tween::Method::BounceIn, 0.545454f, 0.75f},
      {Tween::Method::BounceIn, 1.0f, 1.0f},
      {Tween::Method::BounceIn, 0.2f, 7.5625f * 0.04f},
      {Tween::Method::BounceOut, 0.3f, 1.0f - TweenBase::Bounce(0.7f)},
      {Tween::Method::BounceOut, 0.0f, 0.0f},
      {static_cast<Tween::Method>(9), 0.4f, 0.4f},
      {static_cast<Tween::Method>(-1), -2.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " at " << c.t);
    EXPECT_NEAR(TweenBase::Ease(c.method, c.t), c.expected, 1e-4f);
  }
  // A step of 1/16 is exact in binary, so the loop visits t = 1 itself as its last point.
  for (float t = 0.0f; t <= 1.0f; t += 0.0625f)
    EXPECT_EQ(TweenBase::Ease(Tween::Method::EaseIn, t), TweenBase::Ease(Tween::Method::EaseOut, t));
}

TEST_F(TweenTimingTest, SampleAppliesMethodThenCurve) {
  auto* tween = Make<TweenValue>();
  tween->setTo(100.0f);
  tween->setMethod(Tween::Method::EaseInOut);
  tween->setFactor(0.25f);
  tween->Sample();
  // The eased progress is about 0.0908, so the value lands near 9.08 rather than 25.
  EXPECT_NEAR(tween->Value(), 100.0f * (0.25f - 1.0f / TweenBase::k2PI), 1e-3f);
  tween->setMethod(Tween::Method::Linear);
  tween->setFactorCurve(std::make_shared<Engine::AnimationCurve>(Engine::AnimationCurve{{0, 0}, {1, 2}}));
  tween->setFactor(0.5f);
  tween->Sample();
  EXPECT_FLOAT_EQ(tween->Value(), 100.0f);  // flat tangents: half of 2 at the middle
  tween->setFactorCurve(nullptr);
  tween->setFactor(-7.0f);
  EXPECT_EQ(tween->Factor(), 0.0f);
  EXPECT_FLOAT_EQ(tween->Value(), 100.0f);  // setting the factor applies nothing
  tween->Sample();
  EXPECT_EQ(tween->Value(), 0.0f);
  tween->setFactor(7.0f);
  EXPECT_EQ(tween->Factor(), 1.0f);
}

// setOnTweenEnd adds a handler, while Begin replaces the stored completion. The second Begin comes
// with the factor at 0.5 and carries on from there, so the next frame ends the run and the one
// after finds the tween idle.
TEST_F(TweenTimingTest, EndHandlersAccumulateAndASecondBeginDropsTheFirstCompletion) {
  auto* tween = Make<TweenValue>();
  tween->setDurationBase(0.25f);
  tween->setOnTweenEnd(Done("end 1"));
  tween->setOnTweenEnd(Done("end 2"));
  tween->setOnTweenEnd(nullptr);
  tween->BeginForward(Done("first"));
  Frames(1, 0.125);
  tween->BeginForward(Done("second"));
  Frames(2, 0.125);
  EXPECT_EQ(events, (Strings{"end 1", "end 2", "second"}));
  // The completion is called once: the next run without one calls only the end handlers.
  tween->ResetToBeginning();
  // The reset before this run matters: with the factor still at 1, the run would end on its first
  // step.
  tween->BeginForward();
  Frames(2, 0.125);
  EXPECT_EQ(events, (Strings{"end 1", "end 2", "second", "end 1", "end 2"}));
}

TEST_F(TweenTimingTest, SkipStopPauseAndResume) {
  auto* tween = Make<TweenValue>();
  tween->setTo(1.0f);
  tween->setDelayBase(5.0f);
  Record(tween);
  tween->BeginForward(Done());
  // Skip also drops the 5 s delay, since a single 0.125 s frame is enough to begin and end the
  // run.
  tween->Skip();
  EXPECT_EQ(tween->Factor(), 1.0f);
  EXPECT_EQ(tween->Value(), 0.0f);  // applied by the next step
  EXPECT_TRUE(events.empty());
  Frames(1, 0.125);
  EXPECT_EQ(events, (Strings{"begin", "end", "done"}));
  EXPECT_EQ(tween->Value(), 1.0f);

  events.clear();
  tween->ResetToBeginning();
  EXPECT_EQ(tween->Value(), 0.0f);
  tween->setDelayBase(0.0f);
  tween->BeginForward(Done());
  Frames(1, 0.125);
  // Pause keeps the speed, so the tween still counts as tweening, yet the three frames that follow
  // leave the factor at 0.125.
  tween->Pause();
  Frames(3, 0.125);
  EXPECT_EQ(tween->Factor(), 0.125f);
  EXPECT_TRUE(tween->IsTweening());
  tween->Resume();
  Frames(1, 0.125);
  EXPECT_EQ(tween->Factor(), 0.25f);
  // Stop gives up the run at 0.25: neither the end handlers nor the completion may be called in
  // the frames after it.
  tween->Stop();
  EXPECT_TRUE(tween->IsIdle());
  EXPECT_FALSE(tween->enabled());
  Frames(10, 0.125);
  EXPECT_EQ(events, (Strings{"begin", "tweening", "tweening"}));
  // Reverse runs reset to 1; a tween that is not running skips to 0.
  tween->BeginReverse();
  tween->ResetToBeginning();
  EXPECT_EQ(tween->Factor(), 1.0f);
  tween->Stop();
  tween->Skip();
  EXPECT_EQ(tween->Factor(), 0.0f);
}

TEST_F(TweenTimingTest, TimeScaleRealTimeAndSmoothedRegistration) {
  auto* scaled = Make<TweenValue>("scaled");
  scaled->setTimeScale(0.5f);
  auto* real = Make<TweenValue>("real");
  real->setUsesRealTime(true);
  // Created without Make so that it keeps the default smoothed stepping; the counts below show
  // that the two tweens from Make register on the plain update list.
  auto* smooth = Engine::SceneObject::Create("smooth")->AddComponent<TweenValue>();
  EXPECT_TRUE(smooth->UpdatesSmoothly());
  scaled->BeginForward();
  real->BeginForward();
  smooth->BeginForward();
  Engine::Time::setTimeScale(0.5f);
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(scaled->Factor(), 0.0625f);  // 2 × 0.125 × 0.5 (engine) × 0.5 (tween)
  // Real time ignores the engine's scale of 0.5: two frames of 0.125 s give 0.25.
  EXPECT_FLOAT_EQ(real->Factor(), 0.25f);
  // The smoothed frame time depends on earlier frames, so only progress is checked, not an amount.
  EXPECT_GT(smooth->Factor(), 0.0f);
  EXPECT_EQ(RoutineManager::UpdateSmoothCount(), 1);
  EXPECT_EQ(RoutineManager::UpdateCount(), 2);
  // Registration happens once; idle and disabled tweens stay registered.
  scaled->Stop();
  scaled->BeginForward();
  Frames(1, 0.125);
  EXPECT_EQ(RoutineManager::UpdateCount(), 2);
}

TEST_F(TweenTimingTest, BeginsOnEnableWhenIdle) {
  auto* tween = Make<TweenValue>();
  tween->setBeginsOnEnable(true);
  // The flag was set after the component had been enabled, so it has to be switched off and on for
  // the flag to act.
  tween->setEnabled(false);
  tween->setEnabled(true);
  EXPECT_TRUE(tween->IsTweeningForward());
  tween->setFactor(0.5f);
  tween->Pause();
  tween->BeginReverse();  // enables while running: no new forward run
  EXPECT_TRUE(tween->IsTweeningReverse());
  tween->sceneObject()->SetActive(false);
  // Clearing the speed directly makes the tween idle while leaving the component enabled. Stop
  // would disable it, and activating the object would then not enable it again.
  tween->setFactorDeltaPerSecond(0.0f);
  tween->sceneObject()->SetActive(true);  // enabled again while idle: a forward run
  EXPECT_TRUE(tween->IsTweeningForward());
  tween->Stop();
  EXPECT_FALSE(tween->enabled());
  EXPECT_TRUE(tween->IsIdle());
}

TEST_F(TweenTimingTest, SettingsAreCopiedAndTheCurveShared) {
  TweenSettings* settings = TweenSettings::Create("SlideIn");
  settings->Method = Tween::Method::BounceOut;
  settings->Style = Tween::Style::PingPong;
  settings->UsesRealTime = true;
  settings->DelayBase = 0.5f;
  settings->DurationBase = 2.0f;
  auto* tween = Make<TweenValue>();
  tween->setDelayOffset(0.25f);
  tween->ApplySettings(settings);
  EXPECT_EQ(tween->Settings(), settings);
  EXPECT_EQ(tween->Settings()->name(), "SlideIn");
  EXPECT_EQ(tween->Method(), Tween::Method::BounceOut);
  EXPECT_EQ(tween->Style(), Tween::Style::PingPong);
  EXPECT_TRUE(tween->UsesRealTime());
  // Settings carry base values only; the tween's own offset survives, giving 0.5 + 0.25.
  EXPECT_EQ(tween->Delay(), 0.75f);
  EXPECT_EQ(tween->Duration(), 2.0f);
  EXPECT_EQ(tween->FactorCurve(), settings->FactorCurve);

  // A local change to a copied value lasts only until the settings are applied again.
  tween->setDurationBase(1.0f);
  tween->ReapplySettings();
  EXPECT_EQ(tween->Duration(), 2.0f);
  Engine::Object::DestroyImmediate(settings);
  EXPECT_EQ(tween->Settings(), nullptr);
  tween->setDurationBase(3.0f);
  tween->ReapplySettings();  // a gone asset copies nothing
  EXPECT_EQ(tween->Duration(), 3.0f);
  // The tween shares ownership of the curve, so the curve outlives the destroyed asset.
  EXPECT_NE(tween->FactorCurve(), nullptr);
}

TEST_F(TweenTimingTest, HandlersMayDestroyTheTweenOrThrow) {
  auto* tween = Make<TweenValue>();
  Engine::Ref<TweenValue> ref = tween;
  // The begin handler destroys the tween in the middle of its own step. That step must stop there,
  // and the second frame must not step the tween again.
  tween->setOnTweenBegin([tween] { Engine::Object::DestroyImmediate(tween->sceneObject()); });
  tween->BeginForward(Done());
  Frames(2, 0.125);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(events.empty());

  auto* other = Make<TweenValue>();
  other->setDurationBase(0.125f);
  other->setOnTweenEnd([] { throw System::InvalidOperationException("end handler"); });
  other->BeginForward(Done());
  // At a duration of 0.125 s this one frame reaches the end. The end handler throws before the
  // completion's turn, so the exception is logged and Done is not called.
  Frames(1, 0.125);
  EXPECT_EQ(CountLogs(Engine::LogType::Exception), 1u);
  EXPECT_TRUE(other->IsIdle());  // idle before the handlers ran
  EXPECT_TRUE(events.empty());   // the rest of the step was aborted
}

TEST_F(TweenTimingTest, DestructionClearsHandlersAndACopyStartsIdle) {
  auto* tween = Make<TweenValue>();
  tween->setDurationBase(2.0f);
  tween->setMethod(Tween::Method::EaseIn);
  tween->setFactor(0.5f);
  tween->BeginForward(Done());
  // The source is running at factor 0.5 when copied; the copy takes its duration and method but
  // neither its progress nor its run.
  auto* copyObject = Engine::SceneObject::Instantiate(tween->sceneObject());
  auto* copy = copyObject->GetComponent<TweenValue>();
  EXPECT_EQ(copy->Duration(), 2.0f);
  EXPECT_EQ(copy->Method(), Tween::Method::EaseIn);
  EXPECT_TRUE(copy->IsIdle());
  EXPECT_EQ(copy->Factor(), 0.0f);
  ASSERT_NE(copy->FactorCurve(), nullptr);
  EXPECT_NE(copy->FactorCurve(), tween->FactorCurve());
  Engine::Object::DestroyImmediate(tween);
  // From 0.5 at half a unit per second, the run would have ended on the second of these frames, so
  // the empty list shows that destroying the component dropped its completion.
  Frames(3, 0.5);
  EXPECT_TRUE(events.empty());
}

}  // namespace
