#pragma once
// gzip (RFC 1952) over zlib: the compression layer of the master-data files.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Cryptograph {

class Gzip {
 public:
  static constexpr std::size_t DefaultMaxInflatedSize = std::size_t{128} << 20;

  // One gzip member at the optimal (default) level.
  static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);

  // Inflates one or more concatenated gzip members. Throws System::InvalidDataException when
  // the data is not gzip, is damaged or truncated, or inflates beyond `maxInflatedSize` bytes.
  static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data,
                                              std::size_t maxInflatedSize = DefaultMaxInflatedSize);
};

}  // namespace Cryptograph
