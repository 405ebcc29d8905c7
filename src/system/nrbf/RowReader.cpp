// Reading a row stream straight into typed rows, one record at a time.
//
// The stream may hold only what an array of rows needs: the root array of the row class
// (first object of the stream), its rows (top level or inline in the root array), texts,
// arrays of primitives and of texts, and records of the enumerations the row declares.
// Only the root array refers to rows, so the graph is root -> rows -> values -> texts: it
// cannot have cycles, and its depth is bounded by the nesting limit. References may point
// forward; those are bound once the last record is read.

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "system/nrbf/IdIndex.h"
#include "system/nrbf/RecordParser.h"
#include "system/nrbf/Rows.h"

namespace System::Serialization::Nrbf {

namespace {

// Parses a row stream in one pass and writes values into the rows as they are met, without
// building a document first. RowReader::Read takes the root array first, which creates the rows
// and notes which id belongs to which row; later records are then directed by that table. Each
// object gets an Entry that points into a table for its kind, and texts and primitive arrays stay
// in the stream until they are bound to a field. A reference to an object not read yet goes into a
// pending list, which Finish resolves after the last record along with checks on rows and texts.
enum class EntryKind : std::uint8_t { Root, Row, String, TextArray, PrimitiveArray, Enum };

// What is known of an object already read. Entries are small and passed by value, because
// m_Entries may reallocate while nested records are being read.
struct Entry {
  EntryKind Kind;
  std::uint32_t Index;  // Row: row index; String: text; TextArray, PrimitiveArray, Enum: their table
  std::uint32_t Class;  // Row, Enum: class metadata
  std::int32_t Id;
};

// A primitive array by its place in the stream.
struct ArrayView {
  // Bind copies the elements from here if a field uses the array. Offset is counted from the start
  // of the stream and fits 32 bits because ReadRowStream limits the stream's size.
  PrimitiveType Element;
  std::uint32_t Length;
  std::uint32_t Offset;
};

struct TextArray {
  // A range of the shared m_TextElements. The range has no gaps, as an array of texts cannot
  // contain another array that would add elements in between.
  std::uint32_t First = 0;  // in m_TextElements: 0 for null, else the id of a text
  std::uint32_t Count = 0;
};

// How to read one member of a row class record.
struct Step {
  // Worked out once per class record, so that reading a row compares no names. The steps are in
  // the order of the record's members, which is the order of the values in the stream.
  BinaryType Binary;
  PrimitiveType Primitive;  // Primitive members
  std::uint8_t Direct;      // size of a primitive that goes straight into its field, else 0
  bool Text;                // a record into a std::string field
  std::int32_t Field;       // the row's field, -1 when the row does not declare the member
};

struct ClassInfo {
  // One is made for every record that carries metadata, even when the class name has been seen
  // before, since the members may differ.
  ClassRecord Record;
  bool IsRow = false;
  std::vector<Step> Steps;  // rows
  int ValueIndex = -1;      // enumerations: the member value__
};

// A reference from a row member (or from the inside of an ignored member, Field < 0) to an
// object not read yet.
struct Pending {
  // The address stays usable until Finish because the rows are not moved after the root array's
  // length is known. It is null when Field < 0; such an entry is kept just to check that its id
  // leads to a permitted object.
  void* Target;  // the field
  std::uint32_t RowIndex;
  std::int32_t Field;
  std::int32_t Id;
};

// The types in which an enumeration's value__ may be stored; Char and Boolean are refused.
bool IsInteger(PrimitiveType type) {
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

// Tests whether an integer survives being stored as `type`: 255 fits Byte but not SByte.
bool FitsIn(PrimitiveType type, const Value& value) {
  // Signed sources are compared through their signed reading and the others through the unsigned
  // one, so that a large UInt64 is not taken for a negative number.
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
    default: return false;
  }
}

// `target` must be an object of the C++ type for `type`, which must have a fixed size of at most
// eight bytes. Boolean goes through bool so that every non-zero pattern is stored as true.
void StoreBits(void* target, PrimitiveType type, std::uint64_t bits) {
  if (type == PrimitiveType::Boolean) {
    *static_cast<bool*>(target) = bits != 0;
    return;
  }
  std::memcpy(target, &bits, FixedSizeOf(type));  // little-endian: the low bytes
}

// Overwrites the vector with the array's elements; whatever it held before is gone. T has to match
// the vector behind `target`, and Raw has to hold Length elements.
template <class T>
void AssignRaw(void* target, const PrimitiveArray& array) {
  auto& out = *static_cast<std::vector<T>*>(target);
  if constexpr (std::is_same_v<T, bool>) {
    // std::vector<bool> is packed, so its elements cannot be filled by a byte copy.
    out.assign(array.Length, false);
    for (std::uint32_t i = 0; i < array.Length; ++i) out[i] = array.Raw[i] != 0;
  } else {
    out.resize(array.Length);
    // data() may be null for an empty vector, and memcpy does not accept a null pointer even with
    // size zero. The source may be unaligned, which a byte copy allows.
    if (array.Length > 0) std::memcpy(out.data(), array.Raw.data(), sizeof(T) * array.Length);
  }
}

// Turns the element type known at run time into the matching vector type. The callers have checked
// it against the field or taken it from the field.
void AssignPrimitiveArray(void* target, const PrimitiveArray& array) {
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

class RowReader : public detail::RecordParser {
 public:
  // The parser gets the address of `allowType`, so the function object must outlive the reader, as
  // must the stream.
  RowReader(const RowInfo& info, std::span<const std::uint8_t> stream, const ReadLimits& limits,
            const std::function<bool(std::string_view)>& allowType)
      : RecordParser(stream, limits, &allowType), m_Info(info), m_Ids(DenseIdLimit()), m_RowIds(DenseIdLimit()) {
    // Rough shares of a row stream: an object per 24 bytes, a text per 48.
    m_Entries.reserve(stream.size() / 24);
    m_FieldPtrs.resize(info.Fields.size());
    m_Strings.reserve(stream.size() / 48);
  }

  // Reads records up to MessageEnd. Library records may stand anywhere at the top level, but the
  // first other record has to be the root array: without it neither the rows nor their ids are
  // known.
  void Read(void* rows) {
    m_RootId = ReadHeader();
    bool haveRoot = false;
    for (;;) {
      // Remembered so that an error about the record can be raised with the position back at its
      // start.
      const std::uint8_t* start = m_Pos;
      const RecordType type = ReadRecordType();
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!haveRoot) {
        ReadRoot(type, rows);
        haveRoot = true;
        continue;
      }
      switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: ReadClass(type, Context::TopLevel, 0); break;
        case RecordType::BinaryObjectString: ReadText(); break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: ReadArray(type); break;
        default: m_Pos = start; Fail("unexpected " + std::string(NameOf(type)) + " record at the top level");
      }
    }
    // Reached when the stream ends before any object.
    if (!haveRoot) FailRoot();
    Finish();
  }

