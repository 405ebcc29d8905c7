#pragma once
// Test support: a finger down and up at the middle of a control as the screen draws it, through
// the input queue and the event system (one is made when none runs).

#include "engine/SceneObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Lumeva::Testing {

// `frames(n)` runs n frames of the test's loop.
template <class RunFrames>
void TapAt(Engine::Component* control, RunFrames&& frames) {
  if (!Engine::EventSystem::current())
    Engine::Object::DontDestroyOnLoad(Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>()->sceneObject());
  frames(1);
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(control->transform())->GetWorldCorners(corners);
  const Engine::Vector2 at = Engine::Canvas::Of(control)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  Engine::Input::queue().PushTouchDown(1, at);
  frames(1);
  Engine::Input::queue().PushTouchUp(1, at);
  frames(2);
}

}  // namespace Lumeva::Testing
