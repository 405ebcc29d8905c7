/*
 * Builds the member list's card rows, their entry animation and the dialog that picks the icon
 * size. MemberListScroll::Create stores the list's settings and binds SetupItem, which turns the
 * card at an item's index into the arguments of MemberListItem::Setup. For an animated entry
 * PrepareEnter first holds the item at the start of its animation; EnterListItem then releases the
 * items one after another and reports once when the last has finished. Handlers hold a Ref to
 * their owner and test it, since they can outlive it.
 */
#include "lumeva/cards/memberlist/MemberListItem.h"

#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/text/Format.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::MemberList {

using SortType = MemberSortController::SortType;

// Creates the icon once and keeps it in the caller's Ref, so later calls return the same one.
// Without a template or a parent nothing is made and the result may be null.
Tarsk::CardIcon* EnsureCardIcon(Engine::Ref<Tarsk::CardIcon>& icon, Engine::SceneTemplate* iconTemplate, Engine::Transform* parent) {
  if (!icon && iconTemplate != nullptr && parent != nullptr) {
    Engine::SceneObject* made = iconTemplate->Instantiate(parent);
    made->transform()->SetAsFirstSibling();
    icon = made->GetComponent<Tarsk::CardIcon>();
    // Scaled to fill the slot.
    auto* slot = dynamic_cast<Engine::RectTransform*>(parent);
    auto* own = dynamic_cast<Engine::RectTransform*>(made->transform());
    if (slot && own && own->sizeDelta().x > 0) {
      // The shorter side of the slot is divided by the icon's width: a 120 by 100 slot and an icon
      // 200 wide give 0.5 on both axes. A slot without size would give 0 and leaves the scale
      // alone.
      const float scale = std::min(slot->sizeDelta().x, slot->sizeDelta().y) / own->sizeDelta().x;
      if (scale > 0) own->setLocalScale({scale, scale, 1});
    }
  }
  return icon.Get();
}

// The handlers look up OnClick and OnLongPress when pressed, so SetupItem can replace them at any
// time without wiring the button again.
void MemberListItem::Start() {
  Engine::Ref<MemberListItem> self(this);
  if (m_buttonEvent) {
    m_buttonEvent->SetOnClick([self] {
      if (self) self->OnClick.Call();
    });
    m_buttonEvent->SetOnLongPress([self] {
      if (self) self->OnLongPress.Call();
    });
  }
}

// An item destroyed during its entry still reports its end; otherwise the count in EnterListItem
// would never reach zero. The action is moved out first, so the member is already empty while the
// callback runs.
void MemberListItem::OnDestroy() {
  OnClick = nullptr;
  OnLongPress = nullptr;
  System::Action<> pending = std::move(m_PendingEnter);
  m_PendingEnter = nullptr;
  pending.Call();
}

// Unlock ignores the value and shows the card's time, or a fixed text for a sample card. The three
// attributes get thousands separators, so 12345 reads 12,345, while the default prints plain
// digits.
std::string MemberListItem::GetParamText(const Tarsk::CardData& card, std::int32_t value, SortType sortType) {
  switch (sortType) {
    case SortType::Unlock: return card.IsSampleCard() ? Tarsk::TextMstTable::GetText("CardIcon_UnlockNotJoin") : card.GetTime();
    case SortType::Smile:
    case SortType::Pure:
    case SortType::Cool: return Fenlow::StringExtensions::AsFormat("{0:#,0}", value);
    case SortType::EventPt: return Tarsk::TextMstTable::GetText("CardIcon_EventBonusParam", value);
    default: return std::to_string(value);
  }
}

