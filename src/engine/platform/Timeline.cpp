#include "engine/platform/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "system/Exceptions.h"

namespace Engine {

PlayableDirector* Playable::director() const { return static_cast<PlayableDirector*>(ObjectDB::Resolve(m_Director)); }

// ---------------------------------------------------------------------------------------

TimelineAsset* TimelineAsset::Create(std::string name) {
  auto asset = std::unique_ptr<TimelineAsset>(new TimelineAsset());
  asset->setName(std::move(name));
  return static_cast<TimelineAsset*>(ObjectDB::Adopt(std::move(asset)));
}

int TimelineAsset::AddTrack(std::string name) {
  m_Tracks.push_back({std::move(name), {}});
  return static_cast<int>(m_Tracks.size()) - 1;
}

TimelineAsset::Clip& TimelineAsset::AddClip(int track, double start, double duration, std::shared_ptr<PlayableAsset> asset,
                                            std::string displayName) {
  if (track < 0 || track >= static_cast<int>(m_Tracks.size())) throw System::ArgumentOutOfRangeException("track");
  if (!(start >= 0) || !(duration > 0) || !std::isfinite(start + duration))
    throw System::ArgumentOutOfRangeException("A clip needs a start of 0 or more and a positive duration");
  auto& clips = m_Tracks[static_cast<std::size_t>(track)].clips;
  clips.push_back({std::move(displayName), start, duration, std::move(asset)});
  return clips.back();
}

double TimelineAsset::duration() const {
  double end = 0.0;
  for (const Track& t : m_Tracks)
    for (const Clip& c : t.clips) end = std::max(end, c.end());
  return end;
}

// ---------------------------------------------------------------------------------------

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      m_PlayableAsset(other.m_PlayableAsset),
      m_PlayOnAwake(other.m_PlayOnAwake),
      m_ExtrapolationMode(other.m_ExtrapolationMode),
      m_TimeUpdateMode(other.m_TimeUpdateMode),
      m_InitialTime(other.m_InitialTime),
      m_Time(other.m_InitialTime),
      m_References(other.m_References) {}

PlayableDirector::~PlayableDirector() = default;

double PlayableDirector::duration() const {
  const TimelineAsset* asset = m_PlayableAsset.Get();
  return asset != nullptr ? asset->duration() : 0.0;
}

void PlayableDirector::setPlayableAsset(TimelineAsset* asset) {
  if (asset == m_PlayableAsset.Get()) return;
  Stop();
  m_PlayableAsset = asset;
}

void PlayableDirector::SetReferenceValue(const std::string& id, EngineObject* value) {
  m_References[id] = value != nullptr ? value->WeakId() : ObjectId{};
}

EngineObject* PlayableDirector::GetReferenceValue(const std::string& id) const {
  auto it = m_References.find(id);
  return it == m_References.end() ? nullptr : ObjectDB::Resolve(it->second);
}

void PlayableDirector::ClearReferenceValue(const std::string& id) { m_References.erase(id); }

void PlayableDirector::Build() {
  m_Clips.clear();
  TimelineAsset* asset = m_PlayableAsset.Get();
  if (asset == nullptr) return;
  for (const TimelineAsset::Track& track : asset->tracks()) {
    for (const TimelineAsset::Clip& clip : track.clips) {
      ClipState state;
      state.start = clip.start;
      state.playable.m_Duration = clip.duration;
      state.playable.m_Director = WeakId();
      if (clip.asset) state.behaviour = clip.asset->CreatePlayable(*this, sceneObject());
      m_Clips.push_back(std::move(state));
    }
  }
}

void PlayableDirector::Play() {
  const ObjectId self = WeakId();
  if (m_State == PlayState::Playing) return;
  if (m_State == PlayState::Paused) {
    Resume();
    return;
  }
  if (!m_PlayableAsset) return;
  Build();
  m_State = PlayState::Playing;
  m_Fresh = true;
  ++m_Depth;
  for (std::size_t i = 0; i < m_Clips.size() && m_State == PlayState::Playing; ++i)
    if (m_Clips[i].behaviour) {
      m_Clips[i].behaviour->OnGraphStart(m_Clips[i].playable);
      if (!ObjectDB::IsAlive(self)) return;
    }
  --m_Depth;
  played.Call(this);
}

void PlayableDirector::Play(TimelineAsset* asset) {
  setPlayableAsset(asset);
  Play();
}

bool PlayableDirector::PauseClips(double at, ObjectId self) {
  const FrameData frame{0.0, 1.0f};
  for (std::size_t i = 0; i < m_Clips.size(); ++i) {
    ClipState& c = m_Clips[i];
    if (!c.playing) continue;
    c.playing = false;
    c.playable.m_Time = std::clamp(at - c.start, 0.0, c.playable.m_Duration);
    if (c.behaviour) c.behaviour->OnBehaviourPause(c.playable, frame);
    if (!ObjectDB::IsAlive(self)) return false;
  }
  return true;
}

void PlayableDirector::Pause() {
  if (m_State != PlayState::Playing) return;
  m_State = PlayState::Paused;
  ++m_Depth;
  if (!PauseClips(m_Time, WeakId())) return;
  --m_Depth;
  paused.Call(this);
}

void PlayableDirector::Resume() {
  if (m_State != PlayState::Paused) return;
  m_State = PlayState::Playing;
  played.Call(this);
}

void PlayableDirector::Stop() {
  const ObjectId self = WeakId();
  if (m_State == PlayState::Stopped) return;
  m_State = PlayState::Stopped;
  ++m_Depth;
  if (!PauseClips(m_Time, self)) return;
  for (std::size_t i = 0; i < m_Clips.size(); ++i) {
    if (m_Clips[i].behaviour) m_Clips[i].behaviour->OnGraphStop(m_Clips[i].playable);
    if (!ObjectDB::IsAlive(self)) return;
  }
  --m_Depth;
  // A behaviour may be the caller (Stop from its own callback): keep it until the stack unwinds.
  for (ClipState& c : m_Clips) m_Dropped.push_back(std::move(c.behaviour));
  m_Clips.clear();
  if (m_Depth == 0) m_Dropped.clear();
  m_Time = m_InitialTime;
  stopped.Call(this);
}

void PlayableDirector::Evaluate() {
  const ObjectId self = WeakId();
  if (m_State == PlayState::Stopped) return;
  const double t = m_Time;
  const FrameData frame{Time::deltaTime(), 1.0f};
  ++m_Depth;
  for (std::size_t i = 0; i < m_Clips.size(); ++i) {
    ClipState& c = m_Clips[i];
    const bool inside = t >= c.start && t < c.start + c.playable.m_Duration;
    if (c.playing && !inside) {
      c.playing = false;
      c.playable.m_Time = std::clamp(t - c.start, 0.0, c.playable.m_Duration);
      if (c.behaviour) c.behaviour->OnBehaviourPause(c.playable, frame);
    } else if (inside) {
      c.playable.m_Time = t - c.start;
      if (!c.playing) {
        c.playing = true;
        if (c.behaviour) c.behaviour->OnBehaviourPlay(c.playable, frame);
        if (!ObjectDB::IsAlive(self)) return;
        if (m_State != PlayState::Playing) break;
      }
      if (c.behaviour) c.behaviour->PrepareFrame(c.playable, frame);
      if (!ObjectDB::IsAlive(self)) return;
      if (m_State != PlayState::Playing) break;
      if (c.behaviour) c.behaviour->ProcessFrame(c.playable, frame);
    }
    if (!ObjectDB::IsAlive(self)) return;
    if (m_State != PlayState::Playing) break;
  }
  --m_Depth;
  if (m_Depth == 0) m_Dropped.clear();
}

void PlayableDirector::Awake() {
  if (m_PlayOnAwake && m_PlayableAsset) Play();
}

void PlayableDirector::OnDisable() { Stop(); }
void PlayableDirector::OnDestroy() { Stop(); }

void PlayableDirector::Update() {
  if (m_State != PlayState::Playing || m_TimeUpdateMode == DirectorUpdateMode::Manual) return;
  if (m_Fresh) {
    m_Fresh = false;
  } else {
    m_Time += m_TimeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  }
  const double end = duration();
  if (m_Time >= end) {
    switch (m_ExtrapolationMode) {
      case DirectorWrapMode::Hold:
        m_Time = end;
        break;
      case DirectorWrapMode::Loop:
        m_Time = end > 0 ? std::fmod(m_Time, end) : 0.0;
        break;
      case DirectorWrapMode::None: {
        const ObjectId self = WeakId();
        m_Time = end;
        Evaluate();  // clips played to the end are told so
        if (ObjectDB::IsAlive(self)) Stop();
        return;
      }
    }
  }
  Evaluate();
}

LUMEVA_COMPONENT_DEFINE(PlayableDirector, "PlayableDirector", m_PlayOnAwake, m_ExtrapolationMode, m_TimeUpdateMode,
                        m_InitialTime);

}  // namespace Engine
