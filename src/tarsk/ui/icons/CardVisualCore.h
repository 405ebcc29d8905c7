#pragma once
// A card's large illustration with its character name, card title, rarity stars and
// card-type icon. Load calls back exactly once, also when the view is destroyed before the
// illustration arrives. The card detail's enlarged view carries one as the card's plate.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Tarsk {

class CardVisualCore : public Fenlow::RectTransformBehaviour {
 public:
  void Load(const MstPtr<CardMst>& cardMst, System::Action<> onComplete);
  void Load(std::uint32_t cardId, System::Action<> onComplete);

  void SetCardImageForTesting(Engine::Image* image) { m_CardImage = image; }

 protected:
  void OnDestroy() override { m_Pending.FlushAll(); }

 private:
  Engine::Ref<Engine::Image> m_CardImage;
  Engine::Ref<TextMeshUI> m_CharacterNameText;
  Engine::Ref<TextMeshUI> m_CardTitleText;
  std::vector<Engine::Ref<Engine::Image>> m_RarityStarList;
  Engine::Ref<DataNode::CardTypeIcon> m_CardTypeIcon;
  PendingCompletions m_Pending;

 public:
  LUMEVA_COMPONENT_DECLARE(CardVisualCore);
};

}  // namespace Tarsk
