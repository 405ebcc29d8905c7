/*
 * Runs a whole live without a screen and turns the outcome into JSON. RunLive writes generated
 * waves to a temporary folder, plays them through the sound manager on a headless audio engine,
 * and steps a LiveSession until it is done or reaches its frame limit. The configuration comes
 * either from CSV files in a content folder or from master tables already loaded, both passing
 * through the same row converters. Touches and pauses come from a JSON script that is checked
 * entry by entry. The sound manager is shared by the process, so a run refuses to start while one
 * exists.
 */
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/HeadlessLiveSound.h"
#include "lumeva/live/LiveSession.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include "system/Json.h"
#include <random>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/CueSheet.h"
#include "parvelin/base/SafePath.h"
#include "lumeva/live/LiveInputControl.h"
#include "lumeva/live/LiveInputGestureEvent.h"
#include "lumeva/live/LiveMarkerSystem.h"
#include "lumeva/live/LivePerformanceSystem.h"
#include "lumeva/live/LiveProgressSystem.h"
#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/LiveSkillController.h"
#include "lumeva/live/LiveSoundController.h"
#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/LiveTimers.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/mst/music/LiveComboMstTable.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;

namespace {

constexpr int kSampleRate = HeadlessLiveSound::kSampleRate;

// The names go into the result's JSON; a value outside the five judgements is written as "NONE".
const char* ResultName(INPUT_RESULT_TYPE t) {
  switch (t) {
    case INPUT_RESULT_TYPE::PERFECT: return "PERFECT";
    case INPUT_RESULT_TYPE::GREAT: return "GREAT";
    case INPUT_RESULT_TYPE::GOOD: return "GOOD";
    case INPUT_RESULT_TYPE::BAD: return "BAD";
    case INPUT_RESULT_TYPE::MISS: return "MISS";
    default: return "NONE";
  }
}

// The headless live's sounds, written as one folder of banks: a silent song of the live's
// length and a short click for the taps (16-bit mono waves).
constexpr const char* kSongSheet = "LIVE_SONG";
constexpr const char* kSeSheet = "LIVE_SE";
// The silent song is a wave like any other: no longer than the sound engine plays.
constexpr float kMaxSongSeconds = static_cast<float>(Engine::Audio::CueSheet::kMaxWaveSeconds);

// Builds a 16-bit mono wave in memory and writes it beside a JSON cue sheet whose single cue
// covers the whole wave. The sheet and cue names enter the JSON unescaped, so they must hold no
// quotes or backslashes.
void WriteBank(const std::filesystem::path& dir, const std::string& sheet, const std::string& cue, int rate,
               const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> wav;
  auto put = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    wav.insert(wav.end(), b, b + n);
  };
  // Copies the integer's bytes as they lie in memory, which gives the little-endian order RIFF
  // asks for on a little-endian machine.
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own first eight bytes: it is the other 36 header bytes plus the
  // samples. One second at 8000 Hz is 16000 data bytes, so 16036 is written here and the wave is
  // 16044 bytes long.
  put("RIFF", 4), u32(36 + bytes), put("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2), u16(2), u16(16), put("data", 4), u32(bytes);
  put(samples.data(), bytes);
  const std::string cues = R"({"format":"lumeva-cue-sheet","version":1,"name":")" + sheet +
                           R"(","waves":[{"offset":0,"size":)" + std::to_string(wav.size()) + R"(}],"cues":[{"name":")" +
                           cue + R"(","wave":0}]})";
  std::ofstream(dir / (sheet + ".waves"), std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  std::ofstream(dir / (sheet + ".cue"), std::ios::binary) << cues;
  if (!std::filesystem::is_regular_file(dir / (sheet + ".cue")))
    throw std::runtime_error("RunLive: cannot write the sound bank " + sheet);
}

// Stands in for the player's sound save: it hands out the configured volumes, reports a latency of
// zero and drops any latency it is told to save, so one run cannot influence the next through it.
class SavedVolumes final : public Tarsk::Sound::ISoundSaveData {
 public:
  explicit SavedVolumes(const ISoundSaveData::Volumes& v) : m_Volumes(v) {}
  ISoundSaveData::Volumes GetVolumes() override { return m_Volumes; }
  std::uint32_t GetEstimatedLatency() override { return 0; }
  void SaveEstimatedLatency(std::uint32_t) override {}

