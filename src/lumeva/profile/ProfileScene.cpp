/*
 * Drives the profile screen through its scene steps: ReloadScene takes the input and builds the
 * content, PostEnterScene plays the entry behind the wipe, and ExitScene saves the comment before
 * the menu leaves. m_Input is the state the steps share, and a filled FriendUserDetailData in it
 * marks another player's profile, which gets fewer buttons and the default back action. InitPanels
 * binds the panels' callbacks to the Open methods, and runs again on each reload because ExitScene
 * ends the panels. Asynchronous callbacks hold an Engine::Ref to the screen and test it, since the
 * screen may be gone when they run.
 */
#include "lumeva/profile/ProfileScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/friend/GuestSetting.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/profile/NameInputScene.h"
#include "lumeva/profile/TitleListScene.h"
#include "lumeva/profile/ProfileRules.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Scenes::PlayerProfile::ProfileEdits;
using Tarsk::MngUserData;

namespace {
// Creates the content or a dialog on first use and hands out the held one afterwards. The result
// is null when no template is set or its root lacks the component, so callers test it before use.
template <class C>
C* ProfileSceneMake(Engine::Ref<C>& held, const Engine::Ref<Engine::SceneTemplate>& content, Engine::Transform* parent) {
  if (!held && content) held = content->Instantiate(parent)->template GetComponent<C>();
  return held.Get();
}
// The states of the screen's animator.
constexpr int kAnimatorIn = 0, kAnimatorOut = 1;
}  // namespace

void PlayerProfileScene::ReloadScene(bool isForward, Action onComplete) {
  // Starts from an empty input, so data of an unexpected type, for which the any_cast gives null,
  // leaves an own profile instead of the previous player's.
  m_Input = {};
  if (isForward) {
    if (const auto* input = std::any_cast<MyInput>(&InputData())) m_Input = *input;
  } else if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    m_Input = *save;
    // The request to open the title list holds for the first entry; kept in the save, it would
    // still be set on coming back.
    m_Input.OpenMoveToTitleList = false;
    // A screen pushed over the profile may have changed the friendship.
    if (m_Input.FriendUserDetailData) m_Input.FriendStatus = Tarsk::MngFriendData::GetFriendStatusFromUserId(m_Input.FriendUserDetailData->UserId());
  }
  // The content is instantiated once. Later reloads keep it along with its tween and animator, and
  // just bind the panels anew.
  if (!m_Controller && m_ContentTemplate)
    if (auto* content = ProfileSceneMake(m_Controller, m_ContentTemplate, transform())) {
      m_MenuTween = content->GetComponent<Tarsk::MenuTween>();
      m_AnimatorPlayer = content->GetComponent<Tarsk::AnimatorPlayerLite>();
    }
  InitPanels();
  // The menu waits in its entry pose and the animator at the start of its entry.
  if (m_MenuTween) m_MenuTween->Prepare(isForward);
  if (m_AnimatorPlayer) {
    // Play followed by Pause holds the entry at its first frame until PostEnterScene resumes it
    // after the wipe.
    m_AnimatorPlayer->Play(kAnimatorIn);
    m_AnimatorPlayer->Pause();
  }
  // The completion goes to the movie's stop instead of being called here, so loading ends through
  // that call.
  CommonBgMovieScene::Stop(std::move(onComplete));
}

// The direction is ignored: the home theme is asked for on coming back as well as on a first
// entry.
void PlayerProfileScene::EnterScene(bool, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  onComplete.Call();
}

