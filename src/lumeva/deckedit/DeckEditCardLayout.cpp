/*
 * Moves card icons along a row and turns touches into callbacks, without changing the deck itself.
 * DeckEditCardLayout::Setup fills each icon and gives it the caller's actions; the pointer
 * handlers turn screen points into row x values for BeginDrag, Drag and EndDrag, and Update
 * carries displaced icons along their slides. One lock splits the input: while the icons are
 * locked, taps, long presses and flicks get through, and once they are unlocked, drags take their
 * place. A drop puts the icons back home and reports two positions, so an exchange shows when the
 * receiver calls Setup again.
 */
#include "lumeva/deckedit/DeckEditCardLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/events/EventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"

namespace Lumeva::Scenes::DeckEdit {

// --- icon ------------------------------------------------------------------------------------

void DeckCardIcon::Awake() {
  // The handler looks up OnReleased at the time of the tap, so Setup can replace the action
  // without touching the button; the reference guards against a tap after the icon is gone.
  Engine::Ref<DeckCardIcon> self(this);
  if (m_button)
    m_button->SetOnClick([self] {
      if (self) self->OnReleased.Call();
    });
}

// Takes the home position once. SetUIParam and BeginDrag call this too, since they may run first,
// and m_HasInitPos keeps a later call from taking a displaced position as home.
void DeckCardIcon::Start() {
  if (!m_HasInitPos) {
    m_InitPos = anchoredPosition();
    m_HasInitPos = true;
  }
}

void DeckCardIcon::OnDestroy() {
  OnReleased = nullptr;
  OnHold = nullptr;
  OnDragMove = nullptr;
  OnDragAndDrop = nullptr;
  m_MoveCard = nullptr;
  m_Row.clear();
}

Tarsk::CardIcon* DeckCardIcon::CardIcon() { return Scenes::MemberList::EnsureCardIcon(m_cardIcon, m_cardIconTemplate.Get(), transform()); }

float DeckCardIcon::X() const { return const_cast<DeckCardIcon*>(this)->anchoredPosition().x; }

void DeckCardIcon::SetUIParam(const CardPtr& cardData, bool isShowBonus, const Tarsk::DeckUtils::CardEventBonusData* bonusData,
                              int index, Tarsk::EVENT_TYPE eventType) {
  Start();
  Engine::Ref<DeckCardIcon> self(this);
  if (m_button) {
    if (cardData)
      m_button->SetOnLongPress([self] {
        if (self) self->OnHold.Call();
      });
    else
      m_button->SetOnLongPress(nullptr);
  }
  m_CardId = cardData ? cardData->UniqueId() : 0;
  // The rate is kept only with a card, bonus data that grants a bonus and the bonus display on;
  // otherwise it is 0, which also switches the mark off below.
  m_EventBonusValue = cardData && bonusData && isShowBonus && bonusData->IsBonus ? bonusData->CardBonusPointRate : 0;
  if (Tarsk::CardIcon* icon = CardIcon()) {
    icon->sceneObject()->SetActive(cardData != nullptr);
    if (cardData) {
      icon->Load(cardData, nullptr);
      icon->SetEventBonus(m_EventBonusValue, eventType, m_EventBonusValue > 0);
    }
  }
  if (m_EmptyObj) m_EmptyObj->SetActive(cardData == nullptr);
  SetLeader(false);
  m_CardIndex = index;
}

void DeckCardIcon::SetLeader(bool isActive) {
  if (m_leaderObj) m_leaderObj->SetActive(isActive);
}

void DeckCardIcon::ResetPos() {
  m_IsMoving = false;
  SetX(m_InitPos.x);
}

void DeckCardIcon::SetX(float x) { setAnchoredPosition({x, m_InitPos.y}); }

// Returns the first match in row order, edges included: an icon 100 wide standing at 200 covers
// 150 to 250. Sliding icons are passed over, so a card on its way is not turned round halfway.
DeckCardIcon* DeckCardIcon::TargetAt(float rowX) const {
  for (DeckCardIcon* icon : m_Row) {
    if (icon == nullptr || icon == this || icon->m_IsMoving) continue;
    const float half = const_cast<DeckCardIcon*>(icon)->sizeDelta().x / 2;
    // The icon under the point where it stands now (a displaced one stands at the dragged one's home).
    if (std::fabs(rowX - icon->X()) <= half) return icon;
  }
  return nullptr;
}

void DeckCardIcon::BeginDrag(float rowX) {
  if (m_LockDrag) return;
  Start();
  m_Dragging = true;
  // Keeps the grab point under the pointer: an icon at 200 gripped at 230 has offset -30, so a
  // pointer at 260 puts it at 230.
  m_DragOffset = X() - rowX;
  if (m_SelectFrame) m_SelectFrame->SetActive(true);
  // Raised above the row while it is dragged, put back in its order at the end.
  m_OriginSibling = transform()->GetSiblingIndex();
  transform()->SetAsLastSibling();
}

// Traced with homes 0, 100 and 200, dragging the first: over 100 the second icon slides to 0 and
// becomes m_MoveCard. With the pointer back at 0 it is found standing there and is sent home to
// 100; moving on to 200 instead sends it home while the third slides to 0.
void DeckCardIcon::Drag(float rowX) {
  if (m_LockDrag || !m_Dragging) return;
  SetX(rowX + m_DragOffset);
  DeckCardIcon* target = TargetAt(rowX);
  // Between icons, or while the displaced one still slides, there may be no target; m_MoveCard
  // stays, so a drop there still reports the last one.
  if (target == nullptr) return;
  const auto atMyHome = [this](const DeckCardIcon* icon) {
    const float d = icon->X() - m_InitPos.x;
    return d * d < 1e-10f;
  };
  if (target == m_MoveCard && atMyHome(target)) {
    // Back over its own place: the displaced card goes home.
    target->SlideTo(target->m_InitPos.x);
    m_MoveCard = nullptr;
    OnDragMove.Call(m_CardIndex);
    return;
  }
  if (m_MoveCard != nullptr && m_MoveCard != target) {
    m_MoveCard->SlideTo(m_MoveCard->m_InitPos.x);
    m_MoveCard = nullptr;
  }
  m_MoveCard = target;
  OnDragMove.Call(target->m_CardIndex);
  if (!atMyHome(target)) target->SlideTo(m_InitPos.x);
}

// Puts the row in order before it reports the drop, because the receiver may run Setup on these
// same icons. The target is copied first, since m_MoveCard is cleared for the next drag.
void DeckCardIcon::EndDrag() {
  if (m_LockDrag || !m_Dragging) return;
  m_Dragging = false;
  ResetPos();
  transform()->SetSiblingIndex(m_OriginSibling);
  if (m_SelectFrame) m_SelectFrame->SetActive(false);
  DeckCardIcon* target = m_MoveCard;
  m_MoveCard = nullptr;
  for (DeckCardIcon* icon : m_Row)
    if (icon) icon->ResetPos();
  OnDragAndDrop.Call(m_CardId, target ? target->m_CardId : 0, m_CardIndex, target ? target->m_CardIndex : -1);
}

// Starts from where the icon stands now, so a slide that is turned round goes on without a jump.
void DeckCardIcon::SlideTo(float x) {
  m_Slide = {X(), x, 0};
  m_IsMoving = true;
}

void DeckCardIcon::FinishSlide() {
  m_IsMoving = false;
  SetX(m_Slide.to);
}

void DeckCardIcon::Update() {
  if (!m_IsMoving) return;
  // Moves evenly with time: from 100 to 0, after 0.05 of the 0.2 seconds p is 0.25 and x is 75. At
  // p = 1 FinishSlide sets the exact end, which the home comparison in Drag relies on.
  m_Slide.elapsed += Engine::Time::deltaTime();
  const float p = std::clamp(m_Slide.elapsed / kSlideSeconds, 0.0f, 1.0f);
  if (p >= 1.0f) return FinishSlide();
  SetX(m_Slide.from + (m_Slide.to - m_Slide.from) * p);
}

// Falls back to the icon's own x when the parent is not a RectTransform or the point cannot be
// converted.
float DeckCardIcon::RowX(const Engine::PointerEventData& eventData) const {
  auto* parent = dynamic_cast<Engine::RectTransform*>(const_cast<DeckCardIcon*>(this)->transform()->parent());
  Engine::Vector2 local{};
  if (parent == nullptr || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position, nullptr, local))
    return X();
  return local.x;
}

