/*
 * Reads and writes manifests in two forms, gzipped NRBF records and JSON, driven by each record's
 * RowInfo instead of code per type. Binary input is inflated and then offered to three readers,
 * from the strictest to the most general: WriterLayout, StreamedLayout with the row-stream reader,
 * and BinaryReader over a full object graph. The first two answer false for a layout they do not
 * know, which passes the file on. Rows travel as void pointers that RowInfo creates and locates.
 * Whatever the route, records are returned only after ValidateRecord has passed them.
 */
#include "tarsk/assets/TarskManifestParser.h"

#include <array>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

#include "system/Json.h"

#include "crypto/Gzip.h"
#include "parvelin/base/SafePath.h"
#include "system/Int.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/RecordWriter.h"
#include "tarsk/assets/ManifestCrypter.h"

namespace Tarsk::Downloads {

namespace Nrbf = System::Serialization::Nrbf;
using Nrbf::FieldInfo;
using Nrbf::FieldKind;
using Nrbf::PrimitiveType;
using Nrbf::RowInfo;

namespace {

// Serves as the member name in the binary form, as the key in the JSON form and as the start of
// every place named in a message.
constexpr std::string_view CollectionMember = "m_manifestCollection";
// Part of the bytes WriterLayout compares, so a file with another library text is left to the
// later readers, which do not compare it.
constexpr std::string_view LibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Never returns, which lets value-returning functions such as BinaryReader::Text end with a call
// to it.
[[noreturn]] void Fail(const std::string& what) { throw ManifestFormatError("Manifest: " + what); }

// Index 3 and field m_hash give "m_manifestCollection[3].m_hash".
std::string Place(std::size_t index, std::string_view field) {
  return std::string(CollectionMember) + "[" + std::to_string(index) + "]." + std::string(field);
}

// Every field kind a manifest record uses.
void CheckFieldKinds(const RowInfo& info) {
  for (const auto& field : info.Fields) {
    // The JSON code treats a primitive that is neither Boolean nor UInt32 as a 64-bit integer.
    // Admitting a narrower type here without a branch of its own there would write 8 bytes into a
    // smaller field.
    const bool ok = field.Kind == FieldKind::String || field.Kind == FieldKind::StringArray ||
                    (field.Kind == FieldKind::Primitive &&
                     (field.Primitive == PrimitiveType::Boolean || field.Primitive == PrimitiveType::UInt32 ||
                      field.Primitive == PrimitiveType::Int64));
    if (!ok) Fail("unsupported record member " + std::string(field.Name));
  }
}

// Answers null for a name the record does not have; ReadRecord keeps that null and skips the
// member.
const FieldInfo* FieldNamed(const RowInfo& info, std::string_view name) {
  for (const auto& field : info.Fields)
    if (field.Name == name) return &field;
  return nullptr;
}

// The writer's ids: the root, its library, the record array, then the rows and their values.
constexpr std::int32_t kRootId = 1, kLibraryId = 2, kArrayId = 3, kFirstRowId = 4;

// The default case stands for FieldKind::Primitive alone, because InfoOf has refused other kinds
// before a writer or reader gets the RowInfo.
Nrbf::TypeRef TypeOf(const FieldInfo& field) {
  switch (field.Kind) {
    case FieldKind::String: return {Nrbf::BinaryType::String, PrimitiveType::None, {}, 0};
    case FieldKind::StringArray: return {Nrbf::BinaryType::StringArray, PrimitiveType::None, {}, 0};
    default: return {Nrbf::BinaryType::Primitive, field.Primitive, {}, 0};
  }
}

// The writer's records up to the end of the record array's header. Returns where its length is.
std::size_t WriteHead(Nrbf::RecordWriter& out, const RowInfo& info, std::string_view single, const std::string& arrayType,
                      std::uint32_t count) {
  // WriterLayout runs this same function to get the bytes it expects, so a change to the order or
  // content here changes what both sides agree on, and files written earlier then go to the other
  // readers.
  out.SerializationHeader(kRootId);
  out.BinaryLibrary(kLibraryId, LibraryName);
  // An array of a class is declared as BinaryType::Class with the array's name, such as
  // "TarskBinaryBundleManifest[]"; the array record below names the bare element class.
  const Nrbf::MemberDef collection{CollectionMember, {Nrbf::BinaryType::Class, PrimitiveType::None, arrayType, kLibraryId}};
  out.ClassWithMembersAndTypes(kRootId, single, kLibraryId, std::span<const Nrbf::MemberDef>(&collection, 1));
  // The value of the root's single member, so it must come directly after the class record.
  out.MemberReference(kArrayId);
  // Has to be worked out before the array record is added: with 200 bytes written so far, the
  // count lies in bytes 210 to 213.
  const std::size_t lengthAt = out.Bytes().size() + 10;  // type, id, array kind, rank
  out.BinaryArray(kArrayId, count, {Nrbf::BinaryType::Class, PrimitiveType::None, info.ClassName, kLibraryId});
  return lengthAt;
}

// The first row's record: the class with its members and their types.
void WriteRowClass(Nrbf::RecordWriter& out, const RowInfo& info) {
  // Writes the description only; the caller adds the row's values next. Later rows refer back to
  // kFirstRowId for this description, so it must be written exactly once and first.
  std::vector<Nrbf::MemberDef> members;
  for (const auto& field : info.Fields) members.push_back({field.Name, TypeOf(field)});
  out.ClassWithMembersAndTypes(kFirstRowId, info.ClassName, kLibraryId, members);
}

// ---- binary ----

class BinaryReader {
 public:
  // Keeps references to the RowInfo and the document and a view of the name, so all three must
  // outlive the reader.
  BinaryReader(const RowInfo& info, std::string_view singleName, const Nrbf::Document& doc)
      : m_Info(info), m_Single(singleName), m_Doc(doc) {}

