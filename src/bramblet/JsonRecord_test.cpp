/*
 * Checks how FromJson turns JSON text into a struct, and how it fails. Two sample structs list
 * their fields through a static JsonFields, which pairs each JSON name with a member pointer, and
 * the tests read texts into Settings. One test compares a mixed text with a record built by hand;
 * the other feeds bad texts, expects a format or overflow exception, and then looks into the
 * messages, which must name the field but not repeat the text's values.
 */
#include "bramblet/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "system/Exceptions.h"

namespace {

// Read from its number, so "kind": 2 in the text becomes Hand.
enum class Kind : std::int32_t { None = 0, Hand = 2 };

struct Endpoint {
  std::string url;
  std::int32_t port = 0;
  bool operator==(const Endpoint&) const = default;
  static auto JsonFields() {
    return std::make_tuple(Bramblet::Field("url", &Endpoint::url), Bramblet::Field("port", &Endpoint::port));
  }
};

struct Settings {
  std::string identifier = "default";
  bool isDebug = false;
  std::uint8_t level = 0;
  std::int64_t big = 0;
  double rate = 0.0;
  Kind kind = Kind::None;
  std::vector<std::string> tags;
  std::vector<Endpoint> endpoints;
  Endpoint main;
  bool operator==(const Settings&) const = default;
  static auto JsonFields() {
    return std::make_tuple(Bramblet::Field("identifier", &Settings::identifier), Bramblet::Field("isDebug", &Settings::isDebug),
                           Bramblet::Field("level", &Settings::level), Bramblet::Field("big", &Settings::big),
                           Bramblet::Field("rate", &Settings::rate), Bramblet::Field("kind", &Settings::kind),
                           Bramblet::Field("tags", &Settings::tags), Bramblet::Field("endpoints", &Settings::endpoints),
                           Bramblet::Field("main", &Settings::main));
  }
};

TEST(JsonRecordTest, ReadsListedFieldsAndKeepsDefaultsForMissingOrNull) {
  // The value of "big" is -(2^53 + 1), which a double cannot hold exactly, so the test fails if
  // 64-bit integers are read through a double. 255 is the largest value "level" can take.
  const auto s = Bramblet::FromJson<Settings>(R"({
    "isDebug": true, "level": 255, "big": -9007199254740993, "rate": 1.5, "kind": 2,
    "tags": ["a", "b"], "endpoints": [{"url": "u", "port": 1}, null, {"port": 3}],
    "main": {"url": "m"}, "identifier": null, "unknown": {"x": [1, 2]}
  })");
  Settings expected;
  expected.isDebug = true;
  expected.level = 255;
  expected.big = -9007199254740993LL;
  expected.rate = 1.5;
  expected.kind = Kind::Hand;
  expected.tags = {"a", "b"};
  // A null element still takes its place in the list as a default Endpoint, so the third object
  // stays at index 2, with an empty url.
  expected.endpoints = {{"u", 1}, {}, {"", 3}};
  expected.main = {"m", 0};
  EXPECT_EQ(s, expected);
  EXPECT_EQ(Bramblet::FromJson<Settings>("{}"), Settings{});
}

TEST(JsonRecordTest, RejectsBadTextAndValuesWithoutQuotingThem) {
  struct Case {
    const char* json;
    std::function<void(const char*)> expectThrow;
  };
  // EXPECT_THROW needs the exception type at compile time, hence one lambda for each type, chosen
  // per row below.
  auto format = [](const char* json) { EXPECT_THROW(Bramblet::FromJson<Settings>(json), System::FormatException) << json; };
  auto overflow = [](const char* json) { EXPECT_THROW(Bramblet::FromJson<Settings>(json), System::OverflowException) << json; };
  // A number of the wrong form, such as 1.5 for an integer, is a format error; a whole number out
  // of range is an overflow. 256, 2^63 and 2^31 each lie one past the top of their field's type,
  // and -1 one below the bottom of "level".
  const Case cases[] = {
      {"", format},
      {"{\"identifier\": \"secret-value\"", format},
      {"[1]", format},
      {"\"text\"", format},
      {R"({"isDebug": 1})", format},
      {R"({"identifier": 5})", format},
      {R"({"level": 1.5})", format},
      {R"({"level": "1"})", format},
      {R"({"tags": "a"})", format},
      {R"({"main": []})", format},
      {R"({"endpoints": [{"port": "x"}]})", format},
      {R"({"level": 256})", overflow},
      {R"({"level": -1})", overflow},
      {R"({"big": 9223372036854775808})", overflow},
      {R"({"main": {"port": 2147483648}})", overflow},
  };
  for (const auto& c : cases) c.expectThrow(c.json);

  try {
    // The identifier is read before isDebug fails, so its value is at hand when the message is
    // made.
    Bramblet::FromJson<Settings>(R"({"identifier": "secret-value", "isDebug": 3 })");
    FAIL();
  } catch (const System::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("isDebug"), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
  }
  try {
    // The stray x follows the value directly, so a message that quoted the text near the error
    // would show it.
    Bramblet::FromJson<Settings>(R"({"identifier": "secret-value" x})");
    FAIL();
  } catch (const System::FormatException& e) {
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
  }
  try {
    Bramblet::FromJson<Settings>(R"({"endpoints": [{}, {"port": true}]})");
    FAIL();
  } catch (const System::FormatException& e) {
    // The path counts elements from zero: the empty object is endpoints[0], and the bad port sits
    // in the second element.
    EXPECT_NE(std::string(e.what()).find("endpoints[1].port"), std::string::npos) << e.what();
  }
}

}  // namespace
