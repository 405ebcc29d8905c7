#include "lumeva/live/LiveRunner.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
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
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;

namespace {

constexpr int kSampleRate = 48000;
constexpr float kScreenWidth = 1920.0f;
constexpr float kScreenHeight = 1080.0f;
constexpr float kDpi = 300.0f;
// The stage: lanes fan out from one point to judgement points on a half circle.
constexpr Engine::Vector2 kLaneOrigin{960.0f, 900.0f};
constexpr float kLaneRadius = 720.0f;
constexpr Engine::Rect kLaneCollision{-140.0f, -160.0f, 280.0f, 320.0f};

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

// The fingers of the script as the engine's touches: one phase step per finger and frame.
class ScriptedTouches {
 public:
  explicit ScriptedTouches(const std::vector<ScriptTouch>& script) : m_Script(script) {
    std::stable_sort(m_Script.begin(), m_Script.end(),
                     [](const ScriptTouch& a, const ScriptTouch& b) { return a.time < b.time; });
    m_Done.assign(m_Script.size(), false);
    m_Touches.reserve(16);
  }

  const std::vector<Engine::Touch>& Step(float now) {
    // Lifted fingers leave; the others stand still unless an event moves them.
    m_Touches.erase(std::remove_if(m_Touches.begin(), m_Touches.end(),
                                   [](const Engine::Touch& t) { return t.phase == Engine::TouchPhase::Ended; }),
                    m_Touches.end());
    for (Engine::Touch& t : m_Touches) {
      t.phase = Engine::TouchPhase::Stationary;
      t.deltaPosition = {};
    }
    m_Stepped.clear();
    for (std::size_t i = m_Next; i < m_Script.size() && m_Script[i].time <= now; ++i) {
      if (m_Done[i]) continue;
      const ScriptTouch& e = m_Script[i];
      if (std::find(m_Stepped.begin(), m_Stepped.end(), e.finger) != m_Stepped.end()) continue;
      m_Stepped.push_back(e.finger);
      m_Done[i] = true;
      Apply(e);
    }
    while (m_Next < m_Script.size() && m_Done[m_Next]) ++m_Next;
    return m_Touches;
  }

 private:
  void Apply(const ScriptTouch& e) {
    const Engine::Vector2 p = e.lane ? HeadlessLanePoint(*e.lane) + e.position : e.position;
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Engine::Touch& t) { return t.fingerId == e.finger; });
    if (e.phase == ScriptTouch::Phase::Down) {
      if (it != m_Touches.end()) return;
      m_Touches.push_back({e.finger, p, {}, Engine::TouchPhase::Began});
      return;
    }
    if (it == m_Touches.end()) return;
    it->deltaPosition = p - it->position;
    it->position = p;
    it->phase = e.phase == ScriptTouch::Phase::Up ? Engine::TouchPhase::Ended : Engine::TouchPhase::Moved;
  }

  std::vector<ScriptTouch> m_Script;
  std::vector<bool> m_Done;
  std::size_t m_Next = 0;
  std::vector<int> m_Stepped;
  std::vector<Engine::Touch> m_Touches;
};

// The headless live's sounds, written as one folder of banks: a silent song of the live's
// length and a short click for the taps (16-bit mono waves).
constexpr std::uint32_t kSongBgmId = 1;
constexpr std::uint32_t kTapSeId = 1;
constexpr const char* kSongSheet = "LIVE_SONG";
constexpr const char* kSeSheet = "LIVE_SE";
constexpr float kMaxSongSeconds = 3600.0f;

void WriteBank(const std::filesystem::path& dir, const std::string& sheet, const std::string& cue, int rate,
               const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> wav;
  auto put = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    wav.insert(wav.end(), b, b + n);
  };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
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

// The sound of one headless run: the headless audio output (unless one is running), a
// sound manager of its own over the run's banks and volumes, and frames of the engine to
// drive it. Everything is taken down again at the end.
class HeadlessSound {
 public:
  class Volumes final : public Tarsk::Sound::ISoundSaveData {
   public:
    explicit Volumes(const ISoundSaveData::Volumes& v) : m_Volumes(v) {}
    ISoundSaveData::Volumes GetVolumes() override { return m_Volumes; }
    std::uint32_t GetEstimatedLatency() override { return 0; }
    void SaveEstimatedLatency(std::uint32_t) override {}

