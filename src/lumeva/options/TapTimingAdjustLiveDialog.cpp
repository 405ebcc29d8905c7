/*
 * Runs a short practice live inside a dialog, from swapping the option settings to putting them
 * back. Run wires the clock through Initialize, Load installs the practice options and waits for
 * its asynchronous loads, and Open builds fresh judging parts before the dialog shows. From then
 * on Update feeds frame time and music position to m_Clock, whose callbacks drive touches, notes,
 * judgements and effects. m_Running, m_musicIsPause and m_countDownEnable are the shared state
 * that decides whether a frame advances the practice. Parts is replaced for each run, so the
 * clock's callbacks reach it through the dialog instead of keeping a pointer to it.
 */
#include "lumeva/options/TapTimingAdjustLiveDialog.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/live/LiveInputControl.h"
#include "lumeva/live/LiveInputGestureEvent.h"
#include "lumeva/live/LiveInputResultControl.h"
#include "lumeva/live/LiveMarkerSystem.h"
#include "lumeva/live/LiveSession.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/views/LiveProductions.h"
#include "lumeva/options/TapTiming.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace Lumeva {

using Scenes::Live::InputEffectLayout;
using Scenes::Live::LiveConst;
using Scenes::Live::LiveStageGeometry;
using Scenes::Live::MarkerType;
using Tarsk::INPUT_RESULT_TYPE;

namespace {
// Finger id under which EngineTouches adds the mouse to the frame's touches.
constexpr int kMouseFinger = 100;
// Used by Load when the chosen tap effect id has no row in the effect table.
constexpr std::uint32_t kDefaultTapEffectSet = 1;
// Used by Load when the stored icon id is 0.
constexpr std::uint32_t kDefaultRhythmIcon = 1;

// Where the practice stage lies on the screen: the live's stage, centred and scaled with it.
LiveStageGeometry StageGeometry(const Engine::Transform* stage) {
  const float sw = static_cast<float>(Engine::Screen::width()), sh = static_cast<float>(Engine::Screen::height());
  // The smaller ratio keeps the whole 1920x1080 stage on the screen, and the offset centres it. On
  // 2400x1080 the ratios are 1.25 and 1.0, so the scale is 1.0 and the offset is (240, 0). A stage
  // transform replaces this scale with its own, but the centring stays the same.
  float scale = std::min(sw / 1920.0f, sh / 1080.0f);
  if (stage) scale = stage->lossyScale().x;
  const Engine::Vector2 offset{sw * 0.5f - 960.0f * scale, sh * 0.5f - 540.0f * scale};
  return LiveStageGeometry::Standard(scale, offset, {0.0f, 0.0f, sw, sh});
}
}  // namespace

// The live core's parts of one run: judgement, notes at the lanes, touch surface and input.
struct TapTimingAdjustLiveDialog::Parts {
  // NewRun builds the parts in this order, each later one from the earlier ones. Members are
  // destroyed in reverse, so the input control goes before the surface and the markers, and the
  // markers go before the results.
  Scenes::Live::MarkerSystem::LiveInputResultControl results;
  std::unique_ptr<Scenes::Live::LiveMarkerSystem> markers;
  Scenes::Live::LiveInputGestureEvent surface;
  std::unique_ptr<Scenes::Live::MarkerSystem::LiveInputControl> input;
  std::vector<int> noTapping;
};

// Constructor and destructor are defined here because Parts is only complete in this file, and the
// unique_ptr to it needs the full type to delete it.
TapTimingAdjustLiveDialog::TapTimingAdjustLiveDialog() = default;
TapTimingAdjustLiveDialog::~TapTimingAdjustLiveDialog() = default;

// A load that throws leaves `o` null and so ends in the same null result as a missing template.
// The object comes back inactive; Run activates it once loading is done.
TapTimingAdjustLiveDialog* TapTimingAdjustLiveDialog::Create(Engine::Transform* parent) {
  Engine::SceneObject* o = nullptr;
  try {
    auto* tmpl = Engine::SceneTemplate::Load(kTemplate);
    o = tmpl ? tmpl->Instantiate(parent) : nullptr;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("the practice live: ") + e.what());
  }
  if (o) o->SetActive(false);
  auto* dialog = o ? o->GetComponent<TapTimingAdjustLiveDialog>() : nullptr;
  if (!dialog) Engine::Log::Error(std::string("the practice live: no template ") + kTemplate);
  return dialog;
}

