#pragma once
// Deep copy and structural equality of plain records (option records, settings records).
//
// A record is a value type: its members are values, containers of values and nested
// records, so a copy is independent of its source throughout, and equality is the
// member-wise operator== (declare `bool operator==(const R&) const = default;`). A record
// held through std::shared_ptr or std::unique_ptr is copied into a new object; null stays
// null. Records with shared members (pointers inside the record) are not deep-copied by
// this: keep such members out of records.
//
// A type that cannot be copied or compared does not compile here, in place of the empty
// result and false that a run-time serialiser gives for a type it cannot write; so no
// failure is left to catch at run time.

#include <concepts>
#include <memory>

namespace Fenlow {

namespace SerializationUtils {

template <std::copy_constructible T>
T DeepCopy(const T& src) {
  return src;
}

template <std::copy_constructible T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& src) {
  return src ? std::make_shared<T>(*src) : nullptr;
}

template <std::copy_constructible T>
std::unique_ptr<T> DeepCopy(const std::unique_ptr<T>& src) {
  return src ? std::make_unique<T>(*src) : nullptr;
}

template <std::equality_comparable T>
bool Equals(const T& x, const T& y) {
  return x == y;
}

// Two held records are equal when both are null or both hold equal records.
template <std::equality_comparable T>
bool Equals(const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) {
  return x && y ? *x == *y : x == y;
}

template <std::equality_comparable T>
bool Equals(const std::unique_ptr<T>& x, const std::unique_ptr<T>& y) {
  return x && y ? *x == *y : x == y;
}

}  // namespace SerializationUtils

// Extension-call form: Fenlow::SerializationExtensions::SerializablyDeepCopy(options). No
// client code calls this form: the option dialog calls SerializationUtils directly.
namespace SerializationExtensions {

template <class T>
auto SerializablyDeepCopy(const T& self) -> decltype(SerializationUtils::DeepCopy(self)) {
  return SerializationUtils::DeepCopy(self);
}

template <class T>
auto SerializablyEquals(const T& self, const T& other) -> decltype(SerializationUtils::Equals(self, other)) {
  return SerializationUtils::Equals(self, other);
}

}  // namespace SerializationExtensions

}  // namespace Fenlow
