/*
 * Holds completion handlers until Complete, then calls them once.
 */
#include "engine/AsyncOperation.h"

namespace Engine {

void AsyncOperation::AddCompleted(System::Action<AsyncOperation*> handler) {
  if (m_IsDone) {
    handler.Call(this);
    return;
  }
  m_Completed += std::move(handler);
}

void AsyncOperation::Complete() {
  if (m_IsDone) return;
  m_IsDone = true;
  m_Progress = 1.0f;
  // Copied and cleared first, so the event holds no handlers while they run.
  auto completed = m_Completed;
  m_Completed = nullptr;
  completed.Call(this);
}

}  // namespace Engine
