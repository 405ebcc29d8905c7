/*
 * Converts integers and floating values to text under .NET-style standard and custom numeric
 * formats, appending to the caller's string. Integer "D" and "X" are written straight from the
 * machine value, and NaN and infinities become the provider's symbols. Other finite input is first
 * reduced to a NumberBuffer of significant digits, scale and sign, which FormatStandard or
 * FormatCustom rounds and then writes. Rounding changes the buffer in place and may clear its
 * sign, so the order is fill, scale, round, choose the sign, append. A format that does not parse
 * as standard is treated as a custom pattern.
 */
#include "fenlow/text/NumberFormatting.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "system/Exceptions.h"

namespace Fenlow::NumberFormatting {
namespace {

// UTF-8 bytes of the per mille sign. It spans three chars, so the custom formatter compares
// substrings instead of giving it a switch case.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

[[noreturn]] void ThrowBadSpecifier(std::string_view format) {
  throw System::FormatException("Format specifier was invalid: \"" + std::string(format) + "\".");
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A standard format is a letter followed by at most two digits; anything else is custom.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty() || !IsAsciiLetter(format[0]) || format.size() > 3) return false;
  // -1 means no precision was written, which differs from an explicit 0: "N" takes the provider's
  // decimals while "N0" shows none.
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
      // On this exit precision has already been overwritten but letter has not; callers use
      // neither once the format counts as custom.
      if (!IsDigit(format[i])) return false;
      precision = precision * 10 + (format[i] - '0');
    }
  }
  letter = format[0];
  return true;
}

int DigitCount(const NumberBuffer& n) { return static_cast<int>(std::strlen(n.digits)); }

// Fills digits and scale from an integer: 1200 becomes "12" with scale 4. The scale is taken
// before the zeros are trimmed, so the magnitude survives.
void SetDigits(NumberBuffer& n, std::uint64_t magnitude) {
  char tmp[24];
  auto r = std::to_chars(tmp, tmp + sizeof(tmp), magnitude);
  int len = static_cast<int>(r.ptr - tmp);
  // to_chars writes "0" for zero, but the buffer represents zero by an empty digit string, which
  // other functions detect with digits[0] == 0.
  if (magnitude == 0) len = 0;
  std::memcpy(n.digits, tmp, static_cast<std::size_t>(len));
  n.scale = len;
  // Trailing zeros carry no information beyond the scale.
  while (len > 0 && n.digits[len - 1] == '0') --len;
  n.digits[len] = 0;
}

// Significant digits of a binary floating value, correctly rounded to `precision` digits.
void FloatingToNumber(NumberBuffer& n, double value, int precision) {
  // signbit also reports -0.0 as negative; the later rounding step, or the "R" branch, drops that
  // sign.
  n.negative = std::signbit(value);
  n.precision = precision;
  value = std::fabs(value);
  if (value == 0) {
    n.digits[0] = 0;
    n.scale = 0;
    return;
  }
  char buf[64];
  // Scientific notation has one digit before the point, so precision - 1 decimals yield precision
  // digits. 1234.5 becomes digits "12345" with exponent 3.
  auto r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific, precision - 1);
  const char* p = buf;
  int len = 0;
  while (p < r.ptr && *p != 'e') {
    if (*p != '.') n.digits[len++] = *p;
    ++p;
  }
  int exponent = 0;
  // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to read.
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
  while (len > 0 && n.digits[len - 1] == '0') --len;
  n.digits[len] = 0;
  // The buffer places the point before the first digit, so 1.2345e3 is stored as 0.12345 with
  // scale 4.
  n.scale = exponent + 1;
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void RoundNumber(NumberBuffer& n, int pos) {
  // pos may be zero or negative when the value is smaller than the last place kept; the first loop
  // then does nothing. Otherwise i stops at pos or at the terminator, whichever comes first.
  char* dig = n.digits;
  int i = 0;
  while (i < pos && dig[i] != 0) ++i;
  // Trailing nines are dropped as the carry moves left. 1.299 kept to three digits turns "1299"
  // into "13", and the writers supply the missing zero.
  if (i == pos && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      ++dig[i - 1];
    } else {
      // The carry ran past the first digit: 9.99 to two digits becomes "1" with scale 2, which is
      // 10. With pos 0, 0.6 becomes 1 in the same way.
      ++n.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  // Zero takes a single form of no digits, scale 0 and no sign, so -0.001 under "F2" gives 0.00
  // without a minus.
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
  dig[i] = 0;
}

// A negative exponent always shows its sign, a positive one only on request. Padding applies to
// the digits alone: 5 with minDigits 3 gives "005".
void AppendExponent(std::string& out, const FormatProvider& provider, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += provider.NegativeSign;
    value = -value;
  } else if (positiveSign) {
    out += provider.PositiveSign;
  }
  char tmp[16];
  auto r = std::to_chars(tmp, tmp + sizeof(tmp), value);
  int len = static_cast<int>(r.ptr - tmp);
  if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(tmp, r.ptr);
}

