#pragma once
// Fenlow::IEnumerableExtensions: query operations over any sequence (any
// std::ranges::input_range: containers, spans, texts, lazy views). Callbacks are any
// callable (lambdas, System::Func / System::Action); an empty System delegate throws
// NullReferenceException when it would be called. Elements are returned by value.
//
// Members that walk a sequence more than once (ContainsAll and kin, ElementAtOrDefault,
// ElementAtRandom, FindMin, FindMax) need a multi-pass (forward) range.
//
// Client code calls ElementAtRandom (voice lines, rarity sprites, gacha effects, event and
// matching pictures) and ToListDictionary (the master tables' keyed index); screens and
// managers otherwise search and convert with the standard algorithms, so the other members
// have no client caller yet and only tests reach them.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <queue>
#include <ranges>
#include <stack>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "fenlow/collections/KeyHash.h"
#include "fenlow/collections/ListDictionary.h"
#include "fenlow/linq/LinqDetail.h"
#include "fenlow/linq/SeededRandom.h"
#include "system/Delegate.h"

namespace Fenlow {

namespace Detail {

template <class S>
using SeqElement = std::ranges::range_value_t<S>;

template <class F, class T>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;

// Membership: the container's own contains() when it has one, else a walk with ==.
template <class S, class T>
bool SequenceContains(S&& self, const T& element) {
  if constexpr (requires { self.contains(element); }) {
    return self.contains(element);
  } else {
    for (auto&& item : self) {
      if (item == element) return true;
    }
    return false;
  }
}

// The lazy result of IEnumerableExtensions::Distinct: each walk yields the source's
// elements in order, leaving out those whose key was already yielded in that walk. One
// walk at a time (begin() starts a new walk).
template <std::ranges::view V, class F>
class DistinctSequence {
  using Element = std::ranges::range_value_t<V>;
  using Key = KeyOf<F, Element>;

 public:
  class Iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = Element;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    decltype(auto) operator*() const { return *m_Current; }
    Iterator& operator++() {
      ++m_Current;
      m_Owner->SkipSeen(m_Current);
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

   private:
    friend class DistinctSequence;
    bool AtEnd() const { return m_Current == std::ranges::end(m_Owner->m_Source); }
    Iterator(DistinctSequence* owner, std::ranges::iterator_t<V> current) : m_Owner(owner), m_Current(std::move(current)) {}
    DistinctSequence* m_Owner = nullptr;
    std::ranges::iterator_t<V> m_Current{};
  };

  DistinctSequence(V source, F keySelector) : m_Source(std::move(source)), m_KeySelector(std::move(keySelector)) {}

  Iterator begin() {
    m_Seen.clear();
    auto current = std::ranges::begin(m_Source);
    SkipSeen(current);
    return Iterator(this, std::move(current));
  }
  std::default_sentinel_t end() const noexcept { return {}; }

 private:
  // Moves `current` to the next element whose key is new, and records that key.
  void SkipSeen(std::ranges::iterator_t<V>& current) {
    for (; current != std::ranges::end(m_Source); ++current) {
      if (m_Seen.insert(m_KeySelector(*current)).second) return;
    }
  }

  V m_Source;
  F m_KeySelector;
  std::unordered_set<Key, KeyHash<Key>, KeyEqual<Key>> m_Seen;
};

}  // namespace Detail

class IEnumerableExtensions final {
 public:
  IEnumerableExtensions() = delete;

  // Equality of elements by a selected key (hash and equality of the key); usable as
  // the hash and the equality of std containers, e.g. ToHashSet(seq, comparer).
  template <class T, class TKey>
  class CompareKeySelector {
   public:
    explicit CompareKeySelector(System::Func<TKey, const T&> keySelector) : keySelector(std::move(keySelector)) {}
    bool Equals(const T& x, const T& y) const { return keySelector.Invoke(x) == keySelector.Invoke(y); }
    std::size_t GetHashCode(const T& obj) const { return KeyHash<TKey>{}(keySelector.Invoke(obj)); }
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& obj) const { return GetHashCode(obj); }

   private:
    System::Func<TKey, const T&> keySelector;
  };

  // ---- Emptiness ----

  // True when the sequence has no element (takes at most one step).
  template <std::ranges::input_range S>
  static bool IsEmpty(S&& self) {
    return std::ranges::begin(self) == std::ranges::end(self);
  }
  template <std::ranges::input_range S>
  static bool NotAny(S&& self) {
    return IsEmpty(self);
  }
  // True when no element matches; stops at the first match.
  template <std::ranges::input_range S, class P>
    requires Detail::Predicate<P, Detail::SeqElement<S>>
  static bool NotAny(S&& self, P&& predicate) {
    for (auto&& element : self) {
      if (predicate(element)) return false;
    }
    return true;
  }
  // Null-safe: a missing sequence is empty.
  template <std::ranges::input_range S>
  static bool IsNullOrEmpty(S&& self) {
    return IsEmpty(self);
  }
  template <Detail::NullableHandle P>
  static bool IsNullOrEmpty(const P& self) {
    return !self || IsEmpty(*self);
  }
  // Null-safe: false for a missing sequence, else true when it has an element.
  template <std::ranges::input_range S>
  static bool ExistsAny(S&& self) {
    return !IsEmpty(self);
  }
  template <Detail::NullableHandle P>
  static bool ExistsAny(const P& self) {
    return self && !IsEmpty(*self);
  }

