#pragma once
// Fenlow::ListExtensions: popping, removing and rotating in growable lists (std::vector
// and anything with insert / erase / push_back / clear). Members answer an empty list or
// a missing match with their default instead of failing; searches use the read-only
// list operations. Removing moves the later elements down.
//
// No client code calls these yet: client code pops and removes with the vectors' own members
// and std::erase_if. Only tests reach them.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "fenlow/linq/IReadOnlyListExtensions.h"
#include "fenlow/linq/LinqDetail.h"

namespace Fenlow {

namespace Detail {
template <class L>
concept GrowableList = ReadOnlyList<L> && requires(L& l, const typename L::value_type& value) {
  l.push_back(value);
  l.insert(l.begin(), value);
  l.erase(l.begin());
  l.clear();
};
}  // namespace Detail

class ListExtensions final {
  template <class L>
  using T = typename L::value_type;
  using Lists = IReadOnlyListExtensions;

 public:
  ListExtensions() = delete;

  // The first / last match, or the empty value (or `defaultValue`).
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> FirstOrDefault(const L& self, P&& predicate) {
    return Lists::FirstOrDefault(self, predicate, T<L>{});
  }
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> FirstOrDefault(const L& self, P&& predicate, T<L> defaultValue) {
    return Lists::FirstOrDefault(self, predicate, std::move(defaultValue));
  }
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> LastOrDefault(const L& self, P&& predicate) {
    return Lists::LastOrDefault(self, predicate, T<L>{});
  }
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> LastOrDefault(const L& self, P&& predicate, T<L> defaultValue) {
    return Lists::LastOrDefault(self, predicate, std::move(defaultValue));
  }

  // ---- Popping ----

  // Removes and gives the element at `index`; outside the list gives `defaultValue`.
  template <Detail::GrowableList L>
  static T<L> PopAt(L& self, int index, T<L> defaultValue) {
    if (!Lists::HasIndex(self, index)) return defaultValue;
    T<L> element = std::move(self[static_cast<std::size_t>(index)]);
    self.erase(self.begin() + index);
    return element;
  }

  template <Detail::GrowableList L>
  static T<L> PopFirst(L& self) {
    return PopAt(self, 0, T<L>{});
  }
  template <Detail::GrowableList L>
  static T<L> PopFirst(L& self, const T<L>& element, T<L> defaultValue) {
    return PopAt(self, Lists::IndexOf(self, element), std::move(defaultValue));
  }
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> PopFirst(L& self, P&& predicate, T<L> defaultValue) {
    return PopAt(self, Lists::FindIndex(self, predicate), std::move(defaultValue));
  }
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static T<L> PopFirst(L& self, C&& keyComparer, const TKey& targetKey, T<L> defaultValue) {
    return PopAt(self, Lists::FindIndex(self, keyComparer, targetKey), std::move(defaultValue));
  }

  template <Detail::GrowableList L>
  static T<L> PopLast(L& self) {
    return PopAt(self, Detail::CountOf(self) - 1, T<L>{});
  }
  template <Detail::GrowableList L>
  static T<L> PopLast(L& self, const T<L>& element, T<L> defaultValue) {
    return PopAt(self, Lists::LastIndexOf(self, element), std::move(defaultValue));
  }
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> PopLast(L& self, P&& predicate, T<L> defaultValue) {
    return PopAt(self, Lists::FindLastIndex(self, predicate), std::move(defaultValue));
  }
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static T<L> PopLast(L& self, C&& keyComparer, const TKey& targetKey, T<L> defaultValue) {
    return PopAt(self, Lists::FindLastIndex(self, keyComparer, targetKey), std::move(defaultValue));
  }

  // Takes every match out of `self` into a new list (capacity = count), in list order;
  // the rest keep their order. The predicate is asked twice per element.
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static L PopAll(L& self, P&& predicate) {
    L buffer;
    if constexpr (requires { buffer.reserve(self.size()); }) buffer.reserve(self.size());
    PopAll(self, predicate, buffer);
    return buffer;
  }
  // The same into the caller's `buffer`, which is cleared first.
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static void PopAll(L& self, P&& predicate, L& buffer) {
    buffer.clear();
    for (const auto& element : self) {
      if (predicate(element)) buffer.push_back(element);
    }
    std::erase_if(self, [&predicate](const T<L>& element) { return static_cast<bool>(predicate(element)); });
  }
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static L PopAll(L& self, C&& keyComparer, const TKey& targetKey) {
    return PopAll(self, KeyMatch(keyComparer, targetKey));
  }
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static void PopAll(L& self, C&& keyComparer, const TKey& targetKey, L& buffer) {
    PopAll(self, KeyMatch(keyComparer, targetKey), buffer);
  }

  // ---- Removing ----

  // Removes the element at position 0, if any.
  template <Detail::GrowableList L>
  static void Remove(L& self) {
    RemoveAt(self, 0);
  }
  // Removes the first match, if any.
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static void Remove(L& self, P&& match) {
    RemoveAt(self, Lists::FindIndex(self, match));
  }
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static void Remove(L& self, C&& keyComparer, const TKey& targetKey) {
    RemoveAt(self, Lists::FindIndex(self, keyComparer, targetKey));
  }

  // Removes the last element, if any.
  template <Detail::GrowableList L>
  static void RemoveLast(L& self) {
    RemoveAt(self, Detail::CountOf(self) - 1);
  }
  // Removes the last element equal to `element`, if any.
  template <Detail::GrowableList L>
  static void RemoveLast(L& self, const T<L>& element) {
    RemoveAt(self, Lists::LastIndexOf(self, element));
  }
  template <Detail::GrowableList L, class P>
    requires Detail::Predicate<P, T<L>>
  static void RemoveLast(L& self, P&& match) {
    RemoveAt(self, Lists::FindLastIndex(self, match));
  }
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static void RemoveLast(L& self, C&& keyComparer, const TKey& targetKey) {
    RemoveAt(self, Lists::FindLastIndex(self, keyComparer, targetKey));
  }

  // Removes every element for which keyComparer(element, targetKey) holds, testing from
  // the last position down.
  template <Detail::GrowableList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static void RemoveAll(L& self, C&& keyComparer, const TKey& targetKey) {
    for (int i = Detail::CountOf(self) - 1; i >= 0; --i) {
      if (keyComparer(self[static_cast<std::size_t>(i)], targetKey)) self.erase(self.begin() + i);
    }
  }

  // ---- Rotating ----

  // With 2 or more elements: the first moves to the end.
  template <Detail::GrowableList L>
  static void RotateForward(L& self) {
    if (Detail::CountOf(self) < 2) return;
    T<L> first = std::move(self[0]);
    self.erase(self.begin());
    self.push_back(std::move(first));
  }
  // With 2 or more elements: the last moves to the front.
  template <Detail::GrowableList L>
  static void RotateBackward(L& self) {
    const int count = Detail::CountOf(self);
    if (count < 2) return;
    T<L> last = std::move(self[static_cast<std::size_t>(count - 1)]);
    self.erase(self.begin() + (count - 1));
    self.insert(self.begin(), std::move(last));
  }

 private:
  template <class L>
  static void RemoveAt(L& self, int index) {
    if (Lists::HasIndex(self, index)) self.erase(self.begin() + index);
  }

  template <class C, class TKey>
  static auto KeyMatch(C& keyComparer, const TKey& targetKey) {
    return [&keyComparer, &targetKey](const auto& element) { return static_cast<bool>(keyComparer(element, targetKey)); };
  }
};

}  // namespace Fenlow
