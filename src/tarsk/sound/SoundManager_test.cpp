/*
 * Drives the sound manager against a working audio engine and checks it from outside: rendered
 * levels, playing lists, callback counts and the cue sheets the engine holds. The main fixture
 * writes small banks and tables, installs the static locater, save data and latency estimator, and
 * then creates the manager component, which comes up on its first frame. Sound time moves when a
 * test renders a step, so fades and cue ends are reached by adding up milliseconds. Derived
 * fixtures replace the bank folder with a storage whose downloads the test ends by hand, or run
 * one test body over a table of cases. The tests at the end check the key constants and the sample
 * content instead of the generated banks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/VoiceKeys.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/testing/TestBank.h"

namespace Tarsk {
namespace {

using Engine::Audio::AudioEngine;
using Sound::SoundId;
using MstTesting::WriteAndLoad;
using SoundTesting::WriteBank;
// Used both to initialize the engine and to render in Step, and the two must agree for a step to
// last the stated time: 48000 / 1000 = 48 sample frames per millisecond, so Step(50) covers 2400.
constexpr int kManagerRate = 48000;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Holds the saved latency in memory and counts the writes, so a test can tell a stored measurement
// from a value that was merely read back.
class MemorySave final : public Sound::ISoundSaveData {
 public:
  Volumes volumes;
  std::uint32_t latency = 0;
  // Stays 0 when the manager falls back on the saved latency; LatencyTest relies on that.
  int saves = 0;
  Volumes GetVolumes() override { return volumes; }
  std::uint32_t GetEstimatedLatency() override { return latency; }
  void SaveEstimatedLatency(std::uint32_t ms) override {
    latency = ms;
    ++saves;
  }
};

// Reports whatever the test puts into info. It starts as Processing, so a measurement goes on
// until the test sets another status or the manager gives up.
class FakeEstimator final : public Sound::ILatencyEstimator {
 public:
  Info info{Status::Processing, 0};
  // LatencyTest expects exactly one finalize for each outcome, the timeout included.
  int inits = 0, finals = 0;
  void InitializeModule() override { ++inits; }
  void FinalizeModule() override { ++finals; }
  Info GetCurrentInfo() override { return info; }
};

// Shared ground for the manager tests: three banks, matching tables and a started manager. The
// collaborators are set through static functions, so they are in place before the component
// exists.
class SoundManagerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The engine comes before the component, since the manager attaches its bus setting and
    // analyser to it when it starts.
    AudioEngine::Initialize({kManagerRate, true, 0});
    bank = root / "banks";
    // The numbers are cue lengths in milliseconds. Both BGM cues share one sheet, so changing the
    // BGM leaves the sheet count as it is. At full volume a cue renders at a level of 0.5, the
    // base for the expected levels in the tests below.
    WriteBank(bank, "BGM_A", {{"bgm_a", 2000}, {"bgm_b", 2000}});
    WriteBank(bank, "SE_A", {{"se_a", 200}, {"se_b", 1000}});
    WriteBank(bank, "VOICE_A", {{"voice_a", 500}});
    // A derived fixture may have filled locater already; when it is null the banks are read
    // straight from the folder written above.
    SoundManager::SetSoundLocater(locater ? locater : std::make_shared<Sound::SoundLocater>(bank));
    // Rows 3 and 4 are broken on purpose in two ways: row 3 names a sheet that has no file, row 4
    // a cue that its existing sheet does not contain.
    ASSERT_TRUE(WriteAndLoad<BgmMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                          "1,0,BGM_A,bgm_a,1\n2,0,BGM_A,bgm_b,1\n3,0,BGM_MISSING,x,1\n4,0,BGM_A,nocue,1\n"));
    ASSERT_TRUE(WriteAndLoad<SeMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                         "1,0,SE_A,se_a,1\n2,0,SE_A,se_b,1\n"));
    ASSERT_TRUE(WriteAndLoad<VoiceMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                            "1,0,VOICE_A,voice_a,1\n"));
    // Both keys lead to id 1 of their type, so a sound played by id can also be queried or stopped
    // by key.
    ASSERT_TRUE(WriteAndLoad<SoundKeyMstTable>("key,sound_type,master_sound_id,master_sound_num,master_release_label_id\n"
                                               "TitleScene_Bgm_Main,BGM,1,0,1\nButton_Se_Decide00,SE,1,0,1\n"));
    save = std::make_shared<MemorySave>();
    // Any value that differs from 0 and from the measured 35 of LatencyTest would do; it shows
    // where a reported latency came from.
    save->latency = 42;
    SoundManager::SetSaveData(save);
    estimator = std::make_shared<FakeEstimator>();
    SoundManager::SetLatencyEstimator(estimator);
    auto* object = Engine::SceneObject::Create("SoundManager");
    manager = object->AddComponent<SoundManager>();
    // Adding the component is not enough: the manager counts as initialized after the frame that
    // follows.
    EXPECT_FALSE(SoundManager::IsInitialize());
    Frames(1);
    // Copies the loaded rows into the manager, so it has to follow both the table loads and the
    // first frame.
    SoundManager::AddLocalMstData();
  }
  void TearDown() override {
    // Tests that destroy the manager themselves set the pointer to null, otherwise it would be
    // destroyed twice here. The manager goes before the engine because it still holds sheets and
    // voices of it.
    if (manager) Engine::Object::DestroyImmediate(manager->sceneObject());
    AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // Renders `ms` of output in one step and runs one frame.
  float Step(int ms) { return SoundTesting::RenderStep(ms, kManagerRate); }
  std::filesystem::path bank;
  std::shared_ptr<Sound::ISoundLocater> locater;  // set before SetUp: replaces the bank folder
  std::shared_ptr<MemorySave> save;
  std::shared_ptr<FakeEstimator> estimator;
  // Null once a test has destroyed the component; TearDown depends on this.
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, StartsWithGroupsTablesAndNoLatencyEstimate) {
  EXPECT_TRUE(SoundManager::IsInitialize());
  EXPECT_EQ(SoundManager::GetEstimatedLatency(), 0u);  // the saved 42 waits for a measurement
  // Null means that no group was added, because start-up has already made the groups.
  EXPECT_EQ(manager->AddGroup(SOUND_TYPE::BGM, 1, false), nullptr);
  // The two broken rows are counted too: listing rows does not check them against the banks.
  EXPECT_EQ(SoundManager::GetMstDataList(SOUND_TYPE::BGM).size(), 4u);
  EXPECT_TRUE(SoundManager::Has(SOUND_TYPE::SE, SoundId(2, 0)));
  EXPECT_FALSE(SoundManager::Has(SOUND_TYPE::SE, SoundId(9, 0)));
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(SOUND_TYPE::SE, SoundId(2, 0)), 1000);
  EXPECT_EQ(SoundManager::GetTotalSeconds("TitleScene_Bgm_Main"), 2.0f);
  // An unknown key is answered with length 0, not with an exception.
  EXPECT_EQ(SoundManager::GetTotalSeconds("NoSuchKey"), 0.0f);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 0u);  // the length read loads nothing
  // A loaded sheet without the cue stays loaded.
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::DefaultBgmPlayOption);
  ASSERT_EQ(AudioEngine::Instance()->CueSheetCount(), 1u);
  // Row 4 points into the sheet that is playing. The failed cue lookup must give 0 without
  // unloading that sheet, or the BGM would be cut off.
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(SOUND_TYPE::BGM, SoundId(4, 0)), 0);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 1u);
  EXPECT_TRUE(SoundManager::IsPlayingBgm());
}

// Expected levels are the cue's 0.5 times the group volume times the fade position, and during a
// cross-fade the sum of both voices.
TEST_F(SoundManagerTest, BgmPlaysAtTheGroupVolumeAndCrossFades) {
  // Gives a steady level of 0.5 * 0.5 = 0.25, and 0.5 * 0.5 * 0.5 = 0.125 in the middle of a fade.
  SoundManager::SetVolumeBgm(0.5f);
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(true, true, 100, 100));
  EXPECT_TRUE(SoundManager::IsPlayingBgm());
  EXPECT_NEAR(Step(50), 0.125f, 3e-3);  // half way through the fade-in, at half volume
  // 150 ms have been rendered by now, which is past the 100 ms fade-in.
  EXPECT_NEAR(Step(100), 0.25f, 1e-3);
  // A second BGM: the first fades out while the second fades in, the sum stays level.
  SoundManager::PlayBgm(SoundId(2, 0), SoundManager::CreateBGMOption(true, true, 100, 100));
  // At 50 of 100 ms both voices are half way: 0.125 falling plus 0.125 rising is 0.25.
  EXPECT_NEAR(Step(50), 0.25f, 3e-3);
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 2u);
  // Brings the fade to 110 ms, past its 100 ms, so the outgoing voice has ended and been dropped.
  Step(60);
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 1u);
  const auto list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SoundId, SoundId(2, 0));
}

// A second play of the BGM that is already running joins its playback, and both callers still get
// their own completion.
TEST_F(SoundManagerTest, PlayingTheSameBgmKeepsItAndStillCompletes) {
  auto option = SoundManager::CreateBGMOption(false, false, 0, 0);
  SoundManager::PlaybackHandle first, second;
  first.Setup(SOUND_TYPE::BGM, SoundId(1, 0));
  second.Setup(SOUND_TYPE::BGM, SoundId(1, 0));
  int done1 = 0, done2 = 0;
  first.Play(option, SoundManager::Done([&] { ++done1; }), nullptr, nullptr);
  Step(500);
  second.Play(option, SoundManager::Done([&] { ++done2; }), nullptr, nullptr);
  EXPECT_EQ(first.PlaybackId(), second.PlaybackId());  // not restarted
  // The second handle reads the position of the running playback; a restart would show 0 here.
  EXPECT_NEAR(first.SeekTime(), 0.5f, 1e-3);
  // 500 + 1600 = 2100 ms, just past the end of the 2000 ms cue, so the single playback completes
  // for both callers.
  Step(1600);
  EXPECT_EQ(done1, 1);
  EXPECT_EQ(done2, 1);
}

// Switching overlap off has a different effect by type: a sound effect gets a second playback,
// while a BGM request is tied to the playback that is running.
TEST_F(SoundManagerTest, WithoutOverlapAPlayingCueIsPlayedAgainOrJoined) {
  // A sound effect that is playing plays again.
  auto noOverlap = SoundManager::DefaultSePlayOption.Clone();
  noOverlap.isOverlap = false;
  int done = 0;
  SoundManager::PlaySe(SoundId(2, 0), noOverlap, nullptr);
  SoundManager::PlaySe(SoundId(2, 0), noOverlap, SoundManager::Done([&] { ++done; }));
  // Shows that the second request was not refused, since a refused play completes at once.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(manager->GetSoundGroup(SOUND_TYPE::SE)->GetPlayingList().size(), 2u);
  // A handle playing the BGM that is playing, with the default option (overlap off), holds the
  // playing record: it is not restarted and the handle can stop it.
  ASSERT_FALSE(SoundManager::DefaultBgmPlayOption.isOverlap);
  SoundManager::PlaybackHandle first, second;
  first.Setup(SOUND_TYPE::BGM, SoundId(1, 0));
  second.Setup(SOUND_TYPE::BGM, SoundId(1, 0));
  first.Play(SoundManager::DefaultBgmPlayOption, nullptr, nullptr, nullptr);
  Step(300);
  // The play goes through a second handle that never started anything itself, so the checks below
  // can succeed only if it took over the running record.
  second.PlayWithoutPrepare(SoundManager::DefaultBgmPlayOption, nullptr);
  ASSERT_TRUE(second.IsReady());
  EXPECT_EQ(second.PlaybackId(), first.PlaybackId());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_NEAR(second.SeekTime(), 0.3f, 1e-3);
  // Stopping through the joined handle ends the playback that the first handle started.
  second.Stop(nullptr);
  Step(1);
  EXPECT_FALSE(SoundManager::IsPlayingBgm());
}

// The non-overlap check can match a playing cue's name against the requested sheet's name. This
// test pins down that outcome and how to get past it.
TEST_F(SoundManagerTest, WithoutOverlapACueNamedLikeTheRequestedSheetRefusesThePlay) {
  // The bank BGM_B holds a cue whose name equals the name of the other sheet, which is what makes
  // the two requests collide.
  WriteBank(bank, "BGM_B", {{"BGM_A", 2000}});
  // Id 5 is in no table; the row is given to the manager directly.
  SoundManager::AddDataList(SOUND_TYPE::BGM, {Sound::SoundMstData(SoundId(5, 0), SOUND_TYPE::BGM, "BGM_B", "BGM_A", true)});
  SoundManager::PlayBgm(SoundId(5, 0));
  ASSERT_TRUE(SoundManager::IsPlayingBgm());
  // A cue of the sheet "BGM_A" while a cue named "BGM_A" plays: refused at once, the handle
  // holds nothing and the playing BGM goes on.
  SoundManager::PlaybackHandle handle;
  handle.Setup(SOUND_TYPE::BGM, SoundId(1, 0));
  int done = 0;
  handle.Play(SoundManager::DefaultBgmPlayOption, SoundManager::Done([&] { ++done; }), nullptr, nullptr);
  // The callback has run before any step was rendered, so the refusal is reported inside Play
  // itself.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(handle.IsReady());
  auto list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SoundId, SoundId(5, 0));
  // With overlap on the group decides alone and the new BGM takes over.
  handle.Play(SoundManager::CreateBGMOption(true, false, 0, 0), SoundManager::Done([&] { ++done; }), nullptr, nullptr);
  Step(1);
  // Still 1 from the refused play: the second play has started, and its own callback waits for the
  // end of the cue.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(handle.IsPlaying());
  list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SoundId, SoundId(1, 0));
}

// Each effect channel scales its sounds by its own volume, and a channel index outside the range
// completes the call without playing.
TEST_F(SoundManagerTest, EffectChannelsHaveTheirOwnVolumes) {
  SoundManager::SetVolumeSe(0.5f);
  SoundManager::SetVolumeSe(SoundManager::SeChannel::Live, 0.25f);
  // The defaults are shared static options, so they are cloned before a field is changed; a direct
  // change would leak into other tests.
  auto live = SoundManager::DefaultSePlayOption.Clone();
  live.channelIdx = SoundManager::SeChannel::Live;
  SoundManager::PlaySe(SoundId(2, 0), SoundManager::DefaultSePlayOption, nullptr);
  // Default channel alone: 0.5 * 0.5 = 0.25. The live channel then adds 0.5 * 0.25 = 0.125.
  EXPECT_NEAR(Step(10), 0.25f, 1e-3);
  SoundManager::PlaySe(SoundId(2, 0), live, nullptr);
  EXPECT_NEAR(Step(10), 0.25f + 0.125f, 1e-3);
  // One value below and one above the valid indices. Both must complete at once, inside the PlaySe
  // call.
  for (int bad : {-1, 3}) {
    auto o = live;
    o.channelIdx = bad;
    int done = 0;
    SoundManager::PlaySe(SoundId(2, 0), o, SoundManager::Done([&] { ++done; }));
    EXPECT_EQ(done, 1) << bad;
  }
  // Channel 1 is the live one: its sound has run for 10 ms, while the one on the default channel
  // has run for 20 ms.
  EXPECT_NEAR(SoundManager::GetSeekTimeSecondsSE(1), 0.01f, 1e-3);
  // There is no channel 3. The answer for "nothing there" is -1 ms, given in seconds as -0.001.
  EXPECT_NEAR(SoundManager::GetSeekTimeSecondsSE(3), -0.001f, 1e-6);
}

// The steps add up to 962 ms, short of the 1000 ms cue, so the stop callback comes from the
// fade-out and not from the cue's natural end.
TEST_F(SoundManagerTest, EffectFadesFollowPlaybackTime) {
  int stopped = 0;
  SoundManager::PlaySe(SoundId(2, 0), SoundManager::CreateSeOption(false, false, 500, 0), nullptr);
  EXPECT_NEAR(Step(1), 0.0f, 0.01f);
  Step(249);
  // 1 + 249 + 1 = 251 ms into a 500 ms fade-in: 0.5 * 251 / 500 is about 0.25.
  EXPECT_NEAR(Step(1), 0.25f, 0.02f);
  // Moves to 551 ms, so the fade-in is over before the fade-out begins.
  Step(300);
  SoundManager::StopSe(SoundId(2, 0), SoundManager::CreateOption(400), SoundManager::Done([&] { ++stopped; }));
  Step(200);
  // At 200 of 400 ms the sound is still fading. The callback must not come early, and the record
  // must not count as stopped.
  EXPECT_EQ(stopped, 0);
  EXPECT_FALSE(manager->GetSoundGroup(SOUND_TYPE::SE)->IsStop(manager->GetSoundGroup(SOUND_TYPE::SE)->Playbacks()[0]->AudioPlayback));
  // 410 ms since the stop, past the 400 ms fade; the next short step gives the callback one more
  // frame to arrive.
  Step(210);
  Step(1);
  EXPECT_EQ(stopped, 1);
}

// A paused BGM keeps its place but counts as not playing and as ended in the queries, so callers
// cannot tell a pause from an end by these two alone.
TEST_F(SoundManagerTest, PauseAndResumeHoldTheClock) {
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(true, false, 0, 0));
  Step(300);
  SoundManager::PauseBgm();
  EXPECT_FALSE(SoundManager::IsPlayingBgm());
  EXPECT_TRUE(SoundManager::IsPlayEndBgm());
  // 400 ms pass in silence. If the position moved on during the pause, the next check would read
  // 0.7 instead of 0.3.
  EXPECT_NEAR(Step(0.0f + 400), 0.0f, 1e-6);
  EXPECT_NEAR(SoundManager::GetSeekTimeSeconds(SOUND_TYPE::BGM), 0.3f, 1e-3);
  SoundManager::ResumeBgm();
  Step(100);
  EXPECT_NEAR(SoundManager::GetSeekTimeSeconds(SOUND_TYPE::BGM), 0.4f, 1e-3);
  // No effect was played, so the answer is the -1 ms for "nothing playing".
  EXPECT_NEAR(SoundManager::GetSeekTimeSeconds(SOUND_TYPE::SE), -0.001f, 1e-6);
}

TEST_F(SoundManagerTest, ForcedLoopReplaysAndNeverCompletes) {
  int done = 0;
  auto option = SoundManager::DefaultBgmPlayOption.Clone();
  // Plain looping is switched off, which leaves loopOption as the sole reason for the cue to
  // repeat.
  option.isLoop = false;
  option.isCrossFade = false;
  option.loopOption = SoundManager::LoopOption::ForceLoop;
  SoundManager::PlayBgm(SoundId(1, 0), option);
  // 5000 ms are two and a half passes of the 2000 ms cue, so the replay has to work more than
  // once.
  for (int i = 0; i < 5; ++i) Step(1000);
  EXPECT_TRUE(SoundManager::IsPlayingBgm());
  // A forced loop has no end of its own, so the stop is what brings this callback.
  SoundManager::StopBgm(SoundManager::Done([&] { ++done; }));
  Step(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(SoundManager::IsPlayingBgm());
}

// Each kind of missing data must run the caller's completion exactly once, inside the call, and
// leave the manager able to play the next sound.
TEST_F(SoundManagerTest, MissingBankCueOrKeyFailsOnlyThatCall) {
  struct Case {
    const char* label;
    std::function<void(SoundManager::Done)> play;
  };
  const Case cases[] = {
      {"missing bank", [](auto d) { SoundManager::PlaySe(SoundId(9, 0), SoundManager::DefaultSePlayOption, d); }},
      {"missing sheet file", [](auto d) {
         // The handle dies when the lambda returns, so its completion has to have run by then for
         // the count below to be 1.
         SoundManager::PlaybackHandle h;
         h.Setup(SOUND_TYPE::BGM, SoundId(3, 0));
         h.Play(SoundManager::DefaultBgmPlayOption, d, nullptr, nullptr);
       }},
      {"missing cue", [](auto d) {
         SoundManager::PlaybackHandle h;
         h.Setup(SOUND_TYPE::BGM, SoundId(4, 0));
         h.Play(SoundManager::DefaultBgmPlayOption, d, nullptr, nullptr);
       }},
      {"missing key", [](auto d) { SoundManager::PlaySe(std::string("Nope_Se_Nope"), d); }},
      {"missing voice key", [](auto d) { SoundManager::PlayVoice("nope", SoundManager::DefaultVoicePlayOption, d, false); }},
  };
  for (const auto& c : cases) {
    int done = 0;
    c.play(SoundManager::Done([&] { ++done; }));
    // No step is rendered before this check: a completion put off to a later frame would fail
    // here.
    EXPECT_EQ(done, 1) << c.label;
  }
  // After all the failures a valid key must still play, and complete after its 200 ms.
  int done = 0;
  SoundManager::PlaySe(std::string("Button_Se_Decide00"), SoundManager::Done([&] { ++done; }));
  EXPECT_TRUE(SoundManager::IsPlayingSe("Button_Se_Decide00"));
  Step(300);
  EXPECT_EQ(done, 1);
}

// The short forms take the type's default option; those by key complete once when the key has
// no row, and the stop by voice key without a row stops nothing.
TEST_F(SoundManagerTest, ShortFormsUseTheDefaultsAndKeysWithoutRowsCompleteOnce) {
  ASSERT_TRUE(WriteAndLoad<VoiceKeyMstTable>("key,master_voice_id,master_voice_num,master_release_label_id\nHello,1,0,1\n"));
  // Loads SE_A, and the next line loads VOICE_A, so the forms that play without preparing find
  // their sheets. The StopAll calls below end the sounds but leave the sheets loaded.
  SoundManager::PlaySe(SoundId(1, 0));
  SoundManager::PrepareSound(SOUND_TYPE::VOICE, SoundId(1, 0), nullptr, nullptr);
  Step(20);
  struct Case {
    const char* label;
    std::function<void(SoundManager::Done)> call;
    SOUND_TYPE type;
    // When false, the call must complete at once and leave the playing list empty.
    bool plays;
  };
  const Case cases[] = {
      {"se by id", [](auto d) { SoundManager::PlaySeWithoutPrepare(SoundId(2, 0), d); }, SOUND_TYPE::SE, true},
      {"se by key", [](auto d) { SoundManager::PlaySeWithoutPrepare(std::string("Button_Se_Decide00"), d); },
       SOUND_TYPE::SE, true},
      {"se by unknown key", [](auto d) { SoundManager::PlaySeWithoutPrepare(std::string("Nope"), d); }, SOUND_TYPE::SE,
       false},
      {"voice by id", [](auto d) { SoundManager::PlayVoice(SoundId(1, 0), d, true); }, SOUND_TYPE::VOICE, true},
      {"voice by key", [](auto d) { SoundManager::PlayVoice(std::string("Hello"), d, true); }, SOUND_TYPE::VOICE, true},
      {"voice by unknown key", [](auto d) { SoundManager::PlayVoice(std::string("Nope"), d, true); }, SOUND_TYPE::VOICE,
       false},
      {"prepared voice by id", [](auto d) { SoundManager::PlayVoiceWithoutPrepare(SoundId(1, 0), d, true); },
       SOUND_TYPE::VOICE, true},
      {"prepared voice by key", [](auto d) { SoundManager::PlayVoiceWithoutPrepare(std::string("Hello"), d, true); },
       SOUND_TYPE::VOICE, true},
      {"prepared voice by unknown key",
       [](auto d) { SoundManager::PlayVoiceWithoutPrepare(std::string("Nope"), d, true); }, SOUND_TYPE::VOICE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case starts from silence, otherwise a sound left by the case before would be counted
    // in the playing list.
    SoundManager::StopAll();
    Step(20);
    int done = 0;
    c.call(SoundManager::Done([&] { ++done; }));
    Step(20);
    const auto playing = c.type == SOUND_TYPE::SE ? SoundManager::GetPlayingSeList() : SoundManager::GetPlayingVoiceList();
    ASSERT_EQ(playing.size(), c.plays ? 1u : 0u);
    // 20 ms into the cue a real play has not completed; a key without a row already has, exactly
    // once.
    EXPECT_EQ(done, c.plays ? 0 : 1);
    if (!c.plays) continue;
    // The short form gives no option, so the record must carry the default one of its type.
    EXPECT_EQ(playing[0].Option, SoundManager::DefaultPlayOption(c.type));
    Step(1200);  // every cue played here is shorter
    EXPECT_EQ(done, 1);
  }
  // The stops without an option stop at once (fade-out 0) and call back once.
  SoundManager::PlaySeWithoutPrepare(SoundId(2, 0));
  SoundManager::PlaySeWithoutPrepare(SoundId(1, 0));
  Step(20);
  int stopped = 0;
  SoundManager::StopSe(SoundId(2, 0), SoundManager::Done([&] { ++stopped; }));
  // The effect was started by id and is stopped by key: the key resolves to SoundId(1, 0), which
  // matches the playing record.
  SoundManager::StopSe(std::string("Button_Se_Decide00"), SoundManager::Done([&] { ++stopped; }));
  SoundManager::StopSe(std::string("Nope"), SoundManager::Done([&] { ++stopped; }));
  EXPECT_EQ(stopped, 1);  // the unknown key at once
  Step(20);
  EXPECT_EQ(stopped, 3);
  EXPECT_FALSE(SoundManager::IsPlayingSe("Button_Se_Decide00"));
  EXPECT_TRUE(SoundManager::GetPlayingSeList().empty());
}

// A stop callback is not lost when its record is stopped again before it has gone, nor when the
// manager goes first.
TEST_F(SoundManagerTest, StopCallbacksSurviveALaterStopAndTheManagersEnd) {
  for (const SOUND_TYPE type : {SOUND_TYPE::SE, SOUND_TYPE::VOICE}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The effect lasts 1000 ms and the voice 500 ms. The loop renders 140 ms per type, so neither
    // can reach its natural end and hide a lost callback.
    const SoundId id(type == SOUND_TYPE::SE ? 2 : 1, 0);
    if (type == SOUND_TYPE::SE) SoundManager::PlaySe(id);
    else SoundManager::PlayVoice(id, nullptr, false);
    Step(20);
    int fading = 0;
    if (type == SOUND_TYPE::SE) SoundManager::StopSe(id, SoundManager::CreateOption(300), SoundManager::Done([&] { ++fading; }));
    else SoundManager::StopVoice(id, SoundManager::CreateOption(300), SoundManager::Done([&] { ++fading; }));
    // 100 of the 300 ms fade have passed: the stop is pending and its callback still owed.
    Step(100);
    EXPECT_EQ(fading, 0);
    if (type == SOUND_TYPE::SE) SoundManager::StopAllSe();  // at once, without a callback of its own
    else SoundManager::StopAllVoice();
    Step(20);
    // The second stop cuts the fade short, and the first stop's callback still runs, once.
    EXPECT_EQ(fading, 1);
    EXPECT_TRUE(manager->GetSoundGroup(type)->Playbacks().empty());
  }
  SoundManager::PlayBgm(SoundId(1, 0));
  Step(20);
  int bgmStopped = 0;
  SoundManager::StopBgm(SoundManager::Done([&] { ++bgmStopped; }));
  // No step is rendered after StopBgm, so the callback is still pending here and must be run by
  // the destruction itself.
  Engine::Object::DestroyImmediate(manager->sceneObject());
  manager = nullptr;
  EXPECT_EQ(bgmStopped, 1);
}

// A cue's length by master row, also for a row that is in no table.
TEST_F(SoundManagerTest, CueLengthByMasterRow) {
  const Sound::SoundMstData inTable(SoundId(2, 0), SOUND_TYPE::SE, "SE_A", "se_b", false);
  // Id 77 was never registered. The length is found through the sheet and cue names that the row
  // carries, so no table lookup is needed.
  const Sound::SoundMstData outside(SoundId(77, 0), SOUND_TYPE::BGM, "BGM_A", "bgm_b", true);
  const Sound::SoundMstData noCue(SoundId(78, 0), SOUND_TYPE::BGM, "BGM_A", "nope", true);
  const Sound::SoundMstData noSheet(SoundId(79, 0), SOUND_TYPE::BGM, "NO_SHEET", "x", true);
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(inTable), 1000);
  EXPECT_EQ(SoundManager::GetTotalSeconds(outside), 2.0f);
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(noCue), 0);
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(noSheet), 0);
  Engine::Object::DestroyImmediate(manager->sceneObject());
  manager = nullptr;
  // Without a manager the same row that gave 1000 above gives 0 and does not fail.
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(inTable), 0);
}

// A sheet stays loaded while something plays from it or a handle holds it. The expected count
// drops 3, 2, 1, 0 as the voice ends, the handle is disposed and the manager goes.
TEST_F(SoundManagerTest, CueSheetsAreReleasedWhenUnusedAndOnDestroy) {
  auto handle = Sound::CueSheetHandle::Create();
  // The effect sheet is prepared but never played, so the handle alone keeps it loaded.
  SoundManager::PrepareSound(SOUND_TYPE::SE, SoundId(1, 0), handle, nullptr);
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(false, false, 0, 0));
  SoundManager::PlayVoice(SoundId(1, 0), SoundManager::DefaultVoicePlayOption, nullptr, nullptr, false);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 3u);
  SoundManager::ReleaseUnusedAll();  // playing sheets and the held one stay
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 3u);
  // The voice lasts 500 ms and the BGM 2000 ms, so after 600 ms just the voice's sheet has lost
  // its use.
  Step(600);  // the voice ended
  SoundManager::ReleaseUnusedAll();
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 2u);
  // Disposing gives up the hold; the sheet itself leaves with the clean-up call that follows.
  handle->Dispose();
  SoundManager::RemoveUnused(SOUND_TYPE::SE);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 1u);
  Engine::Object::DestroyImmediate(manager->sceneObject());
  manager = nullptr;
  EXPECT_FALSE(SoundManager::IsInitialize());
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 0u);
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 0u);
  int done = 0;
  SoundManager::PlaySe(SoundId(1, 0), SoundManager::DefaultSePlayOption, SoundManager::Done([&] { ++done; }));
  // With no manager left, a play still completes at once, so a caller waiting for it does not
  // hang.
  EXPECT_EQ(done, 1);
}

// Each change of the send level is followed by a new play, and the levels are measured on that new
// playback.
TEST_F(SoundManagerTest, BusSendsReachTheDspBusSettingAttachedAtStart) {
  auto* engine = AudioEngine::Instance();
  EXPECT_EQ(engine->DspBusSettingName(), SoundManager::DspBusSettingsName);
  EXPECT_TRUE(engine->IsBusAnalyserOn());
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(true, false, 0, 0));
  EXPECT_NEAR(Step(50), 0.5f, 1e-3);
  SoundManager::SetBussSendLevel(SOUND_TYPE::BGM, "BUS1", 0.5f, 0);
  SoundManager::PlayBgm(SoundId(2, 0), SoundManager::CreateBGMOption(true, false, 0, 0));
  EXPECT_NEAR(Step(50), 0.75f, 1e-3);  // the dry signal and the bus
  // The bus receives the dry 0.5 times the send level 0.5 = 0.25, which explains the 0.75 heard
  // above.
  EXPECT_NEAR(engine->BusPeakLevel("BUS1"), 0.25f, 1e-3);
  SoundManager::ResetBussSendLevel(SOUND_TYPE::BGM, "BUS1", 0);
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(true, false, 0, 0));
  EXPECT_NEAR(Step(50), 0.5f, 1e-3);
  Engine::Object::DestroyImmediate(manager->sceneObject());
  manager = nullptr;
  // Destroying the manager undoes what its start attached: the engine is back without a bus
  // setting and without the analyser.
  EXPECT_EQ(engine->DspBusSettingName(), "");
  EXPECT_FALSE(engine->IsBusAnalyserOn());
}

// One row of the scene fade table. fadeIn and fadeOut are the values expected in the playing
// record; withDefault matters only together with withSettings.
struct SceneFadeCase {
  const char* label;
  const char* topScene;
  bool withSettings, withDefault;
  std::int32_t fadeIn, fadeOut;
};

class SceneFadeTest : public SoundManagerTest, public ::testing::WithParamInterface<SceneFadeCase> {
 protected:
  void TearDown() override {
    // The source is static, so it would answer for later tests unless it is cleared here.
    Sound::SoundFadeSceneSettings::SetTopSceneNameSource(nullptr);
    SoundManagerTest::TearDown();
  }
};

// For a scene BGM the fades come from the settings for the scene on top, and the caller's own
// fades are replaced even when the settings have nothing to offer.
TEST_P(SceneFadeTest, SceneBgmTakesTheFadesOfTheTopScene) {
  const auto& c = GetParam();
  if (c.withSettings) {
    auto settings = std::make_shared<Sound::BgmSoundFadeSceneSettings>();
    if (c.withDefault) settings->SetDefault(Sound::SoundFadeSetting(300, 200));
    // Values that differ from the default's 300 and 200, so each case shows which entry was used.
    settings->Set("HomeScene", Sound::SoundFadeSetting(100, 400));
    SoundManager::SetBgmFadeSceneSettings(settings);
  }
  const std::string top = c.topScene;
  Sound::SoundFadeSceneSettings::SetTopSceneNameSource([top] { return top; });
  // The 5000 ms fades appear in no expected result; seeing them would mean that the caller's fades
  // got through.
  auto option = SoundManager::CreateBGMOption(false, true, 5000, 5000);
  option.startTime = 100;
  SoundManager::PlaySceneBgm("TitleScene_Bgm_Main", option);
  const auto list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  // Despite the field names the values are milliseconds: 100 here is a fade that is half done
  // after 50 ms.
  EXPECT_EQ(list[0].Option.fadeInSec, c.fadeIn);
  EXPECT_EQ(list[0].Option.fadeOutSec, c.fadeOut);
  // The other fields are the caller's.
  EXPECT_FALSE(list[0].Option.isLoop);
  EXPECT_TRUE(list[0].Option.isCrossFade);
  EXPECT_EQ(list[0].Option.startTime, 100);
  // Heard: half way through the fade-in (the group's 1000 ms when the setting gives 0).
  const int half = (c.fadeIn ? c.fadeIn : 1000) / 2;
  // Half of each fade is 50, 150 or 500 ms, and the level there is 0.5 * 0.5 = 0.25 in every case.
  EXPECT_NEAR(Step(half), 0.25f, 3e-3);
}

// The lookup order is listed scene, then default, then 0 for both fades. The labels become test
// names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SceneFadeTest,
                         ::testing::Values(SceneFadeCase{"listed_scene", "HomeScene", true, true, 100, 400},
                                           SceneFadeCase{"unlisted_scene", "GachaScene", true, true, 300, 200},
                                           SceneFadeCase{"no_default", "GachaScene", true, false, 0, 0},
                                           SceneFadeCase{"no_settings", "HomeScene", false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// With no option given, the scene supplies just the two fades; loop, cross-fade and start time
// stay those of the default BGM option.
TEST_F(SceneFadeTest, SceneBgmWithoutAnOptionTakesTheDefaultBgmOption) {
  auto settings = std::make_shared<Sound::BgmSoundFadeSceneSettings>();
  settings->Set("HomeScene", Sound::SoundFadeSetting(100, 400));
  SoundManager::SetBgmFadeSceneSettings(settings);
  Sound::SoundFadeSceneSettings::SetTopSceneNameSource([] { return std::string("HomeScene"); });
  SoundManager::PlaySceneBgm("TitleScene_Bgm_Main");
  const auto list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  const auto& defaults = SoundManager::DefaultBgmPlayOption;
  EXPECT_EQ(list[0].Option.fadeInSec, 100);
  EXPECT_EQ(list[0].Option.fadeOutSec, 400);
  EXPECT_EQ(list[0].Option.isLoop, defaults.isLoop);
  EXPECT_EQ(list[0].Option.isCrossFade, defaults.isCrossFade);
  EXPECT_EQ(list[0].Option.startTime, defaults.startTime);
}

// Part voices by number and by key: the voice of (98000000 + character, number) plays when
// its row exists; an unknown key or a number without a voice row plays nothing.
TEST_F(SoundManagerTest, PartVoiceByNumberAndByKey) {
  // 98000007 is 98000000 + 7, so this row is voice number 3 of character 7.
  ASSERT_TRUE(WriteAndLoad<VoiceMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                          "1,0,VOICE_A,voice_a,1\n98000007,3,VOICE_A,voice_a,1\n"));
  // "Greeting" leads to number 3, which has a voice row; "Silent" leads to number 9, which has
  // none.
  ASSERT_TRUE(WriteAndLoad<PartVoiceKeyMstTable>("key,num,group,comment,master_release_label_id\n"
                                                 "Greeting,3,1,,1\nSilent,9,1,,1\n"));
  // SetUp has already copied the earlier rows, so the tables loaded here have to be handed to the
  // manager as well.
  SoundManager::AddRemoteMstData();
  struct Case {
    const char* label;
    std::function<void()> play;
    bool plays;
  };
  const Case cases[] = {
      {"number", [] { SoundManager::PlayPartVoice(7, 3u); }, true},
      {"key", [] { SoundManager::PlayPartVoice(7, std::string("Greeting")); }, true},
      {"unknown_key", [] { SoundManager::PlayPartVoice(7, std::string("Nope")); }, false},
      {"key_without_voice_row", [] { SoundManager::PlayPartVoice(7, std::string("Silent")); }, false},
      {"other_character", [] { SoundManager::PlayPartVoice(8, std::string("Greeting")); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SoundManager::StopAllVoice();
    // Longer than the 500 ms voice, so whatever plays after the call was started by this case.
    Step(600);
    ASSERT_FALSE(SoundManager::IsPlayingVoice());
    c.play();
    Step(20);
    EXPECT_EQ(SoundManager::IsPlayingVoice(), c.plays);
  }
}

TEST(SoundFadeSettingsFile, LoadsTheSampleFileAndRefusesBadOnes) {
  Sound::BgmSoundFadeSceneSettings settings;
  settings.Load(std::filesystem::path(LUMEVA_SOUND_CONTENT).parent_path() / "BgmSoundFadeSceneSettings.json");
  // -1 is not a value the sample file can give, so an output that was left unwritten would show.
  std::int32_t in = -1, out = -1;
  settings.GetSoundFadeTime("HomeScene", in, out);
  EXPECT_EQ(in, 1500);
  EXPECT_EQ(out, 800);
  settings.GetSoundFadeTime("NoSuchScene", in, out);
  // A scene that is not listed gets the file's default fade-in.
  EXPECT_EQ(in, 1000);
  // The process id keeps test runs that share the temporary folder apart.
  const auto dir = std::filesystem::temp_directory_path() / ("lumeva-fades-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // In order: a root that is no object, cut-off JSON, a default of the wrong type, scenes as an
  // array, a negative time and a time given as text.
  const char* bad[] = {"[1]", "{", R"({"default": 3})", R"({"scenes": []})", R"({"scenes": {"A": {"fade_in_ms": -5}}})",
                       R"({"scenes": {"A": {"fade_out_ms": "x"}}})"};
  for (const char* text : bad) {
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before Load reads it. Each pass overwrites the file.
    std::ofstream(dir / "f.json") << text;
    try {
      settings.Load(dir / "f.json");
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& e) {
      // The message has to name the file, so that whoever reads it can find the bad one.
      EXPECT_NE(std::string(e.what()).find("f.json"), std::string::npos) << e.what();
    }
    // A refused file leaves the earlier settings.
    settings.GetSoundFadeTime("HomeScene", in, out);
    EXPECT_EQ(in, 1500);
  }
  EXPECT_THROW(settings.Load(dir / "missing.json"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

// Banks that arrive by download: a storage folder that is empty until a download completes
// (copying the banks from the fixture's folder) or fails (copying nothing).
class FakeBankStorage final : public Sound::ISoundLocater {
 public:
  // State of one request, shared by the storage and the handle given to the manager, so a cancel
  // by the manager is visible to the test.
  struct Download {
    std::string sheet;
    System::Action<> onCompleted;
    bool cancelled = false;
  };
  class Op final : public Parvelin::IDisposable {
   public:
    explicit Op(std::shared_ptr<Download> d) : m_D(std::move(d)) {}
    // Records the cancel and nothing more: the completion can still be run later, and the manager
    // has to cope with that.
    void Dispose() override { m_D->cancelled = true; }

   private:
    std::shared_ptr<Download> m_D;
  };
  std::filesystem::path source, local;
  std::vector<std::shared_ptr<Download>> downloads;
  // cacheList is what the test offers as existing caches; the other two record, in order, what the
  // manager asked to have deleted.
  std::vector<std::string> cacheList, deletedCaches, deletedBundles;
  void DeleteBundleData(const std::string& sheet) override { deletedBundles.push_back(sheet); }
  void DeleteSplitCache(const std::string& sheet) override { deletedCaches.push_back(sheet); }
  std::vector<std::string> GetSplitFileCacheList() override { return cacheList; }

  Sound::AudioAssetLocation ToLocation(SOUND_TYPE, const std::string& sheet) override {
    return {(local / (sheet + ".cue")).string(), (local / (sheet + ".waves")).string()};
  }
  bool HasPlayableSoundFile(const std::string& sheet) override {
    // Checking the .cue file is enough here, because Complete copies both files of a sheet before
    // it runs the completion.
    return std::filesystem::exists(local / (sheet + ".cue"));
  }
  Parvelin::DisposablePtr PrepareSoundForPlaying(const std::string& sheet, System::Action<> onCompleted) override {
    // Nothing is fetched yet. The request waits at the next index, which is the number Complete
    // expects, so downloads are numbered in the order they were asked for.
    downloads.push_back(std::make_shared<Download>(Download{sheet, std::move(onCompleted)}));
    return std::make_shared<Op>(downloads.back());
  }
  // Ends download `i`, with the files stored or not; the completion runs even after a cancel
  // (a careless storage), which the manager must ignore.
  void Complete(std::size_t i, bool store) {
    if (store) {
      std::filesystem::create_directories(local);
      // A sheet is a pair of files. Overwriting is allowed because two requests for the same sheet
      // can both be completed, and the second copy would otherwise throw.
      for (const char* ext : {".cue", ".waves"})
        std::filesystem::copy_file(source / (downloads[i]->sheet + ext), local / (downloads[i]->sheet + ext),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Runs after the copy, since the manager loads the sheet from inside this callback.
    downloads[i]->onCompleted.Call();
  }
};

// Runs the manager on a storage that starts empty, so the first use of a sheet has to wait for a
// download.
class SoundDownloadTest : public SoundManagerTest {
 protected:
  void SetUp() override {
    storage = std::make_shared<FakeBankStorage>();
    // Must happen before the base SetUp, which installs the plain bank folder when locater is
    // null. The two paths follow it because bank is assigned there.
    locater = storage;
    SoundManagerTest::SetUp();
    storage->source = bank;
    storage->local = root / "storage";
  }
  std::shared_ptr<FakeBankStorage> storage;
};

TEST_F(SoundDownloadTest, ABankThatIsNotStoredPlaysWhenItsDownloadEnds) {
  int done = 0;
  auto op = SoundManager::PlaySe(SoundId(1, 0), SoundManager::DefaultSePlayOption, SoundManager::Done([&] { ++done; }));
  ASSERT_EQ(storage->downloads.size(), 1u);
  EXPECT_EQ(storage->downloads[0]->sheet, "SE_A");
  // A play that is waiting returns a real operation that can cancel it; the shared empty one would
  // mean that there is nothing to cancel.
  EXPECT_NE(op, Parvelin::Empty::Default());
  Step(50);
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 0u);
  storage->Complete(0, true);
  // The sound starts inside the completion, with no frame in between.
  EXPECT_TRUE(SoundManager::IsPlayingSe("Button_Se_Decide00"));
  EXPECT_EQ(done, 0);
  Step(300);
  EXPECT_EQ(done, 1);
  op->Dispose();  // after the end: nothing more
  EXPECT_EQ(done, 1);
  // Stored now: the next play needs no download.
  SoundManager::PlaySe(SoundId(1, 0), SoundManager::DefaultSePlayOption, nullptr);
  // The count is still the 1 from the first play.
  EXPECT_EQ(storage->downloads.size(), 1u);
  EXPECT_TRUE(SoundManager::IsPlayingSe("Button_Se_Decide00"));
}

// A handle that goes away while its sound is downloading: the sound still plays and ends once.
TEST_F(SoundDownloadTest, AHandleGoneDuringItsDownloadLeavesThePlayToFinish) {
  for (const SOUND_TYPE type : {SOUND_TYPE::SE, SOUND_TYPE::BGM}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Empties the storage again, so the second type has to download too and does not find files
    // left by the first.
    std::filesystem::remove_all(storage->local);
    storage->downloads.clear();
    int ended = 0, prepared = 0;
    auto handle = std::make_unique<SoundManager::PlaybackHandle>();
    handle->Setup(type, SoundId(1, 0));
    // Copied before Play, so it must not pick up the playback that the original starts.
    auto copy = *handle;  // a copy is a handle of its own
    handle->Play(SoundManager::DefaultPlayOption(type), SoundManager::Done([&] { ++ended; }),
                 System::Action<bool>([&](bool) { ++prepared; }), nullptr);
    ASSERT_EQ(storage->downloads.size(), 1u);
    // The handle is destroyed while the download is open, so the completion must not depend on it.
    handle.reset();
    storage->Complete(0, true);
    // The prepared callback is run for the BGM but not for the effect once the handle is gone.
    EXPECT_EQ(prepared, type == SOUND_TYPE::BGM ? 1 : 0);
    EXPECT_EQ(copy.Playback(), nullptr);
    const auto playing = type == SOUND_TYPE::SE ? SoundManager::GetPlayingSeList() : SoundManager::GetPlayingBgmList();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(ended, 0);
    if (type == SOUND_TYPE::BGM) SoundManager::StopBgm();
    // Longer than the 200 ms effect, which therefore ends and reports it.
    Step(2100);
    EXPECT_EQ(ended, type == SOUND_TYPE::SE ? 1 : 0);  // a stopped BGM reports its stop, not its end
    SoundManager::StopAll();
    Step(20);
  }
}

TEST_F(SoundDownloadTest, FailedOrCancelledDownloadsCompleteOnceAndPlayNothing) {
  struct Case {
    const char* label;
    bool cancel, store;
  };
  // "failed" ends the downloads without files. "cancelled" stores them and still runs the
  // completion, so the cancel alone has to prevent the sound.
  const Case cases[] = {{"failed", false, false}, {"cancelled", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(storage->local);
    storage->downloads.clear();
    int played = 0, prepared = 0;
    auto op = SoundManager::PlayVoice(SoundId(1, 0), SoundManager::DefaultVoicePlayOption,
                                      SoundManager::Done([&] { ++played; }), nullptr, false);
    auto prep = SoundManager::PrepareSound(SOUND_TYPE::SE, SoundId(2, 0), nullptr, SoundManager::Done([&] { ++prepared; }));
    ASSERT_EQ(storage->downloads.size(), 2u);
    if (c.cancel) {
      op->Dispose();
      prep->Dispose();
      EXPECT_TRUE(storage->downloads[0]->cancelled);
      // A cancel completes the caller at once, before the download has ended.
      EXPECT_EQ(played, 1);
      EXPECT_EQ(prepared, 1);
    }
    // After a cancel this is the late completion: it must neither run the callbacks again nor
    // start a voice.
    storage->Complete(0, c.store);
    storage->Complete(1, c.store);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(SoundManager::IsPlayingVoice());
    EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 0u);
  }
}

// The request made last wins, whatever the order of the downloads: the older one is told that it
// cannot play and is then completed.
TEST_F(SoundDownloadTest, OnlyTheLatestBgmPlaysWhicheverDownloadEndsFirst) {
  SoundManager::PlaybackHandle first, second;
  first.Setup(SOUND_TYPE::BGM, SoundId(1, 0));
  second.Setup(SOUND_TYPE::BGM, SoundId(2, 0));
  std::vector<std::string> events;
  auto option = SoundManager::CreateBGMOption(false, false, 0, 0);
  first.Play(option, SoundManager::Done([&] { events.push_back("end1"); }),
             System::Action<bool>([&](bool can) { events.push_back(can ? "can1" : "cannot1"); }), nullptr);
  second.Play(option, SoundManager::Done([&] { events.push_back("end2"); }),
              System::Action<bool>([&](bool can) { events.push_back(can ? "can2" : "cannot2"); }), nullptr);
  ASSERT_EQ(storage->downloads.size(), 2u);
  // The newer request's download ends first. Both cues are in BGM_A, so the files the older one
  // needs exist from here on as well, and still it must not start.
  storage->Complete(1, true);
  storage->Complete(0, true);
  // The order matters: the refusal comes before the completion. "end2" is absent because the
  // second BGM is still playing.
  EXPECT_EQ(events, (std::vector<std::string>{"can2", "cannot1", "end1"}));
  const auto list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SoundId, SoundId(2, 0));
}

TEST_F(SoundDownloadTest, ReleasedSheetsLoseTheirSplitCacheAndUnusedCachesGo) {
  SoundManager::PlaySe(SoundId(1, 0), SoundManager::DefaultSePlayOption, nullptr);
  storage->Complete(0, true);
  ASSERT_TRUE(SoundManager::IsPlayingSe("Button_Se_Decide00"));
  storage->cacheList = {"SE_A", "BGM_OLD", "VOICE_OLD"};
  SoundManager::DeleteUnusedSplitCache();
  EXPECT_EQ(storage->deletedCaches, (std::vector<std::string>{"BGM_OLD", "VOICE_OLD"}));  // SE_A is held
  storage->deletedCaches.clear();
  Step(300);  // the effect ends
  SoundManager::ReleaseUnusedAll();
  // Unloading a sheet also deletes its split cache, which the previous clean-up had spared while
  // the sheet was in use.
  EXPECT_EQ(storage->deletedCaches, std::vector<std::string>{"SE_A"});
  SoundManager::DeleteBundleData("SE_A");
  EXPECT_EQ(storage->deletedBundles, std::vector<std::string>{"SE_A"});
}

// With the banks stored locally each load completes inside the call, and keys without a row
// complete as well, loading nothing.
TEST_F(SoundManagerTest, LoaderPreparesByIdAndKeysAndCompletesOnce) {
  ASSERT_TRUE(WriteAndLoad<VoiceKeyMstTable>("key,master_voice_id,master_voice_num,master_release_label_id\nhello,1,0,1\n"));
  ASSERT_TRUE(WriteAndLoad<SysVoiceKeyMstTable>("key,num,group,comment,master_release_label_id\nTouch,3,1,,1\n"));
  // The voice table has no row for character 7, so the one that "Touch" (number 3) leads to is
  // registered directly.
  SoundManager::AddDataList(SOUND_TYPE::VOICE, {Sound::VoiceMstData::Create(SysVoiceKey::ToVoiceId(7, 3), "VOICE_A", "voice_a", true)});
  struct Case {
    const char* label;
    std::function<Parvelin::DisposablePtr(SoundLoader::Done)> load;
    const char* sheet;  // registered afterwards; null: nothing
  };
  const Case cases[] = {
      {"se by key", [](auto d) { return SoundLoader::LoadSe(std::string("Button_Se_Decide00"), d); }, "SE_A"},
      {"bgm by key", [](auto d) { return SoundLoader::LoadBgm(std::string("TitleScene_Bgm_Main"), d); }, "BGM_A"},
      {"bgm by id", [](auto d) { return SoundLoader::LoadBgm(SoundId(2, 0), d); }, "BGM_A"},
      {"voice key", [](auto d) { return SoundLoader::LoadVoice("hello", d); }, "VOICE_A"},
      {"system voice", [](auto d) { return SoundLoader::LoadSysVoice(7, "Touch", d); }, "VOICE_A"},
      {"missing key", [](auto d) { return SoundLoader::LoadSe(std::string("Nope_Se_Nope"), d); }, nullptr},
      {"missing voice key", [](auto d) { return SoundLoader::LoadVoice("nope", d); }, nullptr},
      {"missing system voice", [](auto d) { return SoundLoader::LoadSysVoice(7, "Nope", d); }, nullptr},
      {"missing part voice", [](auto d) { return SoundLoader::LoadPartVoice(7, "Nope", d); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this, a sheet loaded by the case before would satisfy the check for the next one.
    SoundManager::ReleaseAll();
    int done = 0;
    auto op = c.load(SoundManager::Done([&] { ++done; }));
    EXPECT_EQ(done, 1);
    // Nothing is left to cancel, so the shared empty operation comes back.
    EXPECT_EQ(op, Parvelin::Empty::Default());
    if (c.sheet) {
      EXPECT_TRUE(manager->Database()->ContainsAny(c.sheet));
    } else {
      EXPECT_TRUE(manager->Database()->SheetNames().empty());
    }
  }
}

// A bare component whose lifetime stands for that of the scenario which asked for the voices.
class StoryOwner final : public Engine::Behaviour {};

// The loader asks for the scenario's text, registers the rows in it and prepares their sheets,
// which stay held as long as the requesting component lives.
TEST_F(SoundManagerTest, ScenarioVoicesArePreparedAndKeptWhileTheirComponentLives) {
  std::vector<std::uint32_t> asked;
  std::vector<System::Action<std::optional<std::string>>> pending;
  // Requests are stored, not answered, so the test can act between the question and the answer.
  // The lambda refers to local variables, which is why the loader is reset at the end of the test.
  SoundLoader::SetScenarioVoiceTextLoader([&](std::uint32_t id, System::Action<std::optional<std::string>> done) {
    asked.push_back(id);
    pending.push_back(std::move(done));
  });
  struct Case {
    const char* label;
    std::optional<std::string> text;
    bool destroyFirst;
    bool kept;
  };
  // The line reads id, number, sheet, cue, and so gives SoundId(100, 1). The carriage return and
  // the blank line check that both are tolerated.
  const Case cases[] = {{"loaded", std::string("100,1,VOICE_A,voice_a\r\n\n"), false, true},
                        {"no text", std::nullopt, false, false},
                        {"component gone first", std::string("100,1,VOICE_A,voice_a\n"), true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Forgets the rows appended by the case before, which would otherwise make Has succeed by
    // themselves.
    SoundManager::RemoveAppendData();
    SoundManager::ReleaseAll();
    asked.clear();
    pending.clear();
    auto* owner = Engine::SceneObject::Create("Story")->AddComponent<StoryOwner>();
    int done = 0;
    SoundLoader::LoadScenarioVoice(owner, "55", SoundManager::Done([&] { ++done; }));
    // The id was passed as the text "55" and reaches the text loader as a number.
    ASSERT_EQ(asked, std::vector<std::uint32_t>{55u});
    if (c.destroyFirst) {
      Engine::Object::DestroyImmediate(owner->sceneObject());
      owner = nullptr;
    }
    // The answer arrives after the component has gone in the third case: the caller is still
    // completed, but no row is added and no sheet loaded.
    pending[0].Call(c.text);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SoundManager::Has(SOUND_TYPE::VOICE, SoundId(100, 1)), c.kept);
    EXPECT_EQ(manager->Database()->ContainsAny("VOICE_A"), c.kept);
    if (!owner) continue;
    // The handle keeps the sheet over the groups' clean-up until its component goes.
    SoundManager::ReleaseUnusedAll();
    EXPECT_EQ(manager->Database()->ContainsAny("VOICE_A"), c.kept);
    Engine::Object::DestroyImmediate(owner->sceneObject());
    // With the component gone nothing holds the sheet any more, so removing it takes effect.
    SoundManager::Remove("VOICE_A");
    EXPECT_FALSE(manager->Database()->ContainsAny("VOICE_A"));
  }
  SoundLoader::SetScenarioVoiceTextLoader(nullptr);
}

// frames is the exact frame, counted from CalcLatency, on which the callback must come; saves is
// how often the latency may be written to the save data.
struct LatencyCase {
  const char* label;
  Sound::ILatencyEstimator::Status status;
  std::uint32_t reported;
  int frames;
  std::uint32_t expected;
  int saves;
};

class LatencyTest : public SoundManagerTest, public ::testing::WithParamInterface<LatencyCase> {};

// A finished measurement is used and saved. On an error or a timeout the saved value is used
// instead, and nothing is written.
TEST_P(LatencyTest, EstimateFollowsTheRule) {
  const auto& c = GetParam();
  estimator->info = {c.status, c.reported};
  int done = 0;
  SoundManager::CalcLatency(SoundManager::Done([&] { ++done; }));
  // Runs up to one frame before the expected end, so that a callback coming too early is caught as
  // well as one too late.
  for (int i = 0; i < c.frames - 1; ++i) Frames(1, 0.25);
  EXPECT_EQ(done, 0);
  Frames(1, 0.25);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(SoundManager::GetEstimatedLatency(), c.expected);
  EXPECT_EQ(save->saves, c.saves);
  EXPECT_EQ(estimator->finals, 1);
}

// The timeout comes after 240 * 0.25 = 60 seconds of measuring.
INSTANTIATE_TEST_SUITE_P(
    Cases, LatencyTest,
    ::testing::Values(LatencyCase{"done", Sound::ILatencyEstimator::Status::Done, 35, 2, 35, 1},
                      LatencyCase{"error", Sound::ILatencyEstimator::Status::Error, 0, 2, 42, 0},
                      // one frame of waiting, then 240 frames of 0.25 s
                      LatencyCase{"timeout", Sound::ILatencyEstimator::Status::Processing, 0, 241, 42, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoundKeyTest, EveryConstantNamesItsClasses) {
  // The count is fixed, so adding or removing a key constant means changing this number too.
  EXPECT_EQ(SoundKey::kAll.size(), 199u);
  EXPECT_EQ(SoundKey::Button::Se::Decide00, "Button_Se_Decide00");
  EXPECT_EQ(SoundKey::TitleScene::Bgm::Main, "TitleScene_Bgm_Main");
  EXPECT_EQ(SoundKey::LiveScene::Se::InputTapPerfect, "LiveScene_Se_InputTapPerfect");
  for (auto key : SoundKey::kAll) {
    // For "Button_Se_Decide00" the underscores are at 6 and 9, so the kind is the 2 characters
    // from 7, "Se". With no underscore at all, first + 1 wraps to 0 and the second search fails
    // too, so checking second covers both.
    const auto first = key.find('_'), second = key.find('_', first + 1);
    ASSERT_NE(second, std::string_view::npos) << key;
    const auto kind = key.substr(first + 1, second - first - 1);
    EXPECT_TRUE(kind == "Bgm" || kind == "Se") << key;
  }
}

// Built on the plain engine fixture, because the generated banks and tables of the manager tests
// would get in the way of the sample content.
class SampleSoundTest : public ::Testing::EngineTest {};

TEST_F(SampleSoundTest, SampleKeysResolveToCuesOfTheSampleBanks) {
  AudioEngine::Initialize({});
  const std::filesystem::path mst = LUMEVA_CONTENT_MST;
  ASSERT_TRUE(WriteAndLoad<BgmMstTable>(ReadText(mst / "bgm.csv")));
  ASSERT_TRUE(WriteAndLoad<SeMstTable>(ReadText(mst / "se.csv")));
  ASSERT_TRUE(WriteAndLoad<VoiceMstTable>(ReadText(mst / "voice.csv")));
  ASSERT_TRUE(WriteAndLoad<SoundKeyMstTable>(ReadText(mst / "sound_key.csv")));
  ASSERT_TRUE(WriteAndLoad<VoiceKeyMstTable>(ReadText(mst / "voice_key.csv")));
  SoundManager::SetSoundLocater(std::make_shared<Sound::SoundLocater>(LUMEVA_SOUND_CONTENT));
  auto* object = Engine::SceneObject::Create("SoundManager");
  object->AddComponent<SoundManager>();
  Frames(1);
  SoundManager::AddLocalMstData();
  // Every cue's length as the decoded bank gives it.
  std::map<std::pair<std::string, std::string>, std::int64_t> decoded;
  for (const auto& entry : std::filesystem::directory_iterator(LUMEVA_SOUND_CONTENT)) {
    // A sheet is a .cue and a .waves file; going by the .cue files visits each sheet once.
    if (entry.path().extension() != ".cue") continue;
    const std::string sheet = entry.path().stem().string();
    auto waves = entry.path();
    waves.replace_extension(".waves");
    // Loaded directly and not through the engine, so these sheets do not count in the check at the
    // end that nothing was loaded.
    const auto bank = Engine::Audio::CueSheet::Load(sheet, entry.path(), waves, AudioEngine::Instance()->SampleRate());
    for (const auto& cue : bank->Cues()) decoded[{sheet, cue.name}] = cue.lengthMs;
  }
  // Gives -1 for an id without a row. A row whose cue is in no bank gives 0, because the map
  // creates the missing entry; neither can equal a length above 0.
  auto decodedLength = [&](SOUND_TYPE type, SoundId id) {
    for (const auto& row : SoundManager::GetMstDataList(type))
      if (row->SoundId() == id) return decoded[{row->CueSheetName(), row->CueName()}];
    return std::int64_t{-1};
  };
  // Every key the client names has a row and a cue of a sample bank; its length comes from
  // the headers without loading the bank.
  for (auto key : SoundKey::kAll) {
    auto row = SoundKeyMstTable::Get(std::string(key));
    ASSERT_TRUE(row) << key;
    const auto ms = SoundManager::GetTotalMilliseconds(row->SoundType(), row->SoundId());
    EXPECT_GT(ms, 0) << key;
    // Compares two independent ways to the same number: the manager's reading of the headers and
    // the fully decoded bank.
    EXPECT_EQ(ms, decodedLength(row->SoundType(), row->SoundId())) << key;
  }
  for (const auto& row : VoiceKeyMstTable::Items()) {
    const auto ms = SoundManager::GetTotalMilliseconds(SOUND_TYPE::VOICE, row->VoiceId());
    EXPECT_GT(ms, 0) << row->Key();
    EXPECT_EQ(ms, decodedLength(SOUND_TYPE::VOICE, row->VoiceId())) << row->Key();
  }
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 0u);
  // The manager goes before the engine it uses, as in the other fixture's TearDown.
  Engine::Object::DestroyImmediate(object);
  AudioEngine::Finalize();
}

}  // namespace
}  // namespace Tarsk
