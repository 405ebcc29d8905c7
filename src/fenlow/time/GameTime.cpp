/*
 * Runs one game clock for the process and implements points in time on top of it. The static state
 * holds a base in unix seconds, the start-up time at which that base was taken and the default
 * display offset; Clock() seeds it at first use. A GameTime keeps its seconds and its calendar
 * expression in step: creation from seconds builds the expression through ExpressionOf, while
 * creation from calendar parts or text builds the expression first and derives the seconds from
 * it. Arithmetic and conversions go back through these constructors.
 */
#include "fenlow/time/GameTime.h"

#include <cmath>

#include <utility>  // system/Int.h uses std::in_range

#include "engine/Time.h"
#include "fenlow/time/DateTimeFormat.h"
#include "system/Exceptions.h"
#include "system/Int.h"
#include "system/Statics.h"

namespace Fenlow {

namespace {

using System::DateTimeOffset;
using System::TimeSpan;

// The clock's base: one set for the process, seeded from the device's UTC clock at first use.
struct ClockState {
  bool initialised = false;
  std::int64_t ms_GameBaseTime = 0;
  // Device seconds since start-up at the moment ms_GameBaseTime was set. The two form a pair, and
  // replacing one without the other would make the clock jump.
  float ms_LocalBaseTime = 0.0f;
  TimeSpan defaultLocalTimeOffset;
};

ClockState s_Clock;

// The callback puts back an unseeded state, so the next call of Clock() takes a new base and
// returns the offset to +9:00.
System::StaticReset s_gameTimeReset([] { s_Clock = ClockState{}; });

// Writes s_Clock directly instead of going through Clock(), which lets Clock() use it while
// seeding.
void SetBase(std::int64_t baseTime) {
  s_Clock.ms_GameBaseTime = baseTime;
  s_Clock.ms_LocalBaseTime = Engine::Time::realtimeSinceStartup();
}

// Access point that guarantees a seeded state. Code that reads s_Clock without it could see base 0
// and a zero offset.
ClockState& Clock() {
  if (!s_Clock.initialised) {
    s_Clock.initialised = true;
    s_Clock.ms_GameBaseTime = 0;
    s_Clock.ms_LocalBaseTime = 0.0f;
    s_Clock.defaultLocalTimeOffset = TimeSpan(GameTime::JST_UTC_HOUR_OFFSET, 0, 0);
    // The floor drops the fraction of the wall time: 1700000005.75 gives base 1700000005. From
    // here on only the time since start-up moves the clock, so later changes to the device's date
    // have no effect.
    SetBase(System::CheckedTruncate<std::int64_t>(std::floor(Engine::Time::Clock().WallUtcSeconds())));
  }
  return s_Clock;
}

// Catches only 64-bit overflow. A sum that fits but lies outside years 1 to 9999 is rejected later
// by ExpressionOf.
std::int64_t AddSecondsInRange(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r))
    throw System::ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  return r;
}

// Converts a count of days, hours or minutes to seconds and throws when the product does not fit
// 64 bits, before a wrapped value could pass as a valid time.
std::int64_t SpanSeconds(std::int64_t count, std::int64_t secondsPerUnit) {
  std::int64_t r = 0;
  if (__builtin_mul_overflow(count, secondsPerUnit, &r))
    throw System::ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  return r;
}

// Builds the calendar form of unix seconds. The range test comes first because it also keeps the
// multiplication into ticks within 64 bits.
DateTimeOffset ExpressionOf(std::int64_t unixTime, TimeSpan offset) {
  if (unixTime < System::Calendar::MinUnixSeconds || unixTime > System::Calendar::MaxUnixSeconds)
    throw System::ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTimeOffset::FromUtcTicks(System::Calendar::UnixEpochTicks + unixTime * System::Calendar::TicksPerSecond, offset);
}

}  // namespace

// ---- Static clock ----

std::int64_t GameTime::NowUnixTime() {
  ClockState& clock = Clock();
  // Single-precision subtraction, then truncation toward zero.
  const float elapsed = Engine::Time::realtimeSinceStartup() - clock.ms_LocalBaseTime;
  // With base 100 and 2.9 seconds elapsed the result is 102; the next second counts only once it
  // is complete.
  return System::WrapAdd(clock.ms_GameBaseTime, System::CheckedTruncate<std::int64_t>(elapsed));
}

