#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk {
namespace {

using Engine::Audio::AudioEngine;
using Sound::SoundId;
using MstTesting::WriteAndLoad;
constexpr int kRate = 48000;

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One constant-level stereo WAV per cue; writes "<sheet>.cue" and "<sheet>.waves" in `dir`.
void WriteBank(const std::filesystem::path& dir, const std::string& sheet,
               const std::vector<std::pair<std::string, int>>& cuesMs, float level = 0.5f) {
  std::filesystem::create_directories(dir);
  std::ofstream w(dir / (sheet + ".waves"), std::ios::binary);
  std::string cues, waves;
  std::size_t offset = 0;
  for (std::size_t i = 0; i < cuesMs.size(); ++i) {
    const std::uint32_t frames = static_cast<std::uint32_t>(cuesMs[i].second) * kRate / 1000;
    const std::uint32_t bytes = frames * 4;
    auto u32 = [&](std::uint32_t v) { w.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { w.write(reinterpret_cast<const char*>(&v), 2); };
    w.write("RIFF", 4); u32(36 + bytes); w.write("WAVEfmt ", 8); u32(16); u16(1); u16(2); u32(kRate);
    u32(kRate * 4); u16(4); u16(16); w.write("data", 4); u32(bytes);
    std::vector<std::int16_t> pcm(frames * 2, static_cast<std::int16_t>(level * 32767));
    w.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    waves += (i ? "," : "") + std::string(R"({"offset":)") + std::to_string(offset) + R"(,"size":)" + std::to_string(44 + bytes) + "}";
    cues += (i ? "," : "") + std::string(R"({"name":")") + cuesMs[i].first + R"(","wave":)" + std::to_string(i) + "}";
    offset += 44 + bytes;
  }
  std::ofstream(dir / (sheet + ".cue")) << R"({"format":"lumeva-cue-sheet","version":1,"waves":[)" << waves
                                         << R"(],"cues":[)" << cues << "]}";
}

class MemorySave final : public Sound::ISoundSaveData {
 public:
  Volumes volumes;
  std::uint32_t latency = 0;
  int saves = 0;
  Volumes GetVolumes() override { return volumes; }
  std::uint32_t GetEstimatedLatency() override { return latency; }
  void SaveEstimatedLatency(std::uint32_t ms) override {
    latency = ms;
    ++saves;
  }
};

class FakeEstimator final : public Sound::ILatencyEstimator {
 public:
  Info info{Status::Processing, 0};
  int inits = 0, finals = 0;
  void InitializeModule() override { ++inits; }
  void FinalizeModule() override { ++finals; }
  Info GetCurrentInfo() override { return info; }
};

class SoundManagerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioEngine::Initialize({kRate, true, 0});
    bank = root / "banks";
    WriteBank(bank, "BGM_A", {{"bgm_a", 2000}, {"bgm_b", 2000}});
    WriteBank(bank, "SE_A", {{"se_a", 200}, {"se_b", 1000}});
    WriteBank(bank, "VOICE_A", {{"voice_a", 500}});
    Sound::SoundLocater::SetRoot(bank);
    ASSERT_TRUE(WriteAndLoad<BgmMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                          "1,0,BGM_A,bgm_a,1\n2,0,BGM_A,bgm_b,1\n3,0,BGM_MISSING,x,1\n4,0,BGM_A,nocue,1\n"));
    ASSERT_TRUE(WriteAndLoad<SeMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                         "1,0,SE_A,se_a,1\n2,0,SE_A,se_b,1\n"));
    ASSERT_TRUE(WriteAndLoad<VoiceMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                            "1,0,VOICE_A,voice_a,1\n"));
    ASSERT_TRUE(WriteAndLoad<SoundKeyMstTable>("key,sound_type,master_sound_id,master_sound_num,master_release_label_id\n"
                                               "TitleScene_Bgm_Main,BGM,1,0,1\nButton_Se_Decide00,SE,1,0,1\n"));
    save = std::make_shared<MemorySave>();
    save->latency = 42;
    SoundManager::SetSaveData(save);
    estimator = std::make_shared<FakeEstimator>();
    SoundManager::SetLatencyEstimator(estimator);
    auto* object = Engine::SceneObject::Create("SoundManager");
    manager = object->AddComponent<SoundManager>();
    EXPECT_FALSE(SoundManager::IsInitialize());
    Frames(1);
    SoundManager::AddLocalMstData();
  }
  void TearDown() override {
    if (manager) Engine::Object::DestroyImmediate(manager->sceneObject());
    AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  // Renders `ms` of output in one step and runs one frame.
  float Step(int ms) {
    std::vector<float> buf(static_cast<std::size_t>(ms) * kRate / 1000 * 2);
    AudioEngine::Instance()->Render(buf.data(), static_cast<int>(buf.size() / 2));
    Frames(1);
    return buf.empty() ? 0.0f : buf[buf.size() - 2];
  }
  std::filesystem::path bank;
  std::shared_ptr<MemorySave> save;
  std::shared_ptr<FakeEstimator> estimator;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, StartsWithGroupsTablesAndTheSavedLatency) {
  EXPECT_TRUE(SoundManager::IsInitialize());
  EXPECT_EQ(SoundManager::GetEstimatedLatency(), 42u);  // loaded at start
  EXPECT_EQ(manager->AddGroup(SOUND_TYPE::BGM, 1, false), nullptr);
  EXPECT_EQ(SoundManager::GetMstDataList(SOUND_TYPE::BGM).size(), 4u);
  EXPECT_TRUE(SoundManager::Has(SOUND_TYPE::SE, SoundId(2, 0)));
  EXPECT_FALSE(SoundManager::Has(SOUND_TYPE::SE, SoundId(9, 0)));
  EXPECT_EQ(SoundManager::GetTotalMilliseconds(SOUND_TYPE::SE, SoundId(2, 0)), 1000);
  EXPECT_EQ(SoundManager::GetTotalSeconds("TitleScene_Bgm_Main"), 2.0f);
  EXPECT_EQ(SoundManager::GetTotalSeconds("NoSuchKey"), 0.0f);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 0u);  // the length read unloads again
}