bool TapTimingAdjustLiveDialog::Initialize(const Tarsk::TapTimingSoundSettings* settings) {
  // m_Parts doubles as the mark of a finished set-up, so a later call keeps the first wiring and
  // ignores its `settings`.
  if (m_Parts) return true;
  if (!settings) settings = m_SoundSettings.Get();
  // Without settings the metronome of a new settings asset.
  using Defaults = Tarsk::TapTimingSoundSettings;
  const float bpm = static_cast<float>(settings ? settings->m_Bpm : Defaults::kDefaultBpm);
  const int startBeat = settings ? settings->m_CheckStartBeat : Defaults::kDefaultCheckStartBeat,
            intervalBeat = settings ? settings->m_CheckIntervalBeat : Defaults::kDefaultCheckIntervalBeat;
  std::vector<TapTimingAdjustLiveTimeController::ChartEntry> chart;
  for (const auto& e : m_MarkerList) {
    // Authored entries are forced into range: a lane outside the stage moves to the nearest edge
    // lane, and an unknown kind becomes a plain tap. The rest of the code can then use the lane as
    // an index.
    const bool known = e.MarkerType >= static_cast<std::int32_t>(MarkerType::Tap) && e.MarkerType <= static_cast<std::int32_t>(MarkerType::Skill);
    chart.push_back({std::clamp(e.LaneId, 0, LiveConst::LaneCount - 1), known ? static_cast<MarkerType>(e.MarkerType) : MarkerType::Tap});
  }
  // The clock must have its chart before NewRun, which hands the clock's notes to the judgement.
  m_Clock.Initialize(bpm, startBeat, intervalBeat, std::move(chart), LiveUtils::GetMissOffsetTime(false));
  // Stays 0 when there is no PERFECT row. NewRun passes the value to the input control, so it has
  // to be set first.
  m_PerfectWindow = 0.0f;
  if (const auto perfect = Tarsk::LiveInputResultMstTable::Get(INPUT_RESULT_TYPE::PERFECT)) m_PerfectWindow = perfect->OffsetTimeSec();
  try {
    NewRun();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("the practice live cannot judge: ") + e.what());
    // Keeps IsInitialized false after a failure, so a later Run tries the whole set-up again.
    m_Parts.reset();
    return false;
  }
  // The callbacks hold a Ref and test it when they run, so a call that arrives after the dialog is
  // gone does nothing.
  const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  m_Clock.OnUpdate = [self] {
    if (self) self->OnTimeUpdate();
  };
  m_Clock.OnMarkerCreate = [self](const std::vector<MarkerData*>& notes) {
    if (self) self->OnMarkerCreate(notes);
  };
  m_Clock.OnMarkerDestroy = [self](MarkerData* note) {
    if (self) self->OnMarkerDestroy(note);
  };
  m_Clock.OnInputStart = [self](MarkerData* note) {
    if (self && self->m_Parts) self->m_Parts->markers->AddMarkerInputData(note);
  };
  m_Clock.OnSoundEnd = [self] {
    if (self) self->OnSoundEnd();
  };
  if (m_PauseButton) m_PauseButton->SetOnClick(Action([self] {
      if (self) self->Pause();
    }));
  if (m_InputResult) m_InputResult->Init();
  if (m_CountDownAnimatorPlayer) {
    // The key the animation asks for is ignored: each request plays the count-down sound.
    m_CountDownAnimatorPlayer->RequestPlaySoundKey = [](const std::string&) { Tarsk::SoundManager::PlaySe(std::string(kCountDownSeKey)); };
    m_CountDownAnimatorPlayer->sceneObject()->SetActive(false);
  }
  return true;
}

