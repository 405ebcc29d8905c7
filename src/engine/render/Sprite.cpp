/*
 * Builds sprites as checked rectangles of a texture, converts their pixel rects to texture
 * coordinates, and collects sprites by name in an atlas. Both Create functions move the new object
 * into ObjectDB and return a plain pointer. The atlas keeps a hash map for lookup beside a list of
 * names for order, and Add keeps the two in step.
 */
#include "engine/render/Sprite.h"

#include "system/Exceptions.h"

namespace Engine {

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  if (!IsAlive(texture)) throw System::ArgumentNullException("Sprite::Create: texture");
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > texture->width() ||
      rect.y + rect.height > texture->height())
    throw System::ArgumentException("Sprite::Create: the rect lies outside the texture " + texture->name());
  // Written as a negated comparison so that NaN is rejected too.
  if (!(pixelsPerUnit > 0)) throw System::ArgumentException("Sprite::Create: pixels per unit must be positive");
  if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0)
    throw System::ArgumentException("Sprite::Create: negative border");
  // The constructor is private, so std::make_unique could not call it.
  auto sprite = std::unique_ptr<Sprite>(new Sprite());
  sprite->m_Texture = texture;
  sprite->m_Rect = rect;
  sprite->m_Pivot = pivot;
  sprite->m_PixelsPerUnit = pixelsPerUnit;
  sprite->m_Border = border;
  return static_cast<Sprite*>(ObjectDB::Adopt(std::move(sprite)));
}

Vector4 Sprite::uv() const {
  const Texture2D* t = texture();
  if (t == nullptr) return {0, 0, 1, 1};
  const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  // A rect with x 64 and width 128 in a texture 256 wide spans 0.25 to 0.75.
  return {m_Rect.x / w, m_Rect.y / h, (m_Rect.x + m_Rect.width) / w, (m_Rect.y + m_Rect.height) / h};
}

Vector4 Sprite::innerUV() const {
  const Texture2D* t = texture();
  if (t == nullptr) return {0, 0, 1, 1};
  const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  return {(m_Rect.x + m_Border.x) / w, (m_Rect.y + m_Border.y) / h, (m_Rect.x + m_Rect.width - m_Border.z) / w,
          (m_Rect.y + m_Rect.height - m_Border.w) / h};
}

SpriteAtlas* SpriteAtlas::Create(std::string name) {
  auto atlas = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
  atlas->setName(std::move(name));
  return static_cast<SpriteAtlas*>(ObjectDB::Adopt(std::move(atlas)));
}

void SpriteAtlas::Add(Sprite* sprite) {
  if (!IsAlive(sprite)) throw System::ArgumentNullException("SpriteAtlas::Add: sprite");
  auto [it, inserted] = m_Sprites.insert_or_assign(sprite->name(), Ref<Sprite>(sprite));
  // A replaced sprite keeps its first place, and its name is not listed twice.
  if (inserted) m_Order.push_back(sprite->name());
}

Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  auto it = m_Sprites.find(name);
  return it == m_Sprites.end() ? nullptr : it->second.Get();
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
  std::vector<Sprite*> out;
  for (const auto& n : m_Order)
    if (Sprite* s = GetSprite(n)) out.push_back(s);
  return out;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
  if (sprite == nullptr) return false;
  // Compares identity, so a different sprite that shares the name does not bind.
  return GetSprite(sprite->name()) == sprite;
}

}  // namespace Engine
