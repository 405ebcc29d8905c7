/*
 * Drives the two guest card screens through reload, entry and exit. ReloadScene fills the views
 * and leaves menu and animator held in their entry pose; EnterScene and PostEnterScene then
 * release them, so a reload has to come first. The setting screen hands the select screen only a
 * card type. The choice comes back through the user data, which the setting screen reads again on
 * reload, and not as a result. Within the select screen, sort changes and direction changes end in
 * SetScroll, which rebuilds the card list that the cells read by index.
 */
#include "lumeva/friend/GuestSetting.h"

#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/SortMenuButtons.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/ids/MovieKey.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

using Tarsk::CARD_TYPE;
using Action = System::Action<>;

namespace {

// The position is the panel index, so this order must match the cards array in ReloadScene and
// CardDatas in the friend input. Panel 1, for example, shows the pure card, and its change button
// opens the selection with PURE.
constexpr CARD_TYPE kGuestCardTypes[3] = {CARD_TYPE::SMILE, CARD_TYPE::PURE, CARD_TYPE::COOL};

// The screens' animator: state 0 the entry, 1 the exit.
constexpr int kGuestAnimIn = 0, kGuestAnimOut = 1;

// The menu in its entry pose and the animator held at the start of its entry.
void HoldEntry(Tarsk::MenuTween* tween, Tarsk::AnimatorPlayerLite* animator, bool isForward) {
  if (tween) tween->PrepareEnter(isForward);
  if (!animator) return;
  animator->Play(kGuestAnimIn);
  // Pausing right after Play keeps the entry from running before the header comes in; PlayEntry
  // resumes it from here.
  animator->Pause();
}

// The home music, then the menu comes in.
void PlayHomeBgm(Tarsk::MenuTween* tween, bool isForward, System::Action<> onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  // A screen without a tween still has to report its entry as done, so the completion is called at
  // once.
  if (!tween) return onComplete.Call();
  tween->Enter(isForward, std::move(onComplete));
}

// The header comes in while the wipe opens; the animator goes on with its entry at once.
void PlayEntry(Tarsk::AnimatorPlayerLite* animator, bool isForward, System::Action<> onComplete) {
  WipeSystem::PlayAlongside([isForward](Action done) { Tarsk::MainHeader::PlayEnter(isForward, done); }, std::move(onComplete));
  if (animator) animator->Resume();
}

void PlayExit(Tarsk::MenuTween* tween, bool isForward, System::Action<> onComplete) {
  if (!tween) return onComplete.Call();
  tween->Exit(isForward, std::move(onComplete));
}

void PushCardDetail(Tarsk::SceneBase* scene, const GuestCardPtr& card, bool isFriend) {
  // A panel that has not shown a card yet holds a null one, and a long press on it then opens
  // nothing.
  if (scene && card) scene->PushSceneAdditive(Tarsk::SceneType::CardDetailScene, CardDetailSceneInput::CreateMyInputFriend(card, isFriend));
}

}  // namespace

bool GuestCardView::Show(const GuestCardPtr& card) {
  // The test comes before any assignment, so a refused card leaves m_Card, icon and labels
  // together on the previous card.
  if (!card || !card->CenterSkill()) return false;
  m_Card = card;
  if (m_Icon) {
    m_Icon->SetVisibility(Lumeva::UI::CharaImageIcon::Visibility::All);
    m_Icon->Initialize(*card, nullptr);
  }
  if (m_SkillName) m_SkillName->SetText(card->CenterSkill()->Name());
  if (m_SkillText) m_SkillText->SetText(card->CenterSkill()->DetailText());
  return true;
}

// ---- guest settings ----

