#pragma once
// Test support of the menus' picture tests: the three screen shapes, a screen canvas scaled
// from 1920 x 1080, the drawn frame, and the comparison with the module's stored pictures
// (the test target defines LUMEVA_MENUS_TESTDATA and LUMEVA_MENUS_ACTUAL).

#include <gtest/gtest.h>

#include <string>

#include "PictureTesting.h"
#include "engine/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"

namespace Testing {

struct MenusScreenSize {
  const char* name;
  int width, height;
};

inline auto MenusScreenSizes() {
  return ::testing::Values(MenusScreenSize{"1920x1080", 1920, 1080}, MenusScreenSize{"4x3_1440x1080", 1440, 1080},
                           MenusScreenSize{"tall_2340x1080", 2340, 1080});
}

inline std::string MenusScreenName(const ::testing::TestParamInfo<MenusScreenSize>& info) { return info.param.name; }

// Sets the screen size and scales `canvas` from the reference size; a full-screen
// background of `background` goes under it first.
inline Engine::SceneObject* MakeMenusScreen(Engine::Canvas* canvas, MenusScreenSize size, Engine::Color background) {
  Engine::Screen::SetResolution(size.width, size.height);
  auto* scaler = canvas->sceneObject()->AddComponent<Engine::CanvasScaler>();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1920, 1080});
  scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  auto* bg = Engine::SceneObject::CreateUI("Background");
  bg->transform()->SetParent(canvas->transform(), false);
  auto* rt = static_cast<Engine::RectTransform*>(bg->transform());
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  bg->AddComponent<Engine::Image>()->setColor(background);
  return bg;
}

// The frame just drawn against testdata/NAME_SCREEN.png.
inline ::testing::AssertionResult MatchesMenusPicture(const std::string& name, MenusScreenSize size) {
  Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
  Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
  return ::Testing::ExpectPictureMatches(*rt->ToTexture2D(), {LUMEVA_MENUS_TESTDATA, LUMEVA_MENUS_ACTUAL},
                                         name + "_" + size.name);
}

}  // namespace Testing
