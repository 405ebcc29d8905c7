#include "fenlow/text/StringBuilderExtensions.h"

namespace Fenlow::StringBuilderExtensions {

void Clear(std::string& self) noexcept { self.clear(); }

std::string& AppendLineFormat(std::string& self, std::string_view format, std::span<const FormatArg> args) {
  return AppendLineFormat(self, FormatProvider::Current(), format, args);
}

std::string& AppendLineFormat(std::string& self, const FormatProvider& provider, std::string_view format, std::span<const FormatArg> args) {
  // Format into a scratch text first so a malformed format leaves the builder unchanged.
  std::string line;
  AppendCompositeFormat(line, provider, format, args);
  self += line;
  self += '\n';
  return self;
}

std::string& AppendXmlDocumentSummary(std::string& self, std::span<const std::string> texts) {
  self += "/// <summary>\n";
  for (const auto& text : texts) AppendLineFormat(self, "/// {0}", text);
  self += "/// </summary>\n";
  return self;
}

}  // namespace Fenlow::StringBuilderExtensions
