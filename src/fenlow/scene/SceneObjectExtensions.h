#pragma once
// Scene-object vocabulary: active state, layers, components, hierarchy lists and searches,
// parents and children, destroying children and walks, called on a scene object.
//
// Plain members need a live receiver (NullReferenceException for null,
// MissingReferenceException for a destroyed object); the Try members test it first and give
// their fallback. Search order is the object itself, then its descendants depth-first in
// sibling order. Results are new vectors owned by the caller; list forms fill the caller's
// vector.
//
// Client code calls ChangeActive; the other members have no client caller yet (screens set
// these through the object and its transform), and only tests reach them.

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "fenlow/scene/ObjectArg.h"
#include "fenlow/scene/SceneDetail.h"
#include "system/Delegate.h"

namespace Fenlow {

namespace SceneObjectExtensions {

using SceneObjectArg = ObjectArg<Engine::SceneObject>;
using ComponentArg = ObjectArg<Engine::Component>;

// Active state (the plain SetActive, activeSelf and activeInHierarchy are the engine's own).
void TrySetActive(SceneObjectArg self, bool isActive);
// Sets the own active flag only when it differs; true when it changed the flag.
bool ChangeActive(SceneObjectArg self, bool isActive);
bool TryChangeActive(SceneObjectArg self, bool isActive);
bool TryGetActiveSelf(SceneObjectArg self);
bool TryGetActiveInHierarchy(SceneObjectArg self);

// Layers. A target that is not alive leaves the layer as it is.
void SetLayer(SceneObjectArg self, int layer);
void SetLayer(SceneObjectArg self, const std::string& layerName);
void SetLayer(SceneObjectArg self, SceneObjectArg target);
void SetLayer(SceneObjectArg self, ComponentArg target);
// Sets the layer on the object and its active descendants; an inactive descendant and its
// subtree keep theirs.
void SetLayerRecursively(SceneObjectArg self, int layer);
void SetLayerRecursively(SceneObjectArg self, const std::string& layerName);
void SetLayerRecursively(SceneObjectArg self, SceneObjectArg target);
void SetLayerRecursively(SceneObjectArg self, ComponentArg target);

// Components on the object.
// The first component of the kind, or a new one when there is none (at most one is added).
Engine::Component* DemandComponent(SceneObjectArg self, const Engine::ComponentType& type);
template <class T>
T* DemandComponent(SceneObjectArg self) {
  Engine::SceneObject* object = self.Demand();
  if (T* existing = object->GetComponent<T>()) return existing;
  return object->AddComponent<T>();
}
Engine::RectTransform* GetRectTransform(SceneObjectArg self);
Engine::RectTransform* DemandRectTransform(SceneObjectArg self);
template <class T>
bool HasComponent(SceneObjectArg self) {
  return self.Demand()->GetComponent<T>() != nullptr;
}
// Deferred (or immediate) destroy of the first component of kind T; none means no effect.
template <class T>
void RemoveComponent(SceneObjectArg self) {
  if (T* hit = self.Demand()->GetComponent<T>()) Engine::Object::Destroy(SceneDetail::AsComponent(hit));
}
template <class T>
void RemoveComponentImmediate(SceneObjectArg self) {
  if (T* hit = self.Demand()->GetComponent<T>()) Engine::Object::DestroyImmediate(SceneDetail::AsComponent(hit));
}
// Destroys every component of kind T, in component order.
template <class T>
void RemoveComponents(SceneObjectArg self) {
  SceneDetail::DestroyComponents<T>(self.Demand(), false);
}
template <class T>
void RemoveComponentsImmediate(SceneObjectArg self) {
  SceneDetail::DestroyComponents<T>(self.Demand(), true);
}

// Interface scans: components that are a T (any type, usually an interface).
template <class T>
T* GetComponentInterface(SceneObjectArg self) {
  return SceneDetail::FirstInterfaceOf<T>(self.Demand()->components());
}
template <class T>
std::vector<T*> GetComponentInterfaces(SceneObjectArg self) {
  return SceneDetail::InterfacesOf<T>(self.Demand()->components());
}
template <class T>
T* GetComponentInterfaceInChildren(SceneObjectArg self, bool includeInactive) {
  return SceneDetail::FirstInterfaceOf<T>(self.Demand()->GetComponentsInChildren<Engine::Component>(includeInactive));
}
template <class T>
std::vector<T*> GetComponentInterfacesInChildren(SceneObjectArg self, bool includeInactive) {
  return SceneDetail::InterfacesOf<T>(self.Demand()->GetComponentsInChildren<Engine::Component>(includeInactive));
}

// Descendant and upward searches without the components on the object itself.
std::vector<Engine::Component*> GetComponentsInChildrenWithoutSelf(SceneObjectArg self, const Engine::ComponentType& type,
                                                                   bool includeInactive);
template <class T>
void GetComponentsInChildrenWithoutSelf(SceneObjectArg self, std::vector<T*>& list, bool includeInactive) {
  SceneDetail::CollectWithoutObject(self.Demand(), SceneDetail::Search::Children, includeInactive, list);
}
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(SceneObjectArg self, bool includeInactive) {
  return SceneDetail::CollectWithoutObject<T>(self.Demand(), SceneDetail::Search::Children, includeInactive);
}
std::vector<Engine::Component*> GetComponentsInParentWithoutSelf(SceneObjectArg self, const Engine::ComponentType& type,
                                                                 bool includeInactive);
template <class T>
void GetComponentsInParentWithoutSelf(SceneObjectArg self, std::vector<T*>& list, bool includeInactive) {
  SceneDetail::CollectWithoutObject(self.Demand(), SceneDetail::Search::Parents, includeInactive, list);
}
template <class T>
std::vector<T*> GetComponentsInParentWithoutSelf(SceneObjectArg self, bool includeInactive) {
  return SceneDetail::CollectWithoutObject<T>(self.Demand(), SceneDetail::Search::Parents, includeInactive);
}

// Parents and root.
bool HasParent(SceneObjectArg self);
Engine::Transform* GetParent(SceneObjectArg self);
// The upward search for transforms: the object's own transform first, then up to the root.
std::vector<Engine::Transform*> GetParents(SceneObjectArg self, bool includeInactive, bool includeSelf);
Engine::SceneObject* GetParentSceneObject(SceneObjectArg self);
std::vector<Engine::SceneObject*> GetParentSceneObjects(SceneObjectArg self, bool includeInactive, bool includeSelf);
// Moves the object under the parent's transform; a parent that is not alive moves it to the
// top level of its scene.
void SetParent(SceneObjectArg self, SceneObjectArg parent, bool worldPositionStays);
void SetParent(SceneObjectArg self, ComponentArg parent, bool worldPositionStays);
Engine::Transform* GetRoot(SceneObjectArg self);
Engine::SceneObject* GetRootSceneObject(SceneObjectArg self);
// The names from the root down to the object, joined by "/".
std::string GetRootPath(SceneObjectArg self);

// Children.
bool HasChild(SceneObjectArg self);
// ArgumentOutOfRangeException for an index outside 0..child count - 1.
Engine::Transform* GetChild(SceneObjectArg self, int index);
Engine::SceneObject* GetChildSceneObject(SceneObjectArg self, int index);
std::vector<Engine::Transform*> GetFirstLayerChildren(SceneObjectArg self);
std::vector<Engine::SceneObject*> GetFirstLayerChildrenSceneObjects(SceneObjectArg self);
// The descendant search for transforms, the object's own transform first.
std::vector<Engine::Transform*> GetChildren(SceneObjectArg self, bool includeInactive, bool includeSelf);
std::vector<Engine::SceneObject*> GetChildrenSceneObjects(SceneObjectArg self, bool includeInactive, bool includeSelf);
// The first transform in search order, the object's own included, whose object's name equals
// `name` exactly; inactive ones are searched too.
Engine::Transform* FindTransform(SceneObjectArg self, const std::string& name);
Engine::SceneObject* FindSceneObject(SceneObjectArg self, const std::string& name);
template <class T>
T* FindComponent(SceneObjectArg self, const std::string& name) {
  Engine::Transform* found = FindTransform(self, name);
  return found != nullptr ? found->sceneObject()->GetComponent<T>() : nullptr;
}

// Destroys every descendant object, inactive ones included, the object itself excluded, in
// search order. The immediate form skips those already destroyed with their ancestor.
void DestroyChildren(SceneObjectArg self);
void DestroyChildrenImmediate(SceneObjectArg self);

// Walks (see HierarchyUtils) handing each visited transform's object to the action.
void TraverseDepthFirst(SceneObjectArg self, const System::Action<Engine::SceneObject*>& action, bool traversePreOrder);
void TraverseBreadthFirst(SceneObjectArg self, const System::Action<Engine::SceneObject*>& action);

}  // namespace SceneObjectExtensions

}  // namespace Fenlow
