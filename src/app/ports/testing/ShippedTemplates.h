#pragma once
// Test support of the composition root's tests: the client's ports installed, and the shipped
// templates read as the client reads them (the screens from the scene folder, the parts they
// name from the built content). The test target defines LUMEVA_UI_BUILT and
// LUMEVA_SCENE_TEMPLATES.

#include <string>

#include "EngineFixture.h"
#include "app/ports/ClientPorts.h"
#include "engine/Application.h"
#include "engine/templates/SceneTemplate.h"

namespace Testing {

class ShippedTemplatesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::ClientPorts::Install();
    Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);
    auto scenes = Engine::SceneTemplate::FolderSource(LUMEVA_SCENE_TEMPLATES);
    auto parts = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT);
    Engine::SceneTemplate::SetSource([scenes, parts](const std::string& path) {
      auto bytes = scenes(path);
      return bytes ? bytes : parts(path);
    });
  }
  void TearDown() override {
    Engine::SceneTemplate::SetSource(nullptr);
    EngineTest::TearDown();
  }
};

}  // namespace Testing
