#include "tarsk/loader/LoaderConst.h"

#include <array>
#include <utility>
#include <vector>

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
  for (const auto& [name, folder] : kTable)
    if (platform == name) return folder;
  return std::nullopt;
}

std::string LoaderConst::GetPlatformName(const std::string& platform) { return FindPlatformName(platform).value_or("Editor"); }

Parvelin::PlatformName LoaderConst::PlatformNames() {
  std::vector<std::pair<Parvelin::Platform, std::string>> table;
  for (const char* platform : {"Android", "IPhonePlayer", "WindowsPlayer", "OSXPlayer", "WindowsEditor", "OSXEditor", "LinuxPlayer"})
    table.emplace_back(platform, GetPlatformName(platform));
  return Parvelin::PlatformName(std::move(table));
}

}  // namespace Tarsk
