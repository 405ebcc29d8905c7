/*
 * Shows the live's dialog with a title and either a message or a song panel, one of three button
 * layouts and a gem panel. Open locks input, shows the object, pushes the back key and plays the
 * appear animation, whose end releases the lock and raises the opened events; Close undoes this
 * and raises the closed ones. EnterContents swaps the text of the dialog under a second lock. Open
 * and EnterContents both go back to the plain message, so SetMusicInfo and SetGemContent have to
 * come after them. Handlers may close the dialog from inside an event, so the state is checked
 * again after such calls.
 */
#include "lumeva/live/views/LiveDialog.h"

#include <utility>

#include "engine/SceneObject.h"
#include "lumeva/live/LiveSoundController.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva::Scenes::Live {

LiveDialog& LiveDialog::SetTitle(const std::string& text) {
  if (m_Title) m_Title->SetText(text);
  return *this;
}

LiveDialog& LiveDialog::SetMessage(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
  return *this;
}

LiveDialog& LiveDialog::SetTitle(std::string_view format, std::span<const Fenlow::FormatArg> args) {
  return SetTitle(Fenlow::StringExtensions::AsFormat(format, args));
}

LiveDialog& LiveDialog::SetMessage(std::string_view format, std::span<const Fenlow::FormatArg> args) {
  return SetMessage(Fenlow::StringExtensions::AsFormat(format, args));
}

LiveDialog& LiveDialog::SetTitleAndMessage(const std::string& title, const std::string& message) {
  return SetTitle(title).SetMessage(message);
}

std::vector<Engine::Ref<Tarsk::ButtonEvent>>& LiveDialog::LayoutButtons(int count) {
  return count == LayoutRetireButtons ? m_LayoutRestartButtons : count == LayoutOneButton ? m_LayoutOneButton : m_LayoutTwoButtons;
}

// The number of actions picks the layout, and action i goes to button i. Call this before
// SetButtonText, ButtonText and Button, which go by the layout stored here, and before
// SetButtonEnable, whose settings it resets.
LiveDialog& LiveDialog::SetButtonEvents(int backKeyIndex, std::vector<Action> acts) {
  const int count = static_cast<int>(acts.size());
  m_Layout = count == LayoutRetireButtons ? 3 : count == LayoutOneButton ? 1 : 2;
  // Buttons of all three layouts are hidden first, so none from an earlier use stays beside the
  // new ones.
  for (auto* layout : {&m_LayoutOneButton, &m_LayoutTwoButtons, &m_LayoutRestartButtons})
    for (auto& b : *layout)
      if (b) b->sceneObject()->SetActive(false);
  auto& buttons = LayoutButtons(count);
  for (int i = 0; i < count && i < static_cast<int>(buttons.size()); ++i) {
    Tarsk::ButtonEvent* b = buttons[static_cast<std::size_t>(i)].Get();
    if (!b) continue;
    b->sceneObject()->SetActive(true);
    // The buttons are reused, so an earlier disabled and grayed state is undone here.
    b->SetEnable(true);
    b->SetGrayout(false);
    // The dialog plays the position's sound itself, not the button's own.
    b->SetClickSound(Tarsk::ButtonSeKey::None);
    // A position past the end of the sound list gets an empty name and plays nothing.
    const std::string se = i < static_cast<int>(ButtonSeKeyList.size()) ? ButtonSeKeyList[static_cast<std::size_t>(i)] : "";
    Engine::Ref<LiveDialog> self(this);
    // The sound depends on the dialog and its sound controller still being there; the action is
    // called either way.
    b->SetOnClick(Action([self, se, act = acts[static_cast<std::size_t>(i)]] {
      if (self && self->m_LiveSoundController && !se.empty()) self->m_LiveSoundController->PlaySe(se, nullptr);
      act.Call();
    }));
  }
  // An index outside the actions, such as -1, leaves the back key with nothing to do.
  m_OnCancel = backKeyIndex >= 0 && backKeyIndex < count ? acts[static_cast<std::size_t>(backKeyIndex)] : Action();
  for (auto& caution : m_CautionButtons)
    if (caution) caution->SetOnClick(nullptr);
  return *this;
}

LiveDialog& LiveDialog::SetButtonText(const std::vector<std::string>& texts) {
  auto& labels = m_Layout == 3 ? m_LayoutRestartButtonsText : m_LayoutTwoButtonsText;
  for (std::size_t i = 0; i < texts.size() && i < labels.size(); ++i)
    if (labels[i]) labels[i]->SetText(texts[i]);
  return *this;
}

