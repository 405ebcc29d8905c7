#pragma once
// Test support: the UI test scene with the routine and coroutine managers running.

#include "engine/events/testing/UiTestScene.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"

namespace Testing {

class ControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Frames();
  }
};

}  // namespace Testing
