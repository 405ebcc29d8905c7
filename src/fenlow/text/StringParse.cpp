// Parse families of StringExtensions.

#include <charconv>
#include <cmath>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "fenlow/text/StringExtensions.h"
#include "fenlow/text/Utf16.h"

namespace Fenlow::StringExtensions {
namespace {

// ParseOrThrow turns Format and Overflow into different exceptions, while ParseOrNull treats both
// as no value.
enum class ParseStatus { Ok, Format, Overflow };

// Takes space and the controls from tab to carriage return. Bytes of multi-byte UTF-8 characters
// match neither test, so Unicode spaces such as U+3000 are not skipped.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `i` past `token` on a full match and otherwise leaves it alone. An empty culture symbol
// must not match, or the loops in ParseNumber could repeat without advancing. `i` must not exceed
// s.size(), or substr throws.
bool Match(std::string_view s, std::size_t& i, std::string_view token) {
  if (token.empty() || s.substr(i, token.size()) != token) return false;
  i += token.size();
  return true;
}

// Skips trailing NUL characters, which the platform's parsers ignore.
bool AtEnd(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == '\0') ++i;
  return i == s.size();
}

// Signed value of a magnitude, when it fits T; "-0" fits unsigned types.
template <class T>
ParseStatus FromMagnitude(bool negative, std::uint64_t magnitude, T& out) {
  if constexpr (std::is_signed_v<T>) {
    // For int32 the limit is 2147483647, or 2147483648 after a minus sign, since the negative
    // range reaches one further.
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return ParseStatus::Overflow;
    // Unsigned negation wraps, which the lowest int64 needs: its magnitude 9223372036854775808 has
    // no positive signed form.
    out = negative ? static_cast<T>(static_cast<std::int64_t>(std::uint64_t{0} - magnitude)) : static_cast<T>(magnitude);
  } else {
    if ((negative && magnitude != 0) || magnitude > std::numeric_limits<T>::max()) return ParseStatus::Overflow;
    out = static_cast<T>(magnitude);
  }
  return ParseStatus::Ok;
}

// --- integer form: [ws][sign]digits[ws] ---

template <class T>
ParseStatus ParseIntegerForm(std::string_view s, T& out) {
  const FormatProvider& culture = FormatProvider::Current();
  std::size_t i = 0;
  while (i < s.size() && IsWhite(s[i])) ++i;
  bool negative = false;
  // At most one sign is taken and digits must follow directly, so "- 5" gives Format.
  if (!Match(s, i, culture.PositiveSign) && Match(s, i, culture.NegativeSign)) negative = true;
  const std::size_t digitsStart = i;
  std::uint64_t magnitude = 0;
  bool overflow = false;
  // Scanning continues after an overflow so that a bad character further on still gives Format.
  // `magnitude` has no meaning once the flag is set.
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    auto d = static_cast<std::uint64_t>(s[i] - '0');
    // Tests before multiplying, since the product could wrap. After 1844674407370955161 a 5 passes
    // and gives 18446744073709551615; a 6 lowers the bound by one and overflows.
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
    else magnitude = magnitude * 10 + d;
  }
  if (i == digitsStart) return ParseStatus::Format;
  while (i < s.size() && IsWhite(s[i])) ++i;
  if (!AtEnd(s, i)) return ParseStatus::Format;
  if (overflow) return ParseStatus::Overflow;
  return FromMagnitude(negative, magnitude, out);
}

// --- general number form under style flags ---

struct ParsedNumber {
  bool negative = false;
  std::string digits;  // from the first non-zero digit; trailing zeros kept
  // "12.50" gives digits "1250" and scale 2. Zero leaves `digits` empty, with scale counting down
  // the zeros after the point; ParseDecimal uses that to keep the places of "0.00".
  int scale = 0;       // value = 0.digits x 10^scale
};

bool Has(NumberStyles styles, NumberStyles flag) { return HasFlag(styles, flag); }

// Matches the culture's positive or negative sign at `i`.
bool MatchSign(std::string_view s, std::size_t& i, const FormatProvider& culture, bool& negative) {
  if (Match(s, i, culture.PositiveSign)) return true;
  if (!Match(s, i, culture.NegativeSign)) return false;
  negative = true;
  return true;
}

