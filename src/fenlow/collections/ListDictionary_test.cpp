/*
 * Checks ListDictionary, a map that keeps entries in insertion order and gives each key a dense
 * position into its value list. The fixture tests start from the same three entries and change
 * them, and most then pass the result to ExpectConsistent, which compares the count, stored
 * positions, values and key order with an expected list. The later tests build their own
 * dictionaries to cover other key and value types, custom comparers, copying, moving and capacity.
 * Refused calls are followed by checks that nothing was stored.
 */
#include "fenlow/collections/ListDictionary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "system/Exceptions.h"

namespace Fenlow {
namespace {

struct Row {
  std::uint32_t id;
  std::string name;
};

using Dict = ListDictionary<std::string, int>;

// Copies the keys in iteration order, so a comparison with a vector checks the order as well as
// the content.
std::vector<std::string> Keys(const Dict& dict) {
  std::vector<std::string> keys;
  for (const auto& key : dict.KeyCollection()) keys.push_back(key);
  return keys;
}

std::vector<int> Values(const Dict& dict) {
  // begin() and end() come from two separate ValueList() calls, so this relies on both views
  // referring to the same storage.
  return std::vector<int>(dict.ValueList().begin(), dict.ValueList().end());
}

// Every key's stored position points at its value, and positions are dense from 0.
void ExpectConsistent(const Dict& dict, const std::vector<std::pair<std::string, int>>& expected) {
  // A fatal assertion leaves only this helper, not the calling test. It has to come first, because
  // the loop indexes `expected` by the dictionary's count and would run past its end if the sizes
  // differed.
  ASSERT_EQ(dict.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < dict.Count(); ++i) {
    // The default -1 can't equal any i, so an absent key fails here instead of passing as position
    // 0.
    EXPECT_EQ(dict.GetIndexOrDefault(expected[i].first, -1), i) << expected[i].first;
    EXPECT_EQ(dict.ValueList()[i], expected[i].second);
    EXPECT_EQ(dict[expected[i].first], expected[i].second);
  }
  std::vector<std::string> keys;
  for (const auto& e : expected) keys.push_back(e.first);
  EXPECT_EQ(Keys(dict), keys);
}

class ListDictionaryTest : public ::testing::Test {
 protected:
  // Runs before each TEST_F on a new fixture object, so one test's changes can't reach another.
  // The keys a, b and c get positions 0, 1 and 2.
  void SetUp() override {
    dict.Add("a", 1);
    dict.Add("b", 2);
    dict.Add("c", 3);
  }
  Dict dict;
};

TEST_F(ListDictionaryTest, AddOfPresentKeyKeepsFirstValueAndPositions) {
  // Add returns false for a key already present and drops the new value: "b" stays 2, not 20.
  EXPECT_FALSE(dict.Add("b", 20));
  ExpectConsistent(dict, {{"a", 1}, {"b", 2}, {"c", 3}});
}

TEST_F(ListDictionaryTest, SetValueReplacesInPlaceOrAppends) {
  // The result tells whether the key was new: false for "b", replaced at position 1, and true for
  // "d", appended at position 3.
  EXPECT_FALSE(dict.SetValue("b", 20));
  EXPECT_TRUE(dict.SetValue("d", 4));
  ExpectConsistent(dict, {{"a", 1}, {"b", 20}, {"c", 3}, {"d", 4}});
}

TEST_F(ListDictionaryTest, IndexerReadsAndReplacesButNeverAdds) {
  dict["a"] = 10;
  EXPECT_EQ(dict["a"], 10);
  // The lookup throws before anything is assigned. The closing check, still with three entries,
  // shows that no "z" was left behind.
  EXPECT_THROW(dict["z"] = 5, System::KeyNotFoundException);
  const Dict& constDict = dict;
  EXPECT_THROW(static_cast<void>(constDict["z"]), System::KeyNotFoundException);
  ExpectConsistent(dict, {{"a", 10}, {"b", 2}, {"c", 3}});
}

TEST_F(ListDictionaryTest, RemoveClosesTheGapInEveryPosition) {
  struct Case {
    const char* removed;
    std::vector<std::pair<std::string, int>> left;
  };
  // The middle, first and last entries are removed in turn. Removing "b" moves "c" from position 2
  // to 1, removing "a" shifts both others, and removing "c" shifts nothing.
  const Case cases[] = {
      {"b", {{"a", 1}, {"c", 3}}},
      {"a", {{"b", 2}, {"c", 3}}},
      {"c", {{"a", 1}, {"b", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    // Each case works on its own copy, so it starts again from a, b, c.
    Dict copy = dict;
    EXPECT_TRUE(copy.Remove(c.removed));
    EXPECT_FALSE(copy.Remove(c.removed));
    EXPECT_EQ(copy.GetIndexOrDefault(c.removed, -1), -1);
    ExpectConsistent(copy, c.left);
    // Positions stay dense after a further Add.
    copy.Add("d", 4);
    EXPECT_EQ(copy.GetIndexOrDefault("d", -1), 2);
  }
  // Removing the sole entry must leave a usable dictionary whose next key starts at position 0
  // again.
  Dict single;
  single.Add("x", 9);
  EXPECT_TRUE(single.Remove("x"));
  EXPECT_TRUE(single.IsEmpty());
  single.Add("y", 8);
  ExpectConsistent(single, {{"y", 8}});
}

TEST_F(ListDictionaryTest, ClearEmptiesAndRestartsPositions) {
  dict.Clear();
  EXPECT_EQ(dict.Count(), 0);
  EXPECT_TRUE(dict.KeyCollection().empty());
  EXPECT_FALSE(dict.Any());
  // "c" was at position 2 before Clear. Add returning true shows its key is really gone, and it
  // comes back at position 0.
  EXPECT_TRUE(dict.Add("c", 7));
  ExpectConsistent(dict, {{"c", 7}});
}

TEST_F(ListDictionaryTest, MissingKeyLookupsGiveTheirDefaults) {
  // 99 is neither the stored value nor zero, so the check below proves that a miss overwrites the
  // output.
  int value = 99;
  EXPECT_FALSE(dict.TryGetValue("zz", value));
  EXPECT_EQ(value, 0);
  int index = 99;
  EXPECT_FALSE(dict.TryGetIndex("zz", index));
  // A miss sets the index to 0, which is also the valid position of "a", so callers must test the
  // returned bool and not the index.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(dict.GetValueOrDefault("zz", -5), -5);
  EXPECT_EQ(dict.GetIndexOrDefault("zz", -1), -1);
  EXPECT_EQ(dict.Find("zz"), nullptr);
  EXPECT_TRUE(dict.NotContainsKey("zz"));

  EXPECT_TRUE(dict.TryGetValue("c", value));
  EXPECT_EQ(value, 3);
  EXPECT_TRUE(dict.TryGetIndex("c", index));
  EXPECT_EQ(index, 2);
  // Find returns a pointer to the value, or null on a miss; the fatal check keeps the next line
  // from dereferencing null.
  ASSERT_NE(dict.Find("c"), nullptr);
  EXPECT_EQ(*dict.Find("c"), 3);
}

TEST_F(ListDictionaryTest, TextLookupsAcceptViewsAndRefuseNullPointers) {
  const std::string_view view = "b";
  EXPECT_TRUE(dict.ContainsKey(view));
  EXPECT_TRUE(dict.ContainsKey(std::string("b")));
  // A typed variable makes the argument a const char*, so these calls test null text and not a
  // nullptr literal.
  const char* nullText = nullptr;
  EXPECT_THROW(static_cast<void>(dict.ContainsKey(nullText)), System::ArgumentNullException);
  EXPECT_THROW(static_cast<void>(dict.Remove(nullText)), System::ArgumentNullException);
  EXPECT_EQ(dict.Count(), 3);
}

TEST_F(ListDictionaryTest, ValueListIsALiveBoundsCheckedView) {
  // The view is taken before "d" is added and must still show it. With four values, 4 is the first
  // index out of range.
  const auto values = dict.ValueList();
  dict.Add("d", 4);
  EXPECT_EQ(values.Count(), 4);
  EXPECT_EQ(values[3], 4);
  EXPECT_THROW(static_cast<void>(values[4]), System::ArgumentOutOfRangeException);
  EXPECT_THROW(static_cast<void>(values[-1]), System::ArgumentOutOfRangeException);
}

TEST(ListDictionary, NullValuesAreStoredAndDistinctFromTheDefault) {
  Row row{1, "one"};
  ListDictionary<std::uint32_t, const Row*> rows;
  EXPECT_TRUE(rows.Add(1, &row));
  EXPECT_TRUE(rows.Add(2, nullptr));
  Row fallback{0, "fallback"};
  EXPECT_EQ(rows.GetValueOrDefault(1, nullptr), &row);
  // Key 2 holds a stored null, so null comes back and not the fallback. Key 3 is absent and does
  // give the fallback.
  EXPECT_EQ(rows.GetValueOrDefault(2, &fallback), nullptr);
  EXPECT_EQ(rows.GetValueOrDefault(3, &fallback), &fallback);
  // Starts non-null so that the reset to null on a miss can be seen.
  const Row* found = &fallback;
  EXPECT_FALSE(rows.TryGetValue(3, found));
  EXPECT_EQ(found, nullptr);

  ListDictionary<std::uint64_t, std::shared_ptr<Row>> shared;
  auto card = std::make_shared<Row>(Row{7, "card"});
  shared.Add(7, card);
  EXPECT_EQ(shared.GetValueOrDefault(8, nullptr), nullptr);
  EXPECT_EQ(shared[7], card);
}

TEST(ListDictionary, ContainsValueScansAllEntries) {
  Row row{1, "one"};
  ListDictionary<int, const Row*> dict;
  dict.Add(1, &row);
  dict.Add(2, &row);
  EXPECT_TRUE(dict.ContainsValue(&row));
  // Both keys hold the same pointer, so the value must still be found after one goes and be gone
  // only after the second.
  dict.Remove(1);
  EXPECT_TRUE(dict.ContainsValue(&row));
  dict.Remove(2);
  EXPECT_TRUE(dict.NotContainsValue(&row));
}

TEST(ListDictionary, TupleAndEnumKeys) {
  enum class Status : std::int32_t { Friend, Request, Pending };
  ListDictionary<Status, std::vector<std::uint64_t>> byStatus;
  byStatus.Add(Status::Friend, {});
  byStatus.Add(Status::Request, {});
  byStatus.Add(Status::Pending, {});
  // The indexer must hand out the stored vector itself; with a copy, Find would later see size 0
  // and not 1.
  byStatus[Status::Request].push_back(42);
  std::vector<Status> order(byStatus.KeyCollection().begin(), byStatus.KeyCollection().end());
  EXPECT_EQ(order, (std::vector<Status>{Status::Friend, Status::Request, Status::Pending}));
  ASSERT_NE(byStatus.Find(Status::Request), nullptr);
  EXPECT_EQ(byStatus.Find(Status::Request)->size(), 1u);

  ListDictionary<std::tuple<std::uint32_t, std::int32_t, std::string>, int> tuples;
  EXPECT_TRUE(tuples.Add({1, -2, "x"}, 10));
  EXPECT_TRUE(tuples.Add({1, -2, "y"}, 11));
  // All tuple members take part in equality: "y" in the last one made a separate key above, while
  // a full match is refused and keeps 10.
  EXPECT_FALSE(tuples.Add({1, -2, "x"}, 12));
  EXPECT_EQ(tuples.GetValueOrDefault({1, -2, "x"}, 0), 10);
  EXPECT_EQ(tuples.GetIndexOrDefault({1, -2, "y"}, -1), 1);
  EXPECT_EQ(tuples.GetIndexOrDefault({2, -2, "y"}, -1), -1);
}

TEST(ListDictionary, CopyingConstructorsKeepSourceOrderAndRefuseDuplicates) {
  // std::map iterates in key order, so the dictionary gets a, b, c although "b" is listed first.
  const std::map<std::string, int> sorted{{"b", 2}, {"a", 1}, {"c", 3}};
  Dict fromMap(sorted);
  EXPECT_EQ(Keys(fromMap), (std::vector<std::string>{"a", "b", "c"}));

  const std::vector<std::pair<std::string, int>> pairs{{"z", 26}, {"y", 25}};
  Dict fromPairs(pairs);
  EXPECT_EQ(Values(fromPairs), (std::vector<int>{26, 25}));

  const std::vector<std::pair<std::string, int>> duplicated{{"z", 26}, {"z", 0}};
  // Unlike Add, which returns false for a repeated key, this constructor throws.
  EXPECT_THROW(Dict{duplicated}, System::ArgumentException);

  // A copy is independent and keeps its positions.
  Dict copy = fromPairs;
  // "y" drops from position 1 to 0 in the copy only; the source still has it at 1.
  copy.Remove("z");
  EXPECT_EQ(copy.GetIndexOrDefault("y", -1), 0);
  EXPECT_EQ(fromPairs.GetIndexOrDefault("y", -1), 1);

  Dict moved = std::move(copy);
  EXPECT_EQ(Keys(moved), (std::vector<std::string>{"y"}));
  // The moved-to dictionary must carry on from the positions it took over: "y" holds 0, so "x"
  // gets 1.
  moved.Add("x", 24);
  EXPECT_EQ(moved.GetIndexOrDefault("x", -1), 1);
}

// Case-insensitive comparer for ASCII texts, with an id to tell instances apart.
struct CaseInsensitiveEq {
  int id = 0;
  bool operator()(const std::string& a, const std::string& b) const {
    // Equal lengths are settled first, so the loop can index both texts with one counter.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // std::tolower is undefined for negative values other than EOF, and a plain char may be
      // negative, hence the casts.
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
  }
};
// Must agree with CaseInsensitiveEq: texts that compare equal need equal hashes, so "Key" and
// "KEY" are both hashed as "key".
struct CaseInsensitiveHash {
  std::size_t operator()(const std::string& a) const {
    std::string lower = a;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return std::hash<std::string>{}(lower);
  }
};

TEST(ListDictionary, KeyComparerIsTheOneGivenOrTheDefault) {
  using Ci = ListDictionary<std::string, int, CaseInsensitiveHash, CaseInsensitiveEq>;
  Ci withDefault;
  EXPECT_EQ(withDefault.KeyComparer().id, 0);
  Ci dict(CaseInsensitiveHash{}, CaseInsensitiveEq{7});
  EXPECT_EQ(dict.KeyComparer().id, 7);
  EXPECT_TRUE(dict.Add("Key", 1));
  EXPECT_FALSE(dict.Add("KEY", 2));
  EXPECT_EQ(dict.GetValueOrDefault("kEy", 0), 1);
  // Copying the dictionary carries the comparer instance along, id included, and not a
  // default-made one.
  EXPECT_EQ(Ci(dict).KeyComparer().id, 7);

  // Keys equal under the comparer collide when copying.
  const std::vector<std::pair<std::string, int>> pairs{{"a", 1}, {"A", 2}};
  EXPECT_THROW((Ci(pairs, CaseInsensitiveHash{}, CaseInsensitiveEq{})), System::ArgumentException);
}

TEST(ListDictionary, BoolValuesWriteThroughTheIndexer) {
  ListDictionary<int, bool> flags;
  flags.Add(1, false);
  flags[1] = true;
  EXPECT_TRUE(flags[1]);
  // The indexer takes the key 1, but ValueList takes a position, which is 0 for the first entry.
  EXPECT_TRUE(flags.ValueList()[0]);
}

TEST(ListDictionary, CapacityConstructorsAndTrimExcess) {
  EXPECT_THROW(Dict(-1), System::ArgumentOutOfRangeException);
  // The argument is a capacity, not a count: the dictionary starts empty.
  Dict dict(100);
  EXPECT_TRUE(dict.IsEmpty());
  for (int i = 0; i < 10; ++i) dict.Add(std::to_string(i), i);
  dict.TrimExcess();
  EXPECT_EQ(dict.Count(), 10);
  EXPECT_EQ(dict.GetIndexOrDefault("9", -1), 9);
}

TEST(ListDictionary, PointerKeysRefuseNull) {
  int a = 0;
  ListDictionary<const int*, int> dict;
  EXPECT_TRUE(dict.Add(&a, 1));
  // Null is refused by adding, setting and looking up alike, and the count of 1 at the end shows
  // that nothing was stored.
  EXPECT_THROW(dict.Add(nullptr, 2), System::ArgumentNullException);
  EXPECT_THROW(dict.SetValue(nullptr, 2), System::ArgumentNullException);
  EXPECT_THROW(static_cast<void>(dict.GetValueOrDefault(nullptr, 0)), System::ArgumentNullException);
  EXPECT_EQ(dict.Count(), 1);
}

}  // namespace
}  // namespace Fenlow
