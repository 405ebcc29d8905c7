#pragma once
// The secrets the client shares with the game server: the body key (32 bytes, the AES-256
// key of request and answer bodies) and the signature secret (16 bytes, part of the signed
// text). Each is a setting whose default is the client's built-in value, assembled at run
// time from a byte table through an index array. Values are never logged or put into error
// messages; copies handed out wipe themselves.

#include <string_view>

#include "tarsk/network/SecretText.h"

namespace Tarsk::Network {

class NetworkSecrets {
 public:
  static constexpr std::size_t BodyKeySize = 32;
  static constexpr std::size_t SignatureSecretSize = 16;

  static SecretText BodyKey();
  static SecretText SignatureSecret();

  // Throw System::ArgumentException unless the value has the size above.
  static void SetBodyKey(std::string_view key);
  static void SetSignatureSecret(std::string_view secret);

  // Back to the built-in values.
  static void Restore();
};

}  // namespace Tarsk::Network
