#pragma once
// Test helpers over the field lists: filled sample values and field-wise edits.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tarsk/records/RecordJsonImpl.h"

namespace Tarsk::RecordSamples {

using RecordJson::Integer;
using RecordJson::Json;
using RecordJson::Record;

// Gives every field a value of its own: numbers counting up from `next` (kept in range), texts
// "s<n>", lists two entries, payload fields present.
struct Filler {
  std::uint64_t next = 1;

  void operator()(std::string& v) { v = "s" + std::to_string(next++); }
  void operator()(float& v) { v = static_cast<float>(next++) + 0.25f; }
  template <Integer T>
  void operator()(T& v) {
    v = static_cast<T>(next++ % static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
  }
  template <class T>
  void operator()(std::vector<T>& v) {
    v.resize(2);
    for (auto& e : v) (*this)(e);
  }
  template <class T>
  void operator()(std::optional<T>& v) {
    (*this)(v.emplace());
  }
  template <Record T>
  void operator()(T& r) {
    VisitFields(r, [this](const char*, auto& field) { (*this)(field); });
  }
};

template <Record T>
T Filled(std::uint64_t seed = 1) {
  T value{};
  Filler{seed}(value);
  return value;
}

template <Record T>
std::vector<std::string> Keys() {
  T value{};
  std::vector<std::string> keys;
  VisitFields(value, [&keys](const char* key, auto&) { keys.emplace_back(key); });
  return keys;
}

template <class T>
struct Unwrap {
  using Type = T;
};
template <class T>
struct Unwrap<std::optional<T>> {
  using Type = T;
};

// Calls f(key, field) for field number `index` only.
template <Record T, class F>
void AtField(T& record, std::size_t index, F&& f) {
  std::size_t i = 0;
  VisitFields(record, [&](const char* key, auto& field) {
    if (i++ == index) f(key, field);
  });
}

// Sets field number `index` back to the value of a new record.
template <Record T>
void ResetField(T& record, std::size_t index) {
  const T initial{};
  std::vector<const void*> initialFields;
  VisitFields(initial, [&initialFields](const char*, const auto& field) { initialFields.push_back(&field); });
  AtField(record, index, [&](const char*, auto& field) {
    field = *static_cast<const std::remove_cvref_t<decltype(field)>*>(initialFields[index]);
  });
}

// A JSON value of the wrong kind for a field of type T.
template <class T>
Json WrongKind() {
  using V = typename Unwrap<T>::Type;
  if constexpr (std::is_same_v<V, std::string>) return 7;
  else if constexpr (std::is_arithmetic_v<V>) return "7";
  else if constexpr (Record<V>) return Json::array();
  else return Json::object();
}

// Numbers just outside an integer field's range (none for other fields).
template <class T>
std::vector<Json> OutOfRange() {
  using V = typename Unwrap<T>::Type;
  if constexpr (Integer<V>) {
    std::vector<Json> values;
    if constexpr (std::numeric_limits<V>::max() < std::numeric_limits<std::uint64_t>::max())
      values.emplace_back(static_cast<std::uint64_t>(std::numeric_limits<V>::max()) + 1);
    if constexpr (std::is_signed_v<V>) {
      if constexpr (std::numeric_limits<V>::min() > std::numeric_limits<std::int64_t>::min())
        values.emplace_back(static_cast<std::int64_t>(std::numeric_limits<V>::min()) - 1);
    } else {
      values.emplace_back(-1);
    }
    values.emplace_back(1.5);
    return values;
  } else {
    return {};
  }
}

}  // namespace Tarsk::RecordSamples
