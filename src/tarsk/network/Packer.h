#pragma once
// The wire form of request and answer bodies: Base64 of a 16-byte IV followed by the
// AES-256-CBC ciphertext of the UTF-8 JSON, under the body key (NetworkSecrets).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/network/SecretText.h"

namespace Tarsk::Network {

class Packer {
 public:
  static constexpr std::size_t IV_LENGTH = 16;

  static std::string EncodeString(std::string_view raw);
  // Throws System::FormatException for text that is not Base64 and
  // System::CryptographicException for ciphertext that does not decrypt.
  static std::string DecodeString(std::string_view encrypted);

  static std::vector<std::uint8_t> EncodeByRijndael(std::span<const std::uint8_t> data);
  static std::vector<std::uint8_t> DecodeByRijndael(std::span<const std::uint8_t> data);

  static SecretText GetKey();
};

}  // namespace Tarsk::Network
