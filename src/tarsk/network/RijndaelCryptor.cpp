/*
 * Encrypts and decrypts buffers made of one IV block followed by ciphertext. Encode puts the IV in
 * front, DecodeText takes it from there and does the decryption, and Decode only wraps
 * DecodeText's result. Both directions check the key before they touch the data, and the checks
 * here report failure by throwing.
 */
#include "tarsk/network/RijndaelCryptor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>

#include "crypto/AesCbc.h"
#include "system/Exceptions.h"

namespace Tarsk::Network {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view key) {
  return {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()};
}

void CheckKey(std::string_view key) {
  // OpenSSL gets the key as a bare pointer without a length, so a shorter key would be read past
  // its end.
  if (key.size() != 32) throw System::CryptographicException("Specified key is not a valid size for this algorithm.");
}

}  // namespace

std::vector<std::uint8_t> RijndaelCryptor::Encode(std::span<const std::uint8_t> rawdata, std::string_view key) {
  CheckKey(key);
  std::array<std::uint8_t, BlockSize> iv{};
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
    throw System::CryptographicException("No random bytes for the initialization vector.");
  auto cipher = Cryptograph::detail::AesCbcTransform(Bytes(key), iv, rawdata, true);
  // A text of 20 bytes pads to 32, so the output holds 48.
  std::vector<std::uint8_t> out(BlockSize + cipher.size());
  std::copy(iv.begin(), iv.end(), out.begin());
  std::copy(cipher.begin(), cipher.end(), out.begin() + BlockSize);
  return out;
}

std::vector<std::uint8_t> RijndaelCryptor::Decode(std::span<const std::uint8_t> encryptdata, std::string_view key) {
  const std::string plain = DecodeText(encryptdata, key);
  // The leading block is zeros, not the received IV; a text of 5 bytes comes back as 21.
  std::vector<std::uint8_t> out(BlockSize + plain.size(), 0);
  std::copy(plain.begin(), plain.end(), out.begin() + BlockSize);
  return out;
}

std::string RijndaelCryptor::DecodeText(std::span<const std::uint8_t> encryptdata, std::string_view key) {
  CheckKey(key);
  // Even an empty text has one block of padding, so 32 bytes is the shortest valid input.
  if (encryptdata.size() < 2 * BlockSize)
    throw System::CryptographicException("The input holds no initialization vector and ciphertext block.");
  if (encryptdata.size() % BlockSize != 0)
    throw System::CryptographicException("The input data is not a complete block.");
  // EVP lengths are int, so a larger size would not survive the cast below.
  if (encryptdata.size() > static_cast<std::size_t>(INT_MAX)) throw System::CryptographicException("The input is too long.");
  // The first block is the sender's IV: decrypting the rest under it gives the plaintext.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const auto cipher = encryptdata.subspan(BlockSize);
  std::string out(cipher.size(), '\0');
  int n = 0;
  int last = 0;
  if (!ctx ||
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         encryptdata.data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n, cipher.data(),
                        static_cast<int>(cipher.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &last) != 1)
    throw System::CryptographicException("Padding is invalid and cannot be removed.");
  // For a text of 20 bytes, Update yields 16 and Final 4, and the resize drops the padding.
  out.resize(static_cast<std::size_t>(n + last));
  return out;
}

}  // namespace Tarsk::Network
