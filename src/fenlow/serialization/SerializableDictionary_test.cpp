/*
 * Checks the two lookups of the dictionary against each other: the indexer, which compares keys
 * with their own operator==, and Table(), which uses the comparer when one is given. A thin pair
 * type and dictionary type take their lists straight from a constructor, so most tests use a const
 * table and drive only the lazily built map. The last part follows that map through its life:
 * built on the first read, shared with a copy, and dropped by the next Load().
 */
#include "fenlow/serialization/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <tuple>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "system/Exceptions.h"

namespace {

// The zero initialisers make Colour{} the value that a missing key yields; operator== is there for
// EXPECT_EQ.
struct Colour {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Colour&) const = default;
};
struct Vector2Int {
  int x = 0, y = 0;
  bool operator==(const Vector2Int&) const = default;
};
struct Sprite {};

template <class K, class V>
struct Pair : Tarsk::SerializableKeyValuePair<K, V> {
  using Tarsk::SerializableKeyValuePair<K, V>::SerializableKeyValuePair;
};

// Inherits the base constructors and adds one that loads a list, so that a filled table can be
// const.
template <class K, class V>
struct Dictionary : Tarsk::SerializableDictionary<K, V, Pair<K, V>> {
  using Base = Tarsk::SerializableDictionary<K, V, Pair<K, V>>;
  using Base::Base;
  explicit Dictionary(std::vector<Pair<K, V>> pairs, typename Base::KeyComparer comparer = nullptr) : Base(comparer) {
    // The base depends on the template parameters, so Load is found only through this->.
    this->Load(std::move(pairs));
  }
};

// Texts equal regardless of case.
class IgnoreCase final : public Tarsk::IEqualityComparer<std::string> {
 public:
  bool Equals(const std::string& x, const std::string& y) const override { return Lower(x) == Lower(y); }
  // Hashes the lowered text because keys that Equals accepts must share a hash: "Live" and "LIVE"
  // both hash as "live".
  std::size_t GetHashCode(const std::string& key) const override { return std::hash<std::string>{}(Lower(key)); }

 private:
  static std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
};

TEST(SerializableDictionaryTest, IndexerGivesTheValueDefaultForAMissingKey) {
  Sprite sprite;
  const Dictionary<int, Sprite*> sprites({{1, &sprite}});
  EXPECT_EQ(sprites[1], &sprite);
  EXPECT_EQ(sprites[2], nullptr);

  const Dictionary<unsigned, Vector2Int> sizes({{1u, {1920, 1080}}});
  EXPECT_EQ(sizes[9u], (Vector2Int{0, 0}));
  const Dictionary<unsigned, Colour> colours({{1u, {1, 1, 1, 1}}});
  EXPECT_EQ(colours[9u], (Colour{0, 0, 0, 0}));
  EXPECT_EQ(colours[1u], (Colour{1, 1, 1, 1}));
}

TEST(SerializableDictionaryTest, DuplicateKeysFailTableOnEveryReadButNotTheIndexerOrIteration) {
  const Dictionary<std::string, int> table({{"a", 1}, {"b", 2}, {"a", 3}});
  EXPECT_EQ(table["a"], 1);
  std::vector<int> seen;
  for (const auto& pair : table) seen.push_back(pair.Value());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(table.Table(), System::ArgumentException);
  // The failed build stored no map, so this read builds again and meets the second "a" again.
  EXPECT_THROW(table.Table(), System::ArgumentException);
}

TEST(SerializableDictionaryTest, KeyComparerServesTableOnly) {
  // The two keys differ by == but are equal to the comparer, so the indexer tells them apart while
  // Table() sees a duplicate.
  const Dictionary<std::string, int> table({{"Live", 1}, {"live", 2}}, std::make_shared<IgnoreCase>());
  EXPECT_EQ(table["Live"], 1);
  EXPECT_EQ(table["live"], 2);
  EXPECT_EQ(table["LIVE"], 0);
  EXPECT_THROW(table.Table(), System::ArgumentException);

  const Dictionary<std::string, int> single({{"Live", 1}}, std::make_shared<IgnoreCase>());
  EXPECT_EQ(single.Table().at("LIVE"), 1);
  EXPECT_EQ(single["LIVE"], 0);
}

TEST(SerializableDictionaryTest, TableIsBuiltOnceAndLoadReplacesIt) {
  Dictionary<int, std::string> table;
  EXPECT_EQ(table[1], "");
  EXPECT_TRUE(table.Table().empty());
  EXPECT_EQ(table.begin(), table.end());

  table.Load({{1, "one"}, {2, "two"}});
  const auto& first = table.Table();
  EXPECT_EQ(&first, &table.Table());
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(first.at(2), "two");

  const auto copy = table;  // shares the built table; the list never changes under it
  EXPECT_EQ(&copy.Table(), &first);

  // Resets only this object's pointer; the copy still holds the old map, which also keeps the
  // reference `first` valid.
  table.Load({{3, "three"}});
  EXPECT_EQ(table.Table().count(1), 0u);
  EXPECT_EQ(table.Table().at(3), "three");
  EXPECT_EQ(copy.Table().at(1), "one");
}

TEST(SerializableDictionaryTest, TupleKeysHashByDefault) {
  using Key = std::tuple<std::string, unsigned>;
  const Dictionary<Key, int> table({{Key{"a", 1u}, 10}, {Key{"a", 2u}, 20}});
  EXPECT_EQ(table.Table().at(Key{"a", 2u}), 20);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((table[Key{"a", 1u}]), 10);
}

}  // namespace
