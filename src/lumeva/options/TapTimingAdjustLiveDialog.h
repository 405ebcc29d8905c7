#pragma once
// TapTimingAdjustLiveDialog: the practice live of the tap-timing calibration. A short lane with
// the practice chart's notes on the practice clock (TapTimingAdjustLiveTimeController): each
// tap on the lane judges the open note by how far it is from its beat with the tap timing being
// tried, and shows the judgement; a note passed by is a miss. The pause button (and the back
// key) pause it through the dialog "OptionTestLivePauseDialog": go on, or quit. While it runs
// the tried option values are the current options; when it closes the option record stored
// before it is current again (not the edited one, which would store unsaved edits).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/options/TapTimingAdjustLiveClock.h"
#include "system/Delegate.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

using OptionRecord = Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData;

class TapTimingAdjustLiveDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplate = "SceneObjects/Option/TapTimingAdjustLiveDialog";
  static constexpr const char* kPauseDialogId = "OptionTestLivePauseDialog";
  static constexpr float kMusicStartDelay = 2.0f;
  // Beyond this from its beat a tap is a miss; within the first two steps PERFECT and GREAT.
  static constexpr float kPerfectWindow = 0.05f, kGreatWindow = 0.1f, kMissWindow = 0.2f;

  // The dialog made from its template under `parent` (none when the template is missing).
  static TapTimingAdjustLiveDialog* Create(Engine::Transform* parent);
  // Loads and opens it with `edited`'s values and the tap timing `tapTiming`.
  void Run(const OptionRecord& edited, int tapTiming);
  // The tried values of `edited` become the current options; the stored record is kept.
  void Load(const OptionRecord& edited, Action onComplete);
  void Open(int tapTiming);
  System::Action<> OnCompleted;

  // Input: a tap on the lane now, the pause.
  void Tap();
  void Pause();
  void OnPauseClosed(Tarsk::DialogResultCode code);

  TapTimingAdjustLiveTimeController& Clock() { return m_Clock; }
  bool IsPaused() const { return m_IsPaused; }
  const std::vector<std::string>& Judgements() const { return m_Judgements; }
  Tarsk::ButtonEvent* PauseButton() const { return m_PauseButton.Get(); }
  Tarsk::ButtonEvent* TapArea() const { return m_TapArea.Get(); }
  // The live offset a tap timing value gives (the option's units: 60 a beat at 150 BPM, 0.4 s).
  static float TimingOffset(int tapTiming) { return static_cast<float>(tapTiming) / 60.0f * 0.4f; }
  static std::string JudgementOf(float offset);

 protected:
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClosed() override;
  void DoOnClickEscapeButton() override {}
  void Update() override;

 private:
  void PlaceMarkers();

  Engine::Ref<Tarsk::ButtonEvent> m_PauseButton;
  Engine::Ref<Tarsk::ButtonEvent> m_TapArea;
  Engine::Ref<Tarsk::TextMeshUI> m_JudgementText;
  Engine::Ref<Tarsk::TextMeshUI> m_TimingText;
  Engine::Ref<Engine::SceneObject> m_Lane;
  std::vector<Engine::Ref<Engine::SceneObject>> m_Markers;
  float m_LaneLength = 600.0f;

  TapTimingAdjustLiveTimeController m_Clock;
  std::optional<OptionRecord> m_OriginOptionSaveData;
  int m_TapTiming = 0;
  bool m_IsPaused = false;
  bool m_Running = false;
  float m_MusicWait = 0;
  bool m_MusicStarted = false;
  std::vector<int> m_OpenNotes;
  std::vector<std::string> m_Judgements;

 public:
  LUMEVA_COMPONENT_DECLARE(TapTimingAdjustLiveDialog);
};

}  // namespace Lumeva
