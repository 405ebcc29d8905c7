#pragma once
// Fenlow::Collections::ListBuffer: pre-made elements split into a used and a free list,
// so frequently needed objects are made once and handed out again. The element freed last
// is handed out first; freeing keeps the order of the used list, so a caller that frees
// while walking the used list by index stays at the same index.
//
// Elements are held by value: use a handle type (std::shared_ptr<Record>) for objects that
// callers change after Alloc. "Null" is T{}; a default-made element is
// std::make_shared<U>() for T = std::shared_ptr<U>, else T{}.

#include <memory>
#include <type_traits>
#include <vector>

#include "fenlow/collections/CollectionErrors.h"
#include "fenlow/collections/ReadOnlyListView.h"
#include "system/Delegate.h"

namespace Fenlow::Collections {

namespace Detail {
template <class T>
struct DefaultElement {
  static T Make() { return T{}; }
};
template <class U>
struct DefaultElement<std::shared_ptr<U>> {
  static std::shared_ptr<U> Make() { return std::make_shared<U>(); }
};
}  // namespace Detail

template <class T>
class ListBuffer {
 public:
  ListBuffer() = default;

  ReadOnlyListView<T> FreeList() const noexcept { return ReadOnlyListView<T>(m_FreeList); }
  ReadOnlyListView<T> UsedList() const noexcept { return ReadOnlyListView<T>(m_UsedList); }
  int FreeCount() const noexcept { return static_cast<int>(m_FreeList.size()); }
  int UsedCount() const noexcept { return static_cast<int>(m_UsedList.size()); }
  int Count() const noexcept { return UsedCount(); }

  // UsedList()[index]; out of range throws ArgumentOutOfRangeException.
  const T& operator[](int index) const {
    CheckUsedIndex(index);
    return m_UsedList[static_cast<std::size_t>(index)];
  }
  T& operator[](int index) {
    CheckUsedIndex(index);
    return m_UsedList[static_cast<std::size_t>(index)];
  }

  // Drops every element, then fills the free list with `capacity` default-made elements.
  // With `fixesCapacity` the buffer never makes further elements. A negative capacity
  // throws ArgumentOutOfRangeException and leaves the buffer as it was.
  void CreateBuffer(int capacity, bool fixesCapacity) {
    GenerateBuffer(capacity, fixesCapacity);
    m_CreateFunc = nullptr;
    m_CreateFuncWithIndex = nullptr;
    for (int i = 0; i < capacity; ++i) m_FreeList.push_back(Detail::DefaultElement<T>::Make());
  }
  // The same, elements made (now and for growth) by `createFunc`.
  void CreateBuffer(int capacity, bool fixesCapacity, System::Func<T> createFunc) {
    GenerateBuffer(capacity, fixesCapacity);
    m_CreateFunc = std::move(createFunc);
    m_CreateFuncWithIndex = nullptr;
    for (int i = 0; i < capacity; ++i) m_FreeList.push_back(m_CreateFunc.Invoke());
  }
  // The same, element i made by `createFunc(i)`; growth passes UsedCount().
  void CreateBuffer(int capacity, bool fixesCapacity, System::Func<T, int> createFunc) {
    GenerateBuffer(capacity, fixesCapacity);
    m_CreateFunc = nullptr;
    m_CreateFuncWithIndex = std::move(createFunc);
    for (int i = 0; i < capacity; ++i) m_FreeList.push_back(m_CreateFuncWithIndex.Invoke(i));
  }

  void ReleaseBuffer() noexcept {
    m_FreeList.clear();
    m_UsedList.clear();
  }

  // Hands out the element freed last (or a new one) and gives its index in UsedList().
  // A fixed, exhausted buffer gives T{} and index -1.
  T Alloc(int& usedListIndex) {
    if (m_FreeList.empty()) {
      if (m_FixesCapacity) {
        usedListIndex = -1;
        return T{};
      }
      m_UsedList.push_back(Create());
    } else {
      m_UsedList.push_back(std::move(m_FreeList.back()));
      m_FreeList.pop_back();
    }
    usedListIndex = UsedCount() - 1;
    return m_UsedList.back();
  }
  T Alloc() {
    int index = 0;
    return Alloc(index);
  }

  // Moves the used element at `index` to the end of the free list; later used elements
  // move down one place. An index out of range does nothing.
  void FreeAt(int index) {
    if (index < 0 || index >= UsedCount()) return;
    const auto at = m_UsedList.begin() + index;
    m_FreeList.push_back(std::move(*at));
    m_UsedList.erase(at);
  }
  void FreeFirst() { FreeAt(0); }
  void FreeLast() { FreeAt(UsedCount() - 1); }

  // FreeAt of the first / last used index holding an element equal to `element`.
  void FreeFirst(const T& element) {
    FreeFirst([&element](const T& used) { return used == element; });
  }
  void FreeLast(const T& element) {
    FreeLast([&element](const T& used) { return used == element; });
  }
  // FreeAt of the first / last used index whose element matches.
  template <class Match>
    requires std::is_invocable_r_v<bool, Match&, const T&>
  void FreeFirst(Match&& match) {
    for (int i = 0; i < UsedCount(); ++i) {
      if (match(m_UsedList[static_cast<std::size_t>(i)])) {
        FreeAt(i);
        return;
      }
    }
  }
  template <class Match>
    requires std::is_invocable_r_v<bool, Match&, const T&>
  void FreeLast(Match&& match) {
    for (int i = UsedCount() - 1; i >= 0; --i) {
      if (match(m_UsedList[static_cast<std::size_t>(i)])) {
        FreeAt(i);
        return;
      }
    }
  }

  // Moves the whole used list, in order, to the end of the free list.
  void FreeAll() {
    for (auto& element : m_UsedList) m_FreeList.push_back(std::move(element));
    m_UsedList.clear();
  }
  // Frees every used element equal to `element`, walking from the last index to the first.
  void FreeAll(const T& element) {
    FreeAll([&element](const T& used) { return used == element; });
  }
  // Frees every matching element, walking from the last index to the first; `match` is
  // asked twice per element (once to collect, once to remove).
  template <class Match>
    requires std::is_invocable_r_v<bool, Match&, const T&>
  void FreeAll(Match&& match) {
    for (int i = UsedCount() - 1; i >= 0; --i) {
      const T& used = m_UsedList[static_cast<std::size_t>(i)];
      if (match(used)) m_FreeList.push_back(used);
    }
    std::erase_if(m_UsedList, [&match](const T& used) { return static_cast<bool>(match(used)); });
  }

 private:
  void CheckUsedIndex(int index) const {
    if (index < 0 || index >= UsedCount()) Detail::ThrowIndexOutOfRange();
  }

  // ReleaseBuffer, both lists sized for `capacity`, fixed flag set.
  void GenerateBuffer(int capacity, bool fixesCapacity) {
    if (capacity < 0) Detail::ThrowNegativeCapacity();
    ReleaseBuffer();
    m_FreeList.reserve(static_cast<std::size_t>(capacity));
    m_UsedList.reserve(static_cast<std::size_t>(capacity));
    m_FixesCapacity = fixesCapacity;
  }

  T Create() {
    if (m_CreateFunc) return m_CreateFunc.Invoke();
    if (m_CreateFuncWithIndex) return m_CreateFuncWithIndex.Invoke(UsedCount());
    return Detail::DefaultElement<T>::Make();
  }

  std::vector<T> m_FreeList;
  std::vector<T> m_UsedList;
  bool m_FixesCapacity = false;
  System::Func<T> m_CreateFunc;
  System::Func<T, int> m_CreateFuncWithIndex;
};

}  // namespace Fenlow::Collections
