// Binding of row streams to typed rows: reading through the Document reader with an
// allow-list of the row's types, writing as a .NET BinaryFormatter lays out an array of rows.

#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "system/Exceptions.h"
#include "system/Int.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/RecordWriter.h"
#include "system/nrbf/Rows.h"

namespace System::Serialization::Nrbf {

namespace detail {

// Converts between .NET binary row streams and C++ rows that a RowInfo describes through untyped
// field pointers. On reading, ReadRowStream parses the stream into a Document, and Binder walks
// the root array, appends a row per element and stores each member by the kind of its field. On
// writing, RowWriter emits the header, the library, a root array of forward references, the rows
// in order and last the arrays those rows refer to. Ids, shared texts and class metadata are
// tracked across the whole stream, so the order of these steps matters. A small helper cuts a
// dotted type name out of a function signature.
std::string QualifiedTypeName(std::string_view signature) {
  const auto start = signature.find("T = ");
  // Without the marker the text comes back unchanged; no error is raised.
  if (start == std::string_view::npos) return std::string(signature);
  auto name = signature.substr(start + 4);
  // The name ends at the first ';' or ']'. From "[with T = Game::Level; U = int]" this keeps
  // "Game::Level"; when neither character occurs, find_first_of gives npos and the rest of the
  // text is kept.
  name = name.substr(0, name.find_first_of(";]"));
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Each "::" becomes one '.', the .NET separator, so "Game::Level" turns into "Game.Level". A
    // lone ':' is copied as it is, and the length test keeps the look-ahead inside the text.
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

// The one library that the row class and the enumerations are declared in, so both are written
// with the same LibraryId.
constexpr std::string_view RowLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Fixed ids of a written stream. Rows take consecutive ids from FirstRowId, so the id of row i is
// known before the row is written and the root array can refer to it.
constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t FirstRowId = 3;

// ---- reading ----

class Binder {
 public:
  // Both arguments are kept by reference and must outlive the binder. m_Maps starts with one empty
  // map per class record of the document; MapOf fills them on first use.
  Binder(const RowInfo& info, const Document& doc) : m_Info(info), m_Doc(doc), m_Maps(doc.Classes.size()) {}

  // Appends one row per element of the root array to `rows`, in array order. A field with no
  // matching member in the stream is not assigned and keeps what Append gave it; a member with no
  // matching field is skipped.
  void Bind(void* rows) {
    const Object& root = m_Doc.Root();
    if (root.Kind != ObjectKind::Array || m_Doc.ElementTypeOf(root).Binary != BinaryType::Class ||
        m_Doc.ElementTypeOf(root).ClassName != m_Info.ClassName)
      throw SerializationException("The row stream's root is not an array of " + std::string(m_Info.ClassName) + ".");
    const auto elements = m_Doc.ValuesOf(root);
    m_Info.Reserve(rows, elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
      // Kept for Fail, which names the row in its message.
      m_Row = i;
      const Value& element = elements[i];
      if (!element.IsReference()) Fail(nullptr, "is null");
      const Object& object = m_Doc.Target(element);
      // The array's declared element type has been checked above, but the object an element refers
      // to still has its own kind and class, so both are tested for each row.
      if (object.Kind != ObjectKind::Class || m_Doc.ClassOf(object).Name != m_Info.ClassName)
        Fail(nullptr, "is not a " + std::string(m_Info.ClassName));
      // The map belongs to the class record, not to the class name: two records of the same class
      // may list their members in a different order, and each gets its own map.
      const auto& map = MapOf(object.Info);
      void* row = m_Info.Append(rows);
      const auto values = m_Doc.ValuesOf(object);
      for (std::size_t m = 0; m < values.size(); ++m)
        if (map[m] >= 0) Assign(m_Info.Fields[static_cast<std::size_t>(map[m])], values[m], row);
    }
  }

 private:
  // Builds messages of the form "Row 4 of Level[], member 'Name': holds null, not ...". A null
  // `field` leaves the member part out, for errors that concern the element itself.
  [[noreturn]] void Fail(const FieldInfo* field, const std::string& detail) const {
    std::string message = "Row " + std::to_string(m_Row) + " of " + std::string(m_Info.ClassName) + "[]";
    if (field != nullptr) message += ", member '" + std::string(field->Name) + "'";
    throw SerializationException(message + ": " + detail + ".");
  }

  // Field index of each member of a class record, -1 for members the row does not declare.
  const std::vector<int>& MapOf(std::uint32_t classIndex) {
    auto& map = m_Maps[classIndex];
    // A non-empty map has been built already. A class without members would look unbuilt each
    // time, so it returns here with its empty map, which is correct for it.
    if (!map.empty() || m_Doc.Classes[classIndex].MemberNames.empty()) return map;
    const auto& names = m_Doc.Classes[classIndex].MemberNames;
    map.assign(names.size(), -1);
    // Compares names exactly. If two fields of the row had the same name, the later one would win.
    for (std::size_t m = 0; m < names.size(); ++m)
      for (std::size_t f = 0; f < m_Info.Fields.size(); ++f)
        if (m_Info.Fields[f].Name == names[m]) map[m] = static_cast<int>(f);
    return map;
  }

  // Words for the value found, used in error messages. Null and primitive values are answered
  // first because the rest needs the object that a reference leads to.
  std::string Describe(const Value& value) const {
    if (value.IsNull()) return "null";
    if (value.IsPrimitive()) return std::string(NameOf(value.Type()));
    const Object& object = m_Doc.Target(value);
    switch (object.Kind) {
      case ObjectKind::Class: return "a " + m_Doc.ClassOf(object).Name;
      case ObjectKind::String: return "a text";
      case ObjectKind::Array: return "an array of " + std::string(NameOf(m_Doc.ElementTypeOf(object).Binary));
      case ObjectKind::PrimitiveArray:
        return "an array of " + std::string(NameOf(m_Doc.PrimitiveArrayOf(object).Element));
    }
    return "an object";
  }

  // Throws for a value of the wrong kind. Being noreturn, it lets the callers go on without an
  // else after a failed check.
  [[noreturn]] void Mismatch(const FieldInfo& field, const Value& value, std::string_view expected) const {
    Fail(&field, "holds " + Describe(value) + ", not " + std::string(expected));
  }

  // Returns nullptr for a null value, so that each kind of field can decide what null means. The
  // returned string belongs to the document and callers copy it. Anything that is neither null nor
  // a string object throws.
  const std::string* TextOf(const FieldInfo& field, const Value& value) const {
    if (value.IsNull()) return nullptr;
    if (value.IsReference()) {
      const Object& object = m_Doc.Target(value);
      if (object.Kind == ObjectKind::String) return &m_Doc.StringOf(object);
    }
    Mismatch(field, value, "a text");
  }

  // Whether the integer `value` can be held by `type` without loss. An Int32 of 200 fits Byte,
  // while 300 and -1 do not.
  static bool FitsIn(PrimitiveType type, const Value& value) {
    // The source's signedness picks the reading that is compared. A UInt64 above the Int64 range
    // has to be compared as unsigned, and a negative number as signed; std::in_range then compares
    // by mathematical value, without the usual sign conversions.
    const bool sourceSigned = value.Type() == PrimitiveType::SByte || value.Type() == PrimitiveType::Int16 ||
                              value.Type() == PrimitiveType::Int32 || value.Type() == PrimitiveType::Int64;
    const std::int64_t s = value.AsInt64();
    const std::uint64_t u = value.AsUInt64();
    auto in = [&](auto sample) {
      using T = decltype(sample);
      return sourceSigned ? std::in_range<T>(s) : std::in_range<T>(u);
    };
    switch (type) {
      case PrimitiveType::SByte: return in(std::int8_t{});
      case PrimitiveType::Byte: return in(std::uint8_t{});
      case PrimitiveType::Int16: return in(std::int16_t{});
      case PrimitiveType::UInt16: return in(std::uint16_t{});
      case PrimitiveType::Int32: return in(std::int32_t{});
      case PrimitiveType::UInt32: return in(std::uint32_t{});
      case PrimitiveType::Int64: return in(std::int64_t{});
      case PrimitiveType::UInt64: return in(std::uint64_t{});
      // Types that are not integers hold no enumeration value, so nothing fits them.
      default: return false;
    }
  }

  // The integer types accepted for an enumeration's value__. Char and Boolean are not among them.
  static bool IsInteger(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::SByte:
      case PrimitiveType::Byte:
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64: return true;
      default: return false;
    }
  }

  // `target` must point to an object of the C++ type that belongs to `type`. A Boolean is stored
  // through bool so that any non-zero bits become true; copying a raw byte such as 2 into a bool
  // would be undefined behaviour.
  static void StoreBits(void* target, PrimitiveType type, std::uint64_t bits) {
    if (type == PrimitiveType::Boolean) {
      *static_cast<bool*>(target) = bits != 0;
      return;
    }
    std::memcpy(target, &bits, FixedSizeOf(type));  // little-endian: the low bytes
  }

  // Replaces the vector's content with the array's elements. T must be the real element type of
  // the vector behind `target`, as the cast cannot check it.
  template <class T>
  static void AssignRaw(void* target, const PrimitiveArray& array) {
    auto& out = *static_cast<std::vector<T>*>(target);
    if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> packs its elements and has no data() to copy into, so they are set one
      // by one.
      out.assign(array.Length, false);
      for (std::uint32_t i = 0; i < array.Length; ++i) out[i] = array.Raw[i] != 0;
    } else {
      out.resize(array.Length);
      // An empty vector may return a null data(), which memcpy must not be given even for zero
      // bytes. Copying bytes also removes any alignment demand on the raw data.
      if (array.Length > 0) std::memcpy(out.data(), array.Raw.data(), sizeof(T) * array.Length);
    }
  }

