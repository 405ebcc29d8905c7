#pragma once
// Record-level object model of one MS-NRBF stream and its reader.
//
// The reader keeps every object of the stream in flat tables; member values and array
// elements are `Value`s: null, a primitive, or a reference to an object by id (forward
// references included). After reading, every reference is resolved, so `Target` is direct.
// Value types written inline (enumerations, structs) are objects of their own, referenced
// from where they appear.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/nrbf/IdIndex.h"
#include "system/nrbf/Types.h"

namespace System::Serialization::Nrbf {

// Declared type of a member or of the elements of an array.
struct MemberTypeInfo {
  BinaryType Binary = BinaryType::Object;
  PrimitiveType Primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string ClassName;                          // SystemClass and Class
  std::int32_t LibraryId = 0;                     // Class
  bool operator==(const MemberTypeInfo&) const = default;
};

// Metadata of a class record: its name, library and members.
struct ClassRecord {
  std::int32_t MetadataId = 0;  // id of the object that carried the metadata
  std::string Name;
  std::int32_t LibraryId = 0;   // 0 for system classes
  bool IsSystem = false;
  bool HasTypes = false;        // false for ClassWithMembers / SystemClassWithMembers
  std::vector<std::string> MemberNames;
  std::vector<MemberTypeInfo> MemberTypes;  // one per member; Object when the record gives no types
  // Index of `name` among the members, or -1.
  int IndexOf(std::string_view name) const noexcept;
};

struct Library {
  std::int32_t Id = 0;
  std::string Name;
};

class Value {
 public:
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  static Value Null() noexcept { return {}; }
  static Value Reference(std::int32_t id) noexcept {
    Value v;
    v.m_Kind = Kind::Reference;
    v.m_Ref = {id, 0};
    return v;
  }
  // `bits` holds the value as read: sign-extended for signed integers, the IEEE bits of
  // floating-point numbers, the UTF-16 unit of a Char, the index into
  // Document::DecimalTexts of a Decimal.
  static Value Primitive(PrimitiveType type, std::uint64_t bits) noexcept {
    Value v;
    v.m_Kind = Kind::Primitive;
    v.m_Type = type;
    v.m_Bits = bits;
    return v;
  }

  Kind GetKind() const noexcept { return m_Kind; }
  bool IsNull() const noexcept { return m_Kind == Kind::Null; }
  bool IsReference() const noexcept { return m_Kind == Kind::Reference; }
  bool IsPrimitive() const noexcept { return m_Kind == Kind::Primitive; }
  PrimitiveType Type() const noexcept { return m_Type; }
  std::int32_t ReferenceId() const noexcept { return m_Ref.Id; }

  std::uint64_t Bits() const noexcept { return m_Bits; }
  bool AsBoolean() const noexcept { return m_Bits != 0; }
  std::int64_t AsInt64() const noexcept { return static_cast<std::int64_t>(m_Bits); }
  std::uint64_t AsUInt64() const noexcept { return m_Bits; }
  double AsDouble() const noexcept;
  float AsSingle() const noexcept;

 private:
  friend class Document;
  friend class DocumentReader;
  struct Ref {
    std::int32_t Id;
    std::uint32_t Index;  // object index once resolved
  };
  union {
    std::uint64_t m_Bits = 0;
    Ref m_Ref;
  };
  Kind m_Kind = Kind::Null;
  PrimitiveType m_Type = PrimitiveType::None;
};

enum class ObjectKind : std::uint8_t {
  Class,           // class or value-type record; Values = its members in metadata order
  String,          // BinaryObjectString
  Array,           // array of references: Values = its elements
  PrimitiveArray,  // array of primitives
};

struct Object {
  ObjectKind Kind = ObjectKind::Class;
  std::int32_t Id = 0;
  // Class: index into Classes; String: into Strings; Array: into ArrayTypes;
  // PrimitiveArray: into PrimitiveArrays.
  std::uint32_t Info = 0;
  std::uint32_t First = 0;  // Class, Array: first value in Values
  std::uint32_t Count = 0;  // Class, Array: number of values
};

struct PrimitiveArray {
  PrimitiveType Element = PrimitiveType::None;
  std::uint32_t Length = 0;
  // Little-endian elements of fixed-size types; Char as UTF-16 units (2 bytes each);
  // Decimal as 4-byte indexes into Document::DecimalTexts.
  std::span<const std::uint8_t> Raw;
};

struct ReadOptions {
  ReadLimits Limits;
  // Class names that may appear (class records, member types, array element types). Empty
  // allows every name; otherwise a name it refuses ends the read with an error.
  std::function<bool(std::string_view)> AllowType;
};

// Texts and primitive arrays are views into the stream's bytes (a copy the Document owns,
// or the caller's bytes for ReadDocumentInPlace); a Document moves but does not copy.
class Document {
 public:
  Document() = default;
  Document(Document&&) noexcept = default;
  Document& operator=(Document&&) noexcept = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  std::vector<Library> Libraries;
  std::vector<ClassRecord> Classes;
  std::vector<Object> Objects;
  std::vector<Value> Values;
  std::vector<std::string_view> Strings;  // UTF-8 bytes as stored
  std::vector<MemberTypeInfo> ArrayTypes;
  std::vector<PrimitiveArray> PrimitiveArrays;
  std::vector<std::string_view> DecimalTexts;
  std::int32_t RootId = 0;

  const Object& Root() const;
  // The object of `id`, or nullptr.
  const Object* Find(std::int32_t id) const noexcept;
  // The object a reference value points to (the value must be a reference).
  const Object& Target(const Value& value) const;

  const ClassRecord& ClassOf(const Object& object) const { return Classes.at(object.Info); }
  std::string_view StringOf(const Object& object) const { return Strings.at(object.Info); }
  const MemberTypeInfo& ElementTypeOf(const Object& object) const { return ArrayTypes.at(object.Info); }
  const PrimitiveArray& PrimitiveArrayOf(const Object& object) const { return PrimitiveArrays.at(object.Info); }
  std::span<const Value> ValuesOf(const Object& object) const {
    return std::span<const Value>(Values).subspan(object.First, object.Count);
  }
  // The member `name` of a class object, or nullptr.
  const Value* Member(const Object& object, std::string_view name) const;

 private:
  friend class DocumentReader;
  IdIndex m_Ids;                                        // id -> object index
  std::vector<std::uint8_t> m_Bytes;                          // the stream, when owned
  std::vector<std::vector<std::uint8_t>> m_Converted;         // Char and Decimal arrays
};

// Reads one stream up to its MessageEnd record; bytes after it are not read. Throws
// System::SerializationException naming the fault and its offset for a malformed or
// truncated stream, a refused type name, a dangling or duplicate id, a cycle of references,
// nesting deeper than the limit or more objects than the limit.
Document ReadDocument(std::span<const std::uint8_t> stream, const ReadOptions& options = {});

// As ReadDocument, without copying the stream: the Document refers to `stream`'s bytes,
// which must outlive it.
Document ReadDocumentInPlace(std::span<const std::uint8_t> stream, const ReadOptions& options = {});

}  // namespace System::Serialization::Nrbf
