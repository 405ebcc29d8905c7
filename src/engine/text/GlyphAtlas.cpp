#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/text/FontFace.h"

namespace Engine {

namespace {
constexpr int kPadding = 1;
}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
  std::size_t h = std::hash<const void*>{}(k.face);
  h ^= (static_cast<std::size_t>(k.glyph) << 1) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= (static_cast<std::size_t>(k.pixelSize) << 20) ^ (k.bold ? 0x5bd1e995u : 0u);
  return h;
}

void GlyphAtlas::Clear() {
  m_Glyphs.clear();
  std::fill(m_Pixels.begin(), m_Pixels.end(), std::uint8_t{0});
  m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
  ++m_Generation;
  ++m_Version;
}

void GlyphAtlas::Grow(int minHeight) {
  int height = std::max(m_Height, kStartHeight / 2);
  while (height < minHeight) height *= 2;
  height = std::min(height, kMaxHeight);
  if (m_Width == 0) m_Width = kWidth;
  // Rows are bottom row first and glyphs are packed from the top down, so the old rows move
  // to the top of the taller picture.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(m_Width) * height, 0);
  if (!m_Pixels.empty()) {
    const std::size_t offset = static_cast<std::size_t>(height - m_Height) * m_Width;
    std::memcpy(pixels.data() + offset, m_Pixels.data(), m_Pixels.size());
  }
  m_Pixels = std::move(pixels);
  const float scale = static_cast<float>(m_Height) / static_cast<float>(height);
  for (auto& [key, g] : m_Glyphs) {
    // Texture coordinates are measured from the bottom, which moved down by the growth.
    g.uv = Rect(g.uv.x, 1.0f - (1.0f - g.uv.y) * scale, g.uv.width, g.uv.height * scale);
  }
  m_Height = height;
  ++m_Version;
}

bool GlyphAtlas::Pack(int w, int h, int& x, int& y) {
  if (w > m_Width) return false;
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

const AtlasGlyph& GlyphAtlas::Get(TextDetail::FontFace& face, std::uint32_t glyph, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const Key key{&face, glyph, pixelSize, bold};
  if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return it->second;
  if (m_Height == 0) Grow(kStartHeight);

  AtlasGlyph entry;
  entry.pixelSize = pixelSize;
  TextDetail::GlyphBitmap bitmap;
  if (face.Rasterize(glyph, pixelSize, bold, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
    const int w = bitmap.width + 2 * kPadding;
    const int h = bitmap.height + 2 * kPadding;
    int x = 0, y = 0;
    bool packed = Pack(w, h, x, y);
    if (!packed && w <= m_Width && h <= kMaxHeight) {
      Clear();
      packed = Pack(w, h, x, y);
    }
    if (packed) {
      for (int row = 0; row < bitmap.height; ++row) {
        // Picture row `row` (from the top) lands in atlas row `top + pad + row` from the top.
        const int atlasRow = m_Height - 1 - (y + kPadding + row);
        std::memcpy(&m_Pixels[static_cast<std::size_t>(atlasRow) * m_Width + x + kPadding],
                    &bitmap.alpha[static_cast<std::size_t>(row) * bitmap.width], bitmap.width);
      }
      const float fw = static_cast<float>(m_Width), fh = static_cast<float>(m_Height);
      const float bottom = static_cast<float>(m_Height - (y + kPadding + bitmap.height));
      entry.uv = Rect((x + kPadding) / fw, bottom / fh, bitmap.width / fw, bitmap.height / fh);
      entry.width = static_cast<float>(bitmap.width);
      entry.height = static_cast<float>(bitmap.height);
      entry.left = static_cast<float>(bitmap.left);
      entry.top = static_cast<float>(bitmap.top);
      entry.empty = false;
      ++m_Version;
    }
  }
  return m_Glyphs.emplace(key, entry).first->second;
}

}  // namespace Engine
