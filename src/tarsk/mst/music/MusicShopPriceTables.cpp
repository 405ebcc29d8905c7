/*
 * Holds the macro definitions for the shop prices and the rhythm icons, two otherwise separate
 * tables.
 */
#include "tarsk/mst/music/MusicShopPriceMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::MusicShopPriceMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::RhythmIconMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::MusicShopPriceMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::RhythmIconMst);
