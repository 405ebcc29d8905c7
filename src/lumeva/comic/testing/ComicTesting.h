#pragma once
// What the comic tests share: reading a sample file, and pictures by asset path from the built
// content (a missing one answers none; `hold` keeps the answers back until a test gives them).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing::Comic {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class BuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    if (hold) return held.push_back(onLoaded);
    std::filesystem::path file = std::filesystem::path(LUMEVA_UI_BUILT) / assetPath;
    if (file.extension() != ".png") file += ".png";
    auto* texture = std::filesystem::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
  bool hold = false;
  std::vector<std::string> asked;
  std::vector<System::Action<Engine::Sprite*>> held;
};

}  // namespace Testing::Comic
