/*
 * Runs the decoder interface and the player against a short sample movie, with the libav decoder
 * and a real audio engine. The fixture starts the engine for each test, and Advance moves sound
 * and picture by the same amount, so the expected frame numbers follow from elapsed time at 10
 * frames a second. The opener is shared by the whole process, so the test that removes it also
 * puts libav's back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/movie/MoviePlayerCore.h"
#include "engine/movie/libav/LibavMovieDecoder.h"

namespace Engine::Movie {
namespace {

// The tests count on its 160x90 picture, 20 frames at 10 per second and a sound track of about 2
// s.
const std::filesystem::path kMovie = std::filesystem::path(LUMEVA_MOVIE_CONTENT) / "sample.webm";

class MovieTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The 48000 here has to match the factor in Advance.
    engine = &Audio::AudioEngine::Initialize({48000, true, 0});
  }
  void TearDown() override {
    // Players are locals of the test bodies, so they are gone before the engine they refer to is
    // finalized.
    Audio::AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // Renders `seconds` of sound and advances the player by the same time.
  void Advance(MoviePlayerCore& p, double seconds) {
    // Sound moves first, because Update takes its time from what has been heard.
    engine->Advance(static_cast<std::int64_t>(seconds * 48000));
    p.Update(seconds);
  }
  Audio::AudioEngine* engine = nullptr;
};

TEST_F(MovieTest, DecoderReadsInfoFramesAndSeeks) {
  auto d = MovieDecoder::Open(kMovie);
  EXPECT_EQ(d->Info().width, 160);
  EXPECT_EQ(d->Info().height, 90);
  EXPECT_EQ(d->Info().frameRateN / d->Info().frameRateD, 10);
  EXPECT_EQ(d->Info().totalFrames, 20);
  EXPECT_TRUE(d->Info().hasAudio);
  std::vector<std::uint8_t> first, rgba;
  std::int64_t no = -1, count = 0;
  ASSERT_TRUE(d->DecodeNext(first, &no));
  EXPECT_EQ(no, 0);
  // Counting starts at 1 for the frame already read into `first`. The failing last call leaves
  // `rgba` untouched, so it still holds frame 19 for the comparison below.
  for (count = 1; d->DecodeNext(rgba, &no); ++count) {}
  EXPECT_EQ(count, 20);
  EXPECT_NE(first, rgba);  // the test picture moves
  // Seeking also has to revive a decoder that has just been drained to its end.
  ASSERT_TRUE(d->SeekFrame(0));
  ASSERT_TRUE(d->DecodeNext(rgba, &no));
  EXPECT_EQ(no, 0);
  EXPECT_EQ(rgba, first);
  ASSERT_TRUE(d->SeekFrame(15));
  ASSERT_TRUE(d->DecodeNext(rgba, &no));
  EXPECT_EQ(no, 15);
  auto wave = d->DecodeAudio(48000);
  ASSERT_TRUE(wave);
  EXPECT_NEAR(static_cast<double>(wave->Frames()) / 48000, 2.0, 0.05);
}

TEST_F(MovieTest, WithoutAnInstalledDecoderOpeningFailsWithTheName) {
  // A default Opener has both pointers null, which is the state before any installation.
  const MovieDecoder::Opener none;
  MovieDecoder::Install(none);
  EXPECT_FALSE(MovieDecoder::IsInstalled());
  try {
    MovieDecoder::Open(kMovie);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("sample.webm: no movie decoder"), std::string::npos) << e.what();
  }
  // The bytes are never parsed; the missing opener throws first.
  EXPECT_THROW(MovieDecoder::Open(std::vector<std::uint8_t>(16), "data.webm"), std::runtime_error);
  MoviePlayerCore p;
  p.SetFile(kMovie);
  p.Prepare();
  EXPECT_EQ(p.Status(), MovieStatus::Error);
  InstallLibavMovieDecoder();
  EXPECT_TRUE(MovieDecoder::IsInstalled());
  EXPECT_EQ(MovieDecoder::Open(kMovie)->Info().width, 160);
}

TEST_F(MovieTest, BadInputFailsWithTheNameAndNoCrash) {
  EXPECT_THROW(MovieDecoder::Open("/nonexistent/movie.webm"), std::runtime_error);
  std::vector<std::uint8_t> junk(1000, 0x5a);
  try {
    MovieDecoder::Open(junk, "junk.webm");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("junk.webm"), std::string::npos);
  }
  MoviePlayerCore p;
  p.SetFile("/nonexistent/movie.webm");
  p.Prepare();
  EXPECT_EQ(p.Status(), MovieStatus::Error);
  // Start tries to open again and fails again, and Update ignores any status but Playing, so Error
  // stays.
  p.Start();
  p.Update(1.0);
  EXPECT_EQ(p.Status(), MovieStatus::Error);
}

TEST_F(MovieTest, PlaysFramesIntoATextureWithItsSoundAndEnds) {
  MoviePlayerCore p;
  p.SetFile(kMovie);
  p.Prepare();
  ASSERT_EQ(p.Status(), MovieStatus::Ready);
  p.Start();
  ASSERT_EQ(p.Status(), MovieStatus::Playing);
  ASSERT_NE(p.Texture(), nullptr);
  EXPECT_EQ(p.Texture()->width(), 160);
  EXPECT_EQ(p.DisplayedFrameNo(), 0);
  EXPECT_EQ(engine->VoiceCount(), 1u);  // the sound track plays through the audio port
  const auto firstPixels = p.Texture()->pixels();
  // 0.55 s at 10 frames a second is 5.5, which floors to frame 5.
  Advance(p, 0.55);
  EXPECT_EQ(p.DisplayedFrameNo(), 5);
  EXPECT_NE(p.Texture()->pixels(), firstPixels);
  p.Pause(true);
  // The engine still renders 0.5 s here, but the paused voice and the early return in Update hold
  // frame 5.
  Advance(p, 0.5);
  EXPECT_EQ(p.DisplayedFrameNo(), 5);
  p.Pause(false);
  // About 1.45 s remain, so 20 steps of 0.1 s are enough; the bound stops a player that never ends
  // from hanging the test.
  for (int i = 0; i < 20 && p.Status() == MovieStatus::Playing; ++i) Advance(p, 0.1);
  EXPECT_EQ(p.Status(), MovieStatus::PlayEnd);
  // Frame number 20 is not below the count of 20, so playback ends with 19 still shown.
  EXPECT_EQ(p.DisplayedFrameNo(), 19);
}

TEST_F(MovieTest, LoopsSeeksAndPreparesFromMemory) {
  std::ifstream in(kMovie, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  MoviePlayerCore p;
  p.SetData(bytes, "sample.webm");
  p.SetSeekPosition(12);
  p.PrepareForRendering();
  ASSERT_EQ(p.Status(), MovieStatus::ReadyForRendering);
  EXPECT_EQ(p.DisplayedFrameNo(), 12);
  p.SetLoop(true);
  p.Start();
  // Playback starts at 1.2 s and 12 steps add another 1.2 s. The movie ends after about 0.8 s of
  // that, so the loop has gone back to frame 0 and a few frames on.
  for (int i = 0; i < 12; ++i) Advance(p, 0.1);
  EXPECT_EQ(p.Status(), MovieStatus::Playing);
  EXPECT_LT(p.DisplayedFrameNo(), 12);  // wrapped round
  p.Stop();
  EXPECT_EQ(p.Status(), MovieStatus::Stop);
  p.DiscardRenderResources();
  EXPECT_EQ(p.Texture(), nullptr);
  EXPECT_EQ(engine->CueSheetCount(), 0u);
}

TEST_F(MovieTest, RenderModeDecidesWhenThePictureIsDecoded) {
  struct Case {
    const char* label;
    RenderMode mode;
    bool visible;
    bool renders;
  };
  // The flag is set against the mode for Always and Never, to show that only OnVisibility reads
  // it.
  const Case cases[] = {{"always", RenderMode::Always, false, true},
                        {"visible", RenderMode::OnVisibility, true, true},
                        {"hidden", RenderMode::OnVisibility, false, false},
                        {"never", RenderMode::Never, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MoviePlayerCore p;
    p.SetFile(kMovie);
    p.SetRenderMode(c.mode);
    p.SetVisible(c.visible);
    p.Prepare();
    p.Start();
    ASSERT_EQ(p.Status(), MovieStatus::Playing);
    // Start shows the first frame whatever the mode; only Update asks whether to render.
    EXPECT_EQ(p.DisplayedFrameNo(), 0);
    Advance(p, 0.55);
    EXPECT_EQ(p.DisplayedFrameNo(), c.renders ? 5 : 0);
    // The picture catches up once it renders again; the end comes on time either way.
    p.SetRenderMode(RenderMode::Always);
    // The time is now 0.65 s, so frame 6 is due. A player that was not rendering decodes 1 to 6 in
    // this one update.
    Advance(p, 0.1);
    EXPECT_EQ(p.DisplayedFrameNo(), 6);
    p.SetRenderMode(c.mode);
    // This passes 2 s, and the end is noticed without rendering because Update waits only for
    // frames below the total.
    Advance(p, 1.5);
    EXPECT_EQ(p.Status(), MovieStatus::PlayEnd);
  }
}

}  // namespace
}  // namespace Engine::Movie
