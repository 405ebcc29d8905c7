#pragma once
// Scene objects and components.
//
// A SceneObject has a name, tag, layer, an own active flag, a Transform (always its first
// component) that holds the hierarchy, and further components in the order they were added.
// Objects are created through SceneObject::Create (in the active scene) and owned by the
// object database; code keeps Ref<T>, never a raw pointer across frames.
// Lifecycle rules: docs/ARCHITECTURE.md, "Frame and lifecycle".

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Behaviour;
class Component;
class Transform;
class RectTransform;
class SceneObject;
struct Scene;

// Run-time description of a component type: AddComponent(type), GetComponent(type).
namespace detail {
struct BehaviourPasses;
// The frame passes a behaviour stays out of (Behaviour::m_Skip).
inline constexpr unsigned char kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4;
}  // namespace detail

class ComponentType {
 public:
  const char* Name() const { return m_Name; }
  // detail::kSkip* flags of the frame passes a behaviour of this type stays out of.
  unsigned char SkippedPasses() const { return m_SkippedPasses; }
  bool IsInstance(const Component* c) const { return m_IsInstance(c); }
  std::unique_ptr<Component> Create() const;
  bool CanCreate() const { return m_Create != nullptr; }
  friend bool operator==(const ComponentType& a, const ComponentType& b) { return &a == &b; }

  template <class T>
  static const ComponentType& Of();

 private:
  const char* m_Name = "";
  bool (*m_IsInstance)(const Component*) = nullptr;
  Component* (*m_Create)() = nullptr;
  unsigned char m_SkippedPasses = 0;
};

// Base of every component.
class Component : public EngineObject {
 public:
  SceneObject* sceneObject() const { return m_SceneObject; }
  Transform* transform() const;
  const std::string& name() const override;
  void setName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

 protected:
  Component() = default;
  Component(const Component& other) : EngineObject(other) {}

 private:
  friend class SceneObject;
  friend class Object;
  friend struct Lifecycle;
  friend struct SceneObjectFactory;
  friend struct TransformAccess;
  SceneObject* m_SceneObject = nullptr;
  // Copies this component (for Instantiate); null when the type is not copyable.
  std::unique_ptr<Component> (*m_Clone)(const Component&) = nullptr;
};

class SceneObject final : public EngineObject {
 public:
  // A new active object with a Transform at the top level of the active scene.
  static SceneObject* Create(std::string name = "New Game Object");
  // The same with a RectTransform (UI elements).
  static SceneObject* CreateUI(std::string name = "New Game Object");

  Transform* transform() const { return m_Transform; }
  const std::string& tag() const { return m_Tag; }
  void setTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
  int layer() const { return m_Layer; }
  void setLayer(int layer) { m_Layer = layer; }

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }
  // Sets the own flag; callbacks (Awake, OnEnable, OnDisable) run for the subtree whose
  // active-in-hierarchy state changes.
  void SetActive(bool active);

  Scene scene() const;

  // Adds a component; its Awake and OnEnable run at once when the object is active.
  template <class T> T* AddComponent();
  Component* AddComponent(const ComponentType& type);

  const std::vector<Component*>& components() const { return m_Components; }
  Component* GetComponent(const ComponentType& type) const;
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> void GetComponents(std::vector<T*>& out) const;
  // Searches the object, then its descendants depth-first in sibling order; without
  // includeInactive, inactive objects and everything below them are skipped.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
  std::vector<Component*> GetComponentsInChildren(const ComponentType& type, bool includeInactive = false) const;
  // Searches the object, then its parents up to the root.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  template <class T> void GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const;
  std::vector<Component*> GetComponentsInParent(const ComponentType& type, bool includeInactive = false) const;

  // Copies the tree under `original` (a copy of every object and every copyable component;
  // references among them point into the copy). The copy is placed under `parent`, or at
  // the top level of the active scene; its root is named like the original plus "(Clone)".
  static SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);

  // Pre-order walk over the object and its descendants.
  void ForEachInTree(const std::function<void(SceneObject*)>& action, bool includeInactive = true);

 private:
  SceneObject() = default;
  friend class Object;
  friend class Transform;
  friend struct Lifecycle;
  friend class SceneManager;
  friend struct SceneObjectFactory;
  friend struct TransformAccess;
  Component* AddComponentInternal(std::unique_ptr<Component> component, std::unique_ptr<Component> (*clone)(const Component&),
                                  unsigned char skippedPasses);
  template <class T, class Out> void CollectInChildren(bool includeInactive, Out&& out) const;
  template <class T, class Out> void CollectInParent(bool includeInactive, Out&& out) const;

  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  int m_SceneHandle = 0;  // roots only
  Transform* m_Transform = nullptr;
  std::vector<Component*> m_Components;  // m_Components[0] is m_Transform
};

// Instantiate for a component: copies its object's tree and returns the copy's component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr);

}  // namespace Engine

#include "engine/Transform.h"  // completes the templates below (SceneObject.inl)
