// Colour blending into sprite renderers, the shader parameter writers, the group material
// table with its fallback, and the fixed and master-row colours.
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/decor/ColorControllers.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/ui/decor/ShaderParameterWriters.h"

namespace {

using Engine::Color;
using Engine::Vector4;

// Compares each channel with a small tolerance, because blended and divided values need not be
// exact floats.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}
void ExpectVector(Vector4 actual, Vector4 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
  EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

class ColorsTest : public Testing::ControlsTest {};

struct BlendCase {
  float value;
  Color expected;
};
// Adds a BlendCase parameter to the scene fixture, so the test below runs once per listed value
// with a fresh scene.
class ColorBlendTest : public ColorsTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(ColorBlendTest, TintsEveryRendererOfEveryEffectEachFrame) {
  // From a template: the effect list and renderers are component fields.
  auto* o = Engine::SceneTemplate::Parse(
                R"({"name":"Root","components":[{"type":"ColorController","effects":["Tint"],)"
                R"("startColor":[0,0,0,0.5],"endColor":[1,1,1,1]}],"children":[)"
                R"({"name":"Tint","components":[{"type":"SpriteRendererColorController","renderers":["A","B"]}]},)"
                R"({"name":"A","components":[{"type":"SpriteRenderer"}]},{"name":"B","components":[{"type":"SpriteRenderer"}]}]})",
                "colors")
                ->Instantiate(nullptr);
  auto* controller = o->GetComponent<Tarsk::ColorController>();
  ASSERT_NE(controller, nullptr);
  // The template leaves the factor at its default; setting it here before the frame lets Update
  // blend with the case's value.
  controller->setValue(GetParam().value);
  Frames();
  // Both renderers hang on the same effect, so checking A and B shows that the colour reaches the
  // whole list and not just its first entry.
  for (const char* name : {"A", "B"})
    ExpectColor(o->transform()->Find(name)->sceneObject()->GetComponent<Engine::SpriteRenderer>()->color(),
                GetParam().expected);
}

// At 0.5 the alpha runs from 0.5 to 1 and gives 0.5 + 0.5 * 0.5 = 0.75, while the colour channels
// give 0.5. The factors -2 and 3 lie outside the range and must land on the start and end colours.
INSTANTIATE_TEST_SUITE_P(Values, ColorBlendTest,
                         ::testing::Values(BlendCase{0.5f, {0.5f, 0.5f, 0.5f, 0.75f}}, BlendCase{-2.0f, {0, 0, 0, 0.5f}},
                                           BlendCase{3.0f, {1, 1, 1, 1}}, BlendCase{0.0f, {0, 0, 0, 0.5f}}));

TEST_F(ColorsTest, EffectsGoneOrMissingAreSkipped) {
  auto* o = Engine::SceneObject::Create("Root");
  auto* controller = o->AddComponent<Tarsk::ColorController>();
  auto* effectObject = Engine::SceneObject::Create("Effect");
  auto* effect = effectObject->AddComponent<Tarsk::SpriteRendererColorController>();
  auto* renderer = Engine::SceneObject::Create("R")->AddComponent<Engine::SpriteRenderer>();
  // A null sits in the renderer list and another in the effect list, in front of the live effect,
  // so a loop that stopped at the first null would leave the renderer untinted.
  effect->setRenderers({renderer, nullptr});
  controller->setEffects({nullptr, effect});
  controller->SetColor(Color::black(), Color::black());
  Frames();
  ExpectColor(renderer->color(), Color::black());
  // Only the effect's object goes; the renderer lives on an object of its own and can still be
  // read afterwards.
  Engine::Object::DestroyImmediate(effectObject);
  controller->SetColor(Color::white(), Color::white());
  Frames();
  // Still black: the white was blended, but no live effect was left to carry it to the renderer.
  ExpectColor(renderer->color(), Color::black());
}

TEST_F(ColorsTest, SpriteRectOfTheTextureOrTheWholeTexture) {
  auto* texture = Engine::Texture2D::Create(200, 100);
  struct Case {
    Engine::Rect rect;
    // Origin and size are divided by the texture's size: {50, 25, 100, 50} on 200 x 100 gives
    // 50/200, 25/100, 100/200 and 50/100. The one-pixel-wide rect gives 1/200 = 0.005.
    Vector4 expected;
  } cases[] = {{{0, 0, 200, 100}, {0, 0, 1, 1}}, {{50, 25, 100, 50}, {0.25f, 0.25f, 0.5f, 0.5f}}, {{0, 0, 1, 100}, {0, 0, 0.005f, 1}}};
  for (const auto& c : cases) ExpectVector(Tarsk::SpriteRectVector(*Engine::Sprite::Create(texture, c.rect)), c.expected);
}

TEST_F(ColorsTest, SpriteRectIsWrittenOnlyWithASprite) {
  auto* image = MakeImage("Memoria", canvas->transform(), {0, 0, 100, 100});
  auto* material = Engine::Material::Create("m");
  image->setMaterial(material);
  image->sceneObject()->AddComponent<Tarsk::MemoriaSpriteRectUtil>();
  Frames();
  // The image has no sprite, so the property must be absent rather than present with zeros.
  EXPECT_FALSE(material->HasProperty("_SpriteRect"));

  auto* other = MakeImage("Memoria2", canvas->transform(), {0, 0, 100, 100});
  // The same material is used again. It was just shown to lack the property, so the value read
  // below can only come from this second image.
  other->setMaterial(material);
  other->setSprite(Engine::Sprite::Create(Engine::Texture2D::Create(64, 64), {0, 32, 32, 32}));
  other->sceneObject()->AddComponent<Tarsk::MemoriaSpriteRectUtil>();
  Frames();
  // The rect {0, 32, 32, 32} on a 64 x 64 texture gives 32/64 = 0.5 for y, width and height.
  ExpectVector(material->GetVector("_SpriteRect"), {0, 0.5f, 0.5f, 0.5f});
}

TEST_F(ColorsTest, AtlasUVGoesToTheImagesOwnMaterialCopy) {
  auto* shared = Engine::Material::Create("shared");
  auto* image = MakeImage("Atlas", canvas->transform(), {0, 0, 100, 50});
  image->setMaterial(shared);
  // With the pivot in the centre, the 100 x 50 image's own rect starts at (-50, -25), which
  // _ImageRect is expected to hold below.
  Rt(image)->setPivot({0.5f, 0.5f});
  image->sceneObject()->AddComponent<Lumeva::InjectSpriteAtlasUV>();
  Frames();
  // The material has already been replaced by a copy although there is no sprite to write yet.
  ASSERT_NE(image->material(), shared);
  EXPECT_FALSE(image->material()->HasProperty("_UVRect"));  // no sprite yet

  image->setSprite(Engine::Sprite::Create(Engine::Texture2D::Create(100, 100), {25, 50, 50, 50}));
  Frames();
  // _UVRect holds two corners, not origin and size: x runs from 25/100 to (25 + 50)/100, and y
  // from 50/100 to (50 + 50)/100.
  ExpectVector(image->material()->GetVector("_UVRect"), {0.25f, 0.5f, 0.75f, 1.0f});
  ExpectVector(image->material()->GetVector("_ImageRect"), {-50, -25, 100, 50});
  // The shared material stays untouched, so other images that use it would not pick up this
  // sprite's rect.
  EXPECT_FALSE(shared->HasProperty("_UVRect"));
}

TEST_F(ColorsTest, SpriteRectFallsBackToTheSpriteRenderer) {
  auto* object = Engine::SceneObject::Create("MemoriaSprite");
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  auto* material = Engine::Material::Create("m");
  renderer->setMaterial(material);
  renderer->setSprite(Engine::Sprite::Create(Engine::Texture2D::Create(64, 64), {32, 0, 32, 16}));
  // An image without a sprite on the same object leaves the renderer's sprite to be used.
  auto* image = object->AddComponent<Engine::Image>();
  auto* imageMaterial = Engine::Material::Create("image");
  image->setMaterial(imageMaterial);
  // Added last, when the image and the renderer are both in place with their materials.
  object->AddComponent<Tarsk::MemoriaSpriteRectUtil>();
  Frames();
  // The renderer's rect {32, 0, 32, 16} on 64 x 64 gives 0.5, 0, 0.5 and 16/64 = 0.25. The write
  // goes to the material of the component that supplied the sprite.
  ExpectVector(material->GetVector("_SpriteRect"), {0.5f, 0, 0.5f, 0.25f});
  EXPECT_FALSE(imageMaterial->HasProperty("_SpriteRect"));
}

TEST_F(ColorsTest, SpriteRendererAtlasUVGoesToItsOwnCopyOnce) {
  auto* shared = Engine::Material::Create("shared");
  auto* sprite = Engine::Sprite::Create(Engine::Texture2D::Create(100, 100), {25, 50, 50, 50});
  auto* object = Engine::SceneObject::Create("AtlasSprite");
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->setMaterial(shared);
  renderer->setSprite(sprite);
  // No frame runs before the checks below, so the copy and its value must be made while the
  // component is added. That is why the material and the sprite are set first.
  object->AddComponent<Lumeva::InjectSpriteRendererSpriteAtlasUV>();
  ASSERT_NE(renderer->material(), shared);
  ExpectVector(renderer->material()->GetVector("_UVRect"), {0.25f, 0.5f, 0.75f, 1.0f});
  EXPECT_FALSE(shared->HasProperty("_UVRect"));
  // Written once: a later sprite is not followed.
  renderer->setSprite(Engine::Sprite::Create(Engine::Texture2D::Create(100, 100), {0, 0, 10, 10}));
  Frames();
  // Following the new sprite would have given {0, 0, 0.1, 0.1}.
  ExpectVector(renderer->material()->GetVector("_UVRect"), {0.25f, 0.5f, 0.75f, 1.0f});

  // Without a material or a sprite: a fresh material of its own, nothing written.
  auto* bare = Engine::SceneObject::Create("Bare");
  auto* bareRenderer = bare->AddComponent<Engine::SpriteRenderer>();
  bare->AddComponent<Lumeva::InjectSpriteRendererSpriteAtlasUV>();
  ASSERT_NE(bareRenderer->material(), nullptr);
  EXPECT_FALSE(bareRenderer->material()->HasProperty("_UVRect"));
  // Without a renderer nothing happens.
  EXPECT_NO_THROW(Engine::SceneObject::Create("None")->AddComponent<Lumeva::InjectSpriteRendererSpriteAtlasUV>());
}

// The expected height is 4/3 divided by the screen's aspect, and y is (height - 1) / 2. For 1920 x
// 1080 that is 1440/1920 = 0.75 and y = -0.125; 1440 x 1080 is exactly 4:3 and gives the whole
// rect. A zero width also gives the whole rect.
TEST_F(ColorsTest, GlobalRectMaskByAspect) {
  struct Case {
    float w, h;
    Vector4 expected;
  } cases[] = {{1920, 1080, {0, -0.125f, 1, 0.75f}}, {1440, 1080, {0, 0, 1, 1}}, {1080, 2340, {0, (2.888889f - 1) / 2, 1, 2.888889f}},
               {0, 1080, {0, 0, 1, 1}}};
  for (const auto& c : cases) ExpectVector(Tarsk::GlobalRectMask::MaskVector(c.w, c.h), c.expected);

  Engine::Screen::SetResolution(1920, 1080);
  // The global vector outlives single objects, so it is cleared first; a value left from elsewhere
  // cannot satisfy the check.
  Engine::Shader::SetGlobalVector(Tarsk::GlobalRectMask::kPropertyName, {});
  auto* mask = canvas->sceneObject()->AddComponent<Tarsk::GlobalRectMask>();
  Frames();
  mask->SetGlobalRectMask();
  ExpectVector(Engine::Shader::GetGlobalVector(Tarsk::GlobalRectMask::kPropertyName), {0, -0.125f, 1, 0.75f});
}

TEST_F(ColorsTest, GlitchValuesAreWrittenEveryFrame) {
  auto* material = Engine::Material::Create("glitch");
  auto* glitch = Engine::SceneObject::Create("G")->AddComponent<Tarsk::GlitchShaderController>();
  Frames();  // without a material nothing happens
  glitch->setMaterial(material);
  Frames();
  // These five values are the component's defaults, written in the first frame after the material
  // is set.
  EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.75f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Scale"), 1.0f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Viggnet"), 1.25f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Offset"), 0.0f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Glitch"), 0.0f);
  // Changed after values were already written once, so the new numbers show that the write
  // repeats. The flag reaches the shader as a float, 0 or 1.
  glitch->setGlitch(true);
  glitch->setStrength(0.2f);
  Frames();
  EXPECT_FLOAT_EQ(material->GetFloat("_Glitch"), 1.0f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.2f);
}

