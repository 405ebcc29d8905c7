#pragma once
// Converter of AES-encrypted configuration payloads: the UTF-8 JSON text encrypted with
// AES-256-CBC and PKCS#7 padding (Encrypt::AesEncrypt) under the configuration-object key and
// IV. The key and IV are the Encrypt::FileKind::Configuration setting of Encrypt::KeySettings:
// the client's built-in value unless replaced at start-up with KeySettings::SetFileKey. They
// are never logged or put into messages.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bramblet/ConfigConverter.h"

namespace Bramblet {

class AesConverter final : public ConfigConverter {
 public:
  static AesConverter* Create();

  // The decrypted payload as text. Throws System::CryptographicException when it does not
  // decrypt (wrong key, damaged or partial blocks).
  std::string DeserializeStr(std::span<const std::uint8_t> bytes) const;
  // The UTF-8 bytes of the text, encrypted.
  std::vector<std::uint8_t> Serialize(const std::string& contents) const override;

  // The current key (32 bytes) and IV (16 bytes) of configuration objects.
  static std::string GetKey();
  static std::string GetIV();

 protected:
  std::optional<std::string> DoDeserialize(std::span<const std::uint8_t> datas) const override;

 private:
  AesConverter() = default;
};

}  // namespace Bramblet
