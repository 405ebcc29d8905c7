#include "lumeva/deckconfirm/DeckConfirmController.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "lumeva/live/LiveUtils.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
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
  OnSceneTransition = nullptr;
  m_Alive.reset();
}

void DeckConfirmController::Update() {
  if (!m_Refreshing) return;
  m_RefreshElapsed += Engine::Time::deltaTime();
  if (m_RefreshElapsed < kBoostRefreshSeconds) return;
  m_RefreshElapsed = 0.0f;
  SetStaminaBoostUseNumText();
}

void DeckConfirmController::Initialized(int focusDeckIndex, int mainDeckIndex, std::shared_ptr<const Tarsk::LiveData> liveData,
                                        Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue, Tarsk::LIVE_LEVEL liveLevel,
                                        const DeckEditDataController* deckEditDataController, std::uint32_t recommendId) {
  m_LiveData = std::move(liveData);
  m_LiveType = liveType;
  m_LiveTypeValue = liveTypeValue;
  m_LiveLevel = liveLevel;
  m_RecommendId = recommendId;
  m_CurrentMainDeck = mainDeckIndex;
  m_CurrentFocusDeckIndex = focusDeckIndex;
  m_IsLiveStart = false;
  m_IsInitialized = true;
  if (Lumeva::LiveUtils::SelectEventStaminaBoost < 1) Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
  if (Tarsk::StaminaUtils::Settings::SelectStaminaBoost < 1) Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  m_Refreshing = true;
  m_RefreshElapsed = 0.0f;
  if (deckEditDataController)
    m_DeckEditDataController.Init(*deckEditDataController);
  else
    m_DeckEditDataController.Init();

  if (m_UseBoostButton) {
    m_UseBoostButton->SetOnClick(System::Action<>([this] { OpenBoostDialog(); }));
    // A rehearsal costs nothing: no boost to choose.
    m_UseBoostButton->sceneObject()->SetActive(m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
  }
  if (m_UseBoostDialog) {
    m_UseBoostDialog->OnDecided = System::Action<std::int32_t, bool>([this](std::int32_t v, bool a) { OnBoostDecided(v, a); });
    m_UseBoostDialog->Close();
  }
  if (m_LiveButton) m_LiveButton->SetOnClick(System::Action<>([this] { OnClickLive(); }));
  if (m_LeftArrowButton) m_LeftArrowButton->SetOnClick(System::Action<>([this] { Page(-1); }));
  if (m_RightArrowButton) m_RightArrowButton->SetOnClick(System::Action<>([this] { Page(1); }));
  if (m_GuestButton) m_GuestButton->SetOnClick(System::Action<>([this] { OnBack.Call(); }));
  if (m_EditButton) m_EditButton->SetOnClick(System::Action<>([this] { OpenMemberSelect(); }));
  if (m_LiveStartWarningObj) m_LiveStartWarningObj->SetActive(false);
  if (m_MusicStatus) m_MusicStatus->Setup(m_LiveData ? &m_LiveData->MusicMst() : nullptr, m_LiveLevel);
  if (m_PageMarker) {
    m_PageMarker->CreatePageMarker(m_CurrentFocusDeckIndex, static_cast<int>(m_DeckEditDataController.Count()));
    m_PageMarker->OnClickPageMarkerItem = System::Action<int>([this](int i) { SelectPage(i); });
  }
  if (m_AutoPlayButton) {
    m_AutoPlayButton->ChangeValue(false);
    m_AutoPlayButton->SetIsClear(IsClearLive() && m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL);
    m_AutoPlayButton->SetTicketValue(Tarsk::StaminaUtils::GetHasAutoTicket());
  }
  UpdateDeck(m_CurrentFocusDeckIndex);
  SetStaminaBoostUseNumText();
  SetMainDeck();
}

bool DeckConfirmController::IsClearLive() const { return m_LiveData && m_LiveData->IsClear(m_LiveLevel); }

bool DeckConfirmController::IsAutoPlay() const { return m_AutoPlayButton && m_AutoPlayButton->IsOn(); }

std::uint32_t DeckConfirmController::DeckSlotNo() const {
  return m_CurrentDeckEditData && m_CurrentDeckEditData->DeckData ? m_CurrentDeckEditData->DeckData->Slot() : 0;
}

std::int32_t DeckConfirmController::SelectedBoost() const {
  return m_LiveData && m_LiveData->IsEventLive() ? Lumeva::LiveUtils::SelectEventStaminaBoost
                                                 : Tarsk::StaminaUtils::Settings::SelectStaminaBoost;
}

// --- pages -----------------------------------------------------------------------------------

void DeckConfirmController::Page(int d) {
  const int n = static_cast<int>(m_DeckEditDataController.Count());
  if (n < 1) return;
  SelectPage(m_CurrentFocusDeckIndex + d);
}

void DeckConfirmController::SelectPage(int index) {
  const int n = static_cast<int>(m_DeckEditDataController.Count());
  if (n < 1) return;
  const int page = ((index % n) + n) % n;
  if (page == m_CurrentFocusDeckIndex) return;
  m_CurrentFocusDeckIndex = page;
  UpdateDeck(page);
}

void DeckConfirmController::UpdateDeck(int index) {
  SetDeck(index);
  if (m_PageMarker) m_PageMarker->SetMarker(index);
  const int last = static_cast<int>(m_DeckEditDataController.Count()) - 1;
  if (m_LeftArrowButton) m_LeftArrowButton->sceneObject()->SetActive(index != 0);
  if (m_RightArrowButton) m_RightArrowButton->sceneObject()->SetActive(index != last);
  SetMainDeck();
}

void DeckConfirmController::SetDeck(int index) {
  m_DeckCardDataList.clear();
  m_IsEmptyDeck = false;
  m_CurrentDeckEditData = m_DeckEditDataController.GetDeckEditDataByPos(index);
  std::vector<const Tarsk::CardData*> cards;
  if (m_CurrentDeckEditData) {
    m_CurrentDeckEditData->AfterLeaderPos = Tarsk::DeckData::LeaderPos;
    const auto& ids = m_CurrentDeckEditData->AfterMainCardIdList;
    for (std::size_t pos = 0; pos < DeckEditDataController::kMainCards; ++pos) {
      const std::uint64_t id = pos < ids.size() ? ids[pos] : 0;
      auto card = id != 0 ? Tarsk::MngCardData::GetCardDataByUniqueId(id) : nullptr;
      if (!card) m_IsEmptyDeck = true;
      cards.push_back(card.get());
      m_DeckCardDataList.push_back(std::move(card));
    }
  } else {
    m_IsEmptyDeck = true;
  }
  if (m_DeckStatus) m_DeckStatus->Setup(cards, m_LiveData ? m_LiveData->LiveId() : 0);
  if (m_LiveButton) {
    m_LiveButton->SetEnable(!m_IsEmptyDeck);
    m_LiveButton->SetGrayout(m_IsEmptyDeck);
  }
  if (m_LiveStartWarningObj) m_LiveStartWarningObj->SetActive(m_IsEmptyDeck);
  if (m_DeckNameText)
    m_DeckNameText->SetText(m_CurrentDeckEditData && m_CurrentDeckEditData->DeckData ? m_CurrentDeckEditData->DeckData->Name()
                                                                                     : std::string());
}

void DeckConfirmController::SetMainDeck() {
  if (m_PageMarker) m_PageMarker->SetMainDeck(m_CurrentMainDeck);
  if (m_MaindeckObj) m_MaindeckObj->SetActive(m_CurrentFocusDeckIndex == m_CurrentMainDeck);
}

void DeckConfirmController::SwapPositions(int left, int right) {
  if (!m_CurrentDeckEditData) return;
  auto& ids = m_CurrentDeckEditData->AfterMainCardIdList;
  if (left < 0 || right < 0 || left >= static_cast<int>(ids.size()) || right >= static_cast<int>(ids.size())) return;
  std::swap(ids[static_cast<std::size_t>(left)], ids[static_cast<std::size_t>(right)]);
  SetDeck(m_CurrentFocusDeckIndex);
}

void DeckConfirmController::OpenMemberSelect() {
  if (!m_CurrentDeckEditData || m_IsLiveStart) return;
  Lumeva::Scenes::DeckEdit::DeckCharaSelectSceneInput input;
  input.CurrentDeckEditData = m_DeckEditDataController.GetDeckEditDataPtr(m_CurrentFocusDeckIndex);
  input.DeckCardDataList = m_DeckCardDataList;
  input.DeckCardDataList.resize(DeckEditDataController::kMainCards + DeckEditDataController::kSupportCards);
  input.CurrentDeckIndex = m_CurrentFocusDeckIndex + 1;
  input.MultiMode = true;
  OnSceneTransition.Call(Tarsk::SceneType::DeckCharaSelectScene, std::any(std::move(input)));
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

void DeckConfirmController::SendUpdateDeck(System::Action<> onComplete, System::Action<Tarsk::RESULT_CODE> onError) {
  m_DeckEditDataController.UpdateChangedDeck(std::move(onComplete), std::move(onError));
}

void DeckConfirmController::OnClickLive() {
  if (m_IsEmptyDeck || m_IsLiveStart) return;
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
        const Tarsk::DeckData* deck =
            m_CurrentDeckEditData && m_CurrentDeckEditData->DeckData ? m_CurrentDeckEditData->DeckData.get() : nullptr;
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

LUMEVA_COMPONENT_DEFINE(DeckConfirmController, "Tarsk.Scenes.DeckConfirm.DeckConfirmController", m_PageMarker, m_UseBoostButton,
                        m_UseBoostDialog, m_AutoPlayButton, m_LiveButton, m_LeftArrowButton, m_RightArrowButton, m_GuestButton,
                        m_EditButton,
                        m_DeckStatus, m_MusicStatus, m_LiveStartWarningObj, m_MaindeckObj, m_DeckNameText, m_StaminaText);

}  // namespace Tarsk::Scenes::DeckConfirm
