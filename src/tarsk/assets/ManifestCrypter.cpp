/*
 * Encrypts and decrypts whole manifests in memory; the key setting is fetched anew on each call,
 * so both directions match only while that setting stays the same.
 */
#include "tarsk/assets/ManifestCrypter.h"

#include "crypto/AesEncrypt.h"
#include "crypto/KeySettings.h"

std::vector<std::uint8_t> ManifestCrypter::Serialize(std::span<const std::uint8_t> bytes) {
  const auto key = Encrypt::KeySettings::FileKey(Encrypt::FileKind::Manifest);
  return Encrypt::AesEncrypt::Encrypt(bytes, key.encrypt_key, key.encrypt_iv);
}

std::vector<std::uint8_t> ManifestCrypter::Deserialize(std::span<const std::uint8_t> bytes) {
  const auto key = Encrypt::KeySettings::FileKey(Encrypt::FileKind::Manifest);
  return Encrypt::AesEncrypt::Decrypt(bytes, key.encrypt_key, key.encrypt_iv);
}