void GuestSettingScene::ReloadScene(bool isForward, Action onComplete) {
  std::array<GuestCardPtr, 3> cards;
  // The pointer form of any_cast gives null for empty input or another type instead of throwing,
  // so opening without input is an ordinary case.
  const auto* input = std::any_cast<MyInput>(&InputData());
  // Must be set before the panels are filled, because InitializePanel reads it. An input whose
  // flag is false counts as the player's own view, and its CardDatas are ignored.
  m_IsFriend = input && input->FriendFlag;
  if (m_IsFriend) {
    cards = input->CardDatas;
  } else {
    const Tarsk::UserData& user = Tarsk::MngUserData::UserData();
    // Looked up on each run, so a card saved on the select screen appears after the next reload.
    cards = {Tarsk::MngCardData::GetCardDataById(user.SmileFavoriteMasterCardId()),
             Tarsk::MngCardData::GetCardDataById(user.PureFavoriteMasterCardId()),
             Tarsk::MngCardData::GetCardDataById(user.CoolFavoriteMasterCardId())};
  }
  for (int i = 0; i < 3; ++i) InitializePanel(i, cards[static_cast<std::size_t>(i)]);
  // The background movie fades in only on a return that no wipe covers.
  CommonBgMovieScene::PlayKey(std::string(Tarsk::MovieKey::Common_Friend), nullptr, !isForward && !WipeSystem::IsActive());
  HoldEntry(m_MenuTween.Get(), m_AnimatorPlayer.Get(), isForward);
  onComplete.Call();
}

void GuestSettingScene::EnterScene(bool isForward, Action onComplete) { PlayHomeBgm(m_MenuTween.Get(), isForward, std::move(onComplete)); }
void GuestSettingScene::ExitScene(bool isForward, Action onComplete) { PlayExit(m_MenuTween.Get(), isForward, std::move(onComplete)); }

// Fills one panel and binds its buttons for the current mode. The index must be 0 to 2: it goes
// straight into kGuestCardTypes, while the Panel and button accessors check their range and return
// null for a missing entry.
void GuestSettingScene::InitializePanel(int index, const GuestCardPtr& card) {
  if (auto* panel = Panel(index)) panel->Show(card);
  Engine::Ref<GuestSettingScene> self(this);
  const CARD_TYPE type = kGuestCardTypes[index];
  // Shared by the change button and a tap on the card itself, so in the player's own view both
  // open the selection for this type.
  const Action change([self, type] {
    if (self) self->PushSceneAdditive(Tarsk::SceneType::GuestCardSelectScene, GuestCardSelectScene::CreateMyInput(type));
  });
  if (auto* button = ChangeButton(index)) {
    button->sceneObject()->SetActive(!m_IsFriend);
    button->SetOnClick(change);
  }
  if (auto* button = CardButton(index)) {
    // Another player's card gets an empty action, so a tap does nothing while the long press below
    // still opens the detail.
    button->SetOnClick(m_IsFriend ? Action([] {}) : change);
    const bool isFriend = m_IsFriend;
    button->SetOnLongPress(Action([self, index, isFriend] {
      // The panel is asked for its card at the moment of the press, so the detail shows what the
      // panel holds then, while isFriend keeps its value from the binding.
      if (self && self->Panel(index)) PushCardDetail(self.Get(), self->Panel(index)->Card(), isFriend);
    }));
  }
}

void GuestSettingScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "FriendGestDetail", true, true, false, false, Tarsk::SceneType::SizeOf);
}

void GuestSettingScene::PostEnterScene(bool isForward, Action onComplete) {
  // The header's content is set before PlayEntry brings the header in.
  SetMainHeader();
  PlayEntry(m_AnimatorPlayer.Get(), isForward, std::move(onComplete));
}

