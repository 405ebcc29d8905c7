/*
 * Runs the two kinds of option row, one number-based and one slider-based. The numeric row hands
 * ranges and stepping to a regulator and turns its change callback into text and OnValueChanged.
 * The slider row does its own stepping: buttons move the slider, and the slider's change handler
 * writes the text, notifies and updates the button locks. A held button repeats through a chain of
 * timed waits that continues while a flag stays set, and the release relay clears that flag.
 */
#include "lumeva/options/OptionControls.h"

#include <charconv>

#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

namespace {
void PlayStepSound() { Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::OptionScene::Se::Slider)); }
}  // namespace

// --- numeric row ---

void OptionSettingValueUI::Initialize(const Settings& settings, std::optional<int> initValue) {
  // Stored before the regulator is set up, because UpdateTextUI takes the unit from m_Settings and
  // the default button takes BaseValue from it.
  m_Settings = settings;
  // The callbacks hold this reference and test it on every call, so one that fires after the row
  // is gone does nothing.
  const Engine::Ref<OptionSettingValueUI> self(this);
  if (m_DefaultButton) m_DefaultButton->SetOnClick([self] {
    if (self) self->SetDefaultValue();
  });
  if (!m_ButtonValueRegulator) return;
  // Attached before Setup, so a value reported during Setup already reaches the text and the
  // listeners.
  m_ButtonValueRegulator->OnChangeValue = System::Action<int>([self](int value) {
    if (!self) return;
    self->UpdateTextUI(static_cast<float>(value));
    self->OnValueChanged.Call(value);
  });
  m_ButtonValueRegulator->OnTouchChangeValue = System::Action<>(&PlayStepSound);
  Tarsk::ButtonValueRegulator::Settings r;
  r.MinValue = settings.MinValue;
  r.DeltaValue = settings.DeltaValue;
  r.DeltaDeltaValue = settings.DeltaDeltaValue;
  r.MaxValue = settings.MaxValue;
  r.IsCircularRange = settings.IsCircularRange;
  r.LocksButtonOnLimit = settings.LocksButtonOnLimit;
  r.LocksButtonWithGrayout = settings.LocksButtonWithGrayout;
  r.LongPressDeltaValue = settings.LongPressDeltaValue;
  m_ButtonValueRegulator->Setup(r, initValue, true);
}

int OptionSettingValueUI::GetValue() const { return m_ButtonValueRegulator ? m_ButtonValueRegulator->Value() : 0; }

void OptionSettingValueUI::SetValue(int value) {
  if (m_ButtonValueRegulator) m_ButtonValueRegulator->SetValue(value, true);
}

