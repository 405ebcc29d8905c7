/*
 * Runs a looping preview of falling notes for the option tabs. Tick advances one clock, creates
 * the views of notes that are due, reports arrivals through OnMoveEnd and OnMoveEndLongMarker, and
 * restarts once the last note is in. OptionLiveSampleController hooks those callbacks and OnReset
 * before it starts the preview, and turns them into tap effects, hold effects, result labels and
 * the combo. A size or speed edit ends in StartMarkerMove, which rebuilds the notes because they
 * are built for the current move time. Effects and labels are played and stepped on that same
 * clock, read through ElapsedTime.
 */
#include "lumeva/options/OptionLiveSample.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"
#include "lumeva/live/LiveUtils.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"

namespace Lumeva {

using Scenes::Live::LiveConst;
using Scenes::Live::MarkerData;

// --- marker controller ---

void OptionMarkerController::OnDestroy() {
  OnMoveEnd = nullptr;
  OnMoveEndLongMarker = nullptr;
  OnReset = nullptr;
}

// Dropping the parsed chart makes the next Initialize parse the new text. Until then a restart
// builds an empty note set, since ResetMoveMarker reads only m_Chart.
void OptionMarkerController::SetSampleChart(const std::string& json) {
  m_PlayNoteData = json;
  m_Chart.reset();
}

// The size comes in percent, so 120 is kept as 1.2. ApplyLanes has to run before ShowMainDeck,
// which returns early while the lane settings are uninitialised and reads the lane ends that
// ApplyLanes has just moved.
void OptionMarkerController::Initialize(std::uint32_t markerId, float size, float length, float lanePosition,
                                        float laneStartPosition, bool isLiveIconSmall) {
  if (!m_Chart && !m_PlayNoteData.empty()) {
    // A parse error is logged and leaves m_Chart null, so a later Initialize tries the same text
    // again.
    try {
      m_Chart = std::make_unique<NoteData>(NoteData::Parse(m_PlayNoteData, "option sample chart"));
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("OptionMarkerController: ") + e.what());
    }
  }
  m_Initialized = true;
  m_ShowSameTimePushLineVisibility = false;
  if (m_LiveMarkerControl) m_LiveMarkerControl->SetLongLineColor(m_LongLaneDepth);
  m_MarkerSize = size / 100.0f;
  m_LaneLength = length;
  m_LanePosition = lanePosition;
  m_LaneStartPosition = laneStartPosition;
  m_IsLiveIconSmall = isLiveIconSmall;
  ApplyLanes();
  ShowMainDeck();
  UpdateSetting();
  // The skin loads, then the markers start.
  SetMarkerUI(markerId, Tarsk::CARD_TYPE::SMILE);
}

// Ids without a card are skipped and the later cards move up: if the second of three ids finds
// nothing, the third card lands on icon 1 and icon 2 only gets a position.
void OptionMarkerController::ShowMainDeck() {
  m_MainCards.clear();
  if (!m_BehaviourSettings || !m_BehaviourSettings->IsInitialized()) return;
  if (const auto deck = Tarsk::MngDeckData::GetMainDeckData())
    for (const std::uint64_t id : deck->MainCardIds())
      if (auto card = Tarsk::MngCardData::GetCardDataByUniqueId(id)) m_MainCards.push_back(std::move(card));
  // An icon past the deck's cards keeps its empty frame at its lane.
  const std::size_t icons = std::min(m_CharacterIcons.size(), static_cast<std::size_t>(LiveConst::LaneCount));
  for (std::size_t i = 0; i < icons; ++i) {
    Scenes::Live::CharacterIcon* icon = m_CharacterIcons[i].Get();
    if (icon == nullptr) continue;
    const Engine::Vector3 end = m_BehaviourSettings->GetLaneSettings(static_cast<int>(i)).EndPosition();
    if (i < m_MainCards.size()) icon->Initialize(*m_MainCards[i], end.x, end.y, end.z);
    else icon->SetPos(end.x, end.y, end.z);
    icon->SetSize(m_MarkerSize);
  }
}

// There is a single waiting slot, and a newer request overwrites it. With skin A loading, asking
// for B and then C leaves only C waiting, and B is not loaded at all.
void OptionMarkerController::SetMarkerUI(std::uint32_t atlasId, Tarsk::CARD_TYPE type) {
  m_NextSkin = std::make_pair(atlasId, type);
  if (!m_SkinLoading) LoadSkin();
}

