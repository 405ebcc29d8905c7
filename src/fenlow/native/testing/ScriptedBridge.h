#pragma once
// A platform bridge for tests: it answers the values its fields hold and counts how often it was asked.

#include <optional>
#include <string>
#include <vector>

#include "fenlow/native/Native.h"

namespace Fenlow::Native::Testing {

struct ScriptedBridge final : IAndroidBridge {
  std::int32_t sdk = 34;
  std::optional<std::string> os = "15";
  std::optional<std::string> files = "/data/user/0/app/files";
  std::optional<std::string> external;
  int sdkReads = 0, osReads = 0, pathReads = 0;
  std::vector<std::string> clips;
  std::int32_t GetSdkVersion() override {
    ++sdkReads;
    return sdk;
  }
  std::optional<std::string> OsRelease() override {
    ++osReads;
    return os;
  }
  std::optional<std::string> GetPath(Directory d) override {
    ++pathReads;
    if (d == Directory::Files) return files;
    if (d == Directory::ExternalCache) return external;
    return "/x";
  }
  void Clipboard(const std::string& text) override { clips.push_back(text); }
};

}  // namespace Fenlow::Native::Testing
