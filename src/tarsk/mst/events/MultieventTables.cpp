/*
 * Names the four multiplayer event tables and their row types in the define macros. There is no
 * load hook or parsing step here; the rows are used as read.
 */
#include "tarsk/mst/events/MultieventTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::MultieventSettingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MultieventMatchingrangeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MultieventPenaltyMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MultieventRankbonusMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::MultieventSettingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MultieventMatchingrangeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MultieventPenaltyMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MultieventRankbonusMst);
