/*
 * Shows the deck, guest and costs before a live, takes the boost choice, and then starts the live
 * or skips it with tickets. Initialized stores the live and must run first, since the cost
 * displays draw nothing until then. The boost choice lives in two shared selections, which the
 * dialogs change and the displays read again. A live start goes from OnClickLive through
 * LiveStart, the cost check and ConfirmBoostUse to ExitAnim; a skip goes from OnClickSkip through
 * OnSkipOk to Skip. Both send the deck update first. Many callbacks hold a weak_ptr to m_Alive and
 * leave the screen alone once it has expired.
 */
#include "lumeva/deckconfirm/DeckConfirmController.h"

#include "lumeva/tutorial/TutorialScreenSteps.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Log.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/cards/LumevaTextDialogUtil.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/options/OptionScene.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"
#include "tarsk/mst/events/EventCardBonusTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Tarsk::Scenes::DeckConfirm {

namespace {

constexpr const char* kLiveStartSe = "MusicSelectScene_Se_MusicSelect";
constexpr const char* kBoostDialogTemplate = "shop/LPBoostDialog";

// Calls `action` the first time only.
System::Action<> Once(System::Action<> action) {
  // The flag is held by a shared_ptr, so the copies of the returned action share it: running one
  // copy uses them all up.
  auto called = std::make_shared<bool>(false);
  return System::Action<>([called, action] {
    if (*called) return;
    *called = true;
    // The flag is already set here, so an action that leads back to itself does not run a second
    // time.
    action.Call();
  });
}

}  // namespace

void DeckConfirmController::Start() {
  // The flag keeps the handler from being added twice if Start runs again, and tells OnDestroy
  // whether there is one to remove.
  if (!m_Subscribed) {
    Tarsk::MngStaminaData::OnUpdateStaminaData() += System::Action<>::Bind(this, &DeckConfirmController::SetStaminaBoostUseNumText);
    m_Subscribed = true;
  }
}

// The stamina event is reached through a static call and does not end with this component, so the
// handler has to come off here. Otherwise the next stamina update would call an object that is
// gone.
void DeckConfirmController::OnDestroy() {
  if (m_Subscribed)
    Tarsk::MngStaminaData::OnUpdateStaminaData() -= System::Action<>::Bind(this, &DeckConfirmController::SetStaminaBoostUseNumText);
  m_Subscribed = false;
  m_Refreshing = false;
  // Gives back the lock of an exit animation that has not finished; without this, input would stay
  // locked after the screen has gone.
  Tarsk::InputManager::Unlock(std::exchange(m_ExitLock, nullptr));
  OnChangeSceneEnd = nullptr;
  OnBack = nullptr;
  // Expires the weak pointers that pending callbacks hold, so that those which check them no
  // longer touch this object.
  m_Alive.reset();
  DeckEditController::OnDestroy();
}

// Besides the stamina event, a timer redraws the stamina and the costs. It runs once Initialized
// has set m_Refreshing, and stops in OnDestroy.
void DeckConfirmController::Update() {
  if (!m_Refreshing) return;
  m_RefreshElapsed += Engine::Time::deltaTime();
  if (m_RefreshElapsed < kBoostRefreshSeconds) return;
  // Counting starts again from zero and the overshoot is dropped, so one long frame causes one
  // refresh and not a burst of them.
  m_RefreshElapsed = 0.0f;
  SetStaminaBoostUseNumText();
}

// The icon goes under the guest root, or directly under this component when no root is set.
Tarsk::CardIcon* DeckConfirmController::GuestIcon() {
  return Lumeva::Scenes::MemberList::EnsureCardIcon(m_GuestIcon, m_GuestIconTemplate.Get(),
                                                    m_GuestIconRoot ? m_GuestIconRoot.Get() : transform());
}

// Stores the guest and fills the guest panel. The deck totals are not worked out again here: they
// take in the new guest card the next time SetupDeckStatus runs.
void DeckConfirmController::SetGuest(std::shared_ptr<const Tarsk::FriendData> guest, Tarsk::CARD_TYPE type) {
  m_Guest = std::move(guest);
  m_GuestCard = m_Guest ? CardPtr(m_Guest->GetFavoriteCard(type)) : nullptr;
  // A guest who shows no card of that type brings none.
  if (m_GuestCard && m_GuestCard->CardId() == 0) m_GuestCard.reset();
  if (Tarsk::CardIcon* icon = GuestIcon()) {
    if (m_GuestCard)
      icon->Load(m_GuestCard, nullptr);
    else
      icon->SetDefault();
  }
  // Without a guest the panel names no skill.
  const Tarsk::SkillCenterMst* center = m_GuestCard && m_GuestCard->CenterSkill() ? m_GuestCard->CenterSkill().get() : nullptr;
  // A guest card without a center skill also ends up with empty texts, which clear those of the
  // guest before.
  if (m_GuestSkillName) m_GuestSkillName->SetText(center ? center->Name() : std::string());
  if (m_GuestSkillInfo) m_GuestSkillInfo->SetText(center ? center->DetailText() : std::string());
}

