#pragma once
// A case of placing a background movie for a screen shape, and its check on the movie's
// rectangle, the blur band and the canvas scaler.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasScaler.h"

namespace Testing {

struct PlacingCase {
  const char* label;
  int width, height;
  std::uint32_t movie;
  float movieX;
  bool blur;
  float blurX;
  Engine::CanvasScaler::ScreenMatchMode match;
};

inline void ExpectPlaced(const PlacingCase& c, Engine::RectTransform* movie, Engine::RectTransform* blur,
                         Engine::CanvasScaler* scaler) {
  EXPECT_FLOAT_EQ(movie->anchoredPosition().x, c.movieX);
  EXPECT_EQ(blur->sceneObject()->activeSelf(), c.blur);
  if (c.blur) {
    EXPECT_FLOAT_EQ(blur->anchoredPosition().x, c.blurX);
  }
  EXPECT_EQ(scaler->screenMatchMode(), c.match);
}

inline std::string PlacingName(const ::testing::TestParamInfo<PlacingCase>& info) { return info.param.label; }

}  // namespace Testing
