/*
 * Checks the glyph atlas and the fonts that feed it by laying text out and reading pixels and
 * positions back. The atlas tests use the fixed-advance font, whose boxes have known sizes and
 * alpha, so a sample at a picture's centre tells whether its texture coordinates still name it.
 * The family, fallback and kerning tests work on real fonts and need DejaVu Sans and a Japanese
 * font installed.
 */
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "system/Exceptions.h"

namespace Engine {
namespace {

// The alpha at the centre of a glyph's place in the atlas.
std::uint8_t CentreAlpha(const GlyphAtlas& atlas, const AtlasGlyph& g) {
  // Takes the middle of the uv rectangle and scales it to pixels. A 16 x 28 picture packed at (1,
  // 1) in a 512 x 512 atlas has its uv corner at (1/512, 483/512), so the sample is column 9, row
  // 497 from the bottom.
  const int x = static_cast<int>((g.uv.x + g.uv.width * 0.5f) * static_cast<float>(atlas.width()));
  const int y = static_cast<int>((g.uv.y + g.uv.height * 0.5f) * static_cast<float>(atlas.height()));
  return atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x].a;
}

TEST(GlyphAtlas, CachesGlyphsAndKeepsThemAcrossGrowth) {
  Font* font = Font::CreateFixedAdvance();
  GlyphAtlas& atlas = font->atlas();
  // Copied, not held by reference, because the cached entry's uv is rewritten in place when the
  // atlas grows.
  const AtlasGlyph first = atlas.Get(font->face(), 'A', 40, false);
  ASSERT_FALSE(first.empty);
  EXPECT_EQ(first.width, 16.0f);  // 0.8 of half an em at 40 pixels
  EXPECT_EQ(first.height, 28.0f);
  EXPECT_EQ(CentreAlpha(atlas, first), 200);
  const std::uint64_t version = atlas.version();
  EXPECT_EQ(atlas.Get(font->face(), 'A', 40, false).uv, first.uv);
  EXPECT_EQ(atlas.version(), version);  // a cached glyph draws nothing
  // Bold is part of the cache key, so this draws a second picture; the fixed font fills bold boxes
  // with 255.
  EXPECT_EQ(CentreAlpha(atlas, atlas.Get(font->face(), 'A', 40, true)), 255);
  EXPECT_TRUE(atlas.Get(font->face(), ' ', 40, false).empty);

  // Wide glyphs until the atlas has grown twice: the first glyph's pixels move with it.
  const int startHeight = atlas.height();
  for (char32_t c = 0x4E00; atlas.height() < startHeight * 4; ++c) atlas.Get(font->face(), c, 120, false);
  const AtlasGlyph& moved = atlas.Get(font->face(), 'A', 40, false);
  EXPECT_EQ(CentreAlpha(atlas, moved), 200);
  EXPECT_EQ(moved.uv.width, first.uv.width);
  // Only the height of the atlas grows, so the same 28 rows shrink from 28/512 of it to 28/2048.
  EXPECT_LT(moved.uv.height, first.uv.height);
}

TEST(GlyphAtlas, ClearsWhenFullAndTextsLayOutAgain) {
  Font* font = Font::CreateFixedAdvance();
  GlyphAtlas& atlas = font->atlas();
  const std::uint64_t generation = atlas.generation();
  char32_t c = 0x4E00;
  int perAtlas = 0;
  while (atlas.generation() == generation) {
    atlas.Get(font->face(), c++, 256, false);
    // The glyph that sets off the clear is counted too, so a full atlas holds perAtlas - 1 of
    // them.
    ++perAtlas;
  }
  EXPECT_EQ(atlas.height(), GlyphAtlas::kMaxHeight);
  EXPECT_EQ(atlas.glyphCount(), 1u);
  // Nearly full again, so that the text below fills it midway.
  for (int i = 0; i < perAtlas - 4; ++i) atlas.Get(font->face(), c++, 256, false);
  // With the glyph left by the clear, the atlas now holds perAtlas - 3, which leaves room for two
  // more of this size.
  const std::uint64_t before = atlas.generation();

  // A text laid out across a clear has quads whose pictures are in the atlas.
  TextLayout layout;
  TextInfo info;
  TextSettings settings;
  settings.fontSize = 256.0f;
  const std::string text = "abcdefghijklmnopqrstuvwxyz";
  layout.SetSource(text, true, font);
  layout.Layout(settings, Rect(0, 0, 5000, 5000), info);
  EXPECT_EQ(atlas.generation(), before + 1);
  EXPECT_EQ(info.vertices.size(), 26u * 4u);
  // Each character has four vertices; v and v + 2 are opposite corners, so half their sum is the
  // quad's centre.
  for (std::size_t v = 0; v < info.vertices.size(); v += 4) {
    const Vector2 uv = (info.vertices[v].uv + info.vertices[v + 2].uv) * 0.5f;
    const int x = static_cast<int>(uv.x * static_cast<float>(atlas.width()));
    const int y = static_cast<int>(uv.y * static_cast<float>(atlas.height()));
    ASSERT_EQ(atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x].a, 200) << v;
  }
}

