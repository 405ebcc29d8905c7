#pragma once
// SystemDialogObject: the text dialog of the core system scene, which outlives every screen;
// errors, result codes and quit and reset confirmations go through it. SystemDialog is its
// facade (no-op without an object) and the transport's system-dialog port.

#include <memory>
#include <string>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Engine {
class Canvas;
}

namespace Tarsk {

class SystemDialogObject : public TextDialogObject {
 public:
  // Above the global input lock's layer, so the dialog takes input while it is held.
  static constexpr int kSortingOrderAboveLock = 6000;

  // Registers this object as the system dialog (the inherited Initialize registers the
  // shared text dialog).
  void InitializeSystemDialog();
  void Create_IrregularUseOnly(const std::string& title, const std::string& msg) { Create_IrregularDialog(title, msg); }
  // Lifts the dialog's canvas above the input lock, or puts back its sorting order.
  void SetTakesInputUnderLock(bool takes);

 private:
  int m_SavedSortingOrder = 0;
  bool m_Lifted = false;

 public:
  LUMEVA_COMPONENT_DECLARE(SystemDialogObject);
};

class SystemDialog {
 public:
  using Action = System::Action<>;
  static void SetObject(SystemDialogObject* object);
  static SystemDialogObject* Object();

  static void SetOnOpen(Action a);
  static void SetOnOpened(Action a);
  static void SetOnClose(DialogBase::ResultAction a);
  static void SetOnClosed(DialogBase::ResultAction a);
  static void SetOnClosedOnce(DialogBase::ResultAction a);
  static DialogResultCode ResultCode();

  static void Create(const std::string& dialogId, std::vector<Action> buttonActions);
  static void SetTitleParameters(const std::vector<std::string>& args);
  static void SetMessageParameters(const std::vector<std::string>& args);
  static void SetButtonEvents(std::vector<Action> actions);
  static void SetButtonEvent(int index, Action action);
  static void Open();
  static void Open(const std::string& dialogId, std::vector<Action> buttonActions);
  // The dialog of a server result code with the code as parameter; nothing without a row.
  static void Open(RESULT_CODE resultCode);
  static void Close();
  static void Create_IrregularErrorDialog();

  // Installs the facade as the transport's system dialog.
  static void InstallTransportPort();
};

}  // namespace Tarsk
