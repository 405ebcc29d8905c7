/*
 * Builds and opens a container that holds a hash, a salt, an IV length, the IV and the ciphertext.
 * Encrypt draws a random salt and IV, derives the AES key from the pass phrase and salt, and
 * writes the parts in order; Decrypt checks the sizes, derives the same key from the stored salt
 * and reverses the cipher. The leading hash depends only on content and pass phrase, which lets
 * IsSameFileHash compare a file with raw content without decrypting it.
 */
#include "crypto/Crypter.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <string>

#include "crypto/AesCbc.h"
#include "system/Exceptions.h"

namespace Cryptograph {
namespace {

// This length makes AesCbcTransform choose AES-128.
constexpr std::size_t KeyBytes = 16;

// The derived key, wiped when it goes out of scope.
struct DerivedKey {
  std::array<std::uint8_t, KeyBytes> Bytes{};
  ~DerivedKey() { OPENSSL_cleanse(Bytes.data(), Bytes.size()); }
};

// Writes straight into the caller's DerivedKey, whose destructor wipes it. The length check is
// needed because OpenSSL takes the pass phrase length as an int.
void DeriveKey(std::string_view pass, std::span<const std::uint8_t> salt, DerivedKey& key) {
  if (pass.size() > static_cast<std::size_t>(INT_MAX)) throw System::CryptographicException("The pass phrase is too long.");
  if (PKCS5_PBKDF2_HMAC(pass.data(), static_cast<int>(pass.size()), salt.data(), static_cast<int>(salt.size()),
                        Crypter::Iterations, EVP_sha1(), static_cast<int>(key.Bytes.size()), key.Bytes.data()) != 1)
    throw System::CryptographicException("The key derivation failed.");
}

// `out` must have room for HashSize bytes.
void Md5(std::span<const std::uint8_t> data, std::uint8_t* out) {
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out, &size, EVP_md5(), nullptr) != 1 || size != Crypter::HashSize)
    throw System::CryptographicException("The hash could not be computed.");
}

void RandomBytes(std::span<std::uint8_t> out) {
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1)
    throw System::CryptographicException("The random generator failed.");
}

}  // namespace

std::vector<std::uint8_t> Crypter::ComputeEncryptFileHash(std::string_view pass, std::span<const std::uint8_t> content) {
  // Holds the content's digest followed by the pass phrase: 16 + 32 = 48 bytes for a phrase of 32.
  // It is wiped below because it contains the phrase.
  std::vector<std::uint8_t> inner(HashSize + pass.size());
  Md5(content, inner.data());
  std::memcpy(inner.data() + HashSize, pass.data(), pass.size());
  std::vector<std::uint8_t> hash(HashSize);
  Md5(inner, hash.data());
  OPENSSL_cleanse(inner.data(), inner.size());
  return hash;
}

std::vector<std::uint8_t> Crypter::Encrypt(std::span<const std::uint8_t> rawFileData, std::string_view pass) {
  std::array<std::uint8_t, SaltSize> salt{};
  std::array<std::uint8_t, IvSize> iv{};
  RandomBytes(salt);
  RandomBytes(iv);
  DerivedKey key;
  DeriveKey(pass, salt, key);
  const auto cipher = detail::AesCbcTransform(key.Bytes, iv, rawFileData, true);
  const auto hash = ComputeEncryptFileHash(pass, rawFileData);

  std::vector<std::uint8_t> out;
  // The exact final size: 100 plain bytes give 36 + 16 + 112 = 164.
  out.reserve(HeaderSize + IvSize + cipher.size());
  out.insert(out.end(), hash.begin(), hash.end());
  out.insert(out.end(), salt.begin(), salt.end());
  const std::uint32_t ivLength = IvSize;
  // Lowest byte first whatever the host's byte order, so 16 is stored as 10 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(ivLength >> (8 * i)));
  out.insert(out.end(), iv.begin(), iv.end());
  out.insert(out.end(), cipher.begin(), cipher.end());
  return out;
}

std::vector<std::uint8_t> Crypter::Decrypt(std::span<const std::uint8_t> encryptData, std::string_view pass) {
  if (encryptData.size() < static_cast<std::size_t>(HeaderSize))
    throw System::InvalidDataException("The encrypted file is shorter than its " + std::to_string(HeaderSize) +
                                       "-byte header (" + std::to_string(encryptData.size()) + " bytes).");
  std::uint32_t raw = 0;
  // Assembled as unsigned, so that a high top byte can be shifted into place; the cast then gives
  // the sign, and FF FF FF FF becomes -1.
  for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(encryptData[HashSize + SaltSize + i]) << (8 * i);
  const auto ivLength = static_cast<std::int32_t>(raw);
  // Comes before the length check for the IV and ciphertext, so a file cut after its header is
  // first judged by this field. Past this point the constant IvSize serves for all offsets.
  if (ivLength != IvSize)
    throw System::CryptographicException("The encrypted file gives an IV length of " + std::to_string(ivLength) +
                                         " bytes; it must be " + std::to_string(IvSize) + ".");
  const std::size_t cipherOffset = HeaderSize + IvSize;
  // Requires at least 52 + 16 = 68 bytes, which also keeps the subtraction below from wrapping
  // around.
  if (encryptData.size() < cipherOffset + 16)
    throw System::InvalidDataException("The encrypted file ends before its first cipher block (" +
                                       std::to_string(encryptData.size()) + " bytes).");
  // Refused here, before the key derivation and its 1000 rounds are spent on it.
  if ((encryptData.size() - cipherOffset) % 16 != 0)
    throw System::CryptographicException("The encrypted file's ciphertext is not a whole number of blocks.");

  DerivedKey key;
  DeriveKey(pass, encryptData.subspan(HashSize, SaltSize), key);
  return detail::AesCbcTransform(key.Bytes, encryptData.subspan(HeaderSize, IvSize), encryptData.subspan(cipherOffset),
                                 false);
}

bool Crypter::IsSameHash(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  // The sizes must be compared first, since std::equal reads as many elements from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool Crypter::IsSameFileHash(const std::vector<std::uint8_t>* rawContent, const std::filesystem::path& encryptFile,
                             std::string_view pass) {
  if (rawContent == nullptr) return false;
  std::error_code error;
  // The error_code overload makes a failed lookup return false instead of throwing.
  if (!std::filesystem::is_regular_file(encryptFile, error)) return false;
  std::ifstream file(encryptFile, std::ios::binary);
  if (!file) return false;
  std::vector<std::uint8_t> stored(HashSize);
  file.read(reinterpret_cast<char*>(stored.data()), HashSize);
  // A file shorter than 16 bytes leaves fewer bytes here, and IsSameHash then returns false on the
  // size alone.
  stored.resize(static_cast<std::size_t>(file.gcount()));
  return IsSameHash(stored, ComputeEncryptFileHash(pass, *rawContent));
}

}  // namespace Cryptograph
