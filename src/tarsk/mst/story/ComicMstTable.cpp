/*
 * Expands the definition macros for the comic table and its row type.
 */
#include "tarsk/mst/story/ComicMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ComicMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ComicMst);
