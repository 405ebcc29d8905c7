/*
 * Holds the services that the login steps borrow from elsewhere and supplies a fallback where none
 * is installed. Installers and callers meet in static state that is read afresh at each call, so a
 * service has to be installed before the step that needs it runs. The reset hooks drop what was
 * installed.
 */
#include "tarsk/login/LoginPorts.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Log.h"
#include "system/Statics.h"

namespace Tarsk::Login {

namespace {
struct PortState {
  std::shared_ptr<ILoginPlatform> platform;
  System::Action<std::uint64_t> analyticsUserId;
  System::Action<bool> attribution;
  std::function<NetworkReachability()> reachability;
};
// A function-local static is built on first use, so installers may run during static
// initialisation in whatever order.
PortState& S() {
  static PortState s;
  return s;
}
const System::StaticReset s_loginPortsReset([] { S() = PortState{}; });

// Needs one interface that has an address, is up and running, and is not loopback. It cannot tell
// a carrier network from a local one, so it reports the latter; a failed query counts as not
// reachable.
NetworkReachability InterfacesUp() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool up = false;
  for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next)
    up = a->ifa_addr != nullptr && (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_LOOPBACK) == 0 &&
         (a->ifa_flags & IFF_RUNNING) != 0;
  ::freeifaddrs(list);
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
}  // namespace

// The pointer is borrowed: a later Install or a reset may destroy the object behind it. It is null
// when nothing is installed.
ILoginPlatform* LoginPlatform::Get() { return S().platform.get(); }
void LoginPlatform::Install(std::shared_ptr<ILoginPlatform> platform) { S().platform = std::move(platform); }
bool LoginPlatform::IsUseMGL() { return S().platform != nullptr && S().platform->IsUseMGL(); }

void LoginServices::SetAnalyticsUserId(std::uint64_t userId) {
  if (S().analyticsUserId) {
    S().analyticsUserId.Call(userId);
    return;
  }
  Engine::Log::Message("login: the analytics user id is not set (no analytics service)");
}

void LoginServices::InitAttribution(bool isFirstLogin) {
  if (S().attribution) {
    S().attribution.Call(isFirstLogin);
    return;
  }
  Engine::Log::Message("login: the attribution service is not started (none in this client)");
}

void LoginServices::InstallAnalyticsUserId(System::Action<std::uint64_t> setUserId) { S().analyticsUserId = std::move(setUserId); }
void LoginServices::InstallAttribution(System::Action<bool> init) { S().attribution = std::move(init); }

// An installed source replaces the interface check entirely; the two are not combined.
NetworkReachability InternetReachability::Get() { return S().reachability ? S().reachability() : InterfacesUp(); }
void InternetReachability::SetSource(std::function<NetworkReachability()> source) { S().reachability = std::move(source); }

namespace {
// Kept apart from PortState, hence the reset of its own. While it is empty, the terms step loads
// the micro scene itself.
TermsOfServiceAgree::Opener s_TermsOpener;
System::StaticReset s_termsReset([] { s_TermsOpener = nullptr; });
}  // namespace

void TermsOfServiceAgree::SetOpener(Opener opener) { s_TermsOpener = std::move(opener); }
const TermsOfServiceAgree::Opener& TermsOfServiceAgree::Get() { return s_TermsOpener; }

}  // namespace Tarsk::Login
