/*
 * Expands the definition macros for the movie tables, one line for each table and each row type in
 * the header.
 */
#include "tarsk/mst/story/MovieTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::MovieMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MovieKeyMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CommonBgMovieMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::MovieMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MovieKeyMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CommonBgMovieMst);
