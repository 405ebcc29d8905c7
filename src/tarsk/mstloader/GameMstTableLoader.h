#pragma once
// GameMstTableLoader: loads master tables in bulk, in two sets.
//
//   LoadLocal  the start-up set: the release labels, then 30 tables the title needs
//   Load       the full set: the release labels, then all 175 other tables
//
// In each set the release labels load first and alone; then every other table of the set is
// requested at once. A set loads once until Init(); callers asking while it loads are queued
// and called together, in call order, when it is done; callers asking later are called at
// once. A table whose file is missing or unreadable never completes (its error entry ends the
// play), so its set stays Loading.
//
// Init() puts both sets back to UnLoaded. A flow still running from before Init() no longer
// touches the loader's state when it completes (each run carries a generation).

#include <cstdint>
#include <span>
#include <string_view>

#include "system/Delegate.h"

namespace Tarsk {

class GameMstTableLoader {
 public:
  enum class State : std::int32_t { UnLoaded = 0, Loading = 1, Loaded = 2 };

  static void Init();
  static void LoadLocal(System::Action<> onComplete);
  static void Load(System::Action<> onComplete);
  // Whether the release-label file can be loaded (the asset is neither parsed nor kept).
  static void CheckExistReleaseLabelMst(System::Action<> onSuccess, System::Action<> onFailure);

  static State LocalState();
  static State FullState();

  // The tables of each set after the release labels, in queue order (class names).
  static std::span<const std::string_view> LocalTables();
  static std::span<const std::string_view> FullTables();
};

}  // namespace Tarsk
