#include "lumeva/profile/ProfileScene.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/friend/GuestSetting.h"
#include "lumeva/profile/NameInputScene.h"
#include "lumeva/profile/ProfileRules.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Scenes::PlayerProfile::ProfileEdits;
using Tarsk::MngUserData;

namespace {
template <class C>
C* ProfileSceneMake(Engine::Ref<C>& held, const Engine::Ref<Engine::SceneTemplate>& content, Engine::Transform* parent) {
  if (!held && content) held = content->Instantiate(parent)->template GetComponent<C>();
  return held.Get();
}
template <class C>
void ProfileSceneDrop(Engine::Ref<C>& held) {
  if (held) Engine::Object::Destroy(held->sceneObject());
  held = nullptr;
}
}  // namespace

void PlayerProfileScene::ReloadScene(bool isForward, Action onComplete) {
  m_Input = {};
  if (isForward) {
    if (const auto* input = std::any_cast<MyInput>(&InputData())) m_Input = *input;
  } else if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    m_Input = *save;
    m_Input.OpenMoveToTitleList = false;
  }
  ProfileSceneMake(m_Controller, m_ContentTemplate, transform());
  InitPanels();
  onComplete.Call();
}

void PlayerProfileScene::InitPanels() {
  auto* controller = m_Controller.Get();
  if (!controller) return;
  controller->Init(m_Input.FriendUserDetailData.get(), m_Input.FriendCard, m_Input.FriendStatus, m_Input.FriendLastLogin,
                   Scenes::PlayerProfile::ProfileScoreCounts::FromSummary(m_Input.FriendLiveSummary), m_Input.FriendGuestCards);
  controller->OnOpenHighScoreRate = [this] { OpenHighScoreRate(); };
  if (auto* guests = controller->Guests()) {
    guests->OnCardDetail = [this](const std::shared_ptr<const Tarsk::CardData>& card, bool isFriend) {
      if (isFriend)
        PushSceneSingle(Tarsk::SceneType::CardDetailScene,
                        CardDetailSceneInput::CreateMyInputWithUseButton(card, std::nullopt, false, false, true, true, true, true,
                                                                         Tarsk::SceneType::SizeOf, true));
      else
        PushSceneSingle(Tarsk::SceneType::CardDetailScene, CardDetailSceneInput::CreateInput(card, std::nullopt));
    };
    guests->OnEdit = [this](bool isFriend, const Scenes::PlayerProfile::GuestCards& cards) {
      if (isFriend) PushSceneAdditive(Tarsk::SceneType::GuestSettingScene, GuestSettingScene::CreateMyInput(true, cards));
      else PushSceneAdditive(Tarsk::SceneType::GuestSettingScene);
    };
  }
  auto* info = controller->UserInfo();
  if (!info) return;
  info->OnTitleDetail = [this](std::uint32_t titleId) { OpenTitleDetail(titleId); };
  if (m_Input.FriendUserDetailData) return;
  info->OnTitleSelect = [this] { OpenTitleListScene(); };
  info->OnRecommenderSelect = [this] { OpenCardSelect(); };
  info->OnNameChange = [this] { OpenNameInput(); };
  info->OnBirthday = [this] { OpenBirthday(); };
  const auto openCard = [this](const Scenes::PlayerProfile::ProfileCardPtr& card) {
    PushSceneAdditive(Tarsk::SceneType::CardDetailScene, CardDetailSceneInput::CreateInput(card, std::nullopt));
  };
  info->OnCardIconClick = openCard;
  info->OnCardIconLongPress = openCard;
  controller->OnOpenSetting = [this] { OpenSetting(); };
}

void PlayerProfileScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // The wipe the leaving screen prepared opens before the header comes in.
  Engine::Ref<PlayerProfileScene> self(this);
  WipeSystem::Play(Action([self, isForward, onComplete] {
    Tarsk::MainHeader::PlayEnter(true, nullptr);
    onComplete.Call();
    if (self && isForward && self->m_Input.OpenMoveToTitleList) self->OpenTitleListScene();
  }));
}

void PlayerProfileScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "Profile", false, true, false, false, Tarsk::SceneType::SizeOf);
  if (m_Input.FriendUserDetailData) return;  // another player's profile keeps the default back
  Engine::Ref<PlayerProfileScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    auto lock = Tarsk::InputManager::Lock();
    WipeSystem::PreparePlay(Action([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    }));
  }));
}

void PlayerProfileScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  if (ProfileCardSelectScene::Instance()) Tarsk::SceneController::UnloadScene(Tarsk::SceneType::ProfileCardSelectScene);
  ProfileSceneDrop(m_TitleList);
  Tarsk::MainHeader::PlayExit(isForward, nullptr);
  onComplete.Call();
}

void PlayerProfileScene::ExitScene(bool, Action onComplete) {
  // An edited comment is saved on the way out; the placeholder never is.
  auto* info = m_Controller ? m_Controller->UserInfo() : nullptr;
  if (!info) return onComplete.Call();
  info->UpdateComment([onComplete] { onComplete.Call(); });
}

