#pragma once
// Test support: the menus' built templates and their art (the test target defines LUMEVA_MENUS_BUILT).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/templates/SceneTemplate.h"

namespace Testing {

// The built art copied under the resources, templates read from the build.
inline void UseMenusTemplates() {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(LUMEVA_MENUS_BUILT) / "UI" / "Menus";
  const fs::path art = fs::path(Engine::Application::resourcesPath()) / "UI" / "Menus";
  fs::create_directories(art);
  for (const auto& f : fs::directory_iterator(built))
    if (f.path().extension() == ".png") fs::copy_file(f.path(), art / f.path().filename(), fs::copy_options::overwrite_existing);
  Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    std::ifstream in(fs::path(LUMEVA_MENUS_BUILT) / (path + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  });
}

}  // namespace Testing