TEST(Font, FindsInstalledFamiliesOnly) {
  // fontconfig's matching normally offers the nearest font for an unknown name; null is expected
  // here instead of such a substitute.
  EXPECT_EQ(Font::FindFamily("No Such Family Anywhere"), nullptr);
  EXPECT_EQ(Font::FindFamily(""), nullptr);
  Font* latin = Font::FindFirstFamily(Font::LatinFamilies());
  ASSERT_NE(latin, nullptr) << "run scripts/setup.sh: fonts-dejavu-core";
  EXPECT_EQ(latin->familyName(), "DejaVu Sans");
  EXPECT_TRUE(latin->HasCharacter(U'A'));
  EXPECT_FALSE(latin->HasCharacter(U'\u65E5'));
  Font* japanese = Font::FindFirstFamily(Font::JapaneseFamilies());
  ASSERT_NE(japanese, nullptr) << "run scripts/setup.sh: fonts-ipafont-gothic";
  EXPECT_TRUE(japanese->HasCharacter(U'\u65E5'));
}

TEST(Font, BadFilesAreIOErrors) {
  const auto path = std::filesystem::temp_directory_path() / "lumeva-not-a-font.ttf";
  // The temporary stream is closed at the end of the statement, so the bytes are written before
  // the font is opened.
  std::ofstream(path) << "not a font";
  EXPECT_THROW(Font::CreateFromFile(path), System::IOException);
  std::filesystem::remove(path);
  EXPECT_THROW(Font::CreateFromFile("/nonexistent/font.ttf"), System::IOException);
  EXPECT_THROW(Font::CreateFromFile("/nonexistent/font.ttf", -1), System::IOException);
}

TEST(Font, DefaultFontFallsBackForJapanese) {
  Font* font = Font::CreateDefault();
  ASSERT_EQ(font->fallbackFonts().size(), 1u);
  TextLayout layout;
  TextInfo info;
  TextSettings settings;
  settings.fontSize = 24.0f;
  layout.SetSource("Abc \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", true, font);
  layout.Layout(settings, Rect(0, 0, 400, 50), info);
  ASSERT_EQ(info.characterCount(), 7);
  // Character 3 is the space, which has no quad and so is left out.
  for (int c : {0, 1, 2, 4, 5, 6}) EXPECT_GE(info.characterInfo[static_cast<std::size_t>(c)].vertexIndex, 0) << c;
  // Japanese glyphs are about one em wide, Latin ones narrower.
  const auto& ja = info.characterInfo[4];
  EXPECT_NEAR(ja.xAdvance - ja.origin, 24.0f, 1.0f);
  EXPECT_LT(info.characterInfo[1].xAdvance - info.characterInfo[1].origin, 16.0f);
  // A destroyed fallback is no longer used: the glyphs fall back to the main font's.
  Object::DestroyImmediate(font->fallbackFonts()[0].Get());
  layout.SetSource("Abc \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", true, font);
  layout.Layout(settings, Rect(0, 0, 400, 50), info);
  EXPECT_EQ(info.characterCount(), 7);
}

TEST(Font, KerningComesFromShaping) {
  Font* font = Font::FindFirstFamily(Font::LatinFamilies());
  ASSERT_NE(font, nullptr);
  TextLayout layout;
  TextSettings settings;
  settings.fontSize = 100.0f;
  layout.SetSource("AV", true, font);
  const float pair = layout.PreferredWidth(settings);
  layout.SetSource("A", true, font);
  const float a = layout.PreferredWidth(settings);
  layout.SetSource("V", true, font);
  const float v = layout.PreferredWidth(settings);
  // At size 100 the margin of 1 is a hundredth of an em; without pair kerning the two widths would
  // simply add up.
  EXPECT_LT(pair, a + v - 1.0f);
}

}  // namespace
}  // namespace Engine
