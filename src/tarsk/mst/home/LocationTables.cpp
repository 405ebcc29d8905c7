#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LocationMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LocationRewardMstTable);
