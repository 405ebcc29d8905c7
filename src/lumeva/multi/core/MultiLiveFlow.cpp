/*
 * Keeps the members of a room in step around a live: the wait for a token, the common start, the
 * end with its grace time, the live-end request and the wait for the results. It is a state
 * machine that is polled: WaitForToken, Ready and End store a callback, set a phase and call
 * Update once, and Update must then be called regularly to move on. Waits end by success, a lost
 * connection or a time limit. A run number ties the answer of the request to the run that sent it.
 */
#include "lumeva/multi/core/MultiLiveFlow.h"

#include "engine/Time.h"
#include "system/Statics.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"

namespace Lumeva {

namespace {

using FlowStatus = MultiPlayProtocol::PlayerStatus;

// Every member has reached `status` (statuses only move forward within a live).
bool FlowAllReached(FlowStatus status) {
  // Without a room the answer is no; an empty player list would otherwise pass the loop as
  // reached.
  if (!MultiPlayManager::CurrentRoom()) return false;
  for (const auto& p : MultiPlayManager::AllPlayers())
    if (static_cast<int>(MultiPlayManager::GetPlayerStatus(p)) < static_cast<int>(status)) return false;
  return true;
}

// Shared by all flow objects and kept after a flow ends, until it is cleared through
// CautionPending or by the static reset.
bool& FlowCaution() {
  static bool pending = false;
  return pending;
}
System::StaticReset s_MultiLiveFlowReset([] { FlowCaution() = false; });

}  // namespace

bool& MultiLiveFlow::CautionPending() { return FlowCaution(); }

struct MultiLiveFlow::State {
  enum class Phase { Idle, WaitToken, WaitReady, Playing, WaitLiveEnd, Sending, WaitResult };
  Phase phase = Phase::Idle;
  double since = 0.0;
  // Clock time at which this client began timing the others, negative when it is not doing so.
  double graceStart = -1.0;
  System::Action<Outcome> onReady;
  System::Action<const std::optional<std::string>&> onToken;
  std::string lastToken;
  System::Action<const EndResult&> onEnd;
  EndResult result;
  // Bumped by every run and by Cancel: a live-end answer of an earlier run is dropped.
  std::uint64_t run = 0;
};

MultiLiveFlow::MultiLiveFlow() : m_State(std::make_unique<State>()), m_Settings(DefaultSettings()) {}
MultiLiveFlow::~MultiLiveFlow() = default;

MultiLiveFlow::Settings MultiLiveFlow::DefaultSettings() {
  Settings s;
  s.graceSeconds = Tarsk::ConstMstTable::GetDouble(Tarsk::ConstId::MULTI_LIVE_TIME_OUT, 30.0);
  // Written as a negated test so that NaN falls back to 30 as well as zero and negative values.
  if (!(s.graceSeconds > 0.0)) s.graceSeconds = 30.0;
  return s;
}

// Playing does not count as running, though Update still watches the room in that phase.
bool MultiLiveFlow::IsRunning() const { return m_State->phase != State::Phase::Idle && m_State->phase != State::Phase::Playing; }

// `lastToken` is the token to wait past: a room token that is empty or equal to it does not end
// the wait.
void MultiLiveFlow::WaitForToken(std::string lastToken, System::Action<const std::optional<std::string>&> onToken) {
  auto& s = *m_State;
  ++s.run;
  s.phase = State::Phase::WaitToken;
  s.since = m_Clock ? m_Clock() : Engine::Time::realtimeSinceStartupAsDouble();
  s.lastToken = std::move(lastToken);
  s.onToken = std::move(onToken);
  // Checks at once, so onToken can run before this method returns.
  Update();
}

void MultiLiveFlow::Ready(System::Action<Outcome> onAllReady) {
  auto& s = *m_State;
  ++s.run;
  s.phase = State::Phase::WaitReady;
  s.since = m_Clock ? m_Clock() : Engine::Time::realtimeSinceStartupAsDouble();
  s.onReady = std::move(onAllReady);
  m_OwnStatus = FlowStatus::Ready;
  MultiPlayManager::CreatePlayerCommit().SetStatus(FlowStatus::Ready).Push();
  Update();
}

void MultiLiveFlow::Begin() {
  // No clock is started here: Playing has no time limit of its own and lasts until End, Cancel or
  // a new wait.
  m_State->phase = State::Phase::Playing;
  m_OwnStatus = FlowStatus::Live;
  MultiPlayManager::CreatePlayerCommit().SetStatus(FlowStatus::Live).SetLiveCombo(0).Push();
}

void MultiLiveFlow::PublishCombo(std::int32_t combo) { MultiPlayManager::PublishLiveCombo(combo); }

void MultiLiveFlow::End(const Tarsk::ProtocolData::LiveScore& score, bool isFullCombo, System::Action<const EndResult&> onEnd) {
  auto& s = *m_State;
  ++s.run;
  const double now = m_Clock ? m_Clock() : Engine::Time::realtimeSinceStartupAsDouble();
  s.onEnd = std::move(onEnd);
  s.result = EndResult{};
  s.graceStart = -1.0;
  // 1. The first to finish starts the grace time of the others.
  if (MultiPlayManager::GetCurrentRoomStatus() == MultiPlayProtocol::RoomStatus::None) {
    // Later finishers who see this status no longer find None, so they leave graceStart negative
    // and start no second timer.
    MultiPlayManager::ForceCommitCurrentRoomStatus(MultiPlayProtocol::RoomStatus::ForceDisconnectWait);
    MultiPlayManager::ForcePushCurrentRoomData();
    s.graceStart = now;
  }
  // 2. The live's own handlers go; disconnect and pause stay.
  MultiPlayManager::ResetCallBack(false);
  // 3. Result and LiveEnd in one batch.
  MultiPlayManager::PublishLiveResult(score, isFullCombo);
  m_OwnStatus = FlowStatus::LiveEnd;
  s.phase = State::Phase::WaitLiveEnd;
  s.since = now;
  Update();
}

void MultiLiveFlow::Cancel() {
  // The new run number makes a pending live-end answer count as outdated. The callbacks below are
  // dropped without being called.
  ++m_State->run;
  m_State->phase = State::Phase::Idle;
  m_State->onReady = nullptr;
  m_State->onEnd = nullptr;
  m_State->onToken = nullptr;
}

void MultiLiveFlow::Update() {
  auto& s = *m_State;
  const double now = m_Clock ? m_Clock() : Engine::Time::realtimeSinceStartupAsDouble();
  const auto finishEnd = [&](Outcome outcome) {
    s.phase = State::Phase::Idle;
    s.result.outcome = outcome;
    // Moved out, with the phase already Idle, because onEnd may start a new run that stores its
    // own callback.
    auto onEnd = std::move(s.onEnd);
    s.onEnd = nullptr;
    onEnd.Call(s.result);
  };
  switch (s.phase) {
    case State::Phase::Idle:
    case State::Phase::Sending:
      return;
    case State::Phase::Playing:
      // A room that ran out of grace time while this player still plays: leave it.
      if (MultiPlayManager::IsConnected() && m_OwnStatus != FlowStatus::LiveEnd &&
          MultiPlayManager::GetCurrentRoomStatus() == MultiPlayProtocol::RoomStatus::ForceDisconnected)
        MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::ApplicationPause);
      return;
    case State::Phase::WaitToken: {
      const auto token = MultiPlayManager::GetCurrentRoomToken();
      const bool fresh = token && !token->empty() && *token != s.lastToken;
      // Waits on only while all three hold; a lost connection or the timeout ends the wait without
      // a token.
      if (!fresh && MultiPlayManager::IsConnected() && now - s.since < m_Settings.tokenTimeout) return;
      s.phase = State::Phase::Idle;
      auto onToken = std::move(s.onToken);
      s.onToken = nullptr;
      onToken.Call(fresh ? token : std::nullopt);
      return;
    }
    case State::Phase::WaitReady: {
      const bool connected = MultiPlayManager::IsConnected();
      // A timeout with the connection intact also reports Done, so a slow member does not hold up
      // the others for good.
      if (!connected || FlowAllReached(FlowStatus::Ready) || now - s.since >= m_Settings.readyTimeout) {
        s.phase = State::Phase::Idle;
        auto onReady = std::move(s.onReady);
        s.onReady = nullptr;
        onReady.Call(connected ? Outcome::Done : Outcome::Disconnected);
      }
      return;
    }
    case State::Phase::WaitLiveEnd: {
      if (!MultiPlayManager::IsConnected()) return finishEnd(Outcome::Disconnected);
      // Runs where End started the grace time. With 30 seconds and a finish at 100, the room
      // becomes ForceDisconnected at 130, and a connected client still in Playing then disconnects
      // itself in its own Update.
      if (s.graceStart >= 0.0 && now - s.graceStart >= m_Settings.graceSeconds) {
        s.graceStart = -1.0;
        MultiPlayManager::ForceCommitCurrentRoomStatus(MultiPlayProtocol::RoomStatus::ForceDisconnected);
        MultiPlayManager::ForcePushCurrentRoomData();
      }
      // A limit of this client's own, so the wait ends even when a member does not report LiveEnd
      // or the client with the grace timer is gone.
      const bool bound = now - s.since >= m_Settings.graceSeconds + m_Settings.liveEndMargin;
      if (!FlowAllReached(FlowStatus::LiveEnd) && !bound) return;
      // 5. The grace timer is cancelled; 6. the master puts the room back to normal.
      s.graceStart = -1.0;
      // Going back to None matters for the next live: End starts the grace time just when it finds
      // None.
      if (MultiPlayManager::IsMasterClient()) {
        MultiPlayManager::ForceCommitCurrentRoomStatus(MultiPlayProtocol::RoomStatus::None);
        MultiPlayManager::ForcePushCurrentRoomData();
      }
      MultiPlayManager::OnRoomPropertiesUpdate(nullptr);
      // 7. The live-end request of the members with a result, in score order.
      std::vector<std::optional<Scenes::Live::MultiLiveResultProtocolData>> members;
      for (const auto& p : MultiPlayManager::AllPlayers()) members.push_back(MultiPlayManager::GetPlayerLiveResult(p));
      s.result.request = MultiLiveEndRequest::Build(members, Tarsk::MngUserData::UserId(),
                                                    MultiPlayManager::GetCurrentRoomToken().value_or(std::string()));
      if (!m_Sender) return finishEnd(Outcome::Failed);
      // Set before Invoke: both answers are ignored outside Sending, so a sender that answers at
      // once would otherwise be missed.
      s.phase = State::Phase::Sending;
      const std::uint64_t run = s.run;
      State* state = m_State.get();
      m_Sender.Invoke(
          s.result.request,
          [this, state, run](Tarsk::MULTI_LIVE_END_STATUS status) {
            // Takes one answer, and just for the current run: after Cancel the numbers differ, say
            // 5 against 4, and the answer is dropped.
            if (state->run != run || state->phase != State::Phase::Sending) return;
            state->result.status = status;
            if (status == Tarsk::MULTI_LIVE_END_STATUS::MISS_RATIO_PENALTY_STATUS) {
              // A penalty ends the run here: the room is left before onEnd is told, and no Result
              // status is pushed.
              MultiPlayManager::LeaveRoom(true);
              MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
              state->phase = State::Phase::Idle;
              state->result.outcome = Outcome::Penalty;
              auto onEnd = std::move(state->onEnd);
              state->onEnd = nullptr;
              onEnd.Call(state->result);
              return;
            }
            state->result.openCautionDialog = status == Tarsk::MULTI_LIVE_END_STATUS::GREAT_PERFECT_LOW_RATIO_STATUS;
            // Sets the flag but does not clear it, so a caution not yet shown survives a later
            // good result.
            if (state->result.openCautionDialog) FlowCaution() = true;
            // 8. Result; 9. the wait for every member's Result.
            MultiPlayManager::CreatePlayerCommit().SetStatus(FlowStatus::Result).Push();
            m_OwnStatus = FlowStatus::Result;
            state->phase = State::Phase::WaitResult;
            // Restarts the clock, so resultTimeout counts from the answer and not from the end of
            // the live.
            state->since = m_Clock ? m_Clock() : Engine::Time::realtimeSinceStartupAsDouble();
          },
          [state, run] {
            if (state->run != run || state->phase != State::Phase::Sending) return;
            state->phase = State::Phase::Idle;
            state->result.outcome = Outcome::Failed;
            auto onEnd = std::move(state->onEnd);
            state->onEnd = nullptr;
            onEnd.Call(state->result);
          });
      return;
    }
    case State::Phase::WaitResult:
      if (!MultiPlayManager::IsConnected()) return finishEnd(Outcome::Disconnected);
      // Done even on timeout, since the status of the request is already in the result.
      if (FlowAllReached(FlowStatus::Result) || now - s.since >= m_Settings.resultTimeout) finishEnd(Outcome::Done);
      return;
  }
}

}  // namespace Lumeva
