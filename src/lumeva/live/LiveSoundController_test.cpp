#include "lumeva/live/LiveSoundController.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "lumeva/live/LivePerformanceSystem.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/TestBank.h"

namespace Lumeva::Scenes::Live {
namespace {

using Engine::Audio::AudioEngine;
using Tarsk::SOUND_TYPE;
using Tarsk::SoundManager;
using Tarsk::Sound::SoundId;
using Tarsk::Sound::SoundMstData;
constexpr int kRate = 48000;

class MemorySave final : public Tarsk::Sound::ISoundSaveData {
 public:
  Volumes volumes;
  Volumes GetVolumes() override { return volumes; }
  std::uint32_t GetEstimatedLatency() override { return 0; }
  void SaveEstimatedLatency(std::uint32_t) override {}
};

// A sound manager over banks of constant-level waves (0.5 of full scale): the song (BGM 1,
// 1 s), the live's sound effects (SE 1 "begin" under the live's sound key, SE 2 "tap",
// 300 ms) and character 11's system voice "Skill" (500 ms).
class LiveSoundTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioEngine::Initialize({kRate, true, 0});
    const auto bank = root / "banks";
    Tarsk::SoundTesting::WriteBank(bank, "BGM_SONG", {{"song", 1000}});
    Tarsk::SoundTesting::WriteBank(bank, "SE_LIVE", {{"begin", 200}, {"tap", 300}});
    Tarsk::SoundTesting::WriteBank(bank, "VOICE_11", {{"skill", 500}});
    Tarsk::SoundTesting::WriteBank(bank, "SE_RESULT", {{"full_combo", 400}});
    SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(bank));
    using Tarsk::MstTesting::WriteAndLoad;
    ASSERT_TRUE(WriteAndLoad<Tarsk::SoundKeyMstTable>(
        "key,sound_type,master_sound_id,master_sound_num,master_release_label_id\nLiveScene_Se_Begin,SE,1,0,1\n"
        "LiveResultScene_Se_FullCombo,SE,3,0,1\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::SysVoiceKeyMstTable>("key,num,group,comment,master_release_label_id\nSkill,3,1,,1\n"));
    save = std::make_shared<MemorySave>();
    SoundManager::SetSaveData(save);
    object = Engine::SceneObject::Create("SoundManager");
    object->AddComponent<SoundManager>();
    Frames(1);
    ASSERT_TRUE(SoundManager::IsInitialize());
    SoundManager::AddDataList(SOUND_TYPE::BGM, {SoundMstData({1, 0}, SOUND_TYPE::BGM, "BGM_SONG", "song", true)});
    SoundManager::AddDataList(SOUND_TYPE::SE, {SoundMstData({1, 0}, SOUND_TYPE::SE, "SE_LIVE", "begin", true),
                                               SoundMstData({2, 0}, SOUND_TYPE::SE, "SE_LIVE", "tap", true),
                                               SoundMstData({3, 0}, SOUND_TYPE::SE, "SE_RESULT", "full_combo", true)});
    SoundManager::AddDataList(SOUND_TYPE::VOICE,
                              {SoundMstData({99000011, 3}, SOUND_TYPE::VOICE, "VOICE_11", "skill", true)});
    sound = std::make_unique<LiveSoundController>();
    sound->Initialize(true);
  }
  void TearDown() override {
    sound.reset();
    if (object) Engine::Object::DestroyImmediate(object);
    AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // Renders `ms` of output, runs one frame and returns the last left sample.
  float Step(int ms) { return Tarsk::SoundTesting::RenderStep(ms, kRate); }
  void Load() {
    int done = 0;
    sound->Load({1, 0}, [&] { ++done; });
    Frames(1);
    ASSERT_EQ(done, 1);
  }
  std::shared_ptr<MemorySave> save;
  Engine::SceneObject* object = nullptr;
  std::unique_ptr<LiveSoundController> sound;
};

TEST_F(LiveSoundTest, LoadsTheSongAndTheLiveSheetsIntoOneHandleReleasedWithIt) {
  EXPECT_EQ(sound->MusicTotalTime(), std::numeric_limits<float>::max());
  EXPECT_EQ(sound->MusicSeekTime(), 0.0f);
  Load();
  EXPECT_FLOAT_EQ(sound->MusicTotalTime(), 1.0f);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 2u);  // the song and the live's effects
  int seLoaded = 0;
  sound->LoadSe(SoundId{2, 0}, [&] { ++seLoaded; });
  sound->LoadSe(std::string("NoSuchKey"), [&] { ++seLoaded; });  // completes all the same
  EXPECT_EQ(seLoaded, 2);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 2u);
  sound.reset();
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 0u);
  // A song that is not there leaves the length unset: the clock then ends by the chart.
  LiveSoundController other;
  int done = 0;
  other.Load({9, 0}, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(other.MusicTotalTime(), std::numeric_limits<float>::max());
  other.PlayMusic();
  EXPECT_FALSE(other.IsPlayEndMusic());
  EXPECT_EQ(other.MusicSeekTime(), 0.0f);
}