std::string LiveDialog::ButtonText(int index) const {
  const auto& labels = m_Layout == 3 ? m_LayoutRestartButtonsText : m_LayoutTwoButtonsText;
  return index >= 0 && index < static_cast<int>(labels.size()) && labels[static_cast<std::size_t>(index)]
             ? labels[static_cast<std::size_t>(index)]->GetText()
             : std::string();
}

// The list is picked by the number of values, not by the stored layout: three go to the restart
// buttons, any other number to the two-button list.
LiveDialog& LiveDialog::SetButtonEnable(const std::vector<bool>& values) {
  auto& buttons = values.size() == 3 ? m_LayoutRestartButtons : m_LayoutTwoButtons;
  for (std::size_t i = 0; i < values.size() && i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    buttons[i]->SetEnable(values[i]);
    buttons[i]->SetGrayout(!values[i]);
  }
  return *this;
}

LiveDialog& LiveDialog::SetMusicInfo(const std::string& title, const std::string& level, const std::string& info,
                                     const std::string& jacketName) {
  ShowPanels(true);
  if (m_MusicTitleText) m_MusicTitleText->SetText(title);
  if (m_LevelText) m_LevelText->SetText(level);
  if (m_MusicInfoText) m_MusicInfoText->SetText(info);
  // The song's jacket stays from one pause to the next.
  // A name from the song's row becomes a path only as a plain file name.
  const std::string path = Tarsk::AssetNames::FormatPath("BundleObjects/Music/Jacket/{0}", jacketName);
  // An empty path or the name already set leaves the current picture and any running load alone.
  if (!m_Jacket || path.empty() || jacketName == m_JacketName) return *this;
  // The frame's own picture is kept once, before a jacket first replaces it. It stands in while a
  // jacket loads and when a load brings no sprite.
  if (!m_JacketFrame) m_JacketFrame = m_Jacket->sprite();
  // The earlier load ends first, so its late result cannot replace the newer jacket.
  m_JacketLoad.Dispose();
  m_Jacket->setSprite(m_JacketFrame);
  m_JacketName = jacketName;
  // The loader's state is saved only when no load is pending. If it was stopped, the first load
  // saves true and sets it running; a second load during the first would read false and lose the
  // true to go back to.
  if (!m_JacketPending) m_LoaderWasStopped = Tarsk::Loader::IsStopUpdate();
  // Set before the load starts, because RestoreLoader does nothing without it, even if the
  // callback came during the call.
  m_JacketPending = true;
  Tarsk::Loader::SetIsStopUpdate(false);
  Engine::Ref<LiveDialog> self(this);
  m_JacketLoad = Tarsk::SpriteLoader::TryLoadSprite(this, path, [self](Engine::Sprite* sprite) {
    if (!self) return;
    if (self->m_Jacket) self->m_Jacket->setSprite(sprite ? sprite : self->m_JacketFrame);
    self->RestoreLoader();
  });
  return *this;
}

LiveDialog& LiveDialog::SetGemContent(std::int64_t beforeChargeGem, std::int64_t afterChargeGem, std::int64_t beforeFreeGem,
                                      std::int64_t afterFreeGem, const std::string& message) {
  if (m_GemContent) m_GemContent->SetActive(true);
  const std::pair<Tarsk::TextMeshUI*, std::int64_t> amounts[] = {{m_BeforeGemText.Get(), beforeChargeGem},
                                                                 {m_AfterGemText.Get(), afterChargeGem},
                                                                 {m_BeforeFreeGemText.Get(), beforeFreeGem},
                                                                 {m_AfterFreeGemText.Get(), afterFreeGem}};
  for (const auto& [text, amount] : amounts)
    if (text) text->SetText(Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(amount, true));
  if (m_GemMessageText) m_GemMessageText->SetText(message);
  return *this;
}

bool LiveDialog::IsGemContentShown() const { return m_GemContent && m_GemContent->activeSelf(); }
bool LiveDialog::IsPauseContentShown() const { return m_PauseContent && m_PauseContent->activeSelf(); }
bool LiveDialog::IsMessageShown() const { return m_Text && m_Text->sceneObject()->activeSelf(); }

// A missing text gives an empty string, so the four places keep their meaning: charged before and
// after, then free before and after.
std::vector<std::string> LiveDialog::GemTexts() const {
  std::vector<std::string> out;
  for (const auto* ref : {&m_BeforeGemText, &m_AfterGemText, &m_BeforeFreeGemText, &m_AfterFreeGemText})
    out.push_back(*ref ? (*ref)->GetText() : std::string());
  return out;
}

