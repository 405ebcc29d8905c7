#pragma once
// Enumerations of the .NET binary serialisation format (MS-NRBF).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace System::Serialization::Nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// Caps of one read. Every count and length is also bounded by the bytes left.
struct ReadLimits {
  // Objects and array elements (the Document reader counts member values too). Member
  // values take a byte of the stream at least; array elements may come as null runs.
  std::size_t MaxObjects = std::size_t{1} << 22;
  std::size_t MaxDepth = 32;                      // nesting of records and of references
};

// Names for messages: "Int32", "String", "Class".
std::string_view NameOf(PrimitiveType type) noexcept;
std::string_view NameOf(BinaryType type) noexcept;
std::string_view NameOf(RecordType type) noexcept;

// Size in the stream of a fixed-size primitive; 0 for Char, Decimal, Null and String.
std::size_t FixedSizeOf(PrimitiveType type) noexcept;

}  // namespace System::Serialization::Nrbf
