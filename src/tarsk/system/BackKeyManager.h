#pragma once
// The device's back button (the escape key), handled in one place: owners push an action
// and pop it when they go away; a release runs the newest action. While the input is locked
// only an action pushed as lock-ignoring on top runs. With no action the header's back
// button is tried, then, when enabled, the quit prompt.

#include <vector>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "system/Delegate.h"

namespace Tarsk {

class BackKeyManagerObject final : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine {
 public:
  struct ActionHandle {
    System::Action<> Action;
    bool IgnoresInputLock = false;
  };

  void PushAction(System::Action<> action, bool ignoresInputLock);
  void PopAction(const System::Action<>& action);
  void ClearActionStack() { m_ActionStack.clear(); }
  void SetEnableQuitApplication(bool value) { m_EnableQuitApplication = value; }
  std::size_t ActionCount() const { return m_ActionStack.size(); }

  void OnUpdate(float deltaTime) override;
  // Runs what one release of the back button runs.
  void OnBackKey();

 protected:
  void Start() override;
  void OnDestroy() override { m_ActionStack.clear(); }

 private:
  std::vector<ActionHandle> m_ActionStack;
  bool m_EnableQuitApplication = false;
};

class BackKeyManager {
 public:
  // Makes sure the persistent "BackKeyManager" object exists.
  static void Construct();
  static BackKeyManagerObject* Object();

  static void PushAction(System::Action<> action, bool ignoresInputLock);
  static void PopAction(const System::Action<>& action);
  static void ClearActionStack();
  static void SetEnableQuitApplication(bool value);
};

}  // namespace Tarsk
