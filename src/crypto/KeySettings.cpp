/*
 * Keeps one process-wide set of cipher settings behind a mutex and hands out copies of it. Setters
 * check sizes first, then wipe the old text before storing the new one. The same restore routine
 * fills the set on first use and puts it back later, either through Restore or through the
 * registered static reset.
 */
#include "crypto/KeySettings.h"

#include <openssl/crypto.h>

#include <array>
#include <mutex>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Encrypt {
namespace {

constexpr std::string_view BuiltInPassPhrase = "OFXWmpqx4IGc9VHsiCGgNPdnhcY3HPW6";
// The order must follow FileKind, whose numeric value is the index here and in BuiltInIvs.
constexpr std::array<std::string_view, 3> BuiltInKeys = {
    "en1PFlOcBWMEg38ZCcDrt13nEyCyjy3s",  // save data
    "ln7slynamHmCW19MRT7cIVF8jYruq2Jj",  // manifests
    "KdqsbNbgqZKqpsbzTiEysH1HJIpO2kkz",  // configuration objects
};
constexpr std::array<std::string_view, 3> BuiltInIvs = {
    "Zx3Xx4nrhRNeshjS",
    "lG7zHHQ0KZz9oCO1",
    "NPoyaCVnVAZIhJGH",
};

// OPENSSL_cleanse is not optimised away as a plain memset may be. It has to run before clear,
// which sets the size to 0.
void Wipe(std::string& secret) {
  OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

struct Settings {
  std::mutex Mutex;
  std::string PassPhrase;
  std::array<AesEncrypt::Key, 3> Keys;

  Settings() { RestoreLocked(); }
  // The caller must hold Mutex; only the constructor goes without, as no other thread can reach
  // the object yet.
  void RestoreLocked() {
    Wipe(PassPhrase);
    PassPhrase = BuiltInPassPhrase;
    for (std::size_t i = 0; i < Keys.size(); ++i) {
      Wipe(Keys[i].encrypt_key);
      Wipe(Keys[i].encrypt_iv);
      Keys[i] = {std::string(BuiltInKeys[i]), std::string(BuiltInIvs[i])};
    }
  }
};

// Built on first call, so it is ready even when used during static initialisation.
Settings& TheSettings() {
  static Settings settings;
  return settings;
}

std::size_t IndexOf(FileKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // A negative value turns into a huge index and is rejected as well.
  if (index >= BuiltInKeys.size()) throw System::ArgumentOutOfRangeException("Unknown kind of encrypted file.");
  return index;
}

System::StaticReset s_keySettingsReset([] { KeySettings::Restore(); });

}  // namespace

std::string KeySettings::MasterDataPassPhrase() {
  auto& s = TheSettings();
  std::lock_guard lock(s.Mutex);
  return s.PassPhrase;
}

void KeySettings::SetMasterDataPassPhrase(std::string_view pass) {
  if (pass.size() != PassPhraseSize)
    throw System::ArgumentException("The master-data pass phrase must be " + std::to_string(PassPhraseSize) +
                                    " bytes of UTF-8.");
  auto& s = TheSettings();
  std::lock_guard lock(s.Mutex);
  Wipe(s.PassPhrase);
  s.PassPhrase = pass;
}

// Key and IV are copied under one lock, so a caller cannot get halves of two different settings.
AesEncrypt::Key KeySettings::FileKey(FileKind kind) {
  const auto index = IndexOf(kind);
  auto& s = TheSettings();
  std::lock_guard lock(s.Mutex);
  return s.Keys[index];
}

void KeySettings::SetFileKey(FileKind kind, AesEncrypt::Key key) {
  const auto index = IndexOf(kind);
  // Checked before anything is wiped, so a refused pair leaves the current one in place.
  if (key.encrypt_key.size() != KeySize || key.encrypt_iv.size() != IvSize)
    throw System::ArgumentException("A file key must be " + std::to_string(KeySize) + " bytes and its IV " +
                                    std::to_string(IvSize) + " bytes.");
  auto& s = TheSettings();
  std::lock_guard lock(s.Mutex);
  Wipe(s.Keys[index].encrypt_key);
  Wipe(s.Keys[index].encrypt_iv);
  s.Keys[index] = std::move(key);
}

void KeySettings::Restore() {
  auto& s = TheSettings();
  std::lock_guard lock(s.Mutex);
  s.RestoreLocked();
}

}  // namespace Encrypt
