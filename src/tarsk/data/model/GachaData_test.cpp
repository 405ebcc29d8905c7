/*
 * Checks offers, their sets, prices and draw results against small CSV tables that the fixture
 * loads before each of its tests. A typical test creates an offer from a lottery row, feeds it
 * server counters with SetData or draws with Run, and reads counts, steps, finish states and texts
 * back. Expected values follow from the rows in SetUp, so changing a row there can shift several
 * tests at once. The clock, the player's start time and the held amounts come from replaceable
 * sources, which lets the checks land on exact boundaries.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

// 2025-06-15 15:06:40 UTC: long after label 2 closed, and inside label 3's window with 32000
// seconds (8 h 53 min 20 s) left.
constexpr std::int64_t kNow = 1'750'000'000;

// Label 1 always open, label 2 closed in 2000. Lottery 1 premium (prices of id 10: number 1
// GEM 300 unlimited, number 2 GEM 3000 x10 once a day and three times in all, number 3 on a
// closed label); rarity set 20: R (pool 30), SR ensured (pool 31), UR ensured (pool 32).
// Lottery 2 step-up with steps 1-5 (step price id 11, step rarity 21); lottery 3 box;
// lottery 4 step-up without steps; lottery 5 premium that checks the price is affordable;
// lottery 6 premium of one price of each limit kind (price id 13); lottery 7 premium whose two
// prices are both limited (price id 14: once, and three times in all).
class GachaTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Labels 2 and 3 open and close by date, so the clock is fixed rather than left to the real
    // time. Tests that move it need no cleanup for the others here, because each SetUp sets it
    // again.
    Fenlow::GameTime::SetBaseTime(kNow);
    // A failed load is fatal: GoogleTest then skips the test body, so no test runs on half-filled
    // tables.
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n"
        "3,until,1,all,2025-01-01 00:00:00,2025-06-16 00:00:00\n"));
    // Each limit text pairs its placeholders with different words, so an expected string shows
    // which row was chosen and which number went into which slot. Both languages hold the same
    // text, which keeps the results independent of the language setting.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "Common_Rare3,SR,SR,1\nCommon_Rare4,UR,UR,1\n"
        "GachaTop_EnsureRareOnly,{0} x{1},{0} x{1},1\n"
        "GachaTop_EnsureRareOverContains,{0}+ x{1},{0}+ x{1},1\n"
        "GachaTop_LimitCountAny,left {0},left {0},1\n"
        "GachaTop_LimitDailyAnyCountAny,left {0} today {1},left {0} today {1},1\n"
        "GachaTop_BuyButton_Balloon_Daily,today {0},today {0},1\n"
        "GachaTop_LimitDailyOnceCountAny,once today {0},once today {0},1\n"
        "GachaTop_LimitCountOnce,once {0},once {0},1\n"
        "Common_Day,{0}d,{0}d,1\nCommon_Hour,{0}h,{0}h,1\nCommon_Minute,{0}m,{0}m,1\n"
        "GachaTop_BannerRemainTimeFormat,[{0}],[{0}],1\n"));
    // Lottery 5 differs from the rest in three ways: a start-dash window of 86400 seconds, the
    // displayable check switched on, and label 3, whose closing time serves as the offer's end.
    // The others lie on label 1, which never closes.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryMstTable>(
        "id,name,category,type,priority,master_lottery_price_id,master_lottery_rarity_id,startdash_time,"
        "startdash_expire_time,check_displayable_lottery,master_release_label_id\n"
        "1,Premium,1,PREMIUM,10,10,20,0,0,0,1\n"
        "2,Step,1,STEP_UP,5,10,20,0,0,0,1\n"
        "3,Box,1,BOX,1,10,20,0,0,0,1\n"
        "4,No Steps,1,STEP_UP,1,10,20,0,0,0,1\n"
        "5,Checked,1,PREMIUM,1,12,20,0,86400,1,3\n"
        "6,Limits,1,PREMIUM,1,13,20,0,0,0,1\n"
        "7,Limited,1,PREMIUM,1,14,20,0,0,0,1\n"));
    // A limit of 0 means unlimited. Price id 13 crosses total limits of 1, 5 and 0 with and
    // without a daily limit, which yields the six kinds in the order that
    // LimitTextsByRepeatAndTimes expects.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryPriceMstTable>(
        "id,number,consume_type,count,price,limit_count,daily_limit_count,master_item_id,master_lottery_reward_id,"
        "master_release_label_id\n"
        "10,1,GEM,1,300,0,0,0,40,1\n"
        "10,2,GEM,10,3000,3,1,0,41,1\n"
        "10,3,GEM,1,1,0,0,0,0,2\n"
        "11,1,CHARGE_GEM,10,1500,0,0,0,0,1\n"
        "12,1,ITEM,1,1,0,0,900,0,1\n"
        "13,1,GEM,1,100,1,3,0,0,1\n13,2,GEM,1,100,5,2,0,0,1\n13,3,GEM,1,100,0,3,0,0,1\n"
        "13,4,GEM,1,100,1,0,0,0,1\n13,5,GEM,1,100,5,0,0,0,1\n13,6,GEM,1,100,0,0,0,0,1\n"
        "14,1,GEM,1,100,1,0,0,0,1\n14,2,GEM,1,100,3,0,0,0,1\n"));
    // The ratios of set 20 add up to 10000 (8000 + 1700 + 300). Its ensured flags split the pools:
    // 31 and 32 belong to the guarantee, 30 does not.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryRarityMstTable>(
        "id,number,master_lottery_item_id,rarity,ratio,pickup_ratio,ensured,master_release_label_id\n"
        "20,1,30,R,8000,0,0,1\n20,2,31,SR,1700,5000,1,1\n20,3,32,UR,300,5000,1,1\n"
        "21,1,32,UR,10000,0,1,1\n"));
    // Card 4 sits in pool 31 with priority 5 and in pool 32 with priority 2, so lists for one
    // price carry it twice while the pickup list over all prices must fold it into one. Row 30/3
    // on the closed label and the MUSIC row 32/2 have to drop out of the card lists.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryItemMstTable>(
        "id,number,type,value,amount,priority,pickup,show,box_count,master_release_label_id\n"
        "30,1,CARD,1,1,1,0,1,0,1\n30,2,ITEM,900,5,9,0,0,0,1\n30,3,CARD,2,1,1,0,0,0,2\n"
        "31,1,CARD,4,1,5,1,1,0,1\n"
        "32,1,CARD,7,1,3,1,1,0,1\n32,2,MUSIC,1,1,4,1,1,0,1\n32,3,CARD,4,1,2,1,0,0,1\n"));
    // Reward 41 has two rows and reward 40 only one, so the bonus checks can tell a first-row
    // lookup from one that collects all rows of an id.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryRewardMstTable>(
        "id,number,type,give_type,value,level,amount,master_release_label_id\n"
        "40,1,ITEM,1,900,0,1,1\n41,1,ITEM,1,900,0,2,1\n41,2,GEM,1,0,0,50,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>("id,name\n900,Ticket\n"));
  }

  // Steps 1-5 of lottery 2; `lastNext` is step 5's next count.
  static bool LoadSteps(int lastNext) {
    std::string csv = "master_lottery_id,count,next_count,master_lottery_price_id,master_lottery_rarity_id\n";
    // Odd steps get next count 0 and even ones the following step: 1 to 0, 2 to 3, 3 to 0, 4 to 5.
    // Before the last step both forms lead on by one, which the step number cases rely on. Tests
    // of lottery 2 load these rows before they create the offer.
    for (int c = 1; c <= 4; ++c) csv += "2," + std::to_string(c) + "," + (c % 2 ? "0" : std::to_string(c + 1)) + ",11,21\n";
    csv += "2,5," + std::to_string(lastNext) + ",11,21\n";
    return MstTesting::WriteAndLoad<LotteryStepupMstTable>(csv);
  }

  static ProtocolData::Lottery Counter(std::uint32_t lottery, std::uint32_t price, std::int32_t count,
                                       std::int32_t daily = 0) {
    ProtocolData::Lottery record;
    record.master_lottery_id = lottery;
    record.master_lottery_price_number = price;
    record.count = count;
    record.daily_count = daily;
    return record;
  }

  // Keeps order and duplicates, so a comparison checks the priority sorting as well as which cards
  // are present.
  static std::vector<std::uint32_t> CardIds(const GachaPhotoList& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& p : list) ids.push_back(p->DetailId());
    return ids;
  }
};

// A maximum of 0 switches the limit off: a count of 7 is kept, nothing remains by RemainingCount,
// and yet IsOver stays false. A remaining count of 0 therefore does not by itself mean used up.
// With a maximum of 3, a count of 5 is cut to 3.
TEST(GachaLimitTest, CountsClampToTheLimit) {
  const struct {
    std::int32_t max, set;
    std::int32_t now, remaining;
    bool over, limited;
  } cases[] = {
      {3, 5, 3, 0, true, true}, {3, 2, 2, 1, false, true}, {0, 7, 7, 0, false, false}, {1, 1, 1, 0, true, true},
  };
  for (const auto& c : cases) {
    GachaLimitData limit(c.max);
    limit.SetCount(c.set);
    EXPECT_EQ(limit.NowCount(), c.now) << c.max << "/" << c.set;
    EXPECT_EQ(limit.RemainingCount(), c.remaining);
    EXPECT_EQ(limit.IsOver(), c.over);
    EXPECT_EQ(limit.IsLimited(), c.limited);
  }
}

TEST_F(GachaTest, PremiumSetPoolsRaritiesAndGuarantees) {
  const auto offer = GachaData::Create(LotteryMstTable::Get(1));
  ASSERT_EQ(offer->Type(), LOTTERY_TYPE::PREMIUM);
  IGachaSetData& set = *offer->CurrentSet();
  EXPECT_EQ(set.Id(), 1u);
  EXPECT_EQ(set.CountNum(), 1);
  ASSERT_EQ(set.PriceList().size(), 2u);  // number 3 lies on a closed label
  // SR is the lowest ensured rarity of set 20 and UR is ensured too, so the guarantee means SR or
  // better and the text takes the form with the plus sign.
  EXPECT_EQ(set.GetMinEnsureRare(1), RARITY::SR);
  EXPECT_TRUE(set.GetOverEnsureRare(1));
  EXPECT_TRUE(offer->HasEnsure());
  EXPECT_EQ(GachaDataExtensions::GetEnsureText(set, 1), "SR+ x1");
  // A price number that the set lacks gives neutral answers: no rarity, a null list that callers
  // must check, and a passed finish check, so that an absent price cannot hold an offer open.
  EXPECT_EQ(set.GetMinEnsureRare(9), RARITY::NONE);
  EXPECT_EQ(set.GetRarityList(9), nullptr);
  EXPECT_TRUE(set.IsFinisCheck(9));

  // Pool of price 1 by priority: item 900 (9), card 4 (5), MUSIC (4), card 7 (3), card 4 (2),
  // card 1 (1), card 2 (closed label); the card lists keep open card entries only.
  EXPECT_EQ(CardIds(set.GetPhotoDataList(1)), (std::vector<std::uint32_t>{4, 7, 4, 1}));
  EXPECT_EQ(CardIds(set.GetPickupDataList(1)), (std::vector<std::uint32_t>{4, 7, 4}));
  EXPECT_EQ(CardIds(set.GetShowDataList(1)), (std::vector<std::uint32_t>{4, 7, 1}));
  // The two lists divide the photo list by the ensured flag of the rarity row: pools 31 and 32
  // give 4, 7, 4, and pool 30 gives card 1.
  EXPECT_EQ(CardIds(set.GetEnsurePhotoDataList(1)), (std::vector<std::uint32_t>{4, 7, 4}));
  EXPECT_EQ(CardIds(set.GetNotEnsurePhotoDataList(1)), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(CardIds(set.GetPickupDataAllList()), (std::vector<std::uint32_t>{4, 7}));  // distinct over both prices
  EXPECT_EQ(set.GetEnsureRarityList(1).size(), 2u);
  EXPECT_EQ(set.GetNotEnsureRarityList(2).size(), 1u);

  EXPECT_TRUE(set.BonusItem().IsSingle(1));
  EXPECT_TRUE(set.BonusItem().HasReward(2));
  EXPECT_EQ(set.BonusItem().GetBonus(2)->size(), 1u);  // the first reward row of the id only
  EXPECT_EQ(set.BonusItem().GetBonus(2)->front()->Amount(), 2);
  EXPECT_EQ(set.BonusItem().GetBonus(3), nullptr);
}

TEST_F(GachaTest, ASecondPriceRowOfOneNumberIsLeftOut) {
  // Replaces the fixture's price table, so it comes before Create. The extra row repeats number 2
  // with a count of 5 and a price of 999, values that would show up below if the later row won or
  // were added.
  ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryPriceMstTable>(
      "id,number,consume_type,count,price,limit_count,daily_limit_count,master_item_id,master_lottery_reward_id,"
      "master_release_label_id\n"
      "10,1,GEM,1,300,0,0,0,40,1\n10,2,GEM,10,3000,3,1,0,41,1\n10,2,GEM,5,999,0,0,0,0,1\n"));
  const auto offer = GachaData::Create(LotteryMstTable::Get(1));
  const auto prices = offer->CurrentSet()->PriceList();
  ASSERT_EQ(prices.size(), 2u);
  EXPECT_EQ(prices[1]->Number(), 2u);
  EXPECT_EQ(prices[1]->Price(), 3000);  // the first row of number 2
  EXPECT_EQ(offer->CurrentSet()->GetRarityList(2)->size(), 3u);
}

// The MUSIC row has pickup 1 and priority 4, yet false and 0 are expected: a kind that is not
// supported gives a blank entry, not a null pointer and not one that is partly filled from the
// row.
TEST_F(GachaTest, PoolEntriesByKind) {
  const struct {
    std::uint32_t id, number;
    REWARD_TYPE type;
    RARITY rarity;
    bool available, pickup;
    std::int32_t priority;
  } cases[] = {
      {30, 2, REWARD_TYPE::ITEM, RARITY::R, true, false, 9},
      {32, 2, REWARD_TYPE::NONE, RARITY::NONE, false, false, 0},  // MUSIC: an empty entry
      {31, 1, REWARD_TYPE::CARD, RARITY::SR, true, true, 5},
  };
  for (const auto& c : cases) {
    const auto item = GachaItemData::Create(LotteryItemMstTable::Get(c.id, c.number));
    EXPECT_EQ(item->RewardType(), c.type) << c.id << "/" << c.number;
    EXPECT_EQ(item->Rarity(), c.rarity);
    EXPECT_EQ(item->IsAvailable(), c.available);
    EXPECT_EQ(item->IsPickup(), c.pickup);
    EXPECT_EQ(item->Priority(), c.priority);
  }
}

TEST_F(GachaTest, CountersFollowTheServerAndRuns) {
  const auto offer = GachaData::Create(LotteryMstTable::Get(1));
  // Price 2 gets 5 draws in total and 1 today. Number 9 is not a price of this offer; its record
  // must neither fail nor count towards another price, and price 1 indeed stands at just 1 after
  // its own run below.
  const ProtocolData::Lottery records[] = {Counter(1, 2, 5, 1), Counter(1, 9, 1)};
  offer->SetData(records);
  IGachaSetData& set = *offer->CurrentSet();
  const auto price2 = set.PriceList()[1];
  EXPECT_EQ(price2->CountLimit().NowCount(), 3);  // clamped to the limit of 3
  EXPECT_TRUE(price2->CountLimit().IsOver());
  EXPECT_EQ(price2->TimesType(), GACHA_TIMES_TYPE::ANY);
  EXPECT_EQ(price2->RepeatType(), GACHA_REPEAT_TYPE::DAILY);
  // Both counters of price 2 are already at their limits, so one more run leaves the daily count
  // at 1 instead of raising it to 2.
  offer->Run(2);
  EXPECT_EQ(price2->DailyLimit().NowCount(), 1);
  EXPECT_TRUE(price2->DailyLimit().IsOver());
  EXPECT_FALSE(offer->IsFinish());  // price 1 has no limit
  offer->Run(1);
  EXPECT_EQ(set.PriceList()[0]->CountLimit().NowCount(), 1);
  // The arguments are lottery, set count number, price number, total count and daily count. Had
  // the lottery id been ignored, price 1 would now read 50, as it has no limit to clamp it.
  set.SetPlayCount(2, 1, 1, 50, 0);  // another lottery: ignored
  EXPECT_EQ(set.PriceList()[0]->CountLimit().NowCount(), 1);
}

TEST_F(GachaTest, LimitTexts) {
  const auto offer = GachaData::Create(LotteryMstTable::Get(1));
  const auto prices = offer->CurrentSet()->PriceList();
  EXPECT_EQ(GachaPriceDataExtensions::GetLimtText(*prices[0]), "");
  // One of three draws is used, so 2 are left in total; none is used today, so the daily limit of
  // 1 is still open.
  prices[1]->SetExecuteCount(1, 0);
  EXPECT_EQ(GachaPriceDataExtensions::GetLimtText(*prices[1]), "left 2 today 1");
}

// One price of each repeat and times kind, with counts that leave the remaining total and the
// remaining daily draws different, so that each text shows which one it carries.
TEST_F(GachaTest, LimitTextsByRepeatAndTimes) {
  const auto offer = GachaData::Create(LotteryMstTable::Get(6));
  const auto prices = offer->CurrentSet()->PriceList();
  ASSERT_EQ(prices.size(), 6u);
  // Cases pair with prices by index, so their order must match the rows of price id 13. In the
  // first, 1 - 0 = 1 draw remains in total and 3 - 1 = 2 today, and the text must carry the 1. The
  // second carries both, 5 - 1 = 4 and 2 - 1 = 1, and the third has only the daily 3 - 1 = 2 to
  // show.
  const struct {
    GACHA_REPEAT_TYPE repeat;
    GACHA_TIMES_TYPE times;
    std::int32_t count, daily;
    const char* text;
  } cases[] = {
      {GACHA_REPEAT_TYPE::DAILY, GACHA_TIMES_TYPE::ONCE, 0, 1, "once today 1"},          // daily 2 left
      {GACHA_REPEAT_TYPE::DAILY, GACHA_TIMES_TYPE::ANY, 1, 1, "left 4 today 1"},
      {GACHA_REPEAT_TYPE::DAILY, GACHA_TIMES_TYPE::UNLIMITED, 0, 1, "today 2"},
      {GACHA_REPEAT_TYPE::UNLIMITED, GACHA_TIMES_TYPE::ONCE, 1, 0, "once 0"},
      {GACHA_REPEAT_TYPE::UNLIMITED, GACHA_TIMES_TYPE::ANY, 2, 0, "left 3"},
      {GACHA_REPEAT_TYPE::UNLIMITED, GACHA_TIMES_TYPE::UNLIMITED, 4, 0, ""},
  };
  for (std::size_t i = 0; i < prices.size(); ++i) {
    SCOPED_TRACE(prices[i]->Number());
    ASSERT_EQ(prices[i]->RepeatType(), cases[i].repeat);
    ASSERT_EQ(prices[i]->TimesType(), cases[i].times);
    prices[i]->SetExecuteCount(cases[i].count, cases[i].daily);
    EXPECT_EQ(GachaPriceDataExtensions::GetLimtText(*prices[i]), cases[i].text);
  }
}

// A premium offer is finished only when every price has reached its total limit.
TEST_F(GachaTest, APremiumOfferFinishesWhenEveryPriceReachedItsLimit) {
  // The limits are 1 and 3. The pairs {1, 2} and {0, 3} each use up one price and leave a draw on
  // the other, so neither price alone can finish the offer.
  const struct {
    std::int32_t once, three;
    bool finished;
  } cases[] = {{0, 0, false}, {1, 2, false}, {0, 3, false}, {1, 3, true}};
  for (const auto& c : cases) {
    // A new offer for each case keeps the counts of the previous one from leaking in.
    const auto offer = GachaData::Create(LotteryMstTable::Get(7));
    const ProtocolData::Lottery records[] = {Counter(7, 1, c.once), Counter(7, 2, c.three)};
    offer->SetData(records);
    EXPECT_EQ(offer->CurrentSet()->IsFinish(), c.finished) << c.once << "/" << c.three;
    EXPECT_EQ(offer->IsFinish(), c.finished) << c.once << "/" << c.three;
  }
}

// A step set passes its step price's check once the step draws reach its count number and the
// last step does not lead on; its other price by its total limit.
TEST_F(GachaTest, AStepSetsFinishCheck) {
  // With next 0, the fifth set needs 5 draws: 4 fall short, 5 and 6 pass. Next 5 repeats the step
  // and next 1 leads back to the first, so the step price stays open even after 9 draws.
  const struct {
    int lastNext;
    std::int32_t stepDraws;
    bool passes;
  } cases[] = {{0, 4, false}, {0, 5, true}, {0, 6, true}, {5, 5, false}, {1, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("next " + std::to_string(c.lastNext) + ", draws " + std::to_string(c.stepDraws));
    ASSERT_TRUE(LoadSteps(c.lastNext));
    const auto offer = GachaData::Create(LotteryMstTable::Get(2));
    // Sets are listed in step order, so index 4 is step 5; at() throws if the steps were not
    // loaded, instead of reading past the end.
    IGachaSetData& fifth = *offer->GachaSetDataList().at(4);
    ASSERT_EQ(fifth.CountNum(), 5);
    fifth.SetPlayCount(2, 5, 1, c.stepDraws, 0);
    EXPECT_EQ(fifth.IsFinisCheck(1), c.passes);
    // Price 2 comes from the lottery's own price id and has a total limit of 3. With nothing drawn
    // on it, the whole set stays unfinished even where the step price passes.
    EXPECT_FALSE(fifth.IsFinisCheck(2));
    EXPECT_FALSE(fifth.IsFinish());
    fifth.SetPlayCount(2, 5, 2, 2, 0);
    EXPECT_FALSE(fifth.IsFinisCheck(2)) << "two of three";
    fifth.SetPlayCount(2, 5, 2, 3, 0);
    EXPECT_TRUE(fifth.IsFinisCheck(2));
    EXPECT_EQ(fifth.IsFinish(), c.passes);
    EXPECT_TRUE(fifth.IsFinisCheck(9)) << "a number the set does not have";
  }
}

// A step-up offer is finished when its current set is and its other price is used up; either
// alone leaves it open.
TEST_F(GachaTest, AStepUpOfferFinishesWhenItsSetAndItsOtherPriceAre) {
  ASSERT_TRUE(LoadSteps(0));
  const auto offer = GachaData::Create(LotteryMstTable::Get(2));
  // The other price's limit is reached (a record reads the count as it stood before it).
  const ProtocolData::Lottery usedUp[] = {Counter(2, 2, 3), Counter(2, 2, 3)};
  offer->SetData(usedUp);
  ASSERT_EQ(offer->CurrentSet()->CountNum(), 1);
  EXPECT_FALSE(offer->CurrentSet()->IsFinish()) << "no step drawn yet";
  EXPECT_FALSE(offer->IsFinish());
  // Five step draws: the steps start again at 1, whose count number they pass.
  const ProtocolData::Lottery steps[] = {Counter(2, 1, 5)};
  // This call has no record for price 2, so its used-up state has to survive from the first
  // SetData. The 5 step draws wrap round to step 1 and also satisfy that set's count number of 1,
  // so both conditions now hold.
  offer->SetData(steps);
  ASSERT_EQ(offer->CurrentSet()->CountNum(), 1);
  EXPECT_TRUE(offer->CurrentSet()->IsFinish());
  EXPECT_TRUE(offer->IsFinish());

  // A single record of the other price is read as the count stood before it: the set is
  // finished, the offer not yet.
  const auto other = GachaData::Create(LotteryMstTable::Get(2));
  const ProtocolData::Lottery once[] = {Counter(2, 2, 3), Counter(2, 1, 5)};
  other->SetData(once);
  EXPECT_TRUE(other->CurrentSet()->IsFinish());
  EXPECT_FALSE(other->IsFinish());
}

TEST_F(GachaTest, StepNumbersFollowTheServerCount) {
  // With next 0 or 1 the steps wrap after the fifth: 7 draws are one round of five plus two, which
  // puts the offer on step 3. With next 5 the last step repeats, so counts of 5, 6 and 40 all stay
  // on step 5.
  const struct {
    int lastNext;
    std::int32_t serverCount, stepNo;
  } cases[] = {
      {0, 0, 1}, {0, 1, 2}, {0, 4, 5}, {0, 5, 1}, {1, 7, 3}, {5, 5, 5}, {5, 6, 5}, {5, 40, 5},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(LoadSteps(c.lastNext));
    const auto offer = GachaData::Create(LotteryMstTable::Get(2));
    // StepNo is not part of IGachaData, and the virtual base rules out static_cast. A reference
    // cast throws if Create returned another kind of offer, so the test cannot go on with a wrong
    // type.
    auto& step = dynamic_cast<StepupGachaData&>(*offer);
    EXPECT_EQ(step.StepNo(), 1);
    const ProtocolData::Lottery records[] = {Counter(2, 1, c.serverCount)};
    offer->SetData(records);
    EXPECT_EQ(step.StepNo(), c.stepNo) << "next " << c.lastNext << ", count " << c.serverCount;
    EXPECT_EQ(offer->CurrentSet()->CountNum(), c.stepNo);
  }
}

TEST_F(GachaTest, StepSetsTakeTheStepPriceAndRarity) {
  ASSERT_TRUE(LoadSteps(0));
  const auto offer = GachaData::Create(LotteryMstTable::Get(2));
  auto& step = dynamic_cast<StepupGachaData&>(*offer);
  step.SetStepNo(2);
  IGachaSetData& set = *offer->CurrentSet();
  const auto prices = set.PriceList();
  // The step price replaces the lottery's own number 1 and comes last, so index 0 is number 2
  // here, while in a premium set it is number 1. Prices should be found by number, not by place.
  ASSERT_EQ(prices.size(), 2u);
  EXPECT_EQ(prices[0]->Number(), 2u);
  EXPECT_EQ(prices[0]->Price(), 3000);  // the lottery's own price id
  EXPECT_EQ(prices[1]->Number(), 1u);
  EXPECT_EQ(prices[1]->ConsumeType(), CONSUME_TYPE::CHARGE_GEM);  // the step's price id
  EXPECT_EQ(set.GetRarityList(1)->size(), 1u);                    // the step's rarity set
  EXPECT_EQ(set.GetRarityList(2)->size(), 3u);
  EXPECT_EQ(dynamic_cast<StepupGachaSetData&>(set).MaxStepNo, 5);

  // Only a draw on the step price, number 1, moves the offer forward; a draw on number 2 leaves it
  // on step 2.
  offer->Run(2);
  EXPECT_EQ(step.StepNo(), 2);
  offer->Run(1);
  EXPECT_EQ(step.StepNo(), 3);
  EXPECT_FALSE(offer->IsFinish());  // no record for another price: never finished
}

TEST_F(GachaTest, OffersWithoutDrawsAreSafe) {
  ASSERT_TRUE(LoadSteps(0));
  // BOX has no offer class of its own, so Create gives the empty offer. It reports type NONE, not
  // the type of the row.
  const auto box = GachaData::Create(LotteryMstTable::Get(3));
  EXPECT_EQ(box->Type(), LOTTERY_TYPE::NONE);
  EXPECT_FALSE(box->IsAvailable());
  EXPECT_TRUE(box->IsFinish());
  EXPECT_TRUE(box->IsDisplayable());
  // The empty offer still has a current set that can be dereferenced, whereas the step-up offer
  // without steps below returns null. Callers have to check for null in general.
  ASSERT_NE(box->CurrentSet(), nullptr);
  EXPECT_TRUE(box->CurrentSet()->IsFinish());
  EXPECT_TRUE(box->CurrentSet()->PriceList().empty());

  const auto none = GachaData::Create(LotteryMstTable::Get(4));  // step-up without step rows
  EXPECT_EQ(none->CurrentSet(), nullptr);
  EXPECT_TRUE(none->GachaSetDataList().empty());
  // There is no set to receive these counters or the draw, so both calls must leave the offer
  // unchanged. The step number stays 0, where an offer with steps starts at 1.
  const ProtocolData::Lottery records[] = {Counter(4, 1, 3), Counter(4, 2, 1)};
  none->SetData(records);
  none->Run(1);
  EXPECT_TRUE(none->IsFinish());
  EXPECT_FALSE(none->IsDisplayable());
  EXPECT_EQ(dynamic_cast<StepupGachaData&>(*none).StepNo(), 0);
}

TEST_F(GachaTest, RandomOfferIsSeededAndEmptyTablesGiveTheEmptyOffer) {
  std::mt19937 a(7), b(7);
  // Two generators with the same seed must pick the same row, which shows that the choice depends
  // on nothing but the generator passed in and the table.
  EXPECT_EQ(GachaData::Random(a)->MasterLotteryId(), GachaData::Random(b)->MasterLotteryId());
  // A header without rows leaves nothing to draw from. Random must then return the empty offer,
  // recognizable by lottery id 0, instead of a null pointer.
  ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryMstTable>("id,name,type,master_release_label_id\n"));
  std::mt19937 c(1);
  const auto empty = GachaData::Random(c);
  EXPECT_EQ(empty->MasterLotteryId(), 0u);
  EXPECT_TRUE(empty->IsFinish());
}

TEST_F(GachaTest, DisplayableOnlyWhenAffordableIfTheRowAsks) {
  const auto offer = GachaData::Create(LotteryMstTable::Get(5));
  // The only price costs one ticket, item 900, and none is held yet. The same offer object turns
  // displayable after the next line, so the check reads the held amount on each call and not once
  // at creation.
  EXPECT_FALSE(offer->IsDisplayable());
  ModelTesting::SettableHeldAmounts::Install()->items[900] = 1;
  EXPECT_TRUE(offer->IsDisplayable());
  const auto ticket = offer->CurrentSet()->PriceList()[0];
  EXPECT_EQ(GachaPriceDataExtensions::ToCurretHasCount(*ticket), 1);
  EXPECT_EQ(GachaPriceDataExtensions::ToCurretHasCountText(*ticket), "1");
  // The value comes first and the name follows without a space.
  EXPECT_EQ(GachaPriceDataExtensions::ToConsumeNameWithValue(*ticket), "1Ticket");
  EXPECT_TRUE(GachaData::Create(LotteryMstTable::Get(1))->IsDisplayable());  // no check: any open price
}

TEST_F(GachaTest, StartdashWindowAndExpiry) {
  const auto offer = GachaData::Create(LotteryMstTable::Get(5));
  const GachaInfoData& info = *offer->Info();
  // Both ends of the window are exclusive: with a start of 0 and an expiry of 86400, second 0 is
  // outside, 1 to 86399 are inside and 86400 is outside again.
  EXPECT_FALSE(info.IsStartdashPeriodWithIn(0));
  EXPECT_TRUE(info.IsStartdashPeriodWithIn(1));
  EXPECT_TRUE(info.IsStartdashPeriodWithIn(86399));
  EXPECT_FALSE(info.IsStartdashPeriodWithIn(86400));

  std::int64_t start = kNow - 86399;
  // The lambda captures start by reference, so each later assignment moves the player's start time
  // without installing a new source.
  OfferStatePort::SetStartTimeSource([&] { return start; });
  EXPECT_FALSE(info.IsGachaExpired());
  EXPECT_EQ(GachaInfoDataExtensions::ToPeriodTimeText(&info), "00:00:01");
  start = kNow - 86400;
  EXPECT_TRUE(info.IsGachaExpired());
  EXPECT_EQ(GachaInfoDataExtensions::ToPeriodTimeText(&info), "00:00:00");
  start = kNow - 100;
  // 86400 - 100 = 86300 seconds remain, which is 23 h 58 min 20 s.
  EXPECT_EQ(GachaInfoDataExtensions::ToPeriodTimeText(&info), "23:58:20");
}

TEST_F(GachaTest, RemainingTimeTexts) {
  // Lottery 5's label closes at 2025-06-16 00:00:00 UTC = 1750032000.
  const auto offer = GachaData::Create(LotteryMstTable::Get(5));
  // Only the largest unit is shown and it is rounded down: 3599 seconds give 59 minutes, and a day
  // plus three hours gives one day. Less than a minute is the exception, with 30 seconds shown as
  // 1 minute rather than 0.
  const struct {
    std::int64_t left;
    const char* text;
  } cases[] = {{30, "[1m]"}, {3599, "[59m]"}, {3600, "[1h]"}, {86400 + 3 * 3600, "[1d]"}};
  for (const auto& c : cases) {
    Fenlow::GameTime::SetBaseTime(1'750'032'000 - c.left);
    EXPECT_EQ(GachaInfoDataExtensions::ToRemainingTimeText(offer->Info()), c.text) << c.left;
  }
  OfferStatePort::SetStartTimeSource([] { return 1'750'031'000; });  // inside the start-dash window
  // The closing second still belongs to the offer. The start time set above makes 1000 seconds
  // elapsed, so the start-dash window does not expire it either.
  Fenlow::GameTime::SetBaseTime(1'750'032'000);
  EXPECT_FALSE(offer->Info()->IsGachaExpired());
  Fenlow::GameTime::SetBaseTime(1'750'032'001);
  OfferStatePort::SetStartTimeSource([] { return 1'750'032'001; });
  EXPECT_TRUE(offer->Info()->IsGachaExpired());
}

TEST_F(GachaTest, DrawResults) {
  ProtocolData::LotteryItem entry;
  // A drawn entry names its pool row by id and number; 31/1 is card 4, so Create must return the
  // photo result, with the new flag and the exchange amount taken from the entry.
  entry.master_lottery_item_id = 31;
  entry.master_lottery_item_number = 1;
  entry.is_new = 1;
  entry.exchange_item.amount = 5;
  const auto card = GachaResultData::Create(entry);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsNew());
  EXPECT_EQ(card->ExchangeItemAmount(), 5);
  EXPECT_EQ(card->DetailId(), 4u);
  ASSERT_NE(dynamic_cast<GachaPhotoResultData*>(card.get()), nullptr);
  EXPECT_NE(dynamic_cast<GachaPhotoResultData&>(*card).CardData(), nullptr);

  entry.master_lottery_item_id = 30;
  entry.master_lottery_item_number = 2;
  entry.is_new = 0;
  const auto item = GachaResultData::Create(entry);
  ASSERT_NE(dynamic_cast<GachaItemResultData*>(item.get()), nullptr);
  EXPECT_EQ(item->Amount(), 5);
  EXPECT_FALSE(item->IsNew());

  // Pool 30 has no row 77. Create answers with null in that case, so its callers have to test the
  // pointer before use.
  entry.master_lottery_item_number = 77;
  EXPECT_EQ(GachaResultData::Create(entry), nullptr);

  // CreateCardData behaves differently from Create for an unknown id: it returns an object of type
  // CARD with id 0 and no card data, so here the data pointer needs the check, not the result.
  const auto missing = GachaResultData::CreateCardData(12345);
  EXPECT_EQ(missing->DetailId(), 0u);
  EXPECT_EQ(missing->CardData(), nullptr);
  EXPECT_EQ(missing->RewardType(), REWARD_TYPE::CARD);
  EXPECT_EQ(GachaResultData::CreateCardData(4)->DetailId(), 4u);
}

}  // namespace
}  // namespace Tarsk
