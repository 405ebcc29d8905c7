#include "tarsk/mst/music/LiveInputResultMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LiveComboMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveInputResultMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveComboMstTable);
