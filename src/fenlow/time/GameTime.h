#pragma once
// The client's notion of the current time and of a point in time. The current time runs
// on the server's clock: SetBaseTime takes the server's unix seconds and the clock then
// advances by the device's real time since start-up. Until the first base is set it
// follows the device's UTC clock.
//
// A GameTime is an instant held twice: unix seconds (comparison, equality, hashing and
// range tests) and a calendar date-time with a display offset (calendar parts, day, week
// and month tests, texts). "Local" means DefaultLocalTimeOffset (+9:00), never the
// device's time zone.

#include <any>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fenlow/time/DateTimeOffset.h"
#include "fenlow/time/DateTimePattern.h"
#include "fenlow/time/TimeSpan.h"

namespace System {
struct DateTimeFormatInfo;
}

namespace Fenlow {

class GameTime {
 public:
  static constexpr int JST_UTC_HOUR_OFFSET = 9;

  // ---- Static clock ----
  // Base seconds plus the real time elapsed since the base, in whole seconds.
  static std::int64_t NowUnixTime();
  static GameTime Now();       // in DefaultLocalTimeOffset
  static GameTime NowLocal();  // the same as Now
  static GameTime NowUtc();    // at offset zero
  static System::TimeSpan DefaultLocalTimeOffset();
  // An offset that is not whole minutes or lies beyond plus or minus 14 hours throws.
  static void SetDefaultLocalTimeOffset(System::TimeSpan defaultLocalTimeOffset);
  // Makes baseTime (unix seconds) the current time as of the device's real time now.
  static void SetBaseTime(std::int64_t baseTime);

  // ---- Creation ----
  // Unix 0 at offset zero.
  GameTime();
  GameTime(const GameTime& other) = default;
  GameTime& operator=(const GameTime& other) = default;
  GameTime(std::int64_t unixTime, System::TimeSpan localTimeOffset);
  GameTime(int year, int month, int day, int hour, int minute, int second, System::TimeSpan localTimeOffset);

  static GameTime Create(std::int64_t unixTime, System::TimeSpan localTimeOffset);
  static GameTime CreateUtc(std::int64_t unixTime);
  static GameTime CreateLocal(std::int64_t unixTime);
  static GameTime Create(int year, int month, int day, int hour, int minute, int second, System::TimeSpan localTimeOffset);
  static GameTime CreateUtc(int year, int month, int day, int hour, int minute, int second);
  static GameTime CreateLocal(int year, int month, int day, int hour, int minute, int second);

  // ---- Parsing: unreadable text gives unix 0 (see each form for its offset) ----
  static GameTime TryParse(std::string_view localTimeString, System::TimeSpan localTimeOffset);
  static GameTime TryParse(std::string_view srcTimeString, System::TimeSpan srcTimeOffset, System::TimeSpan dstTimeOffset);
  static GameTime TryParseUtc(std::string_view timeString);
  static GameTime TryParseUtcToLocal(std::string_view timeString);
  static GameTime TryParseLocal(std::string_view timeString);
  static GameTime TryParseLocalToUtc(std::string_view timeString);

  // ---- Properties, read in the value's own offset ----
  std::int64_t UnixTime() const { return m_UnixTime; }
  System::TimeSpan LocalTimeOffset() const { return m_Expression.Offset(); }
  int Year() const { return m_Expression.Year(); }
  int Month() const { return m_Expression.Month(); }
  int Day() const { return m_Expression.Day(); }
  int DayOfYear() const { return m_Expression.DayOfYear(); }
  int Hour() const { return m_Expression.Hour(); }
  int Minute() const { return m_Expression.Minute(); }
  int Second() const { return m_Expression.Second(); }
  System::DayOfWeek DayOfWeek() const { return m_Expression.DayOfWeek(); }
  System::TimeSpan TimeOfDay() const { return m_Expression.TimeOfDay(); }

