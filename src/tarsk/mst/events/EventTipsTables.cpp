/*
 * Names the tips, tips page and top banner tables and their row types in the define macros, once
 * each.
 */
#include "tarsk/mst/events/EventTipsTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::EventTipsMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventTipsPageMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventTopBannerMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventTipsMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventTipsPageMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventTopBannerMst);