  // The rows pointer is the manifest's vector with its type erased; it is touched only through
  // RowInfo. Rows are appended one by one, so a failure leaves the earlier ones in place, and the
  // exception then discards the manifest.
  void Read(void* rows, const ManifestLimits& limits) {
    const auto& root = m_Doc.Root();
    if (root.Kind != Nrbf::ObjectKind::Class || m_Doc.ClassOf(root).Name != m_Single)
      Fail("the root is not a " + std::string(m_Single));
    // An absent or null collection means a manifest with no records and is not an error.
    const Nrbf::Value* collection = m_Doc.Member(root, CollectionMember);
    if (collection == nullptr || collection->IsNull()) return;
    if (!collection->IsReference()) Fail(std::string(CollectionMember) + " is not an array");
    const auto& array = m_Doc.Target(*collection);
    if (array.Kind != Nrbf::ObjectKind::Array) Fail(std::string(CollectionMember) + " is not an array");
    const auto elements = m_Doc.ValuesOf(array);
    // Compared before Reserve, so the limit also bounds the memory set aside for rows.
    if (elements.size() > limits.MaxRecords) Fail("more than " + std::to_string(limits.MaxRecords) + " records");
    m_Info.Reserve(rows, elements.size());
    std::size_t index = 0;
    for (const auto& element : elements) {
      // A null element is refused here as well, unlike a null text, which is read as empty.
      if (!element.IsReference()) Fail(Place(index, "") + " is not a record");
      ReadRecord(m_Doc.Target(element), m_Info.Append(rows), index);
      ++index;
    }
  }

 private:
  void ReadRecord(const Nrbf::Object& object, void* row, std::size_t index) {
    if (object.Kind != Nrbf::ObjectKind::Class || m_Doc.ClassOf(object).Name != m_Info.ClassName)
      Fail(Place(index, "") + " is not a " + std::string(m_Info.ClassName));
    // Records of one class share its metadata: match member names to fields once per class.
    if (object.Info != m_ClassIndex || m_Fields.empty()) {
      // The test for an empty m_Fields is needed for the first record: its class index may itself
      // be 0, the start value of m_ClassIndex.
      const auto& cls = m_Doc.ClassOf(object);
      m_ClassIndex = object.Info;
      m_Fields.clear();
      // One entry per stored member, in stream order. A member unknown to the record gives null
      // and is passed over; a field the stream lacks keeps its default.
      for (const auto& name : cls.MemberNames) m_Fields.push_back(FieldNamed(m_Info, name));
      m_Fields.push_back(nullptr);  // never empty once matched
    }
    const auto values = m_Doc.ValuesOf(object);
    // The + 1 leaves out the closing null: 8 members make 9 entries, and m runs from 0 to 7. The
    // second bound keeps the index within the values present.
    for (std::size_t m = 0; m + 1 < m_Fields.size() && m < values.size(); ++m) {
      if (const FieldInfo* field = m_Fields[m]) ReadField(*field, values[m], field->Access(row), index);
    }
  }

  std::string Text(const Nrbf::Value& value, std::size_t index, std::string_view name) const {
    // Null and empty text become the same empty string, so the difference is lost when the
    // manifest is written again.
    if (value.IsNull()) return {};
    if (value.IsReference()) {
      const auto& target = m_Doc.Target(value);
      if (target.Kind == Nrbf::ObjectKind::String) return std::string(m_Doc.StringOf(target));
    }
    Fail(Place(index, name) + " is not a text");
  }

  void ReadField(const FieldInfo& field, const Nrbf::Value& value, void* out, std::size_t index) {
    switch (field.Kind) {
      case FieldKind::String: *static_cast<std::string*>(out) = Text(value, index, field.Name); return;
      case FieldKind::Primitive: {
        // The stored type must match exactly: an Int32 value for an Int64 field is refused, not
        // widened.
        if (!value.IsPrimitive() || value.Type() != field.Primitive)
          Fail(Place(index, field.Name) + " is not of type " + std::string(Nrbf::NameOf(field.Primitive)));
        if (field.Primitive == PrimitiveType::Boolean) {
          *static_cast<bool*>(out) = value.AsBoolean();
        } else {
          // Copies only the field's own width, 4 bytes for UInt32 and 8 for Int64. Taking the
          // first bytes of the 64-bit value gives its low part on a little-endian host.
          const std::uint64_t bits = value.Bits();
          std::memcpy(out, &bits, Nrbf::FixedSizeOf(field.Primitive));
        }
        return;
      }
      case FieldKind::StringArray: {
        auto& items = *static_cast<std::vector<std::string>*>(out);
        items.clear();
        if (value.IsNull()) return;
        // Target is asked only for a reference; any other value gives null here and fails in the
        // next test.
        const Nrbf::Object* array = value.IsReference() ? &m_Doc.Target(value) : nullptr;
        if (array == nullptr || array->Kind != Nrbf::ObjectKind::Array)
          Fail(Place(index, field.Name) + " is not an array of texts");
        const auto elements = m_Doc.ValuesOf(*array);
        items.reserve(elements.size());
        // Goes through Text, so null elements turn into empty strings and keep their position.
        for (const auto& element : elements) items.push_back(Text(element, index, field.Name));
        return;
      }
      default: Fail(Place(index, field.Name) + " has an unsupported type");
    }
  }

  // Fixed for the life of the reader; the class index and m_Fields below are a cache that changes
  // as records of another class turn up.
  const RowInfo& m_Info;
  std::string_view m_Single;
  const Nrbf::Document& m_Doc;
  std::uint32_t m_ClassIndex = 0;
  std::vector<const FieldInfo*> m_Fields;  // per member of the class at m_ClassIndex, then a null
};

// ---- streaming ----

// The layout the writer gives: the header, libraries, then the root single manifest with its
// one member referring to the record array, which follows it. The record array and its rows
// then go straight into typed records through the row-stream reader (one pass, no object
// graph), behind a header that names the array as the root. Any other layout is left to the
// graph reader: false, nothing read.
class StreamedLayout {
 public:
  // Takes a writable span because a successful Probe rewrites part of the buffer.
  explicit StreamedLayout(std::span<std::uint8_t> plain) : m_Data(plain) {}

