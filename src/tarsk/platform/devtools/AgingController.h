#pragma once
// The switch of the repeated-live test mode that screens ask about. The shipped client has no
// such mode: IsAgingLive is always false, so the screens' test branches never run.

#include <cstdint>

namespace Tarsk {

enum class AgingMode : std::int32_t { None = 0 };

class AgingController {
 public:
  static AgingMode Mode() { return ms_Mode; }
  static std::int32_t AgingLiveCount() { return ms_AgingLiveCount; }
  static bool IsAgingLive() { return false; }
  static void Initialize() { ms_Mode = AgingMode::None; }

 private:
  static inline AgingMode ms_Mode = AgingMode::None;
  static inline std::int32_t ms_AgingLiveCount = 0;
};

}  // namespace Tarsk
