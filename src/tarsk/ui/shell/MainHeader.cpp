// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/ui/shell/MainHeader.h"

#include <algorithm>
#include <memory>

#include "lumeva/profile/input/PlayerProfileInput.h"
#include "engine/SceneObject.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

// The one header that the facade talks to. The first header's Awake() sets it, and OnDestroy() or
// the static reset clears it.
Engine::Ref<MainHeaderObject> ms_Object;
const System::StaticReset s_mainHeaderReset([] { ms_Object = nullptr; });

void SetActive(Engine::Component* c, bool value) {
  if (c != nullptr) c->sceneObject()->SetActive(value);
}
void SetActive(const Engine::Ref<Engine::SceneObject>& o, bool value) {
  if (o) o->SetActive(value);
}
// Enabling and greying go together, so a button that cannot be pressed also looks that way. A null
// button is ignored.
void EnableButton(ButtonEvent* button, bool value) {
  if (button == nullptr) return;
  button->SetEnable(value);
  button->SetGrayout(!value);
}

// A scene title row's column, empty when the row is missing.
std::string SceneTitleText(const std::string& sceneTitleId, bool navigation) {
  const auto row = SceneTitleMstTable::Get(sceneTitleId);
  if (!row) return {};
  return navigation ? row->MainMasterNavigationId() : row->MainTitle();
}

}  // namespace

// Keeps the owner's weak id instead of a pointer, so the callback does not keep the owner alive
// and its death can be noticed later. With a null owner the callback is stored but never run.
void MainHeaderObject::BackButtonCallback::Set(Engine::EngineObject* owner, Action callback) {
  m_HasOwner = owner != nullptr;
  m_Owner = owner != nullptr ? owner->WeakId() : Engine::ObjectId{};
  m_Callback = std::move(callback);
}

void MainHeaderObject::BackButtonCallback::Clear() {
  m_HasOwner = false;
  m_Owner = {};
  m_Callback = nullptr;
}

// Returns true only when the callback really ran. False means that no action is in force, be it
// never set, cleared or left by an owner that has died, and OnBackClick() then falls back to
// popping the scene.
bool MainHeaderObject::BackButtonCallback::Call() const {
  if (!m_HasOwner || !Engine::ObjectDB::IsAlive(m_Owner) || !m_Callback) return false;
  m_Callback.Invoke();
  return true;
}

MainHeaderObject::MainHeaderObject() = default;
// Copies the base part only. The fields of this class start at their defaults, so a copy shares
// neither the callbacks nor the stay state of the header it came from.
MainHeaderObject::MainHeaderObject(const MainHeaderObject& other) : Fenlow::FenlowBehaviour(other) {}

void MainHeaderObject::Awake() {
  // A second header destroys its own object; the first stays registered.
  if (ms_Object && ms_Object.Get() != this) {
    // Returning before SetObject() matters. When this duplicate is destroyed, PurgeObject() finds
    // another header registered and leaves it in place.
    Engine::Object::Destroy(sceneObject());
    return;
  }
  MainHeader::SetObject(this);
  // Templates do not carry tweens: the title scroll gets its own.
  if (!m_MainTitleTween && m_MainTitle) {
    // Kept off until SetMainTitleTweenAnimation() has worked out the distance for a title.
    m_MainTitleTween = m_MainTitle->sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
    m_MainTitleTween->setDurationBase(kTitleScrollSeconds);
    m_MainTitleTween->setEnabled(false);
  }
}

void MainHeaderObject::Initialize() {
  if (m_MenuTween) m_MenuTween->PrepareEnter(false);
  SetActive(m_BackButton.Get(), false);
  SetTitleActive(false);
  SetActive(m_UserStatus.Get(), true);
  SetActive(m_SubMenuButton.Get(), true);
}