  // The row stream, made in place in `plain` (the root's record is overwritten); `empty` when
  // the collection is null.
  bool Probe(std::string_view single, std::string_view arrayType, std::span<const std::uint8_t>& stream, bool& empty) {
    empty = false;
    std::int32_t rootId = 0;
    // Record type 0 is the stream header; the four skipped bytes are its header id, which is not
    // needed.
    if (!Byte(0) || !I32(rootId) || !Skip(4)) return false;
    std::int32_t major = 0, minor = 0;
    // The version must be 1.0.
    if (!I32(major) || !I32(minor) || major != 1 || minor != 0) return false;
    const std::size_t librariesBegin = m_Pos;
    // Passes over any number of BinaryLibrary records (type 12), also none; their bytes are kept,
    // as the row stream still needs them.
    while (m_Pos < m_Data.size() && m_Data[m_Pos] == 12) {
      std::int32_t id = 0;
      std::string_view name;
      if (!Skip(1) || !I32(id) || !Text(name)) return false;
    }
    const std::size_t librariesEnd = m_Pos;
    std::int32_t objectId = 0, members = 0, library = 0, classLibrary = 0;
    std::string_view name, member, memberType;
    // Type 5 is ClassWithMembersAndTypes. Its id must be the one the header names as root, and its
    // class the expected single manifest.
    if (!Byte(5) || !I32(objectId) || objectId != rootId || !Text(name) || name != single) return false;
    if (!I32(members) || members != 1 || !Text(member) || member != CollectionMember) return false;
    // 4 is BinaryType::Class, followed by the array's type name and library id; the last integer
    // is the library id of the root class.
    if (!Byte(4) || !Text(memberType) || memberType != arrayType || !I32(library) || !I32(classLibrary)) return false;
    // Nothing has been overwritten at this point, and `stream` stays as the caller gave it.
    if (m_Pos < m_Data.size() && m_Data[m_Pos] == 10) {  // ObjectNull
      empty = true;
      return true;
    }
    std::int32_t arrayId = 0, arrayRecordId = 0;
    // A MemberReference (9) must name the very BinaryArray (7) that comes next. These are the last
    // tests: up to here the buffer is untouched, so after false the graph reader can still parse
    // it.
    if (!Byte(9) || !I32(arrayId)) return false;
    const std::size_t arrayBegin = m_Pos;
    if (!Byte(7) || !I32(arrayRecordId) || arrayRecordId != arrayId) return false;

    // [header][libraries][root][array...] becomes [root's room][header][libraries][array...]:
    // the root record is at least as long as the header it gives way to.
    const std::size_t libraries = librariesEnd - librariesBegin;
    // The start equals the length of the root record with its reference. With 80 bytes of
    // libraries and a root of 150, the array begins at 17 + 80 + 150 = 247 and start is 247 - 80 -
    // 17 = 150; the libraries then move from 17 to 167 and end right at 247.
    const std::size_t start = arrayBegin - libraries - 17;
    std::uint8_t* out = m_Data.data() + start;
    // Must come before the header is written, because the header's new place may lie over the old
    // libraries. The two library ranges may overlap as well, hence memmove.
    std::memmove(out + 17, m_Data.data() + librariesBegin, libraries);
    out[0] = 0;
    // The new header names the array as root, so the row reader never meets the root class.
    Put(out + 1, arrayId);
    Put(out + 5, -1);  // header id
    Put(out + 9, 1);
    Put(out + 13, 0);
    // A view into the caller's buffer, valid only as long as that buffer is.
    stream = std::span<const std::uint8_t>(out, m_Data.size() - start);
    return true;
  }

 private:
  // The helpers compare against the bytes left and move only after the test, so m_Pos never passes
  // the end and the subtraction cannot wrap.
  bool Skip(std::size_t n) {
    if (n > m_Data.size() - m_Pos) return false;
    m_Pos += n;
    return true;
  }
  bool Byte(std::uint8_t expected) {
    if (m_Pos >= m_Data.size() || m_Data[m_Pos] != expected) return false;
    ++m_Pos;
    return true;
  }
  bool I32(std::int32_t& value) {
    if (m_Data.size() - m_Pos < 4) return false;
    // Copied as it lies, so the host must share the stream's little-endian order.
    std::memcpy(&value, m_Data.data() + m_Pos, 4);
    m_Pos += 4;
    return true;
  }
  // A length-prefixed text of at most 127 bytes (names of the layout's records).
  bool Text(std::string_view& text) {
    // A set top bit means that the length goes on in the next byte; such a long name makes Probe
    // answer false.
    if (m_Pos >= m_Data.size() || m_Data[m_Pos] >= 0x80) return false;
    const std::size_t length = m_Data[m_Pos++];
    if (length > m_Data.size() - m_Pos) return false;
    text = std::string_view(reinterpret_cast<const char*>(m_Data.data() + m_Pos), length);
    m_Pos += length;
    return true;
  }
  static void Put(std::uint8_t* out, std::int32_t value) { std::memcpy(out, &value, 4); }

  std::span<std::uint8_t> m_Data;
  std::size_t m_Pos = 0;
};

// The writer's exact records, read straight into the rows: ids in the writer's order, texts
// inline where their members are, arrays of texts referred to from their members and written
// after the last row in the order met. Any difference (or a count near a limit) answers false
// and leaves the file to the general readers, which then accept or refuse it (an older layout
// with the arrays inline among them); the rows read so far are the caller's to drop. Each row
// is checked by `check` once its arrays are read.
class WriterLayout {
 public:
  // Only reads the buffer, so after false the same bytes can go to StreamedLayout.
  WriterLayout(const RowInfo& info, std::span<const std::uint8_t> plain) : m_Info(info), m_Data(plain) {}

