#pragma once
// Internals shared by the component and scene-object extensions.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace Fenlow::SceneDetail {

// The component behind a search hit of kind T (T may be an interface of components).
template <class T>
Engine::Component* AsComponent(T* hit) {
  if constexpr (std::is_convertible_v<T*, Engine::Component*>) {
    return hit;
  } else {
    static_assert(std::is_polymorphic_v<T>, "component kinds are polymorphic");
    return dynamic_cast<Engine::Component*>(hit);
  }
}

// Removes every entry that is the component `self`, keeping the order of the rest.
template <class T>
void RemoveComponent(std::vector<T*>& list, const Engine::Component* self) {
  std::erase_if(list, [self](T* hit) { return AsComponent(hit) == self; });
}

// Removes every entry that sits on the object `self`, keeping the order of the rest.
template <class T>
void RemoveOnObject(std::vector<T*>& list, const Engine::SceneObject* self) {
  std::erase_if(list, [self](T* hit) {
    const Engine::Component* c = AsComponent(hit);
    return c != nullptr && c->sceneObject() == self;
  });
}

// The engine's descendant search (the object itself first) or upward search (the object,
// then its parents up to the root).
enum class Search { Children, Parents };

template <class T>
void Collect(const Engine::SceneObject* object, Search search, bool includeInactive, std::vector<T*>& list) {
  if (search == Search::Children) {
    object->GetComponentsInChildren<T>(includeInactive, list);
  } else {
    object->GetComponentsInParent<T>(includeInactive, list);
  }
}
std::vector<Engine::Component*> Collect(const Engine::SceneObject* object, Search search,
                                        const Engine::ComponentType& type, bool includeInactive);

// A search from the component's object without the component itself.
template <class T>
void CollectWithoutComponent(const Engine::Component* self, Search search, bool includeInactive, std::vector<T*>& list) {
  Collect(self->sceneObject(), search, includeInactive, list);
  RemoveComponent(list, self);
}
template <class T>
std::vector<T*> CollectWithoutComponent(const Engine::Component* self, Search search, bool includeInactive) {
  std::vector<T*> list;
  CollectWithoutComponent(self, search, includeInactive, list);
  return list;
}
std::vector<Engine::Component*> CollectWithoutComponent(const Engine::Component* self, Search search,
                                                        const Engine::ComponentType& type, bool includeInactive);

// A search from the object without the components on the object itself.
template <class T>
void CollectWithoutObject(const Engine::SceneObject* self, Search search, bool includeInactive, std::vector<T*>& list) {
  Collect(self, search, includeInactive, list);
  RemoveOnObject(list, self);
}
template <class T>
std::vector<T*> CollectWithoutObject(const Engine::SceneObject* self, Search search, bool includeInactive) {
  std::vector<T*> list;
  CollectWithoutObject(self, search, includeInactive, list);
  return list;
}
std::vector<Engine::Component*> CollectWithoutObject(const Engine::SceneObject* self, Search search,
                                                     const Engine::ComponentType& type, bool includeInactive);

// Every component of the list that is a T, in order.
template <class T>
std::vector<T*> InterfacesOf(const std::vector<Engine::Component*>& components) {
  std::vector<T*> out;
  out.reserve(components.size());
  for (Engine::Component* c : components)
    if (T* hit = dynamic_cast<T*>(c)) out.push_back(hit);
  return out;
}

// The first component of the list that is a T, or null.
template <class T>
T* FirstInterfaceOf(const std::vector<Engine::Component*>& components) {
  for (Engine::Component* c : components)
    if (T* hit = dynamic_cast<T*>(c)) return hit;
  return nullptr;
}

// Destroys every listed object that is still alive when its turn comes, in list order.
template <class T>
void DestroyAll(const std::vector<T*>& objects, bool immediate) {
  std::vector<Engine::Ref<T>> held(objects.begin(), objects.end());
  for (const Engine::Ref<T>& ref : held) {
    T* object = ref.Get();
    if (object == nullptr) continue;
    if (immediate) {
      Engine::Object::DestroyImmediate(object);
    } else {
      Engine::Object::Destroy(object);
    }
  }
}

// Destroys every component of kind T on the object, in component order.
template <class T>
void DestroyComponents(Engine::SceneObject* object, bool immediate) {
  std::vector<Engine::Component*> doomed;
  for (T* hit : object->GetComponents<T>()) doomed.push_back(AsComponent(hit));
  DestroyAll(doomed, immediate);
}

// AddComponent by run-time type; a rectangle transform replaces the object's transform.
Engine::Component* AddComponentOfType(Engine::SceneObject* object, const Engine::ComponentType& type);

// The first transform in search order whose object bears `name` exactly (inactive ones
// included); the object's own transform is searched only with includeSelf.
Engine::Transform* FindTransform(Engine::SceneObject* object, const std::string& name, bool includeSelf);

}  // namespace Fenlow::SceneDetail