// Fresh judgement, lane queues, surface and bindings for a run: nothing of a run before
// refers to its notes. Throws std::invalid_argument without judgement rows.
void TapTimingAdjustLiveDialog::NewRun() {
  // Built in a local and moved into m_Parts at the end, so an exception part-way leaves the member
  // as it was.
  auto parts = std::make_unique<Parts>();
  std::vector<const Tarsk::LiveInputResultMst*> rows;
  for (const auto& row : Tarsk::LiveInputResultMstTable::Items()) rows.push_back(row.get());
  parts->results.Init(rows, {}, false);
  parts->results.SetupMarkerData(m_Clock.Notes());
  // These are the settings current at the time of the call. From Open they are the practice set
  // that Load installed, so the run is judged with the edited tap timings; the parts made by
  // Initialize see whatever was stored before and are replaced in Open.
  const auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  LiveOptions timing;
  timing.tapTimingLeft = options.TapTimingLeft();
  timing.tapTimingCenter = options.TapTimingCenter();
  timing.tapTimingRight = options.TapTimingRight();
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) parts->results.SetLaneTapOffset(lane, LiveUtils::GetLaneTapOffset(lane, timing));
  parts->markers = std::make_unique<Scenes::Live::LiveMarkerSystem>(m_Clock, parts->results, false);
  const LiveStageGeometry stage = StageGeometry(m_Stage.Get());
  parts->surface.Start(stage.screen, Engine::Screen::dpi());
  std::array<std::optional<Scenes::Live::RectPosition>, LiveConst::LaneCount> areas;
  for (std::size_t i = 0; i < areas.size(); ++i) areas[i] = Scenes::Live::CalcCollision(stage.laneStarts[i], stage.lanePoints[i], stage.collision, {});
  parts->surface.Initialize(areas, stage.lanePoints);
  // Needs the marker system and the surface already in place, and the surface its lane areas.
  parts->input = std::make_unique<Scenes::Live::MarkerSystem::LiveInputControl>(*parts->markers, parts->surface, m_PerfectWindow);
  const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  parts->input->NotifyEmptyInput = [self](int lane) {
    if (!self || !self->m_EmptyTapEffects || lane < 0 || lane >= LiveConst::LaneCount) return;
    // m_LaneEffects holds the last effect of each lane, shared with OnInputResult. Stopping it
    // first means an empty tap and a judgement do not show on top of each other in one lane.
    auto& last = self->m_LaneEffects[static_cast<std::size_t>(lane)];
    if (last) last->Stop();
    last = self->m_EmptyTapEffects->Play(lane, INPUT_RESULT_TYPE::NONE, self->m_Clock.ElapsedTime(), self->m_TapEffectSize);
  };
  parts->markers->NotifyInputResult = [self](MarkerData* m, INPUT_RESULT_TYPE r, const std::vector<MarkerData*>*) {
    if (self && m) self->OnInputResult(m, r);
  };
  m_Parts = std::move(parts);
}

Engine::Vector2 TapTimingAdjustLiveDialog::LaneScreenPoint(int lane) const {
  // The lane is clamped before it becomes an index: -1 gives the point of lane 0, and a number
  // past the end gives the last lane.
  return StageGeometry(m_Stage.Get()).lanePoints[static_cast<std::size_t>(std::clamp(lane, 0, LiveConst::LaneCount - 1))];
}

bool TapTimingAdjustLiveDialog::IsUnderWay() const {
  // m_Loading covers the gap between Run and Open, when the dialog is neither open nor running
  // yet. Without it a second Run could start another load over the first.
  if (!m_Loading && !m_Running && !IsOpened() && !IsBusy()) return false;
  Engine::Log::Warning("the practice live is already running");
  return true;
}

void TapTimingAdjustLiveDialog::Practise(const OptionRecord& edited, int tapTiming, Action onCompleted) {
  // Tested before anything is touched, so a refused call neither stops the BGM nor replaces the
  // OnCompleted of the practice under way.
  if (IsUnderWay()) return;
  // Taken before StopBgm, while the list still holds what is playing.
  const auto playing = Tarsk::SoundManager::GetPlayingBgmList();
  Tarsk::SoundManager::StopBgm();
  const auto lock = Tarsk::InputManager::Lock();
  // The input lock ends once the dialog has opened. OnCompleted passes the same lock to Unlock
  // too, which covers a run that ends without opening, such as a failed Initialize.
  OnOpenedOnce = Action([lock] { Tarsk::InputManager::Unlock(lock); });
  // A copy of the stored record, needed besides m_OriginOptionSaveData because that one holds
  // `edited`. With A stored and B edited, the current settings go from A to the practice set, back
  // to B in DoOnClose, and to A in OnCompleted.
  const OptionRecord before = Tarsk::MngSaveData::OptionSaveData().OptionData();
  OnCompleted = Action([lock, before, playing, onCompleted] {
    Tarsk::InputManager::Unlock(lock);
    Tarsk::MngSaveData::OptionSaveData().OptionData(before);
    for (const auto& bgm : playing) Tarsk::SoundManager::PlayBgm(bgm.SoundId, bgm.Option);
    onCompleted.Call();
  });
  Run(edited, tapTiming);
}

