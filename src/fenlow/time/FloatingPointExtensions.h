#pragma once
// Replacing not-a-number and infinite values with a default.
//
// The tap effects use the float form for touch points the camera cannot place; no client
// code calls the double form.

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
