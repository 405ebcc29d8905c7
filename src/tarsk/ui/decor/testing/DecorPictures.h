#pragma once
// Test support for pictures of the decorations: the built templates and art of UI/Decor, a
// screen canvas scaled from 1920 x 1080 at the three screen shapes, and the drawn frame.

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
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace Testing {

struct ScreenSize {
  const char* name;
  int width, height;
};

inline auto DecorScreens() {
  return ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                           ScreenSize{"tall_2340x1080", 2340, 1080});
}
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& info) { return info.param.name; }

class DecorPictureTest : public ControlsTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path built = fs::path(LUMEVA_DECOR_BUILT) / "UI" / "Decor";
    const fs::path art = fs::path(Engine::Application::resourcesPath()) / "UI" / "Decor";
    fs::create_directories(art);
    for (const auto& f : fs::directory_iterator(built))
      if (f.path().extension() == ".png") fs::copy_file(f.path(), art / f.path().filename(), fs::copy_options::overwrite_existing);
    Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
      std::ifstream in(std::filesystem::path(LUMEVA_DECOR_BUILT) / (path + ".json"), std::ios::binary);
      if (!in) return std::nullopt;
      return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    screen = MakeCanvas("Screen", 10);
    auto* scaler = screen->sceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1920, 1080});
    scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  }
  Engine::SceneObject* Make(const char* path) { return Engine::SceneTemplate::Load(path)->Instantiate(screen->transform()); }
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  static Engine::Texture2D* Drawn() {
    Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
    return rt->ToTexture2D();
  }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_DECOR_TESTDATA, LUMEVA_DECOR_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
};

}  // namespace Testing