void DeckCardIcon::OnBeginDrag(Engine::PointerEventData& eventData) { BeginDrag(RowX(eventData)); }
void DeckCardIcon::OnDrag(Engine::PointerEventData& eventData) { Drag(RowX(eventData)); }
void DeckCardIcon::OnEndDrag(Engine::PointerEventData&) { EndDrag(); }
void DeckCardIcon::OnPointerDown(Engine::PointerEventData&) {
  if (!m_LockDrag && m_SelectFrame) m_SelectFrame->SetActive(true);
}
void DeckCardIcon::OnPointerUp(Engine::PointerEventData&) {
  if (!m_LockDrag && m_SelectFrame && !m_Dragging) m_SelectFrame->SetActive(false);
}

// --- column and bar --------------------------------------------------------------------------

void DeckCardColumn::PlaySetAnim() {
  m_State = 0;
  if (m_animator) m_animator->SetActive(true);
  if (m_movingObject) m_movingObject->SetActive(false);
}

void DeckCardColumn::PlayMovingAnim() {
  m_State = 1;
  if (m_animator) m_animator->SetActive(true);
  if (m_movingObject) m_movingObject->SetActive(true);
}

void DeckCardColumn::HideAnim() {
  m_State = -1;
  if (m_animator) m_animator->SetActive(false);
}

