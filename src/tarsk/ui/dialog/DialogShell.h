#pragma once
// What dialogs need of the screen shell: the back-key stack, the global input lock and the
// single-touch request. A replaceable port; the default is the shell's back-key manager and
// input manager. LocalDialogShell keeps a back-key stack and lock count of its own (tests,
// tools).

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

// The shell's back-key manager and input manager.
class SystemDialogShell : public IDialogShell {
 public:
  void PushBackKey(System::Action<> action, bool ignoresInputLock) override;
  void PopBackKey(const System::Action<>& action) override;
  std::unique_ptr<IDialogLock> CreateLock() override;
  void SetSingleTouch(Engine::Component* component, bool isSingleTouch) override;
};

class DialogShell {
 public:
  // Null puts back the default.
  static void Set(std::shared_ptr<IDialogShell> shell);
  static IDialogShell& Get();
};

}  // namespace Tarsk
