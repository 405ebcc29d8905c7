#pragma once
// The synchronised states of a multiplayer live on one client, as the live scene runs them:
// Ready once loaded and the wait for every member's Ready; Live with the combo at 0 when the
// live begins; the combo after every judged note; the watch for the room's ForceDisconnected;
// and the end of the live in its steps (grace timer, result with LiveEnd, the wait for every
// LiveEnd, the master resetting the room state, the live-end request, Result and the wait for
// every Result).
//
// Every wait is bounded: the Ready wait by ReadyTimeout, the LiveEnd wait by the grace time
// plus LiveEndMargin (then the members with a result count), the Result wait by ResultTimeout.
// Every run ends exactly once through its callback. Frame-driven: Update() once a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/MULTI_LIVE_END_STATUS.h"
#include "tarsk/records/ProtocolData.h"

namespace Lumeva {

class MultiLiveFlow {
 public:
  // How a wait or the end of the live came out.
  enum class Outcome {
    Done,          // everyone arrived (or the bound ran out and the flow went on)
    Penalty,       // the live-end answer had the miss-penalty status: left and disconnected
    Disconnected,  // the connection was lost on the way
    Failed,        // the live-end request failed
  };
  struct EndResult {
    Outcome outcome = Outcome::Done;
    Tarsk::MULTI_LIVE_END_STATUS status = Tarsk::MULTI_LIVE_END_STATUS::NONE;
    MultiLiveEndRequest request;
    // The low-perfect-ratio status: the result panel shows its caution once.
    bool openCautionDialog = false;
  };
  // Sends the multiplayer live-end request; calls exactly one of its callbacks.
  using LiveEndSender = System::Action<const MultiLiveEndRequest&, System::Action<Tarsk::MULTI_LIVE_END_STATUS>, System::Action<>>;

  struct Settings {
    double graceSeconds = 30.0;  // MULTI_LIVE_TIME_OUT
    double readyTimeout = 30.0;
    double liveEndMargin = 5.0;
    double resultTimeout = 30.0;
    double tokenTimeout = 15.0;
  };

  MultiLiveFlow();
  ~MultiLiveFlow();
  // Reads the grace time from the constant master (MULTI_LIVE_TIME_OUT, 30 without a row).
  static Settings DefaultSettings();
  void SetSettings(const Settings& settings) { m_Settings = settings; }
  // The clock the timers read (seconds); the engine's real time by default.
  void SetClock(std::function<double()> clock) { m_Clock = std::move(clock); }
  void SetLiveEndSender(LiveEndSender sender) { m_Sender = std::move(sender); }

  // The move into the live: waits until the room carries a token that is not empty and not
  // `lastToken` (the token of the live before, on a play-again), then calls back with it; with
  // none when the connection is lost or no fresh token comes within tokenTimeout.
  void WaitForToken(std::string lastToken, System::Action<const std::optional<std::string>&> onToken);
  // The live has loaded: publishes Ready and waits for every member's Ready.
  void Ready(System::Action<Outcome> onAllReady);
  // The live has begun: publishes Live with the combo 0.
  void Begin();
  // After every judged note.
  static void PublishCombo(std::int32_t combo);
  // The end of the live: `score` is the own server score record.
  void End(const Tarsk::ProtocolData::LiveScore& score, bool isFullCombo, System::Action<const EndResult&> onEnd);
  // Drops every wait without calling back (the live is left some other way).
  void Cancel();
  void Update();

  bool IsRunning() const;
  // Set by the end of a live whose live-end answer had the low-perfect-ratio status: the shared
  // result panel shows its caution once and clears it.
  static bool& CautionPending();
  // The own status as the flow last published it.
  MultiPlayProtocol::PlayerStatus OwnStatus() const { return m_OwnStatus; }

 private:
  struct State;
  std::unique_ptr<State> m_State;
  Settings m_Settings;
  std::function<double()> m_Clock;
  LiveEndSender m_Sender;
  MultiPlayProtocol::PlayerStatus m_OwnStatus = MultiPlayProtocol::PlayerStatus::Waiting;
};

}  // namespace Lumeva
