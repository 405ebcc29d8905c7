/*
 * Provides the definitions for the three login-bonus tables: the bonuses, their day sequences and
 * the rewards, with one line for each table and row type.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LoginBonusMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LoginBonusRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LoginBonusRewardSettingMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LoginBonusRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LoginBonusRewardSettingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LoginBonusMst);
