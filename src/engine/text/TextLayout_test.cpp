// Layout over the fixed-advance font: at size 10 an ASCII character advances 5 units and
// any other 10; ascender 8, descender -2, line height 10.
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextTestSupport.h"

namespace Engine {
namespace {

using TextTesting::LineText;
using TextTesting::VisibleText;

// Shared fixture. The layout and the result persist between calls within a test, so a second Lay
// also exercises the reuse of buffers and the replacement of old results.
class LayoutTest : public ::testing::Test {
 protected:
  // At size 10 the font's ems turn into round units, which the widths and heights in the tests
  // below are based on.
  void SetUp() override {
    font = Font::CreateFixedAdvance();
    settings.fontSize = 10.0f;
  }
  // The returned reference is the fixture's own info, so the next call overwrites it; copy
  // whatever has to be compared across two layouts.
  const TextInfo& Lay(std::string_view text, Rect rect) {
    layout.SetSource(text, settings.richText, font);
    layout.Layout(settings, rect, info);
    return info;
  }
  // Returns each line with its trailing spaces and line break, as the expected lists show. The
  // default height is large enough that only the width matters.
  std::vector<std::string> Lines(std::string_view text, float width, float height = 1000.0f) {
    Lay(text, Rect(0, 0, width, height));
    std::vector<std::string> lines;
    for (int i = 0; i < info.lineCount(); ++i) lines.push_back(LineText(info, i));
    return lines;
  }

  Font* font = nullptr;
  TextSettings settings;
  TextLayout layout;
  TextInfo info;
};

TEST_F(LayoutTest, PreferredSizes) {
  layout.SetSource("abcd", true, font);
  // Four ASCII characters of 5 units.
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 20.0f);
  EXPECT_FLOAT_EQ(layout.PreferredHeight(settings, 1000.0f), 10.0f);
  // The literal is split before "ab" because a hex escape would otherwise swallow the letters as
  // further digits. The first line is 2 * 10 + 2 * 5 = 30 wide and is the widest.
  layout.SetSource("\xE6\x97\xA5\xE6\x9C\xAC" "ab\ncd", true, font);
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 30.0f);
  EXPECT_FLOAT_EQ(layout.PreferredHeight(settings, 1000.0f), 20.0f);
  // Wrapped at the width given: three lines of two ASCII characters.
  layout.SetSource("ab cd ef", true, font);
  // After "ab " the pen is at 15, and "c" would end at 20, past 12. The space itself does not
  // count, so "ab" measures 10 and fits.
  EXPECT_FLOAT_EQ(layout.PreferredHeight(settings, 12.0f), 30.0f);

  settings.characterSpacing = 10.0f;  // a tenth of an em between characters
  settings.lineSpacing = 50.0f;       // half an em between lines
  settings.margin = {1, 2, 3, 4};
  layout.SetSource("abcd\nx", true, font);
  // Each character advances 6 units, and the spacing after the last is left out: 4 * 6 - 1 = 23.
  // The side margins add 1 + 3.
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 23.0f + 4.0f);
  // Two lines of 10 with 5 between them make 25, and the top and bottom margins add 2 + 4.
  EXPECT_FLOAT_EQ(layout.PreferredHeight(settings, 1000.0f), 25.0f + 6.0f);
}

TEST_F(LayoutTest, TagsChangeTheMeasure) {
  layout.SetSource("<size=20>ab</size>cd", true, font);
  // Two characters at size 20 take 10 units each and two at size 10 take 5 each. The tallest
  // character sets the line height, hence 20 below.
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 30.0f);
  EXPECT_FLOAT_EQ(layout.PreferredHeight(settings, 1000.0f), 20.0f);
  layout.SetSource("<b>ab</b>", true, font);
  // Emboldening widens each character slightly, so the two measure more than their plain 10 units.
  EXPECT_GT(layout.PreferredWidth(settings), 10.0f);
  layout.SetSource("a<sprite=0>", true, font);
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 15.0f);  // a sprite is as wide as the line is high
  layout.SetSource("", true, font);
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 0.0f);
  // An empty text still has one line at the base size, although its width is zero.
  EXPECT_FLOAT_EQ(layout.PreferredHeight(settings, 100.0f), 10.0f);
}

