#pragma once
// Fenlow::IReadOnlyListExtensions: lookups and walks by position over read-only lists
// (std::vector, std::array, spans, C arrays, ReadOnlyListView, ListDictionary::ValueList).
//
// Forward walks read the count again before every step, so they see changes their
// callback makes: ForEach visits elements appended meanwhile, and passes over the element
// behind one that the callback removed. ForEach hands the action a copy of the element,
// so the action may change the list. Backward searches read the count once.
// Nothing here allocates; lookups are linear scans.
//
// Client code calls ElementAtRandom (the logo's voice line, the rarity sprites); screens
// and managers otherwise walk and search their lists with range-for and the standard
// algorithms, so the other members have no client caller yet and only tests reach them.

#include <type_traits>
#include <utility>

#include "fenlow/linq/LinqDetail.h"
#include "fenlow/linq/SeededRandom.h"

namespace Fenlow {

class IReadOnlyListExtensions final {
  template <class L>
  using T = Detail::ListElement<L>;

 public:
  IReadOnlyListExtensions() = delete;

  template <Detail::ReadOnlyList L>
  static bool HasIndex(const L& self, int index) {
    return index >= 0 && index < Detail::CountOf(self);
  }
  template <Detail::ReadOnlyList L>
  static bool NotHasIndex(const L& self, int index) {
    return !HasIndex(self, index);
  }
  // Count - 1; -1 for an empty list.
  template <Detail::ReadOnlyList L>
  static int GetLastIndex(const L& self) {
    return Detail::CountOf(self) - 1;
  }

  // Number of matching elements; the predicate is asked for every element.
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static int Count(const L& self, P&& predicate) {
    int matches = 0;
    for (int i = 0; i < Detail::CountOf(self); ++i) {
      if (predicate(self[i])) ++matches;
    }
    return matches;
  }

  // ---- Positions ----

  // Position of the first match, or -1.
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static int FindIndex(const L& self, P&& predicate) {
    for (int i = 0; i < Detail::CountOf(self); ++i) {
      if (predicate(self[i])) return i;
    }
    return -1;
  }
  // Position of the first element for which keyComparer(element, targetKey) holds, or -1.
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static int FindIndex(const L& self, C&& keyComparer, const TKey& targetKey) {
    return FindIndex(self, [&](const T<L>& element) { return static_cast<bool>(keyComparer(element, targetKey)); });
  }
  // Position of the last match, or -1.
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static int FindLastIndex(const L& self, P&& predicate) {
    for (int i = Detail::CountOf(self) - 1; i >= 0; --i) {
      if (predicate(self[i])) return i;
    }
    return -1;
  }
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static int FindLastIndex(const L& self, C&& keyComparer, const TKey& targetKey) {
    return FindLastIndex(self, [&](const T<L>& element) { return static_cast<bool>(keyComparer(element, targetKey)); });
  }

  // First position whose element equals `element` (comparer(listElement, element)), or -1.
  template <Detail::ReadOnlyList L, class E>
    requires std::is_invocable_r_v<bool, const E&, const T<L>&, const T<L>&>
  static int IndexOf(const L& self, const T<L>& element, const E& comparer) {
    return FindIndex(self, [&](const T<L>& item) { return static_cast<bool>(comparer(item, element)); });
  }
  template <Detail::ReadOnlyList L>
  static int IndexOf(const L& self, const T<L>& element) {
    return FindIndex(self, [&](const T<L>& item) { return static_cast<bool>(item == element); });
  }
  template <Detail::ReadOnlyList L, class E>
    requires std::is_invocable_r_v<bool, const E&, const T<L>&, const T<L>&>
  static int LastIndexOf(const L& self, const T<L>& element, const E& comparer) {
    return FindLastIndex(self, [&](const T<L>& item) { return static_cast<bool>(comparer(item, element)); });
  }
  template <Detail::ReadOnlyList L>
  static int LastIndexOf(const L& self, const T<L>& element) {
    return FindLastIndex(self, [&](const T<L>& item) { return static_cast<bool>(item == element); });
  }

  template <Detail::ReadOnlyList L>
  static bool Contains(const L& self, const T<L>& element) {
    return IndexOf(self, element) >= 0;
  }
  template <Detail::ReadOnlyList L, class E>
    requires std::is_invocable_r_v<bool, const E&, const T<L>&, const T<L>&>
  static bool Contains(const L& self, const T<L>& element, const E& comparer) {
    return IndexOf(self, element, comparer) >= 0;
  }
  template <Detail::ReadOnlyList L>
  static bool NotContains(const L& self, const T<L>& element) {
    return IndexOf(self, element) < 0;
  }
  template <Detail::ReadOnlyList L, class E>
    requires std::is_invocable_r_v<bool, const E&, const T<L>&, const T<L>&>
  static bool NotContains(const L& self, const T<L>& element, const E& comparer) {
    return IndexOf(self, element, comparer) < 0;
  }

