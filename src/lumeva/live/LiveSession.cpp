/*
 * Builds one live from its separate systems and moves it along frame by frame. The constructor
 * creates the parts and joins them with callbacks, so a judged marker flows on to status, skills,
 * tap sounds, the result record and the views. After Start, a frame is BeginFrame, the engine's
 * own frame, then EndFrame, whose clock update pulls in the touches; EndFrame steps them itself
 * when the clock did not. Finish gathers the totals and releases the sound. The stage geometry and
 * the scripted fingers that feed the touch surface are worked out here too.
 */
#include "lumeva/live/LiveSession.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/Screen.h"
#include "lumeva/live/LiveCharacterData.h"
#include "lumeva/live/LiveInputControl.h"
#include "lumeva/live/LiveInputGestureEvent.h"
#include "lumeva/live/LiveMarkerSystem.h"
#include "lumeva/live/LivePerformanceSystem.h"
#include "lumeva/live/LiveProgressSystem.h"
#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/LiveSkillController.h"
#include "lumeva/live/LiveSoundController.h"
#include "lumeva/live/LiveTimers.h"
#include "tarsk/data/model/CardData.h"

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;

LiveStageGeometry LiveStageGeometry::Standard(float scale, Engine::Vector2 offset, Engine::Rect screen) {
  constexpr Engine::Vector2 kOrigin{960.0f, 900.0f};
  constexpr float kRadius = 720.0f;
  LiveStageGeometry g;
  g.screen = screen;
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) {
    // Angles start at pi and grow by pi/8 a lane. At scale 1 without offset, lane 0 lies straight
    // left at (240, 900) and index 4 straight down at (960, 180).
    const float theta = 3.14159265f + static_cast<float>(lane) * 3.14159265f / 8.0f;
    g.laneStarts[static_cast<std::size_t>(lane)] = offset + kOrigin * scale;
    g.lanePoints[static_cast<std::size_t>(lane)] =
        offset + Engine::Vector2{kOrigin.x + kRadius * std::cos(theta), kOrigin.y + kRadius * std::sin(theta)} * scale;
  }
  // Scaled but not offset: the rectangle is relative to a judgement point, which already carries
  // the offset.
  g.collision = {-140.0f * scale, -160.0f * scale, 280.0f * scale, 320.0f * scale};
  return g;
}

LiveStageGeometry LiveStageGeometry::FromLanes(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, float scale,
                                               Engine::Vector2 offset, Engine::Rect screen) {
  // Starting from the standard stage means a lane without a start or an end keeps its standard
  // points.
  LiveStageGeometry g = Standard(scale, offset, screen);
  for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
    if (!lanes[lane].m_start || !lanes[lane].m_end) continue;
    const Engine::Vector3 start = lanes[lane].StartPosition(), end = lanes[lane].EndPosition();
    g.laneStarts[lane] = offset + Engine::Vector2{start.x, start.y} * scale;
    g.lanePoints[lane] = offset + Engine::Vector2{end.x, end.y} * scale;
  }
  return g;
}

ScriptedTouches::ScriptedTouches(const std::vector<ScriptTouch>& script, std::function<Engine::Vector2(int)> lanePoint)
    : m_Script(script), m_LanePoint(std::move(lanePoint)) {
  // The stable sort keeps events of equal time in script order, so a finger's Down and Up at the
  // same time stay that way round.
  std::stable_sort(m_Script.begin(), m_Script.end(), [](const ScriptTouch& a, const ScriptTouch& b) { return a.time < b.time; });
  m_Done.assign(m_Script.size(), false);
  m_Touches.reserve(16);
}

