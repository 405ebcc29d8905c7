/*
 * Appends records to one growing byte buffer, a method per record, in the layout that the stream
 * reader expects. The methods write only what they are given: ids, library order and element
 * counts are up to the caller. The header goes first, a library before the classes that use it,
 * member values or array elements straight after the record that announces them, and MessageEnd
 * last.
 */
#include "system/nrbf/RecordWriter.h"

#include <climits>
#include <string>

#include "system/Exceptions.h"

namespace System::Serialization::Nrbf {

// Shifts give low byte first on any host, and the unsigned copy makes them well defined for
// negatives: -2 becomes FE FF FF FF.
void RecordWriter::Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The format stores lengths as signed 32-bit numbers, so a larger one would read back as negative.
void RecordWriter::Length(std::uint32_t value) {
  if (value > static_cast<std::uint32_t>(INT_MAX)) throw SerializationException("A length exceeds the 32-bit range of the format.");
  Int32(static_cast<std::int32_t>(value));
}

void RecordWriter::String(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw SerializationException("A text is too long for the format.");
  auto length = static_cast<std::uint32_t>(text.size());
  // Seven bits a byte, low group first, with the high bit set while more follow: 300 becomes AC
  // 02. Testing at the end makes an empty text write its one 0 byte.
  do {
    std::uint8_t b = length & 0x7F;
    length >>= 7;
    if (length != 0) b |= 0x80;
    Byte(b);
  } while (length != 0);
  m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

// The counterpart of ReadAdditionalInfo; both must agree on which types carry extra bytes and in
// what order.
void RecordWriter::AdditionalInfo(const TypeRef& type) {
  switch (type.Binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.Primitive)); break;
    case BinaryType::SystemClass: String(type.ClassName); break;
    case BinaryType::Class:
      String(type.ClassName);
      Int32(type.LibraryId);
      break;
    default: break;
  }
}

void RecordWriter::SerializationHeader(std::int32_t rootId, std::int32_t headerId) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(headerId);
  // Major version 1 and minor version 0, the only pair ReadHeader accepts.
  Int32(1);
  Int32(0);
}

void RecordWriter::BinaryLibrary(std::int32_t id, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(id);
  String(name);
}

void RecordWriter::ClassWithMembersAndTypes(std::int32_t id, std::string_view className, std::int32_t libraryId,
                                            std::span<const MemberDef> members) {
  Record(RecordType::ClassWithMembersAndTypes);
  Int32(id);
  String(className);
  Length(static_cast<std::uint32_t>(members.size()));
  // Names, binary types and additional infos form three separate blocks, so the loops cannot be
  // merged.
  for (const auto& m : members) String(m.Name);
  for (const auto& m : members) Byte(static_cast<std::uint8_t>(m.Type.Binary));
  for (const auto& m : members) AdditionalInfo(m.Type);
  Int32(libraryId);
}

// The reader needs the object `metadataId` names to be a class that began earlier in the stream.
void RecordWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  Int32(id);
  Int32(metadataId);
}

void RecordWriter::ObjectString(std::int32_t id, std::string_view text) {
  Record(RecordType::BinaryObjectString);
  Int32(id);
  String(text);
}

// The target may be written later, as references are resolved after the last record.
void RecordWriter::MemberReference(std::int32_t idRef) {
  Record(RecordType::MemberReference);
  Int32(idRef);
}

void RecordWriter::ObjectNull() { Record(RecordType::ObjectNull); }

// Picks the shortest form: 255 nulls take a type byte and a count byte, 256 need a four-byte
// count. Zero writes nothing, since the reader refuses empty runs. Counts above 1 belong in arrays
// only.
void RecordWriter::Nulls(std::uint32_t count) {
  if (count == 0) return;
  if (count == 1) {
    ObjectNull();
  } else if (count < 256) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    Length(count);
  }
}

void RecordWriter::BinaryArray(std::int32_t id, std::uint32_t length, const TypeRef& element) {
  Record(RecordType::BinaryArray);
  Int32(id);
  Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
  Int32(1);
  Length(length);
  Byte(static_cast<std::uint8_t>(element.Binary));
  AdditionalInfo(element);
}

void RecordWriter::ArraySinglePrimitive(std::int32_t id, PrimitiveType element, std::uint32_t length,
                                        std::span<const std::uint8_t> raw) {
  const std::size_t size = FixedSizeOf(element);
  // Tested before the first byte goes out, so a mismatch leaves the buffer as it was. The raw
  // bytes are copied unchanged and must already be little-endian.
  if (size == 0 || raw.size() != size * length)
    throw ArgumentException("The raw elements do not match " + std::to_string(length) + " values of " +
                            std::string(NameOf(element)) + ".");
  Record(RecordType::ArraySinglePrimitive);
  Int32(id);
  Length(length);
  Byte(static_cast<std::uint8_t>(element));
  m_Bytes.insert(m_Bytes.end(), raw.begin(), raw.end());
}

// Writes the header alone; values for `length` elements have to follow, with a null run counting
// as its full length.
void RecordWriter::ArraySingleString(std::int32_t id, std::uint32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(id);
  Length(length);
}

void RecordWriter::ArraySingleObject(std::int32_t id, std::uint32_t length) {
  Record(RecordType::ArraySingleObject);
  Int32(id);
  Length(length);
}

// A Char becomes one to three UTF-8 bytes: 0x20AC gives E2 82 AC. Half of a surrogate pair is
// encoded by itself in three bytes, which the reader's Char accepts.
void RecordWriter::Primitive(PrimitiveType type, std::uint64_t bits) {
  if (type == PrimitiveType::Char) {
    const auto unit = static_cast<std::uint16_t>(bits);
    if (unit < 0x80) {
      Byte(static_cast<std::uint8_t>(unit));
    } else if (unit < 0x800) {
      Byte(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
      Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
    } else {
      Byte(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
      Byte(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
      Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
    }
    return;
  }
  const std::size_t size = FixedSizeOf(type);
  if (size == 0) throw NotSupportedException("Values of " + std::string(NameOf(type)) + " cannot be written.");
  // Only the low `size` bytes are written, which drops the sign extension: an Int16 of -2 gives FE
  // FF.
  for (std::size_t i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void RecordWriter::MemberPrimitiveTyped(PrimitiveType type, std::uint64_t bits) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(type));
  Primitive(type, bits);
}

void RecordWriter::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace System::Serialization::Nrbf
