#pragma once
// The player's current user rank as the user-data manager knows it (its `Rank`). Until the
// manager installs its source the rank reads 0.

#include <cstdint>

#include "system/Delegate.h"

namespace Tarsk {

struct UserRankPort {
  static void SetRankSource(System::Func<std::int32_t> source);
  static std::int32_t Rank();
  static bool IsInstalled();
};

}  // namespace Tarsk