  bool Read(std::string_view single, const std::string& arrayType, void* rows, std::size_t maxRecords,
            std::size_t maxObjects, void (*check)(const void* row, std::size_t index)) {
    // Builds the expected head with the writer's own code and a count of 0, then puts the file's
    // count into it. A single comparison can then cover every byte of the head.
    Nrbf::RecordWriter head;
    const std::size_t lengthAt = WriteHead(head, m_Info, single, arrayType, 0);
    std::vector<std::uint8_t> expected = head.Take();
    // Also guarantees that the 4 count bytes at lengthAt are present before they are read.
    if (m_Data.size() < expected.size()) return false;
    std::uint32_t count = 0;
    std::memcpy(&count, m_Data.data() + lengthAt, 4);
    std::memcpy(expected.data() + lengthAt, &count, 4);
    if (std::memcmp(expected.data(), m_Data.data(), expected.size()) != 0) return false;
    m_Pos = expected.size();
    // A row takes 5 bytes of reference and 9 of record at least.
    if (count > maxRecords || count > static_cast<std::uint32_t>(INT32_MAX / 2 - kFirstRowId) ||
        count > Left() / 14)
      return false;
    // The cast is exact: the limits above keep count at or below INT32_MAX / 2 - 4.
    const auto n = static_cast<std::int32_t>(count);
    for (std::int32_t i = 0; i < n; ++i)
      if (!Byte(9) || !Id(kFirstRowId + i)) return false;
    Nrbf::RecordWriter rowClass;
    WriteRowClass(rowClass, m_Info);
    const auto& rowClassBytes = rowClass.Bytes();
    // What the general readers count against maxObjects, twice over for a margin.
    m_Budget = maxObjects / 2;
    // Paid in advance for the head and rows: 4 rows cost 3 + 2 * 4 = 11. Texts and arrays are
    // charged as they are met.
    if (!Spend(3 + 2 * std::size_t{count})) return false;
    // With 3 rows taking ids 4 to 6, the first text or array gets id 7.
    m_Next = kFirstRowId + n;
    std::vector<void*> fields(m_Info.Fields.size());
    // Located once on the first row and then added to each row's address, which spares a Locate
    // call per row.
    std::vector<std::ptrdiff_t> offsets(m_Info.Fields.size());  // of each field in a row: the same in every row
    m_Info.Reserve(rows, count);  // so the rows stay in place until their arrays are read
    std::vector<const void*> read;
    read.reserve(count);
    for (std::int32_t i = 0; i < n; ++i) {
      auto* row = static_cast<std::uint8_t*>(m_Info.Append(rows));
      // The address is kept because the row can be checked only after its arrays, which come
      // behind the last row.
      read.push_back(row);
      if (i == 0) {
        // The first row must carry the class description byte for byte; a file with other members
        // or another order is not for this reader.
        if (Left() < rowClassBytes.size() ||
            std::memcmp(rowClassBytes.data(), m_Data.data() + m_Pos, rowClassBytes.size()) != 0)
          return false;
        m_Pos += rowClassBytes.size();
        m_Info.Locate(row, fields.data());
        for (std::size_t f = 0; f < fields.size(); ++f) offsets[f] = static_cast<std::uint8_t*>(fields[f]) - row;
      } else {
        // ClassWithId: the row's id, then the first row's as its metadata.
        const std::int32_t ids[2] = {kFirstRowId + i, kFirstRowId};
        // The 9 bytes are the record type 1 and two ids, which memcmp compares together as they
        // lie in memory.
        if (Left() < 9 || m_Data[m_Pos] != 1 || std::memcmp(m_Data.data() + m_Pos + 1, ids, 8) != 0) return false;
        m_Pos += 9;
        for (std::size_t f = 0; f < fields.size(); ++f) fields[f] = row + offsets[f];
      }
      if (!ReadRow(fields.data())) return false;
    }
    // Same order as the members were met in, which is the order their ids were given out.
    for (const auto& [id, items] : m_Arrays)
      if (!ReadArray(id, *items)) return false;
    // A bad value makes check throw instead of returning false, so such a file is refused at once
    // and no other reader sees it.
    for (std::size_t i = 0; i < read.size(); ++i) check(read[i], i);
    // MessageEnd (11) must be the very last byte; anything after it answers false.
    return Byte(11) && m_Pos == m_Data.size();
  }

 private:
  // Takes the fields in RowInfo order, each with its address in the current row. The order has to
  // match WriteRow, since the values carry no names.
  bool ReadRow(void* const* fields) {
    for (std::size_t f = 0; f < m_Info.Fields.size(); ++f) {
      const FieldInfo& field = m_Info.Fields[f];
      switch (field.Kind) {
        case FieldKind::String: {
          std::string_view text;
          if (!Text(text)) return false;
          // Copies the text, so the row does not depend on the stream buffer afterwards.
          static_cast<std::string*>(fields[f])->assign(text);
          break;
        }
        case FieldKind::StringArray: {
          // A reference to the next id; the array follows the last row. A reference takes 5
          // bytes and its array 9 at least.
          if (!Byte(9) || !Id(m_Next) || Left() < 9) return false;
          auto* items = static_cast<std::vector<std::string>*>(fields[f]);
          items->clear();
          // The array's id is taken now although its records follow later, so the next text in
          // this row gets the id after it. The pointer leads into the row and holds only while the
          // rows do not move.
          m_Arrays.emplace_back(m_Next++, items);
          break;
        }
        default: {
          // CheckFieldKinds leaves widths of 1, 4 and 8 here.
          const std::size_t size = Nrbf::FixedSizeOf(field.Primitive);
          if (Left() < size) return false;
          if (field.Primitive == PrimitiveType::Boolean) *static_cast<bool*>(fields[f]) = m_Data[m_Pos] != 0;
          else std::memcpy(fields[f], m_Data.data() + m_Pos, size);
          m_Pos += size;
        }
      }
    }
    return true;
  }

