/*
 * Holds the definitions that go with the macros in the header, for the four chat item tables and
 * their row types.
 */
#include "tarsk/mst/story/ChatItemTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatAttachmentMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatStampMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatVoiceKeyMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatAttachmentMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatStampMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatVoiceKeyMst);
