/*
 * Converts tables to and from an NRBF stream, guided by RowInfo field descriptions instead of code
 * for each row type. Writer queues members, and Finish assigns object ids and emits the records in
 * one pass over the queue per stage. Reader parses and checks the whole stream in its constructor
 * and keeps the document; Text and ReadList then look members up by name and copy values out.
 * Field values pass through untyped pointers, so a RowInfo must match the rows it is used with.
 */
#include "parvelin/base/NrbfTable.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "system/Exceptions.h"
#include "system/Int.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/RecordWriter.h"

namespace Parvelin::NrbfTable {

namespace Nrbf = System::Serialization::Nrbf;
using Nrbf::FieldInfo;
using Nrbf::FieldKind;
using Nrbf::PrimitiveType;

namespace {

constexpr std::string_view kLibraryName = "Parvelin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Ids 1 and 2 are fixed; Finish numbers the other objects from 3.
constexpr std::int32_t kRootId = 1, kLibraryId = 2;

[[noreturn]] void Fail(const std::string& what) { throw System::SerializationException(what); }

// A primitive needs a nonzero fixed size because both directions copy it as that many bytes
// through a 64-bit integer.
bool IsSupported(const FieldInfo& field) {
  return field.Kind == FieldKind::String || field.Kind == FieldKind::StringArray ||
         (field.Kind == FieldKind::Primitive && Nrbf::FixedSizeOf(field.Primitive) != 0);
}

// Runs before any row is written or read, so later code can treat whatever is not a text or text
// array as a fixed-size primitive.
void CheckRowClass(const RowInfo& info) {
  for (const auto& field : info.Fields)
    if (!IsSupported(field)) Fail(std::string(info.ClassName) + "." + std::string(field.Name) + " has an unsupported type");
}

// "Test.Item" becomes "Test.Item[]". Writer names a list's type this way and Reader allows the
// same name, so the two must stay in step.
std::string ArrayName(std::string_view className) { return std::string(className) + "[]"; }

}  // namespace

// ---- writing ----

Writer::Writer(std::string className) : m_ClassName(std::move(className)) {}
Writer::~Writer() = default;

// The null Info is what marks a text member; Finish branches on it.
void Writer::Text(std::string name, std::string value) { m_Members.push_back({std::move(name), std::move(value), nullptr, nullptr, 0}); }

// Only the pointers and the count are kept, so the rows must stay in place until Finish has run.
void Writer::AddList(std::string name, const RowInfo& info, const void* rows, std::size_t count) {
  CheckRowClass(info);
  m_Members.push_back({std::move(name), {}, &info, rows, count});
}

// Ids follow a strict plan. With one text, a list of three rows and an empty list, the text takes
// 3 and the arrays 4 and 5. The rows reserve 6 to 8, and their strings and text arrays draw from 9
// on. Numbering restarts with each call.
std::vector<std::uint8_t> Writer::Finish() const {
  Nrbf::RecordWriter out;
  std::int32_t next = kLibraryId + 1;
  auto take = [&next] {
    // Stops one short of the largest id so the increment cannot overflow.
    if (next == INT32_MAX) Fail("too many objects to write");
    return next++;
  };
  out.SerializationHeader(kRootId);
  out.BinaryLibrary(kLibraryId, kLibraryName);
  std::vector<std::string> arrayNames;
  std::vector<Nrbf::MemberDef> members;
  // With the space reserved, adding a name never moves the earlier ones, so a view of them held in
  // `members` stays valid.
  arrayNames.reserve(m_Members.size());
  for (const auto& m : m_Members) {
    if (m.Info == nullptr) {
      members.push_back({m.Name, {Nrbf::BinaryType::String, PrimitiveType::None, {}, 0}});
    } else {
      arrayNames.push_back(ArrayName(m.Info->ClassName));
      members.push_back({m.Name, {Nrbf::BinaryType::Class, PrimitiveType::None, arrayNames.back(), kLibraryId}});
    }
  }
  // The root's values must follow in the order of `members`, because the records that come next
  // carry no names.
  out.ClassWithMembersAndTypes(kRootId, m_ClassName, kLibraryId, members);
  std::vector<std::int32_t> arrayIds;
  for (const auto& m : m_Members) {
    if (m.Info == nullptr) {
      out.ObjectString(take(), m.Value);
    } else {
      arrayIds.push_back(take());
      // Only a reference goes into the root; the array record follows later under this id.
      out.MemberReference(arrayIds.back());
    }
  }
  // The first row of a class carries its member names and types, and later rows only cite that
  // row's id. The map spans all lists, so a second list of the same class cites the first list's
  // row.
  std::map<std::string_view, std::int32_t> metadata;  // row class -> id of its first record
  std::vector<std::pair<std::int32_t, const std::vector<std::string>*>> textArrays;
  std::size_t list = 0;
  for (const auto& m : m_Members) {
    if (m.Info == nullptr) continue;
    const auto count = System::CheckedCast<std::int32_t>(m.Count);
    // Keeps next + count within INT32_MAX / 2, so the addition below cannot overflow and ids
    // remain for the strings and arrays inside the rows.
    if (count > INT32_MAX / 2 - next) Fail("too many rows to write");
    const std::int32_t firstRow = next;
    // The rows' ids are reserved as one block, since the array refers to them before their records
    // are written.
    next += count;
    // `list` advances only for list members, matching the order in which arrayIds was filled.
    out.BinaryArray(arrayIds[list++], static_cast<std::uint32_t>(count),
                    {Nrbf::BinaryType::Class, PrimitiveType::None, m.Info->ClassName, kLibraryId});
    for (std::int32_t i = 0; i < count; ++i) out.MemberReference(firstRow + i);
    std::vector<Nrbf::MemberDef> fields;
    for (const auto& field : m.Info->Fields) {
      const Nrbf::TypeRef type = field.Kind == FieldKind::String        ? Nrbf::TypeRef{Nrbf::BinaryType::String, PrimitiveType::None, {}, 0}
                                 : field.Kind == FieldKind::StringArray ? Nrbf::TypeRef{Nrbf::BinaryType::StringArray, PrimitiveType::None, {}, 0}
                                                                        : Nrbf::TypeRef{Nrbf::BinaryType::Primitive, field.Primitive, {}, 0};
      fields.push_back({field.Name, type});
    }
    for (std::int32_t i = 0; i < count; ++i) {
      const auto known = metadata.find(m.Info->ClassName);
      if (known == metadata.end()) {
        out.ClassWithMembersAndTypes(firstRow + i, m.Info->ClassName, kLibraryId, fields);
        metadata.emplace(m.Info->ClassName, firstRow + i);
      } else {
        out.ClassWithId(firstRow + i, known->second);
      }
      void* row = const_cast<void*>(m.Info->At(m.Rows, static_cast<std::size_t>(i)));  // read only
      // Values go out in the order of `fields`, which is the order the class record declared.
      for (const auto& field : m.Info->Fields) {
        const void* value = field.Access(row);
        if (field.Kind == FieldKind::String) {
          out.ObjectString(take(), *static_cast<const std::string*>(value));
        } else if (field.Kind == FieldKind::StringArray) {
          // A text array is only referenced here; its id and address wait in textArrays until all
          // rows are out.
          textArrays.emplace_back(take(), static_cast<const std::vector<std::string>*>(value));
          out.MemberReference(textArrays.back().first);
        } else {
          std::uint64_t bits = 0;
          // A bool is written as exactly 0 or 1. Other types fill the first bytes of a zeroed
          // integer, so on a little-endian machine a uint32 of 0xffffffff gives
          // 0x00000000ffffffff.
          if (field.Primitive == PrimitiveType::Boolean) bits = *static_cast<const bool*>(value) ? 1 : 0;
          else std::memcpy(&bits, value, Nrbf::FixedSizeOf(field.Primitive));
          out.Primitive(field.Primitive, bits);
        }
      }
    }
  }
  for (const auto& [id, items] : textArrays) {
    out.ArraySingleString(id, System::CheckedCast<std::uint32_t>(items->size()));
    for (const auto& item : *items) out.ObjectString(take(), item);
  }
  out.MessageEnd();
  return out.Take();
}

// ---- reading ----

struct Reader::State {
  Nrbf::Document Doc;
  std::string ClassName;
  // Kept for MaxRows, which ReadList checks for each list.
  Limits Bounds;
};

Reader::Reader(std::span<const std::uint8_t> bytes, std::string className, std::vector<const RowInfo*> rowClasses,
               Limits limits)
    : m_State(std::make_unique<State>()) {
  // Comes before parsing, so an oversized stream costs no work.
  if (bytes.size() > limits.MaxBytes) Fail("the table is larger than " + std::to_string(limits.MaxBytes) + " bytes");
  std::vector<std::string> allowed{className};
  for (const auto* info : rowClasses) {
    CheckRowClass(*info);
    allowed.emplace_back(info->ClassName);
    allowed.push_back(ArrayName(info->ClassName));
  }
  Nrbf::ReadOptions options;
  const std::size_t perRow = 64;
  // Allows 64 objects per row, but never more than the parser's own default. A MaxRows of 10 gives
  // at most 640, and a MaxRows of 0 still counts as one row so the root can be read.
  options.Limits.MaxObjects = std::min(options.Limits.MaxObjects, std::max<std::size_t>(limits.MaxRows, 1) * perRow);
  // Names must match exactly. Capturing `allowed` by reference works because ReadDocument is
  // called while it is still alive.
  options.AllowType = [&allowed](std::string_view name) { return std::find(allowed.begin(), allowed.end(), name) != allowed.end(); };
  m_State->Doc = Nrbf::ReadDocument(bytes, options);
  // The name is moved only after `allowed` has its copy; from here on m_State->ClassName is the
  // one to use.
  m_State->ClassName = std::move(className);
  m_State->Bounds = limits;
  const auto& root = m_State->Doc.Root();
  if (root.Kind != Nrbf::ObjectKind::Class || m_State->Doc.ClassOf(root).Name != m_State->ClassName)
    Fail("the root is not a " + m_State->ClassName);
}

// Defined here because destroying the unique_ptr needs the complete State.
Reader::~Reader() = default;

namespace {

// Null reads as an empty text. Anything but a reference to a string object fails, with `place`
// naming the spot.
std::string TextOf(const Nrbf::Document& doc, const Nrbf::Value& value, const std::string& place) {
  if (value.IsNull()) return {};
  if (value.IsReference()) {
    const auto& target = doc.Target(value);
    if (target.Kind == Nrbf::ObjectKind::String) return std::string(doc.StringOf(target));
  }
  Fail(place + " is not a text");
}

// `out` must point to the C++ type that field.Kind and field.Primitive describe, as the casts are
// unchecked.
void ReadField(const Nrbf::Document& doc, const FieldInfo& field, const Nrbf::Value& value, void* out, const std::string& place) {
  switch (field.Kind) {
    case FieldKind::String: *static_cast<std::string*>(out) = TextOf(doc, value, place); return;
    case FieldKind::StringArray: {
      auto& items = *static_cast<std::vector<std::string>*>(out);
      items.clear();
      if (value.IsNull()) return;
      const Nrbf::Object* array = value.IsReference() ? &doc.Target(value) : nullptr;
      if (array == nullptr || array->Kind != Nrbf::ObjectKind::Array) Fail(place + " is not an array of texts");
      const auto elements = doc.ValuesOf(*array);
      items.reserve(elements.size());
      for (const auto& element : elements) items.push_back(TextOf(doc, element, place));
      return;
    }
    default: {
      // The stored type must be the declared one; an Int32 is not widened into an Int64 field.
      if (!value.IsPrimitive() || value.Type() != field.Primitive)
        Fail(place + " is not of type " + std::string(Nrbf::NameOf(field.Primitive)));
      if (field.Primitive == PrimitiveType::Boolean) {
        *static_cast<bool*>(out) = value.AsBoolean();
      } else {
        const std::uint64_t bits = value.Bits();
        // Mirrors the copy in Writer::Finish, taking the same first bytes of the integer.
        std::memcpy(out, &bits, Nrbf::FixedSizeOf(field.Primitive));
      }
    }
  }
}

}  // namespace

std::string Reader::Text(std::string_view name) const {
  const auto& doc = m_State->Doc;
  const Nrbf::Value* value = doc.Member(doc.Root(), name);
  return value == nullptr ? std::string() : TextOf(doc, *value, std::string(name));
}

// May throw after some rows are appended; List then drops its local vector, so callers never get
// part of a list.
void Reader::ReadList(std::string_view name, const RowInfo& info, void* rows) const {
  const auto& doc = m_State->Doc;
  const Nrbf::Value* value = doc.Member(doc.Root(), name);
  if (value == nullptr || value->IsNull()) return;
  const std::string member(name);
  if (!value->IsReference() || doc.Target(*value).Kind != Nrbf::ObjectKind::Array) Fail(member + " is not a list");
  const auto elements = doc.ValuesOf(doc.Target(*value));
  // Checked before Reserve, so a stream cannot make it allocate for more rows than allowed.
  if (elements.size() > m_State->Bounds.MaxRows)
    Fail(member + " has more than " + std::to_string(m_State->Bounds.MaxRows) + " rows");
  info.Reserve(rows, elements.size());
  std::uint32_t matchedClass = UINT32_MAX;
  std::vector<const FieldInfo*> fields;  // per member of the class at matchedClass
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const std::string place = member + "[" + std::to_string(i) + "]";
    if (!elements[i].IsReference()) Fail(place + " is not a row");
    const auto& object = doc.Target(elements[i]);
    if (object.Kind != Nrbf::ObjectKind::Class || doc.ClassOf(object).Name != info.ClassName)
      Fail(place + " is not a " + std::string(info.ClassName));
    // The name lookup is redone only when the class record changes from one row to the next, not
    // for every row.
    if (object.Info != matchedClass) {
      matchedClass = object.Info;
      fields.clear();
      for (const auto& stored : doc.ClassOf(object).MemberNames) {
        // Members are matched by name, so their stored order may differ from the declared one. A
        // stored member the row lacks gets nullptr and is skipped; a field the stream lacks keeps
        // what Append gave it.
        const auto it = std::find_if(info.Fields.begin(), info.Fields.end(), [&](const FieldInfo& f) { return f.Name == stored; });
        fields.push_back(it == info.Fields.end() ? nullptr : &*it);
      }
    }
    void* row = info.Append(rows);
    const auto values = doc.ValuesOf(object);
    for (std::size_t m = 0; m < fields.size() && m < values.size(); ++m)
      if (fields[m] != nullptr) ReadField(doc, *fields[m], values[m], fields[m]->Access(row), place + "." + std::string(fields[m]->Name));
  }
}

}  // namespace Parvelin::NrbfTable
