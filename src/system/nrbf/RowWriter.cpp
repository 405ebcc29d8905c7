// Writing typed rows as a .NET BinaryFormatter lays out an array of them.

#include <cstring>
#include <climits>
#include <optional>
#include <string>
#include <unordered_map>

#include "system/Exceptions.h"
#include "system/Int.h"
#include "system/nrbf/RecordWriter.h"
#include "system/nrbf/Rows.h"

namespace System::Serialization::Nrbf {

namespace detail {

std::string QualifiedTypeName(std::string_view signature) {
  const auto start = signature.find("T = ");
  if (start == std::string_view::npos) return std::string(signature);
  auto name = signature.substr(start + 4);
  name = name.substr(0, name.find_first_of(";]"));
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace detail

namespace {

constexpr std::string_view RowLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t FirstRowId = 3;

// ---- writing ----

class RowWriter {
 public:
  explicit RowWriter(const RowInfo& info) : m_Info(info) {}

  std::vector<std::uint8_t> Write(const void* rows, std::size_t count) {
    const auto n = CheckedCast<std::int32_t>(count);
    if (n > INT32_MAX - FirstRowId) throw SerializationException("Too many rows for one stream.");
    m_Next = FirstRowId + n;
    m_Out.SerializationHeader(RootId);
    m_Out.BinaryLibrary(LibraryId, RowLibraryName);
    m_Out.BinaryArray(RootId, static_cast<std::uint32_t>(n), TypeRef{BinaryType::Class, PrimitiveType::None, m_Info.ClassName, LibraryId});
    for (std::int32_t i = 0; i < n; ++i) m_Out.MemberReference(FirstRowId + i);
    for (std::int32_t i = 0; i < n; ++i) WriteRow(FirstRowId + i, m_Info.At(rows, static_cast<std::size_t>(i)));
    for (const auto& pending : m_Arrays) WriteArray(pending);
    m_Out.MessageEnd();
    return m_Out.Take();
  }

 private:
  struct PendingArray {
    std::int32_t Id;
    const FieldInfo* Field;
    const void* Value;
  };

  std::int32_t NextId() {
    if (m_Next == INT32_MAX) throw SerializationException("Too many objects for one stream.");
    return m_Next++;
  }

  TypeRef TypeOf(const FieldInfo& field, const void* value) const {
    switch (field.Kind) {
      case FieldKind::Primitive: return {BinaryType::Primitive, field.Primitive, {}, 0};
      case FieldKind::String: return {BinaryType::String, PrimitiveType::None, {}, 0};
      case FieldKind::NullableString:
        // A null text is declared as Object, as the platform does for a null member value.
        return static_cast<const std::optional<std::string>*>(value)->has_value()
                   ? TypeRef{BinaryType::String, PrimitiveType::None, {}, 0}
                   : TypeRef{BinaryType::Object, PrimitiveType::None, {}, 0};
      case FieldKind::Enum: return {BinaryType::Class, PrimitiveType::None, field.EnumName, LibraryId};
      case FieldKind::PrimitiveArray: return {BinaryType::PrimitiveArray, field.Primitive, {}, 0};
      case FieldKind::StringArray: return {BinaryType::StringArray, PrimitiveType::None, {}, 0};
    }
    return {};
  }

  void WriteText(std::string_view text) {
    if (auto it = m_Strings.find(text); it != m_Strings.end()) {
      m_Out.MemberReference(it->second);
      return;
    }
    const std::int32_t id = NextId();
    m_Strings.emplace(text, id);
    m_Out.ObjectString(id, text);
  }

  static std::uint64_t BitsOf(const void* value, PrimitiveType type) {
    std::uint64_t bits = 0;
    if (type == PrimitiveType::Boolean) return *static_cast<const bool*>(value) ? 1 : 0;
    std::memcpy(&bits, value, FixedSizeOf(type));
    return bits;
  }

  void WriteRow(std::int32_t id, const void* row) {
    // Members are only read here; Access takes a mutable row for the reading side.
    void* mutableRow = const_cast<void*>(row);
    m_Types.clear();
    for (const auto& field : m_Info.Fields) m_Types.push_back(TypeOf(field, field.Access(mutableRow)));
    if (m_RowMetadataId != 0 && m_Types == m_RowTypes) {
      m_Out.ClassWithId(id, m_RowMetadataId);
    } else {
      m_Members.clear();
      for (std::size_t i = 0; i < m_Info.Fields.size(); ++i) m_Members.push_back({m_Info.Fields[i].Name, m_Types[i]});
      m_Out.ClassWithMembersAndTypes(id, m_Info.ClassName, LibraryId, m_Members);
      // Like the platform, later rows refer to the first metadata of the class when they match it.
      if (m_RowMetadataId == 0) {
        m_RowMetadataId = id;
        m_RowTypes = m_Types;
      }
    }
    for (const auto& field : m_Info.Fields) {
      const void* value = field.Access(mutableRow);
      switch (field.Kind) {
        case FieldKind::Primitive: m_Out.Primitive(field.Primitive, BitsOf(value, field.Primitive)); break;
        case FieldKind::String: WriteText(*static_cast<const std::string*>(value)); break;
        case FieldKind::NullableString: {
          const auto& text = *static_cast<const std::optional<std::string>*>(value);
          if (text) WriteText(*text);
          else m_Out.ObjectNull();
          break;
        }
        case FieldKind::Enum: {
          // A boxed enumeration is a value type: written inline under a negative id.
          const std::int32_t enumId = -NextId();
          if (auto it = m_EnumMetadata.find(field.EnumName); it != m_EnumMetadata.end()) {
            m_Out.ClassWithId(enumId, it->second);
          } else {
            const MemberDef valueMember{"value__", {BinaryType::Primitive, field.Primitive, {}, 0}};
            m_Out.ClassWithMembersAndTypes(enumId, field.EnumName, LibraryId, std::span<const MemberDef>(&valueMember, 1));
            m_EnumMetadata.emplace(field.EnumName, enumId);
          }
          m_Out.Primitive(field.Primitive, BitsOf(value, field.Primitive));
          break;
        }
        case FieldKind::PrimitiveArray:
        case FieldKind::StringArray: {
          // Arrays are objects of their own, written after every row.
          const std::int32_t arrayId = NextId();
          m_Out.MemberReference(arrayId);
          m_Arrays.push_back({arrayId, &field, value});
          break;
        }
      }
    }
  }

  template <class T>
  void WriteTypedArray(std::int32_t id, PrimitiveType element, const void* value) {
    const auto& items = *static_cast<const std::vector<T>*>(value);
    const auto length = CheckedCast<std::uint32_t>(items.size());
    if constexpr (std::is_same_v<T, bool>) {
      std::vector<std::uint8_t> raw(items.begin(), items.end());
      m_Out.ArraySinglePrimitive(id, element, length, raw);
    } else {
      m_Out.ArraySinglePrimitive(
          id, element, length,
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(items.data()), items.size() * sizeof(T)));
    }
  }

  void WriteArray(const PendingArray& pending) {
    const FieldInfo& field = *pending.Field;
    if (field.Kind == FieldKind::StringArray) {
      const auto& items = *static_cast<const std::vector<std::string>*>(pending.Value);
      m_Out.ArraySingleString(pending.Id, CheckedCast<std::uint32_t>(items.size()));
      for (const auto& item : items) WriteText(item);
      return;
    }
    switch (field.Primitive) {
      case PrimitiveType::Boolean: return WriteTypedArray<bool>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::SByte: return WriteTypedArray<std::int8_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::Byte: return WriteTypedArray<std::uint8_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::Int16: return WriteTypedArray<std::int16_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::UInt16: return WriteTypedArray<std::uint16_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::Int32: return WriteTypedArray<std::int32_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::UInt32: return WriteTypedArray<std::uint32_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::Int64: return WriteTypedArray<std::int64_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::UInt64: return WriteTypedArray<std::uint64_t>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::Single: return WriteTypedArray<float>(pending.Id, field.Primitive, pending.Value);
      case PrimitiveType::Double: return WriteTypedArray<double>(pending.Id, field.Primitive, pending.Value);
      default: throw SerializationException("Unsupported array element type.");
    }
  }

  const RowInfo& m_Info;
  RecordWriter m_Out;
  std::int32_t m_Next = 0;
  std::int32_t m_RowMetadataId = 0;
  std::vector<TypeRef> m_RowTypes;
  std::vector<TypeRef> m_Types;
  std::vector<MemberDef> m_Members;
  std::unordered_map<std::string_view, std::int32_t> m_Strings;
  std::unordered_map<std::string_view, std::int32_t> m_EnumMetadata;
  std::vector<PendingArray> m_Arrays;
};

}  // namespace

std::vector<std::uint8_t> WriteRowStream(const RowInfo& info, const void* rows, std::size_t count) {
  return RowWriter(info).Write(rows, count);
}

}  // namespace System::Serialization::Nrbf
