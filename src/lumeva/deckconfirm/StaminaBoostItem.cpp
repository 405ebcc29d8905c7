/*
 * Fills one boost item with its texts, icon and height, and switches its look between selected,
 * unselected and unusable. Setup comes first: it decides whether the item can be selected at all,
 * writes the contents and ends by calling SetSelectedObjects, which later calls use to change the
 * selection. The same item can be set up again for another row, so both methods also undo what an
 * earlier call left behind.
 */
#include "lumeva/deckconfirm/StaminaBoostItem.h"

#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::DeckConfirm {

namespace {

// A ratio of 10000 is a multiplier of 1.
constexpr double kRatioDivisor = 10000.0;

void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::string StaminaBoostItem::MultiplierText(std::int32_t ratio) {
  char text[32];
  // %g drops trailing zeros: 10000 gives "1", 15000 gives "1.5", 12500 gives "1.25".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(ratio) / kRatioDivisor);
  return text;
}

void StaminaBoostItem::SetTexts(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts, const std::string& text) {
  for (const auto& t : texts)
    if (t) t->SetText(text);
}

void StaminaBoostItem::ShowTexts(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts, bool shown) {
  for (const auto& t : texts)
    if (t) t->sceneObject()->SetActive(shown);
}

std::string StaminaBoostItem::FirstText(const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& texts) {
  return !texts.empty() && texts.front() ? texts.front()->GetText() : std::string();
}

void StaminaBoostItem::Setup(const Tarsk::LiveBoostMst* liveBoostMst, bool /*isMultiPlay*/, bool isEventPVisible, bool isAuto,
                             bool noAuto, bool canAutoBurst, std::uint32_t eventId, std::int32_t spiritValue) {
  // Leaves before anything is touched, so the item keeps its earlier contents and its active
  // state.
  if (!liveBoostMst && !noAuto) return;
  m_IsAuto = isAuto;
  // Has to be set before the SetSelectedObjects call at the end, which reads it. A live boost is
  // never barred, whatever canAutoBurst says.
  m_IsCantSelect = isAuto && !canAutoBurst;
  sceneObject()->SetActive(true);
  // The zeros are not displayed: without a row the method only gets here with noAuto, which shows
  // 10000 instead.
  std::int32_t eventRatio = 0, expRatio = 0;
  if (liveBoostMst) {
    eventRatio = isAuto ? liveBoostMst->EventPointRatioAuto() : liveBoostMst->EventPointRatio();
    expRatio = isAuto ? liveBoostMst->ExpRatioAuto() : liveBoostMst->ExpRatio();
    // Without a row this text keeps what it held before.
    SetTexts(m_itemNumTextList, "×" + std::to_string(liveBoostMst->Value()));
  }
  SetTexts(m_eventPTitleTextList, Tarsk::TextMstTable::GetText("DeckConfirm_EventPointGet"));
  SetTexts(m_remunerationExpTitleTextList, Tarsk::TextMstTable::GetText("DeckConfirm_ItemAndExpGet"));
  ShowTexts(m_eventPTitleTextList, isEventPVisible);
  ShowTexts(m_eventPNumTextList, isEventPVisible);
  // noAuto wins over the row's ratios even when a row is given, so the item reads "1".
  SetTexts(m_eventPNumTextList, MultiplierText(noAuto ? 10000 : eventRatio));
  SetTexts(m_remunerationExpNumTextList, MultiplierText(noAuto ? 10000 : expRatio));
  SetTexts(m_eventPMagniTextList, Tarsk::TextMstTable::GetText("DeckConfirm_Magni"));
  SetTexts(m_remunerationExpMagniTextList, Tarsk::TextMstTable::GetText("DeckConfirm_Magni"));
  if (m_SpiritNeedText) m_SpiritNeedText->SetText("×" + std::to_string(spiritValue));
  ShowObject(m_AutoBurstItemObject, isAuto);
  ShowObject(m_LiveBurstItemObject, !isAuto);
  ShowObject(m_SpiritItemObject, spiritValue > 0);
  // Only the height changes, the width is kept. An item that costs event stamina takes
  // m_SpiritHeight to make room for that part.
  if (Engine::RectTransform* rect = m_RectTransform.Get())
    rect->setSizeDelta({rect->sizeDelta().x, static_cast<float>(spiritValue < 1 ? m_DefaultHeight : m_SpiritHeight)});
  if (spiritValue > 0 && m_SpiritIconImage) {
    // Drops the previous load before starting one for this event, so the handle keeps only the
    // latest.
    m_IconLoad.Dispose();
    Engine::Ref<Engine::Image> image = m_SpiritIconImage;
    m_IconLoad = Tarsk::EventLoader::LoadPointIcon(this, Tarsk::REWARD_TYPE::EVENT_POINT_ICON, eventId,
                                                   Tarsk::SpriteCallback([image](Engine::Sprite* sprite) {
                                                     // The image may be gone when the sprite arrives, and
                                                     // a load without a sprite leaves the present
                                                     // picture.
                                                     if (image && sprite) image->setSprite(sprite);
                                                   }));
  }
  // Each setup starts unselected; the caller selects the item afterwards.
  SetSelectedObjects(false);
}

void StaminaBoostItem::SetSelectedObjects(bool isSelected) {
  // An unusable item ignores isSelected: it is greyed, its button is off and its selection base
  // hidden. The selected and unselected roots are left as they are.
  if (m_IsCantSelect) {
    if (m_SelectedButtonEvent) {
      m_SelectedButtonEvent->SetEnable(false);
      m_SelectedButtonEvent->SetGrayout(true);
    }
    if (m_GrayoutObj) m_GrayoutObj->SetGrayout(true);
    ShowObject(m_SelectedButtonBase, false);
    return;
  }
  // Restores the button, which may still be off and grey from an earlier setup as an unusable
  // item.
  if (m_SelectedButtonEvent) {
    m_SelectedButtonEvent->SetEnable(true);
    m_SelectedButtonEvent->SetGrayout(false);
  }
  ShowObject(m_SelectedObjectsRoot, isSelected);
  ShowObject(m_UnSelectedObjectsRoot, !isSelected);
  ShowObject(m_SelectedButtonBase, isSelected);
  // In a usable item this grey marks the selected state, while the button itself stays ungreyed.
  if (m_GrayoutObj) m_GrayoutObj->SetGrayout(isSelected);
}

std::string StaminaBoostItem::ItemNumText() const { return FirstText(m_itemNumTextList); }
std::string StaminaBoostItem::EventPointText() const { return FirstText(m_eventPNumTextList); }
std::string StaminaBoostItem::ExpText() const { return FirstText(m_remunerationExpNumTextList); }
bool StaminaBoostItem::IsSelectedShown() const { return m_SelectedObjectsRoot && m_SelectedObjectsRoot->activeSelf(); }
bool StaminaBoostItem::IsGreyed() const {
  // Reads the grey state from the button's own component, not from m_GrayoutObj, so a selected but
  // usable item does not count as greyed through that object.
  const auto* grey = m_SelectedButtonEvent ? m_SelectedButtonEvent->GetComponent<Tarsk::GrayoutUI>() : nullptr;
  return grey && grey->IsGrayout();
}

LUMEVA_COMPONENT_DEFINE(StaminaBoostItem, "Tarsk.StaminaBoostItem", m_RectTransform, m_eventPTitleTextList, m_itemNumTextList,
                        m_remunerationExpTitleTextList, m_eventPNumTextList, m_eventPMagniTextList, m_remunerationExpNumTextList,
                        m_remunerationExpMagniTextList, m_AutoBurstItemObject, m_LiveBurstItemObject, m_SpiritItemObject,
                        m_SpiritIconImage, m_SpiritNeedText, m_SelectedObjectsRoot, m_UnSelectedObjectsRoot, m_SelectedButtonBase,
                        m_SelectedButtonEvent, m_GrayoutObj, m_DefaultHeight, m_SpiritHeight);

}  // namespace Lumeva::DeckConfirm