   private:
    ISoundSaveData::Volumes m_Volumes;
  };

  HeadlessSound(float songLength, const Tarsk::Sound::ISoundSaveData::Volumes& volumes) {
    if (songLength > kMaxSongSeconds) throw std::invalid_argument("RunLive: a song longer than an hour");
    if (Tarsk::SoundManager::Instance()) throw std::runtime_error("RunLive: a sound manager is already running");
    if (auto* engine = Engine::Audio::AudioEngine::Instance()) {
      if (std::string_view(engine->OutputName()) != "headless")
        throw std::runtime_error("RunLive: the audio output is not the headless one");
    } else {
      Engine::Audio::AudioEngine::Initialize({kSampleRate, true, 0});
      m_OwnsAudio = true;
    }
    try {
      Start(songLength, volumes);
    } catch (...) {
      TakeDown();
      throw;
    }
  }
  ~HeadlessSound() { TakeDown(); }
  HeadlessSound(const HeadlessSound&) = delete;
  HeadlessSound& operator=(const HeadlessSound&) = delete;

  // One frame: the output renders its samples, then the engine's frame updates the manager.
  void Frame(std::int64_t samples) {
    Engine::Audio::AudioEngine::Instance()->Advance(samples);
    Engine::Player::Frame();
  }

 private:
  void Start(float songLength, const Tarsk::Sound::ISoundSaveData::Volumes& volumes) {
    static std::atomic<int> runs{0};
    m_Dir = std::filesystem::temp_directory_path() /
            ("lumeva-live-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    std::filesystem::create_directories(m_Dir);
    const bool hasSong = songLength > 0.0f && std::isfinite(songLength);
    if (hasSong) {
      constexpr int kSongRate = 1000;  // silence: one sample a millisecond is enough
      WriteBank(m_Dir, kSongSheet, "music", kSongRate,
                std::vector<std::int16_t>(static_cast<std::size_t>(std::llround(songLength * kSongRate)), 0));
    }
    std::vector<std::int16_t> click(kSampleRate / 50);
    for (std::size_t i = 0; i < click.size(); ++i)
      click[i] = static_cast<std::int16_t>(6000.0f * std::sin(static_cast<float>(i) * 0.25f) *
                                           (1.0f - static_cast<float>(i) / static_cast<float>(click.size())));
    WriteBank(m_Dir, kSeSheet, "tap", kSampleRate, click);

    Tarsk::SoundManager::SetSaveData(std::make_shared<Volumes>(volumes));
    Tarsk::SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(m_Dir));
    m_Object = Engine::SceneObject::Create("LiveSound");
    m_Object->AddComponent<Tarsk::SoundManager>();
    Engine::Player::Frame();  // the manager starts
    using Tarsk::Sound::SoundMstData;
    using Tarsk::SOUND_TYPE;
    if (hasSong)
      Tarsk::SoundManager::AddDataList(SOUND_TYPE::BGM, {SoundMstData({kSongBgmId, 0}, SOUND_TYPE::BGM, kSongSheet, "music", true)});
    Tarsk::SoundManager::AddDataList(SOUND_TYPE::SE, {SoundMstData({kTapSeId, 0}, SOUND_TYPE::SE, kSeSheet, "tap", true)});
  }
  void TakeDown() {
    if (m_Object) Engine::Object::DestroyImmediate(m_Object);
    m_Object = nullptr;
    Tarsk::SoundManager::SetSoundLocater(nullptr);
    Tarsk::SoundManager::SetSaveData(nullptr);
    if (m_OwnsAudio) Engine::Audio::AudioEngine::Finalize();
    m_OwnsAudio = false;
    std::error_code ec;
    if (!m_Dir.empty()) std::filesystem::remove_all(m_Dir, ec);
  }

