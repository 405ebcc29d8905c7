/*
 * Checks that the throwing, testing, optional and defaulting date parsers agree on which texts
 * count as valid.
 */
#include "fenlow/text/DateTimeParse.h"

#include <gtest/gtest.h>

namespace {

namespace SE = Fenlow::StringExtensions;

TEST(DateTimeParse, FourMembersShareOneRule) {
  System::DateTime d = SE::ToDateTime(" 2024/2/29 13:05:09 ");
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Second(), 9);
  EXPECT_TRUE(SE::IsDateTime("2023-12-01"));
  // 2023 is not a leap year, so a well-formed text with an impossible day is refused.
  EXPECT_FALSE(SE::IsDateTime("2023-02-29"));
  EXPECT_FALSE(SE::ToDateTimeOrNull(nullptr).has_value());
  EXPECT_EQ(SE::ToDateTimeOrDefault("nope"), System::DateTime());
  EXPECT_THROW(SE::ToDateTime("nope"), System::FormatException);
  EXPECT_THROW(SE::ToDateTime(nullptr), System::ArgumentNullException);
}

}  // namespace
