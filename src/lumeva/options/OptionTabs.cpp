/*
 * Runs the live, volume and system tabs of the options, which edit one OptionRecord handed in
 * through Initialize. Initialize prepares the controls, connects their handlers and ends in
 * DoInitialize, which copies the record's values into the controls and can also run alone to
 * refresh them. After that the data flows the other way: a handler writes the new value into the
 * record, passes it to the live preview, the sound mixer or the system where the effect shows at
 * once, and rows and switches then call Changed. The volume tab alters the running mixer while it
 * is open, so its Close has to put the general volumes back.
 */
#include "lumeva/options/OptionTabs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/options/TapTiming.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/system/TimerUtil.h"

namespace Lumeva {

namespace {

using SoundManager = Tarsk::SoundManager;
using SeChannel = Tarsk::SoundManager::SeChannel;

// Rounds toward zero, so 3.7 gives 3 and -3.7 gives -3. The timing values can go through here with
// either sign, and a floor would move the negative ones by one.
int Truncate(float value) { return static_cast<int>(std::trunc(value)); }
// Volumes are stored from 0 to 1 and shown in percent: a stored 0.8 sets the slider to 80.
// VolumeFromShown is the way back.
float ToShown(float stored) { return stored * 100.0f; }

}  // namespace

// The clamp keeps the stored volume in range whatever the slider gives: 80 becomes 0.8, 130
// becomes 1 and -5 becomes 0.
float VolumeFromShown(float shown) { return std::clamp(shown / 100.0f, 0.0f, 1.0f); }

// Plays one sample sound through a playback handle and option that belong to the calling tab. The
// handle is reused, so a tab has at most one sample running on it, and the channel written into
// the option stays there after the call.
void PlayPreviewSe(Tarsk::SoundManager::PlaybackHandle& playback, Tarsk::SoundManager::PlayOption& option, int channel,
                   std::uint32_t soundId) {
  // Stopping comes before the test for id 0, so a call without a sound still silences the previous
  // sample. It also keeps quick slider moves from piling up sounds.
  playback.Stop(nullptr);
  if (soundId == 0) return;
  option.channelIdx = channel;
  playback.Setup(Tarsk::SOUND_TYPE::SE, Tarsk::Sound::SoundId::Create(soundId));
  playback.Play(option, nullptr, nullptr, nullptr);
}

// Sets the mixer to the volumes used outside the live. Music and voice have one mixer volume each,
// shared by the live and general sliders, so this is what undoes a live slider's change. Of the
// sound-effect channels only General is set; Live and LiveTap keep their last values.
void ApplyGeneralVolumes(const OptionRecord& record) {
  SoundManager::SetVolumeBgm(record.BgmVolume());
  SoundManager::SetVolumeSe(SeChannel::General, record.SeVolume());
  SoundManager::SetVolumeVoice(record.VoiceVolume());
}

// --- base ---

void OptionTabBase::OnDestroy() {
  // The derived tab's hook runs first, while both callbacks are still set; they are dropped only
  // afterwards.
  DoOnDestroy();
  OnSettingsChange = nullptr;
  OnMGLSettingsChange = nullptr;
}

void OptionTabBase::SetScrollEnabled(bool enabled) {
  if (m_Scroll) m_Scroll->setEnabled(enabled);
}

// Moves the content back to the top by clearing y; x is kept, so a horizontal offset from the
// layout survives.
void OptionTabBase::ResetScrollPos() {
  if (!m_ScrollRoot) return;
  const Engine::Vector2 p = m_ScrollRoot->anchoredPosition();
  m_ScrollRoot->setAnchoredPosition({p.x, 0.0f});
}

// Assigns the handler in place of an earlier one, so calling this again for the same switch does
// not make a selection count twice. A switch that is not set is skipped, which lets callers pass
// Get() unchecked.
void OptionTabBase::OnToggle(Tarsk::ToggleRadio* toggles, std::function<void(int)> handler) {
  if (!toggles) return;
  toggles->OnSelected = System::Action<int>([handler = std::move(handler)](int index) { handler(index); });
}

// --- live tab ---

namespace {
// Pairs a field's name with a pointer to that member. The pair holds no tab object, so one static
// table serves all instances.
struct LiveRowName {
  const char* name;
  Engine::Ref<OptionSettingValueUI> OptionTabLive::* field;
};
struct LiveToggleName {
  const char* name;
  Engine::Ref<Tarsk::ToggleRadio> OptionTabLive::* field;
};
}  // namespace

// Finds a row by the exact spelling of its field name, unusual spellings included, with a linear
// search. The result is null for an unknown name and also for a known row that is not set, so the
// two cases look the same to the caller.
OptionSettingValueUI* OptionTabLive::Row(const char* fieldName) const {
  static const LiveRowName rows[] = {
      {"m_RhythmIconSpeedNormal", &OptionTabLive::m_RhythmIconSpeedNormal},
      {"m_RhythmIconSpeedHard", &OptionTabLive::m_RhythmIconSpeedHard},
      {"m_RhythmIconSpeedExpart", &OptionTabLive::m_RhythmIconSpeedExpart},
      {"m_RhythmIconSpeedMaster", &OptionTabLive::m_RhythmIconSpeedMaster},
      {"m_RhythmIconSize", &OptionTabLive::m_RhythmIconSize},
      {"m_RhythmLaneLength", &OptionTabLive::m_RhythmLaneLength},
      {"m_TapEffectSize", &OptionTabLive::m_TapEffectSize},
      {"m_TapTaimingLeft", &OptionTabLive::m_TapTaimingLeft},
      {"m_TapTaimingRight", &OptionTabLive::m_TapTaimingRight},
      {"m_TapTaimingCenter", &OptionTabLive::m_TapTaimingCenter},
      {"m_LongPressLineDepth", &OptionTabLive::m_LongPressLineDepth},
      {"m_LiveMovieBrightness", &OptionTabLive::m_LiveMovieBrightness},
      {"m_ComboSize", &OptionTabLive::m_ComboSize},
      {"m_ComboTransParent", &OptionTabLive::m_ComboTransParent},
      {"m_InputResultSize", &OptionTabLive::m_InputResultSize},
      {"m_InputResultTransParent", &OptionTabLive::m_InputResultTransParent},
      {"m_RhythmIconsPositon", &OptionTabLive::m_RhythmIconsPositon},
      {"m_RhythmStartIconPosition", &OptionTabLive::m_RhythmStartIconPosition},
  };
  for (const auto& r : rows)
    if (std::strcmp(r.name, fieldName) == 0) return (this->*r.field).Get();
  return nullptr;
}

// Works like Row, for the switches: exact field name in, null for an unknown name or an unset
// switch.
Tarsk::ToggleRadio* OptionTabLive::Toggles(const char* fieldName) const {
  static const LiveToggleName toggles[] = {
      {"m_SameTimePushLineToggles", &OptionTabLive::m_SameTimePushLineToggles},
      {"m_SliderSameTimePushLineToggles", &OptionTabLive::m_SliderSameTimePushLineToggles},
      {"m_SkillEffectToggles", &OptionTabLive::m_SkillEffectToggles},
      {"m_SkillEffectTextToggles", &OptionTabLive::m_SkillEffectTextToggles},
      {"m_LiveSmallModeToggles", &OptionTabLive::m_LiveSmallModeToggles},
      {"m_TaimingToggles", &OptionTabLive::m_TaimingToggles},
      {"m_IconAttenuationSpeedToggles", &OptionTabLive::m_IconAttenuationSpeedToggles},
      {"m_LightModeToggles", &OptionTabLive::m_LightModeToggles},
      {"m_LiveMonitorToggles", &OptionTabLive::m_LiveMonitorToggles},
      {"m_ComboPositionToggles", &OptionTabLive::m_ComboPositionToggles},
      {"m_InputResultPositionToggles", &OptionTabLive::m_InputResultPositionToggles},
      {"m_LiveFpsToggles", &OptionTabLive::m_LiveFpsToggles},
  };
  for (const auto& t : toggles)
    if (std::strcmp(t.name, fieldName) == 0) return (this->*t.field).Get();
  return nullptr;
}

// Can be called repeatedly with a record. Row and switch handlers are replaced on every call,
// while the route detector, the buttons and the dropdown are connected only the first time.
void OptionTabLive::Initialize(OptionRecord* saveData) {
  OptionTabBase::Initialize(saveData);
  OptionRecord& r = GetSaveData();
  // Attached once and kept; a second detector would report every route change twice. The callback
  // tests its captured reference before it touches the tab.
  if (!m_AudioRouteDetector) {
    m_AudioRouteDetector = Tarsk::AudioRouteDetector::Attach(sceneObject());
    const Engine::Ref<OptionTabLive> watcher(this);
    m_AudioRouteDetector->NotifyAudioRouteChange = System::Action<Tarsk::AudioRouteDetector::AudioRoute>(
        [watcher](Tarsk::AudioRouteDetector::AudioRoute) {
          if (watcher && watcher->m_TapTimingButton) watcher->m_TapTimingButton->SetEnable(true);
        });
    // Observation starts after the callback is assigned, so a route change cannot come in with
    // nobody listening.
    m_AudioRouteDetector->StartObservation();
  }
  // Outside the block above on purpose: the route is looked up again on each Initialize, not just
  // when the detector is attached.
  m_AudioRouteDetector->Detect();
  // The measurement is open on every route.
  if (m_TapTimingButton) m_TapTimingButton->SetEnable(true);
  // The rows take their settings and the record's values before any handler is set.
  using S = OptionSettingValueUI::Settings;
  // Clears the old handler before the row gets its start value. Otherwise, on a second Initialize,
  // a row that reports this value would run the handler from the first one and write into the
  // record while it is still being read.
  const auto init = [](OptionSettingValueUI* row, const S& settings, int value) {
    if (!row) return;
    row->OnValueChanged = nullptr;
    row->Initialize(settings, value);
  };
  // The speed rows count in whole tenths because a row holds an int: a stored speed of 8.5 becomes
  // 85. OnSpeedChanged divides by ten again, so the two factors must stay equal, here and in
  // DoInitialize.
  init(m_RhythmIconSpeedNormal.Get(), Setting(&OptionUiSettings::m_RhythmIconSpeed_Normal), Truncate(r.RhythmIconSpeedNormal() * 10.0f));
  init(m_RhythmIconSpeedHard.Get(), Setting(&OptionUiSettings::m_RhythmIconSpeed_Hard), Truncate(r.RhythmIconSpeedHard() * 10.0f));
  init(m_RhythmIconSpeedExpart.Get(), Setting(&OptionUiSettings::m_RhythmIconSpeed_Expart), Truncate(r.RhythmIconSpeedExpart() * 10.0f));
  init(m_RhythmIconSpeedMaster.Get(), Setting(&OptionUiSettings::m_RhythmIconSpeed_Master), Truncate(r.RhythmIconSpeedMaster() * 10.0f));
  init(m_RhythmIconSize.Get(), Setting(&OptionUiSettings::m_RhythmIconSize), static_cast<int>(r.RhythmIconSize()));
  init(m_RhythmLaneLength.Get(), Setting(&OptionUiSettings::m_RhythmLaneLength), r.RhythmLaneLength());
  init(m_RhythmIconsPositon.Get(), Setting(&OptionUiSettings::m_RhythmIconsPositon), r.RhythmIconsPositon());
  init(m_RhythmStartIconPosition.Get(), Setting(&OptionUiSettings::m_RhythmStartIconPosition), r.RhythmStartIconPosition());
  init(m_TapEffectSize.Get(), Setting(&OptionUiSettings::m_TapEffectSize), static_cast<int>(r.TapEffectSize()));
  init(m_TapTaimingLeft.Get(), Setting(&OptionUiSettings::m_TapTiming_Left), Truncate(r.TapTimingLeft()));
  init(m_TapTaimingRight.Get(), Setting(&OptionUiSettings::m_TapTiming_Right), Truncate(r.TapTimingRight()));
  init(m_TapTaimingCenter.Get(), Setting(&OptionUiSettings::m_TapTiming_Center), Truncate(r.TapTimingCenter()));
  init(m_LongPressLineDepth.Get(), Setting(&OptionUiSettings::m_LongPressLineDepth), Truncate(r.LongPressLineDepth()));
  init(m_LiveMovieBrightness.Get(), Setting(&OptionUiSettings::m_LiveMovieBrightness), static_cast<int>(r.LiveMovieBrightness()));
  init(m_ComboSize.Get(), Setting(&OptionUiSettings::m_ComboUISize), r.ComboSize());
  init(m_ComboTransParent.Get(), Setting(&OptionUiSettings::m_ComboUITransparent), r.ComboTransparent());
  init(m_InputResultSize.Get(), Setting(&OptionUiSettings::m_InputResultSize), r.InputResultSize());
  init(m_InputResultTransParent.Get(), Setting(&OptionUiSettings::m_InputResultTransparent), r.InputResultTransparent());

  const Engine::Ref<OptionTabLive> self(this);
  // Wraps a row's handler: the record is written first and Changed called after it, so whoever
  // reacts to Changed finds the new value in the record. The captured reference is tested on each
  // call, because the row may report after the tab is gone.
  const auto on = [self](OptionSettingValueUI* row, std::function<void(OptionTabLive&, int)> handler) {
    if (!row) return;
    row->OnValueChanged = System::Action<int>([self, handler = std::move(handler)](int v) {
      if (!self) return;
      handler(*self.Get(), v);
      self->Changed();
    });
  };
  // The level is captured by value, so each of the four rows keeps its own number from 0 to 3.
  for (int level = 0; level < 4; ++level)
    on(SpeedRow(level), [level](OptionTabLive& t, int v) { t.OnSpeedChanged(level, v); });
  on(m_RhythmIconSize.Get(), [](OptionTabLive& t, int v) {
    // The record's field is unsigned. Without the max, a row value of -1 would be stored as
    // 4294967295.
    t.GetSaveData().RhythmIconSize(static_cast<std::uint32_t>(std::max(v, 0)));
    t.ApplyMarkerInfo();
  });
  on(m_RhythmLaneLength.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().RhythmLaneLength(v);
    t.ApplyMarkerInfo();
  });
  on(m_RhythmIconsPositon.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().RhythmIconsPositon(v);
    t.ApplyMarkerInfo();
  });
  on(m_RhythmStartIconPosition.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().RhythmStartIconPosition(v);
    t.ApplyMarkerInfo();
  });
  on(m_TapEffectSize.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().TapEffectSize(static_cast<std::uint32_t>(std::max(v, 0)));
    if (t.Preview()) t.Preview()->SetEffectSize(static_cast<float>(v));
  });
  // The three timing rows change only the record; the preview has nothing to show for them.
  on(m_TapTaimingLeft.Get(), [](OptionTabLive& t, int v) { t.GetSaveData().TapTimingLeft(static_cast<float>(v)); });
  on(m_TapTaimingRight.Get(), [](OptionTabLive& t, int v) { t.GetSaveData().TapTimingRight(static_cast<float>(v)); });
  on(m_TapTaimingCenter.Get(), [](OptionTabLive& t, int v) { t.GetSaveData().TapTimingCenter(static_cast<float>(v)); });
  on(m_LongPressLineDepth.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().LongPressLineDepth(static_cast<float>(v));
    if (t.Preview()) t.Preview()->SetLongLane(static_cast<float>(v));
  });
  on(m_LiveMovieBrightness.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().LiveMovieBrightness(static_cast<std::uint32_t>(std::max(v, 0)));
    if (t.Preview()) t.Preview()->SetBrightness(static_cast<float>(v));
  });
  on(m_ComboSize.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().ComboSize(v);
    if (t.Preview()) t.Preview()->SetComboUISize(v);
  });
  on(m_ComboTransParent.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().ComboTransparent(v);
    if (t.Preview()) t.Preview()->SetComboUITransparent(v);
  });
  on(m_InputResultSize.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().InputResultSize(v);
    if (t.Preview()) t.Preview()->SetInputResultUISize(v);
  });
  on(m_InputResultTransParent.Get(), [](OptionTabLive& t, int v) {
    t.GetSaveData().InputResultTransparent(v);
    if (t.Preview()) t.Preview()->SetInputResultUITransparent(v);
  });

  // The counterpart of the row wrapper for switches, with the same order of record first and
  // Changed second. The handler receives the selected index and decides itself whether that stands
  // for a bool or is stored as a number.
  const auto toggle = [self](Tarsk::ToggleRadio* toggles, std::function<void(OptionTabLive&, int)> handler) {
    OnToggle(toggles, [self, handler = std::move(handler)](int index) {
      if (!self) return;
      handler(*self.Get(), index);
      self->Changed();
    });
  };
  toggle(m_SameTimePushLineToggles.Get(), [](OptionTabLive& t, int i) {
    t.GetSaveData().IsShowSameTimePushLine(IntToBool(i));
    if (t.Preview()) t.Preview()->SetShowSameTimePushLine(IntToBool(i));
  });
  toggle(m_SliderSameTimePushLineToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IsSliderShowSameTimePushLine(IntToBool(i)); });
  toggle(m_TaimingToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IsTaimingEffect(IntToBool(i)); });
  // Stores the index as it is, since this setting is a type number and not a yes or no.
  // DoInitialize therefore uses Select for it and not SelectBool.
  toggle(m_IconAttenuationSpeedToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IconAttenuationType(i); });
  toggle(m_SkillEffectToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IsShowSkillLiveEffect(IntToBool(i)); });
  toggle(m_SkillEffectTextToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IsShowSkillLiveEffectText(IntToBool(i)); });
  toggle(m_LiveSmallModeToggles.Get(), [](OptionTabLive& t, int i) {
    t.GetSaveData().IsLiveSmallIcon(IntToBool(i));
    t.ApplyMarkerInfo();
  });
  // In spite of its name this field takes the plain index, without IntToBool, and is read back
  // with Select. Treating it as a bool on one side only would break the pair.
  toggle(m_LightModeToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IsLiveModeLight(i); });
  toggle(m_LiveMonitorToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().IsPlayLiveMovie(IntToBool(i)); });
  // One choice drives three things: the record, the preview and the group of extra controls, which
  // is visible only for the centre position. The preview's flag has the opposite sense, so centre
  // true means small false.
  toggle(m_ComboPositionToggles.Get(), [](OptionTabLive& t, int i) {
    t.GetSaveData().IsComboViewCenter(IntToBool(i));
    if (t.Preview()) t.Preview()->IsComboUISmall = !IntToBool(i);
    t.ShowCenterGroup(t.m_ComboCenterGroup.Get(), IntToBool(i));
  });
  // Same pattern as the combo position, with the inverted preview flag and its own group.
  toggle(m_InputResultPositionToggles.Get(), [](OptionTabLive& t, int i) {
    t.GetSaveData().IsInputResultCenter(IntToBool(i));
    if (t.Preview()) t.Preview()->IsInputResultUISmall = !IntToBool(i);
    t.ShowCenterGroup(t.m_InputResultCenterGroup.Get(), IntToBool(i));
  });
  toggle(m_LiveFpsToggles.Get(), [](OptionTabLive& t, int i) { t.GetSaveData().LiveFpsType(i); });

  // The handlers above send the preview single changes, so it needs its starting state here.
  // Initialize goes first and the separate display settings follow; both small flags are again the
  // inverse of the record's centre flags.
  if (auto* preview = Preview()) {
    preview->Initialize(r.RhythmIconId(), static_cast<float>(r.RhythmIconSize()), static_cast<float>(r.RhythmLaneLength()),
                        static_cast<float>(r.RhythmIconsPositon()), static_cast<float>(r.RhythmStartIconPosition()),
                        r.IsLiveSmallIcon());
    preview->SetShowSameTimePushLine(r.IsShowSameTimePushLine());
    preview->IsComboUISmall = !r.IsComboViewCenter();
    preview->IsInputResultUISmall = !r.IsInputResultCenter();
    preview->SetComboUISize(r.ComboSize());
    preview->SetComboUITransparent(r.ComboTransparent());
    preview->SetInputResultUISize(r.InputResultSize());
    preview->SetInputResultUITransparent(r.InputResultTransparent());
  }
  // Buttons and the dropdown need connecting only once: their handlers read the tab's current
  // state when they run and hold no values from this call.
  if (!m_Wired) {
    m_Wired = true;
    if (m_TapTimingButton) m_TapTimingButton->SetOnClick([self] {
      if (self) self->StartAdjustLive();
    });
    if (m_TestLiveButton) m_TestLiveButton->SetOnClick([self] {
      // Only the centre row's present value is tried out in the practice live; without that row
      // the button does nothing.
      if (self && self->m_TapTaimingCenter) self->StartAdjustTestLive(self->m_TapTaimingCenter->GetValue());
    });
    if (m_TapTaimingDefaultButton) m_TapTaimingDefaultButton->SetOnClick([self] {
      if (!self) return;
      for (auto* row : {self->m_TapTaimingLeft.Get(), self->m_TapTaimingRight.Get(), self->m_TapTaimingCenter.Get()})
        if (row) row->SetDefaultValue();
    });
    if (m_RhythmIconSpeedDropDown) {
      // The order of the labels is the row order of SpeedRow: entry 2, EXPERT, belongs to level 2
      // in OnSpeedChanged. Reordering one without the other would store a speed under the wrong
      // level.
      m_RhythmIconSpeedDropDown->SetupOptions(
          std::vector<std::string>{"NORMAL", "HARD", "EXPERT", "MASTER"});
      m_RhythmIconSpeedDropDown->SetOnValueChanged(
          Lumeva::UI::Dropdown::ValueChanged([self](int index, const Engine::Dropdown::OptionData&) {
            if (!self || index < 0 || index > 3) return;
            self->ShowSpeedRow(index);
            // The preview shows one speed at a time, so choosing another level sends that level's
            // speed again although its value did not change. As a side effect, merely switching
            // the level also calls Changed.
            if (auto* row = self->SpeedRow(index)) {
              self->OnSpeedChanged(index, row->GetValue());
              self->Changed();
            }
          }));
    }
  }
  // Every Initialize goes back to the first level. A caller who wants another one has to use
  // SetLiveLevel afterwards, not before.
  ShowSpeedRow(0);
  if (m_RhythmIconSpeedDropDown) m_RhythmIconSpeedDropDown->SetCaption(0);
  DoInitialize();
}

