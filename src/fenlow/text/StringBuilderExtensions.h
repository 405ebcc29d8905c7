#pragma once
// Text-builder members on std::string (the client's string builder). Each returns the builder
// for chaining. A line end is "\n".
//
// No client code calls these yet: client code appends to its texts directly and formats
// them with AsFormat. Only tests reach them.

#include <span>
#include <string>
#include <string_view>

#include "fenlow/text/Format.h"

namespace Fenlow::StringBuilderExtensions {

// Removes all content.
void Clear(std::string& self) noexcept;

// Appends the composite formatting of `format` with the arguments, then a line end.
std::string& AppendLineFormat(std::string& self, std::string_view format, std::span<const FormatArg> args);
std::string& AppendLineFormat(std::string& self, const FormatProvider& provider, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
  requires(!(sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::span<const FormatArg>> && ...)))
std::string& AppendLineFormat(std::string& self, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return AppendLineFormat(self, format, std::span<const FormatArg>(list));
}

// Appends "/// <summary>", one "/// {0}" line per text, then "/// </summary>".
std::string& AppendXmlDocumentSummary(std::string& self, std::span<const std::string> texts);

}  // namespace Fenlow::StringBuilderExtensions
