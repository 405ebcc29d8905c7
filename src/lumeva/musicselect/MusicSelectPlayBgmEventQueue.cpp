/*
 * Moves preview tasks through two slots in a shared State and ties each run's done action to a
 * serial number, so that only the latest run can advance the slots.
 */
#include "lumeva/musicselect/MusicSelectPlayBgmEventQueue.h"

namespace Lumeva {

MusicSelectPlayBgmEventQueue::MusicSelectPlayBgmEventQueue() : m_State(std::make_shared<State>()) {}

void MusicSelectPlayBgmEventQueue::Add(Task task) {
  if (task == nullptr) return;
  if (m_State->current == nullptr) {
    m_State->current = std::move(task);
    Run(m_State);
  } else {
    m_State->next = std::move(task);
  }
}

void MusicSelectPlayBgmEventQueue::Next() {
  m_State->current = std::move(m_State->next);
  m_State->next = nullptr;
  if (m_State->current != nullptr) Run(m_State);
}

void MusicSelectPlayBgmEventQueue::Run(const std::shared_ptr<State>& state) {
  const unsigned serial = ++state->serial;
  // Held weakly because a task may keep its done action after the queue is gone; the lock then
  // fails and nothing runs.
  std::weak_ptr<State> weak = state;
  // The task is copied: it may replace the queue's slots while it runs.
  Task task = state->current;
  task.Call(Done([weak, serial] {
    auto s = weak.lock();
    if (!s || s->serial != serial || s->current == nullptr) return;
    s->current = std::move(s->next);
    s->next = nullptr;
    if (s->current != nullptr) Run(s);
  }));
}

}  // namespace Lumeva
