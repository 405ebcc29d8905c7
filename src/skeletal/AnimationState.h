#pragma once
// Plays animations on numbered tracks. Each frame the skeleton starts from its setup pose and
// the tracks are applied in track order, so a higher track overrides what a lower one keys.
// Setting an animation on a busy track mixes from the old one over the mix duration (the
// state's default mix). A looping entry completes at the end of every cycle, a single one once
// when it reaches its end and then holds its last pose. Completion listeners are called after
// the whole update, so they may set animations and detach themselves.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/Skeleton.h"

namespace Skeletal {

// Held by the state while it is on its track (or mixed from); weak_from_this() tells a holder
// whether it still is.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  const Animation& animation() const { return *m_Animation; }
  int trackIndex() const { return m_Track; }
  bool loop() const { return m_Loop; }
  void setLoop(bool loop) { m_Loop = loop; }
  float trackTime() const { return m_TrackTime; }
  // A jump of the track time; a single entry set to its end completes in the next update.
  void setTrackTime(float t) { m_TrackTime = t < 0 ? 0 : t; }
  float animationEnd() const { return m_Animation->duration; }
  float mixDuration() const { return m_MixDuration; }
  // Listeners by id; removing an unknown id does nothing.
  int AddOnComplete(Listener listener);
  void RemoveOnComplete(int id);
  std::size_t completeListenerCount() const { return m_OnComplete.size(); }

 private:
  friend class AnimationState;
  const Animation* m_Animation = nullptr;
  int m_Track = 0;
  bool m_Loop = false;
  bool m_Completed = false;
  float m_TrackTime = 0;
  float m_MixDuration = 0, m_MixTime = 0;
  std::shared_ptr<TrackEntry> m_MixingFrom;
  int m_NextListener = 1;
  std::vector<std::pair<int, Listener>> m_OnComplete;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  float timeScale() const { return m_TimeScale; }
  void setTimeScale(float scale) { m_TimeScale = scale < 0 ? 0 : scale; }
  float defaultMix() const { return m_DefaultMix; }
  void setDefaultMix(float seconds) { m_DefaultMix = seconds < 0 ? 0 : seconds; }

  // The entry now on the track, or null (a name the data lacks sets nothing).
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
  // The animation that keys nothing: the track stops changing the pose.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(m_Tracks.size()); }

  // Advances every track by `delta` seconds times the time scale; then calls the listeners of
  // the entries that completed.
  void Update(float delta);
  // Poses the skeleton: setup pose, then each track in order.
  void Apply(Skeleton& skeleton) const;

  static constexpr int kMostTracks = 16;

 private:
  std::shared_ptr<const SkeletonData> m_Data;
  std::vector<std::shared_ptr<TrackEntry>> m_Tracks;
  float m_TimeScale = 1;
  float m_DefaultMix = 0;
};

// Poses `skeleton` with `animation` at `time` over what it holds, by `alpha` (1: fully).
void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time, bool loop, float alpha);

}  // namespace Skeletal