  // Picks the vector type from the array's element type. Callers make sure first that this equals
  // the field's declared type; otherwise the cast in AssignRaw would treat the field as another
  // vector type.
  static void AssignPrimitiveArray(void* target, const PrimitiveArray& array) {
    switch (array.Element) {
      case PrimitiveType::Boolean: return AssignRaw<bool>(target, array);
      case PrimitiveType::SByte: return AssignRaw<std::int8_t>(target, array);
      case PrimitiveType::Byte: return AssignRaw<std::uint8_t>(target, array);
      case PrimitiveType::Int16: return AssignRaw<std::int16_t>(target, array);
      case PrimitiveType::UInt16: return AssignRaw<std::uint16_t>(target, array);
      case PrimitiveType::Int32: return AssignRaw<std::int32_t>(target, array);
      case PrimitiveType::UInt32: return AssignRaw<std::uint32_t>(target, array);
      case PrimitiveType::Int64: return AssignRaw<std::int64_t>(target, array);
      case PrimitiveType::UInt64: return AssignRaw<std::uint64_t>(target, array);
      case PrimitiveType::Single: return AssignRaw<float>(target, array);
      case PrimitiveType::Double: return AssignRaw<double>(target, array);
      default: throw SerializationException("Unsupported array element type.");
    }
  }

