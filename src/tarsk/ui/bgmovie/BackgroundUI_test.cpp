/*
 * Checks the placing rules and the loading life cycle of a screen's own background, built from an
 * inline template. The fixture registers a wide and a standard movie; the parameterised test
 * compares positions, band and match mode per resolution, and the last test goes from movie to
 * still picture to destruction while counting references to the movie file.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/ui/bgmovie/testing/Placing.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/ui/bgmovie/BackgroundUI.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

namespace Tarsk {
namespace {

using ScreenMatchMode = Engine::CanvasScaler::ScreenMatchMode;
constexpr std::uint32_t kWide = 12, kStandard = 13;

class BackgroundUITest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({});
    MovieManager::SetRoot(LUMEVA_MOVIE_CONTENT);
    Engine::SceneObject::Create("MovieManager")->AddComponent<MovieManager>();
    Frames(1);
    // Both rows name the same file and differ only in ScreenType, so any difference in placing
    // comes from the row and not from the picture.
    auto standard = std::make_shared<MovieMstData_External>(kStandard, "Movie/Common/", "common_sea_blue");
    standard->ScreenType = MOVIE_SCREEN_TYPE::STANDARD;
    MovieManager::AddData(standard);
    MovieManager::AddData(std::make_shared<MovieMstData_External>(kWide, "Movie/Common/", "common_sea_blue"));
  }
  void TearDown() override {
    Engine::Audio::AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // A screen's background: root, still image, movie and blur band, as a screen's template holds it.
  BackgroundUI* Build() {
    // The band and the still image start inactive, so a band found active was switched on by the
    // code under test.
    static const char* kTemplate = R"({
      "name": "Screen", "rect": {},
      "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": [1920, 1080]},
        {"type": "Tarsk.BackgroundUI", "m_CanvasScaler": ".", "m_BgRootTransform": "BgRoot",
         "m_BgMoviePlayer": "BgRoot/BgMovie", "m_BgMoviePlayerTransform": "BgRoot/BgMovie",
         "m_MovieImage": "BgRoot/BgMovie", "m_BgImage": "BgRoot/BgImage", "m_BlurTransform": "BgRoot/Blur"}],
      "children": [{"name": "BgRoot", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [
          {"name": "BgImage", "active": false, "rect": {"sizeDelta": [1920, 1080]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
          {"name": "BgMovie", "rect": {"sizeDelta": [1920, 1080]},
           "components": [{"type": "CanvasRenderer"}, {"type": "RawImage"}, {"type": "Tarsk.MoviePlayer"}]},
          {"name": "Blur", "active": false, "rect": {"sizeDelta": [410, 1080]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]}]}]
    })";
    auto* t = Engine::SceneTemplate::Parse(kTemplate, "BackgroundUI test");
    auto* o = t->Instantiate();
    // The instance does not need its template after this point.
    Engine::Object::Destroy(t);
    return o->GetComponent<BackgroundUI>();
  }
};

using ::Testing::PlacingCase;

class BackgroundUIPlacingTest : public BackgroundUITest, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(BackgroundUIPlacingTest, MovieIsPlacedByItsOwnRules) {
  const auto& c = GetParam();
  Engine::Screen::SetResolution(c.width, c.height);
  auto* bg = Build();
  ASSERT_NE(bg, nullptr);
  // No case expects this mode, so a match proves that SetUpMoviePosition set the mode itself.
  bg->Scaler()->setScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
  // The frame lets the canvas take up the new resolution, because the placing reads the root's
  // width.
  Frames(1);
  bg->SetUpMoviePosition(c.movie);
  ::Testing::ExpectPlaced(c, bg->MovieTransform(), bg->BlurTransform(), bg->Scaler());
}

// Each case gives the screen size, the movie, its x, whether the band shows, the band's x and the
// match mode. For standard_4to3 the width is 1080 * 4 / 3 = 1440, so the band's x is 1440 - 1440 -
// 410 = -410. At exactly 16:9 a wide movie needs no band, as the rule asks for a wider screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundUIPlacingTest,
    ::testing::Values(PlacingCase{"standard_16to9", 1920, 1080, kStandard, -240, true, -890, ScreenMatchMode::Shrink},
                      PlacingCase{"standard_4to3", 1440, 1080, kStandard, -240, true, -410, ScreenMatchMode::Shrink},
                      // 1920 - the root's width (the canvas is 1920 wide when matching width) - 410
                      PlacingCase{"wide_2to1", 2160, 1080, kWide, 0, true, -410, ScreenMatchMode::Expand},
                      PlacingCase{"wide_16to9", 1920, 1080, kWide, 0, false, 0, ScreenMatchMode::Shrink}),
    ::Testing::PlacingName);

TEST_F(BackgroundUITest, ShowsAMovieOrAStillPictureAndReleasesTheMovie) {
  auto* bg = Build();
  ASSERT_NE(bg, nullptr);
  int loaded = 0;
  bg->LoadBgMovie(kWide, System::Action<>([&] { ++loaded; }));
  Frames(2);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(bg->MoviePlayer()->IsVisible());  // until it plays
  bg->PlayBgMovie();
  Frames(2);
  EXPECT_TRUE(bg->MoviePlayer()->IsPlaying());
  EXPECT_TRUE(bg->MoviePlayer()->IsVisible());
  // The loaded movie holds one reference to its file.
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Common/common_sea_blue"), 1);
  std::string asked;
  Lumeva::CommonBgMovieScene::SetHomeBgLoader([&](const std::string& name, System::Action<Engine::Sprite*> done) {
    asked = name;
    // Answers at once and without a sprite, so the callback must still be called and the count
    // reaches 2 with no frame in between.
    done.Call(nullptr);
  });
  bg->LoadBgImage("home_bg_day", System::Action<>([&] { ++loaded; }));
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(asked, "home_bg_day");
  EXPECT_TRUE(bg->BgImage()->sceneObject()->activeSelf());
  // Loading a still picture hides the movie object.
  EXPECT_FALSE(bg->MovieTransform()->sceneObject()->activeSelf());
  bg->LoadBgCharacterImage(101, System::Action<>([&] { ++loaded; }));
  EXPECT_EQ(loaded, 3);
  // Immediate destruction runs OnDestroy before the next line, and its Dispose gives up the file
  // reference.
  Engine::Object::DestroyImmediate(bg->sceneObject());
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Common/common_sea_blue"), 0);
}

}  // namespace
}  // namespace Tarsk
