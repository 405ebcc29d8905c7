#pragma once
// Reading plain records from JSON text by their serialised field names.
//
// A record lists its fields once:
//
//   struct GameLibConfigJson {
//     std::string id;
//     std::string secret;
//     static auto JsonFields() {
//       return std::make_tuple(Bramblet::Field("id", &GameLibConfigJson::id),
//                              Bramblet::Field("secret", &GameLibConfigJson::secret));
//     }
//   };
//   auto config = Bramblet::FromJson<GameLibConfigJson>(text);
//
// Field types: bool, integers, floating point, std::string, enumerations (as their number),
// std::vector of any of these, and nested records. Keys the record does not list are
// ignored; a listed key that is missing, or null, keeps the field's default. The text must
// be one JSON object. Errors throw System::FormatException (not JSON, not an object, a value
// of the wrong kind) or System::OverflowException (a number out of the field's range); the
// messages name the field and position, never the payload's values.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "system/Exceptions.h"

namespace Bramblet {

template <class R, class M>
struct JsonField {
  std::string_view name;
  M R::*member;
};

template <class R, class M>
constexpr JsonField<R, M> Field(std::string_view name, M R::*member) {
  return {name, member};
}

template <class R>
concept JsonRecordType = std::is_default_constructible_v<R> && requires { R::JsonFields(); };

// Read-only view of one value of a parsed JSON document; valid while the document lives.
class JsonValue {
 public:
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Each throws System::FormatException, naming `what`, when the value is of another kind.
  bool GetBool(std::string_view what) const;
  std::int64_t GetInt64(std::string_view what) const;    // integers only; OverflowException out of range
  std::uint64_t GetUInt64(std::string_view what) const;  // integers only; OverflowException out of range
  double GetDouble(std::string_view what) const;
  std::string GetString(std::string_view what) const;
  std::size_t ArraySize(std::string_view what) const;
  JsonValue At(std::size_t index) const;  // of an array, index below ArraySize()
  // The member of an object by exact key; none when absent.
  std::optional<JsonValue> Find(std::string_view key) const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const void* node) : m_Node(node) {}
  const void* m_Node;
};

// A parsed JSON text.
class JsonDocument {
 public:
  // Throws System::FormatException when `text` is not one JSON value.
  explicit JsonDocument(std::string_view text);
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;

  JsonValue Root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

namespace Detail {

[[noreturn]] void ThrowOutOfRange(std::string_view what);
[[noreturn]] void ThrowNotObject(std::string_view what);

inline void ReadValue(const JsonValue& value, bool& out, const std::string& what) { out = value.GetBool(what); }
inline void ReadValue(const JsonValue& value, std::string& out, const std::string& what) { out = value.GetString(what); }

template <class I>
  requires(std::integral<I> && !std::same_as<I, bool>)
void ReadValue(const JsonValue& value, I& out, const std::string& what) {
  if constexpr (std::is_signed_v<I>) {
    const std::int64_t n = value.GetInt64(what);
    if (n < std::numeric_limits<I>::min() || n > std::numeric_limits<I>::max()) ThrowOutOfRange(what);
    out = static_cast<I>(n);
  } else {
    const std::uint64_t n = value.GetUInt64(what);
    if (n > std::numeric_limits<I>::max()) ThrowOutOfRange(what);
    out = static_cast<I>(n);
  }
}

template <std::floating_point F>
void ReadValue(const JsonValue& value, F& out, const std::string& what) {
  out = static_cast<F>(value.GetDouble(what));
}

template <class E>
  requires std::is_enum_v<E>
void ReadValue(const JsonValue& value, E& out, const std::string& what) {
  std::underlying_type_t<E> n{};
  ReadValue(value, n, what);
  out = static_cast<E>(n);
}

template <JsonRecordType R>
void ReadValue(const JsonValue& value, R& out, const std::string& what);

template <class T>
void ReadValue(const JsonValue& value, std::vector<T>& out, const std::string& what) {
  const std::size_t size = value.ArraySize(what);
  std::vector<T> items(size);
  for (std::size_t i = 0; i < size; ++i) {
    const JsonValue item = value.At(i);
    if (!item.IsNull()) ReadValue(item, items[i], what + "[" + std::to_string(i) + "]");
  }
  out = std::move(items);
}

template <JsonRecordType R>
void ReadValue(const JsonValue& value, R& out, const std::string& what) {
  if (!value.IsObject()) ThrowNotObject(what);
  std::apply(
      [&](const auto&... field) {
        auto readField = [&](const auto& f) {
          const auto member = value.Find(f.name);
          if (member && !member->IsNull())
            ReadValue(*member, out.*(f.member), what.empty() ? std::string(f.name) : what + "." + std::string(f.name));
        };
        (readField(field), ...);
      },
      R::JsonFields());
}

}  // namespace Detail

// A new record filled from the JSON object `text`.
template <JsonRecordType R>
R FromJson(std::string_view text) {
  const JsonDocument document(text);
  R record{};
  Detail::ReadValue(document.Root(), record, std::string());
  return record;
}

}  // namespace Bramblet