  // The vector's type is known only through `element`, so clearing goes through the same switch as
  // assigning, with an array that has no elements.
  static void ClearPrimitiveArray(void* target, PrimitiveType element) {
    PrimitiveArray empty;
    empty.Element = element;
    AssignPrimitiveArray(target, empty);
  }

  // Stores one member value in its field, converting by the field's kind. Null becomes an empty
  // text, an empty optional or an empty vector; for Primitive and Enum fields it is an error.
  void Assign(const FieldInfo& field, const Value& value, void* row) const {
    void* target = field.Access(row);
    switch (field.Kind) {
      case FieldKind::Primitive:
        // The stored type must equal the declared one; an Int16 is not widened into an Int32
        // field.
        if (!value.IsPrimitive() || value.Type() != field.Primitive) Mismatch(field, value, NameOf(field.Primitive));
        StoreBits(target, field.Primitive, value.Bits());
        return;
      case FieldKind::String: {
        // The string field cannot tell null from an empty text, so both end up empty.
        // NullableString below keeps the difference.
        const std::string* text = TextOf(field, value);
        auto& out = *static_cast<std::string*>(target);
        if (text != nullptr) out = *text;
        else out.clear();
        return;
      }
      case FieldKind::NullableString: {
        const std::string* text = TextOf(field, value);
        auto& out = *static_cast<std::optional<std::string>*>(target);
        if (text != nullptr) out = *text;
        else out.reset();
        return;
      }
      case FieldKind::Enum: {
        // An enumeration arrives as an object of its own class, which holds the number in the
        // member value__. Null and bare numbers are therefore refused.
        if (!value.IsReference()) Mismatch(field, value, "a " + field.EnumName);
        const Object& object = m_Doc.Target(value);
        if (object.Kind != ObjectKind::Class || m_Doc.ClassOf(object).Name != field.EnumName)
          Mismatch(field, value, "a " + field.EnumName);
        const Value* number = m_Doc.Member(object, "value__");
        if (number == nullptr || !number->IsPrimitive() || !IsInteger(number->Type()))
          Fail(&field, "the " + field.EnumName + " record has no integer value__");
        // The number may be stored in another integer type than the field's. The range check must
        // come before StoreBits, which copies just the low bytes the field has room for: 300 would
        // otherwise end up as 44 in a Byte.
        if (!FitsIn(field.Primitive, *number))
          Fail(&field, "value " + std::to_string(number->AsInt64()) + " does not fit " + field.EnumName);
        StoreBits(target, field.Primitive, number->Bits());
        return;
      }
      case FieldKind::PrimitiveArray: {
        // A null array is read as an empty one. This test has to precede the reference test, which
        // would reject null.
        if (value.IsNull()) return ClearPrimitiveArray(target, field.Primitive);
        const std::string expected = "an array of " + std::string(NameOf(field.Primitive));
        if (!value.IsReference()) Mismatch(field, value, expected);
        const Object& object = m_Doc.Target(value);
        if (object.Kind != ObjectKind::PrimitiveArray || m_Doc.PrimitiveArrayOf(object).Element != field.Primitive)
          Mismatch(field, value, expected);
        return AssignPrimitiveArray(target, m_Doc.PrimitiveArrayOf(object));
      }
      case FieldKind::StringArray: {
        auto& out = *static_cast<std::vector<std::string>*>(target);
        // Cleared before the null test, so that a null array leaves the field empty as well.
        out.clear();
        if (value.IsNull()) return;
        if (!value.IsReference()) Mismatch(field, value, "an array of texts");
        const Object& object = m_Doc.Target(value);
        if (object.Kind != ObjectKind::Array || m_Doc.ElementTypeOf(object).Binary != BinaryType::String)
          Mismatch(field, value, "an array of texts");
        const auto elements = m_Doc.ValuesOf(object);
        out.reserve(elements.size());
        for (const Value& element : elements) {
          const std::string* text = TextOf(field, element);
          // A null element becomes an empty text, which keeps the later elements at their
          // positions.
          out.push_back(text != nullptr ? *text : std::string());
        }
        return;
      }
    }
  }