void OptionMarkerController::LoadSkin() {
  if (!m_NextSkin) return;
  // The pair is copied out before the slot is emptied, so a request made during the load can be
  // told apart from this one.
  const auto [id, type] = *m_NextSkin;
  m_NextSkin.reset();
  Engine::Ref<LiveMarkerAtlas> atlas = m_LiveMarkerAtlas;
  // Without an atlas there is nothing to wait for: the colour is set for the hold lines and the
  // preview starts right away.
  if (!atlas) {
    Scenes::Live::LongMarkerLineUI::PreviewType = type;
    return StartMarkerMove();
  }
  m_SkinLoading = true;
  Engine::Ref<OptionMarkerController> self(this);
  // Each step runs once; a preview gone meanwhile drops the rest.
  const auto finish = [self, atlas, type] {
    if (!self) return;
    self->m_SkinLoading = false;
    if (self->m_NextSkin) return self->LoadSkin();
    if (atlas) {
      atlas->Setup(type);
      if (self->m_LiveMarkerControl) self->m_LiveMarkerControl->SetMarkerAtlas(atlas.Get());
    }
    Scenes::Live::LongMarkerLineUI::PreviewType = type;
    self->StartMarkerMove();
  };
  // The material is requested only after the atlas load reports back. If the atlas is gone by
  // then, finish still runs, because otherwise m_SkinLoading would stay set and later skin
  // requests would wait for good.
  atlas->Load(id, Action([self, atlas, id, type, finish] {
    if (!self || !atlas) return finish();
    atlas->LoadMat(id, type, Action(finish));
  }));
}

void OptionMarkerController::ApplyLanes() {
  if (m_BehaviourSettings) {
    // The marker size reaches the lane settings only on this first call; later calls just move the
    // lane ends.
    if (!m_BehaviourSettings->IsInitialized()) m_BehaviourSettings->Initialize(m_MarkerSize);
    // The length option is an offset in percent around the normal length: 0 gives a factor of 1.0,
    // 20 gives 1.2 and -50 gives 0.5.
    m_BehaviourSettings->UpdateEndPosition((m_LaneLength + 100.0f) / 100.0f, m_LanePosition, m_LaneStartPosition);
  }
  if (m_LiveMarkerControl) m_LiveMarkerControl->SetOptionScale(m_MarkerSize);
  // Both live icons stand where the notes come from.
  for (Engine::Image* icon : {m_LiveIcon.Get(), m_LiveIconSmall.Get()}) {
    if (icon == nullptr) continue;
    if (m_BehaviourSettings && m_BehaviourSettings->IsInitialized())
      if (const auto& start = m_BehaviourSettings->GetLaneSettings(1).m_start) icon->transform()->setPosition(start->position());
  }
  if (m_LiveIcon) m_LiveIcon->sceneObject()->SetActive(!m_IsLiveIconSmall);
  if (m_LiveIconSmall) m_LiveIconSmall->sceneObject()->SetActive(m_IsLiveIconSmall);
}

void OptionMarkerController::ApplyLayout() {
  const int icons = static_cast<int>(m_CharacterIcons.size());
  for (int i = 0; i < icons; ++i) {
    Scenes::Live::CharacterIcon* icon = m_CharacterIcons[static_cast<std::size_t>(i)].Get();
    // The order is mirrored: with three icons, icon 0 goes to lane 2, icon 1 to lane 1 and icon 2
    // to lane 0. With more icons than lanes, the first ones get a lane number out of range and are
    // left where they are.
    const int lane = icons - 1 - i;
    if (icon == nullptr || !m_BehaviourSettings || lane >= Scenes::Live::LiveConst::LaneCount) continue;
    const Engine::Vector3 end = m_BehaviourSettings->GetLaneSettings(lane).EndPosition();
    icon->SetSize(m_MarkerSize);
    icon->SetPos(end.x, end.y, end.z);
  }
}

Scenes::Live::CharacterIcon* OptionMarkerController::CharacterIcon(int index) const {
  return index >= 0 && index < static_cast<int>(m_CharacterIcons.size()) ? m_CharacterIcons[static_cast<std::size_t>(index)].Get() : nullptr;
}

