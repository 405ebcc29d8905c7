/*
 * Exercises deep copy and equality on a record that mixes a string, nested containers and an owned
 * pointer. A copy must equal its source until one nested value is edited, and no edit may show in
 * the source. The held-pointer overloads are also run on null, and the key wrapper is converted in
 * both directions.
 */
#include "fenlow/serialization/SerializationUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fenlow/serialization/CryptoKey.h"

namespace {

using namespace Fenlow::SerializationExtensions;
namespace Utils = Fenlow::SerializationUtils;

struct Lane {
  int index = 0;
  float offset = 0.0f;
  bool operator==(const Lane&) const = default;
};

// The unique_ptr member rules out an implicit copy constructor, so copying is written by hand. A
// new field must be added to both the copy constructor and operator==, or it is lost in copies or
// ignored in comparisons.
struct OptionRecord {
  std::string name;
  std::vector<Lane> lanes;
  std::map<std::string, std::vector<int>> volumes;
  std::unique_ptr<Lane> extra;  // a held record is copied too

  OptionRecord() = default;
  OptionRecord(const OptionRecord& o) : name(o.name), lanes(o.lanes), volumes(o.volumes), extra(Utils::DeepCopy(o.extra)) {}
  // A defaulted comparison would compare `extra` by address, and a deep copy would then never
  // equal its source when the pointer is set.
  bool operator==(const OptionRecord& o) const {
    return name == o.name && lanes == o.lanes && volumes == o.volumes && Utils::Equals(extra, o.extra);
  }
};

// Builds the same value afresh on each call, so it also serves as the untouched reference for the
// source.
OptionRecord Sample() {
  OptionRecord r;
  r.name = "options";
  r.lanes = {{0, 0.5f}, {1, -0.25f}};
  r.volumes = {{"bgm", {80, 90}}, {"se", {70}}};
  r.extra = std::make_unique<Lane>(Lane{8, 1.0f});
  return r;
}

TEST(SerializationUtilsTest, DeepCopyIsIndependentAndEqualUntilANestedValueChanges) {
  const auto source = std::make_shared<OptionRecord>(Sample());
  auto copy = SerializablyDeepCopy(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), source.get());
  EXPECT_NE(copy->extra.get(), source->extra.get());
  EXPECT_TRUE(SerializablyEquals(copy, source));

  // Each edit reaches a different depth: lanes[1].offset goes from -0.25 to 0, extra->index from 8
  // to 7, and the last one leaves null against a held record.
  const std::vector<std::function<void(OptionRecord&)>> edits = {
      [](OptionRecord& r) { r.name += "!"; },
      [](OptionRecord& r) { r.lanes[1].offset = 0.0f; },
      [](OptionRecord& r) { r.volumes["se"].push_back(1); },
      [](OptionRecord& r) { r.extra->index = 7; },
      [](OptionRecord& r) { r.extra.reset(); },
  };
  for (std::size_t i = 0; i < edits.size(); ++i) {
    // A fresh copy per edit keeps an earlier change from hiding one that equality misses.
    auto edited = Utils::DeepCopy(source);
    edits[i](*edited);
    EXPECT_FALSE(Utils::Equals(edited, source)) << "edit " << i;
    EXPECT_TRUE(Utils::Equals(*source, Sample())) << "edit " << i << " reached the source";
  }
}

TEST(SerializationUtilsTest, NullStaysNullAndTwoNullsAreEqual) {
  const std::shared_ptr<OptionRecord> none;
  EXPECT_EQ(Utils::DeepCopy(none), nullptr);
  EXPECT_EQ(Utils::DeepCopy(std::unique_ptr<Lane>()), nullptr);
  EXPECT_TRUE(Utils::Equals(none, std::shared_ptr<OptionRecord>()));
  EXPECT_FALSE(Utils::Equals(none, std::make_shared<OptionRecord>()));
  EXPECT_FALSE(Utils::Equals(std::make_shared<OptionRecord>(), none));
}

TEST(CryptoKeyTest, ConvertsBothWays) {
  // The string is spelled out because a literal would need two user-defined conversions, and
  // copy-initialisation allows one.
  Fenlow::Security::CryptoKey<std::string> wrapped = std::string("k");
  EXPECT_EQ(wrapped.key, "k");
  const std::string back = wrapped;
  EXPECT_EQ(back, "k");
}

}  // namespace
