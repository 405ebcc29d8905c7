#pragma once
// Date conditions: whether a day is a character's birthday, a fixed day of the year, a
// weekday (of a month and week) or one of a listed set of dates.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "fenlow/time/GameTime.h"
#include "system/Delegate.h"
#include "tarsk/enums/DATE_CONDITION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct DateConditionMst final : IGameMst {
  LUMEVA_MST_ROW(DateConditionMst, "Tarsk.DateConditionMst",
                 (std::uint32_t, Id, _id),
                 (DATE_CONDITION_TYPE, DateConditionType, _dateConditionType),
                 (std::uint32_t, Arg1, _arg1),
                 (std::uint32_t, Arg2, _arg2),
                 (std::uint32_t, Arg3, _arg3),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class DateConditionMstTable final : public GameMstTableBase<DateConditionMstTable, DateConditionMst, std::uint32_t> {
  LUMEVA_MST_TABLE(DateConditionMstTable, "Mst/date_condition");
  static std::uint32_t KeyOf(const DateConditionMst& row) { return row.Id(); }

  // Whether condition `id` holds on the calendar day of `dateTime` (in its display offset);
  // false for a missing condition, character, birthday or date list.
  static bool CheckDate(std::uint32_t id, Fenlow::GameTime dateTime);

  // The birthday text of a character id (none when the character has no row). Set by the
  // character table's module; by default every character is missing.
  static void SetBirthdaySource(System::Func<std::optional<std::string>, std::uint32_t> source);
  static bool IsBirthdaySourceInstalled();
};

struct DateConditionOthersMst final : IGameMst {
  LUMEVA_MST_ROW(DateConditionOthersMst, "Tarsk.DateConditionOthersMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Num, _num),
                 (std::string, DateText, _date),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The date read as UTC in the default display offset (unix time 0 when unreadable).
  void AfterParsed() override { m_Date = Fenlow::GameTime::TryParseUtcToLocal(_date); }
  const Fenlow::GameTime& Date() const { return m_Date; }

 private:
  Fenlow::GameTime m_Date;
};

class DateConditionOthersMstTable final
    : public GameMstTableBase<DateConditionOthersMstTable, DateConditionOthersMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(DateConditionOthersMstTable, "Mst/date_condition_others");
  static auto KeyOf(const DateConditionOthersMst& row) { return std::make_tuple(row.Id(), row.Num()); }
};

}  // namespace Tarsk
