#pragma once
// Tarsk::SpriteAtlasLoader: while it lives it answers the engine's request for late-bound
// sprite atlases (Engine::SpriteAtlasManager): the atlas of a tag is the description
// "Tarsk/Atlas/{tag}.spriteatlas" loaded through the asset facade for the loader's lifetime.
// A tag that is not a plain file name, or whose atlas cannot be loaded, is answered with
// none (the engine leaves the pictures empty and logs the tag once). The facade's own
// object carries one.

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/templates/ComponentFields.h"

namespace Tarsk {

class SpriteAtlasLoader final : public Engine::Behaviour {
 public:
  static constexpr const char* AtlasPathFormat = "Tarsk/Atlas/{0}.spriteatlas";
  // The asset path of a tag's atlas; empty when the tag is not a plain file name.
  static std::string AtlasPath(const std::string& tag);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::uint64_t m_Subscription = 0;
  LUMEVA_COMPONENT_DECLARE(SpriteAtlasLoader);
};

}  // namespace Tarsk
