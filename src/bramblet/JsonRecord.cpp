/*
 * Parses JSON text and reads typed values out of it, keeping nlohmann::json out of the public
 * interface. A JsonDocument owns the parsed tree; Root, At and Find hand out views that point into
 * that tree without copying it. The Get methods check the kind of a node before converting it, so
 * a mismatch raises a System exception naming the field instead of a library one.
 */
#include "bramblet/JsonRecord.h"

#include "system/Json.h"

#include <string>

namespace Bramblet {
namespace {

using Json = nlohmann::json;

// The cast is unchecked; it holds because JsonValue's private constructor is called only by Root,
// At and Find, each passing the address of a Json.
const Json& Node(const void* node) { return *static_cast<const Json*>(node); }

// An empty `what` stands for the root, since FromJson starts with an empty path; nested values
// arrive as paths such as items[2].id.
std::string Named(std::string_view what) { return what.empty() ? std::string("the record") : "field \"" + std::string(what) + "\""; }

[[noreturn]] void ThrowKind(std::string_view what, const char* expected) {
  throw System::FormatException("JSON " + Named(what) + ": expected " + expected + ".");
}

}  // namespace

namespace Detail {

void ThrowOutOfRange(std::string_view what) {
  throw System::OverflowException("JSON " + Named(what) + ": the number is out of the field's range.");
}

void ThrowNotObject(std::string_view what) { ThrowKind(what, "an object"); }

}  // namespace Detail

bool JsonValue::IsNull() const { return Node(m_Node).is_null(); }
bool JsonValue::IsBool() const { return Node(m_Node).is_boolean(); }
bool JsonValue::IsNumber() const { return Node(m_Node).is_number(); }
bool JsonValue::IsString() const { return Node(m_Node).is_string(); }
bool JsonValue::IsArray() const { return Node(m_Node).is_array(); }
bool JsonValue::IsObject() const { return Node(m_Node).is_object(); }

bool JsonValue::GetBool(std::string_view what) const {
  if (!IsBool()) ThrowKind(what, "true or false");
  return Node(m_Node).get<bool>();
}

std::int64_t JsonValue::GetInt64(std::string_view what) const {
  const Json& node = Node(m_Node);
  // The parser stores non-negative integers as unsigned, so 7 takes this branch and -7 the code
  // below. 9223372036854775808, one above the int64 maximum, throws instead of wrapping to a
  // negative number.
  if (node.is_number_unsigned()) {
    const auto n = node.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Detail::ThrowOutOfRange(what);
    return static_cast<std::int64_t>(n);
  }
  if (!node.is_number_integer()) ThrowKind(what, "an integer");
  return node.get<std::int64_t>();
}

std::uint64_t JsonValue::GetUInt64(std::string_view what) const {
  const Json& node = Node(m_Node);
  // True for signed and unsigned integers alike; a number written as 1.0 is floating point to the
  // parser and is refused.
  if (!node.is_number_integer()) ThrowKind(what, "an integer");
  if (node.is_number_unsigned()) return node.get<std::uint64_t>();
  const auto n = node.get<std::int64_t>();
  if (n < 0) Detail::ThrowOutOfRange(what);
  return static_cast<std::uint64_t>(n);
}

double JsonValue::GetDouble(std::string_view what) const {
  if (!IsNumber()) ThrowKind(what, "a number");
  return Node(m_Node).get<double>();
}

std::string JsonValue::GetString(std::string_view what) const {
  if (!IsString()) ThrowKind(what, "a string");
  return Node(m_Node).get<std::string>();
}

std::size_t JsonValue::ArraySize(std::string_view what) const {
  if (!IsArray()) ThrowKind(what, "an array");
  return Node(m_Node).size();
}

JsonValue JsonValue::At(std::size_t index) const { return JsonValue(&Node(m_Node).at(index)); }

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  const Json& node = Node(m_Node);
  if (!node.is_object()) return std::nullopt;
  const auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  return JsonValue(&*it);
}

struct JsonDocument::Impl {
  Json root;
};

JsonDocument::JsonDocument(std::string_view text) : m_Impl(std::make_unique<Impl>()) {
  try {
    m_Impl->root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser's own message quotes the text it read; the payload may hold secrets.
    throw System::FormatException("The text is not valid JSON (at byte " + std::to_string(e.byte) + ").");
  }
}

// Defined here, where Impl is complete, because unique_ptr cannot delete an incomplete type.
JsonDocument::~JsonDocument() = default;
// Moving hands over the Impl pointer, so the tree keeps its address and existing JsonValue views
// stay valid while the new owner lives.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonValue JsonDocument::Root() const { return JsonValue(&m_Impl->root); }

}  // namespace Bramblet
