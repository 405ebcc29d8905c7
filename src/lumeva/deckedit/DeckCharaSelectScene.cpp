/*
 * Lets the player pick one card for a deck position or, in multi mode, a whole main deck in tap
 * order. ReloadScene takes the input or the saved state, SetCharaList sorts the owned cards and
 * fills the scroll, and a tap goes from the item to the scroll's Tap and on to the scene's
 * OnChoose. The choice stays in the scene until ChangeDeck writes it to the shared deck record and
 * pops the scene. The exit steps save the sort options and mark cards as viewed.
 */
#include "lumeva/deckedit/DeckCharaSelectScene.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/SortMenuButtons.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva::Scenes::DeckCharaSelect {

// --- item -------------------------------------------------------------------------------------

Tarsk::CardIcon* DeckCharaSelectCardIcon::CardIcon() {
  return Scenes::MemberList::EnsureCardIcon(m_cardIcon, m_cardIconTemplate.Get(), transform());
}

void DeckCharaSelectCardIcon::Start() {
  Engine::Ref<DeckCharaSelectCardIcon> self(this);
  if (m_buttonEvent) {
    m_buttonEvent->SetOnClick([self] {
      // OnClick is read at the time of the click, so SetupItem can give a reused item a new
      // handler without binding the button again.
      if (self) self->OnClick.Call();
    });
    m_buttonEvent->SetOnLongPress([self] {
      if (self) self->OnLongPress.Call();
    });
  }
}

void DeckCharaSelectCardIcon::OnDestroy() {
  OnClick = nullptr;
  OnLongPress = nullptr;
}

Engine::SceneObject* DeckCharaSelectCardIcon::BonusIcon(Tarsk::EVENT_TYPE type) const {
  const auto n = static_cast<std::size_t>(static_cast<int>(type));
  // The enum value is the index into the icon list; a negative or too large type gives null.
  return static_cast<int>(type) >= 0 && n < m_BonusIcons.size() ? m_BonusIcons[n].Get() : nullptr;
}

bool DeckCharaSelectCardIcon::IsSelected() const { return m_selectedObject && m_selectedObject->activeSelf(); }

void DeckCharaSelectCardIcon::Setup(const CardPtr& cardData, const std::string& paramText, Tarsk::CardIcon::ParamType paramType,
                                    bool isNew, bool isDeck, bool isSelected, bool isCantSelect, const Tarsk::EventData* eventData,
                                    bool applyBonus) {
  m_CardData = cardData;
  // Stored before SetSelectedObject runs at the end, because the gray cover depends on it.
  m_CantSelect = isCantSelect;
  if (Tarsk::CardIcon* icon = CardIcon()) {
    icon->sceneObject()->SetActive(cardData != nullptr);
    if (cardData) icon->Load(cardData, paramText, paramType, Tarsk::CardIcon::Visibility::All, nullptr);
  }
  if (m_newIconImage) m_newIconImage->SetActive(isNew);
  if (m_deckIconImage) m_deckIconImage->SetActive(isDeck);
  // The mark of the running event's type, when the card has a bonus in it.
  const bool bonus = cardData && eventData && applyBonus && cardData->GetEventBonusValue(eventData) > 0;
  // Without an event the type is -1, which matches no index, so every bonus icon is switched off.
  const int type = eventData ? static_cast<int>(eventData->EventType()) : -1;
  for (std::size_t n = 0; n < m_BonusIcons.size(); ++n)
    if (m_BonusIcons[n]) m_BonusIcons[n]->SetActive(bonus && static_cast<int>(n) == type);
  if (m_buttonEvent) m_buttonEvent->SetEnable(!isCantSelect);
  SetSelectedObject(isSelected);
}

void DeckCharaSelectCardIcon::SetSelectedObject(bool isSelected) {
  if (m_selectedObject) m_selectedObject->SetActive(isSelected);
  // A blocked card stays gray when it is unselected; gray goes away only when neither reason
  // holds.
  if (m_grayObject) m_grayObject->SetActive(isSelected || m_CantSelect);
}

