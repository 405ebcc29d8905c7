/*
 * Runs the home preset screen, where the player lists the stored presets, previews one, changes
 * its background, front effect and member, and saves or clears it. WindowSwitchManager shows one
 * window at a time and owns the way back; the windows reach it through a static reference. The
 * preview and the selection windows share one EditState: a pick writes an id there, BackWindow
 * runs the preview's stored callback, and the preview redraws from the state. Saving sends the
 * state to the server and changes the local presets once that has succeeded. HomePresetScene opens
 * the list on entry and closes header, list and windows in order on exit.
 */
#include "lumeva/home/preset/HomePresetScene.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngPresetData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/PresetForegroundMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "engine/templates/SceneTemplate.h"

namespace Lumeva::HomePreset {

using Action = System::Action<>;

namespace {

// Data that has to outlive a single window: the live manager, and the edit state that the preview
// and the selection windows both read and write. The reset hook below puts both back to their
// defaults.
struct Statics {
  Engine::Ref<WindowSwitchManager> instance;
  PreViewWindowController::EditState state;
};
Statics& S() {
  static Statics s;
  return s;
}
System::StaticReset s_presetSceneReset([] { S() = Statics{}; });

std::string Text(const char* id) { return Tarsk::TextMstTable::GetText(id); }

// Accepts null, so callers can pass optional scene references unchecked. SetActive is skipped when
// the object's own flag already has the wanted value.
void SetShown(Engine::Component* c, bool shown) {
  if (c && c->sceneObject()->activeSelf() != shown) c->sceneObject()->SetActive(shown);
}
void SetShown(Engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// The preset's picture of a card: the evolved look's or the plain one's illustration id.
std::string IllustOf(const Tarsk::CardMst& card, bool evolved) { return evolved ? card.EvolveIllustId() : card.IllustId(); }

// A lock released exactly once, by whichever path ends the wait.
struct OnceLock {
  explicit OnceLock(Engine::EngineObject* owner) : lock(Tarsk::InputManager::Lock(owner)) {}
  // May be called repeatedly; the flag lets the first call alone unlock. There is no destructor
  // doing this, so each path that ends a wait has to call it. The callers hold the struct in a
  // shared_ptr because the success and failure callbacks must see the same flag.
  void Release() {
    if (!released) Tarsk::InputManager::Unlock(lock);
    released = true;
  }
  decltype(Tarsk::InputManager::Lock(static_cast<Engine::EngineObject*>(nullptr))) lock;
  bool released = false;
};

}  // namespace

// ---- window animation ----

void PresetWindowAnime::Awake() {
  // Uses a group already set or present on the object before adding a new one, so alpha is driven
  // by a single CanvasGroup.
  if (!m_Group) m_Group = sceneObject()->GetComponent<Engine::CanvasGroup>();
  if (!m_Group) m_Group = sceneObject()->AddComponent<Engine::CanvasGroup>();
}

// Starts an animation towards the given state and calls onComplete at its end. A running animation
// is finished first, so its callback still goes out, before the new one is stored; code waiting on
// an interrupted animation therefore doesn't hang.
void PresetWindowAnime::Play(int state, Action onComplete) {
  if (m_Playing) Finish();
  // The resting position is read once, before the first slide moves the window. Reading it again
  // on a later Play could take a displaced position for home and let the window drift.
  if (!m_HomeKept) {
    m_Home = rectTransform()->anchoredPosition();
    m_HomeKept = true;
  }
  // An inactive object gets no updates, so its animation would not end and the callback would not
  // come. A duration of zero would also make Update divide by zero. Both cases jump to the final
  // look and answer at once.
  if (!sceneObject()->activeInHierarchy() || m_Duration <= 0.0f) {
    m_State = state;
    Apply(1.0f);
    return onComplete.Call();
  }
  m_State = state;
  m_Time = 0.0f;
  m_Playing = true;
  m_OnComplete = std::move(onComplete);
  Apply(0.0f);
}

// Places the window at progress t, clamped to 0..1, with a curve that starts fast and slows down.
// At t = 0.5 eased is 1 - 0.5 * 0.5 = 0.75: a window coming in has alpha 0.75 and a quarter of
// m_Slide still to travel.
void PresetWindowAnime::Apply(float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  const float eased = 1.0f - (1.0f - k) * (1.0f - k);
  // Going out is a fade on the spot. Every other state fades in while sliding from home plus
  // m_Slide to home.
  if (m_State == Out) {
    if (m_Group) m_Group->setAlpha(1.0f - eased);
    rectTransform()->setAnchoredPosition(m_Home);
    return;
  }
  if (m_Group) m_Group->setAlpha(eased);
  rectTransform()->setAnchoredPosition({m_Home.x + m_Slide.x * (1.0f - eased), m_Home.y + m_Slide.y * (1.0f - eased)});
}

void PresetWindowAnime::Update() {
  if (!m_Playing) return;
  m_Time += Engine::Time::deltaTime();
  Apply(m_Time / m_Duration);
  // Time can overshoot the duration on a long frame; Apply clamps it, and Finish then sets the
  // exact end look.
  if (m_Time >= m_Duration) Finish();
}

void PresetWindowAnime::Finish() {
  // Cleared before the callback runs, because the callback may call Play again on this object. For
  // the same reason the stored callback is taken out of the member first, so a new one set during
  // the call isn't lost.
  m_Playing = false;
  Apply(1.0f);
  // An out animation leaves the window see-through for the window that follows; the next
  // in makes it whole again.
  std::exchange(m_OnComplete, nullptr).Call();
}

// Plays the reload animation for a tab change. The first change is the tab being set while the
// window opens, so it consumes the flag and returns; from then on each change is counted, even
// when there is no animation object.
void PlayTabReload(bool& firstChange, int& reloads, PresetWindowAnime* anime) {
  if (std::exchange(firstChange, false)) return;
  ++reloads;
  if (anime) anime->Play(PresetWindowAnime::Reload, nullptr);
}

// ---- common frame ----

void CommonController::Awake() {
  // The frame's back button looks up its target at the moment of the press. A window can install
  // its own BackButtonAction; when that is empty the press goes to the manager's BackWindow, so
  // clearing the action restores the plain way back.
  if (!m_BackButton) return;
  Engine::Ref<CommonController> self(this);
  m_BackButton->SetOnClick(Action([self] {
    if (!self) return;
    if (self->BackButtonAction) return self->BackButtonAction.Call();
    if (auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance()) manager->BackWindow();
  }));
}

void CommonController::SetTitle(const std::string& text) {
  if (m_window_label) m_window_label->SetText(text);
}

std::string CommonController::Title() const { return m_window_label ? m_window_label->GetText() : std::string(); }

void CommonController::ChangeActiveForTitleLabel(bool flag) { SetShown(m_TextRoot.Get(), flag); }

// ---- window switching ----

void WindowSwitchManager::Awake() {
  // Makes this manager the one that WindowSwitchInstance returns. The windows look it up on each
  // use and check for null, so they do nothing when no manager is registered.
  Lumeva::HomePresetScene::SetObject(this);
  m_SceneTypeNameTable = {{WindowType::None, ""},
                          {WindowType::EditWindow, Text("HomePreset_Title_HomeCustomEdit")},
                          {WindowType::PreviewWindow, Text("HomePreset_Title_Preview")},
                          {WindowType::BgSelectWindow, Text("HomePreset_Title_BackgroundSelection")},
                          {WindowType::FrontEffectSelectWindow, Text("HomePreset_Title_ForegroundSelection")},
                          {WindowType::CharaChangeWindow, Text("HomePreset_Title_MemberChange")}};
  // WindowType::None has a title but no controller here. Changing to None therefore matches no
  // entry and hides every window.
  m_dictionary = {{WindowType::EditWindow, m_EditController},
                  {WindowType::PreviewWindow, m_PreViewController},
                  {WindowType::BgSelectWindow, m_BgSelectController},
                  {WindowType::FrontEffectSelectWindow, m_FrontEffectSelectController},
                  {WindowType::CharaChangeWindow, m_CharaChangeWindowController}};
}

void WindowSwitchManager::OnDestroy() {
  // The pushed actions live in the global back-key manager, so they must be taken off it here or
  // they would stay behind after the manager has gone.
  for (auto& [type, action] : m_BackKeyActions) Tarsk::BackKeyManager::PopAction(action);
  m_BackKeyActions.clear();
  // The static reference is cleared just when it still points here, so a manager that has
  // registered itself in the meantime is kept.
  if (S().instance.Get() == this) S().instance = nullptr;
}

::PresetController* WindowSwitchManager::Controller(WindowType type) const {
  for (const auto& [t, c] : m_dictionary)
    if (t == type) return c.Get();
  return nullptr;
}

EditWindowControllerBase* WindowSwitchManager::Edit() const {
  // The cast gives null when the slot is empty or holds a controller of another type; callers test
  // the result before using it.
  return dynamic_cast<EditWindowControllerBase*>(m_EditController.Get());
}

PreViewWindowController* WindowSwitchManager::Preview() const {
  return dynamic_cast<PreViewWindowController*>(m_PreViewController.Get());
}

// Shows the frame, switches to the list and then starts the cells' entry animation. The animation
// comes last because UpdateAnimation skips cells that aren't active yet.
void WindowSwitchManager::OpenPreset() {
  if (m_CommonController) SetShown(m_CommonController->Window(), true);
  ChangeWindow(WindowType::EditWindow);
  if (auto* edit = Edit()) edit->UpdateAnimation(0, nullptr);
}

// Makes one window current: it is shown and loaded, the others are hidden, and the back-key
// entries follow. Asking for the current window does nothing, so it can't be used to reload it.
void WindowSwitchManager::ChangeWindow(WindowType type) {
  if (type == m_NowWindow) return;
  m_NowWindow = type;
  // On the list the header's back button leaves the screen; the frame's would only hide the
  // list and leave an empty frame, so it is shown again when the list opens another window.
  if (type == WindowType::EditWindow) BackButtonActive(false);
  if (m_CommonController) {
    const auto title = m_SceneTypeNameTable.find(type);
    m_CommonController->SetTitle(title != m_SceneTypeNameTable.end() ? title->second : std::string());
  }
  for (const auto& [t, controller] : m_dictionary) {
    if (!controller) continue;
    if (t == type) {
      // The callbacks below hold a checked reference instead of the loop's pointer, since loading
      // may end, or the back key be pressed, after the controller is gone.
      Engine::Ref<::PresetController> shown = controller;
      SetShown(controller->Window(), true);
      controller->LoadWindow(true, Action([shown] {
        if (shown) SetShown(shown->Window(), true);
      }));
      // Each window other than the list puts its own handler on the back-key stack. The contains
      // check keeps it to one entry per window, so the single pop on hiding leaves none behind.
      if (type != WindowType::EditWindow && !m_BackKeyActions.contains(t)) {
        const Action back([shown] {
          if (shown) shown->OnClickBackKey();
        });
        m_BackKeyActions[t] = back;
        Tarsk::BackKeyManager::PushAction(back, false);
      }
    } else {
      SetShown(controller->Window(), false);
      // The same action object that was pushed is handed back for the pop, which is why it is kept
      // in the map. Windows without an entry are just hidden.
      if (const auto it = m_BackKeyActions.find(t); it != m_BackKeyActions.end()) {
        Tarsk::BackKeyManager::PopAction(it->second);
        m_BackKeyActions.erase(it);
      }
    }
  }
}

// Stores a callback for the window that is being left, then switches. BackWindow calls it when the
// player returns to that window. The callback stays stored after the call until another replaces
// it.
void WindowSwitchManager::ChangeWindow(WindowType own, WindowType type, Action onComplete) {
  if (own == WindowType::PreviewWindow) m_OnComplete_Preview = std::move(onComplete);
  else if (own == WindowType::EditWindow) {
    // This must be stored before ChangeWindow runs, so that a return started while the new window
    // loads already finds it.
    m_OnComplete_Edit = std::move(onComplete);
    BackButtonActive(type != WindowType::EditWindow);
  }
  ChangeWindow(type);
}

// Goes one level up in a fixed tree: selection windows lead to the preview, the preview to the
// list, and the list to None. No history is kept; the current window alone decides the target.
void WindowSwitchManager::BackWindow() {
  Engine::Ref<WindowSwitchManager> self(this);
  switch (m_NowWindow) {
    case WindowType::None: return;
    case WindowType::PreviewWindow: {
      // Leaving the preview refreshes the list through its callback and then shows it. With
      // unsaved changes the step is handed to the confirm dialog, which runs it after the player's
      // answer, so BackWindow can return with the preview still current.
      const Action toEdit([self] {
        if (!self) return;
        self->m_OnComplete_Edit.Call();
        self->ChangeWindow(WindowType::EditWindow);
      });
      if (auto* preview = Preview(); preview && preview->Changed()) return preview->ChangedMessageDialog(toEdit);
      return toEdit.Call();
    }
    case WindowType::BgSelectWindow:
    case WindowType::FrontEffectSelectWindow:
    case WindowType::CharaChangeWindow:
      // This callback is what redraws the preview with the new pick. The preview's own loading
      // skips the redraw while an edit is running, so changing the window alone would leave the
      // old picture.
      m_OnComplete_Preview.Call();
      return ChangeWindow(WindowType::PreviewWindow);
    case WindowType::EditWindow: return ChangeWindow(WindowType::None);
  }
}

void WindowSwitchManager::SetBackButtonAction(Action action) {
  if (m_CommonController) m_CommonController->BackButtonAction = std::move(action);
}

// True while a selection window is current. Ask before BackWindow, which changes m_NowWindow.
bool WindowSwitchManager::CanRunOutAnimation() const {
  return m_NowWindow == WindowType::BgSelectWindow || m_NowWindow == WindowType::FrontEffectSelectWindow ||
         m_NowWindow == WindowType::CharaChangeWindow;
}

void WindowSwitchManager::BackButtonActive(bool isActive) {
  if (m_CommonController) SetShown(m_CommonController->BackButton(), isActive);
}

void WindowSwitchManager::SetTitleButtonActive(bool isActive) {
  if (m_CommonController) m_CommonController->ChangeActiveForTitleLabel(isActive);
}

void WindowSwitchManager::WindowAllHide() {
  for (const auto& [t, controller] : m_dictionary)
    if (controller) SetShown(controller->Window(), false);
}

// Plays the cells' closing animation and passes the callback on; without a list controller the
// callback comes at once, so the exit sequence still moves forward.
void WindowSwitchManager::CloseAnimation(Action onComplete) {
  if (auto* edit = Edit()) return edit->UpdateAnimation(1, std::move(onComplete));
  onComplete.Call();
}

// Hiding comes first because ChangeWindow(None) returns early when the manager is already at None.
// When it does run, it also removes the back-key entries, which WindowAllHide leaves alone.
void WindowSwitchManager::ClosePreset(Action onComplete) {
  WindowAllHide();
  ChangeWindow(WindowType::None);
  if (m_CommonController) SetShown(m_CommonController->Window(), false);
  onComplete.Call();
}

void WindowSwitchManager::Setup() {
  if (m_CommonController) SetShown(m_CommonController->Window(), false);
  WindowAllHide();
}

// ---- preview ----

namespace Preview {

// The buttons record the answer and start closing; they don't call back themselves. DoOnClosed
// delivers the answer: 1 for save, 0 for discard, and -1 while nothing has been pressed.
void SaveConfirmDialog::DoStart() {
  Engine::Ref<SaveConfirmDialog> self(this);
  if (m_SaveButton) m_SaveButton->SetOnClick(Action([self] {
    if (!self) return;
    self->m_Answer = 1;
    self->Close();
  }));
  if (m_CanncelButton) m_CanncelButton->SetOnClick(Action([self] {
    if (!self) return;
    self->m_Answer = 0;
    self->Close();
  }));
}

void SaveConfirmDialog::SetUp() {
  if (m_InfoText) m_InfoText->SetText(Text("HomePreset_Edit_Dialog_Text"));
}

// The answer is set back to -1 on every opening, so a dialog closed without a button can't repeat
// an earlier choice.
void SaveConfirmDialog::Open(System::Action<bool> onComplete) {
  m_OnComplete = std::move(onComplete);
  m_Answer = -1;
  SetUp();
  DialogBase::Open();
}

void SaveConfirmDialog::DoOnClosed() {
  // The answer goes out once the dialog has closed; closing by neither button answers nothing.
  const int answer = std::exchange(m_Answer, -1);
  auto onComplete = std::exchange(m_OnComplete, nullptr);
  if (answer >= 0) onComplete.Call(answer == 1);
}

}  // namespace Preview

PreViewWindowController::EditState& PreViewWindowController::State() { return S().state; }

// Gives the smallest card id among the owned UR cards, or 0 when there is none. Zero also stands
// for nothing found yet, so the first match is always taken: ids 305, 120 and 410 give 305, then
// 120, and 120 stays.
std::uint32_t PreViewWindowController::LowestOwnedUrCard() {
  std::uint32_t lowest = 0;
  for (const auto& card : Tarsk::MngCardData::CardDataList()) {
    if (!card || card->CardMst().Rarity() != Tarsk::RARITY::UR) continue;
    if (lowest == 0 || card->CardId() < lowest) lowest = card->CardId();
  }
  return lowest;
}

// Ignores the direction and completes at once, without waiting for the entry animation that
// Initialized starts.
void PreViewWindowController::LoadWindow(bool, Action onComplete) {
  Initialized();
  onComplete.Call();
}

// Runs each time the preview opens, both from the list and on the way back from a selection
// window. Buttons and the frame's back action are bound anew each time, but the edit state is read
// from the preset just once per edit.
void PreViewWindowController::Initialized() {
  auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance();
  if (manager) SetShown(manager->sceneObject(), true);
  if (m_SaveConfirmDialog) SetShown(m_SaveConfirmDialog->sceneObject(), false);
  Engine::Ref<PreViewWindowController> self(this);
  if (m_CancelButton) m_CancelButton->SetOnClick(Action([self] {
    if (self) self->OnClickBackKey();
  }));
  if (m_SaveButton) m_SaveButton->SetOnClick(Action([self] {
    if (!self) return;
    // On success Save brings the Initial values up to date before it calls back. Changed is then
    // false, so the BackWindow at the end goes to the list without asking about unsaved changes.
    self->Save(Action([self] {
      if (!self) return;
      self->PlayOut(Action([] {
        if (auto* m = Lumeva::HomePresetScene::WindowSwitchInstance()) m->BackWindow();
      }));
    }));
  }));
  if (manager) {
    manager->SetBackButtonAction(Action([self] {
      if (!self) return;
      auto* m = Lumeva::HomePresetScene::WindowSwitchInstance();
      if (!m) return;
      // With changes pending, BackWindow opens the dialog straight away and the preview stays
      // visible behind it; the fade-out follows the answer. Without changes the preview fades out
      // first. In both cases the action is cleared, and further presses fall back to BackWindow.
      if (self->Changed()) {
        m->SetBackButtonAction(nullptr);
        return m->BackWindow();
      }
      self->PlayOut(Action([] {
        if (auto* again = Lumeva::HomePresetScene::WindowSwitchInstance()) {
          again->SetBackButtonAction(nullptr);
          again->BackWindow();
        }
      }));
    }));
  }
  if (m_BgSettingButton) m_BgSettingButton->SetOnClick(Action([self] {
    if (!self) return;
    // While a card picture fills the preview, the background can't be chosen; the press explains
    // this in a message instead of opening the window.
    if (!self->m_BackGroundSelectable) return self->OpenMessageDialog(Text("HomePreset_PhotoWarning"));
    self->OpenSelection(WindowType::BgSelectWindow, Action([self] {
      auto& state = State();
      // A chosen background and a card picture exclude each other, so the picture is dropped
      // before the redraw. Without this the redraw would still see a photo id and hide the
      // background.
      if (state.CacheBackGroundId != 0) state.CachePhotoId = 0;
      if (self) self->UIUpdate();
    }));
  }));
  if (m_FgSettingButton) m_FgSettingButton->SetOnClick(Action([self] {
    if (!self) return;
    if (!self->m_FrontEffectSelectable) return self->OpenMessageDialog(Text("HomePreset_PhotoWarning"));
    self->OpenSelection(WindowType::FrontEffectSelectWindow, Action([self] {
      if (self) self->UIUpdate();
    }));
  }));
  if (m_CharaChangeButton) m_CharaChangeButton->SetOnClick(Action([self] {
    if (self) self->OpenSelection(WindowType::CharaChangeWindow, Action([self] {
      if (self) self->UIUpdate();
    }));
  }));
  auto& state = State();
  // The list clears IsEdit when a preset is opened. Coming back from a selection window finds it
  // set, and the picks made so far are kept instead of being overwritten by the stored preset.
  if (!state.IsEdit) {
    state.IsEdit = true;
    const auto& presets = HomePresetManager::Instance()->GetPresets();
    const int slot = SelectedIndex();
    // A slot outside the range and an empty pointer both end up as a default HomePresetData, so
    // the code below needs no separate case for them.
    const HomePresetDataPtr preset = slot >= 0 && slot < HomePresetManager::MAX_PRESETS ? presets[static_cast<std::size_t>(slot)] : nullptr;
    const HomePresetData shown = preset ? *preset : HomePresetData();
    state.CacheCharaId = shown.Chara().Id;
    state.CacheBackGroundId = shown.Bg().Id;
    state.CacheFrontEffectId = shown.Fe().Id;
    // An empty preset starts with the lowest owned UR card as its picture, or with no picture when
    // none is owned. A filled preset keeps its own picture id, even if that is 0.
    state.CachePhotoId = shown.IsEmpty() ? LowestOwnedUrCard() : shown.CardIllustration().Id;
    state.CacheIsEvolve = shown.IsEvolveCard;
    // Taken after the default picture has been filled in, so that suggestion alone doesn't count
    // as a change of the player's.
    InitialCharaValue = state.CacheCharaId;
    InitialBackValue = state.CacheBackGroundId;
    InitialFrontValue = state.CacheFrontEffectId;
    InitialPhotoValue = state.CachePhotoId;
    InitialEvolveValue = state.CacheIsEvolve;
    // With the previous ids at 0, any id other than 0 counts as different, and UIUpdate loads the
    // pictures of the newly opened preset.
    OneBeforFront = OneBeforBack = OneBeforChara = OneBeforPhoto = 0;
    OneBeforEvolvevalue = false;
    UIUpdate();
  }
  if (m_InOutAnime) m_InOutAnime->Play(In, nullptr);
}

// Opens a selection window and leaves onBack to be run on return. The frame's back action is
// cleared before the switch, because the selection window installs its own while loading; clearing
// afterwards would remove that one.
void PreViewWindowController::OpenSelection(WindowType type, Action onBack) {
  auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance();
  if (!manager) return;
  manager->SetBackButtonAction(nullptr);
  manager->SetOnCompletePreview(std::move(onBack));
  manager->ChangeWindow(type);
}

// Fades the preview out with input locked, then continues. The lock is released before onComplete,
// so whatever follows, such as a dialog or a new window, starts unlocked. Without an animation
// object the same steps run at once.
void PreViewWindowController::PlayOut(Action onComplete) {
  auto lock = std::make_shared<OnceLock>(this);
  const Action done([lock, onComplete] {
    lock->Release();
    onComplete.Call();
  });
  if (m_InOutAnime) return m_InOutAnime->Play(Out, done);
  done.Call();
}

void PreViewWindowController::OnClickBackKey() {
  auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance();
  if (!manager) return;
  // An edited preview must stay visible while the dialog asks, so BackWindow is called without the
  // fade; after the answer ChangedMessageDialog plays it.
  if (Changed()) return manager->BackWindow();
  PlayOut(Action([] {
    if (auto* m = Lumeva::HomePresetScene::WindowSwitchInstance()) m->BackWindow();
  }));
}

// Compares the shared state with the values read at opening or at the last successful save.
// Picking something else and then the original again counts as unchanged.
bool PreViewWindowController::Changed() const {
  const auto& s = State();
  return s.CacheCharaId != InitialCharaValue || s.CacheBackGroundId != InitialBackValue || s.CacheFrontEffectId != InitialFrontValue ||
         s.CachePhotoId != InitialPhotoValue || s.CacheIsEvolve != InitialEvolveValue;
}

// Each part decides from the OneBefor values whether its picture has to be loaded again. They must
// be updated last; done earlier, every part would find no difference and skip its load.
void PreViewWindowController::UIUpdate() {
  CharaUiUpdate();
  CardIllustrationUiUpdate();
  BackGroundUiUpdate();
  FrontEffectUiUpdate();
  OneBeforeCacheUpdate();
}

void PreViewWindowController::OneBeforeCacheUpdate() {
  const auto& s = State();
  OneBeforFront = s.CacheFrontEffectId;
  OneBeforBack = s.CacheBackGroundId;
  OneBeforChara = s.CacheCharaId;
  OneBeforPhoto = s.CachePhotoId;
  OneBeforEvolvevalue = s.CacheIsEvolve;
}

// The flags, not the greyed look, decide what a press does: the button handlers read them and show
// the photo message when they are false.
void PreViewWindowController::SetSelectors(bool on) {
  m_BackGroundSelectable = on;
  m_FrontEffectSelectable = on;
  SetShown(m_BgSelectorOn.Get(), on);
  SetShown(m_FgSelectorOn.Get(), on);
  if (m_BgSettingButton) m_BgSettingButton->SetGrayout(!on);
  if (m_FgSettingButton) m_FgSettingButton->SetGrayout(!on);
}

namespace {
// Loads `name` of `type` into `image`, shown when the picture arrives.
Tarsk::SpriteLoadHandle LoadInto(SpriteType type, Engine::Component* owner, const std::string& name, Engine::Ref<Engine::Image> image) {
  return PresetLoader::LoadSprite(type, owner, name, System::Action<Engine::Sprite*>([image](Engine::Sprite* sprite) {
    if (!image) return;
    image->setSprite(sprite);
    // A failed load arrives as a null sprite and hides the image, so no blank rectangle is left on
    // screen.
    SetShown(image.Get(), sprite != nullptr);
  }));
}
}  // namespace

void PreViewWindowController::CharaUiUpdate() {
  const auto& s = State();
  // The member's figure and the card picture are not shown together; a photo id hides the figure
  // even when a member is set.
  if (s.CacheCharaId == 0 || s.CachePhotoId != 0) {
    m_CharaLoad.Dispose();
    return SetShown(m_RestChara.Get(), false);
  }
  // The look counts as well as the id: the same member switched between plain and evolved needs
  // another illustration.
  if (s.CacheCharaId == OneBeforChara && s.CacheIsEvolve == OneBeforEvolvevalue) return;
  const auto card = Tarsk::CardMstTable::Get(s.CacheCharaId);
  SetShown(m_RestChara.Get(), false);
  if (!card || !m_RestChara) return;
  ++m_LoadCount;
  m_CharaLoad = LoadInto(SpriteType::SpriteChara, this, "h_" + IllustOf(*card, s.CacheIsEvolve), m_RestChara);
}

// Removes the moving illustration. Raising the serial first makes a prefab request that is still
// running stale, so its answer can't put a stage back after this clearing.
void PreViewWindowController::ClearIllustAnime() {
  ++m_IllustSerial;
  if (!m_CardIllustAnimeParent) return;
  if (m_CardIllustAnimeParent->transform()->childCount() > 0)
    Engine::Object::Destroy(m_CardIllustAnimeParent->transform()->GetChild(0)->sceneObject());
  SetShown(m_CardIllustAnimeParent.Get(), false);
}

// Shared by the ordinary still picture and by the fallback for a moving one that could not be
// loaded.
void PreViewWindowController::LoadStillIllust(const Tarsk::CardMst& card, bool evolved) {
  ++m_LoadCount;
  m_IllustLoad = LoadInto(SpriteType::CharaCardIllstCard, this, "c_" + IllustOf(card, evolved), m_CardIllustImage);
}

void PreViewWindowController::CardIllustrationUiUpdate() {
  const auto& s = State();
  // The card picture is drawn when there is a photo and no background id. A state holding both
  // goes to the branch at the end, which hides the picture and frees the selectors.
  if (s.CacheBackGroundId == 0 && s.CachePhotoId != 0) {
    SetSelectors(false);
    // The selectors are set before this early return, so the buttons are right even when the
    // picture itself needs no reload.
    if (s.CachePhotoId == OneBeforPhoto && s.CacheIsEvolve == OneBeforEvolvevalue) return;
    ClearIllustAnime();
    m_IllustLoad.Dispose();
    const auto card = Tarsk::CardMstTable::Get(s.CachePhotoId);
    if (!card || !m_CardIllustImage) return;
    // Three things are needed for the moving version: an animation card, the evolved look and a
    // parent to put it on. An animation card in its plain look, for instance, is drawn as a still.
    if (!(card->IsAnimationCard() && s.CacheIsEvolve && m_CardIllustAnimeParent)) return LoadStillIllust(*card, s.CacheIsEvolve);
    // An evolved animation card moves: its memoria plays on the stage; without one its still
    // picture stands in. A later redraw makes an answer still on its way stale.
    ++m_LoadCount;
    const std::uint64_t serial = m_IllustSerial;
    Engine::Ref<PreViewWindowController> self(this);
    const auto row = card;
    Tarsk::MemoriaLoader::LoadPrefab(
        this, card->EvolveIllustId(),
        System::Action<Engine::SceneTemplate*>([self, serial](Engine::SceneTemplate* prefab) {
          if (!self || self->m_IllustSerial != serial || !self->m_CardIllustAnimeParent) return;
          Engine::SceneObject* stage = prefab ? prefab->Instantiate(self->m_CardIllustAnimeParent->transform()) : nullptr;
          if (!stage) return;
          // Resets the instance to the parent's origin and orientation, so offsets stored in the
          // prefab don't shift the picture.
          stage->transform()->setLocalPosition({0, 0, 0});
          stage->transform()->setLocalRotation(Engine::Quaternion::identity());
          // The stage is shown and the still hidden only after the instance exists; until then the
          // still image isn't touched by this path.
          SetShown(self->m_CardIllustAnimeParent.Get(), true);
          SetShown(self->m_CardIllustImage.Get(), false);
        }),
        Action([self, serial, row] {
          // Passing true is right here because only the evolved look gets this far. The serial
          // check keeps a late failure from replacing a picture chosen since.
          if (self && self->m_IllustSerial == serial) self->LoadStillIllust(*row, true);
        }));
    return;
  }
  ClearIllustAnime();
  m_IllustLoad.Dispose();
  SetShown(m_CardIllustImage.Get(), false);
  SetSelectors(true);
}

void PreViewWindowController::BackGroundUiUpdate() {
  auto& s = State();
  if (s.CachePhotoId != 0) {
    m_BgLoad.Dispose();
    return SetShown(m_BgImage.Get(), false);
  }
  // The default background is written into the shared state and not just drawn, so Save sends the
  // id that the player sees.
  if (s.CacheBackGroundId == 0) s.CacheBackGroundId = DefaultBgMstId;
  if (s.CacheBackGroundId == OneBeforBack) return;
  const auto row = Tarsk::PresetBackgroundMstTable::Get(s.CacheBackGroundId);
  if (!row || !m_BgImage) return;
  ++m_LoadCount;
  m_BgLoad = LoadInto(SpriteType::Bg, this, row->Filename(), m_BgImage);
}

void PreViewWindowController::ClearFrontEffect() {
  ++m_FrontSerial;
  // The parent holds at most one effect, because a new one is put in after the old one has been
  // destroyed; removing the first child is therefore enough.
  if (m_FrontEffectAnimeParent && m_FrontEffectAnimeParent->transform()->childCount() > 0)
    Engine::Object::Destroy(m_FrontEffectAnimeParent->transform()->GetChild(0)->sceneObject());
}

void PreViewWindowController::FrontEffectUiUpdate() {
  const auto& s = State();
  if (s.CachePhotoId != 0 || s.CacheFrontEffectId == 0) return ClearFrontEffect();
  if (s.CacheFrontEffectId == OneBeforFront) return;
  const auto row = Tarsk::PresetForegroundMstTable::Get(s.CacheFrontEffectId);
  if (!row || !m_FrontEffectAnimeParent) return;
  // The effect moves over the preview as on the home; the one shown goes when the new one has
  // come, and a later redraw makes an answer still on its way stale.
  ++m_LoadCount;
  // The new serial belongs to this request alone. If the serial is 4, effect A is requested with 5
  // and effect B with 6; when A arrives late, 5 no longer matches 6 and it is dropped.
  const std::uint64_t serial = ++m_FrontSerial;
  Engine::Ref<PreViewWindowController> self(this);
  PresetLoader::LoadFrontEffect(this, row->Filename(), System::Action<Engine::SceneTemplate*>([self, serial](Engine::SceneTemplate* prefab) {
                                  // A null prefab also ends here, which leaves the effect shown so
                                  // far in place.
                                  if (!self || self->m_FrontSerial != serial || !prefab || !self->m_FrontEffectAnimeParent) return;
                                  auto* parent = self->m_FrontEffectAnimeParent->transform();
                                  if (parent->childCount() > 0) Engine::Object::Destroy(parent->GetChild(0)->sceneObject());
                                  Engine::SceneObject* made = prefab->Instantiate(parent);
                                  made->transform()->setLocalPosition({0, 0, 0});
                                  made->transform()->setLocalRotation(Engine::Quaternion::identity());
                                }));
}

// Sends the edit state to the server and, once accepted, stores it locally. Input stays locked
// until either answer; onComplete follows a success and onRefused a refusal.
void PreViewWindowController::Save(Action onComplete, Action onRefused) {
  // A copy, not a reference: the answer comes later, and the stored preset must match what was
  // sent even if the shared state has changed by then.
  const auto s = State();
  const int slot = SelectedIndex();
  auto lock = std::make_shared<OnceLock>(this);
  Engine::Ref<PreViewWindowController> self(this);
  Tarsk::MngPresetData::SendSavePresetSettingApi(
      slot + 1, s.CacheBackGroundId, s.CacheFrontEffectId, s.CacheCharaId, s.CachePhotoId, s.CacheIsEvolve,
      Action([self, lock, s, slot, onComplete] {
        lock->Release();
        HomePresetManager::Instance()->SetPrest(
            slot, HomePresetData(s.CacheBackGroundId, s.CacheFrontEffectId, s.CacheCharaId, s.CachePhotoId, s.CacheIsEvolve));
        // The local preset is updated even when the preview has been destroyed meanwhile; just its
        // own fields and the message are skipped.
        if (!self) return onComplete.Call();
        self->InitialBackValue = s.CacheBackGroundId;
        self->InitialFrontValue = s.CacheFrontEffectId;
        self->InitialCharaValue = s.CacheCharaId;
        self->InitialPhotoValue = s.CachePhotoId;
        self->InitialEvolveValue = s.CacheIsEvolve;
        self->OpenMessageDialog(Text("HomePreset_Save_HomeCustom"));
        onComplete.Call();
      }),
      System::Action<Tarsk::RESULT_CODE>([lock, onRefused](Tarsk::RESULT_CODE code) {
        // The transport has told the player; the preview stays as it was.
        Engine::Log::Warning("home preset: the save was refused (" + std::string(Fenlow::EnumTraits<Tarsk::RESULT_CODE>::Name(code)) + ")");
        lock->Release();
        onRefused.Call();
      }));
}

// Asks whether to save before leaving. Both answers fade the preview out and end in onComplete;
// closing the dialog without a button calls nothing back, and the player stays on the preview.
void PreViewWindowController::ChangedMessageDialog(Action onComplete) {
  if (!m_SaveConfirmDialog) return;
  Engine::Ref<PreViewWindowController> self(this);
  SetShown(m_SaveConfirmDialog->sceneObject(), true);
  m_SaveConfirmDialog->Open(System::Action<bool>([self, onComplete](bool save) {
    if (!self) return;
    if (save) {
      // The preview has played out before the save is sent; a refused save brings it back, as
      // the player stays on it with the changes.
      return self->PlayOut(Action([self, onComplete] {
        if (!self) return;
        self->Save(onComplete, Action([self] {
          if (self && self->m_InOutAnime) self->m_InOutAnime->Play(In, nullptr);
        }));
      }));
    }
    // Discarding needs no reset of the state: the next opening from the list clears IsEdit, and
    // Initialized then reads the stored preset again.
    self->PlayOut(onComplete);
  }));
}

void PreViewWindowController::OpenMessageDialog(const std::string& message) { Tarsk::ShellPorts::ShowShortMessage(m_MessageDialog, message); }

// ---- edit window ----

namespace Edit {

// Works out whether the preset can be cleared. Preset numbers start at 1, so number 3 reads index
// 2; the clamp keeps a number outside the range on a valid entry.
ItemData::ItemData(int presetNo) : m_PresetNo(presetNo) {
  auto* manager = HomePresetManager::Instance();
  // When a single filled preset is left, the flag keeps its default for every item, because the
  // last one may not be cleared.
  if (manager->IsPresetsDataLastOne()) return;
  const auto& preset = manager->GetPresets()[static_cast<std::size_t>(std::clamp(presetNo - 1, 0, HomePresetManager::MAX_PRESETS - 1))];
  m_IsEnableButton = preset && !preset->IsEmpty();
}

// Fills the cell and binds its buttons. The click callback takes whether it is an edit, whether
// clearing is allowed, and the index from 0. Index and flag are captured by value, so they stay
// those of this filling.
void Cell::UpdateContent(const ItemData& itemData, Clicked onClicked) {
  if (m_PresetNoText) m_PresetNoText->SetText(itemData.PresetNo());
  Index = itemData.PresetNo() - 1;
  UpdateUI();
  const int index = Index;
  const bool enable = itemData.m_IsEnableButton;
  if (m_EditButton) m_EditButton->SetOnClick(Action([onClicked, index] { onClicked.Call(true, false, index); }));
  if (m_CancelButton) {
    // The handler is bound even for a greyed button; with enable false the list answers with a
    // message that tells why nothing can be cleared.
    m_CancelButton->SetOnClick(Action([onClicked, index, enable] { onClicked.Call(false, enable, index); }));
    m_CancelButton->SetGrayout(!enable);
  }
}

void Cell::UpdateUI() {
  const auto& presets = HomePresetManager::Instance()->GetPresets();
  const HomePresetDataPtr preset = Index >= 0 && Index < HomePresetManager::MAX_PRESETS ? presets[static_cast<std::size_t>(Index)] : nullptr;
  const HomePresetData shown = preset ? *preset : HomePresetData();
  // Earlier loads are disposed before new ones start, since the cell is filled again after each
  // save, clear or return to the list.
  for (auto& load : m_Loads) load.Dispose();
  const auto parentOf = [](const Engine::Ref<Engine::Image>& image) -> Engine::SceneObject* {
    return image && image->transform()->parent() ? image->transform()->parent()->sceneObject() : nullptr;
  };
  // The frames around the images follow the ids in the preset, while the images themselves stay
  // hidden until their pictures arrive. An old picture is thus not seen in a cell that now holds
  // another preset.
  SetShown(parentOf(m_Bg), shown.Bg().Id != 0);
  SetShown(parentOf(m_Chara), shown.Chara().Id != 0);
  SetShown(parentOf(m_FrontEffect), shown.Fe().Id != 0);
  for (auto* image : {m_Bg.Get(), m_Chara.Get(), m_FrontEffect.Get(), m_CardIllust.Get()}) SetShown(image, false);
  if (const auto row = Tarsk::PresetBackgroundMstTable::Get(shown.Bg().Id))
    m_Loads[0] = LoadInto(SpriteType::BgThumbnail, this, row->Filename(), m_Bg);
  if (const auto row = Tarsk::PresetForegroundMstTable::Get(shown.Fe().Id))
    m_Loads[1] = LoadInto(SpriteType::FrontEffect, this, row->Filename(), m_FrontEffect);
  if (const auto card = Tarsk::CardMstTable::Get(shown.Chara().Id)) {
    m_Loads[2] = LoadInto(SpriteType::SpriteCharaThumbnail, this, "m_" + IllustOf(*card, shown.IsEvolveCard), m_Chara);
    SetShown(m_BackLineImage.Get(), false);
  } else {
    SetShown(m_BackLineImage.Get(), true);
  }
  if (const auto card = Tarsk::CardMstTable::Get(shown.CardIllustration().Id))
    m_Loads[3] = LoadInto(SpriteType::CharaCardIllustThumbnail, this, "t_" + IllustOf(*card, shown.IsEvolveCard), m_CardIllust);
  // A cell shows one of two layouts: the card picture panel when the preset has a card
  // illustration, otherwise the panel with background, member and effect.
  SetShown(m_OtherPanel.Get(), shown.CardIllustration().Id == 0);
  SetShown(m_CardIllustPanel.Get(), shown.CardIllustration().Id != 0);
}

// Without an animator the callback comes at once. UpdateAnimation counts one answer per cell, so a
// cell that stayed silent would block the end of the whole animation.
void Cell::InAnimation(int n, Action onComplete) {
  if (m_Animator) return m_Animator->Play(n, std::move(onComplete));
  onComplete.Call();
}

void ClearDialog::DoStart() {
  Engine::Ref<ClearDialog> self(this);
  if (m_CancelButton) m_CancelButton->SetOnClick(Action([self] {
    if (!self) return;
    // The answer goes out before the dialog closes, unlike in SaveConfirmDialog. Taking the
    // callback out of the member means a second press during closing has nothing left to call.
    std::exchange(self->m_onComplete, nullptr).Call(false);
    self->Close();
  }));
  if (m_OkButton) m_OkButton->SetOnClick(Action([self] {
    if (!self) return;
    std::exchange(self->m_onComplete, nullptr).Call(true);
    self->Close();
  }));
}

void ClearDialog::ShowDialog(int presetNo, System::Action<bool> onComplete) {
  m_onComplete = std::move(onComplete);
  if (m_ContextMessage) m_ContextMessage->SetText(Fenlow::StringExtensions::AsFormat(Text("HomePreset_ClearPresetButton"), presetNo));
  SetShown(sceneObject(), true);
  Open();
}

std::string ClearDialog::Message() const { return m_ContextMessage ? m_ContextMessage->GetText() : std::string(); }

Cell* EditWindowController::CellAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_Cells.size()) ? m_Cells[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Refreshes the cells before the header comes in, and completes when the header's animation ends.
void EditWindowController::LoadWindow(bool, Action onComplete) {
  UpdateData();
  Tarsk::MainHeader::PlayEnter(true, std::move(onComplete));
}

// Rebuilds one item per preset and fills the cells in order, so cell 0 shows preset number 1.
// Cells beyond the number of presets are hidden, and gaps in the cell list are skipped.
void EditWindowController::UpdateData() {
  m_Items.clear();
  for (int no = 1; no <= HomePresetManager::MAX_PRESETS; ++no) m_Items.emplace_back(no);
  Engine::Ref<EditWindowController> self(this);
  const Cell::Clicked clicked([self](bool isEdit, bool isEnable, int index) {
    if (self) self->OnCellClicked(isEdit, isEnable, index);
  });
  for (std::size_t i = 0; i < m_Cells.size(); ++i) {
    if (!m_Cells[i]) continue;
    SetShown(m_Cells[i].Get(), i < m_Items.size());
    if (i < m_Items.size()) m_Cells[i]->UpdateContent(m_Items[i], clicked);
  }
}

void EditWindowController::UpdateAnimation(int n, Action onComplete) {
  // The count starts at 1 to hold the end back while the loop is still starting cells. With two
  // cells it rises to 3, and the final call below takes the extra one off. Cells that finish at
  // once can't complete it early, and with no active cell that final call completes it.
  auto pending = std::make_shared<int>(1);
  const Action one([pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  });
  for (const auto& cell : m_Cells) {
    if (!cell || !cell->sceneObject()->activeInHierarchy()) continue;
    ++*pending;
    cell->InAnimation(n, one);
  }
  one.Call();
}

void EditWindowController::OnCellClicked(bool isEdit, bool isEnable, int index) {
  if (isEdit) {
    PreViewWindowController::SetSelectedIndex(index);
    // Makes the preview read the chosen preset afresh instead of going on with the state of the
    // last edit.
    PreViewWindowController::State().IsEdit = false;
    Engine::Ref<EditWindowController> self(this);
    // Locks input while the header leaves, so a second press can't open another preset in between.
    auto lock = std::make_shared<OnceLock>(this);
    Tarsk::MainHeader::PlayExit(true, Action([self, lock] {
      lock->Release();
      if (!self) return;
      if (auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance())
        manager->ChangeWindow(WindowType::EditWindow, WindowType::PreviewWindow, Action([self] {
          if (self) self->UpdateData();
        }));
    }));
    return;
  }
  if (isEnable) return ShowDialog(index);
  // Reached when clearing isn't allowed, and picks the reason: a filled preset that is the last
  // one gets the message about the last preset, an empty one the message about empty presets.
  const auto& preset = HomePresetManager::Instance()->GetPresets()[static_cast<std::size_t>(std::clamp(index, 0, HomePresetManager::MAX_PRESETS - 1))];
  const bool filled = preset && !preset->IsEmpty();
  OpenMessageDialog(Text(filled && HomePresetManager::Instance()->IsPresetsDataLastOne() ? "HomePreset_Cant_Clear_Last1"
                                                                                         : "HomePreset_Edit_EmptyPresetText"));
}

// Asks before clearing the preset at this index, counted from 0; the dialog shows the number
// counted from 1. Declining changes nothing.
void EditWindowController::ShowDialog(int index) {
  if (!m_ClearDialog) return;
  Engine::Ref<EditWindowController> self(this);
  m_ClearDialog->ShowDialog(index + 1, System::Action<bool>([self, index](bool ok) {
    if (!ok || !self) return;
    // Taken after the player has agreed, so the lock covers the request and not the time the
    // dialog waits for an answer.
    auto lock = std::make_shared<OnceLock>(self.Get());
    Tarsk::MngPresetData::SendSavePresetSettingApi(
        index + 1, 0, 0, 0, 0, false, Action([self, lock, index] {
          lock->Release();
          HomePresetManager::Instance()->PresetReset(index);
          if (self) self->UpdateData();
        }),
        System::Action<Tarsk::RESULT_CODE>([lock](Tarsk::RESULT_CODE) { lock->Release(); }));
  }));
}

void EditWindowController::OpenMessageDialog(const std::string& message) { Tarsk::ShellPorts::ShowShortMessage(m_MessageDialog, message); }

}  // namespace Edit

// ---- background window ----

namespace Bg {

void PresetBgCell::SetSelect(bool selected) { SetShown(m_SelectLabel.Get(), selected); }

void PresetBgCell::SetRemove(bool remove) {
  m_IsRemove = remove;
  SetShown(m_RemoveText.Get(), remove);
  // A removal cell has no picture. In a reused cell the old one would still be visible, so it is
  // hidden here; LoadInto shows the image again when the cell later gets a normal entry.
  if (remove && m_BgImgate) SetShown(m_BgImgate.Get(), false);
}
bool PresetBgCell::IsSelectShown() const { return m_SelectLabel && m_SelectLabel->activeSelf(); }

// An empty text hides the whole label, so the caller needs no separate call for entries that are
// in no preset.
void PresetBgCell::SetSetLabel(const std::string& text) {
  SetShown(m_SetLabel.Get(), !text.empty());
  if (m_SetLabelText) m_SetLabelText->SetText(text);
}

std::string PresetBgCell::SetLabelText() const {
  return m_SetLabel && m_SetLabel->activeSelf() && m_SetLabelText ? m_SetLabelText->GetText() : std::string();
}

void BgSelectWindowController::OnClickBackKey() {
  auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance();
  if (!manager) return;
  // Cleared before BackWindow, because returning to the preview installs the preview's own back
  // action; clearing afterwards would wipe that one out.
  manager->SetBackButtonAction(nullptr);
  // Read before BackWindow, which makes the preview current and would turn the answer to false.
  const bool out = manager->CanRunOutAnimation();
  manager->BackWindow();
  if (out && m_InOutAnime) m_InOutAnime->Play(Out, nullptr);
}

void BgSelectWindowController::ReadOwned() {
  m_BgDeta.clear();
  for (const std::uint32_t id : Tarsk::MngPresetData::PresetBackgroundIds()) {
    const auto row = Tarsk::PresetBackgroundMstTable::Get(id);
    // An owned id without a table row has neither type nor file name, so it is logged and left out
    // while the rest are still listed.
    if (!row) {
      Engine::Log::Warning("home preset: the background " + std::to_string(id) + " has no row; it is not listed");
      continue;
    }
    m_BgDeta.push_back(BgData{id, row->Type(), 2});
  }
}

void BgSelectWindowController::UpdateScrollView() {
  using T = Tarsk::PRESET_BACKGROUND_TYPE;
  const T tab = NowTab();
  std::vector<BgData> list;
  for (const auto& bg : m_BgDeta) {
    // ALL keeps every background and NONE keeps none; any other tab keeps the backgrounds of its
    // own type.
    if (tab == T::ALL || (tab != T::NONE && bg.m_Type == tab)) list.push_back(bg);
  }
  // Entries with the same obtain id keep the order of the owned list. Descending order reverses
  // the finished list, so such ties are turned around too.
  std::stable_sort(list.begin(), list.end(), [](const BgData& a, const BgData& b) { return a.m_ObtainId < b.m_ObtainId; });
  if (!IsAscend()) std::reverse(list.begin(), list.end());
  std::vector<GridEntry> entries;
  for (const auto& bg : list) entries.push_back({bg.m_Id, false});
  Engine::Ref<BgSelectWindowController> self(this);
  Show(entries, PreViewWindowController::State().CacheBackGroundId, HomePresetType::Bg, SpriteType::BgThumbnail,
       System::Func<std::string, std::uint32_t>([](std::uint32_t id) {
         const auto row = Tarsk::PresetBackgroundMstTable::Get(id);
         return row ? row->Filename() : std::string();
       }),
       System::Action<bool, std::uint32_t>([self](bool, std::uint32_t id) {
         if (self) self->OnPick(id);
       }));
}

// ---- the selection windows' common part ----

PresetBgCell* SelectGridWindowController::CellAt(int index) const {
  return m_ScrollView ? dynamic_cast<PresetBgCell*>(m_ScrollView->FetchItem(index)) : nullptr;
}

// Binds the handlers and starts the request for the owned items, then lays out the list. Unless
// the answer comes at once, the window first opens with the content of the last Show, which is
// empty on the first visit.
void SelectGridWindowController::LoadWindow(bool isForward, Action onComplete) {
  Initialized();
  ReloadWindow(isForward, std::move(onComplete));
}

void SelectGridWindowController::Initialized() {
  Engine::Ref<SelectGridWindowController> self(this);
  // List, tab and sort handlers are bound once per window. The frame's back action below is set on
  // each opening, because it is shared by the windows and cleared whenever one is left.
  if (!m_Bound) {
    m_Bound = true;
    if (m_ScrollView) m_ScrollView->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
      if (auto* cell = dynamic_cast<PresetBgCell*>(item); cell && self) FillCell(*cell, self->m_Content);
    });
    if (m_menu_toggles) m_menu_toggles->OnSelected = System::Action<int>([self](int index) {
      if (self) self->NextTab(index);
    });
    // The bar turns its order before it calls; the marker shows a sort that is not the default.
    if (m_SortMenu) m_SortMenu->SetOnDirectionButton(Action([self] {
      if (!self || !self->m_SortMenu) return;
      self->m_SortMenu->SetSortButton(false, 0, self->m_SortMenu->IsAscend());
      self->UpdateScrollView();
    }));
  }
  if (auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance())
    manager->SetBackButtonAction(Action([self] {
      if (self) self->OnClickBackKey();
    }));
  Tarsk::MngPresetData::SendPresetGetApi(Action([self] {
    if (!self) return;
    self->ReadOwned();
    // On the first visit no tab has been chosen, so the first one is selected, which also builds
    // the list. Later visits keep their tab and just rebuild the list with the ids now owned.
    if (self->m_Tab != self->m_NoTab) return self->UpdateScrollView();
    if (self->m_menu_toggles) self->m_menu_toggles->SelectToggle(self->m_FirstTab);
    else self->NextTab(self->m_FirstTab);
  }));
}

void SelectGridWindowController::ReloadWindow(bool isForward, Action onComplete) {
  // Back at the first line.
  if (m_ScrollView) m_ScrollView->Create(static_cast<int>(m_Content.entries.size()), 0, nullptr, false);
  if (isForward && m_InOutAnime) return m_InOutAnime->Play(In, std::move(onComplete));
  onComplete.Call();
}

// Selecting the current tab again does nothing, so the list keeps its place. The first real change
// uses up InitialzeAnimation, and the opening tab therefore doesn't play a reload over the entry
// animation.
void SelectGridWindowController::NextTab(int index) {
  if (index == m_Tab) return;
  m_Tab = index;
  UpdateScrollView();
  PlayTabReload(InitialzeAnimation, m_ReloadAnimations, m_InOutAnime.Get());
}

// Without a sort menu the order is ascending.
bool SelectGridWindowController::IsAscend() const { return m_SortMenu ? m_SortMenu->IsAscend() : true; }

void SelectGridWindowController::Show(const std::vector<GridEntry>& entries, std::uint32_t chosen, HomePresetType type, SpriteType sprite,
                                      const System::Func<std::string, std::uint32_t>& fileOf, System::Action<bool, std::uint32_t> onPick) {
  m_ShownIds.clear();
  for (const auto& e : entries) m_ShownIds.push_back(e.id);
  // The content has to be replaced before Create, because creating the list fills cells through
  // FillCell, which reads m_Content.
  m_Content = GridContent{entries, chosen, type, sprite, fileOf, std::move(onPick)};
  // The list is laid out again from its first line.
  if (m_ScrollView) m_ScrollView->Create(static_cast<int>(m_Content.entries.size()), 0, nullptr, false);
}

// Sets up one list cell from its index. Cells are reused while scrolling, so each visible part is
// set again here, and the load of the previous entry is disposed first.
void FillCell(PresetBgCell& cell, const GridContent& content) {
  cell.Load.Dispose();
  const int index = cell.Index();
  // An index outside the entries can occur when the list has become shorter; such a cell is hidden
  // instead of reading past the end.
  if (index < 0 || index >= static_cast<int>(content.entries.size())) return SetShown(&cell, false);
  const GridEntry entry = content.entries[static_cast<std::size_t>(index)];
  cell.Id = entry.id;
  SetShown(&cell, true);
  cell.SetRemove(entry.remove);
  // Copied into the click handler, since the window's content may be replaced by a later Show
  // while the cell still holds this handler.
  const auto onPick = content.onPick;
  if (cell.Button()) cell.Button()->SetOnClick(Action([onPick, entry] { onPick.Call(entry.remove, entry.id); }));
  // The removal entry has id 0, and so does a state without an effect. The check on remove keeps
  // that cell from being marked as the chosen one.
  cell.SetSelect(!entry.remove && entry.id == content.chosen);
  if (entry.remove) return cell.SetSetLabel({});
  const auto slots = HomePresetManager::Instance()->FindSameIdFromAllPreset(content.type, entry.id, false);
  // Tells where the item is already in use: nowhere gives no label, one slot gives its number from
  // 1, so slot 2 reads 3, and several slots share one general text.
  cell.SetSetLabel(slots.empty()       ? std::string()
                   : slots.size() == 1 ? Fenlow::StringExtensions::AsFormat(Text("HomePreset_Set_Label"), slots.front() + 1)
                                       : Text("HomePreset_Multiple_Set_Label"));
  if (const std::string file = content.fileOf.Invoke(entry.id); !file.empty())
    cell.Load = LoadInto(content.sprite, &cell, file, Engine::Ref<Engine::Image>(cell.BgImage()));
}

void BgSelectWindowController::OnPick(std::uint32_t id) {
  // Just the shared state changes here. The preview redraws through its callback on the way back,
  // and the stored preset stays as it is until the player saves.
  PreViewWindowController::State().CacheBackGroundId = id;
  // Back to the preview as the back key goes.
  OnClickBackKey();
}

}  // namespace Bg

