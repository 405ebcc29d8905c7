/*
 * Measures, converts and cuts UTF-8 text by UTF-16 units. Length and the two byte offset functions
 * step through the bytes with one shared decoder, NextUnits, so they agree on the width of invalid
 * sequences too. Substring, Head and Tail turn unit positions into byte offsets and return views
 * into the caller's text, which must outlive them. The conversions call ICU twice, first to
 * measure and then to fill.
 */
#include "fenlow/text/Utf16.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "system/Exceptions.h"

namespace Fenlow::Utf16 {
namespace {

const std::uint8_t* Bytes(std::string_view s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }
// ICU takes 32-bit lengths, so a longer text throws here instead of being narrowed to a wrong or
// negative length.
std::int32_t Size(std::string_view s) {
  if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw System::ArgumentOutOfRangeException("Text is too long.");
  return static_cast<std::int32_t>(s.size());
}

// Decodes the character at byte `i`, advances `i` past it and gives its UTF-16 length.
std::size_t NextUnits(const std::uint8_t* s, std::int64_t& i, std::int64_t n) noexcept {
  std::int32_t j = 0;
  UChar32 c = 0;
  // A UTF-8 character has at most 4 bytes, so a window of 8 never cuts one short, and the cast to
  // 32 bits holds for a text of any size.
  auto rest = static_cast<std::int32_t>(std::min<std::int64_t>(n - i, 8));
  U8_NEXT_OR_FFFD(s + i, j, rest, c);
  i += j;
  return U16_LENGTH(c);
}

}  // namespace

std::size_t Length(std::string_view utf8) noexcept {
  const auto* s = Bytes(utf8);
  const auto n = static_cast<std::int64_t>(utf8.size());
  std::size_t units = 0;
  std::int64_t i = 0;
  while (i < n) {
    // ASCII fast path.
    if (s[i] < 0x80) {
      ++i;
      ++units;
      continue;
    }
    units += NextUnits(s, i, n);
  }
  return units;
}

std::u16string FromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t needed = 0;
  // With no buffer and capacity 0 this call only stores the needed length. It leaves an overflow
  // error in `status`, which must be reset, because ICU functions return at once when they are
  // handed a failed status.
  u_strFromUTF8WithSub(nullptr, 0, &needed, utf8.data(), Size(utf8), 0xFFFD, nullptr, &status);
  std::u16string out(static_cast<std::size_t>(needed), u'\0');
  status = U_ZERO_ERROR;
  // The buffer has no room for ICU's terminator; that yields a warning, which U_FAILURE does not
  // count as an error.
  u_strFromUTF8WithSub(out.data(), needed, nullptr, utf8.data(), Size(utf8), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) throw System::ArgumentException(std::string("Text conversion failed: ") + u_errorName(status));
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  if (utf16.empty()) return {};
  if (utf16.size() > static_cast<std::size_t>(INT32_MAX)) throw System::ArgumentOutOfRangeException("Text is too long.");
  const auto n = static_cast<std::int32_t>(utf16.size());
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t needed = 0;
  u_strToUTF8WithSub(nullptr, 0, &needed, utf16.data(), n, 0xFFFD, nullptr, &status);
  std::string out(static_cast<std::size_t>(needed), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), needed, nullptr, utf16.data(), n, 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) throw System::ArgumentException(std::string("Text conversion failed: ") + u_errorName(status));
  return out;
}

std::string ToUtf8(char16_t unit) { return ToUtf8(std::u16string_view(&unit, 1)); }

std::size_t ByteOffsetCeil(std::string_view utf8, std::size_t units) noexcept {
  const auto* s = Bytes(utf8);
  const auto n = static_cast<std::int64_t>(utf8.size());
  std::size_t pos = 0;
  std::int64_t i = 0;
  while (i < n && pos < units) {
    // Overshoots when `units` falls inside a pair: for "a" plus an emoji and units = 2, `pos` goes
    // 1, 3 and the result is byte 5.
    pos += NextUnits(s, i, n);
  }
  return static_cast<std::size_t>(i);
}

std::size_t ByteOffsetFloor(std::string_view utf8, std::size_t units) noexcept {
  const auto* s = Bytes(utf8);
  const auto n = static_cast<std::int64_t>(utf8.size());
  std::size_t pos = 0;
  std::int64_t i = 0;
  while (i < n) {
    // Decodes on a copy of the offset, so a character that would end past `units` is not consumed.
    std::int64_t next = i;
    std::size_t width = NextUnits(s, next, n);
    if (pos + width > units) break;
    pos += width;
    i = next;
  }
  return static_cast<std::size_t>(i);
}

std::string_view Substring(std::string_view utf8, std::size_t start, std::size_t length) noexcept {
  std::size_t begin = ByteOffsetCeil(utf8, start);
  // Saturates, since a huge `length` would otherwise wrap round to a small end.
  std::size_t endUnits = length > SIZE_MAX - start ? SIZE_MAX : start + length;
  std::size_t end = ByteOffsetFloor(utf8, endUnits);
  // An empty range inside a pair gives crossed offsets: start 2, length 0 in "a" plus an emoji
  // gives begin 5, end 1, and the unsigned difference would wrap.
  if (end < begin) return utf8.substr(begin, 0);
  return utf8.substr(begin, end - begin);
}

std::string_view Head(std::string_view utf8, std::size_t units) noexcept { return utf8.substr(0, ByteOffsetFloor(utf8, units)); }

std::string_view Tail(std::string_view utf8, std::size_t units) noexcept {
  std::size_t total = Length(utf8);
  if (units >= total) return utf8;
  return utf8.substr(ByteOffsetCeil(utf8, total - units));
}

}  // namespace Fenlow::Utf16
