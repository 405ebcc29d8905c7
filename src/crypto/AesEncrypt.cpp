/*
 * Encrypts and decrypts under key and IV texts, keeping one cipher object per pair in a
 * process-wide cache. Encrypt and Decrypt both fetch the object through GetAesManaged, which
 * creates it when absent, and then run its Transform. One mutex guards the map, but the transform
 * itself runs outside the lock.
 */
#include "crypto/AesEncrypt.h"

#include <openssl/crypto.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "crypto/AesCbc.h"
#include "system/Statics.h"

namespace Encrypt {
namespace {

std::vector<std::uint8_t> Utf8Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Mutex guards Entries. Pairs that share a key also share a hash, and are told apart by comparing
// both texts.
struct Cache {
  std::mutex Mutex;
  std::unordered_map<AesEncrypt::Key, std::unique_ptr<AesEncrypt::AesManaged>, AesEncrypt::KeyHash> Entries;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Clearing destroys the ciphers, so references obtained from GetAesManaged before this runs must
// not be used afterwards.
System::StaticReset s_aesEncryptReset([] {
  auto& cache = TheCache();
  std::lock_guard lock(cache.Mutex);
  cache.Entries.clear();
});

}  // namespace

AesEncrypt::AesManaged::AesManaged(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv)
    : m_Key(std::move(key)), m_IV(std::move(iv)) {}

// The wipe has to come here, before the vectors release their memory.
AesEncrypt::AesManaged::~AesManaged() {
  OPENSSL_cleanse(m_Key.data(), m_Key.size());
  OPENSSL_cleanse(m_IV.data(), m_IV.size());
}

std::vector<std::uint8_t> AesEncrypt::AesManaged::Transform(std::span<const std::uint8_t> data, bool encrypt) const {
  return Cryptograph::detail::AesCbcTransform(m_Key, m_IV, data, encrypt);
}

const AesEncrypt::AesManaged& AesEncrypt::GetAesManaged(const std::string& encrypt_key, const std::string& encrypt_iv) {
  auto& cache = TheCache();
  // Held from lookup to insertion, so two threads asking for the same new pair cannot both create
  // it.
  std::lock_guard lock(cache.Mutex);
  Key key{encrypt_key, encrypt_iv};
  if (auto it = cache.Entries.find(key); it != cache.Entries.end()) return *it->second;
  // Throws before anything is inserted, which keeps illegal pairs out of the map.
  Cryptograph::detail::CheckAesParameters(encrypt_key.size(), encrypt_iv.size());
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<AesManaged> made(new AesManaged(Utf8Bytes(encrypt_key), Utf8Bytes(encrypt_iv)));
  return *cache.Entries.emplace(std::move(key), std::move(made)).first->second;
}

std::size_t AesEncrypt::CacheCount() {
  auto& cache = TheCache();
  std::lock_guard lock(cache.Mutex);
  return cache.Entries.size();
}

std::vector<std::uint8_t> AesEncrypt::Encrypt(std::span<const std::uint8_t> data, const std::string& encrypt_key,
                                              const std::string& encrypt_iv) {
  return GetAesManaged(encrypt_key, encrypt_iv).Transform(data, true);
}

std::vector<std::uint8_t> AesEncrypt::Decrypt(std::span<const std::uint8_t> data, const std::string& encrypt_key,
                                              const std::string& encrypt_iv) {
  return GetAesManaged(encrypt_key, encrypt_iv).Transform(data, false);
}

}  // namespace Encrypt
