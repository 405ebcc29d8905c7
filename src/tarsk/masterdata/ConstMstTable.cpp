#include "tarsk/masterdata/ConstMstTable.h"

#include "fenlow/text/StringExtensions.h"
#include "tarsk/masterdata/base/StringConstVirtualizer.h"

namespace Tarsk {

namespace Text = Fenlow::StringExtensions;

void ConstMstTable::LoadPostProcess() {
  StringConstVirtualizerSingle virtualizer;
  ms_Instance().HashTable = BuildIndex(ms_Instance().Table, [&virtualizer](const ConstMst& row) {
    return virtualizer.Virtualize(row.Id());
  });
}

std::string ConstMstTable::GetString(std::string_view virtualConstId, std::string_view defaultValue) {
  auto row = Get(virtualConstId);
  if (row == nullptr || !row->Value()) return std::string(defaultValue);
  return *row->Value();
}

bool ConstMstTable::GetBoolean(std::string_view virtualConstId, bool defaultValue) {
  return Text::ToBooleanOrDefault(GetString(virtualConstId), defaultValue);
}

std::int32_t ConstMstTable::GetInt(std::string_view virtualConstId, std::int32_t defaultValue) {
  return Text::ToIntOrDefault(GetString(virtualConstId), defaultValue, Fenlow::NumberStyles::None);
}

std::uint32_t ConstMstTable::GetUInt(std::string_view virtualConstId, std::uint32_t defaultValue) {
  return Text::ToUIntOrDefault(GetString(virtualConstId), defaultValue);
}

std::int64_t ConstMstTable::GetLong(std::string_view virtualConstId, std::int64_t defaultValue) {
  return Text::ToLongOrDefault(GetString(virtualConstId), defaultValue);
}

float ConstMstTable::GetFloat(std::string_view virtualConstId, float defaultValue) {
  return Text::ToFloatOrDefault(GetString(virtualConstId), defaultValue);
}

double ConstMstTable::GetDouble(std::string_view virtualConstId, double defaultValue) {
  return Text::ToDoubleOrDefault(GetString(virtualConstId), defaultValue);
}

}  // namespace Tarsk
