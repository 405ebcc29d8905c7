/*
 * Invokes the table and row definition macros for the title and stamp masters.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::TitleMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StampMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::TitleMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StampMst);