// ---- front-effect window ----

void FrontEffectWindowController::OnClickBackKey() {
  // Goes back without an out animation, unlike the background window; the order of clearing the
  // frame's action and then going back is the same.
  auto* manager = Lumeva::HomePresetScene::WindowSwitchInstance();
  if (!manager) return;
  manager->SetBackButtonAction(nullptr);
  manager->BackWindow();
}

void FrontEffectWindowController::ReadOwned() {
  m_FrontEffectData.clear();
  for (const std::uint32_t id : Tarsk::MngPresetData::PresetForegroundIds()) {
    const auto row = Tarsk::PresetForegroundMstTable::Get(id);
    // An effect without a table row is kept with the type NONE. It matches no special tab, so it
    // appears under All alone.
    m_FrontEffectData.push_back(Source{id, row ? row->Type() : Tarsk::PRESET_FOREGROUND_TYPE::NONE, 2});
  }
}

void FrontEffectWindowController::UpdateScrollView() {
  using T = Tarsk::PRESET_FOREGROUND_TYPE;
  const FrontEffectType tab = NowTab();
  std::vector<Source> owned;
  for (const auto& fe : m_FrontEffectData) {
    const bool keep = tab == FrontEffectType::All || (tab == FrontEffectType::Nature && fe.m_Type == T::NATURE) ||
                      (tab == FrontEffectType::Artificial && fe.m_Type == T::ARTIFICIAL) || (tab == FrontEffectType::Others && fe.m_Type == T::OTHER);
    if (keep) owned.push_back(fe);
  }
  std::stable_sort(owned.begin(), owned.end(), [](const Source& a, const Source& b) { return a.m_ObtainId < b.m_ObtainId; });
  if (!IsAscend()) std::reverse(owned.begin(), owned.end());
  // The removal cell is put in after filtering and sorting, so it stays first on every tab and in
  // both orders, even when no effect matches.
  std::vector<Bg::GridEntry> entries{{0, true}};
  for (const auto& fe : owned) entries.push_back({fe.m_id, false});
  Engine::Ref<FrontEffectWindowController> self(this);
  Show(entries, PreViewWindowController::State().CacheFrontEffectId, HomePresetType::FrontEffect, SpriteType::FrontEffect,
       System::Func<std::string, std::uint32_t>([](std::uint32_t id) {
         const auto row = Tarsk::PresetForegroundMstTable::Get(id);
         return row ? row->Filename() : std::string();
       }),
       System::Action<bool, std::uint32_t>([self](bool remove, std::uint32_t id) {
         if (self) self->OnPick(remove, id);
       }));
}

