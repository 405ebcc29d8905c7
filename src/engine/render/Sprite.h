#pragma once
// A sprite: a rectangle of a texture with a pivot, a nine-patch border and a pixel density.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite final : public EngineObject {
 public:
  // `rect` in texture pixels (lower-left origin); `pivot` normalised within the rect;
  // `border` in pixels: left, bottom, right, top. Throws ArgumentException for a rect
  // outside the texture, a non-positive pixels-per-unit or a negative border.
  static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                        Vector4 border = {});

  Texture2D* texture() const { return m_Texture.Get(); }
  Rect rect() const { return m_Rect; }
  // The pivot in pixels from the rect's lower-left corner.
  Vector2 pivot() const { return {m_Pivot.x * m_Rect.width, m_Pivot.y * m_Rect.height}; }
  Vector2 normalizedPivot() const { return m_Pivot; }
  Vector4 border() const { return m_Border; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  // The rect in texture coordinates (0..1): x min, y min, x max, y max.
  Vector4 uv() const;
  // The inner rect of the border in texture coordinates: x min, y min, x max, y max.
  Vector4 innerUV() const;

 private:
  Sprite() = default;
  Ref<Texture2D> m_Texture;
  Rect m_Rect;
  Vector2 m_Pivot{0.5f, 0.5f};
  float m_PixelsPerUnit = 100.0f;
  Vector4 m_Border;
};

// Sprites by name.
class SpriteAtlas final : public EngineObject {
 public:
  static SpriteAtlas* Create(std::string name = "");
  // Adds or replaces the sprite under its name.
  void Add(Sprite* sprite);
  // The sprite of that name, or null (as the engine returns none for a missing name).
  Sprite* GetSprite(const std::string& name) const;
  int spriteCount() const { return static_cast<int>(m_Order.size()); }
  // The sprites, in the order they were first added (missing ones skipped).
  std::vector<Sprite*> GetSprites() const;
  bool CanBindTo(const Sprite* sprite) const;

 private:
  SpriteAtlas() = default;
  std::unordered_map<std::string, Ref<Sprite>> m_Sprites;
  std::vector<std::string> m_Order;
};

}  // namespace Engine
