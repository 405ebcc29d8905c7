/*
 * Walks a contiguous byte range with one cursor, checking the bytes left before it moves and
 * throwing SerializationException on the first violation. The small reads at the top are the base
 * for the record methods below, which take over after the caller has read the record's type byte;
 * ReadHeader is the exception and consumes its own. A derived reader calls ReadHeader first and
 * then alternates ReadRecordType with the method for that record. Libraries, spent budget and
 * depth build up across records, so records have to be read in stream order.
 */
#pragma once
// Shared base of the stream readers: bounded reads of the format's primitives, class
// metadata with allow-listed type names, libraries, nesting depth and the object budget.
// Internal to this module.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "system/Exceptions.h"
#include "system/PrintableText.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/Types.h"

namespace System::Serialization::Nrbf::detail {

class RecordParser {
 protected:
  // The limits are copied, but only the address of the allow-list function is kept, so that
  // function must outlive the parser.
  RecordParser(std::span<const std::uint8_t> stream, const ReadLimits& limits,
               const std::function<bool(std::string_view)>* allowType)
      : m_Begin(stream.data()), m_Pos(stream.data()), m_End(stream.data() + stream.size()), m_Limits(limits),
        m_AllowType(allowType) {}

  // Resets the cursor only; libraries, budget and depth carry over.
  void Restart(std::span<const std::uint8_t> stream) {
    m_Begin = m_Pos = stream.data();
    m_End = stream.data() + stream.size();
  }

  // ---- errors and bounded reads ----

  [[noreturn]] void Fail(const std::string& detail) const {
    // The offset is the cursor's current position, which is why several methods step back over a
    // refused byte before they fail.
    throw SerializationException("Invalid MS-NRBF stream at offset " + std::to_string(m_Pos - m_Begin) + ": " + detail + ".");
  }
  // For faults between records, found after reading, when the cursor no longer points at the
  // cause.
  [[noreturn]] static void FailGraph(const std::string& detail) {
    throw SerializationException("Invalid MS-NRBF stream: " + detail + ".");
  }

  // The cursor does not pass m_End, so the difference is not negative and the cast is lossless.
  std::size_t Left() const noexcept { return static_cast<std::size_t>(m_End - m_Pos); }
  std::size_t StreamSize() const noexcept { return static_cast<std::size_t>(m_End - m_Begin); }

  void Need(std::size_t n) const {
    if (n > Left()) [[unlikely]]
      FailShort(n);
  }

  // Out of line and marked cold, which leaves a single comparison in the inlined Need.
  [[noreturn, gnu::noinline, gnu::cold]] void FailShort(std::size_t n) const {
    Fail("the stream ends unexpectedly (" + std::to_string(n) + " bytes needed, " + std::to_string(Left()) + " left)");
  }

  std::uint8_t U8() {
    Need(1);
    return *m_Pos++;
  }

  // Copies because the cursor may be unaligned for T. T has to be trivially copyable, and the
  // bytes are taken in host order.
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
    // Division avoids an overflowing product: with 10 bytes left and 4 per item, at most 2 items
    // pass. With bytesEach 0 the check is off, for counts that null runs can satisfy with few
    // bytes.
    if (bytesEach > 0 && static_cast<std::size_t>(n) > Left() / bytesEach)
      Fail(std::string(what) + " " + std::to_string(n) + " exceeds the bytes left (" + std::to_string(Left()) + ")");
    return static_cast<std::uint32_t>(n);
  }

