#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/AchievementMstTable.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::AchievementMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AdjustTrackingListMstTable);
