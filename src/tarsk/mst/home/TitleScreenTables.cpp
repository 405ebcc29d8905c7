/*
 * Invokes the table and row definition macros for the title screen and resource download masters,
 * tables first.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/ResourceDownloadMstTable.h"
#include "tarsk/mst/home/TitleScreenMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::TitleScreenMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ResourceDownloadMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ResourceDownloadMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::TitleScreenMst);
