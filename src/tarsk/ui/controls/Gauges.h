#pragma once
// TweenGauge: a tween moving a filled image between two ratios. CircularGauge: drives a tween
// gauge across levels: a value of whole part (level) and fraction is animated one level at a
// time; each full bar starts again from empty (reach top), each empty one from full (reach
// bottom). Every segment takes the tween's whole duration.

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/tween/TweenBase.h"
#include "tarsk/data/model/UnionValue.h"

namespace Tarsk {

class TweenGauge : public Fenlow::TweenBase {
 public:
  float Value();
  void SetValue(float value);
  float From() const { return m_From; }
  void SetFrom(float v);
  float To() const { return m_To; }
  void SetTo(float v);
  void SetBeginFromCurrentValue() override { SetFrom(Value()); }
  void SetEndToCurrentValue() override { SetTo(Value()); }
  Engine::Image* GaugeImage();

 protected:
  void UpdateValue(float progress) override;

 private:
  Engine::Ref<Engine::Image> m_Image;
  float m_From = 0;
  float m_To = 1;

 public:
  LUMEVA_COMPONENT_DECLARE(TweenGauge);
};

class CircularGauge : public Fenlow::RectTransformBehaviour {
 public:
  using Action = System::Action<>;

  Action OnReachTop;
  Action OnReachBottom;
  Action OnPlaying;
  int ValueInt = 0;
  float ValueFraction = 0;
  int ValueMin = 0;
  int ValueMax = 1;

  UnionValue Value() const { return {ValueInt, ValueFraction}; }
  void SetValue(UnionValue value);
  void Prepare(UnionValue valueFrom, int valueMin, int valueMax);
  void Play(UnionValue valueTo, Action onComplete);
  void Play(UnionValue valueFrom, UnionValue valueTo, int valueMin, int valueMax, Action onComplete);
  void Skip();
  void Initialize();
  TweenGauge* Gauge();

 protected:
  void Start() override { Initialize(); }
  void OnDestroy() override;

 private:
  void Increase();
  void Decrease();
  void Segment(float s, float e, const Action& next);
  void Complete();
  void OnTweening();

  UnionValue m_ValueFrom = UnionValue::Zero();
  UnionValue m_ValueTo = UnionValue::One();
  bool m_IsInitialized = false;
  Engine::Ref<TweenGauge> m_TweenGauge;
  Fenlow::StepTask m_PlayTask;
  Action m_OnPlayComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(CircularGauge);
};

}  // namespace Tarsk
