#pragma once
// The text vocabulary of the client. Texts are UTF-8; every length, index and count is in
// UTF-16 units (see Utf16.h). Texts that may be null are taken as NullableText.
//
// Parse families: for each stem (Boolean, SByte, Byte, Char, Short, UShort, Int, UInt, Long,
// ULong, Float, Double, Decimal) there are Is<stem>, To<stem> (throws ArgumentNullException
// for null, FormatException for the wrong form, OverflowException for a value out of range),
// To<stem>OrNull (std::nullopt instead) and To<stem>OrDefault (the default instead; the
// default may be omitted except for Decimal). The accepted forms use FormatProvider::Current().
// The DateTime stem is in DateTimeParse.h.
//
// The regex, split, case-conversion, width, count, escape and path-conversion members, the
// removal members other than RemoveParameter, GetTailSubstring, NotContains, ConcatWithNewLine,
// IsUnderDirectory, IsNullOrEmpty, the Is<stem> tests, the throwing To<stem> forms and every
// form of the Char, Decimal and DateTime stems have no client caller yet (the client reads
// numbers with the OrNull and OrDefault forms, asks a string's empty(), builds paths with
// std::filesystem and edits text with std::string); only tests reach them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "fenlow/general/EnumUtils.h"
#include "fenlow/text/Decimal.h"
#include "fenlow/text/Format.h"
#include "fenlow/text/NullableText.h"
#include "fenlow/text/NumberStyles.h"
#include "system/Exceptions.h"

