/*
 * Tests the encrypted container by its byte layout, its randomness, its handling of damage and its
 * file comparison, and then the pass phrase setting. Most tests build a container with Encrypt,
 * change or slice it at fixed offsets, and look at what Decrypt makes of it. The offsets follow
 * the layout: hash at 0, salt at 16, IV length at 32, IV at 36 and ciphertext at 52. The last test
 * changes a process-wide setting and has to put it back.
 */
#include "crypto/Crypter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "crypto/KeySettings.h"
#include "system/Exceptions.h"

namespace {

using Cryptograph::Crypter;
using Bytes = std::vector<std::uint8_t>;

const std::string Pass = "pass-phrase-of-thirty-two-bytes!";

// The bytes depend only on their index, so a shorter sample is a prefix of a longer one.
Bytes Sample(std::size_t size) {
  Bytes data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return data;
}

// Overwrites the length field in place, so the container must have at least 36 bytes. The bytes
// are copied in host order, which matches the format on little-endian machines.
void SetIvLength(Bytes& container, std::int32_t length) {
  std::memcpy(container.data() + 32, &length, 4);
}

TEST(CrypterTest, WritesTheContainerLayoutAndReadsItBack) {
  const Bytes plain = Sample(100);
  const Bytes container = Crypter::Encrypt(plain, Pass);
  // Header, IV, and 100 bytes padded up to the next multiple of 16, which is 112.
  ASSERT_EQ(container.size(), 36u + 16u + 112u);
  std::int32_t ivLength = 0;
  std::memcpy(&ivLength, container.data() + 32, 4);
  EXPECT_EQ(ivLength, 16);
  EXPECT_EQ(Bytes(container.begin(), container.begin() + 16), Crypter::ComputeEncryptFileHash(Pass, plain));
  EXPECT_EQ(Crypter::Decrypt(container, Pass), plain);
  // Empty content still produces one block of padding, so its container has 68 bytes, the smallest
  // size Decrypt accepts.
  EXPECT_EQ(Crypter::Decrypt(Crypter::Encrypt({}, Pass), Pass), Bytes());
}

TEST(CrypterTest, FreshSaltAndIvPerContainerWithTheSameHash) {
  const Bytes plain = Sample(40);
  const Bytes a = Crypter::Encrypt(plain, Pass);
  const Bytes b = Crypter::Encrypt(plain, Pass);
  EXPECT_NE(a, b);
  // The hash covers only content and pass phrase, so it repeats while the salt and the IV,
  // compared next, differ.
  EXPECT_EQ(Bytes(a.begin(), a.begin() + 16), Bytes(b.begin(), b.begin() + 16));
  EXPECT_NE(Bytes(a.begin() + 16, a.begin() + 32), Bytes(b.begin() + 16, b.begin() + 32));
  EXPECT_NE(Bytes(a.begin() + 36, a.begin() + 52), Bytes(b.begin() + 36, b.begin() + 52));
}

TEST(CrypterTest, IgnoresTheStoredHashOnReading) {
  const Bytes plain = Sample(64);
  Bytes container = Crypter::Encrypt(plain, Pass);
  // XOR with 0xFF changes every bit, so no byte of the hash can stay the same by chance.
  for (int i = 0; i < 16; ++i) container[i] ^= 0xFF;
  EXPECT_EQ(Crypter::Decrypt(container, Pass), plain);
}

TEST(CrypterTest, AWrongPassPhraseNeverYieldsThePlainText) {
  const Bytes plain = Sample(64);
  const Bytes container = Crypter::Encrypt(plain, Pass);
  try {
    // Decrypting with a wrong key can end in valid padding by chance, roughly once in 256 tries,
    // so an exception is not demanded here; the result only has to differ from the plain text.
    EXPECT_NE(Crypter::Decrypt(container, "another-pass-phrase-of-32-bytes!"), plain);
  } catch (const System::CryptographicException&) {
    // the usual outcome: the padding check fails
  }
}

TEST(CrypterTest, RejectsDamagedContainersBeforeReadingThem) {
  // The size is 36 + 16 + 48 = 100 bytes, which the cuts below start from.
  const Bytes good = Crypter::Encrypt(Bytes(32, 0), Pass);  // 2 data blocks + 1 padding block
  using Mutate = std::function<void(Bytes&)>;
  struct Case {
    const char* name;
    Mutate mutate;
    bool cryptographic;  // else InvalidDataException
    // Needed where a later check throws the same type: at 35 bytes the check for a first cipher
    // block would also throw InvalidDataException, so the type alone would not show that the
    // header check works.
    const char* message = nullptr;  // fragment of the error, for the checks a later one would mask
  };
  // The cuts at 36, 40 and 52 bytes leave the length field whole, so they pass the header and IV
  // length checks and fail for want of a cipher block. The IV length rows keep the full size, so
  // only that field can be the cause. Dropping the last 16 bytes keeps whole blocks but exposes a
  // block of zeros, which is no valid padding.
  const Case cases[] = {
      {"empty", [](Bytes& c) { c.clear(); }, false},
      {"shorter than the header", [](Bytes& c) { c.resize(35); }, false, "shorter than its 36-byte header"},
      {"header only", [](Bytes& c) { c.resize(36); }, false},
      {"IV cut short", [](Bytes& c) { c.resize(40); }, false},
      {"no cipher block", [](Bytes& c) { c.resize(52); }, false},
      {"IV length 0", [](Bytes& c) { SetIvLength(c, 0); }, true},
      {"IV length 15", [](Bytes& c) { SetIvLength(c, 15); }, true},
      {"IV length 17", [](Bytes& c) { SetIvLength(c, 17); }, true},
      {"IV length -1", [](Bytes& c) { SetIvLength(c, -1); }, true},
      {"IV length beyond the file", [](Bytes& c) { SetIvLength(c, 0x7FFFFFFF); }, true},
      {"partial cipher block", [](Bytes& c) { c.pop_back(); }, true, "not a whole number of blocks"},
      {"bad padding", [](Bytes& c) { c.resize(c.size() - 16); }, true},
  };
  for (const auto& c : cases) {
    // Each row damages its own copy, so the rows do not affect one another.
    Bytes container = good;
    c.mutate(container);
    if (c.cryptographic) {
      EXPECT_THROW(Crypter::Decrypt(container, Pass), System::CryptographicException) << c.name;
    } else {
      EXPECT_THROW(Crypter::Decrypt(container, Pass), System::InvalidDataException) << c.name;
    }
    if (c.message != nullptr) {
      try {
        Crypter::Decrypt(container, Pass);
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
      }
    }
  }
}

TEST(CrypterTest, ComparesFileHashes) {
  const Bytes plain = Sample(50);
  const auto path = std::filesystem::temp_directory_path() /
                    ("crypter_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bytes");
  {
    const Bytes container = Crypter::Encrypt(plain, Pass);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(container.data()),
                                                static_cast<std::streamsize>(container.size()));
  }
  EXPECT_TRUE(Crypter::IsSameFileHash(&plain, path, Pass));
  // The pass phrase is part of the hash, so the same content under another phrase counts as
  // different.
  EXPECT_FALSE(Crypter::IsSameFileHash(&plain, path, "another-pass-phrase-of-32-bytes!"));
  // One byte longer than `plain` and otherwise equal to it.
  const Bytes other = Sample(51);
  EXPECT_FALSE(Crypter::IsSameFileHash(&other, path, Pass));
  EXPECT_FALSE(Crypter::IsSameFileHash(nullptr, path, Pass));
  std::filesystem::remove(path);
  EXPECT_FALSE(Crypter::IsSameFileHash(&plain, path, Pass));
  EXPECT_TRUE(Crypter::IsSameHash(Bytes{1, 2}, Bytes{1, 2}));
  EXPECT_FALSE(Crypter::IsSameHash(Bytes{1, 2}, Bytes{1, 2, 3}));
}

