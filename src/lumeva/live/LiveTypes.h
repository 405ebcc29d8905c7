#pragma once
// Live-wide counts and the kinds of run-time notes.

#include <cstdint>

namespace Lumeva::Scenes::Live {

struct LiveConst {
  static constexpr int PositionCount = 5;
  static constexpr int LaneCount = 9;
  static constexpr int PointerCount = 10;
  static constexpr int SkillCount = 9;
  static constexpr int SkillMessageCount = 3;
  static constexpr int VoltageLevelCount = 5;
  static constexpr int InputResultTypeCount = 6;
  static constexpr int ScoreRankCount = 5;
};

enum class MarkerType : std::int32_t { None = 0, Tap = 1, Flick = 2, Skill = 3 };

// The kind of a touch event on a marker.
enum class InputType : std::int32_t { None = 0, Tap = 1, Flick = 2, Released = 3, Press = 4 };

constexpr bool IsTap(InputType t) { return t == InputType::Tap; }
constexpr bool IsFlick(InputType t) { return t == InputType::Flick; }
constexpr bool IsReleased(InputType t) { return t == InputType::Released; }
constexpr bool IsPress(InputType t) { return t == InputType::Press; }

}  // namespace Lumeva::Scenes::Live
