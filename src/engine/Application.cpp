/*
 * Keeps paths, version and background flag in one static built on first use. Default paths are
 * derived from the root on each call, so a new root moves them at once, but a set data or
 * resources path wins over it.
 */
#include "engine/Application.h"

#include <optional>

#include "system/Statics.h"

namespace Engine {

namespace {
struct State {
  std::filesystem::path root = std::filesystem::current_path() / "lumeva-data";
  std::optional<std::filesystem::path> resources;
  std::optional<std::filesystem::path> data;
  std::string version = "1.0.0";
  bool runInBackground = false;
};
State& S() {
  static State state;
  return state;
}
// The root outlives a reset, while the version, the flag and both path overrides go back to their
// defaults.
System::StaticReset s_applicationReset([] {
  auto root = S().root;
  S() = State{};
  S().root = root;
});
}  // namespace

void Application::SetRoot(const std::filesystem::path& root) { S().root = root; }
const std::filesystem::path& Application::Root() { return S().root; }
// With root /a this gives /a/data; after SetDataPath("/b") it gives /b, whatever the root.
std::filesystem::path Application::dataPath() { return S().data ? *S().data : S().root / "data"; }
std::filesystem::path Application::persistentDataPath() { return S().root / "persistent"; }
std::filesystem::path Application::temporaryCachePath() { return S().root / "cache"; }
std::filesystem::path Application::resourcesPath() { return S().resources ? *S().resources : S().root / "resources"; }
void Application::SetResourcesPath(const std::filesystem::path& path) { S().resources = path; }
void Application::SetDataPath(const std::filesystem::path& path) { S().data = path; }
std::string Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
bool Application::runInBackground() { return S().runInBackground; }
void Application::setRunInBackground(bool value) { S().runInBackground = value; }

}  // namespace Engine
