/*
 * Routes questions about held amounts to one shared, replaceable source. The consumption-type
 * lookup picks the source method to ask, and the text functions format its result. Both lookups
 * check for a missing source first, so they work before Set has run.
 */
#include "tarsk/data/model/HeldAmounts.h"

#include "system/Statics.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/OverflowUtils.h"

namespace Tarsk {
namespace {

// A function-local static is built on first use, so it exists even when called during static
// initialization.
std::shared_ptr<const IHeldAmounts>& Source() {
  static std::shared_ptr<const IHeldAmounts> source;
  return source;
}
const System::StaticReset s_resetSource([] { Source() = nullptr; });

}  // namespace

namespace HeldAmounts {
void Set(std::shared_ptr<const IHeldAmounts> source) { Source() = std::move(source); }
// The pointer is borrowed: Set or a static reset can destroy the source behind it, so fetch it
// anew rather than keep it.
const IHeldAmounts* Get() { return Source().get(); }
}  // namespace HeldAmounts

namespace PointTypeExtensions {

std::int64_t GetOwnAmount(POINT_TYPE type) {
  const IHeldAmounts* held = HeldAmounts::Get();
  return held != nullptr ? held->GetPointAmount(type) : 0;
}

}  // namespace PointTypeExtensions

namespace ConsumeTypeExtensions {

std::int64_t GetOwnAmount(CONSUME_TYPE type, std::uint32_t consumeValue) {
  const IHeldAmounts* held = HeldAmounts::Get();
  if (held == nullptr) return 0;
  switch (type) {
    case CONSUME_TYPE::GEM: return held->TotalGemAmount();
    case CONSUME_TYPE::CHARGE_GEM: return held->ChargeGemAmount();
    case CONSUME_TYPE::CARD: return held->GetCardSubAmount(consumeValue);
    case CONSUME_TYPE::ITEM: return held->GetItemAmount(consumeValue);
    // For POINT the consume value is the point type's number, not a master id.
    case CONSUME_TYPE::POINT: return PointTypeExtensions::GetOwnAmount(static_cast<POINT_TYPE>(consumeValue));
    case CONSUME_TYPE::EVENT_POINT: return held->GetEventPointAmount(consumeValue);
    default: return 0;
  }
}

std::string GetOwnAmountText(CONSUME_TYPE type, std::int64_t value) {
  // Only gems are capped: with a limit of 1000, 1500 gems read "1000+", while 1500 of an item
  // stays "1500".
  if (type == CONSUME_TYPE::GEM || type == CONSUME_TYPE::CHARGE_GEM) return OverflowUtils::AdaptOverflowFormat_Gem(value, false);
  return std::to_string(value);
}

std::string GetOwnAmountText(CONSUME_TYPE type, std::uint32_t consumeValue) {
  return GetOwnAmountText(type, GetOwnAmount(type, consumeValue));
}

}  // namespace ConsumeTypeExtensions
}  // namespace Tarsk