// Gives a finger at most one event a call, so no phase is swallowed. With Down at 1.00 and Up at
// 1.01, a step at 1.02 returns Began and the next step returns Ended. The returned list is changed
// by the next call.
const std::vector<Engine::Touch>& ScriptedTouches::Step(float now) {
  // Lifted fingers leave; the others stand still unless an event moves them.
  m_Touches.erase(std::remove_if(m_Touches.begin(), m_Touches.end(),
                                 [](const Engine::Touch& t) { return t.phase == Engine::TouchPhase::Ended; }),
                  m_Touches.end());
  for (Engine::Touch& t : m_Touches) {
    t.phase = Engine::TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  m_Stepped.clear();
  // m_Next is the first event not yet applied. Later ones may be done already, because one
  // finger's delayed event does not hold back the others; m_Done keeps those from running twice.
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

void ScriptedTouches::Apply(const ScriptTouch& e) {
  // With a lane, the position is an offset from that lane's point; without one it is the screen
  // position itself.
  const Engine::Vector2 p = e.lane ? m_LanePoint(*e.lane) + e.position : e.position;
  auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Engine::Touch& t) { return t.fingerId == e.finger; });
  if (e.phase == ScriptTouch::Phase::Down) {
    // A second Down of a finger that is still down is ignored, as is a Move or Up of a finger that
    // is not down.
    if (it != m_Touches.end()) return;
    m_Touches.push_back({e.finger, p, {}, Engine::TouchPhase::Began});
    return;
  }
  if (it == m_Touches.end()) return;
  it->deltaPosition = p - it->position;
  it->position = p;
  it->phase = e.phase == ScriptTouch::Phase::Up ? Engine::TouchPhase::Ended : Engine::TouchPhase::Moved;
}

namespace {

// The deck record the live gave, else one of the configuration's cards as a deck of its own.
const LiveCharacterData& CharactersOf(const LiveRunConfig& cfg, LiveCharacterData& own) {
  // The result refers either to the record given from outside, which must then outlive the
  // session, or to `own`, which is filled only in that case.
  if (cfg.factors.CharacterData) return *cfg.factors.CharacterData;
  own.SetLiveCharacterData(&cfg.mainCards, cfg.factors.DeckSlot, cfg.factors.LiveType);
  return own;
}

}  // namespace

// Members are built in the order declared, and the constructor relies on it: ownCharacters exists
// before it may be filled, and characters is bound before raisedParam reads the deck. The input
// control is declared after the marker system and the surface it works on, so it is destroyed
// before them.
struct LiveSession::Parts {
  // The deck's parameter counts its main and support cards, each at its deck position.
  explicit Parts(const LiveRunConfig& cfg)
      : characters(CharactersOf(cfg, ownCharacters)),
        raisedParam(cfg.totalParam, characters.ConnectMainAndSupport(), cfg.liveAttribute, cfg.guestCard),
        rng(cfg.seed),
        skills([this](std::int32_t lo, std::int32_t hi) {
          // An empty range gives lo and avoids a remainder by 0. Otherwise hi is excluded: with lo
          // 0 and hi 100, a draw of 250 gives 50.
          if (hi <= lo) return lo;
          return lo + static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(hi - lo));
        }) {}

  LiveCharacterData ownCharacters;
  const LiveCharacterData& characters;
  LiveSoundController sound;
  MarkerSystem::LiveInputResultControl results;
  LiveTimeController clock;
  std::vector<MarkerData*> markers;
  std::vector<float> createdAt;
  std::unique_ptr<LiveMarkerSystem> markerSystem;
  LiveInputGestureEvent surface;
  std::unique_ptr<MarkerSystem::LiveInputControl> input;
  SkillRaisedParam raisedParam;
  LiveStatusSystem status;
  std::mt19937 rng;
  LiveSkillController skills;
  // Refilled in place when a skill starts or ends; playingParam is worked out from it and goes
  // with each judgement to the status.
  std::vector<const Tarsk::SkillData*> playing;
  std::int32_t playingParam = 0;
  LiveProgressSystem progress;
  std::unique_ptr<LivePerformanceSystem> performance;
  FreeTimer musicStart;
  std::array<LiveSystemBase*, 4> systems{};
  std::vector<Engine::Touch> noTouches;
};

