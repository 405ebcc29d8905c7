/*
 * Holds the macro definitions for the two evolve tables and their row types in one source file.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardEvolveConditionMstTable.h"
#include "tarsk/mst/cards/CardEvolveMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CardEvolveMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CardEvolveConditionMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardEvolveMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardEvolveConditionMst);
