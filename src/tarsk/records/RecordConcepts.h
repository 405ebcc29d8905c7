#pragma once
// The kinds of value the record templates tell apart: records (a type with a field list),
// envelopes and integer fields. Apart from RecordJsonImpl.h, so code that walks the fields
// without reading or writing JSON does not parse the JSON library.

#include <concepts>

#include "tarsk/records/RecordFields.h"
#include "tarsk/records/RecvData.h"

namespace Tarsk::RecordJson {

struct FieldProbe {
  template <class F>
  void operator()(const char*, F&) const {}
};

// A record, payload or request: a type with a field list.
template <class T>
concept Record = requires(T& r) { VisitFields(r, FieldProbe{}); };

template <class T>
concept Envelope = std::derived_from<T, RecvData>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

}  // namespace Tarsk::RecordJson