// Refreshes the controls from the record without touching the settings or the wiring, so it can
// run alone after the record was changed from outside.
void OptionTabLive::DoInitialize() {
  // A copy, not a reference. The handlers are already connected here, and one that fires while a
  // control is being set writes into the record; the copy keeps the values still to be read
  // unchanged.
  const OptionRecord r = GetSaveData();
  const auto set = [](OptionSettingValueUI* row, int value) {
    if (row) row->SetValue(value);
  };
  set(m_RhythmIconSpeedNormal.Get(), Truncate(r.RhythmIconSpeedNormal() * 10.0f));
  set(m_RhythmIconSpeedHard.Get(), Truncate(r.RhythmIconSpeedHard() * 10.0f));
  set(m_RhythmIconSpeedExpart.Get(), Truncate(r.RhythmIconSpeedExpart() * 10.0f));
  set(m_RhythmIconSpeedMaster.Get(), Truncate(r.RhythmIconSpeedMaster() * 10.0f));
  set(m_RhythmIconSize.Get(), static_cast<int>(r.RhythmIconSize()));
  set(m_RhythmLaneLength.Get(), r.RhythmLaneLength());
  set(m_RhythmIconsPositon.Get(), r.RhythmIconsPositon());
  set(m_RhythmStartIconPosition.Get(), r.RhythmStartIconPosition());
  set(m_TapEffectSize.Get(), static_cast<int>(r.TapEffectSize()));
  set(m_LiveMovieBrightness.Get(), static_cast<int>(r.LiveMovieBrightness()));
  set(m_LongPressLineDepth.Get(), Truncate(r.LongPressLineDepth()));
  set(m_TapTaimingLeft.Get(), Truncate(r.TapTimingLeft()));
  set(m_TapTaimingRight.Get(), Truncate(r.TapTimingRight()));
  set(m_TapTaimingCenter.Get(), Truncate(r.TapTimingCenter()));
  set(m_ComboSize.Get(), r.ComboSize());
  set(m_ComboTransParent.Get(), r.ComboTransparent());
  set(m_InputResultSize.Get(), r.InputResultSize());
  set(m_InputResultTransParent.Get(), r.InputResultTransparent());
  // SelectBool is for the yes-or-no settings; the three calls of Select below hand over a stored
  // index directly.
  SelectBool(m_SameTimePushLineToggles.Get(), r.IsShowSameTimePushLine());
  SelectBool(m_SliderSameTimePushLineToggles.Get(), r.IsSliderShowSameTimePushLine());
  SelectBool(m_TaimingToggles.Get(), r.IsTaimingEffect());
  SelectBool(m_SkillEffectToggles.Get(), r.IsShowSkillLiveEffect());
  SelectBool(m_SkillEffectTextToggles.Get(), r.IsShowSkillLiveEffectText());
  SelectBool(m_LiveSmallModeToggles.Get(), r.IsLiveSmallIcon());
  Select(m_IconAttenuationSpeedToggles.Get(), r.IconAttenuationType());
  Select(m_LightModeToggles.Get(), r.IsLiveModeLight());
  SelectBool(m_LiveMonitorToggles.Get(), r.IsPlayLiveMovie());
  SelectBool(m_ComboPositionToggles.Get(), r.IsComboViewCenter());
  SelectBool(m_InputResultPositionToggles.Get(), r.IsInputResultCenter());
  Select(m_LiveFpsToggles.Get(), r.LiveFpsType());
  // The groups follow the record also when a switch did not change.
  ShowCenterGroup(m_ComboCenterGroup.Get(), r.IsComboViewCenter());
  ShowCenterGroup(m_InputResultCenterGroup.Get(), r.IsInputResultCenter());
  // No handler of this tab writes the skin id, so a skin chosen elsewhere reaches the preview
  // through this call when DoInitialize runs alone.
  if (auto* preview = Preview()) preview->SetMarkerUI(r.RhythmIconId());
}

