#pragma once
// Test support: the templates of content/ui read from the source tree and their art from the
// build (the test target defines LUMEVA_PERIPHERY_CONTENT, LUMEVA_PERIPHERY_ART and LUMEVA_UI_ART).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/templates/SceneTemplate.h"

namespace Testing {

// Template copies read from the content folder, their art from the build.
inline void UsePeripheryTemplates() {
  namespace fs = std::filesystem;
  const fs::path ui = fs::path(Engine::Application::resourcesPath()) / "UI";
  for (const auto& [from, to] : {std::pair<fs::path, const char*>{LUMEVA_PERIPHERY_ART, "Periphery"}, {LUMEVA_UI_ART, "Art"}}) {
    fs::create_directories(ui / to);
    for (const auto& f : fs::directory_iterator(from))
      fs::copy_file(f.path(), ui / to / f.path().filename(), fs::copy_options::overwrite_existing);
  }
  Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    std::ifstream in(fs::path(LUMEVA_PERIPHERY_CONTENT) / (path + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  });
}

}  // namespace Testing
