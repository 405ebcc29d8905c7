#pragma once
// Test support of the UI picture tests: a screen of the asked size with a pale background and
// a few cards behind, the shipped templates and art of the build, the dialog canvas of the
// shipped template, and the comparison with the module's stored pictures. The test target
// defines LUMEVA_UI_ART, LUMEVA_UI_BUILT, LUMEVA_UI_TESTDATA and LUMEVA_UI_ACTUAL.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "PictureTesting.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace Testing {

namespace fs = std::filesystem;

struct ScreenSize {
  const char* name;
  int width, height;
};

class UiPictureTest : public DialogTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Link the registrations of the components the templates name.
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    const fs::path art = fs::path(Engine::Application::resourcesPath()) / "UI" / "Art";
    fs::create_directories(art);
    for (const auto& f : fs::directory_iterator(LUMEVA_UI_ART)) fs::copy_file(f.path(), art / f.path().filename());
    Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
      std::ifstream in(fs::path(LUMEVA_UI_BUILT) / (path + ".json"), std::ios::binary);
      if (!in) return std::nullopt;
      return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
    const ScreenSize size = GetParam();
    Engine::Screen::SetResolution(size.width, size.height);
    screen = MakeCanvas("Screen", 20);
    auto* scaler = screen->sceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1920, 1080});
    scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    // A pale screen behind, with a few cards, so the dimmed backdrop shows.
    auto* bg = Engine::SceneObject::CreateUI("Background");
    bg->transform()->SetParent(screen->transform(), false);
    auto* bgRt = Rt(bg->transform());
    bgRt->setAnchorMin({0, 0});
    bgRt->setAnchorMax({1, 1});
    bgRt->setSizeDelta({0, 0});
    bg->AddComponent<Engine::Image>()->setColor(Engine::Color(0.97f, 0.91f, 0.94f, 1));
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

  static Engine::Texture2D* Drawn() {
    Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
    return rt->ToTexture2D();
  }

  // Compares with testdata/NAME.png (a channel off by more than 3 on at most 0.1% of the
  // pixels); a mismatch writes the drawn picture under the build's "actual" folder and
  // LUMEVA_UPDATE_PICTURES=1 stores it instead.
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
};

// 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080 (19.5:9).
inline auto UiPictureScreens() {
  return ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                           ScreenSize{"tall_2340x1080", 2340, 1080});
}
inline std::string UiPictureScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
  const std::string name = info.param.name;
  return name.rfind("4x3_", 0) == 0 ? "FourThree" : name[0] == 't' ? "Tall" : "Wide";
}

}  // namespace Testing