void TapTimingAdjustLiveDialog::Run(const OptionRecord& optionSaveData, int tapTiming) {
  if (IsUnderWay()) return;
  if (!Initialize()) {
    // The caller still gets its completion, so what Practise locked, stopped and saved is put
    // back.
    OnCompleted.Call();
    return;
  }
  m_Loading = true;
  const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  Load(optionSaveData, Action([self, tapTiming] {
    if (!self) return;
    // Cleared only when everything has loaded, just before Open takes over; until then IsUnderWay
    // turns further runs away.
    self->m_Loading = false;
    self->sceneObject()->SetActive(true);
    self->transform()->SetAsLastSibling();
    self->Open(tapTiming);
  }));
}

void TapTimingAdjustLiveDialog::Load(const OptionRecord& optionSaveData, Action onComplete) {
  auto& save = Tarsk::MngSaveData::OptionSaveData();
  // Remembered for DoOnClose and DoOnDestroy, which make it current again. While it is set, the
  // practice options still have to be undone.
  m_OriginOptionSaveData = optionSaveData;
  // Starts from the dialog's own set and takes over only the fields copied below; all others keep
  // the dialog's values whatever the player has chosen.
  OptionRecord practice = m_OptionSettings;
  practice.RhythmIconSpeedNormal(optionSaveData.RhythmIconSpeedNormal());
  practice.TapEffectSize(optionSaveData.TapEffectSize());
  practice.RhythmIconSize(optionSaveData.RhythmIconSize());
  practice.RhythmLaneLength(optionSaveData.RhythmLaneLength());
  practice.RhythmIconsPositon(optionSaveData.RhythmIconsPositon());
  practice.RhythmStartIconPosition(optionSaveData.RhythmStartIconPosition());
  practice.RhythmIconId(optionSaveData.RhythmIconId());
  practice.TapEffectId(optionSaveData.TapEffectId());
  practice.LaneId(optionSaveData.LaneId());
  practice.TapTimingLeft(optionSaveData.TapTimingLeft());
  practice.TapTimingCenter(optionSaveData.TapTimingCenter());
  practice.TapTimingRight(optionSaveData.TapTimingRight());
  practice.LiveSEVolume(0.0f);
  // Has to come before the loads: loadEffects reads the effect id back from the current settings,
  // and NewRun reads the tap timings from them.
  save.OptionData(practice);
  m_TapEffectSize = static_cast<float>(practice.TapEffectSize());

  const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  // The effects load after the skin, the lane icons and the sound; then the dialog is ready.
  const auto ready = [self, onComplete] {
    if (!self) return;
    // Emptied first so that a second Load does not list the same players twice.
    self->m_InputEffectPlayerList.clear();
    for (auto* player : self->sceneObject()->GetComponentsInChildren<Scenes::Live::InputEffectPlayer>(true))
      self->m_InputEffectPlayerList.emplace_back(player);
    if (self->m_LiveMarkerAtlas) {
      self->m_LiveMarkerAtlas->Setup(Tarsk::CARD_TYPE::SMILE);
      if (self->m_MarkerController) self->m_MarkerController->SetMarkerAtlas(self->m_LiveMarkerAtlas.Get());
    }
    if (self->m_MarkerController) self->m_MarkerController->Init(Scenes::Live::MarkerUIBehaviourSettings::OptionIconSize());
    onComplete.Call();
  };
  const auto loadEffects = [self, ready] {
    if (!self) return;
    const std::uint32_t chosen = Tarsk::MngSaveData::OptionSaveData().OptionData().TapEffectId();
    // An id without a row falls back to the default set: if 7 is chosen and has no row, set 1 is
    // loaded.
    const std::uint32_t effectSet = Tarsk::LiveTapEffectMstTable::Get(chosen) ? chosen : kDefaultTapEffectSet;
    // Starts at 1 for this function's own share, released by the call after the loop. With all
    // four layouts present the count reaches 5, and only the fifth call goes on to `ready`.
    // Without that share, a layout that finished at once could bring the count to 0 before the
    // others were counted. With no layouts, the final call alone goes on.
    auto pending = std::make_shared<int>(1);
    System::Action<> one([self, pending, ready] {
      if (--*pending > 0) return;
      if (self && self->m_BehaviourSettings && self->m_BehaviourSettings->IsInitialized())
        for (InputEffectLayout* layout : self->EffectLayouts())
          if (layout) layout->Create(self->m_BehaviourSettings->GetLaneSettingArray(), 1.0f);
      ready();
    });
    for (InputEffectLayout* layout : self->EffectLayouts())
      if (layout) {
        // Counted before Load, because the callback may run inside it.
        ++*pending;
        layout->Load(effectSet, one);
      }
    one.Call();
  };
  // Four shares: the skin, the lane icons, the sound and the closing call at the end of this
  // function. A part that is absent must call `one` itself, or the count never reaches 0 and the
  // dialog never opens.
  auto pending = std::make_shared<int>(4);
  Action one([pending, loadEffects] {
    if (--*pending == 0) loadEffects();
  });
  const std::uint32_t iconId = practice.RhythmIconId() != 0 ? practice.RhythmIconId() : kDefaultRhythmIcon;
  if (m_LiveMarkerAtlas) m_LiveMarkerAtlas->Load(iconId, one);
  else one.Call();
  if (m_LaneController) {
    const auto cards = Tarsk::MngDeckData::GetMainCardDataListByDeckSlot(Tarsk::MngUserData::MainDeckSlot());
    std::vector<const Tarsk::CardData*> deck;
    // Plain pointers into `cards`, which keeps the card data alive until the Load call below has
    // returned.
    for (const auto& card : cards) deck.push_back(card.get());
    // The option is a percentage and the lane control takes a factor: 120 becomes 1.2.
    m_LaneController->Load(deck, static_cast<float>(practice.RhythmIconSize()) / 100.0f, one);
  } else {
    one.Call();
  }
  Tarsk::SoundManager::PrepareSound(std::string(kPrepareKey), nullptr, one);
  one.Call();
}

