/*
 * Checks Text from formatted numbers to drawn pixels, with every text placed on a canvas that the
 * fixture makes. Layout results such as line counts and preferred sizes are read straight after a
 * setter, while mesh contents are read only after Frames has run. Most numeric expectations rest
 * on a fixed-advance font, so they can be worked out by hand. The picture tests use the default
 * font instead and compare a software-rendered frame with a stored image. The last test loads a
 * Text from a template and writes it back.
 */
#include "engine/text/Text.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "PictureTesting.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFrame.h"

namespace Engine {
namespace {

// Shared fixture: a 200 by 100 screen and one canvas that is the parent of the texts made by
// MakeText. A test that changes the screen size does so before making its texts.
class TextTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(200, 100);
    canvas = SceneObject::CreateUI("Canvas")->AddComponent<Canvas>();
  }
  // Makes a text of the given size at font size 10. Without a font it gets a new fixed-advance
  // one, where a Latin letter or a space is 5 wide, half the font size, and a line is 10 high.
  // Changing the size set here changes the numbers expected throughout the tests, for example 45
  // for the nine characters of "aaaa bbbb".
  Text* MakeText(Vector2 size, Font* font = nullptr) {
    SceneObject* o = SceneObject::CreateUI("Text");
    o->transform()->SetParent(canvas->transform(), false);
    static_cast<RectTransform*>(o->transform())->setSizeDelta(size);
    Text* text = o->AddComponent<Text>();
    text->setFont(font != nullptr ? font : Font::CreateFixedAdvance());
    text->setFontSize(10.0f);
    return text;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, NumberAndFormatSetters) {
  Text* text = MakeText({100, 20});
  text->SetNumber(-1234567890123LL);
  EXPECT_EQ(text->text(), "-1234567890123");
  // A format of 0:2 gives two decimals, and a plain 0 gives as many as the value needs, so 42 has
  // no point. A half at zero decimals ends as 2, not 3. Placeholders that are not understood, such
  // as an index of 1, a missing brace or N2, stay in the text as written.
  struct Case {
    const char* format;
    double value;
    const char* shown;
  } cases[] = {{"{0}", 42, "42"},           {"{0}", 2.5, "2.5"},        {"{0:2}", 3.14159, "3.14"},
               {"x{0:2}y", 1.5, "x1.50y"},  {"{0:0}", 2.5, "2"},       {"{1}", 7, "{1}"},
               {"{0", 7, "{0"},             {"{0:N2}", 7, "{0:N2}"},    {"{0}/{0}", 3, "3/3"},
               {"", 1, ""}};
  for (const Case& c : cases) {
    text->SetText(c.format, c.value);
    EXPECT_EQ(text->text(), c.shown) << c.format;
  }
  // The integer must not pass through a double on its way to the text: it would round to
  // 9007199254740992.
  text->SetText("{0}", 9007199254740993LL);  // not a double
  EXPECT_EQ(text->text(), "9007199254740993");
  text->SetText("{0:2} pt", 5);
  EXPECT_EQ(text->text(), "5.00 pt");
  text->SetText("{0}", -7);
  EXPECT_EQ(text->text(), "-7");
  // The array has no terminating zero, so the length has to come from the array itself.
  const char chars[] = {'4', '2'};
  text->SetCharArray(chars);
  EXPECT_EQ(text->text(), "42");
}

TEST_F(TextTest, MeshFollowsTheTextAndSettings) {
  Text* text = MakeText({100, 20});
  text->setText("ab c");
  Frames(1);
  // Three visible glyphs give three quads of 4 vertices and 6 indices; the space gets none.
  EXPECT_EQ(text->mesh().currentVertCount(), 12);
  EXPECT_EQ(text->mesh().currentIndexCount(), 18);
  ASSERT_NE(text->mainTexture(), nullptr);
  EXPECT_GT(text->mainTexture()->width(), 0);
  text->setMaxVisibleCharacters(1);
  Frames(1);
  EXPECT_EQ(text->mesh().currentVertCount(), 4);
  // A limit of -1 shows everything again, which the read of vertex 8 below depends on.
  text->setMaxVisibleCharacters(-1);
  text->setColor(Color(1, 0, 0, 1));
  Frames(1);
  EXPECT_EQ(text->mesh().vertices()[0].color, (Color32{255, 0, 0, 255}));
  text->setAlpha(0.0f);
  Frames(1);
  // Zero alpha keeps the quads and changes just their vertex colours, so vertex 0 can still be
  // read.
  EXPECT_EQ(text->mesh().vertices()[0].color.a, 0);
  // Alignment moves the quads: top-left puts the first glyph at the rect's left edge.
  text->setAlignment(TextAlignmentOptions::TopLeft);
  Frames(1);
  // The rect is 100 wide around its centre, so its left edge is at -50; the glyph's picture starts
  // 1 to the right of its pen position.
  EXPECT_FLOAT_EQ(text->mesh().vertices()[0].position.x, -50.0f + 1.0f);
  text->setAlignment(TextAlignmentOptions::TopRight);
  Frames(1);
  // Vertex 8 is the first of the third quad, the "c". Right-aligned, its advance of 5 ends at 50,
  // so its pen position is 45 and its picture starts at 46.
  EXPECT_FLOAT_EQ(text->mesh().vertices()[8].position.x, 50.0f - 5.0f + 1.0f);
}

TEST_F(TextTest, GlyphsAreDrawnAtTheCanvasScale) {
  Text* text = MakeText({100, 20});
  text->setFontSize(20.0f);
  text->setText("a");
  Frames(1);
  // Vertex 1 lies above vertex 0 on the same quad, so the difference is the height of the glyph's
  // place in the atlas, a measure of the resolution it was drawn at.
  const auto uvHeight = [&] { return text->mesh().vertices()[1].uv0.y - text->mesh().vertices()[0].uv0.y; };
  const float atOne = uvHeight();
  const Vector3 corner = text->mesh().vertices()[2].position;
  canvas->setScaleFactor(2.0f);
  text->SetVerticesDirty();
  Frames(1);
  // At scale 2 the glyph takes twice the height in the atlas, while the quad keeps its size in
  // canvas units. Scaling the positions as well would enlarge the text twice.
  EXPECT_FLOAT_EQ(uvHeight(), 2.0f * atOne);
  EXPECT_EQ(text->mesh().vertices()[2].position, corner);
}

// A text left alone while other texts fill its font's atlas: when the atlas grows (its rows
// move) or is cleared, the text's quads are made again and still name its glyph's picture.
TEST_F(TextTest, QuadsFollowTheAtlasWhenItGrowsOrIsCleared) {
  const struct {
    const char* name;
    bool clear;
  } cases[] = {{"grown", false}, {"cleared", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new font for each case brings its own atlas, so the glyphs added for one case do not
    // affect the other.
    Font* font = Font::CreateFixedAdvance();
    Text* text = MakeText({100, 40}, font);
    text->setFontSize(20.0f);
    text->setText("A");
    Frames(1);
    GlyphAtlas& atlas = font->atlas();
    // The quad's middle lies in the place the atlas holds the glyph at now.
    const auto onItsGlyph = [&] {
      const auto& v = text->mesh().vertices();
      // Looks the place up anew on each call, with the size the text uses at canvas scale 1.
      // Corners 0 and 2 are opposite, so half their sum is the middle of the quad; testing the
      // middle avoids rounding at the edges.
      return atlas.Get(font->face(), 'A', 20, false).uv.Contains((v[0].uv0 + v[2].uv0) * 0.5f);
    };
    ASSERT_EQ(text->mesh().currentVertCount(), 4);
    EXPECT_TRUE(onItsGlyph());
    // Both values are taken before the atlas is filled, since the loops below run until one of
    // them changes.
    const int height = atlas.height();
    const std::uint64_t generation = atlas.generation();
    // Each request moves on to another code point, because asking again for a glyph already held
    // would take no new room and the loop would not end.
    char32_t glyph = 0x4E00;
    if (c.clear) {
      while (atlas.generation() == generation) atlas.Get(font->face(), glyph++, 256, false);
    } else {
      while (atlas.height() == height) atlas.Get(font->face(), glyph++, 120, false);
    }
    // No setter was called on the text since its last frame, so the new quads must come from the
    // change in the atlas alone.
    Frames(1);
    ASSERT_EQ(text->mesh().currentVertCount(), 4);
    EXPECT_TRUE(onItsGlyph());
    Object::Destroy(text->sceneObject());
    Frames(1);
  }
}

TEST_F(TextTest, LayoutFollowsTheRectangle) {
  Text* text = MakeText({30, 100});
  text->setText("aaaa bbbb");
  // Nine characters need 45, more than the width of 30, so the text breaks at the space. No frame
  // runs in this test: textInfo must notice the new rectangle by itself.
  EXPECT_EQ(text->textInfo().lineCount(), 2);
  static_cast<RectTransform*>(text->transform())->setSizeDelta({100, 100});
  EXPECT_EQ(text->textInfo().lineCount(), 1);
  text->setEnableWordWrapping(false);
  static_cast<RectTransform*>(text->transform())->setSizeDelta({30, 100});
  EXPECT_EQ(text->textInfo().lineCount(), 1);
}

TEST_F(TextTest, PreferredSizes) {
  Text* text = MakeText({30, 100});
  text->setText("aaaa bbbb");
  // The preferred width is that of the unwrapped text, 9 times 5, even though the rect is just 30
  // wide.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 45.0f);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);  // wrapped at the width of 30
  // Six bytes make two characters, each 10 wide in this font, twice a Latin letter. The call
  // measures another string, and the checks after it make sure that the text's own string and
  // layout stay as they were.
  const Vector2 other = text->GetPreferredValues("\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_FLOAT_EQ(other.x, 20.0f);
  EXPECT_FLOAT_EQ(other.y, 10.0f);
  EXPECT_EQ(text->text(), "aaaa bbbb");
  EXPECT_EQ(text->textInfo().lineCount(), 2);
  text->setMargin({5, 0, 5, 0});
  // The left and right margins of 5 are added to the 45 of the text.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 55.0f);
}

TEST_F(TextTest, ASizeFitterFollowsTheText) {
  Text* text = MakeText({30, 100});
  text->setText("aaaa bbbb");
  auto* fitter = text->sceneObject()->AddComponent<ContentSizeFitter>();
  fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frames(1);
  auto* rect = static_cast<RectTransform*>(text->transform());
  EXPECT_FLOAT_EQ(rect->rect().width, 45.0f);
  // The height is measured at the fitted width of 45, where the text takes one line. Measured at
  // the old width of 30 it would be 20.
  EXPECT_FLOAT_EQ(rect->rect().height, 10.0f);
  text->setText("aaaa bbbb\ncc");
  Frames(1);
  EXPECT_FLOAT_EQ(rect->rect().height, 20.0f);
  EXPECT_EQ(text->textInfo().lineCount(), 2);
}

TEST_F(TextTest, LinkUnderAScreenPoint) {
  Text* text = MakeText({100, 20});
  text->setText("go <link=\"https://example.com/\">here</link>");
  // Overlay canvas on a 200 x 100 screen: the rect spans x 50..150, y 40..60; the line box
  // is y 50..60 and "here" spans x 65..85.
  EXPECT_EQ(text->FindIntersectingLink({70, 55}, nullptr), 0);
  EXPECT_EQ(text->textInfo().GetLinkID(0), "https://example.com/");
  // This point is on "go", before the link starts at x 65; the next one is inside the rect but
  // below the line box.
  EXPECT_EQ(text->FindIntersectingLink({55, 55}, nullptr), -1);
  EXPECT_EQ(text->FindIntersectingLink({70, 45}, nullptr), -1);
}

TEST_F(TextTest, CopiesKeepTextAndSettings) {
  Text* text = MakeText({100, 20});
  text->setText("<b>copy</b>");
  text->setOverflowMode(TextOverflowModes::Ellipsis);
  text->setLineSpacing(12.0f);
  SceneObject* copy = SceneObject::Instantiate(text->sceneObject(), canvas->transform());
  Text* c = copy->GetComponent<Text>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->text(), "<b>copy</b>");
  EXPECT_EQ(c->overflowMode(), TextOverflowModes::Ellipsis);
  EXPECT_FLOAT_EQ(c->lineSpacing(), 12.0f);
  // The copy refers to the same font object; the font is not duplicated.
  EXPECT_EQ(c->font(), text->font());
  // The tags are parsed again in the copy and do not count as characters, which leaves the four
  // letters of "copy".
  EXPECT_EQ(c->textInfo().characterCount(), 4);
}

TEST_F(TextTest, WithoutItsFontTheDefaultIsUsed) {
  Font* font = Font::CreateFixedAdvance();
  Text* text = MakeText({100, 20}, font);
  text->setText("abc");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 15.0f);
  Object::DestroyImmediate(font);
  // The destroyed font reads as null, and the next measurement must lay the text out again rather
  // than return the stored 15.
  EXPECT_EQ(text->font(), nullptr);
  EXPECT_NE(text->preferredWidth(), 15.0f);  // the default font's advances
  EXPECT_EQ(text->textInfo().characterCount(), 3);
}

// Picture tests with the installed fonts, drawn by the software rasterizer and compared with
// stored pictures. A missing or different picture is written beside the build for a person to
// look at; LUMEVA_UPDATE_PICTURES=1 stores the drawn pictures instead.
class TextPictureTest : public TextTest {
 protected:
  // Runs a frame first so that the draw list holds the texts as last set, then renders at the
  // current screen size. At 320 by 120, 2 per mille allows 76 of the 38400 pixels to differ by
  // more than 24.
  void ExpectPicture(const std::string& name) {
    Frames(1);
    RenderTexture* rt = RenderTexture::Create(Screen::width(), Screen::height());
    SoftwareRasterizer::Render(UIFrame::drawList(), *rt);
    // Antialiased glyph edges: a channel may be off by 24 on 0.2% of the pixels.
    EXPECT_TRUE(Testing::ExpectPictureMatches(*rt->ToTexture2D(), {LUMEVA_TEXT_TESTDATA, LUMEVA_TEXT_ACTUAL}, name,
                                              {.maxChannelDifference = 24, .differingPerMille = 2}));
  }
  // Places a text in the default font relative to the canvas centre. Two texts in one picture must
  // not overlap: at y 30 with height 40 one covers 10 to 50, and at y -25 with height 60 the other
  // covers -55 to 5.
  Text* MakeRealText(Vector2 position, Vector2 size, float fontSize) {
    Text* text = MakeText(size, Text::defaultFont());
    static_cast<RectTransform*>(text->transform())->setAnchoredPosition(position);
    text->setFontSize(fontSize);
    return text;
  }
};

TEST_F(TextPictureTest, JapaneseAndLatin) {
  Screen::SetResolution(320, 120);
  MakeRealText({0, 30}, {300, 40}, 24)->setText("Hello, world! AVAWAY");
  Text* ja = MakeRealText({0, -25}, {300, 60}, 22);
  ja->setText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x80\x82"
              "\xE3\x82\xA2\xE3\x82\xA4\xE3\x83\x89\xE3\x83\xAB\xE3\x81\xA8\xE3\x83\xA9\xE3\x82\xA4\xE3\x83\x96\xEF\xBC\x81 "
              "Live 2026");
  ja->setAlignment(TextAlignmentOptions::Center);
  ExpectPicture("japanese_latin");
}

