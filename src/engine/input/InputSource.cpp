/*
 * A mutex-guarded queue: threads may Push while Drain moves the events out, oldest first,
 * appending to `out`.
 */
#include "engine/input/InputSource.h"

namespace Engine {

void InputQueue::Push(InputEvent event) {
  std::lock_guard lock(m_Mutex);
  m_Events.push_back(std::move(event));
}

void InputQueue::Drain(std::vector<InputEvent>& out) {
  std::lock_guard lock(m_Mutex);
  for (auto& e : m_Events) out.push_back(std::move(e));
  m_Events.clear();
}

}  // namespace Engine
