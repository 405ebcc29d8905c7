/*
 * Turns encrypted payloads into text and back through Encrypt::AesEncrypt, asking KeySettings for
 * the key and IV on each call instead of storing them, so a converter that already exists follows
 * a replaced setting.
 */
#include "bramblet/AesConverter.h"

#include <memory>

#include "crypto/AesEncrypt.h"
#include "crypto/KeySettings.h"

namespace Bramblet {
namespace {

Encrypt::AesEncrypt::Key ConfigKey() { return Encrypt::KeySettings::FileKey(Encrypt::FileKind::Configuration); }

}  // namespace

AesConverter* AesConverter::Create() {
  // std::make_unique cannot reach the private constructor, so new is called here, inside the
  // class.
  auto converter = std::unique_ptr<AesConverter>(new AesConverter());
  converter->setName("AesConverter");
  return static_cast<AesConverter*>(Engine::ObjectDB::Adopt(std::move(converter)));
}

std::string AesConverter::DeserializeStr(std::span<const std::uint8_t> bytes) const {
  const auto key = ConfigKey();
  const auto plain = Encrypt::AesEncrypt::Decrypt(bytes, key.encrypt_key, key.encrypt_iv);
  return {plain.begin(), plain.end()};
}

std::vector<std::uint8_t> AesConverter::Serialize(const std::string& contents) const {
  const auto key = ConfigKey();
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
  return Encrypt::AesEncrypt::Encrypt(bytes, key.encrypt_key, key.encrypt_iv);
}

std::string AesConverter::GetKey() { return ConfigKey().encrypt_key; }
std::string AesConverter::GetIV() { return ConfigKey().encrypt_iv; }

// Never yields nullopt: a payload that fails to decrypt leaves by exception.
std::optional<std::string> AesConverter::DoDeserialize(std::span<const std::uint8_t> datas) const {
  return DeserializeStr(datas);
}

}  // namespace Bramblet
