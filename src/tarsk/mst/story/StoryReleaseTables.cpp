/*
 * Supplies the out-of-line definitions for the story release and story reward tables and rows.
 */
#include "tarsk/mst/story/StoryReleaseTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryReleaseMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::StoryReleaseMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StoryRewardMst);
