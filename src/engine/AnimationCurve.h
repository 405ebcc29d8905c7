#pragma once
// Animation curves: keys of time, value and tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys. Before the first key the curve holds the first
// value, after the last key the last value. An infinite tangent makes a step: the segment
// holds the value of its first key.

#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; a key at the time of an earlier one is dropped.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

  const std::vector<Keyframe>& keys() const { return m_Keys; }
  int length() const { return static_cast<int>(m_Keys.size()); }
  // Inserts in time order; returns the key's index, or -1 when a key exists at that time.
  int AddKey(Keyframe key);
  // The value at `time`; 0 for a curve without keys. Allocates nothing.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
