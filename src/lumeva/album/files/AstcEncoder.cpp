/*
 * Compresses RGBA pixels into a whole .astc file in memory. The picture size and block shape are
 * checked first, then libastcenc writes the blocks behind a gap of 16 bytes, and the header is
 * copied into that gap last. A failed check or encoder call throws, so a returned buffer is
 * complete. Rows are written in the order given; AstcFile::Decode is what turns them over.
 */
#include "lumeva/album/files/AstcEncoder.h"

#include <astcenc.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Lumeva::Scripts::Album {

std::vector<std::uint8_t> AstcEncoder::Encode(const std::vector<Engine::Color32>& pixels, int width, int height, int blockX, int blockY,
                                              float quality) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::runtime_error("the picture's pixels do not match its size");
  astcenc_config config{};
  // This call also guards the divisions below: a block side of 0 is refused here.
  if (astcenc_config_init(ASTCENC_PRF_LDR, static_cast<unsigned>(blockX), static_cast<unsigned>(blockY), 1, quality, 0, &config) !=
      ASTCENC_SUCCESS)
    throw std::runtime_error("unsupported ASTC block size " + std::to_string(blockX) + "x" + std::to_string(blockY));
  astcenc_context* raw = nullptr;
  if (astcenc_context_alloc(&config, 1, &raw) != ASTCENC_SUCCESS) throw std::runtime_error("no ASTC encoder context");
  std::unique_ptr<astcenc_context, void (*)(astcenc_context*)> context(raw, &astcenc_context_free);
  // Blocks at the edge count whole: 10x10 pixels in 6x6 blocks need 2x2 blocks, so 64 bytes of
  // data and a file of 80.
  const std::size_t blocks = static_cast<std::size_t>((width + blockX - 1) / blockX) * static_cast<std::size_t>((height + blockY - 1) / blockY);
  std::vector<std::uint8_t> out(16 + blocks * 16);
  // astcenc_image takes pointers to non-const data, hence the copy of the const input.
  std::vector<Engine::Color32> copy = pixels;
  void* slices[1] = {copy.data()};
  astcenc_image image{static_cast<unsigned>(width), static_cast<unsigned>(height), 1, ASTCENC_TYPE_U8, slices};
  const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  const astcenc_error error = astcenc_compress_image(context.get(), &image, &swizzle, out.data() + 16, blocks * 16, 0);
  if (error != ASTCENC_SUCCESS) throw std::runtime_error(std::string("ASTC encoding failed: ") + astcenc_get_error_string(error));
  // Both sides go in low byte first, three bytes each, at offsets 7 and 10 where AstcFile reads
  // them: 300 becomes 0x2C, 0x01, 0x00.
  const std::uint8_t header[16] = {0x13,
                                   0xAB,
                                   0xA1,
                                   0x5C,
                                   static_cast<std::uint8_t>(blockX),
                                   static_cast<std::uint8_t>(blockY),
                                   1,
                                   static_cast<std::uint8_t>(width & 0xFF),
                                   static_cast<std::uint8_t>((width >> 8) & 0xFF),
                                   static_cast<std::uint8_t>((width >> 16) & 0xFF),
                                   static_cast<std::uint8_t>(height & 0xFF),
                                   static_cast<std::uint8_t>((height >> 8) & 0xFF),
                                   static_cast<std::uint8_t>((height >> 16) & 0xFF),
                                   1,
                                   0,
                                   0};
  std::copy(std::begin(header), std::end(header), out.begin());
  return out;
}

}  // namespace Lumeva::Scripts::Album
