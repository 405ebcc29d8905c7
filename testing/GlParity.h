#pragma once
// The GL backend against the rasterizer on a real frame: a draw list drawn off screen through
// GL (Mesa's software GL on EGL where there is no GPU) must give the rasterizer's pixels
// within the backends' tolerance. No GL context is a failure, not a skip.

#include <gtest/gtest.h>

#include "PictureTesting.h"

namespace Engine {
class DrawList;
}

namespace Testing {

// Two backends differ by a few steps where GL filters textures in fixed point, and on the
// pixels next to an edge that lies within GL's sub-pixel step (1/256 pixel) of their centres:
// a channel may be off by 8. A missing layer, mask or blur moves far more pixels than the
// thousandth allowed.
inline constexpr PictureTolerance kBackendTolerance{8, 1};

::testing::AssertionResult GlDrawsAsTheRasterizer(const Engine::DrawList& list);

}  // namespace Testing
