#pragma once
// Test support of the composition root's tests: the client's ports installed, and the shipped
// templates read as the client reads them (the screens from the scene folder, the parts they
// name from the built content). The test target defines LUMEVA_UI_BUILT,
// LUMEVA_SCENE_TEMPLATES and LUMEVA_UI_CONTENT.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/ports/ClientPorts.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Json.h"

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

  // Builds every template under content/ui with its real components under an inactive holder,
  // so no component wakes and what `visit` sees is the template as shipped; hands each root
  // with its file under content/ui, in file order, and answers how many were built. A file
  // that is not a template (no object with components) is skipped; one that cannot be built
  // fails the test.
  static int ForEachShippedTemplate(const std::function<void(const std::string& name, Engine::SceneObject* root)>& visit) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(LUMEVA_UI_CONTENT))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    auto* holder = Engine::SceneObject::Create("Holder");
    holder->SetActive(false);
    int templates = 0;
    for (const fs::path& file : files) {
      std::ifstream in(file);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
      if (document.is_discarded()) {
        ADD_FAILURE() << file << " is not JSON";
        continue;
      }
      if (!document.is_object() || !document.contains("name") || !NamesComponents(document)) continue;
      const std::string name = fs::relative(file, LUMEVA_UI_CONTENT).generic_string();
      Engine::SceneObject* root = nullptr;
      try {
        root = Engine::SceneTemplate::Parse(text, name)->Instantiate(holder->transform());
      } catch (const std::exception& e) {
        ADD_FAILURE() << name << " cannot be built: " << e.what();
        continue;
      }
      ++templates;
      visit(name, root);
      Engine::Object::DestroyImmediate(root);
    }
    Engine::Object::DestroyImmediate(holder);
    return templates;
  }

  // The object's path from the template's root (which lies under the holder).
  static std::string TemplatePath(const Engine::Transform* t) {
    std::string path = t->name();
    for (const Engine::Transform* p = t->parent(); p != nullptr && p->parent() != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
  }

 private:
  static bool NamesComponents(const nlohmann::json& node) {
    if (node.is_object()) {
      if (auto c = node.find("components"); c != node.end() && c->is_array() && !c->empty()) return true;
      for (const auto& [key, value] : node.items())
        if (NamesComponents(value)) return true;
    } else if (node.is_array()) {
      for (const auto& value : node)
        if (NamesComponents(value)) return true;
    }
    return false;
  }
};

}  // namespace Testing
