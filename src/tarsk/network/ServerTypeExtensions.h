#pragma once
// Kinds of server configuration the login flows tell apart.

#include "tarsk/boot/IServerConfig.h"

namespace Tarsk {

struct ServerTypeExtensions {
  // A hand-made test server: its identifier contains "hand" (case-sensitive); the login
  // flows then go the dummy-login way.
  static bool IsHandServer(const IServerConfig& config) {
    return config.Identifier().find("hand") != std::string::npos;
  }
};

}  // namespace Tarsk