void FrontEffectWindowController::OnPick(bool remove, std::uint32_t id) {
  // Removing stores 0, for which the preview clears its effect on the next redraw.
  PreViewWindowController::State().CacheFrontEffectId = remove ? 0 : id;
  OnClickBackKey();
}

LUMEVA_COMPONENT_DEFINE(PresetWindowAnime, "Lumeva.HomePreset.PresetWindowAnime", m_Duration, m_Slide);
LUMEVA_COMPONENT_DEFINE(CommonController, "Lumeva.HomePreset.CommonController", m_CommonWindow, m_BackButton, m_window_label,
                        m_TextRoot);
LUMEVA_COMPONENT_DEFINE(WindowSwitchManager, "Lumeva.HomePreset.WindowSwitchManager", m_EditController, m_PreViewController,
                        m_BgSelectController, m_FrontEffectSelectController, m_CharaChangeWindowController, m_CommonController);
LUMEVA_DERIVED_COMPONENT_DEFINE(PreViewWindowController, ::PresetController, "Lumeva.HomePreset.PreViewWindowController",
                                m_CancelButton, m_SaveButton, m_BgSettingButton, m_FgSettingButton, m_CharaChangeButton,
                                m_SaveConfirmDialog, m_BgImage, m_CardIllustImage, m_RestChara, m_BgSelectorOn, m_FgSelectorOn,
                                m_InOutAnime, m_CardIllustAnimeParent, m_FrontEffectAnimeParent);