// Wires the buttons. Most carry the stay condition, so a click while the header is sliding in or
// out has no effect; the sub navigation button has none.
void MainHeaderObject::Start() {
  Engine::Ref<MainHeaderObject> self(this);
  const ButtonEvent::Condition stay = ButtonEvent::Condition::Bind(this, &MainHeaderObject::IsStayCondition);
  if (m_BackButton) {
    m_BackButton->SetConditions({stay});
    m_BackButton->SetOnClick(Action::Bind(this, &MainHeaderObject::OnBackClick));
  }
  if (m_SubMenuButton) {
    m_SubMenuButton->SetConditions({stay});
    m_SubMenuButton->SetOnClick(Action::Bind(this, &MainHeaderObject::OnMenuClick));
  }
  // Reads m_OnClickNavigation at the time of the click, so SetNavigation() can change the target
  // for each scene without wiring the buttons again.
  const Action navigation([self] {
    if (self) self->m_OnClickNavigation.Call();
  });
  if (m_MainNavigationButton) {
    m_MainNavigationButton->SetConditions({stay});
    m_MainNavigationButton->SetOnClick(navigation);
  }
  if (m_SubNavigationButton) m_SubNavigationButton->SetOnClick(navigation);
  if (m_UserStatus) {
    m_UserStatus->RequestChargeStamina = Action::Bind(this, &MainHeaderObject::OnRequestChargeStamina);
    m_UserStatus->RequestOpenGemShop = Action::Bind(this, &MainHeaderObject::OnRequestOpenGemShop);
    m_UserStatus->RequestOpenPlayerProfile = Action([self] {
      if (self) self->OnRequestOpenProfile(false);
    });
    m_UserStatus->RequestOpenTitleSetting = Action([self] {
      if (self) self->OnRequestOpenProfile(true);
    });
  }
  // Undone in OnDestroy() with an action bound to the same object and method; the two binds have
  // to stay alike for the removal to find this one.
  ShellEvents::FriendListUpdated() += Action::Bind(this, &MainHeaderObject::OnFriendDataListUpdate);
  if (m_MainMenuCanvas) m_DefaultMainMenuCanvasSortOrder = m_MainMenuCanvas->sortingOrder();
  ResetUserStatusCanvasSortOrder();
}

// Drops the callbacks and the title's pending pause, so nothing that callers stored here outlives
// the header.
void MainHeaderObject::OnDestroy() {
  m_OnClickNavigation = nullptr;
  MainHeader::PurgeObject(this);
  ShellEvents::FriendListUpdated() -= Action::Bind(this, &MainHeaderObject::OnFriendDataListUpdate);
  m_OnBack.Clear();
  OnCloseSubMenu = nullptr;
  OnOpenSubMenu = nullptr;
  OnOpenChargeStamina = nullptr;
  OnCloseChargeStamina = nullptr;
  m_MainTitleMoveCoroutineShell.Dispose();
}

// The part that the Setup() overloads share. `layout` says when the right side is laid out: right
// after the user status, as the last step, or not here at all because the caller does it after
// changes of its own.
void MainHeaderObject::SetupCore(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive,
                                 bool isMenuButtonActive, const std::string& mainNavigationId, SceneType type,
                                 const std::vector<std::uint32_t>& itemIds, bool isGemShopButtonGrayout, LayoutStep layout) {
  SetBackButtonActive(isBackButtonActive);
  // Enabled each time, so a scene that had disabled the back button does not hand that on to the
  // next one.
  SetBackButtonEnable(true);
  SetUserStatusActive(isUserStatusActive);
  if (layout == LayoutStep::AfterUserStatus) SetRightHeaderLayout(type, itemIds);
  // An empty title hides the title area altogether instead of showing an empty strip.
  SetTitleActive(!mainTitle.empty());
  SetMainTitle(mainTitle);
  SetMenuButtonEnable(isMenuButtonActive);
  if (m_UserStatus) {
    m_UserStatus->SetGrayoutGemButton(isGemShopButtonGrayout);
    m_UserStatus->SetGrayoutPaidGemButton(false);
  }
  SetNavigation(mainNavigationId);
  SetMainTitleTweenAnimation(mainTitle);
  // Hides the song name that an earlier live setup may have shown; only the overload with a level
  // turns it on again.
  SetActive(m_MusicNameObj, false);
  if (layout == LayoutStep::Last) SetRightHeaderLayout(type, itemIds);
}

void MainHeaderObject::Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive,
                             bool isMenuButtonActive, const std::string& mainNavigationId, bool isGemShopButtonGrayout,
                             bool, SceneType type, const std::vector<std::uint32_t>& itemIds) {
  SetupCore(isBackButtonActive, mainTitle, isUserStatusActive, isMenuButtonActive, mainNavigationId, type, itemIds,
            isGemShopButtonGrayout, LayoutStep::Last);
}

