#pragma once
// Play and stop options of the sound manager (values, copied on every hand-over) and the
// sound-effect channels. Fade lengths are milliseconds.

#include <cstdint>

namespace Tarsk::SoundOptions {

enum class LoopOption : std::int32_t { None = 0, ForceLoop = 1 };

struct PlayOption {
  bool isLoop = false;
  bool isOverlap = false;
  bool isCrossFade = false;
  std::int32_t fadeInSec = 0;
  std::int32_t fadeOutSec = 0;
  std::int64_t startTime = 0;
  LoopOption loopOption = LoopOption::None;
  std::int32_t channelIdx = 0;

  PlayOption Clone() const { return *this; }
  friend bool operator==(const PlayOption&, const PlayOption&) = default;
};

struct StopOption {
  std::int32_t fadeOutSec = 0;
};

struct SeChannel {
  static constexpr std::int32_t General = 0;
  static constexpr std::int32_t Live = 1;
  static constexpr std::int32_t LiveTap = 2;
};

}  // namespace Tarsk::SoundOptions