  // Returns a view into the stream, valid only while those bytes live; String makes an owned copy.
  // An empty text is the single byte 0.
  std::string_view LengthPrefixedBytes() {
    std::uint32_t length = 0;
    // A first byte below 0x80 is the whole length, so texts under 128 bytes skip the loop.
    if (Left() > 0 && *m_Pos < 0x80) [[likely]] {
      length = *m_Pos++;
      Need(length);
      std::string_view text(reinterpret_cast<const char*>(m_Pos), length);
      m_Pos += length;
      return text;
    }
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = U8();
      // The fifth byte may supply bits 28 to 30 only. The mask also refuses its continuation bit,
      // so the loop ends after five bytes and the length stays within 31 bits.
      if (shift == 28 && (b & 0xF8) != 0) Fail("a string length is not a valid 7-bit encoded 32-bit number");
      // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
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

  // A primitive type a value can hold: Null and String (17, 18) are refused with the gaps.
  PrimitiveType ReadPrimitiveType() {
    const std::uint8_t b = U8();
    if (b == 0 || b == 4 || b > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
      --m_Pos;
      Fail("invalid primitive type " + std::to_string(b));
    }
    return static_cast<PrimitiveType>(b);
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
    // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9. Three-byte forms reach 0xFFFF, so leads from
    // 0xF0 up, whose characters need two units, are refused.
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

  // A value in the bit form of Value::Bits; a Decimal's text goes to `decimals`.
  std::uint64_t PrimitiveBits(PrimitiveType type, std::vector<std::string_view>& decimals) {
    switch (type) {
      case PrimitiveType::Boolean: return U8() != 0 ? 1 : 0;
      case PrimitiveType::Byte: return U8();
      // Signed types are sign-extended to 64 bits: the byte 0xFF becomes -1 with all 64 bits set
      // as an SByte, but 255 as a Byte.
      case PrimitiveType::SByte: return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(U8())));
      case PrimitiveType::Char: return Char();
      case PrimitiveType::Int16: return static_cast<std::uint64_t>(static_cast<std::int64_t>(Fixed<std::int16_t>()));
      case PrimitiveType::UInt16: return Fixed<std::uint16_t>();
      case PrimitiveType::Int32: return static_cast<std::uint64_t>(static_cast<std::int64_t>(Fixed<std::int32_t>()));
      case PrimitiveType::UInt32:
      // The untouched 32-bit pattern, zero-extended; AsSingle takes it back from the low half.
      case PrimitiveType::Single: return Fixed<std::uint32_t>();
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return Fixed<std::uint64_t>();
      case PrimitiveType::Decimal:
        decimals.push_back(LengthPrefixedBytes());
        // The bits of a Decimal are the position of its text, so they mean something only together
        // with the same `decimals` vector.
        return decimals.size() - 1;
      default: Fail("primitive type " + std::string(NameOf(type)) + " has no value");
    }
  }

  // ReadPrimitiveType refuses Null and String, which no value record may hold.
  PrimitiveType ReadBoxedPrimitiveType() { return ReadPrimitiveType(); }

  // ---- bookkeeping ----

  void CheckType(const std::string& name) const {
    // With no function set, every name passes; otherwise the function sees the name exactly as the
    // stream spells it.
    if (m_AllowType != nullptr && *m_AllowType && !(*m_AllowType)(name))
      Fail("type '" + PrintableText(name) + "' is not allowed in this stream");
  }

  void Spend(std::size_t n) {
    // Subtracting keeps the test free of overflow, and cannot wrap because m_Spent stays at or
    // below MaxObjects. With a limit of 100 and 98 spent, 3 more fail and 2 pass.
    if (n > m_Limits.MaxObjects - m_Spent) Fail("more than " + std::to_string(m_Limits.MaxObjects) + " objects and values");
    m_Spent += n;
  }

  // Counts one level of nesting for the life of a scope. Methods that recurse through nested
  // records hold one, so the stream cannot drive the call stack deeper than MaxDepth allows.
  struct DepthGuard {
    RecordParser& r;
    explicit DepthGuard(RecordParser& reader) : r(reader) {
      if (++r.m_Depth > r.m_Limits.MaxDepth) r.Fail("records nest deeper than " + std::to_string(r.m_Limits.MaxDepth));
    }
    ~DepthGuard() { --r.m_Depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
  };

  // Dense id tables up to twice the stream size (ids beyond go to a hash map).
  std::size_t DenseIdLimit() const noexcept { return std::min(StreamSize() * 2, m_Limits.MaxObjects * 2) + 64; }

  void CheckLibrary(std::int32_t id) const {
    for (const auto& library : m_Libraries)
      if (library.Id == id) return;
    Fail("library id " + std::to_string(id) + " has no BinaryLibrary record before it");
  }

  // ---- records shared by every reader ----

