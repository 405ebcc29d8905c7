/*
 * Tests the cached AES-CBC cipher against a published vector, by round trips, and for its cache
 * and error behaviour. The cache is shared by the whole process, so the tests that count entries
 * depend on what was cached before them. The error test runs a table of bad inputs and then checks
 * which of two possible errors is reported for partial blocks.
 */
#include "crypto/AesEncrypt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/Exceptions.h"

namespace {

using Encrypt::AesEncrypt;
using Bytes = std::vector<std::uint8_t>;

// Builds the string byte by byte, so zero bytes are kept; the IV below starts with one, and a
// plain C string would end there.
std::string Text(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// 32 bytes select AES-256; the 16-byte key used further down selects AES-128.
const std::string Key32 = "0123456789abcdef0123456789abcdef";
const std::string Iv16 = "fedcba9876543210";

TEST(AesEncryptTest, MatchesTheAes256CbcKnownAnswer) {
  // First block of the AES-256 CBC example of NIST SP 800-38A, F.2.5.
  const std::string key = Text({0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81,
                                0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61, 0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4});
  const std::string iv = Text({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  const Bytes plain = ToBytes(Text({0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96, 0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a}));
  const Bytes expected = ToBytes(Text({0xf5, 0x8c, 0x4c, 0x04, 0xd6, 0xe5, 0xf1, 0xba, 0x77, 0x9e, 0xab, 0xfb, 0x5f, 0x7b, 0xfb, 0xd6}));

  const Bytes cipher = AesEncrypt::Encrypt(plain, key, iv);
  ASSERT_EQ(cipher.size(), 32u);  // one block of data, one of padding
  // In CBC the first ciphertext block depends only on the key, the IV and the first plaintext
  // block, so the padding block after it does not affect the comparison.
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), expected);
  EXPECT_EQ(AesEncrypt::Decrypt(cipher, key, iv), plain);
  EXPECT_EQ(AesEncrypt::GetAesManaged(key, iv).KeySize(), 256);
}

TEST(AesEncryptTest, IsDeterministicAndRoundTripsEveryLength) {
  // The lengths sit around the block boundary. The size formula gives 16 bytes for 0, 1 and 15, 32
  // for 16 and 17, and 1008 for 1000: a full block gains a whole block of padding.
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes first = AesEncrypt::Encrypt(data, Key32, Iv16);
    EXPECT_EQ(first, AesEncrypt::Encrypt(data, Key32, Iv16)) << size;
    EXPECT_EQ(first.size(), (size / 16 + 1) * 16) << size;
    EXPECT_EQ(AesEncrypt::Decrypt(first, Key32, Iv16), data) << size;
  }
}

TEST(AesEncryptTest, CachesOneCipherPerKeyAndIvPair) {
  AesEncrypt::Encrypt(ToBytes("a"), Key32, Iv16);
  AesEncrypt::Encrypt(ToBytes("b"), Key32, Iv16);
  // The counts are absolute, so this test needs a cache that is empty when it starts.
  EXPECT_EQ(AesEncrypt::CacheCount(), 1u);
  AesEncrypt::Encrypt(ToBytes("a"), Key32, "0000000000000000");
  EXPECT_EQ(AesEncrypt::CacheCount(), 2u);
  // Compares addresses: both calls must return the same object, not two equal ones.
  EXPECT_EQ(&AesEncrypt::GetAesManaged(Key32, Iv16), &AesEncrypt::GetAesManaged(Key32, Iv16));
  EXPECT_EQ(AesEncrypt::GetAesManaged("0123456789abcdef", Iv16).KeySize(), 128);
}

TEST(AesEncryptTest, KeyEqualityUsesBothTextsAndHashUsesTheKeyAlone) {
  const AesEncrypt::Key a{Key32, Iv16};
  const AesEncrypt::Key b{Key32, "0000000000000000"};
  EXPECT_EQ(a, (AesEncrypt::Key{Key32, Iv16}));
  EXPECT_NE(a, b);
  // Equal hashes for unequal pairs are intended; the map then relies on operator== to keep them
  // apart.
  EXPECT_EQ(AesEncrypt::KeyHash{}(a), AesEncrypt::KeyHash{}(b));
}

TEST(AesEncryptTest, RejectsBadParametersAndDamagedInputWithoutCaching) {
  // 32 bytes encrypt to 48, the last 16 being padding. Without them the text decrypts to zeros,
  // and a final byte of 0 is no valid padding length, which runs from 1 to 16.
  const Bytes cipher = AesEncrypt::Encrypt(Bytes(32, 0), Key32, Iv16);
  const Bytes lastBlockDropped(cipher.begin(), cipher.end() - 16);  // ends in a block of zeros: bad padding
  struct Case {
    const char* name;
    std::string key;
    std::string iv;
    Bytes data;
    bool decrypt;
  };
  const Case cases[] = {
      {"iv of 15 bytes", Key32, "123456789012345", Bytes(16), false},
      {"iv of 17 bytes", Key32, "12345678901234567", Bytes(16), false},
      {"key of 20 bytes", "01234567890123456789", Iv16, Bytes(16), false},
      {"empty key", "", Iv16, Bytes(16), true},
      {"partial block", Key32, "1234567890123456", Bytes(17), true},
      {"empty ciphertext", Key32, "abcdefghijklmnop", Bytes(), true},
      {"bad padding", Key32, Iv16, lastBlockDropped, true},
  };
  for (const auto& c : cases) {
    const std::size_t cached = AesEncrypt::CacheCount();
    EXPECT_THROW(c.decrypt ? AesEncrypt::Decrypt(c.data, c.key, c.iv) : AesEncrypt::Encrypt(c.data, c.key, c.iv),
                 System::CryptographicException)
        << c.name;
    // A legal pair is cached before its data is looked at, so the "partial block" and "empty
    // ciphertext" rows add an entry although they throw. Only illegal pairs must leave the count
    // unchanged.
    const bool legalPair = (c.key.size() == 16 || c.key.size() == 24 || c.key.size() == 32) && c.iv.size() == 16;
    if (!legalPair) {
      EXPECT_EQ(AesEncrypt::CacheCount(), cached) << c.name << ": a failed pair is not cached";
    }
  }
  // Partial blocks are refused before the cipher sees them, not as a padding failure.
  for (const std::size_t size : {std::size_t{0}, std::size_t{17}}) {
    try {
      AesEncrypt::Decrypt(Bytes(size), Key32, Iv16);
      ADD_FAILURE() << size << " bytes: no error";
    } catch (const System::CryptographicException& e) {
      // Bad padding throws the same type, so only the message shows which check refused the input.
      EXPECT_NE(std::string(e.what()).find("not a complete block"), std::string::npos) << size << " bytes: " << e.what();
    }
  }
}

}  // namespace
