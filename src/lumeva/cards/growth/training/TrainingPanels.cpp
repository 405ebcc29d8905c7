/*
 * Fills the material lists of the card training screens: icons, fixed-cost rows and boxes for
 * materials the player picks. TrainingItemLayout::Setup drives it, drawing rows and boxes from
 * pools that grow on demand and are hidden, not shrunk, when fewer entries are needed. Item id 0
 * stands for coins throughout, so one row type and one icon type cover both kinds of cost. Taps
 * travel upward through callbacks: an icon reports its item to its row or box, and a box reports
 * its effect type to the layout, which hands it on through OnClickAdd. Callbacks are cleared in
 * OnDestroy by the component that exposes them.
 */
#include "lumeva/cards/growth/training/TrainingPanels.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::Training {

namespace {

// Accepts a null label, so a prefab that leaves out a text still works.
void PanelSet(Tarsk::TextMeshUI* text, const std::string& value) {
  if (text) text->SetText(value);
}

// The `index`-th entry of a pool made from `prefab` (hidden) under `parent`: copies are made
// until there is one, each one `step` further from the template.
template <class T>
T* PoolEntry(std::vector<Engine::Ref<T>>& pool, T* prefab, Engine::SceneObject* parent, std::size_t index, Engine::Vector2 step) {
  // Without a template nothing can be made; callers must handle null.
  if (!prefab) return nullptr;
  // The template only serves as a source for copies and stays hidden. Callers switch on each entry
  // they use.
  prefab->sceneObject()->SetActive(false);
  Engine::Transform* under = parent ? parent->transform() : prefab->transform()->parent();
  // The pool size is both the loop condition and the position of the next copy, so entries are
  // made in order and an index always keeps the same place. With step {64, 0}, the entry at index
  // 2 sits 128 to the right of the template.
  while (pool.size() <= index) {
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(prefab->sceneObject(), under);
    auto* rect = dynamic_cast<Engine::RectTransform*>(made->transform());
    auto* from = dynamic_cast<Engine::RectTransform*>(prefab->transform());
    if (rect && from) {
      const float k = static_cast<float>(pool.size());
      rect->setAnchoredPosition({from->anchoredPosition().x + step.x * k, from->anchoredPosition().y + step.y * k});
    }
    pool.emplace_back(made->GetComponent<T>());
  }
  return pool[index].Get();
}

}  // namespace

// A null item means coins, matching NeedMaterialIcon::Setup, which leaves its item null for id 0.
// The amount shown is what the player holds now, not what the training costs.
void OpenMaterialDetail(const Tarsk::MstPtr<Tarsk::ItemMst>& item) {
  using Type = RewardDetailDialog::RewardTextType;
  if (item)
    RewardDetailDialog::Open(Tarsk::REWARD_TYPE::ITEM, Type::Possession, item->Id(), Tarsk::MngItemData::GetItemAmount(item->Id()), 0,
                             nullptr);
  else
    RewardDetailDialog::Open(Tarsk::REWARD_TYPE::POINT, Type::Possession, static_cast<std::uint32_t>(Tarsk::POINT_TYPE::COIN),
                             Tarsk::MngCurrencyData::CoinAmount(), 0, nullptr);
}

// ---------------------------------------------------------------- icon

void NeedMaterialIcon::Awake() {
  // A click and a long press run the same handler. It reads m_itemMst when it fires, not when it
  // is bound, so a pooled icon set up again reports its current item.
  if (!m_iconButton) return;
  Engine::Ref<NeedMaterialIcon> self(this);
  auto tap = [self] {
    if (self && self->OnRewardIconClick) self->OnRewardIconClick.Call(self->m_itemMst);
  };
  m_iconButton->SetOnClick(tap);
  m_iconButton->SetOnLongPress(tap);
}

