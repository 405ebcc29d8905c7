/*
 * Runs the static fade calls against the "Fade" template and checks the alpha, whether the layer
 * is shown and how often each caller is told of the end. Without MakeFade no fade object exists,
 * which is itself a case under test. The picture tests at the end draw a half-finished fade at
 * three screen sizes and compare it with stored images.
 */
#include "tarsk/ui/anim/Fade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/anim/testing/AnimTestSupport.h"

namespace {

using Tarsk::Fade;

class FadeTest : public Testing::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    Testing::UseAnimTemplates();
  }
  void MakeFade() {
    Engine::SceneTemplate::Load("Fade")->Instantiate();
    Frames(1);
    ASSERT_NE(Fade::Instance(), nullptr);
  }
};

// Four of the six calls take a callback, hence 4; Skip and Clear must merely do nothing without an
// object.
TEST_F(FadeTest, WithoutAFadeObjectEveryCallCompletesAtOnce) {
  int n = 0;
  Fade::FadeOut(Count(n));
  Fade::FadeIn(Fade::FadeColor::Black, Count(n));
  Fade::ForceFadeOut(Count(n));
  Fade::FadeInImmediate(Count(n));
  Fade::Skip();
  Fade::Clear();
  EXPECT_EQ(n, 4);
}

TEST_F(FadeTest, FadeOutCoversAndFadeInHides) {
  MakeFade();
  EXPECT_FALSE(Fade::IsShown());
  int out = 0;
  Fade::FadeOut(Fade::FadeColor::White, Count(out));
  EXPECT_TRUE(Fade::IsShown());
  Frames(12);  // 0.2 s of 0.4
  EXPECT_GT(Fade::Alpha(), 0.2f);
  EXPECT_LT(Fade::Alpha(), 0.8f);
  EXPECT_EQ(out, 0);
  // 32 frames are about 0.53 s, past the 0.4 s fade, yet the layer stays shown because a fade out
  // ends covered.
  Frames(20);
  EXPECT_EQ(out, 1);
  EXPECT_FLOAT_EQ(Fade::Alpha(), 1.0f);
  EXPECT_TRUE(Fade::IsShown());
  // Already covered: completes at once without replaying.
  Fade::FadeOut(Count(out));
  EXPECT_EQ(out, 2);
  EXPECT_FLOAT_EQ(Fade::Alpha(), 1.0f);
  int in = 0;
  Fade::FadeIn(Count(in));
  Frames(30);
  EXPECT_EQ(in, 1);
  EXPECT_FALSE(Fade::IsShown());
  // Already transparent.
  Fade::FadeIn(Count(in));
  EXPECT_EQ(in, 2);
  EXPECT_FALSE(Fade::IsShown());
}

TEST_F(FadeTest, ForcedFadeReplaysAndImmediateCoversAtOnce) {
  MakeFade();
  int n = 0;
  Fade::FadeOutImmediate(Fade::FadeColor::White, Count(n));
  EXPECT_FLOAT_EQ(Fade::Alpha(), 1.0f);
  Frames(1);
  EXPECT_EQ(n, 1);
  // The screen is already covered, so an unforced call would complete here without moving the
  // alpha; the forced one starts over.
  Fade::ForceFadeOut(Count(n));
  EXPECT_FLOAT_EQ(Fade::Alpha(), 0.0f) << "replays from transparent";
  Frames(30);
  EXPECT_EQ(n, 2);
  // A colour change keeps the opacity.
  Fade::FadeOut(Fade::FadeColor::Black, Count(n));
  EXPECT_EQ(n, 3);
  EXPECT_FLOAT_EQ(Fade::Alpha(), 1.0f);
  Fade::Clear();
  EXPECT_FALSE(Fade::IsShown());
  EXPECT_FLOAT_EQ(Fade::Alpha(), 0.0f);
}

TEST_F(FadeTest, InterruptedFadeHandsOverAndSecondObjectGoesAway) {
  MakeFade();
  Fade* first = Fade::Instance();
  Engine::SceneTemplate::Load("Fade")->Instantiate();
  Frames(1);
  EXPECT_EQ(Fade::Instance(), first);
  int out = 0, in = 0;
  float alphaSeenByTheFirstCaller = -1.0f;
  Fade::FadeOut(System::Action<>([&] {
    ++out;
    alphaSeenByTheFirstCaller = Fade::Alpha();
  }));
  // Six frames are 0.1 s of 0.4, so the fade out is about a quarter done when the fade in takes
  // over. The alpha then jumps to 1 instead of going on from there.
  Frames(6);
  Fade::FadeIn(Count(in));
  EXPECT_FLOAT_EQ(Fade::Alpha(), 1.0f) << "a fade in always starts covered";
  // The interrupted fade is not awaited, but its caller hears of its end once, when the fade
  // that took over has begun; the tween's end then completes only the running fade.
  EXPECT_EQ(out, 1);
  EXPECT_FLOAT_EQ(alphaSeenByTheFirstCaller, 1.0f);
  Frames(30);
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 1);
  // Clear drops what waited on the running fade.
  Fade::FadeOut(Count(out));
  // Clear forgets the callback without running it, so the count stays at 1 though 30 frames would
  // have finished the fade.
  Fade::Clear();
  Frames(30);
  EXPECT_EQ(out, 1);
}

}  // namespace

namespace {

struct ScreenSize {
  const char* name;
  int width, height;
};

class FadePictureTest : public FadeTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(FadePictureTest, HalfwayFadeToBlackDimsTheWholeScreen) {
  const auto size = GetParam();
  Engine::Screen::SetResolution(size.width, size.height);
  Testing::MakeBackdrop();
  MakeFade();
  Fade::FadeOut(Fade::FadeColor::Black, nullptr);
  Frames(12);  // 0.2 s of 0.4
  EXPECT_GT(Fade::Alpha(), 0.25f);
  EXPECT_LT(Fade::Alpha(), 0.75f);
  // The pixel checked below lies 31% of the width left of the centre: for 1920x1080 that is 960 -
  // 595 = 365 across, 540 down. White under a half-opaque black comes to about 128, which leaves
  // room below the limit of 160.
  Engine::Texture2D* picture = Testing::DrawnFrame();
  // Every pixel is dimmed: none keeps the backdrop's full white.
  EXPECT_LT(picture->GetPixel32(size.width / 2 - size.width * 31 / 100, size.height / 2).r, 160);
  EXPECT_TRUE(Testing::MatchesPicture(std::string("fade_half_") + size.name, picture));
}

// The names come out as W1920, Tall and W1440. Test names must be unique, so another size of an
// equal width needs a different naming rule.
INSTANTIATE_TEST_SUITE_P(Screens, FadePictureTest,
                         ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"tall_2340x1080", 2340, 1080},
                                           ScreenSize{"4x3_1440x1080", 1440, 1080}),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 4) == "tall" ? std::string("Tall") : std::string("W") + std::to_string(info.param.width); });

}  // namespace
