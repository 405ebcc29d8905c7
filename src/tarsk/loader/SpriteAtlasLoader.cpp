#include "tarsk/loader/SpriteAtlasLoader.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteAtlasManager.h"
#include "tarsk/loader/DecodedAssets.h"
#include "tarsk/loader/Loader.h"

namespace Tarsk {

std::string SpriteAtlasLoader::AtlasPath(const std::string& tag) {
  const bool plain = !tag.empty() && tag != "." && tag != ".." && tag.find('/') == std::string::npos &&
                     std::none_of(tag.begin(), tag.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  if (!plain) return {};
  // The description's folder with the tag as its file name (no separators, drive or scheme).
  return DecodedAssets::PicturePath("Tarsk/Atlas/any", tag + ".spriteatlas");
}

void SpriteAtlasLoader::Awake() {
  Engine::Ref<SpriteAtlasLoader> self(this);
  m_Subscription = Engine::SpriteAtlasManager::AddAtlasRequested([self](const std::string& tag, Engine::SpriteAtlasManager::Answer answer) {
    const std::string path = AtlasPath(tag);
    if (!self || path.empty()) {
      answer(nullptr);
      return;
    }
    // Bound to the loader: its atlases go with it, and a load it ends answers nothing, which
    // the engine takes as a failure.
    Loader::TryLoadAsset<Engine::SpriteAtlas>(self.Get(), path,
                                              System::Action<Engine::SpriteAtlas*>([answer](Engine::SpriteAtlas* atlas) { answer(atlas); }));
  });
}

void SpriteAtlasLoader::OnDestroy() {
  if (m_Subscription != 0) Engine::SpriteAtlasManager::RemoveAtlasRequested(std::exchange(m_Subscription, 0));
}

LUMEVA_COMPONENT_DEFINE(SpriteAtlasLoader, "Tarsk.SpriteAtlasLoader");

}  // namespace Tarsk
