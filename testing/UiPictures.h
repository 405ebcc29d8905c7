#pragma once
// Test support of UI picture tests: the three screen shapes, a screen canvas scaled from
// 1920 x 1080, art copied under the resources, templates read from a folder, and the frame
// just drawn through the software rasterizer. Header-only over the engine; the test program
// links the engine modules it uses.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"

namespace Testing {

struct ScreenSize {
  const char* name;
  int width, height;
};

// 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080 (19.5:9).
inline auto UiPictureScreens() {
  return ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                           ScreenSize{"tall_2340x1080", 2340, 1080});
}
// Test names of the shapes: Wide, FourThree, Tall.
inline std::string ScreenShapeName(std::string_view size) {
  return size.starts_with("4x3") ? "FourThree" : size.starts_with("t") ? "Tall" : "Wide";
}
inline std::string UiPictureScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return ScreenShapeName(info.param.name);
}

// Sets the screen to `size` and scales `canvas` from 1920 x 1080, expanding.
inline void FitScreen(Engine::Canvas* canvas, ScreenSize size) {
  Engine::Screen::SetResolution(size.width, size.height);
  auto* scaler = canvas->sceneObject()->AddComponent<Engine::CanvasScaler>();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1920, 1080});
  scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
}

// An object filling `parent`.
inline Engine::SceneObject* StretchedUI(const char* name, Engine::Transform* parent) {
  auto* o = Engine::SceneObject::CreateUI(name);
  o->transform()->SetParent(parent, false);
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  return o;
}
// A plain background of `color` filling `parent`.
inline Engine::SceneObject* AddBackground(Engine::Transform* parent, Engine::Color color) {
  auto* bg = StretchedUI("Background", parent);
  bg->AddComponent<Engine::Image>()->setColor(color);
  return bg;
}

// Copies the files of `from` under the resources folder at `to` (relative), replacing older
// copies: all of it with subfolders, or with `extension` only that folder's files of it (with
// ".png" also its sprite-atlas and material descriptions).
inline void CopyArt(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view extension = {}) {
  namespace fs = std::filesystem;
  const fs::path target = fs::path(Engine::Application::resourcesPath()) / to;
  fs::create_directories(target);
  if (extension.empty()) {
    fs::copy(from, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return;
  }
  // Pictures come with the atlas descriptions that cut sprites from them and the materials
  // that name them.
  const bool pictures = extension == ".png";
  for (const auto& f : fs::directory_iterator(from))
    if (f.path().extension() == extension ||
        (pictures && (f.path().extension() == ".spriteatlas" || f.path().extension() == ".mat")))
      fs::copy_file(f.path(), target / f.path().filename(), fs::copy_options::overwrite_existing);
}

// The character image icons' art from the built content `built`: the lane card icons' atlas of
// frames and backgrounds, the gacha's rarity badges and the rarity table naming them.
inline void CopyCharaIconArt(const std::filesystem::path& built) {
  CopyArt(built / "UI/Live", "UI/Live", ".png");
  CopyArt(built / "UI/Gacha", "UI/Gacha", ".png");
  CopyArt(built / "UI/Nodes/Tables", "UI/Nodes/Tables", ".json");
}

// Templates read from `<folder>/<path>.json`.
inline void UseTemplateFolder(const std::filesystem::path& folder) {
  Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(folder));
}

// The frame just drawn, rasterized at the screen's size.
inline Engine::Texture2D* DrawnFrame() {
  Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
  Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
  return rt->ToTexture2D();
}

}  // namespace Testing
