#pragma once
// Component vocabulary: members called on a component that act on its scene object or on
// the transform of that object.
//
// Plain members need a live receiver (NullReferenceException for null,
// MissingReferenceException for a destroyed object). The Try twins test the receiver (and
// the target where they name one) and otherwise do nothing and give their fallback; any
// other failure, such as a child index out of range, reaches the caller as in the plain
// form. Search order is the object itself, then its descendants depth-first in sibling
// order. Results are new vectors owned by the caller; list forms fill the caller's vector
// (a Try list form leaves it untouched when the receiver is not alive).
//
// Client code calls TrySetActive, DestroyChildren and TryDestroyChildrenImmediate (the
// tweens also DemandComponent); the layer, local-transform, facing, parent and root, find
// and walk members have no client caller yet (screens set these through the transform and
// their own references), and only tests reach them.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "fenlow/scene/ObjectArg.h"
#include "fenlow/scene/SceneDetail.h"
#include "fenlow/scene/SceneObjectExtensions.h"
#include "system/Delegate.h"

namespace Fenlow {

namespace ComponentExtensions {

using ComponentArg = ObjectArg<Engine::Component>;
using SceneObjectArg = ObjectArg<Engine::SceneObject>;
using TransformArg = ObjectArg<Engine::Transform>;

namespace detail {
inline Engine::SceneObject* ObjectOf(ComponentArg self) { return self.Demand()->sceneObject(); }
}  // namespace detail

// ---- Active state
void SetActive(ComponentArg self, bool isActive);
void TrySetActive(ComponentArg self, bool isActive);
// Sets the own active flag only when it differs; true when it changed the flag.
bool ChangeActive(ComponentArg self, bool isActive);
bool TryChangeActive(ComponentArg self, bool isActive);
bool GetActiveSelf(ComponentArg self);
bool TryGetActiveSelf(ComponentArg self);
bool GetActiveInHierarchy(ComponentArg self);
bool TryGetActiveInHierarchy(ComponentArg self);

// ---- Layers. The plain target forms need a live target; the Try forms do nothing without.
int GetLayer(ComponentArg self);
int TryGetLayer(ComponentArg self, int defaultValue);
void SetLayer(ComponentArg self, int layer);
void SetLayer(ComponentArg self, const std::string& layerName);
void SetLayer(ComponentArg self, SceneObjectArg target);
void SetLayer(ComponentArg self, ComponentArg target);
void TrySetLayer(ComponentArg self, int layer);
void TrySetLayer(ComponentArg self, const std::string& layerName);
void TrySetLayer(ComponentArg self, SceneObjectArg target);
void TrySetLayer(ComponentArg self, ComponentArg target);
// The object and its active descendants; an inactive descendant and its subtree keep theirs.
void SetLayerRecursively(ComponentArg self, int layer);
void SetLayerRecursively(ComponentArg self, const std::string& layerName);
void SetLayerRecursively(ComponentArg self, SceneObjectArg target);
void SetLayerRecursively(ComponentArg self, ComponentArg target);
void TrySetLayerRecursively(ComponentArg self, int layer);
void TrySetLayerRecursively(ComponentArg self, const std::string& layerName);
void TrySetLayerRecursively(ComponentArg self, SceneObjectArg target);
void TrySetLayerRecursively(ComponentArg self, ComponentArg target);

// ---- Components on the object
// Adds a new component of the kind, also when the object has one.
Engine::Component* AddComponent(ComponentArg self, const Engine::ComponentType& type);
Engine::Component* TryAddComponent(ComponentArg self, const Engine::ComponentType& type);
template <class T>
T* AddComponent(ComponentArg self) {
  return detail::ObjectOf(self)->AddComponent<T>();
}
template <class T>
T* TryAddComponent(ComponentArg self) {
  return self ? AddComponent<T>(self) : nullptr;
}
// The first component of the kind, or a new one when there is none.
Engine::Component* DemandComponent(ComponentArg self, const Engine::ComponentType& type);
Engine::Component* TryDemandComponent(ComponentArg self, const Engine::ComponentType& type);
template <class T>
T* DemandComponent(ComponentArg self) {
  return SceneObjectExtensions::DemandComponent<T>(detail::ObjectOf(self));
}
template <class T>
T* TryDemandComponent(ComponentArg self) {
  return self ? DemandComponent<T>(self) : nullptr;
}
Engine::RectTransform* GetRectTransform(ComponentArg self);
Engine::RectTransform* TryGetRectTransform(ComponentArg self);
Engine::RectTransform* DemandRectTransform(ComponentArg self);
Engine::RectTransform* TryDemandRectTransform(ComponentArg self);
// Safe twins of the engine's GetComponent.
Engine::Component* TryGetComponent(ComponentArg self, const Engine::ComponentType& type);
template <class T>
T* TryGetComponent(ComponentArg self) {
  Engine::Component* c = self.Get();
  return c != nullptr ? c->sceneObject()->GetComponent<T>() : nullptr;
}
bool HasComponent(ComponentArg self, const Engine::ComponentType& type);
bool TryHasComponent(ComponentArg self, const Engine::ComponentType& type);
template <class T>
bool HasComponent(ComponentArg self) {
  return detail::ObjectOf(self)->GetComponent<T>() != nullptr;
}
template <class T>
bool TryHasComponent(ComponentArg self) {
  return self ? HasComponent<T>(self) : false;
}
// Interface scans: components that are a T (any type, usually an interface).
template <class T>
T* GetComponentInterface(ComponentArg self) {
  return SceneObjectExtensions::GetComponentInterface<T>(detail::ObjectOf(self));
}
template <class T>
std::vector<T*> GetComponentInterfaces(ComponentArg self) {
  return SceneObjectExtensions::GetComponentInterfaces<T>(detail::ObjectOf(self));
}
template <class T>
T* GetComponentInterfaceInChildren(ComponentArg self, bool includeInactive) {
  return SceneObjectExtensions::GetComponentInterfaceInChildren<T>(detail::ObjectOf(self), includeInactive);
}
template <class T>
std::vector<T*> GetComponentInterfacesInChildren(ComponentArg self, bool includeInactive) {
  return SceneObjectExtensions::GetComponentInterfacesInChildren<T>(detail::ObjectOf(self), includeInactive);
}

// ---- Searches over the hierarchy
// Safe twins of the engine's descendant search.
std::vector<Engine::Component*> TryGetComponentsInChildren(ComponentArg self, const Engine::ComponentType& type,
                                                           bool includeInactive);
template <class T>
void TryGetComponentsInChildren(ComponentArg self, std::vector<T*>& list, bool includeInactive) {
  if (Engine::Component* c = self.Get()) SceneDetail::Collect(c->sceneObject(), SceneDetail::Search::Children, includeInactive, list);
}
template <class T>
std::vector<T*> TryGetComponentsInChildren(ComponentArg self, bool includeInactive) {
  std::vector<T*> list;
  TryGetComponentsInChildren<T>(self, list, includeInactive);
  return list;
}
// The descendant search without the receiving component itself (other components on its
// object stay).
std::vector<Engine::Component*> GetComponentsInChildrenWithoutSelf(ComponentArg self, const Engine::ComponentType& type,
                                                                   bool includeInactive);
std::vector<Engine::Component*> TryGetComponentsInChildrenWithoutSelf(ComponentArg self,
                                                                      const Engine::ComponentType& type,
                                                                      bool includeInactive);
template <class T>
void GetComponentsInChildrenWithoutSelf(ComponentArg self, std::vector<T*>& list, bool includeInactive) {
  SceneDetail::CollectWithoutComponent(self.Demand(), SceneDetail::Search::Children, includeInactive, list);
}
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(ComponentArg self, bool includeInactive) {
  return SceneDetail::CollectWithoutComponent<T>(self.Demand(), SceneDetail::Search::Children, includeInactive);
}
template <class T>
void TryGetComponentsInChildrenWithoutSelf(ComponentArg self, std::vector<T*>& list, bool includeInactive) {
  if (self) GetComponentsInChildrenWithoutSelf<T>(self, list, includeInactive);
}
template <class T>
std::vector<T*> TryGetComponentsInChildrenWithoutSelf(ComponentArg self, bool includeInactive) {
  return self ? GetComponentsInChildrenWithoutSelf<T>(self, includeInactive) : std::vector<T*>{};
}
// Safe twins of the engine's upward search.
std::vector<Engine::Component*> TryGetComponentsInParent(ComponentArg self, const Engine::ComponentType& type,
                                                         bool includeInactive);
template <class T>
void TryGetComponentsInParent(ComponentArg self, std::vector<T*>& list, bool includeInactive) {
  if (Engine::Component* c = self.Get()) SceneDetail::Collect(c->sceneObject(), SceneDetail::Search::Parents, includeInactive, list);
}
template <class T>
std::vector<T*> TryGetComponentsInParent(ComponentArg self, bool includeInactive) {
  std::vector<T*> list;
  TryGetComponentsInParent<T>(self, list, includeInactive);
  return list;
}
// The upward search without the receiving component itself.
std::vector<Engine::Component*> GetComponentsInParentWithoutSelf(ComponentArg self, const Engine::ComponentType& type,
                                                                 bool includeInactive);
std::vector<Engine::Component*> TryGetComponentsInParentWithoutSelf(ComponentArg self,
                                                                    const Engine::ComponentType& type,
                                                                    bool includeInactive);
template <class T>
void GetComponentsInParentWithoutSelf(ComponentArg self, std::vector<T*>& list, bool includeInactive) {
  SceneDetail::CollectWithoutComponent(self.Demand(), SceneDetail::Search::Parents, includeInactive, list);
}
template <class T>
std::vector<T*> GetComponentsInParentWithoutSelf(ComponentArg self, bool includeInactive) {
  return SceneDetail::CollectWithoutComponent<T>(self.Demand(), SceneDetail::Search::Parents, includeInactive);
}
template <class T>
void TryGetComponentsInParentWithoutSelf(ComponentArg self, std::vector<T*>& list, bool includeInactive) {
  if (self) GetComponentsInParentWithoutSelf<T>(self, list, includeInactive);
}
template <class T>
std::vector<T*> TryGetComponentsInParentWithoutSelf(ComponentArg self, bool includeInactive) {
  return self ? GetComponentsInParentWithoutSelf<T>(self, includeInactive) : std::vector<T*>{};
}

// ---- Local transform. Try getters give the caller's default; Try setters and adders do
// nothing when the receiver is not alive.
void ResetLocalPosition(ComponentArg self);
void ResetLocalEulerAngles(ComponentArg self);
void ResetLocalScale(ComponentArg self);
// Position (0,0,0), then euler angles (0,0,0), then scale (1,1,1).
void ResetLocalTransform(ComponentArg self);
void TryResetLocalPosition(ComponentArg self);
void TryResetLocalEulerAngles(ComponentArg self);
void TryResetLocalScale(ComponentArg self);
void TryResetLocalTransform(ComponentArg self);

Engine::Vector3 GetLocalPosition(ComponentArg self);
Engine::Vector3 GetLocalScale(ComponentArg self);
Engine::Vector3 GetLocalEulerAngles(ComponentArg self);
Engine::Vector3 TryGetLocalPosition(ComponentArg self, Engine::Vector3 defaultValue);
Engine::Vector3 TryGetLocalScale(ComponentArg self, Engine::Vector3 defaultValue);
Engine::Vector3 TryGetLocalEulerAngles(ComponentArg self, Engine::Vector3 defaultValue);

float GetLocalPositionX(ComponentArg self);
float GetLocalPositionY(ComponentArg self);
float GetLocalPositionZ(ComponentArg self);
float GetLocalScaleX(ComponentArg self);
float GetLocalScaleY(ComponentArg self);
float GetLocalScaleZ(ComponentArg self);
float GetLocalEulerAngleX(ComponentArg self);
float GetLocalEulerAngleY(ComponentArg self);
float GetLocalEulerAngleZ(ComponentArg self);
float TryGetLocalPositionX(ComponentArg self, float defaultValue);
float TryGetLocalPositionY(ComponentArg self, float defaultValue);
float TryGetLocalPositionZ(ComponentArg self, float defaultValue);
float TryGetLocalScaleX(ComponentArg self, float defaultValue);
float TryGetLocalScaleY(ComponentArg self, float defaultValue);
float TryGetLocalScaleZ(ComponentArg self, float defaultValue);
float TryGetLocalEulerAngleX(ComponentArg self, float defaultValue);
float TryGetLocalEulerAngleY(ComponentArg self, float defaultValue);
float TryGetLocalEulerAngleZ(ComponentArg self, float defaultValue);

// One axis replaced; the other two stay.
void SetLocalPositionX(ComponentArg self, float x);
void SetLocalPositionY(ComponentArg self, float y);
void SetLocalPositionZ(ComponentArg self, float z);
void SetLocalScaleX(ComponentArg self, float x);
void SetLocalScaleY(ComponentArg self, float y);
void SetLocalScaleZ(ComponentArg self, float z);
void SetLocalEulerAngleX(ComponentArg self, float x);
void SetLocalEulerAngleY(ComponentArg self, float y);
void SetLocalEulerAngleZ(ComponentArg self, float z);
void TrySetLocalPositionX(ComponentArg self, float x);
void TrySetLocalPositionY(ComponentArg self, float y);
void TrySetLocalPositionZ(ComponentArg self, float z);
void TrySetLocalScaleX(ComponentArg self, float x);
void TrySetLocalScaleY(ComponentArg self, float y);
void TrySetLocalScaleZ(ComponentArg self, float z);
void TrySetLocalEulerAngleX(ComponentArg self, float x);
void TrySetLocalEulerAngleY(ComponentArg self, float y);
void TrySetLocalEulerAngleZ(ComponentArg self, float z);

// Two-axis forms replace x and y (z stays); three-axis forms replace all three.
void SetLocalPosition(ComponentArg self, float x, float y);
void SetLocalPosition(ComponentArg self, Engine::Vector2 position);
void SetLocalPosition(ComponentArg self, float x, float y, float z);
void SetLocalPosition(ComponentArg self, Engine::Vector3 position);
void SetLocalScale(ComponentArg self, float x, float y);
void SetLocalScale(ComponentArg self, Engine::Vector2 scale);
void SetLocalScale(ComponentArg self, float x, float y, float z);
void SetLocalScale(ComponentArg self, Engine::Vector3 scale);
void SetLocalEulerAngle(ComponentArg self, Engine::Vector3 eulerAngles);
void TrySetLocalPosition(ComponentArg self, float x, float y);
void TrySetLocalPosition(ComponentArg self, Engine::Vector2 position);
void TrySetLocalPosition(ComponentArg self, float x, float y, float z);
void TrySetLocalPosition(ComponentArg self, Engine::Vector3 position);
void TrySetLocalScale(ComponentArg self, float x, float y);
void TrySetLocalScale(ComponentArg self, Engine::Vector2 scale);
void TrySetLocalScale(ComponentArg self, float x, float y, float z);
void TrySetLocalScale(ComponentArg self, Engine::Vector3 scale);
void TrySetLocalEulerAngle(ComponentArg self, Engine::Vector3 eulerAngles);

// Adders: one axis, x and y (z stays), or all three.
void AddLocalPositionX(ComponentArg self, float x);
void AddLocalPositionY(ComponentArg self, float y);
void AddLocalPositionZ(ComponentArg self, float z);
void AddLocalScaleX(ComponentArg self, float x);
void AddLocalScaleY(ComponentArg self, float y);
void AddLocalScaleZ(ComponentArg self, float z);
void TryAddLocalPositionX(ComponentArg self, float x);
void TryAddLocalPositionY(ComponentArg self, float y);
void TryAddLocalPositionZ(ComponentArg self, float z);
void TryAddLocalScaleX(ComponentArg self, float x);
void TryAddLocalScaleY(ComponentArg self, float y);
void TryAddLocalScaleZ(ComponentArg self, float z);
void AddLocalPosition(ComponentArg self, float x, float y);
void AddLocalPosition(ComponentArg self, Engine::Vector2 delta);
void AddLocalPosition(ComponentArg self, float x, float y, float z);
void AddLocalPosition(ComponentArg self, Engine::Vector3 delta);
void AddLocalScale(ComponentArg self, float x, float y);
void AddLocalScale(ComponentArg self, Engine::Vector2 delta);
void AddLocalScale(ComponentArg self, float x, float y, float z);
void AddLocalScale(ComponentArg self, Engine::Vector3 delta);
void TryAddLocalPosition(ComponentArg self, float x, float y);
void TryAddLocalPosition(ComponentArg self, Engine::Vector2 delta);
void TryAddLocalPosition(ComponentArg self, float x, float y, float z);
void TryAddLocalPosition(ComponentArg self, Engine::Vector3 delta);
void TryAddLocalScale(ComponentArg self, float x, float y);
void TryAddLocalScale(ComponentArg self, Engine::Vector2 delta);
void TryAddLocalScale(ComponentArg self, float x, float y, float z);
void TryAddLocalScale(ComponentArg self, Engine::Vector3 delta);
// Rotate about the transform's own axes (they do not add to the stored euler angles).
void AddLocalEulerAngleX(ComponentArg self, float x);
void AddLocalEulerAngleY(ComponentArg self, float y);
void AddLocalEulerAngleZ(ComponentArg self, float z);
void AddLocalEulerAngle(ComponentArg self, Engine::Vector3 eulerAngles);
void TryAddLocalEulerAngleX(ComponentArg self, float x);
void TryAddLocalEulerAngleY(ComponentArg self, float y);
void TryAddLocalEulerAngleZ(ComponentArg self, float z);
void TryAddLocalEulerAngle(ComponentArg self, Engine::Vector3 eulerAngles);

// ---- Facing (the engine's LookAt; the plain target forms need a live target)
void LookAt(ComponentArg self, SceneObjectArg target, Engine::Vector3 worldUp = Engine::Vector3::up());
void LookAt(ComponentArg self, TransformArg target, Engine::Vector3 worldUp = Engine::Vector3::up());
void LookAt(ComponentArg self, Engine::Vector3 worldPosition, Engine::Vector3 worldUp = Engine::Vector3::up());
void TryLookAt(ComponentArg self, SceneObjectArg target, Engine::Vector3 worldUp = Engine::Vector3::up());
void TryLookAt(ComponentArg self, TransformArg target, Engine::Vector3 worldUp = Engine::Vector3::up());
void TryLookAt(ComponentArg self, Engine::Vector3 worldPosition, Engine::Vector3 worldUp = Engine::Vector3::up());

// ---- Parents and root
bool HasParent(ComponentArg self);
bool TryHasParent(ComponentArg self);
Engine::Transform* GetParent(ComponentArg self);
Engine::Transform* TryGetParent(ComponentArg self);
std::vector<Engine::Transform*> GetParents(ComponentArg self, bool includeInactive, bool includeSelf);
std::vector<Engine::Transform*> TryGetParents(ComponentArg self, bool includeInactive, bool includeSelf);
Engine::SceneObject* GetParentSceneObject(ComponentArg self);
Engine::SceneObject* TryGetParentSceneObject(ComponentArg self);
std::vector<Engine::SceneObject*> GetParentSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf);
std::vector<Engine::SceneObject*> TryGetParentSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf);
// A parent that is not alive moves the transform to the top level. The form with a
// component parent does nothing when the receiver is not alive.
void SetParent(ComponentArg self, SceneObjectArg parent, bool worldPositionStays);
void SetParent(ComponentArg self, ComponentArg parent, bool worldPositionStays);
void TrySetParent(ComponentArg self, SceneObjectArg parent, bool worldPositionStays);
void TrySetParent(ComponentArg self, ComponentArg parent, bool worldPositionStays);
Engine::Transform* GetRoot(ComponentArg self);
Engine::Transform* TryGetRoot(ComponentArg self);
Engine::SceneObject* GetRootSceneObject(ComponentArg self);
Engine::SceneObject* TryGetRootSceneObject(ComponentArg self);
// The names from the root down to the object, joined by "/"; the Try form gives "".
std::string GetRootPath(ComponentArg self);
std::string TryGetRootPath(ComponentArg self);

