#pragma once
// Converters of configuration payloads: engine assets without state that turn a payload into
// a typed settings record (by way of the record's JSON text) and a JSON text into a payload.
//
//  - RawJsonConverter: the payload is the UTF-8 text of one JSON object.
//  - AesConverter (AesConverter.h): the same text, AES-encrypted.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bramblet/JsonRecord.h"
#include "engine/Object.h"

namespace Bramblet {

class ConfigConverter : public Engine::EngineObject {
 public:
  // A new record read from the payload; null when the converter finds none. Failures to
  // decode the payload or read its JSON throw (see JsonRecord.h and the converter).
  template <JsonRecordType T>
  std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> datas) const {
    const std::optional<std::string> json = DoDeserialize(datas);
    if (!json) return nullptr;
    return std::make_shared<T>(FromJson<T>(*json));
  }

  // The payload that holds `contents`.
  virtual std::vector<std::uint8_t> Serialize(const std::string& contents) const = 0;

 protected:
  ConfigConverter() = default;

  // The JSON text held by the payload; none when there is no record.
  virtual std::optional<std::string> DoDeserialize(std::span<const std::uint8_t> datas) const = 0;
};

class RawJsonConverter final : public ConfigConverter {
 public:
  static RawJsonConverter* Create();

  // The UTF-8 bytes of the text, without a byte-order mark.
  std::vector<std::uint8_t> Serialize(const std::string& contents) const override;

 protected:
  std::optional<std::string> DoDeserialize(std::span<const std::uint8_t> datas) const override;

 private:
  RawJsonConverter() = default;
};

}  // namespace Bramblet