// The callbacks set here run long after the constructor returns. They therefore capture the
// session and its parts, and read m_Config instead of the parameter cfg.
LiveSession::LiveSession(const LiveRunConfig& cfg, const LiveStageGeometry& stage, Tarsk::Sound::SoundId music,
                         Tarsk::Sound::SoundId tapSe)
    : m_Config(cfg), m_Parts(std::make_unique<Parts>(cfg)), m_TapSounds(cfg.tapSounds.value_or(LiveTapSounds::Single(tapSe))) {
  if (cfg.fps <= 0 || cfg.fps > 1000) throw std::invalid_argument("RunLive: frame rate out of range");
  Parts& p = *m_Parts;
  m_Clock = &p.clock;
  m_Progress = &p.progress;
  m_Status = &p.status;
  m_Sound = &p.sound;
  m_Surface = &p.surface;

  p.sound.Initialize(false);
  // The voices are those of the deck's members, main then support, and of its leader.
  {
    std::vector<std::uint32_t> characterIds;
    for (const Tarsk::CardData* card : p.characters.ConnectMainAndSupport())
      if (card) characterIds.push_back(card->CharacterId());
    p.sound.SetCharacters(std::move(characterIds), p.characters.LeaderCharacterId());
  }
  p.sound.Load(music, [this] {
    m_Loaded = true;
    m_LoadEnded = true;
    // The stored callback is taken out before it runs, so it runs once, and both flags are already
    // set when it looks at the session.
    if (auto then = std::exchange(m_OnLoadEnded, nullptr)) then();
  });
  // Every touch sound is ready before the live starts: none waits during play.
  for (const Tarsk::Sound::SoundId se : m_TapSounds.All()) p.sound.LoadSe(se, nullptr);

  // Judgement, clock and markers.
  p.results.Init(cfg.windows, cfg.rules, cfg.useStarAssist);
  const float moveTime = LiveUtils::GetMarkerMoveTime(cfg.level, cfg.options);
  // The clock needs the miss offsets, so the judgement windows must be set up before this. The
  // markers it returns are then used for judgement, the skill log and the creation times.
  p.markers = p.clock.Load(cfg.startWait, cfg.endWait, cfg.bpm, cfg.chart,
                           {moveTime, p.results.MissOffsetTimeNormal(), p.results.MissOffsetTimeSlider()});
  p.results.SetupMarkerData(p.markers);
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane)
    p.results.SetLaneTapOffset(lane, LiveUtils::GetLaneTapOffset(lane, cfg.options));
  // When each marker was created, by unique id (1 to n).
  p.createdAt.assign(p.markers.size() + 1, 0.0f);
  p.markerSystem = std::make_unique<LiveMarkerSystem>(p.clock, p.results, cfg.autoPlay);
  m_MarkerSystem = p.markerSystem.get();
  // Stays 0 when no window is PERFECT; if several are, the last one counts.
  float perfectWindow = 0.0f;
  for (const auto& w : cfg.windows)
    if (w.type == INPUT_RESULT_TYPE::PERFECT) perfectWindow = w.offsetTimeSec;
  p.surface.Start(stage.screen, Engine::Screen::dpi());
  p.surface.SetFlickStackTime(LiveSettings::FlickStackTime());
  {
    std::array<std::optional<RectPosition>, LiveConst::LaneCount> areas;
    for (std::size_t i = 0; i < areas.size(); ++i)
      areas[i] = CalcCollision(stage.laneStarts[i], stage.lanePoints[i], stage.collision, {});
    p.surface.Initialize(areas, stage.lanePoints);
  }
  p.input = std::make_unique<MarkerSystem::LiveInputControl>(*p.markerSystem, p.surface, perfectWindow);
  p.input->NotifyEmptyInput = [this, &p](int lane) {
    ++m_Out.emptyTaps;
    // An Id of 0 means no sound; the tap is still counted and passed on.
    if (m_TapSounds.Empty().Id != 0) p.sound.PlayTapSe(m_TapSounds.Empty());
    OnEmptyTap.Call(lane);
  };

  // Status.
  const std::int32_t totalParam = p.raisedParam.Base();
  const auto rows = StatusSystem::IndexJudgementRows(cfg.judgementRows);
  p.status.ScoreControl().Init(rows, cfg.scoreCoeff);
  p.status.ScoreControl().SetBaseScore(totalParam, cfg.levelNumber, p.clock.TotalMarkerCount());
  // Without configured tiers, a single tier of {0, 0.0f} is passed in place of an empty list.
  p.status.ComboControl().Init(rows, cfg.comboTiers.empty() ? std::vector<StatusSystem::LiveComboControl::Tier>{{0, 0.0f}}
                                                            : cfg.comboTiers);
  p.status.LifeControl().Init(rows, cfg.initLife, cfg.cannotLost, cfg.isMultiLive, cfg.isRehearsal, cfg.useStarAssist,
                              LiveSettings::AlertLife());
  p.status.SetLaneCards(cfg.laneCards);

  // Skills on a seeded source: the same seed draws the same activations.
  p.skills.Initialize(p.characters.MainCardList(), cfg.useStarAssist, cfg.optionDisplaySkillInfo,
                      m_Config.deckMainCardIds.empty() ? nullptr : &m_Config.deckMainCardIds, cfg.isRehearsal);
  p.skills.PrepareSkillLog(p.markers);
  // The deck parameter changes only when a skill starts or ends playing: read it then.
  p.playing.reserve(LiveConst::SkillCount);
  // Read once with no skill playing, so judgements before the first skill have a parameter to
  // score with.
  p.playingParam = p.raisedParam.Get(p.playing);
  // Used for both the start and the end of a skill. The playing list must be refilled before the
  // parameter is read from it.
  auto skillsChanged = [&p] {
    p.results.SetSkillResultUp(p.skills.SkillResultUpList());
    p.skills.FillPlayingSkillList(p.playing);
    p.playingParam = p.raisedParam.Get(p.playing);
  };
  p.skills.OnEnableSkill = [&p, skillsChanged](const Tarsk::SkillData& skill) {
    p.status.PushSkill(&skill);
    skillsChanged();
  };
  p.skills.OnDisableSkill = skillsChanged;
  p.skills.PlayCutIn = [this](int position) { OnSkillCutIn.Call(position); };
  p.skills.PlayPicture = [this](int index) { OnSkillPicture.Call(index); };

  p.progress.Initialize({});
  p.performance = std::make_unique<LivePerformanceSystem>(&p.sound);
  p.performance->Load(nullptr);
  // The live-wide values every system reads.
  LiveSystemBase::Factors factors = cfg.factors;
  factors.LiveTime = &p.clock;
  // Points at the deck chosen in Parts, so the systems have one even when the configuration gave
  // no record.
  factors.CharacterData = &p.characters;
  factors.LiveLevel = cfg.level;
  factors.IsAutoMode = cfg.autoPlay;
  factors.UseStarAssist = cfg.useStarAssist;
  p.systems = {&p.sound, p.performance.get(), &p.progress, &p.status};
  for (LiveSystemBase* system : p.systems) system->SetFactors(factors);

  m_Out.judgements.reserve(p.markers.size());

  // The creation time is kept under the unique id so that the judgement record can give both
  // times. An id outside 1 to n is not stored, but the group still reaches the views.
  p.clock.OnMarkerCreate = [this, &p](const LiveTimeController::MarkerList& group) {
    for (const MarkerData* m : group)
      if (m->UniqueId > 0 && static_cast<std::size_t>(m->UniqueId) < p.createdAt.size())
        p.createdAt[static_cast<std::size_t>(m->UniqueId)] = p.clock.ElapsedTime();
    OnMarkersCreated.Call(group, p.clock.ElapsedTime());
  };
  p.clock.OnMarkerInputStart = [&p](MarkerData* m) { p.markerSystem->AddMarkerInputData(m); };
  p.clock.OnMarkerDestroy = [&p](const LiveTimeController::MarkerList& l, bool fast) { p.input->ForceMarkerPass(l, fast); };
  // The touches of a frame reach the surface at the frame's live time, before the pointer
  // upkeep, so taps, presses and releases all see the same time and the same fingers.
  p.clock.OnUpdate = [this, &p](float t) {
    p.input->AdvanceBindings();
    StepTouches();
    // Skills step before the input, so a skill switched on or off here already counts for markers
    // judged in the input's update.
    p.skills.UpdateTime(t, p.clock.HeadMarkerInputTime(), p.clock.DoneMarkerCount() >= p.clock.TotalMarkerCount(),
                        m_Config.autoPlay);
    p.input->UpdateTime(t);
    p.performance->UpdateTime(t);
  };
  // The order matters: status takes the judgement first, because the combo check and the record
  // below read combo, score and life after it. The views hear of it last.
  p.markerSystem->NotifyInputResult = [this, &p](MarkerData* m, INPUT_RESULT_TYPE t, const LiveMarkerSystem::MarkerList* missed) {
    p.status.PushInputResult(*m, t, p.skills.GetScoreUpValue(t), p.playingParam);
    if (missed && !missed->empty()) p.clock.DisableLongMarkerDatas(*missed);
    if (t != INPUT_RESULT_TYPE::MISS) {
      p.skills.CheckRthyhmIconCount();
      if (t == INPUT_RESULT_TYPE::PERFECT) p.skills.CheckPerfectTapCount();
    }
    // The combo check is left out for the root of a long marker that is not a slider, and for
    // slider long markers. Other markers pass the current combo on, whatever their judgement.
    if (!((m->IsRootLongMarker() && !m->IsSliderMarker()) || m->IsSliderLongMarker())) p.skills.CheckComboCount(p.status.Combo());
    if (const Tarsk::Sound::SoundId se = m_TapSounds.For(m->MarkerType, t); se.Id != 0) p.sound.PlayTapSe(se);
    // The hold loop tells from marker and judgement whether its sound starts or stops. The
    // playback handle is kept in the session so that StopHoldLoop can end it later.
    switch (m_HoldLoop.Judged(*m, t)) {
      case LiveHoldLoop::Change::Start:
        if (m_TapSounds.HoldLoop().Id != 0) p.sound.LoopTapSe(m_HoldLoopPlayback, m_TapSounds.HoldLoop());
        break;
      case LiveHoldLoop::Change::Stop:
        StopHoldLoop();
        break;
      case LiveHoldLoop::Change::None:
        break;
    }
    // A negative id would become a huge number in this cast, so the one bounds check below covers
    // it and the creation time falls back to 0.
    const auto id = static_cast<std::size_t>(m->UniqueId);
    m_Out.judgements.push_back({m->UniqueId, m->LaneNumber, t, p.status.Combo(), p.status.Score(), p.status.Life(),
                                p.clock.ElapsedTime(), id < p.createdAt.size() ? p.createdAt[id] : 0.0f});
    // Markers missed along with this one are announced after it, each as a MISS; they add no entry
    // to the judgement record here.
    OnJudged.Call(m, t, p.results.LastIsFast());
    if (missed)
      for (MarkerData* other : *missed) OnJudged.Call(other, INPUT_RESULT_TYPE::MISS, false);
  };
  // Life at 0: every sound effect stops (the hold loop too), then the failure.
  p.status.LifeControl().OnLost = [this, &p] {
    // Clears the hold loop's state as well, which stopping the sound effects alone would not do.
    StopHoldLoop();
    Tarsk::SoundManager::StopAllSe();
    p.progress.ProcessLiveFailure();
  };
  // The clock is not paused here: EndFrame stops updating it while the progress is paused. The
  // start timer must be, or the song could begin during a pause in the start wait. Resuming goes
  // through the same parts in reverse order.
  p.progress.RequestPause = [&p] {
    p.sound.Pause();
    p.input->Pause();
    p.musicStart.Pause();
    p.skills.Pause();
    p.performance->Pause();
  };
  p.progress.RequestResume = [&p] {
    p.performance->Resume();
    p.skills.Resume();
    p.musicStart.Resume();
    p.input->Resume();
    p.sound.Resume();
  };
  p.progress.RequestContinue = [this, &p] {
    ++m_Out.continues;
    p.status.LifeControl().ResetLife();
  };
  p.clock.OnLiveEnd = [this, &p] {
    m_LiveEnded = true;
    p.input->SetInputMode(false, false);
    m_Out.isFullCombo = p.status.MaxCombo() == m_Config.fullCombo;
    // One for each of the three end calls below. It is set before them because a call may complete
    // at once; set afterwards, that completion would be lost and IsDone would stay false.
    m_EndSteps = 3;
    // Fresh results for every system before their end hooks.
    const LiveSystemBase::Results results{true, m_Out.isFullCombo, 0};
    for (LiveSystemBase* system : p.systems) system->SetResults(results);
    p.status.ProcessLiveEnd([this] { --m_EndSteps; });
    p.performance->ProcessLiveEnd([this] { --m_EndSteps; });
    p.progress.ProcessLiveEnd([this] { --m_EndSteps; });
  };

  const auto& notes = cfg.chart.NoteList();
  // Takes the latest time without relying on the order of the notes. Index 0 is not looked at, so
  // a chart with fewer than two entries leaves the end at 0.
  for (std::size_t i = 1; i < notes.size(); ++i) m_ChartEnd = std::max(m_ChartEnd, notes[i].Time());
  m_Pauses = cfg.pauses;
  std::stable_sort(m_Pauses.begin(), m_Pauses.end(), [](const ScriptPause& a, const ScriptPause& b) { return a.time < b.time; });
  float pausedSeconds = 0.0f;
  for (const ScriptPause& pause : m_Pauses) pausedSeconds += std::max(pause.seconds, 0.0f);
  // A configured length of 0 is replaced: a last note at 90 s gives 92 s.
  m_SongLength = cfg.songLength == 0.0f ? m_ChartEnd + 2.0f : cfg.songLength;
  m_MaxFrames = static_cast<std::int64_t>((PlayBound(m_SongLength) + pausedSeconds) * static_cast<float>(cfg.fps));
}