GameTime GameTime::Now() { return GameTime(NowUnixTime(), DefaultLocalTimeOffset()); }
GameTime GameTime::NowLocal() { return Now(); }
GameTime GameTime::NowUtc() { return GameTime(NowUnixTime(), TimeSpan::Zero()); }

// Going through Clock() means that even asking for the offset seeds the clock if nothing has used
// it yet.
TimeSpan GameTime::DefaultLocalTimeOffset() { return Clock().defaultLocalTimeOffset; }

void GameTime::SetDefaultLocalTimeOffset(TimeSpan defaultLocalTimeOffset) {
  // Validation runs before the assignment, so a rejected offset leaves the previous default in
  // force.
  DateTimeOffset::ValidateOffset(defaultLocalTimeOffset);
  Clock().defaultLocalTimeOffset = defaultLocalTimeOffset;
}

void GameTime::SetBaseTime(std::int64_t baseTime) {
  // Seeds first if needed. Otherwise the first later use would run the seeding and overwrite the
  // base set here.
  Clock();
  SetBase(baseTime);
}

// ---- Creation ----

GameTime::GameTime() : m_Expression(DateTimeOffset::FromUnixTimeSeconds(0)) {}

GameTime::GameTime(std::int64_t unixTime, TimeSpan localTimeOffset)
    : m_UnixTime(unixTime), m_Expression(ExpressionOf(unixTime, localTimeOffset)) {}

GameTime::GameTime(int year, int month, int day, int hour, int minute, int second, TimeSpan localTimeOffset)
    : GameTime(DateTimeOffset(year, month, day, hour, minute, second, localTimeOffset)) {}

// Keeps the expression as given, including a fraction of a second, and derives whole seconds from
// it.
GameTime::GameTime(const DateTimeOffset& expression) : m_Expression(expression) { UpdateUnixTimeByExpression(); }

// Rounds toward minus infinity, so half a second before 1970 becomes -1, not 0.
void GameTime::UpdateUnixTimeByExpression() { m_UnixTime = m_Expression.ToUnixTimeSeconds(); }

GameTime GameTime::Create(std::int64_t unixTime, TimeSpan localTimeOffset) { return GameTime(unixTime, localTimeOffset); }
GameTime GameTime::CreateUtc(std::int64_t unixTime) { return GameTime(unixTime, TimeSpan::Zero()); }
GameTime GameTime::CreateLocal(std::int64_t unixTime) { return GameTime(unixTime, DefaultLocalTimeOffset()); }

GameTime GameTime::Create(int year, int month, int day, int hour, int minute, int second, TimeSpan localTimeOffset) {
  return GameTime(year, month, day, hour, minute, second, localTimeOffset);
}
GameTime GameTime::CreateUtc(int year, int month, int day, int hour, int minute, int second) {
  return GameTime(year, month, day, hour, minute, second, TimeSpan::Zero());
}
GameTime GameTime::CreateLocal(int year, int month, int day, int hour, int minute, int second) {
  return GameTime(year, month, day, hour, minute, second, DefaultLocalTimeOffset());
}

// ---- Parsing ----

GameTime GameTime::ParseOrZero(std::string_view text, TimeSpan srcTimeOffset, bool& parsed) {
  // A bad offset is a caller's error and throws even when the text is unreadable; only the text
  // itself fails quietly.
  DateTimeOffset::ValidateOffset(srcTimeOffset);
  parsed = false;
  std::int64_t clockTicks = 0;
  if (System::DateTimeFormat::TryParse(text, clockTicks)) {
    // The clock time must also be an instant within years 1 to 9999 in that offset.
    const std::int64_t utcTicks = clockTicks - srcTimeOffset.Ticks();
    // For example, 0001-01-01 03:00 at +9:00 would be an instant six hours before year 1. It is
    // treated like unreadable text instead of reaching a constructor that throws.
    if (System::Calendar::InRange(utcTicks)) {
      parsed = true;
      return GameTime(DateTimeOffset(clockTicks, srcTimeOffset));
    }
  }
  return GameTime();
}

