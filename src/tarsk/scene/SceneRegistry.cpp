/*
 * Gives the engine a builder for each scene type whose name has none yet and remembers which types
 * have a screen. Registration only looks for the template file; its text is read and parsed when
 * the engine runs the builder. HasScreen answers from the remembered set without touching the
 * disk.
 */
#include "tarsk/scene/SceneRegistry.h"

#include <fstream>
#include <set>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneName.h"

namespace Tarsk {

namespace {

struct Registered {
  // Tells "never registered" from "registered, but no screen found"; the empty set alone would
  // look the same in both cases.
  bool any = false;
  std::set<SceneType> screens;
};
Registered& R() {
  static Registered r;
  return r;
}
std::set<SceneType>& Screens() { return R().screens; }
System::StaticReset s_sceneRegistryReset([] { R() = Registered{}; });

// Returns early only after a successful instantiation, so a missing file and a template that
// throws both end at the placeholder.
void BuildScene(SceneType type, const std::filesystem::path& file) {
  const std::string& name = SceneName::GetSceneName(type);
  std::ifstream in(file, std::ios::binary);
  if (in) {
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    try {
      Engine::SceneTemplate* scene = Engine::SceneTemplate::Parse(text, file.string());
      scene->Instantiate();
      Engine::Object::Destroy(scene);
      return;
    } catch (const std::exception& e) {
      // A broken template still gives a screen, so the switch completes.
      Engine::Log::Error("Scene template " + file.string() + ": " + e.what());
    }
  }
  Engine::SceneObject::Create(name)->AddComponent<PlaceholderScene>()->SetSceneType(type);
}

}  // namespace

void SceneRegistry::RegisterScenes(const std::filesystem::path& templateFolder) {
  R().any = true;
  for (int i = 0; i < kSceneTypeCount; ++i) {
    const auto type = static_cast<SceneType>(i);
    const std::string& name = SceneName::GetSceneName(type);
    if (Engine::SceneManager::IsRegistered(name)) {
      Screens().insert(type);
      continue;
    }
    const auto file = templateFolder / (name + ".json");
    if (std::filesystem::exists(file)) Screens().insert(type);
    // Captures type and file by value because the builder runs after these loop variables are
    // gone.
    Engine::SceneManager::RegisterScene(name, [type, file](Engine::Scene) { BuildScene(type, file); });
  }
}

bool SceneRegistry::HasScreen(SceneType type) { return !R().any || Screens().contains(type); }

LUMEVA_COMPONENT_DEFINE(PlaceholderScene, "Tarsk.PlaceholderScene", m_SceneType);

}  // namespace Tarsk
