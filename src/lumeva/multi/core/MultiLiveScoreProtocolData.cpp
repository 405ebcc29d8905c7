/*
 * Turns one member's score record into 52 little-endian bytes and back, refusing bytes that break
 * its rules. Serialize and Parse walk the same table of counts, so the field order cannot drift
 * apart between them. The writer and the reader each move a position through a span they do not
 * own, so the buffer must outlive them. Values are checked only in Parse, which means Serialize
 * can produce bytes that Parse refuses.
 */
#include "lumeva/multi/core/MultiLiveScoreProtocolData.h"

#include <bit>
#include <utility>

namespace Lumeva::Scenes::Live {

// ---- writer ----

void LittleEndianWriter::Put(std::uint64_t bits, std::size_t width) {
  // The position never passes the end, so this subtraction cannot wrap, whereas adding width to
  // the position could. The failure sticks: otherwise a later, narrower number could land where
  // the missing one belonged.
  if (m_Failed || width > m_Out.size() - m_Position) {
    m_Failed = true;
    return;
  }
  // Shifting makes the byte order independent of the machine: 300 is 0x12C and goes out as 2C 01
  // 00 00.
  for (std::size_t i = 0; i < width; ++i) m_Out[m_Position + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFFu);
  m_Position += width;
}

void LittleEndianWriter::WriteUInt64(std::uint64_t value) { Put(value, MultiLiveScoreProtocolData::SizeUInt64); }
void LittleEndianWriter::WriteUInt32(std::uint32_t value) { Put(value, MultiLiveScoreProtocolData::SizeUInt32); }
void LittleEndianWriter::WriteInt64(std::int64_t value) {
  Put(std::bit_cast<std::uint64_t>(value), MultiLiveScoreProtocolData::SizeInt64);
}
void LittleEndianWriter::WriteInt32(std::int32_t value) {
  // Keeps the two's complement bits: -5 becomes 0xFFFFFFFB and goes out as FB FF FF FF.
  Put(std::bit_cast<std::uint32_t>(value), MultiLiveScoreProtocolData::SizeInt32);
}
void LittleEndianWriter::WriteBool(bool value) { Put(value ? 1u : 0u, MultiLiveScoreProtocolData::SizeBool); }

// ---- reader ----

std::optional<std::uint64_t> LittleEndianReader::Take(std::size_t width) {
  // Unlike the writer, the reader keeps no failure: after a read that is too wide, a narrower one
  // can still succeed.
  if (width > m_In.size() - m_Position) return std::nullopt;
  std::uint64_t bits = 0;
  // The byte is widened before the shift, because as a plain int it could not be shifted by 32 or
  // more.
  for (std::size_t i = 0; i < width; ++i) bits |= static_cast<std::uint64_t>(m_In[m_Position + i]) << (8 * i);
  m_Position += width;
  return bits;
}

std::optional<std::uint64_t> LittleEndianReader::ReadUInt64() { return Take(MultiLiveScoreProtocolData::SizeUInt64); }

std::optional<std::uint32_t> LittleEndianReader::ReadUInt32() {
  const auto bits = Take(MultiLiveScoreProtocolData::SizeUInt32);
  if (!bits) return std::nullopt;
  return static_cast<std::uint32_t>(*bits);
}

std::optional<std::int64_t> LittleEndianReader::ReadInt64() {
  const auto bits = Take(MultiLiveScoreProtocolData::SizeInt64);
  if (!bits) return std::nullopt;
  return std::bit_cast<std::int64_t>(*bits);
}

std::optional<std::int32_t> LittleEndianReader::ReadInt32() {
  const auto bits = Take(MultiLiveScoreProtocolData::SizeInt32);
  if (!bits) return std::nullopt;
  // Take returns 64 bits and bit_cast needs equal sizes, so the value is narrowed first;
  // 0xFFFFFFFB then reads as -5.
  return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
}

std::optional<bool> LittleEndianReader::ReadBool() {
  // Looks at the byte before taking it, so a value such as 2 is refused without moving the
  // position. The length test has to come first, or the index could lie past the end.
  if (Remaining() < MultiLiveScoreProtocolData::SizeBool || m_In[m_Position] > 1) return std::nullopt;
  return Take(MultiLiveScoreProtocolData::SizeBool).value() == 1;
}

// ---- the record ----

namespace {

using Record = MultiLiveScoreProtocolData;

// The ten counts in their order in the bytes, each with its upper bound.
constexpr std::pair<std::int32_t Record::*, std::int32_t> kCounts[Record::CountFields] = {
    {&Record::Life, Record::MaxScore},      {&Record::Score, Record::MaxScore}, {&Record::Perfect, Record::MaxCount},
    {&Record::Great, Record::MaxCount},     {&Record::Good, Record::MaxCount},  {&Record::Bad, Record::MaxCount},
    {&Record::Miss, Record::MaxCount},      {&Record::Combo, Record::MaxCount}, {&Record::MaxCombo, Record::MaxCount},
    {&Record::SkillCount, Record::MaxCount}};

// Must stay in the same order as kCounts, since Parse uses one index for both; otherwise a refusal
// would name the wrong field.
constexpr const char* kCountNames[Record::CountFields] = {"Life", "Score", "Perfect", "Great", "Good",
                                                           "Bad",  "Miss",  "Combo",   "MaxCombo", "SkillCount"};

std::optional<Record> Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::array<std::uint8_t, Record::Size> MultiLiveScoreProtocolData::Serialize() const {
  std::array<std::uint8_t, Size> bytes{};
  LittleEndianWriter out(bytes);
  out.WriteUInt32(Version);
  out.WriteUInt64(UserId);
  // The table's order is the byte order, so moving an entry changes the format. 4 + 8 + 10 * 4
  // fills the 52 bytes exactly, so no write can fail.
  for (const auto& [field, bound] : kCounts) out.WriteInt32(this->*field);
  return bytes;
}

std::optional<MultiLiveScoreProtocolData> MultiLiveScoreProtocolData::Parse(std::span<const std::uint8_t> bytes, std::string* error) {
  // With the exact length settled here, none of the reads below can run out, which is what their
  // value() calls rely on.
  if (bytes.size() != Size)
    return Refuse(error, "a score record is " + std::to_string(Size) + " bytes, not " + std::to_string(bytes.size()));
  LittleEndianReader in(bytes);
  const auto version = in.ReadUInt32();
  if (version != Version) return Refuse(error, "unknown score record version " + std::to_string(version.value_or(0)));
  Record record;
  record.UserId = in.ReadUInt64().value();
  for (std::size_t i = 0; i < CountFields; ++i) {
    const auto [field, bound] = kCounts[i];
    const std::int32_t value = in.ReadInt32().value();
    if (value < 0 || value > bound)
      return Refuse(error, std::string(kCountNames[i]) + " out of range: " + std::to_string(value));
    record.*field = value;
  }
  // Can be checked only after the loop, because Combo is read before MaxCombo. Equal values pass.
  if (record.Combo > record.MaxCombo)
    return Refuse(error, "Combo " + std::to_string(record.Combo) + " above MaxCombo " + std::to_string(record.MaxCombo));
  return record;
}

}  // namespace Lumeva::Scenes::Live
