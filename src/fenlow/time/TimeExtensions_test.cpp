/*
 * Checks the time helpers, the disposal helper and TimeSpan by comparing their results with fixed
 * values. Tests that depend on the device zone run in a fixture that sets TZ to UTC+3 and puts the
 * earlier value back. The clock test replaces the engine's clock with a manual one, so time moves
 * by exact amounts. The remaining tests need no set-up and lean on edge inputs: null handles,
 * non-finite numbers, invalid dates and spans at the ends of the 64-bit range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/Time.h"
#include "fenlow/time/DateTimeExtensions.h"
#include "fenlow/time/FloatingPointExtensions.h"
#include "fenlow/time/IDisposableExtensions.h"
#include "fenlow/time/RealTime.h"
#include "fenlow/time/TimeSpan.h"
#include "system/Exceptions.h"

namespace Fenlow {
namespace {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// Unix time of 2024-03-31 06:00:00 UTC, which is 09:00 on the fixture's device clock. It is 19,813
// whole days plus a quarter day.
constexpr std::int64_t k0331Utc0600 = 1'711'864'800;

// Runs the test with the device time zone at UTC+3 (POSIX notation inverts the sign).
class DeviceZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty m_Saved records that TZ was not set at all, which TearDown must tell apart from a
    // value to restore. The string is copied because setenv may invalidate the pointer from
    // getenv.
    if (const char* tz = std::getenv("TZ")) m_Saved = tz;
    setenv("TZ", "XYZ-3", 1);
    // The C library keeps its own zone state, so tzset() must follow the change of TZ before local
    // times are converted.
    tzset();
  }
  void TearDown() override {
    if (m_Saved) {
      setenv("TZ", m_Saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  std::optional<std::string> m_Saved;
};

// One instant is written three ways: 06:00 UTC, 09:00 local and 09:00 with no kind. The last must
// match the local one, so three hours come off both.
TEST_F(DeviceZoneTest, ToUnixTimeTakesUnmarkedValuesAsDeviceTime) {
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(2024, 3, 31, 6, 0, 0, DateTimeKind::Utc)), k0331Utc0600);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(2024, 3, 31, 9, 0, 0, DateTimeKind::Local)), k0331Utc0600);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(2024, 3, 31, 9, 0, 0)), k0331Utc0600);
  // The fraction is dropped (toward the earlier second).
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(2024, 3, 31, 6, 0, 0, 999, DateTimeKind::Utc)), k0331Utc0600);
  // This is half a second before the epoch, or -0.5 s. Rounding down gives -1, where truncation
  // toward zero would give 0.
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), -1);
}

TEST_F(DeviceZoneTest, ToSpecificDateTimeOffsetKeepsMilliseconds) {
  // The extra 4321 ticks are 0.4321 ms, a remainder below the millisecond. The result must keep
  // the 250 ms and lose this remainder, hence the modulo check.
  const DateTime utc(DateTime(2024, 3, 31, 6, 0, 0, 250, DateTimeKind::Utc).Ticks() + 4321, DateTimeKind::Utc);
  const System::DateTimeOffset jst = DateTimeExtensions::ToSpecificDateTimeOffset(utc, TimeSpan(9, 0, 0));
  // 06:00 UTC plus the nine-hour offset reads 15:00, while the Unix seconds stay those of the same
  // instant.
  EXPECT_EQ(jst.Hour(), 15);
  EXPECT_EQ(jst.Millisecond(), 250);
  EXPECT_EQ(jst.Ticks() % TimeSpan::TicksPerMillisecond, 0);
  EXPECT_EQ(jst.Offset(), TimeSpan(9, 0, 0));
  EXPECT_EQ(jst.ToUnixTimeSeconds(), k0331Utc0600);

  const System::DateTimeOffset fromLocal =
      DateTimeExtensions::ToSpecificDateTimeOffset(DateTime(2024, 3, 31, 9, 0, 0, DateTimeKind::Local), TimeSpan::Zero());
  EXPECT_EQ(fromLocal.Hour(), 6);
  // An offset must be a whole number of minutes, so ten seconds is refused.
  EXPECT_THROW(DateTimeExtensions::ToSpecificDateTimeOffset(utc, TimeSpan(0, 0, 10)), System::ArgumentException);
}

TEST_F(DeviceZoneTest, ToPatternFormatsTheClockTime) {
  const DateTime t(2024, 3, 5, 7, 8, 9, DateTimeKind::Local);
  EXPECT_EQ(DateTimeExtensions::ToPattern(t, DateTimePattern::YMDj_HM), "2024年3月5日 07:08");
  EXPECT_EQ(DateTimeExtensions::ToPattern(t, static_cast<DateTimePattern>(42)), "2024/03/05 07:08:09");
  EXPECT_EQ(t.ToString("zzz K"), "+03:00 +03:00");
  // The round-trip format shows the kind: UTC ends in Z, and a value without a kind has no suffix.
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc).ToString("o"), "2024-03-05T07:08:09.0000000Z");
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString("o"), "2024-03-05T07:08:09.0000000");
}

// Each value is just past a limit: 2024 is a leap year but February still ends at 29, milliseconds
// stop at 999, and ticks start at 0.
TEST(DateTimeTest, RejectsInvalidFields) {
  EXPECT_THROW(DateTime(2024, 2, 30, 0, 0, 0), System::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 2, 1, 0, 0, 0, 1000, DateTimeKind::Utc), System::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(-1), System::ArgumentOutOfRangeException);
}

TEST(FloatingPointExtensionsTest, NonFiniteValuesGiveTheDefault) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    double expected;
  } cases[] = {{nan, 7.0}, {inf, 7.0}, {-inf, 7.0}, {0.0, 0.0}, {-3.5, -3.5}, {1e308, 1e308}};
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleExtensions::ValueOrDefault(c.value, 7.0), c.expected) << c.value;
    const auto f = static_cast<float>(c.value);
    // The expectation comes from the narrowed f, not from c.expected, because narrowing can turn a
    // finite double into an infinity.
    EXPECT_EQ(FloatExtensions::ValueOrDefault(f, 7.0f), std::isfinite(f) ? f : 7.0f) << c.value;
  }
  // 1e308 is finite as a double but infinite as a float.
  EXPECT_EQ(FloatExtensions::ValueOrDefault(static_cast<float>(1e308), 2.0f), 2.0f);
}

// Counts calls, so a test can tell one disposal from none or several.
struct Disposable {
  int disposed = 0;
  void Dispose() { ++disposed; }
};

TEST(IDisposableExtensionsTest, DisposesWhatIsPresent) {
  Disposable d;
  EXPECT_TRUE(IDisposableExtensions::TryDispose(&d));
  EXPECT_EQ(d.disposed, 1);
  Disposable* none = nullptr;
  EXPECT_FALSE(IDisposableExtensions::TryDispose(none));
  // A bare nullptr has no Dispose() to call, so the template's constraint rejects it and the
  // nullptr_t overload answers.
  EXPECT_FALSE(IDisposableExtensions::TryDispose(nullptr));
  auto shared = std::make_shared<Disposable>();
  EXPECT_TRUE(IDisposableExtensions::TryDispose(shared));
  EXPECT_EQ(shared->disposed, 1);
  EXPECT_FALSE(IDisposableExtensions::TryDispose(std::shared_ptr<Disposable>()));
}

TEST(RealTimeTest, ReadsTheUnscaledClock) {
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  // With the scale at zero the scaled delta stays 0 while the unscaled readings advance by 0.25 s,
  // which shows which clock RealTime reads.
  Engine::Time::setTimeScale(0.0f);
  Engine::Time::BeginFrame();
  clock->Advance(0.25);
  Engine::Time::BeginFrame();
  EXPECT_FLOAT_EQ(RealTime::deltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(RealTime::time(), 0.25f);
  EXPECT_FLOAT_EQ(RealTime::timeSinceStartup(), 0.25f);
  EXPECT_EQ(Engine::Time::deltaTime(), 0.0f);
  Engine::Time::setTimeScale(2.0f);
  EXPECT_FLOAT_EQ(RealTime::fixedDeltaTime(), 0.01f);
}

TEST(TimeSpanTest, ConstructionAndParts) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.9).Ticks(), 19'000'000);
  EXPECT_EQ(TimeSpan::FromHours(9), TimeSpan(9, 0, 0));
  // Parts may exceed their usual range: one day and 25 hours add up to 49 hours.
  EXPECT_EQ(TimeSpan(1, 25, 0, 0).TotalHours(), 49.0);
  const TimeSpan negative(-1, -2, -3, -4, -5);
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Minutes(), -3);
  EXPECT_EQ(negative.Seconds(), -4);
  EXPECT_EQ(negative.Milliseconds(), -5);
  EXPECT_EQ(negative.ToString(), "-1.02:03:04.0050000");
  EXPECT_EQ(TimeSpan(9, 0, 0).ToString(), "09:00:00");
  // The smallest span has no positive counterpart in 64 bits, so this guards the unsigned path in
  // ToString().
  EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), System::ArgumentException);
  EXPECT_THROW(TimeSpan::FromDays(1e20), System::OverflowException);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), System::OverflowException);
  EXPECT_THROW(-TimeSpan::MinValue(), System::OverflowException);
  // Overflow while combining parts raises an argument error, unlike the overflow in arithmetic
  // above.
  EXPECT_THROW(TimeSpan(INT64_MAX, 0, 0, 0), System::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Fenlow
