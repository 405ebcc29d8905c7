#pragma once
// One stamina recovery: the gem purchase of a stamina shop item or the use of recovery items,
// under the input lock "OnStaminaRecover". It ends exactly once, with the outcome and the
// stamina restored; the lock is released whichever way it ends.

#include <cstdint>

#include "lumeva/shop/scene/StaminaChargeList.h"
#include "system/Delegate.h"

namespace Lumeva {

class StaminaRecovery {
 public:
  enum class Outcome { Recovered, AlreadyFull, Expired, Failed };
  struct Report {
    Outcome outcome = Outcome::Failed;
    std::int32_t restored = 0;
  };
  // Full and expired entries end at once without a request.
  static void Recover(const ConsumeItemData& data, std::int64_t nowUnix, System::Action<const Report&> onDone);
};

}  // namespace Lumeva
