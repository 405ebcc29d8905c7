/*
 * Invokes the table and row definition macros for the player rank and rank reward masters.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/home/UserRankRewardMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::UserRankMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::UserRankRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::UserRankRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::UserRankMst);
