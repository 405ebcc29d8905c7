#pragma once
// Fenlow::LinkedListExtensions: taking nodes out of a std::list. A taken node comes back
// as a one-element std::list that owns it ("no node" is an empty list): set its value
// with front() and move the node into another list with splice, without allocating:
//
//   auto node = LinkedListExtensions::PopFirst(waiting);
//   if (!node.empty()) { node.front() = marker; active.splice(active.end(), node); }
//
// No client code calls these yet: the album tables' linked lists are built once and only
// read. Only tests reach them.

#include <iterator>
#include <list>
#include <type_traits>

namespace Fenlow {

class LinkedListExtensions final {
 public:
  LinkedListExtensions() = delete;

  // The first node, taken out; empty list gives no node.
  template <class T, class A>
  static std::list<T, A> PopFirst(std::list<T, A>& self) {
    return Take(self, self.begin());
  }
  // The first node whose value equals `element`, taken out; none gives no node.
  template <class T, class A>
  static std::list<T, A> PopFirst(std::list<T, A>& self, const std::type_identity_t<T>& element) {
    auto it = self.begin();
    while (it != self.end() && !(*it == element)) ++it;
    return Take(self, it);
  }
  // The last node, taken out; empty list gives no node.
  template <class T, class A>
  static std::list<T, A> PopLast(std::list<T, A>& self) {
    return self.empty() ? std::list<T, A>(self.get_allocator()) : Take(self, std::prev(self.end()));
  }
  // The last node whose value equals `element`, taken out; none gives no node.
  template <class T, class A>
  static std::list<T, A> PopLast(std::list<T, A>& self, const std::type_identity_t<T>& element) {
    for (auto it = self.end(); it != self.begin();) {
      --it;
      if (*it == element) return Take(self, it);
    }
    return std::list<T, A>(self.get_allocator());
  }

 private:
  template <class T, class A>
  static std::list<T, A> Take(std::list<T, A>& self, typename std::list<T, A>::iterator node) {
    std::list<T, A> taken(self.get_allocator());
    if (node != self.end()) taken.splice(taken.end(), self, node);
    return taken;
  }
};

}  // namespace Fenlow
