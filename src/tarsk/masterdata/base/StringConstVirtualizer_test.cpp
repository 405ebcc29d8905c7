#include "tarsk/masterdata/base/StringConstVirtualizer.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarsk {
namespace {

TEST(StringConstVirtualizerTest, SameNameSameIdOfThirtySixOrThirtyEight) {
  StringConstVirtualizerSingle a;
  StringConstVirtualizerSingle b;
  std::set<std::size_t> lengths;
  std::set<std::string> ids;
  for (int i = 0; i < 400; ++i) {
    const std::string name = "CONST_" + std::to_string(i);
    const std::string id = a.Virtualize(name);
    EXPECT_EQ(id, b.Virtualize(name));
    EXPECT_EQ(id, a.Virtualize(name));  // the reused builder leaves no trace
    lengths.insert(id.size());
    ids.insert(id);
    for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
  }
  EXPECT_EQ(lengths, (std::set<std::size_t>{36, 38}));
  EXPECT_EQ(ids.size(), 400u);
}

TEST(StringConstVirtualizerTest, KnownIds) {
  // Pinned (and checked against a separate implementation of the mapping): the generated key
  // classes and the index of every constant and function-lock file depend on these.
  StringConstVirtualizerSingle v;
  EXPECT_EQ(v.Virtualize("MAX_STAMINA"), "MHYLrJAwS42PE98s2N78Kmh19R6ih147So7Z");
  EXPECT_EQ(v.Virtualize("MIN_STAMINA"), "xP64z1Em6aKHEDh6737ZE731KZGuzg4X6eQP");
  EXPECT_EQ(v.Virtualize("MULTI_LIVE"), "dR645yEm6uMR4m5JMHxZUw3B7Z1ez0A2Gud5");
  EXPECT_NE(v.Virtualize("MAX_STAMINA"), v.Virtualize("max_stamina"));
}

TEST(StringConstVirtualizerTest, DoubleVariantMapsTwoDigests) {
  StringConstVirtualizerDouble v;
  const std::size_t size = v.Virtualize("MULTI_LIVE").size();
  EXPECT_TRUE(size >= 72u && size <= 76u) << size;
}

}  // namespace
}  // namespace Tarsk
