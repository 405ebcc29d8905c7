#include "fenlow/text/StringExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "fenlow/text/CharExtensions.h"
#include "fenlow/text/StringBuilderExtensions.h"
#include "fenlow/text/Utf16.h"

namespace {

namespace SE = Fenlow::StringExtensions;
using Fenlow::StringSplitOptions;
using Strings = std::vector<std::string>;

const std::string kEmoji = "\xF0\x9F\x98\x80";      // U+1F600, two units
const std::string kHalfKana = "\xEF\xBD\xB1";       // U+FF71
const std::string kKanji = "\xE6\x97\xA5";          // U+65E5
const std::string kIdeographicSpace = "\xE3\x80\x80";

TEST(StringExtensions, NullAndWhiteSpaceTests) {
  std::optional<std::string> none;
  const std::string* nullPtr = nullptr;
  EXPECT_TRUE(SE::IsNullOrEmpty(none));
  EXPECT_TRUE(SE::IsNullOrEmpty(nullPtr));
  EXPECT_TRUE(SE::IsNullOrEmpty(""));
  EXPECT_FALSE(SE::IsNullOrEmpty(" "));
  EXPECT_TRUE(SE::IsNullOrWhiteSpace(nullptr));
  EXPECT_TRUE(SE::IsNullOrWhiteSpace(" \t\r\n" + kIdeographicSpace));
  EXPECT_FALSE(SE::IsNullOrWhiteSpace(" a "));
  EXPECT_TRUE(SE::NotContains("abc", "d"));
  EXPECT_FALSE(SE::NotContains("abc", "bc"));
}

TEST(StringExtensions, ConcatWithConvertsEveryElement) {
  EXPECT_EQ(SE::ConcatWith(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
  EXPECT_EQ(SE::ConcatWith(std::list<std::string>{"a", "b"}, ""), "ab");
  EXPECT_EQ(SE::ConcatWith(std::vector<int>{}, ","), "");
  EXPECT_EQ(SE::ConcatWith(std::vector<int>{1, 2}, nullptr), "12");
  EXPECT_EQ(SE::ConcatWithNewLine(std::vector<double>{1.5, 2}), "1.5\n2");
  std::vector<std::optional<int>> withNull{1, std::nullopt};
  EXPECT_THROW(SE::ConcatWith(withNull, ","), System::NullReferenceException);
}

TEST(StringExtensions, CountingAndCutting) {
  EXPECT_EQ(SE::CountSubstring("aaa", "aa"), 1);
  EXPECT_EQ(SE::CountSubstring("abcabc", "bc"), 2);
  EXPECT_EQ(SE::CountNewLine("a\r\nb\nc\r"), 2);
  EXPECT_THROW(SE::CountSubstring("a", ""), System::ArgumentException);
  EXPECT_THROW(SE::RemoveSubstring("a", ""), System::ArgumentException);

  EXPECT_EQ(SE::GetHeadSubstring("abc", 10), "abc");
  EXPECT_EQ(SE::GetTailSubstring("abcdef", 2), "ef");
  EXPECT_EQ(SE::GetHeadSubstring("abc", 0), "");
  EXPECT_EQ(SE::GetHeadSubstring(kKanji + kKanji + "x", 2), kKanji + kKanji);  // units, not bytes
  EXPECT_EQ(SE::GetHeadSubstring("a" + kEmoji + "b", 2), "a");                // the pair is not split
  EXPECT_EQ(SE::GetHeadSubstring("a" + kEmoji + "b", 3), "a" + kEmoji);
  EXPECT_EQ(SE::GetTailSubstring("a" + kEmoji, 1), "");
  EXPECT_EQ(SE::GetTailSubstring("a" + kEmoji, 2), kEmoji);
  EXPECT_THROW(SE::GetHeadSubstring("abc", -1), System::ArgumentOutOfRangeException);
  EXPECT_THROW(SE::GetTailSubstring("abc", -1), System::ArgumentException);
}

TEST(StringExtensions, Removal) {
  struct Case {
    std::string actual, expected;
  };
  const Case cases[] = {
      {SE::RemoveSubstring("abcabc", "b"), "acac"},
      {SE::RemoveNewLine("one\r\ntwo\nthree\r"), "onetwothree"},
      {SE::RemoveTailNewLine("a\nb\r\n\n\r"), "a\nb"},
      {SE::RemoveTailNewLine("a\nb"), "a\nb"},
      {SE::RemoveSpace("a b\tc"), "ab\tc"},
      {SE::RemoveTab("a b\tc"), "a bc"},
      {SE::RemoveSpaceAndTab("a b\t c"), "abc"},
      {SE::RemoveParameter("a{0}b{}c{12}d{x}"), "abcd{x}"},
      {SE::RemoveParameter("{0:D2}{1}{"), "{0:D2}{"},
      {SE::RemoveSurrogate("a" + kEmoji + kKanji + "b"), "a" + kKanji + "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringExtensions, Splitting) {
  EXPECT_EQ(SE::Split("a,b,,c", u','), (Strings{"a", "b", "", "c"}));
  EXPECT_EQ(SE::Split("a,b,,c", u',', StringSplitOptions::RemoveEmptyEntries), (Strings{"a", "b", "c"}));
  EXPECT_EQ(SE::Split("a" + kKanji + "b", u'\u65E5'), (Strings{"a", "b"}));
  EXPECT_EQ(SE::Split("a::b::", "::"), (Strings{"a", "b", ""}));
  EXPECT_EQ(SE::Split("ab", ""), (Strings{"ab"}));
  EXPECT_EQ(SE::Split("", ","), (Strings{""}));
  EXPECT_EQ(SE::Split("", ",", StringSplitOptions::RemoveEmptyEntries), (Strings{}));
  EXPECT_EQ(SE::SplitByNewLine("a\r\nb"), (Strings{"a", "", "b"}));
  EXPECT_EQ(SE::SplitByNewLine("a\r\nb", StringSplitOptions::RemoveEmptyEntries), (Strings{"a", "b"}));
}

TEST(StringExtensions, CaseConversion) {
  struct Case {
    std::string actual, expected;
  };
  const Case cases[] = {
      {SE::ToTitleCase("hello wORLD"), "Hello World"},
      {SE::ToTitleCase("the USA and NASA"), "The USA And NASA"},
      {SE::ToTitleCase("don't stop"), "Don't Stop"},
      {SE::ToTitleCase("3rd-place, x"), "3Rd-Place, X"},
      {SE::ToTitleCase("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9"},  // été -> Été
      {SE::FromSnakeToUpperCamel("user_card_id"), "UserCardId"},
      {SE::FromSnakeToUpperCamel("__a__b"), "AB"},
      {SE::FromSnakeToUpperCamel("mixed_CASE"), "MixedCASE"},
      {SE::FromSnakeToLowerCamel("user_card_id"), "userCardId"},
      {SE::FromSnakeToLowerCamel(""), ""},
      {SE::FromSnakeToLowerCamel("___"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringExtensions, WidthClassesCountUnits) {
  using namespace Fenlow::CharExtensions;
  static_assert(IsAsciiAlphanumeric(u'z') && !IsAsciiAlphanumeric(u'_'));
  static_assert(IsHalfWidth(u'\u007F') && IsHalfWidth(u'\uF8F2') && IsHalfWidth(u'\uFF61') && IsHalfWidth(u'\uFF9F'));
  static_assert(IsFullWidth(u'\u0080') && IsFullWidth(u'\uFF60') && IsFullWidth(u'\uFFA0') && IsFullWidth(u'\xD83D'));

  const std::string texts[] = {"", "abc", kHalfKana + "a", kKanji + kEmoji + "x", "\xC3\xA9", "\xFF"};
  for (const auto& t : texts)
    EXPECT_EQ(SE::CountHalfWidth(t) + SE::CountFullWidth(t), static_cast<std::int32_t>(Fenlow::Utf16::Length(t))) << t;
  EXPECT_EQ(SE::CountHalfWidth(kHalfKana), 1);
  EXPECT_EQ(SE::CountFullWidth(kEmoji), 2);
  EXPECT_TRUE(SE::IsAllHalfWidth(""));
  EXPECT_TRUE(SE::IsAllFullWidth(""));
  EXPECT_TRUE(SE::IsAllAsciiAlphanumeric(""));
  EXPECT_TRUE(SE::IsAllHalfWidth("ab" + kHalfKana));
  EXPECT_FALSE(SE::IsAllHalfWidth("ab" + kKanji));
  EXPECT_TRUE(SE::IsAllFullWidth(kKanji + kEmoji));
  EXPECT_TRUE(SE::IsAllAsciiAlphanumeric("Ab9"));
  EXPECT_FALSE(SE::IsAllAsciiAlphanumeric("Ab-9"));
  EXPECT_FALSE(SE::IsAllAsciiAlphanumeric(kKanji));
}

TEST(StringExtensions, Paths) {
  EXPECT_EQ(SE::ToUniversalPath("a\\b\\c.txt"), "a/b/c.txt");
  EXPECT_EQ(SE::AppendExtension("x.json", ".json"), "x.json");
  EXPECT_EQ(SE::AppendExtension("x.json", ".json", true), "x.json.json");
  EXPECT_EQ(SE::AppendExtension("x", ".json"), "x.json");
  EXPECT_TRUE(SE::IsUnderDirectory("a/b/c", "a/b"));
  EXPECT_FALSE(SE::IsUnderDirectory("a/bc", "a/b"));
  EXPECT_TRUE(SE::IsUnderDirectory("a/b", "a/b"));
  EXPECT_FALSE(SE::IsUnderDirectory("a/b/c", "a/b/"));
  EXPECT_FALSE(SE::IsUnderDirectory("a", "a/b"));
}

TEST(StringExtensions, RegularExpressions) {
  EXPECT_TRUE(SE::ExistsMatch("abc123", "[0-9]+"));
  EXPECT_FALSE(SE::ExistsMatch("abc", "^b"));
  auto m = SE::FindMatch(kEmoji + "id=42;", "id=(\\d+)");
  ASSERT_TRUE(m.Success);
  EXPECT_EQ(m.Index, 2);  // after two units
  EXPECT_EQ(m.Length, 5);
  EXPECT_EQ(m.Value, "id=42");
  ASSERT_EQ(m.Groups.size(), 2u);
  EXPECT_EQ(m.Groups[1].Value, "42");
  EXPECT_FALSE(SE::FindMatch("abc", "\\d").Success);
  auto all = SE::FindMatches("a1b22c333", "\\d+");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].Value, "333");
  EXPECT_EQ(SE::RegexReplace("john smith", "(\\w+) (\\w+)", "$2, $1"), "smith, john");
  EXPECT_EQ(SE::RegexReplace("a-b", "-", "$$ $& \\"), "a$ - \\b");
  EXPECT_EQ(SE::RegexReplace("ab", "(?<x>a)", "[${x}]"), "[a]b");
  EXPECT_THROW(SE::ExistsMatch("a", "(unclosed"), System::ArgumentException);
  EXPECT_THROW(SE::FindMatches("a", "[z-a]"), System::ArgumentException);

  const std::string special = "a.b*c (d) [e] {f} $^|?+#\\ \t\n";
  std::string escaped = SE::Escape(special);
  EXPECT_EQ(SE::Escape("a.b c"), "a\\.b\\ c");
  EXPECT_TRUE(SE::ExistsMatch(special, "^" + escaped + "$"));
  EXPECT_EQ(SE::Unescape(escaped), special);
  EXPECT_EQ(SE::Unescape("\\u0041\\x42\\t\\q" + std::string("\\") + kKanji), "AB\tq" + kKanji);
  EXPECT_THROW(SE::Unescape("abc\\"), System::ArgumentException);
}

TEST(StringBuilderExtensions, AppendsFormattedLines) {
  std::string sb = "x";
  Fenlow::StringBuilderExtensions::Clear(sb);
  Fenlow::StringBuilderExtensions::AppendLineFormat(sb, "{0}:{1:D2}", "a", 5);
  Fenlow::FormatProvider comma;
  comma.NumberDecimalSeparator = ",";
  std::vector<Fenlow::FormatArg> args{1.5};
  Fenlow::StringBuilderExtensions::AppendLineFormat(sb, comma, "{0}", args);
  EXPECT_EQ(sb, "a:05\n1,5\n");
  EXPECT_THROW(Fenlow::StringBuilderExtensions::AppendLineFormat(sb, "{1}", 1), System::FormatException);
  EXPECT_EQ(sb, "a:05\n1,5\n");  // unchanged by the failed call

  std::string doc;
  const std::vector<std::string> texts{"first", "{0} second"};
  Fenlow::StringBuilderExtensions::AppendXmlDocumentSummary(doc, texts);
  EXPECT_EQ(doc, "/// <summary>\n/// first\n/// {0} second\n/// </summary>\n");
}

}  // namespace
