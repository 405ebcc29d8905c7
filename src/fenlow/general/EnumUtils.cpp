/*
 * Text helpers behind the enumeration parser: trimming, name comparison and reading of decimal
 * numbers. TryParse trims the text first, then either reads it as a number or compares each
 * comma-separated name with the described members. None of the helpers allocates; failure is
 * reported through the return value.
 */
#include "fenlow/general/EnumUtils.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Fenlow::detail {

// Decodes UTF-8 from both ends and moves a bound only past whole white-space characters. Malformed
// bytes decode to U+FFFD, which is not white space, so trimming stops there.
std::string_view TrimWhiteSpace(std::string_view text) noexcept {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t begin = 0;
  while (begin < length) {
    std::int32_t next = begin;
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(s, next, length, c);
    if (!u_isUWhiteSpace(c)) break;
    begin = next;
  }
  std::int32_t end = length;
  // Stops at begin, so text made only of white space gives an empty view.
  while (end > begin) {
    std::int32_t prev = end;
    UChar32 c = 0;
    U8_PREV_OR_FFFD(s, begin, prev, c);
    if (!u_isUWhiteSpace(c)) break;
    end = prev;
  }
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

// Bytes outside A to Z must match exactly, even when case is ignored.
bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase) noexcept {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool ParseEnumNumber(std::string_view text, bool isSigned, std::int64_t min, std::uint64_t max, std::uint64_t& out) noexcept {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A sign without digits fails, as does empty text.
  if (i == text.size()) return false;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the product cannot wrap: after 1844674407370955161 a digit 5
    // still fits, while 6 is refused.
    if (magnitude > (UINT64_MAX - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  if (negative) {
    // An unsigned type accepts a minus sign only before zero.
    if (!isSigned) {
      if (magnitude != 0) return false;
      out = 0;
      return true;
    }
    // |min| as unsigned without overflow.
    std::uint64_t limit = static_cast<std::uint64_t>(-(min + 1)) + 1;
    if (magnitude > limit) return false;
    // Wraps modulo 2^64, so a magnitude of 1 becomes all one bits, which the caller narrows to -1.
    out = static_cast<std::uint64_t>(0) - magnitude;
    return true;
  }
  if (magnitude > max) return false;
  out = magnitude;
  return true;
}

}  // namespace Fenlow::detail
