/*
 * Builds a byte stream by appending: each call adds its bytes to the end of data and returns the
 * same object, so a chained expression reads in stream order. The larger calls are made of U8,
 * I32, Str and Raw. Nothing checks ids, counts or order, which lets tests lay out malformed
 * streams as easily as valid ones.
 */
#pragma once
// Test helper: MS-NRBF bytes laid out by hand, record by record, independent of the writer.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace NrbfTest {

// The writer's output is compared byte for byte with fixtures using this default, so it has to
// emit the same text.
inline constexpr std::string_view LibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Record and type codes, spelled out so fixtures read like the format.
enum : std::uint8_t {
  kHeader = 0, kClassWithId = 1, kSystemClassWithMembers = 2, kClassWithMembers = 3, kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5, kObjectString = 6, kBinaryArray = 7, kMemberPrimitiveTyped = 8, kMemberReference = 9,
  kObjectNull = 10, kMessageEnd = 11, kLibrary = 12, kNullMultiple256 = 13, kNullMultiple = 14,
  kArraySinglePrimitive = 15, kArraySingleObject = 16, kArraySingleString = 17,
};
// Record, member type and primitive codes are separate numberings that overlap: 8 is both
// kMemberPrimitiveTyped and pInt32, and U8 accepts either.
enum : std::uint8_t { tPrimitive = 0, tString = 1, tObject = 2, tSystemClass = 3, tClass = 4, tObjectArray = 5, tStringArray = 6, tPrimitiveArray = 7 };
enum : std::uint8_t {
  pBoolean = 1, pByte = 2, pChar = 3, pDecimal = 5, pDouble = 6, pInt16 = 7, pInt32 = 8, pInt64 = 9, pSByte = 10,
  pSingle = 11, pTimeSpan = 12, pDateTime = 13, pUInt16 = 14, pUInt32 = 15, pUInt64 = 16,
};

class Bytes {
 public:
  std::vector<std::uint8_t> data;

  Bytes& U8(int v) {
    data.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  // Copies the value as it lies in memory. The format is little-endian, so the fixtures need a
  // little-endian host.
  Bytes& I32(std::int32_t v) { return Raw(&v, 4); }
  Bytes& I64(std::int64_t v) { return Raw(&v, 8); }
  Bytes& F64(double v) { return Raw(&v, 8); }
  Bytes& Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    data.insert(data.end(), b, b + n);
    return *this;
  }
  // Length-prefixed UTF-8 text.
  Bytes& Str(std::string_view s) {
    // Seven bits per byte, lowest first, with the high bit set while more follow: length 300 gives
    // 0xAC 0x02. The loop runs at least once, so an empty text still gets its zero byte.
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      U8(n ? b | 0x80 : b);
    } while (n);
    return Raw(s.data(), s.size());
  }

  Bytes& Header(std::int32_t root = 1) { return U8(kHeader).I32(root).I32(-1).I32(1).I32(0); }
  Bytes& Library(std::int32_t id, std::string_view name = LibraryName) { return U8(kLibrary).I32(id).Str(name); }
  Bytes& ClassArray(std::int32_t id, std::int32_t length, std::string_view cls, std::int32_t lib = 2) {
    return U8(kBinaryArray).I32(id).U8(0).I32(1).I32(length).U8(tClass).Str(cls).I32(lib);
  }
  // ClassWithMembersAndTypes up to its member names; the caller adds the types and library.
  Bytes& ClassHead(std::int32_t id, std::string_view name, std::initializer_list<std::string_view> members,
                   std::uint8_t record = kClassWithMembersAndTypes) {
    U8(record).I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
    for (auto m : members) Str(m);
    return *this;
  }
  // A whole enumeration record holding value__ as Int32.
  Bytes& Enum(std::int32_t id, std::string_view name, std::int32_t value, std::int32_t lib = 2) {
    // A later record of the same enumeration needs just ClassWithId with this id as metadata,
    // followed by the value.
    return ClassHead(id, name, {"value__"}).U8(tPrimitive).U8(pInt32).I32(lib).I32(value);
  }
  Bytes& ClassWithId(std::int32_t id, std::int32_t metadata) { return U8(kClassWithId).I32(id).I32(metadata); }
  Bytes& String(std::int32_t id, std::string_view s) { return U8(kObjectString).I32(id).Str(s); }
  Bytes& Ref(std::int32_t id) { return U8(kMemberReference).I32(id); }
  Bytes& Null() { return U8(kObjectNull); }
  // The count is cut to one byte, so n must stay within 255.
  Bytes& Nulls256(int n) { return U8(kNullMultiple256).U8(n); }
  Bytes& Nulls(std::int32_t n) { return U8(kNullMultiple).I32(n); }
  Bytes& Int32Array(std::int32_t id, std::initializer_list<std::int32_t> values) {
    U8(kArraySinglePrimitive).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(pInt32);
    for (auto v : values) I32(v);
    return *this;
  }
  // The caller appends the elements; a null run counts by its length, not as one.
  Bytes& StringArray(std::int32_t id, std::int32_t length) { return U8(kArraySingleString).I32(id).I32(length); }
  Bytes& ObjectArray(std::int32_t id, std::int32_t length) { return U8(kArraySingleObject).I32(id).I32(length); }
  Bytes& End() { return U8(kMessageEnd); }
};

}  // namespace NrbfTest
