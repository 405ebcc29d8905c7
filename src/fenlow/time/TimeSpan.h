/*
 * Stores a span as one signed 64-bit tick count and derives its parts, totals and text from that
 * count. Floating-point factories go through Interval(), which truncates to whole ticks, and part
 * constructors go through FromParts(), which sums in milliseconds before scaling. Both check the
 * range before a count is stored. Addition, subtraction and negation check it too, since signed
 * overflow is undefined in C++.
 */
#pragma once
// A signed span of time in ticks of 100 nanoseconds. Construction and arithmetic that
// leave the 64-bit range throw OverflowException; a not-a-number span is an argument error.

#include <cmath>
#include <compare>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>

#include "system/Exceptions.h"

namespace System {

class TimeSpan {
 public:
  // The larger units build on the smaller in 64-bit arithmetic; a day is 864,000,000,000 ticks,
  // far past 32 bits.
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  // Takes raw ticks, so TimeSpan(1) is 100 nanoseconds. Being explicit, it keeps a plain integer
  // from turning into a span unnoticed.
  constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}
  // The number of arguments shifts their meaning: TimeSpan(9, 0, 0) is nine hours, but TimeSpan(9,
  // 0, 0, 0) is nine days.
  TimeSpan(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) : TimeSpan(0, hours, minutes, seconds) {}
  TimeSpan(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
           std::int64_t milliseconds = 0)
      : m_Ticks(FromParts(days, hours, minutes, seconds, milliseconds)) {}

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromDays(double value) { return Interval(value, TicksPerDay); }
  static TimeSpan FromHours(double value) { return Interval(value, TicksPerHour); }
  static TimeSpan FromMinutes(double value) { return Interval(value, TicksPerMinute); }
  static TimeSpan FromSeconds(double value) { return Interval(value, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }

  constexpr std::int64_t Ticks() const { return m_Ticks; }
  // Whole parts, each with the sign of the span (Days unbounded, Hours -23..23, ...).
  constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
  // Integer division and remainder both truncate toward zero, so a span of minus 90 minutes gives
  // Hours -1 and Minutes -30.
  constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

  // The totals are fractional. Beyond 2^53 ticks, roughly 28.5 years, a double can no longer hold
  // each tick count exactly.
  constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

  // MinValue is refused because its magnitude, 2^63, is one more than the largest signed 64-bit
  // value.
  TimeSpan Duration() const {
    if (m_Ticks == std::numeric_limits<std::int64_t>::min())
      throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(m_Ticks < 0 ? -m_Ticks : m_Ticks);
  }
  TimeSpan Negate() const {
    if (m_Ticks == std::numeric_limits<std::int64_t>::min())
      throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-m_Ticks);
  }

  TimeSpan operator-() const { return Negate(); }
  friend TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t r = 0;
    // The builtin reports overflow instead of relying on a wrapped sum, and the throw comes before
    // any result exists. So += and -= leave their left operand unchanged on failure.
    if (__builtin_add_overflow(a.m_Ticks, b.m_Ticks, &r)) throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
  }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a.m_Ticks, b.m_Ticks, &r)) throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
  }
  TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

 private:
  static TimeSpan Interval(double value, std::int64_t scale) {
    // NaN is tested first because it would also fail the range test below and be reported as an
    // overflow.
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    const double ticks = value * static_cast<double>(scale);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0))
      throw OverflowException("TimeSpan overflowed because the duration is too long.");
    // The cast drops any fraction of a tick: 0.00015 ms is 1.5 ticks and becomes 1. It must follow
    // the range test, since converting an out-of-range double is undefined.
    return TimeSpan(static_cast<std::int64_t>(ticks));
  }
  // Parts may have mixed signs and any size. One day and 25 hours give 86,400,000 + 90,000,000 =
  // 176,400,000 ms, then 1,764,000,000,000 ticks. The chain stops at the first overflow, and the
  // throw keeps a partial total from being used.
  static std::int64_t FromParts(std::int64_t d, std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t ms) {
    std::int64_t total = 0;
    const bool overflow = Accumulate(total, d, 86'400'000) || Accumulate(total, h, 3'600'000) ||
                          Accumulate(total, m, 60'000) || Accumulate(total, s, 1000) || Accumulate(total, ms, 1) ||
                          __builtin_mul_overflow(total, TicksPerMillisecond, &total);
    if (overflow) throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    return total;
  }
  // total += count * scale; true on overflow.
  static bool Accumulate(std::int64_t& total, std::int64_t count, std::int64_t scale) {
    std::int64_t part = 0;
    return __builtin_mul_overflow(count, scale, &part) || __builtin_add_overflow(total, part, &total);
  }

  std::int64_t m_Ticks = 0;
};

inline std::string TimeSpan::ToString() const {
  std::string out;
  // Work on the magnitude in unsigned arithmetic so MinValue prints too.
  std::uint64_t t = m_Ticks < 0 ? 0 - static_cast<std::uint64_t>(m_Ticks) : static_cast<std::uint64_t>(m_Ticks);
  if (m_Ticks < 0) out += '-';
  const std::uint64_t days = t / TicksPerDay;
  // With whole days removed, the hours below are at most 23 and need no remainder of their own.
  t %= TicksPerDay;
  char buf[48];
  if (days != 0) out += std::to_string(days) + '.';
  const auto n = std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", static_cast<unsigned>(t / TicksPerHour),
                               static_cast<unsigned>(t / TicksPerMinute % 60), static_cast<unsigned>(t / TicksPerSecond % 60));
  out.append(buf, static_cast<std::size_t>(n));
  // Whole seconds print no fraction. Otherwise the remainder is padded to seven digits, so 5 ms,
  // or 50,000 ticks, prints as .0050000.
  if (const auto frac = t % TicksPerSecond; frac != 0) {
    std::snprintf(buf, sizeof buf, ".%07u", static_cast<unsigned>(frac));
    out += buf;
  }
  return out;
}

}  // namespace System
