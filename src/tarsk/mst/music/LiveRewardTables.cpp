/*
 * Holds the macro definitions for the live rewards, the settings that refer to them and the clear
 * rewards, with one header included for each.
 */
#include "tarsk/mst/music/LiveRewardMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LiveClearRewardMstTable.h"
#include "tarsk/mst/music/LiveRewardSettingMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveRewardSettingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveClearRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveRewardSettingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveClearRewardMst);
