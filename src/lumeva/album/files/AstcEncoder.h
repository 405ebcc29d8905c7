#pragma once
// Writes .astc picture files (the 16-byte header and the compressed blocks) from RGBA pixels
// with libastcenc: the content tools make the album's sample pictures with it.

#include <cstdint>
#include <vector>

#include "engine/render/Color32.h"

namespace Lumeva::Scripts::Album {

struct AstcEncoder {
  // `pixels` top row first, width * height of them. Throws std::runtime_error when the
  // encoder refuses the block size or the picture.
  static std::vector<std::uint8_t> Encode(const std::vector<Engine::Color32>& pixels, int width, int height, int blockX, int blockY,
                                          float quality = 10.0f);
};

}  // namespace Lumeva::Scripts::Album
