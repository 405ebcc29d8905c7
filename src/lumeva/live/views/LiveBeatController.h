#pragma once
// LiveBeatController: follows the beat of the playing song and passes every beat to its beat
// contents (the beat icon chosen at set-up among them) and restarts its beat particles. The
// beats come from the live's clock: a beat falls every 60 / bpm seconds of song, the first at
// the live time the song starts, so a late frame, a pause or a resume never shifts them.

#include <functional>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/views/LiveBeatIcon.h"
#include "lumeva/live/views/MarkerViews.h"
#include "system/Delegate.h"

namespace Lumeva {

class LiveBeatController : public Fenlow::FenlowBehaviour {
 public:
  // Chooses the small or the normal icon, initialises the contents, puts the icon at the start
  // of lane 1; `songStartTime` is the live time at which the song's position is 0 and `bpm`
  // its tempo (none or less: no beats). Calls `action` at the end.
  void Setup(bool smallIcon, float songStartTime, float bpm, System::Action<> action);
  void StartBeat();
  // Every frame with the live's elapsed time: plays the beats passed since the last call (one
  // play when a frame passed several), then lets the contents follow the time.
  void UpdateTime(float liveTime);

  bool IsStarted() const { return started; }
  int BeatCount() const { return m_BeatCount; }
  LiveBeatIcon* ChosenIcon() const { return m_Chosen.Get(); }
  // Live time of the last beat played.
  float LastBeatTime() const { return m_LastBeatTime; }
  std::function<void(float beatTime)> OnBeatForTesting;

  void SetForTesting(Scenes::Live::MarkerUIBehaviourSettings* lanes, LiveBeatIcon* normal, LiveBeatIcon* small,
                     std::vector<Engine::ParticleSystem*> loop, std::vector<Engine::ParticleSystem*> beat);

 protected:
  void Awake() override;

 private:
  void PlayBeat(float beatTime);
  static void Restart(Engine::ParticleSystem* particles);

  Engine::Ref<Scenes::Live::MarkerUIBehaviourSettings> settings;
  Engine::Ref<LiveBeatIcon> icon;
  Engine::Ref<LiveBeatIcon> iconSmall;
  std::vector<Engine::Ref<LiveBeatContent>> contents;
  std::vector<Engine::Ref<Engine::ParticleSystem>> loopParticles;
  std::vector<Engine::Ref<Engine::ParticleSystem>> beatParticles;
  bool started = false;

  Engine::Ref<LiveBeatIcon> m_Chosen;
  float m_SongStart = 0.0f;
  float m_Bpm = 0.0f;
  long long m_LastBeat = -1;
  float m_LastBeatTime = 0.0f;
  int m_BeatCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveBeatController);
};

}  // namespace Lumeva
