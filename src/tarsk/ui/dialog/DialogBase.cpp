/*
 * Runs a dialog through opening and closing. Open takes the input lock if the back key is enabled,
 * waits a frame, and PlayTweens then runs tweens and animators side by side; Opened sets the
 * flags, releases the lock and calls the events. Close goes the same way without the wait and ends
 * in Closed, which turns the object off. The lock doubles as the busy flag, so calls to Open or
 * Close while it is held are dropped. Enabling and disabling the object pushes and pops the
 * back-key action.
 */
#include "tarsk/ui/dialog/DialogBase.h"

#include <unordered_set>

#include "engine/ui/Canvas.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Statics.h"
#include "tarsk/screen/MainLayer.h"

namespace Tarsk {

namespace {
// Instance ids of the dialogs now enabled; OnEnable adds and OnDisable removes, so the count
// follows activation, not IsOpened.
std::unordered_set<std::int64_t>& ActiveIds() {
  static std::unordered_set<std::int64_t> ids;
  return ids;
}
System::StaticReset s_dialogBaseReset([] { ActiveIds().clear(); });
}  // namespace

DialogBase::DialogBase() : m_InputLock(DialogShell::Get().CreateLock()) {}

// A copy takes over the wired parts but gets its own lock. Event handlers, open state and result
// code start at their defaults.
DialogBase::DialogBase(const DialogBase& other)
    : Fenlow::RectTransformBehaviour(other),
      m_escapeButton(other.m_escapeButton),
      m_appendButtonList(other.m_appendButtonList),
      m_tweenList(other.m_tweenList),
      m_animatorsController(other.m_animatorsController),
      m_blur(other.m_blur),
      m_InputLock(DialogShell::Get().CreateLock()) {}

int DialogBase::ActiveInstanceCount() { return static_cast<int>(ActiveIds().size()); }

bool DialogBase::IsSystemUI() const {
  const auto* canvas = GetComponentInParent<Engine::Canvas>(true);
  return canvas != nullptr && canvas->sceneObject()->layer() < MainLayer::Layer();
}

void DialogBase::SetAppendButtons(std::vector<ButtonEvent*> buttons) {
  m_appendButtonList.assign(buttons.begin(), buttons.end());
}

void DialogBase::SetTweens(std::vector<Fenlow::TweenBase*> tweens) { m_tweenList.assign(tweens.begin(), tweens.end()); }

// Gives null for an index out of range (with three buttons, -1 or 3) and for a destroyed button;
// the setters below then do nothing.
ButtonEvent* DialogBase::AppendButton(int index) const {
  return index >= 0 && index < AppendButtonCount() ? m_appendButtonList[static_cast<std::size_t>(index)].Get() : nullptr;
}

void DialogBase::Open() {
  if (IsBusy() || m_IsOpened) return;
  m_ResultCode = DialogResultCode::Escape;
  DialogShell::Get().SetSingleTouch(this, true);
  if (IsEnableBackkey()) m_InputLock->Lock();
  // Turned off first so that activation in the next frame runs OnEnable, which puts this dialog's
  // back-key action on top of the stack.
  sceneObject()->SetActive(false);
  Engine::Ref<DialogBase> self(this);
  Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self] {
    // The dialog may be destroyed during the one-frame wait.
    if (self) self->OpenNextFrame();
  }));
}

void DialogBase::OpenNextFrame() {
  sceneObject()->SetActive(true);
  DoOnOpen();
  OnOpen.Call();
  if (m_blur) {
    m_blur->setTexture(nullptr);
    m_blur->Capture();
  }
  PlayTweens(true, Action::Bind(this, &DialogBase::Opened));
}

void DialogBase::Opened() {
  m_IsOpened = true;
  m_IsClosed = false;
  if (IsEnableBackkey()) m_InputLock->Unlock();
  DoOnOpened();
  OnOpened.Call();
  // Moved out and cleared before the call, so a handler that sets OnOpenedOnce again registers it
  // for the next opening instead of losing it.
  const Action once = std::move(OnOpenedOnce);
  OnOpenedOnce = nullptr;
  once.Call();
}

void DialogBase::Close() {
  if (IsBusy() || m_IsClosed) return;
  if (IsEnableBackkey()) m_InputLock->Lock();
  DoOnClose();
  OnClose.Call(m_ResultCode);
  PlayTweens(false, Action::Bind(this, &DialogBase::Closed));
}

void DialogBase::Closed() {
  // Deactivation comes first: OnDisable pops the back-key action while input is still locked. By
  // the time the handlers run, the flags are set and the lock is free, so they can open the dialog
  // again.
  sceneObject()->SetActive(false);
  m_IsOpened = false;
  m_IsClosed = true;
  if (IsEnableBackkey()) m_InputLock->Unlock();
  DialogShell::Get().SetSingleTouch(this, false);
  DoOnClosed();
  OnClosed.Call(m_ResultCode);
  const ResultAction once = std::move(OnClosedOnce);
  OnClosedOnce = nullptr;
  once.Call(m_ResultCode);
}

