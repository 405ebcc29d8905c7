#pragma once
// The UI texts in Japanese and English, by text id (the constants of Tarsk::TextId).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fenlow/text/Format.h"
#include "system/Event.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct TextMst final : IGameMst {
  LUMEVA_MST_ROW(TextMst, "Tarsk.TextMst",
                 (std::string, Id, _id),
                 (std::string, TextJa, _textJa),
                 (std::string, TextEn, _textEn),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class TextMstTable final : public GameMstTableBase<TextMstTable, TextMst, std::string> {
  LUMEVA_MST_TABLE(TextMstTable, "Mst/text");
  static std::string_view KeyOf(const TextMst& row) { return row.Id(); }

  // Raised after every load that parsed a file.
  static System::Event<>& NotifyUpdate();
  static void LoadPostProcess();

  // The text in the current language (English for EN, Japanese otherwise); the empty text
  // when the row or its text in that language is missing.
  static std::string GetText(std::string_view textId);
  // That text as a composite format ("{0}", "{1}"); a bad format throws System::FormatException.
  template <class... A>
    requires(sizeof...(A) > 0)
  static std::string GetText(std::string_view textId, const A&... args) {
    return Fenlow::StringExtensions::AsFormat(GetText(textId), args...);
  }
  static std::string GetText(std::string_view textId, std::span<const Fenlow::FormatArg> args);
};

}  // namespace Tarsk