void OptionTabLive::PlayMove() {
  if (auto* preview = Preview()) preview->StartMarkerMove();
}
void OptionTabLive::StopMove() {
  if (auto* preview = Preview()) preview->ResetMoveMarker();
}

// Selects the speed row for a live level from outside. The caption is set directly, so the steps
// of the dropdown's handler are repeated here: show the row, send its speed to the preview, call
// Changed.
void OptionTabLive::SetLiveLevel(Tarsk::LIVE_LEVEL level) {
  // Levels count from 1 and rows from 0: level value 3 gives index 2, the EXPERT row. Values
  // outside 1 to 4 leave the tab as it is.
  const int index = static_cast<int>(level) - 1;
  if (index < 0 || index > 3) return;
  if (m_RhythmIconSpeedDropDown) m_RhythmIconSpeedDropDown->SetCaption(index);
  ShowSpeedRow(index);
  if (auto* row = SpeedRow(index)) {
    OnSpeedChanged(index, row->GetValue());
    Changed();
  }
}

// Exactly the row with the given index stays visible, since all four are set on each call. An
// index outside 0 to 3 would hide them all, which is why the callers check it first.
void OptionTabLive::ShowSpeedRow(int index) {
  for (int i = 0; i < 4; ++i)
    if (auto* row = SpeedRow(i)) row->sceneObject()->SetActive(i == index);
}

