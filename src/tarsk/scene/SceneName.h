#pragma once
// Scene names (the engine's name of a loaded scene, the type's own name) and asset paths of
// every scene type, the reverse table, and the per-type operations other code uses.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"
#include "engine/Scenes.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

class SceneName {
 public:
  static constexpr const char* kSceneFileSuffix = ".scene";
  // Empty for a type without entry (SizeOf).
  static const std::string& GetSceneName(SceneType type);
  static const std::string& GetScenePath(SceneType type);
  // SizeOf for a name without entry.
  static SceneType ToSceneType(std::string_view name);
};

struct SceneTypeComparer {
  bool operator()(SceneType a, SceneType b) const { return a == b; }
  std::size_t operator()(SceneType t) const { return static_cast<std::size_t>(static_cast<std::int32_t>(t)); }
};

namespace SceneTypeExtensions {
inline const std::string& ToName(SceneType t) { return SceneName::GetSceneName(t); }
inline const std::string& ToPath(SceneType t) { return SceneName::GetScenePath(t); }
// Loads by name directly through the engine (not the asset facade); null for a name the
// engine does not know.
std::shared_ptr<Engine::AsyncOperation> LoadLevelAsync(SceneType t, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
inline std::shared_ptr<Engine::AsyncOperation> LoadLevelAdditiveAsync(SceneType t) {
  return LoadLevelAsync(t, Engine::LoadSceneMode::Additive);
}
void LoadLevelSync(SceneType t, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
inline void LoadLevelAdditiveSync(SceneType t) { LoadLevelSync(t, Engine::LoadSceneMode::Additive); }
std::shared_ptr<Engine::AsyncOperation> UnloadAsync(SceneType t);
// A scene of that name is loaded.
bool IsValid(SceneType t);
bool IsEvent(SceneType t);
}  // namespace SceneTypeExtensions

}  // namespace Tarsk
