#pragma once
// AES-CBC with PKCS#7 padding over OpenSSL, shared by the file ciphers of this module.

#include <cstdint>
#include <span>
#include <vector>

namespace Cryptograph::detail {

// One whole-message transform. `key` is 16, 24 or 32 bytes, `iv` 16 bytes. Throws
// System::CryptographicException on a bad key or IV size, partial blocks or bad padding.
std::vector<std::uint8_t> AesCbcTransform(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> data, bool encrypt);

// Throws unless `iv` is one block and `key` a legal AES key length.
void CheckAesParameters(std::size_t keySize, std::size_t ivSize);

}  // namespace Cryptograph::detail
