/*
 * Answers who the client is, either from one installed source shared by the whole process or,
 * without one, from the platform and the network layer's client info.
 */
#include "tarsk/ui/webview/ClientIdentity.h"

#include "mirqgamelib/SystemInfo.h"
#include "tarsk/network/TransportPorts.h"

namespace Tarsk {

namespace {

System::Func<ClientIdentity>& Source() {
  static System::Func<ClientIdentity> source;
  return source;
}

}  // namespace

ClientIdentity ClientIdentity::FromPlatform() {
  ClientIdentity identity;
  identity.DeviceModel = MirqGameLib::SystemInfo::deviceModel();
  identity.OperatingSystem = MirqGameLib::SystemInfo::operatingSystem();
  const auto& info = Network::ClientInfoPort::Get();
  identity.Platform = info.Platform;
  identity.ClientVersion = info.ClientVersion;
  identity.CrashReporterId = Network::ClientInfoPort::InstallId();
  return identity;
}

// An installed source replaces the platform values entirely; nothing is merged, so it must fill
// the device fields itself.
ClientIdentity ClientIdentity::Current() { return Source() ? Source()() : FromPlatform(); }

void ClientIdentity::SetSource(System::Func<ClientIdentity> source) { Source() = std::move(source); }
bool ClientIdentity::IsSourceInstalled() { return static_cast<bool>(Source()); }

}  // namespace Tarsk