void DeckCharaSelectCardIcon::SetPosition(int pos, bool isCenter) {
  // Positions count from 1, and 0 means the card has no place. The text is left alone at 0 because
  // its parent object is hidden then.
  if (m_deckPositionObject) m_deckPositionObject->SetActive(pos > 0);
  if (m_deckPositionCenter) m_deckPositionCenter->SetActive(pos > 0 && isCenter);
  if (m_deckPositionText && pos > 0) m_deckPositionText->SetText(std::to_string(pos));
  if (m_centerImage) m_centerImage->SetActive(isCenter);
}

// --- list -------------------------------------------------------------------------------------

void DeckCharaSelectScroll::Create(const std::vector<CardPtr>& cardDataList, MemberSortController* memberSortController,
                                   std::uint64_t currentCardUniqId, bool isMainDeck, bool isMainCard,
                                   std::unordered_set<std::uint64_t> mainCardIds, std::unordered_set<std::uint64_t> deckCardIds,
                                   const std::vector<std::uint64_t>* selectCardIds,
                                   const std::vector<std::shared_ptr<Tarsk::CardData>>& deckCardDataList, int currentCardPos,
                                   const Tarsk::EventData* eventData, bool applyBonus, std::uint32_t eventLiveId, bool isMultiSelect,
                                   CardAction onClick, CardAction onLongPress, Action onComplete) {
  // SetupItem reads all of these members, so they are set before the base Create starts the list.
  m_Cards = cardDataList;
  m_Controller = memberSortController;
  m_CurrentCardUniqId = currentCardUniqId;
  m_MultiMode = isMultiSelect;
  m_IsMainDeck = isMainDeck;
  m_IsMainCard = isMainCard;
  m_MainIds = std::move(mainCardIds);
  m_DeckIds = std::move(deckCardIds);
  // The scroll works on its own copy of the chosen ids, which the scene reads back through Chosen.
  // A null pointer, as passed in single mode, leaves the list empty, so no item shows a position
  // number.
  m_deckMemberList = selectCardIds ? *selectCardIds : std::vector<std::uint64_t>{};
  m_DeckCards = deckCardDataList;
  m_CurrentCardPos = currentCardPos;
  m_EventData = eventData;
  m_ApplyBonus = applyBonus;
  m_EventLiveId = eventLiveId;
  m_OnClick = std::move(onClick);
  m_OnLongPress = std::move(onLongPress);
  OnInitializeItem = System::Action<DeckCharaSelectCardIcon*>::Bind(this, &DeckCharaSelectScroll::SetupItem);
  if (m_CellWidth > 0 && m_scrollRect) {
    const float width = static_cast<Engine::RectTransform*>(m_scrollRect->transform())->rect().width;
    // The grid count is the number of whole cells that fit: a width of 1000 with cells of 180
    // gives 5. A list narrower than one cell still gets 1.
    if (width > 0) SetGrid(std::max(1, static_cast<int>(width / m_CellWidth)));
  }
  sceneObject()->SetActive(!m_Cards.empty());
  Tarsk::ScrollBase<DeckCharaSelectCardIcon>::Create(static_cast<int>(m_Cards.size()), 0, std::move(onComplete), false);
}

DeckCharaSelectCardIcon* DeckCharaSelectScroll::ShownItem(int index) { return FetchItem(index); }

