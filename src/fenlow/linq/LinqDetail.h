#pragma once
// Shared concepts and helpers of the query and container extensions.
//
// Container kinds:
//  - sequence: any std::ranges::input_range (lazy views included);
//  - counted collection: has Count(), is a sized range, or has size() (queues, stacks);
//  - read-only list: a counted collection with operator[] by int position.
// A "missing" container for the null-safe members is a pointer-like handle (raw pointer,
// std::shared_ptr, std::unique_ptr, std::optional) that is empty.

#include <concepts>
#include <cstddef>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Fenlow::Detail {

template <class C>
concept HasCountMember = requires(const C& c) {
  { c.Count() } -> std::convertible_to<int>;
};

template <class C>
concept CountedCollection =
    HasCountMember<C> || std::ranges::sized_range<const C> || requires(const C& c) {
      { c.size() } -> std::convertible_to<std::size_t>;
    };

template <class C>
  requires CountedCollection<C>
int CountOf(const C& c) {
  if constexpr (HasCountMember<C>) {
    return static_cast<int>(c.Count());
  } else if constexpr (std::ranges::sized_range<const C>) {
    return static_cast<int>(std::ranges::size(c));
  } else {
    return static_cast<int>(c.size());
  }
}

template <class L>
concept ReadOnlyList = CountedCollection<L> && requires(const L& l, int i) { l[i]; };

// Element type of a read-only list (the value, not the reference).
template <class L>
using ListElement = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

// A list whose elements can be written by position (vector, array, span, C array).
template <class L>
concept ModifiableList = ReadOnlyList<L> && requires(L& l, int i, ListElement<L>& value) {
  l[i] = std::move(value);
};

// An empty-able handle to a container, for the null-safe members.
template <class P>
concept NullableHandle = !std::ranges::range<P> && requires(const P& p) {
  static_cast<bool>(p);
  *p;
};

template <class P>
concept NullableCounted = !CountedCollection<P> && requires(const P& p) {
  static_cast<bool>(p);
  CountOf(*p);
};

// predicate(element) -> flag
template <class P, class T>
concept Predicate = std::is_invocable_r_v<bool, P&, const T&>;

// keyComparer(element, key) -> flag
template <class C, class T, class TKey>
concept KeyComparer = std::is_invocable_r_v<bool, C&, const T&, const TKey&>;

// Calls action(element, position) when the action takes a position, else action(element).
template <class A, class T>
void InvokeAction(A& action, T&& element, int position) {
  if constexpr (std::is_invocable_v<A&, T&&, int>) {
    action(std::forward<T>(element), position);
  } else {
    action(std::forward<T>(element));
  }
}

[[noreturn]] void ThrowInvalidOperation();  // carries no message of its own
[[noreturn]] void ThrowEmptyQueue();

}  // namespace Fenlow::Detail