// The loaded reward icon's object is destroyed along with this component, so nothing else should
// keep using it.
void NeedMaterialIcon::OnDestroy() {
  OnRewardIconClick = nullptr;
  if (m_needItem) Engine::Object::Destroy(m_needItem->sceneObject());
}

// Id 0 loads the coin icon. The item is stored before the check for m_needItem, so a tap still
// reports the right item when there is no icon to load.
void NeedMaterialIcon::Setup(std::uint32_t itemId, std::int32_t amount) {
  m_itemId = itemId;
  m_itemMst = itemId != 0 ? Tarsk::ItemMstTable::Get(itemId) : nullptr;
  if (!m_needItem) return;
  if (itemId == 0)
    m_needItem->Load(Tarsk::REWARD_TYPE::POINT, static_cast<std::uint32_t>(Tarsk::POINT_TYPE::COIN), amount,
                     Tarsk::RewardIcon::Visibility::All, nullptr);
  else
    m_needItem->Load(Tarsk::REWARD_TYPE::ITEM, itemId, amount, Tarsk::RewardIcon::Visibility::All, nullptr);
}

// Puts a smaller multiplication sign before the text, so callers pass the bare number: "5" is
// shown as ×5. Callers run it after Setup, which loads the icon.
void NeedMaterialIcon::SetAmount(const std::string& text) {
  if (m_needItem) m_needItem->SetAmount("<size=20>×</size>" + text);
}

void NeedMaterialIcon::SetGrayout(bool value) {
  if (m_needItem) m_needItem->SetGrayout(value);
}

void NeedMaterialIcon::SetNeed(const std::string& text) { PanelSet(m_needNumText.Get(), text); }

// ---------------------------------------------------------------- fixed row

void TrainingCharaScrollItem::Awake() {
  // The row passes its icon's tap on through its own callback, so an owner only has to bind to the
  // row. The handlers hold a Ref and test it when they fire, because a click can arrive after the
  // row is gone.
  Engine::Ref<TrainingCharaScrollItem> self(this);
  if (m_needItem)
    m_needItem->OnRewardIconClick = [self](Tarsk::MstPtr<Tarsk::ItemMst> item) {
      if (self) self->OnRewardIconClick.Call(std::move(item));
    };
  if (m_selectButton)
    m_selectButton->SetOnClick([self] {
      if (self) self->OnSelectButtonClick.Call();
    });
}

void TrainingCharaScrollItem::OnDestroy() {
  OnRewardIconClick = nullptr;
  OnSelectButtonClick = nullptr;
}

// Keeps its own copy of the pair, so the caller's may go away afterwards. pair.CardDataFrom must
// be set, as the branches below dereference it unchecked.
void TrainingCharaScrollItem::Setup(const TrainingCardData& pair, std::uint32_t itemId) {
  m_TrainingCardData = std::make_shared<const TrainingCardData>(pair);
  if (itemId != 0)
    SetUpItem(pair, itemId);
  else
    SetUpGold(pair);
}

// Colours the count by m_IsEnough, so that flag must be set first; each SetUp method calls this
// last for that reason.
void TrainingCharaScrollItem::SetHeld(std::int64_t held) {
  const std::string text = std::to_string(held);
  PanelSet(m_itemHaveNumText.Get(), m_IsEnough ? text : Tarsk::TextMstTable::GetText("Common_RedText", text));
}

// The card icon is made from the template under the slot when first needed and kept in m_needChara
// for later calls.
Tarsk::CardIcon* TrainingCharaScrollItem::EnsureNeedChara() {
  Engine::Transform* slot = m_needCharaRoot ? m_needCharaRoot->transform() : nullptr;
  return Scenes::MemberList::EnsureCardIcon(m_needChara, m_cardIconTemplate.Get(), slot);
}