void DeckCharaSelectScroll::SetupItem(DeckCharaSelectCardIcon* item) {
  if (item == nullptr) return;
  const int i = item->Index();
  // An index outside the list gives a null card, which Setup draws as an empty item with its icon
  // hidden.
  const CardPtr card = i >= 0 && i < static_cast<int>(m_Cards.size()) ? m_Cards[static_cast<std::size_t>(i)] : nullptr;
  std::vector<const Tarsk::CardData*> deck;
  // Null entries are kept, so an index in this vector still means the same deck position as
  // m_CurrentCardPos.
  for (const auto& c : m_DeckCards) deck.push_back(c.get());
  MemberSortController* controller = m_Controller.Get();
  const std::int32_t value = card && controller ? controller->GetParameterValue(card.get(), &deck, m_CurrentCardPos, m_EventData, m_EventLiveId) : 1;
  const auto kind = card && controller ? controller->GetParameterType(card.get()) : Tarsk::CardIcon::ParamType::Lv;
  const std::uint64_t id = card ? card->UniqueId() : 0;
  // Multi mode marks each card in the chosen list, single mode only the card with the current id.
  const bool selected = card && (m_MultiMode ? std::find(m_deckMemberList.begin(), m_deckMemberList.end(), id) != m_deckMemberList.end()
                                             : id == m_CurrentCardUniqId);
  const bool isNew = card && !Tarsk::MngCardData::CheckViewCardId(card->CardId());
  const bool isDeck = card && m_DeckIds.contains(id);
  // On the main deck an empty position cannot take a card of another main position.
  const bool cantSelect = !m_MultiMode && card && m_CurrentCardUniqId == 0 && m_IsMainDeck && !m_IsMainCard && m_MainIds.contains(id);
  const auto sortType = controller ? controller->SelectSortType() : MemberSortController::SortType::Unlock;
  item->Setup(card, card ? Scenes::MemberList::MemberListItem::GetParamText(*card, value, sortType) : std::string(), kind, isNew,
              isDeck, selected, cantSelect, m_EventData, m_ApplyBonus);
  const auto at = std::find(m_deckMemberList.begin(), m_deckMemberList.end(), id);
  // A null card has id 0, which could match an empty entry in the list, so the card is tested as
  // well. The third id chosen has k = 2 and shows 3; k = -1 becomes position 0 and hides the
  // number.
  const int k = card && at != m_deckMemberList.end() ? static_cast<int>(at - m_deckMemberList.begin()) : -1;
  item->SetPosition(k + 1, k == 0);
  Engine::Ref<DeckCharaSelectScroll> self(this);
  // The click keeps the index and Tap looks the card up again, while the long press keeps the card
  // itself. Both are set on every refill, since an item may have shown another card before.
  item->OnClick = [self, i] {
    if (self) self->Tap(i);
  };
  item->OnLongPress = [self, card] {
    if (self) self->m_OnLongPress.Call(card);
  };
}

// Removing a card moves every later one up. With 11, 22 and 33 chosen, dropping 11 makes 22 number
// 1 and the centre, and 33 number 2. Items not visited here get their number from SetupItem.
void DeckCharaSelectScroll::Renumber() {
  ForEachScrollItem([this](DeckCharaSelectCardIcon* item) {
    const CardPtr& card = item->CardData();
    if (!card) return item->ClearPosition();
    const auto at = std::find(m_deckMemberList.begin(), m_deckMemberList.end(), card->UniqueId());
    if (at == m_deckMemberList.end()) return item->ClearPosition();
    const int j = static_cast<int>(at - m_deckMemberList.begin());
    item->SetPosition(j + 1, j == 0);
  });
}

void DeckCharaSelectScroll::Tap(int index) {
  if (index < 0 || index >= static_cast<int>(m_Cards.size())) return;
  const CardPtr card = m_Cards[static_cast<std::size_t>(index)];
  if (!card) return;
  // This can be null when the card has no item at the moment, so the choice is recorded whether or
  // not there is an item to redraw.
  DeckCharaSelectCardIcon* item = FetchItem(index);
  const std::uint64_t id = card->UniqueId();
  if (m_MultiMode) {
    const auto at = std::find(m_deckMemberList.begin(), m_deckMemberList.end(), id);
    const bool chosen = at != m_deckMemberList.end();
    // With the list full, a tap on a further card is dropped before m_OnClick, so the scene is not
    // told. A chosen card can still be tapped off.
    if (!chosen && m_deckMemberList.size() >= kMaxChosen) return;
    if (chosen)
      m_deckMemberList.erase(at);
    else
      m_deckMemberList.push_back(id);
    // Uses the flag taken before the change, since the iterator may no longer be valid after the
    // erase or push_back.
    if (item) item->SetSelectedObject(!chosen);
    Renumber();
  } else {
    // The item shown for the card chosen before is unselected (one out of view is refilled later).
    ForEachScrollItem([this](DeckCharaSelectCardIcon* shown) {
      if (shown->CardData() && shown->CardData()->UniqueId() == m_CurrentCardUniqId) shown->SetSelectedObject(false);
    });
    // Comes after the pass that unselects, so tapping the current card again leaves it selected.
    if (item) item->SetSelectedObject(true);
    // Changed last, because the pass above finds the old item by the old id.
    m_CurrentCardUniqId = id;
  }
  // Called once the scroll's own state is up to date, because OnChoose reads the chosen list back
  // from the scroll.
  m_OnClick.Call(card);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DeckCharaSelectCardIcon, Tarsk::ScrollItemBase, "Lumeva.Scenes.DeckCharaSelect.DeckCharaSelectCardIcon",
                                m_cardIcon, m_cardIconTemplate, m_newIconImage, m_deckIconImage, m_buttonEvent, m_selectedObject,
                                m_grayObject, m_BonusIcons, m_deckPositionObject, m_deckPositionCenter, m_deckPositionText,
                                m_centerImage);