std::string OptionSettingValueUI::FormatValue(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void OptionSettingValueUI::UpdateTextUI(float value) {
  if (m_CurrentNumText) m_CurrentNumText->SetText(FormatValue(value) + m_Settings.EndText);
}

// --- slider row ---

void OptionSliderUI::Awake() { Wire(); }

// Clears the listeners and the repeat flag as well as the pending wait, so no further step is
// booked.
void OptionSliderUI::OnDestroy() {
  OnValueChanged = nullptr;
  DefaultButtonEvent = nullptr;
  OnPointerUp = nullptr;
  m_IsCorutine = false;
  m_IsLocksButtonOnLimit = false;
  m_coroutine.Dispose();
}

// Sets the range and the default but not the current value; that comes through SliderValue. The
// lock state is worked out last, since it needs both the new range and the flag.
void OptionSliderUI::Initialize(const Settings& settings) {
  m_BaseValue = settings.BaseValue;
  if (m_Slider) {
    m_Slider->setWholeNumbers(true);
    m_Slider->setMinValue(static_cast<float>(settings.MinValue));
    m_Slider->setMaxValue(static_cast<float>(settings.MaxValue));
  }
  m_IsLocksButtonOnLimit = settings.LocksButtonOnLimit;
  OnApplyLockButtons();
}

// The guard matters because the slider handler is added with +=; a second pass would notify twice
// per change. m_BaseValue is read at the press, so wiring may come before Initialize.
void OptionSliderUI::Wire() {
  if (m_Wired) return;
  m_Wired = true;
  const Engine::Ref<OptionSliderUI> self(this);
  if (m_Slider) m_Slider->onValueChanged += System::Action<float>([self](float value) {
    if (!self) return;
    self->WriteText(value);
    self->OnValueChanged.Call(value);
    self->OnApplyLockButtons();
  });
  if (m_DefaultButton) m_DefaultButton->SetOnClick([self] {
    if (!self || !self->m_Slider) return;
    const float base = static_cast<float>(self->m_BaseValue);
    // The slider stays silent when its value does not change. With a base of 70 and the slider
    // already at 70, the listeners are called directly, so a press on the default button is still
    // reported.
    if (self->m_Slider->value() == base) self->OnValueChanged.Call(base);
    else self->m_Slider->setValue(base);
    self->OnApplyLockButtons();
    self->DefaultButtonEvent.Call();
  });
  const auto wire = [&](Tarsk::ButtonEvent* button, int delta) {
    if (!button) return;
    // Captures self and delta by copy, since the handler outlives this function's locals.
    button->SetOnClick([self, delta] {
      if (self) self->Step(delta);
    });
    button->SetOnLongPress([self, delta] {
      if (self) self->StartLongPress(delta);
    });
  };
  wire(m_PlusButton.Get(), 1);
  wire(m_MinusButton.Get(), -1);
}

// Text and OnValueChanged follow from the slider's own handler. The sound plays even if the value
// did not move.
void OptionSliderUI::Step(int delta) {
  if (m_Slider) m_Slider->setValue(m_Slider->value() + static_cast<float>(delta));
  PlayStepSound();
  OnApplyLockButtons();
}

// One step every 0.1 s while held; a release during a wait still lets the next step happen.
void OptionSliderUI::StartLongPress(int delta) {
  // Drops a wait left from an earlier hold, so two repeat chains never run side by side.
  m_coroutine.Dispose();
  m_IsCorutine = true;
  const Engine::Ref<OptionSliderUI> self(this);
  struct Loop {
    static void Next(Engine::Ref<OptionSliderUI> self, int delta) {
      Fenlow::CoroutineManager::CallWaitForSeconds(&self->m_coroutine, self.Get(), kRepeatInterval, [self, delta] {
        if (!self) return;
        self->Step(delta);
        // The row is tested again because Step calls outside listeners, which may have destroyed
        // it.
        if (self && self->m_IsCorutine) Next(self, delta);
      });
    }
  };
  Loop::Next(self, delta);
}

// Clears only the flag and leaves the pending wait alone. The release is reported even if no
// repeat was running.
void OptionSliderUI::StopLongPressAction() {
  m_IsCorutine = false;
  OnPointerUp.Call();
}

void OptionSliderRelease::OnPointerUp(Engine::PointerEventData&) {
  if (!m_Row) return;
  if (m_StopsRepeat) m_Row->StopLongPressAction();
  else m_Row->OnPointerUp.Call();
}

float OptionSliderUI::SliderValue() const { return m_Slider ? m_Slider->value() : 0.0f; }

// The text is written here as well because an unchanged value fires no handler. A changed one
// does, so setting the value from code also reaches OnValueChanged.
void OptionSliderUI::SliderValue(float value) {
  WriteText(value);
  if (m_Slider) m_Slider->setValue(value);
  OnApplyLockButtons();
}

void OptionSliderUI::WriteText(float value) {
  if (m_CurrentValueText) m_CurrentValueText->SetText(OptionSettingValueUI::FormatValue(value));
}

// With a range of 0 to 100, a value of 100 disables and greys plus while minus stays usable; at 0
// it is the reverse. Without the lock setting the buttons are left as they are.
void OptionSliderUI::OnApplyLockButtons() {
  if (!m_IsLocksButtonOnLimit || !m_Slider) return;
  const float v = m_Slider->value();
  if (m_PlusButton) {
    m_PlusButton->SetEnable(v < m_Slider->maxValue());
    m_PlusButton->SetGrayout(!(v < m_Slider->maxValue()));
  }
  if (m_MinusButton) {
    m_MinusButton->SetEnable(v > m_Slider->minValue());
    m_MinusButton->SetGrayout(!(v > m_Slider->minValue()));
  }
}

LUMEVA_COMPONENT_DEFINE(OptionSettingValueUI, "Lumeva.OptionSettingValueUI", m_ButtonValueRegulator, m_CurrentNumText,
                        m_DefaultButton, m_Settings);
// Runtime state such as m_BaseValue, m_IsCorutine and m_Wired is not in this list; Initialize,
// Wire and the repeat set it.
LUMEVA_COMPONENT_DEFINE(OptionSliderUI, "Lumeva.OptionSliderUI", m_Slider, m_CurrentValueText, m_DefaultButton,
                        m_PlusButton, m_MinusButton, m_DefaultSliderValue);
LUMEVA_COMPONENT_DEFINE(OptionSliderRelease, "Lumeva.OptionSliderRelease", m_Row, m_StopsRepeat);
// The names must match the member declarations letter for letter, including
// m_RhythmIconSpeed_Expart and m_RhythmIconsPositon.
LUMEVA_COMPONENT_DEFINE(OptionUiSettings, "Lumeva.OptionUiSettings", m_RhythmIconSpeed_Normal, m_RhythmIconSpeed_Hard,
                        m_RhythmIconSpeed_Expart, m_RhythmIconSpeed_Master, m_TapTiming_Left, m_TapTiming_Right,
                        m_TapTiming_Center, m_RhythmIconSize, m_RhythmIconsPositon, m_RhythmStartIconPosition,
                        m_RhythmLaneLength, m_TapEffectSize, m_LongPressLineDepth, m_LiveMovieBrightness, m_ComboUISize,
                        m_ComboUITransparent, m_InputResultSize, m_InputResultTransparent, m_LiveMusicVolume,
                        m_LiveSEVolume, m_LiveTapSEVolume, m_LiveVoiceVolume, m_LiveSePreviewSoundId,
                        m_LiveVoicePreviewVoiceType, m_Lane, m_LaneBrightness, m_TapEffect, m_LiveSE, m_BgmVolume,
                        m_SeVolume, m_VoiceVolume, m_SePreviewSoundId, m_VoicePreviewVoiceType);

}  // namespace Lumeva
