#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "lumeva/live/LivePerformanceSystem.h"
#include "lumeva/live/LiveProgressSystem.h"
#include "lumeva/live/LiveSoundController.h"
#include "lumeva/live/LiveTimers.h"

namespace Lumeva::Scenes::Live {
namespace {

TEST(LiveTimers, FreeTimerCompletesOnceAndHonoursPause) {
  int done = 0;
  FreeTimer t;
  for (float d : {0.0f, -1.0f}) t.Begin(d, [&] { ++done; });
  EXPECT_EQ(done, 2);  // synchronously, inside Begin
  t.Update(1.0f);
  EXPECT_EQ(done, 2);
  t.Begin(0.5f, [&] { ++done; });
  t.Update(0.25f);
  t.Pause();
  t.Update(1.0f);
  EXPECT_EQ(done, 2);
  t.Resume();
  t.Update(0.25f);
  EXPECT_EQ(done, 3);
  t.Update(1.0f);
  EXPECT_EQ(done, 3);
}

TEST(LiveTimers, MusicTimerFiresOnlyWhenReachedFromBelow) {
  int done = 0;
  MusicTimer t;
  t.Update(1.0f);
  t.Begin(2.0f, [&] { ++done; });  // target 3.0
  struct Step {
    float time;
    int done;
  };
  for (const Step& s : {Step{2.0f, 0}, Step{5.0f, 1}, Step{1.0f, 1}, Step{4.0f, 1}}) {
    t.Update(s.time);
    EXPECT_EQ(done, s.done) << s.time;
  }
  MusicTimer back;
  back.Update(5.0f);
  back.Begin(1.0f, [&] { ++done; });  // target 6.0
  back.Update(2.0f);                  // jumped back across nothing
  back.Update(6.0f);
  EXPECT_EQ(done, 2);
}

TEST(LiveProgress, PauseContinueAndTheMultiPlayRule) {
  LiveProgressSystem p;
  int pauses = 0, resumes = 0, continues = 0, calls = 0;
  p.RequestPause = [&] { ++pauses; };
  p.RequestResume = [&] { ++resumes; };
  p.RequestContinue = [&] { ++continues; };
  p.Initialize({false, false, true, 1.0f, 0.0f});
  bool started = false;
  p.ProcessLiveStart([&] { started = true; });
  EXPECT_FALSE(p.UserPause());  // not before the start production ends
  p.Update(1.0f);
  EXPECT_TRUE(started);
  EXPECT_TRUE(p.UserPause());
  EXPECT_FALSE(p.UserPause());
  p.UserResume();
  p.ProcessLiveFailure();
  EXPECT_TRUE(p.IsPaused());
  EXPECT_TRUE(p.IsFailed());
  p.OnContinue();  // the live skips the network: no call
  EXPECT_FALSE(p.IsPaused());
  EXPECT_EQ(p.ContinueCallCount(), 0);
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(resumes, 2);
  // A live that talks to the server resumes once the continue call answers.
  LiveProgressSystem online;
  online.Initialize({false, true, false, 0.0f, 0.0f});
  System::Action<> answer;
  online.SendLiveContinue = [&](System::Action<> next) {
    ++calls;
    answer = next;
  };
  online.ProcessLiveStart({});
  EXPECT_FALSE(online.UserPause());  // multi-play: the player cannot pause
  online.ProcessLiveFailure();
  online.OnContinue();
  EXPECT_TRUE(online.IsPaused());
  answer.Call();
  EXPECT_FALSE(online.IsPaused());
  EXPECT_EQ(calls, 1);
}

TEST(LivePerformance, EndProductionTakesThreeSecondsEitherWay) {
  for (bool fullCombo : {false, true}) {
    LivePerformanceSystem p;
    int se = 0, done = 0;
    p.PlayFullComboSe = [&] { ++se; };
    p.ProcessLiveEnd(fullCombo, [&] { ++done; });
    EXPECT_EQ(p.Shown(), fullCombo ? LivePerformanceSystem::EndProduction::FullCombo
                                   : LivePerformanceSystem::EndProduction::Normal);
    for (int i = 0; i < 179; ++i) p.Update(1.0f / 60);
    EXPECT_EQ(done, 0);
    p.Update(1.0f / 30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(se, fullCombo ? 1 : 0);
  }
}

class SoundTest : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::Audio::AudioEngine> audio =
      std::make_shared<Engine::Audio::AudioEngine>(Engine::Audio::AudioEngine::Options{48000, true, 480});
  void AddSong(float seconds) {
    auto wave = std::make_shared<Engine::Audio::Wave>();
    wave->samples.assign(static_cast<std::size_t>(seconds * 48000) * 2, 0.0f);
    audio->AddCueSheet(Engine::Audio::CueSheet::FromWave("SONG", "song", wave, 48000));
  }
};

TEST_F(SoundTest, SongClockFollowsTheHeardPlayback) {
  LiveSoundController s(*audio);
  EXPECT_EQ(s.MusicTotalTime(), std::numeric_limits<float>::max());
  EXPECT_FALSE(s.LoadMusic("SONG", "song"));  // nothing loaded yet: the length stays unset
  AddSong(1.0f);
  ASSERT_TRUE(s.LoadMusic("SONG", "song"));
  EXPECT_FLOAT_EQ(s.LengthSeconds(), 1.0f);
  audio->Advance(4800);
  EXPECT_EQ(s.PositionSeconds(), 0.0f);  // reads 0 until the song plays
  s.PlayMusic();
  EXPECT_TRUE(s.IsPlayingMusic());
  audio->Advance(4800 + 480);  // 0.1 s heard after the 10 ms output latency
  EXPECT_NEAR(s.PositionSeconds(), 0.1f, 1e-4f);
  s.Pause();
  audio->Advance(48000);
  EXPECT_NEAR(s.PositionSeconds(), 0.1f, 1e-4f);
  s.Resume();
  audio->Advance(38400);
  EXPECT_NEAR(s.PositionSeconds(), 0.9f, 1e-4f);
  audio->Advance(48000);
  EXPECT_TRUE(s.IsEnded());
  EXPECT_FALSE(s.IsPlayingMusic());
  EXPECT_NEAR(s.PositionSeconds(), 0.9f, 1e-4f);  // the last heard position stays
}

TEST_F(SoundTest, LiveVolumesAndBackBounded) {
  LiveSoundController s(*audio);
  s.ApplyVolumes({0.5f, 0.25f, 2.0f});
  EXPECT_FLOAT_EQ(s.CurrentVolumes().bgm, 0.5f);
  EXPECT_FLOAT_EQ(s.CurrentVolumes().tapSe, 1.0f);  // above full is full
  s.Release({std::numeric_limits<float>::quiet_NaN(), -1.0f, 0.75f});
  EXPECT_FLOAT_EQ(s.CurrentVolumes().bgm, 1.0f);  // not a number: full
  EXPECT_FLOAT_EQ(s.CurrentVolumes().se, 0.0f);
  EXPECT_FLOAT_EQ(s.CurrentVolumes().tapSe, 0.75f);
}

TEST_F(SoundTest, TapSoundsByJudgement) {
  LiveSoundController s(*audio);
  AddSong(0.1f);
  s.SetTapSe({{}, {"SONG", "song"}, {}, {"SONG", "nope"}});
  for (auto r : {Tarsk::INPUT_RESULT_TYPE::PERFECT, Tarsk::INPUT_RESULT_TYPE::GREAT, Tarsk::INPUT_RESULT_TYPE::GOOD,
                 Tarsk::INPUT_RESULT_TYPE::MISS, Tarsk::INPUT_RESULT_TYPE::NONE})
    s.PlayTapSe(r);
  EXPECT_EQ(s.TapSeCount(), 1);  // a missing cue and results without a sound play nothing
  s.TutoirialLiveSkip();
  EXPECT_FALSE(s.IsEnded());  // stopped, not played to its end
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