// One text wrapped at one width, with the lines expected. Spaces and line breaks stay at the end
// of the line they close.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  bool wrap;
  std::vector<std::string> lines;
};

class Wrapping : public LayoutTest, public ::testing::WithParamInterface<WrapCase> {};

// Wrapping has to be set before Lines is called, since the settings are read at layout time.
TEST_P(Wrapping, BreaksWhereTheLineBreakerAllows) {
  settings.enableWordWrapping = GetParam().wrap;
  EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines);
}

// In LongWordSplits no break is allowed inside the word, so each line takes the four characters
// that fit in 20. In Mixed, "abc " and one wide character reach 30, and the next would reach 40,
// past 35. LineBreaks ends with a break, so an empty fourth line follows. Tags produce no
// characters, so in the last case the six letters split after the fourth, inside a plain stretch.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(
        WrapCase{"Words", "aaaa bbbb", 30, true, {"aaaa ", "bbbb"}},
        WrapCase{"TwoWordsFit", "aaaa bbbb cc", 45, true, {"aaaa bbbb ", "cc"}},
        WrapCase{"TrailingSpacesHang", "aaaa      bbbb", 20, true, {"aaaa      ", "bbbb"}},
        WrapCase{"LongWordSplits", "aaaaaaaaaa", 20, true, {"aaaa", "aaaa", "aa"}},
        WrapCase{"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81\xA7\xE3\x81\x99", 30, true,
                 {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0", "\xE3\x81\xA7\xE3\x81\x99"}},
        // The full stop may not begin a line: the character before it moves along.
        WrapCase{"Kinsoku", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x80\x82\xE6\x97\xA5\xE6\x9C\xAC", 30, true,
                 {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E\xE3\x80\x82\xE6\x97\xA5", "\xE6\x9C\xAC"}},
        // An opening bracket may not end a line: it moves along with what follows.
        WrapCase{"OpeningBracket", "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x80\x8C\xE3\x81\x88\xE3\x81\x8A\xE3\x80\x8D", 40, true,
                 {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", "\xE3\x80\x8C\xE3\x81\x88\xE3\x81\x8A\xE3\x80\x8D"}},
        WrapCase{"Mixed", "abc \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 35, true, {"abc \xE6\x97\xA5", "\xE6\x9C\xAC\xE8\xAA\x9E"}},
        WrapCase{"NoWrapping", "aaaa bbbb", 30, false, {"aaaa bbbb"}},
        WrapCase{"LineBreaks", "ab\n\ncd\n", 100, true, {"ab\n", "\n", "cd\n", ""}},
        WrapCase{"TagsDoNotBreak", "<color=red>aa</color>aa<color=#00f>aa</color>", 20, true, {"aaaa", "aa"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected text contains only visible characters, including an appended ellipsis. The
// truncated flag tells cut text apart from text that fits or merely overflows.
struct OverflowCase {
  const char* name;
  TextOverflowModes mode;
  bool wrap;
  const char* text;
  float width, height;
  const char* shown;
  bool truncated;
};

class Overflow : public LayoutTest, public ::testing::WithParamInterface<OverflowCase> {};

// Besides the visible text and the flag, checks that no visible character's box reaches past the
// right edge, the ellipsis included.
TEST_P(Overflow, ShowsWhatFits) {
  const OverflowCase& c = GetParam();
  settings.overflowMode = c.mode;
  settings.enableWordWrapping = c.wrap;
  Lay(c.text, Rect(0, 0, c.width, c.height));
  EXPECT_EQ(VisibleText(info), c.shown);
  EXPECT_EQ(info.isTruncated, c.truncated);
  for (const TextCharacterInfo& ch : info.characterInfo) {
    if (ch.isVisible) {
      EXPECT_LE(ch.topRight.x, c.width + 1e-3f) << c.name;
    }
  }
}

// The ellipsis is 10 wide, so at width 30 it leaves room for "abcd". Six letters fill 30 exactly
// and need none. At height 25 two lines of 10 fit and the third is cut: Ellipsis drops the space
// after "bbbb" while Truncate keeps it. TruncateKeepsFirstLine is only 5 high, yet its single line
// of 10 is shown and not reported as truncated.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overflow,
    ::testing::Values(
        OverflowCase{"EllipsisOneLine", TextOverflowModes::Ellipsis, false, "abcdefgh", 30, 100, "abcd\xE2\x80\xA6", true},
        OverflowCase{"EllipsisFits", TextOverflowModes::Ellipsis, false, "abcdef", 30, 100, "abcdef", false},
        OverflowCase{"EllipsisLastLine", TextOverflowModes::Ellipsis, true, "aaaa bbbb cccc", 30, 25, "aaaa bbbb\xE2\x80\xA6", true},
        OverflowCase{"EllipsisDropsTrailingSpace", TextOverflowModes::Ellipsis, false, "ab  cdefgh", 25, 100, "ab\xE2\x80\xA6", true},
        OverflowCase{"TruncateLines", TextOverflowModes::Truncate, true, "aaaa bbbb cccc", 30, 25, "aaaa bbbb ", true},
        OverflowCase{"TruncateWidth", TextOverflowModes::Truncate, false, "abcdefgh", 30, 100, "abcdef", true},
        OverflowCase{"TruncateKeepsFirstLine", TextOverflowModes::Truncate, true, "aa bb", 100, 5, "aa bb", false},
        OverflowCase{"OverflowShowsAll", TextOverflowModes::Overflow, true, "aaaa bbbb cccc", 30, 25, "aaaa bbbb cccc", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first text wraps to three lines, 30 high in a rectangle of 25. Overflow is reported although
// the default mode shows everything.
TEST_F(LayoutTest, OverflowIsReported) {
  Lay("aaaa bbbb cccc", Rect(0, 0, 30, 25));
  EXPECT_TRUE(info.isOverflowing);
  Lay("aaaa", Rect(0, 0, 30, 25));
  EXPECT_FALSE(info.isOverflowing);
}

TEST_F(LayoutTest, AutoSizeFindsTheLargestSizeThatFits) {
  settings.enableAutoSizing = true;
  settings.fontSizeMin = 10.0f;
  settings.fontSizeMax = 40.0f;
  settings.enableWordWrapping = false;
  Lay("abcdefghij", Rect(0, 0, 100, 100));  // five ems wide
  // 100 units over five ems gives 20. The search stops within 0.01 and rounding down may lose
  // another 0.01, hence the tolerance; the next check makes sure the result never lies above the
  // exact size.
  EXPECT_NEAR(info.fontSize, 20.0f, 0.02f);
  EXPECT_LE(info.fontSize, 20.0f);
  EXPECT_FALSE(info.isOverflowing);
  Lay("ab", Rect(0, 0, 100, 100));
  // One em wide, so the maximum already fits and is returned exactly.
  EXPECT_FLOAT_EQ(info.fontSize, 40.0f);
  Lay(std::string(100, 'a'), Rect(0, 0, 100, 100));
  // Fifty ems would need size 2 to fit, so the minimum is used and the text overflows.
  EXPECT_FLOAT_EQ(info.fontSize, 10.0f);
  // Wrapped: the height decides. 8 words of 4 at size s need 4 lines of 2 words at 20.
  settings.enableWordWrapping = true;
  Lay("aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa", Rect(0, 0, 90, 80));
  // At size 20 two words and a space take 40 + 10 + 40 = 90, exactly the width, and four lines
  // take the full 80. The checks allow a range of sizes instead of one value, since the number of
  // lines changes with the size.
  EXPECT_LE(info.lineCount() * info.fontSize, 80.0f + 1e-3f);
  EXPECT_GT(info.fontSize, 15.0f);
}

// Expected position of "ab" without margins; the test derives the position with margins from it.
struct AlignCase {
  TextAlignmentOptions alignment;
  float x;         // origin of the first character
  float baseline;  // of the only line
};

class Alignment : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

// Centred, the text starts at -50 + (100 - 10) / 2 = -5; on the right, at 50 - 10 = 40. At the top
// the baseline lies 8 below 25, at 17; in the middle the block's top is at 5, which gives -3.
TEST_P(Alignment, PlacesTheBlockInTheRect) {
  settings.alignment = GetParam().alignment;
  // Rect centred on its pivot: x -50..50, y -25..25; the text is 10 wide, 10 high.
  Lay("ab", Rect(-50, -25, 100, 50));
  EXPECT_FLOAT_EQ(info.characterInfo[0].origin, GetParam().x);
  EXPECT_FLOAT_EQ(info.characterInfo[0].baseLine, GetParam().baseline);
  // Left, top, right and bottom margins. A side shifts by its own margin and the centre by half
  // the difference: (4 - 2) / 2 = 1 across and (1 - 3) / 2 = -1 upwards.
  settings.margin = {4, 3, 2, 1};
  Lay("ab", Rect(-50, -25, 100, 50));
  // Splits the enum value into column and row, which depends on its nine values running row by row
  // from the top left.
  const int column = static_cast<int>(GetParam().alignment) % 3;
  const int row = static_cast<int>(GetParam().alignment) / 3;
  const float dx[] = {4.0f, 1.0f, -2.0f};
  const float dy[] = {-3.0f, -1.0f, 1.0f};
  EXPECT_FLOAT_EQ(info.characterInfo[0].origin, GetParam().x + dx[column]);
  EXPECT_FLOAT_EQ(info.characterInfo[0].baseLine, GetParam().baseline + dy[row]);
}

INSTANTIATE_TEST_SUITE_P(Nine, Alignment,
                         ::testing::Values(AlignCase{TextAlignmentOptions::TopLeft, -50, 17}, AlignCase{TextAlignmentOptions::Top, -5, 17},
                                           AlignCase{TextAlignmentOptions::TopRight, 40, 17}, AlignCase{TextAlignmentOptions::Left, -50, -3},
                                           AlignCase{TextAlignmentOptions::Center, -5, -3}, AlignCase{TextAlignmentOptions::Right, 40, -3},
                                           AlignCase{TextAlignmentOptions::BottomLeft, -50, -23},
                                           AlignCase{TextAlignmentOptions::Bottom, -5, -23},
                                           AlignCase{TextAlignmentOptions::BottomRight, 40, -23}));

// Each line is aligned by its own width, not by the block's: 100 - 10 = 90 for the first and 100 -
// 20 = 80 for the second.
TEST_F(LayoutTest, LinesOfDifferentWidthsAlignEach) {
  settings.alignment = TextAlignmentOptions::Right;
  Lay("ab\nabcd", Rect(0, 0, 100, 100));
  EXPECT_FLOAT_EQ(info.lineInfo[0].width, 10.0f);
  EXPECT_FLOAT_EQ(info.characterInfo[0].origin, 90.0f);
  // Index 2 is the line break, so index 3 is the first character of the second line.
  EXPECT_FLOAT_EQ(info.characterInfo[3].origin, 80.0f);
  EXPECT_FLOAT_EQ(info.lineInfo[0].baseline - info.lineInfo[1].baseline, 10.0f);
}

TEST_F(LayoutTest, LinkHitTest) {
  Lay("go <link=\"a\">here</link> or <link=\"b\">there</link>", Rect(0, 0, 200, 20));
  ASSERT_EQ(info.linkCount(), 2);
  EXPECT_EQ(info.GetLinkID(0), "a");
  EXPECT_EQ(info.GetLinkID(1), "b");
  // The line box runs from y 10 to 20; "here" spans x 15..35, "there" 55..80.
  EXPECT_EQ(info.FindIntersectingLink({20, 15}), 0);
  // The lower left corner of the link's box counts as inside.
  EXPECT_EQ(info.FindIntersectingLink({15, 10}), 0);
  EXPECT_EQ(info.FindIntersectingLink({60, 19}), 1);
  // The next three points miss in turn: between the two links, below the line box, and right of
  // the last character.
  EXPECT_EQ(info.FindIntersectingLink({45, 15}), -1);
  EXPECT_EQ(info.FindIntersectingLink({20, 5}), -1);
  EXPECT_EQ(info.FindIntersectingLink({85, 15}), -1);
}

// The link wraps to a second line that does not fit in the height of 10. That line would lie
// between y -10 and 0, so the second point falls in the hidden link's box and must still miss,
// while the first lands on visible text outside any link.
TEST_F(LayoutTest, CutOffLinksAreNotHit) {
  settings.overflowMode = TextOverflowModes::Truncate;
  Lay("aaaa <link=\"x\">bbbb</link>", Rect(0, 0, 30, 10));
  EXPECT_EQ(info.FindIntersectingLink({5, 5}), -1);
  EXPECT_EQ(info.FindIntersectingLink({5, -5}), -1);
}

TEST_F(LayoutTest, MeshQuadsAndColours) {
  settings.color = Color(1, 1, 1, 0.5f);
  // Four characters but three quads: "a", the red "b" and the wide character, whose pen starts at
  // 15.
  Lay("a <color=#ff0000>b</color>\xE6\x97\xA5", Rect(0, 0, 100, 20));
  ASSERT_EQ(info.vertices.size(), 12u);  // no quad for the space
  ASSERT_EQ(info.indices.size(), 18u);
  const std::uint32_t expected[] = {0, 1, 2, 2, 3, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(info.indices[static_cast<std::size_t>(k)], expected[k]);
  // Checks the corner order of every quad, and that v grows upwards along with y.
  for (std::size_t q = 0; q < 3; ++q) {
    const TextVertex* v = &info.vertices[q * 4];
    EXPECT_EQ(v[0].position.x, v[1].position.x);  // bottom-left, top-left
    EXPECT_LT(v[0].position.y, v[1].position.y);
    EXPECT_EQ(v[1].position.y, v[2].position.y);  // top-left, top-right
    EXPECT_LT(v[1].position.x, v[2].position.x);
    EXPECT_EQ(v[2].position.x, v[3].position.x);  // top-right, bottom-right
    EXPECT_EQ(v[3].position.y, v[0].position.y);
    EXPECT_LT(v[0].uv.y, v[1].uv.y);
  }
  EXPECT_EQ(info.characterInfo[1].vertexIndex, -1);
  // The space adds no vertices, so the quad of "b" follows directly after that of "a".
  EXPECT_EQ(info.characterInfo[2].vertexIndex, 4);
  // The tag's colour is opaque, and the text's alpha of 0.5 is multiplied in.
  EXPECT_EQ(info.vertices[4].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(info.vertices[0].color, Color(1, 1, 1, 0.5f));
  // Glyph boxes of the test font: 0.8 of the advance wide, from the baseline to 0.7 em.
  EXPECT_FLOAT_EQ(info.vertices[8].position.x, 15.0f + 1.0f);
  // The baseline is 8 below the top at 20, and the glyph reaches 7 above it, to 19.
  EXPECT_FLOAT_EQ(info.vertices[8].position.y, 12.0f);
  EXPECT_FLOAT_EQ(info.vertices[9].position.y, 19.0f);
}

TEST_F(LayoutTest, PixelScaleSharpensGlyphsInPlace) {
  settings.fontSize = 20.0f;  // whole pixels at both scales
  layout.SetSource("a", true, font);
  layout.Layout(settings, Rect(0, 0, 100, 20), info);
  // Copied, because the second layout writes into the same info.
  const TextVertex bl = info.vertices[0], tr = info.vertices[2];
  layout.Layout(settings, Rect(0, 0, 100, 20), info, 2.0f);
  EXPECT_FLOAT_EQ(info.vertices[0].position.x, bl.position.x);
  EXPECT_FLOAT_EQ(info.vertices[2].position.y, tr.position.y);
  // The quad keeps its place while its picture has twice the pixels, so it spans twice the height
  // in the atlas.
  EXPECT_FLOAT_EQ(info.vertices[2].uv.y - info.vertices[0].uv.y, 2.0f * (tr.uv.y - bl.uv.y));
}

// No sprite asset is set, so the sprite takes 10 units between "a" and "b" but gets no quad: the
// eight vertices belong to the two letters.
TEST_F(LayoutTest, SpritesGetBoxesNotGlyphs) {
  Lay("a<sprite name=\"star\">b", Rect(0, 0, 100, 20));
  ASSERT_EQ(info.spriteInfo.size(), 1u);
  EXPECT_EQ(info.GetSpriteName(0), "star");
  EXPECT_FLOAT_EQ(info.spriteInfo[0].bottomLeft.x, 5.0f);
  EXPECT_FLOAT_EQ(info.spriteInfo[0].topRight.x, 15.0f);
  EXPECT_FLOAT_EQ(info.characterInfo[2].origin, 15.0f);
  EXPECT_EQ(info.vertices.size(), 8u);
}

TEST_F(LayoutTest, SpritesFromTheSpriteAssetAreDrawnInTheirBoxes) {
  Texture2D* texture = Texture2D::Create(8, 4);
  // The left half is red and the right half blue, so the texel checks below can tell whether the
  // picture arrived complete and the right way round.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) texture->SetPixel32(x, y, x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
  texture->Apply();
  SpriteAtlas* sprites = SpriteAtlas::Create("icons");
  Sprite* wide = Sprite::Create(texture, Rect(0, 0, 8, 4));
  wide->setName("wide");
  sprites->Add(wide);
  settings.spriteAsset = sprites;
  settings.color = Color(1, 0, 0, 0.5f);
  // The same sprite by name and by index, then an index past the end and an unknown name. All four
  // take a place in the line, but only the first two get quads.
  Lay("a<sprite name=\"wide\"><sprite=0><sprite=3><sprite name=missing>", Rect(0, 0, 100, 20));
  ASSERT_EQ(info.characterCount(), 5);
  // A 10 x 10 box (baseline 12, descender 2 below) holds the 2:1 sprite 10 x 5, centred.
  const TextCharacterInfo& named = info.characterInfo[1];
  ASSERT_GE(named.vertexIndex, 0);
  const TextVertex* q = &info.vertices[static_cast<std::size_t>(named.vertexIndex)];
  EXPECT_FLOAT_EQ(q[0].position.x, 5.0f);
  EXPECT_FLOAT_EQ(q[0].position.y, 12.5f);
  EXPECT_FLOAT_EQ(q[2].position.x, 15.0f);
  EXPECT_FLOAT_EQ(q[2].position.y, 17.5f);
  EXPECT_EQ(q[0].color, Color(1, 1, 1, 0.5f));  // not tinted; the text's alpha
  // Its picture is in the font's atlas: red on the left, blue on the right.
  const GlyphAtlas& atlas = font->atlas();
  // Converts a uv position to an index into the atlas's pixels, which are stored row by row.
  auto texel = [&](Vector2 uv) {
    return atlas.pixels()[static_cast<std::size_t>(uv.y * static_cast<float>(atlas.height())) * atlas.width() +
                          static_cast<std::size_t>(uv.x * static_cast<float>(atlas.width()))];
  };
  // A quarter and three quarters of the way across lie well inside the two halves, away from the
  // edge between the colours.
  EXPECT_EQ(texel(Vector2::Lerp(q[0].uv, q[2].uv, 0.25f)), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(texel(Vector2::Lerp(q[0].uv, q[2].uv, 0.75f)), (Color32{0, 0, 255, 255}));
  EXPECT_GE(info.characterInfo[2].vertexIndex, 0);  // by index
  EXPECT_EQ(info.characterInfo[3].vertexIndex, -1);  // no sprite 3
  EXPECT_EQ(info.characterInfo[4].vertexIndex, -1);  // no such name
  // Sprites that were not found are still listed, with their boxes.
  EXPECT_EQ(info.spriteInfo.size(), 4u);
}

TEST_F(LayoutTest, SameSourceKeepsTheParse) {
  layout.SetSource("<b>x</b>", true, font);
  const StyledChar* first = layout.parsed().chars.data();
  layout.SetSource("<b>x</b>", true, font);
  EXPECT_EQ(layout.parsed().chars.data(), first);
  EXPECT_TRUE(layout.parsed().chars[0].bold);
  layout.SetSource("<b>x</b>", false, font);
  // With rich text off the tags are ordinary characters: 3 + 1 + 4 = 8. The flag alone is enough
  // to cause a new parse.
  EXPECT_EQ(layout.parsed().chars.size(), 8u);
}

// The layout does not keep its fonts alive. Each measuring or layout call checks them first, so a
// font may be destroyed after SetSource.
TEST_F(LayoutTest, ADestroyedFontIsDroppedBeforeLayingOut) {
  Font* fallback = Font::CreateFixedAdvance();
  font->AddFallback(fallback);
  layout.SetSource("abc", true, font);
  Object::DestroyImmediate(fallback);
  layout.Layout(settings, Rect(0, 0, 100, 100), info);
  // The main font is still there, so the three letters keep their quads.
  EXPECT_EQ(info.vertices.size(), 12u);
  Object::DestroyImmediate(font);
  // With the main font gone every advance is zero, and so is the width. No new SetSource is needed
  // for the change to show.
  EXPECT_FLOAT_EQ(layout.PreferredWidth(settings), 0.0f);
  layout.Layout(settings, Rect(0, 0, 100, 100), info);
  EXPECT_TRUE(info.vertices.empty());
}

// Characters are still listed without a font, so their count and source positions remain
// available; only the mesh is empty.
TEST_F(LayoutTest, NoFontLaysOutNothingVisible) {
  layout.SetSource("abc", true, nullptr);
  layout.Layout(settings, Rect(0, 0, 100, 100), info);
  EXPECT_TRUE(info.vertices.empty());
  EXPECT_EQ(info.characterCount(), 3);
}

// Texts made of tag pieces, broken bytes and characters in every order: laid out in every
// mode, the result stays consistent.
TEST_F(LayoutTest, ArbitraryMarkupNeverBreaksTheLayout) {
  // Includes half tags, bytes that are not valid UTF-8, a character cut short, a number too large
  // for a float, and sizes that can go negative once combined.
  const char* pieces[] = {"<", ">", "=", "/", "color", "size", "b", "br", "link", "sprite", " name=", "#ff0000", "#12",
                          "\"", "'", "a", " ", "\xE6\x97\xA5", "\xE3\x80\x82", "\n", "\xFF", "\xE6\x97", "%", "+5",
                          "-3", "200", "1e39", "\t", "\r"};
  // The fixed seed makes every run lay out the same sequence of texts, so a failure can be
  // repeated.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), length(0, 40);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[pick(random)];
    // The settings follow from the round number, and their pattern repeats every 90 rounds. The
    // small rectangle makes wrapping and cutting frequent.
    settings.overflowMode = static_cast<TextOverflowModes>(round % 3);
    settings.enableWordWrapping = round % 2 == 0;
    settings.enableAutoSizing = round % 5 == 0;
    settings.alignment = static_cast<TextAlignmentOptions>(round % 9);
    Lay(text, Rect(0, 0, 40, 30));
    // Each quad brings four vertices and six indices, whatever was cut off.
    ASSERT_EQ(info.vertices.size() % 4, 0u) << text;
    ASSERT_EQ(info.indices.size(), info.vertices.size() / 4 * 6) << text;
    // Covers hidden characters and an appended ellipsis too: each must belong to an existing line,
    // refer to an existing vertex or none, and have a finite position.
    for (const TextCharacterInfo& c : info.characterInfo) {
      ASSERT_LT(c.lineNumber, info.lineCount()) << text;
      ASSERT_LT(c.vertexIndex, static_cast<int>(info.vertices.size())) << text;
      ASSERT_TRUE(std::isfinite(c.origin) && std::isfinite(c.baseLine)) << text;
    }
    for (int l = 0; l < info.linkCount(); ++l) EXPECT_LE(info.GetLinkID(l).size(), info.names.size());
  }
}

}  // namespace
}  // namespace Engine
