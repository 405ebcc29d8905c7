#pragma once
// A stage element that pulses with the song's beat. The beat controller hands each beat to
// its contents; a content that animates follows the live's clock through UpdateTime, so its
// pulses stay on the song even when frames are late or the live was paused.

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva {

class LiveBeatContent : public Fenlow::FenlowBehaviour {
 public:
  virtual void Init() {}
  // One beat of the song at `bpm` beats per minute; BeatTime() is the live time of the beat.
  virtual void Play(float bpm) { static_cast<void>(bpm); }
  // The live time of this frame.
  virtual void UpdateTime(float liveTime) { static_cast<void>(liveTime); }

  void SetBeatTime(float liveTime) { m_BeatTime = liveTime; }
  float BeatTime() const { return m_BeatTime; }

 private:
  float m_BeatTime = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveBeatContent);
};

}  // namespace Lumeva
