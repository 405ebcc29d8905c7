// The reward-set lookups of the paid-shop and coin-shop reward tables, the dates the item
// and exchange offer rows derive, and the offer and exchange names of the cards' acquisition
// texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/ShopTables.h"

namespace Tarsk {
namespace {

// The traits a typed test needs from one reward table: the CSV header, a row builder and the set
// lookup. ShopRewards offers the same names for the other table, so each test body runs unchanged
// on both.
struct BillingRewards {
  using Table = BillingProductRewardMstTable;
  static constexpr const char* Header = "id,number,type,give_type,value,level,amount,master_release_label_id\n";
  // The amount is the value that tells rows apart in the tests. Row(3, 2, 20) gives
  // "3,2,GEM,DIRECT,0,0,20,1", in the column order of Header.
  static std::string Row(int id, int number, int amount) {
    return std::to_string(id) + "," + std::to_string(number) + ",GEM,DIRECT,0,0," + std::to_string(amount) + ",1\n";
  }
  static Table::RewardList Set(std::uint32_t id) { return Table::GetBillingProductRewardMstList(id); }
};

struct ShopRewards {
  using Table = ShopRewardMstTable;
  static constexpr const char* Header = "id,number,type,give_type,value,is_bonus,level,amount,master_release_label_id\n";
  // This table has an is_bonus column, so one more 0 stands between value and level. Row(3, 2, 20)
  // gives "3,2,ITEM,DIRECT,1,0,0,20,1".
  static std::string Row(int id, int number, int amount) {
    return std::to_string(id) + "," + std::to_string(number) + ",ITEM,DIRECT,1,0,0," + std::to_string(amount) + ",1\n";
  }
  static Table::RewardList Set(std::uint32_t id) { return Table::GetShopRewardMstList(id); }
};

// T is one of the traits structs, not the table itself; TYPED_TEST runs each test below once per
// entry of RewardTables.
template <class T>
class RewardSetTest : public ::Testing::EngineTest {
 protected:
  // Each call replaces the table's former content, so a test has to pass all rows it needs in one
  // string.
  static bool Load(const std::string& rows) { return MstTesting::WriteAndLoad<typename T::Table>(T::Header + rows); }
  // The amounts of a set's rows, in list order.
  static std::vector<int> Amounts(std::uint32_t id) {
    std::vector<int> amounts;
    for (const auto& row : *T::Set(id)) amounts.push_back(row->Amount());
    return amounts;
  }
};

using RewardTables = ::testing::Types<BillingRewards, ShopRewards>;
TYPED_TEST_SUITE(RewardSetTest, RewardTables);

// Two rows share id 3 and number 2, and the later one, amount 99, is dropped. The order 20, 10
// shows that a set is not sorted by number, as number 2 comes before number 1 in the file.
TYPED_TEST(RewardSetTest, SetsKeepFileOrderAndTheFirstRowOfAKey) {
  ASSERT_TRUE(this->Load(TypeParam::Row(3, 2, 20) + TypeParam::Row(5, 1, 50) + TypeParam::Row(3, 1, 10) +
                         TypeParam::Row(3, 2, 99)));
  EXPECT_EQ(this->Amounts(3), (std::vector<int>{20, 10}));
  EXPECT_EQ(this->Amounts(5), (std::vector<int>{50}));
  // A set without rows, set 0 included, gives an empty list.
  for (std::uint32_t missing : {0u, 4u}) {
    // This has to be an ASSERT, because the next line dereferences the list.
    ASSERT_NE(TypeParam::Set(missing), nullptr);
    EXPECT_TRUE(TypeParam::Set(missing)->empty());
  }
}

TYPED_TEST(RewardSetTest, ReloadReplacesTheSetsAndKeepsHandedOutListsValid) {
  ASSERT_TRUE(this->Load(TypeParam::Row(1, 1, 10) + TypeParam::Row(2, 1, 20)));
  // Keeps the list of set 1 across the second load, which has no row for set 1. A new lookup must
  // then be empty, while this list must still hold its row with amount 10.
  const auto before = TypeParam::Set(1);
  ASSERT_TRUE(this->Load(TypeParam::Row(2, 1, 21)));
  EXPECT_TRUE(TypeParam::Set(1)->empty());
  EXPECT_EQ(this->Amounts(2), (std::vector<int>{21}));
  ASSERT_EQ(before->size(), 1u);
  EXPECT_EQ((*before)[0]->Amount(), 10);
}

TYPED_TEST(RewardSetTest, ClearingTheTableEmptiesTheSetsToo) {
  ASSERT_TRUE(this->Load(TypeParam::Row(1, 1, 10)));
  // Loading from a null asset clears the table. The set lookup is checked beside Count, since sets
  // left over from the former rows would not show in the count.
  TypeParam::Table::LoadFromAsset(nullptr);
  EXPECT_EQ(TypeParam::Table::Count(), 0);
  EXPECT_TRUE(TypeParam::Set(1)->empty());
}

// Dates read as UTC clock times and held in the local offset; no text or a bad one is unix 0.
struct DateCase {
  const char* text;
  std::int64_t unixTime;
  // The offset is nine hours: unix 0 is hour 9, and 15:00 UTC is hour 0 of the next day.
  int localHour;
};

class DerivedDateTest : public ::Testing::EngineTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DerivedDateTest, ItemExpiryAndRecommendMarkEnd) {
  const DateCase& c = GetParam();
  // Quoted as a CSV cell, so the empty text still fills its column.
  const std::string text = std::string("\"") + c.text + "\"";
  ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>("id,expire_date,master_release_label_id\n1," + text + ",1\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeItemMstTable>(
      "id,recommend_mark_closed_at,master_release_label_id\n1," + text + ",1\n"));
  // The item and the exchange date derive from the same text, so one loop checks both against the
  // same expected values.
  for (const Fenlow::GameTime* date : {&ItemMstTable::Get(1)->ExpireDate(), &ExchangeItemMstTable::Get(1)->RecommendMarkClosedAt()}) {
    EXPECT_EQ(date->UnixTime(), c.unixTime) << c.text;
    EXPECT_EQ(date->Hour(), c.localHour) << c.text;
  }
  // The text accessor keeps the cell as written, even "not a date", whose derived date is unix 0.
  EXPECT_EQ(ItemMstTable::Get(1)->ExpireDateText(), c.text);
  // The row text names the stored dates as the tables' columns do, not by their text accessor.
  for (const std::string& row : {ItemMstTable::Get(1)->ToString(), ExchangeItemMstTable::Get(1)->ToString()}) {
    EXPECT_EQ(row.find("Text\":"), std::string::npos) << row;
  }
  // The date appears as its source text without quotes, followed by a comma and a space. With an
  // empty text the searched piece is "ExpireDate": and then the comma at once.
  EXPECT_NE(ItemMstTable::Get(1)->ToString().find(std::string("\"ExpireDate\":") + c.text + ", "), std::string::npos);
  EXPECT_NE(ExchangeItemMstTable::Get(1)->ToString().find(std::string("\"RecommendMarkClosedAt\":") + c.text + ", "), std::string::npos);
}

