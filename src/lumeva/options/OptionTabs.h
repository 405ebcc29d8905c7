#pragma once
// The tabs of the options dialog. Each edits the dialog's one copy of the option record, writes
// every change into it at once, applies what can be heard or seen (volumes, the sample live,
// the fixed screen) and reports the change (`OnSettingsChange`); only the dialog's OK stores it.

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/options/OptionControls.h"
#include "lumeva/options/OptionLiveSample.h"
#include "lumeva/options/TapTimingAdjustLiveDialog.h"
#include "system/Delegate.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/sound/AudioRouteDetector.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/menus/Dropdown.h"

namespace Lumeva {

using OptionRecord = Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData;

// A volume as stored (0 to 1) from the slider's shown value (0 to 100).
float VolumeFromShown(float shown);

class OptionTabBase : public Fenlow::RectTransformBehaviour {
 public:
  virtual void DoOnDestroy() {}
  virtual void Initialize(OptionRecord* saveData) { m_SaveData = saveData ? saveData : &m_OwnRecord; }
  virtual void PlayMove() {}
  virtual void StopMove() {}
  virtual void Close() {}
  virtual void DoInitialize() {}

  OptionRecord& GetSaveData() const { return *m_SaveData; }
  void SetScrollEnabled(bool enabled);
  void ResetScrollPos();
  static bool IntToBool(int value) { return value == 1; }
  const OptionUiSettings* OptionSettings() const { return m_OptionUiSettings.Get(); }
  void SetOptionSettings(const OptionUiSettings* settings) { m_OptionUiSettings = const_cast<OptionUiSettings*>(settings); }

  System::Action<> OnSettingsChange;
  System::Action<> OnMGLSettingsChange;

 protected:
  void OnDestroy() override;
  void Changed() { OnSettingsChange.Call(); }
  // The settings of a row, or the row's defaults without the settings component.
  template <class T>
  T Setting(T OptionUiSettings::* field) const {
    return m_OptionUiSettings ? m_OptionUiSettings.Get()->*field : T{};
  }
  // A two-way switch: index 1 is on.
  static void SelectBool(Tarsk::ToggleRadio* toggles, bool value) {
    if (toggles) toggles->SelectToggle(value ? 1 : 0);
  }
  static void Select(Tarsk::ToggleRadio* toggles, int value) {
    if (toggles) toggles->SelectToggle(value);
  }
  static void OnToggle(Tarsk::ToggleRadio* toggles, std::function<void(int)> handler);
  // Each slider takes the range of its settings field.
  void InitSliders(std::initializer_list<std::pair<OptionSliderUI*, OptionSliderUI::Settings OptionUiSettings::*>> sliders) const {
    for (const auto& [slider, field] : sliders)
      if (slider) slider->Initialize(Setting(field));
  }
  // A volume slider of tab `self`: each change is stored as a volume (0 to 1) by `change` and
  // reported; the default button and the release run `preview` (none without one).
  template <class Tab>
  static void OnVolumeSlider(const Engine::Ref<Tab>& self, OptionSliderUI* slider, std::function<void(Tab&, float)> change,
                             std::function<void(Tab&)> preview) {
    if (!slider) return;
    slider->OnValueChanged = System::Action<float>([self, change = std::move(change)](float shown) {
      if (!self) return;
      change(*self.Get(), VolumeFromShown(shown));
      static_cast<OptionTabBase&>(*self.Get()).Changed();
    });
    if (!preview) return;
    const System::Action<> run([self, preview] {
      if (self) preview(*self.Get());
    });
    slider->DefaultButtonEvent = run;
    slider->OnPointerUp = run;
  }

  Engine::Ref<Engine::RectTransform> m_ScrollRoot;
  Engine::Ref<Tarsk::ScrollRectUI> m_Scroll;
  Engine::Ref<OptionUiSettings> m_OptionUiSettings;
  OptionRecord m_OwnRecord;
  OptionRecord* m_SaveData = &m_OwnRecord;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionTabBase);
};

class OptionTabLive : public OptionTabBase {
 public:
  void Initialize(OptionRecord* saveData) override;
  void PlayMove() override;
  void StopMove() override;
  void DoInitialize() override;
  void SetLiveLevel(Tarsk::LIVE_LEVEL level);
  // Puts a measured tap timing into the record and the three rows.
  void ApplyMeasuredTapTiming(int value);

  OptionSettingValueUI* SpeedRow(int index) const { return m_SpeedRows()[static_cast<std::size_t>(index)]; }
  OptionSettingValueUI* Row(const char* fieldName) const;
  Tarsk::ToggleRadio* Toggles(const char* fieldName) const;
  OptionLiveSampleController* Preview() const { return m_OptionLiveSampleController.Get(); }
  Lumeva::UI::Dropdown* SpeedDropDown() const { return m_RhythmIconSpeedDropDown.Get(); }
  Tarsk::ButtonEvent* TapTimingButton() const { return m_TapTimingButton.Get(); }
  Tarsk::ButtonEvent* TestLiveButton() const { return m_TestLiveButton.Get(); }
  TapTimingAdjustLiveDialog* PracticeLive() const { return m_PracticeLive.Get(); }
  Tarsk::AudioRouteDetector* AudioRouteDetector() const { return m_AudioRouteDetector.Get(); }

