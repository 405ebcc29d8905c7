#pragma once
// Destroys the direct children of a transform.
//
// No client code calls it: screens destroy children through ComponentExtensions'
// DestroyChildren and TryDestroyChildrenImmediate. Only tests reach it.

#include "engine/Transform.h"
#include "fenlow/scene/ObjectArg.h"

namespace Extension::TransformExtension {

// Destroys, immediately and in sibling order, the object of every direct child; the
// transform itself stays and deeper descendants go with their parents. The children are
// collected first; one destroyed meanwhile (by another's destroy callbacks) is passed over.
// The receiver must be alive (NullReferenceException / MissingReferenceException).
void DeleteChildren(Fenlow::ObjectArg<Engine::Transform> transform);

}  // namespace Extension::TransformExtension
