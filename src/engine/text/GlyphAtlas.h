#pragma once
// The glyph cache of a font: glyph pictures packed in rows into one texture, with the
// pictures of sprites that texts show inline.
//
// Glyphs are white with their coverage as alpha; sprites keep their colours. Rows are
// bottom row first (texture coordinates (0, 0) are the lower-left corner). The atlas starts at 512 x 512 and doubles in height up to 4096; when
// even that is full it is cleared and its generation rises. Growing or clearing raises its
// placement, so texts made from it lay themselves out again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color32.h"

namespace Engine {

class Sprite;

namespace TextDetail {
class FontFace;
struct GlyphBitmap;
}  // namespace TextDetail

struct AtlasGlyph {
  Rect uv;  // texture coordinates of the picture
  // The picture's size and its top-left corner relative to the pen, in pixels of pixelSize.
  float width = 0.0f;
  float height = 0.0f;
  float left = 0.0f;
  float top = 0.0f;
  int pixelSize = 0;
  bool empty = true;  // nothing to draw (a space, or a glyph that failed)
};

class GlyphAtlas {
 public:
  static constexpr int kWidth = 512;
  static constexpr int kStartHeight = 512;
  static constexpr int kMaxHeight = 4096;
  static constexpr int kMaxPixelSize = 256;

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  const std::vector<Color32>& pixels() const { return m_Pixels; }
  // Rises whenever pixels are added or the size changes (upload again).
  std::uint64_t version() const { return m_Version; }
  // Rises when the atlas is cleared: texture coordinates handed out before are stale.
  std::uint64_t generation() const { return m_Generation; }
  // Rises when texture coordinates handed out before no longer name their pictures: the
  // atlas grew (its rows moved) or was cleared.
  std::uint64_t placement() const { return m_Placement; }
  std::size_t glyphCount() const { return m_Glyphs.size() + m_Sprites.size(); }

  // The cached glyph, drawn and packed on first use. pixelSize is limited to 1..256.
  const AtlasGlyph& Get(TextDetail::FontFace& face, std::uint32_t glyph, int pixelSize, bool bold);
  // The sprite's picture, copied on first use (scaled down to at most 256 pixels a side);
  // `top` is its height and `left` 0.
  const AtlasGlyph& GetSprite(const Sprite& sprite);
  static constexpr int kMaxSpriteSize = 256;
  void Clear();
  // Allocates the first picture (an atlas has no pixels until its first glyph).
  void EnsureAllocated() {
    if (m_Height == 0) Grow(kStartHeight);
  }

 private:
  struct Key {
    const TextDetail::FontFace* face;
    std::uint32_t glyph;
    std::int32_t pixelSize;
    bool bold;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  struct SpriteKey {
    ObjectId texture;
    int x, y, w, h;
    friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
  };
  struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const noexcept;
  };
  bool Pack(int w, int h, int& x, int& y);
  // Packs a w x h picture (clearing the atlas when full); false when it cannot fit.
  bool Place(int w, int h, int& x, int& y);
  Rect UvOf(int x, int y, int w, int h) const;
  void Grow(int minHeight);

  int m_Width = 0;
  int m_Height = 0;
  std::vector<Color32> m_Pixels;
  int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;
  std::uint64_t m_Version = 1;
  std::uint64_t m_Generation = 1;
  std::uint64_t m_Placement = 1;
  std::unordered_map<Key, AtlasGlyph, KeyHash> m_Glyphs;
  std::unordered_map<SpriteKey, AtlasGlyph, SpriteKeyHash> m_Sprites;
};

}  // namespace Engine