// Turns a row's tenths back into a speed, so 85 becomes 8.5, and gives it to the record, the row's
// text and the preview. It does not call Changed; the callers do that after it returns.
void OptionTabLive::OnSpeedChanged(int level, int value) {
  const float speed = static_cast<float>(value) / 10.0f;
  OptionRecord& r = GetSaveData();
  switch (level) {
    case 0: r.RhythmIconSpeedNormal(speed); break;
    case 1: r.RhythmIconSpeedHard(speed); break;
    case 2: r.RhythmIconSpeedExpart(speed); break;
    // Takes level 3 and would also take any other number. The callers here pass only 0 to 3.
    default: r.RhythmIconSpeedMaster(speed); break;
  }
  // The row itself holds the integer 85, so its text has to be replaced with the real speed, 8.5.
  if (auto* row = SpeedRow(level)) row->UpdateTextUI(speed);
  if (auto* preview = Preview()) preview->SetMarkerSpeed(speed);
}

// SetMarkerInfo takes size, lane length, both positions and the small-icon flag together, so a
// change to one of them sends all five. They are read from the record, and a handler must
// therefore store its value before calling this.
void OptionTabLive::ApplyMarkerInfo() {
  const OptionRecord& r = GetSaveData();
  if (auto* preview = Preview())
    preview->SetMarkerInfo(static_cast<float>(r.RhythmIconSize()), static_cast<float>(r.RhythmLaneLength()),
                           static_cast<float>(r.RhythmIconsPositon()), static_cast<float>(r.RhythmStartIconPosition()),
                           r.IsLiveSmallIcon());
}

