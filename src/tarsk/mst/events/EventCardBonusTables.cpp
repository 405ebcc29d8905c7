/*
 * Defines the three card bonus tables with their rows, and the choice between the two bonus lists
 * that those rows share. GetBonusList passes a row's own lists, so the returned reference points
 * into that row.
 */
#include "tarsk/mst/events/EventCardBonusTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::EventCardBonusMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MultieventCardBonusMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StarEventCardBonusMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventCardBonusMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MultieventCardBonusMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::StarEventCardBonusMst);

namespace Tarsk {

const std::vector<std::int32_t>& IBonusMst::SelectBonusList(Lumeva::Event::Bonus::BonusType bonus,
                                                            const std::vector<std::int32_t>& ratios,
                                                            const std::vector<std::int32_t>& amounts) {
  using Lumeva::Event::Bonus::BonusType;
  // Static because a reference to it is returned; a plain local would be destroyed on return.
  static const std::vector<std::int32_t> none;
  switch (bonus) {
    case BonusType::Item:
      return amounts;
    case BonusType::Point:
      return ratios;
  }
  return none;
}

}  // namespace Tarsk