TEST_F(LiveSoundTest, SongClockFollowsTheHeardSongAndPauseReachesEveryGroup) {
  Load();
  Step(50);
  EXPECT_EQ(sound->PositionSeconds(), 0.0f);  // reads 0 until the song plays
  sound->PlayMusic();
  EXPECT_TRUE(sound->IsPlayingMusic());
  EXPECT_NEAR(Step(100), 0.5f, 1e-3f);
  EXPECT_NEAR(sound->PositionSeconds(), 0.1f, 1e-3f);
  EXPECT_NEAR(sound->GetBGMSeekTimeSeconds(), 0.1f, 1e-3f);
  sound->PlayTapSe(SoundId{2, 0});
  sound->PlayVoice(11, "Skill");
  EXPECT_TRUE(SoundManager::IsPlayingVoice());
  EXPECT_NEAR(Step(20), 1.5f, 3e-3f);  // song, tap and voice together
  sound->Pause();
  EXPECT_EQ(Step(200), 0.0f);  // the song, the effects and the voice all hold
  EXPECT_NEAR(sound->PositionSeconds(), 0.12f, 1e-3f);
  EXPECT_FALSE(sound->IsPlayEndMusic());
  sound->Resume();
  EXPECT_NEAR(Step(20), 1.5f, 3e-3f);
  // The clock reads the position every frame, up to the song's end.
  for (int i = 0; i < 10 && !sound->IsEnded(); ++i) {
    Step(100);
    sound->PositionSeconds();
  }
  EXPECT_TRUE(sound->IsEnded());
  EXPECT_FALSE(sound->IsPlayingMusic());
  // The last heard position stays (read last 100 ms before the end).
  EXPECT_GT(sound->PositionSeconds(), 0.9f);
  EXPECT_LE(sound->PositionSeconds(), 1.0f);
}

TEST_F(LiveSoundTest, LiveVolumesAfterTheWarmUpFrameAndNormalOnRelease) {
  save->volumes = {0.8f, 0.7f, 0.6f, 0.5f, 0.25f, false, 0.5f, 0.2f};
  Load();
  sound->PlayMusic();
  EXPECT_NEAR(Step(20), 0.5f, 1e-3f);
  int warmed = 0;
  sound->WarmUp([&] { ++warmed; });
  EXPECT_EQ(warmed, 0);
  EXPECT_NEAR(Step(20), 0.5f, 1e-3f);  // not before the frame
  sound->Update();
  sound->Update();
  EXPECT_EQ(warmed, 1);
  EXPECT_NEAR(Step(20), 0.25f, 1e-3f);  // live music volume
  SoundManager::StopBgm();
  Step(20);
  sound->PlayTapSe(SoundId{2, 0});
  EXPECT_NEAR(Step(20), 0.125f, 1e-3f);  // live tap channel
  Step(400);
  sound->PlayCutInSe(SoundId{2, 0});
  EXPECT_NEAR(Step(20), 0.25f, 1e-3f);  // live sound-effect channel
  Step(400);
  sound->PlayVoice(11, "Skill");
  EXPECT_NEAR(Step(20), 0.1f, 1e-3f);  // live voice volume
  Step(600);
  sound->Release();
  sound->PlayMusic();
  EXPECT_NEAR(Step(20), 0.4f, 1e-3f);  // the normal music volume again
  save->volumes.forceBgmOff = true;
  LiveSoundController::ApplyLiveVolumes();
  EXPECT_EQ(Step(20), 0.0f);
  LiveSoundController::ApplyNormalVolumes();
  EXPECT_EQ(Step(20), 0.0f);  // forced off stays off
}

