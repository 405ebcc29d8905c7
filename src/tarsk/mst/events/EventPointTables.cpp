/*
 * Defines the tables and row types for event point thresholds, their rewards and the names of the
 * points.
 */
#include "tarsk/mst/events/EventPointTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::EventPointMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventPointRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventPointSettingsMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventPointMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventPointRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventPointSettingsMst);