  // ---- Membership ----

  // True when no element equals `element` (the container's own contains() when it has one).
  template <std::ranges::input_range S>
  static bool NotContains(S&& self, const Detail::SeqElement<S>& element) {
    return !Detail::SequenceContains(self, element);
  }

  // Every element of `other` is in `self` (true for an empty `other`).
  template <std::ranges::forward_range S, std::ranges::input_range O>
  static bool ContainsAll(S&& self, O&& other) {
    for (auto&& element : other) {
      if (!Detail::SequenceContains(self, element)) return false;
    }
    return true;
  }
  template <std::ranges::forward_range S>
  static bool ContainsAll(S&& self, std::initializer_list<Detail::SeqElement<S>> elements) {
    return ContainsAll(self, std::ranges::subrange(elements.begin(), elements.end()));
  }

  // Some element of `other` is in `self` (false for an empty `other`).
  template <std::ranges::forward_range S, std::ranges::input_range O>
  static bool ContainsAny(S&& self, O&& other) {
    for (auto&& element : other) {
      if (Detail::SequenceContains(self, element)) return true;
    }
    return false;
  }
  template <std::ranges::forward_range S>
  static bool ContainsAny(S&& self, std::initializer_list<Detail::SeqElement<S>> elements) {
    return ContainsAny(self, std::ranges::subrange(elements.begin(), elements.end()));
  }

  // Every element of `self` is in `other`: true for an empty `self`, else false for an
  // empty `other`.
  template <std::ranges::input_range S, std::ranges::forward_range O>
  static bool ContainsOnly(S&& self, O&& other) {
    auto it = std::ranges::begin(self);
    const auto end = std::ranges::end(self);
    if (it == end) return true;
    if (IsEmpty(other)) return false;
    for (; it != end; ++it) {
      if (!Detail::SequenceContains(other, *it)) return false;
    }
    return true;
  }
  template <std::ranges::input_range S>
  static bool ContainsOnly(S&& self, std::initializer_list<Detail::SeqElement<S>> elements) {
    return ContainsOnly(self, std::ranges::subrange(elements.begin(), elements.end()));
  }

  // ---- Positional and random picks ----

  // The element at `index`, or `defaultValue` for a negative index (the sequence is not
  // read) or one at or beyond the count.
  template <std::ranges::forward_range S>
  static Detail::SeqElement<S> ElementAtOrDefault(S&& self, int index, Detail::SeqElement<S> defaultValue) {
    if (index < 0) return defaultValue;
    if (index >= CountSequence(self)) return defaultValue;
    return ElementAt(self, index);
  }

  // An element at a position drawn uniformly from [0, count); an empty sequence gives the
  // empty value and draws nothing.
  template <std::ranges::forward_range S>
  static Detail::SeqElement<S> ElementAtRandom(S&& self) {
    const int count = CountSequence(self);
    if (count < 1) return Detail::SeqElement<S>{};
    return ElementAt(self, ms_Random().Next(0, count));
  }

  // ---- Walks ----

  // action(element), or action(element, position) for an action that takes a position.
  template <std::ranges::input_range S, class A>
  static void ForEach(S&& self, A&& action) {
    int position = 0;
    for (auto&& element : self) Detail::InvokeAction(action, element, position++);
  }

  // ---- Extremes, de-duplication, comparison ----

  // The first element with the smallest key (keys by operator<); empty gives the empty value.
  template <std::ranges::forward_range S, class F>
  static Detail::SeqElement<S> FindMin(S&& self, F&& keySelector) {
    return FindExtreme(self, keySelector, [](const auto& a, const auto& b) { return a < b; });
  }
  // The first element with the largest key; empty gives the empty value.
  template <std::ranges::forward_range S, class F>
  static Detail::SeqElement<S> FindMax(S&& self, F&& keySelector) {
    return FindExtreme(self, keySelector, [](const auto& a, const auto& b) { return b < a; });
  }

  // Lazy: each walk yields the elements of `self` whose key was not yielded before in
  // that walk (the first element of each key stays). `self` is held by reference when
  // it is an lvalue, so it must outlive the result.
  template <std::ranges::viewable_range S, class F>
  static auto Distinct(S&& self, F keySelector) {
    using V = std::views::all_t<S>;
    return Detail::DistinctSequence<V, F>(std::views::all(std::forward<S>(self)), std::move(keySelector));
  }