 private:
  // Where a class record stands, which decides how a row finds its index: from its id at the top
  // level, or from the caller inside the root array. Inside a member a row is an error.
  enum class Context : std::uint8_t { TopLevel, RootElement, Member };

  // ---- errors ----

  [[noreturn]] void FailRoot() const {
    throw SerializationException("The row stream's root is not an array of " + std::string(m_Info.ClassName) + ".");
  }

  // Reports an error at a certain row. `field` is null when the fault concerns the row as a whole.
  [[noreturn]] void FailRow(std::uint32_t row, const FieldInfo* field, const std::string& detail) const {
    std::string message = "Row " + std::to_string(row) + " of " + std::string(m_Info.ClassName) + "[]";
    if (field != nullptr) message += ", member '" + std::string(field->Name) + "'";
    throw SerializationException(message + ": " + detail + ".");
  }

  // Words for an object, used in error messages. The class name comes from the stream and so
  // passes through PrintableText.
  std::string Describe(const Entry& entry) const {
    switch (entry.Kind) {
      case EntryKind::Root: return "the root array";
      case EntryKind::Row:
      case EntryKind::Enum: return "a " + PrintableText(m_Classes[entry.Class]->Record.Name);
      case EntryKind::String: return "a text";
      case EntryKind::TextArray: return "an array of texts";
      case EntryKind::PrimitiveArray: return "an array of " + std::string(NameOf(m_PrimitiveArrays[entry.Index].Element));
    }
    return "an object";
  }

  // Words what the field expects by its kind and adds what was `held` instead.
  [[noreturn]] void Mismatch(std::uint32_t row, const FieldInfo& field, const std::string& held) const {
    std::string expected;
    switch (field.Kind) {
      case FieldKind::Primitive: expected = std::string(NameOf(field.Primitive)); break;
      case FieldKind::String:
      case FieldKind::NullableString: expected = "a text"; break;
      case FieldKind::Enum: expected = "a " + field.EnumName; break;
      case FieldKind::PrimitiveArray: expected = "an array of " + std::string(NameOf(field.Primitive)); break;
      case FieldKind::StringArray: expected = "an array of texts"; break;
    }
    FailRow(row, &field, "holds " + held + ", not " + expected);
  }

  // ---- object table ----

