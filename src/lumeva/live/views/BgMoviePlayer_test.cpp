// The live's background movie: loading at a seek position, start, pause and resume with the
// live, its end by the live time or by the movie, and movies that cannot be shown.

#include <gtest/gtest.h>

#include "lumeva/live/views/testing/BgMovieTesting.h"

namespace Lumeva::Scenes::Live {
namespace {

using BgMoviePlayerTest = Testing::BgMovieTest;

TEST_F(BgMoviePlayerTest, SeekFrameIsClampedIntoTheMovie) {
  struct Case {
    std::int64_t seek;
    int frame;
  };
  // 20 frames over 2 s.
  for (const Case& c : {Case{0, 0}, Case{1000, 10}, Case{-500, 0}, Case{1999, 19}, Case{2000, 19}, Case{90000, 19}})
    EXPECT_EQ(BgMoviePlayer::SeekFrame(20.0f, 2.0f, c.seek), c.frame) << c.seek;
  // A movie without a length cannot divide its seek position by it.
  EXPECT_EQ(BgMoviePlayer::SeekFrame(20.0f, 0.0f, 1000), 0);
  EXPECT_EQ(BgMoviePlayer::SeekFrame(0.0f, 2.0f, 1000), 0);
}

TEST_F(BgMoviePlayerTest, FilterAndVisibility) {
  bg->Init(true, 0.4f);
  EXPECT_TRUE(bg->Filter()->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(bg->Filter()->color().a, 0.4f);
  EXPECT_FLOAT_EQ(bg->Filter()->color().r, 0.0f);
  EXPECT_FLOAT_EQ(bg->transform()->localScale().x, 1.0f);
  bg->Init(false, 0.0f);
  EXPECT_FALSE(bg->Filter()->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(bg->transform()->localScale().x, 0.0f);
}

TEST_F(BgMoviePlayerTest, StartsPausesResumesAndStopsWithTheLive) {
  bg->Init(true, 1.0f);
  Load(1);
  ASSERT_EQ(loaded, 1);
  ASSERT_TRUE(bg->IsMovieReady());
  EXPECT_FLOAT_EQ(bg->Duration(), bg->Movie()->TotalSeconds);  // 0: the movie's own length
  bg->Play();
  EXPECT_EQ(started, 1);  // no opening animation in this set-up: at once
  bg->PlayMovie();
  EXPECT_TRUE(bg->IsMoviePlayed());
  Advance(2);
  EXPECT_TRUE(bg->Movie()->IsPlaying());
  bg->Pause();
  EXPECT_TRUE(bg->Movie()->IsPause());
  const float pausedAt = bg->GetTime();
  Advance(3);
  EXPECT_FLOAT_EQ(bg->GetTime(), pausedAt);
  bg->Resume();
  EXPECT_FALSE(bg->Movie()->IsPause());
  // Stopped once the live time since its start reaches the duration; a second stop raises nothing.
  bg->UpdateTime(1.0f + bg->Duration() - 0.01f);
  EXPECT_EQ(ended, 0);
  bg->UpdateTime(1.0f + bg->Duration());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(bg->IsPlaying());
  bg->Stop();
  bg->UpdateTime(100.0f);
  EXPECT_EQ(ended, 1);
}

TEST_F(BgMoviePlayerTest, TheMoviesOwnEndStopsAndHidesIt) {
  bg->Init(true, 1.0f);
  Load(1);
  bg->Play();
  bg->PlayMovie();
  Advance(1);
  bg->Movie()->CallbackForce();  // its play-start, then its play-end notification
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(bg->IsPlaying());
  EXPECT_FALSE(bg->Movie()->IsVisible());
  bg->UpdateTime(100.0f);
  EXPECT_EQ(ended, 1);
}

TEST_F(BgMoviePlayerTest, AGivenDurationEndsTheMovieEarly) {
  bg->Init(true, 1.0f);
  Load(1, 0.5f, 1000);
  ASSERT_TRUE(bg->IsMovieReady());
  EXPECT_FLOAT_EQ(bg->Duration(), 0.5f);
  bg->Play();
  bg->PlayMovie();
  bg->UpdateTime(1.5f);
  EXPECT_EQ(ended, 1);
}

TEST_F(BgMoviePlayerTest, MoviesThatCannotBeShownCompleteTheLoadAndDoNothingLater) {
  for (bool visible : {false, true}) {
    started = ended = 0;
    bg->Init(visible, 1.0f);
    // Hidden by the option, or a movie without a file: the load still completes once.
    Load(visible ? 2u : 1u);
    EXPECT_EQ(loaded, 1) << visible;
    EXPECT_FALSE(bg->IsMovieReady());
    EXPECT_EQ(Tarsk::MovieManager::ReferenceCount("Movie/Live/bg_1"), 0);
    bg->Play();
    EXPECT_EQ(started, 1);
    bg->PlayMovie();
    EXPECT_FALSE(bg->IsMoviePlayed());
    bg->Pause();
    bg->Resume();
    EXPECT_FLOAT_EQ(bg->GetTime(), 0.0f);
    bg->Stop();
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(BgMoviePlayerTest, DestroyedWhileLoadingReleasesTheMovie) {
  bg->Init(true, 1.0f);
  bg->Load(1, 0.0f, 0.0f, 0, [this] { ++loaded; });
  Engine::Object::Destroy(bg->sceneObject());
  Frames(3);
  EXPECT_LE(loaded, 1);
  EXPECT_EQ(Tarsk::MovieManager::ReferenceCount("Movie/Live/bg_1"), 0);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
