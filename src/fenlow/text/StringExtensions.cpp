#include "fenlow/text/StringExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "fenlow/text/CharExtensions.h"
#include "fenlow/text/Utf16.h"

namespace Fenlow::StringExtensions {
namespace {

// Calls f(codePoint, byteBegin, byteEnd) for each character; invalid bytes give U+FFFD.
template <class F>
void ForEachCodePoint(std::string_view text, F&& f) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int64_t>(text.size());
  std::int64_t i = 0;
  while (i < n) {
    std::int32_t j = 0;
    UChar32 c = 0;
    auto rest = static_cast<std::int32_t>(std::min<std::int64_t>(n - i, 8));
    U8_NEXT_OR_FFFD(s + i, j, rest, c);
    f(c, static_cast<std::size_t>(i), static_cast<std::size_t>(i + j));
    i += j;
  }
}

// Calls f(unit) for every UTF-16 unit of the text.
template <class F>
void ForEachUnit(std::string_view text, F&& f) {
  ForEachCodePoint(text, [&](UChar32 c, std::size_t, std::size_t) {
    if (U_IS_BMP(c)) {
      f(static_cast<char16_t>(c));
    } else {
      f(static_cast<char16_t>(U16_LEAD(c)));
      f(static_cast<char16_t>(U16_TRAIL(c)));
    }
  });
}

void AppendCodePoint(std::string& out, UChar32 c) {
  char buf[4];
  std::int32_t len = 0;
  U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(buf), len, c);
  out.append(buf, static_cast<std::size_t>(len));
}

std::string RemoveChars(std::string_view self, std::string_view chars) {
  std::string out;
  out.reserve(self.size());
  for (char c : self)
    if (chars.find(c) == std::string_view::npos) out += c;
  return out;
}

void RequireSubstring(std::string_view substring) {
  if (substring.empty()) throw System::ArgumentException("The substring must not be empty. (Parameter 'substring')");
}

void RequireLength(std::int32_t length) {
  if (length < 0) throw System::ArgumentOutOfRangeException("Length cannot be less than zero. (Parameter 'length')");
}

void AddPart(std::vector<std::string>& parts, std::string_view part, StringSplitOptions options) {
  if (part.empty() && options == StringSplitOptions::RemoveEmptyEntries) return;
  parts.emplace_back(part);
}

std::vector<std::string> SplitAny(std::string_view self, std::string_view separators, StringSplitOptions options) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t pos = self.find_first_of(separators, start);
    if (pos == std::string_view::npos) break;
    AddPart(parts, self.substr(start, pos - start), options);
    start = pos + 1;
  }
  AddPart(parts, self.substr(start), options);
  return parts;
}

// Unicode general categories that end a word for title casing.
bool IsWordSeparator(std::int8_t type) {
  switch (type) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL: return true;
    default: return false;
  }
}

bool IsLetterType(std::int8_t type) {
  return type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER || type == U_MODIFIER_LETTER ||
         type == U_OTHER_LETTER;
}

std::string SnakeToCamel(std::string_view self, bool lowerFirst) {
  std::string out;
  out.reserve(self.size());
  for (const auto& part : Split(self, u'_', StringSplitOptions::RemoveEmptyEntries)) {
    bool first = true;
    ForEachCodePoint(part, [&](UChar32 c, std::size_t begin, std::size_t end) {
      if (first && U_IS_BMP(c)) AppendCodePoint(out, u_toupper(c));
      else out.append(part, begin, end - begin);
      first = false;
    });
  }
  if (lowerFirst && !out.empty()) {
    std::string rest;
    bool first = true;
    ForEachCodePoint(out, [&](UChar32 c, std::size_t begin, std::size_t end) {
      if (first && U_IS_BMP(c)) AppendCodePoint(rest, u_tolower(c));
      else rest.append(out, begin, end - begin);
      first = false;
    });
    out = std::move(rest);
  }
  return out;
}

}  // namespace

// --- tests ---

bool IsNullOrEmpty(NullableText self) noexcept { return self.IsNull() || self.Value().empty(); }

bool IsNullOrWhiteSpace(NullableText self) noexcept {
  return self.IsNull() || ::Fenlow::detail::TrimWhiteSpace(self.Value()).empty();
}

bool NotContains(std::string_view self, std::string_view other) noexcept { return self.find(other) == std::string_view::npos; }

// --- counting and cutting ---

std::int32_t CountSubstring(std::string_view self, std::string_view substring) {
  RequireSubstring(substring);
  std::int32_t count = 0;
  for (std::size_t pos = self.find(substring); pos != std::string_view::npos; pos = self.find(substring, pos + substring.size())) ++count;
  return count;
}

std::int32_t CountNewLine(std::string_view self) { return CountSubstring(self, "\n"); }

std::string GetHeadSubstring(std::string_view self, std::int32_t length) {
  RequireLength(length);
  return std::string(Utf16::Head(self, static_cast<std::size_t>(length)));
}

std::string GetTailSubstring(std::string_view self, std::int32_t length) {
  RequireLength(length);
  return std::string(Utf16::Tail(self, static_cast<std::size_t>(length)));
}

// --- removal ---

std::string RemoveSubstring(std::string_view self, std::string_view substring) {
  RequireSubstring(substring);
  std::string out;
  out.reserve(self.size());
  std::size_t start = 0;
  for (std::size_t pos = self.find(substring); pos != std::string_view::npos; pos = self.find(substring, start)) {
    out.append(self.substr(start, pos - start));
    start = pos + substring.size();
  }
  out.append(self.substr(start));
  return out;
}

