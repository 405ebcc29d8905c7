/*
 * Holds the macro definitions for the lives and the limited lives in one source file.
 */
#include "tarsk/mst/music/LiveMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LimitedLiveMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LimitedLiveMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LimitedLiveMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveMst);