  std::filesystem::path m_Dir;
  Engine::SceneObject* m_Object = nullptr;
  bool m_OwnsAudio = false;
};

}  // namespace

SkillRaisedParam::SkillRaisedParam(std::int32_t totalParam, std::vector<const Tarsk::CardData*> deck,
                                   Tarsk::CARD_TYPE attribute)
    : m_Deck(std::move(deck)), m_Attribute(attribute) {
  m_Deck.erase(std::remove(m_Deck.begin(), m_Deck.end(), nullptr), m_Deck.end());
  m_Base = m_Deck.empty() ? totalParam : Of({});
}

std::int32_t SkillRaisedParam::Of(const std::vector<const Tarsk::SkillData*>& playing) const {
  namespace D = Tarsk::DeckUtils;
  const D::StatusParam status = D::CalcTotalDeckStatus(m_Deck, nullptr, 0, nullptr, playing);
  switch (m_Attribute) {
    case Tarsk::CARD_TYPE::SMILE: return D::CalcSmileStatusParam(status, true);
    case Tarsk::CARD_TYPE::PURE: return D::CalcPureStatusParam(status, true);
    case Tarsk::CARD_TYPE::COOL: return D::CalcCoolStatusParam(status, true);
    default: return 0;
  }
}

std::int32_t SkillRaisedParam::Get(const std::vector<const Tarsk::SkillData*>& playing) const {
  if (m_Deck.empty()) return m_Base;
  using E = Tarsk::SKILL_MAIN_EFFECT_TYPE;
  const bool raises = std::any_of(playing.begin(), playing.end(), [](const Tarsk::SkillData* s) {
    const E e = s->SkillMst().EffectType();
    return e == E::SMILE_POW || e == E::PURE_POW || e == E::COOL_POW;
  });
  return raises ? Of(playing) : m_Base;
}

Engine::Vector2 HeadlessLanePoint(int lane) {
  const float theta = 3.14159265f + static_cast<float>(std::clamp(lane, 0, LiveConst::LaneCount - 1)) * 3.14159265f / 8.0f;
  return {kLaneOrigin.x + kLaneRadius * std::cos(theta), kLaneOrigin.y + kLaneRadius * std::sin(theta)};
}

