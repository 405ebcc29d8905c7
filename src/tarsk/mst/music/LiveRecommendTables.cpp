/*
 * Holds the macro definitions for the recommended lists and for their members, whose header is
 * included for that purpose.
 */
#include "tarsk/mst/music/LiveRecommendMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveRecommendMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveRecommendListMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveRecommendMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveRecommendListMst);
