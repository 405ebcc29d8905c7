/*
 * Checks and decodes .astc files held in memory. Decode takes the sizes from the header through
 * the small getters, refuses what does not fit before any pixel memory is taken, then decompresses
 * with a context kept per block size and turns the rows over. The getters can be called alone: on
 * data shorter than the header they return zeros, None or nothing rather than read past the end.
 */
#include "lumeva/album/files/AstcFile.h"

#include <astcenc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Lumeva::Scripts::Album {

namespace {

struct AstcContextFree {
  void operator()(astcenc_context* context) const { astcenc_context_free(context); }
};
using AstcContextPtr = std::unique_ptr<astcenc_context, AstcContextFree>;

// One decompression context per block size, made on first use and kept (making one costs far
// more than decoding a small picture).
astcenc_context* AstcContextFor(int blockX, int blockY) {
  static std::mutex mutex;
  static std::map<std::pair<int, int>, AstcContextPtr> contexts;
  std::lock_guard lock(mutex);
  // A failed setup leaves the slot empty, so the next call for that block size tries again. Filled
  // slots are not removed, so the returned pointer stays valid; the map keeps ownership.
  auto& slot = contexts[{blockX, blockY}];
  if (!slot) {
    astcenc_config config{};
    if (astcenc_config_init(ASTCENC_PRF_LDR, static_cast<unsigned>(blockX), static_cast<unsigned>(blockY), 1, ASTCENC_PRE_FASTEST,
                            ASTCENC_FLG_DECOMPRESS_ONLY, &config) != ASTCENC_SUCCESS)
      return nullptr;
    astcenc_context* context = nullptr;
    if (astcenc_context_alloc(&config, 1, &context) != ASTCENC_SUCCESS) return nullptr;
    slot.reset(context);
  }
  return slot.get();
}

// Low byte first: 0x2C, 0x01, 0x00 give 44 + 256 = 300. The length is not checked here; the
// callers make sure of a whole header first.
int AstcRead24(std::span<const std::uint8_t> data, int offset) {
  return data[offset] + data[offset + 1] * 256 + data[offset + 2] * 65536;
}

}  // namespace

Engine::Vector2Int AstcFile::GetTexSize(std::span<const std::uint8_t> fileData) {
  if (fileData.size() < static_cast<std::size_t>(HEADER_SIZE)) return {0, 0};
  return {AstcRead24(fileData, OFFSET_WIDTH), AstcRead24(fileData, OFFSET_HEIGH)};
}

Engine::Vector2Int AstcFile::GetBlockSize(std::span<const std::uint8_t> fileData) {
  if (fileData.size() < static_cast<std::size_t>(HEADER_SIZE)) return {0, 0};
  return {fileData[OFFSET_BLOCK_WIDTH], fileData[OFFSET_BLOCK_HEIGHT]};
}

AstcFile::Format AstcFile::GetFormat(std::span<const std::uint8_t> fileData) {
  // Short data gives a block of 0x0, and mixed shapes such as 6x5 match no line; both end as None.
  const auto block = GetBlockSize(fileData);
  if (block.x == 5 && block.y == 5) return Format::ASTC_5x5;
  if (block.x == 6 && block.y == 6) return Format::ASTC_6x6;
  if (block.x == 8 && block.y == 8) return Format::ASTC_8x8;
  return Format::None;
}

std::vector<std::uint8_t> AstcFile::GetImageData(std::span<const std::uint8_t> fileData) {
  if (fileData.size() <= static_cast<std::size_t>(HEADER_SIZE)) return {};
  return {fileData.begin() + HEADER_SIZE, fileData.end()};
}

std::optional<std::vector<Engine::Color32>> AstcFile::Decode(std::span<const std::uint8_t> fileData, Engine::Vector2Int& size) {
  size = {0, 0};
  if (fileData.size() < static_cast<std::size_t>(HEADER_SIZE)) return std::nullopt;
  const auto texSize = GetTexSize(fileData);
  // Either side 0 makes no picture; so does a side beyond the cap.
  if (texSize.x <= 0 || texSize.y <= 0 || texSize.x > kMaxSide || texSize.y > kMaxSide) return std::nullopt;
  // Has to come before the divisions by the block sides: it lets only 5, 6 and 8 through, so
  // neither side can be 0.
  if (GetFormat(fileData) == Format::None) return std::nullopt;
  const auto block = GetBlockSize(fileData);
  const std::size_t blocks = static_cast<std::size_t>((texSize.x + block.x - 1) / block.x) * static_cast<std::size_t>((texSize.y + block.y - 1) / block.y);
  const auto data = fileData.subspan(HEADER_SIZE);
  // A 10x10 picture in 6x6 blocks has 2x2 of them, so exactly 64 bytes must follow; a longer file
  // is refused as well as a cut one.
  if (data.size() != blocks * 16) return std::nullopt;
  astcenc_context* context = AstcContextFor(block.x, block.y);
  if (context == nullptr) return std::nullopt;
  std::vector<Engine::Color32> rows(static_cast<std::size_t>(texSize.x) * static_cast<std::size_t>(texSize.y));
  void* slices[1] = {rows.data()};
  astcenc_image image{static_cast<unsigned>(texSize.x), static_cast<unsigned>(texSize.y), 1, ASTCENC_TYPE_U8, slices};
  const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  const astcenc_error result = astcenc_decompress_image(context, data.data(), data.size(), &image, &swizzle, 0);
  // The context serves later pictures too, so its state is reset even when this one failed.
  astcenc_decompress_reset(context);
  if (result != ASTCENC_SUCCESS) return std::nullopt;
  // The file's first row is the picture's top; textures keep the bottom row first.
  std::vector<Engine::Color32> pixels(rows.size());
  const std::size_t width = static_cast<std::size_t>(texSize.x);
  // With a height of 3, file rows 0, 1, 2 land in rows 2, 1, 0.
  for (int y = 0; y < texSize.y; ++y)
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width), width,
                pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(texSize.y - 1 - y) * width));
  // Written only on success; the earlier returns leave the caller with 0x0.
  size = texSize;
  return pixels;
}

}  // namespace Lumeva::Scripts::Album