 private:
  ISoundSaveData::Volumes m_Volumes;
};

}  // namespace

HeadlessLiveSound::HeadlessLiveSound(float songLength, const Tarsk::Sound::ISoundSaveData::Volumes& volumes) {
  if (songLength > kMaxSongSeconds) throw std::invalid_argument("RunLive: a song longer than 15 minutes");
  if (Tarsk::SoundManager::Instance()) throw std::runtime_error("RunLive: a sound manager is already running");
  // An engine that already runs is shared, but only with headless output, since the run moves
  // audio time by hand. m_OwnsAudio stays false for it, which keeps TakeDown from finalizing an
  // engine that was not created here.
  if (auto* engine = Engine::Audio::AudioEngine::Instance()) {
    if (std::string_view(engine->OutputName()) != "headless")
      throw std::runtime_error("RunLive: the audio output is not the headless one");
  } else {
    Engine::Audio::AudioEngine::Initialize({kSampleRate, true, 0});
    m_OwnsAudio = true;
  }
  // The destructor does not run when a constructor throws, so a set-up that stopped half-way is
  // undone here before the error goes on.
  try {
    Start(songLength, volumes);
  } catch (...) {
    TakeDown();
    throw;
  }
}

HeadlessLiveSound::~HeadlessLiveSound() { TakeDown(); }

void HeadlessLiveSound::AdvanceAudio(std::int64_t samples) { Engine::Audio::AudioEngine::Instance()->Advance(samples); }

// The audio moves first, so the component updates of this player frame run after the sound has
// advanced by the same step.
void HeadlessLiveSound::Frame(std::int64_t samples) {
  AdvanceAudio(samples);
  Engine::Player::Frame();
}

void HeadlessLiveSound::Start(float songLength, const Tarsk::Sound::ISoundSaveData::Volumes& volumes) {
  static std::atomic<int> runs{0};
  // The process id keeps simultaneous processes apart and the counter keeps the runs of one
  // process apart, so no run writes into or deletes another's folder.
  m_Dir = std::filesystem::temp_directory_path() /
          ("lumeva-live-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
  std::filesystem::create_directories(m_Dir);
  // Zero, negative and non-finite lengths all mean no song: no bank is written and no BGM entry is
  // registered below. NaN has to be caught here, because the constructor's upper limit compares
  // false for it.
  const bool hasSong = songLength > 0.0f && std::isfinite(songLength);
  if (hasSong) {
    // Silence at the lowest rate the sound engine opens: a wave it refuses leaves the live
    // without a song length, and the clock would end at the last note's window instead.
    constexpr int kSongRate = 8000;
    WriteBank(m_Dir, kSongSheet, "music", kSongRate,
              std::vector<std::int16_t>(static_cast<std::size_t>(std::llround(songLength * kSongRate)), 0));
  }
  // A fiftieth of a second of sine wave whose amplitude falls in a straight line from 6000 to
  // nearly zero, so the click fades out instead of being cut off.
  std::vector<std::int16_t> click(kSampleRate / 50);
  for (std::size_t i = 0; i < click.size(); ++i)
    click[i] = static_cast<std::int16_t>(6000.0f * std::sin(static_cast<float>(i) * 0.25f) *
                                         (1.0f - static_cast<float>(i) / static_cast<float>(click.size())));
  WriteBank(m_Dir, kSeSheet, "tap", kSampleRate, click);

  // The save data and the locater are in place before the manager's component is created and
  // started by the player frame below; the sound entries are added only once that frame has run.
  Tarsk::SoundManager::SetSaveData(std::make_shared<SavedVolumes>(volumes));
  Tarsk::SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(m_Dir));
  m_Object = Engine::SceneObject::Create("LiveSound");
  m_Object->AddComponent<Tarsk::SoundManager>();
  Engine::Player::Frame();  // the manager starts
  using Tarsk::Sound::SoundMstData;
  using Tarsk::SOUND_TYPE;
  if (hasSong)
    Tarsk::SoundManager::AddDataList(SOUND_TYPE::BGM, {SoundMstData(HeadlessLiveSound::kSong, SOUND_TYPE::BGM, kSongSheet, "music", true)});
  Tarsk::SoundManager::AddDataList(SOUND_TYPE::SE, {SoundMstData(HeadlessLiveSound::kTapSe, SOUND_TYPE::SE, kSeSheet, "tap", true)});
}

