#include "tarsk/loader/LoaderConst.h"

#include <array>
#include <utility>

namespace Tarsk {

std::string LoaderConst::GetPlatformName(const std::string& platform) {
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
  return "Editor";
}

}  // namespace Tarsk
