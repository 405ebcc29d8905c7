// Pictures of the start scene from its shipped template and art: the caution before the
// closing date and the closed caution from it on, at the three screen shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

// Runs once per screen shape; the parameter gives both the canvas size and the suffix of the
// picture names.
class StartupPictureTest : public Testing::ControlsTest, public ::testing::WithParamInterface<Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The art and the template folder are set up before the test body instantiates the template
    // that uses them.
    Testing::CopyArt(std::filesystem::path(LUMEVA_BOOT_BUILT) / "UI" / "Boot", "UI/Boot", ".png");
    Testing::UseTemplateFolder(LUMEVA_BOOT_BUILT);
    screen = MakeCanvas("Screen", 10);
    Testing::FitScreen(screen, GetParam());
  }
  // Joins picture and screen name, so a screen named "wide" would give "startup_caution_wide" and
  // each shape has its own picture.
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_BOOT_TESTDATA, LUMEVA_BOOT_ACTUAL}, name);
  }
  Engine::Canvas* screen = nullptr;
};

TEST_P(StartupPictureTest, CautionAndClosedCaution) {
  Engine::SceneObject* scene = Engine::SceneTemplate::Load("UI/Boot/StartupScene")->Instantiate(screen->transform());
  Engine::SceneObject* caution = scene->transform()->Find("Caution")->sceneObject();
  Engine::SceneObject* closed = scene->transform()->Find("ClosedCaution")->sceneObject();
  caution->SetActive(true);
  // Frames must run after each change of the active object, or the picture would still show the
  // earlier state.
  Frames();
  EXPECT_TRUE(Matches(Name("startup_caution"), Testing::DrawnFrame()));
  // Hidden first so that the second picture shows the closed caution alone. A mismatch above does
  // not stop the test, so both pictures are compared in one run.
  caution->SetActive(false);
  closed->SetActive(true);
  Frames();
  EXPECT_TRUE(Matches(Name("startup_closed_caution"), Testing::DrawnFrame()));
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
