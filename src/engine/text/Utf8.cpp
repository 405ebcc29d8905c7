/*
 * Converts between UTF-8 and UTF-32 with ICU's macros; both Encode overloads go through Append and
 * so share its handling of bad code points.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    // Moves i past the sequence and makes c negative for ill-formed bytes, so a lone FF byte
    // decodes to U+FFFD.
    U8_NEXT(bytes, i, length, c);
    out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  std::uint8_t buffer[U8_MAX_LENGTH];
  std::int32_t n = 0;
  UBool error = false;
  U8_APPEND(buffer, n, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
  // A surrogate such as U+D800 sets error and adds nothing.
  if (!error) out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

std::string Encode(char32_t c) {
  std::string out;
  Append(out, c);
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) Append(out, c);
  return out;
}

}  // namespace Engine::Utf8
