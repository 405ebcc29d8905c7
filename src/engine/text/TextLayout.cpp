/*
 * Turns a source string and a font into positioned characters, lines, links, sprite boxes and a
 * quad mesh. SetSource parses the text and shapes it in ems, so a new size or rectangle needs no
 * shaping; BreakLines then measures lines at a given size, and Emit places them in the rectangle
 * and draws their glyphs through the font's atlas. Layout, PreferredWidth and PreferredHeight
 * first drop destroyed fonts and then run BreakLines, which refills m_Lines every time, so m_Lines
 * holds only the latest measurement. Indices tie the stages together: a character's position in
 * m_Parsed.chars is also its position in m_Shapes and in the first part of
 * TextInfo::characterInfo.
 */
#include "engine/text/TextLayout.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

namespace Engine {

namespace {

// Slack for width and height comparisons, so that text which exactly fills its rectangle is not
// wrapped or cut because of float rounding.
constexpr float kEpsilon = 1e-3f;
constexpr float kBoldAdvance = 1.0f / 24.0f;  // ems added by the emboldening
constexpr char32_t kEllipsis = U'\u2026';
// An infinite width turns wrapping off in BreakLines and can never be overflowed. Emit also starts
// its bounds from plus and minus this value.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Whitespace never starts a wrap and does not count towards a line's width when it trails. Where a
// line may break is decided separately, by the ICU iterator.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\u00A0' || u_isUWhiteSpace(static_cast<UChar32>(c)); }

// The line-break iterator, opened once (main thread).
UBreakIterator* LineIterator() {
  // A failed open is remembered too: the iterator then stays null and FindBreaks marks no
  // opportunities. All layouts share this one iterator, so its text has to be set again before
  // each use.
  static UBreakIterator* iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* bi = ubrk_open(UBRK_LINE, "ja", nullptr, 0, &status);
    return U_SUCCESS(status) ? bi : nullptr;
  }();
  return iterator;
}

// The id is compared along with the pointer because a new font may be allocated at the address of
// a destroyed one.
ObjectId FontKey(const Font* f) { return f->WeakId(); }

// An index of zero or more selects by position, otherwise the name is looked up. A missing atlas
// or an index past the end gives null, and the sprite then keeps its box but gets no quad.
const Sprite* FindSprite(const SpriteAtlas* atlas, const RichTextSprite& tag, std::string_view names) {
  if (atlas == nullptr) return nullptr;
  if (tag.index >= 0) {
    const std::vector<Sprite*> sprites = atlas->GetSprites();
    return static_cast<std::size_t>(tag.index) < sprites.size() ? sprites[static_cast<std::size_t>(tag.index)] : nullptr;
  }
  return atlas->GetSprite(std::string(names.substr(tag.nameOffset, tag.nameLength)));
}

}  // namespace

// Buffers kept between calls so their capacity is reused. Only glyphs carries a result from one
// step to another; run, utf16 and offsets are refilled by the step that uses them.
struct TextLayout::Impl {
  // Glyphs of all runs, one run after another. CharShape::firstGlyph indexes into it, so it may
  // change only together with m_Shapes.
  std::vector<TextDetail::ShapedGlyph> glyphs;
  std::vector<char32_t> run;
  std::vector<UChar> utf16;
  std::vector<std::int32_t> offsets;  // UTF-16 offset of each character
};

TextLayout::TextLayout() : m_Impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
TextLayout::~TextLayout() = default;

// Compares the font and its live fallbacks, in order, with the recorded list, without building a
// new one. A null or destroyed font matches only the state without fonts.
bool TextLayout::SameFonts(Font* font) const {
  if (font == nullptr || !IsAlive(font)) return m_FontIds.empty() && m_Font == nullptr;
  std::size_t count = 0;
  bool same = font == m_Font;
  auto check = [&](Font* f) {
    if (count >= m_FontIds.size() || m_FontIds[count] != FontKey(f) || m_Fonts[count] != f) same = false;
    ++count;
  };
  check(font);
  for (const Ref<Font>& f : font->fallbackFonts()) {
    if (Font* alive = f.Get()) check(alive);
  }
  // The loop notices added, replaced or reordered fonts; the count notices a list that has become
  // shorter.
  return same && count == m_FontIds.size();
}

