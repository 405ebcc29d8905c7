#pragma once
// What the shop, exchange and gacha objects read of the player's state: the player's start
// time and the held amount of a payment. The game-state managers install the sources; until
// then the start time reads 0 and every held amount 0.

#include <cstdint>

#include "system/Delegate.h"
#include "tarsk/data/enums/CONSUME_TYPE.h"

namespace Tarsk {

class OfferStatePort final {
 public:
  using StartTimeSource = System::Func<std::int64_t>;
  using OwnAmountSource = System::Func<std::int64_t, CONSUME_TYPE, std::uint32_t>;

  static void SetStartTimeSource(StartTimeSource source);
  static void SetOwnAmountSource(OwnAmountSource source);

  // The player's start time on the server, unix seconds.
  static std::int64_t StartTime();
  // Whole seconds from the start time to the game clock's now.
  static std::int64_t ElapsedSinceStart();
  // The held amount of a payment of that type and value (item id, point type, event id, ...).
  static std::int64_t GetOwnAmount(CONSUME_TYPE type, std::uint32_t consumeValue);
};

}  // namespace Tarsk