namespace Fenlow {

enum class StringSplitOptions : std::int32_t { None = 0, RemoveEmptyEntries = 1 };

// One capture group of a regular-expression match; Index and Length in UTF-16 units.
struct RegexGroup {
  bool Success = false;
  std::int32_t Index = 0;
  std::int32_t Length = 0;
  std::string Value;
};

// A regular-expression match: the whole match and its groups (Groups[0] is the whole match).
struct RegexMatch {
  bool Success = false;
  std::int32_t Index = 0;
  std::int32_t Length = 0;
  std::string Value;
  std::vector<RegexGroup> Groups;
};

namespace StringExtensions {

// --- tests ---
bool IsNullOrEmpty(NullableText self) noexcept;
// True for null or when nothing is left after trimming Unicode white space.
bool IsNullOrWhiteSpace(NullableText self) noexcept;
// Ordinal: true when `other` does not occur in self.
bool NotContains(std::string_view self, std::string_view other) noexcept;

// --- joining ---
// The text conversion (see ToText in Format.h) of every element joined with the separator (a
// null separator joins without one). A null element (null pointer, empty optional) throws
// NullReferenceException.
template <class Range>
std::string ConcatWith(const Range& self, NullableText separator) {
  std::string out;
  bool first = true;
  for (const auto& element : self) {
    if (!first) out += separator.Value();
    first = false;
    FormatArg arg(element);
    if (arg.IsNull()) throw System::NullReferenceException("Object reference not set to an instance of an object.");
    arg.AppendTo(out, {}, FormatProvider::Current());
  }
  return out;
}
template <class Range>
std::string ConcatWithNewLine(const Range& self) {
  return ConcatWith(self, "\n");
}

// --- regular expressions (ICU syntax, close to .NET's for the patterns the client uses) ---
// An invalid pattern throws ArgumentException.
bool ExistsMatch(std::string_view self, std::string_view regexPattern);
RegexMatch FindMatch(std::string_view self, std::string_view regexPattern);
std::vector<RegexMatch> FindMatches(std::string_view self, std::string_view regexPattern);
// The replacement may refer to groups as $1, ${name}, $0 or $&; "$$" is a literal "$".
std::string RegexReplace(std::string_view self, std::string_view regexPattern, std::string_view replacement);
// Escapes \ * + ? | { } [ ( ) ^ $ . # and white space with a backslash.
std::string Escape(std::string_view self);
// Turns escapes back into their characters; a trailing lone backslash throws ArgumentException.
std::string Unescape(std::string_view self);

// --- counting and cutting ---
// Non-overlapping occurrences from the left; an empty substring throws ArgumentException.
std::int32_t CountSubstring(std::string_view self, std::string_view substring);
std::int32_t CountNewLine(std::string_view self);
// The first / last min(length, length of self) units; a negative length throws
// ArgumentOutOfRangeException. A surrogate pair cut by the limit is left out whole.
std::string GetHeadSubstring(std::string_view self, std::int32_t length);
std::string GetTailSubstring(std::string_view self, std::int32_t length);

// --- removal ---
// An empty substring throws ArgumentException.
std::string RemoveSubstring(std::string_view self, std::string_view substring);
std::string RemoveNewLine(std::string_view self);
std::string RemoveTailNewLine(std::string_view self);
std::string RemoveSpace(std::string_view self);
std::string RemoveTab(std::string_view self);
std::string RemoveSpaceAndTab(std::string_view self);
// Removes every "{digits}" placeholder (no digits included); "{0:D2}" or "{x}" stay.
std::string RemoveParameter(std::string_view self);
// Removes every character outside the basic plane (each a surrogate pair).
std::string RemoveSurrogate(std::string_view self);

// --- splitting and case ---
std::vector<std::string> Split(std::string_view self, char16_t separator, StringSplitOptions options = StringSplitOptions::None);
// An empty separator does not split.
std::vector<std::string> Split(std::string_view self, std::string_view separator, StringSplitOptions options = StringSplitOptions::None);
// Splits at every "\n" and at every "\r", each on its own.
std::vector<std::string> SplitByNewLine(std::string_view self, StringSplitOptions options = StringSplitOptions::None);
// First letter of each word upper case, the rest lower case; words wholly in capitals stay.
std::string ToTitleCase(std::string_view self);
std::string FromSnakeToUpperCamel(std::string_view self);
std::string FromSnakeToLowerCamel(std::string_view self);

// --- character classes over all units ---
bool IsAllAsciiAlphanumeric(std::string_view self);
bool IsAllHalfWidth(std::string_view self);
bool IsAllFullWidth(std::string_view self);
std::int32_t CountHalfWidth(std::string_view self);
std::int32_t CountFullWidth(std::string_view self);

// --- paths ---
std::string ToUniversalPath(std::string_view self);
std::string AppendExtension(std::string_view self, std::string_view extension, bool forceAppend = false);
// True when self equals the directory or continues it after a "/".
bool IsUnderDirectory(std::string_view self, std::string_view directory) noexcept;

// --- parse families ---
#define FENLOW_DETAIL_PARSE_STEM(Stem, Type)                    \
  bool Is##Stem(NullableText self) noexcept;                    \
  Type To##Stem(NullableText self);                             \
  std::optional<Type> To##Stem##OrNull(NullableText self) noexcept; \
  Type To##Stem##OrDefault(NullableText self, Type defaultValue = Type{}) noexcept;

FENLOW_DETAIL_PARSE_STEM(Boolean, bool)
FENLOW_DETAIL_PARSE_STEM(SByte, std::int8_t)
FENLOW_DETAIL_PARSE_STEM(Byte, std::uint8_t)
FENLOW_DETAIL_PARSE_STEM(Char, char16_t)
FENLOW_DETAIL_PARSE_STEM(Short, std::int16_t)
FENLOW_DETAIL_PARSE_STEM(UShort, std::uint16_t)
FENLOW_DETAIL_PARSE_STEM(UInt, std::uint32_t)
FENLOW_DETAIL_PARSE_STEM(Long, std::int64_t)
FENLOW_DETAIL_PARSE_STEM(ULong, std::uint64_t)
FENLOW_DETAIL_PARSE_STEM(Float, float)
FENLOW_DETAIL_PARSE_STEM(Double, double)
#undef FENLOW_DETAIL_PARSE_STEM

bool IsInt(NullableText self) noexcept;
std::int32_t ToInt(NullableText self);
std::optional<std::int32_t> ToIntOrNull(NullableText self) noexcept;
// With styles None: the integer form, as the other Int members. With other styles: exactly
// those flags under neutral conventions ("-", "."); HexNumber reads hexadecimal digits without
// prefix, eight digits filling the 32 bits. Styles combining AllowHexSpecifier with anything
// but white space throw ArgumentException.
std::int32_t ToIntOrDefault(NullableText self, std::int32_t defaultValue = 0, NumberStyles styles = NumberStyles::None);

bool IsDecimal(NullableText self) noexcept;
Decimal ToDecimal(NullableText self);
std::optional<Decimal> ToDecimalOrNull(NullableText self) noexcept;
Decimal ToDecimalOrDefault(NullableText self, Decimal defaultValue) noexcept;

// Enumerations (see EnumUtils::TryParse): ToEnum throws ArgumentNullException for null and
// ArgumentException for a text that names no member.
template <DescribedEnum E>
E ToEnum(NullableText self, bool ignoreCase = true) {
  if (self.IsNull()) throw System::ArgumentNullException("Value cannot be null. (Parameter 'value')");
  if (auto value = EnumUtils::TryParse<E>(self.Value(), ignoreCase)) return *value;
  throw System::ArgumentException("Requested value '" + std::string(self.Value()) + "' was not found.");
}
template <DescribedEnum E>
E ToEnumOrDefault(NullableText self, bool ignoreCase = true, E defaultValue = E{}) noexcept {
  if (self.IsNull()) return defaultValue;
  return EnumUtils::TryParse<E>(self.Value(), ignoreCase).value_or(defaultValue);
}

}  // namespace StringExtensions

}  // namespace Fenlow