  bool ReadArray(std::int32_t id, std::vector<std::string>& items) {
    std::uint32_t length = 0;
    // A text takes 6 bytes at least.
    if (!Byte(17) || !Id(id) || !U32(length) || length > Left() / 6 || !Spend(1 + std::size_t{length})) return false;
    // The length was first held against the bytes left, at 6 per text: with 600 bytes remaining,
    // more than 100 texts are refused before any memory is reserved.
    items.reserve(length);
    for (std::uint32_t k = 0; k < length; ++k) {
      std::string_view text;
      // Each text spends from the budget again, so an array of 3 texts costs 4 for itself and 3
      // for its texts.
      if (!Text(text)) return false;
      items.emplace_back(text);
    }
    return true;
  }

  // A BinaryObjectString with the next id, its text in the stream.
  bool Text(std::string_view& text) {
    if (!Spend(1)) return false;
    // The id is used up even if the text turns out bad; that is harmless, as false ends the whole
    // attempt.
    const std::int32_t id = m_Next++;
    // Six bytes are the type, the id and a one-byte length. From 0x80 on the length takes more
    // bytes and is read by the loop below.
    if (Left() >= 6 && m_Data[m_Pos] == 6 && m_Data[m_Pos + 5] < 0x80) {  // the common short text
      std::int32_t read = 0;
      std::memcpy(&read, m_Data.data() + m_Pos + 1, 4);
      const std::size_t length = m_Data[m_Pos + 5];
      if (read != id || length > Left() - 6) return false;
      text = std::string_view(reinterpret_cast<const char*>(m_Data.data() + m_Pos + 6), length);
      m_Pos += 6 + length;
      return true;
    }
    if (!Byte(6) || !Id(id)) return false;
    std::uint32_t length = 0;
    // Seven bits per byte, lowest group first: the bytes AC 02 give 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      if (Left() == 0) return false;
      const std::uint8_t b = m_Data[m_Pos++];
      // The fifth byte may add three bits only, 28 + 3 = 31, which keeps the length within
      // INT32_MAX. The mask also refuses a continuation bit, so the loop reads five bytes at most.
      if (shift == 28 && (b & 0xF8) != 0) return false;
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) return false;
    text = std::string_view(reinterpret_cast<const char*>(m_Data.data() + m_Pos), length);
    m_Pos += length;
    return true;
  }

  // Cannot wrap, because every step forward is tested against the size first.
  std::size_t Left() const { return m_Data.size() - m_Pos; }
  bool Byte(std::uint8_t expected) {
    if (m_Pos >= m_Data.size() || m_Data[m_Pos] != expected) return false;
    ++m_Pos;
    return true;
  }
  bool U32(std::uint32_t& value) {
    if (Left() < 4) return false;
    std::memcpy(&value, m_Data.data() + m_Pos, 4);
    m_Pos += 4;
    // Ids and lengths are signed 32-bit in the format, so a value with the top bit set is refused.
    // That also makes the cast in Id exact.
    return value <= INT32_MAX;
  }
  bool Id(std::int32_t expected) {
    std::uint32_t id = 0;
    return U32(id) && static_cast<std::int32_t>(id) == expected;
  }
  // Compares before subtracting, so the unsigned budget never wraps.
  bool Spend(std::size_t n) {
    if (n > m_Budget) return false;
    m_Budget -= n;
    return true;
  }

  const RowInfo& m_Info;
  std::span<const std::uint8_t> m_Data;
  std::size_t m_Pos = 0;
  std::size_t m_Budget = 0;
  // The id the next text or array must carry; it has to move exactly as BinaryWriter::NextId does.
  std::int32_t m_Next = 0;
  std::vector<std::pair<std::int32_t, std::vector<std::string>*>> m_Arrays;  // read after the rows
};

// Writes the layout .NET's BinaryFormatter gives the object graph: the root, the record array
// (references to the rows), the rows in order with their texts inline, and every array of
// texts as a reference from its member, the arrays themselves after the last row, in the order
// their members were met. Every text is an object of its own.
class BinaryWriter {
 public:
  BinaryWriter(const RowInfo& info, std::string_view singleName) : m_Info(info), m_Single(singleName) {}

  // Use one writer for one call: m_Arrays is not cleared at the end. The rows must stay unchanged
  // until the call returns, because the arrays are kept as pointers and written last.
  std::vector<std::uint8_t> Write(const void* rows, std::size_t count) {
    const auto n = System::CheckedCast<std::int32_t>(count);
    // The same bound WriterLayout puts on the count.
    if (n > INT32_MAX / 2 - kFirstRowId) Fail("too many records to write");
    // Ids 4 to 3 + n belong to the rows and are fixed before any row is written, since the
    // references to them come first.
    m_Next = kFirstRowId + n;
    WriteHead(m_Out, m_Info, m_Single, std::string(m_Info.ClassName) + "[]", static_cast<std::uint32_t>(n));
    // With no rows, this loop and the next do nothing and the file holds just the head and the end
    // mark.
    for (std::int32_t i = 0; i < n; ++i) m_Out.MemberReference(kFirstRowId + i);
    for (std::int32_t i = 0; i < n; ++i) {
      if (i == 0) WriteRowClass(m_Out, m_Info);
      else m_Out.ClassWithId(kFirstRowId + i, kFirstRowId);
      WriteRow(m_Info.At(rows, static_cast<std::size_t>(i)));
    }
    // Array ids were given out during the rows, but their texts get ids only here. One row with
    // three texts and then three arrays uses 5 to 10, and the first array's first text is 11.
    for (const auto& [id, items] : m_Arrays) {
      m_Out.ArraySingleString(id, System::CheckedCast<std::uint32_t>(items->size()));
      for (const auto& item : *items) m_Out.ObjectString(NextId(), item);
    }
    m_Out.MessageEnd();
    return m_Out.Take();
  }

