// MS-NRBF record reader: builds a Document from one stream, checking every length against
// the bytes left, every type name against the caller's allow-list, and every id.

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "system/Exceptions.h"
#include "system/nrbf/Document.h"

namespace System::Serialization::Nrbf {

static_assert(std::endian::native == std::endian::little, "the stream layout is little-endian");

double Value::AsDouble() const noexcept {
  if (m_Type == PrimitiveType::Single) return AsSingle();
  return std::bit_cast<double>(m_Bits);
}

float Value::AsSingle() const noexcept { return std::bit_cast<float>(static_cast<std::uint32_t>(m_Bits)); }

int ClassRecord::IndexOf(std::string_view name) const noexcept {
  for (std::size_t i = 0; i < MemberNames.size(); ++i)
    if (MemberNames[i] == name) return static_cast<int>(i);
  return -1;
}

const Object* Document::Find(std::int32_t id) const noexcept {
  std::uint32_t slot = 0;
  if (id > 0 && static_cast<std::size_t>(id) < m_PositiveIds.size()) {
    slot = m_PositiveIds[static_cast<std::size_t>(id)];
  } else if (id < 0 && -static_cast<std::int64_t>(id) < static_cast<std::int64_t>(m_NegativeIds.size())) {
    slot = m_NegativeIds[static_cast<std::size_t>(-static_cast<std::int64_t>(id))];
  } else if (auto it = m_SparseIds.find(id); it != m_SparseIds.end()) {
    slot = it->second + 1;
  }
  return slot == 0 ? nullptr : &Objects[slot - 1];
}

const Object& Document::Root() const {
  const Object* root = Find(RootId);
  if (root == nullptr) throw SerializationException("The stream has no root object.");
  return *root;
}

const Object& Document::Target(const Value& value) const {
  if (!value.IsReference()) throw SerializationException("The value is not a reference.");
  return Objects.at(value.m_Ref.Index);
}

const Value* Document::Member(const Object& object, std::string_view name) const {
  if (object.Kind != ObjectKind::Class) return nullptr;
  const int index = ClassOf(object).IndexOf(name);
  return index < 0 ? nullptr : &Values[object.First + static_cast<std::uint32_t>(index)];
}

class DocumentReader {
 public:
  DocumentReader(std::span<const std::uint8_t> stream, const ReadOptions& options)
      : m_Begin(stream.data()), m_Pos(stream.data()), m_End(stream.data() + stream.size()), m_Options(options) {
    m_DenseLimit = std::min(stream.size() * 2, options.Limits.MaxObjects * 2) + 64;
  }

  Document Read() {
    if (ReadRecordType() != RecordType::SerializedStreamHeader) Fail("the stream does not begin with a SerializedStreamHeader");
    m_Doc.RootId = I32();
    I32();  // header id
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0)
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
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
    Resolve();
    return std::move(m_Doc);
  }

 private:
  // ---- errors and primitive reads ----

  [[noreturn]] void Fail(const std::string& detail) const {
    throw SerializationException("Invalid MS-NRBF stream at offset " + std::to_string(m_Pos - m_Begin) + ": " + detail + ".");
  }

  std::size_t Left() const noexcept { return static_cast<std::size_t>(m_End - m_Pos); }

  void Need(std::size_t n) const {
    if (n > Left()) Fail("the stream ends unexpectedly (" + std::to_string(n) + " bytes needed, " + std::to_string(Left()) + " left)");
  }

  std::uint8_t U8() {
    Need(1);
    return *m_Pos++;
  }

