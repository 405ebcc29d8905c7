/*
 * Expands the table macro once for each of the three notice tables and the row macro once for each
 * of their row types.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/NoticeGeneralMstTable.h"
#include "tarsk/mst/home/NoticeGeneralNavigationMstTable.h"
#include "tarsk/mst/home/NoticeGeneralSequenceMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGeneralMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGeneralSequenceMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGeneralNavigationMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeGeneralNavigationMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeGeneralSequenceMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NoticeGeneralMst);
