#pragma once
// Registry of reset hooks for static state (static classes, singletons, managers), so
// tests and an application reset can return the process to its start-up state.

#include <functional>

namespace System {

class Statics {
 public:
  // Registers a hook; hooks run in reverse order of registration (dependents first). A hook
  // registered `first` runs before all the others: work still in flight on other threads
  // finishes there while the state it reads is still in place.
  static void Register(std::function<void()> reset, bool first = false);
  static void ResetAll();
};

// Registers `reset` once, at static-initialisation time of the translation unit:
//   static System::StaticReset s_playerReset([] { ms_Instance = nullptr; });
// The hook is named after its file: files are compiled in batches (cmake/Modules.cmake), where
// two files' hooks of the same name would clash.
struct StaticReset {
  explicit StaticReset(std::function<void()> reset, bool first = false) { Statics::Register(std::move(reset), first); }
};

}  // namespace System