// Serves both the destructor and a failed constructor, so each step has to cope with parts that
// were never set up. The object goes first, while the locater, the save data and the engine are
// still there for it. The folder goes last, and the error_code form keeps a file that cannot be
// removed from raising an exception out of the destructor.
void HeadlessLiveSound::TakeDown() {
  if (m_Object) Engine::Object::DestroyImmediate(m_Object.Get());
  m_Object = nullptr;
  Tarsk::SoundManager::SetSoundLocater(nullptr);
  Tarsk::SoundManager::SetSaveData(nullptr);
  if (m_OwnsAudio) Engine::Audio::AudioEngine::Finalize();
  m_OwnsAudio = false;
  std::error_code ec;
  if (!m_Dir.empty()) std::filesystem::remove_all(m_Dir, ec);
}

SkillRaisedParam::SkillRaisedParam(std::int32_t totalParam, std::vector<const Tarsk::CardData*> deck,
                                   Tarsk::CARD_TYPE attribute, const Tarsk::CardData* guestCard)
    : m_Deck(std::move(deck)), m_Attribute(attribute), m_GuestCard(guestCard) {
  // Null entries stay in the deck to hold their positions, so a deck made up only of nulls counts
  // as having no cards and takes the given total.
  m_HasCards = std::any_of(m_Deck.begin(), m_Deck.end(), [](const Tarsk::CardData* card) { return card != nullptr; });
  // Worked out once with no skill playing; Get returns this value whenever no power skill is in
  // play.
  m_Base = m_HasCards ? Of({}) : totalParam;
}

// Totals the whole deck afresh with the given skills, then reduces the total to the live's
// attribute. Nothing is cached, so each call costs a full deck calculation.
std::int32_t SkillRaisedParam::Of(const std::vector<const Tarsk::SkillData*>& playing) const {
  namespace D = Tarsk::DeckUtils;
  const D::StatusParam status = D::CalcTotalDeckStatus(m_Deck, nullptr, 0, m_GuestCard, playing);
  switch (m_Attribute) {
    case Tarsk::CARD_TYPE::SMILE: return D::CalcSmileStatusParam(status, true);
    case Tarsk::CARD_TYPE::PURE: return D::CalcPureStatusParam(status, true);
    case Tarsk::CARD_TYPE::COOL: return D::CalcCoolStatusParam(status, true);
    default: return 0;
  }
}

std::int32_t SkillRaisedParam::Get(const std::vector<const Tarsk::SkillData*>& playing) const {
  if (!m_HasCards) return m_Base;
  using E = Tarsk::SKILL_MAIN_EFFECT_TYPE;
  // This only decides whether to recalculate. A power skill of another attribute also leads to Of,
  // which then picks out the live's own attribute. The pointers in the list must not be null, as
  // they are dereferenced here.
  const bool raises = std::any_of(playing.begin(), playing.end(), [](const Tarsk::SkillData* s) {
    const E e = s->SkillMst().EffectType();
    return e == E::SMILE_POW || e == E::PURE_POW || e == E::COOL_POW;
  });
  return raises ? Of(playing) : m_Base;
}

// The standard stage is built on the first call and kept. A lane outside the range is clamped, so
// -1 gives the first lane's point.
Engine::Vector2 HeadlessLanePoint(int lane) {
  static const LiveStageGeometry stage = LiveStageGeometry::Standard();
  return stage.lanePoints[static_cast<std::size_t>(std::clamp(lane, 0, LiveConst::LaneCount - 1))];
}

