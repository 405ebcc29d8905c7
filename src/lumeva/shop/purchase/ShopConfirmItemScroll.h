#pragma once
// The reward rows of the shop's confirmations (the item confirmation and the purchase
// confirmation): one reward per row with its icon (and the exchange count of a card the player
// already owns), its name, its amount and, where the row has one, the bonus mark.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Tarsk::UI {

class ShopConfirmItemScrollItem : public Tarsk::ScrollItemBase {
 public:
  // A gem reward shows `rewardName`; every other reward is named by its data node.
  void Setup(const Tarsk::RewardData& rewardData, const std::string& rewardName, bool isBonus);
  Tarsk::TextMeshUI* NameText() const { return m_NameText.Get(); }
  Tarsk::TextMeshUI* AmountText() const { return m_AmountText.Get(); }
  Engine::SceneObject* BonusMark() const { return m_BonusMark.Get(); }
  Tarsk::RewardIcon* Icon() const { return m_RewardIcon.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::RewardDataNode> m_RewardDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText, m_AmountText;
  Engine::Ref<Engine::SceneObject> m_BonusMark;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopConfirmItemScrollItem);
};

class ShopConfirmItemScroll : public Tarsk::ScrollBase<ShopConfirmItemScrollItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(ShopConfirmItemScroll);
};

}  // namespace Tarsk::UI
