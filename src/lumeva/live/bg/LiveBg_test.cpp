#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiPictures.h"
#include "engine/ParticleSystem.h"
#include "engine/Screen.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "lumeva/live/bg/CameraColorController.h"
#include "lumeva/live/bg/MovieAndColorChangeLiveBg.h"
#include "lumeva/live/bg/PostStarEffect.h"
#include "lumeva/live/views/LiveScreenControl.h"
#include "lumeva/live/views/testing/BgMovieTesting.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/MovieTables.h"

namespace Lumeva::Scenes::Live {
namespace {

using Tarsk::BAND_CATEGORY;
using Tarsk::LIVE_TYPE;
using Tarsk::MstTesting::WriteAndLoad;

// The live's screen loading the shipped background set. Movie 1 is a standard (4:3) movie with
// a file, 2 a wide one without, 3 a standard one without. Lives: 1 (TRUV, movie 1), 2 (PLOMRE,
// movie 2), 3 (OSKREL, movie 3), 4 (a song of no listed band category, movie 2).
class LiveBgTest : public Testing::BgMovieTest {
 protected:
  void SetUp() override {
    BgMovieTest::SetUp();
    // The sample movie's rows of the movie manager; the fixture's own player is not used.
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(3, "Movie/Live/", "missing"));
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    ::Testing::CopyArt(std::string(LUMEVA_UI_BUILT) + "/UI/Live", "UI/Live", ".png");
    ASSERT_TRUE(WriteAndLoad<Tarsk::MovieMstTable>("id,screen_type\n1,STANDARD\n2,WIDE\n3,STANDARD\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::MusicMstTable>("id,name,band_category\n1,A,TRUV\n2,B,PLOMRE\n3,C,OSKREL\n4,D,NUM\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveMstTable>(
        "id,master_music_id,live_bg_movie_master_id\n1,1,1\n2,2,2\n3,3,3\n4,4,2\n"));
    Options().IsPlayLiveMovie(true);
    Options().IsLiveModeLight(0);
    Engine::Screen::SetResolution(1920, 1080);
    canvas = Engine::SceneObject::CreateUI("Live")->AddComponent<Engine::Canvas>();
    auto* object = Engine::SceneObject::CreateUI("Screen");
    object->transform()->SetParent(canvas->transform(), false);
    screen = object->AddComponent<LiveScreenControl>();
    parent = Engine::SceneObject::CreateUI("BgParent");
    parent->transform()->SetParent(object->transform(), false);
    screen->SetForTesting(parent->transform(), nullptr, nullptr, {}, nullptr, nullptr);
  }
  static Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData& Options() { return Tarsk::MngSaveData::OptionSaveData().OptionData(); }

  MovieAndColorChangeLiveBg* LoadLive(std::uint32_t liveId, LIVE_TYPE type = LIVE_TYPE::FREE) {
    loaded = 0;
    LiveScreenControl::Params params;
    params.liveType = type;
    params.liveData = std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(liveId));
    screen->Init(&clock, std::move(params));
    screen->Load([this] { ++loaded; });
    for (int i = 0; i < 5 && loaded == 0; ++i) Frames(1);
    screen->Setup();
    return dynamic_cast<MovieAndColorChangeLiveBg*>(screen->Background());
  }

