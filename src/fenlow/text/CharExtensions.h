#pragma once
// Width classes of single UTF-16 units.
//
// Only the width members of StringExtensions use these, and no client code calls those.

namespace Fenlow::CharExtensions {

// "0" to "9", "A" to "Z", "a" to "z".
constexpr bool IsAsciiAlphanumeric(char16_t c) noexcept {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// U+0000 to U+007F, U+F8F0 to U+F8F3 and the half-width katakana and punctuation block
// U+FF61 to U+FF9F.
constexpr bool IsHalfWidth(char16_t c) noexcept {
  return c <= 0x007F || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F);
}

// Every unit that is not half width (surrogates and all CJK units included).
constexpr bool IsFullWidth(char16_t c) noexcept { return !IsHalfWidth(c); }

}  // namespace Fenlow::CharExtensions
