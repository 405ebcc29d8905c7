/*
 * Runs the same typed tests on the card level and the skill level table, whose list methods have
 * different names. The tests load CSV rows, ask Curve for one curve id and compare the levels and
 * experience in order, before and after loading again.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

// The levels and experience of a curve's rows, in the order given.
template <class Rows>
std::vector<std::pair<std::int32_t, std::int32_t>> Steps(const Rows& rows) {
  std::vector<std::pair<std::int32_t, std::int32_t>> steps;
  for (const auto& row : rows) steps.emplace_back(row->Level(), row->Exp());
  return steps;
}

using Steps_t = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Curves 1 and 2 interleaved, curve 1 listing levels 1, 3, 2; (1, 3) repeated later.
constexpr std::string_view kCurves =
    "id,level,exp\n"
    "1,1,0\n"
    "2,1,0\n"
    "1,3,300\n"
    "2,2,50\n"
    "1,2,100\n"
    "1,3,999\n";

// Both tables group alike; the test runs on each.
template <class Table>
class CurveTest : public ::Testing::EngineTest {
 protected:
  // Only the branch for the table at hand is compiled, which is needed because neither table has
  // the other's method.
  static auto Curve(std::uint32_t id) {
    if constexpr (std::is_same_v<Table, CardLevelMstTable>) {
      return Table::GetCardLevelList(id);
    } else {
      return Table::GetCardSkillLevelList(id);
    }
  }
};

using CurveTables = ::testing::Types<CardLevelMstTable, CardSkillLevelMstTable>;
TYPED_TEST_SUITE(CurveTest, CurveTables);

TYPED_TEST(CurveTest, GroupsIndexedRowsByCurveInFileOrder) {
  EXPECT_TRUE(this->Curve(1).empty());
  ASSERT_TRUE(WriteAndLoad<TypeParam>(kCurves));
  // Level 3 stays ahead of 2 because the rows are not sorted, and the repeated (1, 3) with 999 is
  // left out because its key is already taken.
  EXPECT_EQ(Steps(this->Curve(1)), (Steps_t{{1, 0}, {3, 300}, {2, 100}}));
  EXPECT_EQ(Steps(this->Curve(2)), (Steps_t{{1, 0}, {2, 50}}));
  EXPECT_TRUE(this->Curve(3).empty());
  EXPECT_EQ(TypeParam::Get(1, 3)->Exp(), 300);
  // The list holds the same row objects that Get returns, not copies.
  EXPECT_EQ(this->Curve(1)[1], TypeParam::Get(1, 3));
}

TYPED_TEST(CurveTest, EveryQueryIsANewArray) {
  ASSERT_TRUE(WriteAndLoad<TypeParam>(kCurves));
  auto first = this->Curve(1);
  first.clear();
  auto second = this->Curve(1);
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(this->Curve(1), second);
}

TYPED_TEST(CurveTest, ReloadRebuildsTheGrouping) {
  ASSERT_TRUE(WriteAndLoad<TypeParam>(kCurves));
  // Curve 1 is missing from this file and curve 5 is new, so leftovers of the old groups would
  // show.
  ASSERT_TRUE(WriteAndLoad<TypeParam>("id,level,exp\n2,1,0\n5,1,0\n5,2,10\n"));
  EXPECT_TRUE(this->Curve(1).empty());
  EXPECT_EQ(Steps(this->Curve(2)), (Steps_t{{1, 0}}));
  EXPECT_EQ(Steps(this->Curve(5)), (Steps_t{{1, 0}, {2, 10}}));
}

TYPED_TEST(CurveTest, LoadingNoFileLeavesNoCurve) {
  ASSERT_TRUE(WriteAndLoad<TypeParam>(kCurves));
  // A null asset empties the table, and the groups must go with the rows.
  TypeParam::LoadFromAsset(nullptr);
  EXPECT_EQ(TypeParam::Count(), 0);
  EXPECT_TRUE(this->Curve(1).empty());
}

}  // namespace
}  // namespace Tarsk
