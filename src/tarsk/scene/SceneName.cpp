/*
 * Builds one table of scene names, asset paths and the reverse lookup on first use and answers the
 * name, path and type queries from it. The load, unload and validity operations turn a type into
 * its name and hand that to the engine's scene manager. The table does not change after
 * construction, so returned references stay usable between calls.
 */
#include "tarsk/scene/SceneName.h"

#include <array>
#include <unordered_map>

#include "system/Exceptions.h"

namespace Tarsk {

namespace {

struct Tables {
  std::array<std::string, kSceneTypeCount> names;
  std::array<std::string, kSceneTypeCount> paths;
  std::unordered_map<std::string_view, SceneType> types;

  Tables() {
    int i = 0;
// The list has to follow the enum's numeric order, because a name's position becomes its type:
// HomeScene, value 46, must be the 47th entry.
#define LUMEVA_SCENE_NAME(name) names[i++] = #name;
    LUMEVA_SCENE_TYPES(LUMEVA_SCENE_NAME)
#undef LUMEVA_SCENE_NAME
    for (int t = 0; t < kSceneTypeCount; ++t) {
      const char* folder = t == 0 ? "Assets/Tarsk/AssetsForAssetBundle/Scenes/"
                           : t <= static_cast<int>(SceneType::TitleScene) ? "Assets/Lumeva/Scenes/"
                                                                           : "Assets/Lumeva/AssetBundles/Scenes/";
      paths[t] = folder + names[t] + SceneName::kSceneFileSuffix;
      // The keys are views into names, so those strings must be final by now and the Tables object
      // must stay where it was built.
      types.emplace(names[t], static_cast<SceneType>(t));
    }
  }
};

const Tables& Get() {
  static const Tables tables;
  return tables;
}

const std::string kEmpty;

bool InRange(SceneType t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < kSceneTypeCount; }

}  // namespace

const std::string& SceneName::GetSceneName(SceneType type) { return InRange(type) ? Get().names[static_cast<int>(type)] : kEmpty; }

const std::string& SceneName::GetScenePath(SceneType type) { return InRange(type) ? Get().paths[static_cast<int>(type)] : kEmpty; }

SceneType SceneName::ToSceneType(std::string_view name) {
  const auto& types = Get().types;
  auto it = types.find(name);
  return it == types.end() ? SceneType::SizeOf : it->second;
}

namespace SceneTypeExtensions {

std::shared_ptr<Engine::AsyncOperation> LoadLevelAsync(SceneType t, Engine::LoadSceneMode mode) {
  return Engine::SceneManager::LoadSceneAsync(ToName(t), mode);
}

void LoadLevelSync(SceneType t, Engine::LoadSceneMode mode) { Engine::SceneManager::LoadScene(ToName(t), mode); }

std::shared_ptr<Engine::AsyncOperation> UnloadAsync(SceneType t) { return Engine::SceneManager::UnloadSceneAsync(ToName(t)); }

bool IsValid(SceneType t) {
  const auto& name = ToName(t);
  // The empty-name test keeps an out-of-range type from reaching the engine's lookup.
  return !name.empty() && Engine::SceneManager::GetSceneByName(name).IsValid();
}

bool IsEvent(SceneType t) {
  return t == SceneType::EventTopScene || t == SceneType::MultiEventTopScene || t == SceneType::StarEventTopScene;
}

}  // namespace SceneTypeExtensions

}  // namespace Tarsk
