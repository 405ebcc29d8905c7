/*
 * Registers the coin shop's offer and reward tables with the master-data system.
 */
#include "tarsk/mst/gacha/ShopTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ShopItemMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ShopRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ShopItemMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ShopRewardMst);
