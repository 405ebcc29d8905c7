/*
 * Looks UI texts up by id in the language current at the moment of the call, and raises one shared
 * event after a load.
 */
#include "tarsk/masterdata/TextMstTable.h"

#include "system/Statics.h"
#include "tarsk/masterdata/LanguageSetting.h"

namespace Tarsk {
namespace {
System::Event<>& Notify() {
  static System::Event<> event;
  return event;
}
System::StaticReset s_textMstTableReset([] { Notify() = nullptr; });
}  // namespace

System::Event<>& TextMstTable::NotifyUpdate() { return Notify(); }

void TextMstTable::LoadPostProcess() { Notify().Call(); }

std::string TextMstTable::GetText(std::string_view textId) {
  auto row = Get(textId);
  if (row == nullptr) return {};
  return LanguageSetting::GetCurrent() == LANGUAGE::EN ? row->TextEn() : row->TextJa();
}

// An unknown id gives an empty format, so the result is empty too.
std::string TextMstTable::GetText(std::string_view textId, std::span<const Fenlow::FormatArg> args) {
  return Fenlow::StringExtensions::AsFormat(GetText(textId), args);
}

}  // namespace Tarsk
