#pragma once
// Fenlow::HashSetExtensions: filling sets (std::unordered_set, std::set).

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
