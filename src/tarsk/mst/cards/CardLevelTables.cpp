/*
 * Holds the macro definitions for the two level curve tables and their row types.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CardLevelMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CardSkillLevelMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardLevelMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardSkillLevelMst);
