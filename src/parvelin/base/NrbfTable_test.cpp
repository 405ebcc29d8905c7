/*
 * Checks NrbfTable by writing small tables in memory and reading them back, then by feeding Reader
 * streams and requests it must refuse. Table and Read fix the root name and row classes for most
 * cases; the refusal cases build a Reader directly when they need another root or class list.
 */
#include "parvelin/base/NrbfTable.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"

namespace {

using namespace Parvelin;
namespace Nrbf = System::Serialization::Nrbf;

// Has one field for each kind of value: a text, a text array, and an unsigned and a signed number
// of different widths.
struct Item {
  std::string m_name;
  std::vector<std::string> m_tags;
  std::uint32_t m_crc = 0;
  std::int64_t m_size = 0;
  bool operator==(const Item&) const = default;
  LUMEVA_NRBF_ROW(Item, "Test.Item", m_name, m_tags, m_crc, m_size)
};

struct Other {
  std::string m_name;
  LUMEVA_NRBF_ROW(Other, "Test.Other", m_name)
};

// Same stored name as Item, another member type.
struct ItemWithTextCrc {
  std::string m_name;
  std::string m_crc;
  LUMEVA_NRBF_ROW(ItemWithTextCrc, "Test.Item", m_name, m_crc)
};

// Picks edge values: all bits set in both widths, the largest int64, and an empty tag list.
std::vector<Item> Items() {
  return {{"a", {"x", "y"}, 0xffffffffu, -1}, {"b", {}, 1, INT64_MAX}, {"c", {"z"}, 2, 0}};
}

std::vector<std::uint8_t> Table(const std::vector<Item>& items, const std::vector<Other>& others = {}) {
  NrbfTable::Writer out("Test.Table");
  out.Text("m_prefix", "pre");
  out.List("m_items", items);
  out.List("m_others", others);
  return out.Finish();
}

NrbfTable::Reader Read(const std::vector<std::uint8_t>& bytes, NrbfTable::Limits limits = {}) {
  return NrbfTable::Reader(bytes, "Test.Table", {&Nrbf::RowInfoOf<Item>(), &Nrbf::RowInfoOf<Other>()}, limits);
}

TEST(NrbfTableTest, TextsAndListsRoundTrip) {
  const auto bytes = Table(Items(), {{"o"}});
  const auto in = Read(bytes);
  EXPECT_EQ(in.Text("m_prefix"), "pre");
  EXPECT_EQ(in.Text("m_missing"), "");
  EXPECT_EQ(in.List<Item>("m_items"), Items());
  const auto others = in.List<Other>("m_others");
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].m_name, "o");
  EXPECT_TRUE(in.List<Item>("m_missing").empty());
  // An empty list is still written as an array of no rows, unlike the missing member above.
  EXPECT_TRUE(Read(Table({})).List<Item>("m_items").empty());
}

TEST(NrbfTableTest, RefusesStreamsOutsideItsBounds) {
  const auto good = Table(Items());
  // Every cut of the stream is refused cleanly.
  for (std::size_t n = 0; n < good.size(); ++n) {
    // Runs from the empty stream up to one byte short of the whole.
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Read(cut), System::SerializationException) << n;
  }
  // Another root, classes not on the list, too many rows or bytes, a mistyped member.
  EXPECT_THROW(NrbfTable::Reader(good, "Test.Other", {&Nrbf::RowInfoOf<Item>()}), System::SerializationException);
  // The stream names Test.Item, which this reader was not told about.
  EXPECT_THROW(NrbfTable::Reader(good, "Test.Table", {&Nrbf::RowInfoOf<Other>()}), System::SerializationException);
  // The byte limit is one less than the stream's size, while 10 rows would be enough.
  EXPECT_THROW(Read(good, {good.size() - 1, 10}), System::SerializationException);
  // Three rows against a limit of two.
  EXPECT_THROW(Read(good, {1 << 20, 2}).List<Item>("m_items"), System::SerializationException);
  EXPECT_THROW(Read(good).List<Other>("m_items"), System::SerializationException);
  EXPECT_THROW(Read(good).List<Item>("m_prefix"), System::SerializationException);
  EXPECT_THROW(Read(good).Text("m_items"), System::SerializationException);
  // The class name is allowed, so the refusal comes from reading the numeric m_crc as a text.
  EXPECT_THROW(NrbfTable::Reader(good, "Test.Table", {&Nrbf::RowInfoOf<ItemWithTextCrc>()}).List<ItemWithTextCrc>("m_items"),
               System::SerializationException);
}

}  // namespace
