#pragma once
// ClientIdentity: who the client is, for the pages it opens: the player, the device and the
// build, and the server addresses. The client's start-up installs the source (src/app/ports); without one
// the values are empty (the player id 0) and the device values come from the platform.

#include <cstdint>
#include <string>
#include <vector>

#include "system/Delegate.h"

namespace Tarsk {

struct ClientIdentity {
  std::uint64_t UserId = 0;
  std::string UserName;
  std::string DeviceModel;
  std::string OperatingSystem;
  std::string Platform;
  std::string ClientVersion;
  std::string CrashReporterId;
  std::string ApiBase;      // the server configuration's API root
  std::string InquiryBase;  // the server configuration's inquiry root
  // Hosts that may receive the identity headers; empty means the API root's host.
  std::vector<std::string> GameHosts;

  static ClientIdentity Current();
  // Null puts back the default (device and build values from the platform).
  static void SetSource(System::Func<ClientIdentity> source);
  static bool IsSourceInstalled();
  static ClientIdentity FromPlatform();
};

}  // namespace Tarsk