LUMEVA_DERIVED_COMPONENT_DEFINE(Preview::SaveConfirmDialog, Tarsk::DialogBase, "Lumeva.HomePreset.Preview.SaveConfirmDialog",
                                m_CanncelButton, m_SaveButton, m_InfoText);
LUMEVA_COMPONENT_DEFINE(Edit::Cell, "Lumeva.HomePreset.Edit.Cell", m_PresetNoText, m_EditButton, m_CancelButton, m_Bg, m_Chara,
                        m_FrontEffect, m_CardIllust, m_CardIllustPanel, m_OtherPanel, m_BackLineImage, m_Animator);
LUMEVA_DERIVED_COMPONENT_DEFINE(Edit::ClearDialog, Tarsk::DialogBase, "Lumeva.HomePreset.Edit.ClearDialog", m_CancelButton, m_OkButton,
                                m_ContextMessage);
LUMEVA_DERIVED_COMPONENT_DEFINE(Edit::EditWindowController, ::PresetController, "Lumeva.HomePreset.Edit.EditWindowController",
                                m_Cells, m_ClearDialog);
LUMEVA_DERIVED_COMPONENT_DEFINE(Bg::PresetBgCell, Tarsk::ScrollItemBase, "Lumeva.HomePreset.Bg.PresetBgCell", m_ButtonEvent, m_BgImgate, m_SelectLabel, m_SetLabel,
                        m_SetLabelText, m_RemoveText);