TEST_F(ColorsTest, GroupMaterialFallsBackToNone) {
  using Tarsk::BAND_CATEGORY;
  auto* table = Lumeva::GroupMaterialTable::Create();
  auto* none = Engine::Material::Create("none");
  auto* truv = Engine::Material::Create("truv");
  auto* plomre = Engine::Material::Create("plomre");
  table->Set(BAND_CATEGORY::TRUV, truv);
  table->Set(BAND_CATEGORY::NONE, none);
  // PLOMRE is set twice on purpose: the second Set must replace the first, so the lookup returns
  // plomre and not truv.
  table->Set(BAND_CATEGORY::PLOMRE, truv);
  table->Set(BAND_CATEGORY::PLOMRE, plomre);
  struct Case {
    BAND_CATEGORY category;
    Engine::Material* expected;
  } cases[] = {{BAND_CATEGORY::TRUV, truv}, {BAND_CATEGORY::PLOMRE, plomre}, {BAND_CATEGORY::OSKREL, none}, {BAND_CATEGORY::NONE, none}};
  for (const auto& c : cases) EXPECT_EQ(table->GetMaterial(c.category), c.expected) << static_cast<int>(c.category);
  // An empty table has no NONE entry to fall back to either, so the result is null.
  EXPECT_EQ(Lumeva::GroupMaterialTable::Create()->GetMaterial(BAND_CATEGORY::TRUV), nullptr);

  auto* o = Engine::SceneTemplate::Parse(
                R"({"name":"G","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"},)"
                R"({"type":"Lumeva.UI.GroupMaterialImage","m_image":"."}]})",
                "group")
                ->Instantiate(canvas->transform());
  auto* groupImage = o->GetComponent<Lumeva::UI::GroupMaterialImage>();
  groupImage->SetMateial(BAND_CATEGORY::TRUV);  // no table: nothing
  EXPECT_EQ(o->GetComponent<Engine::Image>()->material(), nullptr);
  groupImage->SetTable(table);
  // ULVENA has no entry, so the image receives the NONE material; this also shows that the
  // component uses the table's fallback.
  groupImage->SetMateial(BAND_CATEGORY::ULVENA);
  EXPECT_EQ(o->GetComponent<Engine::Image>()->material(), none);
}