// ApplyLanes comes first because ApplyLayout reads the lane ends it moves. The restart comes last,
// so the notes are rebuilt with the new layout in place.
void OptionMarkerController::SetMarkerSize(float size, float laneLength, float lanePosition, float laneStartPosition,
                                           bool small) {
  m_MarkerSize = size / 100.0f;
  m_LaneLength = laneLength;
  m_LanePosition = lanePosition;
  m_LaneStartPosition = laneStartPosition;
  m_IsLiveIconSmall = small;
  ApplyLanes();
  ApplyLayout();
  StartMarkerMove();
}

// Changes the travel time of the notes, so they have to be rebuilt; StartMarkerMove works out the
// new move time before it does so.
void OptionMarkerController::SetMarkerSpeed(float acceleration) {
  m_Acceleration = acceleration;
  StartMarkerMove();
}

// Takes a percentage, so 80 becomes 0.8. This changes only a tint, so the notes keep running.
void OptionMarkerController::SetLongLane(float deep) {
  m_LongLaneDepth = deep / 100.0f;
  if (m_LiveMarkerControl) m_LiveMarkerControl->SetLongLineColor(m_LongLaneDepth);
}

// The choice is stored even without a marker control, and Tick applies it again after it has
// created new groups.
void OptionMarkerController::SetShowSameTimePushLine(bool show) {
  m_ShowSameTimePushLineVisibility = show;
  if (!m_LiveMarkerControl) return;
  for (auto* line : m_LiveMarkerControl->LineViews())
    if (line) line->sceneObject()->SetActive(show);
}

void OptionMarkerController::UpdateSetting() {
  m_MoveTime = LiveUtils::GetMarkerMoveTime(m_Acceleration);
  // The clock opens one move time ahead of BASE_TIME: a move time of 0.6 starts it at 0.4, and one
  // of 1.5 starts it at -0.5.
  m_StartTime = m_ElapsedTime = BASE_TIME - m_MoveTime;
}

// UpdateSetting must come first, since the notes are built from m_MoveTime. ResetMoveMarker sets
// the clock to 0, so the start time has to be put back after it.
void OptionMarkerController::StartMarkerMove() {
  UpdateSetting();
  ResetMoveMarker();
  m_ElapsedTime = m_StartTime;
}

void OptionMarkerController::ResetMoveMarker() {
  m_ElapsedTime = 0.0f;
  // Every note's displays go, not only those of the notes made so far: a hold's band ends at
  // its tail, which may not be made yet, and must not outlive the notes rebuilt below.
  if (m_LiveMarkerControl)
    for (const auto& m : m_Markers.storage) {
      // The views are looked up by their notes, so they are removed while the old notes still
      // exist.
      m_LiveMarkerControl->DestroyMarkerUI(m.get(), Tarsk::INPUT_RESULT_TYPE::NONE);
      m_LiveMarkerControl->DestroyMarkerLineUI(m->GroupId);
      m_LiveMarkerControl->DestroyLongMarkerBandUI(m.get());
    }
  // Both lists hold raw pointers into m_Markers.storage and must be emptied before that storage is
  // replaced.
  m_CreatedMarkerDatas.clear();
  m_DestoryedMarkerDatas.clear();
  // The notes are made for the current move time.
  m_Markers = m_Chart ? Scenes::Live::BuildMarkers(*m_Chart, {m_MoveTime, 0.01f, 0.01f}) : Scenes::Live::MarkerSet{};
  OnReset.Call();
}

bool OptionMarkerController::IsCreated(const MarkerData* m) const {
  return std::find(m_CreatedMarkerDatas.begin(), m_CreatedMarkerDatas.end(), m) != m_CreatedMarkerDatas.end();
}
bool OptionMarkerController::IsFinished(const MarkerData* m) const {
  return std::find(m_DestoryedMarkerDatas.begin(), m_DestoryedMarkerDatas.end(), m) != m_DestoryedMarkerDatas.end();
}

// A second call for the same note does nothing. The hold band is left alone here; Tick removes it
// when the tail or a slider note arrives.
void OptionMarkerController::Finish(MarkerData* m) {
  if (IsFinished(m)) return;
  m_DestoryedMarkerDatas.push_back(m);
  m->SetInputResult(Tarsk::INPUT_RESULT_TYPE::PERFECT);
  if (m_LiveMarkerControl) {
    m_LiveMarkerControl->DestroyMarkerUI(m, Tarsk::INPUT_RESULT_TYPE::PERFECT);
    m_LiveMarkerControl->DestroyMarkerLineUI(m->GroupId);
  }
}

