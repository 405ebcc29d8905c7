#include "fenlow/text/Decimal.h"

#include <charconv>
#include <cstring>

#include "fenlow/text/NumberFormatting.h"
#include "system/Exceptions.h"

namespace Fenlow {
namespace {

__extension__ using U128 = unsigned __int128;

// Hi and Mid are widened before shifting, because shifting a 32-bit value by 32 bits or more is
// undefined.
U128 Mantissa(const Decimal& d) {
  return (static_cast<U128>(d.Hi()) << 64) | (static_cast<U128>(d.Mid()) << 32) | d.Lo();
}

// Digits of the mantissa (trailing zeros kept) and the scale of the decimal point.
NumberFormatting::NumberBuffer ToBuffer(const Decimal& d) {
  NumberFormatting::NumberBuffer n;
  n.type = NumberFormatting::NumberBuffer::Type::Decimal;
  n.precision = 29;
  n.negative = d.IsNegative();
  char tmp[40];
  int len = 0;
  // Digits come out lowest first, so the next loop reverses them; 96 bits give at most 29 digits,
  // and zero gives none.
  for (U128 m = Mantissa(d); m != 0; m /= 10) tmp[len++] = static_cast<char>('0' + static_cast<int>(m % 10));
  for (int i = 0; i < len; ++i) n.digits[i] = tmp[len - 1 - i];
  n.digits[len] = 0;
  n.scale = len - d.Scale();
  return n;
}

}  // namespace

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale) {
  if (scale < 0 || scale > kMaxScale) throw System::ArgumentOutOfRangeException("Decimal's scale value must be between 0 and 28, inclusive.");
  Decimal d;
  d.m_Lo = lo;
  d.m_Mid = mid;
  d.m_Hi = hi;
  d.m_Negative = negative;
  d.m_Scale = static_cast<std::uint8_t>(scale);
  return d;
}

double Decimal::ToDouble() const noexcept {
  std::string text = ToString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string Decimal::ToString() const { return ToString({}, FormatProvider::Invariant()); }

std::string Decimal::ToString(std::string_view format, const FormatProvider& provider) const {
  NumberFormatting::NumberBuffer n = ToBuffer(*this);
  std::string out;
  NumberFormatting::FormatBuffer(out, n, format, provider);
  return out;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
  NumberFormatting::NumberBuffer x = ToBuffer(a), y = ToBuffer(b);
  // Dropping trailing zeros leaves the scale alone, so 1.50 and 1.5 both end as digits "15" with
  // scale 1.
  auto trim = [](NumberFormatting::NumberBuffer& n) {
    int len = static_cast<int>(std::strlen(n.digits));
    while (len > 0 && n.digits[len - 1] == '0') n.digits[--len] = 0;
    if (len == 0) {
      n.scale = 0;
      n.negative = false;
    }
  };
  trim(x);
  trim(y);
  if (x.negative != y.negative) return x.negative ? -1 : 1;
  const int sign = x.negative ? -1 : 1;
  const bool xZero = x.digits[0] == 0, yZero = y.digits[0] == 0;
  if (xZero || yZero) return xZero == yZero ? 0 : (xZero ? -sign : sign);
  if (x.scale != y.scale) return x.scale < y.scale ? -sign : sign;
  // With equal scales the digits compare like fractions, so "15" sorts before "151".
  int c = std::strcmp(x.digits, y.digits);
  return c == 0 ? 0 : (c < 0 ? -sign : sign);
}

}  // namespace Fenlow
