/*
 * Turns the menu's taps into auto, quick, list and hidden-UI state, and passes changes on to the
 * menu, the sleep lock and the bound callbacks. Setup wires the taps and has to run before the
 * menu responds. SetAuto and SetQuick do not exclude each other, so code that turns one on must
 * first see that the other is off. Skip and log switch both modes off before opening their dialog,
 * and the dialog's close handler puts the earlier modes back.
 */
#include "lumeva/adventure/AdventureMenuController.h"

#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Tarsk::Scenes::Adventure {

void AdventureMenuController::Init() { Setup(); }

void AdventureMenuController::Setup() {
  // Made only once, so a repeated Setup keeps the same lock; true means the screen may sleep.
  if (!m_SleepLock) m_SleepLock = std::make_unique<SleepLock>(true);
  if (m_Menu) {
    m_Menu->sceneObject()->SetActive(true);
    m_Menu->SetupMenu();
    Engine::Ref<AdventureMenuController> self(this);
    // Wraps a method as a click action that does nothing once this controller is gone.
    auto bind = [self](void (AdventureMenuController::*method)()) {
      return System::Action<>([self, method] {
        if (self) (self.Get()->*method)();
      });
    };
    m_Menu->OnClickMenu(bind(&AdventureMenuController::ToggleEnter));
    m_Menu->OnClickSkip(bind(&AdventureMenuController::OpenSkip));
    m_Menu->OnClickAuto(bind(&AdventureMenuController::ToggleAuto));
    m_Menu->OnClickQuick(bind(&AdventureMenuController::ToggleQuick));
    // One overlay serves both modes, so a tap on it turns both off.
    m_Menu->OnClickDeactiveAuto(System::Action<>([self] {
      if (!self) return;
      self->SetAuto(false);
      self->SetQuick(false);
    }));
    m_Menu->OnClickDeactive(System::Action<>([self] {
      if (self) self->SetMenuHide(true);
    }));
    m_Menu->OnClickActive(System::Action<>([self] {
      if (self) self->SetMenuHide(false);
    }));
    m_Menu->OnClickLog(bind(&AdventureMenuController::OpenLog));
  }
  m_IsSetup = true;
  m_isActive = true;
  // Goes to the menu directly instead of through SetActiveButton, so OnActive is not called during
  // setup.
  if (m_Menu) m_Menu->SetActiveMenu(true);
}

void AdventureMenuController::ToggleEnter() {
  // The menu's own state decides; without a menu the list counts as closed and the toggle opens
  // it.
  const bool open = !(m_Menu && m_Menu->IsOpen());
  SetMenuEnter(open);
  if (SoundManager::IsInitialize())
    SoundManager::PlaySe(std::string(open ? SoundKey::Adv::Se::MenuTabOn : SoundKey::Adv::Se::MenuTabOff));
}

void AdventureMenuController::SetMenuEnter(bool isEnter) {
  m_isOpen = isEnter;
  if (!m_Menu) return;
  isEnter ? m_Menu->OpenList() : m_Menu->CloseList();
}

void AdventureMenuController::ToggleAuto() {
  // Quick goes off first so the two are never on together. If quick was on, listeners hear
  // OnQuick(false) and then OnAuto(true).
  SetQuick(false);
  SetAuto(!m_isAuto);
  // Starting the mode closes the list; stopping it leaves the list as it is.
  if (m_isAuto) SetMenuEnter(false);
}

void AdventureMenuController::ToggleQuick() {
  SetAuto(false);
  SetQuick(!m_isQuick);
  if (m_isQuick) SetMenuEnter(false);
}

void AdventureMenuController::SetSleep() {
  if (m_SleepLock) m_SleepLock->Set(CanSleep());
}

void AdventureMenuController::SetAuto(bool isAuto) {
  // Stored before SetSleep, which reads it through CanSleep. OnAuto is called even when the value
  // did not change.
  m_isAuto = isAuto;
  if (m_Menu) m_Menu->SetAuto(isAuto);
  SetSleep();
  OnAuto.Call(isAuto);
}

void AdventureMenuController::SetQuick(bool isQuick) {
  m_isQuick = isQuick;
  if (m_Menu) m_Menu->SetQuick(isQuick);
  SetSleep();
  OnQuick.Call(isQuick);
}

void AdventureMenuController::SetActiveButton(bool isHide) {
  // The argument is the reverse of the state: true hides the buttons, and both the menu and
  // OnActive receive false.
  m_isActive = !isHide;
  if (m_Menu) m_Menu->SetActiveMenu(m_isActive);
  OnActive.Call(m_isActive);
}