void OptionTabLive::ShowCenterGroup(Engine::SceneObject* group, bool show) {
  if (group) group->SetActive(show);
}

// Applies one measured timing to left, right and centre alike; earlier differences between the
// three are lost. The record is written before the rows, so it has all three values even when a
// row is not set, and before any row handler can run.
void OptionTabLive::ApplyMeasuredTapTiming(int value) {
  OptionRecord& r = GetSaveData();
  r.TapTimingLeft(static_cast<float>(value));
  r.TapTimingRight(static_cast<float>(value));
  r.TapTimingCenter(static_cast<float>(value));
  if (m_TapTaimingLeft) m_TapTaimingLeft->SetValue(value);
  if (m_TapTaimingRight) m_TapTaimingRight->SetValue(Truncate(r.TapTimingRight()));
  if (m_TapTaimingCenter) m_TapTaimingCenter->SetValue(Truncate(r.TapTimingCenter()));
}

// The result arrives later through the callback, when the tab may no longer exist, so the
// reference is tested before the value is applied.
void OptionTabLive::StartAdjustLive() {
  const Engine::Ref<OptionTabLive> self(this);
  TapToAdjustTapTimingScene::Open(System::Action<int>([self](int value) {
    if (self) self->ApplyMeasuredTapTiming(value);
  }));
}
// The practice live with the tab's values and the tap timing to try; the stored options come back after it.
void OptionTabLive::StartAdjustTestLive(int tapTiming) {
  // The dialog is made at the first use, below this tab's object, and kept for the next ones. If
  // creating it fails, or no record was given to the tab, nothing starts.
  if (!m_PracticeLive) m_PracticeLive = TapTimingAdjustLiveDialog::Create(sceneObject()->transform());
  if (!m_PracticeLive || !m_SaveData) return;
  // The timing to try is handed over beside the record and is not written into it here, so trying
  // a value does not yet choose it.
  m_PracticeLive->Practise(*m_SaveData, tapTiming, nullptr);
}

