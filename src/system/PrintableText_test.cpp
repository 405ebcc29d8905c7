/*
 * Runs a table of texts through PrintableText, compares each result and escapes it a second time;
 * a separate test covers the default limit.
 */
#include "system/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string text;
  std::size_t limit;
  std::string expected;
};

class PrintableTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableTextTest, EscapesAndCuts) {
  const Case& c = GetParam();
  const std::string once = System::PrintableText(c.text, c.limit);
  EXPECT_EQ(once, c.expected);
  // The limit here is the escaped length, which can exceed `c.limit`; with the latter, the second
  // pass could cut the text again.
  EXPECT_EQ(System::PrintableText(once, once.size()), once);  // already printable
}

// "ab\ncd" at limit 3 keeps a, b and the newline, which become six characters before the dots;
// "abc" at 3 is not over the limit and gets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextTest,
    ::testing::Values(Case{"Tarsk.ConstMst", 96, "Tarsk.ConstMst"},
                      Case{"", 96, ""},
                      Case{"a\nERROR forged line", 96, "a\\x0AERROR forged line"},
                      Case{"\r\t\x1b[31m\x7f", 96, "\\x0D\\x09\\x1B[31m\\x7F"},
                      Case{std::string("nul\0byte", 8), 96, "nul\\x00byte"},
                      Case{"\xe6\x9b\xb2", 96, "\\xE6\\x9B\\xB2"},  // bytes, whatever they encode
                      Case{"abcdefgh", 5, "abcde..."},
                      Case{"ab\ncd", 3, "ab\\x0A..."},
                      Case{"abc", 3, "abc"}));

TEST(PrintableTextLimit, LongTextIsCutToTheDefaultLimit) {
  const std::string out = System::PrintableText(std::string(10000, 'x'));
  EXPECT_EQ(out, std::string(System::kPrintableTextLimit, 'x') + "...");
}

}  // namespace