// Reads leading symbols, digits, exponent and trailing symbols in one pass, with `styles` deciding
// what is allowed. `number` must arrive default-constructed, because digits and scale are added to
// it; after false it can hold a partial value.
bool ParseNumber(std::string_view s, NumberStyles styles, const FormatProvider& culture, ParsedNumber& number) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  bool sign = false, parens = false, currency = false, digits = false, nonZero = false, decimal = false;
  // Leading part: white space (before the sign), sign, parenthesis, currency symbol.
  while (i < n) {
    // After a sign, white space passes only once a currency symbol has been seen, so "- 5" ends
    // with no digits and fails.
    if (IsWhite(s[i]) && Has(styles, NumberStyles::AllowLeadingWhite) && (!sign || currency)) {
      ++i;
      continue;
    }
    // An opening parenthesis sets `sign` too, so the two notations exclude each other and "(-5)"
    // or "(5)-" is refused.
    if (Has(styles, NumberStyles::AllowLeadingSign) && !sign && MatchSign(s, i, culture, number.negative)) {
      sign = true;
      continue;
    }
    if (s[i] == '(' && Has(styles, NumberStyles::AllowParentheses) && !sign) {
      sign = parens = true;
      number.negative = true;
      ++i;
      continue;
    }
    if (Has(styles, NumberStyles::AllowCurrencySymbol) && !currency && Match(s, i, culture.CurrencySymbol)) {
      currency = true;
      continue;
    }
    break;
  }
  // Digits with decimal point and group separators.
  while (i < n) {
    char c = s[i];
    if (IsDigit(c)) {
      digits = true;
      // Zeros before the first non-zero digit are not stored, but after the point each lowers the
      // scale: "0.05" becomes digits "5" with scale -1.
      if (c != '0' || nonZero) {
        number.digits += c;
        nonZero = true;
        if (!decimal) ++number.scale;
      } else if (decimal) {
        --number.scale;
      }
      ++i;
      continue;
    }
    if (Has(styles, NumberStyles::AllowDecimalPoint) && !decimal && Match(s, i, culture.NumberDecimalSeparator)) {
      decimal = true;
      continue;
    }
    // Group sizes are not checked: "1,5" reads as 15 where "," separates groups.
    if (Has(styles, NumberStyles::AllowThousands) && digits && !decimal && Match(s, i, culture.NumberGroupSeparator)) continue;
    break;
  }
  if (!digits) return false;
  // Exponent.
  if (Has(styles, NumberStyles::AllowExponent) && i < n && (s[i] == 'e' || s[i] == 'E')) {
    // `i` moves only when an exponent digit is found; otherwise the "e" stays unread and AtEnd
    // refuses a text such as "1e".
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (!Match(s, j, culture.PositiveSign) && Match(s, j, culture.NegativeSign)) negativeExponent = true;
    if (j < n && IsDigit(s[j])) {
      // Digits are ignored once the exponent reaches 100000, which keeps it below a million and
      // clear of int overflow: "1e1234567" counts as 123456.
      int exponent = 0;
      for (; j < n && IsDigit(s[j]); ++j)
        if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
      number.scale += negativeExponent ? -exponent : exponent;
      i = j;
    }
  }
  // Trailing part: white space, sign, closing parenthesis, currency symbol.
  while (i < n) {
    if (IsWhite(s[i]) && Has(styles, NumberStyles::AllowTrailingWhite)) {
      ++i;
      continue;
    }
    if (Has(styles, NumberStyles::AllowTrailingSign) && !sign && MatchSign(s, i, culture, number.negative)) {
      sign = true;
      continue;
    }
    if (s[i] == ')' && parens) {
      parens = false;
      ++i;
      continue;
    }
    if (Has(styles, NumberStyles::AllowCurrencySymbol) && !currency && Match(s, i, culture.CurrencySymbol)) {
      currency = true;
      continue;
    }
    break;
  }
  if (parens || !AtEnd(s, i)) return false;
  if (!nonZero && !decimal) number.negative = false;
  return true;
}

