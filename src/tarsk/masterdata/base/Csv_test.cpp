/*
 * Feeds short literal texts to Parse and compares the records, or the exception, that come back.
 */
#include "tarsk/masterdata/base/Csv.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"

namespace Tarsk::Csv {
namespace {

using Records = std::vector<Record>;

TEST(CsvTest, Rfc4180Records) {
  struct Case {
    const char* text;
    Records expected;
  };
  // The byte-order mark has a literal of its own because its last hex escape would otherwise take
  // in the "a" as a further digit. A quoted empty field makes a record, while an empty line makes
  // none.
  const Case cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBF" "a\n", {{"a"}}},
      {"a,\"b,c\",\"say \"\"hi\"\"\"\n", {{"a", "b,c", "say \"hi\""}}},
      {"\"two\nlines\",x\n", {{"two\nlines", "x"}}},
      {"\"cr\r\nlf\"\n", {{"cr\r\nlf"}}},
      {"a\n\n\nb\n", {{"a"}, {"b"}}},
      {",,\n", {{"", "", ""}}},
      {"\"\"\n", {{""}}},
      {"a\rb\n", {{"a\rb"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Parse(c.text), c.expected);
  }
}

TEST(CsvTest, MalformedInputNamesTheLine) {
  const char* bad[] = {"a\nb\"c\n", "\"open\n", "\"x\"y\n", "a,\"b\"\"\n"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Parse(text), System::FormatException);
  }
  // The stray quote stands on the third line, so the message must say so; FAIL() catches a Parse
  // that returns.
  try {
    Parse("a\nb\nc\"d\n");
    FAIL();
  } catch (const System::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
  }
}

}  // namespace
}  // namespace Tarsk::Csv
