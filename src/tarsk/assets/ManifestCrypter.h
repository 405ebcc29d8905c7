#pragma once
// AES-256-CBC with PKCS#7 padding over a whole manifest file, no header or IV prefix. The
// key and IV are the manifest setting of Encrypt::KeySettings (the built-in pair unless
// replaced); they are never logged.

#include <cstdint>
#include <span>
#include <vector>

class ManifestCrypter {
 public:
  static std::vector<std::uint8_t> Serialize(std::span<const std::uint8_t> bytes);
  // Throws System::CryptographicException for partial blocks or bad padding.
  static std::vector<std::uint8_t> Deserialize(std::span<const std::uint8_t> bytes);
};