// The two real dates are 15 hours apart, 1801407600 - 1801353600 = 54000 seconds, and the later
// one crosses local midnight.
INSTANTIATE_TEST_SUITE_P(Texts, DerivedDateTest,
                         ::testing::Values(DateCase{"", 0, 9}, DateCase{"not a date", 0, 9},
                                           DateCase{"2027-01-31 00:00:00", 1801353600, 9},
                                           DateCase{"2027-01-31 15:00:00", 1801407600, 0}));

class CardSourceNameTest : public ::Testing::EngineTest {};

// Loading the offers and the exchanges gives the card acquisition texts their names, read
// from the tables at each call.
TEST_F(CardSourceNameTest, OffersAndExchangesNameTheCardsSources) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryMstTable>("id,name,master_release_label_id\n1,Winter Gacha,1\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeMstTable>("id,name,master_release_label_id\n3,Medal Shop,1\n"));
  struct Case {
    GET_CATEGORY category;
    std::uint32_t id;
    std::optional<std::string> name;
  };
  // Each table has one id, 1 for the gacha and 3 for the exchange, and each category is also asked
  // for the other's id. A lookup in the wrong table would find a name where none is expected.
  const Case cases[] = {
      {GET_CATEGORY::GACHA, 1, "Winter Gacha"}, {GET_CATEGORY::GACHA, 3, std::nullopt},
      {GET_CATEGORY::EXCHANGE, 3, "Medal Shop"}, {GET_CATEGORY::EXCHANGE, 1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CardGetMstTable::FindSourceName(c.category, c.id), c.name) << static_cast<int>(c.category) << "/" << c.id;

  // Only the gacha table is loaded again, under the same id. Getting the new name shows that no
  // name was kept from the earlier calls.
  ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryMstTable>("id,name,master_release_label_id\n1,Spring Gacha,1\n"));
  EXPECT_EQ(CardGetMstTable::FindSourceName(GET_CATEGORY::GACHA, 1), "Spring Gacha");
}

}  // namespace
}  // namespace Tarsk
