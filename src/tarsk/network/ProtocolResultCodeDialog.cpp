// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/network/ProtocolResultCodeDialog.h"

#include "system/Json.h"

#include <optional>

#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/network/TransportPorts.h"

namespace Tarsk {
namespace {

using Network::ApplicationPorts;
using Network::SystemDialog;

// The handler ignores the button index, so any way of closing resets. Callers register it after
// Create and before Open.
void ResetOnClose() {
  SystemDialog::OnClosedOnce([](int) { ApplicationPorts::ResetApplication(); });
}

// The fallback dialog, which shows the bare code number, for instance "14".
void OpenErrorTitle(RESULT_CODE resultCode) {
  SystemDialog::Create("ErrorTitle");
  SystemDialog::SetMessageParameters({std::to_string(static_cast<std::int32_t>(resultCode))});
  ResetOnClose();
  SystemDialog::Open();
}

// A missing or null message still gives a record, with message left at its default. Text that is
// not a JSON object, or a message of another type such as {"message":5}, gives nullopt.
std::optional<ProtocolResultCodeDialog_Maintenance::RecvMaintenanceJson> ReadMaintenance(const std::string& json) {
  // With exceptions turned off, a parse error yields a discarded value, which fails the is_object
  // test.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  ProtocolResultCodeDialog_Maintenance::RecvMaintenanceJson record;
  if (const auto it = parsed.find("message"); it != parsed.end()) {
    if (it->is_string())
      record.message = it->get<std::string>();
    else if (!it->is_null())
      return std::nullopt;
  }
  return record;
}

}  // namespace

// A code without a master row gets the ErrorTitle dialog and false.
bool ProtocolResultCodeDialogBase::CreateDialog(RESULT_CODE resultCode, const std::string& jsonData) {
  if (const auto row = ResultCodeMstTable::Get(resultCode)) return CreateResultCodeDialog(*row, jsonData);
  OpenErrorTitle(resultCode);
  return false;
}

bool ProtocolResultCodeDialog_GameVersionUpdate::CreateResultCodeDialog(const ResultCodeMst& row, const std::string&) {
  SystemDialog::Create(row.MasterDialogId());
  const std::string url = UrlMstTable::GetUrl("GameUpdate_GooglePlay");
  // Only button 0 resets. Button 1 opens the URL and leaves the dialog open, so ResetOnClose is
  // not used here.
  SystemDialog::SetButtonEvent(0, [] {
    ApplicationPorts::ResetApplication();
    SystemDialog::Close();
  });
  SystemDialog::SetButtonEvent(1, [url] { ApplicationPorts::OpenURL(url); });
  SystemDialog::Open();
  return false;
}

// An unreadable answer still opens a dialog, ErrorTitle with the row's code, and both branches
// reset on close.
bool ProtocolResultCodeDialog_Maintenance::CreateResultCodeDialog(const ResultCodeMst& row, const std::string& json) {
  if (const auto record = ReadMaintenance(json)) {
    const std::string url = UrlMstTable::GetUrl("Web_Official");
    SystemDialog::Create(row.MasterDialogId());
    SystemDialog::SetMessageParameters({record->message, url});
  } else {
    SystemDialog::Create("ErrorTitle");
    SystemDialog::SetMessageParameters({std::to_string(static_cast<std::int32_t>(row.ResultCode()))});
  }
  ResetOnClose();
  SystemDialog::Open();
  return false;
}

bool ProtocolResultCodeDialog_BanUser::CreateResultCodeDialog(const ResultCodeMst& row, const std::string&) {
  SystemDialog::Create(row.MasterDialogId());
  ResetOnClose();
  SystemDialog::Open();
  return false;
}

}  // namespace Tarsk
