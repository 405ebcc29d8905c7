// The binary score record: its bytes are the documented layout, records come back as they
// went out, and bytes from outside that are short, long, of another version or out of range
// are refused with a reason; the little-endian readers and writers stop at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "lumeva/multi/core/MultiLiveScoreProtocolData.h"

namespace {

using Lumeva::Scenes::Live::LittleEndianReader;
using Lumeva::Scenes::Live::LittleEndianWriter;
using Lumeva::Scenes::Live::MultiLiveScoreProtocolData;
using ScoreBytes = std::vector<std::uint8_t>;

// A valid record that the refusal cases are patched from, so Combo must not exceed MaxCombo. The
// eight bytes of UserId all differ, which makes a wrong byte order visible, and 300 needs more
// than one byte.
MultiLiveScoreProtocolData SampleScoreRecord() {
  MultiLiveScoreProtocolData r;
  r.UserId = 0x0102030405060708ull;
  r.Life = 0x11;
  r.Score = 0x00C0FFEE;
  r.Perfect = 300;
  r.Great = 40;
  r.Good = 5;
  r.Bad = 2;
  r.Miss = 1;
  r.Combo = 120;
  r.MaxCombo = 250;
  r.SkillCount = 7;
  return r;
}

// A vector, unlike the fixed array, can be cut short or extended for the cases of wrong length.
ScoreBytes ScoreRecordBytes(const MultiLiveScoreProtocolData& r) {
  const auto a = r.Serialize();
  return ScoreBytes(a.begin(), a.end());
}

TEST(MultiLiveScoreRecord, TheBytesFollowTheLayout) {
  const ScoreBytes b = ScoreRecordBytes(SampleScoreRecord());
  ASSERT_EQ(b.size(), 52u);
  // Version, UserId, Life and Score take 4 + 8 + 4 + 4 = 20 bytes. Each has its lowest byte first,
  // so 0x00C0FFEE ends the row as EE FF C0 00.
  const ScoreBytes head{1, 0, 0, 0, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x11, 0, 0, 0, 0xEE, 0xFF, 0xC0, 0x00};
  EXPECT_EQ(ScoreBytes(b.begin(), b.begin() + 20), head);
  // Perfect (300) at 20, then Great, Good, Bad, Miss, Combo, MaxCombo, SkillCount every 4 bytes.
  const std::vector<std::pair<std::size_t, std::uint32_t>> at{{20, 300}, {24, 40}, {28, 5}, {32, 2},
                                                              {36, 1},   {40, 120}, {44, 250}, {48, 7}};
  for (const auto& [offset, value] : at) {
    // Puts the number together by hand instead of using the reader, so that the same mistake in
    // writer and reader cannot cancel out. The top byte is made unsigned before its shift, which
    // could otherwise reach the sign bit.
    const std::uint32_t read = b[offset] | (b[offset + 1] << 8) | (b[offset + 2] << 16) | (static_cast<std::uint32_t>(b[offset + 3]) << 24);
    EXPECT_EQ(read, value) << "offset " << offset;
  }
}

TEST(MultiLiveScoreRecord, RecordsComeBackAsTheyWentOut) {
  // Every field stands at its upper limit, which shows that the bounds are inclusive and that
  // Combo may equal MaxCombo. The default record covers the other end, with all zeros.
  MultiLiveScoreProtocolData highest;
  highest.UserId = std::numeric_limits<std::uint64_t>::max();
  highest.Life = highest.Score = MultiLiveScoreProtocolData::MaxScore;
  for (auto* f : {&highest.Perfect, &highest.Great, &highest.Good, &highest.Bad, &highest.Miss, &highest.Combo, &highest.MaxCombo,
                  &highest.SkillCount})
    *f = MultiLiveScoreProtocolData::MaxCount;
  for (const auto& record : {MultiLiveScoreProtocolData{}, SampleScoreRecord(), highest}) {
    std::string error;
    const auto back = MultiLiveScoreProtocolData::Parse(ScoreRecordBytes(record), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, record);
  }
}

TEST(MultiLiveScoreRecord, BytesThatAreNoRecordAreRefusedWithAReason) {
  const ScoreBytes good = ScoreRecordBytes(SampleScoreRecord());
  // Patches a copy, so each case differs from a valid record in one field and the refusal can only
  // come from that field.
  const auto with = [&good](std::size_t offset, std::vector<std::uint8_t> patch) {
    ScoreBytes b = good;
    for (std::size_t i = 0; i < patch.size(); ++i) b[offset + i] = patch[i];
    return b;
  };
  ScoreBytes longer = good;
  longer.push_back(0);
  // The cases past a bound miss it by one. The combo of 251 is well inside MaxCount, so only the
  // comparison with MaxCombo can refuse it.
  const std::vector<std::pair<const char*, ScoreBytes>> cases{
      {"empty", {}},
      {"truncated by a byte", ScoreBytes(good.begin(), good.end() - 1)},
      {"only the header", ScoreBytes(good.begin(), good.begin() + 12)},
      {"a byte too many", longer},
      {"twice the record", [&] { ScoreBytes b = good; b.insert(b.end(), good.begin(), good.end()); return b; }()},
      {"version 0", with(0, {0, 0, 0, 0})},
      {"version 2", with(0, {2, 0, 0, 0})},
      {"negative life", with(12, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"negative score", with(16, {0, 0, 0, 0x80})},
      {"score past its bound", with(16, {0x01, 0xE1, 0xF5, 0x05})},  // 100000001
      {"negative miss", with(36, {0xFE, 0xFF, 0xFF, 0xFF})},
      {"perfect past its bound", with(20, {0xA1, 0x86, 0x01, 0x00})},  // 100001
      {"negative skill count", with(48, {0, 0, 0, 0xF0})},
      {"combo above the highest combo", with(40, {0xFB, 0, 0, 0})},  // 251 > 250
  };
  for (const auto& [name, bytes] : cases) {
    std::string error;
    EXPECT_FALSE(MultiLiveScoreProtocolData::Parse(bytes, &error)) << name;
    // A refusal without a reason counts as a failure too.
    EXPECT_FALSE(error.empty()) << name;
  }
  // A record written with a count it may not carry does not come back.
  auto bad = SampleScoreRecord();
  // Serialize does not check values, so -3 goes out as FD FF FF FF and is refused only on the way
  // back. This call also leaves out the error string, which Parse has to accept.
  bad.Great = -3;
  EXPECT_FALSE(MultiLiveScoreProtocolData::Parse(ScoreRecordBytes(bad)));
}

TEST(MultiLiveScoreRecord, ReadersAndWritersKeepTheirWidthsAndStopAtTheEnd) {
  // The four numbers take 8 + 8 + 4 + 4 = 24 bytes. The one left over is too little for another
  // 32-bit number but enough for a boolean.
  std::array<std::uint8_t, 25> buffer{};
  LittleEndianWriter out(buffer);
  out.WriteUInt64(0x1122334455667788ull);
  out.WriteInt64(-2);
  out.WriteInt32(-5);
  out.WriteUInt32(0xA0B0C0D0u);
  EXPECT_EQ(out.Position(), 24u);
  EXPECT_FALSE(out.Failed());
  out.WriteInt32(9);  // three bytes short: nothing is written
  EXPECT_TRUE(out.Failed());
  EXPECT_EQ(out.Position(), 24u);
  EXPECT_EQ(buffer[24], 0);
  // The free byte would hold this value, so only the kept failure stops it.
  out.WriteBool(true);  // a failed writer stays failed
  EXPECT_EQ(buffer[24], 0);
  // Set by hand because the failed writer left it at 0; the reader is to find a true there.
  buffer[24] = 1;

  LittleEndianReader in(buffer);
  EXPECT_EQ(in.ReadUInt64(), 0x1122334455667788ull);
  EXPECT_EQ(in.ReadInt64(), -2);
  EXPECT_EQ(in.ReadInt32(), -5);
  EXPECT_EQ(in.ReadUInt32(), 0xA0B0C0D0u);
  EXPECT_FALSE(in.ReadInt32());  // one byte left
  EXPECT_EQ(in.Position(), 24u);
  // Succeeds right after the refused 32-bit read, since the position still points at the last
  // byte.
  EXPECT_EQ(in.ReadBool(), true);
  EXPECT_FALSE(in.ReadBool());
  EXPECT_EQ(in.Remaining(), 0u);

  const std::uint8_t notBool[] = {2};
  LittleEndianReader odd(notBool);
  EXPECT_FALSE(odd.ReadBool());
  // The refused byte has not been consumed.
  EXPECT_EQ(odd.Position(), 0u);
}

}  // namespace
