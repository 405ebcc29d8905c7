/*
 * Passes requests to the host activity and its answers back to the callers. One State holds the
 * host, the handler of each event and whether the listener is registered. A request first stores
 * its handler, which also registers the listener, and then calls the host; the answer enters
 * through an On... function and runs the stored handler. The desktop host answers inside the
 * request itself, so that order must stay.
 */
#include "tarsk/platform/permission/RequestPermission.h"

#include "engine/Log.h"
#include "system/Statics.h"

namespace OrrinLib {

namespace {

struct State {
  std::shared_ptr<IPermissionHost> host;
  System::Action<std::int32_t, const std::string&, std::int32_t> onPermissions;
  System::Action<std::int32_t, std::int32_t> onActivity;
  System::Action<bool> onFocus;
  System::Action<std::int32_t> onSystemUi;
  bool registered = false;
};

// A local static is built on first use, so static initializers of other units may call in here in
// any order.
State& S() {
  static State state;
  return state;
}

// Drops the host, the handlers and the registration together, so the next Init registers again
// with the host of that time.
const System::StaticReset s_requestPermissionReset([] { S() = State{}; });

void Say(const std::string& what) { Engine::Log::Message("lumeva: permissions: " + what); }

}  // namespace

bool DesktopPermissionHost::HasPermission(const std::string& permission) {
  Say(permission + " is granted (the desktop has no runtime permissions)");
  return true;
}
void DesktopPermissionHost::RequestPermission(const std::string& permission) {
  Say(permission + " asked and granted");
  ActivityListener::OnRequestPermissionsResult(0, permission, 0);
}
void DesktopPermissionHost::OpenApplicationDetailsSettings() {
  Say("the application's settings page asked (the desktop has none)");
  ActivityListener::OnActivityResult(ApplicationDetailSettings::APPLICATION_DETAILS_SETTINGS_REQUEST_ID, -1);
}

// Leaves `registered` as it is: a host set after Init gets no SetListener call, so set the host
// first. Null brings back the desktop host at the next Host().
void ActivityListener::SetHost(std::shared_ptr<IPermissionHost> host) { S().host = std::move(host); }
IPermissionHost& ActivityListener::Host() {
  if (!S().host) S().host = std::make_shared<DesktopPermissionHost>();
  return *S().host;
}
void ActivityListener::SetOnRequestPermissionsResultEvent(System::Action<std::int32_t, const std::string&, std::int32_t> action) {
  Init();
  S().onPermissions = std::move(action);
}
void ActivityListener::SetOnActivityResultEvent(System::Action<std::int32_t, std::int32_t> action) {
  Init();
  S().onActivity = std::move(action);
}
// Clears the handlers only; the host and the registration stay.
void ActivityListener::Release() {
  Init();
  S().onPermissions = nullptr;
  S().onActivity = nullptr;
  S().onFocus = nullptr;
  S().onSystemUi = nullptr;
}
void ActivityListener::Init() {
  if (S().registered) return;
  // Marked before the host is called, so a handler set from inside SetListener does not register a
  // second time.
  S().registered = true;
  Host().SetListener();
}
void ActivityListener::SetOnWindowFocusChangedEvent(System::Action<bool> action) {
  Init();
  S().onFocus = std::move(action);
}
void ActivityListener::SetOnSystemUiVisibilityChangeEvent(System::Action<std::int32_t> action) {
  Init();
  S().onSystemUi = std::move(action);
}
void ActivityListener::OnWindowFocusChanged(bool hasFocus) {
  // Runs a local copy, so a handler may replace itself or call Release without destroying the
  // callable being run. The other entry points do the same.
  auto handler = S().onFocus;
  handler.Call(hasFocus);
}
void ActivityListener::OnSystemUiVisibilityChange(std::int32_t visibility) {
  auto handler = S().onSystemUi;
  handler.Call(visibility);
}
void ActivityListener::OnRequestPermissionsResult(std::int32_t requestCode, const std::string& permissions,
                                                  std::int32_t grantResults) {
  auto handler = S().onPermissions;
  handler.Call(requestCode, permissions, grantResults);
}
void ActivityListener::OnActivityResult(std::int32_t requestCode, std::int32_t resultCode) {
  auto handler = S().onActivity;
  handler.Call(requestCode, resultCode);
}

void ApplicationDetailSettings::OpenApplicationDetailSettings(System::Action<> onComplete) {
  ActivityListener::SetOnActivityResultEvent([onComplete](std::int32_t requestCode, std::int32_t resultCode) {
    // Takes result codes 0 and -1 alike, so completion says that the page closed, not that
    // something was granted. The handler stays set and runs again on a later matching result.
    if (requestCode == APPLICATION_DETAILS_SETTINGS_REQUEST_ID && (resultCode == 0 || resultCode == -1)) onComplete.Call();
  });
  ActivityListener::Host().OpenApplicationDetailsSettings();
}

bool RequestPermission::IsPermission(const std::string& permission) { return ActivityListener::Host().HasPermission(permission); }
bool RequestPermission::ShouldShowRequestPermission(const std::string& permission) {
  return ActivityListener::Host().ShouldShowRequestPermission(permission);
}

void RequestPermission::Request(const std::string& permission, System::Action<REQUEST_RESULT> onComplete) {
  // The callback runs before Request returns, and the handler of an earlier request stays in
  // place.
  if (IsPermission(permission)) return onComplete.Call(REQUEST_RESULT::SUCCESS);
  ActivityListener::SetOnRequestPermissionsResultEvent(
      [permission, onComplete](std::int32_t requestCode, const std::string&, std::int32_t grantResults) {
        // Success needs both zeros: (0, -1) goes on to the rationale check. That check uses the
        // captured name; the name in the answer is ignored.
        if (requestCode == 0 && grantResults == 0) return onComplete.Call(REQUEST_RESULT::SUCCESS);
        onComplete.Call(ShouldShowRequestPermission(permission) ? REQUEST_RESULT::CANCEL : REQUEST_RESULT::SHOULD);
      });
  ActivityListener::Host().RequestPermission(permission);
}

}  // namespace OrrinLib
