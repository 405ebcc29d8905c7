/*
 * Runs the filter end to end through Parse and Matches, with a table of texts that must parse and
 * a list of texts that must be refused with a message.
 */
#include "lumeva/multi/core/LobbyFilter.h"

#include <gtest/gtest.h>

namespace Lumeva::Multi {
namespace {

// Without `power` the room gets no C1 at all, which differs from C1 = 0: a comparison with the
// missing key is false.
PropertyTable LobbyTestRoom(std::int32_t level, std::optional<std::int32_t> power) {
  PropertyTable t;
  t.SetInt("C0", level);
  if (power) t.SetInt("C1", *power);
  return t;
}

TEST(LobbyFilterTest, MatchesRoomsByTheirLobbyKeys) {
  struct Case {
    const char* filter;
    std::int32_t level;
    std::optional<std::int32_t> power;
    bool matches;
  };
  const Case cases[] = {
      {"( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )", 1, 10000, true},
      {"( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )", 3, 9501, true},
      {"( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )", 2, 10000, false},
      {"( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )", 1, 10500, false},
      {"( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )", 1, std::nullopt, false},  // private room: no C1
      {"C0 = 2", 2, std::nullopt, true},
      {"C0 = 1 OR C0 = 2 AND C1 = 5", 1, 0, true},  // AND binds first
      {"(C0 = 1 OR C0 = 2) AND C1 = 5", 1, 0, false},
      {"c0 <> 1", 2, 0, false},  // keys are case-sensitive: the room has no c0
      {"C0 != 1", 2, 0, true},
      {"C0 >= 2 and C0 <= 2", 2, 0, true},
      {"-5 < C0", 0, 0, true},
      {"", 4, 0, true},
      {"   ", 4, 0, true},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto f = LobbyFilter::Parse(c.filter, &error);
    // Stops at the first text that does not parse, since f is dereferenced next.
    ASSERT_TRUE(f) << c.filter << ": " << error;
    EXPECT_EQ(f->Matches(LobbyTestRoom(c.level, c.power)), c.matches) << c.filter;
  }
}

TEST(LobbyFilterTest, RefusesWhatIsNotAFilterWithoutThrowing) {
  // Forty nested brackets go beyond the MaxDepth of 16.
  const std::string deep = std::string(40, '(') + "C0 = 1" + std::string(40, ')');
  std::string many = "C0 = 1";
  // Ends at 61 comparisons: 606 bytes and 243 tokens, far over the 128 allowed.
  for (int i = 0; i < 60; ++i) many += " OR C0 = 1";
  // 600 spaces would otherwise count as an empty filter, so they exercise the byte limit.
  // 99999999999 has a permitted length but exceeds 32 bits.
  for (const std::string& bad : std::vector<std::string>{"C0 =", "= 1", "C0 = 1 AND", "(C0 = 1", "C0 = 1)", "C0 == 1", "C0 ! 1", "C0 = 99999999999",
                                "C0 = 'x'", "C0 = 1; DROP", "AND", "C0 = 1 C1 = 2", deep, many, std::string(600, ' '),
                                "ABCDEFGHIJKLMNOPQ = 1"}) {
    std::string error;
    EXPECT_FALSE(LobbyFilter::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace Lumeva::Multi
