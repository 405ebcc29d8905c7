#pragma once
// What the transport needs of the screen shell and the login data, as small replaceable
// ports: the system dialog, the global input lock, the loading indicator, the application
// reset, the external browser, the game clock and the client's header values.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"

namespace Tarsk::Network {

// The one system dialog. Button 0 is the escape button, 1 and up the appended ones; pressing
// a button records its index as the result and runs its action, or closes the dialog when
// it has none; the close handler gets the result and may set up and open the next dialog.
class ISystemDialog {
 public:
  virtual ~ISystemDialog() = default;
  // Clears earlier events, button actions and result, and applies the dialog row.
  virtual void Create(const std::string& dialogId) = 0;
  virtual void SetMessageParameters(std::vector<std::string> parameters) = 0;
  virtual void SetButtonEvent(int index, System::Action<> action) = 0;
  virtual void SetOnClosedOnce(System::Action<int> onClosed) = 0;
  // The dialog takes the player's answer even while the global input lock is held.
  virtual void SetTakesInputUnderLock(bool takes) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

// Facade of the installed dialog; every call does nothing while none is installed.
class SystemDialog {
 public:
  static void Set(std::shared_ptr<ISystemDialog> dialog);
  static ISystemDialog* Get();

  static void Create(const std::string& dialogId);
  static void SetMessageParameters(std::vector<std::string> parameters);
  static void SetButtonEvent(int index, System::Action<> action);
  static void OnClosedOnce(System::Action<int> onClosed);
  static void SetTakesInputUnderLock(bool takes);
  static void Open();
  // Opens the dialog of the code's result-code row with the code as its only parameter;
  // nothing without a row.
  static void Open(RESULT_CODE resultCode);
  static void Close();
};

// The global input lock: touches are blocked while any handle is locked.
class InputLock {
 public:
  static int Count();
  static bool IsAnyLocked() { return Count() > 0; }
};

class InputLockHandle {
 public:
  InputLockHandle() = default;
  ~InputLockHandle() { Unlock(); }
  InputLockHandle(const InputLockHandle&) = delete;
  InputLockHandle& operator=(const InputLockHandle&) = delete;
  bool IsLocked() const { return m_Locked; }
  void Lock();
  void Unlock();

 private:
  bool m_Locked = false;
};

// The loading indicator shows while its count is above zero (it never goes below).
class LoadingIndicator {
 public:
  static void On();
  static void Off();
  static int Count();
};

// Returning to the title, and opening addresses in the external browser.
class ApplicationPorts {
 public:
  static void ResetApplication();
  static void SetResetApplication(System::Action<> reset);
  static void OpenURL(const std::string& url);
  static void SetOpenURL(System::Action<const std::string&> open);
  static bool IsResetApplicationInstalled();
  static bool IsOpenURLInstalled();
  // Sets the game clock from a server time (unix seconds); by default Fenlow::GameTime.
  static void OnRecvGameTimeData(std::int64_t serverTime);
  static void SetOnRecvGameTimeData(System::Action<std::int64_t> onRecv);
};

// The values the request headers carry beside the device information.
struct ClientInfo {
  std::string ClientVersion = "1.0.0";
  std::string Platform = "Android";
  std::string AssetVersion;
  std::string Environment;
  std::string AssetHash;  // received at login; empty until then
  std::string InstallId;  // analytics installation id, when no source is installed
  bool IsEnablePayment = true;
};

class ClientInfoPort {
 public:
  static const ClientInfo& Get();
  static void Set(ClientInfo info);
  static void SetAssetHash(std::string hash);
  // The analytics installation id as the headers carry it now: the installed source's answer
  // (it arrives after the start, on any thread), else the info's own.
  static std::string InstallId();
  static void SetInstallIdSource(std::function<std::string()> source);
  static bool IsInstallIdSourceInstalled();
  // Whether payment is on, as the headers carry it now: the installed source's answer (the
  // platform library's switch, which the start-up sets), else the info's own.
  static bool IsEnablePayment();
  static void SetPaymentSource(std::function<bool()> source);
  static bool IsPaymentSourceInstalled();
};

}  // namespace Tarsk::Network