// ---- Children
bool HasChild(ComponentArg self);
bool TryHasChild(ComponentArg self);
// ArgumentOutOfRangeException for an index outside 0..child count - 1 (also in the Try forms).
Engine::Transform* GetChild(ComponentArg self, int index);
Engine::Transform* TryGetChild(ComponentArg self, int index);
Engine::SceneObject* GetChildSceneObject(ComponentArg self, int index);
Engine::SceneObject* TryGetChildSceneObject(ComponentArg self, int index);
std::vector<Engine::Transform*> GetFirstLayerChildren(ComponentArg self);
std::vector<Engine::Transform*> TryGetFirstLayerChildren(ComponentArg self);
std::vector<Engine::SceneObject*> GetFirstLayerChildrenSceneObjects(ComponentArg self);
std::vector<Engine::SceneObject*> TryGetFirstLayerChildrenSceneObjects(ComponentArg self);
std::vector<Engine::Transform*> GetChildren(ComponentArg self, bool includeInactive, bool includeSelf);
std::vector<Engine::Transform*> TryGetChildren(ComponentArg self, bool includeInactive, bool includeSelf);
std::vector<Engine::SceneObject*> GetChildrenSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf);
std::vector<Engine::SceneObject*> TryGetChildrenSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf);
// The first descendant transform in search order (inactive ones included, the object
// itself excluded) whose object's name equals `name` exactly.
Engine::Transform* FindTransform(ComponentArg self, const std::string& name);
Engine::Transform* TryFindTransform(ComponentArg self, const std::string& name);
Engine::SceneObject* FindSceneObject(ComponentArg self, const std::string& name);
Engine::SceneObject* TryFindSceneObject(ComponentArg self, const std::string& name);
template <class T>
T* FindComponent(ComponentArg self, const std::string& name) {
  Engine::Transform* found = FindTransform(self, name);
  return found != nullptr ? found->sceneObject()->GetComponent<T>() : nullptr;
}
template <class T>
T* TryFindComponent(ComponentArg self, const std::string& name) {
  return self ? FindComponent<T>(self, name) : nullptr;
}

// ---- Destroying
void DestroySceneObject(ComponentArg self);
void TryDestroySceneObject(ComponentArg self);
void DestroySceneObjectImmediate(ComponentArg self);
void TryDestroySceneObjectImmediate(ComponentArg self);
// Every descendant object, inactive ones included, the object itself excluded, in search
// order; the immediate form skips those already destroyed with their ancestor.
void DestroyChildren(ComponentArg self);
void TryDestroyChildren(ComponentArg self);
void DestroyChildrenImmediate(ComponentArg self);
void TryDestroyChildrenImmediate(ComponentArg self);

// ---- Walks over the object's transform (see HierarchyUtils), handing each visited
// transform's object to the action.
void TraverseDepthFirst(ComponentArg self, const System::Action<Engine::SceneObject*>& action, bool traversePreOrder);
void TryTraverseDepthFirst(ComponentArg self, const System::Action<Engine::SceneObject*>& action, bool traversePreOrder);
void TraverseBreadthFirst(ComponentArg self, const System::Action<Engine::SceneObject*>& action);
void TryTraverseBreadthFirst(ComponentArg self, const System::Action<Engine::SceneObject*>& action);

}  // namespace ComponentExtensions

}  // namespace Fenlow
