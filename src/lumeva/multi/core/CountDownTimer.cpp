/*
 * Turns elapsed frame time into ticks of a whole-second count and ties that count to a room's
 * shared time. OnUpdate advances the sum and calls the interval action, from which a screen can
 * call MultiCountDown; a client that is not the master then goes through SetRemainTime, which
 * rewrites the sum and tick number OnUpdate works from.
 */
#include "lumeva/multi/core/CountDownTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "lumeva/multi/core/MultiPlayManager.h"

namespace Lumeva {

CountDownTimer::CountDownTimer(std::int32_t count, float updateInterval)
    : m_TimeRemaining(count), m_TimeInitialized(count), m_UpdateInterval(updateInterval) {}

bool CountDownTimer::OnUpdate() { return OnUpdate(Engine::Time::deltaTime()); }

bool CountDownTimer::OnUpdate(float deltaTime) {
  if (Pause) return false;
  m_SumDeltaTime += deltaTime;
  const float left = static_cast<float>(m_TimeInitialized) - m_SumDeltaTime;
  if (left <= 0 && m_TimeRemaining == 0) return false;
  // The tick number marks the last boundary, so the sum is never reset. From 2 at interval 0.5,
  // sums of 0.5, 1, 1.5 and 2 report 2, 1, 1 and 0. One call makes at most one tick, however long
  // the frame.
  if (m_SumDeltaTime - m_UpdateInterval * static_cast<float>(m_ExecuteCount) < m_UpdateInterval) return false;
  ++m_ExecuteCount;
  m_TimeRemaining = std::max(0, static_cast<std::int32_t>(std::ceil(left)));
  OnIntervalAction.Call(m_TimeRemaining);
  if (left <= 0) {
    m_TimeRemaining = 0;
    OnCountStopAction.Call();
  }
  return true;
}

void CountDownTimer::SetRemainTime(std::int32_t time) {
  if (m_TimeRemaining == 0 || !(m_UpdateInterval != 0) || m_TimeInitialized == 0) return;
  if (time < 0 || time > m_TimeInitialized) return;
  SetRemainTimeNoCheck(time);
}

void CountDownTimer::SetRemainTimeNoCheck(std::int32_t time) {
  m_TimeRemaining = time;
  if (time == 0) return OnCountStopAction.Call();
  // Makes the sum and tick number agree with the new count: 30 left of 60 at interval 0.5 means 30
  // seconds and 60 ticks, so the next tick is a full interval away.
  const float passed = static_cast<float>(m_TimeInitialized - time);
  m_SumDeltaTime = passed;
  m_ExecuteCount = m_UpdateInterval != 0 ? static_cast<std::int32_t>(passed / m_UpdateInterval) : 0;
}

CountDownTimer::Room CountDownTimer::Room::Manager() {
  return {[] { return MultiPlayManager::IsMasterClient(); }, [] { return MultiPlayManager::GetCurrentRoomTime(); },
          [](std::int32_t time) {
            MultiPlayManager::CommitCurrentRoomTime(time);
            MultiPlayManager::PushCurrentRoomData();
          }};
}

void CountDownTimer::MultiCountDown(const System::Action<std::int32_t>& show, const Room& room) {
  const bool master = room.isMasterClient && room.isMasterClient();
  if (master) MultiUpdateCount(room);
  const std::int32_t time = room.roomTime ? room.roomTime() : 0;
  show.Call(time);
  if (!master) MultiOverrideCount(time);
}

void CountDownTimer::MultiUpdateCount(const Room& room) {
  if (room.publishRoomTime) room.publishRoomTime(m_TimeRemaining);
}

void CountDownTimer::MultiDialogCountDown(const System::Action<std::int32_t>& show, const Room& room) {
  const std::int32_t time = room.roomTime ? room.roomTime() : 0;
  show.Call(time);
  SetRemainTime(time);
}

}  // namespace Lumeva
