#pragma once
// TapTimingAdjustLiveDialog: the practice live of the tap-timing calibration, played on the
// live core. The practice chart's notes fall along the live's lanes and marker views on the
// practice clock (TapTimingAdjustLiveTimeController); the live's touch surface and input
// control (no auto play) take the player's taps, the live's judgement control (no live, no
// star assist) judges them with the tap timings of the option set installed by Load, and the
// live's input effects show each judgement. The practice music starts 2 s after the dialog has
// opened; the practice ends with the clock's end. The pause button, the back key and a regained
// focus pause it through the music-video pause dialog: go on after a count-down, or quit.
// While it runs the practice option set is the current option settings; when it closes the
// settings handed to Load are current again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/live/views/InputEffectLayout.h"
#include "lumeva/live/views/InputResultUI.h"
#include "lumeva/live/views/LiveLaneControl.h"
#include "lumeva/live/views/LiveMarkerAtlas.h"
#include "lumeva/live/views/MarkerViews.h"
#include "lumeva/options/MusicVideoPauseDialog.h"
#include "lumeva/options/TapTimingAdjustLiveClock.h"
#include "system/Delegate.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {
class TapTimingSoundSettings;
}

namespace Lumeva {

using OptionRecord = Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData;

// One note of the practice chart: its lane and its kind (a Scenes::Live::MarkerType).
struct TapToAdjustMarkerEntry {
  std::int32_t LaneId = 4;
  std::int32_t MarkerType = 1;
  LUMEVA_STRUCT_FIELDS(TapToAdjustMarkerEntry, LaneId, MarkerType);
};

class TapTimingAdjustLiveDialog : public Tarsk::DialogBase {
 public:
  using MarkerData = Scenes::Live::MarkerData;
  // The fingers of this frame, read at the practice time.
  using TouchSource = std::function<const std::vector<Engine::Touch>&(float liveTime)>;

  static constexpr const char* kTemplate = "SceneObjects/Option/TapTimingAdjustLiveDialog";
  static constexpr const char* kPauseDialogId = "OptionTestLivePauseDialog";
  static constexpr const char* kMusicKey = "OptionScene_Bgm_LiveMusic";
  static constexpr const char* kPrepareKey = "TapToAdjustTapTiming_Bgm_Adjusting";
  static constexpr const char* kCountDownSeKey = "LiveScene_Se_CountDown";
  static constexpr float kMusicStartDelay = 2.0f;

  // The dialog made from its template under `parent` (none when the template is missing).
  static TapTimingAdjustLiveDialog* Create(Engine::Transform* parent);
  // Wires the practice once: the clock from `settings` (the dialog's own when none), the
  // judgement from the judgement rows, input, effects, pause and count-down. False (logged)
  // when there are no judgement rows to judge by.
  bool Initialize(const Tarsk::TapTimingSoundSettings* settings = nullptr);
  // Loads and opens it with `optionSaveData`'s values; OnCompleted runs once when it has closed,
  // also when it cannot run.
  void Run(const OptionRecord& optionSaveData, int tapTiming);
  // Runs it as the players' practice: the BGM playing now stops for it and plays again when it
  // ends, taps wait while it loads, and the option record stored before is current again
  // afterwards; then `onCompleted`. A practice already under way is left alone.
  void Practise(const OptionRecord& edited, int tapTiming, Action onCompleted);
  // The practice option set becomes the current option settings: `optionSaveData`'s note,
  // lane, effect and tap-timing values over the dialog's own set, without the tap sound. Then
  // the skin, the deck's lane icons, the sound and the effects load; `onComplete` once ready.
  void Load(const OptionRecord& optionSaveData, Action onComplete);
  void Open(int tapTiming);
  System::Action<> OnCompleted;

  // The pause (button, back key, focus); the pause dialog's answer goes on or quits.
  void Pause();
  void SetTouchSource(TouchSource source) { m_TouchSource = std::move(source); }