LiveRunResult RunLive(const LiveRunConfig& cfg) {
  // Tested before anything is set up, because the frame rate is a divisor both in the next line
  // and in the samples per frame.
  if (cfg.fps <= 0 || cfg.fps > 1000) throw std::invalid_argument("RunLive: frame rate out of range");
  const float dt = 1.0f / static_cast<float>(cfg.fps);

  // Sound: the song is a silent track of the live's length, played through the sound
  // manager on the headless audio output.
  // Rows need not be in time order: the chart ends at its latest note, wherever it is stored.
  const auto& notes = cfg.chart.NoteList();
  float chartEnd = 0.0f;
  // The search begins at index 1 with a maximum of 0, so a list of one entry or none gives a chart
  // end of 0.
  for (std::size_t i = 1; i < notes.size(); ++i) chartEnd = std::max(chartEnd, notes[i].Time());
  // Only an exact 0 asks for the default: a latest note at 93.5 s gives a song of 95.5 s. A
  // negative length passes through unchanged and leaves the sound without a song.
  const float songLength = cfg.songLength == 0.0f ? chartEnd + 2.0f : cfg.songLength;
  // Declared before the session and therefore destroyed after it, so the sound manager outlives
  // the live that plays through it.
  HeadlessLiveSound headless(songLength, cfg.volumes);
  LiveSession live(cfg, LiveStageGeometry::Standard(), HeadlessLiveSound::kSong, HeadlessLiveSound::kTapSe);
  ScriptedTouches touches(cfg.script, HeadlessLanePoint);
  live.SetTouchSource([&touches](float liveTime) -> const std::vector<Engine::Touch>& { return touches.Step(liveTime); });

  // Start once the sound is loaded and warmed up: the progress system's start, then the
  // clock and the song after the start wait.
  if (!live.IsLoaded()) throw std::runtime_error("RunLive: the live's sounds did not load");
  live.Start();
  // Rounded to whole samples. At a sample rate of 48000, for instance, 60 fps gives exactly 800,
  // while 144 fps gives 333 instead of 333.33, so the audio then runs very slightly behind the
  // frame time.
  const auto samplesPerFrame = static_cast<std::int64_t>(std::llround(static_cast<double>(kSampleRate) / cfg.fps));
  // The frame limit ends a live that never reports being done. The order within a pass matters:
  // the session opens its frame, the audio and the components advance, and the session closes the
  // frame with the sound already moved.
  while (live.Frames() < live.MaxFrames() && !live.IsDone()) {
    live.BeginFrame(dt);
    headless.Frame(samplesPerFrame);
    live.EndFrame(dt);
  }
  return live.Finish();
}

// The ordered JSON type keeps the keys in the order written here, so equal results give equal
// text. The judgements' times and the frame count are left out, because they vary with the frame
// rate.
std::string LiveRunResultJson(const LiveRunResult& r) {
  nlohmann::ordered_json j;
  const auto& s = r.liveScore;
  nlohmann::ordered_json logs = nlohmann::ordered_json::array();
  for (const auto& l : s.skill_log_list)
    logs.push_back({{"master_card_id", l.master_card_id}, {"level", l.level}, {"notes_num_range", l.notes_num_range}});
  j["live_score"] = {{"hp", s.hp},
                     {"score", s.score},
                     {"perfect", s.perfect},
                     {"great", s.great},
                     {"good", s.good},
                     {"bad", s.bad},
                     {"miss", s.miss},
                     {"max_combo", s.max_combo},
                     {"total_param", s.total_param},
                     {"multi_total_score", s.multi_total_score},
                     {"play_time", s.play_time},
                     {"skill_log_list", logs}};
  nlohmann::ordered_json seq = nlohmann::ordered_json::array();
  for (const auto& x : r.judgements)
    seq.push_back({{"id", x.uniqueId}, {"lane", x.lane}, {"result", ResultName(x.result)}, {"combo", x.combo},
                   {"score", x.score}, {"life", x.life}});
  j["judgements"] = seq;
  j["summary"] = {{"status_score", r.statusScore}, {"fast", r.fastCount},        {"slow", r.slowCount},
                  {"empty_taps", r.emptyTaps},     {"continues", r.continues},   {"pauses", r.pauses},
                  {"tap_se", r.tapSeCount},        {"full_combo", r.isFullCombo}, {"ended", r.ended}};
  return j.dump(1);
}

