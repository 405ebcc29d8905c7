#pragma once
// Safe casts of object pointers: a cast that does not fit gives null.
//
// No client code calls these: client code casts with dynamic_cast where a type may not fit.
// Only tests reach them.

#include <memory>
#include <type_traits>

namespace Fenlow {

namespace ObjectExtensions {

// self as a T*; null when self is null or not a T.
template <class T, class U>
T* As(U* self) noexcept {
  if (self == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<T, U>) return self;
  else return dynamic_cast<T*>(self);
}
template <class T, class U>
std::shared_ptr<T> As(const std::shared_ptr<U>& self) noexcept {
  if constexpr (std::is_base_of_v<T, U>) return self;
  else return std::dynamic_pointer_cast<T>(self);
}

template <class T, class U>
T* AsOrNull(U* self) noexcept {
  return As<T>(self);
}
template <class T, class U>
std::shared_ptr<T> AsOrNull(const std::shared_ptr<U>& self) noexcept {
  return As<T>(self);
}

// defaultValue when self is null; otherwise self as a T, and null (not defaultValue) when self
// is an object of another type.
template <class T, class U>
T* AsOrDefault(U* self, T* defaultValue) noexcept {
  if (self == nullptr) return defaultValue;
  return As<T>(self);
}
template <class T, class U>
std::shared_ptr<T> AsOrDefault(const std::shared_ptr<U>& self, std::shared_ptr<T> defaultValue) noexcept {
  if (self == nullptr) return defaultValue;
  return As<T>(self);
}

}  // namespace ObjectExtensions

}  // namespace Fenlow
