/*
 * Holds a single live rule, NOTES_JUDGEMENT = 1, besides the zero value NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_RULE_TYPE, std::int32_t, NONE = 0, NOTES_JUDGEMENT = 1);
using LiveRuleTypeComparer = EnumComparer<LIVE_RULE_TYPE>;

}  // namespace Tarsk
