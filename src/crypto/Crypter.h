#pragma once
// Cipher container of the master-data files:
//   [0,16)   MD5(MD5(plain) + UTF-8 pass phrase), not checked on reading
//   [16,32)  PBKDF2 salt
//   [32,36)  IV length n, signed 32-bit little-endian (always 16)
//   [36,36+n) IV
//   [36+n,end) AES-128-CBC/PKCS#7 ciphertext; key = PBKDF2-HMAC-SHA1(pass, salt, 1000), 16 bytes

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Cryptograph {

class Crypter {
 public:
  static constexpr int HashSize = 16;
  static constexpr int SaltSize = 16;
  static constexpr int IvSize = 16;
  static constexpr int HeaderSize = HashSize + SaltSize + 4;
  static constexpr int Iterations = 1000;

  // A container of `rawFileData` with a fresh salt and IV.
  static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> rawFileData, std::string_view pass);

  // The plain content of a container. Every length is checked against the container before
  // anything is derived or decrypted: System::InvalidDataException for a container too short
  // for its header, IV or one cipher block; System::CryptographicException for an IV length
  // other than 16, partial blocks, or bad padding (wrong pass phrase or damaged ciphertext).
  static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> encryptData, std::string_view pass);

  static std::vector<std::uint8_t> ComputeEncryptFileHash(std::string_view pass, std::span<const std::uint8_t> content);

  // Whether the container file at `encryptFile` was made from `rawContent` with `pass`;
  // false when `rawContent` is null or the file does not exist.
  static bool IsSameFileHash(const std::vector<std::uint8_t>* rawContent, const std::filesystem::path& encryptFile,
                             std::string_view pass);

  static bool IsSameHash(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
};

}  // namespace Cryptograph
