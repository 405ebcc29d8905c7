#pragma once
// Fenlow::ICollectionExtensions: filling modifiable collections (anything with clear()
// and push_back() or insert(): vectors, lists, sets). The source of AddRange and the
// sequence form of Set must not be the target itself.
//
// No client code calls these yet: client code fills its containers with assign and insert.
// Only tests reach them.

#include <concepts>
#include <ranges>
#include <utility>

#include "fenlow/linq/LinqDetail.h"

namespace Fenlow {

namespace Detail {
template <class C>
concept ModifiableCollection = requires(C& c, const typename C::value_type& value) {
  c.clear();
} && (requires(C& c, const typename C::value_type& value) { c.push_back(value); } ||
      requires(C& c, const typename C::value_type& value) { c.insert(value); });

template <class C, class E>
void AddTo(C& collection, E&& element) {
  if constexpr (requires { collection.push_back(std::forward<E>(element)); }) {
    collection.push_back(std::forward<E>(element));
  } else {
    collection.insert(std::forward<E>(element));
  }
}

// A range argument (as opposed to one element) for a collection of C.
template <class R, class C>
concept SourceOf = std::ranges::input_range<R> && !std::convertible_to<R, typename C::value_type>;
}  // namespace Detail

class ICollectionExtensions final {
 public:
  ICollectionExtensions() = delete;

  // Adds every element of `other` in order. A read-only list is read by position, with
  // its count read again before every element; any other sequence is walked.
  template <Detail::ModifiableCollection C, Detail::SourceOf<C> R>
  static void AddRange(C& self, R&& other) {
    if constexpr (Detail::ReadOnlyList<std::remove_cvref_t<R>>) {
      for (int i = 0; i < Detail::CountOf(other); ++i) Detail::AddTo(self, other[i]);
    } else {
      for (auto&& element : other) Detail::AddTo(self, element);
    }
  }

  // Leaves exactly `element` in the collection.
  template <Detail::ModifiableCollection C>
  static void Set(C& self, const typename C::value_type& element) {
    self.clear();
    Detail::AddTo(self, element);
  }
  // Replaces the content with the elements of `other`.
  template <Detail::ModifiableCollection C, Detail::SourceOf<C> R>
  static void Set(C& self, R&& other) {
    self.clear();
    AddRange(self, other);
  }
};

}  // namespace Fenlow
