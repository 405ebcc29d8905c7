#pragma once
// Fenlow::QueueExtensions: reading and rotating std::queue with defaults instead of errors.
//
// No client code calls these yet: the task sequence keeps its steps in a std::deque (it is
// cleared and copied as a whole) and takes the next one itself. Only tests reach them.

#include <concepts>
#include <queue>
#include <type_traits>
#include <ranges>
#include <utility>

#include "fenlow/linq/LinqDetail.h"

namespace Fenlow {

class QueueExtensions final {
 public:
  QueueExtensions() = delete;

  // Removes and gives the head; empty gives `defaultValue`.
  template <class T, class C>
  static T DequeueOrDefault(std::queue<T, C>& self, std::type_identity_t<T> defaultValue) {
    if (self.empty()) return defaultValue;
    T head = std::move(self.front());
    self.pop();
    return head;
  }
  // The head without removing it; empty gives `defaultValue`.
  template <class T, class C>
  static T PeekOrDefault(const std::queue<T, C>& self, std::type_identity_t<T> defaultValue) {
    if (self.empty()) return defaultValue;
    return self.front();
  }
  // Moves the head to the tail and gives it (one element stays where it is); an empty
  // queue throws InvalidOperationException.
  template <class T, class C>
  static T Rotate(std::queue<T, C>& self) {
    if (self.empty()) Detail::ThrowEmptyQueue();
    if (self.size() == 1) return self.front();
    T head = std::move(self.front());
    self.pop();
    self.push(head);
    return head;
  }
  template <class T, class C>
  static T RotateOrDefault(std::queue<T, C>& self, std::type_identity_t<T> defaultValue) {
    if (self.empty()) return defaultValue;
    return Rotate(self);
  }

  // Adds the elements at the tail in order.
  template <class T, class C, std::ranges::input_range R>
    requires(!std::convertible_to<R, T>)
  static void EnqueueRange(std::queue<T, C>& self, R&& elementSequence) {
    for (auto&& element : elementSequence) self.push(element);
  }
  // Leaves exactly `element` in the queue.
  template <class T, class C>
  static void Set(std::queue<T, C>& self, const std::type_identity_t<T>& element) {
    self = std::queue<T, C>();
    self.push(element);
  }
  // Replaces the content with `elementSequence`.
  template <class T, class C, std::ranges::input_range R>
    requires(!std::convertible_to<R, T>)
  static void Set(std::queue<T, C>& self, R&& elementSequence) {
    self = std::queue<T, C>();
    EnqueueRange(self, elementSequence);
  }
};

}  // namespace Fenlow