void GuestSettingScene::PreExitScene(bool isForward, Action onComplete) {
  // The exit animation is only started here. onComplete goes to the header alone, so nothing waits
  // for the animator to finish.
  if (m_AnimatorPlayer) m_AnimatorPlayer->Play(kGuestAnimOut);
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void GuestSettingScene::DoOnDestroy() {
  // Another screen object may have registered itself in DoAwake before this one is destroyed;
  // clearing without the comparison would drop that newer instance.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// ---- guest card select ----

void GuestCardSelectScrollCell::Start() {
  // The handlers are bound once and read m_Data when pressed, so a cell that UpdateContent gives
  // another card needs no new binding.
  if (!m_Button) return;
  Engine::Ref<GuestCardSelectScrollCell> self(this);
  m_Button->SetOnClick(Action([self] {
    if (self && self->m_Data) self->OnCellClicked.Call(self->m_Data);
  }));
  m_Button->SetOnLongPress(Action([self] {
    if (self && self->m_Data) self->OnCellLongPress.Call(self->m_Data);
  }));
}

void GuestCardSelectScrollCell::UpdateContent(const GuestCardPtr& card) {
  // Stored even when null: the icon then stays as it was, but both handlers find no data and
  // ignore the press.
  m_Data = card;
  if (card && m_CharaIcon) {
    m_CharaIcon->SetVisibility(Lumeva::UI::CharaImageIcon::Visibility::All);
    m_CharaIcon->Initialize(*card, nullptr);
  }
}

void GuestCardSelectScene::ReloadScene(bool isForward, Action onComplete) {
  const auto* input = std::any_cast<MyInput>(&InputData());
  const auto* save = std::any_cast<MySave>(&SaveData());
  // Going forward, or without a save, the type comes from the input. Coming back, the input still
  // goes first and the save only fills in for a missing one: no input and a saved COOL gives COOL,
  // while an input of PURE gives PURE whatever was saved.
  if (isForward || !save) m_CardType = input ? input->CardType : CARD_TYPE::NONE;
  else m_CardType = input ? input->CardType : save->CardType;
  // NONE has to be replaced before the marks, the card lookup and the grid use the type.
  if (m_CardType == CARD_TYPE::NONE) m_CardType = CARD_TYPE::SMILE;
  if (m_SmileMark) m_SmileMark->SetActive(m_CardType == CARD_TYPE::SMILE);
  if (m_PureMark) m_PureMark->SetActive(m_CardType == CARD_TYPE::PURE);
  if (m_CoolMark) m_CoolMark->SetActive(m_CardType == CARD_TYPE::COOL);
  const auto current = Tarsk::MngCardData::GetCardDataById(Tarsk::MngUserData::UserData().GetFavoriteCard(m_CardType));
  if (current && current->CenterSkill()) {
    if (m_SettingCard) m_SettingCard->Show(current);
    if (m_SelectingCard) m_SelectingCard->Show(current);
    // The selection starts on the card that is set now, so deciding without a pick sends that same
    // id.
    m_SelectingCardId = current->CardId();
  }
  if (m_Button) m_Button->SetOnClick(Action::Bind(this, &GuestCardSelectScene::Save));
  BindSortMenu();
  if (m_guestSortController) {
    m_guestSortController->Init(nullptr);
    // The stored sort is loaded before ShowSortName and SetScroll, which both read the
    // controller's current sort.
    m_guestSortController->LoadSortSaveData();
    Engine::Ref<GuestCardSelectScene> self(this);
    // A sort chosen in the dialog shows in the drop-down too.
    m_guestSortController->OnChangeSort = [self] {
      if (!self) return;
      self->ShowSortName();
      self->SetScroll();
    };
    ShowSortName();
  }
  // Read before SetScroll, which passes the direction to the sort.
  m_isAscendingOrder = Tarsk::MngSaveData::OptionSaveData().GuestSort().IsAscendingOrder();
  SetScroll();
  HoldEntry(m_MenuTween.Get(), m_AnimatorPlayer.Get(), isForward);
  CommonBgMovieScene::PlayKey(std::string(Tarsk::MovieKey::Common_Friend), nullptr, false);
  onComplete.Call();
}

void GuestCardSelectScene::BindSortMenu() {
  // LoadScene and later reloads both arrive here through ReloadScene; the flag keeps a second pass
  // from making another sort dialog.
  if (m_SortMenuBound) return;
  m_SortMenuBound = true;
  MakeSortDialog(m_guestSortController.Get(), m_SortDialogTemplate.Get(), m_DialogRoot.Get(), transform());
  if (!m_guestSortMenu) return;
  Engine::Ref<GuestCardSelectScene> self(this);
  m_guestSortMenu->OnButtunOnClick = [self](MemberSortMenu::ButtonType type) {
    if (self) self->OnSortMenuButton(type);
  };
  m_guestSortMenu->OnSortDropDown = [self](int index) {
    // Only stores the chosen index through the controller. The handler that rebuilds the grid is
    // the one ReloadScene puts on OnChangeSort.
    if (self && self->m_guestSortController) self->m_guestSortController->SaveSortData(index);
  };
}

void GuestCardSelectScene::ShowSortName() {
  if (m_guestSortMenu && m_guestSortController)
    m_guestSortMenu->SetUp(m_guestSortController->GetSortTypeNameArray(), m_guestSortController->GetNowSortTypeName());
}

void GuestCardSelectScene::OnSortMenuButton(MemberSortMenu::ButtonType type) {
  // The callback saves the new direction to the options, where the next ReloadScene reads it, and
  // then rebuilds the grid.
  HandleSortMenuButton(type, m_guestSortController.Get(), m_guestSortMenu.Get(), m_isAscendingOrder, [this](bool ascending) {
    auto& options = Tarsk::MngSaveData::OptionSaveData();
    options.GuestSort().IsAscendingOrder(ascending);
    options.Save();
    SetScroll();
  });
}

void GuestCardSelectScene::SetScroll() {
  // Each rebuild starts again from all owned cards, not from the previous result, so cards hidden
  // by an earlier filter can return when it is loosened.
  m_GridCards.clear();
  for (const auto& card : Tarsk::MngCardData::CardDataList())
    if (card) m_GridCards.push_back(card);
  if (m_guestSortController) {
    auto& sort = *m_guestSortController;
    // The card type goes in with the sort, which returns the list to show. Without a controller
    // the grid keeps every owned card in its stored order.
    m_GridCards = sort.GetSortCardDataList(m_GridCards, sort.SelectSortType(), m_isAscendingOrder, nullptr, 0, nullptr, 0, m_CardType);
    if (m_guestSortMenu) m_guestSortMenu->SetSortButton(sort.CheckDefaultFilter());
  }
  if (!m_ScrollView) return;
  Engine::Ref<GuestCardSelectScene> self(this);
  // Set before Create, so cells initialised during that call already find it.
  m_ScrollView->OnInitializeItem = System::Action<GuestCardSelectScrollCell*>([self](GuestCardSelectScrollCell* cell) {
    if (!self || cell == nullptr) return;
    const int index = cell->Index();
    // Cells outside the list are hidden and left unfilled. With 7 cards, indexes 0 to 6 show a
    // card, while 7 or -1 switches the cell off.
    const bool has = index >= 0 && index < static_cast<int>(self->m_GridCards.size());
    cell->sceneObject()->SetActive(has);
    if (!has) return;
    cell->UpdateContent(self->m_GridCards[static_cast<std::size_t>(index)]);
    cell->OnCellClicked = System::Action<const GuestCardPtr&>([self](const GuestCardPtr& card) {
      if (self) self->Pick(card);
    });
    cell->OnCellLongPress = System::Action<const GuestCardPtr&>([self](const GuestCardPtr& card) {
      if (self) self->PushSceneAdditive(Tarsk::SceneType::CardDetailScene, CardDetailSceneInput::CreateInput(card, std::nullopt));
    });
  });
  m_ScrollView->Clear();
  // m_GridCards must be final by now, because its size sets the cell count and the cells look
  // their cards up in it.
  m_ScrollView->Create(static_cast<int>(m_GridCards.size()), nullptr);
}

void GuestCardSelectScene::Pick(const GuestCardPtr& card) {
  // A pick is only remembered here and sent by Save. m_SettingCard is left alone, so the card in
  // use stays visible beside the new choice.
  if (!card) return;
  if (m_SelectingCard) m_SelectingCard->Show(card);
  m_SelectingCardId = card->CardId();
}

void GuestCardSelectScene::Save() {
  // A second press while a request is running is ignored. Both answers clear the flag, so a failed
  // save can be tried again.
  if (m_Saving) return;
  m_Saving = true;
  Tarsk::MngUserData::UserUpdateOption option;
  // Only the field of the current type is filled in. The default branch serves SMILE, which is
  // also what ReloadScene falls back on.
  switch (m_CardType) {
    case CARD_TYPE::PURE: option.guest_pure_master_card_id = m_SelectingCardId; break;
    case CARD_TYPE::COOL: option.guest_cool_master_card_id = m_SelectingCardId; break;
    default: option.guest_smile_master_card_id = m_SelectingCardId; break;
  }
  Tarsk::LoadingManager::On();
  Engine::Ref<GuestCardSelectScene> self(this);
  // The indicator ends on either answer; only a saved choice leaves the screen.
  Tarsk::MngUserData::SendUserUpdate(option, Action([self] {
                                       // The indicator is switched off before the screen is
                                       // tested, so it ends even if the screen has gone in the
                                       // meantime.
                                       Tarsk::LoadingManager::Off();
                                       if (!self) return;
                                       self->m_Saving = false;
                                       self->PopScene();
                                     }),
                                     System::Action<Tarsk::RESULT_CODE>([self](Tarsk::RESULT_CODE) {
                                       Tarsk::LoadingManager::Off();
                                       // After a failure the screen stays open with its selection
                                       // unchanged.
                                       if (self) self->m_Saving = false;
                                     }));
}

void GuestCardSelectScene::EnterScene(bool isForward, Action onComplete) { PlayHomeBgm(m_MenuTween.Get(), isForward, std::move(onComplete)); }
void GuestCardSelectScene::ExitScene(bool isForward, Action onComplete) { PlayExit(m_MenuTween.Get(), isForward, std::move(onComplete)); }

void GuestCardSelectScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "FriendGestMemberSelect", true, true, false, false, Tarsk::SceneType::SizeOf);
}

void GuestCardSelectScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  PlayEntry(m_AnimatorPlayer.Get(), isForward, std::move(onComplete));
}

// Unlike the setting screen, this one plays no animator exit; only the header leaves here, and the
// menu follows in ExitScene.
void GuestCardSelectScene::PreExitScene(bool isForward, Action onComplete) { Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete)); }

void GuestCardSelectScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// These lists name the references the methods above test for null before calling into them. State
// set at run time, such as m_Card, m_IsFriend or m_GridCards, is not listed.
LUMEVA_COMPONENT_DEFINE(GuestCardView, "Lumeva.GuestCardView", m_Icon, m_SkillName, m_SkillText);
LUMEVA_COMPONENT_DEFINE(GuestSettingScene, "Lumeva.GuestSettingScene", m_Cards, m_ChangeButtons, m_CardButtons, m_MenuTween,
                        m_AnimatorPlayer);
LUMEVA_DERIVED_COMPONENT_DEFINE(GuestCardSelectScrollCell, Tarsk::ScrollItemBase, "Lumeva.GuestCardSelectScrollCell", m_Button,
                                m_CharaIcon, m_SelectedMark);
LUMEVA_DERIVED_COMPONENT_DEFINE(GuestCardSelectScroll, Tarsk::ScrollBase<GuestCardSelectScrollCell>, "Lumeva.GuestCardSelectScroll");
LUMEVA_COMPONENT_DEFINE(GuestCardSelectScene, "Lumeva.GuestCardSelectScene", m_SettingCard, m_SelectingCard, m_Button, m_ScrollView,
                        m_SmileMark, m_PureMark, m_CoolMark, m_guestSortController, m_guestSortMenu, m_SortDialogTemplate,
                        m_DialogRoot, m_MenuTween, m_AnimatorPlayer);

}  // namespace Lumeva
