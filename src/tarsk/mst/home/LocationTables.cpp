/*
 * Provides the definitions for the location table, its reward table and the row types of both.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LocationMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LocationRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LocationMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LocationRewardMst);
