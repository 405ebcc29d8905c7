#pragma once
// What the live reads of the song being played: its position, whether it has ended, and its
// length. The sound controller serves it from the audio output; tests use a scripted fake.

namespace Lumeva::Scenes::Live {

class ISongClock {
 public:
  virtual ~ISongClock() = default;
  // Playback position in seconds; may read 0 (or less) before output begins.
  virtual float PositionSeconds() const = 0;
  virtual bool IsEnded() const = 0;
  // Total length in seconds; not finite when the song failed to load.
  virtual float LengthSeconds() const = 0;
};

}  // namespace Lumeva::Scenes::Live
