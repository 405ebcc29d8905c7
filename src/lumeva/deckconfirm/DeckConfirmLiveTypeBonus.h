#pragma once
// DeckConfirmLiveTypeBonus: the deck confirmation's line of the live's type bonus: one card
// type icon per bonus type (hidden past the list) and the total, "DeckConfirm_LiveBonusRate"
// with the rate in percent and the number of members it applies to.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Lumeva::DeckConfirm {

class DeckConfirmLiveTypeBonus final : public Fenlow::FenlowBehaviour {
 public:
  // `typeBonusRate` in hundredths of a percent (shown as whole percent).
  void Setup(const std::vector<Tarsk::CARD_TYPE>& liveBonusTypeList, int typeBonusRate, int numBonusCharacter);
  std::string TotalText() const { return m_TypeBonusTotalValueText ? m_TypeBonusTotalValueText->GetText() : std::string(); }
  std::size_t ShownIconCount() const;

 private:
  std::vector<Engine::Ref<Tarsk::DataNode::CardType>> m_TypeBonusIconList;
  Engine::Ref<Tarsk::TextMeshUI> m_TypeBonusTotalValueText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmLiveTypeBonus);
};

}  // namespace Lumeva::DeckConfirm