float LiveSession::PlayBound(float songLength) const {
  // A negative length counts as 0. A song of 92 s, waits of 2 and 3 s and a chart end of 90 s give
  // 92 + 2 + 3 + 90 + 60 = 247 s, or 14820 frames at 60 fps without pauses.
  return std::max(songLength, 0.0f) + m_Config.startWait + m_Config.endWait + m_ChartEnd + 60.0f;
}

// May be called when no loop is playing: the state is cleared in any case, and only a ready handle
// is stopped.
void LiveSession::StopHoldLoop() {
  m_HoldLoop.Clear();
  if (m_HoldLoopPlayback.IsReady()) m_HoldLoopPlayback.Stop(nullptr);
}

LiveSession::~LiveSession() {
  StopHoldLoop();
  if (!m_Finished) {
    m_Parts->sound.Release();
    m_Parts->clock.DoOnDestroy();
  }
  // The handler uses the session's record and hold loop, which are destroyed before Parts.
  // Emptying it keeps a late judgement from reaching them.
  m_Parts->markerSystem->NotifyInputResult = {};
}

void LiveSession::WhenLoadEnded(std::function<void()> then) {
  if (m_LoadEnded) return then();
  // Only one callback is kept: a second call before the load has ended replaces the first.
  m_OnLoadEnded = std::move(then);
}

