/*
 * Keeps keys strictly ascending by time, which lets both insertion and evaluation find their place
 * by binary search.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  // The sort is stable, so among keys with equal times the first one given is kept.
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  for (const Keyframe& k : keys)
    if (m_Keys.empty() || m_Keys.back().time != k.time) m_Keys.push_back(k);
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto it = std::lower_bound(m_Keys.begin(), m_Keys.end(), key, EarlierKey);
  if (it != m_Keys.end() && it->time == key.time) return -1;
  const auto index = it - m_Keys.begin();
  m_Keys.insert(it, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0.0f;
  if (!(time > m_Keys.front().time)) return m_Keys.front().value;  // also NaN
  // Past this test a key lies on each side of time, so next and next - 1 are valid.
  if (time >= m_Keys.back().time) return m_Keys.back().value;
  // First key after `time`; the segment runs from the key before it.
  const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, hence the factor dt. For keys (0, 0) and (2, 10) with
  // flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