// Hands the input to the panels and binds their callbacks. It is also called after a new favourite
// card is accepted, to show that card, so it must stay repeatable. The callbacks capture the plain
// this pointer, and ExitScene drops them by ending the controller.
void PlayerProfileScene::InitPanels() {
  auto* controller = m_Controller.Get();
  if (!controller) return;
  controller->Init(m_Input.FriendUserDetailData.get(), m_Input.FriendCard, m_Input.FriendStatus, m_Input.FriendLastLogin,
                   Scenes::PlayerProfile::ProfileScoreCounts::FromSummary(m_Input.FriendLiveSummary), m_Input.FriendGuestCards);
  controller->OnOpenHighScoreRate = [this] { OpenHighScoreRate(); };
  // The rate the button opens: another player's from his record, the own one from the lives.
  controller->SetHighScoreRate(m_Input.FriendUserDetailData
                                   ? m_Input.FriendHighScoreRate.rate
                                   : Tarsk::HighScoreRateUtils::GetTotalHighScoreRate(Scenes::PlayerProfile::CreateOwnHighScoreRateDataList()));
  if (auto* guests = controller->Guests()) {
    // A friend's card and an own card open the same detail scene with different inputs. Both are
    // pushed as single scenes, unlike the favourite card below, which is pushed additively.
    guests->OnCardDetail = [this](const std::shared_ptr<const Tarsk::CardData>& card, bool isFriend) {
      if (isFriend)
        PushSceneSingle(Tarsk::SceneType::CardDetailScene,
                        CardDetailSceneInput::CreateMyInputWithUseButton(card, std::nullopt, false, false, true, true, true, true,
                                                                         Tarsk::SceneType::SizeOf, true));
      else
        PushSceneSingle(Tarsk::SceneType::CardDetailScene, CardDetailSceneInput::CreateInput(card, std::nullopt));
    };
    guests->OnEdit = [this](bool isFriend, const Scenes::PlayerProfile::GuestCards& cards) {
      // Another player's guest cards have to travel with the push, while the own settings scene is
      // opened without input.
      if (isFriend) PushSceneAdditive(Tarsk::SceneType::GuestSettingScene, GuestSettingScene::CreateMyInput(true, cards));
      else PushSceneAdditive(Tarsk::SceneType::GuestSettingScene);
    };
  }
  auto* info = controller->UserInfo();
  if (!info) return;
  info->OnTitleDetail = [this](std::uint32_t titleId) { OpenTitleDetail(titleId); };
  // Everything bound after this line edits or opens own data. For another player just the title
  // detail, the rate and the guest callbacks bound above remain.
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
  // The wipe the leaving screen prepared opens; then the menu and the header come in, and the
  // first of the two to end passes the entry.
  Engine::Ref<PlayerProfileScene> self(this);
  WipeSystem::Play(Action([self, isForward, onComplete] {
    // Menu tween and header both receive the same completion. The shared flag lets the first one
    // through and swallows the second, so onComplete runs once; with no menu tween the header
    // alone ends the entry.
    auto entered = std::make_shared<bool>(false);
    const Action once([self, isForward, onComplete, entered] {
      if (std::exchange(*entered, true)) return;
      onComplete.Call();
      // Opens the list after the entry has been reported complete, and not on the way back.
      if (self && isForward && self->m_Input.OpenMoveToTitleList) self->OpenTitleListScene();
    });
    if (self && self->m_AnimatorPlayer) self->m_AnimatorPlayer->Resume();
    if (self && self->m_MenuTween) self->m_MenuTween->Enter(isForward, once);
    Tarsk::MainHeader::PlayEnter(isForward, once);
  }));
}

// Besides the entry, the overlays' close paths call this to put the profile's own title and back
// action back in place of theirs.
void PlayerProfileScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "Profile", false, true, false, false, Tarsk::SceneType::SizeOf);
  if (m_Input.FriendUserDetailData) return;  // another player's profile keeps the default back
  Engine::Ref<PlayerProfileScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    // Input stays locked while the wipe is being prepared, so a second tap can't ask for another
    // pop. The lock is released before the test of self, so it is freed even when the screen has
    // gone.
    auto lock = Tarsk::InputManager::Lock();
    WipeSystem::PreparePlay(Action([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    }));
  }));
}

void PlayerProfileScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  // The card selection and the title list live in scenes of their own, so leaving the profile
  // would not take them along; each is unloaded here if it is still there.
  if (ProfileCardSelectScene::Instance()) Tarsk::SceneController::UnloadScene(Tarsk::SceneType::ProfileCardSelectScene);
  if (TitleListScene::IsExists()) Tarsk::SceneController::UnloadScene(Tarsk::SceneType::TitleListScene);
  Tarsk::MainHeader::PlayExit(isForward, nullptr);
  onComplete.Call();
}

