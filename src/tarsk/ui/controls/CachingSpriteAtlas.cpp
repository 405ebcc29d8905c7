/*
 * Copies sprites out of an atlas and owns the copies in a table by name, filled one at a time on
 * request or all at once. Switching the atlas or refilling the table first destroys the copies
 * handed out so far. A separate component holds a list of atlases without duplicates.
 */
#include "tarsk/ui/controls/CachingSpriteAtlas.h"

namespace Tarsk {

namespace {
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  // Searches from the start after each erase, so "Icon(Clone)(Clone)" ends as "Icon".
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}

// Null for a missing sprite or one without a texture. The copy uses the same texture as its
// source.
Engine::Sprite* Copy(const Engine::Sprite* s) {
  if (s == nullptr || s->texture() == nullptr) return nullptr;
  Engine::Sprite* copy = Engine::Sprite::Create(s->texture(), s->rect(), s->normalizedPivot(), s->pixelsPerUnit(), s->border());
  copy->setName(s->name());
  return copy;
}
}  // namespace

void CachingSpriteAtlas::Initialize(Engine::SpriteAtlas* spriteAtlas) {
  ClearCache();
  m_atlas = spriteAtlas;
}

Engine::Sprite* CachingSpriteAtlas::CopyFromAtlas(const std::string& name) {
  ++m_AtlasRequests;
  return m_atlas ? Copy(m_atlas->GetSprite(name)) : nullptr;
}

Engine::Sprite* CachingSpriteAtlas::GetSprite(const std::string& spriteName) {
  const auto it = m_CacheTable.find(spriteName);
  // An entry that holds null is no hit: a name the atlas did not know is asked for, and counted,
  // again.
  if (it != m_CacheTable.end() && it->second) return it->second.Get();
  Engine::Sprite* sprite = CopyFromAtlas(spriteName);
  m_CacheTable[spriteName] = sprite;
  return sprite;
}

void CachingSpriteAtlas::CacheAllSprite() {
  ClearCache();
  if (!m_atlas) return;
  // The whole pass counts as one request, however many sprites it copies.
  ++m_AtlasRequests;
  for (Engine::Sprite* s : m_atlas->GetSprites()) {
    if (Engine::Sprite* copy = Copy(s)) m_CacheTable[WithoutClone(s->name())] = copy;
  }
}

void CachingSpriteAtlas::ClearCache() {
  if (m_CacheTable.empty()) return;
  for (auto& [name, sprite] : m_CacheTable) {
    // Copies already destroyed elsewhere read as null here and are skipped.
    if (sprite) Engine::Object::DestroyImmediate(sprite.Get());
  }
  m_CacheTable.clear();
}

std::vector<Engine::Sprite*> CachingSpriteAtlas::SpriteList() const {
  std::vector<Engine::Sprite*> out;
  for (const auto& [name, sprite] : m_CacheTable) {
    if (sprite) out.push_back(sprite.Get());
  }
  return out;
}

LUMEVA_COMPONENT_DEFINE(CachingSpriteAtlas, "Tarsk.CachingSpriteAtlas", m_atlas);
LUMEVA_COMPONENT_DEFINE(AtlasReference, "Tarsk.AtlasReference", m_list);

void AtlasReference::Add(Engine::SpriteAtlas* atlas) {
  for (const auto& held : m_list)
    if (held.Get() == atlas) return;
  m_list.emplace_back(atlas);
}

}  // namespace Tarsk
