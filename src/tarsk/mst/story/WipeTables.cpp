#include "tarsk/mst/story/WipeTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::WipeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::WipePlayListMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::WipeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::WipePlayListMst);