 private:
  std::int32_t NextId() {
    // Stops one short of the largest id, so the increment cannot overflow.
    if (m_Next == INT32_MAX) Fail("too many objects to write");
    return m_Next++;
  }

  void WriteRow(const void* row) {
    void* fields = const_cast<void*>(row);  // Access is only read through here
    for (const auto& field : m_Info.Fields) {
      const void* value = field.Access(fields);
      switch (field.Kind) {
        case FieldKind::String: m_Out.ObjectString(NextId(), *static_cast<const std::string*>(value)); break;
        case FieldKind::StringArray: {
          // Taken before the reference is written, so the reference and the later array record
          // carry the same id.
          const std::int32_t id = NextId();
          m_Out.MemberReference(id);
          m_Arrays.emplace_back(id, static_cast<const std::vector<std::string>*>(value));
          break;
        }
        default: {
          // Zeroed first because a UInt32 fills only 4 of the 8 bytes.
          std::uint64_t bits = 0;
          if (field.Primitive == PrimitiveType::Boolean) bits = *static_cast<const bool*>(value) ? 1 : 0;
          else std::memcpy(&bits, value, Nrbf::FixedSizeOf(field.Primitive));
          m_Out.Primitive(field.Primitive, bits);
        }
      }
    }
  }

  const RowInfo& m_Info;
  std::string_view m_Single;
  Nrbf::RecordWriter m_Out;
  std::int32_t m_Next = 0;
  std::vector<std::pair<std::int32_t, const std::vector<std::string>*>> m_Arrays;  // written after the rows
};

// ---- JSON ----

void ReadJsonRecord(const RowInfo& info, const nlohmann::json& object, void* row, std::size_t index) {
  // Members are looked up by name, so their order in the text does not matter and unknown ones are
  // ignored.
  if (!object.is_object()) Fail(Place(index, "") + " is not an object");
  for (const auto& field : info.Fields) {
    const auto it = object.find(std::string(field.Name));
    // Leaves the field at its default. The later checks still apply, so a bundle without m_hash is
    // refused because the empty text is no hash.
    if (it == object.end() || it->is_null()) continue;
    void* out = field.Access(row);
    const auto& v = *it;
    switch (field.Kind) {
      case FieldKind::String:
        if (!v.is_string()) Fail(Place(index, field.Name) + " is not a text");
        *static_cast<std::string*>(out) = v.get<std::string>();
        break;
      case FieldKind::StringArray: {
        if (!v.is_array()) Fail(Place(index, field.Name) + " is not an array of texts");
        auto& items = *static_cast<std::vector<std::string>*>(out);
        items.clear();
        for (const auto& item : v) {
          if (!item.is_string()) Fail(Place(index, field.Name) + " is not an array of texts");
          items.push_back(item.get<std::string>());
        }
        break;
      }
      default:
        if (field.Primitive == PrimitiveType::Boolean) {
          if (!v.is_boolean()) Fail(Place(index, field.Name) + " is not a boolean");
          *static_cast<bool*>(out) = v.get<bool>();
        } else if (field.Primitive == PrimitiveType::UInt32) {
          // Fractions such as 1.0 are not integers here. The first comparison refuses -1 and the
          // second 4294967296, so the narrowing below loses nothing.
          if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::uint64_t>() > UINT32_MAX)
            Fail(Place(index, field.Name) + " is not an unsigned 32-bit integer");
          *static_cast<std::uint32_t*>(out) = v.get<std::uint32_t>();
        } else {
          // The JSON library keeps non-negative numbers as unsigned, so only those can pass
          // INT64_MAX; 9223372036854775808 is refused. A negative size gets through here and is
          // refused by CheckSize.
          if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX))
            Fail(Place(index, field.Name) + " is not a 64-bit integer");
          *static_cast<std::int64_t*>(out) = v.get<std::int64_t>();
        }
    }
  }
}

nlohmann::json WriteJsonRecord(const RowInfo& info, const void* row) {
  void* fields = const_cast<void*>(row);  // Access is only read through here
  nlohmann::json object = nlohmann::json::object();
  for (const auto& field : info.Fields) {
    const void* value = field.Access(fields);
    // Creates the member and gives a reference to fill. The library sorts object keys, so the text
    // does not follow the field order, which the reader does not need.
    auto& out = object[std::string(field.Name)];
    switch (field.Kind) {
      case FieldKind::String: out = *static_cast<const std::string*>(value); break;
      case FieldKind::StringArray: out = *static_cast<const std::vector<std::string>*>(value); break;
      default:
        if (field.Primitive == PrimitiveType::Boolean) out = *static_cast<const bool*>(value);
        else if (field.Primitive == PrimitiveType::UInt32) out = *static_cast<const std::uint32_t*>(value);
        else out = *static_cast<const std::int64_t*>(value);
    }
  }
  return object;
}

// ---- checks ----

void CheckPath(std::string_view value, std::size_t index, std::string_view field) {
  // Applies the relative path rule to identifiers, names and dependencies; for a dependency the
  // message names the record but not the entry.
  if (!IsSafeManifestPath(value)) Fail(Place(index, field) + " is not a safe relative path");
}
void CheckHashText(std::string_view value, std::size_t index, std::string_view field) {
  // An empty hash passes, as for a sound bank without an awb file. Other texts need not be
  // hexadecimal, only safe as a name.
  if (!value.empty() && !IsSafeManifestName(value)) Fail(Place(index, field) + " is not a safe name");
}
// What Hash128::Parse(text).isValid() answers, by table: 32 hexadecimal digits, not all zero.
bool IsBundleHash(std::string_view text) {
  static constexpr auto kHex = [] {
    std::array<bool, 256> hex{};
    // The index is cast to unsigned char because a plain char may be negative, which would fall
    // outside the table.
    for (char c : std::string_view("0123456789abcdefABCDEF")) hex[static_cast<unsigned char>(c)] = true;
    return hex;
  }();
  if (text.size() != 32) return false;
  bool nonZero = false;
  for (char c : text) {
    if (!kHex[static_cast<unsigned char>(c)]) return false;
    // Remembers any digit other than 0: 31 zeros and a 1 pass, 32 zeros do not.
    nonZero |= c != '0';
  }
  return nonZero;
}
void CheckSize(std::int64_t value, std::size_t index, std::string_view field) {
  // Zero is allowed and is also the default of a size left out.
  if (value < 0) Fail(Place(index, field) + " is negative");
}

