#pragma once
// The native utility plug-in's runtime permissions and application settings page, over the
// host activity (IPermissionHost). The host answers requests through the activity listener's
// permission-result and activity-result handlers, one handler per event (a new request replaces
// the one before). The desktop has no runtime permissions: its host grants every permission,
// answers at once and logs what was asked.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "system/Delegate.h"

namespace OrrinLib {

class IPermissionHost {
 public:
  virtual ~IPermissionHost() = default;
  virtual bool HasPermission(const std::string& permission) = 0;
  virtual bool ShouldShowRequestPermission(const std::string& permission) = 0;
  // Answers through ActivityListener::OnRequestPermissionsResult.
  virtual void RequestPermission(const std::string& permission) = 0;
  // Answers through ActivityListener::OnActivityResult with request code 1000.
  virtual void OpenApplicationDetailsSettings() = 0;
  // The host starts calling the listener's entry points.
  virtual void SetListener() = 0;
};

class DesktopPermissionHost final : public IPermissionHost {
 public:
  bool HasPermission(const std::string& permission) override;
  bool ShouldShowRequestPermission(const std::string&) override { return false; }
  void RequestPermission(const std::string& permission) override;
  void OpenApplicationDetailsSettings() override;
  void SetListener() override {}
};

// The first use of the listener registers it: Init, and each handler setter and Release,
// which run Init first, so no handler is ever set on a listener the host does not call. The
// host and its seam (SetHost, Host) and the host's entry points register nothing.
class ActivityListener {
 public:
  // Registers the listener with the host once ("SetListener"); later calls do nothing.
  static void Init();
  static void SetOnWindowFocusChangedEvent(System::Action<bool> action);
  static void SetOnSystemUiVisibilityChangeEvent(System::Action<std::int32_t> action);
  static void OnWindowFocusChanged(bool hasFocus);
  static void OnSystemUiVisibilityChange(std::int32_t visibility);
  static void SetHost(std::shared_ptr<IPermissionHost> host);
  static IPermissionHost& Host();
  static void SetOnRequestPermissionsResultEvent(System::Action<std::int32_t, const std::string&, std::int32_t> action);
  static void SetOnActivityResultEvent(System::Action<std::int32_t, std::int32_t> action);
  static void Release();
  // Entry points of the host.
  static void OnRequestPermissionsResult(std::int32_t requestCode, const std::string& permissions, std::int32_t grantResults);
  static void OnActivityResult(std::int32_t requestCode, std::int32_t resultCode);
};

class ApplicationDetailSettings {
 public:
  static constexpr std::int32_t APPLICATION_DETAILS_SETTINGS_REQUEST_ID = 1000;
  static void OpenApplicationDetailSettings(System::Action<> onComplete);
};

class RequestPermission {
 public:
  enum class REQUEST_RESULT : std::int32_t { SUCCESS = 0, CANCEL = 1, SHOULD = 2 };
  static bool IsPermission(const std::string& permission);
  static bool ShouldShowRequestPermission(const std::string& permission);
  static void Request(const std::string& permission, System::Action<REQUEST_RESULT> onComplete);
};

}  // namespace OrrinLib
