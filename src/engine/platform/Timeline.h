#pragma once
// The timeline player: a timeline asset holds tracks of clips (start, duration, a clip
// asset); a PlayableDirector plays one against its own time.
//
// Play builds the clips' behaviours (PlayableAsset::CreatePlayable) and calls OnGraphStart;
// from the next frame on the director evaluates once per frame: the first evaluation is at
// the time Play found, each later one first advances the time by the frame time (scaled
// game time, or unscaled). A clip covers [start, start + duration). For each clip, in track
// then clip order:
//   - the playhead enters it: OnBehaviourPlay, then every frame inside: PrepareFrame and
//     ProcessFrame (local time = time - start);
//   - the playhead leaves it (played through, or the time was set elsewhere), or the
//     director pauses or stops while inside: OnBehaviourPause, local time then clamped to
//     0..duration at the time it left (duration when it played through, 0 when the time
//     went back before its start).
// At the end of the timeline: Hold keeps the time at the end and goes on playing, Loop
// wraps the time, None stops. Stop pauses the playing clips, calls OnGraphStop, drops the
// behaviours and puts the time back to the initial time; `stopped` is raised.
// Setting the time inside a callback takes effect at the next evaluation.
//
// Timelines come with the content as files that template fields name by path (a director's
// m_PlayableAsset): {"m_Tracks": [{"m_Name", "m_Clips": [{"m_DisplayName", "m_Start",
// "m_Duration", "m_Asset": {"type": <clip kind>, fields...}}]}]}. Each clip kind registers
// how it reads its fields (PlayableAssetTypes); a clip of a kind nobody registered, or a clip
// whose times are not a start of 0 or more and a positive duration, fails the whole file
// (logged, the field stays empty). A director's m_SceneBindings give the exposed names of the
// scene's objects that clips resolve when the timeline starts; a name bound to an object
// resolves to that object's component of the type the clip asks for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/templates/ComponentFields.h"
#include "system/Event.h"

namespace Engine {

class PlayableDirector;

struct FrameData {
  double deltaTime = 0.0;
  float weight = 1.0f;
};

// One clip as its behaviour sees it.
class Playable {
 public:
  double GetTime() const { return m_Time; }
  double GetDuration() const { return m_Duration; }
  PlayableDirector* director() const;

 private:
  friend class PlayableDirector;
  double m_Time = 0.0;
  double m_Duration = 0.0;
  ObjectId m_Director;
};

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void OnGraphStart(Playable& playable) {}
  virtual void OnGraphStop(Playable& playable) {}
  virtual void OnBehaviourPlay(Playable& playable, const FrameData& info) {}
  virtual void OnBehaviourPause(Playable& playable, const FrameData& info) {}
  virtual void PrepareFrame(Playable& playable, const FrameData& info) {}
  virtual void ProcessFrame(Playable& playable, const FrameData& info) {}
};

// A clip asset: makes the clip's behaviour when a director starts the timeline.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // `owner` is the director's object. Null: the clip does nothing.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director, SceneObject* owner) = 0;
};

// A reference a clip asset resolves through the director's table when the timeline starts.
// The serialised fields of one clip asset as the timeline file holds them.
class PlayableAssetFields {
 public:
  virtual ~PlayableAssetFields() = default;
  virtual double Number(const std::string& name, double fallback) const = 0;
  virtual bool Flag(const std::string& name, bool fallback) const = 0;
  virtual std::string Text(const std::string& name, const std::string& fallback) const = 0;
};

// The clip kinds a timeline file may hold, by type name.
class PlayableAssetTypes {
 public:
  using Reader = std::function<std::shared_ptr<PlayableAsset>(const PlayableAssetFields&)>;
  static void Register(const std::string& typeName, Reader reader);
  // Null for a kind nobody registered.
  static std::shared_ptr<PlayableAsset> Read(const std::string& typeName, const PlayableAssetFields& fields);
};

template <class T>
struct ExposedReference {
  std::string exposedName;
  Ref<T> defaultValue;
  T* Resolve(const PlayableDirector& director) const;
};

class TimelineAsset final : public EngineObject {
 public:
  struct Clip {
    std::string displayName;
    double start = 0.0;
    double duration = 0.0;
    std::shared_ptr<PlayableAsset> asset;
    double end() const { return start + duration; }
  };
  struct Track {
    std::string name;
    std::vector<Clip> clips;
  };