TEST_F(ColorsTest, FixedColoursByLevelAndType) {
  using Lumeva::LumevaColorUtil;
  using Tarsk::CARD_TYPE;
  using Tarsk::LIVE_LEVEL;
  // Splits 0xRRGGBB into channels; the shift binds tighter than the mask. 0x52c5d9 gives 82/255,
  // 197/255 and 217/255, with alpha 1.
  const auto hex = [](int v) { return Color((v >> 16 & 255) / 255.0f, (v >> 8 & 255) / 255.0f, (v & 255) / 255.0f, 1); };
  // NONE is expected to share NORMAL's colour.
  const std::pair<LIVE_LEVEL, int> levels[] = {{LIVE_LEVEL::NONE, 0x52c5d9},   {LIVE_LEVEL::NORMAL, 0x52c5d9},
                                               {LIVE_LEVEL::HARD, 0x69d05d},   {LIVE_LEVEL::EXPERT, 0xffae12},
                                               {LIVE_LEVEL::MASTER, 0xc771e8}};
  for (const auto& [level, v] : levels) ExpectColor(LumevaColorUtil::ToColor(level), hex(v));
  // NONE and SKILL are both expected to give the same colour as SMILE.
  const std::pair<CARD_TYPE, int> types[] = {{CARD_TYPE::NONE, 0xfb6161}, {CARD_TYPE::SMILE, 0xfb6161},
                                             {CARD_TYPE::PURE, 0x52c123}, {CARD_TYPE::COOL, 0x4b71f7},
                                             {CARD_TYPE::SKILL, 0xfb6161}};
  for (const auto& [type, v] : types) ExpectColor(LumevaColorUtil::ToColor(type), hex(v));
}