void TextLayout::SetSource(std::string_view text, bool richText, Font* font) {
  // The fonts tried for a character: the font, then its live fallbacks (not nested).
  if (font != nullptr && !IsAlive(font)) font = nullptr;
  // m_Shaped matters for the very first call: an empty text with no font equals the initial
  // members, yet nothing has been shaped so far.
  if (SameFonts(font) && richText == m_RichText && text == m_Source && m_Shaped) return;
  m_Source.assign(text);
  m_RichText = richText;
  // Parsed from the stored copy, so byte offsets in the result refer to m_Source and do not depend
  // on the caller's buffer.
  ParseRichText(m_Source, richText, m_Parsed);
  UseFonts(font);
}

// Records the font list and reshapes the text already parsed. CheckFonts relies on this to change
// fonts without parsing again.
void TextLayout::UseFonts(Font* font) {
  m_Font = font;
  m_Fonts.clear();
  m_FontIds.clear();
  if (font != nullptr) {
    auto add = [&](Font* f) {
      m_Fonts.push_back(f);
      m_FontIds.push_back(FontKey(f));
    };
    add(font);
    for (const Ref<Font>& f : font->fallbackFonts()) {
      // CharShape::face is a uint8_t index into this list, so the list stops at 255 entries, with
      // indices 0 to 254.
      if (Font* alive = f.Get(); alive != nullptr && m_Fonts.size() < 255) add(alive);
    }
  }
  Shape();
  m_Shaped = true;
  // Shape resets every CharShape, including breakBefore, so the opportunities must be searched for
  // again when a line next overflows.
  m_BreaksFound = false;
}

void TextLayout::CheckFonts() {
  // A font destroyed since the source was set: shape again with what is left.
  for (ObjectId id : m_FontIds) {
    if (!ObjectDB::IsAlive(id)) {
      // The first id belongs to the main font. While it lives, the list is rebuilt from it and its
      // remaining fallbacks; once it is gone the text is shaped with no font and all advances are
      // zero.
      UseFonts(ObjectDB::IsAlive(m_FontIds.front()) ? m_Fonts.front() : nullptr);
      // UseFonts has just rebuilt m_FontIds, the vector this loop walks, so the loop must not
      // continue.
      return;
    }
  }
}

// Works in two passes: the first picks a face for each character, the second shapes each stretch
// of glyph characters sharing a face and hands the glyphs back to their characters. Advances are
// stored in ems and multiplied by the size later.
void TextLayout::Shape() {
  const std::size_t n = m_Parsed.chars.size();
  m_Shapes.assign(n, CharShape{});
  m_Impl->glyphs.clear();
  // The shapes have already been sized to the text, so later steps can index them even without a
  // font.
  if (m_Fonts.empty()) return;
  const TextDetail::FaceMetrics& primary = m_Fonts[0]->face().metrics();
  auto faceFor = [&](char32_t cp, std::uint8_t previous) -> std::uint8_t {
    // Staying with the previous character's face keeps runs long. For example, a comma after a
    // word taken from a fallback stays in that fallback if it has the glyph. Otherwise the fonts
    // are tried in order, and face 0 is used when none has the character.
    if (m_Fonts[previous]->face().HasGlyph(cp)) return previous;
    for (std::size_t f = 0; f < m_Fonts.size(); ++f) {
      if (m_Fonts[f]->face().HasGlyph(cp)) return static_cast<std::uint8_t>(f);
    }
    return 0;
  };
  std::uint8_t face = 0;
  for (std::size_t c = 0; c < n; ++c) {
    const StyledChar& ch = m_Parsed.chars[c];
    CharShape& shape = m_Shapes[c];
    shape.whitespace = ch.kind == StyledCharKind::Glyph && IsSpace(ch.codepoint);
    if (ch.kind == StyledCharKind::Glyph) {
      face = faceFor(ch.codepoint, face);
    } else if (ch.kind == StyledCharKind::Sprite) {
      // A sprite is as wide as the main font's line box is high: with ascender 0.8 and descender
      // -0.2 it advances 1 em.
      shape.advance = primary.ascender - primary.descender;
    }
    // Sprites and line breaks inherit the face of the glyph before them; closeLine takes their
    // line metrics from it.
    shape.face = face;
  }
  // Shape each run of glyph characters of one face.
  std::vector<TextDetail::ShapedGlyph>& glyphs = m_Impl->glyphs;
  std::size_t c = 0;
  while (c < n) {
    if (m_Parsed.chars[c].kind != StyledCharKind::Glyph) {
      ++c;
      continue;
    }
    std::size_t end = c;
    m_Impl->run.clear();
    // A sprite, a line break or another face ends the run. Colour, size and bold do not, so one
    // run may hold characters of several styles.
    while (end < n && m_Parsed.chars[end].kind == StyledCharKind::Glyph && m_Shapes[end].face == m_Shapes[c].face) {
      m_Impl->run.push_back(m_Parsed.chars[end].codepoint);
      ++end;
    }
    const std::size_t before = glyphs.size();
    m_Fonts[m_Shapes[c].face]->face().Shape(m_Impl->run, static_cast<std::uint32_t>(c), glyphs);
    for (std::size_t g = before; g < glyphs.size(); ++g) {
      // Clusters are read as character indices in the whole text; clamping keeps each glyph inside
      // its own run. When several characters share one glyph, the character named by the cluster
      // gets the glyph and its whole advance, and the others keep zero of both.
      const std::size_t owner = std::min<std::size_t>(std::max<std::size_t>(glyphs[g].cluster, c), end - 1);
      CharShape& shape = m_Shapes[owner];
      if (shape.glyphCount == 0) shape.firstGlyph = static_cast<std::uint32_t>(g);
      ++shape.glyphCount;
      shape.advance += glyphs[g].advance;
    }
    c = end;
  }
}

