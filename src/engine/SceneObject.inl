#pragma once
// Template members of SceneObject and Component.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>


namespace Engine {

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(c));
  } else {
    return nullptr;
  }
}
// Component lookups test every component of an object against T. A dynamic_cast walks the
// component's class tree comparing type names, which a miss pays in full; but its answer
// depends only on the component's layout, which the virtual table its Component part points
// at fixes (one per most derived type, and per stage while one is made or destroyed). So each
// T keeps the answers for the last few tables seen (main thread, like every scene object),
// and only a component of a table it has not seen lately is cast.
template <class T>
T* CastComponent(Component* c) {
  if (c == nullptr) return nullptr;
  struct Answer {
    const void* table = nullptr;
    std::ptrdiff_t offset = 0;  // from the component to its T part
    bool is = false;
  };
  static Answer answers[8];
  const void* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(c), sizeof table);  // the Itanium ABI's vptr, first in the object
  Answer& a = answers[(reinterpret_cast<std::uintptr_t>(table) >> 4) % 8];
  if (a.table != table) {
    T* t = dynamic_cast<T*>(c);
    a.table = table;
    a.is = t != nullptr;
    a.offset = t != nullptr ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
    return t;
  }
  return a.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + a.offset) : nullptr;
}
}  // namespace detail

// dynamic_cast of a component to T with the cached answers of the component lookups (for
// loops that test many components themselves).
template <class T>
T* ComponentCast(Component* c) {
  return detail::CastComponent<T>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
  return detail::CastComponent<const T>(const_cast<Component*>(c));
}

namespace detail {
// Replaces the object's Transform with a RectTransform (AddComponent<RectTransform>).
RectTransform* ReplaceWithRectTransform(SceneObject* object);

// Which of FixedUpdate, Update and LateUpdate a behaviour type leaves as Behaviour's own
// empty body, read from the type when a component is made. The type decides rather than a
// mark set when the base body runs, so an override that calls the base version (or is
// inherited from a base that does) keeps its pass, and subclasses need nothing special.
// A friend of Behaviour, so `&T::Update` names Behaviour's protected member when T does
// not override it; any other outcome (an override of any access, an overload) counts as
// an override and is called.
struct BehaviourPasses {
  template <class T>
  static constexpr unsigned char Skipped() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
      return 0;
    } else {
      using Base = void (Behaviour::*)();
      unsigned char skip = 0;
      if constexpr (requires { &T::FixedUpdate; })
        if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Base>) skip |= kSkipFixedUpdate;
      if constexpr (requires { &T::Update; })
        if constexpr (std::is_same_v<decltype(&T::Update), Base>) skip |= kSkipUpdate;
      if constexpr (requires { &T::LateUpdate; })
        if constexpr (std::is_same_v<decltype(&T::LateUpdate), Base>) skip |= kSkipLateUpdate;
      return skip;
    }
  }
};
}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
  static const ComponentType type = [] {
    ComponentType t;
    t.m_Name = typeid(T).name();
    t.m_IsInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    t.m_SkippedPasses = detail::BehaviourPasses::Skipped<T>();
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      t.m_Create = []() -> Component* { return new T(); };
    }
    return t;
  }();
  return type;
}

template <class T>
T* SceneObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  if constexpr (std::is_same_v<T, RectTransform>) {
    return detail::ReplaceWithRectTransform(this);
  } else if constexpr (std::is_same_v<T, Transform>) {
    return nullptr;  // every object has exactly one transform
  } else {
    return static_cast<T*>(
        AddComponentInternal(std::make_unique<T>(), &detail::CloneComponent<T>, detail::BehaviourPasses::Skipped<T>()));
  }
}

template <class T>
T* SceneObject::GetComponent() const {
  for (Component* c : m_Components)
    if (T* t = detail::CastComponent<T>(c)) return t;
  return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (Component* c : m_Components)
    if (T* t = detail::CastComponent<T>(c)) out.push_back(t);
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T, class Out>
void SceneObject::CollectInChildren(bool includeInactive, Out&& out) const {
  if (!includeInactive && !m_ActiveInHierarchy) return;
  for (Component* c : m_Components)
    if (T* t = detail::CastComponent<T>(c))
      if (!out(t)) return;
  for (Transform* child : m_Transform->children()) {
    child->sceneObject()->CollectInChildren<T>(includeInactive, out);
  }
}

template <class T>
void SceneObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
  out.clear();
  CollectInChildren<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  GetComponentsInChildren(includeInactive, out);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  // Depth-first; stops at the first hit.
  T* found = nullptr;
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty() && found == nullptr) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->m_ActiveInHierarchy) continue;
    for (Component* c : o->m_Components)
      if ((found = detail::CastComponent<T>(c)) != nullptr) break;
    const auto& kids = o->m_Transform->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->sceneObject());
  }
  return found;
}

template <class T>
void SceneObject::GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const {
  out.clear();
  for (const Transform* t = m_Transform; t != nullptr; t = t->parent()) {
    const SceneObject* o = t->sceneObject();
    if (!includeInactive && !o->m_ActiveInHierarchy) continue;
    for (Component* c : o->m_Components)
      if (T* hit = detail::CastComponent<T>(c)) out.push_back(hit);
  }
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  GetComponentsInParent(includeInactive, out);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = m_Transform; t != nullptr; t = t->parent()) {
    const SceneObject* o = t->sceneObject();
    if (!includeInactive && !o->m_ActiveInHierarchy) continue;
    for (Component* c : o->m_Components)
      if (T* hit = detail::CastComponent<T>(c)) return hit;
  }
  return nullptr;
}

// Component forwards.
template <class T> T* Component::GetComponent() const { return m_SceneObject->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return m_SceneObject->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_SceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_SceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return m_SceneObject->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return m_SceneObject->GetComponentsInParent<T>(includeInactive);
}

template <class T>
T* Instantiate(const T* original, Transform* parent) {
  static_assert(std::is_base_of_v<Component, T>);
  if (original == nullptr) throw System::ArgumentNullException("original");
  const SceneObject* source = original->sceneObject();
  const auto& comps = source->components();
  std::size_t index = 0;
  for (; index < comps.size(); ++index)
    if (comps[index] == original) break;
  SceneObject* copy = SceneObject::Instantiate(source, parent);
  if (copy == nullptr || index >= copy->components().size()) return nullptr;
  return dynamic_cast<T*>(copy->components()[index]);
}

}  // namespace Engine
