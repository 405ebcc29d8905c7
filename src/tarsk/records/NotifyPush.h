#pragma once
// The four ways a payload key reaches its notify listener method.

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarsk::NotifyPush {

// A single record, when present.
template <class L, class T>
void Record(L& listener, void (L::*method)(const T&), const std::optional<T>& value) {
  if (value) (listener.*method)(*value);
}

// A single record of an operation on one object, through the list method as a list of one.
template <class L, class T>
void One(L& listener, void (L::*method)(const std::vector<T>&), const std::optional<T>& value) {
  if (value) (listener.*method)(std::vector<T>{*value});
}

// A list, when present and not empty.
template <class L, class T>
void List(L& listener, void (L::*method)(const std::vector<T>&), const std::optional<std::vector<T>>& value) {
  if (value && !value->empty()) (listener.*method)(*value);
}

// A value pushed on every answer: 0 when absent.
template <class L, class T>
void Always(L& listener, void (L::*method)(T), const std::optional<T>& value) {
  (listener.*method)(value.value_or(T{}));
}

}  // namespace Tarsk::NotifyPush
