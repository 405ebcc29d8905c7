#pragma once
// The MD5 check every downloaded or merged media file must pass (OpenSSL's MD5).

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace Parvelin::Downloads::Media {

class FileHash {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  // True when the MD5 of the file equals `expectedHash`, 32 hexadecimal digits of either
  // case. Any failure (missing file, read error, a hash of another length or with a
  // character that is no hexadecimal digit) is false; never throws.
  static bool Validate(const std::filesystem::path& file, std::string_view expectedHash);
  // Validate on a worker thread; `done` gets the result on the main thread, exactly once.
  static void ValidateAsync(std::filesystem::path file, std::string expectedHash, std::function<void(bool)> done);

  // The position of the upper-cased character in "0123456789ABCDEF", or -1.
  static int ConvertHexCharacterToInt32(char character);
  // The MD5 of the file's whole content; none when it cannot be read.
  static std::optional<Digest> Compute(const std::filesystem::path& file);
};

}  // namespace Parvelin::Downloads::Media
