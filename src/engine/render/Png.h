#pragma once
// PNG decoding and encoding (libpng) of RGBA8 images, rows top first as in the file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color32.h"

namespace Engine::Png {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // top row first
};

// Throws System::ArgumentException (with `what` in the message) on data that is not a
// readable PNG, larger than 16384 pixels a side or than 64 Mi pixels in all.
Image Decode(const std::uint8_t* data, std::size_t size, const std::string& what);
// `withAlpha` false writes RGB.
std::vector<std::uint8_t> Encode(int width, int height, const Color32* topRowFirst, bool withAlpha);

}  // namespace Engine::Png
