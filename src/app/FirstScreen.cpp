#include "app/FirstScreen.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace App {

namespace {
Engine::Ref<Engine::Image> s_bar;

Engine::RectTransform* Child(Engine::Transform* parent, const char* name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 sizeDelta) {
  Engine::SceneObject* o = Engine::SceneObject::CreateUI(name);
  o->transform()->SetParent(parent, false);
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  rt->setAnchorMin(anchorMin);
  rt->setAnchorMax(anchorMax);
  rt->setSizeDelta(sizeDelta);
  return rt;
}

// A 24 x 24 frame: a light 6-pixel border with rounded corners around a dark centre.
Engine::Sprite* FrameSprite() {
  Engine::Texture2D* t = Engine::Texture2D::Create(24, 24);
  t->setName("frame");
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const int dx = x < 6 ? 6 - x : (x > 17 ? x - 17 : 0), dy = y < 6 ? 6 - y : (y > 17 ? y - 17 : 0);
      if (dx * dx + dy * dy > 36) continue;
      const bool edge = x < 4 || x > 19 || y < 4 || y > 19;
      t->SetPixel32(x, y, edge ? Engine::Color32{236, 180, 214, 255} : Engine::Color32{40, 28, 64, 235});
    }
  t->Apply();
  Engine::Sprite* s = Engine::Sprite::Create(t, {0, 0, 24, 24}, {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8});
  s->setName("frame");
  return s;
}
}  // namespace

void FirstScreen::Build() {
  using namespace Engine;
  SceneObject* root = SceneObject::CreateUI("FirstScreen");
  root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1920, 1080});
  scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);

  RectTransform* bg = Child(root->transform(), "Background", {0, 0}, {1, 1}, {0, 0});
  bg->sceneObject()->AddComponent<Image>()->setColor({0.16f, 0.11f, 0.27f, 1});
  RectTransform* band = Child(root->transform(), "Band", {0, 0.35f}, {1, 0.65f}, {0, 0});
  band->sceneObject()->AddComponent<Image>()->setColor({0.93f, 0.45f, 0.66f, 0.35f});

  RectTransform* panel = Child(root->transform(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 260});
  Image* frame = panel->sceneObject()->AddComponent<Image>();
  frame->setSprite(FrameSprite());
  frame->setType(Image::Type::Sliced);

  RectTransform* track = Child(panel, "Track", {0.1f, 0.35f}, {0.9f, 0.65f}, {0, 0});
  track->sceneObject()->AddComponent<Image>()->setColor({0.1f, 0.07f, 0.18f, 1});
  RectTransform* fill = Child(track, "Fill", {0, 0}, {1, 1}, {-8, -8});
  Texture2D* white = Texture2D::Create(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) white->SetPixel32(x, y, {255, 255, 255, 255});
  white->Apply();
  Image* bar = fill->sceneObject()->AddComponent<Image>();
  bar->setSprite(Sprite::Create(white, {0, 0, 4, 4}));
  bar->setColor({0.55f, 0.85f, 1.0f, 1});
  bar->setType(Image::Type::Filled);
  bar->setFillMethod(Image::FillMethod::Horizontal);
  bar->setFillAmount(0.05f);
  s_bar = bar;
}

void FirstScreen::SetProgress(float progress) {
  if (Engine::Image* bar = s_bar.Get()) bar->setFillAmount(progress);
}

}  // namespace App
