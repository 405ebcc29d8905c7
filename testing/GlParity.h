#pragma once
// The GL backend against the rasterizer on a real frame: a draw list drawn off screen through
// GL (Mesa's software GL on EGL where there is no GPU) must give the rasterizer's pixels
// within the picture tolerance. No GL context is a failure, not a skip.

#include <gtest/gtest.h>

namespace Engine {
class DrawList;
}

namespace Testing {

::testing::AssertionResult GlDrawsAsTheRasterizer(const Engine::DrawList& list);

}  // namespace Testing