float LiveSession::MusicTotalTime() const { return m_Parts->sound.MusicTotalTime(); }

const std::vector<int>& LiveSession::TappingMarkers() const { return m_Parts->markerSystem->TappingMarker(); }

void LiveSession::Start() {
  Parts& p = *m_Parts;
  p.sound.WarmUp([this, &p] {
    p.progress.ProcessLiveStart([this, &p] {
      // Set only after the warm-up and the start production, so EndFrame leaves the clock alone
      // until then.
      m_Started = true;
      // The bound of the play by the song as loaded (the configured length when it has none).
      const float heard = p.sound.MusicTotalTime();
      // A length that is not finite, not above 0 or at the clock's maximum counts as unknown, and
      // the bound uses m_SongLength.
      const bool known = std::isfinite(heard) && heard > 0.0f && heard < LiveTimeController::MAX_TIME;
      m_MaxPlaySeconds = PlayBound(known ? heard : m_SongLength);
      p.status.ProcessLiveStart();
      p.clock.ProcessLiveStart(p.sound.MusicTotalTime(), m_Config.outputLatency);
      p.input->SetInputMode(true, true);
      p.musicStart.Begin(m_Config.startWait, [&p] { p.sound.PlayMusic(); });
    });
  });
}

void LiveSession::StepTouches() {
  m_TouchesStepped = true;
  // The source is asked by live time, on which scripted events are placed. The surface gets the
  // frame clock, which runs on while live time stands still.
  const std::vector<Engine::Touch>& touches = m_Touches ? m_Touches(m_Clock->ElapsedTime()) : m_Parts->noTouches;
  m_Parts->surface.Update(touches, m_FrameTime);
  m_Parts->surface.UpdateFree(m_FrameTime);
}

