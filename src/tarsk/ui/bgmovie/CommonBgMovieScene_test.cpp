// The common background scene from its shipped template: loading once, playing by key over the
// movie player, stopping, still pictures, placing the home movie per screen aspect, and its
// pictures at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080 (tall).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "tarsk/ui/bgmovie/testing/Placing.h"
#include "PictureTesting.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/RoutineManager.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

namespace Lumeva {
namespace {

namespace fs = std::filesystem;
using Tarsk::MovieManager;
using Tarsk::MovieMstData_External;
using ScreenMatchMode = Engine::CanvasScaler::ScreenMatchMode;

// The ids 12 and 11 also stand as plain numbers in the key table text written by SetUp, so
// changing one here means changing it there too. kMissingFile has a row, but the tests expect its
// movie never to start.
constexpr std::uint32_t kWide = 12, kStandard = 13, kMissingFile = 11;

class BgMovieTest : public ::Testing::EngineTest {
 protected:
  // The order matters: the movie root is set before the MovieManager component exists, and the
  // component gets one frame before rows are added to it. The movie, key and scene tables are all
  // filled before a test can call Create or Play.
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({});
    const fs::path art = fs::path(Engine::Application::resourcesPath()) / "UI" / "Art";
    fs::create_directories(art);
    // copy_file without options throws when the target exists or the source is a folder, so the
    // art folder must be flat and the destination must not hold these names yet.
    for (const auto& f : fs::directory_iterator(LUMEVA_UI_ART)) fs::copy_file(f.path(), art / f.path().filename());
    MovieManager::SetRoot(LUMEVA_MOVIE_CONTENT);
    Engine::SceneObject::Create("MovieManager")->AddComponent<MovieManager>();
    Frames(1);
    // The two rows name the same file and differ only in ScreenType, so a difference in placing
    // between them comes from the type and not from the movie.
    auto standard = std::make_shared<MovieMstData_External>(kStandard, "Movie/Common/", "common_sea_blue");
    standard->ScreenType = Tarsk::MOVIE_SCREEN_TYPE::STANDARD;
    auto wide = std::make_shared<MovieMstData_External>(kWide, "Movie/Common/", "common_sea_blue");
    wide->ScreenType = Tarsk::MOVIE_SCREEN_TYPE::WIDE;
    MovieManager::AddData(wide);
    MovieManager::AddData(standard);
    MovieManager::AddData(std::make_shared<MovieMstData_External>(kMissingFile, "Movie/Common/", "common_sea_dark"));
    // A failed ASSERT leaves SetUp here, before the scenes are registered, and gtest then skips
    // the test body but still runs TearDown.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MovieKeyMstTable>(
        "key,master_movie_id,master_release_label_id\nCommon_DeckEdit,12,1\nCommon_HomePreset,11,1\n"));
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_SCENE_TEMPLATES);
    Tarsk::SceneController::Init();
  }
  // Takes things down in the reverse order of SetUp: the scene first, with one frame to finish,
  // then audio, then the base fixture. A test may already have called Destroy itself, so this
  // second call has to work without an instance.
  void TearDown() override {
    CommonBgMovieScene::Destroy();
    Frames(1);
    Engine::Audio::AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // Create finishes in later frames, hence the three frames before Instance is read. The result is
  // null if loading failed, so callers that use the pointer check it first.
  CommonBgMovieScene* Created() {
    CommonBgMovieScene::Create(nullptr);
    Frames(3);
    return CommonBgMovieScene::Instance();
  }
  // Plays a movie and lets it show its first picture.
  void PlayAndShow(std::uint32_t id) {
    CommonBgMovieScene::Play(id);
    Frames(2);
  }
};