// Runs on demand from BreakLines. Every parsed character goes into the UTF-16 text, sprites and
// line breaks too, so that offsets has one entry per character.
void TextLayout::FindBreaks() {
  // Set before anything can fail, so a failure is not retried at each overflow. Without marks,
  // lines simply break before the character that does not fit.
  m_BreaksFound = true;
  const std::size_t n = m_Parsed.chars.size();
  auto& utf16 = m_Impl->utf16;
  auto& offsets = m_Impl->offsets;
  utf16.clear();
  offsets.clear();
  for (const StyledChar& ch : m_Parsed.chars) {
    offsets.push_back(static_cast<std::int32_t>(utf16.size()));
    const auto cp = static_cast<UChar32>(ch.codepoint);
    // Characters outside the BMP take two units, which is why break positions cannot serve as
    // character indices: after one such character, the next has index 1 but offset 2.
    if (U_IS_BMP(cp)) {
      utf16.push_back(static_cast<UChar>(cp));
    } else {
      utf16.push_back(U16_LEAD(cp));
      utf16.push_back(U16_TRAIL(cp));
    }
  }
  UBreakIterator* bi = LineIterator();
  if (bi == nullptr || n == 0) return;
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(bi, utf16.data(), static_cast<std::int32_t>(utf16.size()), &status);
  if (U_FAILURE(status)) return;
  std::size_t c = 0;
  for (std::int32_t pos = ubrk_first(bi); pos != UBRK_DONE; pos = ubrk_next(bi)) {
    while (c < n && offsets[c] < pos) ++c;
    // For "aa bb" the iterator reports 0, 3 and 5: characters 0 and 3 are marked, and 5 is the end
    // of the text, where no character starts.
    if (c < n && offsets[c] == pos) m_Shapes[c].breakBefore = true;
  }
}

// Resolves a size tag against the base size; a negative result becomes zero.
float TextLayout::SizeOf(std::size_t c, float baseSize) const {
  return std::max(0.0f, m_Parsed.chars[c].size.Resolve(baseSize));
}

// Character spacing follows each character, so callers subtract it once to get the right edge.
// With an advance of 0.5 em, spacing 10 and size 10, the result is 6 units, of which 1 is spacing.
float TextLayout::AdvanceOf(std::size_t c, float baseSize, float spacing) const {
  const StyledChar& ch = m_Parsed.chars[c];
  if (ch.kind == StyledCharKind::LineBreak) return 0.0f;
  const float size = SizeOf(c, baseSize);
  const float bold = ch.bold && ch.kind == StyledCharKind::Glyph ? kBoldAdvance : 0.0f;
  return (m_Shapes[c].advance + bold + spacing * 0.01f) * size;
}

