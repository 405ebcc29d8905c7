/*
 * Words the time left until a game-clock moment by its largest whole unit, taking the unit texts
 * from the text table.
 */
#include "tarsk/text/LumevaTimeUtil.h"

#include <algorithm>
#include <cstdint>

#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::LumevaTimeUtil {

std::string RemainTimeText(const Fenlow::GameTime& targetTime, std::string_view prefix) {
  const std::int64_t span = targetTime.UnixTime() - Fenlow::GameTime::NowUnixTime();
  // Parts of the span, each truncated toward zero.
  const std::int64_t days = span / 86400;
  // For 23 h 59 min this gives 23, as the rest is dropped.
  const std::int64_t hours = (span / 3600) % 24;
  const std::int64_t minutes = (span / 60) % 60;
  std::string text(prefix);
  if (days >= 1) {
    text += Tarsk::TextMstTable::GetText("Common_Day", days);
  } else if (span < 3600) {
    // Past moments land here too, since their span is below 3600; the minimum of 1 turns zero or
    // negative minutes into 1.
    text += Tarsk::TextMstTable::GetText("Common_Minute", std::max<std::int64_t>(minutes, 1));
  } else {
    text += Tarsk::TextMstTable::GetText("Common_Hour", hours);
  }
  return text;
}

std::string RemainTimeText(const Fenlow::GameTime& targetTime) {
  return RemainTimeText(targetTime, Tarsk::TextMstTable::GetText("Common_Remain"));
}

bool IsPastTime(const Fenlow::GameTime& targetTime) { return targetTime.UnixTime() < Fenlow::GameTime::NowUnixTime(); }

}  // namespace Lumeva::LumevaTimeUtil