TEST_F(TextPictureTest, RichText) {
  Screen::SetResolution(320, 120);
  Text* t = MakeRealText({0, 0}, {300, 100}, 20);
  // The last line has an unknown tag and a colour that is not hexadecimal, so the stored picture
  // also fixes how bad markup is drawn.
  t->setText("<color=#ff4040>Red</color> and <b>bold</b> <size=30>big</size>\n"
             "<color=#40a0ff80>half blue</color> <link=\"x\">link</link> <sprite=0> "
             "\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\n"
             "<i>unknown tag</i> <color=#zz>bad</color>");
  t->setAlignment(TextAlignmentOptions::TopLeft);
  // Sprite 0: a yellow diamond with an orange rim on transparency.
  Texture2D* icon = Texture2D::Create(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Doubling the coordinates puts the centre between pixels 7 and 8. Pixel (7, 7) gives 2 and
      // is yellow, (7, 1) gives 14 and is orange, and (7, 0) gives 16 and stays transparent.
      const int d = std::abs(2 * x - 15) + std::abs(2 * y - 15);
      icon->SetPixel32(x, y, d <= 11 ? Color32{255, 220, 40, 255} : d <= 15 ? Color32{255, 120, 0, 255} : Color32{});
    }
  }
  icon->Apply();
  SpriteAtlas* sprites = SpriteAtlas::Create("icons");
  Sprite* diamond = Sprite::Create(icon, Rect(0, 0, 16, 16));
  diamond->setName("diamond");
  sprites->Add(diamond);
  t->setSpriteAsset(sprites);
  ExpectPicture("rich_text");
}