  // ---- Matches ----

  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static bool Any(const L& self, P&& predicate) {
    return FindIndex(self, predicate) >= 0;
  }
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static bool Any(const L& self, C&& keyComparer, const TKey& targetKey) {
    return FindIndex(self, keyComparer, targetKey) >= 0;
  }
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static bool NotAny(const L& self, P&& predicate) {
    return FindIndex(self, predicate) < 0;
  }
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static bool NotAny(const L& self, C&& keyComparer, const TKey& targetKey) {
    return FindIndex(self, keyComparer, targetKey) < 0;
  }
  // Null-safe Any: a missing list (empty pointer-like handle) gives false.
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static bool ExistsAny(const L& self, P&& predicate) {
    return Any(self, predicate);
  }
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static bool ExistsAny(const L& self, C&& keyComparer, const TKey& targetKey) {
    return Any(self, keyComparer, targetKey);
  }
  template <Detail::NullableHandle H, class P>
    requires(Detail::ReadOnlyList<std::remove_cvref_t<decltype(*std::declval<const H&>())>>)
  static bool ExistsAny(const H& self, P&& predicate) {
    return self && Any(*self, predicate);
  }
  template <Detail::NullableHandle H, class C, class TKey>
    requires(Detail::ReadOnlyList<std::remove_cvref_t<decltype(*std::declval<const H&>())>>)
  static bool ExistsAny(const H& self, C&& keyComparer, const TKey& targetKey) {
    return self && Any(*self, keyComparer, targetKey);
  }

  // The first match; none throws InvalidOperationException.
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> First(const L& self, P&& predicate) {
    const int index = FindIndex(self, predicate);
    if (index < 0) Detail::ThrowInvalidOperation();
    return self[index];
  }
  template <Detail::ReadOnlyList L>
  static T<L> FirstOrDefault(const L& self, T<L> defaultValue) {
    if (Detail::CountOf(self) < 1) return defaultValue;
    return self[0];
  }
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> FirstOrDefault(const L& self, P&& predicate, T<L> defaultValue) {
    const int index = FindIndex(self, predicate);
    if (index < 0) return defaultValue;
    return self[index];
  }
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static T<L> FirstOrDefault(const L& self, C&& keyComparer, const TKey& targetKey, T<L> defaultValue) {
    const int index = FindIndex(self, keyComparer, targetKey);
    if (index < 0) return defaultValue;
    return self[index];
  }

  // The last element; an empty list throws InvalidOperationException.
  template <Detail::ReadOnlyList L>
  static T<L> Last(const L& self) {
    const int count = Detail::CountOf(self);
    if (count < 1) Detail::ThrowInvalidOperation();
    return self[count - 1];
  }
  // The last match; none throws InvalidOperationException.
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> Last(const L& self, P&& predicate) {
    const int index = FindLastIndex(self, predicate);
    if (index < 0) Detail::ThrowInvalidOperation();
    return self[index];
  }
  template <Detail::ReadOnlyList L>
  static T<L> LastOrDefault(const L& self, T<L> defaultValue) {
    const int count = Detail::CountOf(self);
    if (count < 1) return defaultValue;
    return self[count - 1];
  }
  template <Detail::ReadOnlyList L, class P>
    requires Detail::Predicate<P, T<L>>
  static T<L> LastOrDefault(const L& self, P&& predicate, T<L> defaultValue) {
    const int index = FindLastIndex(self, predicate);
    if (index < 0) return defaultValue;
    return self[index];
  }
  template <Detail::ReadOnlyList L, class C, class TKey>
    requires Detail::KeyComparer<C, T<L>, TKey>
  static T<L> LastOrDefault(const L& self, C&& keyComparer, const TKey& targetKey, T<L> defaultValue) {
    const int index = FindLastIndex(self, keyComparer, targetKey);
    if (index < 0) return defaultValue;
    return self[index];
  }

  // ---- Picks and walks ----

  template <Detail::ReadOnlyList L>
  static T<L> ElementAtOrDefault(const L& self, int index, T<L> defaultValue) {
    if (!HasIndex(self, index)) return defaultValue;
    return self[index];
  }
  // An element at a position drawn uniformly from [0, count); empty gives `defaultValue`
  // and draws nothing.
  template <Detail::ReadOnlyList L>
  static T<L> ElementAtRandom(const L& self, T<L> defaultValue) {
    const int count = Detail::CountOf(self);
    if (count < 1) return defaultValue;
    return self[ms_Random().Next(0, count)];
  }

  // action(element) or action(element, position) for every position from 0 upwards.
  template <Detail::ReadOnlyList L, class A>
  static void ForEach(const L& self, A&& action) {
    for (int i = 0; i < Detail::CountOf(self); ++i) {
      T<L> element = self[i];
      Detail::InvokeAction(action, element, i);
    }
  }

 private:
  static Detail::SeededRandom& ms_Random();
};

}  // namespace Fenlow
