/*
 * Draws glyphs and copies sprites into one growing picture and remembers where each went. Get and
 * GetSprite look in their caches first; on a miss they reserve room through Place and Pack, write
 * the pixels and store the entry. Room is handed out in shelves from the top down, and the picture
 * is made taller when a shelf does not fit. When the full height is used up everything is cleared,
 * so a reference or uv obtained earlier may be stale after any miss.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {

namespace {
// Empty texels are transparent white, so that filtering at a glyph's edge fades its alpha
// without darkening it.
constexpr Color32 kEmpty{255, 255, 255, 0};
// One empty texel on each side keeps linear filtering from picking up a neighbour's pixels: a 16 x
// 28 glyph takes 18 x 30.
constexpr int kPadding = 1;
}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
  std::size_t h = std::hash<const void*>{}(k.face);
  h ^= (static_cast<std::size_t>(k.glyph) << 1) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= (static_cast<std::size_t>(k.pixelSize) << 20) ^ (k.bold ? 0x5bd1e995u : 0u);
  return h;
}

std::size_t GlyphAtlas::SpriteKeyHash::operator()(const SpriteKey& k) const noexcept {
  std::size_t h = (static_cast<std::size_t>(k.texture.index) << 32) ^ k.texture.generation;
  for (int v : {k.x, k.y, k.w, k.h}) h = h * 1000003u ^ static_cast<std::size_t>(v);
  return h;
}

void GlyphAtlas::Clear() {
  m_Glyphs.clear();
  m_Sprites.clear();
  std::fill(m_Pixels.begin(), m_Pixels.end(), kEmpty);
  m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
  ++m_Generation;
  ++m_Placement;
  ++m_Version;
}

void GlyphAtlas::Grow(int minHeight) {
  // Starting from at least half the start height, the first growth doubles once to 512. A need of
  // 1030 rows at height 1024 gives 2048.
  int height = std::max(m_Height, kStartHeight / 2);
  while (height < minHeight) height *= 2;
  height = std::min(height, kMaxHeight);
  if (m_Width == 0) m_Width = kWidth;
  // Rows are bottom row first and glyphs are packed from the top down, so the old rows move
  // to the top of the taller picture.
  std::vector<Color32> pixels(static_cast<std::size_t>(m_Width) * height, kEmpty);
  if (!m_Pixels.empty()) {
    const std::size_t offset = static_cast<std::size_t>(height - m_Height) * m_Width;
    std::copy(m_Pixels.begin(), m_Pixels.end(), pixels.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  m_Pixels = std::move(pixels);
  // Going from 512 to 1024 gives 0.5: a uv.y of 483/512 becomes 995/1024, still 29 rows below the
  // top.
  const float scale = static_cast<float>(m_Height) / static_cast<float>(height);
  // Texture coordinates are measured from the bottom, which moved down by the growth.
  auto move = [scale](AtlasGlyph& g) { g.uv = Rect(g.uv.x, 1.0f - (1.0f - g.uv.y) * scale, g.uv.width, g.uv.height * scale); };
  for (auto& entry : m_Glyphs) move(entry.second);
  for (auto& entry : m_Sprites) move(entry.second);
  if (m_Height > 0) ++m_Placement;
  m_Height = height;
  ++m_Version;
}

bool GlyphAtlas::Pack(int w, int h, int& x, int& y) {
  if (w > m_Width) return false;
  // The next shelf starts below the tallest picture of this one. Only the lowest shelf may still
  // gain height, as nothing lies under it.
  if (m_ShelfX + w > m_Width) {
    m_ShelfY += m_ShelfHeight;
    m_ShelfX = 0;
    m_ShelfHeight = 0;
  }
  if (m_ShelfY + h > m_Height) {
    if (m_Height >= kMaxHeight || m_ShelfY + h > kMaxHeight) return false;
    Grow(m_ShelfY + h);
  }
  x = m_ShelfX;
  y = m_ShelfY;  // from the top
  m_ShelfX += w;
  m_ShelfHeight = std::max(m_ShelfHeight, h);
  return true;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  if (m_Height == 0) Grow(kStartHeight);
  bool packed = Pack(pw, ph, x, y);
  // Clearing helps only when the picture fits an empty atlas; otherwise the other pictures are
  // kept and the caller stores an empty entry.
  if (!packed && pw <= m_Width && ph <= kMaxHeight) {
    Clear();
    packed = Pack(pw, ph, x, y);
  }
  x += kPadding;
  y += kPadding;
  return packed;
}

// Turns a place counted from the top into coordinates from the bottom: y 1 and height 28 in 512
// rows give 483/512.
Rect GlyphAtlas::UvOf(int x, int y, int w, int h) const {
  const float fw = static_cast<float>(m_Width), fh = static_cast<float>(m_Height);
  return Rect(static_cast<float>(x) / fw, static_cast<float>(m_Height - (y + h)) / fh, static_cast<float>(w) / fw,
              static_cast<float>(h) / fh);
}

const AtlasGlyph& GlyphAtlas::GetSprite(const Sprite& sprite) {
  const Texture2D* texture = sprite.texture();
  const Rect r = sprite.rect();
  const SpriteKey key{texture != nullptr ? texture->WeakId() : ObjectId{}, static_cast<int>(r.x), static_cast<int>(r.y),
                      static_cast<int>(r.width), static_cast<int>(r.height)};
  if (auto it = m_Sprites.find(key); it != m_Sprites.end()) return it->second;
  AtlasGlyph entry;
  if (texture != nullptr && key.w > 0 && key.h > 0) {
    // Nearest-neighbour scaling down to the largest size kept.
    const float shrink = std::min(1.0f, static_cast<float>(kMaxSpriteSize) / static_cast<float>(std::max(key.w, key.h)));
    // The lower bound keeps a thin side from vanishing: 1024 x 2 shrinks by 0.25 to 256 x 1, not
    // 256 x 0.
    const int w = std::max(1, static_cast<int>(static_cast<float>(key.w) * shrink));
    const int h = std::max(1, static_cast<int>(static_cast<float>(key.h) * shrink));
    int x = 0, y = 0;
    if (Place(w, h, x, y)) {
      for (int row = 0; row < h; ++row) {  // from the bottom
        Color32* out = &m_Pixels[static_cast<std::size_t>(m_Height - (y + h) + row) * m_Width + x];
        // Integer division picks the source row: with 512 rows kept as 256, row 3 reads row 6 of
        // the sprite.
        const int sy = key.y + row * key.h / h;
        for (int col = 0; col < w; ++col) out[col] = texture->GetPixel32(key.x + col * key.w / w, sy);
      }
      entry.uv = UvOf(x, y, w, h);
      entry.width = static_cast<float>(w);
      entry.height = static_cast<float>(h);
      entry.top = static_cast<float>(h);
      entry.pixelSize = h;
      entry.empty = false;
      ++m_Version;
    }
  }
  return m_Sprites.emplace(key, entry).first->second;
}

const AtlasGlyph& GlyphAtlas::Get(TextDetail::FontFace& face, std::uint32_t glyph, int pixelSize, bool bold) {
  // Limited before the key is made, so sizes 300 and 256 share one entry; entry.pixelSize tells
  // the caller which size was drawn.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const Key key{&face, glyph, pixelSize, bold};
  if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return it->second;

  AtlasGlyph entry;
  entry.pixelSize = pixelSize;
  TextDetail::GlyphBitmap bitmap;
  if (face.Rasterize(glyph, pixelSize, bold, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
    int x = 0, y = 0;
    // Place may grow or clear the atlas, so m_Height and the pixel address are read only after it.
    if (Place(bitmap.width, bitmap.height, x, y)) {
      for (int row = 0; row < bitmap.height; ++row) {
        // Picture row `row` (from the top) lands in atlas row `y + row` from the top.
        Color32* out = &m_Pixels[static_cast<std::size_t>(m_Height - 1 - (y + row)) * m_Width + x];
        const std::uint8_t* in = &bitmap.alpha[static_cast<std::size_t>(row) * bitmap.width];
        for (int col = 0; col < bitmap.width; ++col) out[col] = Color32{255, 255, 255, in[col]};
      }
      entry.uv = UvOf(x, y, bitmap.width, bitmap.height);
      entry.width = static_cast<float>(bitmap.width);
      entry.height = static_cast<float>(bitmap.height);
      entry.left = static_cast<float>(bitmap.left);
      entry.top = static_cast<float>(bitmap.top);
      entry.empty = false;
      ++m_Version;
    }
  }
  // Stored even when nothing was drawn, so a failed glyph is not tried again until a clear. The
  // reference survives later insertions into the map but not a clear.
  return m_Glyphs.emplace(key, entry).first->second;
}

}  // namespace Engine
