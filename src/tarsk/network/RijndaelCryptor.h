#pragma once
// AES-256-CBC with PKCS#7 padding for request and answer bodies. The output of Encode starts
// with its random 16-byte IV; Decode reads that form back.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsk::Network {

class RijndaelCryptor {
 public:
  static constexpr std::size_t BlockSize = 16;

  // IV (fresh random bytes) followed by the ciphertext of `rawdata`. `key` is 32 bytes.
  static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> rawdata, std::string_view key);
  // The plaintext of IV-prefixed ciphertext, returned behind one leading block of 16 bytes
  // that stands for the IV (so callers drop the first 16 bytes). Throws
  // System::CryptographicException for fewer than 32 bytes, partial blocks or bad padding.
  static std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> encryptdata, std::string_view key);
  // The plaintext alone, as text.
  static std::string DecodeText(std::span<const std::uint8_t> encryptdata, std::string_view key);
};

}  // namespace Tarsk::Network
