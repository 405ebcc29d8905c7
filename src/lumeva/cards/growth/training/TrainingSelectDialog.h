#pragma once
// The evolve method select dialog: no shipped screen opens it (the training screen evolves
// with items only, and no request carries a choice of way). It shows the card before and after
// its next evolve step with their rarity stars and offers the item way and the duplicate-card
// way: the card way only for a card with a duplicate, the item way only when an item of the
// step fits the card. Also here: the empty-list message and the card-row list of that way.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/growth/TrainingRules.h"
#include "lumeva/cards/growth/training/TrainingPanels.h"
#include "tarsk/enums/EVOLVE_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Lumeva::Scenes::Training {

class TrainingSelectDialog : public Tarsk::DialogBase {
 public:
  System::Action<Tarsk::EVOLVE_TYPE> OnClickTrainingButton;
  System::Action<Tarsk::MstPtr<Tarsk::ItemMst>> OnRewardIconClick;

  // Without a pair the dialog stays closed with both ways off and greyed.
  void Open(const TrainingCardData* pair);

  Tarsk::ButtonEvent* UseItemButton() const { return m_useItemButton.Get(); }
  Tarsk::ButtonEvent* UseCardButton() const { return m_useCardButton.Get(); }
  Tarsk::CardIcon* BeforeChara() const { return m_beforeChara.Get(); }
  Tarsk::CardIcon* AfterChara() const { return m_afterChara.Get(); }
  Tarsk::CardIcon* UseCardIcon() const { return m_useCardIcon.Get(); }
  NeedMaterialIcon* UseItemIcon() const { return m_useItemIcon.Get(); }
  const std::vector<Engine::Ref<Engine::Image>>& BeforeRarityStars() const { return m_beforeRarityStar; }
  const std::vector<Engine::Ref<Engine::Image>>& AfterRarityStars() const { return m_afterRarityStar; }
  Engine::Sprite* NormalRaritySprite() const { return m_normalRaritySprite.Get(); }
  Engine::Sprite* EvolveRaritySprite(std::size_t i) const { return i < m_evolveRaritySprite.size() ? m_evolveRaritySprite[i].Get() : nullptr; }
  Tarsk::GrayoutUI* GrayoutItem() const { return m_grayoutItem.Get(); }
  Tarsk::GrayoutUI* GrayoutCard() const { return m_grayoutCard.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  Tarsk::CardIcon* Icon(Engine::Ref<Tarsk::CardIcon>& icon, Engine::SceneObject* slot);
  void SetCardSide(const TrainingCardData& pair);
  void SetItemSide(const Tarsk::CardData& from);
  void SetRarityStarImage(const Tarsk::CardData& card, const std::vector<Engine::Ref<Engine::Image>>& stars);
  void SetEnable(Tarsk::ButtonEvent* button, bool value);

  Engine::Ref<Tarsk::ButtonEvent> m_useItemButton, m_useCardButton;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  Engine::Ref<Engine::SceneObject> m_beforeCharaRoot, m_afterCharaRoot, m_useCardRoot;
  Engine::Ref<Tarsk::CardIcon> m_beforeChara, m_afterChara, m_useCardIcon;
  Engine::Ref<NeedMaterialIcon> m_useItemIcon;
  std::vector<Engine::Ref<Engine::Image>> m_beforeRarityStar, m_afterRarityStar;
  Engine::Ref<Engine::Sprite> m_normalRaritySprite;
  std::vector<Engine::Ref<Engine::Sprite>> m_evolveRaritySprite;
  Engine::Ref<Tarsk::TextMeshUI> m_noItemText, m_itemTrainingRemainNumText, m_itemTrainingLimitNumText;
  Engine::Ref<Tarsk::GrayoutUI> m_grayoutItem, m_grayoutCard;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingSelectDialog);
};

// The message of an empty card list.
class TrainingTextLayout : public Fenlow::FenlowBehaviour {
 public:
  void ActiveEmptyText(bool flag);
  Engine::SceneObject* EmptyTextObject() const { return m_emptyTextObj.Get(); }
  Tarsk::TextMeshUI* EmptyText() const { return m_emptyText.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_emptyTextObj;
  Engine::Ref<Tarsk::TextMeshUI> m_emptyText;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingTextLayout);
};

// The list of card rows of the duplicate-card way; no behaviour of its own.
class TrainingCharaScroll : public Tarsk::ScrollBase<TrainingCharaScrollItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(TrainingCharaScroll);
};

}  // namespace Lumeva::Scenes::Training
