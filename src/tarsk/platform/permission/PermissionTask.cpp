/*
 * Asks for the listed permissions one after another, each step starting when the previous one
 * calls its continuation. A step shows a dialog, sends the native request and waits on the main
 * thread until m_NativeReturn is set, then acts on the stored result. The result and the flag are
 * shared by all steps, so only one request may be under way at a time.
 */
#include "tarsk/platform/permission/PermissionTask.h"

#include <atomic>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Statics.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Tarsk {

namespace {

using OrrinLib::RequestPermission;

struct State {
  std::vector<std::string> permissionList;
  std::shared_ptr<IPermissionDialogs> dialogs;
  RequestPermission::REQUEST_RESULT result = RequestPermission::REQUEST_RESULT::CANCEL;
};

State& S() {
  static State state;
  return state;
}

// Set by the native answer, which may come on another thread; read by the main thread's wait.
std::atomic<bool> m_NativeReturn{false};

const System::StaticReset s_permissionTaskReset([] {
  S() = State{};
  m_NativeReturn = false;
});

IPermissionDialogs& Dialogs() {
  if (!S().dialogs) S().dialogs = std::make_shared<SystemDialogPermissionDialogs>();
  return *S().dialogs;
}

// Runs `then` on the main thread once the native side has answered.
void WaitForNativeReturn(System::Action<> then) {
  Fenlow::CoroutineManager::Construct();
  Fenlow::CoroutineManager::CallWaitForCondition(Fenlow::CoroutineManager::Condition([] { return m_NativeReturn.load(); }),
                                                 std::move(then));
}

}  // namespace

void SystemDialogPermissionDialogs::Open(const std::string& dialogId, System::Action<int> onClosed) {
  // The dialog's close handler is set before it opens, so that closing it cannot be missed.
  SystemDialog::SetOnClosedOnce([onClosed](DialogResultCode code) { onClosed.Call(static_cast<int>(code)); });
  SystemDialog::Open(dialogId, {});
}

void PermissionTask::SetPermissionList(std::vector<std::string> permissions) { S().permissionList = std::move(permissions); }
void PermissionTask::SetDialogs(std::shared_ptr<IPermissionDialogs> dialogs) { S().dialogs = std::move(dialogs); }

void PermissionTask::Process(System::Action<> onComplete) {
  Fenlow::StepTask task;
  // The task copies the permission's name, so replacing the list while steps are waiting does not
  // affect them.
  for (const auto& permission : S().permissionList)
    task.Push(Fenlow::TaskSequence::Task([permission](System::Action<> next) { AndroidPermissionDialog(permission, next); }));
  task.Process([onComplete] { onComplete.Call(); });
}

void PermissionTask::AndroidPermissionDialog(const std::string& permission, System::Action<> onComplete) {
  // Cleared before the dialog opens; a flag left from an earlier request would end the next wait
  // at once with an old result.
  m_NativeReturn = false;
  const bool granted = RequestPermission::IsPermission(permission);
  (void)RequestPermission::ShouldShowRequestPermission(permission);
  // A permission already granted finishes the step without a dialog.
  if (granted) return onComplete.Call();
  Dialogs().Open("AndroidPermission", [permission, onComplete](int resultCode) {
    // Code 0 opens the same dialog again without sending a request.
    if (resultCode == 0) return AndroidPermissionDialog(permission, onComplete);
    // The wait is set up before the request is sent. The flag stays set once raised, so an answer
    // that comes during the Request call is still seen.
    WaitForNativeReturn([permission, onComplete] {
      switch (S().result) {
        case RequestPermission::REQUEST_RESULT::SUCCESS:
          return onComplete.Call();
        case RequestPermission::REQUEST_RESULT::CANCEL:
          // A cancelled request starts the step over, beginning with a new check of the
          // permission.
          return AndroidPermissionDialog(permission, onComplete);
        case RequestPermission::REQUEST_RESULT::SHOULD:
          return AndroidOpenDetailSettingDialog([permission, onComplete] {
            // The settings screen reports only the return from it, so the permission is read again
            // here.
            if (RequestPermission::IsPermission(permission)) return onComplete.Call();
            AndroidOpenDetailSettingDialog(onComplete);
          });
      }
    });
    RequestPermission::Request(permission, [](RequestPermission::REQUEST_RESULT result) {
      // The result must be stored before the flag: the waiting thread reads it as soon as it sees
      // true.
      S().result = result;
      m_NativeReturn = true;
    });
  });
}

void PermissionTask::AndroidOpenDetailSettingDialog(System::Action<> onComplete) {
  m_NativeReturn = false;
  // The settings open whatever code the dialog closes with.
  Dialogs().Open("AndroidPermissionDetail", [onComplete](int) {
    WaitForNativeReturn(onComplete);
    OrrinLib::ApplicationDetailSettings::OpenApplicationDetailSettings([] { m_NativeReturn = true; });
  });
}

}  // namespace Tarsk