// Integer value of a parsed number; a non-zero fraction or a value out of range overflows.
template <class T>
ParseStatus NumberToInteger(const ParsedNumber& number, T& out) {
  if (number.digits.empty()) {
    out = 0;
    return ParseStatus::Ok;
  }
  // The first stored digit is not zero, so a scale of 0 or less is a pure fraction and one above
  // 20 means at least 10^20, more than 64 bits hold.
  if (number.scale <= 0 || number.scale > 20) return ParseStatus::Overflow;
  std::uint64_t magnitude = 0;
  for (int k = 0; k < number.scale; ++k) {
    // Places beyond the stored digits are zeros: "1e3" has digits "1" and scale 4 and gives 1000.
    std::uint64_t d = k < static_cast<int>(number.digits.size()) ? static_cast<std::uint64_t>(number.digits[static_cast<std::size_t>(k)] - '0') : 0;
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return ParseStatus::Overflow;
    magnitude = magnitude * 10 + d;
  }
  for (std::size_t k = static_cast<std::size_t>(number.scale); k < number.digits.size(); ++k)
    if (number.digits[k] != '0') return ParseStatus::Overflow;
  return FromMagnitude(number.negative, magnitude, out);
}

// --- floating form ---

constexpr NumberStyles kFloatStyles = NumberStyles::Float | NumberStyles::AllowThousands;

template <class T>
ParseStatus ParseFloating(std::string_view s, T& out) {
  const FormatProvider& culture = FormatProvider::Current();
  ParsedNumber number;
  // Infinity and NaN symbols are tried after the number form fails and must match exactly, case
  // included.
  if (!ParseNumber(s, kFloatStyles, culture, number)) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsWhite(s[b])) ++b;
    while (e > b && (IsWhite(s[e - 1]) || s[e - 1] == '\0')) --e;
    std::string_view t = s.substr(b, e - b);
    if (t == culture.PositiveInfinitySymbol) out = std::numeric_limits<T>::infinity();
    else if (t == culture.NegativeInfinitySymbol) out = -std::numeric_limits<T>::infinity();
    else if (t == culture.NaNSymbol) out = std::numeric_limits<T>::quiet_NaN();
    else return ParseStatus::Format;
    return ParseStatus::Ok;
  }
  if (number.digits.empty()) {
    out = 0;
    return ParseStatus::Ok;
  }
  // from_chars needs "." whatever the culture, so the text is rebuilt: "-2.25e2" becomes
  // "0.225e3", and the sign is applied at the end.
  std::string text = "0." + number.digits + "e" + std::to_string(number.scale);
  T value{};
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // This one code covers too large and too small, so the scale tells them apart: 401 for "1e400",
  // -399 for "1e-400".
  if (r.ec == std::errc::result_out_of_range) {
    if (number.scale > 0) return ParseStatus::Overflow;
    value = 0;  // too small: rounds to zero
  } else if (r.ec != std::errc()) {
    return ParseStatus::Format;
  }
  if (std::isinf(value)) return ParseStatus::Overflow;
  out = number.negative ? -value : value;
  return ParseStatus::Ok;
}

// --- decimal form ---

ParseStatus ParseDecimal(std::string_view s, Decimal& out) {
  ParsedNumber number;
  if (!ParseNumber(s, NumberStyles::Number, FormatProvider::Current(), number)) return ParseStatus::Format;
  __extension__ using U128 = unsigned __int128;
  // Largest mantissa that three 32-bit words hold; 128 bits leave room to multiply by ten before
  // the test.
  const U128 limit = (static_cast<U128>(1) << 96) - 1;
  const int digitCount = static_cast<int>(number.digits.size());
  // Digits written after the decimal point (trailing zeros included), capped at 28.
  int fraction = digitCount - number.scale;
  if (number.digits.empty()) fraction = -number.scale;
  if (fraction < 0) fraction = 0;
  // "1.50" has digits "150" and scale 1, so two places are kept and three digits taken.
  int scale = std::min(fraction, Decimal::kMaxScale);
  // Total digits to take: the integer digits plus `scale` fraction digits.
  int take = number.scale + scale;
  U128 mantissa = 0;
  int k = 0;
  for (; k < take; ++k) {
    unsigned d = k < digitCount ? static_cast<unsigned>(number.digits[static_cast<std::size_t>(k)] - '0') : 0;
    U128 next = mantissa * 10 + d;
    if (next > limit) break;
    mantissa = next;
  }
  if (k < take) {
    // Does not fit: drop fraction digits; an integer part that does not fit overflows.
    int dropped = take - k;
    // Each digit not taken costs a decimal place. Of the 29 nines in
    // "9.9999999999999999999999999999" 28 fit, so the scale goes from 28 to 27.
    if (dropped > scale) return ParseStatus::Overflow;
    scale -= dropped;
  }
  // Round half away from zero on the first digit not taken.
  const int firstDropped = k < take ? k : take;
  // `firstDropped` is negative when more than 28 zeros follow the point, and such a value becomes
  // zero.
  if (firstDropped >= 0 && firstDropped < digitCount && number.digits[static_cast<std::size_t>(firstDropped)] >= '5') {
    ++mantissa;
    // Rounding up can itself pass the limit: "7922816251426433759354395033.55" then gives up its
    // last place and becomes 7922816251426433759354395034.
    if (mantissa > limit) {
      if (scale == 0) return ParseStatus::Overflow;
      mantissa = (mantissa + 5) / 10;
      --scale;
    }
  }
  // A value that is or rounds to zero loses its minus sign.
  out = Decimal::FromParts(static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32),
                           static_cast<std::uint32_t>(mantissa >> 64), number.negative && mantissa != 0, scale);
  return ParseStatus::Ok;
}

