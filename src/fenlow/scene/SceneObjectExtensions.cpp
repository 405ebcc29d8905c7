/*
 * Turns an object argument into a pointer, does one engine call or hierarchy search with it, and
 * reshapes the result. Demand() throws for a receiver that is not alive, while Get() gives null,
 * which the Try forms and the optional targets and parents test for. List functions share one
 * path: an engine search, then removal of the receiver's own entries if asked, then mapping from
 * transforms to scene objects. Name lookup, child destruction and the root path are built on those
 * lists, so they depend on the search order.
 */
#include "fenlow/scene/SceneObjectExtensions.h"

#include "engine/Layers.h"
#include "fenlow/general/ActionExtensions.h"
#include "fenlow/scene/HierarchyUtils.h"

namespace Fenlow {

namespace SceneDetail {

// Adds a RectTransform through the typed overload, so asking for one by run-time type takes the
// same path as DemandRectTransform. Other kinds go through the run-time overload.
Engine::Component* AddComponentOfType(Engine::SceneObject* object, const Engine::ComponentType& type) {
  if (type == Engine::ComponentType::Of<Engine::RectTransform>()) return object->AddComponent<Engine::RectTransform>();
  return object->AddComponent(type);
}

// Both directions can return components on the starting object itself, which is why the callers
// below filter the list afterwards.
std::vector<Engine::Component*> Collect(const Engine::SceneObject* object, Search search,
                                        const Engine::ComponentType& type, bool includeInactive) {
  return search == Search::Children ? object->GetComponentsInChildren(type, includeInactive)
                                    : object->GetComponentsInParent(type, includeInactive);
}

std::vector<Engine::Component*> CollectWithoutComponent(const Engine::Component* self, Search search,
                                                        const Engine::ComponentType& type, bool includeInactive) {
  std::vector<Engine::Component*> list = Collect(self->sceneObject(), search, type, includeInactive);
  RemoveComponent(list, self);
  return list;
}

// Filters by owner after the search, so several matches on the object all go: with two on A and
// one on its child A1, a downward search from A leaves just the one on A1.
std::vector<Engine::Component*> CollectWithoutObject(const Engine::SceneObject* self, Search search,
                                                     const Engine::ComponentType& type, bool includeInactive) {
  std::vector<Engine::Component*> list = Collect(self, search, type, includeInactive);
  RemoveOnObject(list, self);
  return list;
}

// Inactive transforms are searched too. With duplicate names the first in search order wins, so
// the object itself comes before a descendant when includeSelf is true; no match gives null.
Engine::Transform* FindTransform(Engine::SceneObject* object, const std::string& name, bool includeSelf) {
  for (Engine::Transform* t : SceneObjectExtensions::GetChildren(object, true, includeSelf))
    if (t->sceneObject()->name() == name) return t;
  return nullptr;
}

}  // namespace SceneDetail

namespace SceneObjectExtensions {

using Engine::Component;
using Engine::SceneObject;
using Engine::Transform;

namespace {

// Keeps order and length: one object for each transform, and an empty list for an empty list.
std::vector<SceneObject*> ObjectsOf(const std::vector<Transform*>& transforms) {
  std::vector<SceneObject*> out;
  out.reserve(transforms.size());
  for (Transform* t : transforms) out.push_back(t->sceneObject());
  return out;
}

// Drops the object's own transform, the first entry whenever the search returned it.
std::vector<Transform*> WithoutOwnTransform(std::vector<Transform*> list, const SceneObject* object, bool includeSelf) {
  // The empty test must come before front(). The comparison matters because a search that skips
  // inactive objects may not return the object's own transform; erasing the first entry blindly
  // would then lose a relative.
  if (!includeSelf && !list.empty() && list.front() == object->transform()) list.erase(list.begin());
  return list;
}

// The search passes false for inactive objects, so an inactive receiver gives an empty list and
// even its own layer stays as it was.
void SetLayerOnActiveTree(SceneObject* object, int layer) {
  for (Transform* t : object->GetComponentsInChildren<Transform>(false)) t->sceneObject()->setLayer(layer);
}

// The lambda holds the action by reference, so the result must not outlive the action passed in.
// The walks below use it as a temporary that lasts until the traversal call returns.
System::Action<Transform*> ToObjectAction(const System::Action<SceneObject*>& action) {
  return System::Action<Transform*>([&action](Transform* t) { ActionExtensions::Call(action, t->sceneObject()); });
}

}  // namespace

void TrySetActive(SceneObjectArg self, bool isActive) {
  if (SceneObject* object = self.Get()) object->SetActive(isActive);
}

// Compares with the object's own flag and ignores its parents: with the flag on under an inactive
// parent, ChangeActive(true) returns false although the object is inactive in the scene.
bool ChangeActive(SceneObjectArg self, bool isActive) {
  SceneObject* object = self.Demand();
  if (object->activeSelf() == isActive) return false;
  object->SetActive(isActive);
  return true;
}

// False has two meanings here: the object is not alive, or its flag already had the requested
// value.
bool TryChangeActive(SceneObjectArg self, bool isActive) { return self ? ChangeActive(self, isActive) : false; }

bool TryGetActiveSelf(SceneObjectArg self) {
  SceneObject* object = self.Get();
  return object != nullptr && object->activeSelf();
}

bool TryGetActiveInHierarchy(SceneObjectArg self) {
  SceneObject* object = self.Get();
  return object != nullptr && object->activeInHierarchy();
}

void SetLayer(SceneObjectArg self, int layer) { self.Demand()->setLayer(layer); }

void SetLayer(SceneObjectArg self, const std::string& layerName) {
  self.Demand()->setLayer(Engine::LayerMask::NameToLayer(layerName));
}

// The receiver is demanded before the target is looked at, so a dead receiver throws even when
// there is no target to copy from.
void SetLayer(SceneObjectArg self, SceneObjectArg target) {
  SceneObject* object = self.Demand();
  if (SceneObject* t = target.Get()) object->setLayer(t->layer());
}

void SetLayer(SceneObjectArg self, ComponentArg target) {
  SceneObject* object = self.Demand();
  if (Component* t = target.Get()) object->setLayer(t->sceneObject()->layer());
}

void SetLayerRecursively(SceneObjectArg self, int layer) { SetLayerOnActiveTree(self.Demand(), layer); }

void SetLayerRecursively(SceneObjectArg self, const std::string& layerName) {
  SceneObject* object = self.Demand();
  SetLayerOnActiveTree(object, Engine::LayerMask::NameToLayer(layerName));
}

// The target's layer is read once and passed by value, so a target inside the tree being changed
// does not alter the value midway.
void SetLayerRecursively(SceneObjectArg self, SceneObjectArg target) {
  SceneObject* object = self.Demand();
  if (SceneObject* t = target.Get()) SetLayerOnActiveTree(object, t->layer());
}

void SetLayerRecursively(SceneObjectArg self, ComponentArg target) {
  SceneObject* object = self.Demand();
  if (Component* t = target.Get()) SetLayerOnActiveTree(object, t->sceneObject()->layer());
}

Component* DemandComponent(SceneObjectArg self, const Engine::ComponentType& type) {
  SceneObject* object = self.Demand();
  if (Component* existing = object->GetComponent(type)) return existing;
  return SceneDetail::AddComponentOfType(object, type);
}

Engine::RectTransform* GetRectTransform(SceneObjectArg self) { return self.Demand()->GetComponent<Engine::RectTransform>(); }

Engine::RectTransform* DemandRectTransform(SceneObjectArg self) { return DemandComponent<Engine::RectTransform>(self); }

std::vector<Component*> GetComponentsInChildrenWithoutSelf(SceneObjectArg self, const Engine::ComponentType& type,
                                                           bool includeInactive) {
  return SceneDetail::CollectWithoutObject(self.Demand(), SceneDetail::Search::Children, type, includeInactive);
}

std::vector<Component*> GetComponentsInParentWithoutSelf(SceneObjectArg self, const Engine::ComponentType& type,
                                                         bool includeInactive) {
  return SceneDetail::CollectWithoutObject(self.Demand(), SceneDetail::Search::Parents, type, includeInactive);
}

// A parent that is no longer alive counts as no parent here, while GetParent returns the pointer
// untested.
bool HasParent(SceneObjectArg self) { return Engine::IsAlive(self.Demand()->transform()->parent()); }

Transform* GetParent(SceneObjectArg self) { return self.Demand()->transform()->parent(); }

// Entries run from the nearest upwards: for A2 under A under R the list is A2, A, R, or A, R
// without self.
std::vector<Transform*> GetParents(SceneObjectArg self, bool includeInactive, bool includeSelf) {
  SceneObject* object = self.Demand();
  return WithoutOwnTransform(object->GetComponentsInParent<Transform>(includeInactive), object, includeSelf);
}

SceneObject* GetParentSceneObject(SceneObjectArg self) {
  Transform* parent = GetParent(self);
  return parent != nullptr ? parent->sceneObject() : nullptr;
}

std::vector<SceneObject*> GetParentSceneObjects(SceneObjectArg self, bool includeInactive, bool includeSelf) {
  return ObjectsOf(GetParents(self, includeInactive, includeSelf));
}

// Get() gives null for a null and for a destroyed parent alike, so both end in SetParent(nullptr).
void SetParent(SceneObjectArg self, SceneObjectArg parent, bool worldPositionStays) {
  Transform* t = self.Demand()->transform();
  SceneObject* p = parent.Get();
  t->SetParent(p != nullptr ? p->transform() : nullptr, worldPositionStays);
}

void SetParent(SceneObjectArg self, ComponentArg parent, bool worldPositionStays) {
  Transform* t = self.Demand()->transform();
  Component* p = parent.Get();
  t->SetParent(p != nullptr ? p->transform() : nullptr, worldPositionStays);
}

Transform* GetRoot(SceneObjectArg self) { return self.Demand()->transform()->root(); }

SceneObject* GetRootSceneObject(SceneObjectArg self) { return GetRoot(self)->sceneObject(); }

// Inactive ancestors are included, otherwise the path would have gaps.
std::string GetRootPath(SceneObjectArg self) {
  const std::vector<Transform*> path = GetParents(self, true, true);
  std::string out;
  // The list runs from the object up, so it is read backwards: A1, A, R becomes "R/A/A1". The
  // slash goes before each name but the first, so a top-level object gives its bare name.
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (it != path.rbegin()) out += '/';
    out += (*it)->sceneObject()->name();
  }
  return out;
}

bool HasChild(SceneObjectArg self) { return self.Demand()->transform()->childCount() > 0; }

Transform* GetChild(SceneObjectArg self, int index) { return self.Demand()->transform()->GetChild(index); }

// A bad index throws inside GetChild, before the result is dereferenced.
SceneObject* GetChildSceneObject(SceneObjectArg self, int index) { return GetChild(self, index)->sceneObject(); }

// Direct children only, without a search: R with A (A1, A2) and B gives A, B.
std::vector<Transform*> GetFirstLayerChildren(SceneObjectArg self) { return self.Demand()->transform()->children(); }

std::vector<SceneObject*> GetFirstLayerChildrenSceneObjects(SceneObjectArg self) {
  return ObjectsOf(GetFirstLayerChildren(self));
}

std::vector<Transform*> GetChildren(SceneObjectArg self, bool includeInactive, bool includeSelf) {
  SceneObject* object = self.Demand();
  return WithoutOwnTransform(object->GetComponentsInChildren<Transform>(includeInactive), object, includeSelf);
}

std::vector<SceneObject*> GetChildrenSceneObjects(SceneObjectArg self, bool includeInactive, bool includeSelf) {
  return ObjectsOf(GetChildren(self, includeInactive, includeSelf));
}

Transform* FindTransform(SceneObjectArg self, const std::string& name) {
  return SceneDetail::FindTransform(self.Demand(), name, true);
}

SceneObject* FindSceneObject(SceneObjectArg self, const std::string& name) {
  Transform* found = FindTransform(self, name);
  return found != nullptr ? found->sceneObject() : nullptr;
}

// The full list of descendants is built before the first destroy, so changes to the hierarchy
// cannot disturb the iteration.
void DestroyChildren(SceneObjectArg self) { SceneDetail::DestroyAll(GetChildrenSceneObjects(self, true, false), false); }

void DestroyChildrenImmediate(SceneObjectArg self) {
  SceneDetail::DestroyAll(GetChildrenSceneObjects(self, true, false), true);
}

void TraverseDepthFirst(SceneObjectArg self, const System::Action<SceneObject*>& action, bool traversePreOrder) {
  HierarchyUtils::DepthFirstTraversal(self.Demand()->transform(), ToObjectAction(action), traversePreOrder);
}

void TraverseBreadthFirst(SceneObjectArg self, const System::Action<SceneObject*>& action) {
  HierarchyUtils::BreadthFirstTraversal(self.Demand()->transform(), ToObjectAction(action));
}

}  // namespace SceneObjectExtensions

}  // namespace Fenlow
