#pragma once
// What dialogs need of the screen shell: the back-key stack, the global input lock and the
// single-touch request. A replaceable port; the default keeps its own back-key stack and
// lock count so dialogs work before the shell is set up.

#include <memory>
#include <vector>

#include "system/Delegate.h"

namespace Engine {
class Component;
}

namespace Tarsk {

class IDialogLock {
 public:
  virtual ~IDialogLock() = default;
  virtual bool IsLocked() const = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

class IDialogShell {
 public:
  virtual ~IDialogShell() = default;
  virtual void PushBackKey(System::Action<> action, bool ignoresInputLock) = 0;
  virtual void PopBackKey(const System::Action<>& action) = 0;
  virtual std::unique_ptr<IDialogLock> CreateLock() = 0;
  virtual void SetSingleTouch(Engine::Component* component, bool isSingleTouch) {}
};

// The default: a back-key stack (the newest action runs; while locked only lock-ignoring
// ones) and a count of held locks.
class LocalDialogShell : public IDialogShell {
 public:
  void PushBackKey(System::Action<> action, bool ignoresInputLock) override;
  void PopBackKey(const System::Action<>& action) override;
  std::unique_ptr<IDialogLock> CreateLock() override;
  // One press of the back key; false when no action ran.
  bool OnBackKey();
  int LockCount() const { return *m_LockCount; }
  std::size_t BackKeyCount() const { return m_Stack.size(); }

 private:
  struct Entry {
    System::Action<> action;
    bool ignoresInputLock;
  };
  std::vector<Entry> m_Stack;
  std::shared_ptr<int> m_LockCount = std::make_shared<int>(0);
};

class DialogShell {
 public:
  // Null puts back a fresh default.
  static void Set(std::shared_ptr<IDialogShell> shell);
  static IDialogShell& Get();
};

}  // namespace Tarsk
