/*
 * Defines the event tables and rows, and fills in what parsing columns alone does not give: the
 * events' names for card sources and the two parsed dates.
 */
#include "tarsk/mst/events/EventTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardGetMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::EventMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventTypeMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventLiveMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventStoryMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventScoreMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventTypeMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventLiveMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventStoryMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventScoreMst);

namespace Tarsk {

void EventMstTable::LoadPostProcess() {
  CardGetMstTable::SetSourceNameLookup(GET_CATEGORY::EVENT, CardGetMstTable::NamesOf<EventMstTable>());
}

void EventMst::AfterParsed() {
  // The text is read as UTC and held at UTC+9: 2024-03-31 15:00:00 becomes midnight on 1 April.
  m_ResultClosedDate = Fenlow::GameTime::TryParseUtcToLocal(_resultClosedDate);
  m_AggregationDate = Fenlow::GameTime::TryParseUtcToLocal(_aggregationDate);
}

}  // namespace Tarsk
