/*
 * Passes text and payload bytes through unchanged in both directions, with no check of UTF-8 or
 * JSON, so malformed text first fails when the record is parsed.
 */
#include "bramblet/ConfigConverter.h"

namespace Bramblet {

RawJsonConverter* RawJsonConverter::Create() {
  auto converter = std::unique_ptr<RawJsonConverter>(new RawJsonConverter());
  converter->setName("RawJsonConverter");
  return static_cast<RawJsonConverter*>(Engine::ObjectDB::Adopt(std::move(converter)));
}

std::vector<std::uint8_t> RawJsonConverter::Serialize(const std::string& contents) const {
  return {contents.begin(), contents.end()};
}

// An empty payload gives an empty string, not nullopt, so it still reaches the JSON parser.
std::optional<std::string> RawJsonConverter::DoDeserialize(std::span<const std::uint8_t> datas) const {
  return std::string(datas.begin(), datas.end());
}

}  // namespace Bramblet
