#pragma once
// The client's composition root: every port of the client gets its real implementation here,
// in one call at boot (the lumeva program makes it before anything runs). A port that stands
// for a platform the desktop lacks gets the desktop's form: it logs what it was asked and
// answers as the desktop would. A few ports are installed later by the part of the client that
// owns them (a master table as it loads, the login, the home screen, the notice channels);
// Table() names those with their owner.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace App {

struct PortEntry {
  std::string name;
  // kClient when Install sets it; otherwise who installs it once it exists.
  std::string owner;
  std::function<bool()> isInstalled;
};

class ClientPorts {
 public:
  static constexpr const char* kClient = "client";

  // Installs every port the client has an implementation of. Safe to call again.
  // `desktopPosition`: the desktop location service's position (the launch setting
  // "location"); none leaves location use off.
  static void Install(std::optional<std::pair<float, float>> desktopPosition = std::nullopt);
  // Every port registry the client knows, with whether something is installed now.
  static std::vector<PortEntry> Table();
};

}  // namespace App