// Calls onComplete once every pushed part has reported done. Missing tweens are left out here; one
// destroyed before its task starts reports done at once, since otherwise the sequence would never
// finish and the lock would stay held.
void DialogBase::PlayTweens(bool isForward, Action onComplete) {
  Fenlow::ParallelTask task;
  for (const auto& tween : m_tweenList) {
    Engine::Ref<Fenlow::TweenBase> t = tween;
    if (!t) continue;
    task.Push(Fenlow::TaskSequence::Task([t, isForward](System::Action<> done) {
      if (!t) {
        done.Call();
        return;
      }
      t->Begin(isForward, done);
      t->ResetToBeginning();
    }));
  }
  if (m_animatorsController) {
    Engine::Ref<Lumeva::InOutAnimatorsController> controller = m_animatorsController;
    task.Push(Fenlow::TaskSequence::Task([controller, isForward](System::Action<> done) {
      if (!controller) {
        done.Call();
      } else if (isForward) {
        controller->PlayOpen(std::move(done));
      } else {
        controller->PlayClose(std::move(done));
      }
    }));
  }
  task.Process(std::move(onComplete));
}

void DialogBase::ClearEvents() {
  OnOpen = nullptr;
  OnOpened = nullptr;
  OnOpenedOnce = nullptr;
  OnClose = nullptr;
  OnClosed = nullptr;
  OnClosedOnce = nullptr;
}

void DialogBase::SetAppendButtonAction(int index, Action action) {
  ButtonEvent* button = AppendButton(index);
  if (button == nullptr) return;
  Engine::Ref<DialogBase> self(this);
  button->SetOnClick(Action([self, index, action = std::move(action)] {
    if (!self) return;
    // Index 0 gives 1 (Append_0, also Ok), index 2 gives 3. The code is stored before the action
    // runs, so a Close inside the action reports it; the click alone does not close the dialog.
    self->m_ResultCode = static_cast<DialogResultCode>(index + 1);
    action.Call();
  }));
}

void DialogBase::SetAppendButtonActive(int index, bool value) {
  if (ButtonEvent* b = AppendButton(index)) b->sceneObject()->SetActive(value);
}
void DialogBase::SetAppendButtonEnable(int index, bool value) {
  if (ButtonEvent* b = AppendButton(index)) b->SetEnable(value);
}
void DialogBase::SetAppendButtonGrayout(int index, bool value) {
  if (ButtonEvent* b = AppendButton(index)) b->SetGrayout(value);
}
void DialogBase::SetEscapeButtonActive(bool value) {
  if (m_escapeButton) m_escapeButton->sceneObject()->SetActive(value);
}
void DialogBase::SetEscapeButtonEnable(bool value) {
  if (m_escapeButton) m_escapeButton->SetEnable(value);
}
void DialogBase::SetEscapeButtonGrayout(bool value) {
  if (m_escapeButton) m_escapeButton->SetGrayout(value);
}

// With no escape button the back key still works; a hidden or disabled one blocks it.
void DialogBase::OnClickEscapeButton() {
  if (!m_escapeButton || m_escapeButton->isActiveAndEnabled()) DoOnClickEscapeButton();
}

void DialogBase::EscapeClicked() {
  // An earlier click on an appended button may have left its own code here.
  m_ResultCode = DialogResultCode::Escape;
  OnClickEscapeButton();
}

void DialogBase::Awake() {
  // Kept as a member because PopBackKey finds the entry by comparing actions; the same one must be
  // pushed and popped.
  m_BackKeyAction = Action::Bind(this, &DialogBase::OnClickEscapeButton);
  DoAwake();
}

void DialogBase::OnEnable() {
  ActiveIds().insert(GetInstanceID());
  if (IsEnableBackkey()) {
    DialogShell::Get().PushBackKey(m_BackKeyAction, IsSystemUI());
    m_BackKeyPushed = true;
  }
  DoOnEnable();
}

void DialogBase::OnDisable() {
  DoOnDisable();
  // Goes by what was really pushed, not by IsEnableBackkey, so push and pop stay paired.
  if (m_BackKeyPushed) {
    DialogShell::Get().PopBackKey(m_BackKeyAction);
    m_BackKeyPushed = false;
  }
  ActiveIds().erase(GetInstanceID());
}

void DialogBase::Start() {
  if (m_escapeButton) m_escapeButton->SetOnClick(Action::Bind(this, &DialogBase::EscapeClicked));
  DoStart();
}

void DialogBase::OnDestroy() {
  DoOnDestroy();
  ClearEvents();
  // Frees the input if the dialog is destroyed in the middle of a sequence.
  if (IsEnableBackkey()) m_InputLock->Unlock();
}

LUMEVA_COMPONENT_DEFINE(DialogBase, "", m_escapeButton, m_appendButtonList, m_tweenList, m_animatorsController, m_blur);
LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleDialog, DialogBase, "Tarsk.SimpleDialog");

}  // namespace Tarsk
