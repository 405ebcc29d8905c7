/*
 * Expands the define macros for the shop page, store product and product reward tables and for
 * their row types.
 */
#include "tarsk/mst/gacha/BillingTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingShopMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingProductMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingProductRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::BillingShopMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::BillingProductMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::BillingProductRewardMst);
