/*
 * Offers the operations of a component's scene object and transform as free functions on the
 * component. Plain forms turn the handle into an object or transform through ObjectOf or
 * TransformOf; Try forms test the handle first and otherwise do nothing or return false, null, an
 * empty result or the caller's default. Work on objects and hierarchies is passed to
 * SceneObjectExtensions and SceneDetail. Local position, scale and angles share a few helpers that
 * are told which getter and setter to use. Nothing is stored between calls.
 */
#include "fenlow/scene/ComponentExtensions.h"

namespace Fenlow {

namespace ComponentExtensions {

using Engine::Component;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
namespace S = SceneObjectExtensions;

namespace {

// Short name for the step from handle to scene object that the plain forms below start with. Forms
// that accept an empty handle must test it before they get here.
SceneObject* ObjectOf(ComponentArg self) { return detail::ObjectOf(self); }
// Looks the transform up on each call, so a transform replaced between two calls does no harm.
Transform* TransformOf(ComponentArg self) { return self.Demand()->transform(); }

// A local 3-vector of the transform: position, scale or euler angles.
struct Property {
  // Holds a matching getter and setter as member pointers, so that the helpers below are written
  // once for three values. Both must belong to the same value: the helpers read with one and write
  // the result with the other.
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(Vector3);
};
constexpr Property kPosition{&Transform::localPosition, &Transform::setLocalPosition};
constexpr Property kScale{&Transform::localScale, &Transform::setLocalScale};
// Used to read and to set angles. Adding angles does not use it; that goes through Rotate.
constexpr Property kEuler{&Transform::localEulerAngles, &Transform::setLocalEulerAngles};

// Unscoped, so the one-line functions below can pass X, Y or Z as they are.
enum Axis { X, Y, Z };

// Returns a reference into the caller's vector, so the same function serves reading, assigning and
// adding. Anything other than X or Y selects z. The reference is good only as long as v is.
float& AxisOf(Vector3& v, Axis axis) { return axis == X ? v.x : (axis == Y ? v.y : v.z); }

// The parentheses around the ->* part are required, because the call operator binds tighter than
// ->*.
Vector3 Get(ComponentArg self, Property p) { return (TransformOf(self)->*p.get)(); }
void Set(ComponentArg self, Property p, Vector3 v) { (TransformOf(self)->*p.set)(v); }
float GetAxis(ComponentArg self, Property p, Axis axis) {
  // AxisOf takes a non-const reference, so the returned vector needs a local variable.
  Vector3 v = Get(self, p);
  return AxisOf(v, axis);
}
// Replaces one axis and writes the other two back as they were read: Y = 9 on (1, 2, 3) gives (1,
// 9, 3).
void SetAxis(ComponentArg self, Property p, Axis axis, float value) {
  // Looked up once, so the read and the write go to the same transform.
  Transform* t = TransformOf(self);
  Vector3 v = (t->*p.get)();
  AxisOf(v, axis) = value;
  (t->*p.set)(v);
}
// Like SetAxis but relative: 5 on X of (1, 2, 3) gives (6, 2, 3). Used for position and scale
// only.
void AddAxis(ComponentArg self, Property p, Axis axis, float delta) {
  Transform* t = TransformOf(self);
  Vector3 v = (t->*p.get)();
  AxisOf(v, axis) += delta;
  (t->*p.set)(v);
}
// Keeps z for the two-number overloads: 7 and 8 on (1, 2, 3) give (7, 8, 3). Passing a Vector3
// with z = 0 to Set would flatten the value instead.
void SetXY(ComponentArg self, Property p, float x, float y) {
  Transform* t = TransformOf(self);
  const Vector3 v = (t->*p.get)();
  (t->*p.set)({x, y, v.z});
}
// Adds on all three axes with one read and one write, where three AddAxis calls would write three
// times.
void Add(ComponentArg self, Property p, Vector3 delta) {
  Transform* t = TransformOf(self);
  (t->*p.set)((t->*p.get)() + delta);
}
// Turns the object about its own axes. On an object that is already rotated this is in general not
// the same as adding numbers to its three stored angles.
void Rotate(ComponentArg self, Vector3 eulerAngles) { TransformOf(self)->Rotate(eulerAngles, Engine::Space::Self); }

}  // namespace

// ---- Active state
void SetActive(ComponentArg self, bool isActive) { ObjectOf(self)->SetActive(isActive); }
// The pattern of the Try forms below: test the handle, then call the plain form of the same name.
// An empty handle makes the call a no-op.
void TrySetActive(ComponentArg self, bool isActive) { if (self) SetActive(self, isActive); }
bool ChangeActive(ComponentArg self, bool isActive) { return S::ChangeActive(ObjectOf(self), isActive); }
// An empty handle also gives false, so the result alone does not tell whether there was a
// component.
bool TryChangeActive(ComponentArg self, bool isActive) { return self ? ChangeActive(self, isActive) : false; }
// The object's own switch. It can be true while an inactive parent keeps the object inactive;
// GetActiveInHierarchy takes the parents into account.
bool GetActiveSelf(ComponentArg self) { return ObjectOf(self)->activeSelf(); }
bool TryGetActiveSelf(ComponentArg self) { return self ? GetActiveSelf(self) : false; }
bool GetActiveInHierarchy(ComponentArg self) { return ObjectOf(self)->activeInHierarchy(); }
bool TryGetActiveInHierarchy(ComponentArg self) { return self ? GetActiveInHierarchy(self) : false; }

// ---- Layers
int GetLayer(ComponentArg self) { return ObjectOf(self)->layer(); }
// The default is returned only for an empty handle; the layer of a live object is returned
// whatever it is.
int TryGetLayer(ComponentArg self, int defaultValue) { return self ? GetLayer(self) : defaultValue; }
void SetLayer(ComponentArg self, int layer) { S::SetLayer(ObjectOf(self), layer); }
void SetLayer(ComponentArg self, const std::string& layerName) { S::SetLayer(ObjectOf(self), layerName); }
// Copies the target's layer as it is now; a later change to the target is not followed.
void SetLayer(ComponentArg self, SceneObjectArg target) {
  SceneObject* object = ObjectOf(self);
  object->setLayer(target.Demand()->layer());
}
// Same as above with a component as the target, whose scene object supplies the layer.
void SetLayer(ComponentArg self, ComponentArg target) {
  SceneObject* object = ObjectOf(self);
  object->setLayer(ObjectOf(target)->layer());
}
void TrySetLayer(ComponentArg self, int layer) { if (self) SetLayer(self, layer); }
void TrySetLayer(ComponentArg self, const std::string& layerName) { if (self) SetLayer(self, layerName); }
// Both handles must be set; if either is empty the layer stays as it is.
void TrySetLayer(ComponentArg self, SceneObjectArg target) { if (self && target) SetLayer(self, target); }
void TrySetLayer(ComponentArg self, ComponentArg target) { if (self && target) SetLayer(self, target); }
void SetLayerRecursively(ComponentArg self, int layer) { S::SetLayerRecursively(ObjectOf(self), layer); }
void SetLayerRecursively(ComponentArg self, const std::string& layerName) {
  S::SetLayerRecursively(ObjectOf(self), layerName);
}
void SetLayerRecursively(ComponentArg self, SceneObjectArg target) {
  // Resolved in a statement of its own, because C++ does not fix the order in which function
  // arguments are evaluated. This way self is dealt with before target.
  SceneObject* object = ObjectOf(self);
  // The target's layer is read before the walk begins, so the target may itself be one of the
  // objects below self.
  S::SetLayerRecursively(object, target.Demand()->layer());
}
void SetLayerRecursively(ComponentArg self, ComponentArg target) {
  SceneObject* object = ObjectOf(self);
  S::SetLayerRecursively(object, ObjectOf(target)->layer());
}
void TrySetLayerRecursively(ComponentArg self, int layer) { if (self) SetLayerRecursively(self, layer); }
void TrySetLayerRecursively(ComponentArg self, const std::string& layerName) {
  if (self) SetLayerRecursively(self, layerName);
}
// An empty target leaves the whole hierarchy unchanged, as an empty self does.
void TrySetLayerRecursively(ComponentArg self, SceneObjectArg target) {
  if (self && target) SetLayerRecursively(self, target);
}
void TrySetLayerRecursively(ComponentArg self, ComponentArg target) {
  if (self && target) SetLayerRecursively(self, target);
}

// ---- Components on the object
Component* AddComponent(ComponentArg self, const Engine::ComponentType& type) {
  return SceneDetail::AddComponentOfType(ObjectOf(self), type);
}
// Adds nothing and returns null for an empty handle.
Component* TryAddComponent(ComponentArg self, const Engine::ComponentType& type) {
  return self ? AddComponent(self, type) : nullptr;
}
Component* DemandComponent(ComponentArg self, const Engine::ComponentType& type) {
  return S::DemandComponent(ObjectOf(self), type);
}
Component* TryDemandComponent(ComponentArg self, const Engine::ComponentType& type) {
  return self ? DemandComponent(self, type) : nullptr;
}
Engine::RectTransform* GetRectTransform(ComponentArg self) { return S::GetRectTransform(ObjectOf(self)); }
Engine::RectTransform* TryGetRectTransform(ComponentArg self) { return self ? GetRectTransform(self) : nullptr; }
Engine::RectTransform* DemandRectTransform(ComponentArg self) { return S::DemandRectTransform(ObjectOf(self)); }
Engine::RectTransform* TryDemandRectTransform(ComponentArg self) { return self ? DemandRectTransform(self) : nullptr; }
// Null has two meanings here: the handle was empty, or the object has no such component. Callers
// who must tell them apart should test the handle themselves.
Component* TryGetComponent(ComponentArg self, const Engine::ComponentType& type) {
  return self ? ObjectOf(self)->GetComponent(type) : nullptr;
}
// Asks the object itself only, not its children or parents.
bool HasComponent(ComponentArg self, const Engine::ComponentType& type) {
  return ObjectOf(self)->GetComponent(type) != nullptr;
}
bool TryHasComponent(ComponentArg self, const Engine::ComponentType& type) {
  return self ? HasComponent(self, type) : false;
}

// ---- Searches over the hierarchy
namespace {
using SceneDetail::Search;
// Shared body of the two Try searches that may include self's own object. It starts from the scene
// object, so the component's own type plays no part.
std::vector<Component*> TrySearch(ComponentArg self, Search search, const Engine::ComponentType& type,
                                  bool includeInactive) {
  // Read once into a pointer and tested there, so the search uses the very component that was
  // tested.
  Component* c = self.Get();
  return c != nullptr ? SceneDetail::Collect(c->sceneObject(), search, type, includeInactive) : std::vector<Component*>{};
}
// Shared body of the Try searches without self. It hands on the component and not just its object,
// because the search has to know which one to leave out.
std::vector<Component*> TrySearchWithoutSelf(ComponentArg self, Search search, const Engine::ComponentType& type,
                                             bool includeInactive) {
  Component* c = self.Get();
  // An empty handle gives an empty list, the same result as a search that finds nothing.
  return c != nullptr ? SceneDetail::CollectWithoutComponent(c, search, type, includeInactive) : std::vector<Component*>{};
}
}  // namespace

std::vector<Component*> TryGetComponentsInChildren(ComponentArg self, const Engine::ComponentType& type,
                                                   bool includeInactive) {
  return TrySearch(self, Search::Children, type, includeInactive);
}
// Takes the component through Demand, unlike the Try form below, which turns an empty handle into
// an empty list.
std::vector<Component*> GetComponentsInChildrenWithoutSelf(ComponentArg self, const Engine::ComponentType& type,
                                                           bool includeInactive) {
  return SceneDetail::CollectWithoutComponent(self.Demand(), Search::Children, type, includeInactive);
}
std::vector<Component*> TryGetComponentsInChildrenWithoutSelf(ComponentArg self, const Engine::ComponentType& type,
                                                              bool includeInactive) {
  return TrySearchWithoutSelf(self, Search::Children, type, includeInactive);
}
std::vector<Component*> TryGetComponentsInParent(ComponentArg self, const Engine::ComponentType& type,
                                                 bool includeInactive) {
  return TrySearch(self, Search::Parents, type, includeInactive);
}
// The same search as for children, but up the hierarchy.
std::vector<Component*> GetComponentsInParentWithoutSelf(ComponentArg self, const Engine::ComponentType& type,
                                                         bool includeInactive) {
  return SceneDetail::CollectWithoutComponent(self.Demand(), Search::Parents, type, includeInactive);
}
std::vector<Component*> TryGetComponentsInParentWithoutSelf(ComponentArg self, const Engine::ComponentType& type,
                                                            bool includeInactive) {
  return TrySearchWithoutSelf(self, Search::Parents, type, includeInactive);
}

// ---- Local transform
void ResetLocalPosition(ComponentArg self) { Set(self, kPosition, Vector3::zero()); }
void ResetLocalEulerAngles(ComponentArg self) { Set(self, kEuler, Vector3::zero()); }
// One, not zero, is the neutral scale; zero would collapse the object to a point.
void ResetLocalScale(ComponentArg self) { Set(self, kScale, Vector3::one()); }
// Puts the object at its parent's origin with the parent's rotation and scale. These are local
// values, so this is the world origin only if the parents have neutral transforms themselves.
void ResetLocalTransform(ComponentArg self) {
  ResetLocalPosition(self);
  ResetLocalEulerAngles(self);
  ResetLocalScale(self);
}
void TryResetLocalPosition(ComponentArg self) { if (self) ResetLocalPosition(self); }
void TryResetLocalEulerAngles(ComponentArg self) { if (self) ResetLocalEulerAngles(self); }
void TryResetLocalScale(ComponentArg self) { if (self) ResetLocalScale(self); }
// One test covers all three resets.
void TryResetLocalTransform(ComponentArg self) { if (self) ResetLocalTransform(self); }

// The getters return copies; changing the result does not move the object until it is set again.
Vector3 GetLocalPosition(ComponentArg self) { return Get(self, kPosition); }
Vector3 GetLocalScale(ComponentArg self) { return Get(self, kScale); }
Vector3 GetLocalEulerAngles(ComponentArg self) { return Get(self, kEuler); }
// The default stands for an empty handle only. Choose one that cannot be mistaken for a real
// position if the difference matters.
Vector3 TryGetLocalPosition(ComponentArg self, Vector3 defaultValue) { return self ? GetLocalPosition(self) : defaultValue; }
Vector3 TryGetLocalScale(ComponentArg self, Vector3 defaultValue) { return self ? GetLocalScale(self) : defaultValue; }
Vector3 TryGetLocalEulerAngles(ComponentArg self, Vector3 defaultValue) {
  return self ? GetLocalEulerAngles(self) : defaultValue;
}

// Each single-axis getter reads the whole vector and picks one number, so code that needs two or
// three axes is better off with the vector form.
float GetLocalPositionX(ComponentArg self) { return GetAxis(self, kPosition, X); }
float GetLocalPositionY(ComponentArg self) { return GetAxis(self, kPosition, Y); }
float GetLocalPositionZ(ComponentArg self) { return GetAxis(self, kPosition, Z); }
float GetLocalScaleX(ComponentArg self) { return GetAxis(self, kScale, X); }
float GetLocalScaleY(ComponentArg self) { return GetAxis(self, kScale, Y); }
float GetLocalScaleZ(ComponentArg self) { return GetAxis(self, kScale, Z); }
float GetLocalEulerAngleX(ComponentArg self) { return GetAxis(self, kEuler, X); }
float GetLocalEulerAngleY(ComponentArg self) { return GetAxis(self, kEuler, Y); }
float GetLocalEulerAngleZ(ComponentArg self) { return GetAxis(self, kEuler, Z); }
// The caller must supply the fallback even where zero would do; for the scale getters below, one
// is the neutral choice.
float TryGetLocalPositionX(ComponentArg self, float defaultValue) { return self ? GetLocalPositionX(self) : defaultValue; }
float TryGetLocalPositionY(ComponentArg self, float defaultValue) { return self ? GetLocalPositionY(self) : defaultValue; }
float TryGetLocalPositionZ(ComponentArg self, float defaultValue) { return self ? GetLocalPositionZ(self) : defaultValue; }
float TryGetLocalScaleX(ComponentArg self, float defaultValue) { return self ? GetLocalScaleX(self) : defaultValue; }
float TryGetLocalScaleY(ComponentArg self, float defaultValue) { return self ? GetLocalScaleY(self) : defaultValue; }
float TryGetLocalScaleZ(ComponentArg self, float defaultValue) { return self ? GetLocalScaleZ(self) : defaultValue; }
float TryGetLocalEulerAngleX(ComponentArg self, float defaultValue) {
  return self ? GetLocalEulerAngleX(self) : defaultValue;
}
float TryGetLocalEulerAngleY(ComponentArg self, float defaultValue) {
  return self ? GetLocalEulerAngleY(self) : defaultValue;
}
float TryGetLocalEulerAngleZ(ComponentArg self, float defaultValue) {
  return self ? GetLocalEulerAngleZ(self) : defaultValue;
}

// Single-axis setters go through SetAxis, which leaves the other two axes as they were.
void SetLocalPositionX(ComponentArg self, float x) { SetAxis(self, kPosition, X, x); }
void SetLocalPositionY(ComponentArg self, float y) { SetAxis(self, kPosition, Y, y); }
void SetLocalPositionZ(ComponentArg self, float z) { SetAxis(self, kPosition, Z, z); }
void SetLocalScaleX(ComponentArg self, float x) { SetAxis(self, kScale, X, x); }
void SetLocalScaleY(ComponentArg self, float y) { SetAxis(self, kScale, Y, y); }
void SetLocalScaleZ(ComponentArg self, float z) { SetAxis(self, kScale, Z, z); }
// Reads all three angles, replaces one and writes all three, so the result depends on the angles
// the transform reports for its present rotation.
void SetLocalEulerAngleX(ComponentArg self, float x) { SetAxis(self, kEuler, X, x); }
void SetLocalEulerAngleY(ComponentArg self, float y) { SetAxis(self, kEuler, Y, y); }
void SetLocalEulerAngleZ(ComponentArg self, float z) { SetAxis(self, kEuler, Z, z); }
void TrySetLocalPositionX(ComponentArg self, float x) { if (self) SetLocalPositionX(self, x); }
void TrySetLocalPositionY(ComponentArg self, float y) { if (self) SetLocalPositionY(self, y); }
void TrySetLocalPositionZ(ComponentArg self, float z) { if (self) SetLocalPositionZ(self, z); }
void TrySetLocalScaleX(ComponentArg self, float x) { if (self) SetLocalScaleX(self, x); }
void TrySetLocalScaleY(ComponentArg self, float y) { if (self) SetLocalScaleY(self, y); }
void TrySetLocalScaleZ(ComponentArg self, float z) { if (self) SetLocalScaleZ(self, z); }
void TrySetLocalEulerAngleX(ComponentArg self, float x) { if (self) SetLocalEulerAngleX(self, x); }
void TrySetLocalEulerAngleY(ComponentArg self, float y) { if (self) SetLocalEulerAngleY(self, y); }
void TrySetLocalEulerAngleZ(ComponentArg self, float z) { if (self) SetLocalEulerAngleZ(self, z); }

// With two numbers or a Vector2 the present z is kept; with three numbers or a Vector3 it is
// replaced. SetLocalPosition(self, 7, 8) on (1, 2, 3) gives (7, 8, 3), while
// SetLocalPosition(self, 7, 8, 0) gives (7, 8, 0).
void SetLocalPosition(ComponentArg self, float x, float y) { SetXY(self, kPosition, x, y); }
void SetLocalPosition(ComponentArg self, Vector2 position) { SetXY(self, kPosition, position.x, position.y); }
void SetLocalPosition(ComponentArg self, float x, float y, float z) { Set(self, kPosition, {x, y, z}); }
void SetLocalPosition(ComponentArg self, Vector3 position) { Set(self, kPosition, position); }
// The two-number form keeps the depth scale, so a flat resize does not set it to zero.
void SetLocalScale(ComponentArg self, float x, float y) { SetXY(self, kScale, x, y); }
void SetLocalScale(ComponentArg self, Vector2 scale) { SetXY(self, kScale, scale.x, scale.y); }
void SetLocalScale(ComponentArg self, float x, float y, float z) { Set(self, kScale, {x, y, z}); }
void SetLocalScale(ComponentArg self, Vector3 scale) { Set(self, kScale, scale); }
// Takes all three angles although the name is singular. It replaces the rotation;
// AddLocalEulerAngle turns the object further from where it is.
void SetLocalEulerAngle(ComponentArg self, Vector3 eulerAngles) { Set(self, kEuler, eulerAngles); }
void TrySetLocalPosition(ComponentArg self, float x, float y) { if (self) SetLocalPosition(self, x, y); }
void TrySetLocalPosition(ComponentArg self, Vector2 position) { if (self) SetLocalPosition(self, position); }
void TrySetLocalPosition(ComponentArg self, float x, float y, float z) { if (self) SetLocalPosition(self, x, y, z); }
void TrySetLocalPosition(ComponentArg self, Vector3 position) { if (self) SetLocalPosition(self, position); }
void TrySetLocalScale(ComponentArg self, float x, float y) { if (self) SetLocalScale(self, x, y); }
void TrySetLocalScale(ComponentArg self, Vector2 scale) { if (self) SetLocalScale(self, scale); }
void TrySetLocalScale(ComponentArg self, float x, float y, float z) { if (self) SetLocalScale(self, x, y, z); }
void TrySetLocalScale(ComponentArg self, Vector3 scale) { if (self) SetLocalScale(self, scale); }
void TrySetLocalEulerAngle(ComponentArg self, Vector3 eulerAngles) { if (self) SetLocalEulerAngle(self, eulerAngles); }

// The distance is measured in the parent's space, so a rotated or scaled parent changes how far
// and which way the object moves in the world.
void AddLocalPositionX(ComponentArg self, float x) { AddAxis(self, kPosition, X, x); }
void AddLocalPositionY(ComponentArg self, float y) { AddAxis(self, kPosition, Y, y); }
void AddLocalPositionZ(ComponentArg self, float z) { AddAxis(self, kPosition, Z, z); }
// Adds to the scale and does not multiply it: 0.5 on a scale of 2 gives 2.5, not 1. A negative
// amount can take the scale through zero.
void AddLocalScaleX(ComponentArg self, float x) { AddAxis(self, kScale, X, x); }
void AddLocalScaleY(ComponentArg self, float y) { AddAxis(self, kScale, Y, y); }
void AddLocalScaleZ(ComponentArg self, float z) { AddAxis(self, kScale, Z, z); }
void TryAddLocalPositionX(ComponentArg self, float x) { if (self) AddLocalPositionX(self, x); }
void TryAddLocalPositionY(ComponentArg self, float y) { if (self) AddLocalPositionY(self, y); }
void TryAddLocalPositionZ(ComponentArg self, float z) { if (self) AddLocalPositionZ(self, z); }
void TryAddLocalScaleX(ComponentArg self, float x) { if (self) AddLocalScaleX(self, x); }
void TryAddLocalScaleY(ComponentArg self, float y) { if (self) AddLocalScaleY(self, y); }
void TryAddLocalScaleZ(ComponentArg self, float z) { if (self) AddLocalScaleZ(self, z); }
// The zero leaves z unchanged in a sum, so SetXY is not needed here.
void AddLocalPosition(ComponentArg self, float x, float y) { Add(self, kPosition, {x, y, 0.0f}); }
void AddLocalPosition(ComponentArg self, Vector2 delta) { Add(self, kPosition, {delta.x, delta.y, 0.0f}); }
void AddLocalPosition(ComponentArg self, float x, float y, float z) { Add(self, kPosition, {x, y, z}); }
void AddLocalPosition(ComponentArg self, Vector3 delta) { Add(self, kPosition, delta); }
// Two-number form for scale; the zero keeps the depth scale, where a one would increase it.
void AddLocalScale(ComponentArg self, float x, float y) { Add(self, kScale, {x, y, 0.0f}); }
void AddLocalScale(ComponentArg self, Vector2 delta) { Add(self, kScale, {delta.x, delta.y, 0.0f}); }
void AddLocalScale(ComponentArg self, float x, float y, float z) { Add(self, kScale, {x, y, z}); }
void AddLocalScale(ComponentArg self, Vector3 delta) { Add(self, kScale, delta); }
void TryAddLocalPosition(ComponentArg self, float x, float y) { if (self) AddLocalPosition(self, x, y); }
void TryAddLocalPosition(ComponentArg self, Vector2 delta) { if (self) AddLocalPosition(self, delta); }
void TryAddLocalPosition(ComponentArg self, float x, float y, float z) { if (self) AddLocalPosition(self, x, y, z); }
void TryAddLocalPosition(ComponentArg self, Vector3 delta) { if (self) AddLocalPosition(self, delta); }
void TryAddLocalScale(ComponentArg self, float x, float y) { if (self) AddLocalScale(self, x, y); }
void TryAddLocalScale(ComponentArg self, Vector2 delta) { if (self) AddLocalScale(self, delta); }
void TryAddLocalScale(ComponentArg self, float x, float y, float z) { if (self) AddLocalScale(self, x, y, z); }
void TryAddLocalScale(ComponentArg self, Vector3 delta) { if (self) AddLocalScale(self, delta); }
// Goes through Rotate and not AddAxis, so the turn is about the object's own x axis as it stands
// now. Several such calls in a different order can therefore end in different rotations.
void AddLocalEulerAngleX(ComponentArg self, float x) { Rotate(self, {x, 0.0f, 0.0f}); }
void AddLocalEulerAngleY(ComponentArg self, float y) { Rotate(self, {0.0f, y, 0.0f}); }
void AddLocalEulerAngleZ(ComponentArg self, float z) { Rotate(self, {0.0f, 0.0f, z}); }
// Applies the three angles as one rotation, which need not equal three single-axis calls in a row.
void AddLocalEulerAngle(ComponentArg self, Vector3 eulerAngles) { Rotate(self, eulerAngles); }
void TryAddLocalEulerAngleX(ComponentArg self, float x) { if (self) AddLocalEulerAngleX(self, x); }
void TryAddLocalEulerAngleY(ComponentArg self, float y) { if (self) AddLocalEulerAngleY(self, y); }
void TryAddLocalEulerAngleZ(ComponentArg self, float z) { if (self) AddLocalEulerAngleZ(self, z); }
void TryAddLocalEulerAngle(ComponentArg self, Vector3 eulerAngles) { if (self) AddLocalEulerAngle(self, eulerAngles); }

// ---- Facing
void LookAt(ComponentArg self, SceneObjectArg target, Vector3 worldUp) {
  // Self is resolved before target, as in the layer functions.
  Transform* t = TransformOf(self);
  t->LookAt(target.Demand()->transform(), worldUp);
}
// Takes the target's transform directly; otherwise the same as the overload for scene objects.
void LookAt(ComponentArg self, TransformArg target, Vector3 worldUp) {
  Transform* t = TransformOf(self);
  t->LookAt(target.Demand(), worldUp);
}
// The point is in world space. It is used once, so the object does not keep facing something that
// moves; call it again for that.
void LookAt(ComponentArg self, Vector3 worldPosition, Vector3 worldUp) { TransformOf(self)->LookAt(worldPosition, worldUp); }
void TryLookAt(ComponentArg self, SceneObjectArg target, Vector3 worldUp) {
  if (self && target) LookAt(self, target, worldUp);
}
// Does nothing unless both handles are set, so the object keeps its present rotation when the
// target is empty.
void TryLookAt(ComponentArg self, TransformArg target, Vector3 worldUp) {
  if (self && target) LookAt(self, target, worldUp);
}
// A point cannot be empty, so only self is tested.
void TryLookAt(ComponentArg self, Vector3 worldPosition, Vector3 worldUp) {
  if (self) LookAt(self, worldPosition, worldUp);
}

// ---- Parents and root
bool HasParent(ComponentArg self) { return S::HasParent(ObjectOf(self)); }
// False for an empty handle as well as for an object without a parent.
bool TryHasParent(ComponentArg self) { return self ? HasParent(self) : false; }
Transform* GetParent(ComponentArg self) { return S::GetParent(ObjectOf(self)); }
Transform* TryGetParent(ComponentArg self) { return self ? GetParent(self) : nullptr; }
// The two flags stand side by side and are both bool, so swapping them compiles: includeInactive
// comes first, includeSelf second.
std::vector<Transform*> GetParents(ComponentArg self, bool includeInactive, bool includeSelf) {
  return S::GetParents(ObjectOf(self), includeInactive, includeSelf);
}
std::vector<Transform*> TryGetParents(ComponentArg self, bool includeInactive, bool includeSelf) {
  return self ? GetParents(self, includeInactive, includeSelf) : std::vector<Transform*>{};
}
SceneObject* GetParentSceneObject(ComponentArg self) { return S::GetParentSceneObject(ObjectOf(self)); }
SceneObject* TryGetParentSceneObject(ComponentArg self) { return self ? GetParentSceneObject(self) : nullptr; }
std::vector<SceneObject*> GetParentSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf) {
  return S::GetParentSceneObjects(ObjectOf(self), includeInactive, includeSelf);
}
// An empty handle gives an empty list even when includeSelf is true.
std::vector<SceneObject*> TryGetParentSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf) {
  return self ? GetParentSceneObjects(self, includeInactive, includeSelf) : std::vector<SceneObject*>{};
}
// The parent is passed on as a handle without a test here; S::SetParent deals with an empty one.
void SetParent(ComponentArg self, SceneObjectArg parent, bool worldPositionStays) {
  S::SetParent(ObjectOf(self), parent, worldPositionStays);
}
void SetParent(ComponentArg self, ComponentArg parent, bool worldPositionStays) {
  if (self) S::SetParent(ObjectOf(self), parent, worldPositionStays);
}
// Tests self only. An empty parent does not stop the call and still reaches S::SetParent.
void TrySetParent(ComponentArg self, SceneObjectArg parent, bool worldPositionStays) {
  if (self) SetParent(self, parent, worldPositionStays);
}
void TrySetParent(ComponentArg self, ComponentArg parent, bool worldPositionStays) {
  if (self) SetParent(self, parent, worldPositionStays);
}
Transform* GetRoot(ComponentArg self) { return S::GetRoot(ObjectOf(self)); }
// Null only stands for an empty handle on this side; otherwise the answer is that of S::GetRoot.
Transform* TryGetRoot(ComponentArg self) { return self ? GetRoot(self) : nullptr; }
SceneObject* GetRootSceneObject(ComponentArg self) { return S::GetRootSceneObject(ObjectOf(self)); }
SceneObject* TryGetRootSceneObject(ComponentArg self) { return self ? GetRootSceneObject(self) : nullptr; }
std::string GetRootPath(ComponentArg self) { return S::GetRootPath(ObjectOf(self)); }
std::string TryGetRootPath(ComponentArg self) { return self ? GetRootPath(self) : std::string(); }

