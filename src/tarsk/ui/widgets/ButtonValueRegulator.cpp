/*
 * Turns button clicks, held buttons and direct sets into a signed delta, and passes them all
 * through UpdateValue, which applies the range, locks buttons and notifies. User input goes
 * through Touch, which also reports the touch itself, while Setup and SetValue force the update
 * even when the value stays the same. The held-button repeat lives in m_coroutine, which a
 * pointer-up, a new long press or destruction disposes.
 */
#include "tarsk/ui/widgets/ButtonValueRegulator.h"

#include <algorithm>

#include "fenlow/runtime/CoroutineManager.h"

namespace Tarsk {

void ButtonValueRegulator::Start() {
  const Engine::Ref<ButtonValueRegulator> self(this);
  // Deltas to an end are taken at the click, from the value then.
  const auto wire = [&](ButtonEvent* button, auto delta) {
    if (button == nullptr) return;
    button->SetOnClick([self, delta] {
      if (self) self->Touch(delta(*self.Get()));
    });
  };
  using R = const ButtonValueRegulator&;
  // Widened before subtracting, since the distance can exceed 32 bits: from 2000000000 to
  // -2000000000 it is -4000000000.
  wire(m_MinButton.Get(), [](R r) { return std::int64_t{r.m_Settings.MinValue} - r.m_Value; });
  wire(m_MinusMinusButton.Get(), [](R r) { return -std::int64_t{r.m_Settings.DeltaDeltaValue}; });
  wire(m_MinusButton.Get(), [](R r) { return -std::int64_t{r.m_Settings.DeltaValue}; });
  wire(m_PlusButton.Get(), [](R r) { return std::int64_t{r.m_Settings.DeltaValue}; });
  wire(m_PlusPlusButton.Get(), [](R r) { return std::int64_t{r.m_Settings.DeltaDeltaValue}; });
  wire(m_MaxButton.Get(), [](R r) { return std::int64_t{r.m_Settings.MaxValue} - r.m_Value; });
  if (m_MinusLongPressButton) m_MinusLongPressButton->SetOnLongPress([self] {
    if (self) self->StartLongPress(-self->m_Settings.LongPressDeltaValue);
  });
  if (m_PlusLongPressButton) m_PlusLongPressButton->SetOnLongPress([self] {
    if (self) self->StartLongPress(self->m_Settings.LongPressDeltaValue);
  });
}

void ButtonValueRegulator::OnDestroy() {
  OnChangeValue = nullptr;
  OnTouchMinValue = nullptr;
  OnTouchMaxValue = nullptr;
  m_coroutine.Dispose();
}

void ButtonValueRegulator::Setup(const Settings& settings, std::optional<int> initValue, bool withNotifies) {
  // Stored first because SetValue limits the value by m_Settings.
  m_Settings = settings;
  SetValue(initValue.value_or(settings.MinValue), withNotifies);
}

void ButtonValueRegulator::SetValue(int value, bool withNotifies) {
  // Forced, so the locks are recomputed for new settings even at an equal value. A circular range
  // treats a value outside it like a step: 12 in 0..10 becomes 0, not 10.
  UpdateValue(std::int64_t{value} - m_Value, withNotifies, true);
}

void ButtonValueRegulator::OnPointerUp() { m_coroutine.Dispose(); }

void ButtonValueRegulator::Touch(std::int64_t delta) {
  UpdateValue(delta, true, false);
  // Runs even when the value could not move, for example on a plus click at the maximum.
  OnTouchChangeValue.Call();
}

void ButtonValueRegulator::StartLongPress(int deltaValue) {
  // Ends a repeat still running from the other button, so one step size is active at a time. The
  // first step comes after one interval, not at once.
  m_coroutine.Dispose();
  Repeat(deltaValue);
}

void ButtonValueRegulator::Repeat(int deltaValue) {
  const Engine::Ref<ButtonValueRegulator> self(this);
  Fenlow::CoroutineManager::CallWaitForSeconds(&m_coroutine, this, kRepeatInterval, [self, deltaValue] {
    if (!self) return;
    self->Touch(deltaValue);
    // Checked again because a handler called by Touch may have destroyed the object. Each step
    // schedules the next.
    if (self) self->Repeat(deltaValue);
  });
}

// Computed in 64 bits: a step past the 32-bit range clamps instead of wrapping.
void ButtonValueRegulator::UpdateValue(std::int64_t delta, bool withNotifies, bool forceUpdate) {
  const Settings& s = m_Settings;
  std::int64_t n = std::int64_t{m_Value} + delta;
  if (s.IsCircularRange) {
    // The overshoot is dropped: in 0..10, 9 plus 10 gives 0 and 3 minus 10 gives 10. This branch
    // neither locks buttons nor reports the ends.
    if (n < s.MinValue) n = s.MaxValue;
    if (n > s.MaxValue) n = s.MinValue;
    if (n == m_Value && !forceUpdate) return;
    m_Value = static_cast<int>(n);
    if (withNotifies) OnChangeValue.Call(m_Value);
    return;
  }
  // std::clamp needs its upper bound not below the lower one; with a minimum of 5 and a maximum of
  // 0 the value is held at 5.
  n = std::clamp<std::int64_t>(n, s.MinValue, std::max(s.MinValue, s.MaxValue));
  if (n == m_Value && !forceUpdate) return;
  const bool atMin = n == s.MinValue;
  const bool atMax = n == s.MaxValue;
  // Both groups are set each time, so leaving an end unlocks its buttons: in 0..10, reaching 10
  // locks the plus group and stepping to 9 frees it. With equal ends both groups lock.
  for (ButtonEvent* b : {m_MinButton.Get(), m_MinusMinusButton.Get(), m_MinusButton.Get()}) Lock(b, atMin);
  for (ButtonEvent* b : {m_MaxButton.Get(), m_PlusPlusButton.Get(), m_PlusButton.Get()}) Lock(b, atMax);
  m_Value = static_cast<int>(n);
  if (!withNotifies) return;
  OnChangeValue.Call(m_Value);
  if (atMin) OnTouchMinValue.Call();
  if (atMax) OnTouchMaxValue.Call();
}

void ButtonValueRegulator::Lock(ButtonEvent* button, bool locked) const {
  if (button == nullptr || !m_Settings.LocksButtonOnLimit) return;
  if (m_Settings.LocksButtonWithGrayout) {
    button->SetEnable(!locked);
    button->SetGrayout(locked);
  } else {
    button->sceneObject()->SetActive(!locked);
  }
}

LUMEVA_COMPONENT_DEFINE(ButtonValueRegulator, "Tarsk.ButtonValueRegulator", m_MinButton, m_MinusMinusButton,
                        m_MinusButton, m_PlusButton, m_PlusPlusButton, m_MaxButton, m_MinusLongPressButton,
                        m_PlusLongPressButton, m_Settings);
LUMEVA_COMPONENT_DEFINE(ButtonValueRegulatorRelease, "Tarsk.ButtonValueRegulatorRelease", m_Regulator);

}  // namespace Tarsk
