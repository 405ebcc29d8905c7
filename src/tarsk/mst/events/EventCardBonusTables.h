#pragma once
// Card bonuses of events: per event and card a ratio list on event points and a list of extra
// event items, both indexed by the card's evolve count. One table per kind of event: regular
// (icon-collection and solo-point events, and the per-card rates of star events), multiplayer
// and star.

#include <cstdint>
#include <tuple>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/events/IBonusMst.h"

namespace Tarsk {

using EventCardBonusKey = std::tuple<std::uint32_t, std::uint32_t>;

// A card bonus row `Name`Mst keyed by (master_event_id, target_id) and its table; the three
// differ only in the name of the amount list.
#define TARSK_CARD_BONUS_MST(Name, AssetPathText, AmountList, amountMember)                                   \
  struct Name##Mst final : IGameMst, IBonusMst {                                                              \
    LUMEVA_MST_ROW(Name##Mst, "Tarsk." #Name "Mst",                                                           \
                   (std::uint32_t, MasterEventId, _masterEventId),                                            \
                   (std::uint32_t, TargetId, _targetId),                                                      \
                   (std::vector<std::int32_t>, PointBonusRatioList, _pointBonusRatioList),                    \
                   (std::vector<std::int32_t>, AmountList, amountMember),                                     \
                   (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));                             \
    const std::vector<std::int32_t>& GetBonusList(Lumeva::Event::Bonus::BonusType bonus) const override {    \
      return SelectBonusList(bonus, _pointBonusRatioList, amountMember);                                      \
    }                                                                                                         \
  };                                                                                                          \
  class Name##MstTable final : public GameMstTableBase<Name##MstTable, Name##Mst, EventCardBonusKey> {        \
    LUMEVA_MST_TABLE(Name##MstTable, AssetPathText);                                                          \
    static auto KeyOf(const Name##Mst& row) { return std::make_tuple(row.MasterEventId(), row.TargetId()); }  \
  }

// EventCardBonusMst / EventCardBonusMstTable: icon-collection and solo-point events, and the
// per-card rates of star events.
TARSK_CARD_BONUS_MST(EventCardBonus, "Mst/event_card_bonus", EventTicketBonusAmountList, _eventTicketBonusAmountList);
// MultieventCardBonusMst / MultieventCardBonusMstTable: multiplayer ranking events.
TARSK_CARD_BONUS_MST(MultieventCardBonus, "Mst/multievent_card_bonus", EventBonusAmountList, _eventBonusAmountList);
// StarEventCardBonusMst / StarEventCardBonusMstTable: star events.
TARSK_CARD_BONUS_MST(StarEventCardBonus, "Mst/star_event_card_bonus", EventBonusAmountList, _eventBonusAmountList);

#undef TARSK_CARD_BONUS_MST

}  // namespace Tarsk
