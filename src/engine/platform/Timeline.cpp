/*
 * Loads timeline files into assets and plays them through a director that turns the moving
 * playhead into clip callbacks. The loader checks a whole file before it creates an asset, and
 * finds each clip's reader in a table filled by registration. Play builds one state per clip,
 * Update advances the time and Evaluate compares it with each clip's range. Callbacks may stop or
 * destroy the director, so the loops hold its id in a local, test it after callbacks and leave
 * without touching members once it is gone. m_Depth counts the loops on the stack, and stopped
 * behaviours stay in m_Dropped until a loop ends with it at zero.
 */
#include "engine/platform/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/templates/TemplateAssets.h"
#include "system/Exceptions.h"
#include "system/Json.h"

namespace Engine {

// The clip holds an id, not a pointer, so the director is looked up on each call. The cast holds
// because Build is the one place that sets m_Director, from a PlayableDirector's own id.
PlayableDirector* Playable::director() const { return static_cast<PlayableDirector*>(ObjectDB::Resolve(m_Director)); }

// ---------------------------------------------------------------------------------------

TimelineAsset* TimelineAsset::Create(std::string name) {
  // The constructor is private, so make_unique could not reach it. Ownership passes to ObjectDB
  // below and the caller gets a plain pointer it must not delete.
  auto asset = std::unique_ptr<TimelineAsset>(new TimelineAsset());
  asset->setName(std::move(name));
  return static_cast<TimelineAsset*>(ObjectDB::Adopt(std::move(asset)));
}

int TimelineAsset::AddTrack(std::string name) {
  m_Tracks.push_back({std::move(name), {}});
  return static_cast<int>(m_Tracks.size()) - 1;
}

// The returned reference points into the track's vector, so adding another clip to the same track
// may invalidate it.
TimelineAsset::Clip& TimelineAsset::AddClip(int track, double start, double duration, std::shared_ptr<PlayableAsset> asset,
                                            std::string displayName) {
  if (track < 0 || track >= static_cast<int>(m_Tracks.size())) throw System::ArgumentOutOfRangeException("track");
  // The comparisons are negated so that NaN fails them too. The finite check rejects infinite
  // times and a sum that overflows.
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

namespace {

// The table is built on first use. Clip kinds can therefore register from initialisers of
// namespace-scope variables in other source files, whose order against this one is not fixed.
std::unordered_map<std::string, PlayableAssetTypes::Reader>& AssetReaders() {
  static std::unordered_map<std::string, PlayableAssetTypes::Reader> readers;
  return readers;
}

// Reads one clip asset's fields from its JSON. A field that is absent or of another type gives the
// fallback, so a number written as text counts as absent. It keeps only a reference, so the JSON
// must outlive it.
class JsonAssetFields final : public PlayableAssetFields {
 public:
  explicit JsonAssetFields(const nlohmann::json& json) : m_Json(json) {}
  double Number(const std::string& name, double fallback) const override {
    const auto it = m_Json.find(name);
    return it != m_Json.end() && it->is_number() ? it->get<double>() : fallback;
  }
  bool Flag(const std::string& name, bool fallback) const override {
    const auto it = m_Json.find(name);
    return it != m_Json.end() && it->is_boolean() ? it->get<bool>() : fallback;
  }
  std::string Text(const std::string& name, const std::string& fallback) const override {
    const auto it = m_Json.find(name);
    return it != m_Json.end() && it->is_string() ? it->get<std::string>() : fallback;
  }

 private:
  const nlohmann::json& m_Json;
};

// A missing or non-numeric time becomes -1, which fails both the start and the duration check of
// the caller.
double TimeOf(const nlohmann::json& clip, const char* name) {
  const auto it = clip.find(name);
  return it != clip.end() && it->is_number() ? it->get<double>() : -1.0;
}

// The timeline file at `path`, or null (logged) when it is missing or not a whole timeline.
TimelineAsset* LoadTimeline(const std::string& path) {
  const auto bytes = Resources::LoadBytes(path);
  if (!bytes) return nullptr;
  // With exceptions switched off, broken JSON gives a discarded value. That is not an object, so
  // it ends in the same failure as a file without a track list.
  const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  const auto fail = [&](const std::string& why) -> TimelineAsset* {
    Log::Error("Timeline " + path + ": " + why);
    return nullptr;
  };
  if (!json.is_object() || !json.value("m_Tracks", nlohmann::json()).is_array()) return fail("no track list");
  struct PendingClip {
    std::string name;
    double start, duration;
    std::shared_ptr<PlayableAsset> asset;
  };
  // Everything is collected here first, because TimelineAsset::Create hands the object to ObjectDB
  // at once. A failure in a later clip then leaves no half-filled timeline behind.
  std::vector<std::pair<std::string, std::vector<PendingClip>>> tracks;
  for (const nlohmann::json& track : json["m_Tracks"]) {
    if (!track.is_object()) return fail("a track is not an object");
    auto& [trackName, clips] = tracks.emplace_back(track.value("m_Name", std::string()), std::vector<PendingClip>{});
    for (const nlohmann::json& clip : track.value("m_Clips", nlohmann::json::array())) {
      if (!clip.is_object()) return fail("a clip of track " + trackName + " is not an object");
      const double start = TimeOf(clip, "m_Start"), duration = TimeOf(clip, "m_Duration");
      // The same conditions as in AddClip, which would throw; tested here, they become a logged
      // failure that names the track.
      if (!(start >= 0) || !(duration > 0) || !std::isfinite(start + duration))
        return fail("a clip of track " + trackName + " needs a start of 0 or more and a positive duration");
      const nlohmann::json asset = clip.value("m_Asset", nlohmann::json::object());
      const std::string type = asset.is_object() ? asset.value("type", std::string()) : std::string();
      std::shared_ptr<PlayableAsset> made = PlayableAssetTypes::Read(type, JsonAssetFields(asset));
      if (!made) return fail("no clip kind \"" + type + "\"");
      clips.push_back({clip.value("m_DisplayName", std::string()), start, duration, std::move(made)});
    }
  }
  TimelineAsset* timeline = TimelineAsset::Create(path);
  for (auto& [trackName, clips] : tracks) {
    const int index = timeline->AddTrack(trackName);
    for (PendingClip& c : clips) timeline->AddClip(index, c.start, c.duration, std::move(c.asset), std::move(c.name));
  }
  return timeline;
}

const bool s_TimelineLoader = [] {
  TemplateAssets::Register<TimelineAsset>(&LoadTimeline);
  return true;
}();

}  // namespace

// Registering a name again replaces its earlier reader.
void PlayableAssetTypes::Register(const std::string& typeName, Reader reader) { AssetReaders()[typeName] = std::move(reader); }

std::shared_ptr<PlayableAsset> PlayableAssetTypes::Read(const std::string& typeName, const PlayableAssetFields& fields) {
  const auto it = AssetReaders().find(typeName);
  // An empty reader counts as unregistered, since calling an empty std::function would throw.
  return it == AssetReaders().end() || !it->second ? nullptr : it->second(fields);
}

// ---------------------------------------------------------------------------------------

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      m_PlayableAsset(other.m_PlayableAsset),
      m_SceneBindings(other.m_SceneBindings),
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
  // Setting the current asset again leaves a running timeline alone, so Play with the same asset
  // does not restart it and resumes it when paused.
  if (asset == m_PlayableAsset.Get()) return;
  Stop();
  m_PlayableAsset = asset;
}

void PlayableDirector::SetReferenceValue(const std::string& id, EngineObject* value) {
  // A null value still makes an entry, and Build then does not put the scene binding of that name
  // in its place. ClearReferenceValue removes the entry, so the next Build can use the binding
  // again.
  m_References[id] = value != nullptr ? value->WeakId() : ObjectId{};
}

EngineObject* PlayableDirector::GetReferenceValue(const std::string& id) const {
  auto it = m_References.find(id);
  return it == m_References.end() ? nullptr : ObjectDB::Resolve(it->second);
}

void PlayableDirector::ClearReferenceValue(const std::string& id) { m_References.erase(id); }

void PlayableDirector::Build() {
  // The bindings must be in the table before the clips are built, as clip assets resolve their
  // names inside CreatePlayable.
  for (const ExposedBinding& b : m_SceneBindings)
    if (!b.m_Name.empty() && m_References.find(b.m_Name) == m_References.end()) SetReferenceValue(b.m_Name, b.m_Value.Get());
  m_Clips.clear();
  TimelineAsset* asset = m_PlayableAsset.Get();
  if (asset == nullptr) return;
  for (const TimelineAsset::Track& track : asset->tracks()) {
    for (const TimelineAsset::Clip& clip : track.clips) {
      ClipState state;
      state.start = clip.start;
      state.playable.m_Duration = clip.duration;
      state.playable.m_Director = WeakId();
      // The behaviour may be null, for a clip without an asset or an asset that makes none. Such a
      // clip still gets a state, and each callback site tests for it.
      if (clip.asset) state.behaviour = clip.asset->CreatePlayable(*this, sceneObject());
      m_Clips.push_back(std::move(state));
    }
  }
}

void PlayableDirector::Play() {
  // Starts from Stopped, resumes from Paused and does nothing while playing.
  const ObjectId self = WeakId();
  if (m_State == PlayState::Playing) return;
  if (m_State == PlayState::Paused) {
    Resume();
    return;
  }
  if (!m_PlayableAsset) return;
  Build();
  m_State = PlayState::Playing;
  // Makes the first Update evaluate at the present time before any frame time is added. Resume
  // does not set it, so a resumed timeline advances in its first frame.
  m_Fresh = true;
  ++m_Depth;
  // Size and state are read again each round, because OnGraphStart may call Stop, which empties
  // m_Clips.
  for (std::size_t i = 0; i < m_Clips.size() && m_State == PlayState::Playing; ++i)
    if (m_Clips[i].behaviour) {
      m_Clips[i].behaviour->OnGraphStart(m_Clips[i].playable);
      // m_Depth is not lowered here: it went with the director.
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
    // Cleared before the callback, so a nested pause does not tell the clip twice. It also makes
    // the first evaluation after Resume call OnBehaviourPlay again.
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
  // The state changes before any callback runs, so a Stop called from one of them returns at once.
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
  // When Stop comes from ProcessFrame, Evaluate still holds one level. The depth goes 1, 2, 1, the
  // behaviours stay in m_Dropped, and the end of Evaluate frees them.
  if (m_Depth == 0) m_Dropped.clear();
  // Comes after the callbacks, so a time they set is overwritten, and before the event, so
  // handlers see the initial time.
  m_Time = m_InitialTime;
  stopped.Call(this);
}

void PlayableDirector::Evaluate() {
  const ObjectId self = WeakId();
  if (m_State == PlayState::Stopped) return;
  // The time is read once, so a setTime in one clip's callback does not change what the later
  // clips see in this pass.
  const double t = m_Time;
  const FrameData frame{Time::deltaTime(), 1.0f};
  ++m_Depth;
  for (std::size_t i = 0; i < m_Clips.size(); ++i) {
    ClipState& c = m_Clips[i];
    // The end is exclusive: a clip of 0.5 to 1.5 is outside at 1.5, and of two adjoining clips
    // just one holds the shared moment. A clip that lies wholly between two evaluations gets no
    // callbacks.
    const bool inside = t >= c.start && t < c.start + c.playable.m_Duration;
    if (c.playing && !inside) {
      c.playing = false;
      // For a clip at 0.5 lasting 1, leaving at 1.5 gives 1, and a jump back to 0 gives -0.5,
      // clamped to 0.
      c.playable.m_Time = std::clamp(t - c.start, 0.0, c.playable.m_Duration);
      if (c.behaviour) c.behaviour->OnBehaviourPause(c.playable, frame);
    } else if (inside) {
      c.playable.m_Time = t - c.start;
      if (!c.playing) {
        c.playing = true;
        if (c.behaviour) c.behaviour->OnBehaviourPlay(c.playable, frame);
        if (!ObjectDB::IsAlive(self)) return;
        // After a Stop in the callback, c refers to an element that m_Clips no longer has, so the
        // loop must end before c is used again.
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
// Finds the timeline already stopped, and returns early, if OnDisable ran before it.
void PlayableDirector::OnDestroy() { Stop(); }

void PlayableDirector::Update() {
  if (m_State != PlayState::Playing || m_TimeUpdateMode == DirectorUpdateMode::Manual) return;
  if (m_Fresh) {
    m_Fresh = false;
  } else {
    m_Time += m_TimeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  }
  const double end = duration();
  // With no asset or no clips the end is 0, so this holds from the first frame on.
  if (m_Time >= end) {
    switch (m_ExtrapolationMode) {
      case DirectorWrapMode::Hold:
        m_Time = end;
        break;
      case DirectorWrapMode::Loop:
        // Keeps the overshoot: 2.25 in a timeline of 2 goes on at 0.25. The test for zero avoids
        // fmod by 0, which gives NaN.
        m_Time = end > 0 ? std::fmod(m_Time, end) : 0.0;
        break;
      case DirectorWrapMode::None: {
        const ObjectId self = WeakId();
        m_Time = end;
        Evaluate();  // clips played to the end are told so
        // A callback in that last evaluation may have destroyed the director. If it only stopped
        // it, this Stop does nothing.
        if (ObjectDB::IsAlive(self)) Stop();
        return;
      }
    }
  }
  Evaluate();
}

// The settings a template can fill in. The time, play state, clips and reference table are left
// out, as they belong to a run.
LUMEVA_COMPONENT_DEFINE(PlayableDirector, "PlayableDirector", m_PlayableAsset, m_SceneBindings, m_PlayOnAwake, m_ExtrapolationMode,
                        m_TimeUpdateMode, m_InitialTime);

}  // namespace Engine
