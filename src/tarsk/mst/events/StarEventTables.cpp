/*
 * Expands the define macros for the three star event tables and for the row type that each of them
 * holds.
 */
#include "tarsk/mst/events/StarEventTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::StarEventLevelRewardSettingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StarEventLevelRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StarEventSettingMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::StarEventLevelRewardSettingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StarEventLevelRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StarEventSettingMst);
