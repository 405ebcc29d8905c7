/*
 * Implements the waits that need the frame time or a callback.
 */
#include "fenlow/runtime/Waits.h"

#include "engine/Time.h"

namespace Fenlow {

const WaitForLateUpdate WaitForLateUpdate::Default{};

bool WaitForSeconds::MoveNext() {
  // The old value decides: 0.05 with frames of 0.02 holds for three calls (0.05, 0.03, 0.01).
  const float before = m_RemainingSeconds;
  m_RemainingSeconds -= Engine::Time::deltaTime();
  return before > 0.0f;
}

WaitForTask::WaitForTask(const System::Action<System::Action<>>& task) {
  // The callback holds the flag weakly, so it does not keep it alive.
  std::weak_ptr<bool> flag = m_IsWaiting;
  task.Invoke(System::Action<>([flag] {
    if (auto f = flag.lock()) *f = false;
  }));
}

}  // namespace Fenlow