LUMEVA_DERIVED_COMPONENT_DEFINE(Bg::SelectGridWindowController, ::PresetController, "", m_menu_toggles, m_ScrollView, m_InOutAnime,
                                m_SortMenu);
LUMEVA_DERIVED_COMPONENT_DEFINE(FrontEffectWindowController, Bg::SelectGridWindowController, "Lumeva.HomePreset.FrontEffectWindowController");
LUMEVA_DERIVED_COMPONENT_DEFINE(Bg::BgSelectWindowController, Bg::SelectGridWindowController, "Lumeva.HomePreset.Bg.BgSelectWindowController");

}  // namespace Lumeva::HomePreset

namespace Lumeva {

using HomePreset::WindowSwitchManager;

// Null before a manager has awoken and after it has been destroyed, so callers check the result
// each time.
WindowSwitchManager* HomePresetScene::WindowSwitchInstance() { return HomePreset::S().instance.Get(); }
void HomePresetScene::SetObject(WindowSwitchManager* manager) { HomePreset::S().instance = manager; }

void HomePresetScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(true, "", true, false, "", false, false, Tarsk::SceneType::HomePresetScene);
  Engine::Ref<HomePresetScene> self(this);
  // The header's back button leaves the whole screen, while the frame's button moves between
  // windows. The reference is checked because the header can call after this scene is gone.
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    if (self) self->OnExit();
  }));
}