void MainHeaderObject::Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive,
                             bool isMenuButtonActive, const std::string& mainNavigationId, LIVE_LEVEL level,
                             const std::string& name, SceneType type, const std::vector<std::uint32_t>& itemIds) {
  SetupCore(isBackButtonActive, mainTitle, isUserStatusActive, isMenuButtonActive, mainNavigationId, type, itemIds, false,
            LayoutStep::ByCaller);
  // Has to follow SetupCore(), which hides the song name.
  SetActive(m_MusicNameObj, true);
  if (m_MusicName) m_MusicName->SetText(name);
  // Levels count from 1 and sprites from 0, so level 1 takes sprite 0. For NONE, or a level beyond
  // the list, the image keeps the sprite it had.
  const int index = static_cast<int>(level) - 1;
  if (level != LIVE_LEVEL::NONE && m_MusicLevelImg && index >= 0 && index < static_cast<int>(m_MusicLevelSprite.size()))
    m_MusicLevelImg->setSprite(m_MusicLevelSprite[static_cast<std::size_t>(index)].Get());
  SetRightHeaderLayout(type, itemIds);
}

void MainHeaderObject::Setup(bool isBackButtonActive, const std::string& mainTitle, SceneType type, bool isMenuButtonActive,
                             const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool,
                             const std::vector<std::uint32_t>& itemIds) {
  // This overload always shows the user status, and lays out the right side straight after it
  // instead of at the end.
  SetupCore(isBackButtonActive, mainTitle, true, isMenuButtonActive, mainNavigationId, type, itemIds,
            isGemShopButtonGrayout, LayoutStep::AfterUserStatus);
}

// The id is captured by value because the click may come long after the caller's string is gone.
// The service decides whether the main button shows at all, and the sub button starts hidden for
// each setup.
void MainHeaderObject::SetNavigation(const std::string& mainNavigationId) {
  SetMainNavigationActive(ShellPorts::Services().IsEnableNavigation(mainNavigationId));
  m_OnClickNavigation = Action([mainNavigationId] { ShellPorts::Services().OpenNavigationDialog(mainNavigationId); });
  SetSubNavigationActive(false);
}

void MainHeaderObject::SetBackButtonActive(bool isActive) { SetActive(m_BackButton.Get(), isActive); }
void MainHeaderObject::SetBackButtonEnable(bool value) { EnableButton(m_BackButton.Get(), value); }

void MainHeaderObject::SetTitleActive(bool isActive) {
  SetActive(m_TitleRoot.Get(), isActive);
  SetActive(m_MainTItleMaskRectTrans.Get(), isActive);
}

void MainHeaderObject::SetMainTitle(const std::string& title) {
  if (m_MainTitle) m_MainTitle->SetText(title);
}

void MainHeaderObject::SetUserStatusActive(bool isActive) { SetActive(m_UserStatus.Get(), isActive); }
void MainHeaderObject::SetMenuButtonActive(bool isActive) { SetActive(m_SubMenuButton.Get(), isActive); }
void MainHeaderObject::SetMenuButtonEnable(bool value) { EnableButton(m_SubMenuButton.Get(), value); }
void MainHeaderObject::SetMainNavigationActive(bool isActive) { SetActive(m_MainNavigationButton.Get(), isActive); }
void MainHeaderObject::SetSubNavigationActive(bool isActive) { SetActive(m_SubNavigationButton.Get(), isActive); }

void MainHeaderObject::SetUserStatusCanvasSortOrder(int sortingOrder) {
  if (m_UserStatusCanvas) m_UserStatusCanvas->setSortingOrder(sortingOrder);
  if (m_UserStatusRankCanvas) m_UserStatusRankCanvas->setSortingOrder(sortingOrder);
}

