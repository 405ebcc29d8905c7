#pragma once
// Keys of the live character motion sequences, with their comparer and name lookups.

#include <cstdint>
#include <string>
#include <string_view>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LiveSkeletonMotionSequenceKey, std::int32_t,
            LiveStandby = 0, LiveStart = 1, LivePlayNormal = 2, LivePlayHighVoltage = 3, VoltageLevelUp = 4,
            VoltageLevelHigh = 5, InputMiss = 6, InputSync = 7, InputSkill = 8, InputFlick = 9, InputLongPress = 10,
            InputLongPressEnd = 11, LiveSuccess = 12, LiveSuccessResult = 13, LiveFailure = 14, CoopLifeZero = 15,
            CoopDisconnect = 16);
using LiveSkeletonMotionSequenceKeyComparer = EnumComparer<LiveSkeletonMotionSequenceKey>;

struct LiveSkeletonMotionSequenceKeyInfo final {
  static constexpr std::int32_t Length = 17;
  static constexpr std::int32_t First = 0;
  static constexpr std::int32_t Last = 16;
};

namespace LiveSkeletonMotionSequenceKeyExtensions {

// The key's name; empty for a number that is no key.
std::string GetString(LiveSkeletonMotionSequenceKey key);

// The first key whose name equals `enumValueName` exactly; LiveStandby when none does.
LiveSkeletonMotionSequenceKey FirstEnumOrDefault(std::string_view enumValueName);

}  // namespace LiveSkeletonMotionSequenceKeyExtensions

}  // namespace Tarsk