  struct Clock final : ILiveTime {
    float ElapsedTime() const override { return 0.0f; }
  } clock;
  Engine::Canvas* canvas = nullptr;
  LiveScreenControl* screen = nullptr;
  Engine::SceneObject* parent = nullptr;
};

Engine::Graphic* Light(MovieAndColorChangeLiveBg* bg, const char* name) {
  auto* t = bg->transform()->Find(std::string("Lights/") + name);
  return t != nullptr ? t->sceneObject()->GetComponent<Engine::Graphic>() : nullptr;
}

TEST_F(LiveBgTest, TheLiveLoadsItsBackgroundSetAndItsMovieWithTheLive) {
  MovieAndColorChangeLiveBg* bg = LoadLive(1);
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(screen->BackgroundSet()->transform()->parent(), parent->transform());
  BgMoviePlayer* movie = bg->MoviePlayer();
  ASSERT_TRUE(movie->IsMovieReady());
  // Nothing plays before the first frame of the live.
  EXPECT_FALSE(movie->IsMoviePlayed());
  screen->LiveStart();
  screen->UpdateTime(0.1f);
  EXPECT_TRUE(movie->IsMoviePlayed());
  Advance(2);
  EXPECT_GT(screen->GetMovieTime(), 0.0f);
  screen->Pause();
  EXPECT_TRUE(movie->Movie()->IsPause());
  screen->Resume();
  EXPECT_FALSE(movie->Movie()->IsPause());
  // The movie counts from live time 0 and stops at its own length.
  screen->UpdateTime(movie->Duration());
  EXPECT_FALSE(movie->IsPlaying());
  Engine::Ref<BgMoviePlayer> kept(movie);
  screen->Release();
  EXPECT_EQ(Tarsk::MovieManager::ReferenceCount("Movie/Live/bg_1"), 0);
  Frames(1);
  EXPECT_FALSE(kept);  // the release destroys the movie's object
  EXPECT_FLOAT_EQ(screen->GetMovieTime(), 0.0f);
}

TEST_F(LiveBgTest, AMovieThatCannotBeLoadedCompletesTheLoadOnce) {
  MovieAndColorChangeLiveBg* bg = LoadLive(2);
  ASSERT_NE(bg, nullptr);
  Frames(3);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(bg->MoviePlayer()->IsMovieReady());
  screen->LiveStart();
  for (float t = 0.0f; t < 1.0f; t += 0.25f) screen->UpdateTime(t);
  EXPECT_FALSE(bg->MoviePlayer()->IsMoviePlayed());
}

// The light parts take the band's tints; a song of no listed band takes the stage's own look.
TEST_F(LiveBgTest, TheStageLightsAndTheGradingTakeTheBandsSetting) {
  struct Case {
    std::uint32_t live;
    BAND_CATEGORY band;
  };
  for (const Case c : {Case{1, BAND_CATEGORY::TRUV}, Case{2, BAND_CATEGORY::PLOMRE}, Case{3, BAND_CATEGORY::OSKREL},
                       Case{4, BAND_CATEGORY::NONE}}) {
    SCOPED_TRACE(c.live);
    MovieAndColorChangeLiveBg* bg = LoadLive(c.live);
    ASSERT_NE(bg, nullptr);
    const CameraColorController::ColorSetting* setting = nullptr;
    for (const auto& s : bg->ColorController()->ColorSettings())
      if (s.category == c.band && setting == nullptr) setting = &s;
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(Light(bg, "Livepart")->color(), setting->_Livepart);
    EXPECT_EQ(Light(bg, "Monitorlight")->color(), setting->_Monitorligh);
    EXPECT_EQ(Light(bg, "Spotlight")->color(), setting->_Spotlight);
    EXPECT_EQ(Light(bg, "Footlight")->color(), setting->_Footlight);
    PostColorGradingEffect* grading = bg->ColorController()->Effect();
    ASSERT_NE(grading, nullptr);
    EXPECT_EQ(grading->Shadows(), setting->_Shadows);
    EXPECT_EQ(grading->Midtones(), setting->_Midtones);
    EXPECT_EQ(grading->Hilights(), setting->_Hilights);
  }
  // The bands are told apart.
  MovieAndColorChangeLiveBg* truv = LoadLive(1);
  const Engine::Color pink = Light(truv, "Livepart")->color();
  MovieAndColorChangeLiveBg* plomre = LoadLive(2);
  EXPECT_NE(Light(plomre, "Livepart")->color(), pink);
}

// A standard movie is drawn 4:3 (x scale 75 of the wide 100); on a screen no wider than 4:3
// its area covers the screen (Shrink). The screen's ratio is tested on and around 4:3.
TEST_F(LiveBgTest, AStandardMovieIsDrawnFourByThreeAndShrinksOnNarrowScreens) {
  struct Case {
    std::uint32_t live;
    int width, height;
    bool playMovie;
    float scaleX;
    Engine::CanvasScaler::ScreenMatchMode mode;
  };
  using Mode = Engine::CanvasScaler::ScreenMatchMode;
  const Case cases[] = {
      {1, 1920, 1080, true, 75.0f, Mode::Expand},   // wide screen: its mode is kept
      {1, 1440, 1080, true, 75.0f, Mode::Shrink},   // exactly 4:3
      {1, 1024, 768, true, 75.0f, Mode::Shrink},    // exactly 4:3
      {1, 1441, 1080, true, 75.0f, Mode::Expand},   // a pixel wider
      {1, 1080, 1920, true, 75.0f, Mode::Shrink},   // tall
      {3, 1440, 1080, true, 75.0f, Mode::Shrink},   // a standard movie without a file
      {2, 1440, 1080, true, 100.0f, Mode::Expand},  // a wide movie
      {1, 1440, 1080, false, 100.0f, Mode::Expand}, // the movie option off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.live) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Screen::SetResolution(c.width, c.height);
    Options().IsPlayLiveMovie(c.playMovie);
    MovieAndColorChangeLiveBg* bg = LoadLive(c.live);
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->MovieRenderer()->transform()->localScale().x, c.scaleX);
    EXPECT_EQ(bg->CanvasScaler()->screenMatchMode(), c.mode);
    EXPECT_EQ(bg->MoviePlayer()->IsVisible(), c.playMovie);
  }
}