// --- volume tab ---

OptionSliderUI* OptionTabVolume::Slider(int index) const {
  // Indices 0 to 2 are the live sliders and 3 to 5 the general ones, both in the order music,
  // effects, voice. Any other index gives null, as does a slider that is not set.
  const std::array<OptionSliderUI*, 6> sliders{m_LiveBgmVolumeSliderUI.Get(), m_LiveSeVolumeSliderUI.Get(),
                                               m_LiveVoiceVolumeSliderUI.Get(), m_OtherBgmVolumeSliderUI.Get(),
                                               m_OtherSeVolumeSliderUI.Get(), m_OtherVoiceVolumeSliderUI.Get()};
  return index >= 0 && index < 6 ? sliders[static_cast<std::size_t>(index)] : nullptr;
}

void OptionTabVolume::Initialize(OptionRecord* saveData) {
  // The voice preview takes its speaker from the first home preset, so the presets are set up
  // before a slider can be moved.
  HomePresetManager::Init();
  OptionTabBase::Initialize(saveData);
  // The settings are applied on every Initialize, the handlers below only once.
  InitSliders({{m_LiveBgmVolumeSliderUI.Get(), &OptionUiSettings::m_LiveMusicVolume},
               {m_LiveSeVolumeSliderUI.Get(), &OptionUiSettings::m_LiveSEVolume},
               {m_LiveVoiceVolumeSliderUI.Get(), &OptionUiSettings::m_LiveVoiceVolume},
               {m_OtherBgmVolumeSliderUI.Get(), &OptionUiSettings::m_BgmVolume},
               {m_OtherSeVolumeSliderUI.Get(), &OptionUiSettings::m_SeVolume},
               {m_OtherVoiceVolumeSliderUI.Get(), &OptionUiSettings::m_VoiceVolume}});
  if (!m_Wired) {
    m_Wired = true;
    const Engine::Ref<OptionTabVolume> self(this);
    // Connects a slider with two functions: change stores and applies a value, preview plays a
    // sample. A null preview means no sample, as for both music sliders. The value is stored
    // unchanged and DoInitialize multiplies it by 100, so it has to arrive on the scale from 0 to
    // 1.
    const auto on = [self](OptionSliderUI* slider, std::function<void(OptionTabVolume&, float)> change,
                           std::function<void(OptionTabVolume&)> preview) { OnVolumeSlider(self, slider, std::move(change), std::move(preview)); };
    on(m_LiveBgmVolumeSliderUI.Get(), [](OptionTabVolume& t, float v) {
      t.GetSaveData().LiveMusicVolume(v);
      // This and the general music slider set the same mixer volume, so the one moved last is
      // heard.
      SoundManager::SetVolumeBgm(v);
    }, nullptr);
    // One slider for both live sound-effect channels.
    on(m_LiveSeVolumeSliderUI.Get(), [](OptionTabVolume& t, float v) {
      // Writes both fields, while DoInitialize shows only LiveSEVolume. With effects at 0.5 and
      // taps at 0.9 the slider stands at 50; moving it to 60 sets both to 0.6, and the separate
      // tap volume is gone.
      t.GetSaveData().LiveSEVolume(v);
      t.GetSaveData().LiveTapSEVolume(v);
      SoundManager::SetVolumeSe(SeChannel::Live, v);
      SoundManager::SetVolumeSe(SeChannel::LiveTap, v);
    }, [](OptionTabVolume& t) { t.PlaySe(SeChannel::Live, t.Setting(&OptionUiSettings::m_SePreviewSoundId)); });
    on(m_LiveVoiceVolumeSliderUI.Get(), [](OptionTabVolume& t, float v) {
      t.GetSaveData().LiveVoiceVolume(v);
      SoundManager::SetVolumeVoice(v);
    }, [](OptionTabVolume& t) {
      // Uses the volume in the record, which the change function above has filled, and the voice
      // type meant for the live.
      t.PlayVoicePreview(t.GetSaveData().LiveVoiceVolume(), t.Setting(&OptionUiSettings::m_LiveVoicePreviewVoiceType));
    });
    on(m_OtherBgmVolumeSliderUI.Get(), [](OptionTabVolume& t, float v) {
      t.GetSaveData().BgmVolume(v);
      SoundManager::SetVolumeBgm(v);
    }, nullptr);
    on(m_OtherSeVolumeSliderUI.Get(), [](OptionTabVolume& t, float v) {
      t.GetSaveData().SeVolume(v);
      SoundManager::SetVolumeSe(SeChannel::General, v);
    }, [](OptionTabVolume& t) { t.PlaySe(SeChannel::General, t.Setting(&OptionUiSettings::m_SePreviewSoundId)); });
    on(m_OtherVoiceVolumeSliderUI.Get(), [](OptionTabVolume& t, float v) {
      t.GetSaveData().VoiceVolume(v);
      SoundManager::SetVolumeVoice(v);
    }, [](OptionTabVolume& t) {
      t.PlayVoicePreview(t.GetSaveData().VoiceVolume(), t.Setting(&OptionUiSettings::m_VoicePreviewVoiceType));
    });
  }
  DoInitialize();
}

