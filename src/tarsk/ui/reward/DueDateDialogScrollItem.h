#pragma once
// A row of the expiring-presents dialog: the present's title, amount and expiry, and its
// reward icon and data node.

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/data/model/PresentBoxData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Tarsk::Scenes::MainUIScene {

class DueDateDialogScrollItem : public ScrollItemBase {
 public:
  static constexpr const char* kItemNumTextId = "DueDate_Dialog_ItemNum";

  // onComplete runs once, when the data node has taken the present's reward.
  void Setup(const PresentBoxData& presentBoxData, System::Action<> onComplete);

 private:
  Engine::Ref<TextMeshUI> m_ItemName;
  Engine::Ref<TextMeshUI> m_ItemNum;
  Engine::Ref<TextMeshUI> m_DueDate;
  Engine::Ref<RewardIcon> m_RewardIcon;
  Engine::Ref<RewardDataNode> m_RewardDataNode;

 public:
  LUMEVA_COMPONENT_DECLARE(DueDateDialogScrollItem);
};

}  // namespace Tarsk::Scenes::MainUIScene