void LiveSession::BeginFrame(float dt) {
  Parts& p = *m_Parts;
  // The fingers are timed on the frames' own clock, so a flick's window is the same real
  // time at every frame rate, paused or not.
  m_FrameTime = static_cast<float>(m_FrameClock);
  m_TouchesStepped = false;
  p.progress.Update(dt);
  p.performance->Update(dt);
  p.musicStart.Update(dt);
  // The count is tested before it is lowered, and -1 means no scripted pause. A pause of 0.5 s at
  // 60 fps sets 30 and resumes in the 31st BeginFrame after it.
  if (m_PausedFrames >= 0 && m_PausedFrames-- == 0) p.progress.UserResume();
}

void LiveSession::EndFrame(float dt) {
  Parts& p = *m_Parts;
  p.sound.Update();
  if (m_Started && !p.progress.IsPaused()) {
    p.clock.UpdateFree(dt, p.sound.PositionSeconds(), p.sound.IsEnded());
    m_PlayedSeconds += static_cast<double>(dt);
  }
  if (m_NextPause < m_Pauses.size() && p.clock.IsInLive() && p.clock.ElapsedTime() >= m_Pauses[m_NextPause].time &&
      !p.progress.IsPaused()) {
    // The index moves on even when the pause is refused, so a refused pause is dropped, not tried
    // again.
    const float seconds = m_Pauses[m_NextPause++].seconds;
    if (p.progress.UserPause()) {
      ++m_Out.pauses;
      m_PausedFrames = std::max<std::int64_t>(0, std::llround(static_cast<double>(seconds) * m_Config.fps));
    }
  }
  if (p.progress.IsFailed()) {
    if (m_ContinuesAtOnce) {
      // A life lost with no continue offer in the headless live: continue at once.
      p.progress.OnContinue();
    } else if (!m_FailureSignalled) {
      // Keeps OnFailed to one call per failure. The flag is cleared once the progress is no longer
      // failed, so a failure after a continue is signalled again.
      m_FailureSignalled = true;
      OnFailed.Call();
    }
  } else {
    m_FailureSignalled = false;
  }
  if (!m_TouchesStepped) StepTouches();  // no live update this frame: the fingers are still followed
  ++m_Out.frames;
  m_FrameClock += static_cast<double>(dt);
}

