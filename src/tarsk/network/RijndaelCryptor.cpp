#include "tarsk/network/RijndaelCryptor.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "crypto/AesCbc.h"
#include "system/Exceptions.h"

namespace Tarsk::Network {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view key) {
  return {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()};
}

void CheckKey(std::string_view key) {
  if (key.size() != 32) throw System::CryptographicException("Specified key is not a valid size for this algorithm.");
}

}  // namespace

std::vector<std::uint8_t> RijndaelCryptor::Encode(std::span<const std::uint8_t> rawdata, std::string_view key) {
  CheckKey(key);
  std::array<std::uint8_t, BlockSize> iv{};
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
    throw System::CryptographicException("No random bytes for the initialization vector.");
  auto cipher = Cryptograph::detail::AesCbcTransform(Bytes(key), iv, rawdata, true);
  std::vector<std::uint8_t> out(BlockSize + cipher.size());
  std::copy(iv.begin(), iv.end(), out.begin());
  std::copy(cipher.begin(), cipher.end(), out.begin() + BlockSize);
  return out;
}

std::vector<std::uint8_t> RijndaelCryptor::Decode(std::span<const std::uint8_t> encryptdata, std::string_view key) {
  CheckKey(key);
  if (encryptdata.size() < 2 * BlockSize)
    throw System::CryptographicException("The input holds no initialization vector and ciphertext block.");
  if (encryptdata.size() % BlockSize != 0)
    throw System::CryptographicException("The input data is not a complete block.");
  // The first block is the sender's IV: decrypting the rest under it gives the plaintext.
  auto plain = Cryptograph::detail::AesCbcTransform(Bytes(key), encryptdata.first(BlockSize),
                                                    encryptdata.subspan(BlockSize), false);
  std::vector<std::uint8_t> out(BlockSize + plain.size(), 0);
  std::copy(plain.begin(), plain.end(), out.begin() + BlockSize);
  return out;
}

}  // namespace Tarsk::Network
