// The font made in code for tests of layout: full boxes with fixed advances.
#include <algorithm>

#include "engine/text/FreeTypeFace.h"

namespace Engine::TextDetail {

namespace {

class FixedAdvanceFace final : public FontFace {
 public:
  const FaceMetrics& metrics() const override { return m_Metrics; }
  bool HasGlyph(char32_t codepoint) const override { return codepoint != 0; }
  ShapedGlyph NominalGlyph(char32_t codepoint) const override {
    return {static_cast<std::uint32_t>(codepoint), 0, Advance(codepoint), 0.0f, 0.0f};
  }
  void Shape(std::span<const char32_t> text, std::uint32_t clusterBase, std::vector<ShapedGlyph>& out) override {
    for (std::size_t i = 0; i < text.size(); ++i) {
      out.push_back({static_cast<std::uint32_t>(text[i]), clusterBase + static_cast<std::uint32_t>(i), Advance(text[i]), 0, 0});
    }
  }
  // A box from the baseline to 0.7 em, as wide as the advance less a tenth on each side.
  bool Rasterize(std::uint32_t glyph, int pixelSize, bool bold, GlyphBitmap& out) override {
    const char32_t cp = static_cast<char32_t>(glyph);
    if (cp == U' ' || cp == U'\u3000') {
      out.width = out.height = 0;
      return true;
    }
    const float size = static_cast<float>(pixelSize);
    out.width = std::max(1, static_cast<int>(Advance(cp) * size * 0.8f + 0.5f));
    out.height = std::max(1, static_cast<int>(size * 0.7f + 0.5f));
    out.left = static_cast<int>(Advance(cp) * size * 0.1f + 0.5f);
    out.top = out.height;
    out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, bold ? 255 : 200);
    return true;
  }

 private:
  static float Advance(char32_t cp) { return cp < 0x80 ? 0.5f : 1.0f; }
  FaceMetrics m_Metrics{0.8f, -0.2f, 1.0f};
};

}  // namespace

std::shared_ptr<FontFace> MakeFixedAdvanceFace() { return std::make_shared<FixedAdvanceFace>(); }

}  // namespace Engine::TextDetail
