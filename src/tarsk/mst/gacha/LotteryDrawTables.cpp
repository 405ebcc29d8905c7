/*
 * Expands the define macros for the price, rarity, pool and bonus reward tables of gacha draws,
 * and for the row type of each table.
 */
#include "tarsk/mst/gacha/LotteryDrawTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryPriceMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryRarityMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryItemMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryPriceMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryRarityMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryItemMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryRewardMst);
