#pragma once
// The one-deep queue of song previews: one task runs (its sound preparing) and at most one
// waits; a newer request replaces the waiting one, so the requests in between never run.
// A task receives its done action and calls it once when it has finished.

#include <memory>

#include "system/Delegate.h"

namespace Lumeva {

class MusicSelectPlayBgmEventQueue {
 public:
  using Done = System::Action<>;
  using Task = System::Action<Done>;

  MusicSelectPlayBgmEventQueue();
  // Runs the task at once when idle, else keeps it as the waiting one.
  void Add(Task task);
  // The waiting task becomes the current one and runs; idle without one.
  void Next();
  bool IsBusy() const { return m_State->current != nullptr; }
  bool HasWaiting() const { return m_State->next != nullptr; }

 private:
  struct State {
    Task current;
    Task next;
    // Counts the current task's runs, so a done called twice (or late, after its task was
    // replaced) moves the queue on once only.
    unsigned serial = 0;
  };
  static void Run(const std::shared_ptr<State>& state);
  std::shared_ptr<State> m_State;
};

}  // namespace Lumeva