void TapTimingAdjustLiveDialog::Open(int) {
  if (!m_Parts) {
    Engine::Log::Error("the practice live was opened before it was set up");
    OnCompleted.Call();
    return;
  }
  // Comes before NewRun, which sets up the judgement with the clock's notes.
  m_Clock.InitializeValue();
  NewRun();
  if (m_MusicPlayback) m_MusicPlayback->Stop(nullptr);
  m_MusicPlayback.reset();
  m_musicIsPause = false;
  m_countDownEnable = false;
  m_Running = false;
  // A negative value means no music start is pending.
  m_MusicWait = -1.0f;
  m_Judgements.clear();
  // The button stays off until StartMusic turns it on.
  SetPauseButton(false);
  DialogBase::Open();
}

void TapTimingAdjustLiveDialog::SetPauseButton(bool enabled) {
  if (!m_PauseButton) return;
  m_PauseButton->SetEnable(enabled);
  m_PauseButton->SetGrayout(!enabled);
}

void TapTimingAdjustLiveDialog::DoOnOpen() {
  for (const auto& player : m_InputEffectPlayerList)
    if (player) player->Init(0);
  // Forgets the effects of the run before, so the first tap in a lane does not stop a player left
  // over from it.
  for (auto& last : m_LaneEffects) last = nullptr;
  if (m_CountDownAnimatorPlayer) m_CountDownAnimatorPlayer->sceneObject()->SetActive(false);
  PlaceLiveIcon();
}

void TapTimingAdjustLiveDialog::DoOnOpened() {
  m_MusicPlayback.emplace();
  // A missing sound is logged but does not end the practice; the chart can still set its length
  // through MusicDurationOrChart.
  if (!m_MusicPlayback->SetupWithSoundKey(kMusicKey)) Engine::Log::Error(std::string("the practice live: no sound key ") + kMusicKey);
  // The same delay goes to the wait that Update counts down and to the clock, so that music and
  // notes start from one point. Changing only one of them would shift the notes against the music.
  m_MusicWait = kMusicStartDelay;
  m_Clock.SetDelayTime(kMusicStartDelay);
  m_Clock.StartTime(MusicDurationOrChart(), LiveUtils::GetMusicLatency());
  m_Parts->input->SetInputMode(true, true);
  // This switch lies outside the dialog, so each way out has to turn it on again: DoOnClose does,
  // and DoOnDestroy for a dialog that goes while running.
  Tarsk::TapEffectManager::SetEnableEffect(false);
  m_Running = true;
  // Paired with the PopAction in DoOnClose and DoOnDestroy, which bind the same method.
  Tarsk::BackKeyManager::PushAction(Action::Bind(this, &TapTimingAdjustLiveDialog::Pause), false);
}

// The music's length; without one known (no sound), until the last note has passed and 2 s more.
float TapTimingAdjustLiveDialog::MusicDurationOrChart() const {
  const float length = Tarsk::SoundManager::GetTotalSeconds(std::string(kMusicKey));
  if (length > 0.0f) return length;
  // With a last MissTime of 14.5 the result is 16.5 s; an empty chart gives 2 s.
  float last = 0.0f;
  for (const MarkerData* n : m_Clock.Notes()) last = std::max(last, n->MissTime);
  return last + 2.0f;
}