LUMEVA_DERIVED_COMPONENT_DEFINE(DeckCharaSelectScroll, Tarsk::ScrollBaseSettings, "Lumeva.Scenes.DeckCharaSelect.DeckCharaSelectScroll",
                                m_CellWidth);

}  // namespace Lumeva::Scenes::DeckCharaSelect

namespace Lumeva {

using Scenes::DeckCharaSelect::DeckCharaSelectScroll;

DeckCharaSelectScene::MyInput DeckCharaSelectScene::CreateInputData(std::shared_ptr<Tarsk::CardData> cardData,
                                                                     Scenes::DeckEdit::DeckEditDataController::DataPtr currentDeckEditData,
                                                                     std::vector<std::shared_ptr<Tarsk::CardData>> deckCardDataList, int currentCardPos,
                                                                     int currentDeckIndex, bool adaptsEventBuff,
                                                                     std::shared_ptr<Tarsk::EventData> eventData,
                                                                     std::uint32_t eventLiveId, bool showEventBonus, bool multiMode) {
  // The fields are filled by position, so this order must match the declaration of the input
  // struct. Two neighbouring int values put the wrong way round would still compile.
  return {std::move(cardData), std::move(currentDeckEditData), std::move(deckCardDataList), currentCardPos, currentDeckIndex,
          adaptsEventBuff, std::move(eventData), eventLiveId, showEventBonus, multiMode};
}

void DeckCharaSelectScene::DoOnDestroy() {
  // Cleared only while it still points here, so a newer scene that has taken the place keeps it.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  // Gone after its exit began but before its exit step ran (its switch cut short): what the
  // exit keeps is kept here.
  if (m_Leaving) FinishExit();
}

void DeckCharaSelectScene::BindControls() {
  // The sort dialog is created below, so a second pass would make another one.
  if (m_ControlsBound) return;
  m_ControlsBound = true;
  MakeSortDialog(m_memberSortController.Get(), m_SortDialogTemplate.Get(), m_DialogRoot.Get(), transform());
  Engine::Ref<DeckCharaSelectScene> self(this);
  if (m_memberSortMenu) {
    m_memberSortMenu->OnButtunOnClick = [self](MemberSortMenu::ButtonType type) {
      if (!self) return;
      DeckCharaSelectScene* scene = self.Get();
      HandleSortMenuButton(type, scene->m_memberSortController.Get(), scene->m_memberSortMenu.Get(), scene->m_isAscendingOrder,
                       [scene](bool ascending) {
                         // Puts the direction in the option record, from which ReloadScene reads
                         // it on the next entry; PreExitScene saves the record.
                         Tarsk::MngSaveData::OptionSaveData().MemberSort().IsAscendingOrder(ascending);
                         scene->SetCharaList();
                         scene->SetDecideButton();
                       });
    };
    m_memberSortMenu->OnSortDropDown = [self](int index) {
      // Only passes the choice to the controller. The list is rebuilt by the OnChangeSort handler
      // that ReloadScene installs.
      if (self && self->m_memberSortController) self->m_memberSortController->SaveSortData(index);
    };
  }
  if (m_decideButtonEvent) m_decideButtonEvent->SetOnClick(Action::Bind(this, &DeckCharaSelectScene::ChangeDeck));
  if (m_cancelButtonEvent) m_cancelButtonEvent->SetOnClick(Action::Bind(this, &DeckCharaSelectScene::PopScene));
}

void DeckCharaSelectScene::LoadScene(bool isForward, Action onComplete) {
  BindControls();
  ReloadScene(isForward, std::move(onComplete));
}

void DeckCharaSelectScene::ReloadScene(bool isForward, Action onComplete) {
  const auto* save = std::any_cast<MySave>(&SaveData());
  // The saved state is used only when coming back. A forward entry ignores it and starts from the
  // input, with no card chosen and the scroll at its starting position.
  if (!isForward && save) {
    m_Input = save->Input;
    m_afterCardData = save->AfterCardData;
    m_deckMemberIdList = save->DeckMemberIdList;
    m_verticalNormalizedPosition = save->VerticalNormalizedPosition;
  } else if (const auto* input = std::any_cast<MyInput>(&InputData())) {
    m_Input = *input;
    m_afterCardData = nullptr;
    m_verticalNormalizedPosition = 1.0f;
  }
  if (m_BonusSwitchObject) m_BonusSwitchObject->SetActive(false);
  if (MemberSortController* controller = m_memberSortController.Get()) {
    controller->Init(m_Input.EventData.get());
    controller->LoadSortSaveData();
    Engine::Ref<DeckCharaSelectScene> self(this);
    // Takes over the controller's new sort type before the rebuild, because SetCharaList sorts by
    // m_SortType and does not ask the controller for it.
    controller->OnChangeSort = [self] {
      if (!self || !self->m_memberSortController) return;
      self->m_SortType = self->m_memberSortController->SelectSortType();
      self->SetCharaList();
      self->SetDecideButton();
    };
    if (m_memberSortMenu) m_memberSortMenu->SetUp(controller->GetSortTypeNameArray(), controller->GetNowSortTypeName());
  }
  const auto& record = Tarsk::MngSaveData::OptionSaveData().MemberSort();
  m_isAscendingOrder = record.IsAscendingOrder();
  // The record holds a plain number, so the controller checks it before it is used as a sort type.
  m_SortType = m_memberSortController ? m_memberSortController->getValidSortType(static_cast<MemberSortController::SortType>(record.SelectSortType()))
                                      : MemberSortController::SortType::Unlock;
  // Clears the mark of an earlier exit; otherwise DoOnDestroy would run the exit step for a scene
  // that has been entered again.
  m_Leaving = false;
  if (isForward) {
    // Forward only, because coming back must keep the ids restored from the save. It needs
    // m_Input, and SetCharaList below needs its result to find the current card.
    ResetDeck();
    if (m_deckCharaSelectScroll) m_deckCharaSelectScroll->Reset();
  }
  SetCharaList();
  SetDecideButton();
  // Lets FinishExit mark every listed card as viewed, unless OnCardDetail switches this off first.
  m_isAllViewSave = true;
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  if (m_AnimatorPlayer) {
    m_AnimatorPlayer->Play(0);
    // The first animation is held at its start until PostEnterScene resumes it.
    m_AnimatorPlayer->Pause();
  }
  // Entering forward or under a wipe the movie starts at once; coming back it fades in.
  const bool fade = !isForward && !Lumeva::WipeSystem::IsActive();
  // onComplete goes to exactly one of the three movie calls below; a path that dropped it would
  // leave the load unfinished.
  if (RecentSceneType() != Tarsk::SceneType::DeckConfirmScene)
    return Lumeva::CommonBgMovieScene::PlayKey("Common_DeckEdit", std::move(onComplete), fade);
  // Over the deck confirmation its movie goes on.
  const std::uint32_t prev = Lumeva::CommonBgMovieScene::GetPrevMovieId();
  if (fade)
    Lumeva::CommonBgMovieScene::PlayFade(prev, std::move(onComplete), nullptr);
  else
    Lumeva::CommonBgMovieScene::Play(prev, std::move(onComplete));
}

// In single mode the list has 14 entries, 0 to 8 for the main positions and 9 to 13 for support,
// the same numbering as CurrentCardPos; position 10 is the second support card. Multi mode starts
// with nothing chosen.
void DeckCharaSelectScene::ResetDeck() {
  m_deckMemberIdList.clear();
  if (m_Input.MultiMode) return;
  const auto* record = m_Input.CurrentDeckEditData.get();
  for (std::size_t p = 0; p < Scenes::DeckEdit::DeckEditDataController::kMainCards; ++p)
    m_deckMemberIdList.push_back(record ? record->MainId(p) : 0);
  for (std::size_t p = 0; p < Scenes::DeckEdit::DeckEditDataController::kSupportCards; ++p) {
    // A missing record or a short support list is padded with 0, so later positions keep their
    // index.
    const bool has = record && p < record->AfterSupportCardIdList.size();
    m_deckMemberIdList.push_back(has ? record->AfterSupportCardIdList[p] : 0);
  }
}

void DeckCharaSelectScene::SetCharaList() {
  const auto* record = m_Input.CurrentDeckEditData.get();
  const std::size_t pos = static_cast<std::size_t>(std::max(0, m_Input.CurrentCardPos));
  // The card picked on this screen comes first, then the id at the edited position. An empty
  // position or one outside the list gives 0.
  const std::uint64_t current = m_afterCardData ? m_afterCardData->UniqueId() : pos < m_deckMemberIdList.size() ? m_deckMemberIdList[pos] : 0;
  std::unordered_set<std::uint64_t> mainIds, deckIds;
  if (record) {
    // Empty positions put 0 in the set as well. So for an empty current position,
    // mainIds.contains(current) is true while some main position is empty, and the scroll then
    // blocks no card; with nine main cards set it is false.
    for (const auto id : record->AfterMainCardIdList) mainIds.insert(id);
    deckIds = mainIds;
    for (const auto id : record->AfterSupportCardIdList) deckIds.insert(id);
  }
  // With the bonus display off, the sort and the items get no event at all, so neither takes it
  // into account.
  const Tarsk::EventData* event = m_Input.ShowEventBonus ? m_Input.EventData.get() : nullptr;
  const std::uint32_t liveId = m_Input.ShowEventBonus ? m_Input.EventLiveId : 0;
  CardList owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  std::vector<const Tarsk::CardData*> deckCards;
  for (const auto& card : m_Input.DeckCardDataList) deckCards.push_back(card.get());
  MemberSortController* controller = m_memberSortController.Get();
  m_sortCardDataList = controller ? controller->GetSortCardDataList(owned, m_SortType, m_isAscendingOrder, &deckCards, m_Input.CurrentCardPos,
                                                                    event, liveId, Tarsk::CARD_TYPE::NONE)
                                  : owned;
  // Moves the deck's cards to the front and keeps the sort order within both groups: 5, 8, 2, 9
  // with 2 and 9 in the deck becomes 2, 9, 5, 8.
  std::stable_partition(m_sortCardDataList.begin(), m_sortCardDataList.end(),
                        [&](const CardPtr& card) { return card && deckIds.contains(card->UniqueId()); });
  if (DeckCharaSelectScroll* scroll = m_deckCharaSelectScroll.Get()) {
    Engine::Ref<DeckCharaSelectScene> self(this);
    Engine::Ref<DeckCharaSelectScroll> scrollRef(scroll);
    // Copied for the completion callback, which applies it once the list is ready. ReloadScene
    // sets the value, so a rebuild after a sort change returns to the position of the last entry.
    const float restore = m_verticalNormalizedPosition;
    scroll->Create(m_sortCardDataList, controller, current, Tarsk::MngUserData::MainDeckSlot() == static_cast<std::uint32_t>(m_Input.CurrentDeckIndex),
                   mainIds.contains(current), mainIds, mainIds, m_Input.MultiMode ? &m_deckMemberIdList : nullptr, m_Input.DeckCardDataList,
                   m_Input.CurrentCardPos, event, m_Input.ShowEventBonus, liveId, m_Input.MultiMode,
                   [self](CardPtr card) {
                     if (self) self->OnChoose(card);
                   },
                   [self](CardPtr card) {
                     if (self) self->OnCardDetail(card);
                   },
                   [scrollRef, restore] {
                     if (scrollRef) scrollRef->SetVerticalNormalizedPosition(restore);
                   });
  }
  // Single mode shows 1 whether or not a card has been picked; its info panel is hidden by the
  // next line.
  if (m_selectedNum) m_selectedNum->SetText(std::to_string(m_Input.MultiMode ? m_deckMemberIdList.size() : 1));
  if (m_selectionInfoRoot) m_selectionInfoRoot->SetActive(m_Input.MultiMode);
  if (m_memberSortMenu && controller) m_memberSortMenu->SetSortButton(controller->CheckDefaultFilter());
}

void DeckCharaSelectScene::SetDecideButton() {
  // Multi mode needs a full list, as ChangeDeckMulti returns without effect otherwise. Single mode
  // needs a picked card that differs from the one there before; if the position was empty, any
  // card will do.
  if (m_Input.MultiMode)
    m_DecideEnabled = m_deckMemberIdList.size() == DeckCharaSelectScroll::kMaxChosen;
  else
    m_DecideEnabled = m_afterCardData && (!m_Input.BeforeCardData || m_afterCardData->UniqueId() != m_Input.BeforeCardData->UniqueId());
  if (m_decideButtonEvent) {
    m_decideButtonEvent->SetEnable(m_DecideEnabled);
    m_decideButtonEvent->SetGrayout(!m_DecideEnabled);
  }
}

void DeckCharaSelectScene::OnChoose(const CardPtr& card) {
  if (!card) return;
  if (m_Input.MultiMode) {
    // The scroll keeps the tap order, so its whole list is copied instead of repeating the add or
    // remove here.
    if (m_deckCharaSelectScroll) m_deckMemberIdList = m_deckCharaSelectScroll->Chosen();
    if (m_selectedNum) m_selectedNum->SetText(std::to_string(m_deckMemberIdList.size()));
  } else {
    // The deck ids stay unchanged until the player confirms, so cancelling has nothing to undo.
    m_afterCardData = card;
  }
  SetDecideButton();
}

void DeckCharaSelectScene::OnCardDetail(const CardPtr& card) {
  if (!card) return;
  // The opened card is marked as viewed and saved at once, while clearing m_isAllViewSave keeps
  // FinishExit from marking all the others.
  Tarsk::MngCardData::SaveViewCardId(card->CardId());
  Tarsk::MngSaveData::CardSaveData().Save();
  m_isAllViewSave = false;
  PushSceneAdditive(Tarsk::SceneType::CardDetailScene, std::any(CardDetailSceneInput::CreateInput(card, std::nullopt)));
}

void DeckCharaSelectScene::ChangeDeck() {
  if (m_Input.MultiMode)
    ChangeDeckMulti();
  else
    ChangeDeckSingle();
  if (m_memberSortMenu && m_memberSortController) m_memberSortMenu->SetSortButton(m_memberSortController->CheckDefaultFilter());
}

void DeckCharaSelectScene::ChangeDeckMulti() {
  // The loop below indexes the list through kRegistOrder, so it must not run on a shorter one.
  if (m_deckMemberIdList.size() != DeckCharaSelectScroll::kMaxChosen) return;
  std::vector<std::uint64_t> placed(9, 0);
  // kRegistOrder turns tap order into deck positions: where entry p is 3, position p gets the
  // fourth card tapped. Each index has to appear once, or one card would be placed twice and
  // another lost.
  for (std::size_t p = 0; p < 9; ++p) placed[p] = m_deckMemberIdList[static_cast<std::size_t>(kRegistOrder[p])];
  m_deckMemberIdList = std::move(placed);
  ChangeDeckData();
}

// Puts the picked card at the edited position and swaps if the deck already holds it, so no card
// appears twice. With 12 at position 2 and 15 at position 5, picking 15 for position 2 leaves 15
// at 2 and 12 at 5.
void DeckCharaSelectScene::ChangeDeckSingle() {
  const int pos = m_Input.CurrentCardPos;
  if (pos < 0 || pos >= static_cast<int>(m_deckMemberIdList.size())) return;
  const std::uint64_t chosen = m_afterCardData ? m_afterCardData->UniqueId() : 0;
  auto found = m_afterCardData ? std::find(m_deckMemberIdList.begin(), m_deckMemberIdList.end(), chosen) : m_deckMemberIdList.end();
  auto& current = m_deckMemberIdList[static_cast<std::size_t>(pos)];
  // Covers a card new to the deck and one already at this position; neither leaves another place
  // to fill. With no card picked, the position becomes 0.
  if (found == m_deckMemberIdList.end() || found - m_deckMemberIdList.begin() == pos) {
    current = chosen;
  } else {
    *found = current;
    // current refers to the entry itself, so its old id has to be handed to the other position
    // before this line overwrites it.
    current = chosen;
  }
  ChangeDeckData();
}

void DeckCharaSelectScene::ChangeDeckData() {
  // The opener holds the same record and sees the new ids at once. Nothing is sent from here, and
  // without a record the scene just closes.
  if (auto* record = m_Input.CurrentDeckEditData.get()) {
    // Takes entries 0 to 8 of the list; the min keeps the range valid for a shorter one, and the
    // resize below fills the rest with 0.
    record->AfterMainCardIdList.assign(m_deckMemberIdList.begin(), m_deckMemberIdList.begin() + std::min<std::size_t>(9, m_deckMemberIdList.size()));
    record->AfterMainCardIdList.resize(9, 0);
    record->AfterSupportCardIdList.assign(Scenes::DeckEdit::DeckEditDataController::kSupportCards, 0);
  }
  SetCharaList();
  PopScene();
}

void DeckCharaSelectScene::EnterScene(bool isForward, Action onComplete) {
  // Entering ends when both the menu tween and the wipe have reported. The count is shared because
  // each copy of the callback must lower the same number.
  auto left = std::make_shared<int>(2);
  const Action part([left, onComplete] {
    if (--*left == 0) onComplete.Call();
  });
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, part);
  else
    part.Call();
  Lumeva::WipeSystem::Play(part);
}

void DeckCharaSelectScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "DeckCharaSelect", true, true, false, false, Tarsk::SceneType::SizeOf);
}

void DeckCharaSelectScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  Tarsk::MainHeader::PlayEnter(isForward, std::move(onComplete));
  // Releases the animation that ReloadScene left paused.
  if (m_AnimatorPlayer) m_AnimatorPlayer->Resume();
}

void DeckCharaSelectScene::PreExitScene(bool isForward, Action onComplete) {
  // Set before anything else, so that DoOnDestroy can finish the exit if ExitScene is never
  // reached.
  m_Leaving = true;
  Tarsk::MngSaveData::OptionSaveData().Save();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
  if (m_AnimatorPlayer) {
    m_AnimatorPlayer->Resume();
    m_AnimatorPlayer->Play(1);
  }
}

void DeckCharaSelectScene::FinishExit() {
  // Cleared first, so a later DoOnDestroy does not run the same step again.
  m_Leaving = false;
  if (m_isAllViewSave) {
    // Goes through the whole sorted list, including cards never scrolled into view, and saves once
    // after the loop.
    for (const auto& card : m_sortCardDataList)
      if (card) Tarsk::MngCardData::SaveViewCardId(card->CardId());
    Tarsk::MngSaveData::CardSaveData().Save();
  }
  OnSwichEvent = nullptr;
}