// Shows the cost as one more copy of the same card. Setup does not lead here, so this method
// stores the pair itself.
void TrainingCharaScrollItem::SetUpCard(const TrainingCardData& pair) {
  m_TrainingCardData = std::make_shared<const TrainingCardData>(pair);
  m_EvolveType = Tarsk::EVOLVE_TYPE::CARD;
  m_UseMasterItemId = 0;
  const auto& from = *pair.CardDataFrom;
  if (m_needItem) m_needItem->sceneObject()->SetActive(false);
  if (m_needCharaRoot) m_needCharaRoot->SetActive(true);
  if (Tarsk::CardIcon* icon = EnsureNeedChara()) {
    // The icon gets a sample built from the card id, since it depicts the kind of card needed and
    // not a particular one the player owns.
    const std::shared_ptr<const Tarsk::CardData> sample = Tarsk::CardData::CreateSampleCard(from.CardId(), 0, false, 0);
    if (sample) icon->Load(sample, nullptr);
  }
  const std::int32_t owned = Tarsk::MngCardData::GetCardSubAmount(from.CardId());
  // One copy is the whole price, which is why the need is written as a fixed "1" and any count
  // above zero is enough.
  m_IsEnough = owned > 0;
  PanelSet(m_useNumText.Get(), "1");
  PanelSet(m_itemNameText.Get(), from.CardName());
  SetHeld(owned);
}

// The need depends on the card's rarity, the step being taken and the item's effect type.
void TrainingCharaScrollItem::SetUpItem(const TrainingCardData& pair, std::uint32_t itemId) {
  m_EvolveType = Tarsk::EVOLVE_TYPE::ITEM;
  if (m_needCharaRoot) m_needCharaRoot->SetActive(false);
  m_UseMasterItemId = itemId;
  const auto& from = *pair.CardDataFrom;
  const auto item = Tarsk::ItemMstTable::Get(itemId);
  const std::int32_t held = Tarsk::MngItemData::GetItemAmount(itemId);
  // The table is keyed by the step to reach, hence the + 1: a card evolved once looks up the
  // amount for step 2. If the item or the row is missing, the need becomes 0 and the row counts as
  // enough.
  const auto row = item ? Tarsk::EvolveItemAmountMstTable::Get(from.Rarity(), from.EvolveCount() + 1, item->EffectType()) : nullptr;
  const std::int32_t need = row ? row->Amount() : 0;
  if (m_needItem) {
    m_needItem->sceneObject()->SetActive(true);
    m_needItem->Setup(itemId, need);
    m_needItem->SetAmount(std::to_string(need));
  }
  m_IsEnough = held >= need;
  PanelSet(m_itemNameText.Get(), item ? item->Name() : std::string());
  SetHeld(held);
}

// The price comes from the card itself rather than the item amount table. EVOLVE_TYPE::NONE
// together with item id 0 marks the row as a coin cost.
void TrainingCharaScrollItem::SetUpGold(const TrainingCardData& pair) {
  m_EvolveType = Tarsk::EVOLVE_TYPE::NONE;
  if (m_needCharaRoot) m_needCharaRoot->SetActive(false);
  m_UseMasterItemId = 0;
  const std::int32_t price = pair.CardDataFrom->EvolvePrice();
  const std::int32_t coins = Tarsk::MngCurrencyData::CoinAmount();
  if (m_needItem) {
    m_needItem->sceneObject()->SetActive(true);
    m_needItem->Setup(0, price);
    m_needItem->SetAmount(std::to_string(price));
  }
  m_IsEnough = coins >= price;
  SetHeld(coins);
}

LUMEVA_COMPONENT_DEFINE(NeedMaterialIcon, "Lumeva.Scenes.Training.NeedMaterialIcon", m_needItem, m_iconButton, m_needNumText);
LUMEVA_DERIVED_COMPONENT_DEFINE(TrainingCharaScrollItem, Tarsk::ScrollItemBase, "Lumeva.Scenes.Training.TrainingCharaScrollItem",
                                m_cardIconTemplate, m_needCharaRoot, m_needItem, m_selectButton, m_ToggleOnObject, m_LackButtonObject, m_itemNameText, m_itemHaveNumText, m_useNumText);

}  // namespace Lumeva::Scenes::Training