TEST_F(SoundManagerTest, BgmPlaysAtTheGroupVolumeAndCrossFades) {
  SoundManager::SetVolumeBgm(0.5f);
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(true, true, 100, 100));
  EXPECT_TRUE(SoundManager::IsPlayingBgm());
  EXPECT_NEAR(Step(50), 0.125f, 3e-3);  // half way through the fade-in, at half volume
  EXPECT_NEAR(Step(100), 0.25f, 1e-3);
  // A second BGM: the first fades out while the second fades in, the sum stays level.
  SoundManager::PlayBgm(SoundId(2, 0), SoundManager::CreateBGMOption(true, true, 100, 100));
  EXPECT_NEAR(Step(50), 0.25f, 3e-3);
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 2u);
  Step(60);
  EXPECT_EQ(AudioEngine::Instance()->VoiceCount(), 1u);
  const auto list = SoundManager::GetPlayingBgmList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SoundId, SoundId(2, 0));
}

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
  EXPECT_NEAR(first.SeekTime(), 0.5f, 1e-3);
  Step(1600);
  EXPECT_EQ(done1, 1);
  EXPECT_EQ(done2, 1);
}

TEST_F(SoundManagerTest, OverlapTestComparesCueNames) {
  auto noOverlap = SoundManager::DefaultSePlayOption.Clone();
  noOverlap.isOverlap = false;
  SoundManager::PlaySe(SoundId(2, 0), noOverlap, nullptr);
  int refused = 0;
  SoundManager::PlaySe(SoundId(2, 0), noOverlap, SoundManager::Done([&] { ++refused; }));
  EXPECT_EQ(refused, 1);
  // Another cue of the same sheet is not refused.
  SoundManager::PlaySe(SoundId(1, 0), noOverlap, nullptr);
  EXPECT_EQ(manager->GetSoundGroup(SOUND_TYPE::SE)->Playbacks().size(), 2u);
}

TEST_F(SoundManagerTest, EffectChannelsHaveTheirOwnVolumes) {
  SoundManager::SetVolumeSe(0.5f);
  SoundManager::SetVolumeSe(SoundManager::SeChannel::Live, 0.25f);
  auto live = SoundManager::DefaultSePlayOption.Clone();
  live.channelIdx = SoundManager::SeChannel::Live;
  SoundManager::PlaySe(SoundId(2, 0), SoundManager::DefaultSePlayOption, nullptr);
  EXPECT_NEAR(Step(10), 0.25f, 1e-3);
  SoundManager::PlaySe(SoundId(2, 0), live, nullptr);
  EXPECT_NEAR(Step(10), 0.25f + 0.125f, 1e-3);
  for (int bad : {-1, 3}) {
    auto o = live;
    o.channelIdx = bad;
    int done = 0;
    SoundManager::PlaySe(SoundId(2, 0), o, SoundManager::Done([&] { ++done; }));
    EXPECT_EQ(done, 1) << bad;
  }
  EXPECT_NEAR(SoundManager::GetSeekTimeSecondsSE(1), 0.01f, 1e-3);
  EXPECT_NEAR(SoundManager::GetSeekTimeSecondsSE(3), -0.001f, 1e-6);
}

