#include "engine/render/StarFilters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::StarFilters {
namespace {

// One step the way the passes are written: four taps `reach` pixels apart along (dx, dy),
// weighed a ^ (reach i) and normalised; taps outside count as black.
void Step(const Plane& src, Plane& dst, int dx, int dy, int reach, float a) {
  float w[4], norm = 0;
  for (int i = 0; i < 4; ++i) norm += (w[i] = std::pow(a, static_cast<float>(reach * i)));
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgb s;
      for (int i = 0; i < 4; ++i) {
        const int ox = x + dx * reach * i, oy = y + dy * reach * i;
        if (ox < 0 || oy < 0 || ox >= src.w || oy >= src.h) continue;
        const Rgb& v = src.px[static_cast<std::size_t>(oy) * src.w + ox];
        s.r += v.r * w[i] / norm, s.g += v.g * w[i] / norm, s.b += v.b * w[i] / norm;
      }
      dst.px[static_cast<std::size_t>(y) * dst.w + x] = s;
    }
}

// The sweep gives what the steps give one after another (taps 1, 4, 16, 64 apart), for each
// diagonal and for one to four steps.
TEST(StarFilters, TheDiagonalSweepIsTheStepsComposed) {
  Plane src;
  src.Resize(300, 90);
  for (std::size_t i = 0; i < src.px.size(); ++i)
    if (i % 97 == 0 || i % 389 == 3) src.px[i] = {1.0f, 0.5f, static_cast<float>(i % 7) / 7.0f};
  constexpr int kDirections[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const auto& d : kDirections) {
    for (int steps = 1; steps <= 4; ++steps) {
      SCOPED_TRACE(std::to_string(d[0]) + "," + std::to_string(d[1]) + " steps " + std::to_string(steps));
      Plane a = src, b;
      b.Resize(src.w, src.h);
      int reach = 1, length = 1;
      for (int s = 0; s < steps; ++s, reach *= 4) {
        Step(a, b, d[0], d[1], reach, 0.9f);
        std::swap(a, b);
        length *= 4;
      }
      Plane swept;
      swept.Resize(src.w, src.h);
      DiagonalStreak(src, swept, d[0], d[1], length, 0.9f);
      float worst = 0;
      for (std::size_t i = 0; i < src.px.size(); ++i) {
        worst = std::max(worst, std::fabs(swept.px[i].r - a.px[i].r));
        worst = std::max(worst, std::fabs(swept.px[i].b - a.px[i].b));
      }
      EXPECT_LT(worst, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace Engine::StarFilters
