#include "lumeva/options/TapTimingAdjustLiveDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

namespace {
// The practice chart: one note a measured beat, 120 BPM, from beat 5 every 4 beats (2.5 s, 4.5 s, ...).
constexpr float kBpm = 120.0f;
constexpr int kStartBeat = 5;
constexpr int kIntervalBeat = 4;
constexpr int kNotes = 6;
constexpr const char* kMusicKey = "OptionScene_Bgm_LiveMusic";
}  // namespace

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

void TapTimingAdjustLiveDialog::Run(const OptionRecord& edited, int tapTiming) {
  const Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  Load(edited, Action([self, tapTiming] {
    if (!self) return;
    self->sceneObject()->SetActive(true);
    self->transform()->SetAsLastSibling();
    self->Open(tapTiming);
  }));
}

std::string TapTimingAdjustLiveDialog::JudgementOf(float offset) {
  const float a = std::fabs(offset);
  if (a <= kPerfectWindow) return "PERFECT";
  if (a <= kGreatWindow) return "GREAT";
  if (a <= kMissWindow) return "GOOD";
  return "MISS";
}

void TapTimingAdjustLiveDialog::Load(const OptionRecord& edited, Action onComplete) {
  auto& save = Tarsk::MngSaveData::OptionSaveData();
  // The record as stored comes back when the practice closes.
  m_OriginOptionSaveData = save.OptionData();
  OptionRecord tried = *m_OriginOptionSaveData;
  tried.RhythmIconSpeedNormal(edited.RhythmIconSpeedNormal());
  tried.TapEffectSize(edited.TapEffectSize());
  tried.RhythmIconSize(edited.RhythmIconSize());
  tried.RhythmLaneLength(edited.RhythmLaneLength());
  tried.RhythmIconsPositon(edited.RhythmIconsPositon());
  tried.RhythmStartIconPosition(edited.RhythmStartIconPosition());
  tried.RhythmIconId(edited.RhythmIconId());
  tried.TapEffectId(edited.TapEffectId());
  tried.LaneId(edited.LaneId());
  tried.TapTimingLeft(edited.TapTimingLeft());
  tried.TapTimingCenter(edited.TapTimingCenter());
  tried.TapTimingRight(edited.TapTimingRight());
  tried.LiveSEVolume(0.0f);
  save.OptionData(tried);
  std::vector<TapTimingAdjustLiveTimeController::ChartEntry> chart(kNotes);
  m_Clock.Initialize(kBpm, kStartBeat, kIntervalBeat, std::move(chart), kMissWindow);
  Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  m_Clock.OnInputStart = [self](const TapTimingAdjustLiveTimeController::Note& n) {
    if (self) self->m_OpenNotes.push_back(n.UniqueId);
  };
  m_Clock.OnMarkerDestroy = [self](const TapTimingAdjustLiveTimeController::Note& n) {
    if (!self) return;
    auto& open = self->m_OpenNotes;
    if (std::erase(open, n.UniqueId) > 0 || n.CreateTime <= self->m_Clock.ElapsedTime()) {
      self->m_Judgements.push_back("MISS");
      if (self->m_JudgementText) self->m_JudgementText->SetText("MISS");
    }
  };
  m_Clock.OnUpdate = [self] {
    if (self) self->PlaceMarkers();
  };
  m_Clock.OnSoundEnd = [self] {
    if (!self) return;
    Tarsk::SoundManager::StopBgm();
    self->m_Running = false;
    self->Close();
  };
  if (m_TapArea) m_TapArea->SetOnPressDown(Action([self] {
      if (self) self->Tap();
    }));
  if (m_PauseButton) m_PauseButton->SetOnClick(Action([self] {
      if (self) self->Pause();
    }));
  onComplete.Call();
}

void TapTimingAdjustLiveDialog::Open(int tapTiming) {
  m_TapTiming = tapTiming;
  m_Clock.InitializeValue();
  m_IsPaused = false;
  m_Running = false;
  m_MusicStarted = false;
  m_OpenNotes.clear();
  m_Judgements.clear();
  if (m_JudgementText) m_JudgementText->SetText("");
  if (m_TimingText) m_TimingText->SetText(tapTiming);
  if (m_PauseButton) {
    m_PauseButton->SetEnable(false);
    m_PauseButton->SetGrayout(true);
  }
  PlaceMarkers();
  DialogBase::Open();
}

void TapTimingAdjustLiveDialog::DoOnOpened() {
  const auto& notes = m_Clock.Notes();
  const float length = (notes.empty() ? 0.0f : notes.back().BaseTime) + kMusicStartDelay;
  m_Clock.StartTime(length, kMusicStartDelay);
  m_MusicWait = kMusicStartDelay;
  m_Running = true;
  Tarsk::BackKeyManager::PushAction(Action::Bind(this, &TapTimingAdjustLiveDialog::Pause), false);
}

