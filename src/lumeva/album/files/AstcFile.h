#pragma once
// AstcFile: reads .astc picture files (16-byte header, then the compressed blocks), decoding
// the blocks on the processor with libastcenc. Only 5x5, 6x6 and 8x8 blocks are read; the data
// behind the header must be exactly the size the header implies, and each side is at most
// kMaxSide.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Color32.h"

namespace Lumeva::Scripts::Album {

struct AstcFile {
  static constexpr int HEADER_SIZE = 16;
  static constexpr int OFFSET_BLOCK_WIDTH = 4;
  static constexpr int OFFSET_BLOCK_HEIGHT = 5;
  static constexpr int OFFSET_WIDTH = 7;
  static constexpr int OFFSET_HEIGH = 10;
  static constexpr int kMaxSide = 4096;

  // The compressed formats read (block width x height).
  enum class Format : std::int32_t { None = -1, ASTC_5x5 = 0, ASTC_6x6 = 1, ASTC_8x8 = 2 };

  // The decoded pixels, bottom row first (as textures keep them); none for a file too short, an
  // empty size, a side above kMaxSide, an unsupported block size, data that is not the size the
  // header implies, or undecodable blocks.
  static std::optional<std::vector<Engine::Color32>> Decode(std::span<const std::uint8_t> fileData, Engine::Vector2Int& size);
  static Engine::Vector2Int GetTexSize(std::span<const std::uint8_t> fileData);
  static Engine::Vector2Int GetBlockSize(std::span<const std::uint8_t> fileData);
  static Format GetFormat(std::span<const std::uint8_t> fileData);
  static std::vector<std::uint8_t> GetImageData(std::span<const std::uint8_t> fileData);
};

}  // namespace Lumeva::Scripts::Album
