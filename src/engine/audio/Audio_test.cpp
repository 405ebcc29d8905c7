/*
 * Checks the audio port on the headless output, where the test pulls the sound itself with Render
 * or Advance, so expected levels and times can be worked out in frames. Test banks are written to
 * a per-process folder as a WAV and a JSON cue sheet, loaded through CueSheet and mostly played
 * through AudioPlayer. Constant-level waves let one sample show volumes, fades and bus sums, while
 * a varying signal serves to compare streamed with whole decoding. The engine is one shared
 * instance, so tests that play sound call Initialize first and Finalize last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayer.h"

namespace Engine::Audio {
namespace {

// Durations below are fractions of this rate: kRate / 20 is 2400 frames, or 50 ms.
constexpr int kRate = 48000;
// The build must define this macro as the path of the folder with the sample banks.
const std::filesystem::path kBanks = LUMEVA_SOUND_CONTENT;

// The folder of this test process (ctest runs each case as its own process, in parallel),
// removed when the process ends.
const std::filesystem::path& ProcessScratchDir() {
  static const struct Scratch {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lumeva-audio-" + std::to_string(::getpid()));
    ~Scratch() {
      // The error_code overload keeps a failed removal from throwing out of a destructor at
      // process exit.
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  } scratch;
  return scratch.dir;
}

std::filesystem::path ScratchDir(const std::string& name) { return ProcessScratchDir() / name; }

// Writes a bank of one 16-bit stereo WAV of `frames` frames at `rate` (sample i of channel c
// is `sample(i, c)`) with one cue "tone"; returns the cue file (the wave file beside it).
template <class F>
std::filesystem::path WriteBank(const std::string& name, int rate, std::int64_t frames, F sample,
                                std::int64_t loopStartMs = 0, std::int64_t loopEndMs = 0) {
  auto dir = ScratchDir(name);
  std::filesystem::create_directories(dir);
  // Two interleaved samples per frame, so sample i of channel c sits at 2 * i + c. Signals must
  // stay within -1 to 1 to fit 16 bits; 0.5 is stored as 16383, one reason the level checks allow
  // a small tolerance.
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * 2);
  for (std::int64_t i = 0; i < frames; ++i)
    for (int c = 0; c < 2; ++c) pcm[static_cast<std::size_t>(2 * i + c)] = static_cast<std::int16_t>(sample(i, c) * 32767);
  std::ofstream w(dir / "w.waves", std::ios::binary);
  // The integers are written as they lie in memory, which matches the WAV byte order on a
  // little-endian host.
  auto u32 = [&](std::uint32_t v) { w.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { w.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  // A 44-byte header: the RIFF size leaves out the first 8 bytes, hence 36 + bytes. The format
  // block says PCM, 2 channels, 4 bytes per frame. One second at 48000 Hz has 192000 data bytes
  // and a RIFF size of 192036.
  w.write("RIFF", 4); u32(36 + bytes); w.write("WAVEfmt ", 8); u32(16); u16(1); u16(2); u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 4); u16(4); u16(16); w.write("data", 4); u32(bytes);
  w.write(reinterpret_cast<const char*>(pcm.data()), bytes);
  w.close();
  std::ofstream c(dir / "w.cue");
  // The bank's only entry spans the whole wave file, header included, so its size is 44 + bytes.
  c << R"({"format":"lumeva-cue-sheet","version":1,"waves":[{"offset":0,"size":)" << (44 + bytes)
    << R"(}],"cues":[{"name":"tone","id":7,"wave":0,"loop_start_ms":)" << loopStartMs << R"(,"loop_end_ms":)"
    << loopEndMs << R"(,"category":"test"}]})";
  c.close();
  return dir / "w.cue";
}

// A cue sheet of one constant-level wave (left = right = `level`) of `frames` frames.
std::shared_ptr<CueSheet> ConstantSheet(const std::string& name, float level, std::int64_t frames,
                                        std::int64_t loopStartMs = 0, std::int64_t loopEndMs = 0) {
  const auto cue = WriteBank(name, kRate, frames, [level](std::int64_t, int) { return level; }, loopStartMs, loopEndMs);
  // Loads without an engine; a caller that wants to play the sheet adds it to one itself.
  return CueSheet::Load(name, cue, cue.parent_path() / "w.waves", kRate);
}

// Gives each test a fresh headless engine with the one-second sheet "S" at level 0.5, and gathers
// log calls in `logs`. The log callback captures the fixture, so the engine is finalized in
// TearDown, while the fixture still exists.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioEngine::Options o;
    o.sampleRate = kRate;
    engine = &AudioEngine::Initialize(o);
    engine->SetLogCallback([this](LogCode code, const std::string& m) { logs.push_back({code, m}); });
    engine->AddCueSheet(ConstantSheet("S", 0.5f, kRate));  // one second
  }
  void TearDown() override { AudioEngine::Finalize(); }
  // Left-channel level of the next `frames` frames (their last sample).
  float Level(int frames) {
    std::vector<float> buf(2 * static_cast<std::size_t>(frames));
    engine->Render(buf.data(), frames);
    // The left sample of the last frame: 100 frames fill 200 floats, and index 198 is read.
    // `frames` must be at least 1.
    return buf[buf.size() - 2];
  }
  AudioEngine* engine = nullptr;
  std::vector<std::pair<LogCode, std::string>> logs;
};

TEST_F(AudioTest, VolumeAndCueLengthAreRendered) {
  EXPECT_EQ(engine->CueLengthMs("S", "tone"), 1000);
  EXPECT_EQ(engine->CueLengthMs("S", "none"), -1);
  AudioPlayer p(*engine);
  p.SetCue("S", "tone");
  p.SetVolume(0.5f);
  const auto id = p.Start();
  ASSERT_NE(id, 0u);
  // Wave level 0.5 times volume 0.5.
  EXPECT_NEAR(Level(100), 0.25f, 1e-3);
  p.SetVolume(1.0f);
  // SetVolume alone changes only the player; Update carries the new volume to the running voice.
  p.Update(id);
  EXPECT_NEAR(Level(100), 0.5f, 1e-3);
  // Two playbacks sum.
  p.Start();
  // The second voice starts at the player's current volume of 1, so the output is 0.5 + 0.5.
  EXPECT_NEAR(Level(100), 1.0f, 1e-3);
}

TEST_F(AudioTest, PlaybackEndsAndLoops) {
  AudioPlayer once(*engine), looped(*engine);
  once.SetCue("S", "tone");
  looped.SetCue("S", "tone");
  looped.SetLoop(true);
  const auto a = once.Start(), b = looped.Start();
  // Ten frames past the end of the 48000-frame wave: the single playback is over and the looped
  // one has wrapped.
  engine->Advance(kRate + 10);
  EXPECT_EQ(once.Status(a), PlaybackStatus::Removed);
  EXPECT_EQ(looped.Status(b), PlaybackStatus::Playing);
  EXPECT_EQ(once.TimeMs(a), -1);
}

TEST_F(AudioTest, FaderFadesInAndOutOverItsTimes) {
  AudioPlayer p(*engine);
  p.SetCue("S", "tone");
  p.AttachFader();
  p.SetFadeInTime(100);
  p.SetFadeOutTime(100);
  const auto id = p.Start();
  // The fade-in lasts 4800 frames, so after 2400 the envelope is near 0.5 and the output 0.5 x
  // 0.5.
  EXPECT_NEAR(Level(kRate / 20), 0.25f, 2e-3);  // half way through the 100 ms fade-in
  EXPECT_NEAR(Level(kRate / 20), 0.5f, 2e-3);
  p.Stop(id);
  EXPECT_NEAR(Level(kRate / 20), 0.25f, 2e-3);
  // A voice still counts as Playing during its fade-out and is gone only when the second half has
  // been rendered.
  EXPECT_EQ(p.Status(id), PlaybackStatus::Playing);
  Level(kRate / 20);
  EXPECT_EQ(p.Status(id), PlaybackStatus::Removed);
  // Detached: a stop cuts at once.
  p.DetachFader();
  const auto id2 = p.Start();
  p.Stop(id2);
  // Nothing is rendered between Stop and this check, so the cut must not wait for the mixer.
  EXPECT_EQ(p.Status(id2), PlaybackStatus::Removed);
}

TEST_F(AudioTest, TimeFollowsHeardFramesWithoutDriftAndPauses) {
  auto longSheet = ConstantSheet("L", 0.1f, kRate * 2);
  engine->AddCueSheet(longSheet);
  AudioPlayer p(*engine);
  p.SetCue("L", "tone");
  p.SetLoop(true);
  const auto id = p.Start();
  // Three minutes in odd-sized blocks.
  std::int64_t rendered = 0;
  // Blocks of 1999 frames line up neither with whole milliseconds nor with the 96000-frame loop,
  // so rounding per block or per wrap would add up and show.
  std::vector<float> buf(2 * 1999);
  while (rendered < 180LL * kRate) {
    engine->Render(buf.data(), 1999);
    rendered += 1999;
  }
  // The clock counts frames played, not the position in the wave: it reads about 180 s on a
  // two-second loop. The loop above stops after 4323 blocks, or 8641677 frames, which is
  // 180034.9375 ms.
  EXPECT_NEAR(engine->VoiceTimeMs(id), rendered * 1000.0 / kRate, 1e-6);
  p.Pause(id, true);
  EXPECT_TRUE(p.IsPaused(id));
  engine->Advance(kRate);
  // The second rendered while paused adds nothing to the voice's time.
  EXPECT_NEAR(engine->VoiceTimeMs(id), rendered * 1000.0 / kRate, 1e-6);
  p.Pause(id, false);
  engine->Advance(kRate / 10);
  // TimeMs drops the fraction: 180134.9375 ms reads as 180134, the same as the integer division
  // plus 100.
  EXPECT_EQ(p.TimeMs(id), rendered * 1000 / kRate + 100);
}

TEST(AudioLatency, HeardTimeSubtractsOutputLatency) {
  AudioEngine::Options o;
  o.sampleRate = kRate;
  o.headlessLatencyFrames = kRate / 50;  // 20 ms
  auto& engine = AudioEngine::Initialize(o);
  engine.AddCueSheet(ConstantSheet("S", 0.5f, kRate));
  AudioPlayer p(engine);
  p.SetCue("S", "tone");
  p.SetStartTime(200);
  const auto id = p.Start();
  // 480 frames rendered against a latency of 960: the time holds at the start time instead of
  // going below it.
  engine.Advance(kRate / 100);
  EXPECT_EQ(p.TimeMs(id), 200);  // nothing heard yet
  engine.Advance(kRate / 10);
  // 5280 frames rendered less 960 of latency leaves 4320 heard, or 90 ms, on top of the 200 ms
  // start time.
  EXPECT_EQ(p.TimeMs(id), 290);
  engine.StartLatencyEstimator();
  std::uint32_t ms = 0;
  // No frame has been rendered since the estimator started, so it cannot be done yet; the next
  // Advance completes it.
  EXPECT_EQ(engine.EstimatorState(&ms), AudioEngine::EstimatorStatus::Processing);
  engine.Advance(kRate / 100);
  EXPECT_EQ(engine.EstimatorState(&ms), AudioEngine::EstimatorStatus::Done);
  EXPECT_EQ(ms, 20u);
  // The player outlives this call, which its destructor allows for by locking the weak engine
  // pointer first.
  AudioEngine::Finalize();
}

TEST_F(AudioTest, MissingSheetOrCueFailsTheOneCallAndLogs) {
  AudioPlayer p(*engine);
  p.SetCue("NOPE", "tone");
  EXPECT_EQ(p.Start(), 0u);
  p.SetCue("S", "nope");
  EXPECT_EQ(p.Start(), 0u);
  // Each failed Start logs exactly once, because the sheet is looked up first and a missing one
  // returns before the cue lookup. ASSERT stops here on a wrong count, before logs is indexed.
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].first, LogCode::CueSheetNotFound);
  EXPECT_EQ(logs[1].first, LogCode::CueNotFound);
  EXPECT_FALSE(IsHarmlessCode(logs[1].first));
  EXPECT_TRUE(IsHarmlessCode(LogCode::CueSheetReplaced));
  EXPECT_EQ(engine->AddCueSheet("X", "/nonexistent/X.cue", "/nonexistent/X.waves"), nullptr);
  EXPECT_EQ(logs.back().first, LogCode::CueSheetLoadFailed);
  // A load failure must name the file, not just return null.
  EXPECT_NE(logs.back().second.find("/nonexistent/X.cue"), std::string::npos);
  // Still works after the failures.
  p.SetCue("S", "tone");
  EXPECT_NE(p.Start(), 0u);
}

// One malformed bank: `label` becomes the test name, `cue` is the text of the cue file and `waves`
// the raw bytes of the wave file.
struct BadBank {
  const char* label;
  std::string cue;
  std::string waves;
};

class BadBankTest : public ::testing::TestWithParam<BadBank> {};

TEST_P(BadBankTest, IsRefusedWithTheFileNamed) {
  // The cases share this folder and file names; opening the streams truncates what an earlier case
  // left.
  auto dir = ScratchDir("bad");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "b.cue") << GetParam().cue;
  std::ofstream(dir / "b.waves", std::ios::binary) << GetParam().waves;
  // Load has to throw a runtime_error. Returning normally reaches FAIL, and an exception of
  // another type escapes the catch and fails the test too.
  try {
    CueSheet::Load("b", dir / "b.cue", dir / "b.waves", kRate);
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    // "b." matches both b.cue and b.waves, so the message may name whichever file is at fault.
    EXPECT_NE(std::string(e.what()).find("b."), std::string::npos) << e.what();
  }
}

// The cases go from broken JSON to entries that parse but cannot be used. "range" asks for 10
// bytes at offset 2 of a 4-byte file, while "garbage" stays in range but holds no wave.
// "versionwide" is 2^32 + 1, which would pass as version 1 if cut to 32 bits; "versionreal"
// exceeds 64 bits, and 1e300 does not fit a float. Labels must be unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBankTest,
    ::testing::Values(
        BadBank{"notjson", "{", ""}, BadBank{"format", R"({"format":"x","version":1})", ""},
        BadBank{"version", R"({"format":"lumeva-cue-sheet","version":2})", ""},
        BadBank{"range", R"({"format":"lumeva-cue-sheet","version":1,"waves":[{"offset":2,"size":10}]})", "abcd"},
        BadBank{"huge", R"({"format":"lumeva-cue-sheet","version":1,"waves":[{"offset":0,"size":18446744073709551615}]})", "abcd"},
        BadBank{"garbage", R"({"format":"lumeva-cue-sheet","version":1,"waves":[{"offset":0,"size":4}]})", "abcd"},
        BadBank{"wavetype", R"({"format":"lumeva-cue-sheet","version":1,"cues":[{"name":"a","wave":"x"}]})", ""},
        BadBank{"waveindex", R"({"format":"lumeva-cue-sheet","version":1,"cues":[{"name":"a","wave":0}]})", ""},
        BadBank{"noname", R"({"format":"lumeva-cue-sheet","version":1,"cues":[{"wave":0}]})", ""},
        // Numbers outside their field's type are refused, not converted.
        BadBank{"versionreal", R"({"format":"lumeva-cue-sheet","version":92233720368547758081})", ""},
        BadBank{"versionwide", R"({"format":"lumeva-cue-sheet","version":4294967297})", ""},
        BadBank{"idnegative", R"({"format":"lumeva-cue-sheet","version":1,"cues":[{"name":"a","id":-1}]})", ""},
        BadBank{"idfraction", R"({"format":"lumeva-cue-sheet","version":1,"cues":[{"name":"a","id":1.5}]})", ""},
        BadBank{"volumehuge", R"({"format":"lumeva-cue-sheet","version":1,"cues":[{"name":"a","volume":1e300}]})", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioBanks, SampleBanksDecode) {
  auto& engine = AudioEngine::Initialize({});
  std::size_t sheets = 0;
  for (const auto& e : std::filesystem::directory_iterator(kBanks)) {
    if (e.path().extension() != ".cue") continue;
    const auto name = e.path().stem().string();
    // The wave file is found by the cue file's stem, so the two must share a base name.
    auto sheet = engine.AddCueSheet(name, e.path(), kBanks / (name + ".waves"));
    ASSERT_NE(sheet, nullptr) << name;
    ASSERT_FALSE(sheet->Cues().empty()) << name;
    for (const auto& cue : sheet->Cues()) EXPECT_GT(cue.lengthMs, 30) << name << " " << cue.name;
    ++sheets;
  }
  // Without a minimum count, a folder with no cue files would pass because the loop checks
  // nothing.
  EXPECT_GE(sheets, 40u);
  AudioEngine::Finalize();
}


TEST_F(AudioTest, BusSendsMixIntoTheOutputAtTheirBusVolumes) {
  AudioPlayer p(*engine);
  p.SetCue("S", "tone");  // level 0.5
  p.SetBusSendLevel("BUS1", 0.5f);
  const auto id = p.Start();
  // Without a DSP bus setting only the dry output exists.
  EXPECT_EQ(engine->BusIndex("BUS1"), -1);
  // The BUS1 send is stored in the player but has no index yet, so only the dry 0.5 is heard.
  EXPECT_NEAR(Level(100), 0.5f, 1e-3);
  EXPECT_FALSE(engine->AttachDspBusSetting("NoSuchSetting"));
  ASSERT_TRUE(engine->AttachDspBusSetting("DspBusSetting_0"));
  EXPECT_EQ(engine->DspBusSettingName(), "DspBusSetting_0");
  // Bus names are turned into indices only by Start and Update, so the running voice needs this to
  // reach the newly attached BUS1.
  p.Update(id);
  engine->SetBusAnalyser(true);
  struct Step {
    const char* bus;
    float volume;
    float masterSend;
    float expected, busPeak;
  };
  // Settings carry over from row to row. In the third, BUS1 is still at half volume, so the output
  // is (0.5 + 0.125) x 0.5 = 0.3125. The BUS1 peak is taken after its own volume, as the second
  // row shows, but before that of MasterOut.
  const Step steps[] = {
      {"BUS1", 1.0f, 1.0f, 0.75f, 0.25f},       // dry 0.5 + send 0.5 x 0.5
      {"BUS1", 0.5f, 1.0f, 0.625f, 0.125f},     // the send bus at half volume
      {"MasterOut", 0.5f, 1.0f, 0.3125f, 0.125f},  // the output bus scales everything
      {"MasterOut", 1.0f, 0.0f, 0.125f, 0.125f},   // no dry signal: only the bus
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.bus) + " " + std::to_string(step.volume));
    engine->SetBusVolume(step.bus, step.volume);
    p.SetBusSendLevel("MasterOut", step.masterSend);
    // The bus volume belongs to the engine and acts on the next block; the send level is the
    // player's and needs this Update.
    p.Update(id);
    EXPECT_NEAR(Level(100), step.expected, 1e-3);
    EXPECT_NEAR(engine->BusPeakLevel("BUS1"), step.busPeak, 1e-3);
    EXPECT_NEAR(engine->BusPeakLevel("MasterOut"), step.expected, 1e-3);
  }
  // Detaching drops the send buses again.
  engine->DetachDspBusSetting();
  p.Update(id);
  // With BUS1 gone its send is skipped again, which leaves silence.
  EXPECT_NEAR(Level(100), 0.0f, 1e-3);  // the dry send is still 0
  p.SetBusSendLevel("MasterOut", 1.0f);
  p.Update(id);
  EXPECT_NEAR(Level(100), 0.5f, 1e-3);
  engine->SetBusAnalyser(false);
  // With the analyser off the peak reads 0 although the voice is still sounding.
  EXPECT_EQ(engine->BusPeakLevel("MasterOut"), 0.0f);
}

// A signal that differs at every frame, so a shifted or repeated chunk shows.
float Signal(std::int64_t i, int c) {
  // The sine stays within 0.4 and the ramp, which repeats every 97 frames, below 0.1, so the sum
  // fits the 16-bit range WriteBank needs.
  return 0.4f * std::sin(0.0137f * static_cast<float>(i) + static_cast<float>(c)) + 0.1f * static_cast<float>(i % 97) / 97.0f;
}

// One way of playing a long wave: its own sample rate, the start time, the loop points written to
// the cue sheet, the pitch and whether the player loops.
struct StreamCase {
  const char* label;
  int sourceRate;
  std::int64_t startMs;
  std::int64_t loopStartMs, loopEndMs;
  float pitchCents;
  bool loop = false;
};

class StreamTest : public ::testing::TestWithParam<StreamCase> {
 protected:
  void TearDown() override { AudioEngine::Finalize(); }
};

// Renders the same playback twice, through the player with a streaming reader and then from a wave
// decoded in full, and expects equal samples. Both runs use the same block size, so only the
// source of the frames differs.
TEST_P(StreamTest, StreamedWaveRendersAsTheWholeDecodeWithAnExactClock) {
  const auto& c = GetParam();
  // Five seconds over the streaming threshold, so the sheet keeps the wave encoded; the checks
  // below confirm it.
  constexpr std::int64_t kSeconds = CueSheet::kStreamAboveSeconds + 5;
  const auto cue = WriteBank(std::string("stream-") + c.label, c.sourceRate, kSeconds * c.sourceRate, Signal,
                             c.loopStartMs, c.loopEndMs);
  const auto waves = cue.parent_path() / "w.waves";
  auto& engine = AudioEngine::Initialize({kRate, true, 0});
  auto sheet = engine.AddCueSheet("L", cue, waves);
  ASSERT_NE(sheet, nullptr);
  const Cue& tone = *sheet->Find("tone");
  ASSERT_TRUE(sheet->WaveOf(tone)->IsStreamed());
  EXPECT_TRUE(sheet->WaveOf(tone)->samples.empty());
  EXPECT_EQ(tone.lengthMs, kSeconds * 1000);

  const bool loop = c.loop;
  constexpr int kBlock = 1999;
  // 72 whole blocks, or 143928 frames: just under three seconds.
  const int blocks = 3 * kRate / kBlock;
  auto render = [&] {
    std::vector<float> all, buf(2 * kBlock);
    for (int b = 0; b < blocks; ++b) {
      engine.Render(buf.data(), kBlock);
      all.insert(all.end(), buf.begin(), buf.end());
    }
    return all;
  };
  AudioPlayer p(engine);
  p.SetCue("L", "tone");
  p.SetStartTime(c.startMs);
  p.SetLoop(loop);
  p.SetPitch(c.pitchCents);
  const auto id = p.Start();
  const auto streamed = render();
  // Expected time depends on rendered frames alone, so it must hold through loop wraps and at
  // lowered pitch. The frames above make 2998.5 ms, read as 2998.
  EXPECT_EQ(p.TimeMs(id), c.startMs + static_cast<std::int64_t>(blocks) * kBlock * 1000 / kRate);
  // Without a fader this ends the voice at once; otherwise it would be mixed into the second run.
  p.Stop();

  // The same playback over the wave decoded whole.
  std::ifstream in(waves, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Built by hand, so step and position must repeat the formulas in AudioPlayer::Start. The reader
  // stays null because the samples are in memory, and gain and sends keep their defaults, which
  // match an untouched player.
  VoiceState v;
  v.wave = CueSheet::Decode(bytes.data(), bytes.size(), kRate, "whole");
  v.cue = tone;
  v.loop = loop;
  v.step = std::pow(2.0, c.pitchCents / 1200.0);
  v.pos = static_cast<double>(c.startMs) * kRate / 1000.0;
  engine.StartVoice(v);
  const auto whole = render();
  ASSERT_EQ(streamed.size(), whole.size());
  std::size_t mismatches = 0, first = 0;
  // Only the first mismatch sets `first`. It indexes interleaved samples, so the frame is half of
  // it.
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (std::abs(streamed[i] - whole[i]) > 1e-6f && mismatches++ == 0) first = i;
  EXPECT_EQ(mismatches, 0u) << "first at sample " << first;
}

// The cases cover resampling, starting mid-wave, looping and fractional steps. "loop_wraps" starts
// at 11 s with its loop end at 12 s, so the wrap falls inside the three rendered seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamTest,
    ::testing::Values(StreamCase{"plain", kRate, 0, 0, 0, 0}, StreamCase{"resampled", 44100, 0, 0, 0, 0},
                      StreamCase{"start_time", kRate, 5345, 0, 0, 0},
                      StreamCase{"loop_wraps", 44100, 11000, 2000, 12000, 0, true},
                      StreamCase{"whole_loop", kRate, 13500, 0, 0, 0, true},
                      StreamCase{"low_pitch", 44100, 1000, 0, 0, -700}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioStream, ReaderHoldsOneChunkWhilePlayingThrough) {
  const auto cue = WriteBank("reader", 44100, 30 * 44100, Signal);
  std::ifstream in(cue.parent_path() / "w.waves", std::ios::binary);
  auto bytes = std::make_shared<std::vector<std::uint8_t>>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto wave = CueSheet::Open(bytes, 0, bytes->size(), kRate, "reader");
  ASSERT_TRUE(wave->IsStreamed());
  WaveStreamReader reader(wave->stream, kRate);
  EXPECT_EQ(reader.Frames(), wave->Frames());
  std::size_t most = 0;
  // Steps of 7 frames walk forward through the whole wave while visiting chunk after chunk; `most`
  // keeps the largest buffer seen.
  for (std::int64_t f = 0; f < reader.Frames(); f += 7) {
    ASSERT_NE(reader.Frame(f), nullptr) << f;
    most = std::max(most, reader.BufferedFrames());
  }
  // The bound is three chunks whatever the wave's length, so a reader that kept all it decoded
  // would fail on these 30 seconds.
  EXPECT_LE(most, static_cast<std::size_t>(3 * WaveStreamReader::kChunkFrames));
  // Valid frames run from 0 to Frames() - 1; either side gives null.
  EXPECT_EQ(reader.Frame(reader.Frames()), nullptr);
  EXPECT_EQ(reader.Frame(-1), nullptr);
  // A reader over bytes that are not a wave gives nothing rather than failing later.
  auto broken = std::make_shared<EncodedWave>(*wave->stream);
  broken->offset = 100;
  broken->size = 100;
  WaveStreamReader bad(broken, kRate);
  EXPECT_EQ(bad.Frame(0), nullptr);
}

}  // namespace
}  // namespace Engine::Audio
