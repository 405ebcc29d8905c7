#pragma once
// The flow around the play, headless: start and end productions (on frame-time timers),
// the pause state, failure with the continue offer, and the requests the live answers.

#include <cstdint>

#include "lumeva/live/LiveSystemBase.h"
#include "lumeva/live/LiveTimers.h"
#include "system/Delegate.h"

namespace Tarsk {
class CardData;
}

namespace Lumeva::Scenes::Live {

class LiveProgressSystem final : public LiveSystemBase {
 public:
  struct Options {
    bool isTutorial = false;
    bool isMultiLive = false;
    bool skipsNetwork = true;
    float startProductionSeconds = 0.0f;
    float endProductionSeconds = 0.0f;
  };

  void Initialize(const Options& options) { m_Options = options; }
  void ProcessLiveStart(System::Action<> onComplete);
  void ProcessLiveEnd(Done onComplete) override;
  // Pauses the live, shows the failure and plays the LIVE_FAILED voice of the card at the
  // deck's leader position (none without such a card).
  void ProcessLiveFailure();
  // The card at the leader position of the player's deck of `deckSlot`; none without one.
  static const Tarsk::CardData* LeaderVoiceCard(std::uint32_t deckSlot);
  // The player's pause: refused in a multi-play live, before the start and after the end. A
  // pause during the count-down hides it and counts as the player's pause again (play never
  // ran). The system's pause always holds.
  bool UserPause();
  void ForcePause();
  // Play goes on at once.
  void UserResume();
  // Play goes on after the count-down (at once without one); nothing when not paused.
  void Resume();
  void OnContinue();
  // Frame time for the productions.
  void Update(float deltaTime) { m_Production.Update(deltaTime); }

  bool IsPaused() const { return m_Paused; }
  bool IsStarted() const { return m_Started; }
  bool IsEnded() const { return m_Ended; }
  bool IsFailed() const { return m_Failed; }
  bool IsCountingDown() const { return m_CountingDown; }
  bool CanRetire() const { return !m_Options.isTutorial; }
  int ContinueCallCount() const { return m_ContinueCalls; }

  System::Action<> RequestPause;
  System::Action<> RequestResume;
  System::Action<> RequestContinue;
  // The live-continue call of a live that talks to the server; it answers with its callback.
  System::Action<System::Action<>> SendLiveContinue;
  // The failure voice was asked for.
  System::Action<> PlayFailureVoice;
  // The opening production: called with the action that starts the live once it has ended.
  // Without one the start waits the options' start production time on frame time.
  System::Action<System::Action<>> PlayStartProduction;
  // The count-down before play resumes: called with the action that resumes at its end.
  // Without one play resumes at once. CancelCountDown hides a running count-down.
  System::Action<System::Action<>> PlayCountDown;
  System::Action<> CancelCountDown;

  void DoOnDestroy() override;

 private:
  Options m_Options;
  FreeTimer m_Production;
  bool m_Paused = false;
  bool m_Started = false;
  bool m_Ended = false;
  bool m_Failed = false;
  bool m_CountingDown = false;
  // Tells a count-down's end from that of an earlier, cancelled one.
  unsigned m_CountDown = 0;
  int m_ContinueCalls = 0;
};

}  // namespace Lumeva::Scenes::Live
