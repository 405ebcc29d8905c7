/*
 * Provides the definitions for the mission, mission reward and mission banner tables, with one
 * line for each table and each row type.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/MissionBannerMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::MissionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MissionRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MissionBannerMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::MissionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MissionBannerMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MissionRewardMst);
