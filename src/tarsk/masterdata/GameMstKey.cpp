/*
 * Names, decrypts and encrypts master files, with one pass phrase for both directions. Get and
 * Encrypt handle gzip bytes as they are; inflating them is the caller's step.
 */
#include "tarsk/masterdata/GameMstKey.h"

#include <openssl/crypto.h>

#include "crypto/Crypter.h"
#include "crypto/KeySettings.h"
#include "engine/Resources.h"
#include "fenlow/text/StringExtensions.h"

namespace Tarsk {
namespace {

// The pass phrase for one use; wiped when it goes out of scope.
struct PassPhrase {
  std::string Text = Encrypt::KeySettings::MasterDataPassPhrase();
  PassPhrase() = default;
  PassPhrase(const PassPhrase&) = delete;
  PassPhrase& operator=(const PassPhrase&) = delete;
  // OPENSSL_cleanse is used because a plain memset just before destruction may be optimized away.
  ~PassPhrase() { OPENSSL_cleanse(Text.data(), Text.size()); }
};

}  // namespace

std::string GameMstKey::GetPath(std::string_view assetPath) {
  return Fenlow::StringExtensions::AppendExtension(assetPath, ".bytes");
}

std::vector<std::uint8_t> GameMstKey::Get(const Engine::TextAsset& textAsset) { return Get(textAsset.bytes()); }

std::vector<std::uint8_t> GameMstKey::Get(std::span<const std::uint8_t> file) {
  // A local object, so the wipe also runs when Decrypt throws.
  PassPhrase pass;
  return Cryptograph::Crypter::Decrypt(file, pass.Text);
}

std::vector<std::uint8_t> GameMstKey::Encrypt(std::span<const std::uint8_t> content) {
  PassPhrase pass;
  return Cryptograph::Crypter::Encrypt(content, pass.Text);
}

}  // namespace Tarsk