void OptionTabVolume::DoInitialize() {
  // Copied for the same reason as in the live tab: a slider handler writes into the record, and
  // the live effects handler even writes two fields.
  const OptionRecord r = GetSaveData();
  const auto set = [](OptionSliderUI* slider, float stored) {
    if (slider) slider->SliderValue(ToShown(stored));
  };
  set(m_LiveBgmVolumeSliderUI.Get(), r.LiveMusicVolume());
  set(m_LiveVoiceVolumeSliderUI.Get(), r.LiveVoiceVolume());
  set(m_LiveSeVolumeSliderUI.Get(), r.LiveSEVolume());
  set(m_OtherBgmVolumeSliderUI.Get(), r.BgmVolume());
  set(m_OtherVoiceVolumeSliderUI.Get(), r.VoiceVolume());
  set(m_OtherSeVolumeSliderUI.Get(), r.SeVolume());
}

// Both effect sliders share this one handle, so a sample from one cuts off a sample from the
// other, although they play on different channels.
void OptionTabVolume::PlaySe(int channel, std::uint32_t soundId) { PlayPreviewSe(m_SePlayback, m_SePlayOption, channel, soundId); }

// The member of the first home preset says a system line at the new volume.
void OptionTabVolume::PlayVoicePreview(float volume, Tarsk::SYSTEM_VOICE_TYPE type) {
  // The volume is set at once and the line starts one frame later. The delayed step captures only
  // the voice type and not the tab, so it does not depend on the tab still being there.
  SoundManager::SetVolumeVoice(volume);
  Tarsk::TimerUtil::ExecWaitFrame(System::Action<>([type] {
    auto* presets = HomePresetManager::Instance();
    const auto& first = presets ? presets->GetPresets()[0] : nullptr;
    // Without a preset manager or a first preset the card id is 0, and the preview stays silent;
    // the new volume is set all the same.
    const std::uint32_t cardId = first ? first->GetCardMasterID() : 0;
    if (cardId == 0) return;
    Tarsk::SysVoice::PlayCardSysVoice(cardId, type, true, nullptr);
  }), 1);
}

// Has to run while the record is still valid, because the volumes are read from it. With general
// music at 0.8 and the live slider last moved to 0.3, the menus would go on at 0.3 without this
// step.
void OptionTabVolume::Close() {
  m_SePlayback.Stop(nullptr);
  ApplyGeneralVolumes(GetSaveData());
}

// Covers a tab that is destroyed without Close. Only the sample is stopped; the record is not
// read, so it need not be alive any more.
void OptionTabVolume::DoOnDestroy() { m_SePlayback.Stop(nullptr); }

// --- system tab ---

Tarsk::ToggleRadio* OptionTabSystem::Toggles(int index) const {
  // The positions in this array are the public indices of the switches, and they differ from the
  // order used in Initialize and DoInitialize. A new switch belongs at the end, with the size and
  // the bound below raised together.
  const std::array<Tarsk::ToggleRadio*, 10> toggles{
      m_ScreenFixToggles.Get(), m_CheckRemainingBatteryToggles.Get(), m_InfoFullRecoveryToggles.Get(),
      m_InfoMidnightToggles.Get(), m_InfoPaymentAlertToggles.Get(), m_BluetoothNotificationToggles.Get(),
      m_HomeSceneBGMoviePlayToggle.Get(), m_LiveBurstToggles.Get(), m_AutoBurstToggles.Get(),
      m_ignoreSkipUrGachaEffToggle.Get()};
  return index >= 0 && index < 10 ? toggles[static_cast<std::size_t>(index)] : nullptr;
}

