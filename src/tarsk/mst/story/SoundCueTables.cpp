/*
 * Expands the definition macros for the three cue tables, then those for their row types.
 */
#include "tarsk/mst/story/SoundCueTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::BgmMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::VoiceMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::BgmMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::SeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::VoiceMst);
