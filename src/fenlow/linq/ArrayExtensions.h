#pragma once
// Fenlow::ArrayExtensions: resetting fixed arrays (std::array, C arrays, spans, vectors).
//
// No client code calls these yet: client code resets its arrays with fill and assign. Only
// tests reach them.

#include <ranges>
#include <utility>

namespace Fenlow {

class ArrayExtensions final {
 public:
  ArrayExtensions() = delete;

  // Every element becomes the empty value.
  template <std::ranges::forward_range R>
  static void Clear(R&& self) {
    for (auto&& element : self) element = std::ranges::range_value_t<R>{};
  }
  // Every element becomes `value`.
  template <std::ranges::forward_range R>
  static void Clear(R&& self, const std::ranges::range_value_t<R>& value) {
    for (auto&& element : self) element = value;
  }
};

}  // namespace Fenlow