TEST(CrypterTest, TheBuiltInPassPhraseIsASettingOfThirtyTwoBytes) {
  const std::string builtIn = Encrypt::KeySettings::MasterDataPassPhrase();
  ASSERT_EQ(builtIn.size(), 32u);
  const Bytes plain = Sample(20);
  // Made before the phrase is replaced, and opened at the end to show that Restore brings the
  // built-in phrase back.
  const Bytes container = Crypter::Encrypt(plain, builtIn);

  Encrypt::KeySettings::SetMasterDataPassPhrase("replaced-pass-phrase-of-32-bytes");
  EXPECT_EQ(Encrypt::KeySettings::MasterDataPassPhrase(), "replaced-pass-phrase-of-32-bytes");
  EXPECT_EQ(Crypter::Decrypt(Crypter::Encrypt(plain, Encrypt::KeySettings::MasterDataPassPhrase()),
                             Encrypt::KeySettings::MasterDataPassPhrase()),
            plain);

  try {
    // The phrase has 16 bytes. It must be refused with an error that does not repeat it, and the
    // check after this block shows that the earlier replacement is still in force.
    Encrypt::KeySettings::SetMasterDataPassPhrase("too-short-secret");
    ADD_FAILURE() << "a pass phrase of 16 bytes was accepted";
  } catch (const System::ArgumentException& e) {
    EXPECT_EQ(std::string(e.what()).find("too-short-secret"), std::string::npos) << "the secret is not shown";
  }
  EXPECT_EQ(Encrypt::KeySettings::MasterDataPassPhrase(), "replaced-pass-phrase-of-32-bytes");

  // Without this, later tests in the same process would see the replaced phrase.
  Encrypt::KeySettings::Restore();
  EXPECT_EQ(Encrypt::KeySettings::MasterDataPassPhrase(), builtIn);
  EXPECT_EQ(Crypter::Decrypt(container, Encrypt::KeySettings::MasterDataPassPhrase()), plain);
}

}  // namespace
