/*
 * Cuts the text to `maxBytes` first and escapes what remains, so the limit counts input bytes and
 * the result can grow to four times that, plus the dots.
 */
#include "system/PrintableText.h"

namespace System {

std::string PrintableText(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const bool cut = text.size() > maxBytes;
  if (cut) text = text.substr(0, maxBytes);
  std::string out;
  out.reserve(text.size() + (cut ? 3 : 0));
  for (const char c : text) {
    // Unsigned, because a negative char shifted right would index kHex below zero.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  if (cut) out += "...";
  return out;
}

}  // namespace System