// Refills m_Lines and returns the size of the whole block. Characters are added to a line until
// one would cross maxWidth or a line break ends it. There is always at least one line, even for an
// empty text, which callers rely on.
TextLayout::Block TextLayout::BreakLines(const TextSettings& s, float baseSize, float maxWidth) {
  const bool wrap = s.enableWordWrapping && std::isfinite(maxWidth);
  m_Lines.clear();
  const std::size_t n = m_Parsed.chars.size();
  const float spacing = s.characterSpacing;
  const TextDetail::FaceMetrics* primary = m_Fonts.empty() ? nullptr : &m_Fonts[0]->face().metrics();
  const TextDetail::FaceMetrics fallbackMetrics;
  Block block;

  // Measures the characters [first, end), places the line under the previous one and appends it.
  // Lines must be closed from top to bottom because each baseline builds on the last.
  auto closeLine = [&](std::int32_t first, std::int32_t end) {
    Line line;
    line.first = first;
    line.end = end;
    float pen = 0.0f, maxSize = 0.0f;
    float asc = 0.0f, desc = 0.0f, height = 0.0f;
    bool any = false;
    for (std::int32_t c = first; c < end; ++c) {
      const auto i = static_cast<std::size_t>(c);
      const float size = SizeOf(i, baseSize);
      const TextDetail::FaceMetrics& m = m_Fonts.empty() ? fallbackMetrics : m_Fonts[m_Shapes[i].face]->face().metrics();
      // A line break counts only when it stands alone on its line. A blank line thus gets a
      // height, while the size of the break after "ab" cannot make that line taller.
      if (m_Parsed.chars[i].kind != StyledCharKind::LineBreak || !any) {
        asc = std::max(asc, m.ascender * size);
        desc = std::min(desc, m.descender * size);
        height = std::max(height, m.lineHeight * size);
        maxSize = std::max(maxSize, size);
        any = true;
      }
      const float adv = AdvanceOf(i, baseSize, spacing);
      // Width is taken at the last non-space character and leaves out the spacing after it, so
      // trailing spaces hang past the edge without causing overflow or shifting the alignment.
      if (m_Parsed.chars[i].kind != StyledCharKind::LineBreak && !m_Shapes[i].whitespace) {
        line.width = pen + adv - spacing * 0.01f * size;
      }
      pen += adv;
    }
    // Only an empty range gets here: an empty text, or the line after a final line break. It takes
    // the main font's metrics at the base size.
    if (!any) {
      const TextDetail::FaceMetrics& m = primary != nullptr ? *primary : fallbackMetrics;
      asc = m.ascender * baseSize;
      desc = m.descender * baseSize;
      height = m.lineHeight * baseSize;
    }
    line.ascender = asc;
    line.descender = desc;
    // What the font's line height adds beyond the glyph box. It goes below this line when the next
    // one is placed, so it does not count after the last line.
    line.gap = std::max(0.0f, height - (asc - desc));
    if (m_Lines.empty()) {
      line.baseline = -asc;
    } else {
      const Line& prev = m_Lines.back();
      // Baselines fall from 0 at the block's top. With ascender 8, descender -2, no gap and
      // lineSpacing 50 at size 10, the first is at -8 and the second at -8 - 2 - 5 - 8 = -23.
      line.baseline = prev.baseline + prev.descender - prev.gap - s.lineSpacing * 0.01f * baseSize - asc;
    }
    block.width = std::max(block.width, line.width);
    if (line.width > maxWidth + kEpsilon) block.overflowsWidth = true;
    m_Lines.push_back(line);
  };

  // Break opportunities are found when a line first overflows (a text that fits needs none).
  std::int32_t first = 0;
  float pen = 0.0f;
  for (std::size_t c = 0; c < n; ++c) {
    const auto ci = static_cast<std::int32_t>(c);
    if (m_Parsed.chars[c].kind == StyledCharKind::LineBreak) {
      closeLine(first, ci + 1);
      first = ci + 1;
      pen = 0.0f;
      continue;
    }
    const float adv = AdvanceOf(c, baseSize, spacing);
    // The test ci > first leaves at least one character on each line, however narrow the width, so
    // wrapping always moves forward.
    if (wrap && ci > first && !m_Shapes[c].whitespace && pen + adv - spacing * 0.01f * SizeOf(c, baseSize) > maxWidth + kEpsilon) {
      if (!m_BreaksFound) FindBreaks();
      // Walk back to the nearest place where a line may start. If a full stop overflows and may
      // not begin a line, the break lands before the character in front of it, and both move down.
      std::int32_t at = ci;
      while (at > first && !m_Shapes[static_cast<std::size_t>(at)].breakBefore) --at;
      if (at == first) at = ci;  // no opportunity on the line: break before this character
      closeLine(first, at);
      first = at;
      pen = 0.0f;
      // The characters moved to the new line have been passed already, so their advances are
      // summed again before this one is added.
      for (std::int32_t k = at; k < ci; ++k) pen += AdvanceOf(static_cast<std::size_t>(k), baseSize, spacing);
    }
    pen += adv;
  }
  // Closes the rest of the text, which is an empty line after a final line break.
  closeLine(first, static_cast<std::int32_t>(n));
  const Line& last = m_Lines.back();
  block.height = -(last.baseline + last.descender);
  return block;
}

bool TextLayout::Fits(const TextSettings& s, float baseSize, float width, float height) {
  const Block b = BreakLines(s, baseSize, width);
  return !b.overflowsWidth && b.height <= height + kEpsilon;
}

