/*
 * Checks the grouping of rows at two levels: MstRowGroups alone on plain cells, then a small table
 * that is loaded from text. In the table, KeyOf decides which rows are indexed, IsGrouped drops
 * some of those, GroupIdOf picks the group and GroupLess sorts inside it. The table's state is
 * static, so its test is one sequence of loads in which each replaces the rows of the one before,
 * while a list taken earlier must not change.
 */
#include "tarsk/masterdata/MstRowGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"

namespace Tarsk::Testing {

struct SampleGroupMst final : IGameMst {
  LUMEVA_MST_ROW(SampleGroupMst, "Tarsk.SampleGroupMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, GroupId, _groupId),
                 (std::int32_t, Order, _order),
                 (bool, Flag, _flag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};
LUMEVA_MST_ROW_DEFINE(SampleGroupMst);

// Grouped by group id, sorted by order, rows without the flag left out.
class SampleGroupMstTable final : public GroupedMstTableBase<SampleGroupMstTable, SampleGroupMst, std::uint32_t> {
  LUMEVA_MST_TABLE(SampleGroupMstTable, "Mst/sample_group");
  static std::uint32_t KeyOf(const SampleGroupMst& row) { return row.Id(); }
  static std::uint32_t GroupIdOf(const SampleGroupMst& row) { return row.GroupId(); }
  // Must stay a strict comparison, since std::stable_sort requires one; with <= equal orders would
  // break its contract.
  static bool GroupLess(const SampleGroupMst& a, const SampleGroupMst& b) { return a.Order() < b.Order(); }
  static bool IsGrouped(const SampleGroupMst& row) { return row.Flag(); }

  static MstList Group(std::uint32_t id) { return GetGroup(id); }
  // Copies the keys, because the view is valid only until the next load.
  static std::vector<std::uint32_t> Keys() {
    auto keys = GroupKeys();
    return std::vector<std::uint32_t>(keys.begin(), keys.end());
  }
};

}  // namespace Tarsk::Testing

LUMEVA_MST_TABLE_DEFINE(Tarsk::Testing::SampleGroupMstTable);

namespace Tarsk::Testing {
namespace {

using MstTesting::Ids;
using MstTesting::WriteAndLoad;

struct Cell {
  std::string key;
  int order;
};

TEST(MstRowGroupsTest, KeysInFirstSeenOrderGroupsInGivenOrStableSortedOrder) {
  std::vector<MstPtr<Cell>> rows;
  // The cells of "b" are rows 0, 2, 3 and 5 with the orders 3, 1, 3, 2. Sorted, that gives rows 2,
  // 5, 0, 3, with row 0 still ahead of row 3.
  for (const Cell& cell : {Cell{"b", 3}, Cell{"a", 1}, Cell{"b", 1}, Cell{"b", 3}, Cell{"c", 0}, Cell{"b", 2}})
    rows.push_back(std::make_shared<const Cell>(cell));
  auto keyOf = [](const Cell& cell) { return cell.key; };

  MstRowGroups<Cell, std::string> groups;
  groups.Rebuild(rows, keyOf);
  EXPECT_EQ(std::vector<std::string>(groups.Keys().begin(), groups.Keys().end()), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*groups.Get("b"), (std::vector<MstPtr<Cell>>{rows[0], rows[2], rows[3], rows[5]}));

  auto held = groups.Get("b");
  groups.Rebuild(rows, keyOf, [](const Cell& x, const Cell& y) { return x.order < y.order; });
  EXPECT_EQ(*groups.Get("b"), (std::vector<MstPtr<Cell>>{rows[2], rows[5], rows[0], rows[3]}));  // equal orders keep theirs
  // Rebuild fills new vectors, so the shared pointer held here keeps the old one alive.
  EXPECT_EQ(*held, (std::vector<MstPtr<Cell>>{rows[0], rows[2], rows[3], rows[5]}));              // a held list is unchanged

  EXPECT_TRUE(groups.Get("z")->empty());
  // Compares the pointers, not the contents.
  EXPECT_EQ(groups.Get("z"), groups.Get("y"));  // one shared empty list
  groups.Clear();
  EXPECT_TRUE(groups.Get("b")->empty());
  EXPECT_TRUE(groups.Keys().empty());
}

class GroupedMstTableTest : public ::Testing::EngineTest {};

TEST_F(GroupedMstTableTest, RegroupsIndexedRowsOnEveryLoadAndEmptiesWithTheIndex) {
  EXPECT_TRUE(SampleGroupMstTable::Group(1)->empty());
  // Group 7 receives the rows 1, 3 and 5 with the orders 2, 1, 1, which sort to 3, 5, 1. Key 7
  // comes before 5 because its row is read first.
  ASSERT_TRUE(WriteAndLoad<SampleGroupMstTable>(
      "id,group_id,order,flag\n"
      "1,7,2,True\n"
      "2,5,1,True\n"
      "3,7,1,True\n"
      "4,7,1,False\n"   // left out by IsGrouped
      "3,5,0,True\n"    // a duplicate key: not indexed, not grouped
      "5,7,1,True\n"));
  EXPECT_EQ(SampleGroupMstTable::Keys(), (std::vector<std::uint32_t>{7, 5}));
  EXPECT_EQ(Ids(SampleGroupMstTable::Group(7)), (std::vector<std::uint32_t>{3, 5, 1}));
  EXPECT_EQ(Ids(SampleGroupMstTable::Group(5)), (std::vector<std::uint32_t>{2}));
  // A group shares the row objects of the table and does not copy them.
  EXPECT_EQ(SampleGroupMstTable::Group(7)->front(), SampleGroupMstTable::Get(3));

  auto held = SampleGroupMstTable::Group(7);
  ASSERT_TRUE(WriteAndLoad<SampleGroupMstTable>("id,group_id,order,flag\n9,5,0,True\n"));
  EXPECT_TRUE(SampleGroupMstTable::Group(7)->empty());
  EXPECT_EQ(Ids(SampleGroupMstTable::Group(5)), (std::vector<std::uint32_t>{9}));
  EXPECT_EQ(Ids(held), (std::vector<std::uint32_t>{3, 5, 1}));

  // Nothing is parsed here, so no regrouping runs; the groups empty only because ClearHashTable
  // clears them with the index.
  SampleGroupMstTable::LoadFromAsset(nullptr);
  EXPECT_TRUE(SampleGroupMstTable::Group(5)->empty());
  EXPECT_TRUE(SampleGroupMstTable::Keys().empty());
}

}  // namespace
}  // namespace Tarsk::Testing