TEST_F(LiveSoundTest, ChannelsOptionsAndTheLoopingHoldSound) {
  EXPECT_TRUE(sound->IsBluetoothAudioMode());
  EXPECT_EQ(sound->SePlayOption().channelIdx, 1);
  EXPECT_FALSE(sound->SePlayOption().isLoop);
  EXPECT_EQ(sound->TapSePlayOption().channelIdx, 2);
  EXPECT_EQ(sound->TapSePlayOptionLoop().channelIdx, 2);
  EXPECT_TRUE(sound->TapSePlayOptionLoop().isLoop);
  EXPECT_EQ(sound->StartTime(), 0.0f);
  Load();
  SoundManager::PlaybackHandle hold;
  sound->LoopTapSe(hold, SoundId{2, 0});
  Step(700);  // past the 300 ms cue
  EXPECT_TRUE(hold.IsPlaying());
  EXPECT_NEAR(Step(20), 0.5f, 1e-3f);
  hold.Stop(nullptr);
  Step(20);
  EXPECT_EQ(Step(20), 0.0f);
  int played = 0;
  sound->PlaySe(LiveSoundController::BeginSoundKey, [&] { ++played; });
  EXPECT_NEAR(Step(20), 0.5f, 1e-3f);
  Step(300);
  EXPECT_EQ(played, 1);  // its completion when it has played
}

// The end production: its sound loads with the performance system and plays on the live
// sound-effect channel for a full combo only.
TEST_F(LiveSoundTest, FullComboEndProductionSound) {
  save->volumes.liveSe = 0.5f;
  LiveSoundController::ApplyLiveVolumes();
  LivePerformanceSystem performance(sound.get());
  int loaded = 0;
  performance.Load([&] { ++loaded; });
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 1u);
  for (bool fullCombo : {false, true}) {
    int done = 0;
    performance.SetResults({true, fullCombo, 0});
    performance.ProcessLiveEnd([&] { ++done; });
    EXPECT_NEAR(Step(20), fullCombo ? 0.25f : 0.0f, 1e-3f) << fullCombo;
    for (int i = 0; i < 200 && done == 0; ++i) performance.Update(1.0f / 60);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(LiveSoundTest, WarmUpPlaysTheDeckVoicesOnceAndStopsThem) {
  Load();
  sound->SetCharacters({11, 12}, 11);
  int loaded = 0;
  sound->LoadVoice("Skill", [&] { ++loaded; });
  sound->LoadLeaderVoice("Skill", [&] { ++loaded; });
  EXPECT_EQ(loaded, 2);  // character 12 has no such voice: the others still load
  ASSERT_EQ(sound->VoiceWarmUpList().size(), 3u);
  EXPECT_EQ(sound->VoiceWarmUpList()[1].first, 12u);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 3u);
  int warmed = 0;
  ASSERT_EQ(AudioEngine::Instance()->VoiceCount(), 0u);
  sound->WarmUp([&] { ++warmed; });
  EXPECT_GE(AudioEngine::Instance()->VoiceCount(), 1u);  // played without preparation ...
  Frames(1);                                             // ... and stopped by the frame's update
  EXPECT_FALSE(SoundManager::IsPlayingVoice());
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 0u);
  EXPECT_EQ(Step(20), 0.0f);
  EXPECT_EQ(warmed, 0);
  sound->Update();
  EXPECT_EQ(warmed, 1);
  sound->PlayLeaderVoice("Skill");
  EXPECT_TRUE(SoundManager::IsPlayingVoice());
  SoundManager::PlaybackHandle voice;
  sound->PlayVoice(voice, 11, "Skill");
  EXPECT_TRUE(voice.IsPlaying());
  sound->StopVoive(voice);
  Step(20);
  EXPECT_FALSE(voice.IsPlaying());
  // An empty deck still warms up on the next frame.
  LiveSoundController empty;
  int done = 0;
  empty.WarmUp([&] { ++done; });
  empty.Update();
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
