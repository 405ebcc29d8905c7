#pragma once
// Test support of the UI picture tests: a screen of the asked size with a pale background and
// a few cards behind, the shipped templates and art of the build, the dialog canvas of the
// shipped template, and the comparison with the module's stored pictures. The test target
// defines LUMEVA_UI_ART, LUMEVA_UI_BUILT, LUMEVA_UI_TESTDATA and LUMEVA_UI_ACTUAL.

#include <gtest/gtest.h>

#include <string>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace Testing {

class UiPictureTest : public DialogTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Link the registrations of the components the templates name.
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    CopyArt(LUMEVA_UI_ART, "UI/Art");
    UseTemplateFolder(LUMEVA_UI_BUILT);
    screen = MakeCanvas("Screen", 20);
    FitScreen(screen, GetParam());
    // A pale screen behind, with a few cards, so the dimmed backdrop shows.
    auto* bg = AddBackground(screen->transform(), Engine::Color(0.97f, 0.91f, 0.94f, 1));
    for (int i = 0; i < 3; ++i) {
      auto* card = Engine::SceneObject::CreateUI("Card");
      card->transform()->SetParent(bg->transform(), false);
      Rt(card->transform())->setSizeDelta({420, 560});
      Rt(card->transform())->setAnchoredPosition({-480.0f + 480.0f * static_cast<float>(i), 0});
      card->AddComponent<Engine::Image>()->setColor(Engine::Color(0.55f + 0.15f * static_cast<float>(i), 0.62f, 0.9f, 1));
    }
  }
  // The dialog canvas of the shipped template, above the screen.
  Engine::Transform* Root() {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    return Tarsk::UIController::Instance()->MainCanvas()->transform();
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }

  static Engine::Texture2D* Drawn() { return DrawnFrame(); }

  // Compares with testdata/NAME.png (a channel off by more than 3 on at most 0.1% of the
  // pixels); a mismatch writes the drawn picture under the build's "actual" folder and
  // LUMEVA_UPDATE_PICTURES=1 stores it instead.
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
};

}  // namespace Testing
