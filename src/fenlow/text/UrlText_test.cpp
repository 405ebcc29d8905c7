/*
 * Runs a table of base and part pairs through Combine and compares each result with the expected
 * text.
 */
#include "fenlow/text/UrlText.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlTextTest, CombineLeavesOneSlashAtTheSeam) {
  const struct {
    const char *base, *part, *joined;
  } cases[] = {
      {"https://a.example", "api/home", "https://a.example/api/home"},
      {"https://a.example/", "/api/home", "https://a.example/api/home"},
      {"https://a.example//\\", "\\//api/home", "https://a.example/api/home"},
      {"a\\", "b", "a/b"},
      {"a//\\", "\\//b/", "a/b/"},  // a trailing slash of the part stays
      {"", "/api/home", "/api/home"},
      {"", "", "/"},
      {"a", "", "a/"},
      {"///", "///", "/"},
      {"https://h.example/api", "v1?x=%2F", "https://h.example/api/v1?x=%2F"},
      {"https://h.example/terms", "?pf=1", "https://h.example/terms/?pf=1"},
      {"https://h.example/a?x=1", "b", "https://h.example/a?x=1/b"},  // no parsing of the base
  };
  // One assertion serves all rows, so the inputs are streamed into its message; without them a
  // failure would not show which pair caused it.
  for (const auto& c : cases) EXPECT_EQ(Fenlow::UrlText::Combine(c.base, c.part), c.joined) << c.base << " + " << c.part;
}

}  // namespace
