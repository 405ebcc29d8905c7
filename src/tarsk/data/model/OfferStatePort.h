#pragma once
// The player's start time as the shop and gacha windows read it. The user-data manager
// installs the source; until then the start time reads 0.

#include <cstdint>

#include "system/Delegate.h"

namespace Tarsk {

class OfferStatePort final {
 public:
  using StartTimeSource = System::Func<std::int64_t>;

  static void SetStartTimeSource(StartTimeSource source);
  static bool IsStartTimeSourceInstalled();

  // The player's start time on the server, unix seconds.
  static std::int64_t StartTime();
  // Whole seconds from the start time to the game clock's now.
  static std::int64_t ElapsedSinceStart();
};

}  // namespace Tarsk