// Queues the background movie, the wipe, the header and the opening of the list, and reports
// completion when the flow has ended. Each task has to call its next, also when the manager or the
// scene is missing, or the flow would stop there.
void HomePresetScene::PostEnterScene(bool, Action onComplete) {
  auto flow = std::make_shared<Fenlow::TaskFlow>();
  flow->Step(Fenlow::TaskSequence::Task([](Action next) { CommonBgMovieScene::PlayKey("Common_HomePreset", next, false); }));
  flow->Step(Fenlow::TaskSequence::Task([](Action next) { WipeSystem::Play(next); }));
  Engine::Ref<HomePresetScene> self(this);
  flow->Parallel(Fenlow::TaskSequence::Task([self](Action next) {
    if (self) self->SetMainHeader();
    next.Call();
  }));
  flow->Step(Fenlow::TaskSequence::Task([](Action next) {
    if (auto* manager = WindowSwitchInstance()) {
      manager->OpenPreset();
      // The manager's own object is hidden after the list has opened; the preview shows it again
      // when it initializes.
      HomePreset::SetShown(manager->sceneObject(), false);
    }
    next.Call();
  }));
  // The completion callback holds the flow, which keeps it alive after this method returns. The
  // reset ends that hold, and it comes last because it may destroy the flow and this callback with
  // it.
  flow->Process(Action([flow, onComplete]() mutable {
    onComplete.Call();
    flow.reset();
  }));
}

