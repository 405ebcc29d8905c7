#pragma once
// Template bodies of the record JSON functions (RecordJson.h) on nlohmann-json. Included only
// by the files that instantiate them (LUMEVA_RECORD_JSON) and by code that works on parsed JSON.
// Reading takes nlohmann::json or nlohmann::ordered_json; writing keeps the declared field order
// (ordered_json).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "system/Json.h"

#include "tarsk/records/RecordConcepts.h"
#include "tarsk/records/RecordJson.h"

namespace Tarsk::RecordJson {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

[[noreturn]] void FailType(std::string_view expected, const std::string& found);
[[noreturn]] void FailRange(std::string_view expected, const std::string& found);
Json ParseText(std::string_view text);
std::string DumpText(const OrderedJson& j);

// What a wrong value was: numbers and booleans as written, other values by kind.
template <class J>
std::string Describe(const J& found) {
  if (found.is_number() || found.is_boolean()) return found.dump();
  return found.type_name();
}

template <Integer T>
constexpr std::string_view IntegerName() {
  constexpr bool s = std::is_signed_v<T>;
  switch (sizeof(T)) {
    case 1: return s ? "a signed 8-bit integer" : "an unsigned 8-bit integer";
    case 2: return s ? "a signed 16-bit integer" : "an unsigned 16-bit integer";
    case 4: return s ? "a signed 32-bit integer" : "an unsigned 32-bit integer";
    default: return s ? "a signed 64-bit integer" : "an unsigned 64-bit integer";
  }
}

// --- reading --------------------------------------------------------------------------------

template <class J>
void Read(const J& j, std::string& out);
template <class J>
void Read(const J& j, float& out);
template <class J, Integer T>
void Read(const J& j, T& out);
template <class J, class T>
void Read(const J& j, std::vector<T>& out);
template <class J, class T>
void Read(const J& j, std::optional<T>& out);
template <class J, Record T>
void Read(const J& j, T& out);
template <class J, Envelope T>
void Read(const J& j, T& out);
// Reads the value under `key` into `field`; an absent key or null leaves the field as it is.
template <class J, class F>
void ReadKey(const J& object, const char* key, F& field);

template <class J, class F>
void ReadKey(const J& object, const char* key, F& field) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  try {
    Read(*it, field);
  } catch (RecordReadError& e) {
    e.Prepend(key);
    throw;
  }
}

template <class J>
void Read(const J& j, std::string& out) {
  if (!j.is_string()) FailType("a string", Describe(j));
  out = j.template get_ref<const std::string&>();
}

template <class J>
void Read(const J& j, float& out) {
  if (!j.is_number()) FailType("a number", Describe(j));
  const double v = j.template get<double>();
  if (!(v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()))
    FailRange("a 32-bit float", Describe(j));
  out = static_cast<float>(v);
}

template <class J, Integer T>
void Read(const J& j, T& out) {
  if (j.type() == J::value_t::number_unsigned) {
    const auto v = j.template get_ref<const typename J::number_unsigned_t&>();
    if (!std::in_range<T>(v)) FailRange(IntegerName<T>(), Describe(j));
    out = static_cast<T>(v);
  } else if (j.type() == J::value_t::number_integer) {
    const auto v = j.template get_ref<const typename J::number_integer_t&>();
    if (!std::in_range<T>(v)) FailRange(IntegerName<T>(), Describe(j));
    out = static_cast<T>(v);
  } else {
    FailType(IntegerName<T>(), Describe(j));
  }
}

template <class J, class T>
void Read(const J& j, std::vector<T>& out) {
  if (!j.is_array()) FailType("an array", Describe(j));
  const auto& items = j.template get_ref<const typename J::array_t&>();
  out.clear();
  out.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    try {
      Read(items[i], out[i]);
    } catch (RecordReadError& e) {
      e.Prepend("[" + std::to_string(i) + "]");
      throw;
    }
  }
}

template <class J, class T>
void Read(const J& j, std::optional<T>& out) {
  Read(j, out.emplace());
}

template <class J, Record T>
void Read(const J& j, T& out) {
  if (!j.is_object()) FailType("an object", Describe(j));
  VisitFields(out, [&j](const char* key, auto& field) { ReadKey(j, key, field); });
}

template <class J, Envelope T>
void Read(const J& j, T& out) {
  if (!j.is_object()) FailType("an object", Describe(j));
  ReadKey(j, "code", out.code);
  ReadKey(j, "server_time", out.server_time);
  ReadKey(j, "message", out.message);
  const auto it = j.find("data");
  if (it == j.end() || it->is_null()) {
    // A failing answer may come without a payload; a passing one may not.
    if (out.code == 0) throw RecordReadError("data", "missing");
    return;
  }
  try {
    Read(*it, out.data.emplace());
  } catch (RecordReadError& e) {
    e.Prepend("data");
    throw;
  }
}

// --- writing --------------------------------------------------------------------------------

template <class J>
void Write(J& j, const std::string& v);
template <class J>
void Write(J& j, float v);
template <class J, Integer T>
void Write(J& j, T v);
template <class J, class T>
void Write(J& j, const std::vector<T>& v);
template <class J, Record T>
void Write(J& j, const T& r);
template <class J, Envelope T>
void Write(J& j, const T& e);

template <class J>
void Write(J& j, const std::string& v) {
  j = v;
}

template <class J>
void Write(J& j, float v) {
  j = static_cast<double>(v);
}

template <class J, Integer T>
void Write(J& j, T v) {
  j = v;
}

template <class J, class T>
void Write(J& j, const std::vector<T>& v) {
  j = J::array();
  auto& items = j.template get_ref<typename J::array_t&>();
  items.reserve(v.size());
  for (const auto& e : v) Write(items.emplace_back(), e);
}

template <class J, Record T>
void Write(J& j, const T& r) {
  j = J::object();
  VisitFields(r, [&j](const char* key, const auto& field) {
    if constexpr (IsOptional<std::remove_cvref_t<decltype(field)>>::value) {
      if (field) Write(j[key], *field);
    } else {
      Write(j[key], field);
    }
  });
}

template <class J, Envelope T>
void Write(J& j, const T& e) {
  j = J::object();
  j["code"] = e.code;
  j["server_time"] = e.server_time;
  if (e.data) Write(j["data"], *e.data);
  if (!e.message.empty()) j["message"] = e.message;
}

template <Envelope T>
std::unique_ptr<RecvData> ReadEnvelopeText(std::string_view text) {
  auto envelope = std::make_unique<T>();
  ReadJson(text, *envelope);
  return envelope;
}

}  // namespace Tarsk::RecordJson

namespace Tarsk {

template <class T>
void ReadJson(std::string_view text, T& out) {
  const RecordJson::Json j = RecordJson::ParseText(text);
  RecordJson::Read(j, out);
}

template <class T>
std::string WriteJson(const T& value) {
  RecordJson::OrderedJson j;
  RecordJson::Write(j, value);
  return RecordJson::DumpText(j);
}

}  // namespace Tarsk

// Instantiates ReadJson and WriteJson for one type (at global scope).
#define LUMEVA_RECORD_JSON(T)                                     \
  template void Tarsk::ReadJson<T>(std::string_view, T&);         \
  template std::string Tarsk::WriteJson<T>(const T&);