void TapTimingAdjustLiveDialog::Update() {
  if (!m_Running || m_IsPaused) return;
  const float dt = Engine::Time::deltaTime();
  if (!m_MusicStarted) {
    m_MusicWait -= dt;
    if (m_MusicWait <= 0) {
      m_MusicStarted = true;
      Tarsk::SoundManager::PlayBgm(std::string(kMusicKey));
      if (m_PauseButton) {
        m_PauseButton->SetEnable(true);
        m_PauseButton->SetGrayout(false);
      }
    }
  }
  // The clock runs on frame time: the practice's notes follow the clock, not the music.
  m_Clock.UpdateTime(dt, -1.0f, true);
}

void TapTimingAdjustLiveDialog::Tap() {
  if (!m_Running || m_IsPaused || m_OpenNotes.empty()) return;
  const int id = m_OpenNotes.front();
  const auto& notes = m_Clock.Notes();
  const auto note = std::find_if(notes.begin(), notes.end(), [id](const auto& n) { return n.UniqueId == id; });
  m_OpenNotes.erase(m_OpenNotes.begin());
  if (note == notes.end()) return;
  // A later tap timing hears the beat later: the tap is taken as that much earlier.
  const float offset = m_Clock.ElapsedTime() - TimingOffset(m_TapTiming) - note->BaseTime;
  const std::string judgement = JudgementOf(offset);
  m_Judgements.push_back(judgement);
  if (m_JudgementText) m_JudgementText->SetText(judgement);
  m_Clock.RemoveMarkerUI(id);
}

void TapTimingAdjustLiveDialog::Pause() {
  if (!m_Running || m_IsPaused) return;
  m_IsPaused = true;
  Tarsk::SoundManager::PauseBgm();
  Engine::Ref<TapTimingAdjustLiveDialog> self(this);
  Tarsk::TextDialog::Create(this, kPauseDialogId, {});
  Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode code) {
    if (self) self->OnPauseClosed(code);
  }));
  Tarsk::TextDialog::Open();
}

void TapTimingAdjustLiveDialog::OnPauseClosed(Tarsk::DialogResultCode code) {
  if (!m_IsPaused) return;
  if (code == Tarsk::DialogResultCode::Append_0) {
    // Quit: the notes still to come go, the practice closes.
    m_Clock.ResetMarker();
    m_Running = false;
    Tarsk::SoundManager::StopBgm();
    Close();
    return;
  }
  // Any other close goes on.
  m_IsPaused = false;
  if (m_MusicStarted) Tarsk::SoundManager::ResumeBgm();
}

void TapTimingAdjustLiveDialog::PlaceMarkers() {
  const auto& notes = m_Clock.Notes();
  const float now = m_Clock.ElapsedTime();
  // Marker i shows note i from its creation until it is judged or passed.
  for (std::size_t i = 0; i < m_Markers.size(); ++i) {
    auto* marker = m_Markers[i].Get();
    if (!marker) continue;
    const auto note = std::find_if(notes.begin(), notes.end(), [i](const auto& n) { return n.UniqueId == static_cast<int>(i); });
    const bool shown = note != notes.end() && m_Running && now >= note->CreateTime;
    marker->SetActive(shown);
    if (!shown) continue;
    // From the lane's top at creation to the judgement line at its beat.
    const float t = std::clamp((note->BaseTime - now) / TapTimingAdjustLiveTimeController::kCreateAhead, -0.2f, 1.0f);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(marker->transform()))
      rect->setAnchoredPosition({rect->anchoredPosition().x, -m_LaneLength / 2.0f + t * m_LaneLength});
  }
}

void TapTimingAdjustLiveDialog::DoOnClose() {
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &TapTimingAdjustLiveDialog::Pause));
  m_Running = false;
  // The stored record is current again, whatever was tried.
  if (m_OriginOptionSaveData) Tarsk::MngSaveData::OptionSaveData().OptionData(*m_OriginOptionSaveData);
  m_OriginOptionSaveData.reset();
}

void TapTimingAdjustLiveDialog::DoOnClosed() { OnCompleted.Call(); }

LUMEVA_DERIVED_COMPONENT_DEFINE(TapTimingAdjustLiveDialog, Tarsk::DialogBase, "Lumeva.TapTimingAdjustLiveDialog", m_PauseButton, m_TapArea,
                                m_JudgementText, m_TimingText, m_Lane, m_Markers, m_LaneLength);

}  // namespace Lumeva
