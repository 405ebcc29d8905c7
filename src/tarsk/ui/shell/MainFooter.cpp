/*
 * Runs the footer bar from its registration to the scene change a tap leads to. Awake puts one
 * MainFooterObject in ms_Object, and the static MainFooter functions forward to it or do without
 * it. Initialize resolves the buttons' scene names, which matching and clicks depend on, and Start
 * wires the clicks to OnClickButton. From there a tap toggles the deck menu, opens the event
 * choice or pushes a scene. PlayEnter and PlayExit share m_IsStay, which is true only after an
 * enter has finished.
 */
#include "tarsk/ui/shell/MainFooter.h"

#include <algorithm>
#include <cctype>

#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/Statics.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Tarsk {

namespace {

// The registered footer, or empty. MainFooter reads it anew on each call, so callers need not keep
// a pointer to a footer that may go away.
Engine::Ref<MainFooterObject> ms_Object;
const System::StaticReset s_mainFooterReset([] { ms_Object = nullptr; });

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// can hold. The size check comes first because std::equal reads b for the full length of a.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The position in kNames is cast straight to SceneType, so this relies on the enumerators counting
// up from 0 in the order of LUMEVA_SCENE_TYPES. A misspelt name is not reported; it turns into
// StampScene.
SceneType ParseSceneTypeOrDefault(std::string_view name) {
  static constexpr std::string_view kNames[] = {
#define LUMEVA_SCENE_TYPE_NAME(n) #n,
      LUMEVA_SCENE_TYPES(LUMEVA_SCENE_TYPE_NAME)
#undef LUMEVA_SCENE_TYPE_NAME
  };
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (EqualsIgnoreCase(kNames[i], name)) return static_cast<SceneType>(i);
  return SceneType::StampScene;
}

void MainFooterButtonEvent::Initialize() {
  for (const auto& name : m_SceneTypeList) m_SceneTypeCacheList.push_back(ParseSceneTypeOrDefault(name));
}

bool MainFooterButtonEvent::IsMatchType(SceneType type) const {
  return std::find(m_SceneTypeCacheList.begin(), m_SceneTypeCacheList.end(), type) != m_SceneTypeCacheList.end();
}

// When two buttons stand for the same type the earlier one wins. Without a match index stays -1,
// which DoSelectToggle takes as "clear all".
void MainFooterButtonSelect::SelectToggle(SceneType type) {
  int index = -1;
  for (int i = 0; i < ToggleCount(); ++i) {
    if (auto* b = GetToggle(i); b != nullptr && b->IsMatchType(type)) {
      index = i;
      break;
    }
  }
  DoSelectToggle(index);
}

void MainFooterButtonSelect::Initialized() {
  for (int i = 0; i < ToggleCount(); ++i)
    if (auto* b = GetToggle(i)) b->Initialize();
}

// A negative index deselects and reports each toggle. Otherwise the chosen toggle goes on and the
// rest go off: with four toggles and index 2, the reports are false, false, true, false.
void MainFooterButtonSelect::DoSelectToggle(int index) {
  if (index < 0) {
    for (int i = 0; i < ToggleCount(); ++i) {
      if (auto* b = GetToggle(i)) b->SetSelect(false);
      Report(i, false);
    }
    return;
  }
  auto* chosen = GetToggle(index);
  // Choosing the selected button again changes nothing and sends no reports, so listeners hear of
  // real changes only.
  if (chosen == nullptr || chosen->IsSelected()) return;
  for (int i = 0; i < ToggleCount(); ++i) {
    if (auto* b = GetToggle(i)) b->SetSelect(i == index);
    Report(i, i == index);
  }
}

// ---- footer ----

void MainFooterObject::Awake() {
  // A second footer destroys its own scene object and leaves the registered one in place.
  // PurgeObject compares pointers, so the duplicate's OnDestroy does not unregister the first.
  if (ms_Object && ms_Object.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  MainFooter::SetObject(this);
}

void MainFooterObject::Initialize() {
  if (m_MenuTween) m_MenuTween->PrepareEnter(false);
  if (m_FooterButtonSelect) m_FooterButtonSelect->Initialized();
  if (m_GachaBalloon) m_GachaBalloon->Close(nullptr);
}

void MainFooterObject::Start() {
  // The click handlers hold Refs and test them when called, since a button and the footer need not
  // go away together.
  Engine::Ref<MainFooterObject> self(this);
  if (m_FooterButtonSelect) {
    for (int i = 0; i < m_FooterButtonSelect->ToggleCount(); ++i) {
      Engine::Ref<MainFooterButton> button(m_FooterButtonSelect->GetToggle(i));
      if (!button) continue;
      button->OnClick = Action([self, button] {
        // The scene types are read at the time of the click, not here, so a button initialized
        // after Start still reports its resolved types.
        if (self && button) self->OnClickButton(button->SceneTypeList());
      });
    }
  }
  if (m_SubMenuDialog) {
    m_SubMenuDialog->OnPlayEnter = System::Func<bool>::Bind(this, &MainFooterObject::OnSubMenuPlayEnter);
    m_SubMenuDialog->OnPlayExit = Action::Bind(this, &MainFooterObject::OnSubMenuPlayExit);
  }
  // Remembers the order set in the scene for ResetFooterCanvasSortOrder. A change made through
  // SetFooterCanvasSortOrder before this point would be taken as the default.
  if (m_MainFooterCanvas) m_DefaultmMainFooterCanvasSortOrder = m_MainFooterCanvas->sortingOrder();
}

void MainFooterObject::OnDestroy() { MainFooter::PurgeObject(this); }

// Returns true when the footer already stands in place. Otherwise it starts the footer's own
// enter, with the button of the current top scene selected, and returns false.
bool MainFooterObject::OnSubMenuPlayEnter() {
  if (m_IsStay) return true;
  PlayEnter(false, SceneController::TopSceneType(), nullptr);
  return false;
}

// Both objects are switched because SetHide turns off the tween's object alone; activating just
// the footer would leave the bar hidden.
void MainFooterObject::SetObjectAndTweenActive(bool active) {
  sceneObject()->SetActive(active);
  if (m_MenuTween) m_MenuTween->sceneObject()->SetActive(active);
}

// The objects are activated before the tween starts, and m_IsStay stays false until it ends.
// Without a tween the enter counts as finished at once.
void MainFooterObject::PlayEnter(bool isForward, SceneType sceneType, Action onEnterComplete) {
  SetObjectAndTweenActive(true);
  m_IsStay = false;
  if (m_FooterButtonSelect) m_FooterButtonSelect->SelectToggle(sceneType);
  Engine::Ref<MainFooterObject> self(this);
  const Action entered([self, onEnterComplete] {
    if (self) self->m_IsStay = true;
    // The caller hears back even if the footer was destroyed during the tween; only the flag needs
    // a living footer.
    onEnterComplete.Call();
  });
  if (m_MenuTween) m_MenuTween->Enter(isForward, entered);
  else entered.Call();
}

// Closes the deck menu first, so it is not still open at the next enter. onExitComplete is called
// as soon as the exit has been started; only the deactivation waits for the tween.
void MainFooterObject::PlayExit(bool isForward, Action onExitComplete) {
  SetDeckMenuOpen(false);
  SetObjectAndTweenActive(true);
  m_IsStay = false;
  Engine::Ref<MainFooterObject> self(this);
  const Action exited([self] {
    // If an enter has completed since this exit began, m_IsStay is true again and the footer must
    // remain visible.
    if (self && !self->m_IsStay) self->SetObjectAndTweenActive(false);
  });
  if (m_MenuTween) m_MenuTween->Exit(isForward, exited);
  else exited.Call();
  onExitComplete.Call();
}

void MainFooterObject::SetHide() {
  SetDeckMenuOpen(false);
  if (m_MenuTween) m_MenuTween->sceneObject()->SetActive(false);
}

// Returns the inner button of the first toggle that matches, or null when there is no button group
// or no match, so callers have to check.
ButtonEvent* MainFooterObject::GetFooterButton(SceneType type) const {
  if (!m_FooterButtonSelect) return nullptr;
  for (int i = 0; i < m_FooterButtonSelect->ToggleCount(); ++i)
    if (auto* b = m_FooterButtonSelect->GetToggle(i); b != nullptr && b->IsMatchType(type)) return b->Button();
  return nullptr;
}

void MainFooterObject::OpenGachaInformationBalloon() {
  if (m_GachaBalloon) m_GachaBalloon->Open();
}

void MainFooterObject::CloseGachaInformationBalloon(Action onComplete) {
  if (m_GachaBalloon) m_GachaBalloon->Close(std::move(onComplete));
  else onComplete.Call();
}

void MainFooterObject::SetFooterCanvasSortOrder(int order) {
  if (m_MainFooterCanvas) m_MainFooterCanvas->setSortingOrder(order);
}

// Each badge follows its own state, but during the tutorial all five are switched off. A badge
// missing from the scene is skipped. The state's list of confirmed shops is tidied last, after the
// shop badge has been read.
void MainFooterObject::UpdateBadge() {
  IShellState& state = ShellPorts::State();
  const bool tutorial = state.IsTutorialDoing();
  const std::pair<Engine::SceneObject*, bool> badges[] = {
      {m_StoryBadge.Get(), state.IsUnreadStory()},        {m_ChatBadge.Get(), state.IsUnreadChat()},
      {m_GachaBadge.Get(), state.DailyGachaIsPossible()}, {m_EventBadge.Get(), state.HasEventBadge()},
      {m_ShopBadge.Get(), state.HasShopBadge()},
  };
  for (const auto& [badge, on] : badges)
    if (badge != nullptr) badge->SetActive(!tutorial && on);
  state.DropRemovedConfirmedShops();
}

// With an unknown character id or no figure the callback comes at once and the figure stays as it
// was.
void MainFooterObject::SetSDChara(std::uint32_t charaId, Action onComplete) {
  if (!CharacterMstTable::Get(charaId) || !m_SdCharacter) {
    onComplete.Call();
    return;
  }
  Engine::Ref<Lumeva::SDCharacter> figure(m_SdCharacter.Get());
  // The figure reports once; should it be destroyed first the caller still hears back.
  auto answered = std::make_shared<bool>(false);
  // Both the figure's setup and the wait below end in this action. The shared flag lets whichever
  // comes first through and makes the second a no-op.
  const Action answer([answered, onComplete] {
    if (*answered) return;
    *answered = true;
    onComplete.Call();
  });
  m_SdCharacter->Setup(charaId, System::Action<bool>([figure, answer](bool) {
    if (figure) figure->PlayAnime(0);
    answer.Call();
  }));
  // The wait ends when the answer was given or the figure is gone. In the first case the call does
  // nothing; in the second it is the only one the caller gets.
  Fenlow::CoroutineManager::CallWaitForCondition(
      Fenlow::CoroutineManager::Condition([figure, answered] { return *answered || !figure; }), answer);
}

void MainFooterObject::SetSdCharaActive(bool isActive) {
  if (m_SdCharacter) m_SdCharacter->sceneObject()->SetActive(isActive);
}

void MainFooterObject::ShowShortMessage(const std::string& message) {
  ShellPorts::ShowShortMessage(m_ShortMessageDialog, message);
}

void MainFooterObject::CloseSubMenu() {
  if (m_SubMenuDialog && m_SubMenuDialog->isActiveAndEnabled()) m_SubMenuDialog->Close();
}

// Input stays locked from the tap until the wipe is ready, so a second tap can't start another
// change. The lock is released before onReady, which therefore runs with this lock already gone.
void MainFooterObject::PreparePlay(Action onReady) {
  auto lock = InputManager::Lock();
  Lumeva::WipeSystem::PreparePlay(Action([lock, onReady] {
    InputManager::Unlock(lock);
    onReady.Call();
  }));
}

bool MainFooterObject::IsDeckMenuOpen() const { return m_DeckMenu && m_DeckMenu->activeSelf(); }

void MainFooterObject::SetDeckMenuOpen(bool open) {
  if (m_DeckMenu && m_DeckMenu->activeSelf() != open) m_DeckMenu->SetActive(open);
}

// The member button only toggles its menu and returns, leaving navigation and the current scene
// alone. For other buttons the steps go from closing what is open, through the check for the
// current scene, to the push. The first type in the list decides the destination.
void MainFooterObject::OnClickButton(const std::vector<SceneType>& types) {
  IShellServices& services = ShellPorts::Services();
  const bool memberButton = !types.empty() && types.front() == SceneType::MemberListScene;
  if (memberButton && m_DeckMenu) {
    // The member button leads through its menu, on every screen the footer shows.
    services.CloseEventSelect();
    CloseSubMenu();
    SetDeckMenuOpen(!IsDeckMenuOpen());
    return;
  }
  SetDeckMenuOpen(false);
  // A button that stands for EventTopScene alone must not close the event choice here:
  // OnClickEvent checks whether it is open to decide between closing and opening, and would
  // otherwise open it again on each tap.
  const bool anyNotEvent =
      std::any_of(types.begin(), types.end(), [](SceneType t) { return t != SceneType::EventTopScene; });
  if (anyNotEvent) {
    services.CloseEventSelect();
    CloseSubMenu();
  }
  const SceneType top = SceneController::TopSceneType();
  // Any of the button's types counts as being there already. The return comes before navigation
  // and the chat notice are cleared, so tapping the current screen's button loses neither.
  if (std::find(types.begin(), types.end(), top) != types.end()) return;
  services.ClearNavigation();
  NoticeManager::ClearChatNotice();
  const SceneType first = types.empty() ? SceneType::StampScene : types.front();
  const auto cleanPush = [this](SceneType type, std::any input = {}) {
    PreparePlay(Action([type, input] { SceneController::CleanPushSceneSingle(type, input); }));
  };
  switch (first) {
    case SceneType::HomeScene:
    case SceneType::ChatScene:
    case SceneType::GachaScene:
    case SceneType::DeckEditScene: cleanPush(first); break;
    // The member list is entered to show a card's details.
    case SceneType::MemberListScene: cleanPush(first, std::any(SceneType::CardDetailScene)); break;
    case SceneType::ShopScene: {
      // Sorts a copy of the row pointers, so the table keeps its order. The first available row by
      // falling priority gives the input: with priorities 5, 9 and 9, and the first 9 unavailable,
      // the second 9 is used. Equal priorities keep their table order. If no row is available the
      // input stays empty.
      std::vector<MstPtr<BillingShopMst>> rows;
      for (const auto& row : BillingShopMstTable::Items()) rows.push_back(row);
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
      std::any input;
      for (const auto& row : rows) {
        if (IGameMstExtensions::IsAvailable(*row)) {
          input = row->Id();
          break;
        }
      }
      cleanPush(first, input);
      break;
    }
    case SceneType::MusicSelectScene:
      // The input is fetched while the capture is built, at the tap, so the tutorial step can't
      // change which one is pushed.
      services.TutorialStepForward(Action([input = services.MusicSelectInput()] {
        SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene, input);
      }));
      break;
    case SceneType::StoryTopScene:
      SceneController::CleanPushSceneSingle(SceneType::StoryTopScene);
      break;
    case SceneType::EventTopScene:
    case SceneType::MultiEventTopScene:
    case SceneType::StarEventTopScene: OnClickEvent(); break;
    default: break;
  }
}

// The outcome depends on the state and the number of events: an open choice is closed, no event
// shows a message, one event is entered directly, and two or more open the choice.
void MainFooterObject::OnClickEvent() {
  IShellServices& services = ShellPorts::Services();
  if (services.IsEventSelectOpened()) {
    services.CloseEventSelect();
    CloseSubMenu();
    return;
  }
  const auto events = services.AvailableEventIds();
  if (events.empty()) {
    ShowShortMessage(TextMstTable::GetText(TextId::Common_EventCloseMessage));
    CloseSubMenu();
    return;
  }
  Engine::Ref<MainFooterObject> self(this);
  if (events.size() == 1) {
    const std::uint32_t id = events.front();
    // The id is captured by value because the events list is local and may be gone when the wipe
    // is ready. The services are looked up again at that time.
    PreparePlay(Action([id] { ShellPorts::Services().ChangeEventScene(id); }));
    CloseSubMenu();
    return;
  }
  services.OpenEventSelect(System::Action<bool>([self](bool selected) {
    // Leaving the choice without selecting an event keeps the sub-menu open.
    if (selected && self) self->CloseSubMenu();
  }));
}

// ---- facade ----

void MainFooter::SetObject(MainFooterObject* footer) {
  ms_Object = footer;
  // A newly registered footer starts hidden and appears with the next PlayEnter. Passing null just
  // clears the registration.
  if (footer != nullptr) footer->SetHide();
}
void MainFooter::PurgeObject(MainFooterObject* footer) {
  // Only the registered footer can clear the entry, so a late OnDestroy of another one leaves it
  // intact.
  if (ms_Object.Get() == footer) ms_Object = nullptr;
}
MainFooterObject* MainFooter::Object() { return ms_Object.Get(); }

// Without a footer the callback is called directly; a caller waiting on it to continue would
// otherwise hang.
void MainFooter::PlayEnter(bool isForward, SceneType sceneType, Action onEnterComplete) {
  if (auto* f = Object()) f->PlayEnter(isForward, sceneType, std::move(onEnterComplete));
  else onEnterComplete.Call();
}
void MainFooter::PlayExit(bool isForward, Action onExitComplete) {
  if (auto* f = Object()) f->PlayExit(isForward, std::move(onExitComplete));
  else onExitComplete.Call();
}
void MainFooter::SetHide() {
  if (auto* f = Object()) f->SetHide();
}
ButtonEvent* MainFooter::GetFooterButton(SceneType type) {
  auto* f = Object();
  return f != nullptr ? f->GetFooterButton(type) : nullptr;
}
void MainFooter::OpenGachaInformationBalloon() {
  if (auto* f = Object()) f->OpenGachaInformationBalloon();
}
void MainFooter::CloseGachaInformationBalloon(Action onComplete) {
  if (auto* f = Object()) f->CloseGachaInformationBalloon(std::move(onComplete));
  else onComplete.Call();
}
void MainFooter::SetSDChara(std::uint32_t charaId, Action onComplete) {
  if (auto* f = Object()) f->SetSDChara(charaId, std::move(onComplete));
  else onComplete.Call();
}
void MainFooter::SetFooterCanvasSortOrder(int order) {
  if (auto* f = Object()) f->SetFooterCanvasSortOrder(order);
}
void MainFooter::ResetFooterCanvasSortOrder() {
  if (auto* f = Object()) f->ResetFooterCanvasSortOrder();
}
void MainFooter::UpdateBadge() {
  if (auto* f = Object()) f->UpdateBadge();
}
void MainFooter::SetSdCharaActive(bool isActive) {
  if (auto* f = Object()) f->SetSdCharaActive(isActive);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MainFooterButton, ToggleButton, "Tarsk.MainFooterButton", m_SceneType);
LUMEVA_DERIVED_COMPONENT_DEFINE(MainFooterButtonEvent, MainFooterButton, "Tarsk.MainFooterButtonEvent",
                                m_SceneTypeList);
LUMEVA_DERIVED_COMPONENT_DEFINE(MainFooterButtonSelect, ToggleBase<MainFooterButton>, "Tarsk.MainFooterButtonSelect");
LUMEVA_COMPONENT_DEFINE(MainFooterObject, "Tarsk.MainFooterObject", m_FooterButtonSelect, m_MenuTween, m_GachaBalloon,
                        m_SubMenuDialog, m_MainFooterCanvas, m_StoryBadge, m_ChatBadge, m_GachaBadge, m_ShopBadge,
                        m_EventBadge, m_SdCharacter, m_DeckMenu);

}  // namespace Tarsk
