#pragma once
// Display labels of exchange types.

#include <string>

#include "tarsk/enums/EXCHANGE_TYPE.h"

namespace Tarsk::ExchangeTypeExtensions {

// The label of NONE, POINT, EVENT or TICKET; empty for ITEM and unknown types.
std::string ToValue(EXCHANGE_TYPE type);

}  // namespace Tarsk::ExchangeTypeExtensions