// Sets the badges on or off from the arguments, so a reused item keeps none from its former card.
// A null card returns at once and leaves the item as it was.
void MemberListItem::Setup(const CardPtr& cardData, std::int32_t paramValue, Tarsk::CardIcon::ParamType paramType, bool isNew,
                           bool isRecommend, bool isDeck, bool isProfile, bool isCharaEpisode, bool isReleasableEpisode,
                           bool isReleasedUnReadEpisode, bool isTraining, const Tarsk::EventData* eventData, bool applyBonus,
                           SortType sortType) {
  if (!cardData) return;
  const auto visibility = isCharaEpisode ? Tarsk::CardIcon::Visibility::CharaEpisode : Tarsk::CardIcon::Visibility::All;
  // A card the player does not own is drawn as its plain sample.
  m_ShownCard = cardData->IsSampleCard() ? CardPtr(Tarsk::CardData::CreateSampleCard(cardData->CardId(), 0, false, 0)) : cardData;
  m_ParamText = GetParamText(*cardData, paramValue, sortType);
  if (Tarsk::CardIcon* icon = CardIcon()) icon->Load(m_ShownCard, m_ParamText, paramType, visibility, nullptr);
  if (m_newIconImage) m_newIconImage->SetActive(isNew);
  if (m_deckIconImage) m_deckIconImage->SetActive(isDeck);
  if (m_releasableEpisodeIcon) m_releasableEpisodeIcon->SetActive(isCharaEpisode && isReleasableEpisode);
  // The releasable badge wins: with both flags set only that one shows, and the unread badge
  // appears once nothing is left to release.
  if (m_releasedUnReadEpisodeIcon)
    m_releasedUnReadEpisodeIcon->SetActive(isCharaEpisode && isReleasedUnReadEpisode && !isReleasableEpisode);
  if (m_useCardLimitBreakIcon) {
    m_useCardLimitBreakIcon->SetNotice(true);
    m_useCardLimitBreakIcon->sceneObject()->SetActive(isTraining && cardData->CanTrainUseSubCard());
  }
  for (const EventBonus& bonus : m_BonusIcons) {
    if (!bonus.image) continue;
    // The null test has to come first, because the last condition reads the event's type.
    bonus.image->SetActive(eventData != nullptr && applyBonus && cardData->GetEventBonusValue(eventData) > 0 &&
                           bonus.eventType == eventData->EventType());
  }
  m_isFinishAnimation = true;
  if (m_SelectedObject) m_SelectedObject->SetActive(isRecommend && isProfile && !cardData->IsSampleCard());
  if (m_UnlockedObject) {
    // The cover means different things: in training it marks a card that cannot be trained or is
    // not ready, elsewhere a card the player does not own. An owned card that is not ready is
    // covered in training only.
    const bool cover = isTraining ? !cardData->IsTrainable() || !cardData->IsReadyTraining() : cardData->IsSampleCard();
    m_UnlockedObject->SetActive(cover);
  }
}

// Holds the item at the start of its animation until Enter resumes it. The first call always does
// so, and later calls before Enter do it again only while the player is active. After Enter the
// item is not held any more: the animation is replayed without a pause, and only if the player
// sits below zero in y.
void MemberListItem::PrepareEnter() {
  if (!m_AnimatorPlayer) return;
  if (!m_isPrepared) {
    m_AnimatorPlayer->Play(0);
    m_AnimatorPlayer->Pause();
    m_isPrepared = true;
    return;
  }
  if (m_isEntered) {
    if (m_AnimatorPlayer->transform()->localPosition().y < 0) m_AnimatorPlayer->Play(0);
    return;
  }
  if (m_AnimatorPlayer->isActiveAndEnabled()) {
    m_AnimatorPlayer->Play(0);
    m_AnimatorPlayer->Pause();
  }
}

// Calls onComplete at once when there is nothing to wait for: no player, a backward entry, or a
// player that is inactive or not playing. Otherwise the end is reported by the animation, by the
// delayed call or by OnDestroy, whichever comes first.
void MemberListItem::Enter(bool isForward, int index, System::Action<> onComplete) {
  m_isEntered = true;
  if (!m_AnimatorPlayer) return onComplete.Call();
  if (!isForward) {
    // Cleared before Skip, so the skip finds no end callback left over from an earlier Enter.
    m_AnimatorPlayer->NotifyEndOnce = nullptr;
    m_AnimatorPlayer->Skip();
    return onComplete.Call();
  }
  if (!m_AnimatorPlayer->isActiveAndEnabled() || !m_AnimatorPlayer->IsPlaying()) return onComplete.Call();
  // Ends once: when the state ends, or when the item goes first.
  auto once = std::make_shared<System::Action<>>(std::move(onComplete));
  System::Action<> finish([once] {
    // Emptied before the call, so a finish triggered from inside the callback finds nothing to
    // pass on. The explicit null is needed because a moved-from action need not be empty.
    System::Action<> call = std::move(*once);
    *once = nullptr;
    call.Call();
  });
  m_PendingEnter = finish;
  m_AnimatorPlayer->NotifyEndOnce = finish;
  Engine::Ref<MemberListItem> self(this);
  // The wait grows with the index, which staggers the rows: index 0 has no added wait and index 3
  // waits three times AnimWaitTime. If the item or its player is gone by then, no animation can
  // end, so finish is called directly.
  Fenlow::CoroutineManager::CallWaitForSeconds(this, AnimWaitTime * static_cast<float>(index), [self, finish] {
    if (!self || !self->m_AnimatorPlayer) return finish.Call();
    self->m_AnimatorPlayer->Resume();
  });
}

