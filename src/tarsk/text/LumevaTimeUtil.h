#pragma once
// How long is left until a moment of the game clock, as the screens write it.

#include <string>
#include <string_view>

#include "fenlow/time/GameTime.h"

namespace Lumeva::LumevaTimeUtil {

// prefix + "Common_Day" with whole days, else "Common_Minute" with whole minutes (at least 1)
// under an hour, else "Common_Hour" with whole hours.
std::string RemainTimeText(const Fenlow::GameTime& targetTime, std::string_view prefix);
// The prefix is the text "Common_Remain".
std::string RemainTimeText(const Fenlow::GameTime& targetTime);
// Earlier than the current game time, on unix seconds.
bool IsPastTime(const Fenlow::GameTime& targetTime);

}  // namespace Lumeva::LumevaTimeUtil
