/*
 * Keeps the deck screen and the edit records in step: edits go into the current deck's record, and
 * SetDeck then rebuilds what is shown from it. Initialized loads the records, wires the controls
 * and draws the focused deck, while SetAnim parks the animations that EnterAnim starts. Paging
 * moves m_CurrentFocusDeckIndex first and redraws at the animation's notice. Input locks cover the
 * animations and the main deck request, and callbacks that may come late check m_Alive before
 * touching the controller. The event deck variant adds a default name, a footer and its own checks
 * before a live.
 */
#include "lumeva/deckedit/DeckEditController.h"

#include <utility>

#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/multi/core/MultiUtil.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/deckedit/DeckCharaSelectScene.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/ngword/NgWord.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "fenlow/time/GameTime.h"

namespace Lumeva::Scenes::DeckEdit {

namespace {

// A floor modulo: -1 of n is n - 1; 0 for an empty list.
int WrapDeckIndex(int index, int n) { return n < 1 ? 0 : ((index % n) + n) % n; }

}  // namespace

void DeckEditController::OnDestroy() {
  OnSceneTransition = nullptr;
  // Callbacks hold weak copies of m_Alive, so dropping it here keeps later notices and replies
  // from touching this controller.
  m_Alive.reset();
  // An animation cut off by the screen's end frees the input all the same.
  Tarsk::InputManager::Unlock(std::exchange(m_SwitchLock, nullptr));
  Tarsk::InputManager::Unlock(std::exchange(m_EnterLock, nullptr));
}

void DeckEditController::SetAnim() {
  for (Tarsk::AnimatorPlayerLite* player : {m_Animation.Get(), m_RightButtonAnimator.Get(), m_ArrowAnimator.Get()}) {
    if (!player) continue;
    // Starts the opening state and stops it at once, so the players hold there until EnterAnim and
    // OnEnterNotice resume them.
    player->Play(0);
    player->Pause();
  }
}

void DeckEditController::EnterAnim() {
  // The new lock is taken before the one it replaces is released, so entering twice leaves no
  // moment with free input.
  Tarsk::InputManager::Unlock(std::exchange(m_EnterLock, Tarsk::InputManager::Lock(this)));
  if (m_Animation) m_Animation->Resume();
  if (m_ArrowAnimator) {
    m_ArrowAnimator->Resume();
    m_ArrowAnimator->Play(0);
  }
  std::weak_ptr<bool> alive = m_Alive;
  Lumeva::CardScreenTimeline::Play(
      m_Animation.Get(), 0,
      [this, alive] {
        if (!alive.expired()) OnEnterNotice();
      },
      [this, alive] {
        if (alive.expired()) return;
        // The marker row is fitted once the frame is in.
        if (m_PageMarker) m_PageMarker->SetScrollSize();
        Tarsk::InputManager::Unlock(std::exchange(m_EnterLock, nullptr));
      });
}

void DeckEditController::OnEnterNotice() {
  if (m_RightButtonAnimator) m_RightButtonAnimator->Resume();
}

void DeckEditController::ExitAnim(System::Action<> onComplete) {
  if (m_Animation) m_Animation->Resume();
  Lumeva::CardScreenTimeline::Play(m_Animation.Get(), 1, std::move(onComplete));
}

int DeckEditController::FocusTab() const {
  const int pos = m_DeckEditDataController.GetPosByDeckEditData(m_CurrentDeckEditData.get());
  return pos < 0 ? 0 : pos;
}

std::uint32_t DeckEditController::DeckSlotNo() const {
  return m_CurrentDeckEditData && m_CurrentDeckEditData->DeckData ? m_CurrentDeckEditData->DeckData->Slot() : 0;
}

// Only the event's first live counts; 0 stands for no event or an event without lives.
std::uint32_t DeckEditController::EventLiveId() const {
  if (!m_EventData || m_EventData->EventLiveMstList().empty() || !m_EventData->EventLiveMstList().front()) return 0;
  return m_EventData->EventLiveMstList().front()->MasterLiveId();
}

void DeckEditController::WireButtons() {
  if (m_Wired) return;
  m_Wired = true;
  const auto bind = [this](const Engine::Ref<Tarsk::ButtonEvent>& button, void (DeckEditController::*method)()) {
    if (button) button->SetOnClick(System::Action<>::Bind(this, method));
  };
  bind(m_RecommendEditButton, &DeckEditController::OpenRecommend);
  bind(m_MainDeckSetButton, &DeckEditController::OnClickMainDeck);
  bind(m_ResetButton, &DeckEditController::OnClickReset);
  bind(m_MemberListButton, &DeckEditController::OpenMemberList);
  bind(m_TotalParamButton, &DeckEditController::OpenTotalParam);
  bind(m_PositionEditButton, &DeckEditController::StartPositionEdit);
  if (m_InputDeckNameButton)
    m_InputDeckNameButton->SetOnClick([this] {
      if (m_DeckNameTextInput) m_DeckNameTextInput->Activate();
    });
  if (m_LeftArrowButton) m_LeftArrowButton->SetOnClick([this] { AddFocusDeckIndex(-1); });
  if (m_RightArrowButton) m_RightArrowButton->SetOnClick([this] { AddFocusDeckIndex(1); });
  if (m_PositionEditParts) {
    m_PositionEditParts->OnClickOk = System::Action<>::Bind(this, &DeckEditController::OnPositionEditOk);
    m_PositionEditParts->OnClickCencel = System::Action<>::Bind(this, &DeckEditController::OnPositionEditCancel);
  }
}

// The order matters: the record count must be known before the focus is checked against it, and
// the page markers must exist before UpdateDeck sets their focus and card types. The name field
// gets its limit before UpdateDeck writes the deck's name into it.
void DeckEditController::Initialized(int focusDeckIndex, int mainDeckIndex, std::shared_ptr<Tarsk::EventData> eventData,
                                     const DeckEditDataController* deckEditDataController) {
  m_EventData = std::move(eventData);
  m_CurrentMainDeck = mainDeckIndex;
  if (deckEditDataController)
    m_DeckEditDataController.Init(*deckEditDataController);
  else
    m_DeckEditDataController.Init();
  const int n = static_cast<int>(m_DeckEditDataController.Count());
  // A focus outside the list (fewer decks than before) shows the first deck.
  m_CurrentFocusDeckIndex = focusDeckIndex >= 0 && focusDeckIndex < n ? focusDeckIndex : 0;
  WireButtons();
  if (m_LiveStartWarningObj) m_LiveStartWarningObj->SetActive(false);
  if (m_RecommendEditController) {
    m_RecommendEditController->HideDialog();
    // A recommendation replaces both card lists of the edit record, and SetDeck redraws from them.
    // The record is looked up when the choice arrives, so it goes to the deck current then.
    m_RecommendEditController->OnSetRecommend = [this](std::vector<std::uint64_t> main, std::vector<std::uint64_t> support) {
      if (!m_CurrentDeckEditData) return;
      m_CurrentDeckEditData->AfterMainCardIdList = std::move(main);
      m_CurrentDeckEditData->AfterSupportCardIdList = std::move(support);
      SetDeck(m_CurrentFocusDeckIndex);
    };
  }
  if (m_PageMarker) {
    m_PageMarker->CreatePageMarker(m_CurrentFocusDeckIndex, n);
    m_PageMarker->OnClickPageMarkerItem = [this](int i) { SelectFocusDeckIndex(i); };
  }
  if (m_DeckNameTextInput) {
    Tarsk::InputFieldUI* field = m_DeckNameTextInput.Get();
    field->SetRichText(false);
    field->SetCharacterLimit(m_DeckNameCharacterLimit);
    field->SetValue(m_CurrentDeckName);
    field->SetStartingValue(std::string());
    field->m_onSubmitted = [this] {
      if (m_DeckNameTextInput) Rename(m_DeckNameTextInput->Value());
    };
  }
  if (m_PositionEditParts) m_PositionEditParts->sceneObject()->SetActive(false);
  UpdateDeck(m_CurrentFocusDeckIndex);
  SetMainDeck();
  if (m_EventBonusMessage) m_EventBonusMessage->SetActive(m_EventData && m_EventData->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION);
  if (m_CardLayout) m_CardLayout->OnFlick = [this](Engine::Vector2 delta) { OnFlick(delta); };
}

// Expects m_CurrentFocusDeckIndex to be set to index already, because SetArrows reads the field
// and not the argument.
void DeckEditController::UpdateDeck(int index) {
  SetDeck(index);
  if (m_PageMarker) m_PageMarker->SetMarker(index);
  SetArrows();
}

void DeckEditController::SetArrows() {
  // With five decks the left arrow is hidden on index 0 and the right on index 4; with none, last
  // is -1 and both are hidden. Flicks still wrap round the ends.
  const int last = static_cast<int>(m_DeckEditDataController.Count()) - 1;
  if (m_LeftArrowButton) m_LeftArrowButton->sceneObject()->SetActive(m_CurrentFocusDeckIndex != 0);
  if (m_RightArrowButton) m_RightArrowButton->sceneObject()->SetActive(m_CurrentFocusDeckIndex < last);
}

// Reloads everything shown for one deck from its edit record; call it after a change to the
// record's cards. m_DeckCardDataList gets one entry per main and then per support position, null
// where empty, so an index in it is a position.
void DeckEditController::SetDeck(int deckIndex) {
  m_DeckCardDataList.clear();
  // Set when even one main position lacks a card, not just when all do; such a deck cannot be made
  // the main deck. Empty support positions do not count.
  m_IsEmptyDeck = false;
  for (auto& obj : m_MemberSettingObj)
    if (obj) obj->SetActive(true);
  m_CurrentDeckEditData = RecordAt(deckIndex);
  if (m_CurrentDeckEditData) m_CurrentDeckEditData->AfterLeaderPos = Tarsk::DeckData::LeaderPos;
  const auto owned = [](std::uint64_t id) { return id != 0 ? Tarsk::MngCardData::GetCardDataByUniqueId(id) : nullptr; };
  for (std::size_t pos = 0; pos < DeckEditDataController::kMainCards; ++pos) {
    auto card = m_CurrentDeckEditData ? owned(m_CurrentDeckEditData->MainId(pos)) : nullptr;
    if (!card) {
      m_IsEmptyDeck = true;
      for (auto& obj : m_MemberSettingObj)
        if (obj) obj->SetActive(false);
    }
    m_DeckCardDataList.push_back(std::move(card));
  }
  for (std::size_t pos = 0; pos < DeckEditDataController::kSupportCards; ++pos) {
    // The support list may be shorter than the number of positions; the missing ones become null.
    const auto& support = m_CurrentDeckEditData ? m_CurrentDeckEditData->AfterSupportCardIdList : std::vector<std::uint64_t>{};
    m_DeckCardDataList.push_back(pos < support.size() ? owned(support[pos]) : nullptr);
  }
  if (m_CardLayout)
    m_CardLayout->Setup(
        m_DeckCardDataList, BonusEvent(), LayoutLive(), [this](CardPtr card, int pos) { OnClickCard(card, pos); },
        [this](CardPtr card) { OnHoldCard(card); },
        [this](std::uint64_t l, std::uint64_t r, int li, int ri) { OnDragAndDrop(l, r, li, ri); }, [this](int pos) { OnDragMove(pos); });
  SetupDeckStatus();
  const bool isMain = deckIndex == m_CurrentMainDeck;
  if (m_MainDeckSetButton) {
    // The button works for a complete deck that is not the main one, is gray for an incomplete
    // one, and is hidden on the main deck and during position editing.
    m_MainDeckSetButton->SetEnable(!m_IsEmptyDeck && !isMain);
    m_MainDeckSetButton->SetGrayout(m_IsEmptyDeck || isMain);
    m_MainDeckSetButton->sceneObject()->SetActive(!isMain && !IsPositionEditing());
  }
  if (m_MaindeckObj) m_MaindeckObj->SetActive(isMain);
  // A saved name is typed text: it is shown plain and no longer than the field takes.
  m_CurrentDeckName = Tarsk::InputWrapperBase::Cut(m_CurrentDeckEditData ? NameOf(*m_CurrentDeckEditData) : std::string(),
                                                   m_DeckNameCharacterLimit);
  if (m_DeckNameTextInput) m_DeckNameTextInput->SetValue(m_CurrentDeckName);
  // The chip names the shown deck (the layout's own text read "01" on every deck).
  if (m_DeckNumberText) m_DeckNumberText->SetText(TotalParamDetailDialog::DeckNumberText(DeckSlotNo()));
  SetDeckPageMarker();
  // Called last, when the card list, the name and the markers are all renewed.
  OnDeckSet(deckIndex);
}

void DeckEditController::SetupDeckStatus() {
  if (!m_DeckStatus) return;
  std::vector<const Tarsk::CardData*> cards;
  // Null entries go along, so the cards keep their positions. Live id 0 is passed while the bonus
  // display is off.
  for (const auto& card : m_DeckCardDataList) cards.push_back(card.get());
  m_DeckStatus->Setup(cards, m_ShowEventBonus ? EventLiveId() : 0, nullptr, m_EventData.get(), StatusBonusType());
}

void DeckEditController::SetDeckPageMarker() {
  // Each marker shows the card type of its deck's leader as edited (none for an empty centre).
  const int n = static_cast<int>(m_DeckEditDataController.Count());
  m_PageMarkerTypes.assign(static_cast<std::size_t>(n < 0 ? 0 : n), Tarsk::CARD_TYPE::NONE);
  for (int i = 0; i < n; ++i) {
    const auto record = RecordAt(i);
    if (!record) continue;
    const auto& ids = record->AfterMainCardIdList;
    // Index 4 is the centre. The edited lists of all decks are read on each SetDeck, so a marker
    // follows an exchange of the centre card at once.
    const std::uint64_t leader = ids.size() > 4 ? ids[4] : 0;
    if (leader == 0) continue;
    if (const auto card = Tarsk::MngCardData::GetCardDataByUniqueId(leader)) m_PageMarkerTypes[static_cast<std::size_t>(i)] = card->CardMst().Type();
  }
  if (m_PageMarker) m_PageMarker->SetMarker(m_PageMarkerTypes);
}

void DeckEditController::SetMainDeck() {
  if (m_PageMarker) m_PageMarker->SetMainDeck(m_CurrentMainDeck);
  const bool isMain = m_CurrentFocusDeckIndex == m_CurrentMainDeck;
  if (m_MaindeckObj) m_MaindeckObj->SetActive(isMain);
  if (m_MainDeckSetButton) m_MainDeckSetButton->sceneObject()->SetActive(!isMain && !IsPositionEditing());
}

// --- paging -----------------------------------------------------------------------------------

void DeckEditController::AddFocusDeckIndex(int addIndex) {
  // Wraps at both ends: with five decks, 4 + 1 gives 0 and 0 - 1 gives 4. The direction comes from
  // addIndex, so the step from the last deck to the first still plays forward.
  const int next = WrapDeckIndex(m_CurrentFocusDeckIndex + addIndex, static_cast<int>(m_DeckEditDataController.Count()));
  SwitchTo(next, addIndex > 0);
}

void DeckEditController::SelectFocusDeckIndex(int index) {
  const int next = WrapDeckIndex(index, static_cast<int>(m_DeckEditDataController.Count()));
  SwitchTo(next, index >= m_CurrentFocusDeckIndex);
}

void DeckEditController::SwitchTo(int next, bool forward) {
  // m_SwitchLock doubles as the sign of a switch under way, so a second one cannot start and the
  // index captured below still matches the focus at the notice.
  if (next == m_CurrentFocusDeckIndex || IsPositionEditing() || !CanPage() || m_SwitchLock) return;
  // The focus moves at once; the deck is redrawn at the animation's notice and the input is
  // free at its end (both at once without an animation).
  m_CurrentFocusDeckIndex = next;
  if (!ShowsPageChanges()) return;
  m_SwitchLock = Tarsk::InputManager::Lock(this);
  if (m_Animation) m_Animation->Resume();
  std::weak_ptr<bool> alive = m_Alive;
  Lumeva::CardScreenTimeline::Play(
      m_Animation.Get(), forward ? 2 : 3,
      [this, alive, next] {
        if (alive.expired()) return;
        UpdateDeck(next);
        SetMainDeck();
      },
      [this, alive] {
        if (!alive.expired()) Tarsk::InputManager::Unlock(std::exchange(m_SwitchLock, nullptr));
      });
}

void DeckEditController::OnFlick(Engine::Vector2 delta) {
  // Flicks that are more vertical than horizontal are dropped: (20, -60) does nothing, while (-80,
  // 30), a flick to the left, shows the next deck.
  if (IsPositionEditing() || std::fabs(delta.x) < std::fabs(delta.y)) return;
  AddFocusDeckIndex(delta.x < 0 ? 1 : -1);
}

// --- members ----------------------------------------------------------------------------------

void DeckEditController::PushMemberSelect(const CardPtr& card, int position, bool multi) {
  if (!m_CurrentDeckEditData) return;
  DeckCharaSelectSceneInput input;
  input.BeforeCardData = card;
  // The member select gets the same edit record that this controller holds, so its choice is
  // written there and no result has to be passed back.
  input.CurrentDeckEditData = m_CurrentDeckEditData;
  input.DeckCardDataList = m_DeckCardDataList;
  input.CurrentCardPos = position;
  input.CurrentDeckIndex = MemberSelectDeckIndex();
  input.AdaptsEventBuff = true;
  input.EventData = m_EventData;
  input.EventLiveId = EventLiveId();
  input.ShowEventBonus = m_ShowEventBonus;
  input.MultiMode = multi;
  AdjustMemberSelectInput(input);
  std::weak_ptr<bool> alive = m_Alive;
  // The receiver is a static slot that can outlive this controller, hence the m_Alive check; each
  // push replaces the former receiver.
  DeckCharaSelectScene::OnSwichEvent = [this, alive](bool value) {
    if (!alive.expired()) m_ShowEventBonus = value;
  };
  OnSceneTransition.Call(Tarsk::SceneType::DeckCharaSelectScene, std::any(std::move(input)));
}

void DeckEditController::OnClickCard(const CardPtr& card, int position) {
  if (IsPositionEditing()) return;
  PushMemberSelect(card, position, false);
}

void DeckEditController::OnHoldCard(const CardPtr& card) {
  if (!card || IsPositionEditing()) return;
  OnSceneTransition.Call(Tarsk::SceneType::CardDetailScene, CardDetailInput(card));
}

std::any DeckEditController::CardDetailInput(const CardPtr& card) const {
  return std::any(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(card, std::nullopt, true, true, true, true, true, true,
                                                                          DetailReturnScene(), false));
}

void DeckEditController::OpenMemberList() {
  if (IsPositionEditing()) return;
  PushMemberSelect(nullptr, 0, true);
}

// --- reset, rename, main deck -----------------------------------------------------------------

void DeckEditController::OnClickReset() {
  if (m_CurrentFocusDeckIndex == m_CurrentMainDeck) {
    Tarsk::TextDialog::Open(this, "CanNotMainDeckReset", {});
    return;
  }
  // Cancel (slot 0) only closes; the decide button (slot 1) empties the deck.
  Tarsk::TextDialog::Open(this, "DeckResetConfirm", {Action(), [this] {
                            Tarsk::TextDialog::Close();
                            if (!m_CurrentDeckEditData) return;
                            m_DeckEditDataController.ResetDeck(*m_CurrentDeckEditData);
                            SetDeck(m_CurrentFocusDeckIndex);
                          }});
}

void DeckEditController::Rename(const std::string& typed) {
  // A name that is empty after trimming is turned down here, without the word check, and the field
  // goes back to the current name.
  const std::string text = TrimDeckName(typed);
  if (text.empty()) {
    if (m_DeckNameTextInput) m_DeckNameTextInput->SetValue(m_CurrentDeckName);
    Tarsk::TextDialog::Open(this, "DeckNameChangeEmpty", {[] { Tarsk::TextDialog::Close(); }});
    Tarsk::TextDialog::SetButtonAreaActive(false);
    return;
  }
  // Taken before the check starts, so the answer is stored under the slot the name was typed for.
  const std::uint32_t slot = DeckSlotNo();
  std::weak_ptr<bool> alive = m_Alive;
  // A refused name stays in the field for the player to change; nothing is stored.
  const auto refuse = [] { Tarsk::SystemDialog::Open("DeckNameChangeNg", {[] { Tarsk::SystemDialog::Close(); }}); };
  Tarsk::NgWord::NgWordCheck(
      text,
      [this, alive, slot, text] {
        if (alive.expired()) return;
        m_CurrentDeckName = text;
        if (m_DeckNameTextInput) m_DeckNameTextInput->SetValue(text);
        Tarsk::MngDeckData::SaveDeckName(slot, text);
      },
      refuse, refuse);
}

// Sends in two steps: first the changed decks, so that the server has the edits of the deck about
// to become main, then the main slot. The input stays locked throughout, and release is called on
// each way out: success, error or an expired controller. It holds the lock itself, so it works
// without the controller.
void DeckEditController::OnClickMainDeck() {
  std::weak_ptr<bool> alive = m_Alive;
  auto lock = Tarsk::InputManager::Lock(this);
  const System::Action<> release([lock] { Tarsk::InputManager::Unlock(lock); });
  SendUpdateDeck(
      [this, alive, release] {
        // An incomplete deck stops here: the deck update has gone through, but it does not become
        // the main deck.
        if (alive.expired() || m_IsEmptyDeck) return release.Call();
        // Slots count from 1 and indices from 0: deck index 2 is sent as slot 3.
        Tarsk::Protocol::send_user_update_main_deck_slot(
            static_cast<std::uint8_t>(m_CurrentFocusDeckIndex + 1),
            System::Action<>([this, alive, release] {
              release.Call();
              if (alive.expired()) return;
              // The main deck is read back from the user data and not assumed from the focus: slot
              // 3 gives index 2.
              m_CurrentMainDeck = static_cast<int>(Tarsk::MngUserData::MainDeckSlot()) - 1;
              SetMainDeck();
              if (m_MainDeckSetButton) {
                m_MainDeckSetButton->SetEnable(false);
                m_MainDeckSetButton->SetGrayout(true);
              }
              Tarsk::TextDialog::Open(this, "MainDeckChangeSuccess", {});
            }),
            // The transport has told the player; the main deck stays.
            System::Action<Tarsk::RESULT_CODE>([release](Tarsk::RESULT_CODE) { release.Call(); }));
      },
      [release](Tarsk::RESULT_CODE) { release.Call(); });
}

void DeckEditController::SendUpdateDeck(System::Action<> onComplete, System::Action<Tarsk::RESULT_CODE> onError) {
  m_DeckEditDataController.UpdateChangedDeck(std::move(onComplete), std::move(onError));
}

// --- dialogs ----------------------------------------------------------------------------------

void DeckEditController::OpenTotalParam() {
  if (!m_TotalParamDetailDialog) return;
  m_TotalParamDetailDialog->sceneObject()->SetActive(true);
  m_TotalParamDetailDialog->OpenDialog(m_DeckCardDataList, BonusEvent(), m_ShowEventBonus ? EventLiveId() : 0, DeckSlotNo(), nullptr);
}

void DeckEditController::OpenRecommend() {
  if (!m_RecommendEditController) return;
  // The centre card, or null when that position is empty or no deck has been set yet.
  const CardPtr center = m_DeckCardDataList.size() > 4 ? m_DeckCardDataList[4] : nullptr;
  m_RecommendEditController->OpenDialog(m_EventData, m_ShowEventBonus, center, nullptr, nullptr);
}

// --- position editing -------------------------------------------------------------------------

void DeckEditController::SetPositionEdit(bool on) {
  if (m_PositionEditParts) {
    if (on) {
      m_PositionEditParts->Show();
    } else {
      // The callback holds a reference to the bar and not to the controller, so a late end of the
      // hide touches nothing that is gone.
      Engine::Ref<DeckEditPositionEditParts> parts(m_PositionEditParts.Get());
      m_PositionEditParts->Hide([parts] {
        if (parts) parts->sceneObject()->SetActive(false);
      });
    }
  }
  for (auto& obj : m_PositionEditHideObj)
    if (obj) obj->SetActive(!on);
  if (m_MainDeckSetButton) m_MainDeckSetButton->sceneObject()->SetActive(!on && m_CurrentFocusDeckIndex != m_CurrentMainDeck);
  // Editing unlocks the drag and leaving it locks it again, hence the negation; the same switch
  // makes the layout hold back or pass on taps and flicks.
  if (m_CardLayout) m_CardLayout->SetLockDrag(!on);
  if (m_ArrowAnimator) m_ArrowAnimator->Play(on ? 2 : 0);
}

void DeckEditController::StartPositionEdit() {
  if (!m_CurrentDeckEditData || IsPositionEditing()) return;
  // This copy is what cancel restores. The main cards suffice, because a drop exchanges main
  // positions only.
  m_PrevMainCardIds = m_CurrentDeckEditData->AfterMainCardIdList;
  m_MovingPosition = -1;
  SetPositionEdit(true);
  if (m_RightButtonAnimator) m_RightButtonAnimator->Play(1);
}

// Keeps the exchanges already made in the record; each one has redrawn the row, so no SetDeck is
// needed.
void DeckEditController::OnPositionEditOk() {
  if (!IsPositionEditing()) return;
  m_PrevMainCardIds.reset();
  SetPositionEdit(false);
  if (m_RightButtonAnimator) m_RightButtonAnimator->Play(0);
}

void DeckEditController::OnPositionEditCancel() {
  if (!IsPositionEditing()) return;
  // The copy is read before reset discards it. SetDeck comes last, once editing has ended, so it
  // shows the restored order and brings the main deck button back where it applies.
  if (m_CurrentDeckEditData) m_CurrentDeckEditData->AfterMainCardIdList = *m_PrevMainCardIds;
  m_PrevMainCardIds.reset();
  SetPositionEdit(false);
  if (m_RightButtonAnimator) m_RightButtonAnimator->Play(0);
  SetDeck(m_CurrentFocusDeckIndex);
}

// Keeps one column marked at a time: moving from position 2 to 3 hides column 2 before column 3
// starts its moving look.
void DeckEditController::OnDragMove(int position) {
  if (!m_CardLayout) return;
  if (m_MovingPosition >= 0 && m_MovingPosition != position) m_CardLayout->HideColumnAnim(m_MovingPosition);
  m_CardLayout->StartMovingColumnAnim(position);
  m_MovingPosition = position;
}

// Only the positions are used; the card ids are ignored, because the record is changed by index.
// Dropping 0 on 2 turns a, b, c into c, b, a, an exchange and not an insertion. Support positions
// lie beyond count and are refused.
void DeckEditController::OnDragAndDrop(std::uint64_t, std::uint64_t, int leftCardIndex, int rightCardIndex) {
  if (!m_CurrentDeckEditData || !IsPositionEditing()) return;
  auto& ids = m_CurrentDeckEditData->AfterMainCardIdList;
  const int count = static_cast<int>(std::min(ids.size(), DeckEditDataController::kMainCards));
  if (rightCardIndex < 0 || leftCardIndex < 0 || leftCardIndex >= count || rightCardIndex >= count) {
    // No target (or a position outside the main list): the deck stays as it was.
    if (m_CardLayout) {
      // Hide comes first: when the card went back to its own place, both calls concern the same
      // column, and the set look has to remain.
      if (m_MovingPosition >= 0) m_CardLayout->HideColumnAnim(m_MovingPosition);
      m_CardLayout->StartSetColumnAnim(leftCardIndex);
    }
    m_MovingPosition = -1;
    return;
  }
  std::swap(ids[static_cast<std::size_t>(leftCardIndex)], ids[static_cast<std::size_t>(rightCardIndex)]);
  SetDeck(m_CurrentFocusDeckIndex);
  if (m_CardLayout) m_CardLayout->StartSetColumnAnim(rightCardIndex);
  m_MovingPosition = -1;
}

// --- the event deck ---------------------------------------------------------------------------

std::string EventDeckEditController::NameOf(const DeckEditData& record) const {
  // Until a name is saved for this slot, the text table's default is shown.
  if (Tarsk::MngDeckData::FindDeckNameIndex(Tarsk::MngDeckData::MultiEventDeckSlot) < 0)
    return Tarsk::TextMstTable::GetText("MultiDeck_DefaultDeckName");
  return DeckEditController::NameOf(record);
}

// Frees its own lock, then lets the base class release the others and drop m_Alive.
void EventDeckEditController::OnDestroy() {
  OnClickLiveButton = nullptr;
  Tarsk::InputManager::Unlock(std::exchange(m_ExitLock, nullptr));
  DeckEditController::OnDestroy();
}

void EventDeckEditController::SetAnim() {
  DeckEditController::SetAnim();
  if (m_FooterButtonAnimator) {
    m_FooterButtonAnimator->Play(0);
    m_FooterButtonAnimator->Pause();
  }
}

void EventDeckEditController::OnEnterNotice() {
  DeckEditController::OnEnterNotice();
  if (m_FooterButtonAnimator) m_FooterButtonAnimator->Resume();
}

// Locks the input for the exit animation. onComplete is called even if the controller has gone by
// then, so whoever waits for the exit is not left hanging.
void EventDeckEditController::Exit(System::Action<> onComplete) {
  Tarsk::InputManager::Unlock(std::exchange(m_ExitLock, Tarsk::InputManager::Lock(this)));
  if (m_FooterButtonAnimator) {
    m_FooterButtonAnimator->Resume();
    m_FooterButtonAnimator->Play(1);
  }
  Engine::Ref<EventDeckEditController> self(this);
  ExitAnim([self, onComplete] {
    if (self) Tarsk::InputManager::Unlock(std::exchange(self->m_ExitLock, nullptr));
    onComplete.Call();
  });
}

void EventDeckEditController::WireLive() {
  if (m_LiveButton) m_LiveButton->SetOnClick(System::Action<>::Bind(this, &EventDeckEditController::OnClickLive));
}

// The checks go from the event to the deck: penalty, result session, then a missing main card. The
// first that applies tells the player and ends the tap; without event data only the deck is
// checked.
void EventDeckEditController::OnClickLive() {
  if (m_EventData) {
    if (m_EventData->IsMultiPenalty()) {
      // The time left counts down in the dialog, which closes when the penalty is over.
      m_PenaltyTimer = MultiUtil::OpenPenaltyDialog(*m_EventData);
      return;
    }
    if (m_EventData->IsInResultSession()) {
      // The button is held by reference, as the dialog may close after the screen has gone;
      // closing it leaves the button gray and disabled.
      Engine::Ref<Tarsk::ButtonEvent> live(m_LiveButton.Get());
      Tarsk::TextDialog::Open(this, "Event_ErrorNotSession", {});
      Tarsk::TextDialog::SetOnClosedOnce([live](Tarsk::DialogResultCode) {
        if (!live) return;
        live->SetGrayout(true);
        live->SetEnable(false);
      });
      return;
    }
  }
  if (IsEmptyDeck()) {
    Tarsk::ShellPorts::ShowShortMessage(m_shortMessage, Tarsk::TextMstTable::GetText("DeckConfirm_LiveStartWarning"));
    return;
  }
  OnClickLiveButton.Call();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(EventDeckEditController, DeckEditController, "Lumeva.Scenes.DeckEdit.EventDeckEditController", m_LiveButton,
                                m_FooterButtonAnimator);

LUMEVA_COMPONENT_DEFINE(DeckEditController, "Lumeva.Scenes.DeckEdit.DeckEditController", m_CardLayout, m_PageMarker,
                        m_LeftArrowButton, m_RightArrowButton, m_MaindeckObj, m_DeckNameTextInput, m_MainDeckSetButton,
                        m_RecommendEditButton, m_InputDeckNameButton, m_ResetButton, m_MemberListButton, m_PositionEditButton,
                        m_TotalParamButton, m_DeckStatus, m_EventBonusMessage, m_RecommendEditController, m_UnitNameDialog,
                        m_TotalParamDetailDialog, m_LiveStartWarningObj, m_PositionEditParts, m_PositionEditHideObj,
                        m_MemberSettingObj, m_DeckNameCharacterLimit, m_Animation, m_ArrowAnimator, m_RightButtonAnimator,
                        m_DeckNumberText);

}  // namespace Lumeva::Scenes::DeckEdit