// Stores the settings and binds SetupItem before the base Create, so that items set up from there
// on read the new list and not the former one.
void MemberListScroll::Create(const CardList& cardDataList, MemberSortController* memberSortController, int index, bool isProfile,
                              bool isCharaEpisode, bool isEnterScene, bool isTraining, const Tarsk::EventData* eventData,
                              bool applyBonus, CardAction onClick, CardAction onLongPress, Action onComplete) {
  m_Cards = cardDataList;
  m_Controller = memberSortController;
  m_ApplyBonus = applyBonus;
  m_EventData = eventData;
  m_IsProfile = isProfile;
  m_IsCharaEpisode = isCharaEpisode;
  m_IsEnter = isEnterScene;
  m_IsTraining = isTraining;
  m_OnClick = std::move(onClick);
  m_OnLongPress = std::move(onLongPress);
  // Gathered once per Create, so SetupItem needs one lookup per card instead of a walk through the
  // decks. An id of 0 is an empty slot and is left out.
  m_DeckCardIds.clear();
  for (const auto& deck : Tarsk::MngDeckData::DeckDataList()) {
    if (!deck) continue;
    for (const std::uint64_t id : deck->MainCardIds())
      if (id != 0) m_DeckCardIds.insert(id);
    for (const std::uint64_t id : deck->SupportCardIds())
      if (id != 0) m_DeckCardIds.insert(id);
  }
  OnInitializeItem = System::Action<MemberListItem*>::Bind(this, &MemberListScroll::SetupItem);
  if (m_CellWidth > 0 && m_scrollRect) {
    const float width = static_cast<Engine::RectTransform*>(m_scrollRect->transform())->rect().width;
    // Whole cells only: a width of 1000 with cells of 240 gives 4 columns. A view narrower than
    // one cell still gets 1.
    if (width > 0) SetGrid(std::max(1, static_cast<int>(width / m_CellWidth)));
  }
  const int columns = m_grid > 0 ? m_grid : GridCount();
  // Turns a card index into its row: index 10 with 4 columns starts at row 2. A negative index
  // starts at the top.
  m_StartRow = index >= 0 && columns > 0 ? index / columns : 0;
  Tarsk::ScrollBase<MemberListItem>::Create(static_cast<int>(m_Cards.size()), m_StartRow, std::move(onComplete), false);
}

void MemberListScroll::SetupItem(MemberListItem* item) {
  if (item == nullptr) return;
  const int i = item->Index();
  // An index outside the list gives a null card, and the item is then left untouched.
  const CardPtr card = i >= 0 && i < static_cast<int>(m_Cards.size()) ? m_Cards[static_cast<std::size_t>(i)] : nullptr;
  if (!card) return;
  // Passing no event keeps the bonus out of the value when it is not to be applied.
  const Tarsk::EventData* bonusEvent = m_ApplyBonus ? m_EventData : nullptr;
  MemberSortController* controller = m_Controller.Get();
  // Without a controller the item shows the card's level. The Rarity sort type passed below then
  // prints it as plain digits.
  const std::int32_t value = controller ? controller->GetParameterValue(card.get(), nullptr, 0, bonusEvent, 0) : card->Level();
  const auto kind = controller ? controller->GetParameterType(card.get()) : Tarsk::CardIcon::ParamType::Lv;
  const bool isNew = !Tarsk::MngCardData::CheckViewCardId(card->CardId());
  const bool isRecommend = card->CardId() == Tarsk::MngUserData::FavoriteMasterCardId();
  const bool isDeck = card->UniqueId() != 0 && m_DeckCardIds.contains(card->UniqueId());
  item->Setup(card, value, kind, isNew, isRecommend, isDeck, m_IsProfile, m_IsCharaEpisode, card->CanUnlockAnyEpisode(),
              card->IsEpisodeUnlockedAndUnRead(), m_IsTraining, m_EventData, m_ApplyBonus,
              controller ? controller->SelectSortType() : SortType::Rarity);
  Engine::Ref<MemberListScroll> self(this);
  // Captures the card and not the index, so a click reports the card that was drawn even if
  // m_Cards has been replaced since.
  item->OnClick = [self, card] {
    if (self) self->m_OnClick.Call(card);
  };
  item->OnLongPress = [self, card] {
    if (self) self->m_OnLongPress.Call(card);
  };
  if (m_IsEnter) item->PrepareEnter();
}

