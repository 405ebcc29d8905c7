/*
 * Checks the card source texts, the key order of CardGetMstTable and the reward interface of the
 * collection table. Before each test the fixture loads a small text table and sets the name
 * lookups; the tests then build rows directly or load short CSV texts through WriteAndLoad.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardCollectionRewardMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class CardGetTablesTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en\n"
        "CardDetail_CardGetCategoryGacha,Gacha,Gacha\n"
        "CardDetail_CardGetCategoryEvent,Event,Event\n"
        "CardDetail_CardGetCategoryExchange,Exchange,Exchange\n"
        "CardDetail_CardGetCategoryStory,Story,Story\n"
        "CardDetail_CardGetCategoryMission,Mission,Mission\n"
        "CardDetail_CardGetDetailGacha,From {0},From {0}\n"
        "CardDetail_CardGetDetailEvent,Reward of {0},Reward of {0}\n"
        "CardDetail_CardGetDetailExchange,Trade at {0},Trade at {0}\n"
        "CardDetail_CardGetDetailStory,Read {0},Read {0}\n"
        "CardDetail_CardGetDetailMission,Clear missions,Clear missions\n"));
    // The ids differ between the four source categories, so a lookup filed under the wrong
    // category finds nothing and fails the test. LOGIN_BONUS is listed to show that the setter
    // ignores it.
    const std::map<GET_CATEGORY, std::map<std::uint32_t, std::string>> names = {
        {GET_CATEGORY::GACHA, {{1, "Winter Gacha"}}},
        {GET_CATEGORY::EVENT, {{7, "Star Event"}}},
        {GET_CATEGORY::EXCHANGE, {{3, "Medal Shop"}}},
        {GET_CATEGORY::STORY, {{2, "Chapter 2"}}},
        {GET_CATEGORY::LOGIN_BONUS, {{1, "never asked"}}},
    };
    for (const auto& [category, rows] : names) {
      // The lambda captures rows by value because the lookup is called after SetUp has returned
      // and names is gone.
      CardGetMstTable::SetSourceNameLookup(
          category, CardGetMstTable::SourceNameLookup([rows](std::uint32_t id) -> std::optional<std::string> {
            auto found = rows.find(id);
            if (found == rows.end()) return std::nullopt;
            return found->second;
          }));
    }
  }
};

TEST_F(CardGetTablesTest, LabelsAndDetailTextsByCategory) {
  struct Case {
    GET_CATEGORY category;
    std::uint32_t value;
    const char* label;
    const char* detail;
  };
  // MISSION appears with two values to show that its text does not depend on the value. The last
  // category, 99, lies outside the lookup array and must reach the default branches.
  const Case cases[] = {
      {GET_CATEGORY::GACHA, 1, "Gacha", "From Winter Gacha"},
      {GET_CATEGORY::EVENT, 7, "Event", "Reward of Star Event"},
      {GET_CATEGORY::EXCHANGE, 3, "Exchange", "Trade at Medal Shop"},
      {GET_CATEGORY::STORY, 2, "Story", "Read Chapter 2"},
      {GET_CATEGORY::MISSION, 0, "Mission", "Clear missions"},
      {GET_CATEGORY::MISSION, 12345, "Mission", "Clear missions"},
      {GET_CATEGORY::GACHA, 9, "Gacha", ""},  // no such lottery
      {GET_CATEGORY::LOGIN_BONUS, 1, "", ""},
      {GET_CATEGORY::EVOLVED, 1, "", ""},
      {GET_CATEGORY::NONE, 1, "", ""},
      {static_cast<GET_CATEGORY>(99), 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.category) << "/" << c.value);
    // The arguments follow the member order of the row: card 100, index 2, category, value,
    // release label 1.
    const CardGetMst row(100, 2, c.category, c.value, 1);
    EXPECT_EQ(row.GetCategoryString(), c.label);
    EXPECT_EQ(row.GetCardGetDetailText(), c.detail);
  }
}

TEST_F(CardGetTablesTest, WithoutLookupOrTextTheDetailIsEmpty) {
  // With the lookup unset, event 7 counts as not found, although SetUp gave it the name "Star
  // Event".
  CardGetMstTable::SetSourceNameLookup(GET_CATEGORY::EVENT, nullptr);
  EXPECT_EQ(CardGetMst(100, 2, GET_CATEGORY::EVENT, 7, 1).GetCardGetDetailText(), "");
  EXPECT_EQ(CardGetMstTable::FindSourceName(GET_CATEGORY::LOGIN_BONUS, 1), std::nullopt);
  // Loading replaces the earlier texts, so gacha 1 still has its source name but no format to put
  // it in.
  ASSERT_TRUE(WriteAndLoad<TextMstTable>("id,text_ja,text_en\nOther,x,x\n"));
  EXPECT_EQ(CardGetMst(100, 2, GET_CATEGORY::GACHA, 1, 1).GetCardGetDetailText(), "");
  EXPECT_EQ(CardGetMst(100, 2, GET_CATEGORY::GACHA, 1, 1).GetCategoryString(), "");
}

TEST_F(CardGetTablesTest, KeyIsCardThenIndex) {
  // The two rows mirror each other, 100/1 and 1/100, so swapped key parts would return the other
  // row's category.
  ASSERT_TRUE(WriteAndLoad<CardGetMstTable>(
      "master_card_id,index,get_category,value\n"
      "100,1,GACHA,1\n"
      "1,100,EVENT,7\n"));
  EXPECT_EQ(CardGetMstTable::Get(100, 1)->GetCategory(), GET_CATEGORY::GACHA);
  EXPECT_EQ(CardGetMstTable::Get(1, 100)->GetCategory(), GET_CATEGORY::EVENT);
  EXPECT_EQ(CardGetMstTable::Get(100, 100), nullptr);
}

TEST_F(CardGetTablesTest, CollectionRewardsServeTheRewardInterface) {
  ASSERT_TRUE(WriteAndLoad<CardCollectionRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "1,2,ITEM,GIFT,7,3,5,2\n"));
  // Reading through the base reference shows that the getters made by the row macro implement the
  // interface.
  const IRewardMst& reward = *CardCollectionRewardMstTable::Get(1, 2);
  EXPECT_EQ(reward.Id(), 1u);
  EXPECT_EQ(reward.Number(), 2u);
  EXPECT_EQ(reward.Type(), REWARD_TYPE::ITEM);
  EXPECT_EQ(reward.GiveType(), GIVE_TYPE::GIFT);
  EXPECT_EQ(reward.Value(), 7u);
  EXPECT_EQ(reward.Level(), 3);
  EXPECT_EQ(reward.Amount(), 5);
  EXPECT_EQ(reward.MasterReleaseLabelId(), 2u);
  EXPECT_EQ(CardCollectionRewardMstTable::Get(2, 1), nullptr);
}

}  // namespace
}  // namespace Tarsk
