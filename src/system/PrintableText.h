#pragma once
// Outside text (names and cells read from files, paths, arguments) placed in one line of an
// error or log message.

#include <cstddef>
#include <string>
#include <string_view>

namespace System {

inline constexpr std::size_t kPrintableTextLimit = 96;

// Every byte outside printable ASCII becomes \xNN, so line breaks and control characters in
// the text cannot break or forge a line; text longer than `maxBytes` is cut there and ends
// in "...". The result is printable ASCII: escaping it again leaves it as it is.
std::string PrintableText(std::string_view text, std::size_t maxBytes = kPrintableTextLimit);

}  // namespace System