// --- other stems ---

ParseStatus ParseBoolean(std::string_view s, bool& out) {
  // NULs and white space can alternate at the end, so each removed NUL is followed by another
  // trim.
  std::string_view t = ::Fenlow::detail::TrimWhiteSpace(s);
  while (!t.empty() && t.back() == '\0') t = ::Fenlow::detail::TrimWhiteSpace(t.substr(0, t.size() - 1));
  if (::Fenlow::detail::EnumNameEquals(t, "true", true)) out = true;
  else if (::Fenlow::detail::EnumNameEquals(t, "false", true)) out = false;
  else return ParseStatus::Format;
  return ParseStatus::Ok;
}

ParseStatus ParseChar(std::string_view s, char16_t& out) {
  // Counts UTF-16 units, so a three-byte character can pass and a surrogate pair cannot. Nothing
  // is trimmed: a single blank is a valid result.
  if (Utf16::Length(s) != 1) return ParseStatus::Format;
  out = Utf16::FromUtf8(s)[0];
  return ParseStatus::Ok;
}

template <class T>
ParseStatus ParseInteger(std::string_view s, T& out) {
  return ParseIntegerForm<T>(s, out);
}

std::string Shown(std::string_view text) {
  std::string shown(text.substr(0, 100));
  if (text.size() > 100) shown += "...";
  return shown;
}

template <class T, class Parser>
T ParseOrThrow(NullableText self, Parser parse, const char* typeName) {
  if (self.IsNull()) throw System::ArgumentNullException("Value cannot be null. (Parameter 's')");
  T value{};
  switch (parse(self.Value(), value)) {
    case ParseStatus::Ok: return value;
    case ParseStatus::Format:
      throw System::FormatException("Input string was not in a correct format: \"" + Shown(self.Value()) + "\" is not a valid " + typeName + ".");
    case ParseStatus::Overflow:
      break;
  }
  throw System::OverflowException("Value was either too large or too small for " + std::string(typeName) + ": \"" + Shown(self.Value()) + "\".");
}

// Shared by the forms that do not throw for bad text. The parser must report failure by status,
// because an exception leaving a noexcept function ends the program.
template <class T, class Parser>
std::optional<T> ParseOrNull(NullableText self, Parser parse) noexcept {
  T value{};
  if (self.IsNull() || parse(self.Value(), value) != ParseStatus::Ok) return std::nullopt;
  return value;
}

}  // namespace

// Is, OrNull and OrDefault share ParseOrNull, and To uses the same parser, so the four agree on
// which texts are valid. `TypeName` goes into messages: ToShort reports "Int16".
#define FENLOW_DETAIL_DEFINE_STEM(Stem, Type, Parser, TypeName)                                                         \
  bool Is##Stem(NullableText self) noexcept { return ParseOrNull<Type>(self, Parser).has_value(); }                     \
  Type To##Stem(NullableText self) { return ParseOrThrow<Type>(self, Parser, TypeName); }                               \
  std::optional<Type> To##Stem##OrNull(NullableText self) noexcept { return ParseOrNull<Type>(self, Parser); }           \
  Type To##Stem##OrDefault(NullableText self, Type defaultValue) noexcept {                                              \
    return ParseOrNull<Type>(self, Parser).value_or(defaultValue);                                                      \
  }