// Switches each counter on or off, so a counter left from the scene before cannot remain. A
// counter that the template lacks is skipped.
void MainHeaderObject::SetCounters(bool isCoin, bool isLp, bool isStone, bool isStoneFree, bool isStonePaid) {
  if (!m_UserStatus) return;
  const std::pair<Engine::SceneObject*, bool> counters[] = {
      {m_UserStatus->Coin(), isCoin},           {m_UserStatus->Lp(), isLp},
      {m_UserStatus->Stone(), isStone},         {m_UserStatus->StoneFree(), isStoneFree},
      {m_UserStatus->StonePaid(), isStonePaid},
  };
  for (const auto& [o, on] : counters)
    if (o != nullptr) o->SetActive(on);
}

void MainHeaderObject::SetRightHeaderLayout(SceneType type, const std::vector<std::uint32_t>& itemIds) {
  struct Row {
    bool coin, lp, stone, free, paid, panel, menu;
  };
  // Scenes not named below get coins, LP, stones and the menu button. The home scene differs from
  // this only by its info panel.
  Row row{true, true, true, false, false, false, true};
  switch (type) {
    case SceneType::ExchangeItemListScene: row = {false, true, false, false, false, false, false}; break;
    case SceneType::GachaResultScene: row = {false, false, false, true, true, false, true}; break;
    case SceneType::GachaScene: row = {false, true, false, true, true, false, true}; break;
    case SceneType::HomePresetScene: row = {false, false, false, false, false, false, false}; break;
    case SceneType::HomeScene: row = {true, true, true, false, false, true, true}; break;
    case SceneType::MusicSelectScene: row = {false, true, false, false, false, false, true}; break;
    default: break;
  }
  SetCounters(row.coin, row.lp, row.stone, row.free, row.paid);
  // The items of the scene before are cleared first; the new ones follow once the panel has its
  // state.
  SetItemAmount({});
  SetUserInfoPaanel(row.panel);
  SetItemAmount(itemIds);
  // Decides only whether the menu button is visible. Whether it can be pressed is set apart from
  // this by SetMenuButtonEnable().
  SetMenuButtonActive(row.menu);
}

// Shows just the counter that pays for something. The meaning of `v` depends on the type: for ITEM
// it is the item's id, for POINT only the value 1 shows the coin counter, and for the others it is
// not read. The info panel and the menu button stay as they are.
void MainHeaderObject::SetRightHeaderLayout(CONSUME_TYPE consumeType, std::uint32_t v, bool isLp, bool) {
  bool stone = false, free = false, paid = false, coin = false;
  std::uint32_t item = 0;
  switch (consumeType) {
    case CONSUME_TYPE::GEM: stone = true; break;
    case CONSUME_TYPE::CHARGE_GEM: free = paid = true; break;
    case CONSUME_TYPE::ITEM: item = v; break;
    case CONSUME_TYPE::POINT: coin = v == 1; break;
    default: break;
  }
  SetCounters(coin, isLp, stone, free, paid);
  // For types other than ITEM the list holds the single id 0.
  SetItemAmount({item});
}

void MainHeaderObject::SetRightHeaderLayout(bool isCoin, bool isLp, bool isStone, bool isStoneFree, bool isStonePaid,
                                            const std::vector<std::uint32_t>& itemIds) {
  SetCounters(isCoin, isLp, isStone, isStoneFree, isStonePaid);
  SetItemAmount(itemIds);
}

void MainHeaderObject::SetItemAmount(const std::vector<std::uint32_t>& itemIds) {
  if (m_UserStatus) m_UserStatus->SetItemAmount(itemIds);
}

void MainHeaderObject::SetUserInfoPaanel(bool isActive) { SetActive(m_UserInfoPanel, isActive); }

void MainHeaderObject::SetMainTitleTweenAnimation(const std::string& title) {
  if (!m_MainTitleTween) return;
  const float w = m_MainTitle ? m_MainTitle->GetTextWidth(title) : 0.0f;
  const float m = m_MainTItleMaskRectTrans ? m_MainTItleMaskRectTrans->rect().width : 0.0f;
  m_MainTitleTween->setFrom({0, 0});
  // The title moves left by what does not fit, plus a margin of 50. With a mask of 300, a title of
  // 400 goes to -150 and one of 270 to -20, while one of 200 would give +50, which min() turns
  // into 0, so it stays put.
  m_MainTitleTween->setTo({std::min(m - w - 50.0f, 0.0f), 0});
  RunTitleTween();
}

