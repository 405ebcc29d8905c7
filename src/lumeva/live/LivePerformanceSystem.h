#pragma once
// The stage production around the notes, headless: the background follows the live time,
// and the end production (normal or full combo) takes three seconds of frame time. The
// judgement effects play from the views' own pools; no pool of effect animations is kept here,
// as nothing of the live would play from it.

#include "lumeva/live/LiveSystemBase.h"
#include "lumeva/live/LiveTimers.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class LiveSoundController;

class LivePerformanceSystem final : public LiveSystemBase {
 public:
  static constexpr float kEndProductionSeconds = 3.0f;
  // The result scene's full-combo sound, played by the full-combo end production.
  static constexpr const char* FullComboSoundKey = "LiveResultScene_Se_FullCombo";
  enum class EndProduction { None, Normal, FullCombo };

  // The live's sound controller plays the end production's sound (none: it stays silent).
  explicit LivePerformanceSystem(LiveSoundController* sound = nullptr) : m_Sound(sound) {}
  // Prepares the full-combo sound's cue sheet through the sound controller.
  void Load(System::Action<> onComplete);

  void UpdateTime(float elapsedTime) { m_ScreenTime = elapsedTime; }
  void Pause() { m_Timer.Pause(); }
  void Resume() { m_Timer.Resume(); }
  // Shows the full-combo production when the results report a full combo (and plays its
  // sound), else the normal one; completes three seconds of frame time later.
  void ProcessLiveEnd(Done onComplete) override;
  // Frame time for the end production's timer.
  void Update(float deltaTime) { m_Timer.Update(deltaTime); }

  float ScreenTime() const { return m_ScreenTime; }
  EndProduction Shown() const { return m_Shown; }

 private:
  LiveSoundController* m_Sound;
  FreeTimer m_Timer;
  float m_ScreenTime = 0.0f;
  EndProduction m_Shown = EndProduction::None;
};

}  // namespace Lumeva::Scenes::Live
