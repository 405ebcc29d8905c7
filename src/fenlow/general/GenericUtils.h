#pragma once
// Builders of small containers from a list of elements (GenericUtils) or from one value
// (GenericExtensions).
//
// ToStringFields and ToStringProperties, which write an object's registered fields or
// properties, live with the text conversion they use: fenlow/text/ObjectText.h (rows, records
// and other classes that register their fields) and fenlow/scene/ComponentText.h (engine
// components).
//
// No client code calls the builders: client code writes its containers with initialiser
// lists. Only tests reach them.

#include <list>
#include <queue>
#include <stack>
#include <type_traits>
#include <utility>
#include <vector>

namespace Fenlow {

namespace detail {
template <class C, class T>
void AddTo(C& c, T&& value) {
  if constexpr (requires { c.push_back(std::forward<T>(value)); }) c.push_back(std::forward<T>(value));
  else c.push(std::forward<T>(value));
}
template <class C, class... Items>
C Build(Items&&... items) {
  C c;
  (AddTo(c, std::forward<Items>(items)), ...);
  return c;
}
template <class C, class T>
C BuildFrom(const std::vector<T>& elements) {
  C c;
  for (const auto& e : elements) AddTo(c, e);
  return c;
}
}  // namespace detail

namespace GenericUtils {

// Each builder takes the elements as a vector or as separate arguments of one type.

// The elements as an array, in their order; the vector given is handed back itself (moved).
template <class T>
std::vector<T> CreateArray(std::vector<T> elements) {
  return elements;
}
template <class T, class... Rest>
  requires(std::is_convertible_v<Rest, T> && ...)
std::vector<T> CreateArray(T first, Rest&&... rest) {
  return detail::Build<std::vector<T>>(std::move(first), std::forward<Rest>(rest)...);
}

// A new list holding the elements in their order.
template <class T>
std::vector<T> CreateList(const std::vector<T>& elements) {
  return std::vector<T>(elements);
}
template <class T, class... Rest>
  requires(std::is_convertible_v<Rest, T> && ...)
std::vector<T> CreateList(T first, Rest&&... rest) {
  return detail::Build<std::vector<T>>(std::move(first), std::forward<Rest>(rest)...);
}

// A new stack with the elements pushed in their order: the last element is on top.
template <class T>
std::stack<T> CreateStack(const std::vector<T>& elements) {
  return detail::BuildFrom<std::stack<T>>(elements);
}
template <class T, class... Rest>
  requires(std::is_convertible_v<Rest, T> && ...)
std::stack<T> CreateStack(T first, Rest&&... rest) {
  return detail::Build<std::stack<T>>(std::move(first), std::forward<Rest>(rest)...);
}

// A new queue with the elements added in their order: the first element is taken first.
template <class T>
std::queue<T> CreateQueue(const std::vector<T>& elements) {
  return detail::BuildFrom<std::queue<T>>(elements);
}
template <class T, class... Rest>
  requires(std::is_convertible_v<Rest, T> && ...)
std::queue<T> CreateQueue(T first, Rest&&... rest) {
  return detail::Build<std::queue<T>>(std::move(first), std::forward<Rest>(rest)...);
}

// A new linked list of the elements in their order.
template <class T>
std::list<T> CreateLinkedList(const std::vector<T>& elements) {
  return std::list<T>(elements.begin(), elements.end());
}
template <class T, class... Rest>
  requires(std::is_convertible_v<Rest, T> && ...)
std::list<T> CreateLinkedList(T first, Rest&&... rest) {
  return detail::Build<std::list<T>>(std::move(first), std::forward<Rest>(rest)...);
}

}  // namespace GenericUtils

namespace GenericExtensions {

// Each gives a new container holding only `self`.
template <class T>
std::vector<std::decay_t<T>> CreateArray(T&& self) {
  return detail::Build<std::vector<std::decay_t<T>>>(std::forward<T>(self));
}
template <class T>
std::vector<std::decay_t<T>> CreateList(T&& self) {
  return detail::Build<std::vector<std::decay_t<T>>>(std::forward<T>(self));
}
template <class T>
std::stack<std::decay_t<T>> CreateStack(T&& self) {
  return detail::Build<std::stack<std::decay_t<T>>>(std::forward<T>(self));
}
template <class T>
std::queue<std::decay_t<T>> CreateQueue(T&& self) {
  return detail::Build<std::queue<std::decay_t<T>>>(std::forward<T>(self));
}
template <class T>
std::list<std::decay_t<T>> CreateLinkedList(T&& self) {
  return detail::Build<std::list<std::decay_t<T>>>(std::forward<T>(self));
}

}  // namespace GenericExtensions

}  // namespace Fenlow
