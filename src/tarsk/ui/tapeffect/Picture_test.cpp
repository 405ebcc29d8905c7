// Five tap effects at once from the shipped template and art: five bursts where fingers came
// down and trails behind three moving fingers, drawn by the effect camera over a screen.
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/ui/Image.h"
#include "tarsk/ui/decor/testing/DecorPictures.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace {

using Engine::InputEvent;

class TapEffectPictureTest : public Testing::DecorPictureTest {
 protected:
  // The screen's canvas drawn by a camera below the effect camera, as the shell's canvases are.
  void UseScreenCamera() {
    auto* o = Engine::SceneObject::Create("MainCamera");
    o->transform()->setPosition({0, 0, -10});
    auto* camera = o->AddComponent<Engine::Camera>();
    camera->setOrthographic(true);
    camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->setCullingMask(1 << 5);  // UI
    screen->setRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    screen->setWorldCamera(camera);
    screen->sceneObject()->setLayer(5);
    auto* bg = Testing::StretchedUI("Background", screen->transform());
    bg->setLayer(5);
    bg->AddComponent<Engine::Image>()->setSprite(
        static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), "UI/Decor/home_background")));
  }
};

TEST_P(TapEffectPictureTest, FiveEffectsAtOnce) {
  UseScreenCamera();
  Engine::SceneTemplate::Load("UI/Decor/TapEffectManager")->Instantiate(nullptr);
  Frames();
  const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  const Engine::Vector2 at[5] = {{0.18f * w, 0.30f * h}, {0.36f * w, 0.70f * h}, {0.52f * w, 0.40f * h},
                                 {0.70f * w, 0.72f * h}, {0.84f * w, 0.28f * h}};
  std::vector<InputEvent> down, move;
  for (int i = 0; i < 5; ++i) down.push_back({InputEvent::Type::TouchDown, i + 1, at[i]});
  for (int i = 0; i < 3; ++i) move.push_back({InputEvent::Type::TouchMove, i + 1, at[i] + Engine::Vector2{90, -110}});
  Step(down);
  Step(move);
  ASSERT_EQ(Tarsk::TapEffectManager::Instance()->List().size(), 5u);
  EXPECT_TRUE(Matches(Name("tap_effects"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TapEffectPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
