#pragma once
// Test support: the UI test scene with the routine and coroutine managers running.

#include "engine/events/testing/UiTestScene.h"
#include "engine/ui/Mask.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/controls/ScrollRectUI.h"

namespace Testing {

class ControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Frames();
  }

  // A vertical list view of size x size pixels under `parent`: the list object (inactive, for
  // the caller to add its list and configure it), the masked scroll view, its content and the
  // row template object, size x itemSize.
  struct VerticalListParts {
    Engine::SceneObject* listObject = nullptr;
    Tarsk::ScrollRectUI* scroll = nullptr;
    Tarsk::ScrollContent* content = nullptr;
    Engine::SceneObject* itemObject = nullptr;
  };
  static VerticalListParts MakeVerticalList(Engine::Transform* parent, float size, float itemSize) {
    VerticalListParts parts;
    parts.listObject = Place("List", parent, {0, 0, size, size});
    parts.listObject->SetActive(false);
    auto* view = MakeImage("View", parts.listObject->transform(), {0, 0, size, size});
    view->sceneObject()->AddComponent<Engine::RectMask2D>();
    parts.scroll = view->sceneObject()->AddComponent<Tarsk::ScrollRectUI>();
    parts.scroll->setHorizontal(false);
    auto* c = Place("Content", view->transform(), {0, 0, size, size});
    parts.content = c->AddComponent<Tarsk::ScrollContent>();
    auto* crt = Rt(c->transform());
    crt->setAnchorMin({0, 1});
    crt->setAnchorMax({1, 1});
    crt->setPivot({0.5f, 1});
    crt->setSizeDelta({0, size});
    parts.scroll->setContent(crt);
    parts.itemObject = Place("Item", c->transform(), {0, 0, size, itemSize});
    return parts;
  }
};

}  // namespace Testing
