#include "tarsk/mst/story/ChatItemTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatAttachmentMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatStampMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatVoiceKeyMstTable);
