#pragma once
// TweenBase: a component that moves one value of its object from a start value (factor 0)
// to an end value (factor 1) over a duration, after an optional delay, with an easing
// method and an optional easing curve, once, looping or back and forth. Kinds say only
// which value they drive (UpdateValue).
//
// Tweens run on RoutineManager, not on engine frame callbacks: a tween registers on its
// first frame (with the smoothed frame time when UpdatesSmoothly, else the scaled one) and
// is stepped while it is enabled and its object is active. Begin enables the component; a
// finished Once run disables it again, so idle tweens are not stepped.
//
// States: idle (speed 0), delaying (speed set, delay left), playing, paused (speed set,
// component disabled). Handlers may stop, restart or destroy the tween: a step ends where
// the tween has been destroyed.

#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "fenlow/tween/Tween.h"
#include "fenlow/tween/TweenSettings.h"
#include "system/Delegate.h"
#include "system/Event.h"

namespace Fenlow {

class TweenBase : public FenlowBehaviour, public IUpdateRoutine {
 public:
  static constexpr float k2PI = 6.2831855f;

  TweenSettings* Settings() const { return m_Settings.Get(); }

  Tween::Method Method() const { return m_Method; }
  void setMethod(Tween::Method method) { m_Method = method; }
  Tween::Style Style() const { return m_Style; }
  void setStyle(Tween::Style style) { m_Style = style; }
  bool BeginsOnEnable() const { return m_BeginsOnEnable; }
  void setBeginsOnEnable(bool value) { m_BeginsOnEnable = value; }
  bool UsesRealTime() const { return m_UsesRealTime; }
  void setUsesRealTime(bool value) { m_UsesRealTime = value; }
  // Read on the first frame only.
  bool UpdatesSmoothly() const { return m_UpdatesSmoothly; }
  void setUpdatesSmoothly(bool value) { m_UpdatesSmoothly = value; }
  float DelayBase() const { return m_DelayBase; }
  void setDelayBase(float seconds) { m_DelayBase = seconds; }
  float DelayOffset() const { return m_DelayOffset; }
  void setDelayOffset(float seconds) { m_DelayOffset = seconds; }
  float DurationBase() const { return m_DurationBase; }
  void setDurationBase(float seconds) { m_DurationBase = seconds; }
  float DurationOffset() const { return m_DurationOffset; }
  void setDurationOffset(float seconds) { m_DurationOffset = seconds; }
  float TimeScale() const { return m_TimeScale; }
  void setTimeScale(float scale) { m_TimeScale = scale; }
  float FactorDeltaPerSecond() const { return m_FactorDeltaPerSecond; }
  void setFactorDeltaPerSecond(float speed) { m_FactorDeltaPerSecond = speed; }
  // None means no curve.
  const std::shared_ptr<Engine::AnimationCurve>& FactorCurve() const { return m_FactorCurve; }
  void setFactorCurve(std::shared_ptr<Engine::AnimationCurve> curve) { m_FactorCurve = std::move(curve); }

  float Delay() const { return m_DelayBase + m_DelayOffset; }
  float Duration() const { return m_DurationBase + m_DurationOffset; }
  // The setter clamps to 0..1 and applies nothing (the next sample does).
  float Factor() const { return m_Factor; }
  void setFactor(float factor);

  // Replace the begin and per-frame handlers.
  void setOnTweenBegin(System::Action<> handler) { m_OnTweenBegin = std::move(handler); }
  void setOnTweening(System::Action<> handler) { m_OnTweening = std::move(handler); }
  // Adds to the end handlers already set; an empty handler changes nothing.
  void setOnTweenEnd(System::Action<> handler) { m_OnTweenEnd += std::move(handler); }

  bool IsTweening() const { return m_FactorDeltaPerSecond != 0.0f; }
  bool IsTweeningForward() const { return m_FactorDeltaPerSecond > 0.0f; }
  bool IsTweeningReverse() const { return m_FactorDeltaPerSecond < 0.0f; }
  bool IsDelaying() const { return m_FactorDeltaPerSecond != 0.0f && m_DelayRemain > 0.0f; }
  bool IsIdle() const { return m_FactorDeltaPerSecond == 0.0f; }

  // Starts a run from wherever the factor stands (call ResetToBeginning first for a run
  // from the start). onComplete replaces a completion still stored from an earlier run,
  // which is then never called; it runs when this run ends as a Once run.
  void Begin(bool isForward, System::Action<> onComplete = nullptr);
  void BeginForward(System::Action<> onComplete = nullptr) { Begin(true, std::move(onComplete)); }
  void BeginReverse(System::Action<> onComplete = nullptr) { Begin(false, std::move(onComplete)); }
  // Factor 1 when running in reverse, else 0; then Sample.
  void ResetToBeginning();
  // Jumps to the end of the current direction; the next step applies it and ends a Once run.
  void Skip();
  // Disable / enable the component; factor, speed and delay stay.
  void Pause() { setEnabled(false); }
  void Resume() { setEnabled(true); }
  // Idle at once: no end event, and the stored completion is never called.
  void Stop();
  // Applies the current factor through the method and the curve.
  void Sample();

  // Stores the reference; a live asset's values (and its curve object, shared) are copied.
  void ApplySettings(TweenSettings* settings);
  void ReapplySettings() { ApplySettings(m_Settings.Get()); }

  // The step (called by RoutineManager while active and enabled).
  void OnUpdate(float deltaTime) override;

  // The eased value of t (clamped) under `method`; other method values leave t as it is.
  static float Ease(Tween::Method method, float t);
  static float Bounce(float t);

  virtual void SetBeginFromCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

 protected:
  TweenBase();
  // A copy (Instantiate) takes the configuration, with a curve of its own; it starts idle.
  TweenBase(const TweenBase& other);

  virtual void DoOnDestroy() {}
  virtual void DoOnEnable() {}
  virtual void DoStart() {}
  // Writes the eased progress to the driven value.
  virtual void UpdateValue(float progress) = 0;

  void Start() final;
  void OnEnable() final;
  void OnDestroy() final;

 private:
  Engine::Ref<TweenSettings> m_Settings;
  Tween::Method m_Method = Tween::Method::Linear;
  Tween::Style m_Style = Tween::Style::Once;
  std::shared_ptr<Engine::AnimationCurve> m_FactorCurve;
  float m_DelayBase = 0.0f;
  float m_DelayOffset = 0.0f;
  float m_DelayRemain = 0.0f;
  float m_DurationBase = 1.0f;
  float m_DurationOffset = 0.0f;
  bool m_UsesRealTime = false;
  bool m_UpdatesSmoothly = true;
  bool m_BeginsOnEnable = false;
  float m_TimeScale = 1.0f;
  float m_Factor = 0.0f;
  float m_FactorDeltaPerSecond = 0.0f;
  bool m_IsFirstUpdate = false;
  System::Action<> m_OnTweenBegin;
  System::Action<> m_OnTweening;
  System::Event<> m_OnTweenEnd;
  System::Action<> m_OnTweenEndOnce;
};

}  // namespace Fenlow
