#pragma once
// Test fixture of the tween tests: a routine manager, a started clock, and tweens stepped
// with the plain frame time (the smoothed one averages over earlier frames).

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/RoutineManager.h"

namespace TweenTesting {

class TweenTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Frames(1, 0.0);  // the first frame has no frame time
  }

  template <class T>
  T* Make(const char* name = "tween", Engine::SceneObject* object = nullptr) {
    if (object == nullptr) object = Engine::SceneObject::Create(name);
    T* tween = object->AddComponent<T>();
    tween->setUpdatesSmoothly(false);
    return tween;
  }

  // Records the tween's events into `events` as "begin", "tweening", "end", "done".
  template <class T>
  void Record(T* tween) {
    tween->setOnTweenBegin([this] { events.push_back("begin"); });
    tween->setOnTweening([this] { events.push_back("tweening"); });
    tween->setOnTweenEnd([this] { events.push_back("end"); });
  }
  System::Action<> Done(std::string label = "done") {
    return [this, label] { events.push_back(label); };
  }

  std::vector<std::string> events;
};

}  // namespace TweenTesting
