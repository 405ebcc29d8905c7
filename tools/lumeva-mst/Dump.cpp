/*
 * Turns a serialized array of records into indented JSON text. DumpRows parses the stream into a
 * document, and a Converter walks it from the root array. Rows checks the shape of the root, then
 * Of recurses through each row and hands scalars to Primitive and packed arrays to PrimitiveArray.
 * The methods share one running count of values, which with the depth limit bounds the walk. A
 * broken rule throws, so text is returned only after the whole conversion has succeeded.
 */
#include "Dump.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "system/Json.h"

#include "fenlow/text/Utf16.h"
#include "system/Exceptions.h"
#include "system/nrbf/Document.h"

namespace LumevaMst {
namespace {

namespace Nrbf = System::Serialization::Nrbf;
using json = nlohmann::ordered_json;

// Bounds the output: shared references could otherwise multiply a small stream.
constexpr std::size_t kMaxValues = std::size_t{1} << 24;
// Rows start at depth 1 and each nested element or member adds one, so 32 passes and 33 throws.
// This also ends the recursion when an object refers back to itself.
constexpr int kMaxDepth = 32;

class Converter {
 public:
  explicit Converter(const Nrbf::Document& doc) : m_Doc(doc) {}

  json Rows() {
    const Nrbf::Object& root = m_Doc.Root();
    if (root.Kind != Nrbf::ObjectKind::Array) throw System::SerializationException("the root is not an array of rows");
    const Nrbf::MemberTypeInfo& element = m_Doc.ElementTypeOf(root);
    // An Object array may hold anything, so passing here proves little and each element is checked
    // again below.
    if (element.Binary != Nrbf::BinaryType::Class && element.Binary != Nrbf::BinaryType::SystemClass &&
        element.Binary != Nrbf::BinaryType::Object)
      throw System::SerializationException("the root is not an array of rows");
    json rows = json::array();
    for (const Nrbf::Value& value : m_Doc.ValuesOf(root)) {
      Count();
      // The reference test must come first, since only a reference has a target to look up; a null
      // row is rejected here.
      if (!value.IsReference() || m_Doc.Target(value).Kind != Nrbf::ObjectKind::Class)
        throw System::SerializationException("an element of the root is not a row");
      rows.push_back(Of(value, 1));
    }
    return rows;
  }

 private:
  // Rows counts an element once and Of counts it again, so a row of three primitives costs 1 + 1 +
  // 3 = 5.
  void Count() {
    if (++m_Values > kMaxValues) throw System::SerializationException("the rows are too large to print");
  }

  json Of(const Nrbf::Value& value, int depth) {
    Count();
    if (depth > kMaxDepth) throw System::SerializationException("the rows nest too deeply");
    switch (value.GetKind()) {
      case Nrbf::Value::Kind::Null: return nullptr;
      case Nrbf::Value::Kind::Primitive: return Primitive(value.Type(), value.Bits());
      case Nrbf::Value::Kind::Reference: break;
    }
    // A shared object is expanded anew at every reference to it, which is why the count is taken
    // per visit and not per object.
    const Nrbf::Object& object = m_Doc.Target(value);
    switch (object.Kind) {
      case Nrbf::ObjectKind::String: return std::string(m_Doc.StringOf(object));
      case Nrbf::ObjectKind::PrimitiveArray: return PrimitiveArray(m_Doc.PrimitiveArrayOf(object));
      case Nrbf::ObjectKind::Array: {
        json list = json::array();
        for (const Nrbf::Value& element : m_Doc.ValuesOf(object)) list.push_back(Of(element, depth + 1));
        return list;
      }
      case Nrbf::ObjectKind::Class: break;
    }
    const Nrbf::ClassRecord& record = m_Doc.ClassOf(object);
    const auto values = m_Doc.ValuesOf(object);
    // An enumeration: its integer value.
    if (record.MemberNames.size() == 1 && record.MemberNames[0] == "value__" && values[0].IsPrimitive())
      return Primitive(values[0].Type(), values[0].Bits());
    json members = json::object();
    for (std::size_t i = 0; i < record.MemberNames.size() && i < values.size(); ++i)
      members[record.MemberNames[i]] = Of(values[i], depth + 1);
    return members;
  }

  json Primitive(Nrbf::PrimitiveType type, std::uint64_t bits) {
    using P = Nrbf::PrimitiveType;
    switch (type) {
      case P::Boolean: return bits != 0;
      case P::Byte: case P::UInt16: case P::UInt32: case P::UInt64: return bits;
      // These need bits already sign-extended to 64: an Int32 of -1 held as 0x00000000FFFFFFFF
      // would print as 4294967295.
      case P::SByte: case P::Int16: case P::Int32: case P::Int64: case P::TimeSpan: case P::DateTime:
        return static_cast<std::int64_t>(bits);
      case P::Single: return Finite(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
      case P::Double: return Finite(std::bit_cast<double>(bits));
      case P::Char: return Fenlow::Utf16::ToUtf8(static_cast<char16_t>(bits));
      // For a decimal, bits is an index into DecimalTexts. Text that doesn't parse as a JSON
      // number is kept as a string.
      case P::Decimal: {
        const std::string text(m_Doc.DecimalTexts.at(static_cast<std::size_t>(bits)));
        json number = json::parse(text, nullptr, false);
        return number.is_number() ? number : json(text);
      }
      default: return nullptr;
    }
  }

  json PrimitiveArray(const Nrbf::PrimitiveArray& array) {
    using P = Nrbf::PrimitiveType;
    json list = json::array();
    const std::size_t size = array.Element == P::Char ? 2 : array.Element == P::Decimal ? 4 : Nrbf::FixedSizeOf(array.Element);
    // Dividing avoids the overflow that Length * size could cause: 10 raw bytes of size 4 hold 2
    // elements, so a Length of 3 throws. Testing size for 0 first guards the division.
    if (size == 0 || array.Raw.size() / size < array.Length) throw System::SerializationException("a primitive array is damaged");
    for (std::size_t i = 0; i < array.Length; ++i) {
      Count();
      std::uint64_t bits = 0;
      // Fills the low bytes of the zeroed bits, which relies on a little-endian host.
      std::memcpy(&bits, array.Raw.data() + i * size, size);
      // Sign-extend the signed types as the record values are.
      if (array.Element == P::SByte) bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(bits)));
      if (array.Element == P::Int16) bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int16_t>(bits)));
      if (array.Element == P::Int32) bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(bits)));
      list.push_back(Primitive(array.Element, bits));
    }
    return list;
  }

  // JSON has no NaN or infinity, so both become null.
  static json Finite(double value) { return std::isfinite(value) ? json(value) : json(nullptr); }

  const Nrbf::Document& m_Doc;
  std::size_t m_Values = 0;
};

}  // namespace

std::string DumpRows(std::span<const std::uint8_t> rowStream, const std::function<bool(std::string_view)>& allowType) {
  Nrbf::ReadOptions options;
  options.AllowType = allowType;
  const Nrbf::Document doc = Nrbf::ReadDocumentInPlace(rowStream, options);
  const json rows = Converter(doc).Rows();
  // Non-ASCII text stays as UTF-8, and invalid bytes in a string are replaced instead of making
  // dump throw.
  return rows.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace LumevaMst
