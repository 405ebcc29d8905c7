#include "tarsk/mst/story/SysVoiceTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CardSysVoiceMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CharacterSysVoiceMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardSysVoiceMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CharacterSysVoiceMst);
