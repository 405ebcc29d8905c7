/*
 * Defines the tables and rows for evolution item amounts and conditions, and turns a row's kind of
 * item into its UI label. The label is fetched on each call, so it follows the text rows loaded at
 * that time.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/EvolveItemAmountMstTable.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::EvolveItemAmountMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EvolveItemConditionMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::EvolveItemAmountMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EvolveItemConditionMst);

namespace Tarsk {

std::string EvolveItemAmountMst::ItemEffectTypeText() const {
  switch (_effectType) {
    case ITEM_EFFECT_TYPE::CARD_EVOLVE:
      return TextMstTable::GetText(TextId::Training_CardEvolveItem);
    case ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_1:
      return TextMstTable::GetText(TextId::Training_CardEvolveItemSub1);
    case ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_2:
      return TextMstTable::GetText(TextId::Training_CardEvolveItemSub2);
    case ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_3:
      return TextMstTable::GetText(TextId::Training_CardEvolveItemSub3);
    // Tickets, NONE and values outside the enum end here, without a text lookup.
    default:
      return {};
  }
}

}  // namespace Tarsk
