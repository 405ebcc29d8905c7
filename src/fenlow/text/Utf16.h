#pragma once
// UTF-16 view of UTF-8 text: lengths, indices and cuts counted in 16-bit units, as the client
// counts text. A character outside the basic plane counts as two units. Each invalid UTF-8
// sequence counts as one unit (it stands for U+FFFD). Cuts never split a character: a unit
// range that would cut a surrogate pair in half leaves that character out.

#include <cstddef>
#include <string>
#include <string_view>

namespace Fenlow::Utf16 {

// Number of UTF-16 units of the text.
std::size_t Length(std::string_view utf8) noexcept;

// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::u16string FromUtf8(std::string_view utf8);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(char16_t unit);

// Byte offset of the first character that starts at or after unit `units` (the end when the
// text is shorter).
std::size_t ByteOffsetCeil(std::string_view utf8, std::size_t units) noexcept;
// Byte offset just after the last character that ends at or before unit `units`.
std::size_t ByteOffsetFloor(std::string_view utf8, std::size_t units) noexcept;

// The characters within units [start, start + length), both clamped to the text.
std::string_view Substring(std::string_view utf8, std::size_t start, std::size_t length) noexcept;
// The first `units` units, the last `units` units (whole characters only).
std::string_view Head(std::string_view utf8, std::size_t units) noexcept;
std::string_view Tail(std::string_view utf8, std::size_t units) noexcept;

}  // namespace Fenlow::Utf16
