#include "mirqgamelib/Payment.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <mutex>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace MirqGameLib {
namespace {

constexpr std::string_view BuiltInSigningKey = "q8Vn2LkR7tWc4XbZ9mJd1sHf6yPa3GeU";

struct State {
  std::mutex Mutex;
  std::string Key{BuiltInSigningKey};
  std::shared_ptr<IPayment> Payment;
};

State& TheState() {
  static State state;
  return state;
}

void Wipe(std::string& secret) {
  OPENSSL_cleanse(secret.data(), secret.capacity());
  secret.clear();
}

System::StaticReset s_reset([] {
  SigningSettings::Restore();
  Payment::SetImplementation(nullptr);
});

}  // namespace

std::string Payment::sign(const std::string& text) { return Implementation().sign(text); }

bool Payment::isAuthorized() { return Implementation().isAuthorized(); }

void Payment::SetImplementation(std::shared_ptr<IPayment> payment) {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  s.Payment = std::move(payment);
}

IPayment& Payment::Implementation() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  if (!s.Payment) s.Payment = std::make_shared<DesktopPayment>();
  return *s.Payment;
}

std::string SigningSettings::Key() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  return s.Key;
}

void SigningSettings::SetKey(std::string_view key) {
  if (key.size() != KeySize)
    throw System::ArgumentException("The signing key must be " + std::to_string(KeySize) + " bytes.");
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  Wipe(s.Key);
  s.Key = key;
}

void SigningSettings::Restore() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  Wipe(s.Key);
  s.Key = BuiltInSigningKey;
}

std::string DesktopPayment::sign(const std::string& text) {
  std::string key = SigningSettings::Key();
  std::string signature = HmacSha256Hex(key, text);
  Wipe(key);
  return signature;
}

std::string DesktopPayment::HmacSha256Hex(std::string_view key, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int size = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
           text.size(), mac.data(), &size) == nullptr)
    throw System::CryptographicException("HMAC-SHA256 failed.");
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    hex.push_back(Digits[mac[i] >> 4]);
    hex.push_back(Digits[mac[i] & 0xF]);
  }
  OPENSSL_cleanse(mac.data(), mac.size());
  return hex;
}

}  // namespace MirqGameLib