template <class Record>
const RowInfo& InfoOf() {
  const RowInfo& info = Nrbf::RowInfoOf<Record>();
  // The static runs the field check once per record type, at first use. If the check throws, the
  // static stays unset and the next call checks again.
  static const bool checked = (CheckFieldKinds(info), true);
  (void)checked;
  return info;
}

template <class Record>
void ValidateAll(const TarskSingleManifest<Record>& manifest) {
  // Ends at the first bad record, since ValidateRecord throws.
  for (std::size_t i = 0; i < manifest.m_manifestCollection.size(); ++i) ValidateRecord(manifest.m_manifestCollection[i], i);
}

}  // namespace

bool IsSafeManifestName(std::string_view text) { return Parvelin::SafePath::IsSafeName(text); }
bool IsSafeManifestPath(std::string_view text) { return Parvelin::SafePath::IsSafeRelativePath(text); }

void ValidateRecord(const TarskBundleManifest& r, std::size_t index) {
  CheckPath(r.m_identifier, index, "m_identifier");
  CheckPath(r.m_name, index, "m_name");
  // Stricter than for sounds and movies: the hash is required and must be a full Hash128 text.
  if (!IsBundleHash(r.m_hash)) Fail(Place(index, "m_hash") + " is not a hash of 32 hexadecimal digits");
  CheckSize(r.m_length, index, "m_length");
  for (const auto& dependency : r.m_dependencies) CheckPath(dependency, index, "m_dependencies");
}

void ValidateRecord(const TarskSoundManifest& r, std::size_t index) {
  CheckPath(r.m_identifier, index, "m_identifier");
  CheckPath(r.m_name, index, "m_name");
  CheckHashText(r.m_hash, index, "m_hash");
  CheckHashText(r.m_acbHash, index, "m_acbHash");
  CheckHashText(r.m_acbPrimaryPartHash, index, "m_acbPrimaryPartHash");
  CheckHashText(r.m_acbSecondaryPartHash, index, "m_acbSecondaryPartHash");
  CheckHashText(r.m_awbHash, index, "m_awbHash");
  CheckHashText(r.m_awbPrimaryPartHash, index, "m_awbPrimaryPartHash");
  CheckHashText(r.m_awbSecondaryPartHash, index, "m_awbSecondaryPartHash");
  CheckSize(r.m_acbSize, index, "m_acbSize");
  CheckSize(r.m_acbPrimaryPartSize, index, "m_acbPrimaryPartSize");
  CheckSize(r.m_acbSecondaryPartSize, index, "m_acbSecondaryPartSize");
  CheckSize(r.m_awbSize, index, "m_awbSize");
  CheckSize(r.m_awbPrimaryPartSize, index, "m_awbPrimaryPartSize");
  CheckSize(r.m_awbSecondaryPartSize, index, "m_awbSecondaryPartSize");
}

void ValidateRecord(const TarskMovieManifest& r, std::size_t index) {
  CheckPath(r.m_identifier, index, "m_identifier");
  CheckPath(r.m_name, index, "m_name");
  CheckHashText(r.m_hash, index, "m_hash");
  CheckHashText(r.m_usmHash, index, "m_usmHash");
  CheckHashText(r.m_usmPrimaryPartHash, index, "m_usmPrimaryPartHash");
  CheckHashText(r.m_usmSecondaryPartHash, index, "m_usmSecondaryPartHash");
  CheckSize(r.m_usmSize, index, "m_usmSize");
  CheckSize(r.m_usmPrimaryPartSize, index, "m_usmPrimaryPartSize");
  CheckSize(r.m_usmSecondaryPartSize, index, "m_usmSecondaryPartSize");
}

// The class name of the root object, written by BinaryWriter and demanded by all three binary
// readers. A new record type needs its own specialisation.
template <>
const char* SingleManifestClassName<TarskBundleManifest>() {
  return "TarskBinaryBundleSingleManifest";
}
template <>
const char* SingleManifestClassName<TarskSoundManifest>() {
  return "TarskBinarySoundSingleManifest";
}
template <>
const char* SingleManifestClassName<TarskMovieManifest>() {
  return "TarskBinaryMovieSingleManifest";
}

template <class Record>
TarskSingleManifest<Record> ParseManifest(ManifestForm form, std::span<const std::uint8_t> bytes,
                                          const ManifestLimits& limits) {
  // JSON is not encrypted, so it skips straight to the plain parse, which applies the size limit
  // itself.
  if (form != ManifestForm::Binary) return ParseConvertedManifest<Record>(form, bytes, limits);
  // Tested before decryption, so the work stays bounded. Padding makes the decrypted bytes shorter
  // than the file, and they pass the same test later.
  if (bytes.size() > limits.MaxFileBytes) Fail("the file is larger than " + std::to_string(limits.MaxFileBytes) + " bytes");
  std::vector<std::uint8_t> plain;
  try {
    plain = ManifestCrypter::Deserialize(bytes);
  } catch (const System::Exception& e) {
    Fail(e.what());
  }
  return ParseConvertedManifest<Record>(form, plain, limits);
}

