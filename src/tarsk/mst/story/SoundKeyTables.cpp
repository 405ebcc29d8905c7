/*
 * Expands the definition macros for the sound key and voice key tables, first the four tables,
 * then their four row types.
 */
#include "tarsk/mst/story/SoundKeyTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::SoundKeyMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::VoiceKeyMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SysVoiceKeyMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::PartVoiceKeyMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::SoundKeyMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::VoiceKeyMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::SysVoiceKeyMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::PartVoiceKeyMst);
