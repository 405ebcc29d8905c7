/*
 * Keeps one registered dialog and forwards static calls to it, for game code directly and for the
 * network layer through an adapter. A caller goes through Create, then the setters, then Open:
 * Create wipes the callbacks, slot actions and result of the caller before, so what was set
 * earlier is lost, and the parameter setters format the texts of the row that Create loads. The
 * registration is looked up again on each call, so nobody has to hold a pointer to the dialog.
 */
#include "tarsk/ui/dialog/SystemDialog.h"

#include "engine/ui/Canvas.h"
#include "fenlow/general/EnumUtils.h"
#include "system/Statics.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/network/TransportPorts.h"

namespace Tarsk {

namespace {
// Function-local, so it exists on first use whatever order the static initialisers run in.
Engine::Ref<SystemDialogObject>& Registered() {
  static Engine::Ref<SystemDialogObject> object;
  return object;
}
System::StaticReset s_systemDialogReset([] { Registered() = nullptr; });

// Runs ahead of the new content in both create paths, so a callback or slot action left by an
// earlier caller cannot fire for the next one.
void ClearForCaller(SystemDialogObject* o) {
  o->ClearEvents();
  o->ClearButtonEvents();
  o->ClearResult();
}

class TransportSystemDialog final : public Network::ISystemDialog {
 public:
  void Create(const std::string& dialogId) override { SystemDialog::Create(dialogId, {}); }
  void SetMessageParameters(std::vector<std::string> parameters) override {
    SystemDialog::SetMessageParameters(parameters);
  }
  void SetButtonEvent(int index, System::Action<> action) override {
    SystemDialog::SetButtonEvent(index, std::move(action));
  }
  void SetOnClosedOnce(System::Action<int> onClosed) override {
    // The transport takes the result as a plain int; a pressed slot's index is the result, so slot
    // 1 arrives as 1.
    SystemDialog::SetOnClosedOnce(DialogBase::ResultAction(
        [onClosed = std::move(onClosed)](DialogResultCode code) { onClosed.Call(static_cast<int>(code)); }));
  }
  void SetTakesInputUnderLock(bool takes) override {
    if (auto* o = SystemDialog::Object()) o->SetTakesInputUnderLock(takes);
  }
  void Open() override { SystemDialog::Open(); }
  void Close() override { SystemDialog::Close(); }
};
}  // namespace

void SystemDialogObject::InitializeSystemDialog() { SystemDialog::SetObject(this); }

void SystemDialogObject::SetTakesInputUnderLock(bool takes) {
  auto* canvas = GetComponentInParent<Engine::Canvas>(true);
  // A repeated request must stop here: a second lift would save the raised order as the one to go
  // back to.
  if (canvas == nullptr || takes == m_Lifted) return;
  if (takes) {
    m_SavedSortingOrder = canvas->sortingOrder();
    // The maximum never lowers a canvas: 10 becomes 6000, while 7000 stays 7000.
    canvas->setSortingOrder(std::max(m_SavedSortingOrder, kSortingOrderAboveLock));
  } else {
    canvas->setSortingOrder(m_SavedSortingOrder);
  }
  m_Lifted = takes;
}

void SystemDialog::SetObject(SystemDialogObject* object) { Registered() = object; }
SystemDialogObject* SystemDialog::Object() { return Registered().Get(); }

void SystemDialog::SetOnOpen(Action a) {
  if (auto* o = Object()) o->OnOpen = std::move(a);
}
void SystemDialog::SetOnOpened(Action a) {
  if (auto* o = Object()) o->OnOpened = std::move(a);
}
void SystemDialog::SetOnClose(DialogBase::ResultAction a) {
  if (auto* o = Object()) o->OnClose = std::move(a);
}
void SystemDialog::SetOnClosed(DialogBase::ResultAction a) {
  if (auto* o = Object()) o->OnClosed = std::move(a);
}
void SystemDialog::SetOnClosedOnce(DialogBase::ResultAction a) {
  if (auto* o = Object()) o->OnClosedOnce = std::move(a);
}
DialogResultCode SystemDialog::ResultCode() {
  auto* o = Object();
  return o != nullptr ? o->ResultCode() : DialogResultCode::Escape;
}

void SystemDialog::Create(const std::string& dialogId, std::vector<Action> buttonActions) {
  auto* o = Object();
  if (o == nullptr) return;
  ClearForCaller(o);
  o->Setup(dialogId);
  o->SetButtonEvents(std::move(buttonActions));
}

void SystemDialog::SetTitleParameters(const std::vector<std::string>& args) {
  if (auto* o = Object()) o->SetTitleParameters(args);
}
void SystemDialog::SetMessageParameters(const std::vector<std::string>& args) {
  if (auto* o = Object()) o->SetMessageParameters(args);
}
void SystemDialog::SetButtonEvents(std::vector<Action> actions) {
  if (auto* o = Object()) o->SetButtonEvents(std::move(actions));
}
void SystemDialog::SetButtonEvent(int index, Action action) {
  if (auto* o = Object()) o->SetButtonEvent(index, std::move(action));
}
void SystemDialog::Open() {
  if (auto* o = Object()) o->Open();
}
void SystemDialog::Open(const std::string& dialogId, std::vector<Action> buttonActions) {
  if (Object() == nullptr) return;
  Create(dialogId, std::move(buttonActions));
  Open();
}

void SystemDialog::Open(RESULT_CODE resultCode) {
  if (Object() == nullptr) return;
  // Looked up before Create, so a code without a row leaves the present content and callbacks
  // alone.
  const auto row = ResultCodeMstTable::Get(resultCode);
  if (!row) return;
  Create(row->MasterDialogId(), {});
  // Has to follow Create, which shows the message with its placeholders removed; this formats the
  // row's message anew with the code as {0}.
  SetMessageParameters({Fenlow::StringExtensions::AsFormat("{0}", resultCode)});
  Open();
}

void SystemDialog::Close() {
  if (auto* o = Object()) o->Close();
}

void SystemDialog::Create_IrregularErrorDialog() {
  auto* o = Object();
  if (o == nullptr) return;
  ClearForCaller(o);
  // Reads no dialog row, so it works even when the dialog table cannot supply one. The caller
  // still has to call Open.
  o->Create_IrregularUseOnly(TextDialogObject::kIrregularTitle, TextDialogObject::kIrregularMessage);
}

// The adapter stores no dialog, so it can be installed before one is registered and follows later
// registrations.
void SystemDialog::InstallTransportPort() { Network::SystemDialog::Set(std::make_shared<TransportSystemDialog>()); }

LUMEVA_DERIVED_COMPONENT_DEFINE(SystemDialogObject, TextDialogObject, "Lumeva.SystemDialogObject");

}  // namespace Tarsk
