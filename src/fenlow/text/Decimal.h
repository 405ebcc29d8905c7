#pragma once
// A decimal number: a 96-bit unsigned integer with a sign and a power-of-ten scale of 0 to 28
// (value = (-1)^negative x mantissa / 10^scale). The scale is kept as written: 1.50 has scale
// 2 and prints as "1.50", but compares equal to 1.5.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/text/FormatProvider.h"

namespace Fenlow {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() noexcept = default;
  constexpr Decimal(std::int64_t value) noexcept  // NOLINT(google-explicit-constructor)
      : m_Lo(static_cast<std::uint32_t>(Magnitude(value))),
        m_Mid(static_cast<std::uint32_t>(Magnitude(value) >> 32)),
        m_Negative(value < 0) {}
  // Throws ArgumentOutOfRangeException for a scale above 28.
  static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);

  std::uint32_t Lo() const noexcept { return m_Lo; }
  std::uint32_t Mid() const noexcept { return m_Mid; }
  std::uint32_t Hi() const noexcept { return m_Hi; }
  int Scale() const noexcept { return m_Scale; }
  bool IsNegative() const noexcept { return m_Negative; }
  bool IsZero() const noexcept { return (m_Lo | m_Mid | m_Hi) == 0; }

  double ToDouble() const noexcept;
  // The general form with every digit of the scale ("1.50"); with a format, the numeric
  // formats of Format.h.
  std::string ToString() const;
  std::string ToString(std::string_view format, const FormatProvider& provider = FormatProvider::Current()) const;

  friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
  friend bool operator<(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) < 0; }
  static int Compare(const Decimal& a, const Decimal& b) noexcept;

 private:
  static constexpr std::uint64_t Magnitude(std::int64_t v) noexcept {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  }

  std::uint32_t m_Lo = 0;
  std::uint32_t m_Mid = 0;
  std::uint32_t m_Hi = 0;
  std::uint8_t m_Scale = 0;
  bool m_Negative = false;
};

}  // namespace Fenlow
