/*
 * Checks the container helpers on small literal containers, comparing both the returned value and
 * what is left behind. Many steps in a test build on the container left by the step before, so
 * their order matters. Empty containers, missing keys and out-of-range positions are covered
 * beside the normal cases, because the helpers differ in whether they return a default, do nothing
 * or throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <span>
#include <stack>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fenlow/linq/ArrayExtensions.h"
#include "fenlow/linq/HashSetExtensions.h"
#include "fenlow/linq/ICollectionExtensions.h"
#include "fenlow/linq/IDictionaryExtensions.h"
#include "fenlow/linq/IListExtensions.h"
#include "fenlow/linq/LinkedListExtensions.h"
#include "fenlow/linq/ListExtensions.h"
#include "fenlow/linq/QueueExtensions.h"
#include "fenlow/linq/StackExtensions.h"
#include "system/Exceptions.h"

namespace Fenlow {
namespace {

using V = std::vector<int>;
auto IsEven = [](int v) { return v % 2 == 0; };
// The element comes first and the key second, the order in which the keyed overloads call it.
auto Equal = [](int element, int key) { return element == key; };

TEST(IDictionaryExtensions, SetValueRemoveAllAndValues) {
  std::unordered_map<std::string, int> dict{{"a", 1}, {"b", 2}};
  // The result tells whether the key was new: true for "c", false for "a", whose value is still
  // overwritten.
  EXPECT_TRUE(IDictionaryExtensions::SetValue(dict, "c", 3));
  EXPECT_FALSE(IDictionaryExtensions::SetValue(dict, "a", 10));
  EXPECT_EQ(dict.size(), 3u);
  EXPECT_EQ(dict["a"], 10);

  // Only real removals count: the second "a" is already gone and "x" was never there, so the
  // result is 1.
  EXPECT_EQ(IDictionaryExtensions::RemoveAll(dict, {"a", "a", "x"}), 1);
  EXPECT_EQ(dict.size(), 2u);
  EXPECT_TRUE(IDictionaryExtensions::ContainsValue(dict, 3));
  EXPECT_TRUE(IDictionaryExtensions::NotContainsValue(dict, 10));

  std::map<int, int> numbers{{1, 1}, {2, 2}, {3, 3}};
  // Counts the predicate calls, to show that each of the three entries is asked about exactly once
  // even while others are being erased.
  int asked = 0;
  EXPECT_EQ(IDictionaryExtensions::RemoveAll(numbers,
                                             [&asked](const std::pair<const int, int>& entry) {
                                               ++asked;
                                               return entry.second != 2;
                                             }),
            2);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(numbers, (std::map<int, int>{{2, 2}}));
  const std::vector<int> keys{2, 9};
  // Key 9 is absent and adds nothing to the count.
  EXPECT_EQ(IDictionaryExtensions::RemoveAll(numbers, keys), 1);
  EXPECT_TRUE(numbers.empty());
}

TEST(IReadOnlyDictionaryExtensions, WalksKeysAndValuesInOrder) {
  // The entries are given out of order on purpose: std::map sorts by key, so the walk must yield 1
  // before 2.
  const std::map<int, std::string> dict{{2, "b"}, {1, "a"}};
  std::vector<int> keys;
  std::string values;
  IReadOnlyDictionaryExtensions::ForEachKey(dict, [&keys](int key) { keys.push_back(key); });
  IReadOnlyDictionaryExtensions::ForEachValue(dict, [&values](const std::string& value) { values += value; });
  EXPECT_EQ(keys, (std::vector<int>{1, 2}));
  EXPECT_EQ(values, "ab");
  EXPECT_TRUE(IReadOnlyDictionaryExtensions::NotContainsKey(dict, 3));
  EXPECT_FALSE(IReadOnlyDictionaryExtensions::NotContainsKey(dict, 1));
}

TEST(ICollectionExtensions, AddRangeAndSet) {
  V list{1};
  // The source may be another kind of container than the target; its elements are appended after
  // the existing 1.
  ICollectionExtensions::AddRange(list, std::list<int>{2, 3});
  ICollectionExtensions::AddRange(list, std::array<int, 1>{4});
  EXPECT_EQ(list, (V{1, 2, 3, 4}));
  // Set drops the old contents first, whether it is given one element or a whole range.
  ICollectionExtensions::Set(list, 9);
  EXPECT_EQ(list, (V{9}));
  ICollectionExtensions::Set(list, V{7, 8});
  EXPECT_EQ(list, (V{7, 8}));

  std::set<int> set{1, 2};
  ICollectionExtensions::Set(set, 5);
  EXPECT_EQ(set, (std::set<int>{5}));
  std::vector<std::string> texts{"x", "y"};
  // The literal must be taken as one element convertible to std::string, not as a range of
  // characters.
  ICollectionExtensions::Set(texts, "only");
  EXPECT_EQ(texts, (std::vector<std::string>{"only"}));
}

TEST(IListExtensions, ShuffleWithSeedIsRepeatableAndAPermutation) {
  V a(50), b(50);
  // Both lists need the same starting order, since a seed repeats the swaps and not the final
  // contents.
  for (int i = 0; i < 50; ++i) a[i] = b[i] = i;
  IListExtensions::Shuffle(a, 1234);
  IListExtensions::Shuffle(b, 1234);
  EXPECT_EQ(a, b);
  // Sorting a copy back to 0..49 proves that no element was lost or doubled.
  V sorted = a;
  std::sort(sorted.begin(), sorted.end());
  V identity(50);
  for (int i = 0; i < 50; ++i) identity[i] = i;
  EXPECT_EQ(sorted, identity);
  EXPECT_NE(a, identity);

  V c = identity;
  // Without a seed the order cannot be predicted, so only the set of elements is checked.
  IListExtensions::Shuffle(c);  // class generator
  std::sort(c.begin(), c.end());
  EXPECT_EQ(c, identity);

  V single{1};
  IListExtensions::Shuffle(single, 5);
  EXPECT_EQ(single, V{1});
}

TEST(IListExtensions, RangeShuffleAndSwapStayInsideTheRange) {
  V list{0, 1, 2, 3, 4, 5, 6, 7};
  // The arguments are a start and a count; a range of one element has nothing to exchange.
  IListExtensions::Shuffle(list, 2, 1);
  EXPECT_EQ(list, (V{0, 1, 2, 3, 4, 5, 6, 7}));
  // Start 2 and count 4 cover positions 2 to 5. Twenty rounds give a stray swap many chances to
  // disturb the neighbours at 0, 1, 6 and 7.
  for (int round = 0; round < 20; ++round) {
    IListExtensions::Shuffle(list, 2, 4);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list[6], 6);
    EXPECT_EQ(list[7], 7);
  }
  // 6 + 3 is 9, one past the eight elements.
  EXPECT_THROW(IListExtensions::Shuffle(list, 6, 3), System::ArgumentOutOfRangeException);
  EXPECT_THROW(IListExtensions::Shuffle(list, -5, 3), System::ArgumentOutOfRangeException);

  V small{1, 2};
  IListExtensions::Swap(small, 2, 2);  // equal positions touch nothing, even outside
  IListExtensions::Swap(small, 0, 1);
  EXPECT_EQ(small, (V{2, 1}));
  // Position 2 is just past the end of a two-element list, and here the positions differ, so the
  // bounds check applies.
  EXPECT_THROW(IListExtensions::Swap(small, 0, 2), System::ArgumentOutOfRangeException);
  std::array<std::string, 2> array{"a", "b"};
  IListExtensions::Swap(array, 1, 0);
  EXPECT_EQ(array[0], "b");
  // std::vector<bool> hands out proxy objects instead of bool references, so Swap has to work
  // without binding a bool&.
  std::vector<bool> flags{true, false};
  IListExtensions::Swap(flags, 0, 1);
  EXPECT_EQ(flags, (std::vector<bool>{false, true}));
  int raw[] = {1, 2, 3};
  // The span is a temporary view; the swap lands in the array beneath it.
  IListExtensions::Swap(std::span<int>(raw), 0, 2);
  EXPECT_EQ(raw[0], 3);
}

TEST(ListExtensions, Popping) {
  V list{10, 20, 30};
  // An index outside the list gives the default and leaves the list untouched, below zero as well
  // as at the size.
  EXPECT_EQ(ListExtensions::PopAt(list, -1, -5), -5);
  EXPECT_EQ(ListExtensions::PopAt(list, 3, -5), -5);
  EXPECT_EQ(list, (V{10, 20, 30}));
  EXPECT_EQ(ListExtensions::PopAt(list, 0, -5), 10);
  EXPECT_EQ(list, (V{20, 30}));

  V empty;
  // With no default given, an empty list yields a value-initialised element: 0 for int, null for a
  // shared pointer.
  EXPECT_EQ(ListExtensions::PopFirst(empty), 0);
  EXPECT_EQ(ListExtensions::PopLast(empty), 0);
  std::vector<std::shared_ptr<int>> pointers;
  EXPECT_EQ(ListExtensions::PopLast(pointers), nullptr);

  V ones{1, 2, 1};
  // The search runs from the back, so the second 1 goes and {1, 2} stays. Popping the even 2 next
  // leaves {1}, which is why the last even search falls back to -1.
  EXPECT_EQ(ListExtensions::PopLast(ones, 1, -1), 1);
  EXPECT_EQ(ones, (V{1, 2}));
  EXPECT_EQ(ListExtensions::PopFirst(ones, 7, -1), -1);
  EXPECT_EQ(ListExtensions::PopFirst(ones, IsEven, -1), 2);
  EXPECT_EQ(ListExtensions::PopLast(ones, IsEven, -1), -1);
  V keyed{4, 5, 4};
  // Taking the first 4 leaves {5, 4}, and taking the 5 leaves {4}.
  EXPECT_EQ(ListExtensions::PopFirst(keyed, Equal, 4, -1), 4);
  EXPECT_EQ(ListExtensions::PopLast(keyed, Equal, 5, -1), 5);
  EXPECT_EQ(keyed, (V{4}));
  EXPECT_EQ(ListExtensions::FirstOrDefault(V{1, 3}, IsEven), 0);
  // The last match is 4, although the list ends in 5.
  EXPECT_EQ(ListExtensions::LastOrDefault(V{2, 4, 5}, IsEven), 4);
  EXPECT_EQ(ListExtensions::LastOrDefault(V{1}, IsEven, 9), 9);
}

TEST(ListExtensions, PopAllTakesMatchesInOrder) {
  V list{1, 2, 3, 4};
  EXPECT_EQ(ListExtensions::PopAll(list, IsEven), (V{2, 4}));
  EXPECT_EQ(list, (V{1, 3}));
  V empty;
  EXPECT_TRUE(ListExtensions::PopAll(empty, IsEven).empty());

  // The leftover 99 shows that the buffer is emptied before the matches are put in.
  V buffer{99};
  V keyed{5, 6, 5};
  ListExtensions::PopAll(keyed, Equal, 5, buffer);
  EXPECT_EQ(buffer, (V{5, 5}));
  EXPECT_EQ(keyed, (V{6}));
  EXPECT_EQ(ListExtensions::PopAll(keyed, Equal, 6), (V{6}));
  EXPECT_TRUE(keyed.empty());
}

TEST(ListExtensions, RemovingAndRotating) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; IsEven and Equal are
    // at namespace scope and need no capture.
    void (*change)(V&);
    V before, after;
  };
  // Each row gives the list before and after one call. Removals from an empty list or without a
  // match change nothing. Forward rotation moves the first element to the end, backward rotation
  // moves the last to the front, so {1, 2, 3} becomes {2, 3, 1} or {3, 1, 2}.
  const Case cases[] = {
      {"Remove", [](V& l) { ListExtensions::Remove(l); }, {1, 2}, {2}},
      {"Remove empty", [](V& l) { ListExtensions::Remove(l); }, {}, {}},
      {"RemoveLast", [](V& l) { ListExtensions::RemoveLast(l); }, {1, 2}, {1}},
      {"RemoveLast empty", [](V& l) { ListExtensions::RemoveLast(l); }, {}, {}},
      {"Remove match", [](V& l) { ListExtensions::Remove(l, IsEven); }, {1, 2, 4}, {1, 4}},
      {"Remove key", [](V& l) { ListExtensions::Remove(l, Equal, 3); }, {3, 1, 3}, {1, 3}},
      {"RemoveLast element", [](V& l) { ListExtensions::RemoveLast(l, 3); }, {3, 1, 3}, {3, 1}},
      {"RemoveLast match", [](V& l) { ListExtensions::RemoveLast(l, IsEven); }, {2, 1, 4}, {2, 1}},
      {"RemoveLast key", [](V& l) { ListExtensions::RemoveLast(l, Equal, 7); }, {2, 1}, {2, 1}},
      {"RemoveAll key", [](V& l) { ListExtensions::RemoveAll(l, Equal, 3); }, {3, 3, 1, 3}, {1}},
      {"RotateForward", [](V& l) { ListExtensions::RotateForward(l); }, {1, 2, 3}, {2, 3, 1}},
      {"RotateBackward", [](V& l) { ListExtensions::RotateBackward(l); }, {1, 2, 3}, {3, 1, 2}},
      {"RotateForward one", [](V& l) { ListExtensions::RotateForward(l); }, {1}, {1}},
      {"RotateBackward empty", [](V& l) { ListExtensions::RotateBackward(l); }, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is const, so the change is applied to a copy.
    V list = c.before;
    c.change(list);
    EXPECT_EQ(list, c.after);
  }
}

TEST(HashSetExtensions, AddRangeCountsNewElements) {
  std::unordered_set<int> set{1};
  // Of 1, 2, 2, 3 the 1 is already present and the second 2 repeats the first, so two elements are
  // new.
  EXPECT_EQ(HashSetExtensions::AddRange(set, V{1, 2, 2, 3}), 2);
  EXPECT_EQ(set.size(), 3u);
  HashSetExtensions::Set(set, V{7});
  EXPECT_EQ(set, (std::unordered_set<int>{7}));
}

TEST(QueueExtensions, DefaultsAndRotation) {
  std::queue<std::string> queue;
  EXPECT_EQ(QueueExtensions::DequeueOrDefault(queue, "none"), "none");
  EXPECT_EQ(QueueExtensions::PeekOrDefault(queue, "none"), "none");
  EXPECT_EQ(QueueExtensions::RotateOrDefault(queue, "none"), "none");
  // On an empty queue plain Rotate throws, where RotateOrDefault just above returned its default.
  EXPECT_THROW(QueueExtensions::Rotate(queue), System::InvalidOperationException);
  QueueExtensions::Set(queue, "x");
  // Rotating a single element returns it and keeps it in the queue, so the size stays 1.
  EXPECT_EQ(QueueExtensions::Rotate(queue), "x");
  EXPECT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front(), "x");
  QueueExtensions::EnqueueRange(queue, std::vector<std::string>{"y", "z"});
  // The front moves to the back and is returned: x, y, z becomes y, z, x.
  EXPECT_EQ(QueueExtensions::Rotate(queue), "x");
  EXPECT_EQ(QueueExtensions::PeekOrDefault(queue, "none"), "y");
  // The old y, z, x is discarded, so dequeuing "a" leaves only "b".
  QueueExtensions::Set(queue, std::vector<std::string>{"a", "b"});
  EXPECT_EQ(QueueExtensions::DequeueOrDefault(queue, "none"), "a");
  EXPECT_EQ(queue.size(), 1u);

  std::queue<const int*> pointers;
  EXPECT_EQ(QueueExtensions::DequeueOrDefault(pointers, nullptr), nullptr);
}

TEST(StackExtensions, Defaults) {
  std::stack<int> stack;
  EXPECT_EQ(StackExtensions::PopOrDefault(stack, -1), -1);
  EXPECT_EQ(StackExtensions::PeekOrDefault(stack, -1), -1);
  EXPECT_EQ(StackExtensions::PeekBottomOrDefault(stack, -1), -1);
  for (const int v : {1, 2, 3}) stack.push(v);
  // The bottom is the element pushed first. std::stack exposes only its top, so the size check
  // below makes sure that reading the bottom left the stack whole.
  EXPECT_EQ(StackExtensions::PeekBottomOrDefault(stack, -1), 1);
  EXPECT_EQ(stack.size(), 3u);
  EXPECT_EQ(StackExtensions::PeekOrDefault(stack, -1), 3);
  EXPECT_EQ(StackExtensions::PopOrDefault(stack, -1), 3);
  EXPECT_EQ(stack.size(), 2u);
}

TEST(LinkedListExtensions, TakenNodesMoveBetweenLists) {
  std::list<int> list{1, 2, 3, 2};
  // A search without a match returns an empty list instead of a default value and takes nothing
  // out.
  EXPECT_TRUE(LinkedListExtensions::PopFirst(list, 9).empty());
  EXPECT_EQ(list.size(), 4u);
  // The address of the first 2 is kept so that the checks below can tell a moved node from a
  // copied one.
  const int* secondAddress = &*std::next(list.begin());
  auto node = LinkedListExtensions::PopFirst(list, 2);
  ASSERT_EQ(node.size(), 1u);
  EXPECT_EQ(&node.front(), secondAddress);  // the node itself, not a copy
  EXPECT_EQ(list, (std::list<int>{1, 3, 2}));
  node.front() = 20;
  std::list<int> other;
  // Splicing relinks the node without copying its element, so the address still matches in the new
  // list.
  other.splice(other.end(), node);
  EXPECT_EQ(&other.front(), secondAddress);

  // From {1, 3, 2} the calls take 2, then 3 from the back, then 1 from the front; the rest run on
  // an empty list.
  EXPECT_EQ(LinkedListExtensions::PopLast(list, 2).front(), 2);
  EXPECT_EQ(LinkedListExtensions::PopLast(list).front(), 3);
  EXPECT_EQ(LinkedListExtensions::PopFirst(list).front(), 1);
  EXPECT_TRUE(LinkedListExtensions::PopFirst(list).empty());
  EXPECT_TRUE(LinkedListExtensions::PopLast(list).empty());
  EXPECT_TRUE(LinkedListExtensions::PopLast(list, 1).empty());
}

TEST(ArrayExtensions, Clear) {
  std::array<std::shared_ptr<int>, 2> refs{std::make_shared<int>(1), std::make_shared<int>(2)};
  // The empty value of a shared pointer is null, so clearing also releases both integers.
  ArrayExtensions::Clear(refs);
  EXPECT_EQ(refs[0], nullptr);
  EXPECT_EQ(refs[1], nullptr);
  int values[3] = {1, 2, 3};
  ArrayExtensions::Clear(values, 7);
  EXPECT_EQ(values[2], 7);
  // An array of size zero is accepted, and there is nothing to write.
  std::array<int, 0> none{};
  ArrayExtensions::Clear(none, 7);
  // The span covers only the first element, so values[0] becomes 0 while values[1] keeps its 7.
  ArrayExtensions::Clear(std::span<int>(values, 1));
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[1], 7);
}

}  // namespace
}  // namespace Fenlow