void OptionMarkerController::Tick(float dt) {
  if (!m_Initialized) return;
  m_ElapsedTime += dt;
  const float clock = m_ElapsedTime;
  // Appearing: whole groups, in the order they come.
  std::vector<std::vector<MarkerData*>> groups;
  // Notes that became due in this tick are gathered by GroupId, keeping the order in which the
  // groups first appear. Due notes with groups 1, 2, 1 give two groups, the first with two notes,
  // so CreateMarkerUI gets notes of one group together.
  for (const auto& owned : m_Markers.storage) {
    MarkerData* m = owned.get();
    if (!(m->CreateTime < clock) || IsCreated(m)) continue;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.front()->GroupId == m->GroupId; });
    if (it == groups.end()) groups.push_back({m});
    else it->push_back(m);
  }
  for (auto& group : groups) {
    if (m_LiveMarkerControl) {
      m_LiveMarkerControl->CreateMarkerUI(group, clock);
      m_LiveMarkerControl->CreateLongMarkerBandUI(group, clock);
    }
    m_CreatedMarkerDatas.insert(m_CreatedMarkerDatas.end(), group.begin(), group.end());
  }
  // Line views that came with the new groups have to follow the stored switch as well.
  if (!groups.empty()) SetShowSameTimePushLine(m_ShowSameTimePushLineVisibility);
  // Arriving.
  const std::vector<MarkerData*> created = m_CreatedMarkerDatas;
  // The loop runs over a copy, so a callback that changes the created list does not break the
  // iteration. The notes themselves are not copied: a handler must not restart the preview from
  // here, as that would free them.
  for (MarkerData* m : created) {
    if (IsFinished(m) || !(m->InputTime < clock)) continue;
    OnMoveEnd.Call(m);
    // The head of a straight hold is not finished on arrival, so it passes here again on each tick
    // until its tail comes in. OnMoveEnd and the start signal repeat during that time, and their
    // receivers have to cope with it.
    if (m->IsRootLongMarker() && !m->IsSliderMarker()) {
      OnMoveEndLongMarker.Call(m->LaneNumber, true);
      continue;
    }
    const bool straightEnd = m->IsLastLongMarker() && !m->IsSliderMarker();
    // The tail also finishes its parent marker, which the branch above left open.
    if (straightEnd && m->ParentMarkerData) Finish(m->ParentMarkerData);
    Finish(m);
    if (straightEnd || m->IsSliderLongMarker()) {
      if (m_LiveMarkerControl) m_LiveMarkerControl->DestroyLongMarkerBandUI(m);
      // Slider notes send this end signal without a start signal before it. OnLongMarker ignores
      // an end for a lane with no playing effect.
      OnMoveEndLongMarker.Call(m->LaneNumber, false);
    }
  }
  std::vector<int> held;
  // Collected after the arrivals, so a hold whose tail has just come in no longer counts as held.
  for (MarkerData* m : m_CreatedMarkerDatas)
    if (!IsFinished(m) && m->IsRootLongMarker() && !m->IsSliderMarker() && m->BaseTime < clock) held.push_back(m->UniqueId);
  if (m_LiveMarkerControl) m_LiveMarkerControl->UpdatePosition(clock, held);
  // Loop once every note has arrived.
  const bool allArrived = std::all_of(m_Markers.storage.begin(), m_Markers.storage.end(),
                                      [&](const auto& m) { return m->InputTime < clock; });
  // The test is also true for an empty set, so without notes the preview restarts on each tick.
  if (allArrived) StartMarkerMove();
}

// --- facade ---