// Calls onComplete after the last of the visible items has finished. The items are gathered before
// the first Enter, so their number is known and the callbacks cannot disturb the walk through the
// scroll.
void MemberListScroll::EnterListItem(bool isForward, Action onComplete) {
  std::vector<Engine::Ref<MemberListItem>> items;
  ForEachScrollItem([&items](MemberListItem* item) {
    if (item->Index() >= 0 && item->sceneObject()->activeInHierarchy()) items.emplace_back(item);
  });
  // Starts at the full number, so items that finish at once cannot end the count early: three of
  // them go 3, 2, 1, 0 and only the third calls onComplete.
  auto pending = std::make_shared<std::size_t>(items.size());
  if (items.empty()) return onComplete.Call();
  for (auto& item : items) {
    System::Action<> done([pending, onComplete] {
      if (--*pending == 0) onComplete.Call();
    });
    // An item destroyed by an earlier callback still has to be counted, or the total would never
    // reach zero.
    if (item)
      item->Enter(isForward, item->Index(), done);
    else
      done.Call();
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MemberListItem, Tarsk::ScrollItemBase, "Lumeva.Scenes.MemberList.MemberListItem", m_cardIcon,
                                m_cardIconTemplate, m_newIconImage, m_deckIconImage, m_buttonEvent, m_releasableEpisodeIcon,
                                m_releasedUnReadEpisodeIcon, m_useCardLimitBreakIcon, m_BonusIcons, m_SelectedObject,
                                m_UnlockedObject, m_AnimatorPlayer);
LUMEVA_DERIVED_COMPONENT_DEFINE(MemberListScroll, Tarsk::ScrollBaseSettings, "Lumeva.Scenes.MemberList.MemberListScroll",
                                m_ItemButton, m_CellWidth);

}  // namespace Lumeva::Scenes::MemberList

namespace Lumeva::MemberList {

void MemberListSizeChangeItem::Setup(const CardPtr& cardData) {
  if (Tarsk::CardIcon* icon = CardIcon()) {
    // A null card hides the icon, and a later card shows it again.
    icon->sceneObject()->SetActive(cardData != nullptr);
    if (cardData) icon->Load(cardData, Tarsk::CardIcon::Visibility::Default, nullptr);
  }
}

// Index 0 stands for the default size and 1 for the other. The selection is set before the dialog
// opens, so confirming without a choice returns the size passed in.
void MemberListSizeChangeDialog::Open(const CardPtr& cardData, bool sizeDefault, System::Action<std::uint32_t> onOk) {
  m_onOk = std::move(onOk);
  m_selectIndex = sizeDefault ? 0 : 1;
  if (m_toggleRadio) {
    for (int i = 0; i < m_toggleRadio->ToggleCount(); ++i) {
      Tarsk::ToggleTextButton* t = m_toggleRadio->GetToggle(i);
      if (t) t->SetSelect(i == m_selectIndex);
      // The cast gives null for a null toggle as well as for one of another class, so no further
      // test is needed.
      if (auto* item = dynamic_cast<MemberListSizeChangeItem*>(t)) item->Setup(cardData);
    }
  }
  DialogBase::Open();
}

// Choosing a toggle only records its index; the caller hears of it when the append button is
// pressed.
void MemberListSizeChangeDialog::DoOnOpen() {
  Engine::Ref<MemberListSizeChangeDialog> self(this);
  if (m_toggleRadio)
    m_toggleRadio->OnSelected = [self](int index) {
      if (self) self->m_selectIndex = index;
    };
  SetAppendButtonAction(0, [self] {
    if (self) self->m_onOk.Call(static_cast<std::uint32_t>(self->m_selectIndex));
  });
}

// OnClickChange is read when the button is pressed, so the owner may set it after Awake.
void MemberListSizeChangeContent::Awake() {
  Engine::Ref<MemberListSizeChangeContent> self(this);
  if (m_changeButton)
    m_changeButton->SetOnClick([self] {
      if (self) self->OnClickChange.Call();
    });
}

void MemberListSizeChangeContent::Setup(bool sizeDefault) {
  if (m_sizeText) m_sizeText->SetText(Tarsk::TextMstTable::GetText(sizeDefault ? "MemberList_Small" : "MemberList_Big"));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MemberListSizeChangeItem, Tarsk::ToggleTextButton, "Lumeva.MemberList.MemberListSizeChangeItem",
                                m_cardIcon, m_cardIconTemplate, m_IconRoot);
LUMEVA_DERIVED_COMPONENT_DEFINE(MemberListSizeChangeDialog, Tarsk::DialogBase, "Lumeva.MemberList.MemberListSizeChangeDialog",
                                m_toggleRadio);
LUMEVA_COMPONENT_DEFINE(MemberListSizeChangeContent, "Lumeva.MemberList.MemberListSizeChangeContent", m_sizeText,
                        m_changeButton);

}  // namespace Lumeva::MemberList