// ---- Children
bool HasChild(ComponentArg self) { return S::HasChild(ObjectOf(self)); }
bool TryHasChild(ComponentArg self) { return self ? HasChild(self) : false; }
// The index is passed on as given, with no range check at this level.
Transform* GetChild(ComponentArg self, int index) { return S::GetChild(ObjectOf(self), index); }
// Guards against an empty handle only; it adds no protection for the index, which still goes to
// S::GetChild as it is.
Transform* TryGetChild(ComponentArg self, int index) { return self ? GetChild(self, index) : nullptr; }
SceneObject* GetChildSceneObject(ComponentArg self, int index) { return S::GetChildSceneObject(ObjectOf(self), index); }
SceneObject* TryGetChildSceneObject(ComponentArg self, int index) {
  return self ? GetChildSceneObject(self, index) : nullptr;
}
// Has no flags, unlike GetChildren below, which lets the caller choose about inactive objects and
// self.
std::vector<Transform*> GetFirstLayerChildren(ComponentArg self) { return S::GetFirstLayerChildren(ObjectOf(self)); }
std::vector<Transform*> TryGetFirstLayerChildren(ComponentArg self) {
  return self ? GetFirstLayerChildren(self) : std::vector<Transform*>{};
}
std::vector<SceneObject*> GetFirstLayerChildrenSceneObjects(ComponentArg self) {
  return S::GetFirstLayerChildrenSceneObjects(ObjectOf(self));
}
std::vector<SceneObject*> TryGetFirstLayerChildrenSceneObjects(ComponentArg self) {
  return self ? GetFirstLayerChildrenSceneObjects(self) : std::vector<SceneObject*>{};
}
// Flags in the same order as for GetParents: includeInactive, then includeSelf.
std::vector<Transform*> GetChildren(ComponentArg self, bool includeInactive, bool includeSelf) {
  return S::GetChildren(ObjectOf(self), includeInactive, includeSelf);
}
std::vector<Transform*> TryGetChildren(ComponentArg self, bool includeInactive, bool includeSelf) {
  return self ? GetChildren(self, includeInactive, includeSelf) : std::vector<Transform*>{};
}
std::vector<SceneObject*> GetChildrenSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf) {
  return S::GetChildrenSceneObjects(ObjectOf(self), includeInactive, includeSelf);
}
std::vector<SceneObject*> TryGetChildrenSceneObjects(ComponentArg self, bool includeInactive, bool includeSelf) {
  return self ? GetChildrenSceneObjects(self, includeInactive, includeSelf) : std::vector<SceneObject*>{};
}
Transform* FindTransform(ComponentArg self, const std::string& name) {
  return SceneDetail::FindTransform(ObjectOf(self), name, false);
}
Transform* TryFindTransform(ComponentArg self, const std::string& name) { return self ? FindTransform(self, name) : nullptr; }
// Builds on FindTransform, so both searches find the same object for a name.
SceneObject* FindSceneObject(ComponentArg self, const std::string& name) {
  Transform* found = FindTransform(self, name);
  // No match is an ordinary result and gives null; without this test the lookup of the scene
  // object would go through a null pointer.
  return found != nullptr ? found->sceneObject() : nullptr;
}
// Null means an empty handle or no match.
SceneObject* TryFindSceneObject(ComponentArg self, const std::string& name) {
  return self ? FindSceneObject(self, name) : nullptr;
}

