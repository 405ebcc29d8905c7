// MS-NRBF record reader: builds a Document from one stream, checking every length against
// the bytes left, every type name against the caller's allow-list, and every id.

#include <bit>
#include <string>

#include "system/nrbf/Document.h"
#include "system/nrbf/RecordParser.h"

namespace System::Serialization::Nrbf {

// Fixed copies stream bytes straight into integers, and primitive arrays are kept as raw stream
// bytes, so both need a host that stores the low byte first.
static_assert(std::endian::native == std::endian::little, "the stream layout is little-endian");

// A Single keeps its 32-bit pattern in the low half of m_Bits, so it has to be widened through
// AsSingle; its bits taken as a double would give another number. Integer types are not converted
// here either: their bits are reinterpreted as they stand.
double Value::AsDouble() const noexcept {
  if (m_Type == PrimitiveType::Single) return AsSingle();
  return std::bit_cast<double>(m_Bits);
}

float Value::AsSingle() const noexcept { return std::bit_cast<float>(static_cast<std::uint32_t>(m_Bits)); }

// A linear scan that returns the first match. ReadClassMetadata refuses repeated member names, so
// there is at most one match in a record it filled.
int ClassRecord::IndexOf(std::string_view name) const noexcept {
  for (std::size_t i = 0; i < MemberNames.size(); ++i)
    if (MemberNames[i] == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into Objects and is good only until that vector grows. While records are still
// being read, use it before the next Register.
const Object* Document::Find(std::int32_t id) const noexcept {
  const std::int64_t slot = m_Ids.Find(id);
  return slot < 0 ? nullptr : &Objects[static_cast<std::size_t>(slot)];
}

// Resolve has already looked up the root id, so a Document returned by Read gets past this check.
const Object& Document::Root() const {
  const Object* root = Find(RootId);
  if (root == nullptr) throw SerializationException("The stream has no root object.");
  return *root;
}

// Relies on m_Ref.Index, which Resolve fills in after the last record; until then only the id of a
// reference is usable. An index past the end of Objects makes at() throw std::out_of_range.
const Object& Document::Target(const Value& value) const {
  if (!value.IsReference()) throw SerializationException("The value is not a reference.");
  return Objects.at(value.m_Ref.Index);
}

// The values of an object lie side by side in Values, in the member order of its class: with First
// 40, the member at index 2 is Values[42]. Both an object that is not a class and an unknown name
// give null.
const Value* Document::Member(const Object& object, std::string_view name) const {
  if (object.Kind != ObjectKind::Class) return nullptr;
  const int index = ClassOf(object).IndexOf(name);
  return index < 0 ? nullptr : &Values[object.First + static_cast<std::uint32_t>(index)];
}

// Builds the flat tables of one Document. Each object is an entry in Objects whose Info indexes
// the table for its kind, and whose First and Count, for classes and arrays, mark its run in
// Values. Read moves the result out, so an instance serves for one stream.
class DocumentReader : public detail::RecordParser {
 public:
  // The Document takes `owned` and reads those bytes.
  DocumentReader(std::vector<std::uint8_t> owned, const ReadOptions& options)
      : RecordParser({}, options.Limits, &options.AllowType) {
    // The base is constructed before m_Doc exists, so it starts on an empty range. The bytes go to
    // their final owner first and the cursor is set on them afterwards; the views taken while
    // reading then point into memory the Document holds.
    m_Doc.m_Bytes = std::move(owned);
    Start(m_Doc.m_Bytes);
  }
  DocumentReader(std::span<const std::uint8_t> stream, const ReadOptions& options)
      : RecordParser(stream, options.Limits, &options.AllowType) {
    Start(stream);
  }

  // The header comes first, then records up to MessageEnd. A stream that stops without MessageEnd
  // fails in ReadRecordType, which finds no byte to read.
  Document Read() {
    m_Doc.RootId = ReadHeader();
    for (;;) {
      // Kept so that a refused record is reported at its type byte and not at the byte after it.
      const std::uint8_t* start = m_Pos;
      const RecordType type = ReadRecordType();
      if (type == RecordType::MessageEnd) break;
      switch (type) {
        case RecordType::BinaryLibrary: ReadLibrary(); break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: ReadObjectRecord(type); break;
        default: m_Pos = start; Fail("unexpected " + std::string(NameOf(type)) + " record at the top level");
      }
    }
    // References may name objects that come later in the stream, so they can be resolved only once
    // all records are in.
    Resolve();
    m_Doc.Libraries = std::move(m_Libraries);
    return std::move(m_Doc);
  }

 private:
  // Has to run before the first Register, since it replaces the id index. For a stream of 1000
  // bytes and a MaxObjects above that, the dense limit is 2 * 1000 + 64 = 2064.
  void Start(std::span<const std::uint8_t> stream) {
    Restart(stream);
    m_Doc.m_Ids = IdIndex(DenseIdLimit());
    // Rough shares of a row stream: about one object per 16 bytes and one value per 8.
    m_Doc.Objects.reserve(stream.size() / 16);
    m_Doc.Values.reserve(stream.size() / 8);
  }

  // The slot given to the index is the position the object takes in push_back, so nothing may be
  // added to Objects between the two. The returned index survives later growth of Objects, unlike
  // a pointer or reference.
  std::uint32_t Register(const Object& object) {
    if (object.Id == 0) Fail("object id 0 is not valid");
    Spend(1);
    const auto index = static_cast<std::uint32_t>(m_Doc.Objects.size());
    if (!m_Doc.m_Ids.Insert(object.Id, index)) Fail("object id " + std::to_string(object.Id) + " appears twice");
    m_Doc.Objects.push_back(object);
    return index;
  }

  // Reads the metadata or finds it by id, sets aside the run of values, registers the object and
  // then fills the run, calling itself through ReadValueRecord for nested objects. The guard
  // bounds that recursion.
  std::int32_t ReadClass(RecordType type) {
    DepthGuard depth(*this);
    Object object;
    object.Kind = ObjectKind::Class;
    object.Id = I32();
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = I32();
      const Object* metadata = m_Doc.Find(metadataId);
      if (metadata == nullptr || metadata->Kind != ObjectKind::Class)
        Fail("ClassWithId " + std::to_string(object.Id) + " refers to unknown metadata id " + std::to_string(metadataId));
      // Objects of the same class share one ClassRecord; only its index is copied.
      object.Info = metadata->Info;
    } else {
      ClassRecord record;
      record.MetadataId = object.Id;
      ReadClassMetadata(type, record);
      object.Info = static_cast<std::uint32_t>(m_Doc.Classes.size());
      m_Doc.Classes.push_back(std::move(record));
    }
    const auto count = static_cast<std::uint32_t>(m_Doc.Classes[object.Info].MemberTypes.size());
    // The budget is charged before Values grows, so a refused count allocates nothing here.
    Spend(count);
    object.First = static_cast<std::uint32_t>(m_Doc.Values.size());
    object.Count = count;
    // The whole run is set aside before any member is read, which keeps it contiguous while nested
    // records append their own. With First 10 and three members, the object owns 10 to 12 and a
    // nested class starts at 13.
    m_Doc.Values.resize(m_Doc.Values.size() + count);
    // Registered ahead of its members, so that a ClassWithId nested inside can already name this
    // object as its metadata.
    Register(object);
    const std::uint32_t classIndex = object.Info;
    for (std::uint32_t i = 0; i < count; ++i) {
      // Copied: nested records may grow Classes.
      const BinaryType binary = m_Doc.Classes[classIndex].MemberTypes[i].Binary;
      const PrimitiveType primitive = m_Doc.Classes[classIndex].MemberTypes[i].Primitive;
      Value value;
      if (binary == BinaryType::Primitive) {
        value = Value::Primitive(primitive, PrimitiveBits(primitive, m_Doc.DecimalTexts));
      } else {
        // Stays 0: with inArray false, ReadValueRecord fails on a null run.
        std::uint32_t nulls = 0;
        value = ReadValueRecord(false, nulls);
      }
      // Indexed afresh for each member, because reading a nested record may have reallocated
      // Values.
      m_Doc.Values[object.First + i] = value;
    }
    return object.Id;
  }

  std::int32_t ReadObjectString() {
    Object object;
    object.Kind = ObjectKind::String;
    object.Id = I32();
    object.Info = static_cast<std::uint32_t>(m_Doc.Strings.size());
    m_Doc.Strings.push_back(LengthPrefixedBytes());
    Register(object);
    return object.Id;
  }

  // Elements of fixed size stay in the stream and Raw is a view of them. Char and Decimal vary in
  // length there, so they are converted to equal-sized entries that can be indexed.
  std::int32_t ReadPrimitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType element) {
    PrimitiveArray array;
    array.Element = element;
    array.Length = length;
    const std::size_t size = FixedSizeOf(element);
    if (size > 0) {
      // Dividing the bytes left avoids a product that could overflow: with 100 bytes left and
      // 8-byte elements, at most 12 fit.
      if (length > Left() / size) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
      // The elements start wherever the record happens to put them, so Raw may be unaligned for
      // the element type.
      array.Raw = std::span<const std::uint8_t>(m_Pos, static_cast<std::size_t>(length) * size);
      m_Pos += array.Raw.size();
    } else if (element == PrimitiveType::Char || element == PrimitiveType::Decimal) {
      // A Char or Decimal takes at least one byte, so this bounds the buffer before it is
      // allocated.
      if (length > Left()) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
      // Two bytes hold a UTF-16 unit, four hold an index into DecimalTexts: three Chars need 6
      // bytes, three Decimals 12. Raw will point into this buffer, which must therefore live as
      // long as the array.
      auto& converted =
          m_Doc.m_Converted.emplace_back(static_cast<std::size_t>(length) * (element == PrimitiveType::Char ? 2 : 4));
      for (std::uint32_t i = 0; i < length; ++i) {
        if (element == PrimitiveType::Char) {
          const std::uint16_t unit = Char();
          std::memcpy(converted.data() + 2 * i, &unit, 2);
        } else {
          const auto index = static_cast<std::uint32_t>(PrimitiveBits(PrimitiveType::Decimal, m_Doc.DecimalTexts));
          std::memcpy(converted.data() + 4 * i, &index, 4);
        }
      }
      array.Raw = converted;
    } else {
      Fail("arrays of " + std::string(NameOf(element)) + " are not valid");
    }
    Object object;
    object.Kind = ObjectKind::PrimitiveArray;
    object.Id = id;
    object.Info = static_cast<std::uint32_t>(m_Doc.PrimitiveArrays.size());
    m_Doc.PrimitiveArrays.push_back(array);
    Register(object);
    return id;
  }

  // Collects the elements in a local vector, since nested records append to Values in the meantime
  // and would split the run. First and Count are set only when the run is complete.
  std::int32_t ReadReferenceArray(std::int32_t id, std::uint32_t length, MemberTypeInfo element) {
    DepthGuard depth(*this);
    Spend(length);
    Object object;
    object.Kind = ObjectKind::Array;
    object.Id = id;
    object.Info = static_cast<std::uint32_t>(m_Doc.ArrayTypes.size());
    m_Doc.ArrayTypes.push_back(std::move(element));
    const std::uint32_t index = Register(object);
    std::vector<Value> elements;
    // A null run covers many elements in a few bytes, so length may rightly exceed the bytes left.
    // Reserving the smaller of the two keeps a large length from claiming memory up front.
    elements.reserve(std::min<std::size_t>(length, Left()));
    while (elements.size() < length) {
      std::uint32_t nulls = 0;
      Value value = ReadValueRecord(true, nulls);
      if (nulls > 0) {
        // Compared with what remains, not with the sum: in an array of 10 with 7 elements read, a
        // run of 4 exceeds the 3 open places and fails.
        if (nulls > length - elements.size())
          Fail("a run of " + std::to_string(nulls) + " nulls overruns array " + std::to_string(id));
        elements.resize(elements.size() + nulls);
      } else {
        elements.push_back(value);
      }
    }
    // Looked up again by index, because nested records may have reallocated Objects since
    // Register.
    auto& stored = m_Doc.Objects[index];
    stored.First = static_cast<std::uint32_t>(m_Doc.Values.size());
    stored.Count = length;
    m_Doc.Values.insert(m_Doc.Values.end(), elements.begin(), elements.end());
    return id;
  }

  std::int32_t ReadArray(RecordType type) {
    const std::int32_t id = I32();
    if (type == RecordType::BinaryArray) {
      std::uint32_t length = 0;
      MemberTypeInfo element;
      ReadBinaryArrayShape(length, element);
      if (element.Binary == BinaryType::Primitive) return ReadPrimitiveArray(id, length, element.Primitive);
      return ReadReferenceArray(id, length, std::move(element));
    }
    // No bound by bytes left at this point, as null runs can fill an array of objects or strings;
    // ReadPrimitiveArray makes its own check.
    const std::uint32_t length = Count("array length", 0);
    MemberTypeInfo element;
    switch (type) {
      case RecordType::ArraySinglePrimitive: return ReadPrimitiveArray(id, length, ReadPrimitiveType());
      case RecordType::ArraySingleString: element.Binary = BinaryType::String; break;
      default: element.Binary = BinaryType::Object; break;
    }
    return ReadReferenceArray(id, length, std::move(element));
  }

  // A record that stands for an object; returns its id.
  std::int32_t ReadObjectRecord(RecordType type) {
    // Callers pass only types that define an object, which is why the default can go to ReadClass.
    switch (type) {
      case RecordType::BinaryObjectString: return ReadObjectString();
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ReadArray(type);
      default: return ReadClass(type);
    }
  }

  // The record of one member value or array element, after any BinaryLibrary records. Null
  // runs are allowed in arrays only; their length goes to `nulls`.
  Value ReadValueRecord(bool inArray, std::uint32_t& nulls) {
    for (;;) {
      const std::uint8_t* start = m_Pos;
      const RecordType type = ReadRecordType();
      switch (type) {
        // Goes round the outer loop: a library record is not a value, so the value is still to
        // come.
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull: return Value::Null();
        // The id is taken unchecked, since its object may follow later; Resolve looks it up.
        case RecordType::MemberReference: return Value::Reference(I32());
        case RecordType::MemberPrimitiveTyped: {
          const PrimitiveType primitive = ReadBoxedPrimitiveType();
          return Value::Primitive(primitive, PrimitiveBits(primitive, m_Doc.DecimalTexts));
        }
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
          if (!inArray) {
            m_Pos = start;
            Fail("a null run stands outside an array");
          }
          nulls = ReadNullRun(type);
          return Value::Null();
        case RecordType::SerializedStreamHeader:
        case RecordType::MessageEnd:
          m_Pos = start;
          Fail("unexpected " + std::string(NameOf(type)) + " record where a value belongs");
        // An object written in place of a value is stored as its own entry and stands here as a
        // reference, just like a MemberReference to it.
        default: return Value::Reference(ReadObjectRecord(type));
      }
    }
  }

  // ---- after the last record ----

  void Resolve() {
    auto& doc = m_Doc;
    for (auto& value : doc.Values) {
      if (!value.IsReference()) continue;
      const Object* target = doc.Find(value.m_Ref.Id);
      if (target == nullptr) FailGraph("reference to id " + std::to_string(value.m_Ref.Id) + ", which no record defines");
      // The distance from the start of Objects is the index. Objects no longer grows at this
      // stage, so the index is final.
      value.m_Ref.Index = static_cast<std::uint32_t>(target - doc.Objects.data());
    }
    if (doc.Find(doc.RootId) == nullptr) FailGraph("the root id " + std::to_string(doc.RootId) + " names no object");
    // Needs the indexes set by the loop above.
    CheckAcyclic();
  }

  // Depth-first walk of every reference: a reference back into the current path is a
  // cycle; a path longer than the depth limit is too deep.
  void CheckAcyclic() {
    auto& doc = m_Doc;
    enum : std::uint8_t { White, Grey, Black };
    // White is not visited, Grey is on the current path, Black is finished. With A to B and B back
    // to A, A is still Grey when B reaches it, which is a cycle. If B and C both refer to D, D is
    // Black the second time and is merely skipped.
    std::vector<std::uint8_t> colour(doc.Objects.size(), White);
    struct Frame {
      std::uint32_t Object;
      std::uint32_t Next;
    };
    // An explicit stack takes the place of recursion, so long reference chains use heap memory and
    // not the call stack.
    std::vector<Frame> path;
    for (std::uint32_t start = 0; start < doc.Objects.size(); ++start) {
      if (colour[start] != White) continue;
      colour[start] = Grey;
      path.push_back({start, 0});
      while (!path.empty()) {
        // This reference dies when push_back below grows the path; the loop fetches it anew on
        // each round.
        Frame& frame = path.back();
        const Object& object = doc.Objects[frame.Object];
        const bool hasValues = object.Kind == ObjectKind::Class || object.Kind == ObjectKind::Array;
        if (!hasValues || frame.Next >= object.Count) {
          colour[frame.Object] = Black;
          path.pop_back();
          continue;
        }
        // Next advances before the value is examined, so the walk resumes at the following value
        // when it returns to this object.
        const Value& value = doc.Values[object.First + frame.Next++];
        if (!value.IsReference()) continue;
        const std::uint32_t target = value.m_Ref.Index;
        const ObjectKind kind = doc.Objects[target].Kind;
        if (kind == ObjectKind::String || kind == ObjectKind::PrimitiveArray) continue;  // leaves
        if (colour[target] == Grey) FailGraph("a cycle of references through id " + std::to_string(doc.Objects[target].Id));
        if (colour[target] == Black) continue;
        if (path.size() >= m_Limits.MaxDepth)
          FailGraph("references nest deeper than " + std::to_string(m_Limits.MaxDepth));
        colour[target] = Grey;
        path.push_back({target, 0});
      }
    }
  }

  Document m_Doc;
};

// The Document keeps views into `stream`, among them Decimal texts and raw arrays, so the caller
// has to keep those bytes alive and unchanged as long as the Document is used.
Document ReadDocumentInPlace(std::span<const std::uint8_t> stream, const ReadOptions& options) {
  return DocumentReader(stream, options).Read();
}

// Copies the stream into the Document, so the caller's bytes may go once this returns.
Document ReadDocument(std::span<const std::uint8_t> stream, const ReadOptions& options) {
  return DocumentReader(std::vector<std::uint8_t>(stream.begin(), stream.end()), options).Read();
}

}  // namespace System::Serialization::Nrbf