// Counts only a pause that was accepted, and sets no countdown, unlike a scripted one.
bool LiveSession::UserPause() {
  if (!m_Parts->progress.UserPause()) return false;
  ++m_Out.pauses;
  return true;
}

void LiveSession::UserResume() { m_Parts->progress.UserResume(); }

const LiveSkillController& LiveSession::Skills() const { return m_Parts->skills; }
const LiveCharacterData& LiveSession::CharacterData() const { return m_Parts->characters; }

void LiveSession::LoadSkillVoices(System::Action<> onComplete) { m_Parts->skills.Load(std::move(onComplete)); }

bool LiveSession::IsAllPerfect() const {
  const auto& r = m_Parts->results;
  // False until the live has ended, since the full combo is set there. At least one PERFECT is
  // required, so a live without judgements does not qualify.
  return m_Out.isFullCombo && r.GetInputResultCount(INPUT_RESULT_TYPE::PERFECT) > 0 &&
         r.GetInputResultCount(INPUT_RESULT_TYPE::GREAT) + r.GetInputResultCount(INPUT_RESULT_TYPE::GOOD) +
                 r.GetInputResultCount(INPUT_RESULT_TYPE::BAD) + r.GetInputResultCount(INPUT_RESULT_TYPE::MISS) ==
             0;
}

