/*
 * Hands out the two secrets as separate SecretText copies: an override if one was set, otherwise
 * the default, put together again on each call. Both overrides sit in one function-local State,
 * and its mutex is held for every read and write, so a getter cannot see a half-replaced value.
 * Setters check the size before they lock. Restore, which the static reset also runs, clears the
 * overrides and so brings the defaults back.
 */
#include "tarsk/network/NetworkSecrets.h"

#include <openssl/crypto.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Tarsk::Network {
namespace {

// Byte tables and the index arrays that pick the built-in values out of them.
constexpr std::array<char, 64> KeyTable = {
    'h', 'Q', '4', 'z', 'R', 'm', '8', 'L', 'w', 'c', '2', 'T', 'y', 'N', 'e', '7', 'V', 'b', 'K', '1', 'p',
    'S', '9', 'd', 'G', 'x', '5', 'J', 'u', 'A', '3', 'f', 'M', 'k', '6', 'r', 'Z', 'i', 'W', '0', 'n', 'E',
    's', 'H', 'o', 'B', 'q', 'X', 'j', 'C', 'v', 'U', 'l', 'D', 'g', 'Y', 't', 'P', 'a', 'F', 'I', 'O', 'e', '4'};
constexpr std::array<std::uint8_t, 32> KeyIndex = {3,  17, 40, 8,  55, 22, 61, 1,  30, 47, 12, 36, 5,  58, 19, 44,
                                                   27, 9,  50, 14, 33, 2,  63, 25, 41, 6,  52, 38, 11, 20, 59, 29};
constexpr std::array<char, 64> SecretTable = {
    'T', 'a', '7', 'x', 'K', 'e', '2', 'W', 'q', 'P', '9', 'n', 'F', 'm', '4', 'Z', 'c', 'R', '1', 'y', 'H',
    'u', '6', 'L', 'b', 'G', '8', 'v', 'S', 'j', '3', 'D', 'o', 'E', '5', 'w', 'N', 'i', '0', 'Q', 't', 'B',
    'k', 'Y', 'r', 'M', 'h', 'A', 'z', 'C', 'p', 'U', 'g', 'X', 'f', 'V', 'l', 'I', 's', 'J', 'd', 'O', 'a', 'E'};
constexpr std::array<std::uint8_t, 16> SecretIndex = {13, 42, 7, 60, 21, 35, 2, 49, 16, 28, 55, 9, 38, 4, 45, 31};

// Entry i of the index names the table position of output byte i, so each entry has to stay below
// N, and M alone sets the length of the result.
template <std::size_t N, std::size_t M>
SecretText Assemble(const std::array<char, N>& table, const std::array<std::uint8_t, M>& index) {
  std::array<char, M> buffer{};
  for (std::size_t i = 0; i < M; ++i) buffer[i] = table[index[i]];
  SecretText text(std::string_view(buffer.data(), buffer.size()));
  // The array is a second plain copy on the stack. A compiler may drop an ordinary memset on a
  // buffer about to go out of scope; OPENSSL_cleanse is made to survive that.
  OPENSSL_cleanse(buffer.data(), buffer.size());
  return text;
}

struct State {
  std::mutex Mutex;
  std::optional<SecretText> BodyKey;
  std::optional<SecretText> SignatureSecret;
};

State& TheState() {
  static State state;
  return state;
}

// Needs a filled optional and a held mutex; both getters test the value under their lock first.
SecretText CopyOf(const std::optional<SecretText>& value) { return SecretText(value->View()); }

void Check(std::string_view value, std::size_t size, const char* what) {
  if (value.size() != size)
    throw System::ArgumentException(std::string("The ") + what + " must be " + std::to_string(size) + " bytes.");
}

System::StaticReset s_networkSecretsReset([] { NetworkSecrets::Restore(); });

}  // namespace

SecretText NetworkSecrets::BodyKey() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  return s.BodyKey ? CopyOf(s.BodyKey) : Assemble(KeyTable, KeyIndex);
}

SecretText NetworkSecrets::SignatureSecret() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  return s.SignatureSecret ? CopyOf(s.SignatureSecret) : Assemble(SecretTable, SecretIndex);
}

void NetworkSecrets::SetBodyKey(std::string_view key) {
  Check(key, BodyKeySize, "body key");
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  // Applies from the next BodyKey call on. Bodies encoded under the former key no longer decode to
  // their text.
  s.BodyKey.emplace(key);
}

void NetworkSecrets::SetSignatureSecret(std::string_view secret) {
  Check(secret, SignatureSecretSize, "signature secret");
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  s.SignatureSecret.emplace(secret);
}

void NetworkSecrets::Restore() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  s.BodyKey.reset();
  s.SignatureSecret.reset();
}

}  // namespace Tarsk::Network