// ---- Destroying
void DestroySceneObject(ComponentArg self) { Engine::Object::Destroy(ObjectOf(self)); }
// Destroys the whole scene object, with its other components and children, not just the component
// passed in.
void TryDestroySceneObject(ComponentArg self) { if (self) DestroySceneObject(self); }
// The object is gone when this returns, and the component behind self with it, so the caller must
// not use its pointer afterwards.
void DestroySceneObjectImmediate(ComponentArg self) { Engine::Object::DestroyImmediate(ObjectOf(self)); }
void TryDestroySceneObjectImmediate(ComponentArg self) { if (self) DestroySceneObjectImmediate(self); }
// Empties the object but keeps it, along with its own components.
void DestroyChildren(ComponentArg self) { S::DestroyChildren(ObjectOf(self)); }
void TryDestroyChildren(ComponentArg self) { if (self) DestroyChildren(self); }
// The children are gone on return, so pointers to them that were fetched earlier must not be used.
void DestroyChildrenImmediate(ComponentArg self) { S::DestroyChildrenImmediate(ObjectOf(self)); }
void TryDestroyChildrenImmediate(ComponentArg self) { if (self) DestroyChildrenImmediate(self); }

// ---- Walks
void TraverseDepthFirst(ComponentArg self, const System::Action<SceneObject*>& action, bool traversePreOrder) {
  S::TraverseDepthFirst(ObjectOf(self), action, traversePreOrder);
}
// Only self is tested. The action is passed on untested, and with an empty self it is not called
// at all.
void TryTraverseDepthFirst(ComponentArg self, const System::Action<SceneObject*>& action, bool traversePreOrder) {
  if (self) TraverseDepthFirst(self, action, traversePreOrder);
}
// Takes no order flag: breadth first goes level by level, so an object is visited before its
// children.
void TraverseBreadthFirst(ComponentArg self, const System::Action<SceneObject*>& action) {
  S::TraverseBreadthFirst(ObjectOf(self), action);
}
void TryTraverseBreadthFirst(ComponentArg self, const System::Action<SceneObject*>& action) {
  if (self) TraverseBreadthFirst(self, action);
}

}  // namespace ComponentExtensions

}  // namespace Fenlow
