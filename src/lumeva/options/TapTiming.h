#pragma once
// Measuring the tap timing: a micro scene over the options that explains the measurement,
// plays a metronome and records how early or late the player taps each checked beat (in
// thirtieths of a beat, later taps positive), shows the mean for editing and hands the adopted
// value back. The value is tried in the practice live (TapTimingAdjustLiveDialog).

#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/views/InputEffectLayout.h"
#include "lumeva/options/OptionControls.h"
#include "lumeva/options/OptionTabs.h"
#include "lumeva/options/TapTimingAdjustLiveDialog.h"
#include "system/Delegate.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

// The metronome: its tempo and which beats are checked. A new settings asset measures four
// beats from beat 5 every 4 beats (2.5 s, 4.5 s, 6.5 s and 8.5 s at 120 BPM); the calibration
// scene's template authors its own values (content/ui/scenes/TapToAdjustTapTimingScene.json).
class TapTimingSoundSettings : public Engine::Behaviour {
 public:
  static constexpr std::int32_t kDefaultBpm = 120, kDefaultCheckCount = 4, kDefaultCheckStartBeat = 5,
                                kDefaultCheckIntervalBeat = 4;
  std::int32_t m_Bpm = kDefaultBpm;
  std::int32_t m_CheckCount = kDefaultCheckCount;
  std::int32_t m_CheckStartBeat = kDefaultCheckStartBeat;
  std::int32_t m_CheckIntervalBeat = kDefaultCheckIntervalBeat;
  float BeatSeconds() const { return m_Bpm > 0 ? 60.0f / static_cast<float>(m_Bpm) : 0.5f; }
  LUMEVA_COMPONENT_DECLARE(TapTimingSoundSettings);
};

// Explains the measurement; the first appended button starts it, any other close cancels.
// The start of a measurement, with a demonstration: while it is open the metronome sample
// plays (again from the top when it ends) and a tap mark lights on the very instants that the
// measurement checks, the demonstration text beside it. The tap mark is a plain flash of its
// object (the screen carries no pointing-finger art, so no finger moves to it).
class ConfirmStartAdjustmentDialog : public DialogBase {
 public:
  static constexpr float kTapEffectSeconds = 0.15f;
  // Times from the settings' beat; the sample sound is prepared before `onComplete`.
  void Initialize(float musicLatency, TapTimingSoundSettings* settings, Action onComplete);
  Action OnStartAdjust;
  Action OnCancel;
  // Demonstration taps shown since the dialog opened, and those still to come this round.
  int DemoTaps() const { return m_DemoTaps; }
  int PlayCountRemine() const { return m_PlayCountRemine; }
  Engine::SceneObject* TapEffect() const { return m_TapEffect.Get(); }
  Engine::SceneObject* DemoText() const { return m_DemoText.Get(); }

 protected:
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClosed() override;
  void Update() override;

 private:
  // The sample from the top: the text shown, the count of taps and the clock set back.
  void PlaySample();

  Engine::Ref<Engine::SceneObject> m_TapEffect;
  Engine::Ref<Engine::SceneObject> m_DemoText;
  float m_ElapseTime = 0.0f;
  float m_PlayTapEffectTimeSec = 1.0f;
  float m_BeatTimeSec = 0.5f;
  float m_StartMeasureSec = 0.0f;
  int m_PlayCount = 0;
  int m_PlayCountRemine = 0;
  int m_DemoTaps = 0;
  float m_TapEffectLeft = 0.0f;
  bool m_Demonstrating = false;
  bool m_StartingSample = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(ConfirmStartAdjustmentDialog);
};

// The measurement: a count-in, then the metronome's beats, a tap area, one slot per check. The
// clock is the metronome's playback position on the live's sound-effect channel while the track
// plays; where the channel reports none (no sound device, a track that did not load) and after
// the track has ended, it runs on frame time from where it stood.
// It closes when the metronome track has ended; a track that ends (or cannot play) before the
// last check's window has closed still leaves every check its window, so that a missing or
// short track does not end the measurement at once with nothing measured.
class AdjustingTapTimingDialog : public DialogBase {
 public:
  void SetSoundSettings(TapTimingSoundSettings* settings) { m_Settings = settings; }
  // Stops the measurement and every playing BGM, sound effect and voice; the following close
  // reports nothing and leaves the live channel's volume alone.
  void Stop();
  // A tap on the tap area at the metronome position `position` (seconds).
  void Tap(float position);
  float Position() const { return m_Position; }
  // The metronome's playback position while it plays and reports one, else `frameClock`.
  float PlaybackPosition(float frameClock) const;
  const std::vector<std::optional<int>>& Values() const { return m_Values; }
  // What the label of check `check` shows.
  std::string SlotText(int check) const;
  ButtonEvent* TapArea() const { return m_TapArea.Get(); }
  // The count-in played before the metronome starts.
  AnimatorPlayerLite* Intro() const { return m_AnimatorPlayerLite.Get(); }
  // The PERFECT burst every tap on the tap area plays.
  Lumeva::Scenes::Live::InputEffectPlayer* TapEffect() const { return m_TapEffect.Get(); }
  // The truncated mean of the recorded values, 0 without any.
  static int Mean(const std::vector<std::optional<int>>& values);