 protected:
  void DoOnDestroy() override {}

 private:
  std::array<OptionSettingValueUI*, 4> m_SpeedRows() const {
    return {m_RhythmIconSpeedNormal.Get(), m_RhythmIconSpeedHard.Get(), m_RhythmIconSpeedExpart.Get(),
            m_RhythmIconSpeedMaster.Get()};
  }
  void ShowSpeedRow(int index);
  void OnSpeedChanged(int level, int value);
  void ApplyMarkerInfo();
  void ShowCenterGroup(Engine::SceneObject* group, bool show);
  void StartAdjustLive();
  void StartAdjustTestLive(int tapTiming);

  Engine::Ref<Lumeva::UI::Dropdown> m_RhythmIconSpeedDropDown;
  Engine::Ref<OptionSettingValueUI> m_RhythmIconSpeedNormal, m_RhythmIconSpeedHard, m_RhythmIconSpeedExpart,
      m_RhythmIconSpeedMaster, m_RhythmIconSize, m_RhythmLaneLength, m_TapEffectSize, m_TapTaimingLeft,
      m_TapTaimingRight, m_TapTaimingCenter;
  Engine::Ref<Tarsk::ButtonEvent> m_TapTaimingDefaultButton;
  Engine::Ref<OptionSettingValueUI> m_LongPressLineDepth;
  Engine::Ref<Tarsk::ToggleRadio> m_SameTimePushLineToggles, m_SliderSameTimePushLineToggles, m_SkillEffectToggles,
      m_SkillEffectTextToggles, m_LiveSmallModeToggles, m_TaimingToggles, m_IconAttenuationSpeedToggles;
  Engine::Ref<OptionSettingValueUI> m_LiveMovieBrightness;
  Engine::Ref<Tarsk::ToggleRadio> m_LightModeToggles, m_LiveMonitorToggles, m_ComboPositionToggles;
  Engine::Ref<OptionSettingValueUI> m_ComboSize, m_ComboTransParent;
  Engine::Ref<Tarsk::ToggleRadio> m_InputResultPositionToggles;
  Engine::Ref<OptionSettingValueUI> m_InputResultSize, m_InputResultTransParent, m_RhythmIconsPositon,
      m_RhythmStartIconPosition;
  Engine::Ref<Tarsk::ToggleRadio> m_LiveFpsToggles;
  Engine::Ref<OptionLiveSampleController> m_OptionLiveSampleController;
  Engine::Ref<Tarsk::ButtonEvent> m_TapTimingButton, m_TestLiveButton;
  Engine::Ref<TapTimingAdjustLiveDialog> m_PracticeLive;
  // Watches where the sound goes while the tab lives (a change re-enables the measurement).
  Engine::Ref<Tarsk::AudioRouteDetector> m_AudioRouteDetector;
  // The groups around the centred displays' size and opacity rows.
  Engine::Ref<Engine::SceneObject> m_ComboCenterGroup, m_InputResultCenterGroup;
  bool m_Wired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionTabLive);
};

class OptionTabVolume : public OptionTabBase {
 public:
  void Initialize(OptionRecord* saveData) override;
  void DoInitialize() override;
  void Close() override;
  void DoOnDestroy() override;
  OptionSliderUI* Slider(int index) const;

 private:
  void PlaySe(int channel, std::uint32_t soundId);
  void PlayVoicePreview(float volume, Tarsk::SYSTEM_VOICE_TYPE type);

  Engine::Ref<OptionSliderUI> m_LiveBgmVolumeSliderUI, m_LiveSeVolumeSliderUI, m_LiveVoiceVolumeSliderUI,
      m_OtherBgmVolumeSliderUI, m_OtherSeVolumeSliderUI, m_OtherVoiceVolumeSliderUI;
  Tarsk::SoundManager::PlayOption m_SePlayOption = Tarsk::SoundManager::DefaultSePlayOption;
  Tarsk::SoundManager::PlaybackHandle m_SePlayback;
  bool m_Wired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionTabVolume);
};

class OptionTabSystem : public OptionTabBase {
 public:
  void Initialize(OptionRecord* saveData) override;
  void DoInitialize() override;
  Tarsk::ToggleRadio* Toggles(int index) const;

 private:
  Engine::Ref<Tarsk::ToggleRadio> m_ScreenFixToggles, m_CheckRemainingBatteryToggles, m_InfoFullRecoveryToggles,
      m_InfoMidnightToggles, m_InfoPaymentAlertToggles, m_BluetoothNotificationToggles, m_HomeSceneBGMoviePlayToggle,
      m_LiveBurstToggles, m_AutoBurstToggles, m_ignoreSkipUrGachaEffToggle;
  bool m_Wired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(OptionTabSystem);
};

// Applies the general (not live) volumes of a record to the sound manager.
void ApplyGeneralVolumes(const OptionRecord& record);

// A tab's sound preview: the previous one stops, then sound `soundId` (none for 0) plays on
// sound-effect channel `channel` through the tab's one playback.
void PlayPreviewSe(Tarsk::SoundManager::PlaybackHandle& playback, Tarsk::SoundManager::PlayOption& option, int channel,
                   std::uint32_t soundId);

}  // namespace Lumeva
