#include "fenlow/tween/TweenNumbers.h"

#include <cmath>
#include <limits>

namespace Fenlow {

void TweenInteger::UpdateValue(float progress) {
  const float value = std::floor((1.0f - progress) * static_cast<float>(m_From) + progress * static_cast<float>(m_To));
  // 2^31 as a float: the first value above the int range.
  constexpr float kLimit = 2147483648.0f;
  if (std::isnan(value)) {
    m_Value = 0;
  } else if (value >= kLimit) {
    m_Value = std::numeric_limits<std::int32_t>::max();
  } else if (value < -kLimit) {
    m_Value = std::numeric_limits<std::int32_t>::min();
  } else {
    m_Value = static_cast<std::int32_t>(value);
  }
}

}  // namespace Fenlow
