/*
 * Holds the macro definitions for the card and card rarity tables and their row types.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CardRarityMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardRarityMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardMst);
