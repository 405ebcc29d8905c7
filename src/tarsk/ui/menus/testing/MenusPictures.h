#pragma once
// Test support of the menus' picture tests: a screen canvas scaled from 1920 x 1080 over a
// plain background, and the comparison with the module's stored pictures (the test target
// defines LUMEVA_MENUS_TESTDATA and LUMEVA_MENUS_ACTUAL).

#include <gtest/gtest.h>

#include <string>

#include "PictureTesting.h"
#include "UiPictures.h"

namespace Testing {

// Sets the screen size and scales `canvas` from the reference size; a full-screen
// background of `background` goes under it first.
inline Engine::SceneObject* MakeMenusScreen(Engine::Canvas* canvas, ScreenSize size, Engine::Color background) {
  FitScreen(canvas, size);
  return AddBackground(canvas->transform(), background);
}

// The frame just drawn against testdata/NAME_SCREEN.png.
inline ::testing::AssertionResult MatchesMenusPicture(const std::string& name, ScreenSize size) {
  return ::Testing::ExpectPictureMatches(*DrawnFrame(), {LUMEVA_MENUS_TESTDATA, LUMEVA_MENUS_ACTUAL}, name + "_" + size.name);
}

}  // namespace Testing
