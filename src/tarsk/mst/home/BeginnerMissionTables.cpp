/*
 * Provides the definitions behind the three beginner-mission tables. Each of them has two lines
 * here, one for the table class and one for its row type.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::BeginnerMissionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BeginnerMissionRewardSettingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BeginnerMissionRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::BeginnerMissionRewardSettingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::BeginnerMissionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::BeginnerMissionRewardMst);
