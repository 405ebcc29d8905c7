#pragma once
// Replacing not-a-number and infinite values with a default.

#include <cmath>

namespace Fenlow {

namespace DoubleExtensions {
// self when finite, else defaultValue.
inline double ValueOrDefault(double self, double defaultValue) { return std::isfinite(self) ? self : defaultValue; }
}  // namespace DoubleExtensions

namespace FloatExtensions {
// self when finite, else defaultValue.
inline float ValueOrDefault(float self, float defaultValue) { return std::isfinite(self) ? self : defaultValue; }
}  // namespace FloatExtensions

}  // namespace Fenlow