TEST_F(BgMovieTest, CreateLoadsOnceAndCallsEveryWaiterInOrder) {
  std::string calls;
  // All three calls are made before a frame runs, so they wait on one load. The letter is captured
  // by value because c changes with each pass, and calls by reference so that the order adds up in
  // one string.
  for (const char* c : {"a", "b", "c"}) CommonBgMovieScene::Create(System::Action<>([&calls, c] { calls += c; }));
  EXPECT_EQ(calls, "");
  Frames(3);
  EXPECT_EQ(calls, "abc");
  auto* scene = CommonBgMovieScene::Instance();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->SceneType(), Tarsk::SceneType::CommonBgMovieScene);
  EXPECT_TRUE(CommonBgMovieScene::IsInit());
  CommonBgMovieScene::Create(System::Action<>([&calls] { calls += "d"; }));
  EXPECT_EQ(calls, "abcd");  // loaded: at once
  ASSERT_NE(scene->MoviePlayer(), nullptr);
  // Nothing has been played yet, and the answer is the default id, not the 0 that the member
  // starts with.
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), CommonBgMovieScene::DefaultMovieId);
}

TEST_F(BgMovieTest, PlayKeyKeepsTheRunningMovieAndStopReleasesIt) {
  auto* scene = Created();
  ASSERT_NE(scene, nullptr);
  int done = 0;
  // The key table maps this key to movie 12, which is why the previous id is compared with kWide
  // below.
  CommonBgMovieScene::PlayKey("Common_DeckEdit", System::Action<>([&] { ++done; }), false);
  Frames(2);
  EXPECT_EQ(done, 1);
  ASSERT_TRUE(CommonBgMovieScene::IsPlaying());
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), kWide);
  EXPECT_TRUE(scene->MoviePlayer()->IsVisible());  // shown with its first picture
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Common/common_sea_blue"), 1);
  // Ten frames of 0.1 s bring the movie about one second in. The bound of 5 is loose on purpose of
  // the check: it only has to show that the movie has moved well past its start, so that a restart
  // would be noticed.
  Frames(10, 0.1);
  const auto frame = scene->MoviePlayer()->PlayedFrameNo();
  EXPECT_GT(frame, 5);
  // The same key again: completes, no restart.
  CommonBgMovieScene::PlayKey("Common_DeckEdit", System::Action<>([&] { ++done; }), false);
  // No frame has run since the second PlayKey, so its callback must have come from inside the
  // call.
  EXPECT_EQ(done, 2);
  EXPECT_GE(scene->MoviePlayer()->PlayedFrameNo(), frame);
  // Looping: still playing after its 4 s.
  Frames(50, 0.1);
  EXPECT_TRUE(CommonBgMovieScene::IsPlaying());

  // Stop also completes inside the call. It puts the previous id back to the default, hides the
  // player object and gives up the one reference held on the movie file.
  CommonBgMovieScene::Stop(System::Action<>([&] { ++done; }));
  EXPECT_EQ(done, 3);
  EXPECT_FALSE(CommonBgMovieScene::IsPlaying());
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), CommonBgMovieScene::DefaultMovieId);
  EXPECT_FALSE(scene->MovieTransform()->sceneObject()->activeSelf());
  EXPECT_EQ(MovieManager::ReferenceCount("Movie/Common/common_sea_blue"), 0);
}