// Can be called again for another live: the state is set anew, while the handlers are bound once.
// The live's fields are stored ahead of the base call, so that the overrides here find the new
// live if that call reaches them. The event goes in through the base call, so the steps that read
// m_EventData come after it.
void DeckConfirmController::Initialized(int focusDeckIndex, int mainDeckIndex, std::shared_ptr<const Tarsk::LiveData> liveData,
                                        Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue, Tarsk::LIVE_LEVEL liveLevel,
                                        std::shared_ptr<Tarsk::EventData> eventData,
                                        const DeckEditDataController* deckEditDataController, std::uint32_t recommendId,
                                        bool useStarAssist) {
  m_LiveData = std::move(liveData);
  m_LiveType = liveType;
  m_LiveTypeValue = liveTypeValue;
  m_LiveLevel = liveLevel;
  m_RecommendId = recommendId;
  // Lets the live and skip buttons work again if an earlier start had set the flag.
  m_IsLiveStart = false;
  m_IsInitialized = true;
  // Both selections are raised to at least 1 before the boost table is asked for their rows: a
  // stored 0 becomes 1, a stored 2 stays 2. The options are then saved whether or not a value
  // changed.
  if (Lumeva::LiveUtils::SelectEventStaminaBoost < 1) Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
  if (Tarsk::StaminaUtils::Settings::SelectStaminaBoost < 1) Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  Tarsk::MngSaveData::OptionSaveData().Save();
  m_Refreshing = true;
  m_RefreshElapsed = 0.0f;
  // The handlers are bound on the first call only. They capture this component and not the live,
  // so they act on whichever live a later call has stored.
  if (!m_ConfirmWired) {
    m_ConfirmWired = true;
    if (m_UseBoostButton) m_UseBoostButton->SetOnClick(System::Action<>([this] { OpenBoostDialog(); }));
    const auto navigation = System::Action<>([] { Tarsk::Navigation::OpenNavigationDialog(kBoostNavigationId, nullptr); });
    if (m_AutoPlayButton) {
      m_AutoPlayButton->OnClick = System::Action<>([this] { OpenAutoBoostDialog(); });
      m_AutoPlayButton->OnClickNavigation = navigation;
    }
    if (m_BoostUseButton) m_BoostUseButton->OnClick = System::Action<>([this] { OpenAutoBoostDialog(); });
    if (m_StaminaBoostButton) m_StaminaBoostButton->OnClick = System::Action<>([this] { OpenStaminaBoostDialog(); });
    if (m_StaminaBoostDialog) m_StaminaBoostDialog->OnDecided = System::Action<>([this] { SetStaminaBoostUseNumText(); });
    if (m_AutoBoostDialog) {
      m_AutoBoostDialog->OnDecided = System::Action<std::int32_t, bool>([this](std::int32_t v, bool a) { OnBoostDecided(v, a); });
      m_AutoBoostDialog->OnClickNavigation = navigation;
    }
    if (m_LiveButton) m_LiveButton->SetOnClick(System::Action<>([this] { OnClickLive(); }));
    if (m_OptionButton) m_OptionButton->SetOnClick(System::Action<>([this] { OpenOptions(); }));
    // The guest panel goes back to the guest selection.
    if (m_GuestButton) m_GuestButton->SetOnClick(System::Action<>([this] { OnBack.Call(); }));
    if (m_SkipButton) m_SkipButton->SetOnClick(System::Action<>([this] { OnClickSkip(); }));
    if (m_LiveConditionButton) m_LiveConditionButton->SetOnClick(System::Action<>([this] { OpenLiveCondition(); }));
    if (m_EventBonus) m_EventBonus->OnClickBonusDetail = System::Action<>([this] { OpenTotalParam(); });
  }
  // A dialog left open by an earlier call would still show the costs of the live before.
  if (m_UseBoostDialog && m_UseBoostDialog->sceneObject()->activeSelf()) m_UseBoostDialog->Close();
  if (m_AutoBoostDialog) m_AutoBoostDialog->Close();
  if (m_StaminaBoostDialog) m_StaminaBoostDialog->Close();
  // The event is the live's own only once the first-run tutorial is over.
  DeckEditController::Initialized(focusDeckIndex, mainDeckIndex, Tarsk::TutorialController::IsTutorialDone() ? std::move(eventData) : nullptr,
                                  deckEditDataController);
  if (m_MusicStatus) m_MusicStatus->Setup(m_LiveData ? Tarsk::MngMusicData::GetMusicData(m_LiveData->MusicId()) : nullptr, m_LiveLevel);
  SetUseBoostButton();
  if (m_EventConsum) m_EventConsum->Setup(m_EventData.get(), m_LiveData.get(), m_LiveType);
  // A rehearsal costs nothing: no boost to choose and nothing to skip.
  if (m_UseBoostButton) m_UseBoostButton->sceneObject()->SetActive(m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
  if (m_SkipButton) m_SkipButton->sceneObject()->SetActive(m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
  if (m_StarAssistObj) m_StarAssistObj->SetActive(m_LiveType == Tarsk::LIVE_TYPE::STAR && useStarAssist);
  if (m_AutoPlayButton) {
    // Auto play starts switched off for each live, so the choice made for the last one does not
    // carry over.
    m_AutoPlayButton->ChangeValue(false);
    // The button is told that the live is cleared only outside a rehearsal, even if the player has
    // cleared this level.
    m_AutoPlayButton->SetIsClear(IsClearLive() && m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
    m_AutoPlayButton->SetTicketValue(Tarsk::StaminaUtils::GetHasAutoTicket());
  }
  // Comes last because it draws the costs from what was set above: the event, the raised
  // selections and the auto play button just switched off.
  SetStaminaBoostUseNumText();
}

bool DeckConfirmController::IsClearLive() const { return m_LiveData && m_LiveData->IsClear(m_LiveLevel); }

// A true result also means that m_EventData is not null. ShowBoostUse,
// ShowNavigationAndOptionBeforeLive and ConfirmBoostUse rely on this when they read the event
// without a check of their own.
bool DeckConfirmController::IsSpirit() const {
  return Tarsk::TutorialController::IsTutorialDone() && Tarsk::LiveTypeExtensions::IsEventPlay(m_LiveType) && m_EventData &&
         m_EventData->IsUseEventStamina();
}

// The button itself holds the auto play state, so a screen without that button never has auto play
// on.
bool DeckConfirmController::IsAutoPlay() const { return m_AutoPlayButton && m_AutoPlayButton->IsOn(); }

// Returns a reference to the shared selection, so an assignment to the result changes the choice
// itself. It is not kept until the caller saves the options. Without a live this is the stamina
// boost.
std::int32_t& DeckConfirmController::BoostSelection() const {
  // An event live is boosted by the event boost, every other live by the stamina boost.
  return m_LiveData && m_LiveData->IsEventLive() ? Lumeva::LiveUtils::SelectEventStaminaBoost
                                                 : Tarsk::StaminaUtils::Settings::SelectStaminaBoost;
}

// --- the shown deck --------------------------------------------------------------------------

void DeckConfirmController::SetupDeckStatus() {
  // Without a status display the score and event bonus panels are not set up either, as
  // SetupPanels is reached from here.
  if (!DeckStatus()) return;
  std::vector<const Tarsk::CardData*> cards;
  // The pointers are borrowed from the deck's shared cards. A null card is passed on as null and
  // not left out, so the cards keep their positions.
  for (const auto& card : DeckCards()) cards.push_back(card.get());
  DeckStatus()->Setup(cards, m_LiveData ? m_LiveData->LiveId() : 0, m_GuestCard.get(), m_EventData.get(),
                      Tarsk::EVENT_TYPE::ICON_COLLECTION);
  SetupPanels(cards);
}

namespace {
// The characters of the event's bonus cards, each once, in the bonus list's order.
std::vector<std::uint32_t> BonusCharacters(const Tarsk::EventData* event) {
  std::vector<std::uint32_t> ids;
  if (!event) return ids;
  for (const auto& row : event->GetEventCardBonusList()) {
    const auto card = row ? Tarsk::CardMstTable::Get(row->TargetId()) : nullptr;
    // Keeps the first appearance of a character: bonus cards of characters 3, 5 and 3 give 3, 5.
    // Rows whose card is not in the card table are passed over.
    if (card && std::find(ids.begin(), ids.end(), card->MasterCharacterId()) == ids.end()) ids.push_back(card->MasterCharacterId());
  }
  return ids;
}
}  // namespace

void DeckConfirmController::SetupPanels(const std::vector<const Tarsk::CardData*>& cards) {
  const std::uint32_t liveId = m_LiveData ? m_LiveData->LiveId() : 0;
  const auto status = Tarsk::DeckUtils::CalcTotalDeckStatus(cards, m_EventData.get(), liveId, m_GuestCard.get(), {});
  const std::int32_t basic = Tarsk::DeckUtils::CalcTotalStatusParam(status, false);
  // The two totals differ only in the last argument. Their difference goes to the event bonus
  // panel: 1000 and 1200 give it 200.
  const std::int32_t total = Tarsk::DeckUtils::CalcTotalStatusParam(status, true);
  if (m_ScoreEstimationGauge && m_LiveData) {
    // The estimate arrives through the callback below, so the old number is cleared first and does
    // not stand beside the new deck.
    if (m_ScoreEstimationText) m_ScoreEstimationText->SetText(std::string());
    std::weak_ptr<bool> alive = m_Alive;
    // The check of the weak pointer must come first, because the text field belongs to this object
    // and the estimate may come after the screen has gone.
    m_ScoreEstimationGauge->Setup(m_LiveData, m_LiveLevel, m_LiveType, basic, total, System::Action<int>([this, alive](int estimate) {
                                    if (!alive.expired() && m_ScoreEstimationText) m_ScoreEstimationText->SetText(estimate);
                                  }));
  }
  if (m_EventBonus)
    m_EventBonus->Setup(cards, m_EventData.get(), liveId, m_LiveType == Tarsk::LIVE_TYPE::LIMITED, BonusCharacters(m_EventData.get()),
                        total - basic);
}

// Brings the buttons, the warning and the type bonus in line with the current deck; the index
// passed in is not used.
void DeckConfirmController::OnDeckSet(int) {
  const bool empty = IsEmptyDeck();
  if (m_LiveTypeBonus) {
    std::vector<const Tarsk::CardData*> cards;
    for (const auto& card : DeckCards()) cards.push_back(card.get());
    m_LiveTypeBonus->Setup({}, 0, Tarsk::DeckUtils::GetLiveBonusTypeCharacterCount(m_LiveData.get(), cards));
  }
  if (m_LiveButton) {
    m_LiveButton->SetEnable(!empty);
    m_LiveButton->SetGrayout(empty);
  }
  if (m_SkipButton) m_SkipButton->SetEnable(!empty);
  if (Engine::SceneObject* warning = LiveStartWarning()) warning->SetActive(empty);
  // Whether the deck is empty also decides if the boost strip is shown, so it is drawn again here.
  // Before Initialized there is no live to show it for.
  if (m_IsInitialized) ShowBoostUse(IsSpirit());
}

void DeckConfirmController::AdjustMemberSelectInput(Lumeva::Scenes::DeckEdit::DeckCharaSelectSceneInput& input) const {
  // The member select ranks by the bonuses of this live's event.
  input.EventLiveId = m_LiveData ? m_LiveData->LiveId() : 0;
  input.ShowEventBonus = m_EventData != nullptr;
}

std::any DeckConfirmController::CardDetailInput(const CardPtr& card) const {
  return std::any(Lumeva::CardDetailSceneInput::CreateInput(card, std::nullopt));
}

void DeckConfirmController::OpenRecommend() {
  if (!Recommend()) return;
  // The size check keeps the leader position inside the list; a shorter deck gives no center card.
  const CardPtr center = DeckCards().size() > Tarsk::DeckData::LeaderPos ? DeckCards()[Tarsk::DeckData::LeaderPos] : nullptr;
  Recommend()->OpenDialog(m_EventData, m_EventData != nullptr, center, m_LiveData, nullptr);
}

void DeckConfirmController::OpenTotalParam() {
  if (!TotalParamDialog()) return;
  TotalParamDialog()->sceneObject()->SetActive(true);
  TotalParamDialog()->OpenDialog(DeckCards(), m_EventData.get(), EventLiveId(), DeckSlotNo(), nullptr);
}

void DeckConfirmController::OpenOptions() {
  Lumeva::OptionScene::Open(Lumeva::OptionScene::OptionType::Live, nullptr, nullptr, m_LiveLevel, false);
}

// --- stamina and boost -----------------------------------------------------------------------

void DeckConfirmController::RefreshStamina() {
  // Neither number is limited here, so 45 held with a maximum of 30 reads 45/30.
  if (m_StaminaText)
    m_StaminaText->SetText(std::to_string(Tarsk::MngStaminaData::Stamina()) + "/" + std::to_string(Tarsk::MngStaminaData::MaxStamina()));
}

// The common refresh after a stamina update, the timer, a boost choice or a cancelled start. It
// reads the stored selections anew each time, so callers must write their choice before they call
// it.
void DeckConfirmController::SetStaminaBoostUseNumText() {
  if (!m_IsInitialized) return;
  RefreshStamina();
  // The stamina text above keeps following updates while a live is starting, but the costs stay as
  // they were when the player went ahead.
  if (m_IsLiveStart) return;
  // An event that runs on event stamina costs its event item; every other live costs LP.
  const bool spirit = IsSpirit();
  const auto row = Tarsk::LiveBoostMstTable::Get(spirit ? Lumeva::LiveUtils::SelectEventStaminaBoost
                                                         : Tarsk::StaminaUtils::Settings::SelectStaminaBoost);
  // The same row holds both prices: Icon for event stamina, Lp for stamina. A stored value without
  // a row costs 0.
  std::int32_t cost = row ? (spirit ? row->Icon() : row->Lp()) : 0;
  // The campaign changes the stamina price only; a price in event stamina stays as the table gives
  // it.
  if (!spirit && m_LiveData && m_LiveData->IsCampaign()) cost = Tarsk::StaminaUtils::GetCampaignStaminaValue(cost);
  if (m_UseBoostButton) m_UseBoostButton->SetBoostValue(cost);
  ShowBoostUse(spirit);
}

// Draws the strip for one of the two kinds of cost. The caller must pass the result of IsSpirit,
// because the event branch reads m_EventData without checking it.
void DeckConfirmController::ShowBoostUse(bool spirit) {
  const std::int32_t step = Tarsk::StaminaUtils::Settings::SelectStaminaBoost;
  // A rehearsal spends nothing; a deck short of members starts no live, and its warning takes
  // the strip's place. The stamina step applies to lives on stamina.
  const bool shown = m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL && !IsEmptyDeck();
  if (m_StaminaBoostButton) {
    m_StaminaBoostButton->sceneObject()->SetActive(shown && !spirit);
    m_StaminaBoostButton->SetStamina(step);
  }
  if (!m_BoostUseButton) return;
  m_BoostUseButton->sceneObject()->SetActive(shown);
  if (spirit) {
    const auto row = Tarsk::LiveBoostMstTable::Get(Lumeva::LiveUtils::SelectEventStaminaBoost);
    // Shows the amount held next to the amount the chosen row costs, with 0 if the row is missing.
    // The return that follows keeps the stamina and auto displays out of an event stamina live.
    m_BoostUseButton->SetSpilit(m_EventData->EventId(), m_EventData->EventStaminaAmount(), row ? row->Icon() : 0);
    return;
  }
  const bool autoOn = IsAutoPlay();
  // The chosen step goes to one side and 0 to the other. With step 2, auto play off gives stamina
  // 2 and auto 0; auto play on gives stamina 0 and auto 2.
  m_BoostUseButton->SetStamina(autoOn ? 0 : step, false);
  m_BoostUseButton->SetAuto(autoOn ? step : 0, IsClearLive());
}

// Writes through the reference into the shared selection, and saves the options only when the
// value differs.
void DeckConfirmController::StoreSelectedBoost(std::int32_t value) {
  std::int32_t& selection = BoostSelection();
  if (selection == value) return;
  selection = value;
  Tarsk::MngSaveData::OptionSaveData().Save();
}

// Opens the plain boost dialog on the selection that belongs to this live. Without a live there is
// nothing to price, so nothing opens.
void DeckConfirmController::OpenBoostDialog() {
  if (!m_LiveData) return;
  if (!m_UseBoostDialog) {
    // Made on first use on the dialog layer; its OK handler is bound once.
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    // The dialog is kept for later openings. It is not made under this component, so its handler
    // below checks that the screen is still there.
    m_UseBoostDialog = Tarsk::UIController::OpenTemplate<Lumeva::LPBoostDialog>(kBoostDialogTemplate, false);
    if (!m_UseBoostDialog) {
      Engine::Log::Error(std::string("deck confirmation: no boost dialog ") + kBoostDialogTemplate);
      return;
    }
    // Stays hidden until Initialize has filled it with the live and the current step.
    m_UseBoostDialog->sceneObject()->SetActive(false);
    std::weak_ptr<bool> alive = m_Alive;
    m_UseBoostDialog->OnOKButton = System::Action<std::int32_t>([this, alive](std::int32_t value) {
      if (!alive.expired()) OnBoostChosen(value);
    });
  }
  // The step of the live's selection, without the room countdown.
  m_UseBoostDialog->Initialize(*m_LiveData, BoostSelection(), false);
  m_UseBoostDialog->sceneObject()->SetActive(true);
  m_UseBoostDialog->transform()->SetAsLastSibling();
  m_UseBoostDialog->Open();
}

// The choice is stored before the refresh, which reads the price back from the selection and not
// from this argument.
void DeckConfirmController::OnBoostChosen(std::int32_t value) {
  BoostSelection() = value;
  Tarsk::MngSaveData::OptionSaveData().Save();
  if (m_UseBoostDialog) m_UseBoostDialog->Close();
  SetStaminaBoostUseNumText();
}

void DeckConfirmController::OpenAutoBoostDialog() {
  if (!m_AutoBoostDialog) return;
  m_AutoBoostDialog->transform()->SetAsLastSibling();
  // A live of an event on event stamina costs the event boost's items.
  const auto eventBoost = Tarsk::LiveBoostMstTable::Get(Lumeva::LiveUtils::SelectEventStaminaBoost);
  // Stays 0 for a live on stamina, and also when the stored event boost has no row in the table.
  const std::int32_t eventStamina = IsSpirit() && eventBoost ? eventBoost->Icon() : 0;
  // A wider test than IsSpirit: it also holds for an event live whose event runs on ordinary
  // stamina.
  const bool eventPoints = Tarsk::LiveTypeExtensions::IsEventPlay(m_LiveType) && m_EventData != nullptr;
  m_AutoBoostDialog->Open(false, eventPoints, m_LiveType, m_EventData, eventStamina, IsClearLive(),
                          IsAutoPlay());
}

// The dialog writes and saves its choice itself, so no value comes back here. Its OnDecided
// handler, bound in Initialized, only refreshes the costs.
void DeckConfirmController::OpenStaminaBoostDialog() {
  if (!m_StaminaBoostDialog) return;
  m_StaminaBoostDialog->transform()->SetAsLastSibling();
  const bool eventPoints = Tarsk::LiveTypeExtensions::IsEventPlay(m_LiveType) && m_EventData != nullptr;
  m_StaminaBoostDialog->Open(false, eventPoints, m_LiveType, IsAutoPlay());
}

// The auto state must be set before the refresh, because ShowBoostUse reads it from the button to
// decide which side gets the step.
void DeckConfirmController::OnBoostDecided(std::int32_t /*value*/, bool isAuto) {
  // The grid has written its choice back into the selection it opened with.
  if (m_AutoPlayButton) m_AutoPlayButton->ChangeValue(isAuto);
  SetStaminaBoostUseNumText();
}

// --- live start ------------------------------------------------------------------------------

void DeckConfirmController::OnClickLive() {
  // The buttons are disabled for an empty deck as well. The other two tests stop a second start
  // once the exit has begun, and a start while members are being moved.
  if (IsEmptyDeck() || m_IsLiveStart || IsPositionEditing()) return;
  // m_IsLiveStart is set only just before the exit animation, so until then this lock is what
  // keeps a second tap out while the deck update is on its way.
  auto lock = Tarsk::InputManager::Lock(this);
  Tarsk::SoundManager::PlaySe(std::string(kLiveStartSe));
  // Holds its own copy of the lock, so it can run long after this method has returned. Each path
  // below either calls it or hands it to LiveStart.
  const System::Action<> release([lock] { Tarsk::InputManager::Unlock(lock); });
  // In the first-run tutorial the deck confirmation's scenario plays first (it steps the
  // tutorial on), then the live starts; the button's lock goes at once.
  std::weak_ptr<bool> alive = m_Alive;
  // A true result means that the tutorial has taken over. It starts the live later with no
  // completion, since the lock has been given back by then.
  if (Tarsk::TutorialScreenSteps::DeckConfirmLive(this, System::Action<>([this, alive] {
        if (!alive.expired()) LiveStart(nullptr);
      })))
    return release.Call();
  // An ordinary live keeps the lock through the deck update. A rehearsal asks first, and its
  // question needs taps, so there the lock is given back at once and LiveStart gets nothing to
  // release.
  if (m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL) return LiveStart(release);
  const bool eventLive = m_LiveData && m_LiveData->IsEventLive();
  // The start hangs on the second action; the first entry is null, so that answer starts nothing.
  Tarsk::TextDialog::Open(this, eventLive ? "GoToEventRehearsalConfirm" : "GoToRehearsalConfirm",
                          {nullptr, System::Action<>([this] {
                             // Closed first, because LiveStart may open a text dialog of its own,
                             // which a later close would take away.
                             Tarsk::TextDialog::Close();
                             LiveStart(nullptr);
                           })});
  release.Call();
}

// Sends the edited deck, checks it against the live's conditions and goes on to the cost.
// onComplete gives back the live button's lock, so each way out has to call it or pass it on.
void DeckConfirmController::LiveStart(System::Action<> onComplete) {
  const System::Action<> done = Once(std::move(onComplete));
  std::weak_ptr<bool> alive = m_Alive;
  SendUpdateDeck(
      System::Action<>([this, alive, done] {
        // Even when the screen has gone the lock is given back; otherwise input would stay locked
        // on whatever comes next.
        if (alive.expired()) return done.Call();
        // Read here and not before the request, so the conditions are checked against the deck as
        // it stands after the update.
        const DeckEditData* edit = CurrentDeckEditData();
        const Tarsk::DeckData* deck = edit && edit->DeckData ? edit->DeckData.get() : nullptr;
        // An empty list means that the deck meets the conditions. One unmet condition is enough to
        // stop the start and show the reason.
        if (!Lumeva::LiveUtils::CreateUnmatchedLiveConditionList(m_LiveData.get(), deck).empty()) {
          // The live's conditions and rules, with the message that the deck misses them.
          if (m_LiveConditionDialog && m_LiveData) {
            m_LiveConditionDialog->transform()->SetAsLastSibling();
            m_LiveConditionDialog->OpenConditionConfirmError(*m_LiveData);
          } else {
            Engine::Log::Error("deck confirmation: no live condition dialog");
            Tarsk::TextDialog::Open(this, "LiveConditionConfirmError", {});
          }
          return done.Call();
        }
        ShowNavigationAndOptionBeforeLive(done, OnChangeSceneEnd);
      }),
      // A refused update has had its message from the transport; the live does not start.
      System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
}

// Checks that the chosen cost can be paid, then asks the player where needed and plays the exit.
// onComplete frees the button, and onShowComplete runs when the exit animation is over.
void DeckConfirmController::ShowNavigationAndOptionBeforeLive(System::Action<> onComplete, System::Action<> onShowComplete) {
  if (IsSpirit()) {
    const auto row = Tarsk::LiveBoostMstTable::Get(Lumeva::LiveUtils::SelectEventStaminaBoost);
    // A missing row counts as a shortage, so an unknown boost does not start a live for nothing.
    // With a cost of 5, holding 5 is enough and holding 4 is not.
    m_isStaminaLack = !row || m_EventData->EventStaminaAmount() < row->Icon();
    // This is the boost value, not the amount of event stamina it costs.
    m_UseStaminaValue = Lumeva::LiveUtils::SelectEventStaminaBoost;
    if (m_isStaminaLack) {
      OpenShortMessage(Tarsk::TextMstTable::GetText("Common_ContinueSpiritShortageShortMessage"));
      return onComplete.Call();
    }
  } else {
    const auto use = Tarsk::StaminaUtils::UseStaminaValue(m_LiveType, m_EventData.get(), m_LiveData && m_LiveData->IsCampaign());
    m_isStaminaLack = use.lack;
    m_UseStaminaValue = use.boost;
    if (m_isStaminaLack) {
      // The start ends with this dialog: nothing is left waiting for the recovery, so the player
      // has to tap the live button again.
      Lumeva::StaminaChargeScene::OpenChargeDialog(nullptr, false);
      return onComplete.Call();
    }
  }
  // The completion may come twice here (given back while a question is open, then after the
  // exit); the live start passes it on as a call-once action.
  ConfirmBoostUse(System::Action<>([this, onComplete, onShowComplete] {
                    // From here the costs stop refreshing and neither the live nor the skip button
                    // reacts, until CancelLiveStart or a new Initialized clears the flag.
                    m_IsLiveStart = true;
                    ExitAnim(System::Action<>([onComplete, onShowComplete] {
                      // The button's lock goes back before the handler that follows the exit takes
                      // over.
                      onComplete.Call();
                      onShowComplete.Call();
                    }));
                  }),
                  onComplete);
}

// Calls go at once when there is nothing to ask, and the button's lock is then kept. Otherwise it
// opens one of two questions, calls release, and leaves go to the answer.
void DeckConfirmController::ConfirmBoostUse(System::Action<> go, System::Action<> release) {
  Tarsk::DialogBase* dialog = nullptr;
  System::Action<> yes;
  if (IsSpirit()) {
    // Event stamina: asked unless the player chose not to be asked again during this event.
    const std::uint32_t eventId = m_EventData->EventId();
    Tarsk::EventStaminaConfirmDialog* ask = m_EventStaminaConfirmDialog.Get();
    // The stored value is an event id, so the choice not to be asked lasts for that event and the
    // next one asks again. A screen without this dialog goes on without asking.
    if (!ask || Tarsk::MngSaveData::DialogSaveData().EventStaminaConfirmCheck() == eventId) return go.Call();
    const auto row = Tarsk::LiveBoostMstTable::Get(Lumeva::LiveUtils::SelectEventStaminaBoost);
    // The lower limit comes before the cast: a cost of -1 would otherwise turn into 4294967295.
    ask->Open(static_cast<std::uint32_t>(std::max(row ? row->Icon() : 0, 0)), eventId);
    // Holds a Ref and not the bare pointer, so that a dialog destroyed before the answer is
    // noticed.
    yes = System::Action<>([ask = Engine::Ref<Tarsk::EventStaminaConfirmDialog>(ask)] {
      if (ask) ask->SetConfirmCheck();
    });
    dialog = ask;
  } else {
    // A stamina step above the plain live, or an auto boost: asked where the options say so.
    const auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
    const bool autoPlay = IsAutoPlay();
    // Auto play follows its own option alone. Without it, step 1 is never asked about, and step 2
    // is asked about only while IsHealthyBoost is on.
    const bool asks = autoPlay ? options.IsAutoBoostConfirm()
                               : Tarsk::StaminaUtils::Settings::SelectStaminaBoost > 1 && options.IsHealthyBoost();
    DeckConfirmStaminaConfirmDialog* ask = m_StaminaConfirmDialog.Get();
    if (!ask || !asks) return go.Call();
    ask->SetIsAuto(autoPlay);
    ask->Open();
    yes = System::Action<>([ask = Engine::Ref<DeckConfirmStaminaConfirmDialog>(ask)] {
      if (ask) ask->SetConfirmCheck();
    });
    dialog = ask;
  }
  dialog->transform()->SetAsLastSibling();
  // Yes (button 1) goes on once the dialog has closed; any other way out is a no. The live
  // button's hold goes now, so that the dialog takes taps.
  Engine::Ref<Tarsk::DialogBase> self(dialog);
  dialog->SetAppendButtonAction(1, System::Action<>([self, yes] {
    // Runs before the dialog closes, because closing it calls the handler below, which moves on to
    // the exit.
    yes.Call();
    if (self) self->Close();
  }));
  std::weak_ptr<bool> alive = m_Alive;
  // The go action from ShowNavigationAndOptionBeforeLive captures this component directly, so it
  // may run only while the screen is still there.
  dialog->OnClosedOnce = [go, alive](Tarsk::DialogResultCode code) {
    if (code == Tarsk::DialogResultCode::Append_1 && !alive.expired()) go.Call();
  };
  release.Call();
}

// The flag has to be cleared first, since the refresh leaves the costs untouched while it is set.
void DeckConfirmController::CancelLiveStart() {
  m_IsLiveStart = false;
  SetStaminaBoostUseNumText();
}

// --- animations ------------------------------------------------------------------------------

void DeckConfirmController::SetAnim() {
  DeckEditController::SetAnim();
  if (m_FooterButtonAnimator) {
    // Starts the entry animation and holds it at once, so the footer waits in its first pose until
    // OnEnterNotice resumes it.
    m_FooterButtonAnimator->Play(0);
    m_FooterButtonAnimator->Pause();
  }
}

void DeckConfirmController::EnterAnim() { DeckEditController::EnterAnim(); }

void DeckConfirmController::OnEnterNotice() {
  DeckEditController::OnEnterNotice();
  if (m_FooterButtonAnimator) m_FooterButtonAnimator->Resume();
}

void DeckConfirmController::ExitAnim(System::Action<> onComplete) {
  // The new lock is taken before the old one is given back, so a repeated call leaves no moment in
  // which input is free.
  Tarsk::InputManager::Unlock(std::exchange(m_ExitLock, Tarsk::InputManager::Lock(this)));
  for (Tarsk::AnimatorPlayerLite* buttons : {ButtonAnimator(), m_FooterButtonAnimator.Get()})
    if (buttons) {
      // The animators may still be paused from SetAnim if the screen is left early, so they are
      // resumed before the exit animation is played.
      buttons->Resume();
      buttons->Play(1);
    }
  if (Tarsk::AnimatorPlayerLite* frame = FrameAnimator()) frame->Resume();
  std::weak_ptr<bool> alive = m_Alive;
  Lumeva::CardScreenTimeline::Play(FrameAnimator(), 1, System::Action<>([this, alive, onComplete] {
                                     // Touches the member only while the screen exists; OnDestroy
                                     // has given the lock back otherwise.
                                     if (!alive.expired()) Tarsk::InputManager::Unlock(std::exchange(m_ExitLock, nullptr));
                                     // Called even if the screen has gone, because the action may
                                     // carry the release of the live button's lock.
                                     onComplete.Call();
                                   }));
}

// Makes the dialog on first use and keeps it. onComplete runs once it closes, whatever the result.
void DeckConfirmController::OpenBluetoothNotificationDialog(System::Action<> onComplete) {
  if (!m_BluetoothNotificationDialog) {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    m_BluetoothNotificationDialog =
        Tarsk::UIController::OpenUI<Tarsk::BluetoothNotificationDialog>(Tarsk::BluetoothNotificationDialog::kTemplateName, false);
  }
  Tarsk::BluetoothNotificationDialog* dialog = m_BluetoothNotificationDialog.Get();
  // Without the dialog the caller goes on at once and does not wait for a close that cannot come.
  if (dialog == nullptr) return onComplete.Call();
  dialog->OnClosedOnce = [onComplete](Tarsk::DialogResultCode) { onComplete.Call(); };
  dialog->Open();
}

// --- skip ------------------------------------------------------------------------------------

void DeckConfirmController::SetUseBoostButton() {
  // This count is what the skip button shows and what the skip dialog is opened with. OnSkipOk
  // compares it with a fresh count to notice tickets that have gone in the meantime.
  m_SkipTicketAmount = Lumeva::LiveSkipDialog::GetSkipTicketAmount();
  m_ConsumedTicket = Lumeva::LiveSkipDialog::FirstOrDefaultConsumedSkipTicket();
  if (m_SkipButton) m_SkipButton->Initialize(m_SkipTicketAmount, m_LiveData.get(), m_LiveLevel);
  if (m_UseBoostButton) {
    // True when one of the event's rows names this live. Without an event or a live it stays
    // false.
    bool eventSong = false;
    if (m_EventData && m_LiveData)
      for (const auto& row : m_EventData->EventLiveMstList())
        if (row && row->MasterLiveId() == m_LiveData->LiveId()) eventSong = true;
    m_UseBoostButton->SetTextObj(eventSong);
  }
}

void DeckConfirmController::OpenLiveCondition() {
  if (!m_LiveData || !m_LiveConditionDialog) return;
  m_LiveConditionDialog->transform()->SetAsLastSibling();
  m_LiveConditionDialog->Open(*m_LiveData);
}

void DeckConfirmController::OpenShortMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_MessageDialog, text);
  if (m_MessageDialog) m_MessageDialog->transform()->SetAsLastSibling();
}

void DeckConfirmController::OnClickSkip() {
  // The same conditions as for a live start, plus a live to skip.
  if (!m_LiveData || IsEmptyDeck() || m_IsLiveStart || IsPositionEditing()) return;
  std::weak_ptr<bool> alive = m_Alive;
  // A refusal ends the skip here; its reason comes back as text through the callback and is shown
  // as a short message.
  if (!Lumeva::LiveSkipDialog::CanOpenForSkip(this, *m_LiveData, m_LiveLevel, m_SkipTicketAmount,
                                              System::Action<std::string>([this, alive](std::string text) {
                                                if (!alive.expired()) OpenShortMessage(text);
                                              })))
    return;
  // Built from its template on the first skip and kept. If that fails, the next tap tries again.
  if (!m_SkipDialog && !m_SkipDialogTemplate.empty()) {
    Engine::SceneObject* made = nullptr;
    // A template that cannot be loaded may throw. The error is logged and the screen stays usable,
    // only without the skip.
    try {
      if (auto* tmpl = Engine::SceneTemplate::Load(m_SkipDialogTemplate)) made = tmpl->Instantiate(transform());
    } catch (const std::exception& e) {
      Engine::Log::Error("deck confirmation: " + m_SkipDialogTemplate + ": " + e.what());
    }
    if (made) made->SetActive(false);
    m_SkipDialog = made ? made->GetComponent<Lumeva::LiveSkipDialog>() : nullptr;
    if (m_SkipDialog)
      m_SkipDialog->OnOKButton = System::Action<std::int32_t>([this, alive](std::int32_t tickets) {
        if (!alive.expired()) OnSkipOk(tickets);
      });
  }
  if (!m_SkipDialog) {
    Engine::Log::Error("deck confirmation: no skip dialog");
    return;
  }
  // Filled again on each opening, since SetUseBoostButton may have read a new ticket count since
  // the last one.
  m_SkipDialog->Initialize(m_LiveData, m_SkipTicketAmount);
  m_SkipDialog->sceneObject()->SetActive(true);
  m_SkipDialog->transform()->SetAsLastSibling();
  m_SkipDialog->Open();
}

// The order of the checks matters: a lack of stamina leaves the dialog open with the player's
// choice, while a changed ticket count is tested only after the dialog has closed.
void DeckConfirmController::OnSkipOk(std::int32_t tickets) {
  if (!m_LiveData) return;
  if (Lumeva::LiveSkipDialog::LacksStaminaFor(*m_LiveData, tickets)) {
    // The skip dialog stays open under the recovery.
    Lumeva::StaminaChargeScene::OpenChargeDialog(nullptr, false);
    return;
  }
  if (m_SkipDialog) m_SkipDialog->Close();
  // If 5 tickets were counted before and 4 are held now, the choice rests on an old count. The
  // skip is dropped, the player is told, and the counts are read again when that dialog is done.
  if (Lumeva::LiveSkipDialog::GetSkipTicketAmount() != m_SkipTicketAmount) {
    std::weak_ptr<bool> alive = m_Alive;
    Lumeva::LumevaTextDialogUtil::OpenExpireDialog(this, m_ConsumedTicket ? m_ConsumedTicket->Name() : std::string(),
                                                   System::Action<>([this, alive] {
                                                     if (!alive.expired()) SetUseBoostButton();
                                                   }));
    return;
  }
  Skip(tickets);
}

// Needs m_LiveData, which OnSkipOk has checked. Sends the deck, then the skip, and opens the
// result scene on success.
void DeckConfirmController::Skip(std::int32_t tickets) {
  // Looks the live up again by its id. A missing one ends the skip before the lock, the indicator
  // and the notices are touched, so there is nothing to undo.
  auto live = Tarsk::MngLiveData::GetLiveData(m_LiveData->LiveId());
  if (!live) return;
  // Made before the request, so that it holds the state from before the skip; the success handler
  // adds the state after it. The guest is copied, so the record does not depend on this screen.
  auto record = std::make_shared<Lumeva::LiveResults>(Lumeva::LiveSkipDialog::SkipRecord(
      live, m_LiveType, m_LiveTypeValue, m_LiveLevel, DeckSlotNo(), m_Guest ? std::make_shared<Tarsk::FriendData>(*m_Guest) : nullptr,
      m_RecommendId, m_EventData.get()));
  Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, false);
  auto lock = Tarsk::InputManager::Lock(this);
  Tarsk::LoadingManager::On();
  // Each way out gives back the lock, the indicator and the mission notices, once.
  auto ended = std::make_shared<bool>(false);
  // Both outcome handlers capture the same flag, so the second call does nothing, whichever of
  // them makes it.
  const auto release = [lock, ended] {
    if (std::exchange(*ended, true)) return;
    Tarsk::InputManager::Unlock(lock);
    Tarsk::NoticeManager::SetObserverActive(Tarsk::NoticeChannelName::MissionClear, true);
    Tarsk::LoadingManager::Off();
  };
  // Serves a refused deck update as well as a refused skip. Input is given back before the dialog
  // opens, and only a closed event gets a dialog here.
  const auto failed = System::Action<Tarsk::RESULT_CODE>([release](Tarsk::RESULT_CODE code) {
    release();
    if (code == Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED) Lumeva::LumevaTextDialogUtil::OpenEventEndedToHomeDialog(nullptr);
  });
  const auto succeeded = System::Action<>([record, release] {
    record->afterUserData = Tarsk::MngUserData::UserData();
    record->result = Tarsk::MngLiveData::ResultData();
    // Looked up by the id of the event recorded before the skip; a skip outside an event leaves it
    // null.
    record->eventData = record->beforeEventData ? Tarsk::MngEventData::GetEventData(record->beforeEventData->EventId()) : nullptr;
    // Stored in the shared result before the scene is pushed, so that it is in place when the
    // result scene starts.
    Lumeva::LiveResults::ResultData() = *record;
    Lumeva::WipeSystem::PreparePlay(System::Action<>([release] {
      // The lock and the indicator are held until the wipe is ready, so the player cannot tap the
      // old screen during the change.
      release();
      Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::LiveResultScene);
    }));
  });
  // Limited before the cast to one byte: 300 is sent as 255 and not wrapped round to 44, and a
  // negative number is sent as 0.
  const std::uint8_t boost = static_cast<std::uint8_t>(std::clamp(tickets, 0, 255));
  const std::uint32_t eventId = m_EventData ? m_EventData->EventId() : 0;
  // Also makes sure that m_EventData is not null, which the next line relies on.
  const bool star = m_LiveType == Tarsk::LIVE_TYPE::STAR && m_EventData && m_EventData->EventType() == Tarsk::EVENT_TYPE::STAR;
  const std::uint32_t starPosition = star ? m_EventData->StarMissionPosition(live->LiveId()) : 0;
  // The skip goes out only after the deck update has succeeded. The action captures no pointer to
  // this component and takes the slot number now, so it still works if the screen has closed by
  // then.
  SendUpdateDeck(System::Action<>([live, boost, eventId, star, starPosition, slot = DeckSlotNo(), succeeded, failed] {
                   if (star)
                     Tarsk::MngLiveData::SendStarLiveSkip(*live, slot, boost, eventId, starPosition, succeeded, failed);
                   else
                     Tarsk::MngLiveData::SendLiveSkip(*live, slot, boost, eventId, succeeded, failed);
                 }),
                 failed);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DeckConfirmController, Lumeva::Scenes::DeckEdit::DeckEditController,
                                "Tarsk.Scenes.DeckConfirm.DeckConfirmController", m_UseBoostButton, m_AutoBoostDialog,
                                m_AutoPlayButton, m_BoostUseButton, m_StaminaBoostButton, m_StaminaBoostDialog,
                                m_EventStaminaConfirmDialog, m_StaminaConfirmDialog, m_LiveButton, m_OptionButton, m_GuestButton,
                                m_GuestIcon, m_GuestIconTemplate, m_GuestIconRoot, m_GuestSkillName, m_GuestSkillInfo, m_MusicStatus,
                                m_LiveConditionDialog, m_LiveConditionButton, m_StarAssistObj, m_StaminaText, m_SkipButton,
                                m_SkipDialogTemplate, m_LiveTypeBonus, m_FooterButtonAnimator, m_ScoreEstimationGauge,
                                m_ScoreEstimationText, m_EventBonus, m_EventConsum);

}  // namespace Tarsk::Scenes::DeckConfirm
