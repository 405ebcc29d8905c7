/*
 * Encrypts or decrypts a whole message in one call through OpenSSL's EVP interface. Sizes are
 * checked first, then a context is set up, fed all the data and finalised, and each failure on the
 * way is thrown as a CryptographicException. No state is kept between calls.
 */
#include "crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "system/Exceptions.h"

namespace Cryptograph::detail {
namespace {

constexpr std::size_t BlockBytes = 16;

// Lets a unique_ptr own the context, so it is freed on the throwing paths too.
struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const noexcept { EVP_CIPHER_CTX_free(ctx); }
};

// Null marks an illegal key size; CheckAesParameters turns it into an exception.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

}  // namespace

void CheckAesParameters(std::size_t keySize, std::size_t ivSize) {
  if (ivSize != BlockBytes)
    throw System::CryptographicException("Specified initialization vector (IV) does not match the block size for this algorithm.");
  if (CipherFor(keySize) == nullptr)
    throw System::CryptographicException("Specified key is not a valid size for this algorithm.");
}

std::vector<std::uint8_t> AesCbcTransform(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> data, bool encrypt) {
  CheckAesParameters(key.size(), iv.size());
  // Padding always adds at least one byte, so even an empty message encrypts to 16 bytes and empty
  // ciphertext cannot be valid.
  if (!encrypt && (data.empty() || data.size() % BlockBytes != 0))
    throw System::CryptographicException("The input data is not a complete block.");
  // EVP counts bytes in int; the margin of one block keeps the padded size within int as well.
  if (data.size() > static_cast<std::size_t>(INT_MAX) - BlockBytes)
    throw System::CryptographicException("The input data is too large.");

  std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw System::CryptographicException("The cipher could not be created.");
  if (EVP_CipherInit_ex(ctx.get(), CipherFor(key.size()), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    throw System::CryptographicException("The cipher could not be initialised.");

  // Padding adds 1 to 16 bytes, so one extra block is enough: 100 bytes become 112, and 16 become
  // 32.
  std::vector<std::uint8_t> out(data.size() + BlockBytes);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
    throw System::CryptographicException("The cipher failed.");
  int last = 0;
  // Writes the padded last block when encrypting; checks and strips the padding when decrypting.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    // Plaintext fragments must not survive a failed decryption.
    OPENSSL_cleanse(out.data(), out.size());
    throw System::CryptographicException("Padding is invalid and cannot be removed.");
  }
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return out;
}

}  // namespace Cryptograph::detail
