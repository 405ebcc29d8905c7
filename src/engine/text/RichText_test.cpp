/*
 * Checks ParseRichText through its output alone: a table of short sources compared as plain text,
 * then tests that read the styles, the link and sprite records, and the result of deep nesting and
 * an overlong tag. Each test parses into a fresh ParsedText and finds characters by position, so a
 * tag wrongly shown as text would shift the indices after it.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "engine/text/TextTestSupport.h"

namespace Engine {
namespace {

// Joins the code points whatever the kind of character, so a line break compares as "\n" and a
// sprite as U+FFFC, the bytes EF BF BC in the table; styles are ignored.
std::string Plain(const ParsedText& p) {
  std::string s;
  for (const StyledChar& c : p.chars) Utf8::Append(s, c.codepoint);
  return s;
}

// `name` becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct PlainCase {
  const char* name;
  const char* source;
  bool richText;
  const char* shown;
};

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlain, ShowsTheCharactersOutsideTags) {
  ParsedText p;
  ParseRichText(GetParam().source, GetParam().richText, p);
  EXPECT_EQ(Plain(p), GetParam().shown);
}

// Some literals are split, as in "\xFF" "b", because a hex escape takes in every hex digit that
// follows: joined, the b would belong to the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextPlain,
    ::testing::Values(PlainCase{"Plain", "plain text", true, "plain text"},
                      PlainCase{"Bold", "<b>bold</b> x", true, "bold x"},
                      PlainCase{"Colour", "<color=#ff0000>r</color>g", true, "rg"},
                      PlainCase{"QuotedColour", "<color=\"#F00\">r</color>", true, "r"},
                      PlainCase{"NamedColour", "<color=red>r</color>", true, "r"},
                      PlainCase{"Size", "<size=20>\xC3\x97</size>5", true, "\xC3\x97" "5"},
                      PlainCase{"Link", "<link=\"id\">ab</link>c", true, "abc"},
                      PlainCase{"LineBreakTag", "a<br>b", true, "a\nb"},
                      PlainCase{"CarriageReturnDropped", "a\r\nb", true, "a\nb"},
                      PlainCase{"TabAsSpace", "a\tb", true, "a b"},
                      PlainCase{"Sprite", "x<sprite=3>y", true, "x\xEF\xBF\xBCy"},
                      PlainCase{"UnknownTag", "<i>x</i>", true, "<i>x</i>"},
                      PlainCase{"BadColour", "<color=#zz0000>x", true, "<color=#zz0000>x"},
                      PlainCase{"ShortColour", "<color=#12345>x", true, "<color=#12345>x"},
                      PlainCase{"BadSize", "<size=big>x", true, "<size=big>x"},
                      PlainCase{"NegativeSize", "<size=-x>x", true, "<size=-x>x"},
                      PlainCase{"LinkWithoutId", "<link>x", true, "<link>x"},
                      PlainCase{"SpriteWithoutName", "<sprite>x", true, "<sprite>x"},
                      PlainCase{"EmptyTag", "<>x", true, "<>x"},
                      PlainCase{"Unterminated", "a<color=#ff0000", true, "a<color=#ff0000"},
                      PlainCase{"LoneAngle", "1 < 2 > 0", true, "1 < 2 > 0"},
                      PlainCase{"StrayClosingTag", "</b></color></size></link>x", true, "x"},
                      PlainCase{"RichTextOff", "<b>x</b>", false, "<b>x</b>"},
                      PlainCase{"BadUtf8", "a\xFF" "b", true, "a\xEF\xBF\xBD" "b"},
                      PlainCase{"Japanese", "<b>\xE6\x97\xA5\xE6\x9C\xAC</b>", true, "\xE6\x97\xA5\xE6\x9C\xAC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, StylesFollowTheTags) {
  ParsedText p;
  ParseRichText("<color=#ff000080>a<b>b</b></color><size=20>c<size=50%>d</size></size><size=+4>e</size>", true, p);
  // The lines below index up to 4, so a wrong count has to stop the test here.
  ASSERT_EQ(p.chars.size(), 5u);
  EXPECT_TRUE(p.chars[0].hasColor);
  EXPECT_FLOAT_EQ(p.chars[0].color.r, 1.0f);
  // Hex 80 is 128 of 255.
  EXPECT_NEAR(p.chars[0].color.a, 128.0f / 255.0f, 1e-6);
  EXPECT_FALSE(p.chars[0].bold);
  EXPECT_TRUE(p.chars[1].bold);
  EXPECT_TRUE(p.chars[1].hasColor);
  EXPECT_FALSE(p.chars[2].hasColor);
  EXPECT_FLOAT_EQ(p.chars[2].size.Resolve(36), 20.0f);
  // 50% applies to the enclosing 20, not to the base 36, which would give 18.
  EXPECT_FLOAT_EQ(p.chars[3].size.Resolve(36), 10.0f);
  // Both outer sizes are closed by now, so +4 adds to the base: 36 + 4.
  EXPECT_FLOAT_EQ(p.chars[4].size.Resolve(36), 40.0f);
}

TEST(RichText, LinksAndSpritesKeepTheirNames) {
  ParsedText p;
  ParseRichText("go <link=\"https://a.example/x y\">here</link> <sprite name=\"star\"><sprite index=2><link=''>z", true, p);
  ASSERT_EQ(p.links.size(), 2u);
  EXPECT_EQ(p.Name(p.links[0].idOffset, p.links[0].idLength), "https://a.example/x y");
  // "go " takes indices 0 to 2; the tags take none.
  EXPECT_EQ(p.links[0].firstCharacter, 3);
  EXPECT_EQ(p.links[0].characterCount, 4);
  EXPECT_EQ(p.Name(p.links[1].idOffset, p.links[1].idLength), "");
  EXPECT_EQ(p.links[1].characterCount, 1);  // closed by the end of the text
  ASSERT_EQ(p.sprites.size(), 2u);
  EXPECT_EQ(p.Name(p.sprites[0].nameOffset, p.sprites[0].nameLength), "star");
  EXPECT_EQ(p.sprites[0].index, -1);
  EXPECT_EQ(p.sprites[1].index, 2);
  // "go here " fills 0 to 7, so the first sprite is character 8 and points at record 0.
  EXPECT_EQ(p.chars[8].kind, StyledCharKind::Sprite);
  EXPECT_EQ(p.chars[8].sprite, 0);
}

TEST(RichText, DeepNestingAndLongTagsDoNotBreak) {
  std::string source;
  // Leaves 80 tags open at once, which the closing tags below must match one for one.
  for (int i = 0; i < 40; ++i) source += "<color=#00ff00><size=120%>";
  source += "x";
  for (int i = 0; i < 40; ++i) source += "</size></color>";
  source += "z<color=red><color=#00f>";
  for (int i = 0; i < 20; ++i) source += "<color=#0f0>";
  for (int i = 0; i < 20; ++i) source += "</color>";
  source += "w</color>v";
  // 7 bytes before the ID, 200 of ID and 2 after it make 209.
  source += "<link=\"" + std::string(200, 'a') + "\">y";
  ParsedText p;
  ParseRichText(source, true, p);
  ASSERT_FALSE(p.chars.empty());
  EXPECT_EQ(p.chars[0].codepoint, U'x');
  EXPECT_TRUE(p.chars[0].hasColor);
  EXPECT_FALSE(p.chars[1].hasColor);  // every tag closed again
  // Twenty tags inside two: closing twenty returns to the second.
  ASSERT_EQ(p.chars[2].codepoint, U'w');
  EXPECT_EQ(p.chars[2].color, Color(0, 0, 1, 1));
  // The closing tag after w ended the blue, which leaves red for v.
  EXPECT_EQ(p.chars[3].color, Color(1, 0, 0, 1));
  EXPECT_TRUE(p.links.empty());  // a tag over 128 bytes is text
}

}  // namespace
}  // namespace Engine
