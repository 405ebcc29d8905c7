/*
 * Checks the album tables by writing small CSV tables, loading them and comparing the ids that the
 * lookups return. Series and unit selections live in state shared by the whole process, so their
 * fixtures derive from EngineTest and expect to start with empty selections and no card source.
 * The expected lists are in exact order, because file order, stable sorting and the first of
 * repeated keys are all part of what is tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMemberTagMMstTable.h"

namespace Tarsk {
namespace {

using Lumeva::Scripts::Album::AlbumConst::CardType;
using MstTesting::WriteAndLoad;

// A template, so that the vector and the linked list of one selection go through the same
// comparison.
template <class Rows>
std::vector<std::uint32_t> SeriesIds(const Rows& rows) {
  std::vector<std::uint32_t> ids;
  for (const auto& row : rows) ids.push_back(row->AlbumSeriesId());
  return ids;
}

template <class Rows>
std::vector<std::uint32_t> UnitIds(const Rows& rows) {
  std::vector<std::uint32_t> ids;
  for (const auto& row : rows) ids.push_back(row->UnitId());
  return ids;
}

using Ids = std::vector<std::uint32_t>;

class AlbumSeriesTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Group 1 tab 99: 10 (order 5), 11 (2); common tab 99: 20 (1), 21 (3); group 1 tab 1:
    // 12 and 13 share order 4; group 2 tab 99: 30; a closed series 14 in group 1 tab 1.
    ASSERT_TRUE(WriteAndLoad<AlbumSeriesMMstTable>(
        "album_series_id,album_group_id,album_tab_id,order_num,master_release_label_id\n"
        "10,1,99,5,1\n"
        "20,99,99,1,1\n"
        "13,1,1,4,1\n"
        "11,1,99,2,1\n"
        "21,99,99,3,1\n"
        "30,2,99,1,1\n"
        "12,1,1,4,1\n"
        "14,1,1,1,3\n"
        "22,99,1,0,1\n"));
  }
};

// Tab 99 of group 1 shows both rules: 11 (order 2) comes before 10 (order 5), then the common 20
// and 21 follow although 20 has order 1. Series 22, in the common group's tab 1, must appear in no
// result, since the common group is added for tab 99 only.
TEST_F(AlbumSeriesTest, SelectsAGroupAndTabInDisplayOrder) {
  struct Case {
    BAND_CATEGORY category;
    std::uint32_t tab;
    Ids expected;
  };
  const Case cases[] = {
      {BAND_CATEGORY::TRUV, 99, {11, 10, 20, 21}},  // common series follow whatever their order
      {BAND_CATEGORY::TRUV, 1, {14, 13, 12}},       // equal orders keep file order; labels ignored
      {BAND_CATEGORY::PLOMRE, 99, {30}},
      {BAND_CATEGORY::PLOMRE, 1, {}},
      {BAND_CATEGORY::ULVENA, 99, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.category) << "/" << c.tab);
    AlbumSeriesMMstTable::UpdateSortItems(c.category, c.tab);
    EXPECT_EQ(SeriesIds(*AlbumSeriesMMstTable::SortedItems()), c.expected);
    EXPECT_EQ(SeriesIds(*AlbumSeriesMMstTable::LinkedSortedItems()), c.expected);
  }
}

// Lists taken before an update must not change under their holder. The opening checks also need
// the selection to be empty at the start of the test, whatever an earlier test selected.
TEST_F(AlbumSeriesTest, EarlierSelectionsKeepTheirContent) {
  EXPECT_TRUE(AlbumSeriesMMstTable::SortedItems()->empty());
  EXPECT_TRUE(AlbumSeriesMMstTable::LinkedSortedItems()->empty());
  AlbumSeriesMMstTable::UpdateSortItems(BAND_CATEGORY::PLOMRE, 99);
  auto kept = AlbumSeriesMMstTable::SortedItems();
  auto keptLinked = AlbumSeriesMMstTable::LinkedSortedItems();
  AlbumSeriesMMstTable::UpdateSortItems(BAND_CATEGORY::TRUV, 1);
  EXPECT_EQ(SeriesIds(*kept), (Ids{30}));
  EXPECT_EQ(SeriesIds(*keptLinked), (Ids{30}));
  // A reload leaves the selection alone.
  ASSERT_TRUE(WriteAndLoad<AlbumSeriesMMstTable>("album_series_id,album_group_id,album_tab_id\n1,1,1\n"));
  // Still the series picked from the old table, not series 1 of the new one; the kept row pointers
  // also stay readable after the reload.
  EXPECT_EQ(SeriesIds(*AlbumSeriesMMstTable::SortedItems()), (Ids{14, 13, 12}));
}

class AlbumUnitTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // File order differs from id order, so a selection sorted by id would fail. Unit 7 belongs to
    // series 2, and unit 0 is there to try the rule that id 0 is not held.
    ASSERT_TRUE(WriteAndLoad<AlbumUnitMMstTable>(
        "unit_id,album_series_id\n"
        "3,1\n"
        "1,1\n"
        "7,2\n"
        "2,1\n"
        "0,1\n"
        "5,1\n"));
  }
};

TEST_F(AlbumUnitTest, TargetsAndOwnedUnitsOfASeries) {
  // Held: 1 and 2 (2 evolved) and 7; unit 0 is asked for nothing.
  auto asked = std::make_shared<std::set<std::uint32_t>>();
  // The set is captured as a shared pointer, so the stored source stays valid even if it outlives
  // this function's locals.
  AlbumUnitMMstTable::SetHadCardSource(
      AlbumUnitMMstTable::HadCardSource([asked](std::uint32_t unitId, CardType type) {
        asked->insert(unitId);
        if (unitId == 2 || unitId == 7) return true;
        return unitId == 1 && type == CardType::NORMAL;
      }));
  AlbumUnitMMstTable::UpdateTargetItems(1);
  // Unit 0 stays among the targets, since only the ownership test leaves it out. Unit 7 is held in
  // both forms but missing from all three lists, because its series is 2.
  EXPECT_EQ(UnitIds(*AlbumUnitMMstTable::TargetItems()), (Ids{3, 1, 2, 0, 5}));
  EXPECT_EQ(UnitIds(*AlbumUnitMMstTable::LinkedHadItemsNormal()), (Ids{1, 2}));
  EXPECT_EQ(UnitIds(*AlbumUnitMMstTable::LinkedHadItemsRankUp()), (Ids{2}));
  // Id 0 is refused before the source is called, not merely answered with false.
  EXPECT_EQ(asked->count(0), 0u);

  auto kept = AlbumUnitMMstTable::TargetItems();
  // No unit has series 9, so the update has to replace all three lists with empty ones rather than
  // leave the old results standing.
  AlbumUnitMMstTable::UpdateTargetItems(9);
  EXPECT_TRUE(AlbumUnitMMstTable::TargetItems()->empty());
  EXPECT_TRUE(AlbumUnitMMstTable::LinkedHadItemsNormal()->empty());
  EXPECT_TRUE(AlbumUnitMMstTable::LinkedHadItemsRankUp()->empty());
  EXPECT_EQ(kept->size(), 5u);
}

// No source is set here, so this also relies on the one from another test having been dropped.
TEST_F(AlbumUnitTest, WithoutAlbumRecordsNothingIsOwned) {
  AlbumUnitMMstTable::UpdateTargetItems(1);
  EXPECT_EQ(AlbumUnitMMstTable::TargetItems()->size(), 5u);
  EXPECT_TRUE(AlbumUnitMMstTable::LinkedHadItemsNormal()->empty());
  EXPECT_TRUE(AlbumUnitMMstTable::LinkedHadItemsRankUp()->empty());
}

TEST_F(AlbumUnitTest, PairCards) {
  // Pair 7: units 1 and 2 in normal form; pair 8 has one entry; pair 9 three entries;
  // pair 0 two entries (units 5 and 7).
  ASSERT_TRUE(WriteAndLoad<AlbumUnitPairMMstTable>(
      "unit_pair_id,pair,unit_id,position,rank\n"
      "1,7,2,1,1\n"
      "2,7,1,0,1\n"
      "3,8,3,0,2\n"
      "4,9,5,0,2\n"
      "5,9,7,1,2\n"
      "6,9,2,0,2\n"
      "7,0,5,0,1\n"
      "8,0,7,1,1\n"));
  // Gives an empty list for a missing pair as well, which is why the cases check has_value
  // separately.
  const auto pairIds = [](const std::optional<std::vector<MstPtr<AlbumUnitPairMMst>>>& pair) {
    std::vector<std::uint32_t> ids;
    if (pair)
      for (const auto& entry : *pair) ids.push_back(entry->UnitPairId());
    return ids;
  };
  struct Case {
    std::uint32_t unit;
    CardType type;
    bool found;
    Ids entries;
  };
  const Case cases[] = {
      {1, CardType::NORMAL, true, {1, 2}},   // file order, not position order
      {2, CardType::NORMAL, true, {1, 2}},
      {3, CardType::RANKMAX, false, {}},     // a pair of one
      {5, CardType::RANKMAX, false, {}},     // a pair of three
      {1, CardType::RANKMAX, true, {7, 8}},  // no entry: pair number 0, which two entries carry
      {5, CardType::NORMAL, true, {7, 8}},
  };
  // For unit 1 in RANKMAX no entry matches both unit and rank, so the pair number stays at its
  // starting 0 and entries 7 and 8 are returned, though neither belongs to unit 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << "/" << static_cast<int>(c.type));
    auto pair = AlbumUnitMMstTable::Get(c.unit)->GetPairCardList(c.type);
    EXPECT_EQ(pair.has_value(), c.found);
    EXPECT_EQ(pairIds(pair), c.entries);
  }
}

// The first checks run before any party entries are loaded, so unit 1 has no card yet; the empty
// list is true both before and after the load.
TEST_F(AlbumUnitTest, PartyCards) {
  auto unit = [](std::uint32_t id) { return AlbumUnitMMstTable::Get(id); };
  std::vector<MstPtr<AlbumUnitMMst>> none;
  EXPECT_FALSE(AlbumUnitMMstTable::IsPartyCard(std::vector{unit(1)}));
  EXPECT_EQ(unit(1)->GetPartyCard(), nullptr);
  EXPECT_TRUE(AlbumUnitMMstTable::IsPartyCard(none));

  ASSERT_TRUE(WriteAndLoad<AlbumMultiUnitMMstTable>(
      "multi_unit_id,unit_id,multi_card_name\n"
      "4,1,first\n"
      "4,1,repeated\n"
      "5,2,second\n"
      "6,1,third\n"));
  // Four rows give three entries, as the repeated key (4,1) is dropped.
  EXPECT_EQ(AlbumMultiUnitMMstTable::Count(), 3);
  // Unit 1 is also in card 6, but the entry of card 4 comes earlier in the file.
  EXPECT_EQ(unit(1)->GetPartyCard()->MultiCardName(), "first");
  EXPECT_EQ(unit(2)->GetPartyCard()->MultiUnitId(), 5u);
  EXPECT_EQ(unit(3)->GetPartyCard(), nullptr);
  EXPECT_TRUE(AlbumUnitMMstTable::IsPartyCard(std::vector{unit(1), unit(2)}));  // different party cards
  // Unit 3 stands between two members, so a check of only the first or last unit would wrongly
  // pass.
  EXPECT_FALSE(AlbumUnitMMstTable::IsPartyCard(std::vector{unit(1), unit(3), unit(2)}));
  EXPECT_TRUE(AlbumUnitMMstTable::IsPartyCard(none));
}

TEST(AlbumCardMstTest, SignedOnlyWithBothSignedNames) {
  struct Case {
    const char* asset;
    const char* thumbnail;
    bool signedCard;
  };
  const Case cases[] = {
      {"a_s", "t_s", true},
      {"a_s", "", false},
      {"", "t_s", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asset << "/" << c.thumbnail);
    // The constructor takes its values in the field order of the row, so c.thumbnail lands in the
    // fifth field, the signed thumbnail, and c.asset in the seventh, the signed asset.
    EXPECT_EQ(AlbumCardMMst(1, -40, 25, "t", c.thumbnail, "a", c.asset, 2, 1).IsExistSigned(), c.signedCard);
  }
}

class AlbumCardTest : public ::Testing::EngineTest {};

// Both rows have key 101 and only the second has signed names. The unsigned result with offsets
// -40 and 25 shows that empty cells load as empty strings and that the first row wins.
TEST_F(AlbumCardTest, EmptySignedCellsAreNotSigned) {
  ASSERT_TRUE(WriteAndLoad<AlbumCardMMstTable>(
      "card_id,navi_move_x,navi_move_y,thumbnail_name,signed_thumbnail_name,asset_name,signed_asset_name,"
      "is_bg_active,master_release_label_id\n"
      "101,-40,25,t,,a,,2,1\n"
      "101,0,0,t,t_s,a,a_s,0,1\n"));
  auto card = AlbumCardMMstTable::Get(101);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->IsExistSigned());
  EXPECT_EQ(card->NaviMoveX(), -40);
  EXPECT_EQ(card->NaviMoveY(), 25);
  EXPECT_EQ(AlbumCardMMstTable::Count(), 1);
}

TEST_F(AlbumCardTest, MemberTagLinksAreKeyedByMemberThenTag) {
  ASSERT_TRUE(WriteAndLoad<AlbumUnitTypeMemberTagMMstTable>(
      "unit_type_id,member_tag_id,master_release_label_id\n"
      "1,1,1\n"
      "7,3,1\n"
      "7,3,2\n"));
  EXPECT_EQ(AlbumUnitTypeMemberTagMMstTable::Count(), 2);
  // Indexes start at 0, so the second distinct key is at 1. The third row repeats (7,3) and is
  // dropped, which leaves label 1 in place.
  EXPECT_EQ(AlbumUnitTypeMemberTagMMstTable::GetIndex(7, 3), 1);
  EXPECT_EQ(AlbumUnitTypeMemberTagMMstTable::Get(7, 3)->MasterReleaseLabelId(), 1u);
  // The ids swapped must find nothing, which fixes the order of the key parts.
  EXPECT_EQ(AlbumUnitTypeMemberTagMMstTable::Get(3, 7), nullptr);
}

}  // namespace
}  // namespace Tarsk
