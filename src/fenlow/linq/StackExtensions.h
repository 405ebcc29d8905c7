#pragma once
// Fenlow::StackExtensions: reading std::stack with defaults instead of errors.
//
// No client code calls these yet: the coroutine scheduler keeps its nesting stack four
// levels inline without allocating and pops it itself. Only tests reach them.

#include <stack>
#include <type_traits>
#include <utility>

namespace Fenlow {

class StackExtensions final {
 public:
  StackExtensions() = delete;

  // Pops and gives the top; empty gives `defaultValue`.
  template <class T, class C>
  static T PopOrDefault(std::stack<T, C>& self, std::type_identity_t<T> defaultValue) {
    if (self.empty()) return defaultValue;
    T top = std::move(self.top());
    self.pop();
    return top;
  }
  // The top without removing it; empty gives `defaultValue`.
  template <class T, class C>
  static T PeekOrDefault(const std::stack<T, C>& self, std::type_identity_t<T> defaultValue) {
    if (self.empty()) return defaultValue;
    return self.top();
  }
  // The bottom element (pushed earliest of those present); empty gives `defaultValue`.
  template <class T, class C>
  static T PeekBottomOrDefault(const std::stack<T, C>& self, std::type_identity_t<T> defaultValue) {
    if (self.empty()) return defaultValue;
    return Underlying(self).front();
  }

 private:
  // The container under a std::stack (its protected member c).
  template <class T, class C>
  static const C& Underlying(const std::stack<T, C>& stack) {
    struct Access : std::stack<T, C> {
      static const C& Of(const std::stack<T, C>& s) { return s.*(&Access::c); }
    };
    return Access::Of(stack);
  }
};

}  // namespace Fenlow