namespace {

// Script times and positions are kept as floats: a value outside these bounds (or one no float
// holds) is refused before it is converted.
constexpr double kMaxScriptSeconds = 1.0e6;
constexpr double kMaxScriptPixels = 1.0e6;

// The number under `key` within [-limit, limit], or `fallback` when the key is absent.
float ScriptNumber(const nlohmann::json& e, const char* key, double limit, float fallback, const std::string& where) {
  if (!e.contains(key)) return fallback;
  const nlohmann::json& v = e[key];
  if (!v.is_number()) throw std::invalid_argument(where + ": \"" + key + "\" must be a number");
  // Read as a double and tested before it is narrowed: 1e300 is finite here and fails the limit,
  // whereas no float could hold it.
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > limit)
    throw std::invalid_argument(where + ": \"" + key + "\" is out of range");
  return static_cast<float>(d);
}

// A whole number under `key` within [lo, hi], or `fallback` when the key is absent.
int ScriptInteger(const nlohmann::json& e, const char* key, int lo, int hi, int fallback, const std::string& where) {
  if (!e.contains(key)) return fallback;
  const nlohmann::json& v = e[key];
  // Takes 2.0 as well as 2, but not 2.5. The bounds are compared as doubles, so 3e9 is refused
  // before the cast to int, where it would not fit.
  const bool whole = v.is_number_integer() || (v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>());
  const double d = whole ? v.get<double>() : 0.0;
  if (!whole || d < lo || d > hi)
    throw std::invalid_argument(where + ": \"" + key + "\" must be a whole number from " + std::to_string(lo) +
                                " to " + std::to_string(hi));
  return static_cast<int>(d);
}

}  // namespace

InputScript ParseInputScript(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value and is reported by
  // the same error as a document of the wrong shape.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("touches") || !j["touches"].is_array())
    throw std::invalid_argument("input script: expected an object with a \"touches\" array");
  InputScript script;
  if (j.contains("pauses")) {
    if (!j["pauses"].is_array()) throw std::invalid_argument("input script: \"pauses\" must be an array");
    std::size_t index = 0;
    for (const auto& e : j["pauses"]) {
      // The index counts from 0 and the label is built before the checks, so each error below can
      // name its entry.
      const std::string where = "input script: pauses[" + std::to_string(index++) + "]";
      if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("seconds") ||
          !e["seconds"].is_number())
        throw std::invalid_argument(where + ": needs a numeric \"time\" and \"seconds\"");
      const ScriptPause p{ScriptNumber(e, "time", kMaxScriptSeconds, 0.0f, where),
                          ScriptNumber(e, "seconds", kMaxScriptSeconds, 0.0f, where)};
      // ScriptNumber has already held both values within a million seconds either way; the length
      // is narrowed further, to between nothing and one hour.
      if (p.seconds < 0.0f || p.seconds > 3600.0f)
        throw std::invalid_argument(where + ": time and seconds must be finite, seconds 0 to 3600");
      script.pauses.push_back(p);
    }
  }
  std::vector<ScriptTouch>& out = script.touches;
  std::size_t index = 0;
  for (const auto& e : j["touches"]) {
    const std::string where = "input script: touches[" + std::to_string(index++) + "]";
    if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("phase") ||
        !e["phase"].is_string())
      throw std::invalid_argument(where + ": needs a numeric \"time\" and a \"phase\"");
    ScriptTouch t;
    t.time = ScriptNumber(e, "time", kMaxScriptSeconds, 0.0f, where);
    // Any int will do as a finger number, and entries without one share finger 1, which is enough
    // for a script of single touches.
    t.finger = ScriptInteger(e, "finger", INT_MIN, INT_MAX, 1, where);
    const std::string phase = e["phase"].get<std::string>();
    if (phase == "down")
      t.phase = ScriptTouch::Phase::Down;
    else if (phase == "move")
      t.phase = ScriptTouch::Phase::Move;
    else if (phase == "up")
      t.phase = ScriptTouch::Phase::Up;
    else
      throw std::invalid_argument(where + ": phase must be down, move or up");
    // A lane takes precedence: any x and y beside it are ignored, and dx and dy are offsets that
    // default to 0. Without a lane the position is absolute and both coordinates are required.
    if (e.contains("lane")) {
      // Stricter than ScriptInteger, which would accept 4.0: a lane has to be written as an
      // integer.
      if (!e["lane"].is_number_integer()) throw std::invalid_argument(where + ": lane must be 0 to 8");
      t.lane = ScriptInteger(e, "lane", 0, LiveConst::LaneCount - 1, 0, where);
      t.position = {ScriptNumber(e, "dx", kMaxScriptPixels, 0.0f, where),
                    ScriptNumber(e, "dy", kMaxScriptPixels, 0.0f, where)};
    } else {
      if (!e.contains("x") || !e.contains("y") || !e["x"].is_number() || !e["y"].is_number())
        throw std::invalid_argument(where + ": needs a \"lane\" or \"x\" and \"y\"");
      t.position = {ScriptNumber(e, "x", kMaxScriptPixels, 0.0f, where),
                    ScriptNumber(e, "y", kMaxScriptPixels, 0.0f, where)};
    }
    // Entries keep the order of the file; nothing here sorts them by time.
    out.push_back(t);
  }
  return script;
}

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("cannot read " + path.string());
  std::ostringstream ss;
  // An empty file gives an empty string, which the parsers then receive as their text.
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

