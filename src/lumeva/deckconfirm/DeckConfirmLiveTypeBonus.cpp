/*
 * Setup shows or hides each icon slot and writes the total text, and ShownIconCount reads its
 * answer back from the icons' active flags, as no count is stored.
 */
#include "lumeva/deckconfirm/DeckConfirmLiveTypeBonus.h"

#include "engine/SceneObject.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::DeckConfirm {

void DeckConfirmLiveTypeBonus::Setup(const std::vector<Tarsk::CARD_TYPE>& liveBonusTypeList, int typeBonusRate,
                                     int numBonusCharacter) {
  // Walks the slots, not the types: with three slots and two types the third is hidden, while
  // types past the last slot get no icon.
  for (std::size_t i = 0; i < m_TypeBonusIconList.size(); ++i) {
    Tarsk::DataNode::CardType* icon = m_TypeBonusIconList[i].Get();
    if (!icon) continue;
    const bool shown = i < liveBonusTypeList.size();
    icon->sceneObject()->SetActive(shown);
    if (shown) icon->OnReceive(liveBonusTypeList[i], nullptr);
  }
  // Integer division drops the fraction, so 1550 shows as 15.
  if (m_TypeBonusTotalValueText)
    m_TypeBonusTotalValueText->SetText(Tarsk::TextMstTable::GetText("DeckConfirm_LiveBonusRate", typeBonusRate / 100, numBonusCharacter));
}

std::size_t DeckConfirmLiveTypeBonus::ShownIconCount() const {
  std::size_t shown = 0;
  // Empty slots don't count, so the result can be below the number of types given to Setup.
  for (const auto& icon : m_TypeBonusIconList)
    if (icon && icon->sceneObject()->activeSelf()) ++shown;
  return shown;
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmLiveTypeBonus, "Tarsk.Scenes.DeckConfirm.DeckConfirmLiveTypeBonus", m_TypeBonusIconList,
                        m_TypeBonusTotalValueText);

}  // namespace Lumeva::DeckConfirm