LiveRunResult RunLive(const LiveRunConfig& cfg) {
  if (cfg.fps <= 0 || cfg.fps > 1000) throw std::invalid_argument("RunLive: frame rate out of range");
  const float dt = 1.0f / static_cast<float>(cfg.fps);
  LiveRunResult out;

  // Sound: the song is a silent track of the live's length, played through the sound
  // manager on the headless audio output.
  // Rows need not be in time order: the chart ends at its latest note, wherever it is stored.
  const auto& notes = cfg.chart.NoteList();
  float chartEnd = 0.0f;
  for (std::size_t i = 1; i < notes.size(); ++i) chartEnd = std::max(chartEnd, notes[i].Time());
  const float songLength = cfg.songLength == 0.0f ? chartEnd + 2.0f : cfg.songLength;
  HeadlessSound headless(songLength, cfg.volumes);
  LiveSoundController sound;
  sound.Initialize(false);
  bool soundLoaded = false;
  sound.Load(Tarsk::Sound::SoundId{kSongBgmId, 0}, [&] { soundLoaded = true; });
  sound.LoadSe(Tarsk::Sound::SoundId{kTapSeId, 0}, nullptr);

  // Judgement, clock and markers.
  MarkerSystem::LiveInputResultControl results;
  results.Init(cfg.windows, cfg.rules, cfg.useStarAssist);
  LiveTimeController clock;
  const float moveTime = LiveUtils::GetMarkerMoveTime(cfg.level, cfg.options);
  const auto markers = clock.Load(cfg.startWait, cfg.endWait, cfg.bpm, cfg.chart,
                                  {moveTime, results.MissOffsetTimeNormal(), results.MissOffsetTimeSlider()});
  results.SetupMarkerData(markers);
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane)
    results.SetLaneTapOffset(lane, LiveUtils::GetLaneTapOffset(lane, cfg.options));
  // When each marker was created, by unique id (1 to n).
  std::vector<float> createdAt(markers.size() + 1, 0.0f);
  LiveMarkerSystem markerSystem(clock, results, cfg.autoPlay);
  float perfectWindow = 0.0f;
  for (const auto& w : cfg.windows)
    if (w.type == INPUT_RESULT_TYPE::PERFECT) perfectWindow = w.offsetTimeSec;
  LiveInputGestureEvent surface;
  surface.Start({0.0f, 0.0f, kScreenWidth, kScreenHeight}, kDpi);
  surface.SetFlickStackTime(LiveSettings::FlickStackTime());
  {
    std::array<std::optional<RectPosition>, LiveConst::LaneCount> areas;
    std::array<Engine::Vector2, LiveConst::LaneCount> ends;
    for (int i = 0; i < LiveConst::LaneCount; ++i) {
      ends[static_cast<std::size_t>(i)] = HeadlessLanePoint(i);
      areas[static_cast<std::size_t>(i)] = CalcCollision(kLaneOrigin, HeadlessLanePoint(i), kLaneCollision, {});
    }
    surface.Initialize(areas, ends);
  }
  MarkerSystem::LiveInputControl input(markerSystem, surface, perfectWindow);
  input.NotifyEmptyInput = [&out](int) { ++out.emptyTaps; };

  // Status.
  const SkillRaisedParam raisedParam(cfg.totalParam, cfg.mainCards, cfg.liveAttribute);
  const std::int32_t totalParam = raisedParam.Base();
  LiveStatusSystem status;
  const auto rows = StatusSystem::IndexJudgementRows(cfg.judgementRows);
  status.ScoreControl().Init(rows, cfg.scoreCoeff);
  status.ScoreControl().SetBaseScore(totalParam, cfg.levelNumber, clock.TotalMarkerCount());
  status.ComboControl().Init(rows, cfg.comboTiers.empty() ? std::vector<StatusSystem::LiveComboControl::Tier>{{0, 0.0f}}
                                                          : cfg.comboTiers);
  status.LifeControl().Init(rows, cfg.initLife, cfg.cannotLost, false, false, cfg.useStarAssist);
  status.SetLaneCards(cfg.laneCards);

  // Skills on a seeded source: the same seed draws the same activations.
  std::mt19937 rng(cfg.seed);
  LiveSkillController skills([&rng](std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(hi - lo));
  });
  skills.Initialize(cfg.mainCards, cfg.useStarAssist, cfg.optionDisplaySkillInfo,
                    cfg.deckMainCardIds.empty() ? nullptr : &cfg.deckMainCardIds, false);
  skills.PrepareSkillLog(markers);
  // The deck parameter changes only when a skill starts or ends playing: read it then.
  std::vector<const Tarsk::SkillData*> playing;
  playing.reserve(LiveConst::SkillCount);
  std::int32_t playingParam = raisedParam.Get(playing);
  auto skillsChanged = [&] {
    results.SetSkillResultUp(skills.SkillResultUpList());
    skills.FillPlayingSkillList(playing);
    playingParam = raisedParam.Get(playing);
  };
  skills.OnEnableSkill = [&](const Tarsk::SkillData& skill) {
    status.PushSkill(&skill);
    skillsChanged();
  };
  skills.OnDisableSkill = skillsChanged;

  LiveProgressSystem progress;
  progress.Initialize({});
  LivePerformanceSystem performance(&sound);
  performance.Load(nullptr);
  // The live-wide values every system reads.
  LiveSystemBase::Factors factors;
  factors.LiveTime = &clock;
  factors.LiveLevel = cfg.level;
  factors.IsAutoMode = cfg.autoPlay;
  factors.SkipsResult = factors.SkipsNetwork = true;
  factors.UseStarAssist = cfg.useStarAssist;
  const std::array<LiveSystemBase*, 3> systems = {&sound, &performance, &progress};
  for (LiveSystemBase* system : systems) system->SetFactors(factors);
  FreeTimer musicStart;

  out.judgements.reserve(markers.size());

  clock.OnMarkerCreate = [&](const LiveTimeController::MarkerList& group) {
    for (const MarkerData* m : group)
      if (m->UniqueId > 0 && static_cast<std::size_t>(m->UniqueId) < createdAt.size())
        createdAt[static_cast<std::size_t>(m->UniqueId)] = clock.ElapsedTime();
  };
  clock.OnMarkerInputStart = [&](MarkerData* m) { markerSystem.AddMarkerInputData(m); };
  clock.OnMarkerDestroy = [&](const LiveTimeController::MarkerList& l, bool fast) { input.ForceMarkerPass(l, fast); };
  // The touches of a frame reach the surface at the frame's live time, before the pointer
  // upkeep, so taps, presses and releases all see the same time and the same fingers.
  ScriptedTouches touches(cfg.script);
  float frameTime = 0.0f;
  bool touchesStepped = false;
  auto stepTouches = [&] {
    touchesStepped = true;
    surface.Update(touches.Step(clock.ElapsedTime()), frameTime);
    surface.UpdateFree(frameTime);
  };
  clock.OnUpdate = [&](float t) {
    input.AdvanceBindings();
    stepTouches();
    skills.UpdateTime(t, clock.HeadMarkerInputTime(), clock.DoneMarkerCount() >= clock.TotalMarkerCount(), cfg.autoPlay);
    input.UpdateTime(t);
    performance.UpdateTime(t);
  };
  markerSystem.NotifyInputResult = [&](MarkerData* m, INPUT_RESULT_TYPE t, const LiveMarkerSystem::MarkerList* missed) {
    status.PushInputResult(*m, t, skills.GetScoreUpValue(t), playingParam);
    if (missed && !missed->empty()) clock.DisableLongMarkerDatas(*missed);
    if (t != INPUT_RESULT_TYPE::MISS) {
      skills.CheckRthyhmIconCount();
      if (t == INPUT_RESULT_TYPE::PERFECT) skills.CheckPerfectTapCount();
    }
    if (!((m->IsRootLongMarker() && !m->IsSliderMarker()) || m->IsSliderLongMarker())) skills.CheckComboCount(status.Combo());
    if (t != INPUT_RESULT_TYPE::NONE && t != INPUT_RESULT_TYPE::MISS) sound.PlayTapSe(Tarsk::Sound::SoundId{kTapSeId, 0});
    const auto id = static_cast<std::size_t>(m->UniqueId);
    out.judgements.push_back({m->UniqueId, m->LaneNumber, t, status.Combo(), status.Score(), status.Life(),
                              clock.ElapsedTime(), id < createdAt.size() ? createdAt[id] : 0.0f});
  };
  status.LifeControl().OnLost = [&] { progress.ProcessLiveFailure(); };
  progress.RequestPause = [&] {
    sound.Pause();
    input.Pause();
    musicStart.Pause();
    skills.Pause();
    performance.Pause();
  };
  progress.RequestResume = [&] {
    performance.Resume();
    skills.Resume();
    musicStart.Resume();
    input.Resume();
    sound.Resume();
  };
  progress.RequestContinue = [&] {
    ++out.continues;
    status.LifeControl().ResetLife();
  };
  bool liveEnded = false;
  int endSteps = 0;
  clock.OnLiveEnd = [&] {
    liveEnded = true;
    input.SetInputMode(false, false);
    out.isFullCombo = status.MaxCombo() == cfg.fullCombo;
    endSteps = 2;
    // Fresh results for every system before their end hooks.
    const LiveSystemBase::Results results{true, out.isFullCombo, 0};
    for (LiveSystemBase* system : systems) system->SetResults(results);
    performance.ProcessLiveEnd([&] { --endSteps; });
    progress.ProcessLiveEnd([&] { --endSteps; });
  };

  // Start once the sound is loaded and warmed up: the progress system's start, then the
  // clock and the song after the start wait.
  bool started = false;
  if (!soundLoaded) throw std::runtime_error("RunLive: the live's sounds did not load");
  sound.WarmUp([&] {
    progress.ProcessLiveStart([&] {
      started = true;
      clock.ProcessLiveStart(sound.MusicTotalTime(), cfg.outputLatency);
      input.SetInputMode(true, true);
      musicStart.Begin(cfg.startWait, [&] { sound.PlayMusic(); });
    });
  });

  const auto samplesPerFrame = static_cast<std::int64_t>(std::llround(static_cast<double>(kSampleRate) / cfg.fps));
  const std::int64_t maxFrames = static_cast<std::int64_t>((songLength + cfg.startWait + cfg.endWait + chartEnd + 60.0f) *
                                                           static_cast<float>(cfg.fps));
  std::vector<ScriptPause> pauses = cfg.pauses;
  std::stable_sort(pauses.begin(), pauses.end(), [](const ScriptPause& a, const ScriptPause& b) { return a.time < b.time; });
  std::size_t nextPause = 0;
  std::int64_t pausedFrames = -1;
  for (std::int64_t frame = 0; frame < maxFrames && !(liveEnded && endSteps <= 0); ++frame) {
    frameTime = static_cast<float>(frame) * dt;
    touchesStepped = false;
    progress.Update(dt);
    performance.Update(dt);
    musicStart.Update(dt);
    if (pausedFrames >= 0 && pausedFrames-- == 0) progress.UserResume();
    headless.Frame(samplesPerFrame);
    sound.Update();
    if (started && !progress.IsPaused()) clock.UpdateFree(dt, sound.PositionSeconds(), sound.IsEnded());
    if (nextPause < pauses.size() && clock.IsInLive() && clock.ElapsedTime() >= pauses[nextPause].time &&
        !progress.IsPaused()) {
      const float seconds = pauses[nextPause++].seconds;
      if (progress.UserPause()) {
        ++out.pauses;
        pausedFrames = std::max<std::int64_t>(0, std::llround(static_cast<double>(seconds) * cfg.fps));
      }
    }
    // A life lost with no continue offer in the headless live: continue at once.
    if (progress.IsFailed()) progress.OnContinue();
    if (!touchesStepped) stepTouches();  // no live update this frame: the fingers are still followed
    ++out.frames;
  }
  out.ended = liveEnded && endSteps <= 0;

  // The live-end record.
  auto& s = out.liveScore;
  s.hp = status.Life();
  out.statusScore = status.Score();
  s.score = cfg.autoPlay && !cfg.useStarAssist ? cfg.storedHighScore : status.Score();
  s.perfect = results.GetInputResultCount(INPUT_RESULT_TYPE::PERFECT);
  s.great = results.GetInputResultCount(INPUT_RESULT_TYPE::GREAT);
  s.good = results.GetInputResultCount(INPUT_RESULT_TYPE::GOOD);
  s.bad = results.GetInputResultCount(INPUT_RESULT_TYPE::BAD);
  // The level's full combo less the other counts; never below 0.
  const std::int64_t judged = static_cast<std::int64_t>(s.perfect) + s.great + s.good + s.bad;
  s.miss = static_cast<std::int32_t>(std::max<std::int64_t>(0, cfg.fullCombo - judged));
  s.max_combo = status.MaxCombo();
  s.total_param = totalParam;
  s.multi_total_score = 0;
  s.play_time = clock.ElapsedTime();
  s.skill_log_list = skills.SkillLogProtocolDataList();
  out.fastCount = results.GetFastSlowCount(true);
  out.slowCount = results.GetFastSlowCount(false);
  out.tapSeCount = sound.TapSeCount();
  sound.Release();
  clock.DoOnDestroy();
  markerSystem.NotifyInputResult = {};
  return out;
}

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