  // The SerializedStreamHeader; returns the root id.
  std::int32_t ReadHeader() {
    // The emptiness test has to come first, as the next operand reads the byte at the cursor.
    if (Left() == 0 || *m_Pos != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      Fail("the stream does not begin with a SerializedStreamHeader");
    ++m_Pos;
    const std::int32_t rootId = I32();
    I32();  // header id
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return rootId;
  }

  void ReadLibrary() {
    Library library;
    library.Id = I32();
    // Ids must be unique, because class records refer to a library by id alone.
    for (const auto& known : m_Libraries)
      if (known.Id == library.Id) Fail("library id " + std::to_string(library.Id) + " appears twice");
    library.Name = String();
    m_Libraries.push_back(std::move(library));
  }

  // How many bytes follow depends on `binary`: one type byte, a name, a name and a library id, or
  // nothing. Reading the wrong amount would shift all later records.
  MemberTypeInfo ReadAdditionalInfo(BinaryType binary) {
    MemberTypeInfo info;
    info.Binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        info.Primitive = ReadPrimitiveType();  // never Null or String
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

  // ClassInfo, MemberTypeInfo and library of a class record of `type` (not ClassWithId);
  // the object id has been read.
  void ReadClassMetadata(RecordType type, ClassRecord& record) {
    record.Name = String();
    // Checked before the members are read, so a refused class stops here.
    CheckType(record.Name);
    // A name takes at least its length byte, so the count cannot exceed the bytes left; this
    // bounds the reserve below.
    const std::uint32_t count = Count("member count", 1);
    record.MemberNames.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string name = String();
      if (std::find(record.MemberNames.begin(), record.MemberNames.end(), name) != record.MemberNames.end())
        Fail("member '" + PrintableText(name) + "' of " + PrintableText(record.Name) + " appears twice");
      record.MemberNames.push_back(std::move(name));
    }
    record.HasTypes = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    record.IsSystem = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    // Sized even when the record has no types, since the reader takes the member count from
    // MemberTypes.
    record.MemberTypes.resize(count);
    if (record.HasTypes) {
      // Two passes, because the stream holds all the binary type bytes first and the additional
      // infos after them.
      for (auto& t : record.MemberTypes) t.Binary = ReadBinaryType();
      for (auto& t : record.MemberTypes) t = ReadAdditionalInfo(t.Binary);
    }
    if (!record.IsSystem) {
      record.LibraryId = I32();
      CheckLibrary(record.LibraryId);
    }
  }

  // The header of a BinaryArray record after its id: only single-dimension, zero-based.
  void ReadBinaryArrayShape(std::uint32_t& length, MemberTypeInfo& element) {
    const std::uint8_t arrayType = U8();
    const std::int32_t rank = I32();
    if (arrayType != static_cast<std::uint8_t>(BinaryArrayType::Single) || rank != 1)
      Fail("only single-dimension zero-based arrays are supported (array type " + std::to_string(arrayType) + ", rank " +
           std::to_string(rank) + ")");
    // Not bounded by the bytes left, since the element type is not known yet and null runs may
    // fill the array.
    length = Count("array length", 0);
    element = ReadAdditionalInfo(ReadBinaryType());
  }

  // The length of a null run record whose type byte has been read.
  std::uint32_t ReadNullRun(RecordType type) {
    const std::uint32_t count = type == RecordType::ObjectNullMultiple256 ? U8() : Count("null count", 0);
    // ReadReferenceArray takes a count of 0 to mean one ordinary value, so an empty run would
    // otherwise add a null element.
    if (count == 0) Fail("a null run of length 0");
    return count;
  }

  const std::uint8_t* m_Begin;
  // Stays between m_Begin and m_End; check the bytes left before any advance.
  const std::uint8_t* m_Pos;
  const std::uint8_t* m_End;
  const ReadLimits m_Limits;
  const std::function<bool(std::string_view)>* m_AllowType;
  std::vector<Library> m_Libraries;
  // Objects, member values and array elements charged so far; it only grows.
  std::size_t m_Spent = 0;
  std::size_t m_Depth = 0;
};

}  // namespace System::Serialization::Nrbf::detail
