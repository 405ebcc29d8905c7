/*
 * Decides what follows a failed library call. A failing request hands its result to Receive before
 * its completion callback runs; ErrorCall then leads to Run, which looks the code up and either
 * cancels silently or opens a dialog. Closing the dialog retries, cancels or resets the
 * application. The list of forced codes is shared by all handlers and is emptied before such a
 * reset.
 */
#include "tarsk/mgl/MGLRequest.h"

#include <algorithm>
#include <vector>

#include "system/Json.h"

#include "system/Statics.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/ui/dialog/DialogResultCode.h"

namespace Tarsk::MGL {
namespace {

std::vector<std::int32_t>& ForceList() {
  static std::vector<std::int32_t> list;
  return list;
}

System::StaticReset s_mGLRequestReset([] { ForceList().clear(); });

void ResetToTitle() {
  MGLErrorInfo::ClearForceErrorCodeTypes();
  Network::ApplicationPorts::ResetApplication();
}

}  // namespace

bool MGLErrorInfo::Contains(std::int32_t code) {
  return std::find(ForceList().begin(), ForceList().end(), code) != ForceList().end();
}
// Duplicates are kept: a code added twice needs two single removals, or one
// RemoveAllForceErrorCodeTypes, before Contains answers false.
void MGLErrorInfo::AddForceErrorCodeTypes(std::int32_t code) { ForceList().push_back(code); }
void MGLErrorInfo::RemoveForceErrorCodeTypes(std::int32_t code) {
  auto it = std::find(ForceList().begin(), ForceList().end(), code);
  if (it != ForceList().end()) ForceList().erase(it);
}
void MGLErrorInfo::RemoveAllForceErrorCodeTypes(std::int32_t code) { std::erase(ForceList(), code); }
void MGLErrorInfo::ClearForceErrorCodeTypes() { ForceList().clear(); }

void MGLError::Receive(std::weak_ptr<IMGLRequest> request, const IMGLResult& result) {
  // The request owns its handler, so a strong pointer kept here would form a cycle. Code and error
  // are copied because the result drops its error when the next attempt begins.
  m_Request = std::move(request);
  m_Code = result.ResponceCode();
  m_Error = result.Error();
}

void MGLError::Run() {
  auto request = m_Request.lock();
  // With the request gone there is nothing left to retry or cancel. Otherwise the dialog callbacks
  // that need this pointer copy it, so the request lives on while the dialog is open.
  if (!request) return;
  const auto row = GamelibResultCodeMstTable::Get(m_Code);
  if (row) {
    if (row->SilentFlag() != 0 && !MGLErrorInfo::Contains(row->ResultCode())) {
      request->Cancel();
      return;
    }
    RunSystemError(request, row->MasterDialogId(), row->StayFlag() != 0, m_Code);
    return;
  }
  // A code without a row still gets a dialog; if the result held no error object, one is built
  // from the code.
  RunGamelibError(request, m_Error.value_or(MirqGameLib::PaymentError(
                               nlohmann::json{{"error_code", m_Code}, {"error_level", 2}}.dump())));
}

void MGLError::RunSystemError(const std::shared_ptr<IMGLRequest>& request, const std::string& dialogId, bool stay,
                              std::int32_t code) {
  Network::SystemDialog::Create(dialogId);
  if (!stay) {
    // Set before Open, so that the closing cannot be missed. The request is not captured: this
    // path calls neither Retry nor Cancel.
    Network::SystemDialog::OnClosedOnce([](int) { ResetToTitle(); });
    Network::SystemDialog::Open();
    return;
  }
  Network::SystemDialog::SetMessageParameters({std::to_string(code)});
  Network::SystemDialog::OnClosedOnce([request, code](int result) {
    // Code 1000 closed by anything but Escape sends the request again; other codes cancel whatever
    // the dialog's result.
    if (result != static_cast<int>(DialogResultCode::Escape) && code == NETWORK_ERROR)
      request->Retry();
    else
      // The player closed the error: the caller's error path runs, so that it is never left waiting.
      request->Cancel();
  });
  Network::SystemDialog::Open();
}

void MGLError::RunGamelibError(const std::shared_ptr<IMGLRequest>& request, const MirqGameLib::PaymentError& error) {
  // An answer the binding could not read ends in the caller's error path, never in a reset.
  const bool unreadable = m_Code == MirqGameLib::PaymentError::ErrorCodeType::JSON_PARSE_ERROR;
  // Only a readable error of level Error resets the application; other levels, and unreadable
  // answers of whatever level, end in Cancel.
  if (error.ErrorLevel() == MirqGameLib::ErrorLevelType::Error && !unreadable) {
    Network::SystemDialog::Create("ErrorTitle");
    Network::SystemDialog::SetMessageParameters({error.ErrorMessage()});
    Network::SystemDialog::OnClosedOnce([](int) { ResetToTitle(); });
  } else {
    Network::SystemDialog::Create("ErrorStay");
    Network::SystemDialog::SetMessageParameters({error.ErrorMessage()});
    Network::SystemDialog::OnClosedOnce([request](int) { request->Cancel(); });
  }
  Network::SystemDialog::Open();
}

std::string MGLPaymentPayload::ToJson() const { return nlohmann::json{{"client_version", client_version}}.dump(); }

std::string MGLKeywordPayload::ToJson() const {
  return nlohmann::json{{"client_version", client_version}, {"xuid", xuid}}.dump();
}

}  // namespace Tarsk::MGL