// One round of the endless scroll: rewind, move left, wait a second at the end, then start over.
// Callers must have checked m_MainTitleTween, which is used here without a test.
void MainHeaderObject::RunTitleTween() {
  m_MainTitleTween->ResetToBeginning();
  m_MainTitleTween->setEnabled(false);
  m_MainTitleMoveCoroutineShell.Dispose();
  // Each round takes a new number, and its callbacks stop when the number has moved on. If a new
  // title starts round 5 during the pause of round 4, the callback holding 4 does nothing, so two
  // scrolls never run side by side.
  const std::uint64_t run = ++m_TitleRun;
  Engine::Ref<MainHeaderObject> self(this);
  m_MainTitleTween->setEnabled(true);
  m_MainTitleTween->BeginForward(Action([self, run] {
    if (!self || self->m_TitleRun != run) return;
    self->CallWaitForSeconds(&self->m_MainTitleMoveCoroutineShell, 1.0f, Action([self, run] {
      if (self && self->m_TitleRun == run && self->m_MainTitleTween) self->RunTitleTween();
    }));
  }));
}

// True means that the header has taken the press, even if no click follows because it is still
// moving in or out. False means that input is locked or no back button is showing.
bool MainHeaderObject::TryBackButton() {
  if (InputManager::Locks() || !m_BackButton || !m_BackButton->isActiveAndEnabled()) return false;
  if (m_IsStay) m_BackButton->ClickFromCode();
  return true;
}

bool MainHeaderObject::IsBackButtonValid() const {
  return m_BackButton && m_BackButton->isActiveAndEnabled() && m_IsStay;
}

void MainHeaderObject::OnBackClick() {
  // A callback that ran replaces the default completely; the scene is popped only when there was
  // none to run.
  if (!m_OnBack.Call()) SceneController::PopScene();
}

void MainHeaderObject::OnMenuClick() {
  // Runs before the dialog check, so the listener hears of the click even when the header has no
  // sub menu.
  OnOpenSubMenu.Call();
  if (!m_SubMenuDialog) return;
  // Set before Open(), so that the close hook is in place from the moment the dialog is showing.
  m_SubMenuDialog->OnHomeClosed = Action::Bind(this, &MainHeaderObject::OnCloseSubMenuHook);
  m_SubMenuDialog->Open();
  m_SubMenuDialog->SetSnapshotBg();
  m_SubMenuDialog->SetQXAlignmentUI();
  m_SubMenuDialog->SetSerialCodeBadge(ShellPorts::State().NotViewedSerialCode());
}

void MainHeaderObject::OnRequestChargeStamina() {
  ShellPorts::Services().ClearNavigation();
  OnOpenChargeStamina.Call();
  // The dialog may close after the header has gone, so the callback checks the Ref before it
  // touches the header's action.
  Engine::Ref<MainHeaderObject> self(this);
  ShellPorts::Services().OpenChargeStamina(Action([self] {
    if (self) self->OnCloseChargeStamina.Call();
  }));
}

void MainHeaderObject::OnRequestOpenGemShop() {
  // With purchases refused the player only gets a message: navigation is kept, no lock is taken
  // and no scene is pushed.
  if (ShellPorts::Services().CheckRejectPurchaseFlag()) {
    ShowShortMessage(TextMstTable::GetText(TextId::GemShop_ClosedGemShopMessage));
    return;
  }
  ShellPorts::Services().ClearNavigation();
  // Input stays locked while the wipe closes, so a second tap cannot push the shop twice. The
  // callback holds the lock and gives it back just before the push.
  auto lock = InputManager::Lock();
  Lumeva::WipeSystem::PreparePlay(Action([lock] {
    InputManager::Unlock(lock);
    SceneController::PushSceneAdditive(SceneType::ShopScene);
  }));
}

void MainHeaderObject::OnRequestOpenProfile(bool openMoveToTitleList) {
  ShellPorts::Services().ClearNavigation();
  // The own profile, moving on to its title list once entered when the title was tapped.
  SceneController::PushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileInput::Own(openMoveToTitleList));
}

void MainHeaderObject::ShowShortMessage(const std::string& message) {
  ShellPorts::ShowShortMessage(m_ShortMessageDialog, message);
}

