#pragma once
// Test support for pictures of the decorations: the built templates and art of UI/Decor, a
// screen canvas scaled from 1920 x 1080 at the three screen shapes, and the drawn frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace Testing {

class DecorPictureTest : public ControlsTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    CopyArt(std::filesystem::path(LUMEVA_DECOR_BUILT) / "UI" / "Decor", "UI/Decor", ".png");
    UseTemplateFolder(LUMEVA_DECOR_BUILT);
    screen = MakeCanvas("Screen", 10);
    FitScreen(screen, GetParam());
  }
  Engine::SceneObject* Make(const char* path) { return Engine::SceneTemplate::Load(path)->Instantiate(screen->transform()); }
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  static Engine::Texture2D* Drawn() { return DrawnFrame(); }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_DECOR_TESTDATA, LUMEVA_DECOR_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
};

}  // namespace Testing