  template <class T>
  T Fixed() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, m_Pos, sizeof(T));
    m_Pos += sizeof(T);
    return value;
  }

  std::int32_t I32() { return Fixed<std::int32_t>(); }

  // A count or length: not negative and, at `bytesEach` bytes per item, within the bytes left.
  std::uint32_t Count(const char* what, std::size_t bytesEach) {
    const std::int32_t n = I32();
    if (n < 0) Fail(std::string("negative ") + what + " " + std::to_string(n));
    if (bytesEach > 0 && static_cast<std::size_t>(n) > Left() / bytesEach)
      Fail(std::string(what) + " " + std::to_string(n) + " exceeds the bytes left (" + std::to_string(Left()) + ")");
    return static_cast<std::uint32_t>(n);
  }

  std::string_view LengthPrefixedBytes() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = U8();
      if (shift == 28 && (b & 0xF8) != 0) Fail("a string length is not a valid 7-bit encoded 32-bit number");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    Need(length);
    std::string_view text(reinterpret_cast<const char*>(m_Pos), length);
    m_Pos += length;
    return text;
  }

  std::string String() { return std::string(LengthPrefixedBytes()); }

  RecordType ReadRecordType() {
    const std::uint8_t b = U8();
    if (b > static_cast<std::uint8_t>(RecordType::ArraySingleString)) {
      --m_Pos;
      Fail("unknown record type " + std::to_string(b));
    }
    return static_cast<RecordType>(b);
  }

  PrimitiveType ReadPrimitiveType() {
    const std::uint8_t b = U8();
    const auto type = static_cast<PrimitiveType>(b);
    if (b == 0 || b == 4 || b > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
      --m_Pos;
      Fail("invalid primitive type " + std::to_string(b));
    }
    return type;
  }

  BinaryType ReadBinaryType() {
    const std::uint8_t b = U8();
    if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      --m_Pos;
      Fail("invalid binary type " + std::to_string(b));
    }
    return static_cast<BinaryType>(b);
  }

  // One UTF-8 encoded UTF-16 unit.
  std::uint16_t Char() {
    const std::uint8_t lead = U8();
    if (lead < 0x80) return lead;
    int extra = 0;
    std::uint32_t unit = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      unit = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      unit = lead & 0x0F;
    } else {
      --m_Pos;
      Fail("invalid UTF-8 lead byte of a Char");
    }
    for (int i = 0; i < extra; ++i) {
      const std::uint8_t b = U8();
      if ((b & 0xC0) != 0x80) Fail("invalid UTF-8 continuation byte of a Char");
      unit = (unit << 6) | (b & 0x3F);
    }
    return static_cast<std::uint16_t>(unit);
  }

  std::uint64_t PrimitiveBits(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return U8() != 0 ? 1 : 0;
      case PrimitiveType::Byte: return U8();
      case PrimitiveType::SByte: return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(U8())));
      case PrimitiveType::Char: return Char();
      case PrimitiveType::Int16: return static_cast<std::uint64_t>(static_cast<std::int64_t>(Fixed<std::int16_t>()));
      case PrimitiveType::UInt16: return Fixed<std::uint16_t>();
      case PrimitiveType::Int32: return static_cast<std::uint64_t>(static_cast<std::int64_t>(Fixed<std::int32_t>()));
      case PrimitiveType::UInt32: return Fixed<std::uint32_t>();
      case PrimitiveType::Single: return Fixed<std::uint32_t>();
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return Fixed<std::uint64_t>();
      case PrimitiveType::Decimal:
        m_Doc.DecimalTexts.push_back(String());
        return m_Doc.DecimalTexts.size() - 1;
      default: Fail("primitive type " + std::string(NameOf(type)) + " has no value");
    }
  }

  // ---- bookkeeping ----

  void CheckType(const std::string& name) {
    if (m_Options.AllowType && !m_Options.AllowType(name)) Fail("type '" + name + "' is not allowed in this stream");
  }

  void Spend(std::size_t n) {
    if (n > m_Options.Limits.MaxObjects - m_Spent)
      Fail("more than " + std::to_string(m_Options.Limits.MaxObjects) + " objects and values");
    m_Spent += n;
  }

  struct DepthGuard {
    DocumentReader& r;
    explicit DepthGuard(DocumentReader& reader) : r(reader) {
      if (++r.m_Depth > r.m_Options.Limits.MaxDepth)
        r.Fail("records nest deeper than " + std::to_string(r.m_Options.Limits.MaxDepth));
    }
    ~DepthGuard() { --r.m_Depth; }
  };

  std::uint32_t Register(Object object) {
    const std::int32_t id = object.Id;
    if (id == 0) Fail("object id 0 is not valid");
    if (m_Doc.Find(id) != nullptr) Fail("object id " + std::to_string(id) + " appears twice");
    Spend(1);
    const auto index = static_cast<std::uint32_t>(m_Doc.Objects.size());
    const std::int64_t magnitude = id > 0 ? id : -static_cast<std::int64_t>(id);
    if (static_cast<std::uint64_t>(magnitude) < m_DenseLimit) {
      auto& table = id > 0 ? m_Doc.m_PositiveIds : m_Doc.m_NegativeIds;
      const auto slot = static_cast<std::size_t>(magnitude);
      if (slot >= table.size()) table.resize(std::max(slot + 1, table.size() * 2), 0);
      table[slot] = index + 1;
    } else {
      m_Doc.m_SparseIds.emplace(id, index);
    }
    m_Doc.Objects.push_back(object);
    return index;
  }

  void CheckLibrary(std::int32_t id) const {
    for (const auto& library : m_Doc.Libraries)
      if (library.Id == id) return;
    Fail("library id " + std::to_string(id) + " has no BinaryLibrary record before it");
  }

  // ---- records ----

  void ReadLibrary() {
    Library library;
    library.Id = I32();
    for (const auto& known : m_Doc.Libraries)
      if (known.Id == library.Id) Fail("library id " + std::to_string(library.Id) + " appears twice");
    library.Name = String();
    m_Doc.Libraries.push_back(std::move(library));
  }

  MemberTypeInfo ReadAdditionalInfo(BinaryType binary) {
    MemberTypeInfo info;
    info.Binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        info.Primitive = ReadPrimitiveType();
        if (info.Primitive == PrimitiveType::Null || info.Primitive == PrimitiveType::String)
          Fail("primitive type " + std::string(NameOf(info.Primitive)) + " is not valid for a member");
        break;
      case BinaryType::SystemClass:
        info.ClassName = String();
        CheckType(info.ClassName);
        break;
      case BinaryType::Class:
        info.ClassName = String();
        CheckType(info.ClassName);
        info.LibraryId = I32();
        CheckLibrary(info.LibraryId);
        break;
      default: break;
    }
    return info;
  }

  void ReadClassMetadata(RecordType type, ClassRecord& record) {
    record.Name = String();
    CheckType(record.Name);
    const std::uint32_t count = Count("member count", 1);
    record.MemberNames.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string name = String();
      if (std::find(record.MemberNames.begin(), record.MemberNames.end(), name) != record.MemberNames.end())
        Fail("member '" + name + "' of " + record.Name + " appears twice");
      record.MemberNames.push_back(std::move(name));
    }
    record.HasTypes = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    record.IsSystem = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    record.MemberTypes.resize(count);
    if (record.HasTypes) {
      Need(count);
      for (auto& t : record.MemberTypes) t.Binary = ReadBinaryType();
      for (auto& t : record.MemberTypes) t = ReadAdditionalInfo(t.Binary);
    }
    if (!record.IsSystem) {
      record.LibraryId = I32();
      CheckLibrary(record.LibraryId);
    }
  }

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
      object.Info = metadata->Info;
    } else {
      ClassRecord record;
      record.MetadataId = object.Id;
      ReadClassMetadata(type, record);
      object.Info = static_cast<std::uint32_t>(m_Doc.Classes.size());
      m_Doc.Classes.push_back(std::move(record));
    }
    const auto count = static_cast<std::uint32_t>(m_Doc.Classes[object.Info].MemberTypes.size());
    Spend(count);
    object.First = static_cast<std::uint32_t>(m_Doc.Values.size());
    object.Count = count;
    m_Doc.Values.resize(m_Doc.Values.size() + count);
    Register(object);
    const std::uint32_t classIndex = object.Info;
    for (std::uint32_t i = 0; i < count; ++i) {
      // Copied: nested records may grow Classes.
      const BinaryType binary = m_Doc.Classes[classIndex].MemberTypes[i].Binary;
      const PrimitiveType primitive = m_Doc.Classes[classIndex].MemberTypes[i].Primitive;
      Value value;
      if (binary == BinaryType::Primitive) {
        value = Value::Primitive(primitive, PrimitiveBits(primitive));
      } else {
        std::uint32_t nulls = 0;
        value = ReadValueRecord(false, nulls);
      }
      m_Doc.Values[object.First + i] = value;
    }
    return object.Id;
  }

  std::int32_t ReadObjectString() {
    Object object;
    object.Kind = ObjectKind::String;
    object.Id = I32();
    object.Info = static_cast<std::uint32_t>(m_Doc.Strings.size());
    m_Doc.Strings.push_back(String());
    Register(object);
    return object.Id;
  }

  std::int32_t ReadPrimitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType element) {
    PrimitiveArray array;
    array.Element = element;
    array.Length = length;
    const std::size_t size = FixedSizeOf(element);
    if (size > 0) {
      if (length > Left() / size) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
      array.Raw.assign(m_Pos, m_Pos + static_cast<std::size_t>(length) * size);
      m_Pos += static_cast<std::size_t>(length) * size;
    } else if (element == PrimitiveType::Char || element == PrimitiveType::Decimal) {
      if (length > Left()) Fail("array length " + std::to_string(length) + " exceeds the bytes left");
      array.Raw.resize(static_cast<std::size_t>(length) * (element == PrimitiveType::Char ? 2 : 4));
      for (std::uint32_t i = 0; i < length; ++i) {
        if (element == PrimitiveType::Char) {
          const std::uint16_t unit = Char();
          std::memcpy(array.Raw.data() + 2 * i, &unit, 2);
        } else {
          const auto index = static_cast<std::uint32_t>(PrimitiveBits(PrimitiveType::Decimal));
          std::memcpy(array.Raw.data() + 4 * i, &index, 4);
        }
      }
    } else {
      Fail("arrays of " + std::string(NameOf(element)) + " are not valid");
    }
    Object object;
    object.Kind = ObjectKind::PrimitiveArray;
    object.Id = id;
    object.Info = static_cast<std::uint32_t>(m_Doc.PrimitiveArrays.size());
    m_Doc.PrimitiveArrays.push_back(std::move(array));
    Register(object);
    return id;
  }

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
    elements.reserve(std::min<std::size_t>(length, Left()));
    while (elements.size() < length) {
      std::uint32_t nulls = 0;
      Value value = ReadValueRecord(true, nulls);
      if (nulls > 0) {
        if (nulls > length - elements.size())
          Fail("a run of " + std::to_string(nulls) + " nulls overruns array " + std::to_string(id));
        elements.resize(elements.size() + nulls);
      } else {
        elements.push_back(value);
      }
    }
    auto& stored = m_Doc.Objects[index];
    stored.First = static_cast<std::uint32_t>(m_Doc.Values.size());
    stored.Count = length;
    m_Doc.Values.insert(m_Doc.Values.end(), elements.begin(), elements.end());
    return id;
  }

  std::int32_t ReadArray(RecordType type) {
    const std::int32_t id = I32();
    if (type == RecordType::BinaryArray) {
      const std::uint8_t arrayType = U8();
      const std::int32_t rank = I32();
      if (arrayType != static_cast<std::uint8_t>(BinaryArrayType::Single) || rank != 1)
        Fail("only single-dimension zero-based arrays are supported (array type " + std::to_string(arrayType) + ", rank " +
             std::to_string(rank) + ")");
      const std::uint32_t length = Count("array length", 0);
      MemberTypeInfo element = ReadAdditionalInfo(ReadBinaryType());
      if (element.Binary == BinaryType::Primitive) return ReadPrimitiveArray(id, length, element.Primitive);
      return ReadReferenceArray(id, length, std::move(element));
    }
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
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull: return Value::Null();
        case RecordType::MemberReference: return Value::Reference(I32());
        case RecordType::MemberPrimitiveTyped: {
          const PrimitiveType primitive = ReadPrimitiveType();
          if (primitive == PrimitiveType::Null || primitive == PrimitiveType::String)
            Fail("MemberPrimitiveTyped of " + std::string(NameOf(primitive)));
          return Value::Primitive(primitive, PrimitiveBits(primitive));
        }
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!inArray) {
            m_Pos = start;
            Fail("a null run stands outside an array");
          }
          const std::uint32_t count =
              type == RecordType::ObjectNullMultiple256 ? U8() : Count("null count", 0);
          if (count == 0) Fail("a null run of length 0");
          nulls = count;
          return Value::Null();
        }
        case RecordType::SerializedStreamHeader:
        case RecordType::MessageEnd:
          m_Pos = start;
          Fail("unexpected " + std::string(NameOf(type)) + " record where a value belongs");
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
      if (target == nullptr)
        throw SerializationException("Invalid MS-NRBF stream: reference to id " + std::to_string(value.m_Ref.Id) +
                                     ", which no record defines.");
      value.m_Ref.Index = static_cast<std::uint32_t>(target - doc.Objects.data());
    }
    if (doc.Find(doc.RootId) == nullptr)
      throw SerializationException("Invalid MS-NRBF stream: the root id " + std::to_string(doc.RootId) +
                                   " names no object.");
    CheckAcyclic();
  }

  // Depth-first walk of every reference: a reference back into the current path is a
  // cycle; a path longer than the depth limit is too deep.
  void CheckAcyclic() {
    auto& doc = m_Doc;
    enum : std::uint8_t { White, Grey, Black };
    std::vector<std::uint8_t> colour(doc.Objects.size(), White);
    struct Frame {
      std::uint32_t Object;
      std::uint32_t Next;
    };
    std::vector<Frame> path;
    for (std::uint32_t start = 0; start < doc.Objects.size(); ++start) {
      if (colour[start] != White) continue;
      colour[start] = Grey;
      path.push_back({start, 0});
      while (!path.empty()) {
        Frame& frame = path.back();
        const Object& object = doc.Objects[frame.Object];
        const bool hasValues = object.Kind == ObjectKind::Class || object.Kind == ObjectKind::Array;
        if (!hasValues || frame.Next >= object.Count) {
          colour[frame.Object] = Black;
          path.pop_back();
          continue;
        }
        const Value& value = doc.Values[object.First + frame.Next++];
        if (!value.IsReference()) continue;
        const std::uint32_t target = value.m_Ref.Index;
        const ObjectKind kind = doc.Objects[target].Kind;
        if (kind == ObjectKind::String || kind == ObjectKind::PrimitiveArray) continue;  // leaves
        if (colour[target] == Grey)
          throw SerializationException("Invalid MS-NRBF stream: a cycle of references through id " +
                                       std::to_string(doc.Objects[target].Id) + ".");
        if (colour[target] == Black) continue;
        if (path.size() >= m_Options.Limits.MaxDepth)
          throw SerializationException("Invalid MS-NRBF stream: references nest deeper than " +
                                       std::to_string(m_Options.Limits.MaxDepth) + ".");
        colour[target] = Grey;
        path.push_back({target, 0});
      }
    }
  }

  const std::uint8_t* m_Begin;
  const std::uint8_t* m_Pos;
  const std::uint8_t* m_End;
  const ReadOptions& m_Options;
  Document m_Doc;
  std::size_t m_Spent = 0;
  std::size_t m_Depth = 0;
  std::size_t m_DenseLimit = 0;
};

Document ReadDocument(std::span<const std::uint8_t> stream, const ReadOptions& options) {
  return DocumentReader(stream, options).Read();
}

}  // namespace System::Serialization::Nrbf
