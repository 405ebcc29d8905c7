/*
 * Holds the macro definitions for the missions, their combo counts and both reward tables. The two
 * reward tables share one header, so three table headers cover the four pairs of row and table
 * defined below.
 */
#include "tarsk/mst/music/LiveMissionMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionRewardMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveMissionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveMissionComboMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveMissionRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveRankingRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveMissionComboMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveMissionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveMissionRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveRankingRewardMst);
