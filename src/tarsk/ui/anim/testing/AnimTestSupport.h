#pragma once
// Test support of the anim module: a base fixture, templates of the anim content folder read
// by name, picture comparison and small scene builders.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "EngineFixture.h"
#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Delegate.h"

namespace Testing {

// The engine fixture with the routine and coroutine managers the anim components run on.
class AnimTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
  }
  // A callback that counts its calls in `n`.
  static System::Action<> Count(int& n) {
    return [&n] { ++n; };
  }
};

inline void UseAnimTemplates() {
  // Links the image component's registration into the test program.
  [[maybe_unused]] volatile auto keepImage = &Engine::Image::setFillMethod;
  UseTemplateFolder(LUMEVA_ANIM_TEMPLATES);
}

// Compares `actual` with LUMEVA_ANIM_TESTDATA/NAME.png (no channel off by more than 3 on all
// but 0.1% of the pixels). A mismatch writes the drawn picture to LUMEVA_ANIM_ACTUAL;
// LUMEVA_UPDATE_PICTURES=1 stores the drawn picture instead.
inline ::testing::AssertionResult MatchesPicture(const std::string& name, Engine::Texture2D* actual) {
  return ExpectPictureMatches(*actual, {LUMEVA_ANIM_TESTDATA, LUMEVA_ANIM_ACTUAL}, name);
}

// A stand-in screen under the cover: background, header and footer bars, three panels.
inline void MakeBackdrop() {
  auto* canvasObject = Engine::SceneObject::CreateUI("Backdrop");
  canvasObject->AddComponent<Engine::Canvas>();
  const auto box = [&](Engine::Vector2 min, Engine::Vector2 max, Engine::Color color) {
    auto* o = Engine::SceneObject::CreateUI("Box");
    auto* rt = static_cast<Engine::RectTransform*>(o->transform());
    rt->SetParent(canvasObject->transform(), false);
    rt->setAnchorMin(min);
    rt->setAnchorMax(max);
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    o->AddComponent<Engine::Image>()->setColor(color);
  };
  box({0, 0}, {1, 1}, {0.98f, 0.80f, 0.86f, 1});
  box({0, 0.55f}, {1, 1}, {0.72f, 0.84f, 0.98f, 1});
  box({0, 0.9f}, {1, 1}, {0.20f, 0.22f, 0.38f, 1});
  box({0, 0}, {1, 0.1f}, {0.20f, 0.22f, 0.38f, 1});
  box({0.06f, 0.2f}, {0.32f, 0.78f}, {1, 1, 1, 1});
  box({0.37f, 0.2f}, {0.63f, 0.78f}, {1, 0.93f, 0.55f, 1});
  box({0.68f, 0.2f}, {0.94f, 0.78f}, {1, 1, 1, 1});
}

// An animator controller with one layer of non-looping states (name, length in seconds).
inline std::shared_ptr<Engine::AnimatorController> StatesOf(std::initializer_list<std::pair<const char*, float>> states) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  for (const auto& [name, length] : states) controller->AddState(0, name, length);
  return controller;
}

}  // namespace Testing