TEST_F(LiveBgTest, TheMoviesAreaFollowsItsScalersRule) {
  Engine::Screen::SetResolution(1440, 1080);
  MovieAndColorChangeLiveBg* bg = LoadLive(2);  // wide: Expand keeps all of the 16:9 area on screen
  Frames(1);
  auto* area = dynamic_cast<Engine::RectTransform*>(bg->CanvasScaler()->transform());
  ASSERT_NE(area, nullptr);
  EXPECT_FLOAT_EQ(area->sizeDelta().x, 1920.0f);
  EXPECT_FLOAT_EQ(area->sizeDelta().y, 1440.0f);
  EXPECT_FLOAT_EQ(area->localScale().x, 0.75f);
  bg = LoadLive(1);  // standard: Shrink fills the screen's height with the 4:3 movie
  Frames(1);
  area = dynamic_cast<Engine::RectTransform*>(bg->CanvasScaler()->transform());
  EXPECT_FLOAT_EQ(area->sizeDelta().x, 1440.0f);
  EXPECT_FLOAT_EQ(area->sizeDelta().y, 1080.0f);
  EXPECT_FLOAT_EQ(area->localScale().x, 1.0f);
}

TEST_F(LiveBgTest, LoopParticlesWaitForTheLiveStartThenLoopFromTheStart) {
  MovieAndColorChangeLiveBg* bg = LoadLive(1);
  ASSERT_EQ(bg->LoopParticles().size(), 2u);
  for (const auto& p : bg->LoopParticles()) {
    EXPECT_FALSE(p->sceneObject()->activeSelf());
    EXPECT_FALSE(p->isPlaying());
  }
  screen->LiveStart();
  for (const auto& p : bg->LoopParticles()) {
    EXPECT_TRUE(p->sceneObject()->activeSelf());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(p->loop());
  }
  // Well past several cycles they still emit.
  Frames(10, 2.0);
  for (const auto& p : bg->LoopParticles()) {
    EXPECT_TRUE(p->isEmitting());
    EXPECT_TRUE(p->IsAlive());
  }
}

TEST_F(LiveBgTest, ARehearsalLoadsNoSetAndLeavesTheLiveObjectsHidden) {
  EXPECT_EQ(LoadLive(1, LIVE_TYPE::REHEARSAL), nullptr);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(screen->BackgroundSet(), nullptr);
  EXPECT_EQ(Tarsk::MovieManager::ReferenceCount("Movie/Live/bg_1"), 0);
  // The set's own background hides its live objects in a rehearsal and prepares no movie,
  // while its particles still start with the live.
  auto* set = Engine::SceneTemplate::Load("BundleObjects/Live/LiveBgSet/live_bgset_001")->Instantiate(parent->transform());
  auto* bg = set->GetComponent<MovieAndColorChangeLiveBg>();
  bg->Init(&clock, LIVE_TYPE::REHEARSAL, std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(1)), Tarsk::LIVE_LEVEL::NORMAL);
  int done = 0;
  bg->Load(0, [&] { ++done; });
  EXPECT_EQ(done, 1);
  for (const auto& o : bg->LiveObjects()) EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(bg->MoviePlayer()->IsMovieReady());
  bg->LiveStart();
  for (const auto& p : bg->LoopParticles()) EXPECT_TRUE(p->isPlaying());
  bg->Release();
}

TEST_F(LiveBgTest, TheStarStreaksFollowTheDisplayLoadOption) {
  struct Case {
    int option;
    bool enabled;
    int steps;
  };
  for (const Case c : {Case{0, true, 4}, Case{1, true, 1}, Case{2, false, 4}}) {
    SCOPED_TRACE(c.option);
    Options().IsLiveModeLight(c.option);
    MovieAndColorChangeLiveBg* bg = LoadLive(2);
    ASSERT_NE(bg, nullptr);
    auto* star = bg->GetComponentInChildren<PostStarEffect>(true);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->enabled(), c.enabled);
    EXPECT_EQ(star->sceneObject()->GetComponent<Engine::Graphic>()->enabled(), c.enabled);
    if (c.enabled) EXPECT_EQ(star->Steps(), c.steps);
    EXPECT_EQ(bg->OptionLightMode(), c.option == 2);
  }
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
