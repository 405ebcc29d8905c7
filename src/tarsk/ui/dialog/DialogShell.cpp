/*
 * Connects dialogs to the back key and the input lock through one replaceable shell. DialogShell
 * hands out the current one; the system shell forwards to the managers, while the local shell
 * keeps its own stack and lock count. A dialog takes its lock from the shell current at its
 * construction, so a replacement has to be set before dialogs are created.
 */
#include "tarsk/ui/dialog/DialogShell.h"

#include "system/Statics.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"

namespace Tarsk {

namespace {
std::shared_ptr<IDialogShell>& Current() {
  static std::shared_ptr<IDialogShell> shell;
  return shell;
}
System::StaticReset s_dialogShellReset([] { Current().reset(); });

// Adds at most 1 to the count however often Lock is called, and gives it back on destruction. The
// count is shared, so a lock may outlive its shell.
class CountingLock final : public IDialogLock {
 public:
  explicit CountingLock(std::shared_ptr<int> count) : m_Count(std::move(count)) {}
  ~CountingLock() override { Unlock(); }
  bool IsLocked() const override { return m_Locked; }
  void Lock() override {
    if (m_Locked) return;
    m_Locked = true;
    ++*m_Count;
  }
  void Unlock() override {
    if (!m_Locked) return;
    m_Locked = false;
    --*m_Count;
  }

 private:
  std::shared_ptr<int> m_Count;
  bool m_Locked = false;
};
class InputManagerLock final : public IDialogLock {
 public:
  bool IsLocked() const override { return m_Handle->IsLocked(); }
  void Lock() override { m_Handle->Lock(); }
  void Unlock() override { m_Handle->Unlock(); }
  ~InputManagerLock() override { m_Handle->Unlock(); }

 private:
  std::unique_ptr<IInputLockHandle> m_Handle = InputManager::CreateLockHandle();
};
}  // namespace

void SystemDialogShell::PushBackKey(System::Action<> action, bool ignoresInputLock) {
  BackKeyManager::PushAction(std::move(action), ignoresInputLock);
}
void SystemDialogShell::PopBackKey(const System::Action<>& action) { BackKeyManager::PopAction(action); }
std::unique_ptr<IDialogLock> SystemDialogShell::CreateLock() { return std::make_unique<InputManagerLock>(); }
void SystemDialogShell::SetSingleTouch(Engine::Component* component, bool isSingleTouch) {
  InputManager::SetSingleTouch(component, isSingleTouch);
}

void LocalDialogShell::PushBackKey(System::Action<> action, bool ignoresInputLock) {
  m_Stack.push_back({std::move(action), ignoresInputLock});
}

void LocalDialogShell::PopBackKey(const System::Action<>& action) {
  for (auto it = m_Stack.rbegin(); it != m_Stack.rend(); ++it) {
    if (it->action == action) {
      // Searches from the newest entry, so of [A, B, A] the last A goes. A reverse iterator's base
      // lies one element further on, hence the step: for index 2 of three, next(it).base() is
      // index 2 again.
      m_Stack.erase(std::next(it).base());
      return;
    }
  }
}

std::unique_ptr<IDialogLock> LocalDialogShell::CreateLock() { return std::make_unique<CountingLock>(m_LockCount); }

bool LocalDialogShell::OnBackKey() {
  if (m_Stack.empty()) return false;
  // Copied, because the action may push or pop entries while it runs. A blocked top entry ends the
  // press; older entries are not tried.
  const Entry top = m_Stack.back();
  if (*m_LockCount > 0 && !top.ignoresInputLock) return false;
  top.action.Call();
  return true;
}

void DialogShell::Set(std::shared_ptr<IDialogShell> shell) { Current() = std::move(shell); }

IDialogShell& DialogShell::Get() {
  // Created on first use, and again after Set(nullptr) or a static reset.
  if (!Current()) Current() = std::make_shared<SystemDialogShell>();
  return *Current();
}

}  // namespace Tarsk