namespace Lumeva::Training {

using Scenes::Training::NeedMaterialIcon;
using Scenes::Training::PoolEntry;
using Scenes::Training::TrainingCharaScrollItem;

// ---------------------------------------------------------------- box

void TrainingSelectItem::Awake() {
  if (!m_button) return;
  Engine::Ref<TrainingSelectItem> self(this);
  // The effect type is read at the click, so a reused box reports the requirement it shows now.
  m_button->SetOnClick([self] {
    if (self) self->OnClick.Call(self->m_effectType);
  });
}

void TrainingSelectItem::OnDestroy() { OnClick = nullptr; }

// Shows one requirement: the amount needed, the total picked so far and an icon per picked item.
// Different items add up to the same total.
void TrainingSelectItem::Setup(const Tarsk::EvolveItemAmountMst& row, const std::vector<TrainingItemData>& items) {
  m_effectType = row.EffectType();
  Scenes::Training::PanelSet(m_itemNameText.Get(), row.ItemEffectTypeText());
  Scenes::Training::PanelSet(m_itemNeedAmountText.Get(), std::to_string(row.Amount()));
  // Points into `items`, so it is valid only during this call.
  std::vector<const TrainingItemData*> chosen;
  std::int64_t total = 0;
  for (const auto& item : items)
    if (item.SelectNum() > 0) {
      chosen.push_back(&item);
      total += item.SelectNum();
    }
  // Red while the total is short. With 5 needed and picks of 2 and 1, the total 3 is red; it turns
  // to the normal colour at 5 and stays so above it.
  Scenes::Training::PanelSet(m_itemSelectAmountText.Get(),
                             Tarsk::TextMstTable::GetText(total < row.Amount() ? "Common_RedText" : "Common_NormalColor", std::to_string(total)));
  // Exactly one of the two is active: the empty notice or the icon area.
  if (m_itemNoSettingObj) m_itemNoSettingObj->SetActive(chosen.empty());
  if (m_selectItemParent) m_selectItemParent->SetActive(!chosen.empty());
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    // Indexed by position among the picked items, not in `items`, so unpicked ones leave no gap.
    NeedMaterialIcon* icon = PoolEntry(m_itemIconList, m_selectItemPrefab.Get(), m_selectItemParent.Get(), k, {64.0f, 0.0f});
    if (!icon) break;
    icon->sceneObject()->SetActive(true);
    icon->Setup(chosen[k]->ItemId(), chosen[k]->SelectNum());
    icon->SetAmount(std::to_string(chosen[k]->SelectNum()));
    icon->OnRewardIconClick = [](Tarsk::MstPtr<Tarsk::ItemMst> item) { Scenes::Training::OpenMaterialDetail(item); };
  }
  // Icons left from an earlier, longer selection are hidden and wait for reuse.
  for (std::size_t k = chosen.size(); k < m_itemIconList.size(); ++k)
    if (m_itemIconList[k]) m_itemIconList[k]->sceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- panel

void TrainingItemLayout::OnDestroy() { OnClickAdd = nullptr; }

// Lays out the fixed rows first, then places the boxes by the number of rows, then fills the
// boxes.
void TrainingItemLayout::Setup(const Scenes::Training::TrainingCardData& pair, const std::vector<std::uint32_t>& fixedItemIds,
                               const std::vector<const Requirement*>& selectable) {
  m_cardData = pair.CardDataFrom;
  if (m_trainingItemFixRoot) m_trainingItemFixRoot->SetActive(!fixedItemIds.empty());
  auto* step = dynamic_cast<Engine::RectTransform*>(m_trainingItem ? m_trainingItem->transform() : nullptr);
  // Distance between rows: the template's height plus a gap of 8, or 100 when the height can't be
  // read.
  const float pitch = step ? step->sizeDelta().y + 8.0f : 100.0f;
  for (std::size_t k = 0; k < fixedItemIds.size(); ++k) {
    TrainingCharaScrollItem* row = PoolEntry(m_trainingItemList, m_trainingItem.Get(), m_trainingItemParent.Get(), k, {0.0f, -pitch});
    if (!row) break;
    row->sceneObject()->SetActive(true);
    row->OnRewardIconClick = [](Tarsk::MstPtr<Tarsk::ItemMst> item) { Scenes::Training::OpenMaterialDetail(item); };
    row->Setup(pair, fixedItemIds[k]);
  }
  for (std::size_t k = fixedItemIds.size(); k < m_trainingItemList.size(); ++k)
    if (m_trainingItemList[k]) m_trainingItemList[k]->sceneObject()->SetActive(false);
  m_shownRows = fixedItemIds.size();
  // The boxes stand under the rows shown, or in their place when there are none.
  if (m_trainingItemFixRoot && m_trainingItemSelectRoot) {
    auto* fixRect = dynamic_cast<Engine::RectTransform*>(m_trainingItemFixRoot->transform());
    auto* selectRect = dynamic_cast<Engine::RectTransform*>(m_trainingItemSelectRoot->transform());
    if (fixRect && selectRect) {
      auto pos = fixRect->anchoredPosition();
      // Y grows upward, so moving down subtracts. With the fixed area at y -50, two rows and a
      // pitch of 100, the boxes start at -250; with no rows they start at -50.
      pos.y -= static_cast<float>(m_shownRows) * pitch;
      selectRect->setAnchoredPosition(pos);
    }
  }
  UpdateSelectItems(selectable);
}

// Touches only the boxes, leaving the fixed rows and the position of the box area as Setup put
// them.
void TrainingItemLayout::UpdateSelectItems(const std::vector<const Requirement*>& selectable) {
  if (m_trainingItemSelectRoot) m_trainingItemSelectRoot->SetActive(!selectable.empty());
  auto* step = dynamic_cast<Engine::RectTransform*>(m_trainingSelectItem ? m_trainingSelectItem->transform() : nullptr);
  const float pitch = step ? step->sizeDelta().y + 10.0f : 108.0f;
  Engine::Ref<TrainingItemLayout> self(this);
  for (std::size_t k = 0; k < selectable.size(); ++k) {
    TrainingSelectItem* box =
        PoolEntry(m_trainingSelectItemList, m_trainingSelectItem.Get(), m_trainingSelectItemParent.Get(), k, {0.0f, -pitch});
    // An entry without a table row is skipped and the rest are still filled, each at the place of
    // its own index.
    if (!box || !selectable[k] || !selectable[k]->Row) continue;
    box->sceneObject()->SetActive(true);
    box->OnClick = [self](Tarsk::ITEM_EFFECT_TYPE type) {
      if (self) self->OnClickAdd.Call(type);
    };
    box->Setup(*selectable[k]->Row, selectable[k]->Items);
  }
  for (std::size_t k = selectable.size(); k < m_trainingSelectItemList.size(); ++k)
    if (m_trainingSelectItemList[k]) m_trainingSelectItemList[k]->sceneObject()->SetActive(false);
}

LUMEVA_COMPONENT_DEFINE(TrainingSelectItem, "Lumeva.Training.TrainingSelectItem", m_itemNameText, m_itemSelectAmountText,
                        m_itemNeedAmountText, m_itemNoSettingObj, m_selectItemParent, m_selectItemPrefab, m_button);
LUMEVA_COMPONENT_DEFINE(TrainingItemLayout, "Lumeva.Training.TrainingItemLayout", m_trainingItemFixRoot, m_trainingItemSelectRoot,
                        m_trainingItemParent, m_trainingItem, m_trainingSelectItemParent, m_trainingSelectItem);

}  // namespace Lumeva::Training
