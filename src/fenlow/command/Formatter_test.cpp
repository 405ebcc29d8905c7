/*
 * Checks Formatter against a table of scripts with their expected tokens, then checks its
 * failures. Each SplitCase feeds one run of the Splits test, which builds a fresh formatter, so no
 * case depends on another.
 */
#include "fenlow/command/Formatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/Exceptions.h"

namespace {

using Tamlo::Formatter;
using Tamlo::SplitOption;
using Tokens = std::vector<std::string>;

struct SplitCase {
  // Becomes the suffix of the test's name through the generator below, so it must be unique and
  // hold only letters, digits and underscores.
  const char* name;
  std::vector<std::string> separators;
  SplitOption option;
  std::string text;
  Tokens expected;
};

class FormatterSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FormatterSplitTest, Splits) {
  const auto& c = GetParam();
  Formatter formatter(c.separators, c.option);
  EXPECT_EQ(formatter.Split(c.text), c.expected);
}

// The empty pieces show the line rules: "a,,b\n\n" gives "a", "", "b" from its first line and one
// "" from the blank second, while the final line end opens no third. With "-" listed before "--",
// "a--b c" matches "-" twice, hence the empty piece between "a" and "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatterSplitTest,
    ::testing::Values(
        SplitCase{"LinesAndSeparators", {","}, SplitOption::None, "a,b\nc", {"a", "b", "c"}},
        SplitCase{"EveryLineEnding", {","}, SplitOption::None, "a\r\nb\rc\nd\n", {"a", "b", "c", "d"}},
        SplitCase{"EmptyPiecesKept", {","}, SplitOption::None, "a,,b\n\n", {"a", "", "b", ""}},
        SplitCase{"EmptyPiecesRemoved", {","}, SplitOption::RemoveEmptyEntries, "a,,b\n\n,", {"a", "b"}},
        SplitCase{"OddQuoteJoinsNextLine", {","}, SplitOption::None, "\"x\ny\",z", {"x\ny", "z"}},
        SplitCase{"CarriageReturnInQuotesBecomesNewLine", {","}, SplitOption::None, "\"x\r\ny\"", {"x\ny"}},
        SplitCase{"QuoteSpansSeveralLines", {","}, SplitOption::None, "\"a\nb\nc\"\nd", {"a\nb\nc", "d"}},
        SplitCase{"UnclosedQuoteTakesTheRest", {","}, SplitOption::None, "a\"b\nc,d", {"ab\nc", "d"}},
        SplitCase{"SeparatorInsideQuotesStillSplits", {","}, SplitOption::None, "\"a,b\"", {"a", "b"}},
        SplitCase{"FirstSeparatorInOrderWins", {"-", "--", " "}, SplitOption::None, "a--b c", {"a", "", "b", "c"}},
        SplitCase{"MultiCharacterSeparator", {"::"}, SplitOption::None, "a::b:c", {"a", "b:c"}},
        SplitCase{"EmptyText", {","}, SplitOption::None, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatterTest, RejectsNoSeparatorAndFailsAfterDispose) {
  EXPECT_THROW(Formatter({}, SplitOption::None), System::ArgumentException);
  // A list holding only empty separators counts as having none.
  EXPECT_THROW(Formatter({""}, SplitOption::None), System::ArgumentException);

  Formatter formatter({","}, SplitOption::None);
  formatter.Dispose();
  EXPECT_THROW(formatter.Split("a,b"), System::InvalidOperationException);
}

}  // namespace
