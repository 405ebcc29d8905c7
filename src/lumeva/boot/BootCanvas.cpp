/*
 * Builds a canvas root with a scaler and a raycaster, then tries to instantiate a template beneath
 * it. The root is returned even when the template throws a std::exception, so a caller tells a
 * missing template by the content pointer, not by the return value.
 */
#include "lumeva/boot/BootCanvas.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Lumeva {

Engine::SceneObject* MakeBootCanvas(const std::string& name, int sortingOrder, const std::string& templatePath,
                                    Engine::SceneObject** content) {
  Engine::SceneObject* root = Engine::SceneObject::CreateUI(name);
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1320, 1080});
  scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  root->AddComponent<Engine::GraphicRaycaster>();
  // Cleared before the early return and the try, so an empty path or a throwing template leaves
  // the caller with null and not an old value.
  if (content != nullptr) *content = nullptr;
  if (templatePath.empty()) return root;
  try {
    Engine::SceneObject* made = Engine::SceneTemplate::Load(templatePath)->Instantiate(root->transform());
    if (content != nullptr) *content = made;
  } catch (const std::exception& e) {
    Engine::Log::Error(name + ": " + e.what());
  }
  return root;
}

}  // namespace Lumeva
