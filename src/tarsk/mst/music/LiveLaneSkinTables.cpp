/*
 * Gathers the macro definitions for the lane skin, tap effect, tap sound and effect value types in
 * one source file. Each type named below needs its header included above, as the macros refer to
 * it by qualified name.
 */
#include "tarsk/mst/music/LiveLaneSkinMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/LiveEffectValueMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveLaneSkinMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveTapEffectMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveTapSeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveEffectValueMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveEffectValueMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveTapSeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveTapEffectMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveLaneSkinMst);
