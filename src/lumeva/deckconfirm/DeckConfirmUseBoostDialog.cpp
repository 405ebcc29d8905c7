/*
 * Fills the boost choice of the deck confirmation for one live, follows taps on its grid and hands
 * the result back on closing. Setup stores the live's facts, sets the range of usable items and
 * turns the stored boost value into an item index. A tap then changes that index and redraws the
 * summary and the marks. Close turns the index back into a boost value, writes it to the selection
 * it was read from and calls OnDecided. The summary and Close both read state that Setup leaves
 * behind, so Setup has to run before them.
 */
#include "lumeva/deckconfirm/DeckConfirmUseBoostDialog.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "lumeva/deckconfirm/BoostGrid.h"
#include "lumeva/live/LiveUtils.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::DeckConfirm {

namespace {

void ShowPart(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  // A reference that is not set is passed over, so a layout without some part still works.
  if (object) object->SetActive(shown);
}

void ShowParts(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
  for (const auto& o : objects) ShowPart(o, shown);
}

void SetPartText(const Engine::Ref<Tarsk::TextMeshUI>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// What is left of a held amount after a use: plain while nothing is spent, red otherwise.
std::string LeftText(std::int32_t held, std::int32_t use) {
  // Held 5 and use 2 give a red "3"; held 5 and use 0 give a plain "5".
  const std::string left = std::to_string(held - use);
  return use < 1 ? left : Tarsk::TextMstTable::GetText("Common_RedText", left);
}

std::string TimesText(std::int32_t n) { return "×" + std::to_string(n); }

}  // namespace

void DeckConfirmUseBoostDialog::Awake() {
  // The index is captured by value, so each button keeps its own item number after the loop ends.
  for (std::size_t i = 0; i < m_itemList.size(); ++i)
    if (Tarsk::ButtonEvent* button = ItemButton(static_cast<int>(i)))
      button->SetOnClick(System::Action<>([this, i] {
        // A greyed item takes no tap.
        if (StaminaBoostItem* item = Item(static_cast<int>(i)); item && !item->IsCantSelect()) OnSelectedToggle(static_cast<int>(i));
      }));
  if (m_CloseButton) m_CloseButton->SetOnClick(System::Action<>([this] { Close(); }));
  if (m_NavigationButton) m_NavigationButton->SetOnClick(System::Action<>([this] { OnClickNavigation.Call(); }));
}

// Gives null for an index outside the list, which callers test instead of checking the range
// themselves.
StaminaBoostItem* DeckConfirmUseBoostDialog::Item(int index) const {
  return index >= 0 && index < static_cast<int>(m_itemList.size()) ? m_itemList[static_cast<std::size_t>(index)].Get() : nullptr;
}

Tarsk::ButtonEvent* DeckConfirmUseBoostDialog::ItemButton(int index) const {
  StaminaBoostItem* item = Item(index);
  return item ? item->SelectButton() : nullptr;
}

// The live and auto halves of the grid share rows: with three rows, items 1 and 4 both give row 1,
// and item 7 gives row 4. A negative index or a row past the table's end gives null.
const Tarsk::LiveBoostMst* DeckConfirmUseBoostDialog::RowOfItem(int index) {
  const int row = index < BoostGrid::kRows ? index : index - BoostGrid::kRows;
  const auto rows = Tarsk::LiveBoostMstTable::Items();
  return row >= 0 && row < rows.Count() ? rows[row].get() : nullptr;
}

// Returns a reference, so the same choice of variable serves reading in Setup and writing in
// Close. The event case is tested first and wins over multiplayer.
std::int32_t& DeckConfirmUseBoostDialog::SelectionField() const {
  if (m_IsSpirit) return Lumeva::LiveUtils::SelectEventStaminaBoost;
  if (m_IsMultiPlay) return Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost;
  return Tarsk::StaminaUtils::Settings::SelectStaminaBoost;
}

// Needs m_RangeBegin and m_RangeEnd to be set for the current live. On event stamina the value is
// looked up as an auto boost whatever the flag says, since only auto items are in range there. A
// value without an item, or one whose item this layout leaves out, falls back to the range's first
// item.
int DeckConfirmUseBoostDialog::ItemOfSelection(std::int32_t value, bool isAuto) const {
  const auto item = BoostGrid::ItemOf(value, isAuto || m_IsSpirit);
  return item && *item >= m_RangeBegin && *item < m_RangeEnd ? *item : m_RangeBegin;
}

void DeckConfirmUseBoostDialog::Open(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType,
                                     std::shared_ptr<const Tarsk::EventData> eventData, std::int32_t eventStamina, bool isClear,
                                     bool isAuto) {
  // Everything is filled in before the dialog is made active.
  Setup(isMultiPlay, isEventPVisible, liveType, std::move(eventData), eventStamina, isClear, isAuto);
  sceneObject()->SetActive(true);
}

void DeckConfirmUseBoostDialog::Setup(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType,
                                      std::shared_ptr<const Tarsk::EventData> eventData, std::int32_t eventStamina, bool isClear,
                                      bool isAuto) {
  m_EventData = std::move(eventData);
  // Tests the member, because the parameter has been moved from by now. The type of the live is
  // not enough: an event of the matching kind must be there too.
  m_IsSpirit = Tarsk::LiveTypeExtensions::IsEventPlay(liveType) && m_EventData &&
               m_EventData->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION;
  m_IsMultiPlay = isMultiPlay;
  m_NeedEventStamina = eventStamina;
  m_IsClearLive = isClear;
  const std::uint32_t eventId = m_EventData ? m_EventData->EventId() : 0;
  SetPartText(m_titleText, Tarsk::TextMstTable::GetText("DeckConfirm_UseBurstDialogTitle"));
  m_RangeBegin = 0;
  m_RangeEnd = static_cast<int>(m_itemList.size());
  if (m_IsSpirit) {
    ShowPart(m_LiveBoostTitleObj, false);
    if (m_LiveBoostParentTransform) m_LiveBoostParentTransform->sceneObject()->SetActive(false);
    ShowPart(m_StaminaUseBurstObj, false);
    if (m_AutoBoostParentTransform) m_AutoBoostParentTransform->setLocalPosition({0, 0, 0});
    ShowPart(m_SpiritInfoObj, true);
    SetPartText(m_WarningText, Tarsk::TextMstTable::GetText("DeckConfirm_UseBurstDialogAutoWarning"));
    // The minimum keeps the range from starting past its end when the list has fewer items than
    // one row of the grid.
    m_RangeBegin = std::min(BoostGrid::kRows, m_RangeEnd);
  } else if (!m_IsMultiPlay) {
    ShowPart(m_LiveBoostTitleObj, true);
    if (m_LiveBoostParentTransform) m_LiveBoostParentTransform->sceneObject()->SetActive(true);
    ShowPart(m_StaminaUseBurstObj, true);
    // Undoes the move to the origin that an event stamina layout may have made on this same
    // dialog.
    if (m_AutoBoostParentTransform) m_AutoBoostParentTransform->setLocalPosition(m_AutoDefaultPosition);
    ShowPart(m_SpiritInfoObj, false);
    SetPartText(m_WarningText, Tarsk::TextMstTable::GetText("DeckConfirm_UseBurstDialogBurstWarning"));
    // The range loses as many items at its end as the hide list has entries: 8 items with 2
    // entries leave 0 to 5.
    m_RangeEnd = std::max(m_RangeBegin, m_RangeEnd - static_cast<int>(m_NormalHideObjectList.size()));
  }
  // Both indexes start equal, so closing without a new choice reports nothing.
  m_SelectToggle = m_OpenedToggle = ItemOfSelection(SelectionField(), isAuto);
  SetBoostValue(m_SelectToggle >= BoostGrid::kRows);
  const bool autoAvailable = Tarsk::StaminaUtils::GetHasAutoTicket() >= 1 && m_IsClearLive;
  for (int i = m_RangeBegin; i < m_RangeEnd; ++i) {
    StaminaBoostItem* item = Item(i);
    if (!item) continue;
    // The row decides the fifth argument: item 5 is on row 2 and passes false, item 6 is on row 3
    // and passes true.
    const int row = i < BoostGrid::kRows ? i : i - BoostGrid::kRows;
    item->Setup(RowOfItem(i), false, isEventPVisible, i >= BoostGrid::kRows, row >= BoostGrid::kRows, autoAvailable, eventId,
                m_NeedEventStamina);
  }
  if (m_IsSpirit && m_SpiritIconImage) {
    // Lets go of the load from an earlier Setup before the handle takes the new one.
    m_IconLoad.Dispose();
    Engine::Ref<Engine::Image> image = m_SpiritIconImage;
    m_IconLoad = Tarsk::EventLoader::LoadPointIcon(this, Tarsk::REWARD_TYPE::EVENT_POINT_ICON, eventId,
                                                   Tarsk::SpriteCallback([image](Engine::Sprite* sprite) {
                                                     // The callback holds its own image reference and
                                                     // leaves the image as it is when no sprite arrives.
                                                     if (image && sprite) image->setSprite(sprite);
                                                   }));
  }
  ShowSelected();
  // Each layout hides its own list; what an earlier layout of the same dialog hid comes back.
  const auto& hidden = m_IsMultiPlay ? m_MultiHideObjectList : m_IsSpirit ? m_SpiritHideObjectList : m_NormalHideObjectList;
  // Showing comes before hiding, so an object that is in two lists still ends up hidden for the
  // current layout.
  for (const auto* list : {&m_MultiHideObjectList, &m_SpiritHideObjectList, &m_NormalHideObjectList})
    if (list != &hidden) ShowParts(*list, true);
  ShowParts(hidden, false);
}

void DeckConfirmUseBoostDialog::ShowSelected() {
  // Goes over the whole list, so marking the new item also clears the old one.
  for (int i = 0; i < static_cast<int>(m_itemList.size()); ++i)
    if (StaminaBoostItem* item = Item(i); item && item->sceneObject()->activeSelf()) item->SetSelectedObjects(i == m_SelectToggle);
}

void DeckConfirmUseBoostDialog::OnSelectedToggle(int index) {
  // The index must be stored first, as both calls below read it.
  m_SelectToggle = index;
  SetBoostValue(index >= BoostGrid::kRows);
  ShowSelected();
}

void DeckConfirmUseBoostDialog::SetBoostValue(bool isAuto) {
  const std::int32_t s = Tarsk::MngStaminaData::Stamina();
  const std::int32_t t = Tarsk::StaminaUtils::GetHasAutoTicket();
  // An auto boost needs at least one ticket and a cleared live. When it is chosen without these
  // while stamina is held, the summary falls back to the first row.
  const bool autoOk = t >= 1 && m_IsClearLive;
  const int rowIndex = isAuto && !autoOk && s > 0 ? 0 : isAuto ? m_SelectToggle - BoostGrid::kRows : m_SelectToggle;
  const Tarsk::LiveBoostMst* row = RowOfItem(rowIndex);
  const std::int32_t v = row ? row->Value() : 0;
  ShowPart(m_StaminaUseObj, s > 0);
  // With no stamina held, an auto choice counts as in effect even if it is not available, so the
  // stamina part shows no boost step for it.
  const bool autoInEffect = isAuto && (s < 1 || autoOk);
  // Multiplayer shows the amounts even at zero stamina; otherwise zero stamina brings the "cannot
  // use" text.
  if (s > 0 || m_IsMultiPlay) {
    // The stamina left is what the live start takes: the row's LP, at most what is held.
    const BoostSummary stamina = BoostSummary::Of(s, row ? row->Lp() : 0, isAuto, autoOk);
    SetPartText(m_StaminaText, std::to_string(stamina.held));
    SetPartText(m_StaminaAfterText, LeftText(stamina.held, stamina.use));
    if (m_StaminaUseNumText) {
      m_StaminaUseNumText->sceneObject()->SetActive(!autoInEffect);
      m_StaminaUseNumText->SetText(TimesText(autoInEffect ? 0 : v));
    }
    ShowPart(m_StaminaOffObj, autoInEffect);
    ShowPart(m_StaminaUseObj, true);
    if (m_StaminaNoUseText) m_StaminaNoUseText->sceneObject()->SetActive(false);
  } else {
    SetPartText(m_StaminaNoUseText, Tarsk::TextMstTable::GetText("DeckConfirm_CanNotUsedNoBurst"));
    if (m_StaminaNoUseText) m_StaminaNoUseText->sceneObject()->SetActive(true);
    ShowPart(m_StaminaUseObj, false);
  }
  if (autoOk) {
    // Tickets spent never exceed those held: 2 tickets with a boost value of 3 give "×2" and a red
    // "0". Without an auto boost in effect nothing is spent and the count stays plain.
    const std::int32_t m = std::min(t, autoInEffect ? v : 0);
    SetPartText(m_AutoText, std::to_string(t));
    SetPartText(m_AutoAfterText, LeftText(t, m));
    if (m_AutoUseNumText) {
      m_AutoUseNumText->sceneObject()->SetActive(autoInEffect);
      m_AutoUseNumText->SetText(TimesText(m));
    }
    ShowPart(m_AutoOffObj, !autoInEffect);
    ShowPart(m_AutoUseObj, true);
    if (m_AutoNoUseText) m_AutoNoUseText->sceneObject()->SetActive(false);
  } else {
    // A live not yet cleared is named as the reason first, even when tickets are missing as well.
    SetPartText(m_AutoNoUseText,
            Tarsk::TextMstTable::GetText(m_IsClearLive ? "DeckConfirm_CanNotUsedNoBurst" : "DeckConfirm_CanNotUsedNoClear"));
    if (m_AutoNoUseText) m_AutoNoUseText->sceneObject()->SetActive(true);
    ShowPart(m_AutoUseObj, false);
  }
  if (m_IsSpirit) {
    const std::int32_t h = m_EventData ? m_EventData->EventStaminaAmount() : 0;
    // The cost is taken whole or not at all: holding 25 with a cost of 20 shows "×20" and 5 left,
    // while holding 15 shows "×0" and 15 left.
    const std::int32_t w = h >= m_NeedEventStamina ? m_NeedEventStamina : 0;
    SetPartText(m_SpiritText, std::to_string(h));
    SetPartText(m_SpiritAfterText, LeftText(h, w));
    SetPartText(m_SpiritUseNumText, TimesText(w));
  }
}

void DeckConfirmUseBoostDialog::Close() {
  // A second call on a closed dialog does nothing, so OnDecided is not called twice for one
  // choice.
  if (!IsOpen()) return;
  sceneObject()->SetActive(false);
  // The choice goes back to the selection it came from, only when it changed.
  if (m_SelectToggle == m_OpenedToggle) return;
  m_OpenedToggle = m_SelectToggle;
  const Tarsk::LiveBoostMst* row = RowOfItem(m_SelectToggle);
  if (!row) return;
  std::int32_t& field = SelectionField();
  // Items 1 and 4 share a boost value, so going from one to the other saves nothing, yet OnDecided
  // still runs because the auto flag differs.
  if (field != row->Value()) {
    field = row->Value();
    Tarsk::MngSaveData::OptionSaveData().Save();
  }
  OnDecided.Call(row->Value(), m_SelectToggle >= BoostGrid::kRows);
}

bool DeckConfirmUseBoostDialog::IsOpen() const { return sceneObject()->activeSelf(); }

LUMEVA_COMPONENT_DEFINE(DeckConfirmUseBoostDialog, "Tarsk.DeckConfirmUseBoostDialog", m_itemList, m_titleText, m_LiveBoostTitleObj,
                        m_LiveBoostParentTransform, m_AutoBoostParentTransform, m_MultiHideObjectList, m_NormalHideObjectList,
                        m_SpiritHideObjectList, m_WarningText, m_StaminaUseBurstObj, m_StaminaUseObj, m_StaminaUseNumText,
                        m_StaminaOffObj, m_StaminaText, m_StaminaAfterText, m_StaminaNoUseText, m_AutoUseObj, m_AutoUseNumText,
                        m_AutoOffObj, m_AutoText, m_AutoAfterText, m_AutoNoUseText, m_SpiritInfoObj, m_SpiritIconImage,
                        m_SpiritUseNumText, m_SpiritText, m_SpiritAfterText, m_CloseButton, m_NavigationButton);

}  // namespace Lumeva::DeckConfirm