// The menu tween's object is switched as well as the header's own, since the two need not be the
// same object.
void MainHeaderObject::SetObjectAndTweenActive(bool active) {
  sceneObject()->SetActive(active);
  if (m_MenuTween) m_MenuTween->sceneObject()->SetActive(active);
}

// Calls back once the menu tween and every animator have ended, or at once when the header is
// already in place. Only the end of the menu tween sets m_IsStay, so the buttons may start to work
// while an animator is still playing.
void MainHeaderObject::PlayEnter(bool isForward, Action onEnterComplete) {
  if (m_IsStay) {
    onEnterComplete.Call();
    return;
  }
  SetObjectAndTweenActive(true);
  m_IsStay = false;
  m_IsEntering = true;
  Engine::Ref<MainHeaderObject> self(this);
  std::vector<AnimatorPlayerLite*> players;
  for (auto& p : m_AnimPlayerList)
    if (p) players.push_back(p.Get());
  // One count for each animator and one for the menu tween. With two animators it starts at 3. It
  // is complete before anything plays, so an animation that ends at once cannot bring it to zero
  // too early.
  auto remaining = std::make_shared<int>(static_cast<int>(players.size()) + 1);
  const Action done([remaining, onEnterComplete] {
    if (--*remaining == 0) onEnterComplete.Call();
  });
  for (auto* p : players) {
    p->NotifyEndOnce = done;
    p->Play(0);
  }
  const Action entered([self, done] {
    if (self) self->m_IsStay = true, self->m_IsEntering = false;
    done.Call();
  });
  if (m_MenuTween) m_MenuTween->Enter(isForward, entered);
  else entered.Call();
}

// The exit callback runs within this call and does not wait for the animation. A call during the
// enter animation does nothing but call back, as the header is then neither staying nor idle.
void MainHeaderObject::PlayExit(bool isForward, Action onExitComplete) {
  if (m_IsStay) {
    SetObjectAndTweenActive(true);
    // Cleared before the animation starts, which turns the buttons off through their stay
    // condition while the header leaves.
    m_IsStay = false;
    Engine::Ref<MainHeaderObject> self(this);
    const Action exited([self] {
      // If the header has entered again by the time the exit ends, it is staying and must not be
      // hidden.
      if (self && !self->m_IsStay) self->SetObjectAndTweenActive(false);
    });
    if (m_MenuTween) m_MenuTween->Exit(isForward, exited);
    else exited.Call();
    for (auto& p : m_AnimPlayerList)
      if (p) p->Play(1);
  } else if (!m_IsEntering) {
    // A header that never entered (a freshly made shell shows it as its template does) is
    // out once asked to go.
    SetObjectAndTweenActive(false);
  }
  onExitComplete.Call();
}

// ---- facade ----

void MainHeader::SetObject(MainHeaderObject* header) { ms_Object = header; }
// Compares first, because a duplicate header that is being destroyed must not unregister the one
// in use.
void MainHeader::PurgeObject(MainHeaderObject* header) {
  if (ms_Object.Get() == header) ms_Object = nullptr;
}
MainHeaderObject* MainHeader::Object() { return ms_Object.Get(); }

// Like the other facade calls that set something, this does nothing without a header, and the
// values are not kept for a header made later.
void MainHeader::Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
                       const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout,
                       SceneType type, const std::vector<std::uint32_t>& itemIds) {
  if (auto* h = Object())
    h->Setup(isBackButtonActive, mainTitle, isUserStatusActive, isMenuButtonActive, mainNavigationId, isGemShopButtonGrayout,
             isStaminaButtonGrayout, type, itemIds);
}

void MainHeader::Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
                       const std::string& mainNavigationId, LIVE_LEVEL level, const std::string& name, SceneType type,
                       const std::vector<std::uint32_t>& itemIds) {
  if (auto* h = Object())
    h->Setup(isBackButtonActive, mainTitle, isUserStatusActive, isMenuButtonActive, mainNavigationId, level, name, type, itemIds);
}

// Takes the title and the navigation id from the same table row. A missing row gives two empty
// strings, and the empty title then hides the title area.
void MainHeader::SetupByTitleId(bool isBackButtonActive, const std::string& sceneTitleId, bool isUserStatusActive,
                                bool isMenuButtonActive, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout,
                                SceneType type, const std::vector<std::uint32_t>& itemIds) {
  const std::string title = SceneTitleText(sceneTitleId, false);
  const std::string navigation = SceneTitleText(sceneTitleId, true);
  Setup(isBackButtonActive, title, isUserStatusActive, isMenuButtonActive, navigation, isGemShopButtonGrayout,
        isStaminaButtonGrayout, type, itemIds);
}