InputScript LoadInputScript(const std::filesystem::path& path) { return ParseInputScript(ReadText(path)); }

namespace {

// What a live's configuration takes from its rows: the live, its level and the judgement and
// combo tables.
LiveRunConfig ConfigOf(const Tarsk::LiveMst& live, const Tarsk::MusicLevelMst& row, Tarsk::LIVE_LEVEL level, NoteData chart) {
  // Fills in only what the live and level rows supply. The judgement, combo and rule rows are
  // appended by the callers, and the remaining fields, such as the script, the deck and the frame
  // rate, keep their defaults.
  LiveRunConfig cfg;
  cfg.chart = std::move(chart);
  cfg.bpm = live.Bpm();
  cfg.startWait = live.StartWait();
  cfg.endWait = live.EndWait();
  cfg.levelNumber = row.LevelNumber();
  cfg.fullCombo = row.FullCombo();
  cfg.scoreCoeff = row.ScoreCoeff();
  cfg.level = level;
  cfg.liveAttribute = live.Type();
  return cfg;
}
void AddJudgement(LiveRunConfig& cfg, const Tarsk::LiveInputResultMst& r) {
  // One row feeds two lists: its time offsets become a judgement window, and its score, life and
  // combo values become the row of what that judgement is worth.
  cfg.windows.push_back({r.Type(), r.OffsetTimeSec(), r.OffsetTimeSecSlider()});
  cfg.judgementRows.push_back({r.Type(), r.ScoreCoeff(), r.LifeDamage(), r.MidpointLifeDamage(), r.BombLifeDamage(), r.EnableCombo()});
}
void AddComboTier(LiveRunConfig& cfg, const Tarsk::LiveComboMst& r) { cfg.comboTiers.push_back({r.ComboNum(), r.ScoreUpRate()}); }
void AddRule(LiveRunConfig& cfg, const Tarsk::LiveRuleMst& r) {
  std::vector<std::int32_t> values;
  // The row's values are unsigned and the configuration's are signed, so larger ones are held at
  // the signed maximum instead of turning negative: 4000000000 becomes 2147483647.
  for (const std::uint32_t v : r.Values()) values.push_back(static_cast<std::int32_t>(std::min<std::uint32_t>(v, INT32_MAX)));
  cfg.rules.push_back({static_cast<std::int32_t>(r.Type()), std::move(values), static_cast<std::int32_t>(r.CompareType())});
}

// The loaded level row of a live.
std::pair<Tarsk::MstPtr<Tarsk::LiveMst>, Tarsk::MstPtr<Tarsk::MusicLevelMst>> LoadedRows(std::uint32_t liveId, Tarsk::LIVE_LEVEL level) {
  auto live = Tarsk::LiveMstTable::Get(liveId);
  if (!live) throw std::invalid_argument("no live " + std::to_string(liveId));
  // Level rows are looked up by the live's music and not by the live itself, so two lives of the
  // same song share them.
  auto row = Tarsk::MusicLevelMstTable::Get(live->MasterMusicId(), level);
  if (!row) throw std::invalid_argument("no level row for live " + std::to_string(liveId));
  return {std::move(live), std::move(row)};
}

}  // namespace

