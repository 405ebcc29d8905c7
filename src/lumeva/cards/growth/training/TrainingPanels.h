#pragma once
// The training screen's material panel: one row per fixed material (its icon with the amount
// needed, its name and the amount held) and one box per selectable requirement (the total
// needed and chosen and an icon for each chosen item). Rows, boxes and icons are made from
// their templates as more are needed and hidden, never destroyed, when fewer are shown; each
// copy keeps the template's placement one step further down (icons: to the right). A tap on
// an icon shows the item in the reward detail dialog with the amount held; a tap on a box asks
// the screen to open the material setting for that requirement. A box's chosen total reads red
// while it is short of the total needed, as in the setting dialog.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/growth/TrainingRules.h"
#include "tarsk/enums/EVOLVE_TYPE.h"
#include "tarsk/enums/ITEM_EFFECT_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Scenes::Training {

// One material's icon: the item's reward icon (coins for id 0) with "×amount" on it.
class NeedMaterialIcon : public Fenlow::FenlowBehaviour {
 public:
  System::Action<Tarsk::MstPtr<Tarsk::ItemMst>> OnRewardIconClick;

  void Setup(std::uint32_t itemId, std::int32_t amount);
  void SetAmount(const std::string& text);
  void SetGrayout(bool value);
  void SetNeed(const std::string& text);
  const Tarsk::MstPtr<Tarsk::ItemMst>& ItemMst() const { return m_itemMst; }
  std::uint32_t ItemId() const { return m_itemId; }
  Tarsk::RewardIcon* Icon() const { return m_needItem.Get(); }
  Tarsk::ButtonEvent* IconButton() const { return m_iconButton.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::RewardIcon> m_needItem;
  Engine::Ref<Tarsk::ButtonEvent> m_iconButton;
  Engine::Ref<Tarsk::TextMeshUI> m_needNumText;
  Tarsk::MstPtr<Tarsk::ItemMst> m_itemMst;
  std::uint32_t m_itemId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(NeedMaterialIcon);
};

// One fixed material row: an item (its amount needed on the icon, the amount held in red when
// short) or coins (the step's price against the coins held). The card row (a duplicate of the
// card as the material) belongs to the duplicate-card way of evolving, which no shipped screen
// offers.
class TrainingCharaScrollItem : public Tarsk::ScrollItemBase {
 public:
  System::Action<Tarsk::MstPtr<Tarsk::ItemMst>> OnRewardIconClick;
  System::Action<> OnSelectButtonClick;

  // Item id 0: the coin row.
  void Setup(const TrainingCardData& pair, std::uint32_t itemId);
  // The card row: the card at its first step, one used, the duplicates held.
  void SetUpCard(const TrainingCardData& pair);
  Tarsk::CardIcon* NeedChara() const { return m_needChara.Get(); }
  Tarsk::TextMeshUI* UseNumText() const { return m_useNumText.Get(); }
  bool IsEnough() const { return m_IsEnough; }
  // The pair of the card the row was last set up for (none before).
  const std::shared_ptr<const TrainingCardData>& TrainingCardDataShown() const { return m_TrainingCardData; }
  Tarsk::EVOLVE_TYPE EvolveType() const { return m_EvolveType; }
  std::uint32_t UseMasterItemId() const { return m_UseMasterItemId; }
  NeedMaterialIcon* NeedItem() const { return m_needItem.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_itemNameText.Get(); }
  Tarsk::TextMeshUI* HaveNumText() const { return m_itemHaveNumText.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetUpItem(const TrainingCardData& pair, std::uint32_t itemId);
  void SetUpGold(const TrainingCardData& pair);
  void SetHeld(std::int64_t held);

  // The card icon, made from its template in its slot when first needed.
  Tarsk::CardIcon* EnsureNeedChara();

  Engine::Ref<Tarsk::CardIcon> m_needChara;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  Engine::Ref<Engine::SceneObject> m_needCharaRoot;
  Engine::Ref<NeedMaterialIcon> m_needItem;
  Engine::Ref<Tarsk::ButtonEvent> m_selectButton;
  Engine::Ref<Engine::SceneObject> m_ToggleOnObject, m_LackButtonObject;
  Engine::Ref<Tarsk::TextMeshUI> m_itemNameText, m_itemHaveNumText, m_useNumText;
  std::shared_ptr<const TrainingCardData> m_TrainingCardData;
  bool m_IsEnough = false;
  bool m_IsSelect = false;
  Tarsk::EVOLVE_TYPE m_EvolveType = Tarsk::EVOLVE_TYPE::NONE;
  std::uint32_t m_UseMasterItemId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingCharaScrollItem);
};

// Opens the reward detail dialog for `item` (coins for none) with the amount held.
void OpenMaterialDetail(const Tarsk::MstPtr<Tarsk::ItemMst>& item);

}  // namespace Lumeva::Scenes::Training

