#include "lumeva/deckconfirm/DeckConfirmController.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/memberlist/MemberListItem.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/options/OptionScene.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Tarsk::Scenes::DeckConfirm {

namespace {

constexpr const char* kLiveStartSe = "MusicSelectScene_Se_MusicSelect";

// Calls `action` the first time only.
System::Action<> Once(System::Action<> action) {
  auto called = std::make_shared<bool>(false);
  return System::Action<>([called, action] {
    if (*called) return;
    *called = true;
    action.Call();
  });
}

}  // namespace

void DeckConfirmController::Start() {
  if (!m_Subscribed) {
    Tarsk::MngStaminaData::OnUpdateStaminaData() += System::Action<>::Bind(this, &DeckConfirmController::SetStaminaBoostUseNumText);
    m_Subscribed = true;
  }
}

void DeckConfirmController::OnDestroy() {
  if (m_Subscribed)
    Tarsk::MngStaminaData::OnUpdateStaminaData() -= System::Action<>::Bind(this, &DeckConfirmController::SetStaminaBoostUseNumText);
  m_Subscribed = false;
  m_Refreshing = false;
  OnChangeSceneEnd = nullptr;
  OnBack = nullptr;
  m_Alive.reset();
  DeckEditController::OnDestroy();
}

void DeckConfirmController::Update() {
  if (!m_Refreshing) return;
  m_RefreshElapsed += Engine::Time::deltaTime();
  if (m_RefreshElapsed < kBoostRefreshSeconds) return;
  m_RefreshElapsed = 0.0f;
  SetStaminaBoostUseNumText();
}