void MainHeader::Setup(bool isBackButtonActive, const std::string& mainTitle, SceneType type, bool isMenuButtonActive,
                       const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout,
                       const std::vector<std::uint32_t>& itemIds) {
  if (auto* h = Object())
    h->Setup(isBackButtonActive, mainTitle, type, isMenuButtonActive, mainNavigationId, isGemShopButtonGrayout,
             isStaminaButtonGrayout, itemIds);
}

void MainHeader::SetBackButtonActive(bool isActive) {
  if (auto* h = Object()) h->SetBackButtonActive(isActive);
}
void MainHeader::SetBackButtonEnable(bool value) {
  if (auto* h = Object()) h->SetBackButtonEnable(value);
}
// The action is tied to `owner`: once that object is gone, the back button pops the scene again.
void MainHeader::SetBackButtonAction(Engine::EngineObject* owner, Action onBack) {
  if (auto* h = Object()) h->SetBackButtonAction(owner, std::move(onBack));
}
void MainHeader::ClearBackButtonAction() {
  if (auto* h = Object()) h->ClearBackButtonAction();
}
// Without a header the press counts as not taken.
bool MainHeader::TryBackButton() {
  auto* h = Object();
  return h != nullptr && h->TryBackButton();
}
void MainHeader::SetTitleActive(bool isActive) {
  if (auto* h = Object()) h->SetTitleActive(isActive);
}
void MainHeader::SetMainTitle(const std::string& title) {
  if (auto* h = Object()) h->SetMainTitle(title);
}
// The second string is ignored; only the main title is set.
void MainHeader::SetTitle(const std::string& mainTitle, const std::string&) { SetMainTitle(mainTitle); }
// Changes the text alone. An unknown id empties it, but the title area keeps its visibility.
void MainHeader::SetTitle(const std::string& sceneTitleId) {
  if (auto* h = Object()) h->SetMainTitle(SceneTitleText(sceneTitleId, false));
}
void MainHeader::SetUserStatusActive(bool isActive) {
  if (auto* h = Object()) h->SetUserStatusActive(isActive);
}
void MainHeader::SetMenuButtonActive(bool isActive) {
  if (auto* h = Object()) h->SetMenuButtonActive(isActive);
}
void MainHeader::SetMenuButtonEnable(bool value) {
  if (auto* h = Object()) h->SetMenuButtonEnable(value);
}
void MainHeader::SetMainNavigationActive(bool isActive) {
  if (auto* h = Object()) h->SetMainNavigationActive(isActive);
}
void MainHeader::SetSubNavigationActive(bool isActive) {
  if (auto* h = Object()) h->SetSubNavigationActive(isActive);
}
// May be null, either without a header or when the header has no such button, so callers have to
// check.
ButtonEvent* MainHeader::GetSubMenuButton() {
  auto* h = Object();
  return h != nullptr ? h->SubMenuButton() : nullptr;
}
ButtonEvent* MainHeader::GetBackButton() {
  auto* h = Object();
  return h != nullptr ? h->BackButton() : nullptr;
}
MainHeaderUserStatus* MainHeader::UserStatus() {
  auto* h = Object();
  return h != nullptr ? h->UserStatus() : nullptr;
}
void MainHeader::SetGrayoutUserStatusButton(bool isGrayoutStamina, bool isGrayoutGem, bool isGrayoutPaidGem) {
  if (auto* s = UserStatus()) s->SetGrayoutUserStatusButton(isGrayoutStamina, isGrayoutGem, isGrayoutPaidGem);
}
void MainHeader::SetUserStatusCanvasSortOrder(int sortingOrder) {
  if (auto* h = Object()) h->SetUserStatusCanvasSortOrder(sortingOrder);
}
void MainHeader::ResetUserStatusCanvasSortOrder() {
  if (auto* h = Object()) h->ResetUserStatusCanvasSortOrder();
}
void MainHeader::SetRightHeaderLayout(CONSUME_TYPE consumeType, std::uint32_t v, bool isLp, bool isMiniRank) {
  if (auto* h = Object()) h->SetRightHeaderLayout(consumeType, v, isLp, isMiniRank);
}
void MainHeader::SetRightHeaderLayout(bool isCoin, bool isLp, bool isStone, bool isStoneFree, bool isStonePaid,
                                      const std::vector<std::uint32_t>& itemIds) {
  if (auto* h = Object()) h->SetRightHeaderLayout(isCoin, isLp, isStone, isStoneFree, isStonePaid, itemIds);
}
// Without a header the callback runs at once, so a scene change waiting for it can go on. It is
// moved only in the branch that does not use it again.
void MainHeader::PlayEnter(bool isForward, Action onEnterComplete) {
  if (auto* h = Object()) h->PlayEnter(isForward, std::move(onEnterComplete));
  else onEnterComplete.Call();
}
void MainHeader::PlayExit(bool isForward, Action onExitComplete) {
  if (auto* h = Object()) h->PlayExit(isForward, std::move(onExitComplete));
  else onExitComplete.Call();
}