TEST_F(SoundManagerTest, EffectFadesFollowPlaybackTime) {
  int stopped = 0;
  SoundManager::PlaySe(SoundId(2, 0), SoundManager::CreateSeOption(false, false, 500, 0), nullptr);
  EXPECT_NEAR(Step(1), 0.0f, 0.01f);
  Step(249);
  EXPECT_NEAR(Step(1), 0.25f, 0.02f);
  Step(300);
  SoundManager::StopSe(SoundId(2, 0), SoundManager::CreateOption(400), SoundManager::Done([&] { ++stopped; }));
  Step(200);
  EXPECT_EQ(stopped, 0);
  EXPECT_FALSE(manager->GetSoundGroup(SOUND_TYPE::SE)->IsStop(manager->GetSoundGroup(SOUND_TYPE::SE)->Playbacks()[0]->AudioPlayback));
  Step(210);
  Step(1);
  EXPECT_EQ(stopped, 1);
}

TEST_F(SoundManagerTest, PauseAndResumeHoldTheClock) {
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(true, false, 0, 0));
  Step(300);
  SoundManager::PauseBgm();
  EXPECT_FALSE(SoundManager::IsPlayingBgm());
  EXPECT_TRUE(SoundManager::IsPlayEndBgm());
  EXPECT_NEAR(Step(0.0f + 400), 0.0f, 1e-6);
  EXPECT_NEAR(SoundManager::GetSeekTimeSeconds(SOUND_TYPE::BGM), 0.3f, 1e-3);
  SoundManager::ResumeBgm();
  Step(100);
  EXPECT_NEAR(SoundManager::GetSeekTimeSeconds(SOUND_TYPE::BGM), 0.4f, 1e-3);
  EXPECT_NEAR(SoundManager::GetSeekTimeSeconds(SOUND_TYPE::SE), -0.001f, 1e-6);
}