// On unreadable text the result is unix 0 at offset zero, not at localTimeOffset, because the
// fallback value is returned as it is.
GameTime GameTime::TryParse(std::string_view localTimeString, TimeSpan localTimeOffset) {
  bool parsed = false;
  return ParseOrZero(localTimeString, localTimeOffset, parsed);
}

// Unlike the form with one offset, this one returns unix 0 in dstTimeOffset when the text is
// unreadable, since the fallback is converted as well.
GameTime GameTime::TryParse(std::string_view srcTimeString, TimeSpan srcTimeOffset, TimeSpan dstTimeOffset) {
  DateTimeOffset::ValidateOffset(dstTimeOffset);
  bool parsed = false;
  const GameTime src = ParseOrZero(srcTimeString, srcTimeOffset, parsed);
  // Re-expressing may leave years 1 to 9999 at the very ends of the range; that is no time.
  if (!System::Calendar::InRange(src.m_Expression.UtcTicks() + dstTimeOffset.Ticks())) return GameTime().To(dstTimeOffset);
  return src.To(dstTimeOffset);
}

GameTime GameTime::TryParseUtc(std::string_view timeString) { return TryParse(timeString, TimeSpan::Zero()); }
GameTime GameTime::TryParseUtcToLocal(std::string_view timeString) {
  return TryParse(timeString, TimeSpan::Zero(), DefaultLocalTimeOffset());
}
GameTime GameTime::TryParseLocal(std::string_view timeString) { return TryParse(timeString, DefaultLocalTimeOffset()); }
GameTime GameTime::TryParseLocalToUtc(std::string_view timeString) {
  return TryParse(timeString, DefaultLocalTimeOffset(), TimeSpan::Zero());
}

// ---- Tests ----

bool GameTime::IsWithIn(std::int64_t beginUnixTime, std::int64_t endUnixTime) const {
  return beginUnixTime <= m_UnixTime && m_UnixTime <= endUnixTime;
}

bool GameTime::IsWithIn(const GameTime& beginTime, const GameTime& endTime) const {
  return IsWithIn(beginTime.m_UnixTime, endTime.m_UnixTime);
}

// Each side is read in its own offset, so two equal instants can fall on different days.
bool GameTime::IsSameDay(const GameTime& other) const {
  return Year() == other.Year() && DayOfYear() == other.DayOfYear();
}

// Measures the elapsed days first, then uses weekday order to see whether a week boundary lies
// between the two. The order test relies on weekday numbers rising from Sunday to Saturday.
bool GameTime::IsSameWeek(const GameTime& other) const {
  const double days = static_cast<double>(other.m_UnixTime - m_UnixTime) / 86400.0;
  if (days <= -7.0 || days >= 7.0) return false;
  if (days == 0.0) return true;
  // Less than seven days apart, equal day numbers cannot come from different months, so they mean
  // the same calendar day. The strict comparison below would reject that pair.
  if (other.Day() == Day()) return true;
  const int mine = static_cast<int>(DayOfWeek());
  const int theirs = static_cast<int>(other.DayOfWeek());
  // Going forward within a week the weekday must rise, and going back it must fall. Friday to the
  // next Monday goes forward but drops in number, so it is another week. Equal weekdays here are
  // nearly a full week apart and give false.
  return days > 0.0 ? theirs > mine : theirs < mine;
}

bool GameTime::IsSameMonth(const GameTime& other) const { return Year() == other.Year() && Month() == other.Month(); }

// ---- Changes in place ----

void GameTime::SetTime(std::int64_t unixTime) {
  // The expression is built before the seconds are stored: if the range check throws, neither
  // field has changed.
  m_Expression = ExpressionOf(unixTime, m_Expression.Offset());
  m_UnixTime = unixTime;
}

void GameTime::SetTime(const GameTime& gameTime) { SetTime(gameTime.m_UnixTime); }

// ---- Arithmetic ----

