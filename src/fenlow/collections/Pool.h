#pragma once
// Fenlow::Collections::Pool: a free list and a set of the elements handed out. Spawn hands
// out the free element that waited longest; with none free it asks the spawn function
// for a new one. Elements are held by value (a handle type such as std::shared_ptr for
// objects); "null" is T{}. T needs std::hash (or KeyHash) and operator==.
//
// No client code uses the pool: the group-experience notice reuses the first inactive box of
// its own list, as a box is free again as soon as it goes inactive, which a pool would have
// to be told of box by box. Only tests reach it.

#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fenlow/collections/KeyHash.h"
#include "system/Delegate.h"

namespace Fenlow::Collections {

template <class T>
class Pool {
 public:
  Pool() = default;
  explicit Pool(System::Func<T> spawnFunc) : m_SpawnFunc(std::move(spawnFunc)) {}
  // Free list filled with `collection` in order.
  template <class Collection>
    requires requires(const Collection& c) {
      c.begin();
      c.end();
      T(*c.begin());
    }
  explicit Pool(const Collection& collection) {
    for (const auto& element : collection) m_BufferList.push_back(element);
  }

  // Appends to the free list, unchecked.
  void Add(T element) { m_BufferList.push_back(std::move(element)); }

  // The first free element (made by the spawn function when none is free), now active;
  // T{} when nothing is free and the spawn function is missing or gives T{}.
  T Spawn() {
    if (m_BufferList.empty() && !TryAdd()) return T{};
    T element = std::move(m_BufferList.front());
    m_BufferList.erase(m_BufferList.begin());
    m_ActiveHash.insert(element);
    return element;
  }

  // Returns an active element to the end of the free list; others are ignored.
  void Despawn(const T& element) {
    auto it = m_ActiveHash.find(element);
    if (it == m_ActiveHash.end()) return;
    m_BufferList.push_back(*it);
    m_ActiveHash.erase(it);
  }

  // Returns every active element (in set order) to the free list.
  void DespawnAll() {
    for (const auto& element : m_ActiveHash) m_BufferList.push_back(element);
    m_ActiveHash.clear();
  }

  // Calls `action(element)` or `action(element, position)` for each free element in order.
  template <class Action>
  void ForEachFree(Action&& action) const {
    int position = 0;
    for (const auto& element : m_BufferList) Visit(action, element, position++);
  }
  // The same for each active element, in set order, with a running count from 0.
  template <class Action>
  void ForEachUsed(Action&& action) const {
    int position = 0;
    for (const auto& element : m_ActiveHash) Visit(action, element, position++);
  }

 private:
  template <class Action>
  static void Visit(Action& action, const T& element, int position) {
    if constexpr (std::is_invocable_v<Action&, const T&, int>) {
      action(element, position);
    } else {
      action(element);
    }
  }

  // Asks the spawn function (none gives T{}) and keeps a non-null result as free.
  bool TryAdd() {
    T element = m_SpawnFunc.Call();
    if (element == T{}) return false;
    m_BufferList.push_back(std::move(element));
    return true;
  }

  System::Func<T> m_SpawnFunc;
  std::vector<T> m_BufferList;
  std::unordered_set<T, KeyHash<T>> m_ActiveHash;
};

}  // namespace Fenlow::Collections
