#pragma once
// AES-CBC with PKCS#7 padding under a fixed key and IV per kind of file (save files,
// manifests, configuration objects). The output is the bare ciphertext: no IV, no header.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Encrypt {

class AesEncrypt {
 public:
  // A key and IV pair, as UTF-8 texts. Equal when both texts are equal; hashed by the key alone.
  struct Key {
    std::string encrypt_key;
    std::string encrypt_iv;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept { return std::hash<std::string>{}(key.encrypt_key); }
  };

  // A ready cipher of the cache: AES in CBC mode, 128-bit blocks, PKCS#7 padding, with the
  // key size given by the key (128, 192 or 256 bits).
  class AesManaged {
   public:
    int KeySize() const noexcept { return static_cast<int>(m_Key.size()) * 8; }
    static constexpr int BlockSize = 128;
    ~AesManaged();
    AesManaged(const AesManaged&) = delete;
    AesManaged& operator=(const AesManaged&) = delete;

   private:
    friend class AesEncrypt;
    AesManaged(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv);
    std::vector<std::uint8_t> Transform(std::span<const std::uint8_t> data, bool encrypt) const;
    std::vector<std::uint8_t> m_Key;
    std::vector<std::uint8_t> m_IV;
  };

  // Throws System::CryptographicException for an IV that is not 16 bytes, a key that is not
  // 16, 24 or 32 bytes, input that is not whole blocks (Decrypt) or bad padding (Decrypt).
  static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, const std::string& encrypt_key,
                                           const std::string& encrypt_iv);
  static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data, const std::string& encrypt_key,
                                           const std::string& encrypt_iv);

  // The cached cipher of the pair, made on first use; a pair that fails to set up is not cached.
  static const AesManaged& GetAesManaged(const std::string& encrypt_key, const std::string& encrypt_iv);

  // Number of cached pairs.
  static std::size_t CacheCount();
};

}  // namespace Encrypt
