#pragma once
// Test support of the external browser links: a server configuration with the game's hosts
// and a browser port that records the addresses handed to it.

#include <string>
#include <vector>

#include "engine/platform/ExternalBrowser.h"
#include "tarsk/boot/IServerConfig.h"

namespace Testing {

struct TestServerConfig final : Tarsk::IServerConfig {
  std::string api = "https://api.game.example";
  std::string inquiry = "https://support.game.example/";
  std::string Identifier() const override { return "test"; }
  bool IsDebug() const override { return true; }
  std::string Api() const override { return api; }
  std::string Cdn() const override { return "https://cdn.game.example"; }
  std::string Maintenance() const override { return "https://cdn.game.example/maintenance.json"; }
  std::string Inquiry() const override { return inquiry; }
  std::string AlbumCdn() const override { return ""; }
  std::string AlbumCdnEncryptKey() const override { return ""; }
};

struct RecordingBrowser final : Engine::IExternalBrowserPort {
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

}  // namespace Testing
