#pragma once
// The binary score record of one member of a multiplayer live, and the little-endian readers
// and writers it is built with.
//
// Layout (52 bytes, every number little-endian, no padding):
//
//   offset  size  field
//        0     4  layout version, unsigned (Version, 1)
//        4     8  UserId, unsigned
//       12     4  Life
//       16     4  Score
//       20     4  Perfect
//       24     4  Great
//       28     4  Good
//       32     4  Bad
//       36     4  Miss
//       40     4  Combo
//       44     4  MaxCombo
//       48     4  SkillCount
//
// The ten counts are signed 32-bit numbers. Parse takes bytes from outside the client: a
// buffer of any other length, another version, a negative count, a count past its bound or a
// combo above the highest combo is refused with its reason, never read in part.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Lumeva::Scenes::Live {

// Writes numbers of fixed width one after another into a buffer of known size. A write that
// does not fit writes nothing and marks the writer failed.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::span<std::uint8_t> out) : m_Out(out) {}
  void WriteUInt64(std::uint64_t value);
  void WriteUInt32(std::uint32_t value);
  void WriteInt64(std::int64_t value);
  void WriteInt32(std::int32_t value);
  void WriteBool(bool value);
  std::size_t Position() const { return m_Position; }
  bool Failed() const { return m_Failed; }

 private:
  void Put(std::uint64_t bits, std::size_t width);
  std::span<std::uint8_t> m_Out;
  std::size_t m_Position = 0;
  bool m_Failed = false;
};

// Reads numbers of fixed width one after another. A read past the end returns none and
// leaves the position where it was.
class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const std::uint8_t> in) : m_In(in) {}
  std::optional<std::uint64_t> ReadUInt64();
  std::optional<std::uint32_t> ReadUInt32();
  std::optional<std::int64_t> ReadInt64();
  std::optional<std::int32_t> ReadInt32();
  // Only the bytes 0 and 1 are booleans.
  std::optional<bool> ReadBool();
  std::size_t Position() const { return m_Position; }
  std::size_t Remaining() const { return m_In.size() - m_Position; }

 private:
  std::optional<std::uint64_t> Take(std::size_t width);
  std::span<const std::uint8_t> m_In;
  std::size_t m_Position = 0;
};

struct MultiLiveScoreProtocolData {
  static constexpr std::size_t SizeUInt64 = 8;
  static constexpr std::size_t SizeUInt32 = 4;
  static constexpr std::size_t SizeInt64 = 8;
  static constexpr std::size_t SizeInt32 = 4;
  static constexpr std::size_t SizeBool = 1;
  static constexpr std::uint32_t Version = 1;
  static constexpr std::size_t CountFields = 10;
  static constexpr std::size_t Size = SizeUInt32 + SizeUInt64 + CountFields * SizeInt32;
  static_assert(Size == 52);
  // Bounds of what Parse accepts.
  static constexpr std::int32_t MaxScore = 100000000;  // Life and Score
  static constexpr std::int32_t MaxCount = 100000;     // the judgement counts, the combos and SkillCount

  std::uint64_t UserId = 0;
  std::int32_t Life = 0;
  std::int32_t Score = 0;
  std::int32_t Perfect = 0;
  std::int32_t Great = 0;
  std::int32_t Good = 0;
  std::int32_t Bad = 0;
  std::int32_t Miss = 0;
  std::int32_t Combo = 0;
  std::int32_t MaxCombo = 0;
  std::int32_t SkillCount = 0;

  bool operator==(const MultiLiveScoreProtocolData&) const = default;

  // The record's 52 bytes, as they are (the bounds are the reader's).
  std::array<std::uint8_t, Size> Serialize() const;
  // None, with the reason in `error` when it is given, for bytes that are not such a record.
  static std::optional<MultiLiveScoreProtocolData> Parse(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace Lumeva::Scenes::Live
