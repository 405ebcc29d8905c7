/*
 * Checks three containers: ListBuffer, which moves elements between a free and a used list, Pool,
 * which reuses the element that waited longest, and BitSet, a set of non-negative indexes kept in
 * words. The buffer and pool tests number the elements as their factories make them, so the
 * expected lists show both the order of reuse and whether a new element was made. The BitSet tests
 * concentrate on word boundaries and on how sets of different lengths compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fenlow/collections/BitSet.h"
#include "fenlow/collections/ListBuffer.h"
#include "fenlow/collections/Pool.h"
#include "system/Exceptions.h"

namespace Fenlow::Collections {
namespace {

struct Record {
  int id = 0;
};
using RecordPtr = std::shared_ptr<Record>;

TEST(ListBuffer, HandsOutPreMadeElementsLastFirstThenGrowsOrStops) {
  for (const bool fixes : {false, true}) {
    SCOPED_TRACE(fixes);
    ListBuffer<RecordPtr> buffer;
    int made = 0;
    // The factory numbers the records 0 to 3 as they are made. Alloc takes from the end of the
    // free list, so they come out as 3, 2, 1, 0.
    buffer.CreateBuffer(4, fixes, System::Func<RecordPtr>([&made] { return std::make_shared<Record>(Record{made++}); }));
    EXPECT_EQ(buffer.FreeCount(), 4);
    std::vector<int> order;
    // -2 is never an expected result, so each check proves that Alloc wrote the index.
    int index = -2;
    for (int i = 0; i < 4; ++i) {
      order.push_back(buffer.Alloc(index)->id);
      EXPECT_EQ(index, i);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
    // The free list is empty now. A fixed buffer gives null and index -1, while a growing one
    // calls the factory again, giving id 4 at used position 4.
    RecordPtr fifth = buffer.Alloc(index);
    if (fixes) {
      EXPECT_EQ(fifth, nullptr);
      EXPECT_EQ(index, -1);
      EXPECT_EQ(buffer.UsedCount(), 4);
    } else {
      ASSERT_NE(fifth, nullptr);
      EXPECT_EQ(fifth->id, 4);
      EXPECT_EQ(index, 4);
    }
  }
}

TEST(ListBuffer, IndexFactoryIsGivenPositionsAndUsedCount) {
  ListBuffer<int> buffer;
  buffer.CreateBuffer(3, false, System::Func<int, int>([](int i) { return 100 + i; }));
  std::vector<int> free(buffer.FreeList().begin(), buffer.FreeList().end());
  EXPECT_EQ(free, (std::vector<int>{100, 101, 102}));
  // Uses up the three prepared elements so that the next Alloc has to grow.
  for (int i = 0; i < 3; ++i) buffer.Alloc();
  EXPECT_EQ(buffer.Alloc(), 103);  // growth passes UsedCount() == 3
}

TEST(ListBuffer, FreeAtKeepsUsedOrderAndIsReusedFirst) {
  ListBuffer<RecordPtr> buffer;
  buffer.CreateBuffer(0, false);
  auto a = buffer.Alloc();
  auto b = buffer.Alloc();
  auto c = buffer.Alloc();
  // Frees `b`. The elements behind it slide down instead of being swapped in, so `c` moves from
  // position 2 to 1.
  buffer.FreeAt(1);
  EXPECT_EQ(buffer.UsedList()[0], a);
  EXPECT_EQ(buffer[1], c);
  // Positions outside the used list are ignored here, whereas the indexer below throws for them.
  buffer.FreeAt(5);
  buffer.FreeAt(-1);
  EXPECT_EQ(buffer.UsedCount(), 2);
  // The element freed last is handed out first. This brings the used count back to 3, so index 3
  // is just past the end.
  EXPECT_EQ(buffer.Alloc(), b);
  EXPECT_THROW(static_cast<void>(buffer[3]), System::ArgumentOutOfRangeException);
}

TEST(ListBuffer, FreeByElementAndPredicate) {
  ListBuffer<int> buffer;
  buffer.CreateBuffer(0, false, System::Func<int, int>([](int i) { return i % 3; }));
  for (int i = 0; i < 6; ++i) buffer.Alloc();  // used: 0 1 2 0 1 2
  auto used = [&buffer] { return std::vector<int>(buffer.UsedList().begin(), buffer.UsedList().end()); };
  auto freed = [&buffer] { return std::vector<int>(buffer.FreeList().begin(), buffer.FreeList().end()); };

  // Searches from the back: of the 1s at positions 1 and 4, the one at 4 goes.
  buffer.FreeLast(1);
  EXPECT_EQ(used(), (std::vector<int>{0, 1, 2, 0, 2}));
  buffer.FreeFirst([](int v) { return v == 2; });
  EXPECT_EQ(used(), (std::vector<int>{0, 1, 0, 2}));
  buffer.FreeFirst(7);  // absent: nothing
  EXPECT_EQ(used(), (std::vector<int>{0, 1, 0, 2}));

  int asked = 0;
  buffer.FreeAll([&asked](int v) {
    ++asked;
    return v == 0;
  });
  // Four elements are in use but the predicate is called eight times, so it must not rely on being
  // called once per element.
  EXPECT_EQ(asked, 8);
  EXPECT_EQ(used(), (std::vector<int>{1, 2}));
  // Freed elements are appended in the order they were released: 1 and 2 from the single frees,
  // then both zeros.
  EXPECT_EQ(freed(), (std::vector<int>{1, 2, 0, 0}));

  buffer.FreeAll();
  EXPECT_EQ(buffer.UsedCount(), 0);
  EXPECT_EQ(freed(), (std::vector<int>{1, 2, 0, 0, 1, 2}));
}

TEST(ListBuffer, CreateBufferStartsOverAndRefusesNegativeCapacity) {
  ListBuffer<RecordPtr> buffer;
  buffer.CreateBuffer(2, true);
  auto first = buffer.Alloc();
  ASSERT_NE(first, nullptr);  // default-made shared element
  EXPECT_THROW(buffer.CreateBuffer(-1, false), System::ArgumentOutOfRangeException);
  // The refused call must leave the existing buffer untouched, so the element in use is still
  // counted.
  EXPECT_EQ(buffer.UsedCount(), 1);
  buffer.CreateBuffer(1, false);
  EXPECT_EQ(buffer.UsedCount(), 0);
  EXPECT_EQ(buffer.FreeCount(), 1);
  // `first` is still held here, so its address can't be reused and the comparison really tells a
  // new element from the old one.
  EXPECT_NE(buffer.Alloc(), first);
}

TEST(Pool, SpawnIsFirstInFirstOutAndDespawnChecksMembership) {
  int made = 0;
  Pool<RecordPtr> pool(System::Func<RecordPtr>([&made] { return std::make_shared<Record>(Record{++made}); }));
  auto x = pool.Spawn();
  auto y = pool.Spawn();
  ASSERT_NE(x, y);
  // Membership goes by pointer, so a different record is never taken for an active one.
  pool.Despawn(std::make_shared<Record>());  // never spawned: ignored
  pool.Despawn(x);
  pool.Despawn(y);
  // Putting `x` back twice would let two later Spawn calls hand out the same element.
  pool.Despawn(x);  // no longer active: ignored
  EXPECT_EQ(pool.Spawn(), x);
  EXPECT_EQ(pool.Spawn(), y);
  // The second pair of spawns came from the free list, so the factory ran only twice.
  EXPECT_EQ(made, 2);

  int active = 0;
  // The set's order is unspecified, so only the running position is checked, not which element
  // comes with it.
  pool.ForEachUsed([&active](const RecordPtr&, int position) { EXPECT_EQ(position, active++); });
  EXPECT_EQ(active, 2);
  pool.DespawnAll();
  int free = 0;
  pool.ForEachFree([&free](const RecordPtr&) { ++free; });
  EXPECT_EQ(free, 2);
}

TEST(Pool, WithoutSpawnFunctionGivesNullWhenEmpty) {
  Pool<RecordPtr> empty;
  EXPECT_EQ(empty.Spawn(), nullptr);
  // A spawn function that returns null counts as having nothing to give: Spawn returns null.
  Pool<RecordPtr> nullSpawn(System::Func<RecordPtr>([] { return RecordPtr{}; }));
  EXPECT_EQ(nullSpawn.Spawn(), nullptr);

  auto a = std::make_shared<Record>(Record{1});
  auto b = std::make_shared<Record>(Record{2});
  Pool<RecordPtr> filled(std::vector<RecordPtr>{a, b});
  std::vector<int> positions;
  // Packs id and position into one number: id 1 at position 0 gives 10, id 2 at position 1 gives
  // 21.
  filled.ForEachFree([&positions](const RecordPtr& r, int position) { positions.push_back(r->id * 10 + position); });
  EXPECT_EQ(positions, (std::vector<int>{10, 21}));
  EXPECT_EQ(filled.Spawn(), a);
  EXPECT_EQ(filled.Spawn(), b);
  EXPECT_EQ(filled.Spawn(), nullptr);
}

TEST(BitSet, AddAndContains) {
  BitSet set;
  EXPECT_TRUE(set.Add(5));
  EXPECT_FALSE(set.Add(5));
  EXPECT_FALSE(set.Add(-1));
  // These indexes lie at the edges of 32-bit words: 31 and 32 sit on either side of the first
  // boundary, and 63 and 95 are the top bits of the second and third words.
  for (const int index : {0, 31, 32, 63, 95}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(set.Contains(index));
    EXPECT_TRUE(set.Add(index));
    EXPECT_TRUE(set.Contains(index));
  }
  EXPECT_FALSE(set.Contains(-1));
  EXPECT_FALSE(set.Contains(1000));
  // Set replaces the whole content, so 5 is gone afterwards; the list form below does the same and
  // skips negative entries.
  set.Set(7);
  EXPECT_TRUE(set.Contains(7));
  EXPECT_FALSE(set.Contains(5));
  set.Set(std::vector<int>{1, -3, 40});
  EXPECT_TRUE(set.Contains(1));
  EXPECT_TRUE(set.Contains(40));
  EXPECT_FALSE(set.Contains(7));
}

TEST(BitSet, SetRelations) {
  const BitSet empty;
  const BitSet small{1, 40};
  const BitSet large{1, 2, 40, 95};
  const BitSet smallAndMore{1, 40, 95};  // the words of small, then a word beyond them
  struct Case {
    const char* name;
    // The cases hold references, so the sets above must outlive the table.
    const BitSet& self;
    const BitSet& other;
    bool all, any, only;
  };
  // An empty `other` is contained in any set but shares nothing with it. ContainsOnly looks just
  // at the words `self` has: small differs from large in word 0 because of index 2, yet matches
  // smallAndMore, whose 95 lies in a third word that small lacks.
  const Case cases[] = {
      {"empty/empty", empty, empty, true, false, true},
      {"empty/small", empty, small, false, false, true},
      {"small/empty", small, empty, true, false, false},
      {"small/large", small, large, false, true, false},
      {"large/small", large, small, true, true, false},
      {"small/small", small, small, true, true, true},
      {"small/same words and more", small, smallAndMore, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.self.ContainsAll(c.other), c.all);
    EXPECT_EQ(c.self.ContainsAny(c.other), c.any);
    EXPECT_EQ(c.self.ContainsOnly(c.other), c.only);
  }
  // Only compares words: a subset whose first word differs is not "only".
  EXPECT_FALSE(BitSet({1}).ContainsOnly({1, 2}));
  EXPECT_FALSE(BitSet({1, 3}).ContainsOnly({1, 2}));
  EXPECT_TRUE(BitSet({1, 2}).ContainsOnly({2, 1}));
  EXPECT_TRUE(BitSet({31}).ContainsOnly({31, 32}));  // the top bit of word 0; 32 is past this set's words
  EXPECT_TRUE(large.ContainsAny({-1, 95}));
  // -1 is ignored and 96 falls in a fourth word, past the three that `large` needs for 95.
  EXPECT_FALSE(large.ContainsAny({-1, 96}));
  EXPECT_TRUE(large.ContainsAll(std::vector<int>{2, 95}));
  // The extra 3 falls in word 0, which `small` has, so it counts as a difference; the order of the
  // list does not.
  EXPECT_FALSE(small.ContainsOnly(std::vector<int>{40, 1, 3}));
  EXPECT_TRUE(small.ContainsOnly(std::vector<int>{40, 1}));
}

}  // namespace
}  // namespace Fenlow::Collections
