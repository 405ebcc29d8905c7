#pragma once
// Fenlow::HashSetExtensions: filling sets (std::unordered_set, std::set).
//
// No client code calls these yet: the data nodes' receiver search keeps its receivers in
// found order beside a set of those seen, which a set filled in one go would lose. Only
// tests reach them.

#include <ranges>

namespace Fenlow {

class HashSetExtensions final {
 public:
  HashSetExtensions() = delete;

  // Adds every element in order; gives how many were new to the set.
  template <class S, std::ranges::input_range R>
    requires requires(S& s, std::ranges::range_reference_t<R> e) { s.insert(e).second; }
  static int AddRange(S& self, R&& collection) {
    int added = 0;
    for (auto&& element : collection) {
      if (self.insert(element).second) ++added;
    }
    return added;
  }

  // Replaces the content with the elements of `collection`.
  template <class S, std::ranges::input_range R>
    requires requires(S& s, std::ranges::range_reference_t<R> e) { s.insert(e).second; }
  static void Set(S& self, R&& collection) {
    self.clear();
    AddRange(self, collection);
  }
};

}  // namespace Fenlow
