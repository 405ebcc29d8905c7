#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding) over OpenSSL.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsk::Network::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
inline std::string Encode(std::string_view text) {
  return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
// Throws System::FormatException unless `text` is padded standard Base64 without spaces.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace Tarsk::Network::Base64