TEST_F(SoundManagerTest, ForcedLoopReplaysAndNeverCompletes) {
  int done = 0;
  auto option = SoundManager::DefaultBgmPlayOption.Clone();
  option.isLoop = false;
  option.isCrossFade = false;
  option.loopOption = SoundManager::LoopOption::ForceLoop;
  SoundManager::PlayBgm(SoundId(1, 0), option);
  for (int i = 0; i < 5; ++i) Step(1000);
  EXPECT_TRUE(SoundManager::IsPlayingBgm());
  SoundManager::StopBgm(SoundManager::Done([&] { ++done; }));
  Step(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(SoundManager::IsPlayingBgm());
}

TEST_F(SoundManagerTest, MissingBankCueOrKeyFailsOnlyThatCall) {
  struct Case {
    const char* label;
    std::function<void(SoundManager::Done)> play;
  };
  const Case cases[] = {
      {"missing bank", [](auto d) { SoundManager::PlaySe(SoundId(9, 0), SoundManager::DefaultSePlayOption, d); }},
      {"missing sheet file", [](auto d) {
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
    EXPECT_EQ(done, 1) << c.label;
  }
  int done = 0;
  SoundManager::PlaySe(std::string("Button_Se_Decide00"), SoundManager::Done([&] { ++done; }));
  EXPECT_TRUE(SoundManager::IsPlayingSe("Button_Se_Decide00"));
  Step(300);
  EXPECT_EQ(done, 1);
}

TEST_F(SoundManagerTest, CueSheetsAreReleasedWhenUnusedAndOnDestroy) {
  auto handle = Sound::CueSheetHandle::Create();
  SoundManager::PrepareSound(SOUND_TYPE::SE, SoundId(1, 0), handle, nullptr);
  SoundManager::PlayBgm(SoundId(1, 0), SoundManager::CreateBGMOption(false, false, 0, 0));
  SoundManager::PlayVoice(SoundId(1, 0), SoundManager::DefaultVoicePlayOption, nullptr, nullptr, false);
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 3u);
  SoundManager::ReleaseUnusedAll();  // playing sheets and the held one stay
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 3u);
  Step(600);  // the voice ended
  SoundManager::ReleaseUnusedAll();
  EXPECT_EQ(AudioEngine::Instance()->CueSheetCount(), 2u);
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
  EXPECT_EQ(done, 1);
}

struct LatencyCase {
  const char* label;
  Sound::ILatencyEstimator::Status status;
  std::uint32_t reported;
  int frames;
  std::uint32_t expected;
  int saves;
};

class LatencyTest : public SoundManagerTest, public ::testing::WithParamInterface<LatencyCase> {};

TEST_P(LatencyTest, EstimateFollowsTheRule) {
  const auto& c = GetParam();
  estimator->info = {c.status, c.reported};
  int done = 0;
  SoundManager::CalcLatency(SoundManager::Done([&] { ++done; }));
  for (int i = 0; i < c.frames - 1; ++i) Frames(1, 0.25);
  EXPECT_EQ(done, 0);
  Frames(1, 0.25);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(SoundManager::GetEstimatedLatency(), c.expected);
  EXPECT_EQ(save->saves, c.saves);
  EXPECT_EQ(estimator->finals, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LatencyTest,
    ::testing::Values(LatencyCase{"done", Sound::ILatencyEstimator::Status::Done, 35, 2, 35, 1},
                      LatencyCase{"error", Sound::ILatencyEstimator::Status::Error, 0, 2, 42, 0},
                      // one frame of waiting, then 240 frames of 0.25 s
                      LatencyCase{"timeout", Sound::ILatencyEstimator::Status::Processing, 0, 241, 42, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoundKeyTest, EveryConstantNamesItsClasses) {
  EXPECT_EQ(SoundKey::kAll.size(), 199u);
  EXPECT_EQ(SoundKey::Button::Se::Decide00, "Button_Se_Decide00");
  EXPECT_EQ(SoundKey::TitleScene::Bgm::Main, "TitleScene_Bgm_Main");
  EXPECT_EQ(SoundKey::LiveScene::Se::InputTapPerfect, "LiveScene_Se_InputTapPerfect");
  for (auto key : SoundKey::kAll) {
    const auto first = key.find('_'), second = key.find('_', first + 1);
    ASSERT_NE(second, std::string_view::npos) << key;
    const auto kind = key.substr(first + 1, second - first - 1);
    EXPECT_TRUE(kind == "Bgm" || kind == "Se") << key;
  }
}

class SampleSoundTest : public ::Testing::EngineTest {};

TEST_F(SampleSoundTest, SampleKeysResolveToCuesOfTheSampleBanks) {
  AudioEngine::Initialize({});
  const std::filesystem::path mst = LUMEVA_CONTENT_MST;
  ASSERT_TRUE(WriteAndLoad<BgmMstTable>(ReadText(mst / "bgm.csv")));
  ASSERT_TRUE(WriteAndLoad<SeMstTable>(ReadText(mst / "se.csv")));
  ASSERT_TRUE(WriteAndLoad<VoiceMstTable>(ReadText(mst / "voice.csv")));
  ASSERT_TRUE(WriteAndLoad<SoundKeyMstTable>(ReadText(mst / "sound_key.csv")));
  ASSERT_TRUE(WriteAndLoad<VoiceKeyMstTable>(ReadText(mst / "voice_key.csv")));
  Sound::SoundLocater::SetRoot(LUMEVA_SOUND_CONTENT);
  auto* object = Engine::SceneObject::Create("SoundManager");
  object->AddComponent<SoundManager>();
  Frames(1);
  SoundManager::AddLocalMstData();
  int resolved = 0;
  for (auto key : SoundKey::kAll) {
    auto row = SoundKeyMstTable::Get(std::string(key));
    if (!row) continue;
    EXPECT_GT(SoundManager::GetTotalMilliseconds(row->SoundType(), row->SoundId()), 0) << key;
    ++resolved;
  }
  EXPECT_GT(resolved, 50);
  for (const auto& row : VoiceKeyMstTable::Items())
    EXPECT_GT(SoundManager::GetTotalMilliseconds(SOUND_TYPE::VOICE, row->VoiceId()), 0) << row->Key();
  Engine::Object::DestroyImmediate(object);
  AudioEngine::Finalize();
}

}  // namespace
}  // namespace Tarsk
