#pragma once
// Application paths and identity. Every path lies under one configurable root (default:
// the working directory's "lumeva-data"), so tests give each run its own root.
//   dataPath()            <root>/data        read-only content of the package
//   persistentDataPath()  <root>/persistent  save files, downloads, preferences
//   temporaryCachePath()  <root>/cache
//   resourcesPath()       the resources folder (default <root>/resources)

#include <filesystem>
#include <string>

namespace Engine {

class Application {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  static std::filesystem::path dataPath();
  static std::filesystem::path persistentDataPath();
  static std::filesystem::path temporaryCachePath();
  static std::filesystem::path resourcesPath();
  static void SetResourcesPath(const std::filesystem::path& path);
  static void SetDataPath(const std::filesystem::path& path);

  static std::string version();
  static void SetVersion(std::string version);
  static std::string platform() { return "Android"; }

  static bool runInBackground();
  static void setRunInBackground(bool value);
};

}  // namespace Engine
