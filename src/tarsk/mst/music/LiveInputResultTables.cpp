/*
 * Holds the macro definitions for the judgement result and combo tables together, hence the
 * include of the combo header.
 */
#include "tarsk/mst/music/LiveInputResultMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LiveComboMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveInputResultMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveComboMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveInputResultMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveComboMst);