// The steps are chained: animator exit, comment save, menu exit, end of the panels, onComplete.
// Without a user panel the save is skipped, and without a menu tween the end follows at once.
void PlayerProfileScene::ExitScene(bool isForward, Action onComplete) {
  if (m_AnimatorPlayer) m_AnimatorPlayer->Play(kAnimatorOut);
  // An edited comment is saved on the way out (the placeholder never is); then the menu goes.
  Engine::Ref<PlayerProfileScene> self(this);
  const Action leave([self, isForward, onComplete] {
    // The panels let go of the screen once the menu has gone.
    const Action end([self, onComplete] {
      // Ending the panels earlier would take their callbacks away while the menu is still on
      // screen.
      if (self && self->m_Controller) self->m_Controller->End();
      onComplete.Call();
    });
    if (self && self->m_MenuTween) return self->m_MenuTween->Exit(isForward, end);
    end.Call();
  });
  auto* info = m_Controller ? m_Controller->UserInfo() : nullptr;
  if (!info) return leave.Call();
  // Leaving waits for this callback, so a save that shows a dialog holds the screen until the
  // dialog is answered.
  info->UpdateComment([leave] { leave.Call(); });
}

Scenes::TitleList::TitleListController* PlayerProfileScene::TitleList() const {
  auto* scene = TitleListScene::Instance();
  // A list scene may be loaded while its controller is missing or hidden; both count as closed.
  return scene && scene->Controller() && scene->Controller()->sceneObject()->activeInHierarchy() ? scene->Controller() : nullptr;
}

void PlayerProfileScene::OpenTitleListScene() {
  // The list's scene sets the header up: it names the list, and its back closes the list
  // (as a new main title does) without leaving the profile.
  Engine::Ref<PlayerProfileScene> self(this);
  TitleListScene::Open(m_Input.FriendUserDetailData, Action([self] {
                         if (self) self->CloseTitleListScene();
                       }));
}

void PlayerProfileScene::CloseTitleListScene() {
  if (!TitleListScene::IsExists()) return;
  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::TitleListScene);
  // The main title may have changed in the list, so the panel's title is refreshed before the
  // header is restored.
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
    // With no usable owned card the id becomes 0, and the selection opens on that.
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
          // The overlay is unloaded whether or not the server accepted; the previous id is saved
          // and the panels are redrawn after an acceptance alone.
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
        // SendName takes name and comment together, so the comment currently in the panel goes
        // along, or the stored one when the panel is gone.
        const std::string comment = self && self->m_Controller && self->m_Controller->UserInfo() ? self->m_Controller->UserInfo()->CurrentComment() : MngUserData::Comment();
        ProfileEdits::SendName(name, comment, [self, name, onSuccess, onCancel](bool accepted) {
          // A refusal goes back through onCancel; the panel shows the new name only once it is
          // accepted.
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
      // Goes through the sent form to get the shown one: month 4 and day 12 become "0412" and then
      // "04/12".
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
  // Another player's entries come from the record in the input; the Init without arguments is for
  // the own ones.
  if (m_Input.FriendUserDetailData) {
    dialog->Init(m_Input.FriendHighScoreRate);
  } else {
    dialog->Init();
  }
  dialog->Open();
}

void PlayerProfileScene::OpenTitleDetail(std::uint32_t titleId) {
  const auto title = Tarsk::TitleMstTable::Get(titleId);
  // The detail dialog is opened through a static call, so its instance is made first. An unknown
  // title id, such as 0 for no title, opens nothing.
  if (!title || !ProfileSceneMake(m_TitleDetail, m_TitleDetailTemplate, transform())) return;
  TitleDetailDialog::OpenScene(title);
}

LUMEVA_COMPONENT_DEFINE(PlayerProfileScene, "Lumeva.PlayerProfileScene", m_ContentTemplate, m_BirthdayTemplate, m_OpenSettingTemplate, m_HighScoreRateTemplate, m_TitleDetailTemplate);
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendProfileScene, PlayerProfileScene, "Lumeva.FriendProfileScene");

}  // namespace Lumeva