std::string RemoveNewLine(std::string_view self) { return RemoveChars(self, "\r\n"); }

std::string RemoveTailNewLine(std::string_view self) {
  std::size_t end = self.size();
  while (end > 0 && (self[end - 1] == '\n' || self[end - 1] == '\r')) --end;
  return std::string(self.substr(0, end));
}

std::string RemoveSpace(std::string_view self) { return RemoveChars(self, " "); }
std::string RemoveTab(std::string_view self) { return RemoveChars(self, "\t"); }
std::string RemoveSpaceAndTab(std::string_view self) { return RemoveChars(self, " \t"); }

std::string RemoveParameter(std::string_view self) {
  std::string out;
  out.reserve(self.size());
  std::size_t i = 0;
  while (i < self.size()) {
    if (self[i] == '{') {
      std::size_t j = i + 1;
      while (j < self.size() && self[j] >= '0' && self[j] <= '9') ++j;
      if (j < self.size() && self[j] == '}') {
        i = j + 1;
        continue;
      }
    }
    out += self[i++];
  }
  return out;
}

std::string RemoveSurrogate(std::string_view self) {
  std::string out;
  out.reserve(self.size());
  ForEachCodePoint(self, [&](UChar32 c, std::size_t begin, std::size_t end) {
    if (U_IS_BMP(c)) out.append(self.substr(begin, end - begin));
  });
  return out;
}

// --- splitting and case ---

std::vector<std::string> Split(std::string_view self, char16_t separator, StringSplitOptions options) {
  if (U16_IS_SURROGATE(separator)) {
    // A lone surrogate never occurs in UTF-8 text.
    std::vector<std::string> parts;
    AddPart(parts, self, options);
    return parts;
  }
  std::string sep = Utf16::ToUtf8(separator);
  return Split(self, std::string_view(sep), options);
}

std::vector<std::string> Split(std::string_view self, std::string_view separator, StringSplitOptions options) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    AddPart(parts, self, options);
    return parts;
  }
  std::size_t start = 0;
  for (std::size_t pos = self.find(separator); pos != std::string_view::npos; pos = self.find(separator, start)) {
    AddPart(parts, self.substr(start, pos - start), options);
    start = pos + separator.size();
  }
  AddPart(parts, self.substr(start), options);
  return parts;
}

std::vector<std::string> SplitByNewLine(std::string_view self, StringSplitOptions options) { return SplitAny(self, "\r\n", options); }

std::string ToTitleCase(std::string_view self) {
  std::string out;
  out.reserve(self.size());
  // Characters of the word being read, pending until we know whether it has a lower-case letter.
  std::string word;
  std::string lowered;
  bool inWord = false;
  bool hasLower = false;
  auto flush = [&] {
    out += hasLower ? lowered : word;
    word.clear();
    lowered.clear();
    inWord = false;
  };
  ForEachCodePoint(self, [&](UChar32 c, std::size_t begin, std::size_t end) {
    const auto type = static_cast<std::int8_t>(u_charType(c));
    std::string_view original = self.substr(begin, end - begin);
    if (!inWord) {
      if (IsLetterType(type)) {
        AppendCodePoint(out, u_totitle(c));
        inWord = true;
        hasLower = type == U_LOWERCASE_LETTER;
      } else {
        out += original;
      }
      return;
    }
    if (IsLetterType(type) || c == '\'' || !IsWordSeparator(type)) {
      if (type == U_LOWERCASE_LETTER) hasLower = true;
      word += original;
      AppendCodePoint(lowered, u_tolower(c));
      return;
    }
    flush();
    out += original;
  });
  if (inWord) flush();
  return out;
}

std::string FromSnakeToUpperCamel(std::string_view self) { return SnakeToCamel(self, false); }
std::string FromSnakeToLowerCamel(std::string_view self) { return SnakeToCamel(self, true); }

// --- character classes ---

bool IsAllAsciiAlphanumeric(std::string_view self) {
  for (char c : self)
    if (!CharExtensions::IsAsciiAlphanumeric(static_cast<char16_t>(static_cast<unsigned char>(c)))) return false;
  return true;
}

std::int32_t CountHalfWidth(std::string_view self) {
  std::int32_t count = 0;
  ForEachUnit(self, [&](char16_t u) { count += CharExtensions::IsHalfWidth(u) ? 1 : 0; });
  return count;
}

std::int32_t CountFullWidth(std::string_view self) {
  std::int32_t count = 0;
  ForEachUnit(self, [&](char16_t u) { count += CharExtensions::IsFullWidth(u) ? 1 : 0; });
  return count;
}

bool IsAllHalfWidth(std::string_view self) { return CountFullWidth(self) == 0; }
bool IsAllFullWidth(std::string_view self) { return CountHalfWidth(self) == 0; }

// --- paths ---

std::string ToUniversalPath(std::string_view self) {
  std::string out(self);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::string AppendExtension(std::string_view self, std::string_view extension, bool forceAppend) {
  if (!forceAppend && self.ends_with(extension)) return std::string(self);
  std::string out(self);
  out += extension;
  return out;
}

bool IsUnderDirectory(std::string_view self, std::string_view directory) noexcept {
  if (self.size() < directory.size() || !self.starts_with(directory)) return false;
  return self.size() == directory.size() || self[directory.size()] == '/';
}

}  // namespace Fenlow::StringExtensions
