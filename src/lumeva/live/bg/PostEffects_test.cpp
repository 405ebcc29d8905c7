#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"
#include "lumeva/live/bg/PostColorGradingEffect.h"
#include "lumeva/live/bg/PostStarEffect.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {
namespace {

using Engine::Color;
using Engine::Vector4;

constexpr float kStep = 100.0f / 255.0f;  // a brightness of +-100 in levels

void ExpectLevels(const PostColorGradingEffect::Levels& l, Vector4 in, Vector4 out, int channel) {
  EXPECT_NEAR(l.in[channel].x, in.x, 1e-5f) << "input black " << channel;
  EXPECT_NEAR(l.in[channel].y, in.y, 1e-5f) << "gamma " << channel;
  EXPECT_NEAR(l.in[channel].z, in.z, 1e-5f) << "input white " << channel;
  EXPECT_NEAR(l.out[channel].x, out.x, 1e-5f) << "output black " << channel;
  EXPECT_NEAR(l.out[channel].z, out.z, 1e-5f) << "output white " << channel;
}

TEST(PostColorGradingLevels, EachRangeMovesItsLevels) {
  const Color neutral{1, 1, 1, 0.5f};
  struct Case {
    const char* name;
    Color shadows, midtones, hilights;
    Vector4 in[3], out[3];
  };
  const float m = kStep * 0.4f / 100.0f;
  const Case cases[] = {
      {"neutral", neutral, neutral, neutral, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
      // Grey carries no hue: only the brightness counts.
      {"grey neutral", {0.4f, 0.4f, 0.4f, 0.5f}, neutral, neutral, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}},
       {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
      {"dark shadows", {1, 1, 1, 0}, neutral, neutral, {{kStep, 1, 1, 0}, {kStep, 1, 1, 0}, {kStep, 1, 1, 0}},
       {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
      {"bright shadows", {1, 1, 1, 1}, neutral, neutral, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}},
       {{kStep, 1, 1, 0}, {kStep, 1, 1, 0}, {kStep, 1, 1, 0}}},
      {"bright highlights", neutral, neutral, {1, 1, 1, 1}, {{0, 1, 1 - kStep, 0}, {0, 1, 1 - kStep, 0}, {0, 1, 1 - kStep, 0}},
       {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
      {"dark highlights", neutral, neutral, {1, 1, 1, 0}, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}},
       {{0, 1, 1 - kStep, 0}, {0, 1, 1 - kStep, 0}, {0, 1, 1 - kStep, 0}}},
      {"bright midtones", neutral, {1, 1, 1, 1}, neutral, {{0, 1 + m, 1, 0}, {0, 1 + m, 1, 0}, {0, 1 + m, 1, 0}},
       {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
      // Red shadows: the tint (0.4, 0, 0) x 0.3 lifts red's output black and the others' input black.
      {"red shadows", {1, 0, 0, 0.5f}, neutral, neutral, {{0, 1, 1, 0}, {0.12f, 1, 1, 0}, {0.12f, 1, 1, 0}},
       {{0.12f, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
      // Blue highlights: blue's input white falls, the others' output white.
      {"blue highlights", neutral, neutral, {0, 0, 1, 0.5f}, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 0.88f, 0}},
       {{0, 1, 0.88f, 0}, {0, 1, 0.88f, 0}, {0, 1, 1, 0}}},
      // Green midtones: t = 0.4 x 2.55 = 1.02; green's gamma rises by 0.4 t, the others' fall by 0.3 t.
      {"green midtones", neutral, {0, 1, 0, 0.5f}, neutral, {{0, 1 - 0.306f, 1, 0}, {0, 1 + 0.408f, 1, 0}, {0, 1 - 0.306f, 1, 0}},
       {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto l = PostColorGradingEffect::ComputeLevels(c.shadows, c.midtones, c.hilights);
    for (int ch = 0; ch < 3; ++ch) ExpectLevels(l, c.in[ch], c.out[ch], ch);
  }
}

class PostEffectTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Screen::SetResolution(64, 48);
    Tarsk::MngSaveData::OptionSaveData().OptionData().IsLiveModeLight(0);
    canvas = Engine::SceneObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
  }
  Engine::Image* Rect(Engine::Vector2 pos, Engine::Vector2 size, Color color) {
    auto* o = Engine::SceneObject::CreateUI("Rect");
    o->transform()->SetParent(canvas->transform(), false);
    auto* rt = static_cast<Engine::RectTransform*>(o->transform());
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    auto* image = o->AddComponent<Engine::Image>();
    image->setColor(color);
    return image;
  }
  Engine::Color32 Pixel(int x, int y) {
    Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
    return rt->GetPixel32(x, y);
  }
  Engine::Canvas* canvas = nullptr;
};

// The grading follows its colours from frame to frame and lets the picture be when switched off.
TEST_F(PostEffectTest, TheGradingFollowsItsColoursEveryFrame) {
  Rect({0, 0}, {64, 48}, Color(0.5f, 0.5f, 0.5f, 1));
  Engine::Image* layer = Rect({0, 0}, {64, 48}, Color::white());
  auto* grading = layer->sceneObject()->AddComponent<PostColorGradingEffect>();
  grading->SetColor({1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});
  Frames(1);
  EXPECT_EQ(Pixel(32, 24), (Engine::Color32{128, 128, 128, 255}));
  grading->SetColor({1, 1, 1, 0}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});  // darker shadows
  Frames(1);
  const Engine::Color32 dark = Pixel(32, 24);
  EXPECT_LT(dark.r, 128);
  EXPECT_EQ(dark.r, dark.b);
  grading->SetColor({1, 0, 0, 0.5f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});  // red shadows
  Frames(1);
  const Engine::Color32 red = Pixel(32, 24);
  EXPECT_GT(red.r, red.g);
  grading->setEnabled(false);
  Frames(1);
  EXPECT_EQ(Pixel(32, 24), (Engine::Color32{128, 128, 128, 255}));
  grading->setEnabled(true);
  Frames(1);
  EXPECT_EQ(Pixel(32, 24), red);
}

// A white spot behind the star streaks: light runs out along the diagonals, not along the axes,
// and a step per diagonal (display load 1) reaches less far than four.
TEST_F(PostEffectTest, StarStreaksRunAlongTheDiagonalsOfTheBrightParts) {
  Engine::Screen::SetResolution(256, 256);
  Rect({0, 0}, {256, 256}, Color(0.1f, 0.1f, 0.1f, 1));
  Rect({0, 0}, {8, 8}, Color::white());
  auto Streaks = [&](int option) {
    Tarsk::MngSaveData::OptionSaveData().OptionData().IsLiveModeLight(option);
    auto* o = Engine::SceneObject::CreateUI("Star");
    o->transform()->SetParent(canvas->transform(), false);
    auto* rt = static_cast<Engine::RectTransform*>(o->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    o->AddComponent<Engine::RawImage>();
    auto* star = o->AddComponent<PostStarEffect>();
    Frames(3);
    EXPECT_TRUE(star->IsInit());
    return star;
  };
  PostStarEffect* full = Streaks(0);
  Engine::RenderTexture* s = full->Streaks();
  ASSERT_EQ(s->width(), 128);
  ASSERT_EQ(full->Luminance()->width(), 64);
  // The spot is at the centre (64, 64) of the half-size picture.
  EXPECT_GT(s->GetPixel32(64 + 12, 64 + 12).r, 0);
  EXPECT_GT(s->GetPixel32(64 - 12, 64 + 12).r, 0);
  EXPECT_GT(s->GetPixel32(64 + 12, 64 - 12).r, 0);
  EXPECT_GT(s->GetPixel32(64 - 12, 64 - 12).r, 0);
  EXPECT_EQ(s->GetPixel32(64 + 16, 64).r, 0);
  EXPECT_EQ(s->GetPixel32(64, 64 - 16).r, 0);
  const int farFull = s->GetPixel32(64 + 20, 64 + 20).r;
  EXPECT_GT(farFull, 0);
  // The streaks show over the stage: additively, brighter than the dark floor there.
  EXPECT_GT(Pixel(128 + 40, 128 + 40).r, 26);
  Engine::Object::Destroy(full->sceneObject());
  Frames(1);
  PostStarEffect* light = Streaks(1);
  EXPECT_EQ(light->Steps(), 1);
  EXPECT_EQ(light->Streaks()->GetPixel32(64 + 20, 64 + 20).r, 0);
  // The picture is taken once: the spot's going changes nothing until a reset takes it again.
  Engine::Object::Destroy(light->sceneObject());
  PostStarEffect* again = Streaks(0);
  canvas->transform()->GetChild(1)->sceneObject()->SetActive(false);
  Frames(2);
  EXPECT_GT(again->Streaks()->GetPixel32(64 + 12, 64 + 12).r, 0);
  again->ResetFlag();
  Frames(3);
  EXPECT_TRUE(again->IsInit());
  EXPECT_EQ(again->Streaks()->GetPixel32(64 + 12, 64 + 12).r, 0);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
