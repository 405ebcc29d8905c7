#pragma once
// Test support of the home screens: pictures by asset path from the built sample content
// (LUMEVA_UI_BUILT), the home banners from the carousel's art.

#include <filesystem>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing {

class HomeBuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    namespace fs = std::filesystem;
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (assetPath.starts_with("BundleObjects/HomeBanner/"))
      file = fs::path(LUMEVA_UI_BUILT) / "UI/Decor" / fs::path(assetPath).filename();
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
};

}  // namespace Testing
