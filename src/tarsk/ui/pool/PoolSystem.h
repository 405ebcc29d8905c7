#pragma once
// PoolSystem: a stock of ready-made copies of one template object, shown and hidden instead
// of created and destroyed. The copies live under the pool and are hidden while in stock; the
// pool grows one copy at a time on demand and shrinks only on Release. Dequeue serves the most
// recently returned copy (drawn on top), PopFirst the longest-waiting one.

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

template <class T>
class PoolSystem : public Fenlow::FenlowBehaviour {
 public:
  const std::vector<Engine::Ref<T>>& List() const { return m_list; }
  int DefaultPoolCount() const { return m_defaultPoolCount; }

  void Create(int count) {
    for (int i = 0; i < count; ++i) CreateComponent();
  }

  // A copy of the template's object under the pool, keeping its local values; none without
  // a template.
  virtual Engine::SceneObject* CreateSceneObject() {
    if (!m_original) return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_original->sceneObject());
    copy->transform()->SetParent(PoolTransform(), false);
    return copy;
  }

  // A new copy, hidden, added to the stock.
  virtual T* CreateComponent() {
    Engine::SceneObject* copy = CreateSceneObject();
    if (copy == nullptr) return nullptr;
    copy->SetActive(false);
    T* item = copy->GetComponent<T>();
    if (item != nullptr) m_list.emplace_back(item);
    return item;
  }

  // Takes an item back: under the pool, hidden, at the end of the stock. An item already in
  // stock is not added twice, so it cannot be handed out twice.
  virtual void Enqueue(T* item) {
    if (!Engine::IsAlive(item)) return;
    item->transform()->SetParent(PoolTransform(), false);
    item->sceneObject()->SetActive(false);
    if (std::find(m_list.begin(), m_list.end(), Engine::Ref<T>(item)) == m_list.end()) m_list.emplace_back(item);
  }

  // The last item of the stock (a new copy when it is empty), shown and drawn on top.
  virtual T* Dequeue() {
    T* item = TakeFrom(false);
    if (item != nullptr) item->transform()->SetAsLastSibling();
    return item;
  }

  // The first item of the stock (a new copy when it is empty), shown; its order is unchanged.
  virtual T* PopFirst() { return TakeFrom(true); }

  // The first stock item that matches; it stays in the stock.
  template <class Pred>
  T* Find(Pred&& predicate) const {
    for (const auto& item : m_list)
      if (item && predicate(item.Get())) return item.Get();
    return nullptr;
  }

  // Find, or a new hidden copy in the stock when nothing matches; the caller shows it.
  template <class Pred>
  T* Demand(Pred&& predicate) {
    if (T* found = Find(predicate)) return found;
    return CreateComponent();
  }

  // Destroys every stock item at once and empties the stock; items handed out stay.
  void Release() {
    if (m_list.empty()) return;
    for (auto& item : m_list)
      if (item) Engine::Object::DestroyImmediate(item->sceneObject());
    m_list.clear();
  }

  bool Exists(const Engine::SceneObject* object) const {
    if (object == nullptr) return false;
    return std::any_of(m_list.begin(), m_list.end(), [object](const Engine::Ref<T>& item) {
      return item && item->sceneObject()->GetInstanceID() == object->GetInstanceID();
    });
  }

  void SetOriginalComponent(T* original) { m_original = original; }
  T* Original() const { return m_original.Get(); }

 protected:
  void Awake() override {
    if (m_original) m_original->sceneObject()->SetActive(false);
    for (auto& item : m_list)
      if (item) item->sceneObject()->SetActive(false);
  }

 private:
  Engine::Transform* PoolTransform() { return transform(); }

  T* TakeFrom(bool first) {
    // Items destroyed by others are dropped from the stock.
    std::erase_if(m_list, [](const Engine::Ref<T>& item) { return !item; });
    if (m_list.empty() && CreateComponent() == nullptr) return nullptr;
    const auto it = first ? m_list.begin() : std::prev(m_list.end());
    T* item = it->Get();
    m_list.erase(it);
    item->sceneObject()->SetActive(true);
    return item;
  }

  int m_defaultPoolCount = 0;
  Engine::Ref<T> m_original;
  std::vector<Engine::Ref<T>> m_list;

 public:
  LUMEVA_TEMPLATE_COMPONENT_FIELDS(PoolSystem, m_defaultPoolCount, m_original, m_list);
};

}  // namespace Tarsk