void PlayerProfileScene::OpenTitleListScene() {
  auto* list = ProfileSceneMake(m_TitleList, m_TitleListTemplate, transform());
  if (!list) return;
  list->sceneObject()->SetActive(true);
  std::vector<Scenes::TitleList::TitlePtr> all;
  std::shared_ptr<const Tarsk::UserData> other = m_Input.FriendUserDetailData;
  if (other) {
    for (const auto& t : other->Titles()) all.push_back(t);
  } else {
    for (const auto& t : Tarsk::MngTitleData::TitleDataList()) all.push_back(t);
  }
  // The list names itself in the header while it is open.
  Tarsk::MainHeader::SetTitle("TitleListView");
  list->OnClose = [this] { CloseTitleListScene(); };
  list->Create(std::move(all), other ? (other->Titles()[0] ? other->Titles()[0]->TitleId() : 0) : MngUserData::TitleId());
}

void PlayerProfileScene::CloseTitleListScene() {
  ProfileSceneDrop(m_TitleList);
  if (m_Controller && m_Controller->UserInfo()) m_Controller->UserInfo()->UpdateTitle();
  SetMainHeader();
}

void PlayerProfileScene::OpenCardSelect() {
  // The current favourite: the owned card of the favourite id in the favourite look, else the
  // first owned card unevolved.
  std::uint32_t cardId = MngUserData::FavoriteMasterCardId();
  bool evolved = MngUserData::FavoriteCardEvolve();
  const auto& owned = Tarsk::MngCardData::CardDataList();
  const bool held = std::any_of(owned.begin(), owned.end(), [cardId](const auto& card) { return card && card->CardId() == cardId; });
  if (!held) {
    cardId = owned.empty() || !*owned.begin() ? 0 : (*owned.begin())->CardId();
    evolved = false;
  }
  Engine::Ref<PlayerProfileScene> self(this);
  ProfileCardSelectScene::Open(
      cardId, evolved,
      [self, cardId, evolved](std::uint32_t chosen, bool chosenEvolved) {
        ProfileCardSelectScene::Close();
        if (!self) return;
        self->SetMainHeader();
        Tarsk::MainHeader::PlayEnter(true, nullptr);
        // The same card in the same look sends nothing; the overlay stays loaded until the
        // profile is left.
        if (chosen == cardId && chosenEvolved == evolved) return;
        const std::uint64_t before = cardId;
        ProfileEdits::SendFavoriteCard(chosen, chosenEvolved, [self, before](bool accepted) {
          Tarsk::SceneController::UnloadScene(Tarsk::SceneType::ProfileCardSelectScene);
          if (!self || !accepted) return;
          Tarsk::MngSaveData::CardSaveData().BeforeRecommendId(before);
          Tarsk::MngSaveData::CardSaveData().Save();
          self->InitPanels();
        });
      },
      Action([self] {
        Tarsk::SceneController::UnloadScene(Tarsk::SceneType::ProfileCardSelectScene);
        if (!self) return;
        self->SetMainHeader();
        Tarsk::MainHeader::PlayEnter(true, nullptr);
      }));
}

void PlayerProfileScene::OpenNameInput() {
  Engine::Ref<PlayerProfileScene> self(this);
  NameInputScene::Open(
      false,
      [self](const std::string& name, System::Action<> onSuccess, System::Action<> onCancel) {
        const std::string comment = self && self->m_Controller && self->m_Controller->UserInfo() ? self->m_Controller->UserInfo()->CurrentComment() : MngUserData::Comment();
        ProfileEdits::SendName(name, comment, [self, name, onSuccess, onCancel](bool accepted) {
          if (!accepted) return onCancel.Call();
          if (self && self->m_Controller && self->m_Controller->UserInfo()) self->m_Controller->UserInfo()->ShowName(name);
          onSuccess.Call();
        });
      },
      nullptr, nullptr);
}

void PlayerProfileScene::OpenBirthday() {
  auto* dialog = ProfileSceneMake(m_Birthday, m_BirthdayTemplate, transform());
  if (!dialog) return;
  Engine::Ref<PlayerProfileScene> self(this);
  dialog->Open(true, [self](int month, int day) {
    ProfileEdits::SendBirthday(month, day, [self, month, day](bool accepted) {
      if (!accepted || !self || !self->m_Controller || !self->m_Controller->UserInfo()) return;
      self->m_Controller->UserInfo()->ShowBirthday(Scenes::PlayerProfile::BirthdayDisplay(Scenes::PlayerProfile::BirthdayToSend(month, day)));
    });
  }, nullptr);
}

void PlayerProfileScene::OpenSetting() {
  auto* dialog = ProfileSceneMake(m_OpenSetting, m_OpenSettingTemplate, transform());
  if (!dialog) return;
  dialog->Init();
  dialog->Open();
}

void PlayerProfileScene::OpenHighScoreRate() {
  auto* dialog = ProfileSceneMake(m_HighScoreRate, m_HighScoreRateTemplate, transform());
  if (!dialog) return;
  if (m_Input.FriendUserDetailData) {
    dialog->Init(m_Input.FriendHighScoreRate);
  } else {
    dialog->Init();
  }
  dialog->Open();
}

void PlayerProfileScene::OpenTitleDetail(std::uint32_t titleId) {
  const auto title = Tarsk::TitleMstTable::Get(titleId);
  if (!title || !ProfileSceneMake(m_TitleDetail, m_TitleDetailTemplate, transform())) return;
  TitleDetailDialog::OpenScene(title);
}

LUMEVA_COMPONENT_DEFINE(PlayerProfileScene, "Lumeva.PlayerProfileScene", m_ContentTemplate, m_TitleListTemplate, m_BirthdayTemplate, m_OpenSettingTemplate, m_HighScoreRateTemplate, m_TitleDetailTemplate);
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendProfileScene, PlayerProfileScene, "Lumeva.FriendProfileScene");

}  // namespace Lumeva