void TapTimingAdjustLiveDialog::StartMusic() {
  if (!m_MusicPlayback) return;
  m_MusicPlayback->Play(Tarsk::SoundOptions::PlayOption{}, nullptr, nullptr, nullptr);
  // The button becomes usable only now, though the back key can already reach Pause during the
  // delay.
  SetPauseButton(true);
}

const std::vector<Engine::Touch>& TapTimingAdjustLiveDialog::EngineTouches() {
  // Kept in a member because the result is a reference; it stays valid until the next call
  // overwrites it.
  m_Touches = Engine::Input::touches();
  // The mouse is one more finger.
  if (Engine::Input::mousePresent()) {
    const bool down = Engine::Input::GetMouseButtonDown(0), held = Engine::Input::GetMouseButton(0), up = Engine::Input::GetMouseButtonUp(0);
    // Button down wins over up, and a button merely held counts as Moved even when the mouse
    // stands still.
    if (down || held || up)
      m_Touches.push_back({kMouseFinger, Engine::Input::mousePosition(), {},
                           down ? Engine::TouchPhase::Began : up ? Engine::TouchPhase::Ended : Engine::TouchPhase::Moved});
  }
  return m_Touches;
}

void TapTimingAdjustLiveDialog::Update() {
  const float dt = Engine::Time::deltaTime();
  // Runs on through a pause, unlike the practice time. The touch surface is timed by this clock,
  // the notes by m_Clock.
  m_FrameClock += dt;
  PlaceLiveIcon();
  // Stands before the return below because m_musicIsPause stays true during the count-down; after
  // it, the animation would never advance and the practice would not resume.
  if (m_CountDownAnimatorPlayer && m_countDownEnable) Scenes::Live::LiveProductionPlayer::Step(m_CountDownAnimatorPlayer.Get(), dt);
  if (!m_Running || m_musicIsPause || !m_Parts) return;
  // Counts down only on frames that are not paused, and starts the music once, on the step below
  // zero. With frames of 0.5 s the wait goes 1.5, 1.0, 0.5, 0.0, and the fifth frame makes it -0.5
  // and starts the music.
  if (m_MusicWait >= 0.0f) {
    m_MusicWait -= dt;
    if (m_MusicWait < 0.0f) StartMusic();
  }
  // A handle that has not played yet reports its playback as ended.
  const bool ended = !m_MusicPlayback || !m_MusicPlayback->IsReady() || m_MusicPlayback->IsPlayEnd();
  const float position = m_MusicPlayback ? m_MusicPlayback->SeekTime() : -1.0f;
  m_Clock.UpdateTime(dt, position, ended);
}

void TapTimingAdjustLiveDialog::OnTimeUpdate() {
  if (!m_Parts) return;
  const float t = m_Clock.ElapsedTime();
  Parts& p = *m_Parts;
  // The frame's fingers reach the surface at the practice time, before the pointer upkeep.
  p.input->AdvanceBindings();
  // A source set through SetTouchSource replaces the engine's touches completely, mouse included.
  p.surface.Update(m_TouchSource ? m_TouchSource(t) : EngineTouches(), m_FrameClock);
  p.surface.UpdateFree(m_FrameClock);
  p.input->UpdateTime(t);
  // Follows the input step, so the views are placed with the tapping markers as this frame's
  // touches left them.
  if (m_MarkerController) m_MarkerController->UpdatePosition(t, p.markers->TappingMarker());
  for (InputEffectLayout* layout : EffectLayouts())
    if (layout) layout->Step(t);
  if (m_InputResult) m_InputResult->Step(t);
}

void TapTimingAdjustLiveDialog::OnMarkerCreate(const std::vector<MarkerData*>& notes) {
  const float t = m_Clock.ElapsedTime();
  if (m_MarkerController) {
    m_MarkerController->CreateMarkerUI(notes, t);
    m_MarkerController->CreateLongMarkerBandUI(notes, t);
  }
}

void TapTimingAdjustLiveDialog::OnMarkerDestroy(MarkerData* note) {
  if (!note) return;
  // NONE, because this callback brings no judgement; a judged note loses its view in OnInputResult
  // with its real result.
  if (m_MarkerController) m_MarkerController->DestroyMarkerUI(note, INPUT_RESULT_TYPE::NONE);
  if (m_Parts) m_Parts->input->ForceMarkerPass({note}, false);
}