// Chooses the size, then emits. Auto-sizing measures with the same BreakLines that Emit uses, so
// the size chosen is judged by the lines that will be drawn.
void TextLayout::Layout(const TextSettings& s, Rect rect, TextInfo& out, float pixelScale) {
  CheckFonts();
  m_PixelScale = std::isfinite(pixelScale) && pixelScale > 0.0f ? pixelScale : 1.0f;
  // With y pointing up, the bottom margin raises the lower edge. Margins larger than the rectangle
  // leave an area of zero size, not a negative one.
  const Rect area(rect.xMin() + s.margin.x, rect.yMin() + s.margin.w,
                  std::max(0.0f, rect.width - s.margin.x - s.margin.z), std::max(0.0f, rect.height - s.margin.y - s.margin.w));
  float size = std::max(0.0f, s.fontSize);
  if (s.enableAutoSizing) {
    // A minimum above the maximum collapses the range to the maximum: 50 and 30 give 30 for both
    // ends.
    const float lo0 = std::max(0.0f, std::min(s.fontSizeMin, s.fontSizeMax));
    const float hi0 = std::max(lo0, s.fontSizeMax);
    // Trying the maximum first settles short texts in one pass and returns exactly the maximum.
    if (Fits(s, hi0, area.width, area.height)) {
      size = hi0;
    } else {
      // Bisection: hi never fits, while lo either fits or is the minimum, which is used even if
      // the text overflows at it. A range of 10 to 40 narrows to 0.01 in 12 halvings; 14 is the
      // limit for wider ranges.
      float lo = lo0, hi = hi0;
      for (int i = 0; i < 14 && hi - lo > 0.01f; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (Fits(s, mid, area.width, area.height) ? lo : hi) = mid;
      }
      // Rounding down to hundredths stays on the side that fits. It may slip below the minimum, as
      // 10.005 becomes 10.00, so the minimum is applied again.
      size = std::floor(lo * 100.0f) / 100.0f;
      size = std::max(size, lo0);
    }
  }
  // An atlas that grew or was cleared meanwhile makes earlier quads of this text stale: emit
  // once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Drawing glyphs can itself change the atlas, so its placement is compared before and after
    // Emit.
    const std::uint64_t placement = m_Font != nullptr ? m_Font->atlas().placement() : 0;
    Emit(s, size, area, out);
    if (m_Font == nullptr || m_Font->atlas().placement() == placement) break;
  }
  if (m_Font != nullptr) out.atlasVersion = m_Font->atlas().version();
}

// Measures at fontSize even when auto-sizing is on. The settings are copied only to switch
// wrapping off.
float TextLayout::PreferredWidth(const TextSettings& s) {
  CheckFonts();
  TextSettings unwrapped = s;
  unwrapped.enableWordWrapping = false;
  return BreakLines(unwrapped, std::max(0.0f, s.fontSize), kUnbounded).width + s.margin.x + s.margin.z;
}

float TextLayout::PreferredHeight(const TextSettings& s, float width) {
  CheckFonts();
  const float inner = std::max(0.0f, width - s.margin.x - s.margin.z);
  return BreakLines(s, std::max(0.0f, s.fontSize), inner).height + s.margin.y + s.margin.w;
}