FENLOW_DETAIL_DEFINE_STEM(Boolean, bool, ParseBoolean, "Boolean")
FENLOW_DETAIL_DEFINE_STEM(SByte, std::int8_t, ParseInteger<std::int8_t>, "SByte")
FENLOW_DETAIL_DEFINE_STEM(Byte, std::uint8_t, ParseInteger<std::uint8_t>, "Byte")
FENLOW_DETAIL_DEFINE_STEM(Char, char16_t, ParseChar, "Char")
FENLOW_DETAIL_DEFINE_STEM(Short, std::int16_t, ParseInteger<std::int16_t>, "Int16")
FENLOW_DETAIL_DEFINE_STEM(UShort, std::uint16_t, ParseInteger<std::uint16_t>, "UInt16")
FENLOW_DETAIL_DEFINE_STEM(UInt, std::uint32_t, ParseInteger<std::uint32_t>, "UInt32")
FENLOW_DETAIL_DEFINE_STEM(Long, std::int64_t, ParseInteger<std::int64_t>, "Int64")
FENLOW_DETAIL_DEFINE_STEM(ULong, std::uint64_t, ParseInteger<std::uint64_t>, "UInt64")
FENLOW_DETAIL_DEFINE_STEM(Float, float, ParseFloating<float>, "Single")
FENLOW_DETAIL_DEFINE_STEM(Double, double, ParseFloating<double>, "Double")
#undef FENLOW_DETAIL_DEFINE_STEM

bool IsInt(NullableText self) noexcept { return ParseOrNull<std::int32_t>(self, ParseInteger<std::int32_t>).has_value(); }
std::int32_t ToInt(NullableText self) { return ParseOrThrow<std::int32_t>(self, ParseInteger<std::int32_t>, "Int32"); }
std::optional<std::int32_t> ToIntOrNull(NullableText self) noexcept { return ParseOrNull<std::int32_t>(self, ParseInteger<std::int32_t>); }

// Takes one of three routes: None parses like ToInt under the current culture, AllowHexSpecifier
// reads a bit pattern, and other styles use ParseNumber with the invariant culture, so their
// separators and symbols do not follow the current one.
std::int32_t ToIntOrDefault(NullableText self, std::int32_t defaultValue, NumberStyles styles) {
  if (styles == NumberStyles::None) return ParseOrNull<std::int32_t>(self, ParseInteger<std::int32_t>).value_or(defaultValue);
  if (Has(styles, NumberStyles::AllowHexSpecifier)) {
    // Checked before the null test, so a bad combination throws even when there is no text.
    if ((static_cast<std::int32_t>(styles) & ~static_cast<std::int32_t>(NumberStyles::HexNumber)) != 0)
      throw System::ArgumentException(
          "With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits that can be combined into the enum value "
          "must be a subset of those in HexNumber.");
    if (self.IsNull()) return defaultValue;
    std::string_view s = self.Value();
    std::size_t i = 0;
    if (Has(styles, NumberStyles::AllowLeadingWhite))
      while (i < s.size() && IsWhite(s[i])) ++i;
    const std::size_t start = i;
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
      char c = s[i];
      unsigned d;
      if (IsDigit(c)) d = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
      else break;
      value = value * 16 + d;
      // Testing after each digit keeps `value` within 32 bits, so the next multiply cannot
      // overflow. Leading zeros are free: "00000000FFFFFFFF" passes, "100000000" does not.
      if (value > 0xFFFFFFFFu) return defaultValue;
    }
    if (i == start) return defaultValue;
    if (Has(styles, NumberStyles::AllowTrailingWhite))
      while (i < s.size() && IsWhite(s[i])) ++i;
    if (!AtEnd(s, i)) return defaultValue;
    // The 32 bits are reinterpreted, not range-checked as signed: "FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  if (self.IsNull()) return defaultValue;
  ParsedNumber number;
  if (!ParseNumber(self.Value(), styles, FormatProvider::Invariant(), number)) return defaultValue;
  std::int32_t value = 0;
  if (NumberToInteger(number, value) != ParseStatus::Ok) return defaultValue;
  return value;
}

bool IsDecimal(NullableText self) noexcept { return ParseOrNull<Decimal>(self, ParseDecimal).has_value(); }
Decimal ToDecimal(NullableText self) { return ParseOrThrow<Decimal>(self, ParseDecimal, "Decimal"); }
std::optional<Decimal> ToDecimalOrNull(NullableText self) noexcept { return ParseOrNull<Decimal>(self, ParseDecimal); }
Decimal ToDecimalOrDefault(NullableText self, Decimal defaultValue) noexcept { return ParseOrNull<Decimal>(self, ParseDecimal).value_or(defaultValue); }

}  // namespace Fenlow::StringExtensions
