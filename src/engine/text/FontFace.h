#pragma once
// The face behind a Font: metrics, shaping and glyph pictures. Internal to the text module;
// FreeTypeFace.cpp implements it over FreeType and HarfBuzz, FixedAdvanceFace.cpp in code.
//
// Shaping and metrics are in ems (a font size of 1); glyph pictures are made at a whole
// pixel size.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::TextDetail {

struct FaceMetrics {
  float ascender = 0.8f;   // above the baseline, positive
  float descender = -0.2f;  // below the baseline, negative
  float lineHeight = 1.0f;  // baseline to baseline
};

struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // the index of the character it was shaped from
  float advance = 0.0f;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
};

// A glyph picture: one alpha byte per pixel, top row first; bearings place its top-left
// corner relative to the pen on the baseline (y up).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> alpha;
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual const FaceMetrics& metrics() const = 0;
  virtual bool HasGlyph(char32_t codepoint) const = 0;
  // Glyph and advance of one character without shaping (0 when the face lacks it).
  virtual ShapedGlyph NominalGlyph(char32_t codepoint) const = 0;
  // Shapes `text` as one run; appends glyphs whose clusters are clusterBase + index.
  virtual void Shape(std::span<const char32_t> text, std::uint32_t clusterBase, std::vector<ShapedGlyph>& out) = 0;
  // Draws a glyph at `pixelSize`; emboldened when `bold`. False when it cannot be drawn.
  virtual bool Rasterize(std::uint32_t glyph, int pixelSize, bool bold, GlyphBitmap& out) = 0;
};

}  // namespace Engine::TextDetail