void AdventureMenuController::SetMenuHide(bool isHide) {
  if (isHide) {
    // Saved before the setters below clear the flags.
    m_svIsAuto = m_isAuto;
    m_svIsQuick = m_isQuick;
    SetAuto(false);
    SetQuick(false);
    SetActiveButton(true);
    return;
  }
  const bool wasAuto = m_svIsAuto, wasQuick = m_svIsQuick;
  // Emptied as they are taken, so showing the UI a second time does not turn a mode on again.
  m_svIsAuto = m_svIsQuick = false;
  SetActiveButton(false);
  Restore(wasAuto, wasQuick);
}

void AdventureMenuController::Restore(bool wasAuto, bool wasQuick) {
  // Auto first, then quick: only one of them was on.
  if (wasAuto) SetAuto(true);
  if (wasQuick) SetQuick(true);
}

void AdventureMenuController::OpenSkip() {
  // A second request while a dialog is open would read both modes as off and lose the state
  // waiting to be restored.
  if (m_IsParked) return;
  const bool wasAuto = m_isAuto, wasQuick = m_isQuick;
  SetAuto(false);
  SetQuick(false);
  if (SystemDialog::Object() == nullptr) return Restore(wasAuto, wasQuick);  // nothing can ask: the story goes on
  m_IsParked = true;
  // The dialog's buttons only close it; its result says which one: the back key and the first
  // button (cancel) are 0, the OK button is not.
  SystemDialog::Create(SKIP_DIALOG_ID, {});
  Engine::Ref<AdventureMenuController> self(this);
  SystemDialog::SetOnClosedOnce(DialogBase::ResultAction([self, wasAuto, wasQuick](DialogResultCode code) {
    if (!self) return;
    self->m_IsParked = false;
    // The modes return before OnSkipEnd is called, so its listener finds them as they were before
    // the question.
    self->Restore(wasAuto, wasQuick);
    if (code != DialogResultCode::Escape) self->OnSkipEnd.Call();
  }));
  SystemDialog::Open();
}

void AdventureMenuController::OpenLog() {
  if (m_IsParked) return;
  const bool wasAuto = m_isAuto, wasQuick = m_isQuick;
  SetAuto(false);
  SetQuick(false);
  const AdventureLogList* list = RequestLogList ? RequestLogList.Call() : nullptr;
  if (!list || list->empty() || !m_LogWindow) return;
  m_IsParked = true;
  Engine::Ref<AdventureMenuController> self(this);
  // Set before the window opens, so the handler is in place for any close that follows.
  m_LogWindow->OnClosedOnce = DialogBase::ResultAction([self, wasAuto, wasQuick](DialogResultCode) {
    if (!self) return;
    self->m_IsParked = false;
    // Closing mirrors opening: the modes went off before OnLog(true), and they return after
    // OnLog(false).
    self->OnLog.Call(false);
    self->Restore(wasAuto, wasQuick);
  });
  // The window calls the provider itself and copies the result; the list fetched above only shows
  // whether there is anything to open.
  m_LogWindow->Open(RequestLogList);
  OnLog.Call(true);
}

void AdventureMenuController::ModifyStatus() {
  SetAuto(false);
  SetQuick(false);
  SetMenuEnter(false);
}

// Switches the whole menu object, the show-UI button included if it lies beneath it. The hidden-UI
// state and OnActive are untouched.
void AdventureMenuController::ChangeMenuActive(bool isActive) {
  if (m_Menu) m_Menu->sceneObject()->SetActive(isActive);
}

bool AdventureMenuController::IsMenuActive() const { return m_Menu && m_Menu->isActiveAndEnabled(); }

void AdventureMenuController::End() {
  if (m_SleepLock) m_SleepLock->Set(true);
  SetMenuEnter(false);
  // If quick was on, this call still finds that the screen must stay awake; only SetQuick(false)
  // below lets it sleep again.
  SetAuto(false);
  SetQuick(false);
  SetActiveButton(false);
}

void AdventureMenuController::OnApplicationPause(bool pauseStatus) {
  // Acts on the pause, not on the return, and saves nothing, so a stopped mode stays off until it
  // is chosen again.
  if (!pauseStatus || !m_IsSetup || (!m_isAuto && !m_isQuick)) return;
  SetAuto(false);
  SetQuick(false);
}

void AdventureMenuController::OnDestroy() {
  // Runs while the callbacks are still bound, so listeners hear the modes go off, and before the
  // sleep lock it uses is disposed.
  if (m_IsSetup) End();
  OnSkipEnd = nullptr;
  OnActive = nullptr;
  OnQuick = nullptr;
  OnAuto = nullptr;
  OnLog = nullptr;
  RequestLogList = nullptr;
  if (m_SleepLock) m_SleepLock->Dispose();
  m_SleepLock.reset();
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureMenuController, "Tarsk.Scenes.Adventure.AdventureMenuController", m_Menu, m_LogWindow);

}  // namespace Tarsk::Scenes::Adventure
