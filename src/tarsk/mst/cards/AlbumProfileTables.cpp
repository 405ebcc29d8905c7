/*
 * Places the macro definitions for the member profiles, the member tags and the links between the
 * two in one translation unit, for both tables and rows.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/AlbumMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumUnitTypeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumMemberTagMMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumUnitTypeMemberTagMMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumUnitTypeMemberTagMMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumUnitTypeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumMemberTagMMst);
