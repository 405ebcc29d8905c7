/*
 * Fills one reward row from a reward, a name and a bonus flag. The icon and the data node both
 * receive the reward itself, while the amount, the bonus mark and a gem's name are written
 * directly.
 */
#include "lumeva/shop/purchase/ShopConfirmItemScroll.h"

#include <memory>

#include "engine/SceneObject.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::UI {

void ShopConfirmItemScrollItem::Setup(const Tarsk::RewardData& rewardData, const std::string& rewardName, bool isBonus) {
  if (m_RewardIcon) {
    m_RewardIcon->Load(rewardData, nullptr);
    m_RewardIcon->SetCardExchangeItem(rewardData.RewardType, rewardData.RewardValue, rewardData.RewardAmount);
  }
  // The node gets its own shared copy, so it does not depend on how long the caller's reward
  // lives.
  if (m_RewardDataNode) m_RewardDataNode->Broadcast(std::make_shared<const Tarsk::RewardData>(rewardData), nullptr);
  if (rewardData.RewardType == Tarsk::REWARD_TYPE::GEM && m_NameText) m_NameText->SetText(rewardName);
  if (m_AmountText)
    m_AmountText->SetText(Tarsk::TextMstTable::GetText("Common_IconAmount", std::to_string(rewardData.RewardAmount)));
  // Written for both values, so a row set up again loses an earlier mark.
  if (m_BonusMark) m_BonusMark->SetActive(isBonus);
}

LUMEVA_COMPONENT_DEFINE(ShopConfirmItemScrollItem, "Tarsk.UI.ShopConfirmItemScrollItem", m_RewardIcon, m_RewardDataNode, m_NameText,
                        m_AmountText, m_BonusMark);
LUMEVA_DERIVED_COMPONENT_DEFINE(ShopConfirmItemScroll, Tarsk::ScrollBase<ShopConfirmItemScrollItem>, "Tarsk.UI.ShopConfirmItemScroll");

}  // namespace Tarsk::UI
