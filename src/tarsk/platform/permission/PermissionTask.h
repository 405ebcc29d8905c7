#pragma once
// Asks for the runtime permissions of the list one after another at the start of the title
// sequence: explain in the system dialog "AndroidPermission", ask the platform, and after a
// permanent refusal offer the settings page ("AndroidPermissionDetail") at most twice. The list
// of this client is empty, so Process completes at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/platform/permission/RequestPermission.h"

namespace Tarsk {

// Opens a system dialog by its id and tells its result code when it closes.
class IPermissionDialogs {
 public:
  virtual ~IPermissionDialogs() = default;
  virtual void Open(const std::string& dialogId, System::Action<int> onClosed) = 0;
};

// The client's form: the shell's system dialog.
class SystemDialogPermissionDialogs final : public IPermissionDialogs {
 public:
  void Open(const std::string& dialogId, System::Action<int> onClosed) override;
};

class PermissionTask {
 public:
  static void Process(System::Action<> onComplete);
  static void AndroidPermissionDialog(const std::string& permission, System::Action<> onComplete);
  static void AndroidOpenDetailSettingDialog(System::Action<> onComplete);

  static void SetPermissionList(std::vector<std::string> permissions);
  static void SetDialogs(std::shared_ptr<IPermissionDialogs> dialogs);
};

}  // namespace Tarsk
