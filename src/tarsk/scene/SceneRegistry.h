#pragma once
// Registers every scene type's scene with the engine under its scene name. A scene is a
// template "<folder>/<SceneName>.json" when there is one; otherwise an empty screen: one root
// object named after the scene carrying a PlaceholderScene of its type. Names that already
// have a builder are left as they are.

#include <cstdint>
#include <filesystem>

#include "engine/templates/ComponentFields.h"
#include "tarsk/scene/SceneBase.h"

namespace Tarsk {

// The root of a screen that has no content yet: it sets itself up at once.
class PlaceholderScene final : public SceneBase, public ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return static_cast<Tarsk::SceneType>(m_SceneType); }
  void SetSceneType(Tarsk::SceneType type) { m_SceneType = static_cast<std::int32_t>(type); }
  void LoadScene(bool, Action onComplete) override { onComplete.Call(); }
  void ReloadScene(bool, Action onComplete) override { onComplete.Call(); }

 private:
  std::int32_t m_SceneType = static_cast<std::int32_t>(Tarsk::SceneType::SizeOf);

 public:
  LUMEVA_COMPONENT_DECLARE(PlaceholderScene);
};

class SceneRegistry {
 public:
  static void RegisterScenes(const std::filesystem::path& templateFolder);
  // Whether the scene type has a screen of its own: a template found by RegisterScenes or a
  // builder registered before it; false for an empty screen. Before any registration (no
  // registry in use) every type counts as having one.
  static bool HasScreen(Tarsk::SceneType type);
};

}  // namespace Tarsk
