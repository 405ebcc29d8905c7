/*
 * Chains Base64 and RijndaelCryptor in both directions and fetches the body key anew on each call,
 * so a changed key counts from the next body on.
 */
#include "tarsk/network/Packer.h"

#include "tarsk/network/Base64.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/RijndaelCryptor.h"

namespace Tarsk::Network {

std::string Packer::EncodeString(std::string_view raw) {
  return Base64::Encode(EncodeByRijndael(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size())));
}

std::string Packer::DecodeString(std::string_view encrypted) {
  // The same text as dropping the first IV_LENGTH bytes of DecodeByRijndael, without the copy.
  return RijndaelCryptor::DecodeText(Base64::Decode(encrypted), GetKey().View());
}

std::vector<std::uint8_t> Packer::EncodeByRijndael(std::span<const std::uint8_t> data) {
  // The temporary from GetKey lives until the full expression ends, so its view stays valid
  // throughout the call.
  return RijndaelCryptor::Encode(data, GetKey().View());
}

std::vector<std::uint8_t> Packer::DecodeByRijndael(std::span<const std::uint8_t> data) {
  return RijndaelCryptor::Decode(data, GetKey().View());
}

SecretText Packer::GetKey() { return NetworkSecrets::BodyKey(); }

}  // namespace Tarsk::Network