namespace {
// The screen's way out: the list closes with the header's exit, the wipe is prepared, the
// windows close; then onDone.
void CloseSteps(bool isForward, std::uint32_t wipeId, Action onDone) {
  // Held as a checked reference, so if the manager is destroyed while closing, the remaining tasks
  // still call on and onDone is reached.
  Engine::Ref<WindowSwitchManager> manager(HomePresetScene::WindowSwitchInstance());
  auto flow = std::make_shared<Fenlow::TaskFlow>();
  flow->Parallel(Fenlow::TaskSequence::Task([manager](Action done) {
    if (manager) manager->CloseAnimation(done);
    else done.Call();
  }));
  flow->Parallel(Fenlow::TaskSequence::Task([isForward](Action done) { Tarsk::MainHeader::PlayExit(isForward, done); }));
  flow->Step(Fenlow::TaskSequence::Task([wipeId](Action next) { WipeSystem::PreparePlay(wipeId, next); }));
  // The windows are hidden after the wipe has been prepared, so they don't vanish in plain view
  // before it.
  flow->Step(Fenlow::TaskSequence::Task([manager](Action next) {
    if (manager) manager->ClosePreset(next);
    else next.Call();
  }));
  // As on entering, the flow is kept alive by its own callback and let go after onDone.
  flow->Process(Action([flow, onDone]() mutable {
    onDone.Call();
    flow.reset();
  }));
}
}  // namespace

void HomePresetScene::OnExit() {
  // Input is locked for the whole way out, so a second press on the back button can't start
  // another exit and pop a further scene.
  auto lock = std::make_shared<HomePreset::OnceLock>(this);
  CloseSteps(false, 0, Action([lock] {
    lock->Release();
    // Cleared before the scene is popped, so the header doesn't keep an action that belongs to a
    // scene on its way out.
    Tarsk::MainHeader::ClearBackButtonAction();
    Tarsk::SceneController::PopScene();
  }));
}

void HomePresetScene::PreExitScene(bool isForward, Action onComplete) {
  // Removed before the closing starts, since this path takes no input lock and a press on the
  // header during it would otherwise run OnExit as well.
  Tarsk::MainHeader::ClearBackButtonAction();
  CloseSteps(isForward, 1, std::move(onComplete));
}

void HomePresetScene::DoOnDestroy() {}

LUMEVA_COMPONENT_DEFINE(HomePresetScene, "Lumeva.HomePresetScene");

}  // namespace Lumeva