InputEffectLayout* TapTimingAdjustLiveDialog::EffectsFor(const MarkerData& note) const {
  InputEffectLayout* layout = note.MarkerType == MarkerType::Flick ? m_FlickEffects.Get() : note.MarkerType == MarkerType::Skill ? m_SkillEffects.Get() : nullptr;
  // A flick or skill note without a layout of its own uses the tap effects. The result is null
  // when those are not set either, so callers must test it.
  return layout ? layout : m_TapEffects.Get();
}

std::array<InputEffectLayout*, 4> TapTimingAdjustLiveDialog::EffectLayouts() const {
  return {m_TapEffects.Get(), m_FlickEffects.Get(), m_SkillEffects.Get(), m_EmptyTapEffects.Get()};
}

void TapTimingAdjustLiveDialog::OnInputResult(MarkerData* note, INPUT_RESULT_TYPE result) {
  m_Judgements.emplace_back(note->UniqueId, result);
  // The lane is an index into m_LaneEffects, so a note outside the stage gets no lane effect but
  // still goes through the steps below.
  if (note->LaneNumber >= 0 && note->LaneNumber < LiveConst::LaneCount)
    if (InputEffectLayout* layout = EffectsFor(*note)) {
      auto& last = m_LaneEffects[static_cast<std::size_t>(note->LaneNumber)];
      if (last) last->Stop();
      last = layout->Play(note->LaneNumber, result, m_Clock.ElapsedTime(), m_TapEffectSize);
    }
  // The second argument is true for a tap before the note's time, once the lane's offset is taken
  // off. At 10.02 s with an offset of 0.05 the tap counts as 9.97, which is early for a note at
  // 10.0. A miss is never early.
  if (m_InputResult) m_InputResult->Play(result, result != INPUT_RESULT_TYPE::MISS && m_Clock.ElapsedTime() - m_Parts->results.LaneTapOffset(note->LaneNumber) < note->BaseTime);
  if (m_MarkerController) m_MarkerController->DestroyMarkerUI(note, result);
  m_Clock.RemoveMarkerUI(*note);
}

void TapTimingAdjustLiveDialog::PlaceLiveIcon() {
  // Update calls this each frame, so the icon finds its place as soon as the lane settings are
  // initialized and follows the lane start if it moves.
  if (!m_liveIcon || !m_BehaviourSettings || !m_BehaviourSettings->IsInitialized()) return;
  const auto& lane = m_BehaviourSettings->GetLaneSettings(1);
  if (lane.m_start) m_liveIcon->setPosition(lane.m_start->position());
}

void TapTimingAdjustLiveDialog::OnApplicationFocus(bool hasFocus) {
  // Acts when the focus returns; losing it does nothing here.
  if (hasFocus) Pause();
}

void TapTimingAdjustLiveDialog::Pause() {
  // A pause is taken while the practice runs (music or count-down), once.
  if (!m_Running || !m_Parts || !IsOpened() || (m_musicIsPause && !m_countDownEnable)) return;
  if (m_pauseDialog && m_pauseDialog->IsOpened()) return;
  m_musicIsPause = true;
  m_countDownEnable = false;
  if (m_MusicPlayback) m_MusicPlayback->Pause();
  m_Parts->input->SetInputMode(false, false);
  if (m_CountDownAnimatorPlayer) {
    // Dropped so that the cancelled count-down cannot resume the practice behind the pause dialog.
    m_CountDownAnimatorPlayer->NotifyEndOnce = nullptr;
    m_CountDownAnimatorPlayer->sceneObject()->SetActive(false);
  }
  if (!m_pauseDialog) {
    // No dialog to ask: the practice goes on at once rather than stand paused for good.
    Engine::Log::Error("the practice live has no pause dialog");
    // Escape is the answer that goes on. OnPauseClosed accepts it because the flags above already
    // say paused and not counting down.
    OnPauseClosed(Tarsk::DialogResultCode::Escape);
    return;
  }
  m_pauseDialog->Setup(kPauseDialogId);
  const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  m_pauseDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode code) {
    if (self) self->OnPauseClosed(code);
  });
  m_pauseDialog->sceneObject()->SetActive(true);
  m_pauseDialog->transform()->SetAsLastSibling();
  m_pauseDialog->Open();
}