TEST_F(BgMovieTest, MissingKeysRowsAndFilesCompleteAndShowNothing) {
  Created();
  // The two keys fail at different points: the first has no row in the key table, the second leads
  // to movie 11, which has a row but does not start.
  for (const char* key : {"NoSuchKey", "Common_HomePreset"}) {
    SCOPED_TRACE(key);
    int done = 0, faded = 0;
    CommonBgMovieScene::PlayKey(key, System::Action<>([&] { ++done; }), false);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(CommonBgMovieScene::IsPlaying());
    // Under a fade: the fade ends even though no movie starts.
    CommonBgMovieScene::PlayFade(key[0] == 'N' ? 0 : kMissingFile, System::Action<>([&] { ++done; }),
                                 System::Action<>([&] { ++faded; }));
    // The first pass fades to id 0 and the second to id 11. The counter done runs on from PlayKey,
    // so onLoaded brings it from 1 to 2, while faded counts the end of the fade alone.
    Frames(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(faded, 1);
  }
  // Without an instance everything completes at once.
  CommonBgMovieScene::Destroy();
  int done = 0;
  CommonBgMovieScene::Play(kWide, System::Action<>([&] { ++done; }));
  CommonBgMovieScene::Stop(System::Action<>([&] { ++done; }));
  CommonBgMovieScene::PopCurrentMovie(System::Action<>([&] { ++done; }));
  CommonBgMovieScene::PlayFade(kWide, System::Action<>([&] { ++done; }), System::Action<>([&] { ++done; }));
  // Play, Stop and PopCurrentMovie give one call each and PlayFade gives two, which makes five. No
  // frame runs in between, so a callback put off to a later frame would fail here.
  EXPECT_EQ(done, 5);
  EXPECT_FALSE(CommonBgMovieScene::IsPlaying());
}

TEST_F(BgMovieTest, PushedMoviePlaysAgainOnPop) {
  Created();
  PlayAndShow(kWide);
  // The push has to come before Stop, because Stop sets the previous id back to the default and
  // the running movie could no longer be told from it.
  CommonBgMovieScene::PushCurrentMovie();
  CommonBgMovieScene::Stop(nullptr);
  int started = 0;
  CommonBgMovieScene::PopCurrentMovie(System::Action<>([&] { ++started; }));
  Frames(3);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(CommonBgMovieScene::IsPlaying());
  // The first pop used up the remembered movie. A pop with nothing to play must still call back at
  // once, or a screen waiting on it would hang.
  CommonBgMovieScene::PopCurrentMovie(System::Action<>([&] { ++started; }));  // nothing remembered
  EXPECT_EQ(started, 2);
}

TEST_F(BgMovieTest, StillPictureReplacesTheMovieAndCanvasOrderIsSetAndReset) {
  auto* scene = Created();
  ASSERT_NE(scene, nullptr);
  PlayAndShow(kWide);
  // The size differs from the movie's 1920 x 1080, so the checks on the reference resolution can
  // tell which of the two the scaler follows.
  auto* texture = Engine::Texture2D::Create(1600, 900);
  auto* sprite = Engine::Sprite::Create(texture, {0, 0, 1600, 900});
  int done = 0;
  CommonBgMovieScene::SetBg(sprite, System::Action<>([&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(CommonBgMovieScene::IsPlaying());
  EXPECT_FALSE(scene->MovieTransform()->sceneObject()->activeSelf());
  ASSERT_TRUE(scene->BgImage()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->BgImage()->sprite(), sprite);
  EXPECT_EQ(scene->Scaler()->referenceResolution(), (Engine::Vector2{1600, 900}));  // the picture's own size
  EXPECT_EQ(scene->Scaler()->screenMatchMode(), ScreenMatchMode::Shrink);
  CommonBgMovieScene::ResetBg(System::Action<>([&] { ++done; }));
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(scene->BgImage()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->Scaler()->referenceResolution(), (Engine::Vector2{1920, 1080}));  // the movie's size
  auto* canvas = scene->sceneObject()->GetComponent<Engine::Canvas>();
  EXPECT_EQ(canvas->sortingOrder(), -5000);
  // Any value other than -5000 would do here; the reset must find the default again by itself,
  // since it takes no argument.
  CommonBgMovieScene::SetCanvasOrderInLayer(300);
  EXPECT_EQ(canvas->sortingOrder(), 300);
  CommonBgMovieScene::ResetCanvasOrderInLayer();
  EXPECT_EQ(canvas->sortingOrder(), -5000);
}

TEST_F(BgMovieTest, PlayFadeStaysBlackUntilTheNewMoviesFirstPicture) {
  Fenlow::RoutineManager::Construct();  // the fade's tween runs on it
  auto* scene = Created();
  ASSERT_NE(scene, nullptr);
  std::ifstream in(fs::path(LUMEVA_UI_CONTENT) / "anim" / "Fade.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  Engine::SceneTemplate* fade = Engine::SceneTemplate::Parse(text, "Fade.json");
  // PlayFade works through the Fade instance, so the template is instantiated and given a frame
  // before the movie is asked for.
  fade->Instantiate();
  Frames(1);
  ASSERT_NE(Tarsk::Fade::Instance(), nullptr);
  int loaded = 0, faded = 0;
  bool covered = false, shownWhileCovered = false;
  CommonBgMovieScene::PlayFade(kWide, System::Action<>([&] { ++loaded; }), System::Action<>([&] { ++faded; }));
  // The limit of 120 frames keeps a fade that never ends from hanging the test; the count of faded
  // after the loop then reports it.
  for (int i = 0; i < 120 && faded == 0; ++i) {
    Frames(1);
    // covered stays true once the fade has been full, so the check below holds for every later
    // frame until the movie is visible. A fade that opened too early would be caught in that very
    // frame.
    if (Tarsk::Fade::Alpha() >= 1.0f) covered = true;
    // Until the movie shows its picture the screen is fully covered.
    if (covered && !scene->MoviePlayer()->IsVisible()) {
      EXPECT_GE(Tarsk::Fade::Alpha(), 1.0f) << "frame " << i;
    }
    // This records that the movie appeared after full cover had been reached. As covered is never
    // cleared, it does not say that the fade is still full in this frame.
    if (covered && scene->MoviePlayer()->IsVisible()) shownWhileCovered = true;
  }
  EXPECT_TRUE(covered);
  EXPECT_TRUE(shownWhileCovered);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(faded, 1);
  EXPECT_TRUE(CommonBgMovieScene::IsPlaying());
  EXPECT_LE(Tarsk::Fade::Alpha(), 0.0f);
}

using ::Testing::PlacingCase;

class PlacingTest : public BgMovieTest, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(PlacingTest, HomeMovieIsPlacedForTheScreenAspect) {
  const auto& c = GetParam();
  // The resolution is set before the scene is created, so the scene loads with the screen shape of
  // the case.
  Engine::Screen::SetResolution(c.width, c.height);
  auto* scene = Created();
  ASSERT_NE(scene, nullptr);
  // Starting from a known mode makes the expected one meaningful: five cases must move away from
  // MatchWidthOrHeight, and wide_16to9 must end with it.
  scene->Scaler()->setScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
  Frames(1);
  scene->SetUpMoviePosition(c.movie);
  ::Testing::ExpectPlaced(c, scene->MovieTransform(), scene->BlurTransform(), scene->Scaler());
}

// The offsets follow from the scene's widths. A 1440 wide movie in 1920 leaves 480, so it moves by
// half, -240, and the blur band lies at -480 - 410 = -890. A 1920 wide movie on a 2160 screen
// leaves 240, giving -120 and -240 - 410 = -650. The standard movie has the same numbers at 2:1 as
// at 16:9. In the upright case 960 is half of 1920.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacingTest,
    ::testing::Values(PlacingCase{"standard_2to1", 2160, 1080, kStandard, -240, true, -890, ScreenMatchMode::Shrink},
                      PlacingCase{"standard_16to9", 1920, 1080, kStandard, -240, true, -890, ScreenMatchMode::Shrink},
                      PlacingCase{"standard_4to3", 1440, 1080, kStandard, 0, false, 0, ScreenMatchMode::Shrink},
                      PlacingCase{"wide_2to1", 2160, 1080, kWide, -120, true, -650, ScreenMatchMode::Expand},
                      PlacingCase{"wide_16to9", 1920, 1080, kWide, 0, false, 0, ScreenMatchMode::MatchWidthOrHeight},
                      PlacingCase{"wide_tall", 1080, 2340, kWide, 960, false, 0, ScreenMatchMode::Shrink}),
    ::Testing::PlacingName);

TEST_F(BgMovieTest, HomeChoosesItsMovieOrItsImage) {
  // The field movie is checked twice, as the value handed to onAddAction and as IsPlaying
  // afterwards. An empty image means that the loader must not have been given a name.
  struct Case {
    const char* label;
    bool force;
    CommonBgMovieScene::HomeBackground home;
    bool movie;
    std::string image;
  };
  CommonBgMovieScene::HomeBackground movieRow;
  movieRow.hasSystemRow = true;
  movieRow.systemMovieId = kWide;
  // The copy keeps the system movie 12, so only the player's option stands between it and the
  // normal image. That lets the same data serve the forced case, where the movie wins again.
  CommonBgMovieScene::HomeBackground optionOff = movieRow;
  optionOff.playHomeMovie = false;
  optionOff.hasNormalRow = true;
  optionOff.normalImage = "home_bg_normal";
  CommonBgMovieScene::HomeBackground favourite = optionOff;
  favourite.hasFavoriteCharacter = true;
  // Both images are set here, so the case shows that the system row's image is taken before the
  // normal one.
  CommonBgMovieScene::HomeBackground systemImage = optionOff;
  systemImage.systemImage = "home_bg_event";
  const Case cases[] = {{"system movie", false, movieRow, true, ""},
                        {"option off: normal image", false, optionOff, false, "home_bg_normal"},
                        {"forced movie", true, optionOff, true, ""},
                        {"favourite: no image", false, favourite, false, ""},
                        {"system image first", false, systemImage, false, "home_bg_event"}};
  Created();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one scene, so a movie left running by the case before would make IsPlaying
    // true for a case that expects an image.
    CommonBgMovieScene::Stop(nullptr);
    std::string loaded;
    // The source and the loader hold references to this pass's c and loaded, so each pass installs
    // its own pair before asking for a background.
    CommonBgMovieScene::SetHomeBackgroundSource([&c] { return c.home; });
    CommonBgMovieScene::SetHomeBgLoader([&loaded](const std::string& name, System::Action<Engine::Sprite*> done) {
      loaded = name;
      // The loader answers at once with no sprite. The test is about which name is asked for, and
      // the change must complete once even without a picture.
      done.Call(nullptr);
    });
    int completed = 0;
    std::vector<bool> added;
    CommonBgMovieScene::ChangeBgImageMovie(c.force, System::Action<bool>([&](bool m) { added.push_back(m); }),
                                           System::Action<>([&] { ++completed; }));
    Frames(2);
    // Comparing whole vectors checks the number of calls as well as the value: a second call to
    // onAddAction would make the lengths differ.
    EXPECT_EQ(added, std::vector<bool>{c.movie});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CommonBgMovieScene::IsPlaying(), c.movie);
    EXPECT_EQ(loaded, c.image);
  }
}

// The name becomes part of the reference picture's file name, and its first character also selects
// the test's name below, so renaming a size affects both.
struct ScreenSize {
  const char* name;
  int width, height;
};

class BgMoviePictureTest : public BgMovieTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(BgMoviePictureTest, MovieBehindTheScreens) {
  Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  Created();
  CommonBgMovieScene::PlayKey("Common_DeckEdit", nullptr, false);
  Frames(2);
  // Fixed steps, 15 of 0.1 s, stop the loop about 1.5 s in, so that each run compares the same
  // moment of the movie.
  Frames(15, 0.1);  // a moment into the loop
  // This stops the test before the comparison, so a movie that did not start is reported as such
  // and not as a picture that differs.
  ASSERT_TRUE(CommonBgMovieScene::IsPlaying());
  Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
  Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*rt->ToTexture2D(), {LUMEVA_BGMOVIE_TESTDATA, LUMEVA_BGMOVIE_ACTUAL},
                                              std::string("bg_movie_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Screens, BgMoviePictureTest,
                         ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                                           ScreenSize{"tall_2340x1080", 2340, 1080}),
                         [](const auto& info) {
                           // gtest needs a different name for each parameter. A further size such
                           // as 2560x1080 would also fall through to Wide and clash, so it needs a
                           // branch of its own.
                           return info.param.name[0] == '4' ? std::string("FourThree")
                                  : info.param.name[0] == 't' ? std::string("Tall")
                                                               : std::string("Wide");
                         });

}  // namespace
}  // namespace Lumeva
