/*
 * Shows what an action consumes, and fills a reward icon and its amount label from a master row. A
 * SetIcon call that has to wait parks its callback in m_onLoaded until the picture arrives or
 * another consumption takes over; both ways end in Flush. m_Request numbers the loads, so a late
 * answer can be told from the current one. RewardIconsPrefab keeps no load state and passes its
 * completion on to the RewardIcon.
 */
#include "tarsk/ui/icons/ConsumeIcon.h"

#include <utility>

#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk {

void ConsumeIcon::Flush() {
  // The list is emptied before the calls, so a callback that calls SetIcon appends to a fresh list
  // and not to the one being walked.
  auto waiting = std::move(m_onLoaded);
  m_onLoaded.clear();
  for (auto& callback : waiting) callback.Call();
}

void ConsumeIcon::SetIcon(CONSUME_TYPE consumeType, POINT_TYPE pointType, std::uint32_t detailId, System::Action<> onComplete) {
  if (m_HasIcon && consumeType == m_consumeType && pointType == m_pointType && detailId == m_detailId) {
    if (m_IsLoading) m_onLoaded.push_back(std::move(onComplete));
    else onComplete.Call();
    return;
  }
  Flush();  // the consumption replaced ends here
  m_onLoaded.push_back(std::move(onComplete));
  m_consumeType = consumeType;
  m_pointType = pointType;
  m_detailId = detailId;
  m_HasIcon = true;
  m_IsLoading = true;
  // Each load captures its own number: if the first holds 1 and a second has raised m_Request to
  // 2, the first answer returns without touching the icon.
  const std::uint32_t request = ++m_Request;
  MiniIconLoader::Load(this, consumeType, pointType, detailId, [this, request](Engine::Sprite* sprite) {
    if (request != m_Request) return;  // a later consumption took over
    m_IsLoading = false;
    if (Engine::Image* icon = m_icon.Get()) {
      icon->setSprite(sprite);
      icon->sceneObject()->SetActive(true);
    }
    Flush();
  });
}

void ConsumeIcon::SetIcon(CONSUME_TYPE consumeType, POINT_TYPE pointType, const ItemMst* itemMst, System::Action<> onComplete) {
  // A null item counts as detail 0.
  SetIcon(consumeType, pointType, itemMst != nullptr ? itemMst->Id() : 0u, std::move(onComplete));
}

void RewardIconsPrefab::Setup(const IRewardMst& rewardMst, bool showAmountText, const std::string& amountPrefixText,
                              System::Action<> onComplete) {
  if (TextMeshUI* label = m_RewardAmountText.Get()) {
    if (showAmountText) {
      label->sceneObject()->SetActive(RewardTypeExtensions::IsCountable(rewardMst.Type()));
      label->SetText(amountPrefixText + std::to_string(rewardMst.Amount()));
    } else {
      label->sceneObject()->SetActive(false);
    }
  }
  RewardIcon* icon = m_RewardIcon.Get();
  if (icon == nullptr) {
    onComplete.Call();
    return;
  }
  icon->sceneObject()->SetActive(false);
  icon->Load(rewardMst, std::move(onComplete));
  icon->sceneObject()->SetActive(true);
}

void RewardIconsPrefab::SetCardExchangeItem(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount) {
  if (RewardIcon* icon = m_RewardIcon.Get()) icon->SetCardExchangeItem(rewardType, rewardValue, amount);
}

void RewardIconsPrefab::ReleaseResource() {
  if (RewardIcon* icon = m_RewardIcon.Get()) icon->ReleaseResource();
}

LUMEVA_COMPONENT_DEFINE(ConsumeIcon, "Tarsk.ConsumeIcon", m_icon);
LUMEVA_COMPONENT_DEFINE(RewardIconsPrefab, "Tarsk.RewardIconsPrefab", m_RewardIcon, m_RewardAmountText);

}  // namespace Tarsk
