#pragma once
// The live manager's `GetLiveData`: the player's live data of a live id. None until the
// manager installs its lookup.

#include <cstdint>

#include "system/Delegate.h"

namespace Tarsk {

class LiveData;

struct LiveDataPort {
  static void SetLookup(System::Func<const LiveData*, std::uint32_t> lookup);
  static const LiveData* GetLiveData(std::uint32_t liveId);
  static bool IsInstalled();
};

}  // namespace Tarsk
