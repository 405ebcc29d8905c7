/*
 * Checks that the built-in keys work with AES and that replacing them is validated, limited to one
 * kind and undone by the global reset. The settings are shared by the whole process, so a test
 * that changes them has to put them back.
 */
#include "crypto/KeySettings.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace {

using Encrypt::FileKind;
using Encrypt::KeySettings;

TEST(KeySettingsTest, EachKindOfFileHasItsOwnBuiltInKeyThatAesAccepts) {
  const FileKind kinds[] = {FileKind::SaveData, FileKind::Manifest, FileKind::Configuration};
  for (FileKind kind : kinds) {
    const auto key = KeySettings::FileKey(kind);
    EXPECT_EQ(key.encrypt_key.size(), 32u);
    EXPECT_EQ(key.encrypt_iv.size(), 16u);
    const std::vector<std::uint8_t> data{1, 2, 3};
    // A round trip shows that the cipher accepts the sizes, not just that the lengths look right.
    EXPECT_EQ(Encrypt::AesEncrypt::Decrypt(Encrypt::AesEncrypt::Encrypt(data, key.encrypt_key, key.encrypt_iv),
                                           key.encrypt_key, key.encrypt_iv),
              data);
  }
  EXPECT_NE(KeySettings::FileKey(FileKind::SaveData), KeySettings::FileKey(FileKind::Manifest));
  EXPECT_NE(KeySettings::FileKey(FileKind::Manifest), KeySettings::FileKey(FileKind::Configuration));
}

TEST(KeySettingsTest, ReplacedKeysAreCheckedAndTheResetRestoresTheBuiltInValues) {
  const auto builtIn = KeySettings::FileKey(FileKind::SaveData);
  // 26 letters and 6 digits make the 32 bytes of the key; the IV has 16.
  const Encrypt::AesEncrypt::Key replaced{"abcdefghijklmnopqrstuvwxyz012345", "0123456789abcdef"};
  KeySettings::SetFileKey(FileKind::SaveData, replaced);
  EXPECT_EQ(KeySettings::FileKey(FileKind::SaveData), replaced);
  EXPECT_EQ(KeySettings::FileKey(FileKind::Manifest).encrypt_key.size(), 32u);

  // Each call has one part of the wrong length, so both halves of the size check are exercised.
  EXPECT_THROW(KeySettings::SetFileKey(FileKind::SaveData, {"short", "0123456789abcdef"}), System::ArgumentException);
  EXPECT_THROW(KeySettings::SetFileKey(FileKind::SaveData, {replaced.encrypt_key, "short"}), System::ArgumentException);
  EXPECT_THROW(KeySettings::FileKey(static_cast<FileKind>(7)), System::ArgumentOutOfRangeException);
  // The refused calls must leave the earlier replacement untouched.
  EXPECT_EQ(KeySettings::FileKey(FileKind::SaveData), replaced);

  // Goes through the global reset rather than Restore, which also proves that the hook is
  // registered.
  System::Statics::ResetAll();
  EXPECT_EQ(KeySettings::FileKey(FileKind::SaveData), builtIn);
}

}  // namespace
