/*
 * Expands the table and row macros once for each of the two home preset tables and their rows.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/PresetForegroundMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::PresetBackgroundMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::PresetForegroundMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::PresetForegroundMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::PresetBackgroundMst);
