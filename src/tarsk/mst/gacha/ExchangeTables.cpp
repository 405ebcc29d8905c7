/*
 * Defines the exchange tables and rows, and holds two hooks: one registers the exchanges' names as
 * card sources, the other turns an offer's closing text into a time.
 */
#include "tarsk/mst/gacha/ExchangeTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardGetMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ExchangeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ExchangeItemMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ExchangeItemRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ExchangeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ExchangeItemMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ExchangeItemRewardMst);

namespace Tarsk {

void ExchangeMstTable::LoadPostProcess() {
  CardGetMstTable::SetSourceNameLookup(GET_CATEGORY::EXCHANGE, CardGetMstTable::NamesOf<ExchangeMstTable>());
}

void ExchangeItemMst::AfterParsed() {
  // Stored here so that the accessor does not parse the text at each call.
  m_RecommendMarkClosedAt = Fenlow::GameTime::TryParseUtcToLocal(_recommendMarkClosedAt);
}

}  // namespace Tarsk
