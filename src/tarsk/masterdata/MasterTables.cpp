// Static state and registry entries of the tables of this module that have no .cpp of their own.

#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/ParvelenResultCodeMstTable.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::GamelibResultCodeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NavigationMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NavigationConditionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NavigationDialogPageMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ParvelenResultCodeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ResultCodeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SceneTitleMstTable);
