#pragma once
// CachingSpriteAtlas: hands out one copy of each atlas sprite by name and destroys the copies
// when cleared, re-initialised or destroyed. Callers must not keep a sprite past that.
// SpriteAtlasBase names one such cache (MarkerAtlas: the live's markers and judgement marks; the
// live's marker atlas reads the skin's cache and the live's sprite cache through two of them);
// AtlasReference keeps atlases referenced by a scene object. No shipped template carries an
// AtlasReference: each names its atlas in the field that uses it.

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

// Names of the atlases the client loads.
struct AtlasName {
  static constexpr const char* MarkerAtlas = "MarkerAtlas";
};

// A named atlas over a cache; every call forwards to the cache when there is one.
class SpriteAtlasBase {
 public:
  virtual ~SpriteAtlasBase() = default;
  virtual std::string AtlasName() const = 0;

  void SetAtlas(CachingSpriteAtlas* atlas) { m_atlas = atlas; }
  CachingSpriteAtlas* Atlas() const { return m_atlas.Get(); }
  void ClearCache() {
    if (m_atlas) m_atlas->ClearCache();
  }
  void CacheAllSprite() {
    if (m_atlas) m_atlas->CacheAllSprite();
  }
  // Null without a cache.
  Engine::Sprite* GetSprite(const std::string& spriteName) { return m_atlas ? m_atlas->GetSprite(spriteName) : nullptr; }

 protected:
  Engine::Ref<CachingSpriteAtlas> m_atlas;
};

// The live's marker and judgement sprites; the marker formats take the live type (or the
// marker skin type of the options) as their one argument.
class MarkerAtlas final : public SpriteAtlasBase {
 public:
  static constexpr const char* _marker_tap = "marker_base_{0}";
  static constexpr const char* _marker_sync_tap = "marker_sync_{0}";
  static constexpr const char* _marker_star_tap = "marker_star_{0}";
  static constexpr const char* _marker_slider_tap = "marker_slider_{0}";
  static constexpr const char* _Perfect = "live_icon_judge_perfect";
  static constexpr const char* _Good = "live_icon_judge_good";
  static constexpr const char* _Miss = "live_icon_judge_miss";
  static constexpr const char* _Great = "live_icon_judge_great";
  static constexpr const char* _Bad = "live_icon_judge_bad";

  std::string AtlasName() const override { return Tarsk::AtlasName::MarkerAtlas; }
};

// Keeps the atlases a scene object refers to, each once.
class AtlasReference : public Engine::Behaviour {
 public:
  void Add(Engine::SpriteAtlas* atlas);
  const std::vector<Engine::Ref<Engine::SpriteAtlas>>& List() const { return m_list; }

 private:
  std::vector<Engine::Ref<Engine::SpriteAtlas>> m_list;

 public:
  LUMEVA_COMPONENT_DECLARE(AtlasReference);
};

}  // namespace Tarsk