  System::Action<int> OnComplete;

 protected:
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClosed() override;
  // The measurement ends with the metronome or a lost focus, not with the back key.
  void DoOnClickEscapeButton() override {}
  void Update() override;

 private:
  void ShowSlot(int check, const std::string& text);
  // After the intro: the metronome from its start and the tap area taking taps.
  void StartMetronome();
  void HideIntro();

  Engine::Ref<TapTimingSoundSettings> m_Settings;
  Engine::Ref<Lumeva::Scenes::Live::InputEffectPlayer> m_TapEffect;
  Engine::Ref<AnimatorPlayerLite> m_AnimatorPlayerLite;
  Engine::Ref<ButtonEvent> m_TapArea;
  std::vector<Engine::Ref<TextMeshUI>> m_SlotTexts;
  Engine::Ref<TextMeshUI> m_CountText;
  std::vector<std::optional<int>> m_Values;
  float m_Position = 0.0f;
  int m_Beat = 0;
  int m_Check = 0;
  int m_Run = 0;
  bool m_TrackPlaying = false;
  bool m_InIntro = false;
  bool m_Running = false;
  bool m_Stopped = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdjustingTapTimingDialog);
};

// The measured value, editable; appended buttons: 0 measure again, 1 adopt, 2 try in a live.
// Every button closes the dialog and reports through its close; the practice live of button 2
// opens it again with the value when the live ends, so the dialog is not left standing under
// the live's own screen.
class AdjustmentResultDialog : public DialogBase {
 public:
  void Initialize(const Lumeva::OptionSettingValueUI::Settings& settings);
  void OpenDialog(int value);
  int Value() const { return m_Row ? m_Row->GetValue() : 0; }
  Lumeva::OptionSettingValueUI* Row() const { return m_Row.Get(); }

  Action OnReadjustment;
  System::Action<int> OnReflection;
  System::Action<int> OnAdjustLive;
  Action OnCancel;
  System::Action<int> OnChangeTimingValue;

 protected:
  void DoOnClosed() override;

 private:
  Engine::Ref<Lumeva::OptionSettingValueUI> m_Row;
  Engine::Ref<ButtonEvent> m_DefaultButton;

 public:
  LUMEVA_COMPONENT_DECLARE(AdjustmentResultDialog);
};

}  // namespace Tarsk

namespace Lumeva {

class TapToAdjustTapTimingScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using Adopt = System::Action<int>;

  static void Open(Adopt onSettingComplete) { Open(std::move(onSettingComplete), nullptr); }
  static void Open(Adopt onSettingComplete, Action onCancel);
  static void Open(const OptionRecord& saveData, Adopt onSettingComplete, Action onCancel);
  static void Close();
  static void CloseIfOpend() {
    if (ms_Instance) Close();
  }
  static TapToAdjustTapTimingScene* Instance() { return ms_Instance.Get(); }

  Tarsk::ConfirmStartAdjustmentDialog* ConfirmDialog() const { return m_ConfirmStartAdjustmentDialog.Get(); }
  Tarsk::AdjustingTapTimingDialog* AdjustingDialog() const { return m_AdjustingTapTimingDialog.Get(); }
  Tarsk::AdjustmentResultDialog* ResultDialog() const { return m_AdjustmentResultDialog.Get(); }
  TapTimingAdjustLiveDialog* PracticeLive() const { return m_PracticeLive.Get(); }
  const OptionRecord& EditedRecord() const { return m_OptionData; }
  bool IsAdjusting() const { return m_IsAdjustingTapTiming; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void Initialize();
  void OpenDialog(const OptionRecord& saveData, Adopt onSettingComplete, Action onCancel);
  void StartAdjust();
  void ReplayBgm();
  void Finish(bool adopted, int value);
  void OpenPracticeLive(int value);

  static inline Engine::Ref<TapToAdjustTapTimingScene> ms_Instance;
  Engine::Ref<Tarsk::ConfirmStartAdjustmentDialog> m_ConfirmStartAdjustmentDialog;
  Engine::Ref<Tarsk::AdjustingTapTimingDialog> m_AdjustingTapTimingDialog;
  Engine::Ref<Tarsk::AdjustmentResultDialog> m_AdjustmentResultDialog;
  Engine::Ref<Tarsk::TapTimingSoundSettings> m_TapTimingSoundSettings;
  Engine::Ref<OptionUiSettings> m_OptionUiSettings;
  Engine::Ref<TapTimingAdjustLiveDialog> m_PracticeLive;
  int m_ResultTapTiming = 0;
  Adopt m_OnSettingComplete;
  Action m_OnCancel;
  OptionRecord m_OptionData;
  std::vector<Tarsk::Sound::SoundPlayingData> m_PlayedBgmList;
  bool m_IsLoadScene = true;
  bool m_IsAdjustingTapTiming = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TapToAdjustTapTimingScene);
};

}  // namespace Lumeva
