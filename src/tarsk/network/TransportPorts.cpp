/*
 * Keeps the transport's replaceable ports in one process-wide State and forwards the static calls
 * of the port classes to it. Setters move a dialog, a delegate or a value into that state; later
 * calls look it up again each time, so a replacement takes effect at the next call. With no dialog
 * installed the dialog calls do nothing, while the client values and the game clock fall back to
 * the stored ClientInfo and Fenlow::GameTime. Input lock handles share one count in the state; the
 * loading count lives in LoadingManager.
 */
#include "tarsk/network/TransportPorts.h"

#include "fenlow/general/EnumUtils.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"

namespace Tarsk::Network {
namespace {

struct State {
  std::shared_ptr<ISystemDialog> Dialog;
  int LockCount = 0;
  System::Action<> Reset;
  System::Action<const std::string&> OpenUrl;
  System::Action<std::int64_t> GameTime;
  ClientInfo Info;
  std::function<std::string()> InstallIdSource;
  std::function<bool()> PaymentSource;
};

// Built on the first call, so code that runs during another file's static initialization can
// already use it.
State& S() {
  static State state;
  return state;
}

// One assignment drops the dialog, the delegates and the sources and sets the lock count to 0. A
// handle locked at that moment keeps its own flag.
System::StaticReset s_transportPortsReset([] { S() = State{}; });

}  // namespace

void SystemDialog::Set(std::shared_ptr<ISystemDialog> dialog) { S().Dialog = std::move(dialog); }
// The pointer does not own the dialog: after Set or a reset it may dangle, so fetch it anew for
// each use.
ISystemDialog* SystemDialog::Get() { return S().Dialog.get(); }

void SystemDialog::Create(const std::string& dialogId) {
  if (auto* d = Get()) d->Create(dialogId);
}
void SystemDialog::SetMessageParameters(std::vector<std::string> parameters) {
  if (auto* d = Get()) d->SetMessageParameters(std::move(parameters));
}
void SystemDialog::SetButtonEvent(int index, System::Action<> action) {
  if (auto* d = Get()) d->SetButtonEvent(index, std::move(action));
}
void SystemDialog::OnClosedOnce(System::Action<int> onClosed) {
  if (auto* d = Get()) d->SetOnClosedOnce(std::move(onClosed));
}
void SystemDialog::SetTakesInputUnderLock(bool takes) {
  if (auto* d = Get()) d->SetTakesInputUnderLock(takes);
}
void SystemDialog::Open() {
  if (auto* d = Get()) d->Open();
}
// Create has to come first because it clears what an earlier dialog left, which also means that
// handlers set before this call are lost. A row that maps ERROR_SESSION to Error_Session opens
// that dialog with the parameter "ERROR_SESSION".
void SystemDialog::Open(RESULT_CODE resultCode) {
  const auto row = ResultCodeMstTable::Get(resultCode);
  if (!row) return;
  Create(row->MasterDialogId());
  // {0} shows the code as the enumeration names it (its number when it is no member).
  SetMessageParameters({Fenlow::EnumUtils::ToString(resultCode)});
  Open();
}
void SystemDialog::Close() {
  if (auto* d = Get()) d->Close();
}

int InputLock::Count() { return S().LockCount; }

// A handle adds at most one to the shared count, however often it is locked. Two handles locked
// twice each give 2, and input stays blocked until both are unlocked.
void InputLockHandle::Lock() {
  if (m_Locked) return;
  m_Locked = true;
  ++S().LockCount;
}

void InputLockHandle::Unlock() {
  if (!m_Locked) return;
  m_Locked = false;
  // A handle locked before a state reset finds the count at 0 here; without the test it would go
  // to -1 and hide the next lock.
  if (S().LockCount > 0) --S().LockCount;
}

// The loading manager holds the count the indicator reads.
void LoadingIndicator::On() { LoadingManager::On(); }
void LoadingIndicator::Off() { LoadingManager::Off(); }
int LoadingIndicator::Count() { return LoadingManager::Instance().LoadingCount(); }

void ApplicationPorts::ResetApplication() { S().Reset.Call(); }
void ApplicationPorts::SetResetApplication(System::Action<> reset) { S().Reset = std::move(reset); }
void ApplicationPorts::OpenURL(const std::string& url) { S().OpenUrl.Call(url); }
void ApplicationPorts::SetOpenURL(System::Action<const std::string&> open) { S().OpenUrl = std::move(open); }
bool ApplicationPorts::IsResetApplicationInstalled() { return static_cast<bool>(S().Reset); }
bool ApplicationPorts::IsOpenURLInstalled() { return static_cast<bool>(S().OpenUrl); }

void ApplicationPorts::OnRecvGameTimeData(std::int64_t serverTime) {
  // An installed handler replaces the default, so Fenlow::GameTime is then set only if the handler
  // does it.
  if (S().GameTime)
    S().GameTime.Invoke(serverTime);
  else
    Fenlow::GameTime::SetBaseTime(serverTime);
}
void ApplicationPorts::SetOnRecvGameTimeData(System::Action<std::int64_t> onRecv) { S().GameTime = std::move(onRecv); }

const ClientInfo& ClientInfoPort::Get() { return S().Info; }
void ClientInfoPort::Set(ClientInfo info) { S().Info = std::move(info); }
// Set replaces the whole info, hash included, so it has to run before this call or carry the hash
// itself.
void ClientInfoPort::SetAssetHash(std::string hash) { S().Info.AssetHash = std::move(hash); }
// The source is asked on each call and its answer counts even when it is an empty string.
std::string ClientInfoPort::InstallId() { return S().InstallIdSource ? S().InstallIdSource() : S().Info.InstallId; }
void ClientInfoPort::SetInstallIdSource(std::function<std::string()> source) { S().InstallIdSource = std::move(source); }
bool ClientInfoPort::IsInstallIdSourceInstalled() { return static_cast<bool>(S().InstallIdSource); }
// A source that answers false wins over a true in the stored info.
bool ClientInfoPort::IsEnablePayment() { return S().PaymentSource ? S().PaymentSource() : S().Info.IsEnablePayment; }
void ClientInfoPort::SetPaymentSource(std::function<bool()> source) { S().PaymentSource = std::move(source); }
bool ClientInfoPort::IsPaymentSourceInstalled() { return static_cast<bool>(S().PaymentSource); }

}  // namespace Tarsk::Network