  TapTimingAdjustLiveTimeController& Clock() { return m_Clock; }
  const TapTimingAdjustLiveTimeController& Clock() const { return m_Clock; }
  bool IsInitialized() const { return m_Parts != nullptr; }
  bool IsPaused() const { return m_musicIsPause; }
  bool IsCountingDown() const { return m_countDownEnable; }
  bool IsRunning() const { return m_Running; }
  // The judgements of this run in order: (note's unique id, result).
  const std::vector<std::pair<std::int32_t, Tarsk::INPUT_RESULT_TYPE>>& Judgements() const { return m_Judgements; }
  // The screen point where `lane` is judged (pixels, origin lower-left).
  Engine::Vector2 LaneScreenPoint(int lane) const;
  Tarsk::ButtonEvent* PauseButton() const { return m_PauseButton.Get(); }
  MusicVideo::MusicVideoPauseDialog* PauseDialog() const { return m_pauseDialog.Get(); }
  Engine::Transform* LiveIcon() const { return m_liveIcon.Get(); }
  Scenes::Live::LiveMarkerControl* MarkerControl() const { return m_MarkerController.Get(); }
  const std::vector<Engine::Ref<Scenes::Live::InputEffectPlayer>>& EffectPlayers() const { return m_InputEffectPlayerList; }

 protected:
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClosed() override;
  void DoOnDestroy() override;
  void DoOnClickEscapeButton() override {}
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // True (logged) while a practice is loading, running or its dialog is busy.
  bool IsUnderWay() const;
  struct Parts;
  void OnPauseClosed(Tarsk::DialogResultCode code);
  void NewRun();
  void OnTimeUpdate();
  void OnMarkerCreate(const std::vector<MarkerData*>& notes);
  void OnMarkerDestroy(MarkerData* note);
  void OnInputResult(MarkerData* note, Tarsk::INPUT_RESULT_TYPE result);
  void OnSoundEnd();
  void StartMusic();
  void OnCountDownEnd();
  void SetPauseButton(bool enabled);
  void PlaceLiveIcon();
  Scenes::Live::InputEffectLayout* EffectsFor(const MarkerData& note) const;
  std::array<Scenes::Live::InputEffectLayout*, 4> EffectLayouts() const;
  const std::vector<Engine::Touch>& EngineTouches();
  float MusicDurationOrChart() const;

  // Template.
  Engine::Ref<Engine::Transform> m_Stage;
  Engine::Ref<LiveMarkerAtlas> m_LiveMarkerAtlas;
  Engine::Ref<Scenes::Live::LiveMarkerControl> m_MarkerController;
  Engine::Ref<Scenes::Live::MarkerUIBehaviourSettings> m_BehaviourSettings;
  Engine::Ref<Scenes::Live::LiveLaneControl> m_LaneController;
  Engine::Ref<Scenes::Live::InputEffectLayout> m_TapEffects, m_FlickEffects, m_SkillEffects, m_EmptyTapEffects;
  Engine::Ref<Scenes::Live::InputResultUI> m_InputResult;
  Engine::Ref<Engine::Transform> m_liveIcon;
  Engine::Ref<Tarsk::ButtonEvent> m_PauseButton;
  Engine::Ref<MusicVideo::MusicVideoPauseDialog> m_pauseDialog;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_CountDownAnimatorPlayer;
  Engine::Ref<Tarsk::TapTimingSoundSettings> m_SoundSettings;
  std::vector<TapToAdjustMarkerEntry> m_MarkerList;
  // The dialog's complete option set (a first installation's values unless authored).
  OptionRecord m_OptionSettings;

  TapTimingAdjustLiveTimeController m_Clock;
  std::unique_ptr<Parts> m_Parts;
  float m_PerfectWindow = 0.0f;
  std::optional<Tarsk::SoundManager::PlaybackHandle> m_MusicPlayback;
  std::optional<OptionRecord> m_OriginOptionSaveData;
  std::vector<Engine::Ref<Scenes::Live::InputEffectPlayer>> m_InputEffectPlayerList;
  std::array<Engine::Ref<Scenes::Live::InputEffectPlayer>, Scenes::Live::LiveConst::LaneCount> m_LaneEffects;
  std::vector<std::pair<std::int32_t, Tarsk::INPUT_RESULT_TYPE>> m_Judgements;
  TouchSource m_TouchSource;
  std::vector<Engine::Touch> m_Touches;
  float m_FrameClock = 0.0f;
  float m_MusicWait = -1.0f;
  float m_TapEffectSize = 100.0f;
  bool m_Running = false;
  bool m_musicIsPause = false;
  bool m_countDownEnable = false;
  bool m_Loading = false;

 public:
  TapTimingAdjustLiveDialog();
  ~TapTimingAdjustLiveDialog() override;
  LUMEVA_COMPONENT_DECLARE(TapTimingAdjustLiveDialog);
};

}  // namespace Lumeva
