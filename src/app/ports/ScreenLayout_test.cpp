// Every screen template lays out by its reference resolution at the window sizes a player
// meets (the default window, the design size, a tall phone and a 4:3 tablet) and after the
// window is resized while the screen is shown: its root canvas scales with the screen, and
// every button that can be seen lies inside the safe area. Linked as the client links its
// components, so each template is built with its real components.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ports/testing/ShippedTemplates.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "tarsk/screen/SafeArea.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {1440, 1080}};

Engine::Rect Span(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }

std::string PathOf(const Engine::Transform* t) {
  std::string path = t->name();
  for (const Engine::Transform* p = t->parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::string Name(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// The part of `rect`'s world rectangle that its masks let through, in screen pixels (empty
// when nothing of it can be seen).
Engine::Rect VisibleScreenRect(Engine::RectTransform* rect, Engine::Canvas* root) {
  auto screenRect = [root](Engine::RectTransform* r) {
    Engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    const Engine::Vector2 a = root->WorldToScreenPoint(corners[0]), b = root->WorldToScreenPoint(corners[2]);
    return Span(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  };
  Engine::Rect visible = screenRect(rect);
  for (Engine::Transform* t = rect->parent(); t != nullptr; t = t->parent()) {
    auto* mask = t->sceneObject()->GetComponent<Engine::RectMask2D>();
    if (mask == nullptr || !mask->isActiveAndEnabled()) continue;
    const Engine::Rect m = screenRect(mask->rectTransform());
    const float x0 = std::max(visible.xMin(), m.xMin()), y0 = std::max(visible.yMin(), m.yMin());
    const float x1 = std::min(visible.xMax(), m.xMax()), y1 = std::min(visible.yMax(), m.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    visible = Span(x0, y0, x1, y1);
  }
  return visible;
}

class ScreenLayoutTest : public Testing::ShippedTemplatesTest {
 protected:
  void TearDown() override {
    Engine::Screen::SetResolution(1920, 1080);
    ShippedTemplatesTest::TearDown();
  }

  // The root canvas follows the screen by its scaler, and no seen button leaves the safe area.
  void ExpectLaidOut(Engine::SceneObject* root, const std::string& where) {
    auto* canvas = root->GetComponent<Engine::Canvas>();
    auto* scaler = root->GetComponent<Engine::CanvasScaler>();
    ASSERT_NE(canvas, nullptr) << where << ": the root has no canvas";
    ASSERT_NE(scaler, nullptr) << where << ": the root canvas has no scaler";
    EXPECT_EQ(scaler->uiScaleMode(), Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) << where;
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    EXPECT_NEAR(canvas->scaleFactor(), scaler->ComputeScaleFactor(screen, Engine::Screen::dpi()), 1e-4f) << where;
    const Engine::Rect safe = Engine::Screen::safeArea();
    // Two pixels at the design size: the clear rim of a button's art may touch the edge.
    const float kSlack = 2.0f * canvas->scaleFactor() + 0.01f;
    for (Tarsk::ButtonEvent* button : root->GetComponentsInChildren<Tarsk::ButtonEvent>()) {
      if (!button->isActiveAndEnabled()) continue;
      auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
      if (rect == nullptr) continue;
      const Engine::Rect r = VisibleScreenRect(rect, canvas);
      if (r.width <= 0 || r.height <= 0) continue;
      EXPECT_TRUE(r.xMin() >= safe.xMin() - kSlack && r.yMin() >= safe.yMin() - kSlack && r.xMax() <= safe.xMax() + kSlack &&
                  r.yMax() <= safe.yMax() + kSlack)
          << where << ": the button " << PathOf(button->transform()) << " lies at (" << r.xMin() << ", " << r.yMin()
          << ")-(" << r.xMax() << ", " << r.yMax() << "), outside the safe area (" << safe.xMin() << ", " << safe.yMin()
          << ")-(" << safe.xMax() << ", " << safe.yMax() << ")";
    }
  }
};

TEST_F(ScreenLayoutTest, EveryScreenScalesWithTheWindowAndKeepsItsButtonsInTheSafeArea) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(LUMEVA_SCENE_TEMPLATES))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  ASSERT_GT(names.size(), 60u);  // every screen of the client, not a stray few
  for (const std::string& name : names) {
    Engine::SceneTemplate* t = nullptr;
    try {
      t = Engine::SceneTemplate::Load(name);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << " cannot be built: " << e.what();
      continue;
    }
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
      const Size size = kSizes[i], next = kSizes[(i + 1) % std::size(kSizes)];
      Engine::Screen::SetResolution(size.width, size.height);
      Engine::SceneObject* root = nullptr;
      try {
        root = t->Instantiate();
      } catch (const std::exception& e) {
        ADD_FAILURE() << name << " cannot be built: " << e.what();
        break;
      }
      Frames(2);
      // A placeholder scene draws nothing: no canvas, no children.
      if (root->GetComponent<Engine::Canvas>() == nullptr && root->transform()->childCount() == 0) {
        Engine::Object::DestroyImmediate(root);
        continue;
      }
      // A screen that waits hidden until it is called for (the loading screens) is shown.
      if (!root->activeSelf()) {
        root->SetActive(true);
        Frames(1);
      }
      ExpectLaidOut(root, name + " at " + Name(size));
      // Resized while shown.
      Engine::Screen::SetResolution(next.width, next.height);
      Frames(1);
      ExpectLaidOut(root, name + " at " + Name(size) + ", resized to " + Name(next));
      Engine::Object::DestroyImmediate(root);
      Frames(1);
    }
  }
}

// On a phone with a notch at either side the screens' content fits into the safe area: every
// button under a screen's safe-area container lies inside it (the backdrops, dialogs and web
// views keep the whole screen).
TEST_F(ScreenLayoutTest, TheScreensContentFitsANotchedSafeArea) {
  constexpr int kWidth = 2340, kHeight = 1080, kNotch = 132;
  Engine::Screen::SetResolution(kWidth, kHeight);
  Engine::Screen::SetSafeArea({kNotch, 0, kWidth - 2 * kNotch, kHeight});
  const Engine::Rect safe = Engine::Screen::safeArea();
  int fitted = 0;
  for (const auto& entry : fs::directory_iterator(LUMEVA_SCENE_TEMPLATES)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    Engine::SceneObject* root = nullptr;
    try {
      root = Engine::SceneTemplate::Load(name)->Instantiate();
    } catch (const std::exception&) {
      continue;  // the test above reports it
    }
    root->SetActive(true);
    Frames(2);
    auto* canvas = root->GetComponent<Engine::Canvas>();
    const auto areas = root->GetComponentsInChildren<Tarsk::SafeArea>(true);
    fitted += areas.empty() || canvas == nullptr ? 0 : 1;
    for (Tarsk::SafeArea* area : areas) {
      if (canvas == nullptr || !area->isActiveAndEnabled()) continue;
      const float kSlack = 2.0f * canvas->scaleFactor() + 0.01f;
      for (Tarsk::ButtonEvent* button : area->sceneObject()->GetComponentsInChildren<Tarsk::ButtonEvent>()) {
        if (!button->isActiveAndEnabled()) continue;
        auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
        if (rect == nullptr) continue;
        const Engine::Rect r = VisibleScreenRect(rect, canvas);
        if (r.width <= 0 || r.height <= 0) continue;
        EXPECT_TRUE(r.xMin() >= safe.xMin() - kSlack && r.xMax() <= safe.xMax() + kSlack)
            << name << ": the button " << PathOf(button->transform()) << " lies at x " << r.xMin() << "-" << r.xMax()
            << ", beside the notch (the safe area is " << safe.xMin() << "-" << safe.xMax() << ")";
      }
    }
    Engine::Object::DestroyImmediate(root);
    Frames(1);
  }
  Engine::Screen::SetSafeArea({0, 0, kWidth, kHeight});
  // The main screens carry one: the home, the title, the card detail, the gacha and more.
  EXPECT_GT(fitted, 30);
}

}  // namespace