void TapTimingAdjustLiveDialog::OnPauseClosed(Tarsk::DialogResultCode code) {
  if (!m_musicIsPause || m_countDownEnable || !m_Running) return;
  if (code == Tarsk::DialogResultCode::Escape) {
    SetPauseButton(false);
    // Set before the count-down starts, as OnCountDownEnd does nothing without it. m_musicIsPause
    // stays true until then, which holds the clock still while the numbers show.
    m_countDownEnable = true;
    if (!m_CountDownAnimatorPlayer) return OnCountDownEnd();
    m_CountDownAnimatorPlayer->sceneObject()->SetActive(true);
    const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
    m_CountDownAnimatorPlayer->NotifyEndOnce = Action([self] {
      if (self) self->OnCountDownEnd();
    });
    Scenes::Live::LiveProductionPlayer::Play(m_CountDownAnimatorPlayer.Get(), 0);
    return;
  }
  if (code == Tarsk::DialogResultCode::Append_0) {
    // Quit: the notes still to come go, the practice closes.
    m_Clock.ResetMarker();
    // Cleared before Close, so that neither Pause nor a late end from the clock acts on a practice
    // being quit.
    m_Running = false;
    if (m_MusicPlayback) m_MusicPlayback->Stop(nullptr);
    m_MusicPlayback.reset();
    Close();
  }
}

void TapTimingAdjustLiveDialog::OnCountDownEnd() {
  if (m_CountDownAnimatorPlayer) m_CountDownAnimatorPlayer->sceneObject()->SetActive(false);
  // When a pause has cancelled the count-down the flag is already false, and the music stays
  // paused.
  if (!m_countDownEnable) return;
  if (m_MusicPlayback) m_MusicPlayback->Resume();
  if (m_Parts) m_Parts->input->SetInputMode(true, true);
  SetPauseButton(true);
  m_musicIsPause = false;
  m_countDownEnable = false;
}

void TapTimingAdjustLiveDialog::OnSoundEnd() {
  // Lets the end through once; a practice already quit or finished is not closed a second time.
  if (!m_Running) return;
  m_Running = false;
  if (m_Parts) m_Parts->input->SetInputMode(false, false);
  if (m_MusicPlayback) m_MusicPlayback->Stop(nullptr);
  m_MusicPlayback.reset();
  Close();
}

void TapTimingAdjustLiveDialog::DoOnClose() {
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &TapTimingAdjustLiveDialog::Pause));
  m_Running = false;
  m_countDownEnable = false;
  Tarsk::TapEffectManager::SetEnableEffect(true);
  // Puts back what Load was given, which need not be what was stored before it; Practise restores
  // that record afterwards in OnCompleted.
  if (m_OriginOptionSaveData) Tarsk::MngSaveData::OptionSaveData().OptionData(*m_OriginOptionSaveData);
  // Tells DoOnDestroy that the settings are already back, so it does not write them over later
  // changes.
  m_OriginOptionSaveData.reset();
}

void TapTimingAdjustLiveDialog::DoOnClosed() { OnCompleted.Call(); }

// Gone while it ran (its screen left): the music stops and the settings handed to it are
// current again, as after a close.
void TapTimingAdjustLiveDialog::DoOnDestroy() {
  if (m_MusicPlayback) m_MusicPlayback->Stop(nullptr);
  m_MusicPlayback.reset();
  // Either condition means the usual close has not finished the job: the practice is running, or
  // the practice options from Load are still current, as when the dialog goes during loading.
  if (m_Running || m_OriginOptionSaveData) {
    Tarsk::BackKeyManager::PopAction(Action::Bind(this, &TapTimingAdjustLiveDialog::Pause));
    Tarsk::TapEffectManager::SetEnableEffect(true);
  }
  m_Running = false;
  if (m_OriginOptionSaveData) Tarsk::MngSaveData::OptionSaveData().OptionData(*m_OriginOptionSaveData);
  m_OriginOptionSaveData.reset();
  // Taken off last, so the clock no longer calls into a dialog that is being destroyed.
  m_Clock.OnUpdate = nullptr;
  m_Clock.OnMarkerCreate = nullptr;
  m_Clock.OnMarkerDestroy = nullptr;
  m_Clock.OnInputStart = nullptr;
  m_Clock.OnSoundEnd = nullptr;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TapTimingAdjustLiveDialog, Tarsk::DialogBase, "Lumeva.TapTimingAdjustLiveDialog", m_Stage, m_LiveMarkerAtlas,
                                m_MarkerController, m_BehaviourSettings, m_LaneController, m_TapEffects, m_FlickEffects, m_SkillEffects,
                                m_EmptyTapEffects, m_InputResult, m_liveIcon, m_PauseButton, m_pauseDialog, m_CountDownAnimatorPlayer,
                                m_SoundSettings, m_MarkerList);

}  // namespace Lumeva