// Writes the complete result from scratch, so Layout can call it twice. Lines that are cut off
// still get positions and line numbers; they only lack visibility and quads.
void TextLayout::Emit(const TextSettings& s, float baseSize, Rect area, TextInfo& out) {
  out.Clear();
  out.fontSize = baseSize;
  out.names.assign(m_Parsed.names);
  const Block block = BreakLines(s, baseSize, area.width);
  const float spacing = s.characterSpacing;
  const std::size_t n = m_Parsed.chars.size();

  // Lines shown: with truncation or an ellipsis, those that fit in the height (at least one).
  std::size_t shownLines = m_Lines.size();
  if (s.overflowMode != TextOverflowModes::Overflow) {
    // Drops lines from the bottom until the last one left ends inside the area. The first stays
    // even when it is too tall.
    while (shownLines > 1) {
      const Line& l = m_Lines[shownLines - 1];
      if (-(l.baseline + l.descender) <= area.height + kEpsilon) break;
      --shownLines;
    }
  }
  out.isOverflowing = block.overflowsWidth || block.height > area.height + kEpsilon;
  const bool cutLines = shownLines < m_Lines.size();
  out.isTruncated = cutLines;

  // The ellipsis glyph, from the first font that has one.
  TextDetail::ShapedGlyph ellipsis;
  std::uint8_t ellipsisFace = 0;
  for (std::size_t f = 0; f < m_Fonts.size(); ++f) {
    if (m_Fonts[f]->face().HasGlyph(kEllipsis)) {
      ellipsis = m_Fonts[f]->face().NominalGlyph(kEllipsis);
      ellipsisFace = static_cast<std::uint8_t>(f);
      break;
    }
  }
  // Without an ellipsis glyph in any font, a single full stop of the main font is drawn, while the
  // character is still reported as an ellipsis.
  if (ellipsis.glyph == 0 && !m_Fonts.empty()) ellipsis = m_Fonts[0]->face().NominalGlyph(U'.');

  const Line& lastShown = m_Lines[shownLines - 1];
  // Only the shown lines count for vertical alignment, so the lines cut off do not push the rest
  // away from the middle or the bottom.
  const float shownHeight = -(lastShown.baseline + lastShown.descender);
  float top = area.yMax();
  switch (s.alignment) {
    case TextAlignmentOptions::Left:
    case TextAlignmentOptions::Center:
    case TextAlignmentOptions::Right: top = area.y + area.height * 0.5f + shownHeight * 0.5f; break;
    case TextAlignmentOptions::BottomLeft:
    case TextAlignmentOptions::Bottom:
    case TextAlignmentOptions::BottomRight: top = area.yMin() + shownHeight; break;
    default: break;
  }
  // Relies on the enum listing left, centre and right in turn for each row; reordering its values
  // would break this.
  const int column = static_cast<int>(s.alignment) % 3;

  out.characterInfo.resize(n);
  for (std::size_t c = 0; c < n; ++c) {
    TextCharacterInfo& info = out.characterInfo[c];
    const StyledChar& ch = m_Parsed.chars[c];
    info = TextCharacterInfo{};
    info.character = ch.codepoint;
    info.index = static_cast<std::int32_t>(ch.sourceIndex);
    info.pointSize = SizeOf(c, baseSize);
    info.linkIndex = ch.link;
    info.spriteIndex = ch.sprite;
    // A colour tag replaces the colour but its alpha is multiplied by the text's, so fading the
    // text fades tagged parts as well.
    info.color = ch.hasColor ? Color(ch.color.r, ch.color.g, ch.color.b, ch.color.a * s.color.a) : s.color;
  }

  GlyphAtlas* atlas = m_Font != nullptr ? &m_Font->atlas() : nullptr;
  const auto& glyphs = m_Impl->glyphs;
  auto addQuad = [&](Vector2 bl, Vector2 tr, const Rect& uv, Color color) {
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({Vector3(bl.x, bl.y, 0), color, {uv.x, uv.y}});
    out.vertices.push_back({Vector3(bl.x, tr.y, 0), color, {uv.x, uv.y + uv.height}});
    out.vertices.push_back({Vector3(tr.x, tr.y, 0), color, {uv.x + uv.width, uv.y + uv.height}});
    out.vertices.push_back({Vector3(tr.x, bl.y, 0), color, {uv.x + uv.width, uv.y}});
    for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) out.indices.push_back(base + k);
    return static_cast<std::int32_t>(base);
  };
  // Draws one glyph with its pen at (x, baseline); returns the first vertex or -1.
  auto drawGlyph = [&](TextDetail::FontFace& face, const TextDetail::ShapedGlyph& g, float x, float baseline, float size,
                       bool bold, Color color, Vector2& bl, Vector2& tr) -> std::int32_t {
    if (atlas == nullptr || size <= 0.0f) return -1;
    // The cap comes before rounding so that a huge size from a tag cannot exceed the integer
    // range; the clamp then keeps the pixel size between 1 and the atlas's limit.
    const int pixels = std::clamp(static_cast<int>(std::lround(std::min(size * m_PixelScale, 4096.0f))), 1, GlyphAtlas::kMaxPixelSize);
    const AtlasGlyph& ag = atlas->Get(face, g.glyph, pixels, bold);
    if (ag.empty) return -1;
    // Converts picture pixels to layout units. A size of 20 drawn from a 40-pixel picture gives
    // 0.5, so a sharper picture still covers the same area.
    const float scale = size / static_cast<float>(ag.pixelSize);
    const float x0 = x + g.xOffset * size + ag.left * scale;
    const float y1 = baseline + g.yOffset * size + ag.top * scale;
    bl = {x0, y1 - ag.height * scale};
    tr = {x0 + ag.width * scale, y1};
    return addQuad(bl, tr, ag.uv, color);
  };

  float boundsMinX = kUnbounded, boundsMaxX = -kUnbounded;
  for (std::size_t li = 0; li < m_Lines.size(); ++li) {
    const Line& line = m_Lines[li];
    const bool shown = li < shownLines;
    // Where the ellipsis goes: the last shown line when lines were cut, or any shown line
    // too wide when lines do not wrap.
    const bool overWide = line.width > area.width + kEpsilon && !s.enableWordWrapping;
    const bool ellipsize = shown && s.overflowMode == TextOverflowModes::Ellipsis && ((cutLines && li + 1 == shownLines) || overWide);
    std::int32_t keepEnd = line.end;
    float width = line.width;
    float ellipsisSize = baseSize;
    if (ellipsize) {
      // Finds how much of the line fits together with the ellipsis. The cut falls after the last
      // non-space character: in "ab  cdefgh" at width 25, with letters 5 wide and an ellipsis of
      // 10, one space would still fit, but "ab" is kept. If nothing fits, the ellipsis stands
      // alone.
      float pen = 0.0f;
      std::int32_t best = line.first;
      float bestWidth = 0.0f;
      for (std::int32_t c = line.first; c < line.end; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (m_Parsed.chars[i].kind == StyledCharKind::LineBreak) break;
        const float size = SizeOf(i, baseSize);
        const float adv = AdvanceOf(i, baseSize, spacing);
        const float right = pen + adv - spacing * 0.01f * size;
        if (right + ellipsis.advance * size > area.width + kEpsilon) break;
        pen += adv;
        if (!m_Shapes[i].whitespace) {
          best = c + 1;
          bestWidth = pen;
          ellipsisSize = size;
        }
      }
      keepEnd = best;
      width = bestWidth + ellipsis.advance * ellipsisSize;
      out.isTruncated = true;
    }
    float x0 = area.xMin();
    // The width includes the ellipsis. For a line wider than the area the difference is negative,
    // so centred text spills equally on both sides and right-aligned text spills to the left.
    if (column == 1) x0 = area.x + (area.width - width) * 0.5f;
    if (column == 2) x0 = area.xMax() - width;
    const float baseline = top + line.baseline;

    TextLineInfo& lineInfo = out.lineInfo.emplace_back();
    lineInfo.firstCharacterIndex = line.first;
    lineInfo.lastCharacterIndex = line.end - 1;
    lineInfo.characterCount = line.end - line.first;
    lineInfo.width = width;
    lineInfo.ascender = baseline + line.ascender;
    lineInfo.baseline = baseline;
    lineInfo.descender = baseline + line.descender;
    lineInfo.isVisible = shown;
    if (shown) {
      boundsMinX = std::min(boundsMinX, x0);
      boundsMaxX = std::max(boundsMaxX, x0 + width);
    }

    float pen = 0.0f;
    for (std::int32_t c = line.first; c < line.end; ++c) {
      const auto i = static_cast<std::size_t>(c);
      const StyledChar& ch = m_Parsed.chars[i];
      TextCharacterInfo& info = out.characterInfo[i];
      const float size = info.pointSize;
      const float adv = AdvanceOf(i, baseSize, spacing);
      info.lineNumber = static_cast<std::int32_t>(li);
      info.origin = x0 + pen;
      info.xAdvance = info.origin + adv;
      info.baseLine = baseline;
      info.ascender = lineInfo.ascender;
      info.descender = lineInfo.descender;
      // Spaces, hidden characters and glyphs without a picture keep this empty box at the pen.
      info.bottomLeft = info.topRight = {info.origin, baseline};
      bool visible = shown && c < keepEnd;
      // Without wrapping, truncation cuts at the character whose right edge passes the area, not
      // counting the spacing after it.
      if (visible && s.overflowMode == TextOverflowModes::Truncate && !s.enableWordWrapping &&
          pen + adv - spacing * 0.01f * size > area.width + kEpsilon) {
        visible = false;
        out.isTruncated = true;
      }
      info.isVisible = visible;
      // Advances before the skip below, so hidden characters also take their room and later
      // positions stay right.
      pen += adv;
      if (!visible || ch.kind == StyledCharKind::LineBreak) continue;
      if (ch.kind == StyledCharKind::Sprite) {
        const TextDetail::FaceMetrics& m = m_Fonts.empty() ? TextDetail::FaceMetrics{} : m_Fonts[0]->face().metrics();
        info.bottomLeft = {info.origin, baseline + m.descender * size};
        info.topRight = {info.origin + m_Shapes[i].advance * size, baseline + m.ascender * size};
        const RichTextSprite& rs = m_Parsed.sprites[static_cast<std::size_t>(ch.sprite)];
        // Recorded before the picture is looked up, so a sprite that is not found still reports
        // its box and name.
        out.spriteInfo.push_back({c, rs.index, rs.nameOffset, rs.nameLength, info.bottomLeft, info.topRight, true});
        if (const Sprite* sprite = FindSprite(s.spriteAsset, rs, m_Parsed.names); sprite != nullptr && atlas != nullptr) {
          const AtlasGlyph& picture = atlas->GetSprite(*sprite);
          if (!picture.empty) {
            // Fitted into the character's box, keeping its shape, centred; not tinted.
            const Vector2 box = info.topRight - info.bottomLeft;
            // A 2:1 picture in a 10 by 10 box first becomes 20 by 10, which is too wide, and then
            // 10 by 5, with 2.5 left free above and below.
            const float aspect = picture.width / picture.height;
            Vector2 size{box.y * aspect, box.y};
            if (size.x > box.x) size = {box.x, box.x / aspect};
            const Vector2 bl = info.bottomLeft + (box - size) * 0.5f;
            info.vertexIndex = addQuad(bl, bl + size, picture.uv, Color(1, 1, 1, s.color.a));
          }
        }
        continue;
      }
      const CharShape& shape = m_Shapes[i];
      float gx = info.origin;
      bool first = true;
      for (std::uint32_t g = shape.firstGlyph; g < shape.firstGlyph + shape.glyphCount; ++g) {
        Vector2 bl, tr;
        const std::int32_t v = drawGlyph(m_Fonts[shape.face]->face(), glyphs[g], gx, baseline, size, ch.bold, info.color, bl, tr);
        gx += glyphs[g].advance * size;
        if (v < 0) continue;
        // A character may own several glyphs. vertexIndex names the first quad drawn, and the box
        // grows to enclose them all.
        if (first) {
          info.vertexIndex = v;
          info.bottomLeft = bl;
          info.topRight = tr;
          first = false;
        } else {
          info.bottomLeft = {std::min(info.bottomLeft.x, bl.x), std::min(info.bottomLeft.y, bl.y)};
          info.topRight = {std::max(info.topRight.x, tr.x), std::max(info.topRight.y, tr.y)};
        }
      }
    }
    if (ellipsize && !m_Fonts.empty()) {
      // The ellipsis follows the last kept character, in its style.
      TextCharacterInfo info;
      // When no character was kept, the style comes from the line's first character, which does
      // not exist on an empty line at the end of the text.
      const std::int32_t styleOf = keepEnd > line.first ? keepEnd - 1 : line.first;
      const bool hasStyle = styleOf < static_cast<std::int32_t>(n);
      info.character = kEllipsis;
      // Points at the first source character left out, or at the end of the source when none
      // follows.
      info.index = keepEnd < static_cast<std::int32_t>(n) ? static_cast<std::int32_t>(m_Parsed.chars[static_cast<std::size_t>(keepEnd)].sourceIndex)
                                                         : static_cast<std::int32_t>(m_Source.size());
      info.lineNumber = static_cast<std::int32_t>(li);
      info.pointSize = ellipsisSize;
      info.color = hasStyle ? out.characterInfo[static_cast<std::size_t>(styleOf)].color : s.color;
      info.origin = x0 + width - ellipsis.advance * ellipsisSize;
      info.xAdvance = x0 + width;
      info.baseLine = baseline;
      info.ascender = lineInfo.ascender;
      info.descender = lineInfo.descender;
      info.isVisible = true;
      const bool bold = hasStyle && m_Parsed.chars[static_cast<std::size_t>(styleOf)].bold;
      Vector2 bl{info.origin, baseline}, tr = bl;
      info.vertexIndex = drawGlyph(m_Fonts[ellipsisFace]->face(), ellipsis, info.origin, baseline, ellipsisSize, bold, info.color, bl, tr);
      info.bottomLeft = bl;
      info.topRight = tr;
      // Appended after all source characters, so characterInfo can be longer than the parsed text,
      // and the ellipsis lies outside its line's character range and belongs to no link.
      out.characterInfo.push_back(info);
    }
  }
  for (const RichTextLink& link : m_Parsed.links) {
    // The name offsets stay valid because out.names is a copy of the same string.
    out.linkInfo.push_back({static_cast<std::int32_t>(out.linkInfo.size()), link.firstCharacter, link.characterCount, link.idOffset, link.idLength});
  }
  if (boundsMinX > boundsMaxX) boundsMinX = boundsMaxX = area.xMin();
  out.textBounds = Rect(boundsMinX, top - shownHeight, boundsMaxX - boundsMinX, shownHeight);
}

}  // namespace Engine
