#pragma once
// What the shell utilities need of parts built elsewhere, as replaceable ports with safe
// defaults: the header's back button, the system dialog's confirm form, quitting the
// application and the engine's release of unused assets.

#include <memory>
#include <string>

#include "system/Delegate.h"

namespace Tarsk {

class IShellPort {
 public:
  virtual ~IShellPort() = default;
  // Acts as the header's back button; false when the header did not handle it.
  virtual bool TryHeaderBackButton() { return false; }
  // Opens the system dialog of `dialogId`; its confirming button runs onConfirm, the other
  // button and the back key only close it. False when no dialog could be opened.
  virtual bool OpenConfirmDialog(const std::string& dialogId, System::Action<> onConfirm) { return false; }
  virtual void CloseConfirmDialog() {}
  virtual void Quit() {}
  // Releases assets nothing uses; calls back once when done.
  virtual void UnloadUnusedAssets(System::Action<> onCompleted) { onCompleted.Call(); }
};

class ShellPorts {
 public:
  // The default port when none (or null) is set.
  static IShellPort& Get();
  static void Set(std::shared_ptr<IShellPort> port);
  static bool IsInstalled();
};

}  // namespace Tarsk
