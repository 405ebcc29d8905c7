#pragma once
// The option rows: the numeric row (an integer with step buttons, long-press repeat, optional
// wrap-around and a default button), the volume slider row (slider, plus and minus with
// repeat, default button) and the settings they are made from (`OptionUiSettings`, one
// component of the options scene holding every row's range, steps and default). A slider row
// learns of a lifted finger through `OptionSliderRelease` relays on its plus, minus and slider.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/controls/Slider.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/widgets/ButtonValueRegulator.h"

namespace Lumeva {

class OptionSettingValueUI : public Fenlow::RectTransformBehaviour {
 public:
  struct Settings {
    std::int32_t MinValue = 0;
    std::int32_t DeltaValue = 1;
    std::int32_t DeltaDeltaValue = 10;
    std::int32_t LongPressDeltaValue = 1;
    std::int32_t MaxValue = 100;
    std::int32_t BaseValue = 0;
    std::int32_t DecimalDigit = 0;
    std::string EndText;
    bool IsCircularRange = false;
    bool LocksButtonOnLimit = false;
    bool LocksButtonWithGrayout = false;
    LUMEVA_STRUCT_FIELDS(Settings, MinValue, DeltaValue, DeltaDeltaValue, LongPressDeltaValue, MaxValue, BaseValue,
                         DecimalDigit, EndText, IsCircularRange, LocksButtonOnLimit, LocksButtonWithGrayout);
  };

  void Initialize(const Settings& settings, std::optional<int> initValue = std::nullopt);
  int GetValue() const;
  // Sets the value and notifies, also when it is unchanged.
  void SetValue(int value);
  void SetDefaultValue() { SetValue(m_Settings.BaseValue); }
  // The shortest text that reads back as the same single-precision value, then the unit.
  void UpdateTextUI(float value);
  static std::string FormatValue(float value);
  const Settings& CurrentSettings() const { return m_Settings; }
  Tarsk::ButtonValueRegulator* Regulator() const { return m_ButtonValueRegulator.Get(); }
  Tarsk::TextMeshUI* ValueText() const { return m_CurrentNumText.Get(); }
  Tarsk::ButtonEvent* DefaultButton() const { return m_DefaultButton.Get(); }

  System::Action<int> OnValueChanged;

 protected:
  void OnDestroy() override { OnValueChanged = nullptr; }

 private:
  Engine::Ref<Tarsk::ButtonValueRegulator> m_ButtonValueRegulator;
  Engine::Ref<Tarsk::TextMeshUI> m_CurrentNumText;
  Engine::Ref<Tarsk::ButtonEvent> m_DefaultButton;
  Settings m_Settings;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionSettingValueUI);
};

class OptionSliderUI : public Fenlow::RectTransformBehaviour {
 public:
  struct Settings {
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 100;
    std::int32_t BaseValue = 70;
    bool LocksButtonOnLimit = true;
    LUMEVA_STRUCT_FIELDS(Settings, MinValue, MaxValue, BaseValue, LocksButtonOnLimit);
  };
  static constexpr float kRepeatInterval = 0.1f;

  void Initialize(const Settings& settings);
  float SliderValue() const;
  // Writes the text and sets the slider; the slider notifies only a changed value.
  void SliderValue(float value);
  // Ends a long-press repeat and reports the release (OnPointerUp).
  void StopLongPressAction();
  Engine::Slider* Slider() const { return m_Slider.Get(); }
  Tarsk::ButtonEvent* PlusButton() const { return m_PlusButton.Get(); }
  Tarsk::ButtonEvent* MinusButton() const { return m_MinusButton.Get(); }
  Tarsk::ButtonEvent* DefaultButton() const { return m_DefaultButton.Get(); }
  Tarsk::TextMeshUI* ValueText() const { return m_CurrentValueText.Get(); }
  bool IsRepeating() const { return m_IsCorutine; }

  System::Action<float> OnValueChanged;
  System::Action<> DefaultButtonEvent;
  System::Action<> OnPointerUp;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Wire();
  void Step(int delta);
  void StartLongPress(int delta);
  void OnApplyLockButtons();
  void WriteText(float value);

  Engine::Ref<Engine::Slider> m_Slider;
  Engine::Ref<Tarsk::TextMeshUI> m_CurrentValueText;
  Engine::Ref<Tarsk::ButtonEvent> m_DefaultButton;
  Engine::Ref<Tarsk::ButtonEvent> m_PlusButton;
  Engine::Ref<Tarsk::ButtonEvent> m_MinusButton;
  float m_DefaultSliderValue = 70.0f;
  std::int32_t m_BaseValue = 0;
  bool m_IsCorutine = false;
  bool m_IsLocksButtonOnLimit = false;
  bool m_Wired = false;
  Fenlow::CoroutineShell m_coroutine;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionSliderUI);
};

// The pointer-up of a slider row's part. On the plus and minus buttons it ends the row's
// long-press repeat and reports the release (`StopLongPressAction`); on the slider
// (`m_StopsRepeat` off) it only reports the release. Without a row set it takes the nearest one
// on the object or its parents when it starts.
class OptionSliderRelease : public Fenlow::RectTransformBehaviour, public Engine::IPointerUpHandler {
 public:
  OptionSliderUI* Row() const { return m_Row.Get(); }
  void OnPointerUp(Engine::PointerEventData&) override;

 protected:
  void Start() override {
    if (!m_Row) m_Row = GetComponentInParent<OptionSliderUI>(true);
  }

 private:
  Engine::Ref<OptionSliderUI> m_Row;
  bool m_StopsRepeat = true;
  LUMEVA_COMPONENT_DECLARE(OptionSliderRelease);
};

// The ranges, steps and defaults of every option row.
class OptionUiSettings : public Engine::Behaviour {
 public:
  using Value = OptionSettingValueUI::Settings;
  using Slider = OptionSliderUI::Settings;

  Value m_RhythmIconSpeed_Normal, m_RhythmIconSpeed_Hard, m_RhythmIconSpeed_Expart, m_RhythmIconSpeed_Master;
  Value m_TapTiming_Left, m_TapTiming_Right, m_TapTiming_Center;
  Value m_RhythmIconSize, m_RhythmIconsPositon, m_RhythmStartIconPosition, m_RhythmLaneLength;
  Value m_TapEffectSize, m_LongPressLineDepth, m_LiveMovieBrightness;
  Value m_ComboUISize, m_ComboUITransparent, m_InputResultSize, m_InputResultTransparent;
  Slider m_LiveMusicVolume, m_LiveSEVolume, m_LiveTapSEVolume, m_LiveVoiceVolume;
  std::uint32_t m_LiveSePreviewSoundId = 0;
  Tarsk::SYSTEM_VOICE_TYPE m_LiveVoicePreviewVoiceType = Tarsk::SYSTEM_VOICE_TYPE::LOGO;
  Value m_Lane, m_LaneBrightness, m_TapEffect, m_LiveSE;
  Slider m_BgmVolume, m_SeVolume, m_VoiceVolume;
  std::uint32_t m_SePreviewSoundId = 0;
  Tarsk::SYSTEM_VOICE_TYPE m_VoicePreviewVoiceType = Tarsk::SYSTEM_VOICE_TYPE::LOGO;

  LUMEVA_COMPONENT_DECLARE(OptionUiSettings);
};

}  // namespace Lumeva
