#include "tarsk/mst/gacha/BillingTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingShopMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingProductMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingProductRewardMstTable);