void OptionTabSystem::Initialize(OptionRecord* saveData) {
  OptionTabBase::Initialize(saveData);
  if (!m_Wired) {
    m_Wired = true;
    const Engine::Ref<OptionTabSystem> self(this);
    // Wraps a switch handler as in the live tab, but converts the index to a bool first, since
    // this tab's stored settings are all yes or no.
    const auto on = [self](Tarsk::ToggleRadio* toggles, std::function<void(OptionTabSystem&, bool)> store) {
      OnToggle(toggles, [self, store = std::move(store)](int index) {
        if (!self) return;
        // A switch may be connected without a store function; selecting it then only calls
        // Changed.
        if (store) store(*self.Get(), IntToBool(index));
        self->Changed();
      });
    };
    // Takes effect immediately through TarskUtils as well as going into the record, so the user
    // sees the result before the options are saved.
    on(m_ScreenFixToggles.Get(), [](OptionTabSystem& t, bool v) {
      t.GetSaveData().IsFixScreen(v);
      Tarsk::TarskUtils::SetFixScreen(v);
    });
    // The switch and record names differ here: LiveBurst belongs to IsHealthyBoost and AutoBurst,
    // below, to IsAutoBoostConfirm. DoInitialize uses the same pairs.
    on(m_LiveBurstToggles.Get(), [](OptionTabSystem& t, bool v) { t.GetSaveData().IsHealthyBoost(v); });
    on(m_AutoBurstToggles.Get(), [](OptionTabSystem& t, bool v) { t.GetSaveData().IsAutoBoostConfirm(v); });
    on(m_CheckRemainingBatteryToggles.Get(), [](OptionTabSystem& t, bool v) { t.GetSaveData().IsShowRemainingBattery(v); });
    on(m_InfoFullRecoveryToggles.Get(), [](OptionTabSystem& t, bool v) { t.GetSaveData().IsInfoFullRecovery(v); });
    on(m_InfoPaymentAlertToggles.Get(), [](OptionTabSystem& t, bool v) {
      t.GetSaveData().IsInfoPaymentAlert(v);
      // This setting has a listener of its own, called after the record is written and before the
      // general Changed.
      t.OnMGLSettingsChange.Call();
    });
    on(m_BluetoothNotificationToggles.Get(), nullptr);
    on(m_HomeSceneBGMoviePlayToggle.Get(), [](OptionTabSystem& t, bool v) { t.GetSaveData().IsHomeSceneBGMoviePlay(v); });
    on(m_ignoreSkipUrGachaEffToggle.Get(), [](OptionTabSystem& t, bool v) { t.GetSaveData().IgnoreSkipUrGachaEffect(v); });
  }
  DoInitialize();
}

void OptionTabSystem::DoInitialize() {
  // A copy again, so that a store function running during the selection cannot alter what is still
  // to be read.
  const OptionRecord r = GetSaveData();
  SelectBool(m_ScreenFixToggles.Get(), r.IsFixScreen());
  SelectBool(m_LiveBurstToggles.Get(), r.IsHealthyBoost());
  SelectBool(m_AutoBurstToggles.Get(), r.IsAutoBoostConfirm());
  SelectBool(m_CheckRemainingBatteryToggles.Get(), r.IsShowRemainingBattery());
  SelectBool(m_InfoFullRecoveryToggles.Get(), r.IsInfoFullRecovery());
  SelectBool(m_InfoPaymentAlertToggles.Get(), r.IsInfoPaymentAlert());
  SelectBool(m_HomeSceneBGMoviePlayToggle.Get(), r.IsHomeSceneBGMoviePlay());
  SelectBool(m_ignoreSkipUrGachaEffToggle.Get(), r.IgnoreSkipUrGachaEffect());
}

// The fields common to the tabs are listed once here; the definitions below name OptionTabBase as
// their base and add only their own.
LUMEVA_COMPONENT_DEFINE(OptionTabBase, "", m_ScrollRoot, m_Scroll, m_OptionUiSettings);
// Lists the controls and objects the tab refers to. The route detector, the practice dialog and
// m_Wired are left out, because the tab fills them itself at run time. A new control has to be
// added here as well as to the lookup table of Row or Toggles.
LUMEVA_DERIVED_COMPONENT_DEFINE(OptionTabLive, OptionTabBase, "Lumeva.OptionTabLive", m_RhythmIconSpeedDropDown,
                                m_RhythmIconSpeedNormal, m_RhythmIconSpeedHard, m_RhythmIconSpeedExpart,
                                m_RhythmIconSpeedMaster, m_RhythmIconSize, m_RhythmLaneLength, m_TapEffectSize,
                                m_TapTaimingLeft, m_TapTaimingRight, m_TapTaimingCenter, m_TapTaimingDefaultButton,
                                m_LongPressLineDepth, m_SameTimePushLineToggles, m_SliderSameTimePushLineToggles,
                                m_SkillEffectToggles, m_SkillEffectTextToggles, m_LiveSmallModeToggles, m_TaimingToggles,
                                m_IconAttenuationSpeedToggles, m_LiveMovieBrightness, m_LightModeToggles,
                                m_LiveMonitorToggles, m_ComboPositionToggles, m_ComboSize, m_ComboTransParent,
                                m_InputResultPositionToggles, m_InputResultSize, m_InputResultTransParent,
                                m_RhythmIconsPositon, m_RhythmStartIconPosition, m_LiveFpsToggles,
                                m_OptionLiveSampleController, m_TapTimingButton, m_TestLiveButton, m_ComboCenterGroup,
                                m_InputResultCenterGroup);
// The playback handle, its option and m_Wired are working state of the tab and therefore not in
// the list.
LUMEVA_DERIVED_COMPONENT_DEFINE(OptionTabVolume, OptionTabBase, "Lumeva.OptionTabVolume", m_LiveBgmVolumeSliderUI,
                                m_LiveSeVolumeSliderUI, m_LiveVoiceVolumeSliderUI, m_OtherBgmVolumeSliderUI,
                                m_OtherSeVolumeSliderUI, m_OtherVoiceVolumeSliderUI);
LUMEVA_DERIVED_COMPONENT_DEFINE(OptionTabSystem, OptionTabBase, "Lumeva.OptionTabSystem", m_ScreenFixToggles,
                                m_CheckRemainingBatteryToggles, m_InfoFullRecoveryToggles, m_InfoMidnightToggles,
                                m_InfoPaymentAlertToggles, m_BluetoothNotificationToggles, m_HomeSceneBGMoviePlayToggle,
                                m_LiveBurstToggles, m_AutoBurstToggles, m_ignoreSkipUrGachaEffToggle);

}  // namespace Lumeva
