#pragma once
// The ways each card can be obtained (gacha, event, exchange, story, missions), with the
// texts the card detail shows for them.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "system/Delegate.h"
#include "tarsk/enums/GET_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CardGetMst final : IGameMst {
  LUMEVA_MST_ROW(CardGetMst, "Tarsk.CardGetMst",
                 (std::uint32_t, MasterCardId, _masterCardId),
                 (std::int32_t, Index, _index),
                 (GET_CATEGORY, GetCategory, _getCategory),
                 (std::uint32_t, Value, _value),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The category label in the current language; empty for a category without one.
  std::string GetCategoryString() const;
  // The detail sentence in the current language, naming the source row for GACHA, EVENT,
  // EXCHANGE and STORY (empty when that row is missing); empty for a category without one.
  std::string GetCardGetDetailText() const;
};

class CardGetMstTable final
    : public GameMstTableBase<CardGetMstTable, CardGetMst, std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(CardGetMstTable, "Mst/card_get");
  static auto KeyOf(const CardGetMst& row) { return std::make_tuple(row.MasterCardId(), row.Index()); }

  // The display name of a source row by its id, none when the row is missing.
  using SourceNameLookup = System::Func<std::optional<std::string>, std::uint32_t>;
  // Sets the lookup of the sources of one category: the lottery (GACHA), event (EVENT),
  // exchange (EXCHANGE) or story chapter (STORY) names. The owners of those tables set it
  // whenever their table loads (NamesOf, below). Without a lookup no source is found. Other
  // categories are ignored.
  static void SetSourceNameLookup(GET_CATEGORY category, SourceNameLookup lookup);
  static std::optional<std::string> FindSourceName(GET_CATEGORY category, std::uint32_t id);

  // The lookup of the `Name` of a row of `Table` by its id, read from the table at each call.
  template <class Table>
  static SourceNameLookup NamesOf() {
    return SourceNameLookup([](std::uint32_t id) -> std::optional<std::string> {
      auto row = Table::Get(id);
      if (row == nullptr) return std::nullopt;
      return std::string(row->Name());
    });
  }
};

}  // namespace Tarsk