LiveRunConfig LoadLiveConfig(const std::filesystem::path& contentDir, std::uint32_t liveId, Tarsk::LIVE_LEVEL level) {
  const auto mst = contentDir / "mst";
  const auto lives = Tarsk::LiveMstTable::ParseCsvToObjects(ReadText(mst / "live.csv"));
  // This and the level row are iterators into the parsed lists, so both lists have to stay alive
  // and unchanged until ConfigOf has read from them.
  const auto live = std::find_if(lives.begin(), lives.end(), [&](const auto& r) { return r.Id() == liveId; });
  if (live == lives.end()) throw std::invalid_argument("no live " + std::to_string(liveId));
  const auto levels = Tarsk::MusicLevelMstTable::ParseCsvToObjects(ReadText(mst / "music_level.csv"));
  const auto row = std::find_if(levels.begin(), levels.end(), [&](const auto& r) {
    return r.MasterMusicId() == live->MasterMusicId() && r.Level() == level;
  });
  if (row == levels.end()) throw std::invalid_argument("no level row for live " + std::to_string(liveId));
  LiveRunConfig cfg =
      ConfigOf(*live, *row, level, NoteData::Load(NoteData::ResolvePath(contentDir, "charts/{0}.json", row->NoteDataFileName())));
  for (const auto& r : Tarsk::LiveInputResultMstTable::ParseCsvToObjects(ReadText(mst / "live_input_result.csv"))) AddJudgement(cfg, r);
  for (const auto& r : Tarsk::LiveComboMstTable::ParseCsvToObjects(ReadText(mst / "live_combo.csv"))) AddComboTier(cfg, r);
  // The live's own play rules (a table the folder may lack).
  if (std::filesystem::exists(mst / "live_rule.csv"))
    for (const auto& r : Tarsk::LiveRuleMstTable::ParseCsvToObjects(ReadText(mst / "live_rule.csv")))
      if (r.MasterLiveId() == liveId) AddRule(cfg, r);
  return cfg;
}

std::string LiveChartAsset(std::uint32_t liveId, Tarsk::LIVE_LEVEL level) {
  // Kept as a copy, because the pair holding the row is a temporary that is gone after this
  // statement.
  const auto name = LoadedRows(liveId, level).second->NoteDataFileName();
  if (!Parvelin::SafePath::IsSafeName(name)) throw NoteDataError("chart name \"" + name + "\" is not a plain file name");
  std::string path = LiveSettings::NoteDataPath();
  const auto at = path.find("{0}");
  if (at == std::string::npos) throw NoteDataError("chart path template has no {0}");
  // Replaces the first placeholder, which is three characters long: "charts/{0}.json" with the
  // name "song01" becomes "charts/song01.json". The finished path is checked again below, since
  // the template can also lead it out of the asset root.
  path.replace(at, 3, name);
  if (!Parvelin::SafePath::IsSafeRelativePath(path)) throw NoteDataError("chart path \"" + path + "\" leaves the asset root");
  return path;
}

// Follows the same steps as LoadLiveConfig, but on the tables in memory and with a chart the
// caller has already loaded. A further value taken from the live or level row belongs in ConfigOf,
// so that both ways of loading receive it.
LiveRunConfig LiveConfigFromTables(std::uint32_t liveId, Tarsk::LIVE_LEVEL level, NoteData chart) {
  const auto [live, row] = LoadedRows(liveId, level);
  LiveRunConfig cfg = ConfigOf(*live, *row, level, std::move(chart));
  for (const auto& r : Tarsk::LiveInputResultMstTable::Items()) AddJudgement(cfg, *r);
  for (const auto& r : Tarsk::LiveComboMstTable::Items()) AddComboTier(cfg, *r);
  // When the lookup gives no list for the live, the configuration's rules simply stay empty.
  if (const auto rules = Tarsk::LiveRuleMstTable::GetMstListForLive(liveId))
    for (const auto& r : *rules) AddRule(cfg, *r);
  return cfg;
}

}  // namespace Lumeva::Scenes::Live