// The song panel and the message take turns, and the gem panel is hidden in both cases until
// SetGemContent shows it again.
void LiveDialog::ShowPanels(bool pause) {
  if (m_GemContent) m_GemContent->SetActive(false);
  if (m_PauseContent) m_PauseContent->SetActive(pause);
  if (m_Text) m_Text->sceneObject()->SetActive(!pause);
}

void LiveDialog::Open() {
  if (m_IsOpen) return;
  m_IsClose = m_IsClosed = false;
  m_IsOpen = true;
  m_IsStayContents = false;
  Unlock(m_OpenLock);
  m_OpenLock = Tarsk::InputManager::Lock(this);
  sceneObject()->SetActive(true);
  // The contents stay hidden while the OnOpen handlers run, so they can fill in the dialog before
  // it is seen.
  if (m_ContentsObject) m_ContentsObject->SetActive(false);
  // A fresh dialog shows its message: the song panel of an earlier pause or the gem panel of
  // an earlier continue offer does not stay over it.
  ShowPanels(false);
  OnOpen.Call();
  // A handler may have closed the dialog; going on would bring back the backdrop and push a back
  // key that Close has already dealt with.
  if (!m_IsOpen) return;
  if (m_Backdrop) m_Backdrop->SetActive(true);
  if (m_ContentsObject) m_ContentsObject->SetActive(true);
  PushBackKey();
  PlayAppear();
}

// The appear animation from its start; its end completes an opening still under way.
void LiveDialog::PlayAppear() {
  Tarsk::AnimatorPlayerLite* player = m_AnimatorPlayer.Get();
  // With no animation able to run, no end would ever be reported and the input lock would stay, so
  // the opening is completed at once.
  if (!player || !player->animator() || !player->StateAt(0) || !player->sceneObject()->activeInHierarchy()) {
    if (m_IsOpen && !m_IsOpened) Opened();
    return;
  }
  Engine::Ref<LiveDialog> self(this);
  // Assigning replaces the notice of an earlier play. When EnterContents restarts the animation
  // during an opening, the new end completes that opening, and the state check keeps Opened from
  // running twice.
  player->NotifyEndOnce = Action([self] {
    if (self && self->m_IsOpen && !self->m_IsOpened) self->Opened();
  });
  player->Play(0);
}

void LiveDialog::Opened() {
  m_IsOpened = true;
  // Input is free again before the handlers run.
  Unlock(m_OpenLock);
  OnOpened.Call();
  if (!m_IsOpened) return;
  // The one-time event is emptied before it is called, so a handler can set a new one for the next
  // opening without losing it.
  const System::Event<> once = std::exchange(OnOpenedOnce, nullptr);
  once.Call();
}

void LiveDialog::EnterContents(const std::string& title, const std::string& message, bool isForward, Action onComplete) {
  // Overlapping calls share one lock, held until the last contents have entered.
  if (!m_ContentsLock) m_ContentsLock = Tarsk::InputManager::Lock(this);
  m_IsStayContents = false;
  ShowPanels(false);
  SetTitleAndMessage(title, message);
  // Contents asked for while others were still entering complete with the last ones.
  if (onComplete) m_ContentsEntered += std::move(onComplete);
  PlayAppear();
  // Each call takes a new number, and only the end carrying the latest counts. If call 5 is
  // followed by call 6 while still entering, the end of 5 is ignored and the end of 6 completes
  // both.
  const int generation = ++m_ContentsGeneration;
  if (!m_ContentsMenuTween) return ContentsEntered(generation);
  Engine::Ref<LiveDialog> self(this);
  m_ContentsMenuTween->PrepareEnter(isForward);
  m_ContentsMenuTween->Enter(isForward, Action([self, generation] {
    if (self) self->ContentsEntered(generation);
  }));
}

void LiveDialog::ContentsEntered(int generation) {
  if (generation != m_ContentsGeneration || !m_ContentsLock) return;
  EndContents();
  m_IsStayContents = true;
}

// Reached when contents have entered and when Close cuts them short, so waiting completions are
// called in both cases. Raising the number makes a tween end still to come out of date.
void LiveDialog::EndContents() {
  ++m_ContentsGeneration;
  Unlock(m_ContentsLock);
  const System::Event<> done = std::exchange(m_ContentsEntered, nullptr);
  done.Call();
}

void LiveDialog::Unlock(std::shared_ptr<Tarsk::IInputLockData>& lock) {
  // The member is emptied before the unlock, so releasing the same lock again does nothing.
  if (lock) Tarsk::InputManager::Unlock(std::exchange(lock, nullptr));
}