  const RowInfo& m_Info;
  const Document& m_Doc;
  std::vector<std::vector<int>> m_Maps;
  std::size_t m_Row = 0;
};

// ---- writing ----

class RowWriter {
 public:
  // Holds the state of a single stream: ids, the text table and the output buffer are not reset,
  // so each stream needs a new writer.
  explicit RowWriter(const RowInfo& info) : m_Info(info) {}

  // The rows must stay in place and unchanged until this returns: the text table and the pending
  // arrays keep views and pointers into them.
  std::vector<std::uint8_t> Write(const void* rows, std::size_t count) {
    const auto n = CheckedCast<std::int32_t>(count);
    // Keeps FirstRowId + n within Int32. With two rows the ids are 3 and 4, and m_Next starts at 5
    // for texts, enumerations and arrays.
    if (n > INT32_MAX - FirstRowId) throw SerializationException("Too many rows for one stream.");
    m_Next = FirstRowId + n;
    m_Out.SerializationHeader(RootId);
    m_Out.BinaryLibrary(LibraryId, RowLibraryName);
    m_Out.BinaryArray(RootId, static_cast<std::uint32_t>(n), TypeRef{BinaryType::Class, PrimitiveType::None, m_Info.ClassName, LibraryId});
    // These references point forward to the records that the next loop writes, so both loops must
    // compute the same id for row i.
    for (std::int32_t i = 0; i < n; ++i) m_Out.MemberReference(FirstRowId + i);
    for (std::int32_t i = 0; i < n; ++i) WriteRow(FirstRowId + i, m_Info.At(rows, static_cast<std::size_t>(i)));
    // WriteRow has filled m_Arrays by now. WriteArray may add texts but no further arrays, so the
    // vector does not change during this loop.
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

  // Stops before INT32_MAX is handed out, so the increment cannot overflow. Enumerations use the
  // negated id, which is why these ids stay positive.
  std::int32_t NextId() {
    if (m_Next == INT32_MAX) throw SerializationException("Too many objects for one stream.");
    return m_Next++;
  }

  // The declared type of a member as the class record states it. Just NullableString depends on
  // the value; the other kinds follow from the field alone.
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

  // Writes a text in full the first time and a reference to it afterwards. Texts are matched by
  // content over the whole stream, so equal texts in two rows or in an array share one record.
  void WriteText(std::string_view text) {
    if (auto it = m_Strings.find(text); it != m_Strings.end()) {
      m_Out.MemberReference(it->second);
      return;
    }
    const std::int32_t id = NextId();
    // The key is a view into the row's own string, not a copy.
    m_Strings.emplace(text, id);
    m_Out.ObjectString(id, text);
  }

  // The reverse of StoreBits: the value's bytes land in the low end of `bits` and the rest stays
  // zero, so an Int16 of -1 gives 0xFFFF.
  static std::uint64_t BitsOf(const void* value, PrimitiveType type) {
    std::uint64_t bits = 0;
    if (type == PrimitiveType::Boolean) return *static_cast<const bool*>(value) ? 1 : 0;
    std::memcpy(&bits, value, FixedSizeOf(type));
    return bits;
  }

  void WriteRow(std::int32_t id, const void* row) {
    // Members are only read here; Access takes a mutable row for the reading side.
    void* mutableRow = const_cast<void*>(row);
    // The types come before the record is chosen, since a null NullableString changes the declared
    // types and with them the metadata.
    m_Types.clear();
    for (const auto& field : m_Info.Fields) m_Types.push_back(TypeOf(field, field.Access(mutableRow)));
    // Zero means that no row has been written yet, as row ids start at 3. If the rows 3, 4 and 5
    // hold a text, null and a text in a NullableString, row 4 is written with its own metadata and
    // row 5 refers back to row 3.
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
    // The values carry no names, so they must follow in the same field order as the members in the
    // metadata.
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
          // The first value of each enumeration writes the metadata; later ones name that record's
          // id, which is negative too.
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
          // Keeps a pointer to the field's vector, whose content is not read until WriteArray
          // runs.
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
      // std::vector<bool> offers no byte view, so the elements are spread out to one byte each.
      // The other types are written straight from memory, which relies on a little-endian machine.
      std::vector<std::uint8_t> raw(items.begin(), items.end());
      m_Out.ArraySinglePrimitive(id, element, length, raw);
    } else {
      m_Out.ArraySinglePrimitive(
          id, element, length,
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(items.data()), items.size() * sizeof(T)));
    }
  }

