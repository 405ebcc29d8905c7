#pragma once
// Tunable constants as texts, looked up by virtual constant id (the values of Tarsk::ConstId)
// through typed getters with a default of the caller's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ConstMst final : IGameMst {
  LUMEVA_MST_ROW(ConstMst, "Tarsk.ConstMst",
                 (std::string, Id, _id),
                 (std::optional<std::string>, Value, _value),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ConstMstTable final : public GameMstTableBase<ConstMstTable, ConstMst, std::string> {
  LUMEVA_MST_TABLE(ConstMstTable, "Mst/const");
  static std::string_view KeyOf(const ConstMst& row) { return row.Id(); }
  // Re-keys the index by the virtual form of every parsed row's name (first row wins).
  static void LoadPostProcess();

  // The row's value; `defaultValue` when there is no row or its value is absent (an empty
  // value is returned as it is).
  static std::string GetString(std::string_view virtualConstId, std::string_view defaultValue);
  static std::string GetString(std::string_view virtualConstId) { return GetString(virtualConstId, ""); }
  // The value read as the type; the default when missing or when it does not parse.
  static bool GetBoolean(std::string_view virtualConstId, bool defaultValue);
  static std::int32_t GetInt(std::string_view virtualConstId, std::int32_t defaultValue);
  static std::uint32_t GetUInt(std::string_view virtualConstId, std::uint32_t defaultValue);
  static std::int64_t GetLong(std::string_view virtualConstId, std::int64_t defaultValue);
  static float GetFloat(std::string_view virtualConstId, float defaultValue);
  static double GetDouble(std::string_view virtualConstId, double defaultValue);
};

}  // namespace Tarsk