void DeckCharaSelectScene::ExitScene(bool isForward, Action onComplete) {
  // Runs before the tween, so the viewed marks are saved even if the animation is cut short.
  FinishExit();
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

std::any DeckCharaSelectScene::CreateSceneSaveData() {
  MySave save;
  // The input holds a pointer to the deck record, so the record is shared and not frozen here; the
  // member ids are copied by value.
  save.Input = m_Input;
  save.AfterCardData = m_afterCardData;
  save.DeckMemberIdList = m_deckMemberIdList;
  // Reads the list's real position at this moment, which ReloadScene restores on the way back.
  save.VerticalNormalizedPosition = m_deckCharaSelectScroll ? m_deckCharaSelectScroll->VerticalNormalizedPosition() : 1.0f;
  // ReloadScene casts the std::any to exactly this type; with any other type the cast gives null
  // and the scene starts again from its input.
  return save;
}

LUMEVA_COMPONENT_DEFINE(DeckCharaSelectScene, "Lumeva.DeckCharaSelectScene", m_MenuTween, m_deckCharaSelectScroll, m_memberSortController,
                        m_decideButtonEvent, m_cancelButtonEvent, m_memberSortMenu, m_selectionInfoRoot, m_selectedNum,
                        m_BonusSwitchObject, m_AnimatorPlayer, m_SortDialogTemplate, m_DialogRoot);

}  // namespace Lumeva