TEST_F(ColorsTest, GroupColoursFromTheMasterRows) {
  using Lumeva::LumevaColorUtil;
  using Tarsk::BAND_CATEGORY;
  // The group rows below refer to release label 1, so that label is loaded before them.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
      "id,name,category,image_color,recommend_list_text_color,sort_priority,master_release_label_id\n"
      "1,Lumina,TRUV,FF6FA8,D0306F,1,1\n"
      "2,Starlit,PLOMRE,zz,,2,1\n"));
  // FF6FA8 splits into FF, 6F and A8, so red is 255/255 = 1.
  ExpectColor(LumevaColorUtil::ToMstColor(BAND_CATEGORY::TRUV), {1.0f, 0x6f / 255.0f, 0xa8 / 255.0f, 1});
  ExpectColor(LumevaColorUtil::ToMstTextColor(BAND_CATEGORY::TRUV), {0xd0 / 255.0f, 0x30 / 255.0f, 0x6f / 255.0f, 1});
  // The PLOMRE row exists, but "zz" is no hex colour and its text colour is empty; both must come
  // out black, the same as for a group without a row.
  ExpectColor(LumevaColorUtil::ToMstColor(BAND_CATEGORY::PLOMRE), Color::black());
  ExpectColor(LumevaColorUtil::ToMstTextColor(BAND_CATEGORY::PLOMRE), Color::black());
  ExpectColor(LumevaColorUtil::ToMstColor(BAND_CATEGORY::OSKREL), Color::black());  // no row
}

}  // namespace
