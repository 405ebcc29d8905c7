/*
 * Fills an image between two ratios and strings such fills together to move a value across levels.
 * Prepare fixes the range and the start, Play queues a fill for each level plus a step at each
 * full or empty bar, and the queue ends in Complete, which calls the caller back. While a fill
 * runs, the tween reports back through OnTweening, so the public fraction follows the image.
 */
#include "tarsk/ui/controls/Gauges.h"

#include <algorithm>

namespace Tarsk {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

Engine::Image* TweenGauge::GaugeImage() {
  // Looked up on first use. Without an image, Value reads 0 and SetValue does nothing.
  if (!m_Image) m_Image = GetComponent<Engine::Image>();
  return m_Image.Get();
}

float TweenGauge::Value() {
  Engine::Image* image = GaugeImage();
  return image != nullptr ? Clamp01(image->fillAmount()) : 0.0f;
}

void TweenGauge::SetValue(float value) {
  if (Engine::Image* image = GaugeImage()) image->setFillAmount(Clamp01(value));
}

void TweenGauge::SetFrom(float v) { m_From = Clamp01(v); }
void TweenGauge::SetTo(float v) { m_To = Clamp01(v); }

// Linear in progress: from 0.2 to 0.8, progress 0.5 fills 0.5. A start above the end empties the
// image instead.
void TweenGauge::UpdateValue(float progress) { SetValue(m_From + Clamp01(progress) * (m_To - m_From)); }

TweenGauge* CircularGauge::Gauge() {
  if (!m_TweenGauge) {
    m_TweenGauge = GetComponent<TweenGauge>();
    if (!m_TweenGauge) m_TweenGauge = sceneObject()->AddComponent<TweenGauge>();
  }
  return m_TweenGauge.Get();
}

// Reached from both Start and Prepare, so a gauge can play before its Start; the flag keeps the
// hook from being set twice.
void CircularGauge::Initialize() {
  if (m_IsInitialized) return;
  m_IsInitialized = true;
  Gauge()->setOnTweening(Action::Bind(this, &CircularGauge::OnTweening));
}

void CircularGauge::OnTweening() {
  ValueFraction = Gauge()->Value();
  OnPlaying.Call();
}

void CircularGauge::SetValue(UnionValue value) {
  const UnionValue v = value.Clamp(ValueMin, ValueMax);
  ValueInt = v.integer;
  ValueFraction = v.fraction;
  Gauge()->SetValue(v.fraction);
}

void CircularGauge::Prepare(UnionValue valueFrom, int valueMin, int valueMax) {
  Initialize();
  // Drops the steps of an earlier play before the range they were built for changes.
  m_PlayTask.Clear();
  ValueMin = valueMin;
  ValueMax = valueMax;
  m_ValueFrom = valueFrom.Clamp(ValueMin, ValueMax);
  ValueInt = m_ValueFrom.integer;
  SetValue(m_ValueFrom);
}

void CircularGauge::Play(UnionValue valueFrom, UnionValue valueTo, int valueMin, int valueMax, Action onComplete) {
  Prepare(valueFrom, valueMin, valueMax);
  Play(valueTo, std::move(onComplete));
}

// Starts from the value last given to Prepare, not from where an earlier play ended, so call
// Prepare first. If both ends are equal after clamping, onComplete runs at once without a tween.
void CircularGauge::Play(UnionValue valueTo, Action onComplete) {
  m_PlayTask.Clear();
  m_ValueTo = valueTo.Clamp(ValueMin, ValueMax);
  if (m_ValueTo == m_ValueFrom) {
    onComplete.Call();
    return;
  }
  m_OnPlayComplete = std::move(onComplete);
  if (m_ValueTo > m_ValueFrom) {
    Increase();
  } else {
    Decrease();
  }
}

// From level 0 at 0.25 to level 1 at 0.5 with ValueMax 3, the bar fills 0.25 to 1, OnReachTop is
// called with ValueInt 1, then it fills 0 to 0.5.
void CircularGauge::Increase() {
  const UnionValue from = m_ValueFrom, to = m_ValueTo;
  const float target = to.integer < ValueMax ? to.fraction : 1.0f;
  m_PlayTask = Fenlow::StepTask();
  Engine::Ref<CircularGauge> self(this);
  for (int v = from.integer; v <= to.integer; ++v) {
    const float s = v == from.integer ? from.fraction : 0.0f;
    const float e = v == to.integer ? target : 1.0f;
    // Reaching the top level plays no further bar: from level 0 at 0.5 to level 2 with ValueMax 2,
    // levels 0 and 1 fill up, and the second OnReachTop already leaves ValueInt at 2.
    if (v == to.integer && v >= ValueMax && e >= 1.0f) break;
    m_PlayTask.Push(Fenlow::TaskSequence::Task([self, v, s, e](Action next) {
      if (!self) return;
      self->ValueInt = v;
      self->Segment(s, e, next);
    }));
    if (e >= 1.0f) {
      m_PlayTask.Push(Action([self, v] {
        if (!self) return;
        self->ValueFraction = 0;
        self->ValueInt = v + 1;
        self->OnReachTop.Call();
      }));
    }
  }
  m_PlayTask.Process(Action::Bind(this, &CircularGauge::Complete));
}

// The mirror of Increase: from level 2 at 0.5 to level 1 at 0.25 with ValueMin 0, the bar empties
// 0.5 to 0, OnReachBottom is called with ValueInt 1, then it falls from 1 to 0.25.
void CircularGauge::Decrease() {
  const UnionValue from = m_ValueFrom, to = m_ValueTo;
  const float target = from.integer > ValueMin ? to.fraction : 0.0f;
  m_PlayTask = Fenlow::StepTask();
  Engine::Ref<CircularGauge> self(this);
  for (int v = from.integer; v >= to.integer; --v) {
    const float s = v == from.integer ? from.fraction : 1.0f;
    const float e = v == to.integer ? target : 0.0f;
    m_PlayTask.Push(Fenlow::TaskSequence::Task([self, v, s, e](Action next) {
      if (!self) return;
      self->ValueInt = v;
      self->Segment(s, e, next);
    }));
    if (e <= 0.0f) {
      m_PlayTask.Push(Action([self, v] {
        if (!self) return;
        self->ValueInt = v - 1;
        self->OnReachBottom.Call();
      }));
    }
  }
  m_PlayTask.Process(Action::Bind(this, &CircularGauge::Complete));
}

void CircularGauge::Segment(float s, float e, const Action& next) {
  s = Clamp01(s);
  e = Clamp01(e);
  TweenGauge* gauge = Gauge();
  // A fill of no length goes straight to the next step instead of spending a tween's duration on
  // standing still.
  if (e - s == 0.0f) {
    ValueFraction = e;
    gauge->SetValue(e);
    next.Call();
    return;
  }
  ValueFraction = s;
  gauge->SetFrom(s);
  gauge->SetTo(e);
  gauge->BeginForward(next);
  gauge->ResetToBeginning();
}

void CircularGauge::Complete() {
  // Moved out before the call, so a callback that starts another Play keeps the new completion it
  // stores.
  const Action done = std::move(m_OnPlayComplete);
  m_OnPlayComplete = nullptr;
  done.Call();
}

// Jumps to the target: the queue is dropped first, so OnReachTop and OnReachBottom stay silent for
// the levels left out, but the completion callback still runs.
void CircularGauge::Skip() {
  m_PlayTask.Clear();
  Gauge()->Pause();
  SetValue(m_ValueTo);
  Complete();
}

// Drops the queue and the callbacks without calling them, which also releases what they captured.
void CircularGauge::OnDestroy() {
  m_TweenGauge = nullptr;
  m_PlayTask.Clear();
  m_OnPlayComplete = nullptr;
  OnReachTop = nullptr;
  OnReachBottom = nullptr;
  OnPlaying = nullptr;
}

LUMEVA_COMPONENT_DEFINE(TweenGauge, "Tarsk.TweenGauge", m_Image, m_From, m_To);
LUMEVA_COMPONENT_DEFINE(CircularGauge, "Tarsk.CircularGauge", m_TweenGauge);

}  // namespace Tarsk