  static TimelineAsset* Create(std::string name);
  // Returns the track's index.
  int AddTrack(std::string name);
  // ArgumentOutOfRangeException for a track that does not exist, a negative start or a
  // duration that is not positive.
  Clip& AddClip(int track, double start, double duration, std::shared_ptr<PlayableAsset> asset, std::string displayName = {});
  const std::vector<Track>& tracks() const { return m_Tracks; }
  // The end of the last clip.
  double duration() const;

 private:
  TimelineAsset() = default;
  std::vector<Track> m_Tracks;
};

FENLOW_ENUM(DirectorWrapMode, int, Hold = 0, Loop = 1, None = 2);
FENLOW_ENUM(DirectorUpdateMode, int, GameTime = 1, UnscaledGameTime = 2, Manual = 3);
enum class PlayState { Stopped = 0, Playing = 1, Paused = 2 };

// One exposed name of a director and the scene object it stands for.
struct ExposedBinding {
  std::string m_Name;
  Ref<SceneObject> m_Value;
  LUMEVA_STRUCT_FIELDS(ExposedBinding, m_Name, m_Value);
};

class PlayableDirector final : public Behaviour {
 public:
  PlayableDirector() = default;
  PlayableDirector(const PlayableDirector& other);
  ~PlayableDirector() override;

  TimelineAsset* playableAsset() const { return m_PlayableAsset.Get(); }
  // Stops a running timeline first.
  void setPlayableAsset(TimelineAsset* asset);
  bool playOnAwake() const { return m_PlayOnAwake; }
  void setPlayOnAwake(bool v) { m_PlayOnAwake = v; }
  DirectorWrapMode extrapolationMode() const { return m_ExtrapolationMode; }
  void setExtrapolationMode(DirectorWrapMode v) { m_ExtrapolationMode = v; }
  DirectorUpdateMode timeUpdateMode() const { return m_TimeUpdateMode; }
  void setTimeUpdateMode(DirectorUpdateMode v) { m_TimeUpdateMode = v; }
  double initialTime() const { return m_InitialTime; }
  void setInitialTime(double v) { m_InitialTime = v; }

  double time() const { return m_Time; }
  void setTime(double t) { m_Time = t < 0 ? 0 : t; }
  double duration() const;
  PlayState state() const { return m_State; }

  void Play();
  void Play(TimelineAsset* asset);
  void Pause();
  void Resume();
  void Stop();
  // Evaluates at the current time now (what the frame does; Manual mode calls it itself).
  void Evaluate();

  void SetReferenceValue(const std::string& id, EngineObject* value);
  EngineObject* GetReferenceValue(const std::string& id) const;
  void ClearReferenceValue(const std::string& id);

  System::Event<PlayableDirector*> played;
  System::Event<PlayableDirector*> paused;
  System::Event<PlayableDirector*> stopped;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct ClipState {
    std::unique_ptr<PlayableBehaviour> behaviour;
    Playable playable;
    double start = 0.0;
    bool playing = false;
  };
  void Build();
  // False when a callback destroyed the director (then nothing of it may be touched).
  bool PauseClips(double at, ObjectId self);

  Ref<TimelineAsset> m_PlayableAsset;
  // Set into the reference table when a timeline starts (a value set before is kept).
  std::vector<ExposedBinding> m_SceneBindings;
  bool m_PlayOnAwake = true;
  DirectorWrapMode m_ExtrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode m_TimeUpdateMode = DirectorUpdateMode::GameTime;
  double m_InitialTime = 0.0;

  double m_Time = 0.0;
  PlayState m_State = PlayState::Stopped;
  bool m_Fresh = false;  // the next evaluation is the first after Play
  std::vector<ClipState> m_Clips;
  std::vector<std::unique_ptr<PlayableBehaviour>> m_Dropped;  // kept until no callback runs
  std::unordered_map<std::string, ObjectId> m_References;
  int m_Depth = 0;  // evaluations and stops on the stack

 public:
  LUMEVA_COMPONENT_DECLARE(PlayableDirector);
};

template <class T>
T* ExposedReference<T>::Resolve(const PlayableDirector& director) const {
  if (!exposedName.empty())
    if (EngineObject* o = director.GetReferenceValue(exposedName)) {
      if (T* t = dynamic_cast<T*>(o)) return t;
      if constexpr (std::is_base_of_v<Component, T>)
        if (auto* object = dynamic_cast<SceneObject*>(o))
          if (T* t = object->GetComponent<T>()) return t;
    }
  return defaultValue.Get();
}

}  // namespace Engine