void OptionLiveSampleController::Initialize(std::uint32_t rhythmIconId, float size, float length, float lanePosition,
                                            float laneStartPosition, bool isLiveIconSmall) {
  if (!m_OptionMarkerController) return;
  // The callbacks hold a reference that they test before use, since they can be called after this
  // component is gone. They are set before the marker controller is initialised because that call
  // can already start the preview and fire OnReset.
  const Engine::Ref<OptionLiveSampleController> self(this);
  m_OptionMarkerController->OnMoveEnd = System::Action<MarkerData*>([self](MarkerData* m) {
    if (self) self->OnMarkerMoveEnd(m);
  });
  m_OptionMarkerController->OnMoveEndLongMarker = System::Action<int, bool>([self](int lane, bool start) {
    if (self) self->OnLongMarker(lane, start);
  });
  // Runs on each restart, including the loop at the end of the sample, so the combo counts from 0
  // in each round.
  m_OptionMarkerController->OnReset = System::Action<>([self] {
    if (!self) return;
    self->localCombo = 0;
    self->PlayCombo(0);
  });
  m_OptionMarkerController->Initialize(rhythmIconId, size, length, lanePosition, laneStartPosition, isLiveIconSmall);
  // The effects of the tap effect set in use when first set up; they stay for later sets.
  if (!m_Created)
    if (auto* lanes = m_OptionMarkerController->LaneSettings(); lanes && lanes->IsInitialized()) {
      // Set only once the lanes are initialised; otherwise the next Initialize tries again. The
      // effects are created inside the load callbacks, because Create needs both the loaded set
      // and the lane array.
      m_Created = true;
      const Engine::Ref<Scenes::Live::MarkerUIBehaviourSettings> settings(lanes);
      if (Engine::Ref<Scenes::Live::InputEffectLayout> taps = m_TapEffects)
        taps->Load(m_SelectTypeId, System::Action<>([taps, settings] {
          if (taps && settings) taps->Create(settings->GetLaneSettingArray(), 1.0f);
        }));
      if (Engine::Ref<Scenes::Live::InputEffectPool> holds = m_HoldEffects)
        holds->Load(m_SelectTypeId, System::Action<>([holds, settings] {
          if (holds && settings) holds->Create(settings->GetLaneSettingArray(), 1);
        }));
    }
  for (auto* combo : {m_Combo.Get(), m_SmallCombo.Get()})
    if (combo) combo->Init();
  for (auto* label : {m_InputResult.Get(), m_SmallInputResult.Get()})
    if (label) label->Init();
  localCombo = 0;
  PlayCombo(0);
}

void OptionLiveSampleController::StartMarkerMove() {
  localCombo = 0;
  PlayCombo(0);
  if (m_OptionMarkerController) m_OptionMarkerController->StartMarkerMove();
}

// Calls the controller's StartMarkerMove and not its ResetMoveMarker, which would leave the clock
// at 0 instead of the start time. Running hold effects are stopped by hand, because the tails that
// would have ended them are gone.
void OptionLiveSampleController::ResetMoveMarker() {
  if (m_OptionMarkerController) m_OptionMarkerController->StartMarkerMove();
  HideEffect();
}

// The preview restarts at once with the look it has, and again when the new skin has loaded.
void OptionLiveSampleController::SetMarkerUI(std::uint32_t id, Tarsk::CARD_TYPE type) {
  m_MarkerSkinId = id;
  m_MarkerCardType = type;
  if (m_OptionMarkerController) m_OptionMarkerController->SetMarkerUI(id, type);
  ResetMoveMarker();
}

// Only the id is stored here. Initialize reads it when it first creates the effects.
void OptionLiveSampleController::SetInputEffectUI(std::uint32_t id) {
  m_SelectTypeId = id;
  ResetMoveMarker();
}

void OptionLiveSampleController::SetMarkerSpeed(float acceleration) {
  if (m_OptionMarkerController) m_OptionMarkerController->SetMarkerSpeed(acceleration);
  HideEffect();
}

void OptionLiveSampleController::SetMarkerInfo(float size, float length, float lanePosition, float laneStartPosition,
                                               bool isLiveIconSmall) {
  if (m_OptionMarkerController)
    m_OptionMarkerController->SetMarkerSize(size, length, lanePosition, laneStartPosition, isLiveIconSmall);
  HideEffect();
}

void OptionLiveSampleController::SetLongLane(float deep) {
  if (m_OptionMarkerController) m_OptionMarkerController->SetLongLane(deep);
}

void OptionLiveSampleController::SetBrightness(float brightness) {
  if (!m_BrightnessImage) return;
  Engine::Color c = m_BrightnessImage->color();
  // Brightness is turned into the opposite alpha: 100 gives 0, 30 gives 0.7, and values above 100
  // are clamped to 0. The colour itself is kept.
  c.a = std::clamp(1.0f - brightness / 100.0f, 0.0f, 1.0f);
  m_BrightnessImage->setColor(c);
}

void OptionLiveSampleController::SetShowSameTimePushLine(bool show) {
  if (m_OptionMarkerController) m_OptionMarkerController->SetShowSameTimePushLine(show);
}

