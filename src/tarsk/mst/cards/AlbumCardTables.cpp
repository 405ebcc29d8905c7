/*
 * Places the macro definitions for the card and series-thumbnail tables, and for their rows, in
 * one translation unit.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesThumbnailAssetMMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumCardMMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumSeriesThumbnailAssetMMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumCardMMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumSeriesThumbnailAssetMMst);
