#pragma once
// Test helpers over the field lists: filled sample values.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tarsk/records/RecordConcepts.h"

namespace Tarsk::RecordSamples {

using RecordJson::Integer;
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
  void operator()(T& r);
};

// The field visitors of Filler and FilledBut: of the field's type only, so each is
// instantiated once per field type rather than once per record and field type.
struct FillField {
  Filler& filler;
  template <class F>
  void operator()(const char*, F& field) const {
    filler(field);
  }
};

struct FillFieldBut {
  Filler& filler;
  std::size_t skip;
  std::size_t index = 0;
  template <class F>
  void operator()(const char*, F& field) {
    if (index++ != skip) {
      filler(field);
    } else {
      F unused{};
      filler(unused);
    }
  }
};

template <Record T>
void Filler::operator()(T& r) {
  VisitFields(r, FillField{*this});
}

// Filled<T>(seed) but for field number `skip`, which keeps the value of a new record; the
// fields after it get the numbers they have in Filled<T>(seed).
template <Record T>
T FilledBut(std::size_t skip, std::uint64_t seed = 1) {
  T value{};
  Filler filler{seed};
  VisitFields(value, FillFieldBut{filler, skip});
  return value;
}

template <Record T>
T Filled(std::uint64_t seed = 1) {
  return FilledBut<T>(static_cast<std::size_t>(-1), seed);
}

}  // namespace Tarsk::RecordSamples