// This and the three setters below act on the large displays only; the small ones keep their own
// look.
void OptionLiveSampleController::SetComboUISize(int size) {
  if (m_Combo) m_Combo->SetSize(static_cast<float>(size));
}
void OptionLiveSampleController::SetComboUITransparent(int value) {
  if (m_Combo) m_Combo->SetTransparent(static_cast<float>(value) / 100.0f);
}
void OptionLiveSampleController::SetInputResultUISize(int size) {
  if (m_InputResult) m_InputResult->SetSize(static_cast<float>(size));
}
void OptionLiveSampleController::SetInputResultUITransparent(int value) {
  if (m_InputResult) m_InputResult->SetTransparent(static_cast<float>(value) / 100.0f);
}

void OptionLiveSampleController::OnMarkerMoveEnd(MarkerData* m) {
  const float t = m_OptionMarkerController ? m_OptionMarkerController->ElapsedTime() : 0.0f;
  if (m_TapEffects) m_TapEffects->Play(m->LaneNumber, Tarsk::INPUT_RESULT_TYPE::PERFECT, t, m_EffectSize);
  // A hold counts once, through its tail. This return also keeps the combo from climbing on each
  // tick while the head is held, as the head is reported again and again.
  if (m->IsRootLongMarker() && !m->IsSliderMarker()) return;
  if (auto* label = InputResult(IsInputResultUISmall)) label->Play(Tarsk::INPUT_RESULT_TYPE::PERFECT, false);
  ++localCombo;
  PlayCombo(localCombo);
}

void OptionLiveSampleController::OnLongMarker(int lane, bool start) {
  // The lane is checked before it is used as an index into m_HoldPlaying.
  if (lane < 0 || lane >= LiveConst::LaneCount || !m_HoldEffects) return;
  auto& slot = m_HoldPlaying[static_cast<std::size_t>(lane)];
  const float t = m_OptionMarkerController ? m_OptionMarkerController->ElapsedTime() : 0.0f;
  if (start) {
    // Repeated start signals for a held lane end here, so one hold takes one player from the pool.
    // If Alloc returns nothing the slot stays empty and the next signal tries again.
    if (slot) return;
    if (auto* p = m_HoldEffects->Alloc(lane)) {
      p->SetSize(m_EffectSize);
      p->Play(Tarsk::INPUT_RESULT_TYPE::PERFECT, t);
      slot = p;
    }
  } else if (slot) {
    slot->Stop();
    // The player goes back to the pool of its lane before the slot is cleared; without this the
    // lane would lose a player with each hold.
    m_HoldEffects->Free(slot.Get(), lane);
    slot = nullptr;
  }
}

// A count of 0 shows neither display.
void OptionLiveSampleController::PlayCombo(int n) {
  const float t = m_OptionMarkerController ? m_OptionMarkerController->ElapsedTime() : 0.0f;
  for (bool small : {false, true}) {
    auto* combo = Combo(small);
    if (!combo) continue;
    // The display of the size not in use is switched off as well, so a change of IsComboUISmall
    // shows from the next count on.
    if (small == IsComboUISmall && n != 0) combo->Play(n, t);
    else combo->Deactivate();
  }
}

void OptionLiveSampleController::HideEffect() {
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) {
    if (m_TapEffects)
      if (auto* p = m_TapEffects->Player(lane)) p->Stop();
    // Going through the end signal also returns the hold player to its pool and frees the slot.
    OnLongMarker(lane, false);
  }
}

void OptionLiveSampleController::LateUpdate() {
  // The displays are stepped with the absolute preview time that their Play calls received, not
  // with a frame delta, so both must stay on the same clock.
  const float t = m_OptionMarkerController ? m_OptionMarkerController->ElapsedTime() : 0.0f;
  for (bool small : {false, true}) {
    if (auto* combo = Combo(small)) combo->Step(t);
    if (auto* label = InputResult(small)) label->Step(t);
  }
  if (m_TapEffects) m_TapEffects->Step(t);
  for (auto& slot : m_HoldPlaying)
    if (slot) slot->Step(t);
}

LUMEVA_COMPONENT_DEFINE(OptionMarkerController, "Lumeva.OptionMarkerController", m_LiveMarkerControl,
                        m_BehaviourSettings, m_LiveIcon, m_LiveIconSmall, m_CharacterIcons, m_LiveMarkerAtlas, m_PlayNoteData);
LUMEVA_COMPONENT_DEFINE(OptionLiveSampleController, "Lumeva.OptionLiveSampleController", m_OptionMarkerController,
                        m_TapEffects, m_HoldEffects, m_Combo, m_SmallCombo, m_InputResult, m_SmallInputResult,
                        m_BrightnessImage);

}  // namespace Lumeva
