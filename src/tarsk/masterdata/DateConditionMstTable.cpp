#include "tarsk/masterdata/DateConditionMstTable.h"

#include <charconv>

#include "fenlow/time/Calendar.h"
#include "fenlow/time/DateTimeFormat.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {

System::Func<std::optional<std::string>, std::uint32_t>& BirthdaySource() {
  static System::Func<std::optional<std::string>, std::uint32_t> source;
  return source;
}
System::StaticReset s_dateConditionMstTableReset([] { BirthdaySource() = nullptr; });

struct MonthDay {
  int Month = 0;
  int Day = 0;
};

// A date by the general reading ("yyyy/M/d", "yyyy-M-d" with an optional time), or a month
// and day alone ("M/d", "M-d").
std::optional<MonthDay> ReadMonthDay(std::string_view text) {
  std::int64_t ticks = 0;
  if (System::DateTimeFormat::TryParse(text, ticks)) {
    const auto parts = System::Calendar::Split(ticks);
    return MonthDay{parts.month, parts.day};
  }
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::size_t sep = text.find_first_of("/-");
  if (sep == std::string_view::npos) return std::nullopt;
  int month = 0;
  int day = 0;
  auto m = std::from_chars(text.data(), text.data() + sep, month);
  auto d = std::from_chars(text.data() + sep + 1, text.data() + text.size(), day);
  if (m.ec != std::errc() || m.ptr != text.data() + sep || d.ec != std::errc() || d.ptr != text.data() + text.size())
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return MonthDay{month, day};
}

}  // namespace

bool DateConditionMstTable::IsBirthdaySourceInstalled() { return static_cast<bool>(BirthdaySource()); }

void DateConditionMstTable::SetBirthdaySource(System::Func<std::optional<std::string>, std::uint32_t> source) {
  BirthdaySource() = std::move(source);
}

bool DateConditionMstTable::CheckDate(std::uint32_t id, Fenlow::GameTime dateTime) {
  auto condition = Get(id);
  if (condition == nullptr) return false;
  const auto month = static_cast<std::uint32_t>(dateTime.Month());
  const auto day = static_cast<std::uint32_t>(dateTime.Day());
  switch (condition->DateConditionType()) {
    case DATE_CONDITION_TYPE::BIRTHDAY: {
      const auto& source = BirthdaySource();
      if (!source) return false;
      const std::optional<std::string> birthday = source.Invoke(condition->Arg1());
      if (!birthday) return false;
      const auto parsed = ReadMonthDay(*birthday);
      return parsed && static_cast<std::uint32_t>(parsed->Month) == month && static_cast<std::uint32_t>(parsed->Day) == day;
    }
    case DATE_CONDITION_TYPE::DATE:
      return condition->Arg1() == month && condition->Arg2() == day;
    case DATE_CONDITION_TYPE::DAY_OF_WEEK:
      if (condition->Arg1() != 0 && condition->Arg1() != month) return false;
      if (condition->Arg2() != static_cast<std::uint32_t>(dateTime.DayOfWeek())) return false;
      return condition->Arg3() == 0 || condition->Arg3() == day / 7 + 1;
    case DATE_CONDITION_TYPE::OTHERS:
      for (const auto& row : DateConditionOthersMstTable::Items()) {
        if (row->Id() != condition->Arg1()) continue;
        const Fenlow::GameTime& date = row->Date();
        if (date.Year() == dateTime.Year() && date.Month() == dateTime.Month() && date.Day() == dateTime.Day()) return true;
      }
      return false;
  }
  return false;
}

}  // namespace Tarsk