  // Same length and equal keys at equal positions.
  template <std::ranges::input_range S, std::ranges::input_range O, class F>
  static bool SequenceEqual(S&& self, O&& other, F&& keySelector) {
    auto a = std::ranges::begin(self);
    auto b = std::ranges::begin(other);
    const auto aEnd = std::ranges::end(self);
    const auto bEnd = std::ranges::end(other);
    for (; a != aEnd && b != bEnd; ++a, ++b) {
      if (!(keySelector(*a) == keySelector(*b))) return false;
    }
    return a == aEnd && b == bEnd;
  }

  // ---- Conversions ----

  // The elements in order; the first at the head.
  template <std::ranges::input_range S>
  static std::queue<Detail::SeqElement<S>> ToQueue(S&& self) {
    std::queue<Detail::SeqElement<S>> queue;
    for (auto&& element : self) queue.push(element);
    return queue;
  }
  // The elements pushed in order; the last on top.
  template <std::ranges::input_range S>
  static std::stack<Detail::SeqElement<S>> ToStack(S&& self) {
    std::stack<Detail::SeqElement<S>> stack;
    for (auto&& element : self) stack.push(element);
    return stack;
  }
  // A hash set of the elements with the default hash and equality.
  template <std::ranges::input_range S>
  static auto ToHashSet(S&& self) {
    using T = Detail::SeqElement<S>;
    std::unordered_set<T, KeyHash<T>, KeyEqual<T>> set;
    for (auto&& element : self) set.insert(element);
    return set;
  }
  // A hash set using `comparer` (an object that hashes one element and compares two,
  // such as CompareKeySelector).
  template <std::ranges::input_range S, class C>
  static auto ToHashSet(S&& self, const C& comparer) {
    using T = Detail::SeqElement<S>;
    std::unordered_set<T, C, C> set(0, comparer, comparer);
    for (auto&& element : self) set.insert(element);
    return set;
  }

  // An ordered dictionary of the elements under their keys; a key seen before drops the
  // later element (the first one stays). The value list is trimmed at the end.
  template <std::ranges::input_range S, class F>
  static auto ToListDictionary(S&& self, F&& keySelector) {
    using TValue = Detail::SeqElement<S>;
    using TKey = Detail::KeyOf<F, TValue>;
    return ToListDictionary(self, keySelector, KeyHash<TKey>(), KeyEqual<TKey>());
  }
  template <std::ranges::input_range S, class F, class Eq>
  static auto ToListDictionary(S&& self, F&& keySelector, const Eq& keyComparer) {
    using TValue = Detail::SeqElement<S>;
    using TKey = Detail::KeyOf<F, TValue>;
    return ToListDictionary(self, keySelector, KeyHash<TKey>(), keyComparer);
  }
  template <std::ranges::input_range S, class F, class Hash, class Eq>
  static auto ToListDictionary(S&& self, F&& keySelector, const Hash& hash, const Eq& keyComparer) {
    using TValue = Detail::SeqElement<S>;
    using TKey = Detail::KeyOf<F, TValue>;
    int capacity = 0;
    if constexpr (std::ranges::sized_range<S>) capacity = static_cast<int>(std::ranges::size(self));
    ListDictionary<TKey, TValue, Hash, Eq> dictionary(capacity, hash, keyComparer);
    for (auto&& element : self) dictionary.Add(keySelector(element), element);
    dictionary.TrimExcess();
    return dictionary;
  }

 private:
  static Detail::SeededRandom& ms_Random();

  template <class S>
  static int CountSequence(S& self) {
    if constexpr (std::ranges::sized_range<S>) {
      return static_cast<int>(std::ranges::size(self));
    } else {
      int count = 0;
      for (auto it = std::ranges::begin(self); it != std::ranges::end(self); ++it) ++count;
      return count;
    }
  }

  template <class S>
  static Detail::SeqElement<S> ElementAt(S& self, int index) {
    auto it = std::ranges::begin(self);
    if constexpr (std::ranges::random_access_range<S>) {
      return it[index];
    } else {
      std::ranges::advance(it, index);
      return *it;
    }
  }

  template <class S, class F, class Less>
  static Detail::SeqElement<S> FindExtreme(S& self, F& keySelector, Less less) {
    if (IsEmpty(self)) return Detail::SeqElement<S>{};
    auto it = std::ranges::begin(self);
    auto extreme = keySelector(*it);
    for (++it; it != std::ranges::end(self); ++it) {
      auto key = keySelector(*it);
      if (less(key, extreme)) extreme = std::move(key);
    }
    for (auto&& element : self) {
      if (keySelector(element) == extreme) return element;
    }
    return Detail::SeqElement<S>{};  // unreachable for a stable sequence
  }
};

}  // namespace Fenlow
