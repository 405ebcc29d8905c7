#pragma once
// CachingSpriteAtlas: hands out one copy of each atlas sprite by name and destroys the copies
// when cleared, re-initialised or destroyed. Callers must not keep a sprite past that.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"

namespace Tarsk {

class CachingSpriteAtlas : public Engine::Behaviour {
 public:
  void Initialize(Engine::SpriteAtlas* spriteAtlas);
  // The cached copy; otherwise the atlas is asked and the answer (also none) stored.
  Engine::Sprite* GetSprite(const std::string& spriteName);
  // Copies every sprite of the atlas at once, keyed by name without "(Clone)".
  void CacheAllSprite();
  void ClearCache();
  std::vector<Engine::Sprite*> SpriteList() const;
  int AtlasRequests() const { return m_AtlasRequests; }

 protected:
  void OnDestroy() override { ClearCache(); }

 private:
  Engine::Sprite* CopyFromAtlas(const std::string& name);

  Engine::Ref<Engine::SpriteAtlas> m_atlas;
  std::unordered_map<std::string, Engine::Ref<Engine::Sprite>> m_CacheTable;
  int m_AtlasRequests = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(CachingSpriteAtlas);
};

}  // namespace Tarsk
