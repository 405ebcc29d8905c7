#pragma once
// Record-level MS-NRBF writer: appends one record per call, in the byte layout a .NET
// BinaryFormatter produces. The caller chooses ids and the order of records.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "system/nrbf/Types.h"

namespace System::Serialization::Nrbf {

// A member's or an array element's declared type, by view.
struct TypeRef {
  BinaryType Binary = BinaryType::Object;
  PrimitiveType Primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string_view ClassName;                     // SystemClass, Class
  std::int32_t LibraryId = 0;                     // Class
  bool operator==(const TypeRef&) const = default;
};

struct MemberDef {
  std::string_view Name;
  TypeRef Type;
};

class RecordWriter {
 public:
  void SerializationHeader(std::int32_t rootId, std::int32_t headerId = -1);
  void BinaryLibrary(std::int32_t id, std::string_view name);
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view className, std::int32_t libraryId,
                                std::span<const MemberDef> members);
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  void ObjectString(std::int32_t id, std::string_view text);
  void MemberReference(std::int32_t idRef);
  void ObjectNull();
  // `count` nulls inside an array: ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple.
  void Nulls(std::uint32_t count);
  // A single-dimension, zero-based array of `element` (BinaryArray record).
  void BinaryArray(std::int32_t id, std::uint32_t length, const TypeRef& element);
  // `raw` holds the little-endian elements of a fixed-size primitive type.
  void ArraySinglePrimitive(std::int32_t id, PrimitiveType element, std::uint32_t length,
                            std::span<const std::uint8_t> raw);
  void ArraySingleString(std::int32_t id, std::uint32_t length);
  void ArraySingleObject(std::int32_t id, std::uint32_t length);
  // A bare member value of a Primitive member, in the bit form of Value::Bits.
  void Primitive(PrimitiveType type, std::uint64_t bits);
  void MemberPrimitiveTyped(PrimitiveType type, std::uint64_t bits);
  void MessageEnd();

  const std::vector<std::uint8_t>& Bytes() const noexcept { return m_Bytes; }
  std::vector<std::uint8_t> Take() noexcept { return std::move(m_Bytes); }

 private:
  void Byte(std::uint8_t value) { m_Bytes.push_back(value); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Int32(std::int32_t value);
  void Length(std::uint32_t value);
  void String(std::string_view text);
  void AdditionalInfo(const TypeRef& type);
  std::vector<std::uint8_t> m_Bytes;
};

}  // namespace System::Serialization::Nrbf
