/*
 * Turns the format's one-byte enum values into short names for messages and gives the stream width
 * of primitives. The three NameOf overloads and FixedSizeOf are pure switches with no shared
 * state, so calls may come in any order and from any thread. A number cast to one of these enums
 * need not match an enumerator, so every function has an answer for that case: a fixed "invalid"
 * text or a width of 0. The manifest parser sizes its raw copies of Boolean, UInt32 and Int64
 * fields by FixedSizeOf.
 */
#include "system/nrbf/Types.h"

namespace System::Serialization::Nrbf {

// The returned view points at a string literal, so it stays valid for the whole run. The switch
// has no default, which lets a compiler warn when an enumerator is added without a name.
std::string_view NameOf(PrimitiveType type) noexcept {
  switch (type) {
    case PrimitiveType::None: return "None";
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  // Reached for values outside the enum, such as 4, which lies between Char (3) and Decimal (5)
  // and has no enumerator.
  return "invalid primitive type";
}

std::string_view NameOf(BinaryType type) noexcept {
  switch (type) {
    case BinaryType::Primitive: return "Primitive";
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass: return "SystemClass";
    case BinaryType::Class: return "Class";
    case BinaryType::ObjectArray: return "ObjectArray";
    case BinaryType::StringArray: return "StringArray";
    case BinaryType::PrimitiveArray: return "PrimitiveArray";
  }
  // Reached from 8 upwards, since the enumerators fill 0 to 7.
  return "invalid binary type";
}

std::string_view NameOf(RecordType type) noexcept {
  switch (type) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
  }
  // Reached from 18 upwards; the enumerators fill 0 to 17 without a gap.
  return "invalid record type";
}

// A caller must read 0 as "no fixed width", not as a value that takes no bytes.
std::size_t FixedSizeOf(PrimitiveType type) noexcept {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // None and values outside the enum end here too, beside Char, whose encoded length depends on
    // the character.
    default: return 0;
  }
}

}  // namespace System::Serialization::Nrbf