  // ---- Tests ----
  // Both bounds inclusive.
  bool IsWithIn(std::int64_t beginUnixTime, std::int64_t endUnixTime) const;
  bool IsWithIn(const GameTime& beginTime, const GameTime& endTime) const;
  bool IsSameDay(const GameTime& other) const;
  // Weeks run Sunday to Saturday.
  bool IsSameWeek(const GameTime& other) const;
  bool IsSameMonth(const GameTime& other) const;

  // ---- Changes in place (keep the current offset) ----
  void SetTime(std::int64_t unixTime);
  void SetTime(const GameTime& gameTime);

  // ---- Arithmetic: new values in this value's offset ----
  GameTime AddYears(int years) const;
  GameTime AddMonths(int months) const;
  GameTime AddDays(std::int64_t days) const;
  GameTime AddHours(std::int64_t hours) const;
  GameTime AddMinutes(std::int64_t minutes) const;
  GameTime AddSeconds(std::int64_t seconds) const;
  GameTime AddTime(int days, int hours, int minutes, int seconds) const;
  GameTime AddTime(int hours, int minutes, int seconds) const;

  // Spans count in whole seconds, truncated toward zero.
  friend GameTime operator+(const GameTime& time, System::TimeSpan span);
  friend GameTime operator-(const GameTime& time, System::TimeSpan span);
  friend System::TimeSpan operator-(const GameTime& t1, const GameTime& t2);
  friend System::TimeSpan operator+(const GameTime& t1, const GameTime& t2);

  // ---- Conversions and text ----
  GameTime To(System::TimeSpan localTimeOffset) const;
  GameTime ToUtc() const;
  GameTime ToLocal() const;
  std::string ToPattern(DateTimePattern pattern) const;
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(const System::DateTimeFormatInfo& formatProvider) const;
  std::string ToString(std::string_view format, const System::DateTimeFormatInfo& formatProvider) const;
  std::int64_t ToFileTime() const;

  // ---- Comparison, equality, hashing: by unix seconds alone ----
  int CompareTo(const GameTime& other) const;
  // obj must hold a GameTime; anything else throws ArgumentException.
  int CompareTo(const std::any& obj) const;
  bool Equals(const GameTime& other) const { return m_UnixTime == other.m_UnixTime; }
  // False when obj holds no GameTime.
  bool Equals(const std::any& obj) const;
  // Low 32 bits of the seconds XOR the high 32 bits.
  int GetHashCode() const;
  // Comparer and equality-comparer members.
  int Compare(const GameTime& x, const GameTime& y) const { return x.CompareTo(y); }
  bool Equals(const GameTime& x, const GameTime& y) const { return x.m_UnixTime == y.m_UnixTime; }
  int GetHashCode(const GameTime& obj) const { return obj.GetHashCode(); }

  friend bool operator==(const GameTime& a, const GameTime& b) { return a.m_UnixTime == b.m_UnixTime; }
  friend std::strong_ordering operator<=>(const GameTime& a, const GameTime& b) { return a.m_UnixTime <=> b.m_UnixTime; }
  friend bool operator==(const GameTime& a, std::int64_t unixTime) { return a.m_UnixTime == unixTime; }
  friend std::strong_ordering operator<=>(const GameTime& a, std::int64_t unixTime) { return a.m_UnixTime <=> unixTime; }

 private:
  explicit GameTime(const System::DateTimeOffset& expression);
  // Recomputes m_UnixTime from m_Expression.
  void UpdateUnixTimeByExpression();
  static GameTime ParseOrZero(std::string_view text, System::TimeSpan srcTimeOffset, bool& parsed);

  std::int64_t m_UnixTime = 0;
  System::DateTimeOffset m_Expression;
};

}  // namespace Fenlow

template <>
struct std::hash<Fenlow::GameTime> {
  std::size_t operator()(const Fenlow::GameTime& t) const noexcept { return std::hash<std::int64_t>{}(t.UnixTime()); }
};
