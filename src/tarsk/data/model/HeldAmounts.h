#pragma once
// What the player holds, as the game-state managers know it: the one place the data model
// asks for held amounts. Until a source is installed every amount reads 0.

#include <cstdint>
#include <memory>

#include "tarsk/data/enums/POINT_TYPE.h"

namespace Tarsk {

class IHeldAmounts {
 public:
  virtual ~IHeldAmounts() = default;
  virtual std::int64_t TotalGemAmount() const = 0;
  virtual std::int64_t ChargeGemAmount() const = 0;
  virtual std::int64_t GetCardSubAmount(std::uint32_t cardId) const = 0;
  virtual std::int64_t GetItemAmount(std::uint32_t itemId) const = 0;
  virtual std::int64_t GetPointAmount(POINT_TYPE type) const = 0;
  // None when the event is not held: 0.
  virtual std::int64_t GetEventPointAmount(std::uint32_t eventId) const = 0;
};

namespace HeldAmounts {
// Installs the source (none: every amount reads 0).
void Set(std::shared_ptr<const IHeldAmounts> source);
const IHeldAmounts* Get();
}  // namespace HeldAmounts

}  // namespace Tarsk