template <class Record>
TarskSingleManifest<Record> ParseConvertedManifest(ManifestForm form, std::span<const std::uint8_t> bytes,
                                                   const ManifestLimits& limits) {
  if (bytes.size() > limits.MaxFileBytes) Fail("the file is larger than " + std::to_string(limits.MaxFileBytes) + " bytes");
  const RowInfo& info = InfoOf<Record>();
  TarskSingleManifest<Record> manifest;
  try {
    if (form == ManifestForm::Binary) {
      // The file limit covers only the compressed size; this second limit bounds what it may grow
      // to.
      auto plain = Cryptograph::Gzip::Decompress(bytes, limits.MaxInflatedBytes);
      const std::string single = SingleManifestClassName<Record>();
      const std::string arrayType = std::string(info.ClassName) + "[]";
      Nrbf::ReadOptions options;
      // Ties the object limit to the record limit: 1000 records allow 64000 objects unless the
      // reader's own default is lower.
      options.Limits.MaxObjects = std::min(options.Limits.MaxObjects, limits.MaxRecords * 64);
      std::span<const std::uint8_t> stream;
      bool empty = false;
      // Captures nothing, so it converts to the plain function pointer Read takes, and casts the
      // row back to its real type.
      const auto check = [](const void* row, std::size_t index) { ValidateRecord(*static_cast<const Record*>(row), index); };
      if (WriterLayout(info, plain).Read(single, arrayType, &manifest.m_manifestCollection, limits.MaxRecords,
                                         options.Limits.MaxObjects, check)) {
        // Leaves before ValidateAll, which would repeat the checks made through `check`.
        return manifest;  // every record read and checked
      }
      // A failed attempt may have left rows behind; without this they would stand in front of
      // those the next reader appends.
      manifest.m_manifestCollection.clear();
      if (StreamedLayout(plain).Probe(single, arrayType, stream, empty)) {
        // Probe has rewritten the buffer by now, so there is no way back to the graph reader: an
        // error in the rows is final.
        if (!empty) Nrbf::ReadRowStream(info, stream, &manifest.m_manifestCollection, options.Limits);
        // Counted after reading on this route; until then the object limit is the bound.
        if (manifest.m_manifestCollection.size() > limits.MaxRecords)
          Fail("more than " + std::to_string(limits.MaxRecords) + " records");
      } else {
        // Offers the graph reader just the three type names a manifest of this kind uses.
        options.AllowType = [&](std::string_view name) {
          return name == single || name == info.ClassName || name == arrayType;
        };
        const auto doc = Nrbf::ReadDocumentInPlace(plain, options);
        BinaryReader(info, single, doc).Read(&manifest.m_manifestCollection, limits);
      }
    } else {
      const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
      if (!json.is_object()) Fail("the text is not a JSON object");
      const auto it = json.find(std::string(CollectionMember));
      // As in the binary form, a missing or null collection gives an empty manifest.
      if (it != json.end() && !it->is_null()) {
        if (!it->is_array()) Fail(std::string(CollectionMember) + " is not an array");
        if (it->size() > limits.MaxRecords) Fail("more than " + std::to_string(limits.MaxRecords) + " records");
        manifest.m_manifestCollection.reserve(it->size());
        std::size_t index = 0;
        for (const auto& object : *it) ReadJsonRecord(info, object, info.Append(&manifest.m_manifestCollection), index++);
      }
    }
  } catch (const ManifestFormatError&) {
    // Caught ahead of the other handlers so that a message which already starts with "Manifest: "
    // does not get the prefix twice.
    throw;
  } catch (const System::Exception& e) {
    Fail(e.what());
  } catch (const nlohmann::json::exception& e) {
    Fail(std::string("bad JSON: ") + e.what());
  }
  // Serves the JSON, row-stream and graph routes, none of which checks values such as paths and
  // hashes while reading.
  ValidateAll(manifest);
  return manifest;
}

template <class Record>
std::vector<std::uint8_t> WriteManifest(ManifestForm form, const TarskSingleManifest<Record>& manifest) {
  // Runs before any output is made, so a record that the parser's checks would refuse is never
  // written.
  ValidateAll(manifest);
  const RowInfo& info = InfoOf<Record>();
  const auto& rows = manifest.m_manifestCollection;
  if (form == ManifestForm::Binary) {
    const auto stream = BinaryWriter(info, SingleManifestClassName<Record>()).Write(rows.data(), rows.size());
    // The reverse of reading: records, then gzip, then encryption.
    return ManifestCrypter::Serialize(Cryptograph::Gzip::Compress(stream));
  }
  nlohmann::json list = nlohmann::json::array();
  for (const auto& row : rows) list.push_back(WriteJsonRecord(info, &row));
  const nlohmann::json root = {{std::string(CollectionMember), std::move(list)}};
  // Compact text on one line; a string that is not valid UTF-8 makes dump throw.
  const std::string text = root.dump();
  return {text.begin(), text.end()};
}

// The template bodies live in this source file, so every record type must be listed below for
// other sources to link against the three functions.
#define TARSK_MANIFEST_INSTANTIATE(Record)                                                                          \
  template TarskSingleManifest<Record> ParseManifest<Record>(ManifestForm, std::span<const std::uint8_t>,            \
                                                             const ManifestLimits&);                                 \
  template TarskSingleManifest<Record> ParseConvertedManifest<Record>(ManifestForm, std::span<const std::uint8_t>,   \
                                                                      const ManifestLimits&);                        \
  template std::vector<std::uint8_t> WriteManifest<Record>(ManifestForm, const TarskSingleManifest<Record>&);
TARSK_MANIFEST_INSTANTIATE(TarskBundleManifest)
TARSK_MANIFEST_INSTANTIATE(TarskSoundManifest)
TARSK_MANIFEST_INSTANTIATE(TarskMovieManifest)
#undef TARSK_MANIFEST_INSTANTIATE

}  // namespace Tarsk::Downloads