void DeckCardColumn::SetEmpty(bool isActive) {
  if (m_emptyObject) m_emptyObject->SetActive(isActive);
}

void DeckEditPositionEditParts::Start() {
  Engine::Ref<DeckEditPositionEditParts> self(this);
  if (m_CencelButton)
    m_CencelButton->SetOnClick([self] {
      if (self) self->OnClickCencel.Call();
    });
  if (m_OkButton)
    m_OkButton->SetOnClick([self] {
      if (self) self->OnClickOk.Call();
    });
}

void DeckEditPositionEditParts::OnDestroy() {
  OnClickOk = nullptr;
  OnClickCencel = nullptr;
}

void DeckEditPositionEditParts::Show() { sceneObject()->SetActive(true); }

void DeckEditPositionEditParts::Hide(System::Action<> onComplete) {
  // No hide animation: it has ended at once.
  onComplete.Call();
}

// --- layout ----------------------------------------------------------------------------------

void DeckEditCardLayout::Start() {
  // Every gesture rectangle of the row pages the decks with its flicks (normal mode only).
  if (m_FlickList.empty()) {
    // Setup calls Start as well, so a filled m_FlickList marks the rectangles as already wired and
    // keeps them from being added twice.
    Engine::Ref<DeckEditCardLayout> self(this);
    for (Tarsk::InputGestureRect* rect : sceneObject()->GetComponentsInChildren<Tarsk::InputGestureRect>(true)) {
      rect->FlickAction = [self](Engine::Vector2 delta) {
        if (self) self->Flick(delta);
      };
      m_FlickList.emplace_back(rect);
    }
  }
  std::vector<DeckCardIcon*> row;
  for (auto& icon : m_CardIconList) row.push_back(icon.Get());
  for (auto& icon : m_CardIconList)
    if (icon) icon->SetRow(row);
}

DeckCardIcon* DeckEditCardLayout::Icon(int i) const {
  return i >= 0 && i < static_cast<int>(m_CardIconList.size()) ? m_CardIconList[static_cast<std::size_t>(i)].Get() : nullptr;
}

DeckCardColumn* DeckEditCardLayout::Column(int i) const {
  return i >= 0 && i < static_cast<int>(m_CardColumns.size()) ? m_CardColumns[static_cast<std::size_t>(i)].Get() : nullptr;
}

// Stands for normal mode: SetLockDrag switches the icons together, so one locked icon is enough.
// With no icons it is false and flicks are not passed on.
bool DeckEditCardLayout::AnyLocked() const {
  return std::any_of(m_CardIconList.begin(), m_CardIconList.end(), [](const auto& icon) { return icon && icon->LockDrag(); });
}

void DeckEditCardLayout::Flick(Engine::Vector2 delta) {
  if (AnyLocked()) OnFlick.Call(delta);
}

