/*
 * Drives a factor between 0 and 1 over time and turns it into a value. Begin() sets the delay and
 * a signed speed, and OnUpdate() then uses up the delay, moves the factor and applies the end
 * style. Sample() passes the factor through the easing method and the optional curve to
 * UpdateValue(). A speed of zero means no run is under way, and its sign gives the direction that
 * several methods read.
 */
#include "fenlow/tween/TweenBase.h"

#include <cmath>

#include "engine/Time.h"
#include "fenlow/general/ActionUtils.h"
#include "fenlow/runtime/RoutineManager.h"

namespace Fenlow {

namespace {
constexpr float kHalfPI = 1.5707964f;
// Sine in double precision, rounded to float.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
}  // namespace

TweenBase::TweenBase() : m_FactorCurve(TweenSettings::MakeDefaultCurve()) {}

// Copies the configuration and clones the curve, so editing one tween's curve leaves the other
// alone. The handlers, factor, speed and remaining delay are not taken from the source.
TweenBase::TweenBase(const TweenBase& other)
    : FenlowBehaviour(other),
      m_Settings(other.m_Settings),
      m_Method(other.m_Method),
      m_Style(other.m_Style),
      m_FactorCurve(other.m_FactorCurve ? std::make_shared<Engine::AnimationCurve>(*other.m_FactorCurve) : nullptr),
      m_DelayBase(other.m_DelayBase),
      m_DelayOffset(other.m_DelayOffset),
      m_DurationBase(other.m_DurationBase),
      m_DurationOffset(other.m_DurationOffset),
      m_UsesRealTime(other.m_UsesRealTime),
      m_UpdatesSmoothly(other.m_UpdatesSmoothly),
      m_BeginsOnEnable(other.m_BeginsOnEnable),
      m_TimeScale(other.m_TimeScale) {}

void TweenBase::setFactor(float factor) { m_Factor = Engine::Mathf::Clamp01(factor); }

// Keeps the current factor, so a run can turn round midway; call ResetToBeginning() afterwards to
// start from the end that matches the new direction. A duration of 0.5 gives a speed of 2 or -2
// per second. A pending onComplete is replaced without being called.
void TweenBase::Begin(bool isForward, System::Action<> onComplete) {
  m_OnTweenEndOnce = std::move(onComplete);
  m_IsFirstUpdate = true;
  m_DelayRemain = m_DelayBase + m_DelayOffset;
  const float duration = m_DurationBase + m_DurationOffset;
  m_FactorDeltaPerSecond = (isForward ? 1.0f : -1.0f) * (duration > 0.0f ? 1.0f / duration : 1.0f);
  setEnabled(true);
}

void TweenBase::ResetToBeginning() {
  m_Factor = m_FactorDeltaPerSecond < 0.0f ? 1.0f : 0.0f;
  Sample();
}

// Moves to the far end without writing the value. With style Once, the next OnUpdate() samples it
// and reports the end.
void TweenBase::Skip() {
  m_DelayRemain = 0.0f;
  m_Factor = m_FactorDeltaPerSecond > 0.0f ? 1.0f : 0.0f;
}

// Ends the run where it stands, without calling the end handlers.
void TweenBase::Stop() {
  setEnabled(false);
  m_FactorDeltaPerSecond = 0.0f;
}

// Four parabolic arcs that meet near 1, with low points at 0, 0.75, 0.9375 and 0.984375. For t =
// 0.5 the second arc gives 7.5625 * 0.045454^2 + 0.75, about 0.7656.
float TweenBase::Bounce(float t) {
  if (t < 0.363636f) return 7.5625f * t * t;
  if (t < 0.727272f) {
    t -= 0.545454f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 0.90909f) {
    t -= 0.818181f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 0.9545454f;
  return 7.5625f * t * t + 0.984375f;
}

float TweenBase::Ease(Tween::Method method, float t) {
  t = Engine::Mathf::Clamp01(t);
  switch (method) {
    case Tween::Method::EaseIn:
    case Tween::Method::EaseOut:
      return 1.0f - Sin(kHalfPI * (1.0f - t));
    case Tween::Method::EaseInOut:
      return t - Sin(k2PI * t) / k2PI;
    case Tween::Method::BounceIn:
      return Bounce(t);
    case Tween::Method::BounceOut:
      return 1.0f - Bounce(1.0f - t);
    default:
      return t;
  }
}

void TweenBase::Sample() {
  float t = Ease(m_Method, m_Factor);
  if (m_FactorCurve) t = m_FactorCurve->Evaluate(t);
  UpdateValue(t);
}

// A settings object that is not alive is still stored, but the current values stay. Delay and
// speed are worked out in Begin(), so a new delay or duration does not retime a run already under
// way.
void TweenBase::ApplySettings(TweenSettings* settings) {
  m_Settings = settings;
  if (!Engine::IsAlive(settings)) return;
  m_Method = settings->Method;
  m_Style = settings->Style;
  m_UsesRealTime = settings->UsesRealTime;
  m_DelayBase = settings->DelayBase;
  m_DurationBase = settings->DurationBase;
  m_FactorCurve = settings->FactorCurve;
}

void TweenBase::OnUpdate(float deltaTime) {
  if (m_FactorDeltaPerSecond == 0.0f) return;
  float dt = m_UsesRealTime ? Engine::Time::unscaledDeltaTime() : deltaTime;
  dt *= m_TimeScale;
  m_DelayRemain -= dt;
  // The step that uses up the delay goes on with its full dt, not just the part left over.
  if (m_DelayRemain > 0.0f) return;

  // Handlers may destroy the tween; the step ends there.
  const Engine::ObjectId self = WeakId();
  if (m_IsFirstUpdate) {
    m_IsFirstUpdate = false;
    if (m_OnTweenBegin) {
      m_OnTweenBegin.Invoke();
      if (!Engine::ObjectDB::IsAlive(self)) return;
    }
  }

  if (m_DurationBase + m_DurationOffset > 0.0f) {
    m_Factor += dt * m_FactorDeltaPerSecond;
  } else {
    m_Factor += m_FactorDeltaPerSecond;  // a zero duration covers the range in one step
  }

  switch (m_Style) {
    case Tween::Style::Once:
      // The run ends at the end it runs towards: a forward run that has not moved yet (a
      // frame without time) goes on.
      if ((m_FactorDeltaPerSecond > 0.0f && m_Factor >= 1.0f) || (m_FactorDeltaPerSecond < 0.0f && m_Factor <= 0.0f)) {
        m_Factor = m_Factor <= 0.0f ? 0.0f : 1.0f;
        Sample();
        // Disabling and clearing the speed come before the end handlers, so these lines cannot
        // undo a Begin() made from one of them.
        setEnabled(false);
        m_FactorDeltaPerSecond = 0.0f;
        m_OnTweenEnd.Call();
        if (!Engine::ObjectDB::IsAlive(self)) return;
        ActionUtils::CallOnce(m_OnTweenEndOnce);
        return;
      }
      break;
    case Tween::Style::Loop:
      // Keeps the overshoot: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 is left alone, so
      // the end value can be shown.
      if (m_Factor > 1.0f || m_Factor < 0.0f) m_Factor -= std::floor(m_Factor);
      break;
    case Tween::Style::PingPong:
      if (m_Factor > 1.0f) {
        // Reflects the overshoot and reverses: 1.25 becomes 0.75 moving down. Below zero, -0.25
        // becomes 0.25 moving up.
        m_Factor = 1.0f - (m_Factor - std::floor(m_Factor));
        m_FactorDeltaPerSecond = -m_FactorDeltaPerSecond;
      } else if (m_Factor < 0.0f) {
        m_Factor = -m_Factor - std::floor(-m_Factor);
        m_FactorDeltaPerSecond = -m_FactorDeltaPerSecond;
      }
      break;
    default:
      break;
  }

  Sample();
  if (!Engine::ObjectDB::IsAlive(self)) return;  // a kind's value write may run user code
  if (m_OnTweening) m_OnTweening.Invoke();
}

void TweenBase::Start() {
  if (m_UpdatesSmoothly) {
    RoutineManager::UpdateSmooth(this);
  } else {
    RoutineManager::Update(this);
  }
  DoStart();
}

void TweenBase::OnEnable() {
  // The idle check keeps enabling from restarting a run, which matters because Begin() itself
  // enables the tween.
  if (m_BeginsOnEnable && IsIdle()) Begin(true, nullptr);
  DoOnEnable();
}

void TweenBase::OnDestroy() {
  // Runs first, while the handlers, curve and settings are still in place for the derived class.
  DoOnDestroy();
  m_OnTweenBegin = nullptr;
  m_OnTweening = nullptr;
  m_OnTweenEnd = nullptr;
  m_OnTweenEndOnce = nullptr;
  m_FactorCurve = nullptr;
  m_Settings = nullptr;
}

}  // namespace Fenlow
