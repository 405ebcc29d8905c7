#include "tarsk/mst/story/StoryTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryPartMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::StoryMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StoryPartMst);