  // Writes the record under the id that the row already refers to. An empty vector still needs its
  // record, or that reference would lead nowhere.
  void WriteArray(const PendingArray& pending) {
    const FieldInfo& field = *pending.Field;
    if (field.Kind == FieldKind::StringArray) {
      const auto& items = *static_cast<const std::vector<std::string>*>(pending.Value);
      m_Out.ArraySingleString(pending.Id, CheckedCast<std::uint32_t>(items.size()));
      // The elements follow the array record directly, each as a text or as a reference to an
      // earlier one.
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
  // Id of the first row, whose metadata later rows may reuse; 0 until it is written.
  std::int32_t m_RowMetadataId = 0;
  // The member types declared by that first row. They are not replaced when a later row writes
  // metadata of its own.
  std::vector<TypeRef> m_RowTypes;
  std::vector<TypeRef> m_Types;
  std::vector<MemberDef> m_Members;
  // Text to object id, and below, enumeration name to the id of its first record. The keys are
  // views into the rows and into m_Info.
  std::unordered_map<std::string_view, std::int32_t> m_Strings;
  std::unordered_map<std::string_view, std::int32_t> m_EnumMetadata;
  std::vector<PendingArray> m_Arrays;
};

}  // namespace

void ReadRowStream(const RowInfo& info, std::span<const std::uint8_t> stream, void* rows, const ReadLimits& limits) {
  ReadOptions options;
  options.Limits = limits;
  // Admits the row class and the enumerations its fields declare, by exact name. The lambda refers
  // to `info`, which outlives the call to ReadDocument.
  options.AllowType = [&info](std::string_view name) {
    if (name == info.ClassName) return true;
    for (const auto& field : info.Fields)
      if (field.Kind == FieldKind::Enum && field.EnumName == name) return true;
    return false;
  };
  // The document must live until Bind returns, since the binder reads texts and arrays from it and
  // copies them into the rows.
  const Document doc = ReadDocument(stream, options);
  Binder(info, doc).Bind(rows);
}

std::vector<std::uint8_t> WriteRowStream(const RowInfo& info, const void* rows, std::size_t count) {
  return RowWriter(info).Write(rows, count);
}

}  // namespace System::Serialization::Nrbf
