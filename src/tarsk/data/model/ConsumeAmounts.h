#pragma once
// How much of a payment (consumption type and value) the player holds, and its text; and how
// much of a point type.

#include <cstdint>
#include <string>

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"

namespace Tarsk::ConsumeTypeExtensions {

// Through the installed held-amount source; 0 for NONE and unknown types.
std::int64_t GetOwnAmount(CONSUME_TYPE type, std::uint32_t consumeValue);
// Gems under the overflow rule, without separators; other types as plain digits.
std::string GetOwnAmountText(CONSUME_TYPE type, std::int64_t value);
std::string GetOwnAmountText(CONSUME_TYPE type, std::uint32_t consumeValue);

}  // namespace Tarsk::ConsumeTypeExtensions

namespace Tarsk::PointTypeExtensions {

// The held amount of the point type through the installed held-amount source; 0 without one.
std::int64_t GetOwnAmount(POINT_TYPE type);

}  // namespace Tarsk::PointTypeExtensions