TEST_F(TextPictureTest, EllipsisAndWrapping) {
  Screen::SetResolution(320, 120);
  Text* a = MakeRealText({0, 35}, {200, 30}, 20);
  // With wrapping on, the title would break into lines; off, it runs past the width of 200 and the
  // ellipsis has to cut it.
  a->setEnableWordWrapping(false);
  a->setOverflowMode(TextOverflowModes::Ellipsis);
  a->setText("A very long song title that does not fit");
  Text* b = MakeRealText({0, -20}, {200, 60}, 18);
  b->setAlignment(TextAlignmentOptions::Center);
  b->setText("The quick brown fox jumps over the lazy dog \xE3\x81\xA8\xE6\x97\xA5\xE6\x9C\xAC\xE3\x81\xAE\xE7\x8A\xAC");
  ExpectPicture("ellipsis_wrapping");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(TextTest, TemplatesSetTheFieldsAndWriteThemBack) {
  SceneTemplate* t = SceneTemplate::Parse(R"({"name": "Label", "rect": {"sizeDelta": [100, 20]}, "components": [
      {"type": "Text", "m_text": "aaaa bbbb", "m_fontAsset": "DejaVu Sans", "m_fontSize": 10,
       "m_textAlignment": "Center", "m_overflowMode": "Ellipsis", "m_enableWordWrapping": false, "m_Color": "#FF000080"}]})",
                                          "Label.json");
  SceneObject* o = t->Instantiate(canvas->transform());
  Text* text = o->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "aaaa bbbb");
  ASSERT_NE(text->font(), nullptr);
  EXPECT_EQ(text->font()->familyName(), "DejaVu Sans");
  EXPECT_EQ(text->alignment(), TextAlignmentOptions::Center);
  EXPECT_EQ(text->overflowMode(), TextOverflowModes::Ellipsis);
  EXPECT_FALSE(text->enableWordWrapping());
  // The last two hex digits of m_Color are the alpha: 80 is 128 of 255.
  EXPECT_FLOAT_EQ(text->alpha(), 128.0f / 255.0f);
  EXPECT_EQ(text->textInfo().lineCount(), 1);
  const std::string written = SceneTemplate::Write(o);
  EXPECT_NE(written.find("\"m_textAlignment\": \"Center\""), std::string::npos) << written;
  EXPECT_NE(written.find("\"m_fontAsset\": \"DejaVu Sans\""), std::string::npos) << written;
  // An unknown enum name is refused while parsing, before any object is made from the template.
  EXPECT_THROW(SceneTemplate::Parse(R"({"components": [{"type": "Text", "m_textAlignment": "Middle"}]})", "Bad.json"),
               System::Exception);
}

}  // namespace
}  // namespace Engine