// Expects a buffer already rounded to the wanted decimals, since surplus digits are simply left
// out. The sign is the caller's job. Where digits run out, zeros are written and dig stays on the
// terminator.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool grouping, const FormatProvider& provider) {
  const char* dig = n.digits;
  int digPos = n.scale;
  const int groupSize = provider.NumberGroupSize;
  if (digPos > 0) {
    for (int k = 0; k < digPos; ++k) {
      out += *dig != 0 ? *dig++ : '0';
      int rest = digPos - 1 - k;
      // rest is the number of integer digits still to come. For 1234567 in groups of three,
      // separators follow the 1 (rest 6) and the 4 (rest 3).
      if (grouping && groupSize > 0 && rest > 0 && rest % groupSize == 0) out += provider.NumberGroupSeparator;
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += provider.NumberDecimalSeparator;
    // A negative scale means zeros between the point and the first digit: 0.00123 has scale -2.
    // They use up part of the decimals, so the count is capped and subtracted.
    if (digPos < 0) {
      int zeros = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += *dig != 0 ? *dig++ : '0';
  }
}

// digits counts all significant digits, including the one before the point; 1 leaves out the
// separator.
void AppendScientific(std::string& out, const NumberBuffer& n, int digits, char expChar, const FormatProvider& provider) {
  const char* dig = n.digits;
  out += *dig != 0 ? *dig++ : '0';
  if (digits != 1) {
    out += provider.NumberDecimalSeparator;
    while (--digits > 0) out += *dig != 0 ? *dig++ : '0';
  }
  // The stored form is 0.d1d2..., so the exponent with one leading digit is scale - 1. Zero has
  // scale 0 and would otherwise show exponent -1.
  int e = n.digits[0] == 0 ? 0 : n.scale - 1;
  AppendExponent(out, provider, e, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char expChar, bool suppressScientific,
                   const FormatProvider& provider) {
  int digPos = n.scale;
  bool scientific = false;
  // Fixed notation is kept while the integer part fits maxDigits and at most three zeros follow
  // the point: 0.0001 (scale -3) stays fixed, 0.00001 (scale -4) becomes 1E-05.
  if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
    digPos = 1;
    scientific = true;
  }
  const char* dig = n.digits;
  if (digPos > 0) {
    do {
      out += *dig != 0 ? *dig++ : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  // digPos is 0 after the integer loop and negative only for values below 0.1, so the separator
  // appears only if a fraction follows.
  if (*dig != 0 || digPos < 0) {
    out += provider.NumberDecimalSeparator;
    for (; digPos < 0; ++digPos) out += '0';
    while (*dig != 0) out += *dig++;
  }
  if (scientific) AppendExponent(out, provider, n.scale - 1, expChar, 2, true);
}

// Expands a pattern such as "-n %" or "($n)": n the number, $ or % the symbol, - the sign.
void AppendPattern(std::string& out, std::string_view pattern, const NumberBuffer& n, int decimals, std::string_view symbol,
                   const FormatProvider& provider) {
  // AppendFixed writes no sign, so the sign of a negative value comes solely from the '-' or the
  // parentheses in the pattern.
  for (char c : pattern) {
    switch (c) {
      case 'n': AppendFixed(out, n, decimals, true, provider); break;
      case '$':
      case '%': out += symbol; break;
      case '-': out += provider.NegativeSign; break;
      default: out += c; break;
    }
  }
}

// An index outside the table falls back to the first pattern. The order of the tables is what the
// provider's pattern numbers refer to, so entries must not be moved.
std::string_view PickPattern(const std::string_view* patterns, int count, int index) {
  return patterns[(index >= 0 && index < count) ? index : 0];
}

void FormatStandard(std::string& out, NumberBuffer& n, char letter, int precision, std::string_view format,
                    const FormatProvider& provider) {
  switch (ToUpper(letter)) {
    case 'C': {
      static constexpr std::string_view pos[] = {"$n", "n$", "$ n", "n $"};
      static constexpr std::string_view neg[] = {"($n)", "-$n", "$-n", "$n-", "(n$)", "-n$"};
      if (precision < 0) precision = provider.CurrencyDecimalDigits;
      // Keeps scale integer digits plus precision decimals: 1234.567 with two decimals keeps 4 + 2
      // digits. This must come before the pattern choice, because -0.004 rounds to zero and then
      // takes the positive pattern.
      RoundNumber(n, n.scale + precision);
      AppendPattern(out, n.negative ? PickPattern(neg, 6, provider.CurrencyNegativePattern) : PickPattern(pos, 4, provider.CurrencyPositivePattern),
                    n, precision, provider.CurrencySymbol, provider);
      return;
    }
    case 'F':
    case 'N': {
      if (precision < 0) precision = provider.NumberDecimalDigits;
      RoundNumber(n, n.scale + precision);
      if (n.negative) out += provider.NegativeSign;
      AppendFixed(out, n, precision, ToUpper(letter) == 'N', provider);
      return;
    }
    case 'E': {
      if (precision < 0) precision = 6;
      // The "E" precision counts decimals, while RoundNumber and AppendScientific count all
      // digits, so the leading digit is added here. 1234.5 with "E2" keeps three digits and gives
      // 1.23E+003.
      ++precision;
      RoundNumber(n, precision);
      if (n.negative) out += provider.NegativeSign;
      AppendScientific(out, n, precision, letter == 'e' ? 'e' : 'E', provider);
      return;
    }
    case 'G': {
      bool noRounding = false;
      if (precision < 1) {
        // RoundNumber strips trailing zeros, so a decimal under plain "G" skips it and also never
        // switches to scientific. "G0" does not count as plain and uses the buffer's precision.
        if (n.type == NumberBuffer::Type::Decimal && precision == -1) {
          noRounding = true;  // decimals keep their trailing zeros
          precision = DigitCount(n);
          // Rounding is skipped on this path, so the sign of a zero has to be cleared by hand.
          if (n.digits[0] == 0) n.negative = false;
        } else {
          precision = n.precision;
        }
      }
      if (!noRounding) RoundNumber(n, precision);
      if (n.negative) out += provider.NegativeSign;
      AppendGeneral(out, n, precision, letter == 'g' ? 'e' : 'E', noRounding, provider);
      return;
    }
    case 'P': {
      static constexpr std::string_view pos[] = {"n %", "n%", "%n", "% n"};
      static constexpr std::string_view neg[] = {"-n %", "-n%", "-%n"};
      if (precision < 0) precision = provider.PercentDecimalDigits;
      // Raising the scale by 2 multiplies by 100 without touching the digits, and must precede
      // rounding: 0.1234 with "P1" gives 12.3. Zero is left alone to keep its scale of 0.
      if (n.digits[0] != 0) n.scale += 2;
      RoundNumber(n, n.scale + precision);
      AppendPattern(out, n.negative ? PickPattern(neg, 3, provider.PercentNegativePattern) : PickPattern(pos, 4, provider.PercentPositivePattern),
                    n, precision, provider.PercentSymbol, provider);
      return;
    }
    default: ThrowBadSpecifier(format);
  }
}

// Start of the section for positive (0), negative (1) or zero (2) values.
std::size_t FindSection(std::string_view format, int section) {
  // Counts semicolons outside quotes and escapes. A section that is absent or empty yields 0, the
  // first section, so with "0.0;;zero" a negative value uses "0.0".
  if (section == 0) return 0;
  std::size_t src = 0;
  while (true) {
    if (src >= format.size()) return 0;
    char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < format.size() && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < format.size() && format[src] != ';') return src;
        return 0;
      default: break;
    }
  }
}

// Works in two passes over the chosen section. The first counts placeholders and finds scaling,
// grouping and exponent, after which the number is rounded; the second writes the text. Both must
// skip quotes, escapes and exponents alike, or digits land on the wrong placeholders.
void FormatCustom(std::string& out, NumberBuffer& n, std::string_view format, const FormatProvider& provider) {
  const std::size_t len = format.size();
  std::size_t section = FindSection(format, n.digits[0] == 0 ? 2 : n.negative ? 1 : 0);
  int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0, scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
  bool thousandSeps = false, scientific = false;
  while (true) {
    // All counters restart here because the loop runs again on another section when rounding
    // produces zero.
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scaleAdjust = 0;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scientific = false;
    std::size_t src = section;
    while (src < len) {
      char ch = format[src++];
      if (ch == ';') break;
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          // firstDigit is the number of placeholders before the first '0', and lastDigit the
          // number up to and including the last one. Between them zeros are forced.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas count only after a placeholder and before the point. Repeats at one position
          // raise thousandCount; a comma at a later position proves the earlier one was between
          // digits, so it means grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (src < len && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < len) ++src;
          break;
        case 'E':
        case 'e':
          // An 'E' starts an exponent only when a zero follows, with or without a sign between.
          // Its zeros are skipped so that they are not counted as digit placeholders.
          if ((src < len && format[src] == '0') || (src + 1 < len && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
            while (++src < len && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (format.substr(src - 1, kPerMille.size()) == kPerMille) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point divide by 1000 each, others switch on grouping. "#,##0,,"
      // does both: 1234567890 loses six places, rounds to 1235 and prints as 1,235 with a comma
      // separator.
      if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
      else thousandSeps = true;
    }
    if (n.digits[0] != 0) {
      n.scale += scaleAdjust;
      // Scientific patterns keep one digit per placeholder; others keep the integer digits plus
      // the placeholders after the point.
      int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      // A value that rounds to zero moves to the zero section: -0.001 under "0.00;(0.00);zero"
      // prints "zero". The second round takes the zero branch below, so the scale is not adjusted
      // twice and the loop ends.
      if (n.digits[0] == 0) {
        std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Converts both counts to positions relative to the point, positive to the left. For "#00.0#"
  // they become 2 and -1, forcing two integer digits and one decimal.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    // Positive adjust is the number of digits beyond the integer placeholders, negative the number
    // of placeholders without a digit: 1234 under "00" gives 2, 7 under "000" gives -2.
    adjust = n.scale - decimalPos;
  }

  // Digit positions after which a group separator goes, counted from the decimal point.
  const int groupSize = provider.NumberGroupSize;
  // Position 1 is the units digit, so with groups of three a separator follows positions 4, 7 and
  // so on.
  auto separatorAfter = [&](int position) {
    return thousandSeps && groupSize > 0 && position > 1 && (position - 1) % groupSize == 0;
  };

  // A separate negative section supplies its own sign or brackets, so the minus is added only when
  // the first section is in use.
  if (n.negative && section == 0) out += provider.NegativeSign;
  bool decimalWritten = false;
  const char* cur = n.digits;
  std::size_t src = section;
  while (src < len) {
    char ch = format[src++];
    if (ch == ';') break;
    // Surplus integer digits go out before the first placeholder or point, so no digit is lost:
    // 12.5 under ".00" still gives 12.50.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        out += *cur != 0 ? *cur++ : '0';
        if (separatorAfter(digPos)) out += provider.NumberGroupSeparator;
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          ++adjust;
          // Position decides, not the character: a '#' to the right of a '0' also prints a zero,
          // so 5 under "0###" gives 0005.
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          c = *cur != 0 ? *cur++ : digPos > lastDigit ? '0' : '\0';
        }
        if (c != 0) {
          out += c;
          if (separatorAfter(digPos)) out += provider.NumberGroupSeparator;
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is written only if a decimal is forced or digits remain for a placeholder, so
        // 5 under "0.##" gives just 5.
        if (lastDigit < 0 || (decimalPos < digitCount && *cur != 0)) {
          out += provider.NumberDecimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%': out += provider.PercentSymbol; break;
      case ',': break;
      case '\'':
      case '"':
        while (src < len && format[src] != ch) out += format[src++];
        if (src < len) ++src;
        break;
      case '\\':
        if (src < len) out += format[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int zeros = 0;
        if (scientific) {
          if (src < len && format[src] == '0') {
            ++zeros;
          } else if (src + 1 < len && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < len && format[src] == '-' && format[src + 1] == '0') {
          } else {
            out += ch;
            break;
          }
          while (++src < len && format[src] == '0') ++zeros;
          if (zeros > 10) zeros = 10;
          // The exponent allows for all integer placeholders: 1234 under "00.0E+0" has scale 4 and
          // two of them, giving 12.3E+2.
          int exp = n.digits[0] == 0 ? 0 : n.scale - decimalPos;
          AppendExponent(out, provider, exp, ch, zeros, positiveSign);
          // Only the first exponent is computed; a later one is copied as literal text.
          scientific = false;
        } else {
          out += ch;
          if (src < len) {
            if (format[src] == '+' || format[src] == '-') out += format[src++];
            while (src < len && format[src] == '0') out += format[src++];
          }
        }
        break;
      }
      default:
        if (format.substr(src - 1, kPerMille.size()) == kPerMille) {
          out += provider.PerMilleSymbol;
          src += kPerMille.size() - 1;
        } else {
          out += ch;
        }
        break;
    }
  }
}

void AppendSpecial(std::string& out, double value, const FormatProvider& provider) {
  if (std::isnan(value)) out += provider.NaNSymbol;
  else out += value > 0 ? provider.PositiveInfinitySymbol : provider.NegativeInfinitySymbol;
}

void FormatIntegerMagnitude(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits, int bitWidth,
                            std::string_view format, const FormatProvider& provider) {
  // An empty format on an integer takes the "D" path, so no digit buffer is built.
  char letter = 'D';
  int precision = -1;
  bool standard = format.empty() || ParseStandard(format, letter, precision);
  if (standard && ToUpper(letter) == 'D') {
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof(tmp), magnitude);
    if (negative) out += provider.NegativeSign;
    auto len = static_cast<int>(r.ptr - tmp);
    // Precision is a minimum digit count that excludes the sign: -5 with "D3" gives -005.
    if (precision > len) out.append(static_cast<std::size_t>(precision - len), '0');
    out.append(tmp, r.ptr);
    return;
  }
  if (standard && ToUpper(letter) == 'X') {
    // The bits arrive sign-extended to 64, so narrower types are masked: -1 at width 8 prints FF.
    // Width 64 is handled apart because shifting by 64 is undefined.
    std::uint64_t masked = bitWidth >= 64 ? bits : (bits & ((std::uint64_t{1} << bitWidth) - 1));
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof(tmp), masked, 16);
    auto len = static_cast<int>(r.ptr - tmp);
    if (precision > len) out.append(static_cast<std::size_t>(precision - len), '0');
    for (char* p = tmp; p < r.ptr; ++p) out += letter == 'X' ? ToUpper(*p) : *p;
    return;
  }
  if (standard && ToUpper(letter) == 'R') ThrowBadSpecifier(format);
  NumberBuffer n;
  n.type = NumberBuffer::Type::Integer;
  n.negative = negative;
  // The largest 64-bit unsigned value has 20 digits, so plain "G" never rounds an integer.
  n.precision = 20;
  SetDigits(n, magnitude);
  if (standard) FormatStandard(out, n, letter, precision, format, provider);
  else FormatCustom(out, n, format, provider);
}

void FormatFloating(std::string& out, double value, bool isFloat, std::string_view format, const FormatProvider& provider) {
  // Non-finite values are handled before the format is parsed, so even an unacceptable format
  // gives the symbol and does not throw.
  if (!std::isfinite(value)) {
    AppendSpecial(out, value, provider);
    return;
  }
  const int defaultPrecision = isFloat ? 7 : 15;
  char letter = 'G';
  int precision = -1;
  bool standard = format.empty() || ParseStandard(format, letter, precision);
  NumberBuffer n;
  n.type = isFloat ? NumberBuffer::Type::Float : NumberBuffer::Type::Double;
  if (standard && ToUpper(letter) == 'R') {
    // The shorter of the default precision and full precision that reads back unchanged.
    char tmp[48];
    auto r = std::to_chars(tmp, tmp + sizeof(tmp), std::fabs(value), std::chars_format::scientific, defaultPrecision - 1);
    double back = 0;
    bool same = false;
    if (isFloat) {
      // A float must be read back as float; its short decimal form parsed as double would rarely
      // equal the widened value.
      float f = 0;
      std::from_chars(tmp, r.ptr, f);
      same = f == static_cast<float>(std::fabs(value));
    } else {
      std::from_chars(tmp, r.ptr, back);
      same = back == std::fabs(value);
    }
    // 9 and 17 digits are enough to restore any IEEE single or double. 0.1 reads back from 15
    // digits, while the double 0.1 + 0.2 needs 17 and prints 0.30000000000000004.
    int digits = same ? defaultPrecision : (isFloat ? 9 : 17);
    FloatingToNumber(n, value, digits);
    if (n.digits[0] == 0) n.negative = false;
    if (n.negative) out += provider.NegativeSign;
    AppendGeneral(out, n, digits, letter == 'r' ? 'e' : 'E', false, provider);
    return;
  }
  if (standard && (ToUpper(letter) == 'D' || ToUpper(letter) == 'X')) ThrowBadSpecifier(format);
  // Digits beyond the default precision are zeros, except that "E" and "G" asking for more
  // digits than the default get full precision (so "G17" reads back unchanged).
  int digits = defaultPrecision;
  const int fullPrecision = isFloat ? 9 : 17;
  // "E14" needs 15 digits in all and fits the double default, so the switch to 17 starts at "E15",
  // one lower than for "G".
  if (standard && ToUpper(letter) == 'E' && precision > defaultPrecision - 1) digits = fullPrecision;
  if (standard && ToUpper(letter) == 'G' && precision > defaultPrecision) digits = fullPrecision;
  FloatingToNumber(n, value, digits);
  if (standard) FormatStandard(out, n, letter, precision, format, provider);
  else FormatCustom(out, n, format, provider);
}

}  // namespace

void FormatInteger(std::string& out, std::int64_t value, int bitWidth, std::string_view format, const FormatProvider& provider) {
  bool negative = value < 0;
  // Subtracting in unsigned arithmetic gives the right magnitude even for the smallest int64,
  // whose negation would overflow as a signed value.
  std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  FormatIntegerMagnitude(out, negative, magnitude, static_cast<std::uint64_t>(value), bitWidth, format, provider);
}

void FormatUnsigned(std::string& out, std::uint64_t value, int bitWidth, std::string_view format, const FormatProvider& provider) {
  FormatIntegerMagnitude(out, false, value, value, bitWidth, format, provider);
}

void FormatDouble(std::string& out, double value, std::string_view format, const FormatProvider& provider) {
  FormatFloating(out, value, false, format, provider);
}

void FormatFloat(std::string& out, float value, std::string_view format, const FormatProvider& provider) {
  // Widening to double is exact; the flag keeps the digit limits at those of a float.
  FormatFloating(out, static_cast<double>(value), true, format, provider);
}

void FormatBuffer(std::string& out, NumberBuffer& number, std::string_view format, const FormatProvider& provider) {
  char letter = 'G';
  int precision = -1;
  bool standard = format.empty() || ParseStandard(format, letter, precision);
  // Only an Integer buffer takes "D", written as fixed notation without decimals; other buffer
  // types reach the throw below.
  if (standard && ToUpper(letter) == 'D' && number.type == NumberBuffer::Type::Integer) {
    letter = 'F';
    precision = 0;
  }
  if (standard && (ToUpper(letter) == 'D' || ToUpper(letter) == 'X' || ToUpper(letter) == 'R')) ThrowBadSpecifier(format);
  if (standard) FormatStandard(out, number, letter, precision, format, provider);
  else FormatCustom(out, number, format, provider);
}

}  // namespace Fenlow::NumberFormatting
