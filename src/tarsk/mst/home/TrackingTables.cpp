/*
 * Invokes the table and row definition macros for the achievement and Adjust tracking list
 * masters.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/AchievementMstTable.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::AchievementMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AdjustTrackingListMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::AchievementMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AdjustTrackingListMst);
