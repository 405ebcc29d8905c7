/*
 * Numbers three billing product kinds from 1, with 0 standing for none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(BILLING_PRODUCT_TYPE, std::int32_t, NONE = 0, MEDAL = 1, PACK = 2, SUBSCRIPTION = 3);
using BillingProductTypeComparer = EnumComparer<BILLING_PRODUCT_TYPE>;

}  // namespace Tarsk
