#pragma once
// Test support: an overlay canvas with a raycaster and an event system, images placed by
// screen rectangles, and touches pushed frame by frame.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Testing {

inline Engine::InputEvent TouchDown(float x, float y, int id = 1) { return {Engine::InputEvent::Type::TouchDown, id, {x, y}}; }
inline Engine::InputEvent TouchMove(float x, float y, int id = 1) { return {Engine::InputEvent::Type::TouchMove, id, {x, y}}; }
inline Engine::InputEvent TouchUp(float x, float y, int id = 1) { return {Engine::InputEvent::Type::TouchUp, id, {x, y}}; }

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Screen::SetResolution(800, 600);
    // The finger stays across scene loads, as the client's event system on its shell root does
    // (a test whose screens load scenes would otherwise deliver no touch after the first load).
    eventSystem = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::Object::DontDestroyOnLoad(eventSystem->sceneObject());
    canvas = MakeCanvas("Canvas", 0);
  }

  static Engine::Canvas* MakeCanvas(const char* name, int sortingOrder) {
    auto* o = Engine::SceneObject::CreateUI(name);
    auto* c = o->AddComponent<Engine::Canvas>();
    c->setSortingOrder(sortingOrder);
    o->AddComponent<Engine::GraphicRaycaster>();
    return c;
  }

  // A UI object under `parent` covering `screen` (x, y, width, height in pixels).
  static Engine::SceneObject* Place(const char* name, Engine::Transform* parent, Engine::Rect screen) {
    auto* o = Engine::SceneObject::CreateUI(name);
    o->transform()->SetParent(parent, false);
    auto* rt = static_cast<Engine::RectTransform*>(o->transform());
    rt->setPivot({0, 0});
    rt->setSizeDelta(screen.size());
    rt->setPosition(Engine::Vector3(screen.x, screen.y, 0));
    return o;
  }
  static Engine::Image* MakeImage(const char* name, Engine::Transform* parent, Engine::Rect screen) {
    return Place(name, parent, screen)->AddComponent<Engine::Image>();
  }
  static Engine::RectTransform* Rt(Engine::Component* c) { return static_cast<Engine::RectTransform*>(c->transform()); }
  // The screen point (pixels) of the middle of a UI control as its canvas draws it.
  static Engine::Vector2 ScreenMiddle(Engine::Component* control) {
    Engine::Vector3 corners[4];
    Rt(control)->GetWorldCorners(corners);
    return Engine::Canvas::Of(control)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  }

  // Pushes the events and runs one frame.
  void Step(const std::vector<Engine::InputEvent>& events) {
    for (const auto& e : events) Engine::Input::queue().Push(e);
    Frames();
  }
  // A finger down at `at` and up there on the next frame.
  void TapAt(Engine::Vector2 at) {
    Step({TouchDown(at.x, at.y)});
    Step({TouchUp(at.x, at.y)});
  }
  // A press at `from`, moves in `steps` frames to `to`, and a release there.
  void Swipe(Engine::Vector2 from, Engine::Vector2 to, int steps) {
    Step({TouchDown(from.x, from.y)});
    for (int i = 1; i <= steps; ++i) {
      const Engine::Vector2 p = Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
      Step({TouchMove(p.x, p.y)});
    }
    Step({TouchUp(to.x, to.y)});
  }

  Engine::EventSystem* eventSystem = nullptr;
  Engine::Canvas* canvas = nullptr;
};

}  // namespace Testing
