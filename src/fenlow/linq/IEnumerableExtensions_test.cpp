/*
 * Exercises the sequence queries on vectors, linked lists, sets, strings, lazy views and nullable
 * handles, so that both the sized or random-access paths and the plain walking paths run. Lazy
 * behaviour is checked by counting element reads or key selector calls, and tie-breaking by
 * elements that share a key but differ in name. Most tests build their own data and stand alone.
 * The random picks draw from one shared generator, which the last test resets together with the
 * clock.
 */
#include "fenlow/linq/IEnumerableExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <forward_list>
#include <list>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Time.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "system/Exceptions.h"

namespace Fenlow {
namespace {

using E = IEnumerableExtensions;

// Tests select by `key` and read `name` to tell which of several equal-key elements was kept.
struct Item {
  int key;
  std::string name;
  bool operator==(const Item&) const = default;
};

// A lazy sequence over `source` that counts how many elements were read.
auto Counting(const std::vector<int>& source, int& reads) {
  // The transform runs its function on each dereference, so `reads` counts elements read, not
  // iterator steps; reading one element twice counts twice. Both `source` and `reads` are held by
  // reference and must outlive the view.
  return source | std::views::transform([&reads](int v) {
           ++reads;
           return v;
         });
}

TEST(IEnumerableExtensions, EmptinessAndNullSafety) {
  const std::vector<int> empty;
  const std::vector<int> one{1};
  EXPECT_TRUE(E::IsEmpty(empty));
  EXPECT_FALSE(E::IsEmpty(one));
  EXPECT_TRUE(E::NotAny(std::string()));
  EXPECT_FALSE(E::NotAny(one, [](int v) { return v == 1; }));
  EXPECT_TRUE(E::NotAny(one, [](int v) { return v == 2; }));

  // A typed null pointer selects the handle overload, which tests the handle before it looks at
  // the sequence.
  const std::vector<int>* missing = nullptr;
  EXPECT_TRUE(E::IsNullOrEmpty(missing));
  EXPECT_FALSE(E::ExistsAny(missing));
  EXPECT_FALSE(E::IsNullOrEmpty(&one));
  EXPECT_TRUE(E::ExistsAny(std::make_shared<std::vector<int>>(one)));
  // The optional holds a value, so the handle test passes and the false comes from the empty
  // string inside it.
  EXPECT_FALSE(E::ExistsAny(std::optional<std::string>("")));
  EXPECT_TRUE(E::ExistsAny(std::string("x")));
  EXPECT_TRUE(E::IsNullOrEmpty(std::optional<std::string>()));

  // The emptiness probe takes at most one step of a lazy sequence.
  int reads = 0;
  const std::vector<int> many{1, 2, 3};
  // ExistsAny only compares begin with end and never dereferences.
  EXPECT_TRUE(E::ExistsAny(Counting(many, reads)));
  EXPECT_LE(reads, 1);
}

TEST(IEnumerableExtensions, MembershipAndSetTests) {
  const std::vector<int> self{1, 2, 3};
  const std::vector<int> empty;
  EXPECT_TRUE(E::NotContains(self, 4));
  EXPECT_FALSE(E::NotContains(self, 2));
  // A set answers with its own lookup.
  const std::set<int> set{5, 6};
  EXPECT_FALSE(E::NotContains(set, 5));

  EXPECT_TRUE(E::ContainsAll(self, {3, 1}));
  EXPECT_FALSE(E::ContainsAll(self, {3, 4}));
  EXPECT_TRUE(E::ContainsAll(self, empty));
  EXPECT_TRUE(E::ContainsAny(self, std::list<int>{9, 2}));
  EXPECT_FALSE(E::ContainsAny(self, empty));
  EXPECT_FALSE(E::ContainsAny(empty, {1}));

  // An empty `self` is tested before an empty `other`, so two empty sequences give true while the
  // next case gives false.
  EXPECT_TRUE(E::ContainsOnly(empty, empty));
  EXPECT_FALSE(E::ContainsOnly(self, empty));
  // The extra 0 does no harm: only the elements of `self` are looked up in the list.
  EXPECT_TRUE(E::ContainsOnly(self, {3, 2, 1, 0}));
  EXPECT_FALSE(E::ContainsOnly(self, {1, 2}));
  EXPECT_TRUE(E::ContainsOnly(std::set<int>{1, 2}, self));
}

TEST(IEnumerableExtensions, ElementAtOrDefaultCountsThenReaches) {
  const std::vector<int> list{10, 20, 30};
  const std::list<int> linked{10, 20, 30};
  // -1 is turned away before counting, 3 is the first index past the end, and 100 lies well beyond
  // it.
  for (const int index : {-1, 3, 100}) {
    EXPECT_EQ(E::ElementAtOrDefault(list, index, -7), -7) << index;
    EXPECT_EQ(E::ElementAtOrDefault(linked, index, -7), -7) << index;
  }
  EXPECT_EQ(E::ElementAtOrDefault(list, 2, -7), 30);
  EXPECT_EQ(E::ElementAtOrDefault(linked, 1, -7), 20);
  // A forward_list has no size(), so the elements are counted by one walk and index 2 is reached
  // by a second walk from the start.
  const std::forward_list<int> unsized{10, 20, 30};
  EXPECT_EQ(E::ElementAtOrDefault(unsized, 2, -7), 30);

  int reads = 0;
  EXPECT_EQ(E::ElementAtOrDefault(Counting(list, reads), -1, 5), 5);
  EXPECT_EQ(reads, 0);
}

TEST(IEnumerableExtensions, ElementAtRandomPicksAnElement) {
  const std::vector<std::string> empty;
  EXPECT_EQ(E::ElementAtRandom(empty), "");
  const std::vector<int> values{4, 5, 6};
  std::set<int> seen;
  // The upper bound of the draw is exclusive, so a count of 3 gives positions 0 to 2. With 200
  // draws, the chance of missing one of the three values is negligible.
  for (int i = 0; i < 200; ++i) seen.insert(E::ElementAtRandom(values));
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(IEnumerableExtensions, ForEachPassesPositions) {
  const std::list<std::string> names{"a", "b", "c"};
  std::string joined;
  E::ForEach(names, [&joined](const std::string& n) { joined += n; });
  EXPECT_EQ(joined, "abc");
  std::vector<int> positions;
  E::ForEach(names, [&positions](const std::string&, int position) { positions.push_back(position); });
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
  System::Action<const std::string&> empty;
  // An empty delegate throws only when called, and an empty list never calls it; the three names
  // below do.
  EXPECT_NO_THROW(E::ForEach(std::list<std::string>{}, empty));
  EXPECT_THROW(E::ForEach(names, empty), System::NullReferenceException);
}

TEST(IEnumerableExtensions, FindMinAndMaxGiveTheEarliestOfTies) {
  const std::vector<Item> items{{3, "a"}, {5, "b"}, {5, "c"}, {1, "d"}, {1, "e"}};
  auto key = [](const Item& i) { return i.key; };
  // A first pass finds the largest key, 5, and a second pass returns the first element having it,
  // so "b" wins over "c".
  EXPECT_EQ(E::FindMax(items, key).name, "b");
  EXPECT_EQ(E::FindMin(items, key).name, "d");
  const std::vector<const Item*> none;
  EXPECT_EQ(E::FindMin(none, [](const Item* i) { return i->key; }), nullptr);
  EXPECT_EQ(E::FindMax(std::vector<std::string>{"pear", "apple", "zoo"}, [](const std::string& s) { return s; }), "zoo");
}

TEST(IEnumerableExtensions, DistinctIsLazyAndKeepsTheFirstOfEachKey) {
  std::vector<Item> items{{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}};
  int calls = 0;
  auto distinct = E::Distinct(items, [&calls](const Item& i) {
    ++calls;
    return i.key;
  });
  // Building the result calls no selector; keys are first computed when a walk begins.
  EXPECT_EQ(calls, 0);
  std::string names;
  for (const auto& item : distinct) names += item.name;
  EXPECT_EQ(names, "abd");
  // A later walk sees the source as it is then, from a fresh set of keys.
  items.push_back({4, "e"});
  // The result refers to the vector itself and holds no iterators into it, so growing the vector
  // between walks is fine, but not during one.
  items.push_back({2, "f"});
  names.clear();
  for (const auto& item : distinct) names += item.name;
  // The keys now run 1, 2, 1, 3, 4, 2, so "c" and "f" are dropped as repeats.
  EXPECT_EQ(names, "abde");
  // Owns a temporary source, and feeds other members.
  auto queue = E::ToQueue(E::Distinct(std::vector<int>{5, 5, 6}, [](int v) { return v; }));
  EXPECT_EQ(queue.size(), 2u);
}

TEST(IEnumerableExtensions, SequenceEqualByKey) {
  const std::vector<Item> a{{1, "a"}, {2, "b"}};
  const std::list<Item> b{{1, "x"}, {2, "y"}};
  auto key = [](const Item& i) { return i.key; };
  EXPECT_TRUE(E::SequenceEqual(a, b, key));
  // The first keys match, but only one side has reached its end when the loop stops, so the result
  // is false.
  EXPECT_FALSE(E::SequenceEqual(a, std::vector<Item>{{1, "a"}}, key));
  EXPECT_FALSE(E::SequenceEqual(a, std::vector<Item>{{1, "a"}, {3, "b"}}, key));
  EXPECT_TRUE(E::SequenceEqual(std::vector<Item>{}, std::list<Item>{}, key));
}

TEST(IEnumerableExtensions, Conversions) {
  const std::vector<int> values{1, 2, 3, 2};
  auto queue = E::ToQueue(values);
  EXPECT_EQ(queue.front(), 1);
  EXPECT_EQ(queue.size(), 4u);
  auto stack = E::ToStack(values);
  EXPECT_EQ(stack.top(), 2);
  stack.pop();
  EXPECT_EQ(stack.top(), 3);
  EXPECT_EQ(E::ToHashSet(values).size(), 3u);

  const std::vector<Item> items{{1, "a"}, {1, "b"}, {2, "c"}};
  E::CompareKeySelector<Item, int> byKey([](const Item& i) { return i.key; });
  EXPECT_TRUE(byKey.Equals(items[0], items[1]));
  // Equal elements must hash alike, or the hash set below could keep both items with key 1.
  EXPECT_EQ(byKey.GetHashCode(items[0]), byKey.GetHashCode(items[1]));
  EXPECT_EQ(E::ToHashSet(items, byKey).size(), 2u);
}

TEST(IEnumerableExtensions, ToListDictionaryKeepsTheFirstOfEachKey) {
  const std::vector<Item> rows{{7, "first"}, {3, "x"}, {7, "second"}};
  std::vector<const Item*> pointers;
  // The dictionary will store these pointers, so `rows` must outlive it.
  for (const auto& row : rows) pointers.push_back(&row);
  auto dict = E::ToListDictionary(pointers, [](const Item* r) { return static_cast<std::uint32_t>(r->key); });
  static_assert(std::is_same_v<decltype(dict), ListDictionary<std::uint32_t, const Item*>>);
  ASSERT_EQ(dict.Count(), 2);
  EXPECT_EQ(dict.ValueList()[0]->name, "first");
  EXPECT_EQ(dict.ValueList()[1]->name, "x");
  // Positions follow first appearance: 7 takes position 0, 3 takes position 1, and the second 7 is
  // dropped.
  EXPECT_EQ(dict.GetIndexOrDefault(3u, -1), 1);

  // A filtered view has no known size, so the dictionary starts with capacity 0. Both kept rows
  // have key 7 but differ in name, giving two entries.
  auto byName = E::ToListDictionary(rows | std::views::filter([](const Item& r) { return r.key == 7; }),
                                    [](const Item& r) { return r.name; });
  EXPECT_EQ(byName.Count(), 2);
  EXPECT_TRUE(byName.ContainsKey("second"));
}

TEST(IEnumerableExtensions, GeneratorIsSeededFromTheGameClockOnFirstUse) {
  // Equal clock seconds give equal draws; the reset hook forgets the generator.
  std::vector<int> positions(1000);
  // Each value equals its index, so a pick shows the drawn position directly.
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
  GameTime::SetBaseTime(1'800'000'000);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(E::ElementAtRandom(positions));
  // Without this reset, the next draws would continue the existing generator's sequence and not
  // start from a new seed.
  System::Statics::ResetAll();
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
  GameTime::SetBaseTime(1'800'000'000);
  std::vector<int> second;
  for (int i = 0; i < 5; ++i) second.push_back(E::ElementAtRandom(positions));
  EXPECT_EQ(first, second);
  System::Statics::ResetAll();
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
  GameTime::SetBaseTime(1'800'000'001);
  std::vector<int> third;
  for (int i = 0; i < 5; ++i) third.push_back(E::ElementAtRandom(positions));
  // Whole runs of five are compared because a single draw out of 1000 could match by chance.
  EXPECT_NE(first, third);
}

}  // namespace
}  // namespace Fenlow