InputScript ParseInputScript(std::string_view text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("touches") || !j["touches"].is_array())
    throw std::invalid_argument("input script: expected an object with a \"touches\" array");
  InputScript script;
  if (j.contains("pauses")) {
    if (!j["pauses"].is_array()) throw std::invalid_argument("input script: \"pauses\" must be an array");
    std::size_t index = 0;
    for (const auto& e : j["pauses"]) {
      const std::string where = "input script: pauses[" + std::to_string(index++) + "]";
      if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("seconds") ||
          !e["seconds"].is_number())
        throw std::invalid_argument(where + ": needs a numeric \"time\" and \"seconds\"");
      const ScriptPause p{e["time"].get<float>(), e["seconds"].get<float>()};
      if (!std::isfinite(p.time) || !std::isfinite(p.seconds) || p.seconds < 0.0f || p.seconds > 3600.0f)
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
    t.time = e["time"].get<float>();
    if (!std::isfinite(t.time)) throw std::invalid_argument(where + ": time is not finite");
    t.finger = e.value("finger", 1);
    const std::string phase = e["phase"].get<std::string>();
    if (phase == "down")
      t.phase = ScriptTouch::Phase::Down;
    else if (phase == "move")
      t.phase = ScriptTouch::Phase::Move;
    else if (phase == "up")
      t.phase = ScriptTouch::Phase::Up;
    else
      throw std::invalid_argument(where + ": phase must be down, move or up");
    if (e.contains("lane")) {
      if (!e["lane"].is_number_integer() || e["lane"].get<int>() < 0 || e["lane"].get<int>() >= LiveConst::LaneCount)
        throw std::invalid_argument(where + ": lane must be 0 to 8");
      t.lane = e["lane"].get<int>();
      t.position = {e.value("dx", 0.0f), e.value("dy", 0.0f)};
    } else {
      if (!e.contains("x") || !e.contains("y") || !e["x"].is_number() || !e["y"].is_number())
        throw std::invalid_argument(where + ": needs a \"lane\" or \"x\" and \"y\"");
      t.position = {e["x"].get<float>(), e["y"].get<float>()};
    }
    out.push_back(t);
  }
  return script;
}

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("cannot read " + path.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

InputScript LoadInputScript(const std::filesystem::path& path) { return ParseInputScript(ReadText(path)); }

LiveRunConfig LoadLiveConfig(const std::filesystem::path& contentDir, std::uint32_t liveId, Tarsk::LIVE_LEVEL level) {
  const auto mst = contentDir / "mst";
  const auto lives = Tarsk::LiveMstTable::ParseCsvToObjects(ReadText(mst / "live.csv"));
  const auto live = std::find_if(lives.begin(), lives.end(), [&](const auto& r) { return r.Id() == liveId; });
  if (live == lives.end()) throw std::invalid_argument("no live " + std::to_string(liveId));
  const auto levels = Tarsk::MusicLevelMstTable::ParseCsvToObjects(ReadText(mst / "music_level.csv"));
  const auto row = std::find_if(levels.begin(), levels.end(), [&](const auto& r) {
    return r.MasterMusicId() == live->MasterMusicId() && r.Level() == level;
  });
  if (row == levels.end()) throw std::invalid_argument("no level row for live " + std::to_string(liveId));
  LiveRunConfig cfg;
  cfg.chart = NoteData::Load(NoteData::ResolvePath(contentDir, "charts/{0}.json", row->NoteDataFileName()));
  cfg.bpm = live->Bpm();
  cfg.startWait = live->StartWait();
  cfg.endWait = live->EndWait();
  cfg.levelNumber = row->LevelNumber();
  cfg.fullCombo = row->FullCombo();
  cfg.scoreCoeff = row->ScoreCoeff();
  cfg.level = level;
  cfg.liveAttribute = live->Type();
  for (const auto& r : Tarsk::LiveInputResultMstTable::ParseCsvToObjects(ReadText(mst / "live_input_result.csv"))) {
    cfg.windows.push_back({r.Type(), r.OffsetTimeSec(), r.OffsetTimeSecSlider()});
    cfg.judgementRows.push_back(
        {r.Type(), r.ScoreCoeff(), r.LifeDamage(), r.MidpointLifeDamage(), r.BombLifeDamage(), r.EnableCombo()});
  }
  for (const auto& r : Tarsk::LiveComboMstTable::ParseCsvToObjects(ReadText(mst / "live_combo.csv")))
    cfg.comboTiers.push_back({r.ComboNum(), r.ScoreUpRate()});
  return cfg;
}

}  // namespace Lumeva::Scenes::Live
