/*
 * Checks the position-based list queries and the count-based emptiness tests on small containers
 * whose results can be worked out by hand. Each test builds its own data, so the tests can run in
 * any order; the random generator behind ElementAtRandom is the exception, being shared by the
 * whole class. The cases pair a hit with a miss, an empty container or a null handle, since those
 * take different branches or overloads. The last test also fixes range properties of the
 * dictionary views at compile time.
 */
#include "fenlow/linq/IReadOnlyListExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <span>
#include <stack>
#include <queue>
#include <ranges>
#include <string>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/linq/IReadOnlyCollectionExtensions.h"
#include "system/Exceptions.h"

namespace Fenlow {
namespace {

using L = IReadOnlyListExtensions;
using C = IReadOnlyCollectionExtensions;

// Lists hold pointers to rows, so results are compared by address and nullptr can serve as the
// default.
struct Row {
  int id;
  int group;
};

// Key comparers take the element first and the key second.
auto IdIs = [](const Row* row, int id) { return row->id == id; };

TEST(IReadOnlyCollectionExtensions, CountBasedEmptiness) {
  const std::vector<int> empty;
  const std::array<int, 2> two{1, 2};
  // A queue or stack is not a range, so CountOf falls through to its size() branch, unlike the
  // vector and array above.
  std::queue<int> queue;
  queue.push(1);
  const std::stack<int> stack;
  EXPECT_TRUE(C::IsEmpty(empty));
  EXPECT_TRUE(C::NotAny(stack));
  EXPECT_TRUE(C::Any(two));
  EXPECT_TRUE(C::Any(queue));
  ListDictionary<int, int> dict;
  EXPECT_TRUE(C::IsEmpty(dict));
  dict.Add(1, 1);
  EXPECT_TRUE(C::ExistsAny(dict));

  // The pointer needs its full type: the null-safe overload is chosen from what it points to, and
  // the null test short-circuits before any dereference.
  const std::vector<int>* missing = nullptr;
  EXPECT_TRUE(C::IsNullOrEmpty(missing));
  EXPECT_FALSE(C::ExistsAny(missing));
  EXPECT_TRUE(C::IsNullOrEmpty(std::shared_ptr<std::set<int>>()));
  EXPECT_TRUE(C::ExistsAny(&two));
  EXPECT_FALSE(C::IsNullOrEmpty(&queue));
}

TEST(IReadOnlyListExtensions, Positions) {
  const std::vector<int> empty;
  const std::vector<int> list{5, 7, 5, 9};
  EXPECT_EQ(L::GetLastIndex(empty), -1);
  EXPECT_FALSE(L::HasIndex(empty, 0));
  EXPECT_TRUE(L::HasIndex(list, 3));
  EXPECT_TRUE(L::NotHasIndex(list, 4));
  EXPECT_TRUE(L::NotHasIndex(list, -1));
  EXPECT_EQ(L::Count(empty, [](int) { return true; }), 0);
  EXPECT_EQ(L::Count(list, [](int v) { return v == 5; }), 2);

  EXPECT_EQ(L::IndexOf(list, 5), 0);
  EXPECT_EQ(L::LastIndexOf(list, 5), 2);
  EXPECT_EQ(L::IndexOf(list, 4), -1);
  // The value searched for need not be in the list: 5, 7, 5 and 9 are all odd, so 1 matches first
  // at 0 and last at 3, while 2 matches nothing.
  auto sameParity = [](int a, int b) { return a % 2 == b % 2; };
  EXPECT_EQ(L::IndexOf(list, 1, sameParity), 0);
  EXPECT_EQ(L::LastIndexOf(list, 1, sameParity), 3);
  EXPECT_TRUE(L::Contains(list, 9));
  EXPECT_TRUE(L::NotContains(list, 8));
  EXPECT_TRUE(L::Contains(list, 3, sameParity));
  EXPECT_TRUE(L::NotContains(list, 2, sameParity));

  EXPECT_EQ(L::FindIndex(list, [](int v) { return v > 6; }), 1);
  EXPECT_EQ(L::FindLastIndex(list, [](int v) { return v > 6; }), 3);
  EXPECT_EQ(L::FindIndex(list, [](int v) { return v > 100; }), -1);
}

TEST(IReadOnlyListExtensions, KeyComparerForms) {
  const Row rows[] = {{1, 10}, {2, 20}, {3, 10}};
  // The list stores addresses into `rows`, so `rows` must outlive it.
  const std::vector<const Row*> list{&rows[0], &rows[1], &rows[2]};
  auto groupIs = [](const Row* row, int group) { return row->group == group; };
  EXPECT_EQ(L::FindIndex(list, groupIs, 10), 0);
  EXPECT_EQ(L::FindLastIndex(list, groupIs, 10), 2);
  EXPECT_TRUE(L::Any(list, IdIs, 2));
  EXPECT_TRUE(L::NotAny(list, IdIs, 4));
  EXPECT_EQ(L::FirstOrDefault(list, IdIs, 3, nullptr), &rows[2]);
  EXPECT_EQ(L::FirstOrDefault(list, IdIs, 4, nullptr), nullptr);
  EXPECT_EQ(L::LastOrDefault(list, groupIs, 10, nullptr), &rows[2]);
  EXPECT_EQ(L::LastOrDefault(list, groupIs, 30, nullptr), nullptr);
  const std::vector<const Row*>* missing = nullptr;
  EXPECT_FALSE(L::ExistsAny(missing, IdIs, 1));
  EXPECT_TRUE(L::ExistsAny(&list, IdIs, 1));
  EXPECT_FALSE(L::ExistsAny(missing, [](const Row*) { return true; }));
}

TEST(IReadOnlyListExtensions, FirstLastAndDefaults) {
  const std::vector<std::string> empty;
  const std::vector<std::string> list{"a", "bb", "c"};
  EXPECT_EQ(L::FirstOrDefault(empty, "none"), "none");
  EXPECT_EQ(L::LastOrDefault(empty, "none"), "none");
  EXPECT_EQ(L::FirstOrDefault(list, "none"), "a");
  EXPECT_EQ(L::LastOrDefault(list, "none"), "c");
  auto single = [](const std::string& s) { return s.size() == 1; };
  EXPECT_EQ(L::First(list, single), "a");
  EXPECT_EQ(L::Last(list, single), "c");
  EXPECT_EQ(L::Last(list), "c");
  EXPECT_EQ(L::FirstOrDefault(list, [](const std::string& s) { return s.size() == 2; }, "none"), "bb");
  EXPECT_EQ(L::LastOrDefault(list, [](const std::string& s) { return s.empty(); }, "none"), "none");
  // Without a default to return, an empty list or a missing match throws.
  EXPECT_THROW(L::Last(empty), System::InvalidOperationException);
  EXPECT_THROW(L::First(list, [](const std::string& s) { return s.empty(); }), System::InvalidOperationException);
  EXPECT_THROW(L::Last(list, [](const std::string& s) { return s.empty(); }), System::InvalidOperationException);

  // Valid positions are 0 to 2, so -1 and 3 lie just outside each end.
  for (const int index : {-1, 3}) EXPECT_EQ(L::ElementAtOrDefault(list, index, "none"), "none");
  EXPECT_EQ(L::ElementAtOrDefault(list, 2, "none"), "c");
  EXPECT_EQ(L::ElementAtRandom(empty, "none"), "none");
  // No seed is set here, so the test can only require that the pick comes from the list.
  const std::string picked = L::ElementAtRandom(list, "none");
  EXPECT_TRUE(L::Contains(list, picked));
}

TEST(IReadOnlyListExtensions, ForEachSeesChangesMadeByItsAction) {
  std::vector<int> list{1, 2, 3};
  std::vector<int> visited;
  // Only the value 1 appends, so the list grows once and the walk still ends.
  L::ForEach(list, [&](int v) {
    visited.push_back(v);
    if (v == 1) list.push_back(4);
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));

  visited.clear();
  list = {1, 2, 3};
  // Taking a second parameter makes InvokeAction pass the position too.
  L::ForEach(list, [&](int v, int position) {
    visited.push_back(v);
    // Erasing position 0 leaves {2, 3}; the walk goes on to position 1, reads 3 and stops at the
    // new count of 2.
    if (v == 1) list.erase(list.begin() + position);
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 3}));  // 2 moved into the current position
}

TEST(IReadOnlyListExtensions, WorksOnArraysSpansAndValueLists) {
  const int array[] = {3, 4};
  EXPECT_EQ(L::IndexOf(array, 4), 1);
  const std::span<const int> span(array);
  EXPECT_EQ(L::Last(span), 4);
  ListDictionary<int, const char*> dict;
  dict.Add(1, "one");
  dict.Add(2, "two");
  // Wrapping the result in std::string compares the text rather than the char pointers.
  EXPECT_EQ(std::string(L::LastOrDefault(dict.ValueList(), "none")), "two");
  EXPECT_EQ(L::FindIndex(dict.ValueList(), [](const char* s) { return s[0] == 't'; }), 1);
}

TEST(IReadOnlyListExtensions, DictionaryViewsAreRanges) {
  using Dict = ListDictionary<std::string, int>;
  // A view that loses these iterator categories breaks the build instead of failing at run time.
  static_assert(std::ranges::random_access_range<decltype(std::declval<const Dict&>().ValueList())>);
  static_assert(std::ranges::forward_range<decltype(std::declval<const Dict&>().KeyCollection())>);
  Dict dict;
  dict.Add("friend", 0);
  dict.Add("request", 1);
  // Joining the keys in visiting order makes the comparison check order as well as content.
  std::string walked;
  IEnumerableExtensions::ForEach(dict.KeyCollection(), [&walked](const std::string& key) { walked += key + ";"; });
  EXPECT_EQ(walked, "friend;request;");
  EXPECT_TRUE(IEnumerableExtensions::ContainsAll(dict.KeyCollection(), {"request"}));
  EXPECT_EQ(IEnumerableExtensions::FindMax(dict.ValueList(), [](int v) { return v; }), 1);
}

}  // namespace
}  // namespace Fenlow
