#pragma once
// Laying out a text: rich-text parsing, shaping (HarfBuzz, through the font's face), line
// breaking (ICU), then lines, alignment, overflow and auto-size, then glyph quads from the
// font's atlas.
//
// Sizes are in points (one point is one unit of the rectangle). lineSpacing and
// characterSpacing are in hundredths of an em of the size in use; the margin is left, top,
// right, bottom. The steps keep what they can: a new source is parsed and shaped once,
// a new rectangle or size only lays the lines out again. Once its buffers have grown, a
// layout allocates nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "system/EnumTraits.h"
#include "engine/text/RichText.h"
#include "engine/text/TextInfo.h"

namespace Engine {

class Font;
class SpriteAtlas;

FENLOW_ENUM(TextAlignmentOptions, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
FENLOW_ENUM(TextOverflowModes, int, Overflow, Ellipsis, Truncate);

struct TextSettings {
  float fontSize = 36.0f;
  Color color = Color::white();
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  bool enableWordWrapping = true;
  TextOverflowModes overflowMode = TextOverflowModes::Overflow;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  float lineSpacing = 0.0f;
  float characterSpacing = 0.0f;
  Vector4 margin;  // left, top, right, bottom
  bool richText = true;
  // Where <sprite> tags find their sprites (by name, or by index in the atlas's order);
  // without it sprites keep their place but draw nothing.
  const SpriteAtlas* spriteAsset = nullptr;
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Parses and shapes when the source, rich-text flag, font or its fallbacks changed.
  void SetSource(std::string_view text, bool richText, Font* font);
  const ParsedText& parsed() const { return m_Parsed; }
  std::string_view source() const { return m_Source; }

  // Lays the text out in `rect` into `out`. Glyph pictures are drawn at `pixelScale`
  // pixels per unit (a canvas's scale factor keeps scaled-up text sharp).
  void Layout(const TextSettings& settings, Rect rect, TextInfo& out, float pixelScale = 1.0f);
  // Width of the widest line without wrapping, plus the side margins.
  float PreferredWidth(const TextSettings& settings);
  // Height of the lines wrapped at `width` (the rectangle's width; wrapping as set),
  // plus the top and bottom margins.
  float PreferredHeight(const TextSettings& settings, float width);

 private:
  struct CharShape {
    float advance = 0.0f;  // ems
    std::uint32_t firstGlyph = 0, glyphCount = 0;
    std::uint8_t face = 0;  // index into m_Fonts
    bool breakBefore = false;  // a line may start here
    bool whitespace = false;
  };
  struct Line {
    std::int32_t first = 0, end = 0;  // characters [first, end)
    float width = 0.0f, ascender = 0.0f, descender = 0.0f, gap = 0.0f;
    float baseline = 0.0f;  // below the top of the block (negative)
  };
  struct Block {
    float width = 0.0f;   // widest line
    float height = 0.0f;  // top of the first line to the bottom of the last
    bool overflowsWidth = false;
  };

  bool SameFonts(Font* font) const;
  void UseFonts(Font* font);
  void CheckFonts();
  void Shape();
  void FindBreaks();
  float SizeOf(std::size_t c, float baseSize) const;
  float AdvanceOf(std::size_t c, float baseSize, float spacing) const;
  Block BreakLines(const TextSettings& s, float baseSize, float maxWidth);
  bool Fits(const TextSettings& s, float baseSize, float width, float height);
  void Emit(const TextSettings& s, float baseSize, Rect area, TextInfo& out);

  ParsedText m_Parsed;
  std::string m_Source;
  bool m_RichText = true;
  Font* m_Font = nullptr;
  std::vector<Font*> m_Fonts;
  std::vector<ObjectId> m_FontIds;
  std::vector<CharShape> m_Shapes;
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
  std::vector<Line> m_Lines;
  bool m_BreaksFound = false;
  bool m_Shaped = false;
  float m_PixelScale = 1.0f;
};

}  // namespace Engine
