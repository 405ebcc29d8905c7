/*
 * Defines the gacha offer tables and their rows, and registers the offers' names as card sources.
 */
#include "tarsk/mst/gacha/LotteryTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardGetMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryInfoMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryCautionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryImageMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryStepupMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryInfoMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryCautionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryImageMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryStepupMst);

namespace Tarsk {

void LotteryMstTable::LoadPostProcess() {
  // Registered under GACHA, while the exchange table registers its own names under EXCHANGE, so
  // each category has its own name source.
  CardGetMstTable::SetSourceNameLookup(GET_CATEGORY::GACHA, CardGetMstTable::NamesOf<LotteryMstTable>());
}

}  // namespace Tarsk
