#pragma once
// Test support: the menus' built templates and their art (the test target defines LUMEVA_MENUS_BUILT).

#include <filesystem>

#include "UiPictures.h"

namespace Testing {

// The built art copied under the resources, templates read from the build.
inline void UseMenusTemplates() {
  CopyArt(std::filesystem::path(LUMEVA_MENUS_BUILT) / "UI" / "Menus", "UI/Menus", ".png");
  UseTemplateFolder(LUMEVA_MENUS_BUILT);
}

}  // namespace Testing
