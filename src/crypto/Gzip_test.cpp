/*
 * Checks the gzip layer by round trips, joined members, the exact size limit and a set of broken
 * inputs. The helpers build repeatable data, so the same bytes can be made twice for comparison.
 */
#include "crypto/Gzip.h"

#include <gtest/gtest.h>

#include <random>

#include "system/Exceptions.h"

namespace {

using Cryptograph::Gzip;
using Bytes = std::vector<std::uint8_t>;

// The fixed seed gives the same bytes on each call. Such data hardly compresses, unlike Text.
Bytes Random(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

Bytes Text(std::size_t size) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>("row,value,label\n"[i % 16]);
  return out;
}

TEST(GzipTest, RoundTripsAsGzip) {
  // Covers empty input, a single byte, highly repetitive data and data that does not shrink.
  const Bytes inputs[] = {Bytes(), Bytes{42}, Text(100000), Random(70000, 1)};
  for (const auto& input : inputs) {
    const Bytes packed = Gzip::Compress(input);
    // Even empty input yields a 10-byte header and an 8-byte trailer, the minimum Decompress
    // accepts.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    EXPECT_EQ(packed[2], 8);  // deflate
    EXPECT_EQ(Gzip::Decompress(packed), input) << input.size();
  }
  EXPECT_LT(Gzip::Compress(Text(100000)).size(), 2000u);
}

TEST(GzipTest, ReadsConcatenatedMembers) {
  Bytes joined = Gzip::Compress(Text(1000));
  const Bytes second = Gzip::Compress(Random(500, 2));
  joined.insert(joined.end(), second.begin(), second.end());
  Bytes expected = Text(1000);
  const Bytes tail = Random(500, 2);
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(Gzip::Decompress(joined), expected);
}

TEST(GzipTest, CapsTheInflatedSize) {
  const Bytes zeros(4u << 20, 0);
  const Bytes bomb = Gzip::Compress(zeros);
  // 4 MiB of zeros packs very small, so it is the limit of 256 KiB that stops it, not the input
  // length.
  EXPECT_THROW(Gzip::Decompress(bomb, 256u << 10), System::InvalidDataException);
  const Bytes small = Gzip::Compress(Text(5000));
  // The limit is inclusive: 5000 bytes fail at 4999 and pass at 5000.
  EXPECT_THROW(Gzip::Decompress(small, 4999), System::InvalidDataException);
  EXPECT_EQ(Gzip::Decompress(small, 5000).size(), 5000u);
}

// Out of line: inlined into the test, GCC 12 warns about a write it cannot bound.
[[gnu::noinline]] Bytes FlipBit(Bytes bytes, std::size_t at) {
  bytes.at(at) ^= 1;
  return bytes;
}

TEST(GzipTest, RejectsDamagedOrTruncatedData) {
  const Bytes good = Gzip::Compress(Random(3000, 3));
  Bytes badCrc = FlipBit(good, good.size() - 6);  // inside the CRC of the trailer
  Bytes badHeader = good;
  badHeader[0] = 0;
  Bytes trailingJunk = good;
  // The extra byte is taken as the start of another member, which then runs out of input.
  trailingJunk.push_back(7);
  const Bytes cases[] = {Bytes(), Bytes(good.begin(), good.begin() + 10), Bytes(good.begin(), good.begin() + good.size() / 2),
                         Bytes(good.begin(), good.end() - 1), badCrc, badHeader, Random(100, 4), trailingJunk};
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_THROW(Gzip::Decompress(cases[i]), System::InvalidDataException) << "case " << i;

  // A deflate block of the reserved type 3 is zlib's data error, reported with its reason.
  Bytes badBlock = good;
  // The gzip header written here takes 10 bytes, so index 10 is the first deflate byte. 0x07 is
  // binary 111: the low bit marks the last block and the next two give type 3.
  badBlock[10] = 0x07;
  try {
    Gzip::Decompress(badBlock);
    ADD_FAILURE() << "no error";
  } catch (const System::InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("damaged: invalid block type"), std::string::npos) << e.what();
  }
}

}  // namespace