// Holds a single action, so setting another replaces the one before.
void MainHeader::SetOnOpenSubMenu(Action a) {
  if (auto* h = Object()) h->OnOpenSubMenu = std::move(a);
}
void MainHeader::SetOnCloseSubMenu(Action a) {
  if (auto* h = Object()) h->OnCloseSubMenu = std::move(a);
}
void MainHeader::SetOnOpenChargeStamina(Action a) {
  if (auto* h = Object()) h->OnOpenChargeStamina = std::move(a);
}
void MainHeader::SetOnCloseChargeStamina(Action a) {
  if (auto* h = Object()) h->OnCloseChargeStamina = std::move(a);
}
// This action lives on the sub menu dialog and not on the header, so it is dropped when either of
// the two is missing.
void MainHeader::SetOnClosedAnnouncementWindow(Action a) {
  if (auto* h = Object())
    if (auto* m = h->SubMenu()) m->OnClosedAnnouncementWindow = std::move(a);
}
void MainHeader::SetOnUpdatePresentBoxBatch(Action a) {
  if (auto* h = Object())
    if (auto* m = h->SubMenu()) m->SetOnUpdatePresentBoxBatch(std::move(a));
}
// Returns a copy, so changing it does not affect the header; without a header the action is empty.
MainHeader::Action MainHeader::OnOpenSubMenu() {
  auto* h = Object();
  return h != nullptr ? h->OnOpenSubMenu : Action();
}
MainHeader::Action MainHeader::OnCloseSubMenu() {
  auto* h = Object();
  return h != nullptr ? h->OnCloseSubMenu : Action();
}
MainHeader::Action MainHeader::OnOpenChargeStamina() {
  auto* h = Object();
  return h != nullptr ? h->OnOpenChargeStamina : Action();
}
MainHeader::Action MainHeader::OnCloseChargeStamina() {
  auto* h = Object();
  return h != nullptr ? h->OnCloseChargeStamina : Action();
}
// Needs both the header and its sub menu; if one is missing the result is an empty action.
MainHeader::Action MainHeader::OnClosedAnnouncementWindow() {
  auto* h = Object();
  auto* m = h != nullptr ? h->SubMenu() : nullptr;
  return m != nullptr ? m->OnClosedAnnouncementWindow : Action();
}

// Lists the fields that a template can fill in. The stay and entering flags, the title's round
// number and the callbacks are left out, since they only arise while the header runs.
LUMEVA_COMPONENT_DEFINE(MainHeaderObject, "Tarsk.MainHeaderObject", m_BackButton, m_TitleRoot, m_MainTitle,
                        m_MainNavigationButton, m_SubNavigationButton, m_UserStatus, m_SubMenuButton,
                        m_SubMenuButtonBadge, m_SubMenuDialog, m_MenuTween, m_MainMenuCanvas, m_UserStatusCanvas,
                        m_UserStatusRankCanvas, m_AnimPlayerList, m_MainTitleTween, m_MainTItleMaskRectTrans,
                        m_MusicNameObj, m_MusicName, m_MusicLevelImg, m_MusicLevelSprite, m_UserInfoPanel);

}  // namespace Tarsk
