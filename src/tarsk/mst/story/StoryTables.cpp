/*
 * Defines the chapter and part tables; loading chapters also feeds the card source names.
 */
#include "tarsk/mst/story/StoryTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardGetMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryPartMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::StoryMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StoryPartMst);

namespace Tarsk {

void StoryMstTable::LoadPostProcess() {
  // Hides the base version, so without this call chapters would stay ungrouped.
  Grouped::LoadPostProcess();
  CardGetMstTable::SetSourceNameLookup(GET_CATEGORY::STORY, CardGetMstTable::NamesOf<StoryMstTable>());
}

}  // namespace Tarsk
