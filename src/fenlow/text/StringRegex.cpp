// Regular-expression members of StringExtensions, on ICU's regular expressions.

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

#include "fenlow/text/StringExtensions.h"

namespace Fenlow::StringExtensions {
namespace {

icu::UnicodeString ToUnicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// A bad pattern becomes an ArgumentException that names the offset ICU stopped at.
std::unique_ptr<icu::RegexPattern> Compile(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError{};
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(ToUnicode(pattern), 0, parseError, status));
  if (U_FAILURE(status) || !compiled)
    throw System::ArgumentException("Invalid pattern '" + std::string(pattern) + "' at offset " + std::to_string(parseError.offset) + ": " +
                                    u_errorName(status));
  return compiled;
}

// The matcher refers to `pattern` and `input` without copying them, so both must outlive it. The
// callers keep them as locals declared before the matcher.
std::unique_ptr<icu::RegexMatcher> Matcher(const icu::RegexPattern& pattern, const icu::UnicodeString& input) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(input, status));
  if (U_FAILURE(status) || !matcher) throw System::ArgumentException(std::string("Regular expression failed: ") + u_errorName(status));
  return matcher;
}

// Must follow a successful find() on `matcher`, before the next one moves it.
RegexMatch CurrentMatch(icu::RegexMatcher& matcher) {
  UErrorCode status = U_ZERO_ERROR;
  RegexMatch match;
  match.Success = true;
  const std::int32_t groups = matcher.groupCount();
  // groupCount() leaves out group 0, the whole match, hence `<=`.
  for (std::int32_t g = 0; g <= groups; ++g) {
    RegexGroup group;
    const std::int32_t start = matcher.start(g, status);
    // A group that took no part starts at -1. It is still added, so positions equal group numbers:
    // "(a)|(b)" on "b" leaves group 1 unset and puts group 2 at index 0.
    if (start >= 0) {
      group.Success = true;
      // Index and length count UTF-16 units while Value is UTF-8, so they are not byte offsets: an
      // "a" after one three-byte character has index 1, not 3.
      group.Index = start;
      group.Length = matcher.end(g, status) - start;
      group.Value = ToUtf8(matcher.group(g, status));
    }
    match.Groups.push_back(std::move(group));
  }
  match.Index = match.Groups[0].Index;
  match.Length = match.Groups[0].Length;
  match.Value = match.Groups[0].Value;
  return match;
}

// .NET replacement syntax to ICU's: "$$" a literal "$", "$&" the whole match, a "$" that
// starts no group reference is literal, and a backslash is literal.
icu::UnicodeString ToIcuReplacement(std::string_view replacement) {
  std::string out;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    char c = replacement[i];
    // ICU treats a backslash as an escape in replacements, so a literal one is doubled.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '$') {
      char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
      // Skipping the second "$" stops it from starting a reference: "$$1" gives a literal "$1".
      if (next == '$') {
        out += "\\$";
        ++i;
      } else if (next == '&') {
        out += "$0";
        ++i;
      } else if ((next >= '0' && next <= '9') || (next == '{' && replacement.find('}', i) != std::string_view::npos)) {
        // Passed through; the digit or name after it is copied by later rounds. "${" with no "}"
        // further on falls to the literal case.
        out += '$';
      } else {
        out += "\\$";
      }
    } else {
      out += c;
    }
  }
  return ToUnicode(out);
}

}  // namespace

bool ExistsMatch(std::string_view self, std::string_view regexPattern) {
  auto pattern = Compile(regexPattern);
  icu::UnicodeString input = ToUnicode(self);
  auto matcher = Matcher(*pattern, input);
  UErrorCode status = U_ZERO_ERROR;
  return matcher->find(0, status) && U_SUCCESS(status);
}

RegexMatch FindMatch(std::string_view self, std::string_view regexPattern) {
  auto pattern = Compile(regexPattern);
  icu::UnicodeString input = ToUnicode(self);
  auto matcher = Matcher(*pattern, input);
  if (!matcher->find()) return {};
  return CurrentMatch(*matcher);
}

std::vector<RegexMatch> FindMatches(std::string_view self, std::string_view regexPattern) {
  auto pattern = Compile(regexPattern);
  icu::UnicodeString input = ToUnicode(self);
  auto matcher = Matcher(*pattern, input);
  std::vector<RegexMatch> matches;
  while (matcher->find()) matches.push_back(CurrentMatch(*matcher));
  return matches;
}

std::string RegexReplace(std::string_view self, std::string_view regexPattern, std::string_view replacement) {
  auto pattern = Compile(regexPattern);
  icu::UnicodeString input = ToUnicode(self);
  auto matcher = Matcher(*pattern, input);
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString result = matcher->replaceAll(ToIcuReplacement(replacement), status);
  // Reached, for example, when the pattern matches but has no group with the number in the
  // replacement.
  if (U_FAILURE(status)) throw System::ArgumentException("Invalid replacement '" + std::string(replacement) + "': " + u_errorName(status));
  return ToUtf8(result);
}

std::string Escape(std::string_view self) {
  std::string out;
  out.reserve(self.size());
  for (char c : self) {
    switch (c) {
      case '\\':
      case '*':
      case '+':
      case '?':
      case '|':
      case '{':
      case '}':
      case '[':
      case '(':
      case ')':
      case '^':
      case '$':
      case '.':
      // Space and "#" have a special meaning in free-spacing patterns.
      case '#':
      case ' ':
        out += '\\';
        out += c;
        break;
      // These controls become letter escapes, so the result has no raw tab or line feed.
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\f': out += "\\f"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string Unescape(std::string_view self) {
  if (self.find('\\') == std::string_view::npos) return std::string(self);
  // ICU's unescape knows the escapes (\t \n \uhhhh \xhh octal ...); other escaped characters
  // stand for themselves.
  std::string out;
  out.reserve(self.size());
  for (std::size_t i = 0; i < self.size(); ++i) {
    if (self[i] != '\\') {
      out += self[i];
      continue;
    }
    // An escaped backslash is consumed as a pair, so this is a lone one.
    if (i + 1 >= self.size()) throw System::ArgumentException("Illegal \\ at end of pattern.");
    const auto next = static_cast<unsigned char>(self[i + 1]);
    std::int32_t offset = 1;
    // unescapeAt returns this value for a malformed escape.
    UChar32 c = static_cast<UChar32>(0xFFFFFFFF);
    if (next < 0x80) {
      // Escapes are short and ASCII: hand ICU only the head.
      icu::UnicodeString escape = ToUnicode(self.substr(i, 12));
      c = escape.unescapeAt(offset);
    }
    if (c == static_cast<UChar32>(0xFFFFFFFF) || offset <= 1) {
      // Not a known escape: the next character itself.
      std::size_t len = 1;
      // The lead byte gives the UTF-8 length, so the character is copied whole.
      if (next >= 0xF0) len = 4;
      else if (next >= 0xE0) len = 3;
      else if (next >= 0xC0) len = 2;
      out.append(self.substr(i + 1, len));
      i += len;
      continue;
    }
    icu::UnicodeString one(c);
    out += ToUtf8(one);
    // `offset` counts UTF-16 units of the escape text, which is ASCII.
    i += static_cast<std::size_t>(offset) - 1;
  }
  return out;
}

}  // namespace Fenlow::StringExtensions
