/*
 * Maps run-time platform names to content folder names and builds the content folder paths as
 * text. The library's platform list is filled through the same lookup and fallback as single
 * queries, so the two agree. Paths are rebuilt on each call, so a changed content root shows in
 * the next one.
 */
#include "tarsk/loader/LoaderConst.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "tarsk/loader/Loader.h"

namespace Tarsk {

std::optional<std::string> LoaderConst::FindPlatformName(const std::string& platform) {
  static constexpr std::array<std::pair<const char*, const char*>, 6> kTable{{
      {"WindowsEditor", "Editor"},
      {"WindowsPlayer", "Editor"},
      {"OSXEditor", "Editor"},
      {"OSXPlayer", "Editor"},
      {"Android", "Android"},
      {"IPhonePlayer", "iOS"},
  }};
  // The match is exact and case-sensitive: "android" finds nothing.
  for (const auto& [name, folder] : kTable)
    if (platform == name) return folder;
  return std::nullopt;
}

std::string LoaderConst::GetPlatformName(const std::string& platform) { return FindPlatformName(platform).value_or("Editor"); }

namespace {

// `folder` joined to `root`, written with "/" and ending with one.
std::string Folder(const std::filesystem::path& root, const char* folder) {
  // Joining does not normalize, so the ".." parts of DataSourceFolder stay in the text.
  std::string text = (root / folder).generic_string();
  // The empty test comes first because back() on an empty string is undefined.
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace

std::string LoaderConst::IncludeFolderRoot() { return Folder(Loader::ContentRoot(), ""); }
std::string LoaderConst::LocalInstallFolderRoot() { return Folder(Loader::ContentRoot(), LocalInstallFolder); }
std::string LoaderConst::TutorialBundleFolderRoot() { return Folder(Loader::ContentRoot(), TutorialBundleFolder); }
std::string LoaderConst::DataSourceFolderRoot() { return Folder(Engine::Application::dataPath(), DataSourceFolder); }

Parvelin::PlatformName LoaderConst::PlatformNames() {
  std::vector<std::pair<Parvelin::Platform, std::string>> table;
  // This list is separate from kTable, so a platform added there must be added here too.
  // LinuxPlayer has no kTable row and gets "Editor".
  for (const char* platform : {"Android", "IPhonePlayer", "WindowsPlayer", "OSXPlayer", "WindowsEditor", "OSXEditor", "LinuxPlayer"})
    table.emplace_back(platform, GetPlatformName(platform));
  return Parvelin::PlatformName(std::move(table));
}

}  // namespace Tarsk
