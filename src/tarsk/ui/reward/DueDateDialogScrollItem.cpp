/*
 * Binds one present to the row's widgets, skipping those that are not set. The reward made from
 * the present goes to the icon and to the data node, and the node is handed the completion
 * callback.
 */
#include "tarsk/ui/reward/DueDateDialogScrollItem.h"

#include <memory>
#include <utility>

#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::Scenes::MainUIScene {

void DueDateDialogScrollItem::Setup(const PresentBoxData& presentBoxData, System::Action<> onComplete) {
  if (m_ItemName) m_ItemName->SetText(presentBoxData.Title());
  if (m_ItemNum) m_ItemNum->SetText(TextMstTable::GetText(kItemNumTextId, presentBoxData.Amount()));
  if (m_DueDate) m_DueDate->SetText(presentBoxData.ExpireDateTime().ToPattern(Fenlow::DateTimePattern::YMD_HM));
  const auto reward = std::make_shared<const RewardData>(presentBoxData.ToRewardData());
  if (m_RewardIcon) m_RewardIcon->Load(*reward, nullptr);
  // With no node to take the callback, it is called here, and the return keeps it to one call.
  if (!m_RewardDataNode) {
    onComplete.Call();
    return;
  }
  m_RewardDataNode->Broadcast(reward, std::move(onComplete));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DueDateDialogScrollItem, ScrollItemBase,
                                "Tarsk.Scenes.MainUIScene.DueDateDialogScrollItem", m_ItemName, m_ItemNum, m_DueDate,
                                m_RewardIcon, m_RewardDataNode);

}  // namespace Tarsk::Scenes::MainUIScene