namespace Lumeva::Training {

// One selectable requirement: the total chosen against the total needed, and an icon with the
// chosen amount for each item chosen (the no-setting mark when none is).
class TrainingSelectItem : public Fenlow::FenlowBehaviour {
 public:
  System::Action<Tarsk::ITEM_EFFECT_TYPE> OnClick;

  void Setup(const Tarsk::EvolveItemAmountMst& row, const std::vector<TrainingItemData>& items);
  Tarsk::ITEM_EFFECT_TYPE EffectType() const { return m_effectType; }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_itemNameText.Get(); }
  Tarsk::TextMeshUI* SelectAmountText() const { return m_itemSelectAmountText.Get(); }
  Tarsk::TextMeshUI* NeedAmountText() const { return m_itemNeedAmountText.Get(); }
  Engine::SceneObject* NoSetting() const { return m_itemNoSettingObj.Get(); }
  Engine::SceneObject* IconParent() const { return m_selectItemParent.Get(); }
  // The chosen-item icons made so far (shown and hidden).
  const std::vector<Engine::Ref<Scenes::Training::NeedMaterialIcon>>& Icons() const { return m_itemIconList; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_itemNameText, m_itemSelectAmountText, m_itemNeedAmountText;
  Engine::Ref<Engine::SceneObject> m_itemNoSettingObj, m_selectItemParent;
  Engine::Ref<Scenes::Training::NeedMaterialIcon> m_selectItemPrefab;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  std::vector<Engine::Ref<Scenes::Training::NeedMaterialIcon>> m_itemIconList;
  Tarsk::ITEM_EFFECT_TYPE m_effectType = Tarsk::ITEM_EFFECT_TYPE::NONE;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingSelectItem);
};

// The panel: the fixed rows for the fixed items' ids, in order, and the boxes for the
// selectable requirements, the boxes standing right under the rows shown.
class TrainingItemLayout : public Fenlow::FenlowBehaviour {
 public:
  System::Action<Tarsk::ITEM_EFFECT_TYPE> OnClickAdd;

  void Setup(const Scenes::Training::TrainingCardData& pair, const std::vector<std::uint32_t>& fixedItemIds,
             const std::vector<const Requirement*>& selectable);
  void UpdateSelectItems(const std::vector<const Requirement*>& selectable);
  const std::vector<Engine::Ref<Scenes::Training::TrainingCharaScrollItem>>& Rows() const { return m_trainingItemList; }
  const std::vector<Engine::Ref<TrainingSelectItem>>& Boxes() const { return m_trainingSelectItemList; }
  Engine::SceneObject* FixRoot() const { return m_trainingItemFixRoot.Get(); }
  Engine::SceneObject* SelectRoot() const { return m_trainingItemSelectRoot.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneObject> m_trainingItemFixRoot, m_trainingItemSelectRoot, m_trainingItemParent, m_trainingSelectItemParent;
  Engine::Ref<Scenes::Training::TrainingCharaScrollItem> m_trainingItem;
  Engine::Ref<TrainingSelectItem> m_trainingSelectItem;
  std::vector<Engine::Ref<Scenes::Training::TrainingCharaScrollItem>> m_trainingItemList;
  std::vector<Engine::Ref<TrainingSelectItem>> m_trainingSelectItemList;
  std::shared_ptr<const Tarsk::CardData> m_cardData;
  std::size_t m_shownRows = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingItemLayout);
};

}  // namespace Lumeva::Training
