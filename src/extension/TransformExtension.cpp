/*
 * Destroys a transform's direct children in two passes, first gathering handles and then
 * destroying what is still alive.
 */
#include "extension/TransformExtension.h"

#include <vector>

namespace Extension::TransformExtension {

void DeleteChildren(Fenlow::ObjectArg<Engine::Transform> transform) {
  Engine::Transform* parent = transform.Demand();
  std::vector<Engine::Ref<Engine::Transform>> children;
  children.reserve(static_cast<std::size_t>(parent->childCount()));
  // Destroying inside this loop would shrink childCount and shift the indices, so children would
  // be missed.
  for (int i = 0; i < parent->childCount(); ++i) children.emplace_back(parent->GetChild(i));
  for (const auto& child : children)
    if (Engine::Transform* t = child.Get()) Engine::Object::DestroyImmediate(t->sceneObject());
}

}  // namespace Extension::TransformExtension
