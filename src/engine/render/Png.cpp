/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified png_image interface.
 * Decode checks the signature, then the header's size, and reads pixels last; Encode measures the
 * output before writing it. Failures surface as exceptions, with libpng's message where it gave
 * one.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstring>

#include "system/Exceptions.h"

namespace Engine::Png {

namespace {
constexpr png_uint_32 kMaxSide = 16384;
// Tighter than the side limit for squarish pictures: 8192 x 8192 just fits, while 16384 x 16384
// would be four times too many.
constexpr std::uint64_t kMaxPixels = 64ull << 20;  // 256 MB of RGBA

[[noreturn]] void Fail(const std::string& what, const std::string& why) {
  throw System::ArgumentException(what.empty() ? "PNG: " + why : what + ": " + why);
}
}  // namespace

Image Decode(const std::uint8_t* data, std::size_t size, const std::string& what) {
  // The size test comes first because the signature check reads eight bytes.
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) Fail(what, "not a PNG image");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, size) == 0) Fail(what, image.message);
  // The header's size is checked before any pixel memory is taken.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
      static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
    // Fail throws, so libpng's state has to be released before it.
    png_image_free(&image);
    Fail(what, "image size out of range");
  }
  image.format = PNG_FORMAT_RGBA;
  Image out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  if (png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) == 0) {
    // Copied out before the image is freed.
    const std::string message = image.message;
    png_image_free(&image);
    Fail(what, message);
  }
  return out;
}

std::vector<std::uint8_t> Encode(int width, int height, const Color32* topRowFirst, bool withAlpha) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgb;
  const void* source = topRowFirst;
  if (!withAlpha) {
    image.format = PNG_FORMAT_RGB;
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
      rgb[i * 3] = topRowFirst[i].r;
      rgb[i * 3 + 1] = topRowFirst[i].g;
      rgb[i * 3 + 2] = topRowFirst[i].b;
    }
    source = rgb.data();
  }
  // With a null buffer libpng just reports the size needed; the second call does the writing. A
  // row stride of 0 means tightly packed rows.
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, source, 0, nullptr) == 0)
    throw System::InvalidOperationException(std::string("PNG encoding failed: ") + image.message);
  std::vector<std::uint8_t> bytes(size);
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, source, 0, nullptr) == 0)
    throw System::InvalidOperationException(std::string("PNG encoding failed: ") + image.message);
  bytes.resize(size);
  return bytes;
}

}  // namespace Engine::Png