GameTime GameTime::AddYears(int years) const { return GameTime(m_Expression.AddYears(years)); }
GameTime GameTime::AddMonths(int months) const { return GameTime(m_Expression.AddMonths(months)); }
GameTime GameTime::AddDays(std::int64_t days) const { return AddSeconds(SpanSeconds(days, 86'400)); }
GameTime GameTime::AddHours(std::int64_t hours) const { return AddSeconds(SpanSeconds(hours, 3'600)); }
GameTime GameTime::AddMinutes(std::int64_t minutes) const { return AddSeconds(SpanSeconds(minutes, 60)); }
// Rebuilds the value from whole seconds, so a fraction held in the expression is dropped. Days,
// hours and minutes come through here too.
GameTime GameTime::AddSeconds(std::int64_t seconds) const {
  return GameTime(AddSecondsInRange(m_UnixTime, seconds), m_Expression.Offset());
}
GameTime GameTime::AddTime(int days, int hours, int minutes, int seconds) const {
  // Each part is at most 2^31 units, so the sum stays far inside 64 bits.
  return AddSeconds(static_cast<std::int64_t>(days) * 86'400 + static_cast<std::int64_t>(hours) * 3'600 +
                    static_cast<std::int64_t>(minutes) * 60 + seconds);
}
GameTime GameTime::AddTime(int hours, int minutes, int seconds) const { return AddTime(0, hours, minutes, seconds); }

GameTime operator+(const GameTime& time, TimeSpan span) {
  return time.AddSeconds(span.Ticks() / TimeSpan::TicksPerSecond);
}

GameTime operator-(const GameTime& time, TimeSpan span) {
  // Dividing before negating keeps even the smallest tick count from overflowing.
  return time.AddSeconds(-(span.Ticks() / TimeSpan::TicksPerSecond));
}

TimeSpan operator-(const GameTime& t1, const GameTime& t2) { return TimeSpan(0, 0, 0, t1.m_UnixTime - t2.m_UnixTime); }
// Adds the two unix times as plain numbers: 1500 and 1000 give a span of 2500 seconds.
TimeSpan operator+(const GameTime& t1, const GameTime& t2) { return TimeSpan(0, 0, 0, t1.m_UnixTime + t2.m_UnixTime); }

// ---- Conversions and text ----

GameTime GameTime::To(TimeSpan localTimeOffset) const { return GameTime(m_Expression.ToOffset(localTimeOffset)); }
GameTime GameTime::ToUtc() const { return To(TimeSpan::Zero()); }
GameTime GameTime::ToLocal() const { return To(DefaultLocalTimeOffset()); }

std::string GameTime::ToPattern(DateTimePattern pattern) const {
  return ToString(DateTimePatternExtensions::ToFormat(pattern));
}

std::string GameTime::ToString() const { return m_Expression.ToString(); }
std::string GameTime::ToString(std::string_view format) const { return m_Expression.ToString(format); }
std::string GameTime::ToString(const System::DateTimeFormatInfo& formatProvider) const {
  return m_Expression.ToString(formatProvider);
}
std::string GameTime::ToString(std::string_view format, const System::DateTimeFormatInfo& formatProvider) const {
  return m_Expression.ToString(format, formatProvider);
}

std::int64_t GameTime::ToFileTime() const { return m_Expression.ToFileTime(); }

// ---- Comparison ----

int GameTime::CompareTo(const GameTime& other) const {
  return m_UnixTime < other.m_UnixTime ? -1 : (m_UnixTime > other.m_UnixTime ? 1 : 0);
}

int GameTime::CompareTo(const std::any& obj) const {
  // The pointer form of any_cast returns null for an empty or differently typed value instead of
  // throwing std::bad_any_cast, which leaves the choice of error to this code.
  const auto* other = std::any_cast<GameTime>(&obj);
  if (other == nullptr) throw System::ArgumentException("Object must be of type GameTime.");
  return CompareTo(*other);
}

bool GameTime::Equals(const std::any& obj) const {
  const auto* other = std::any_cast<GameTime>(&obj);
  return other != nullptr && Equals(*other);
}

int GameTime::GetHashCode() const {
  // The unsigned copy makes the shift fill with zeros, so negative times hash by their plain bit
  // pattern.
  const auto bits = static_cast<std::uint64_t>(m_UnixTime);
  return static_cast<int>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace Fenlow