Tarsk::CardIcon* DeckConfirmController::GuestIcon() {
  return Lumeva::Scenes::MemberList::EnsureCardIcon(m_GuestIcon, m_GuestIconTemplate.Get(),
                                                    m_GuestIconRoot ? m_GuestIconRoot.Get() : transform());
}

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
  if (m_GuestSkillName) m_GuestSkillName->SetText(center ? center->Name() : std::string());
  if (m_GuestSkillInfo) m_GuestSkillInfo->SetText(center ? center->DetailText() : std::string());
}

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
  m_IsLiveStart = false;
  m_IsInitialized = true;
  if (Lumeva::LiveUtils::SelectEventStaminaBoost < 1) Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
  if (Tarsk::StaminaUtils::Settings::SelectStaminaBoost < 1) Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  m_Refreshing = true;
  m_RefreshElapsed = 0.0f;
  if (!m_ConfirmWired) {
    m_ConfirmWired = true;
    if (m_UseBoostButton) m_UseBoostButton->SetOnClick(System::Action<>([this] { OpenBoostDialog(); }));
    if (m_UseBoostDialog)
      m_UseBoostDialog->OnDecided = System::Action<std::int32_t, bool>([this](std::int32_t v, bool a) { OnBoostDecided(v, a); });
    if (m_LiveButton) m_LiveButton->SetOnClick(System::Action<>([this] { OnClickLive(); }));
    if (m_OptionButton) m_OptionButton->SetOnClick(System::Action<>([this] { OpenOptions(); }));
    // The guest panel goes back to the guest selection.
    if (m_GuestButton) m_GuestButton->SetOnClick(System::Action<>([this] { OnBack.Call(); }));
  }
  if (m_UseBoostDialog) m_UseBoostDialog->Close();
  // The event is the live's own only once the first-run tutorial is over.
  DeckEditController::Initialized(focusDeckIndex, mainDeckIndex, Tarsk::TutorialController::IsTutorialDone() ? std::move(eventData) : nullptr,
                                  deckEditDataController);
  if (m_MusicStatus) m_MusicStatus->Setup(m_LiveData ? &m_LiveData->MusicMst() : nullptr, m_LiveLevel);
  // A rehearsal costs nothing: no boost to choose.
  if (m_UseBoostButton) m_UseBoostButton->sceneObject()->SetActive(m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
  if (m_StarAssistObj) m_StarAssistObj->SetActive(m_LiveType == Tarsk::LIVE_TYPE::STAR && useStarAssist);
  if (m_AutoPlayButton) {
    m_AutoPlayButton->ChangeValue(false);
    m_AutoPlayButton->SetIsClear(IsClearLive() && m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
    m_AutoPlayButton->SetTicketValue(Tarsk::StaminaUtils::GetHasAutoTicket());
  }
  SetStaminaBoostUseNumText();
}

bool DeckConfirmController::IsClearLive() const { return m_LiveData && m_LiveData->IsClear(m_LiveLevel); }

bool DeckConfirmController::IsAutoPlay() const { return m_AutoPlayButton && m_AutoPlayButton->IsOn(); }

std::int32_t DeckConfirmController::SelectedBoost() const {
  return m_LiveData && m_LiveData->IsEventLive() ? Lumeva::LiveUtils::SelectEventStaminaBoost
                                                 : Tarsk::StaminaUtils::Settings::SelectStaminaBoost;
}

// --- the shown deck --------------------------------------------------------------------------

void DeckConfirmController::SetupDeckStatus() {
  if (!DeckStatus()) return;
  std::vector<const Tarsk::CardData*> cards;
  for (const auto& card : DeckCards()) cards.push_back(card.get());
  DeckStatus()->Setup(cards, m_LiveData ? m_LiveData->LiveId() : 0, m_GuestCard.get(), m_EventData.get(),
                      Tarsk::EVENT_TYPE::ICON_COLLECTION);
}

void DeckConfirmController::OnDeckSet(int) {
  const bool empty = IsEmptyDeck();
  if (m_LiveButton) {
    m_LiveButton->SetEnable(!empty);
    m_LiveButton->SetGrayout(empty);
  }
  if (Engine::SceneObject* warning = LiveStartWarning()) warning->SetActive(empty);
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
  if (m_StaminaText)
    m_StaminaText->SetText(std::to_string(Tarsk::MngStaminaData::Stamina()) + "/" + std::to_string(Tarsk::MngStaminaData::MaxStamina()));
}

void DeckConfirmController::SetStaminaBoostUseNumText() {
  if (!m_IsInitialized) return;
  RefreshStamina();
  if (m_IsLiveStart) return;
  const auto row = Tarsk::LiveBoostMstTable::Get(SelectedBoost());
  std::int32_t cost = row ? row->Lp() : 0;
  if (m_LiveData && m_LiveData->IsCampaign()) cost = Tarsk::StaminaUtils::GetCampaignStaminaValue(cost);
  if (m_UseBoostButton) m_UseBoostButton->SetBoostValue(cost);
}

void DeckConfirmController::OpenBoostDialog() {
  if (!m_UseBoostDialog) return;
  m_UseBoostDialog->Open(SelectedBoost(), IsAutoPlay(), IsClearLive(), Tarsk::StaminaUtils::GetHasAutoTicket());
}

void DeckConfirmController::OnBoostDecided(std::int32_t value, bool isAuto) {
  if (m_LiveData && m_LiveData->IsEventLive())
    Lumeva::LiveUtils::SelectEventStaminaBoost = value;
  else
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = value;
  if (m_AutoPlayButton) m_AutoPlayButton->ChangeValue(isAuto);
  SetStaminaBoostUseNumText();
}

// --- live start ------------------------------------------------------------------------------

void DeckConfirmController::OnClickLive() {
  if (IsEmptyDeck() || m_IsLiveStart || IsPositionEditing()) return;
  auto lock = Tarsk::InputManager::Lock(this);
  Tarsk::SoundManager::PlaySe(std::string(kLiveStartSe));
  const System::Action<> release([lock] { Tarsk::InputManager::Unlock(lock); });
  if (m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL) return LiveStart(release);
  const bool eventLive = m_LiveData && m_LiveData->IsEventLive();
  Tarsk::TextDialog::Open(this, eventLive ? "GoToEventRehearsalConfirm" : "GoToRehearsalConfirm",
                          {nullptr, System::Action<>([this] {
                             Tarsk::TextDialog::Close();
                             LiveStart(nullptr);
                           })});
  release.Call();
}

void DeckConfirmController::LiveStart(System::Action<> onComplete) {
  const System::Action<> done = Once(std::move(onComplete));
  std::weak_ptr<bool> alive = m_Alive;
  SendUpdateDeck(
      System::Action<>([this, alive, done] {
        if (alive.expired()) return done.Call();
        const DeckEditData* edit = CurrentDeckEditData();
        const Tarsk::DeckData* deck = edit && edit->DeckData ? edit->DeckData.get() : nullptr;
        if (!Lumeva::LiveUtils::CreateUnmatchedLiveConditionList(m_LiveData.get(), deck).empty()) {
          Tarsk::TextDialog::Open(this, "LiveConditionConfirmError", {});
          return done.Call();
        }
        ShowNavigationAndOptionBeforeLive(done, OnChangeSceneEnd);
      }),
      // A refused update has had its message from the transport; the live does not start.
      System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
}

void DeckConfirmController::ShowNavigationAndOptionBeforeLive(System::Action<> onComplete, System::Action<> onShowComplete) {
  const auto use = Tarsk::StaminaUtils::UseStaminaValue(m_LiveType, nullptr, m_LiveData && m_LiveData->IsCampaign());
  m_isStaminaLack = use.lack;
  m_UseStaminaValue = use.boost;
  if (m_isStaminaLack) {
    Tarsk::TextDialog::Open(this, "Error_StaminaShortage", {});
    return onComplete.Call();
  }
  m_IsLiveStart = true;
  onComplete.Call();
  onShowComplete.Call();
}

void DeckConfirmController::CancelLiveStart() {
  m_IsLiveStart = false;
  SetStaminaBoostUseNumText();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DeckConfirmController, Lumeva::Scenes::DeckEdit::DeckEditController,
                                "Tarsk.Scenes.DeckConfirm.DeckConfirmController", m_UseBoostButton, m_UseBoostDialog,
                                m_AutoPlayButton, m_LiveButton, m_OptionButton, m_GuestButton, m_GuestIcon, m_GuestIconTemplate,
                                m_GuestIconRoot, m_GuestSkillName, m_GuestSkillInfo, m_MusicStatus, m_StarAssistObj, m_StaminaText);

}  // namespace Tarsk::Scenes::DeckConfirm
