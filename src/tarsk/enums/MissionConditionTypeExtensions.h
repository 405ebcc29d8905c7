#pragma once
// Groupings of mission condition types.

#include <string_view>

#include "tarsk/enums/MISSION_CONDITION_TYPE.h"

namespace Tarsk::MissionConditionTypeExtensions {

// Conditions counted without being shown: the members whose name begins with "STEALTH_".
// False for values that are no member.
constexpr bool IsStealth(MISSION_CONDITION_TYPE type) noexcept {
  return Fenlow::EnumTraits<MISSION_CONDITION_TYPE>::Name(type).starts_with(std::string_view("STEALTH_"));
}

}  // namespace Tarsk::MissionConditionTypeExtensions
