/*
 * Defines the item table and its row, and fills the expiry time that ExpireDate returns.
 */
#include "tarsk/mst/gacha/ItemMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ItemMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ItemMst);

namespace Tarsk {

void ItemMst::AfterParsed() { m_ExpireDate = Fenlow::GameTime::TryParseUtcToLocal(_expireDate); }

}  // namespace Tarsk