  Entry Register(std::int32_t id, EntryKind kind, std::uint32_t index, std::uint32_t classIndex = 0) {
    // Zero is reserved: it marks a null in m_TextElements and an inline row in m_RowIdOf. Negative
    // ids are accepted; RowWriter-style streams give them to enumerations.
    if (id == 0) Fail("object id 0 is not valid");
    Spend(1);
    // The index stored is the one that the push_back below will fill, so nothing may be added to
    // m_Entries in between.
    if (!m_Ids.Insert(id, static_cast<std::uint32_t>(m_Entries.size())))
      Fail("object id " + std::to_string(id) + " appears twice");
    const Entry entry{kind, index, classIndex, id};
    m_Entries.push_back(entry);
    return entry;
  }

  // Returns nullptr for an id not read so far, which may still turn up later. The pointer holds
  // until the next Register, as m_Entries may then move.
  const Entry* Lookup(std::int32_t id) const {
    const std::int64_t index = m_Ids.Find(id);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)];
  }

  // ---- records ----

  void ReadRoot(RecordType type, void* rows) {
    if (type != RecordType::BinaryArray) FailRoot();
    const std::int32_t id = I32();
    // The header names the root object; an array with another id is not accepted in its place.
    if (id != m_RootId) FailRoot();
    std::uint32_t length = 0;
    MemberTypeInfo element;
    ReadBinaryArrayShape(length, element);
    if (element.Binary != BinaryType::Class || element.ClassName != m_Info.ClassName) FailRoot();
    Register(id, EntryKind::Root, 0);
    // Every row takes at least one byte: a reference or its own record.
    if (length > Left()) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
    Spend(length);
    // m_Rows keeps the address of each row, so room is reserved before the first Append to keep
    // the earlier rows from moving. All rows exist before any is filled.
    m_Info.Reserve(rows, length);
    m_Rows.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) m_Rows.push_back(m_Info.Append(rows));
    m_RowIdOf.assign(length, 0);
    m_Pending.reserve(length);
    // Fills one slot per element. A reference is noted for a row that comes later; an inline
    // record is read at once into row i.
    for (std::uint32_t i = 0; i < length; ++i) {
      RecordType elementType = ReadRecordType();
      while (elementType == RecordType::BinaryLibrary) {
        ReadLibrary();
        elementType = ReadRecordType();
      }
      switch (elementType) {
        case RecordType::MemberReference: {
          const std::int32_t rowId = I32();
          if (rowId == 0) Fail("object id 0 is not valid");
          // Each row belongs to one element, so the same id may not fill two slots. The table also
          // tells a top-level record which row it is: if element 2 refers to id 5, object 5 is
          // read into row 2.
          if (!m_RowIds.Insert(rowId, i)) Fail("row id " + std::to_string(rowId) + " appears twice in the root array");
          m_RowIdOf[i] = rowId;
          break;
        }
        case RecordType::ObjectNull:
        case RecordType::ObjectNullMultiple256:
        // The row type has no null form, so a single null or a run of them is an error. FailRow
        // does not return, so control does not fall into the next case.
        case RecordType::ObjectNullMultiple: FailRow(i, nullptr, "is null");
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
          const std::int32_t rowId = ReadClass(elementType, Context::RootElement, i).Object.Id;
          // Inline ids are entered as well, so that an element referring to this row by id is
          // caught as a duplicate.
          if (!m_RowIds.Insert(rowId, i)) Fail("row id " + std::to_string(rowId) + " appears twice in the root array");
          break;
        }
        default: FailRow(i, nullptr, "is not a " + std::string(m_Info.ClassName));
      }
    }
  }

  // Returns the index in m_Classes of the metadata for a class record, parsing it when the record
  // brings its own. The caller has not registered `id` yet, so a record cannot name itself as its
  // metadata.
  std::uint32_t ClassIndexOf(RecordType type, std::int32_t id) {
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = I32();
      const Entry* metadata = Lookup(metadataId);
      if (metadata == nullptr || (metadata->Kind != EntryKind::Row && metadata->Kind != EntryKind::Enum))
        Fail("ClassWithId " + std::to_string(id) + " refers to unknown metadata id " + std::to_string(metadataId));
      // Any earlier object of the class will do, including one that took its own metadata from
      // another: the entry holds the class index itself, so there is no chain to follow.
      return metadata->Class;
    }
    auto info = std::make_unique<ClassInfo>();
    info->Record.MetadataId = id;
    ReadClassMetadata(type, info->Record);
    info->IsRow = info->Record.Name == m_Info.ClassName;
    if (info->IsRow) {
      for (std::size_t m = 0; m < info->Record.MemberNames.size(); ++m) {
        const MemberTypeInfo& memberType = info->Record.MemberTypes[m];
        // Starts as a member to be read and dropped; the loop below sets Field if the row declares
        // a field of that name.
        Step step{memberType.Binary, memberType.Primitive, 0, false, -1};
        for (std::size_t f = 0; f < m_Info.Fields.size(); ++f)
          if (m_Info.Fields[f].Name == info->Record.MemberNames[m]) step.Field = static_cast<std::int32_t>(f);
        if (step.Field >= 0 && step.Binary == BinaryType::Primitive) {
          const FieldInfo& field = m_Info.Fields[static_cast<std::size_t>(step.Field)];
          // A value is copied straight from the stream just when the stored type equals the
          // field's. Otherwise Direct stays 0, and ReadRowMembers takes the general path, where
          // AssignPrimitive reports a difference in type. Types without a fixed size keep 0 as
          // well.
          if (field.Kind == FieldKind::Primitive && field.Primitive == step.Primitive)
            step.Direct = static_cast<std::uint8_t>(FixedSizeOf(step.Primitive));
        }
        // Holds for any member that is not declared primitive, even one declared as Object,
        // because the record's own type byte is examined for every value.
        step.Text = step.Field >= 0 && step.Binary != BinaryType::Primitive &&
                    m_Info.Fields[static_cast<std::size_t>(step.Field)].Kind == FieldKind::String;
        info->Steps.push_back(step);
      }
    } else {
      info->ValueIndex = info->Record.IndexOf("value__");
    }
    m_Classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(m_Classes.size() - 1);
  }

  // A class record: a row, or a record of one of the row's enumerations (the only other
  // names the allow-list passes). Returns the entry of the object.
  // An enumeration record's value__, when it has one.
  struct ClassRead {
    Entry Object;
    bool HasValue = false;
    Value Number;
  };

  ClassRead ReadClass(RecordType type, Context context, std::uint32_t rootIndex) {
    // Counts this level of nesting until the function returns. Members can hold class records in
    // turn, which makes this function recursive.
    DepthGuard depth(*this);
    const std::int32_t id = I32();
    // Must come before Register, whose entry needs the class index.
    const std::uint32_t classIndex = ClassIndexOf(type, id);
    const ClassInfo& info = *m_Classes[classIndex];
    if (info.IsRow) {
      std::uint32_t rowIndex = rootIndex;
      if (context == Context::Member) Fail("a " + std::string(m_Info.ClassName) + " row stands inside another object");
      if (context == Context::TopLevel) {
        // The root array has been read completely by now, so an id missing from m_RowIds belongs
        // to no element.
        const std::int64_t slot = m_RowIds.Find(id);
        if (slot < 0) Fail("object " + std::to_string(id) + " is not an element of the root array");
        rowIndex = static_cast<std::uint32_t>(slot);
      }
      // Registered ahead of its members, so a member that refers back to its own row is recognised
      // and refused by Reference.
      const Entry entry = Register(id, EntryKind::Row, rowIndex, classIndex);
      ReadRowMembers(info, rowIndex);
      return {entry, false, Value()};
    }
    // What passes the allow-list but is not the row class is an enumeration, which cannot be an
    // element of the root array.
    if (context == Context::RootElement) FailRow(rootIndex, nullptr, "is not a " + std::string(m_Info.ClassName));
    ClassRead result{Register(id, EntryKind::Enum, 0, classIndex), false, Value()};
    const auto count = static_cast<std::uint32_t>(info.Record.MemberTypes.size());
    // All members have to be read to reach the next record, though just value__ is kept. The
    // number travels in the result because the Entry has no place for it.
    for (std::uint32_t i = 0; i < count; ++i) {
      const BinaryType binary = info.Record.MemberTypes[i].Binary;
      if (binary == BinaryType::Primitive) {
        const PrimitiveType primitive = info.Record.MemberTypes[i].Primitive;
        const Value number = Value::Primitive(primitive, PrimitiveBits(primitive, m_Decimals));
        if (static_cast<int>(i) == info.ValueIndex) {
          result.HasValue = true;
          result.Number = number;
        }
      } else {
        // Reads and drops the member; references inside it are still checked.
        ReadMemberValue(nullptr, 0, -1);
      }
    }
    return result;
  }

  // Fills one row from the values that follow the record's metadata. A row field without a step is
  // left as Append made it.
  void ReadRowMembers(const ClassInfo& info, std::uint32_t rowIndex) {
    void** fields = m_FieldPtrs.data();
    // Puts the addresses of this row's fields into the shared m_FieldPtrs. One buffer is enough
    // because rows do not nest: ReadClass refuses a row inside a member.
    m_Info.Locate(m_Rows[rowIndex], fields);
    for (const Step& step : info.Steps) {
      if (step.Direct != 0) {
        // Makes sure the bytes are there before the copies below read from m_Pos directly.
        Need(step.Direct);
        void* target = fields[step.Field];
        switch (step.Direct) {
          case 1:
            // A byte such as 2 must become true and not be copied into the bool as it is.
            if (step.Primitive == PrimitiveType::Boolean) *static_cast<bool*>(target) = *m_Pos != 0;
            else std::memcpy(target, m_Pos, 1);
            break;
          case 2: std::memcpy(target, m_Pos, 2); break;
          case 4: std::memcpy(target, m_Pos, 4); break;
          default: std::memcpy(target, m_Pos, 8); break;
        }
        m_Pos += step.Direct;
      } else if (step.Text && Left() > 0 && *m_Pos == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
        // The common shapes of a text, without the general record dispatch.
        ++m_Pos;
        // The type byte has been skipped above, so ReadText starts at the id. The text is
        // registered as usual, and later members may refer to it.
        const Entry entry = ReadText();
        static_cast<std::string*>(fields[step.Field])->assign(m_Strings[entry.Index]);
      } else if (step.Text && Left() > 4 && *m_Pos == static_cast<std::uint8_t>(RecordType::MemberReference)) {
        // The test above asks for more than four bytes: one for the record type and four for the
        // id. With fewer, the value goes to ReadMemberValue instead.
        ++m_Pos;
        const std::int32_t id = I32();
        const Entry* entry = Lookup(id);
        // The usual case is a text already read. An unknown id or another kind of object is left
        // to Reference, which postpones the first and rejects the second.
        if (entry != nullptr && entry->Kind == EntryKind::String)
          static_cast<std::string*>(fields[step.Field])->assign(m_Strings[entry->Index]);
        else
          Reference(fields[step.Field], rowIndex, step.Field, id);
      } else if (step.Binary == BinaryType::Primitive) {
        const std::uint64_t bits = PrimitiveBits(step.Primitive, m_Decimals);
        // The bits have been read in either case, so a member that the row does not declare is
        // passed over correctly.
        if (step.Field >= 0) AssignPrimitive(fields[step.Field], rowIndex, step.Field, step.Primitive, bits);
      } else {
        ReadMemberValue(step.Field >= 0 ? fields[step.Field] : nullptr, rowIndex, step.Field);
      }
    }
  }

  // The record of a member value, after any BinaryLibrary records, into `target`, the row's
  // field of index `field`; `field` < 0 reads and drops it.
  void ReadMemberValue(void* target, std::uint32_t rowIndex, int field) {
    // Null here means read and drop. Each case below consumes its record first and looks at `info`
    // afterwards, so the position stays right.
    const FieldInfo* info = field >= 0 ? &m_Info.Fields[static_cast<std::size_t>(field)] : nullptr;
    for (;;) {
      const std::uint8_t* start = m_Pos;
      const RecordType type = ReadRecordType();
      switch (type) {
        // The `continue` belongs to the for loop: a library record is not a value, so the next
        // record is tried.
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull:
          if (info != nullptr) AssignNull(target, rowIndex, *info);
          return;
        case RecordType::MemberReference: return Reference(target, rowIndex, field, I32());
        case RecordType::MemberPrimitiveTyped: {
          // A primitive in a member not declared as primitive carries its own type. It still has
          // to equal the field's type.
          const PrimitiveType primitive = ReadBoxedPrimitiveType();
          const std::uint64_t bits = PrimitiveBits(primitive, m_Decimals);
          if (info != nullptr) AssignPrimitive(target, rowIndex, field, primitive, bits);
          return;
        }
        case RecordType::BinaryObjectString: {
          const Entry entry = ReadText();
          if (info != nullptr) Bind(target, rowIndex, *info, entry);
          return;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
          const ClassRead read = ReadClass(type, Context::Member, 0);
          if (info == nullptr) return;
          // The number is at hand only now, in `read`, since it is not kept in the object table.
          // Any other field goes to Bind, which accepts no enumeration record and throws the
          // mismatch.
          if (info->Kind == FieldKind::Enum && read.Object.Kind == EntryKind::Enum)
            return AssignEnum(target, rowIndex, *info, read);
          Bind(target, rowIndex, *info, read.Object);
          return;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
          const Entry entry = ReadArray(type);
          // The array itself is complete, but it may refer to texts that come later. In that case
          // it is queued under its own id and bound again in Finish.
          if (info != nullptr && !Bind(target, rowIndex, *info, entry)) m_Pending.push_back({target, rowIndex, field, entry.Id});
          return;
        }
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: m_Pos = start; Fail("a null run stands outside an array");
        default: m_Pos = start; Fail("unexpected " + std::string(NameOf(type)) + " record where a value belongs");
      }
    }
  }

  // Keeps a view of the text and not a copy; the characters are copied when the text is bound to a
  // field. Texts are not merged by content, so each record has its own index.
  Entry ReadText() {
    const std::int32_t id = I32();
    const auto index = static_cast<std::uint32_t>(m_Strings.size());
    m_Strings.push_back(LengthPrefixedBytes());
    return Register(id, EntryKind::String, index);
  }

  // Brings the record types down to a length and an element type, so that an array of texts is
  // treated alike whether written as BinaryArray or ArraySingleString.
  Entry ReadArray(RecordType type) {
    const std::int32_t id = I32();
    std::uint32_t length = 0;
    MemberTypeInfo element;
    switch (type) {
      case RecordType::BinaryArray: ReadBinaryArrayShape(length, element); break;
      case RecordType::ArraySinglePrimitive:
        length = Count("array length", 0);
        element.Binary = BinaryType::Primitive;
        element.Primitive = ReadPrimitiveType();
        break;
      case RecordType::ArraySingleString:
        length = Count("array length", 0);
        element.Binary = BinaryType::String;
        break;
      default: Fail("arrays of objects are not allowed in a row stream");
    }
    if (element.Binary == BinaryType::Primitive) return ReadPrimitiveArray(id, length, element.Primitive);
    if (element.Binary == BinaryType::String) return ReadTextArray(id, length);
    Fail("arrays of " + std::string(NameOf(element.Binary)) + " are not allowed in a row stream");
  }

  Entry ReadPrimitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType element) {
    // Taken before the elements are skipped, so the offset is that of the first element.
    const ArrayView array{element, length, static_cast<std::uint32_t>(m_Pos - m_Begin)};
    const std::size_t size = FixedSizeOf(element);
    if (size > 0) {
      // Dividing avoids a product that could overflow. With 10 bytes left and 4-byte elements, 2
      // is the largest length accepted.
      if (length > Left() / size) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
      m_Pos += static_cast<std::size_t>(length) * size;
    } else if (element == PrimitiveType::Char || element == PrimitiveType::Decimal) {
      // Read to stay in step; rows hold no such arrays, so their elements are not kept.
      if (length > Left()) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
      // These elements have no fixed size, so the end of the array is found only by reading each
      // one.
      for (std::uint32_t i = 0; i < length; ++i) PrimitiveBits(element, m_Decimals);
    } else {
      Fail("arrays of " + std::string(NameOf(element)) + " are not valid");
    }
    const auto index = static_cast<std::uint32_t>(m_PrimitiveArrays.size());
    m_PrimitiveArrays.push_back(array);
    return Register(id, EntryKind::PrimitiveArray, index);
  }

  // Stores the ids of the texts, not the texts, because a reference may point to one that has not
  // been read.
  Entry ReadTextArray(std::int32_t id, std::uint32_t length) {
    // The length is charged up front and not compared with the bytes left, because a run of nulls
    // can stand for many elements in a few bytes.
    Spend(length);
    const auto index = static_cast<std::uint32_t>(m_TextArrays.size());
    // First is the current end of m_TextElements. The loop below must add exactly `length` ids
    // after it, one for each element including the nulls.
    m_TextArrays.push_back({static_cast<std::uint32_t>(m_TextElements.size()), length});
    const Entry entry = Register(id, EntryKind::TextArray, index);
    std::uint32_t filled = 0;
    while (filled < length) {
      const std::uint8_t* start = m_Pos;
      const RecordType type = ReadRecordType();
      switch (type) {
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::BinaryObjectString: {
          const std::int32_t textId = I32();
          // The id was only peeked at; ReadText expects to read its four bytes again.
          m_Pos -= 4;
          ReadText();
          m_TextElements.push_back(textId);
          ++filled;
          break;
        }
        case RecordType::MemberReference: {
          const std::int32_t textId = I32();
          // A stored 0 would later be taken for a null element.
          if (textId == 0) Fail("object id 0 is not valid");
          m_TextElements.push_back(textId);
          ++filled;
          break;
        }
        case RecordType::ObjectNull:
          m_TextElements.push_back(0);
          ++filled;
          break;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          const std::uint32_t nulls = ReadNullRun(type);
          // `filled` is below `length` inside the loop, so the subtraction cannot wrap. In an
          // array of 5 with 3 filled, a run of 2 is accepted and a run of 3 is not.
          if (nulls > length - filled) Fail("a run of " + std::to_string(nulls) + " nulls overruns array " + std::to_string(id));
          m_TextElements.insert(m_TextElements.end(), nulls, 0);
          filled += nulls;
          break;
        }
        default: m_Pos = start; Fail("an array of texts holds a " + std::string(NameOf(type)) + " record");
      }
    }
    return entry;
  }

  // ---- binding ----

  void Reference(void* target, std::uint32_t rowIndex, int field, std::int32_t id) {
    const Entry* entry = Lookup(id);
    if (entry == nullptr) {
      m_Pending.push_back({target, rowIndex, field, id});
      return;
    }
    // Only the root array may refer to rows, and nothing to the root; this keeps cycles out.
    // Finish repeats the test for queued references.
    if (entry->Kind == EntryKind::Root || entry->Kind == EntryKind::Row)
      Fail("a value refers to " + Describe(*entry) + " (id " + std::to_string(id) + ")");
    // False means an array of texts that still lacks a text, so the reference waits for Finish.
    if (field >= 0 && !Bind(target, rowIndex, m_Info.Fields[static_cast<std::size_t>(field)], *entry))
      m_Pending.push_back({target, rowIndex, field, id});
  }

  void AssignPrimitive(void* target, std::uint32_t rowIndex, int fieldIndex, PrimitiveType type, std::uint64_t bits) {
    const FieldInfo& field = m_Info.Fields[static_cast<std::size_t>(fieldIndex)];
    // No conversion takes place: even a smaller integer type is a mismatch.
    if (field.Kind != FieldKind::Primitive || field.Primitive != type) Mismatch(rowIndex, field, std::string(NameOf(type)));
    StoreBits(target, type, bits);
  }

  // Null empties texts and arrays, overwriting what the field held. Numbers and enumerations have
  // no null, so for them it is an error.
  void AssignNull(void* target, std::uint32_t rowIndex, const FieldInfo& field) {
    switch (field.Kind) {
      case FieldKind::String: static_cast<std::string*>(target)->clear(); return;
      case FieldKind::NullableString: static_cast<std::optional<std::string>*>(target)->reset(); return;
      case FieldKind::PrimitiveArray: {
        PrimitiveArray empty;
        empty.Element = field.Primitive;
        return AssignPrimitiveArray(target, empty);
      }
      case FieldKind::StringArray: static_cast<std::vector<std::string>*>(target)->clear(); return;
      default: Mismatch(rowIndex, field, "null");
    }
  }

  void AssignEnum(void* target, std::uint32_t rowIndex, const FieldInfo& field, const ClassRead& read) {
    // The row may declare several enumerations, and all of them pass the allow-list, so the name
    // is compared with the one this field expects.
    if (m_Classes[read.Object.Class]->Record.Name != field.EnumName) Mismatch(rowIndex, field, Describe(read.Object));
    if (!read.HasValue || !IsInteger(read.Number.Type()))
      FailRow(rowIndex, &field, "the " + field.EnumName + " record has no integer value__");
    // The stored integer type may differ from the field's. The range is tested before StoreBits,
    // which would cut a larger number down to the field's size without notice.
    if (!FitsIn(field.Primitive, read.Number))
      FailRow(rowIndex, &field, "value " + std::to_string(read.Number.AsInt64()) + " does not fit " + field.EnumName);
    StoreBits(target, field.Primitive, read.Number.Bits());
  }

  // Binds a read object to a field; false when a text array still waits for texts.
  bool Bind(void* target, std::uint32_t rowIndex, const FieldInfo& field, const Entry& entry) {
    switch (field.Kind) {
      case FieldKind::String:
      case FieldKind::NullableString: {
        if (entry.Kind != EntryKind::String) Mismatch(rowIndex, field, Describe(entry));
        // The text is a view into the stream; assign and emplace copy it into the row.
        const std::string_view text = m_Strings[entry.Index];
        if (field.Kind == FieldKind::String) static_cast<std::string*>(target)->assign(text);
        else static_cast<std::optional<std::string>*>(target)->emplace(text);
        return true;
      }
      case FieldKind::Enum:
        // Enumeration records are values, written where they are used; nothing refers to them.
        Mismatch(rowIndex, field, entry.Kind == EntryKind::Enum ? "a reference to " + Describe(entry) : Describe(entry));
      case FieldKind::PrimitiveArray: {
        // The element type must match exactly, because AssignPrimitiveArray chooses the vector's
        // type by it.
        if (entry.Kind != EntryKind::PrimitiveArray || m_PrimitiveArrays[entry.Index].Element != field.Primitive)
          Mismatch(rowIndex, field, Describe(entry));
        const ArrayView& view = m_PrimitiveArrays[entry.Index];
        PrimitiveArray array;
        array.Element = view.Element;
        array.Length = view.Length;
        array.Raw = std::span<const std::uint8_t>(m_Begin + view.Offset, view.Length * FixedSizeOf(view.Element));
        AssignPrimitiveArray(target, array);
        return true;
      }
      case FieldKind::StringArray: {
        if (entry.Kind != EntryKind::TextArray) Mismatch(rowIndex, field, Describe(entry));
        const TextArray& array = m_TextArrays[entry.Index];
        auto& out = *static_cast<std::vector<std::string>*>(target);
        // An earlier attempt may have stopped halfway and left some texts behind, so each attempt
        // starts from an empty vector.
        out.clear();
        out.reserve(array.Count);
        for (std::uint32_t i = 0; i < array.Count; ++i) {
          const std::int32_t textId = m_TextElements[array.First + i];
          // Zero stands for null and gives an empty text, so the number of elements is kept.
          if (textId == 0) {
            out.emplace_back();
            continue;
          }
          const Entry* text = Lookup(textId);
          // The text may still follow in the stream. The field is left partly filled until Finish
          // binds it again.
          if (text == nullptr) return false;
          if (text->Kind != EntryKind::String) FailRow(rowIndex, &field, "an element holds " + Describe(*text) + ", not a text");
          out.emplace_back(m_Strings[text->Index]);
        }
        return true;
      }
      // A primitive field takes its value from AssignPrimitive, so any object arriving here is of
      // the wrong kind.
      case FieldKind::Primitive: Mismatch(rowIndex, field, Describe(entry));
    }
    return true;
  }

  // Raised just from Finish, since before the end an unknown id may still be defined.
  [[noreturn]] static void Dangling(std::int32_t id) {
    FailGraph("reference to id " + std::to_string(id) + ", which no record defines");
  }

  // After the last record: every row read, every reference resolved.
  void Finish() {
    // A row named by reference must have been read, and into the slot that named it. An id that
    // leads to a text or an enumeration instead is caught here.
    for (std::uint32_t i = 0; i < m_RowIdOf.size(); ++i) {
      if (m_RowIdOf[i] == 0) continue;  // read inline
      const Entry* entry = Lookup(m_RowIdOf[i]);
      if (entry == nullptr) Dangling(m_RowIdOf[i]);
      if (entry->Kind != EntryKind::Row || entry->Index != i) FailRow(i, nullptr, "is not a " + std::string(m_Info.ClassName));
    }
    // Covers every array of texts, including those in dropped members that are not bound to a
    // field. It must precede the loop below, which relies on all texts being present.
    for (const std::int32_t textId : m_TextElements) {
      if (textId == 0) continue;
      const Entry* text = Lookup(textId);
      if (text == nullptr) Dangling(textId);
      if (text->Kind != EntryKind::String) FailGraph("an array of texts refers to " + Describe(*text));
    }
    for (const auto& pending : m_Pending) {
      const Entry* entry = Lookup(pending.Id);
      if (entry == nullptr) Dangling(pending.Id);
      if (entry->Kind == EntryKind::Root || entry->Kind == EntryKind::Row)
        FailGraph("a value refers to " + Describe(*entry) + " (id " + std::to_string(pending.Id) + ")");
      // With every text resolved above, Bind cannot return false here, so its result is not
      // needed.
      if (pending.Field >= 0) Bind(pending.Target, pending.RowIndex, m_Info.Fields[static_cast<std::size_t>(pending.Field)], *entry);
    }
  }

  const RowInfo& m_Info;
  std::int32_t m_RootId = 0;
  IdIndex m_Ids;     // id -> m_Entries
  IdIndex m_RowIds;  // id of a row the root array refers to -> row index
  std::vector<Entry> m_Entries;
  std::vector<void*> m_Rows;
  std::vector<std::int32_t> m_RowIdOf;  // per row: the id the root array gives it, 0 when inline
  std::vector<std::unique_ptr<ClassInfo>> m_Classes;  // stable: nested records add classes while one is read
  std::vector<void*> m_FieldPtrs;                      // the fields of the row being read
  // Views of the texts, indexed by Entry::Index of String entries.
  std::vector<std::string_view> m_Strings;
  std::vector<std::string_view> m_Decimals;
  std::vector<ArrayView> m_PrimitiveArrays;
  std::vector<TextArray> m_TextArrays;
  // Ids of the elements of all arrays of texts, one array after another; 0 is a null.
  std::vector<std::int32_t> m_TextElements;
  // Filled while records are read and worked through once by Finish.
  std::vector<Pending> m_Pending;
};

}  // namespace

void ReadRowStream(const RowInfo& info, std::span<const std::uint8_t> stream, void* rows, const ReadLimits& limits) {
  // Offsets and table indexes are kept in 32 bits, so a larger stream could not be addressed.
  if (stream.size() > UINT32_MAX) throw SerializationException("The row stream is larger than 4 GiB.");
  // A named object is needed, as the reader keeps its address while reading. It admits the row
  // class and the enumerations of its fields; ReadClass relies on this when it treats any class
  // other than the row's as an enumeration.
  const std::function<bool(std::string_view)> allowType = [&info](std::string_view name) {
    if (name == info.ClassName) return true;
    for (const auto& field : info.Fields)
      if (field.Kind == FieldKind::Enum && field.EnumName == name) return true;
    return false;
  };
  // The reader lives until Read returns. By then the rows hold copies of their texts and arrays
  // and no longer depend on the stream.
  RowReader(info, stream, limits, allowType).Read(rows);
}

}  // namespace System::Serialization::Nrbf