void LiveSession::TutorialSkip() {
  Parts& p = *m_Parts;
  p.clock.TutorialLiveSkip();
  p.sound.TutoirialLiveSkip();
  // A paused live gets no clock updates, so without this it would not reach its end.
  if (p.progress.IsPaused()) p.progress.UserResume();
}

// Works on a copy of the record and may be called again: the totals are read anew, while the
// release happens only the first time.
LiveRunResult LiveSession::Finish() {
  Parts& p = *m_Parts;
  LiveRunResult out = m_Out;
  out.ended = IsDone();
  auto& s = out.liveScore;
  s.hp = p.status.Life();
  out.statusScore = p.status.Score();
  // Auto play without star assist reports the stored high score; statusScore keeps the score
  // actually reached.
  s.score = m_Config.autoPlay && !m_Config.useStarAssist ? m_Config.storedHighScore : p.status.Score();
  s.perfect = p.results.GetInputResultCount(INPUT_RESULT_TYPE::PERFECT);
  s.great = p.results.GetInputResultCount(INPUT_RESULT_TYPE::GREAT);
  s.good = p.results.GetInputResultCount(INPUT_RESULT_TYPE::GOOD);
  s.bad = p.results.GetInputResultCount(INPUT_RESULT_TYPE::BAD);
  // The level's full combo less the other counts; never below 0.
  const std::int64_t judged = static_cast<std::int64_t>(s.perfect) + s.great + s.good + s.bad;
  // Markers never reached count as missed too: a full combo of 500 with 480 judged gives 20, even
  // if the live was stopped early.
  s.miss = static_cast<std::int32_t>(std::max<std::int64_t>(0, m_Config.fullCombo - judged));
  s.max_combo = p.status.MaxCombo();
  s.total_param = p.raisedParam.Base();
  s.multi_total_score = 0;
  s.play_time = p.clock.ElapsedTime();
  s.skill_log_list = p.skills.SkillLogProtocolDataList();
  out.fastCount = p.results.GetFastSlowCount(true);
  out.slowCount = p.results.GetFastSlowCount(false);
  out.tapSeCount = p.sound.TapSeCount();
  if (!m_Finished) {
    // Also tells the destructor that the sound and the clock have already been let go.
    m_Finished = true;
    StopHoldLoop();
    p.sound.Release();
    p.clock.DoOnDestroy();
  }
  return out;
}

}  // namespace Lumeva::Scenes::Live
