/*
 * Counts time up to a duration and then calls the end actions. Update stops asking for them once
 * the end is reached, while End forces them.
 */
#include "lumeva/adventure/AdventureTimer.h"

#include <algorithm>

namespace Tarsk::Scenes::Adventure {

std::unique_ptr<AdventurTimer> AdventurTimer::CreateAtDuration(float duration) {
  auto timer = Create();
  timer->Duration = duration;
  return timer;
}

float AdventurTimer::Amount() const { return Duration == 0 ? 0.0f : std::clamp(ElapsedTime / Duration, 0.0f, 1.0f); }

bool AdventurTimer::CanUpdate() const { return m_canUpdate.empty() || m_canUpdate.back().Call(); }

void AdventurTimer::Update(float deltaTime) {
  // With Duration 0 this returns at once, so only End calls the actions then.
  if (ElapsedTime >= Duration || !CanUpdate()) return;
  ElapsedTime += deltaTime;
  if (Duration > ElapsedTime) return;
  // Overshoot is cut: 2.9 plus 0.2 of 3 stores 3.
  ElapsedTime = Duration;
  CallEnded();
}

void AdventurTimer::End() {
  ElapsedTime = Duration;
  CallEnded();
}

void AdventurTimer::CallEnded() {
  const auto ended = m_ended;  // an end action may change the list
  for (const auto& action : ended) action.Call();
}

}  // namespace Tarsk::Scenes::Adventure