// The loader's per-frame work goes back to what it was before the jacket's load.
void LiveDialog::RestoreLoader() {
  // The flag is taken and cleared in one step, so the saved state is put back once per pending
  // load.
  if (!std::exchange(m_JacketPending, false)) return;
  Tarsk::Loader::SetIsStopUpdate(m_LoaderWasStopped);
}

// A jacket still on its way is not waited for: the next pause loads it again.
void LiveDialog::CancelJacketLoad() {
  if (!m_JacketPending) return;
  m_JacketLoad.Dispose();
  // With the name kept, SetMusicInfo would take the jacket as already set and not load it again.
  m_JacketName.clear();
  RestoreLoader();
}

void LiveDialog::Close() {
  if (m_IsClose) return;
  CancelJacketLoad();
  m_IsOpen = m_IsOpened = false;
  m_IsClose = true;
  // An appear animation cut short must not report its end to a later opening.
  if (m_AnimatorPlayer) m_AnimatorPlayer->NotifyEndOnce = nullptr;
  Unlock(m_OpenLock);
  PopBackKey();
  if (m_Backdrop) m_Backdrop->SetActive(false);
  m_IsClosed = true;
  sceneObject()->SetActive(false);
  // This comes after the object is hidden and the open flags are cleared, so completions of
  // contents still entering find the dialog already closed.
  if (m_ContentsLock) EndContents();
  // The closed events come last, when both locks and the back key are released, so a handler can
  // open the dialog again.
  OnClosed.Call();
  const System::Event<> once = std::exchange(OnClosedOnce, nullptr);
  once.Call();
}

void LiveDialog::BackKey() {
  if (!m_IsOpened || !m_OnCancel) return;
  // The action is moved out before the call, so a second press does nothing until SetButtonEvents
  // gives a new one. Presses during the appear animation are ignored and keep the action.
  const Action act = std::move(m_OnCancel);
  m_OnCancel = nullptr;
  act.Call();
}

void LiveDialog::PushBackKey() {
  if (m_BackKeyPushed) return;
  // The action holds a bare this, so both Close and OnDestroy pop it. It is kept in a member
  // because PopAction is given the same action that was pushed.
  m_BackKeyAction = Action([this] { BackKey(); });
  Tarsk::BackKeyManager::PushAction(m_BackKeyAction, false);
  m_BackKeyPushed = true;
}

void LiveDialog::PopBackKey() {
  if (!m_BackKeyPushed) return;
  Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
  m_BackKeyPushed = false;
}

Tarsk::ButtonEvent* LiveDialog::Button(int index) const {
  const auto& buttons = m_Layout == 3 ? m_LayoutRestartButtons : m_Layout == 1 ? m_LayoutOneButton : m_LayoutTwoButtons;
  return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)].Get() : nullptr;
}

std::string LiveDialog::TitleText() const { return m_Title ? m_Title->GetText() : std::string(); }
std::string LiveDialog::MessageText() const { return m_Text ? m_Text->GetText() : std::string(); }
std::string LiveDialog::SongText() const { return m_MusicInfoText ? m_MusicInfoText->GetText() : std::string(); }

void LiveDialog::OnDestroy() {
  // The live that goes with the dialog hands the loader back itself.
  m_JacketLoad.Dispose();
  m_JacketPending = false;
  PopBackKey();
  m_OnCancel = nullptr;
  if (m_AnimatorPlayer) m_AnimatorPlayer->NotifyEndOnce = nullptr;
  ++m_ContentsGeneration;
  // Unlike Close, destruction drops the waiting completions uncalled; no open or closed event is
  // raised either.
  m_ContentsEntered = nullptr;
  // Both locks are given back here too, or input would stay blocked after the dialog is gone.
  Unlock(m_OpenLock);
  Unlock(m_ContentsLock);
  OnOpen = nullptr;
  OnOpened = nullptr;
  OnOpenedOnce = nullptr;
  OnClosed = nullptr;
  OnClosedOnce = nullptr;
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(LiveDialog, "Lumeva.Scenes.Live.LiveDialog", m_Title, m_Text, m_LayoutOneButton, m_LayoutTwoButtons, m_LayoutTwoButtonsText, m_LayoutRestartButtons, m_LayoutRestartButtonsText, m_ContentsObject, m_PauseContent, m_MusicTitleText, m_Jacket, m_LevelText, m_MusicInfoText, m_Backdrop, m_GemContent, m_BeforeGemText, m_AfterGemText, m_BeforeFreeGemText, m_AfterFreeGemText, m_GemMessageText, m_CautionButtons, m_AnimatorPlayer, m_ContentsMenuTween);

}  // namespace Lumeva::Scenes::Live