void DeckEditCardLayout::Setup(const std::vector<CardPtr>& cardDataList, const Tarsk::EventData* eventData,
                               const Tarsk::LiveData* liveData, ClickAction clickAction, HoldAction holdAction,
                               DropAction dragAndDropAction, System::Action<int> dragMoveAction) {
  Start();
  // A given live decides alone whether the bonus is shown; without one, having an event is enough.
  const bool bonus = liveData ? liveData->IsEventLive() : eventData != nullptr;
  std::vector<Tarsk::DeckUtils::CardEventBonusData> bonusList;
  if (bonus) {
    std::vector<const Tarsk::CardData*> cards;
    // Empty positions go in as null pointers, so places in this list keep matching the icons'
    // indices.
    for (const auto& card : cardDataList) cards.push_back(card.get());
    bonusList = Tarsk::DeckUtils::CreateAllEventBonusDataList(eventData, cards);
  }
  const auto eventType = eventData ? eventData->EventType() : Tarsk::EVENT_TYPE::NONE;
  Engine::Ref<DeckEditCardLayout> self(this);
  for (std::size_t i = 0; i < m_CardIconList.size(); ++i) {
    DeckCardIcon* icon = m_CardIconList[i].Get();
    if (!icon) continue;
    const CardPtr card = i < cardDataList.size() ? cardDataList[i] : nullptr;
    icon->SetUIParam(card, bonus, i < bonusList.size() ? &bonusList[i] : nullptr, static_cast<int>(i), eventType);
    icon->SetLeader(false);
    const int index = static_cast<int>(i);
    // The card and index are copied into the handler, while the mode is checked at the tap, so
    // SetLockDrag needs no new Setup.
    icon->OnReleased = [self, clickAction, card, index] {
      if (self && self->AnyLocked()) clickAction.Call(card, index);
    };
    icon->OnHold = [self, holdAction, card] {
      if (self && self->AnyLocked()) holdAction.Call(card);
    };
    icon->OnDragAndDrop = dragAndDropAction;
    icon->OnDragMove = dragMoveAction;
    // The columns' empty objects are shown in normal mode and hidden while positions are edited;
    // SetLockDrag keeps the same rule.
    if (DeckCardColumn* column = Column(index)) column->SetEmpty(m_lockDragFlag);
  }
}

void DeckEditCardLayout::SetLockDrag(bool lockDrag) {
  m_lockDragFlag = lockDrag;
  for (auto& icon : m_CardIconList) {
    if (!icon) continue;
    if (lockDrag)
      icon->SetLockDrag();
    else
      icon->SetUnlockDrag();
  }
  for (auto& column : m_CardColumns)
    if (column) column->SetEmpty(lockDrag);
}

void DeckEditCardLayout::StartSetColumnAnim(int index) {
  if (DeckCardColumn* column = Column(index)) column->PlaySetAnim();
  Tarsk::SoundManager::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Select00));
}

void DeckEditCardLayout::StartMovingColumnAnim(int index) {
  if (DeckCardColumn* column = Column(index)) column->PlayMovingAnim();
}

void DeckEditCardLayout::HideColumnAnim(int index) {
  if (DeckCardColumn* column = Column(index)) column->HideAnim();
}

LUMEVA_COMPONENT_DEFINE(DeckCardIcon, "Lumeva.Scenes.DeckEdit.DeckCardIcon", m_cardIcon, m_cardIconTemplate, m_leaderObj, m_button,
                        m_SelectFrame, m_EmptyObj);
LUMEVA_COMPONENT_DEFINE(DeckCardColumn, "Lumeva.Scenes.DeckEdit.DeckCardColumn", m_animator, m_movingObject, m_emptyObject);
LUMEVA_COMPONENT_DEFINE(DeckEditPositionEditParts, "Lumeva.Scenes.DeckEdit.DeckEditPositionEditParts", m_CencelButton, m_OkButton);
LUMEVA_COMPONENT_DEFINE(DeckEditCardLayout, "Lumeva.Scenes.DeckEdit.DeckEditCardLayout", m_CardIconList, m_CardColumns);

}  // namespace Lumeva::Scenes::DeckEdit
