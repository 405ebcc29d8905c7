/*
 * Runs the gacha manager through a scripted server: small master tables are written and loaded,
 * offers are built from them, and counters or draw answers then arrive through Protocol. The
 * manager is static, so the fixture calls Init before each test and a test must call CreateWithMst
 * itself to get offers. Results are read back through the manager's lists, the recorded requests
 * and the batches of mission ids caught in queued. The cases cover which offers open, the
 * tutorial's different use of lottery lists, and what a draw changes when it succeeds or fails.
 */
#include "tarsk/data/managers/MngGachaData.h"

#include <gtest/gtest.h>

#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// Lottery and price number together address one counter. The daily count stays 0 unless a test is
// about the once-a-day limit.
ProtocolData::Lottery Counter(std::uint32_t lottery, std::uint32_t price, std::int32_t count, std::int32_t daily = 0) {
  ProtocolData::Lottery record;
  record.master_lottery_id = lottery;
  record.master_lottery_price_number = price;
  record.count = count;
  record.daily_count = daily;
  return record;
}

// Lotteries 1 (premium) and 4 (daily, category 2) are open; 2 has no release label and 3 a
// closed one. Price 10: number 1 unlimited, number 2 twenty times in all; price 11: once a day.
class MngGachaDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(LoadReleaseLabels());
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryMstTable>(
        "id,name,category,type,priority,master_lottery_price_id,master_lottery_rarity_id,master_release_label_id\n"
        "1,Premium,1,PREMIUM,10,10,20,1\n2,Unlabelled,1,PREMIUM,5,10,20,0\n3,Closed,1,PREMIUM,5,10,20,2\n"
        "4,Daily,2,PREMIUM,1,11,20,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryPriceMstTable>(
        "id,number,consume_type,count,price,limit_count,daily_limit_count,master_item_id,master_lottery_reward_id,"
        "master_release_label_id\n"
        "10,1,GEM,1,300,0,0,0,0,1\n10,2,GEM,10,3000,20,0,0,0,1\n11,1,GEM,1,50,0,1,0,0,1\n"));
    // Both open lotteries point at rarity group 20, whose single row leads to lottery item 30, the
    // item named in DrawAnswer.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryRarityMstTable>(
        "id,number,master_lottery_item_id,rarity,ratio,pickup_ratio,ensured,master_release_label_id\n"
        "20,1,30,R,10000,0,0,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryItemMstTable>(
        "id,number,type,value,amount,priority,pickup,show,box_count,master_release_label_id\n30,1,ITEM,900,5,9,0,0,0,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>("id,name\n900,Ticket\n"));
    // Each call of the notice queue becomes one entry, so a test can tell one notice with three
    // ids from three notices.
    MissionNoticeRoute::SetAutoNoticeQueue(
        MissionNoticeRoute::Routine([this](const std::vector<std::uint32_t>& ids) { queued.push_back(ids); }));
    MngGachaData::Init();
  }
  static std::vector<std::uint32_t> Ids(const std::vector<MngGachaData::GachaDataPtr>& offers) {
    std::vector<std::uint32_t> ids;
    for (const auto& offer : offers) ids.push_back(offer->MasterLotteryId());
    return ids;
  }
  // The price argument is a position from 0, not the price number: for lottery 1, position 1 is
  // price number 2. A lottery without an offer gives -1, which cannot be confused with a count of
  // 0.
  static std::int32_t PlayCount(std::uint32_t lottery, std::size_t price) {
    for (const auto& offer : MngGachaData::List())
      if (offer->MasterLotteryId() == lottery) return offer->CurrentSet()->PriceList().at(price)->CountLimit().NowCount();
    return -1;
  }
  // Item 30 has a master row and item 99 has none, so one usable result is expected from the two
  // entries. The percent sign marks where Draw puts the cleared mission ids.
  static constexpr const char* DrawAnswer =
      R"({"lottery_item_list":[{"master_lottery_item_id":30,"master_lottery_item_number":1,"is_new":1},)"
      R"({"master_lottery_item_id":99,"master_lottery_item_number":1,"is_new":0}],)"
      R"("draw_count_list":[{"number":2,"count":3}],"clear_mission_ids":[%]})";
  // The ids go in as raw JSON text, so "6,7" turns the placeholder into the array [6,7].
  static std::string Draw(const char* missions) {
    std::string answer = DrawAnswer;
    answer.replace(answer.find('%'), 1, missions);
    return answer;
  }
  std::vector<std::vector<std::uint32_t>> queued;
};

TEST_F(MngGachaDataTest, OffersComeFromOpenRowsAndTakeTheirOwnCounters) {
  MngGachaData::CreateWithMst();
  std::vector<std::uint32_t> ids;
  for (const auto& offer : MngGachaData::List()) ids.push_back(offer->MasterLotteryId());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 4}));

  // Records are matched by lottery and price number, not by position: the first sets price number
  // 2 to 4 and the last sets number 1 to 7. The record for lottery 2 finds no offer and adds none.
  Protocol::OnUpdateLotteryListNotify().Invoke({Counter(1, 2, 4), Counter(2, 1, 9), Counter(1, 1, 7)});
  EXPECT_EQ(PlayCount(1, 0), 7);
  EXPECT_EQ(PlayCount(1, 1), 4);
  EXPECT_TRUE(MngGachaData::IsRunnable(1));
  EXPECT_FALSE(MngGachaData::IsRunnable(2));
  EXPECT_EQ(Ids(MngGachaData::AvailableList()), (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(MngGachaDataTest, TheDailyGachaIsPossibleUntilTodaysDrawIsUsed) {
  EXPECT_FALSE(MngGachaData::DailyGachaIsPossible());  // no offers yet
  MngGachaData::CreateWithMst();
  EXPECT_TRUE(MngGachaData::DailyGachaIsPossible());
  // Price 11 allows one draw a day, so a daily count of 1 uses it up. The earlier expectation held
  // with the same offer at a daily count of 0.
  Protocol::OnUpdateLotteryListNotify().Invoke({Counter(4, 1, 1, 1)});
  EXPECT_FALSE(MngGachaData::DailyGachaIsPossible());
}

TEST_F(MngGachaDataTest, WhileTheTutorialRunsListsOnlyChooseItsOffers) {
  MngGachaData::CreateWithMst();
  bool tutorial = true;
  // The lambda reads the local variable by reference, so setting tutorial to false further down
  // ends the tutorial without installing another function.
  TutorialState::SetIsTutorialDoing([&] { return tutorial; });
  // The second list replaces the choice made by the first: lottery 4 was named only in the first
  // and drops out. Lottery 3 is named in the second but has no offer, which leaves lottery 1
  // alone.
  Protocol::OnUpdateLotteryListNotify().Invoke({Counter(4, 1, 1), Counter(1, 1, 3)});
  Protocol::OnUpdateLotteryListNotify().Invoke({Counter(1, 1, 5), Counter(3, 1, 1)});
  EXPECT_EQ(Ids(MngGachaData::AvailableList()), std::vector<std::uint32_t>{1});
  EXPECT_EQ(PlayCount(1, 0), 0);  // the records themselves are not applied

  // The tutorial request carries the favourite member from the save data, so a recognisable id is
  // stored before sending.
  MngSaveData::UserSaveData().FavoriteMember(1203);
  bool listed = false;
  MngGachaData::SendGetGachaList([&] { listed = true; });
  ASSERT_TRUE(RunUntil([&] { return listed; }));
  EXPECT_EQ(peer->Attempts().back().route, "tutorial_lottery_get");
  EXPECT_NE(LastBody().find(R"("master_character_id":1203)"), std::string::npos) << LastBody();

  tutorial = false;
  // The choice made by the tutorial's lists no longer narrows the offers once the tutorial is
  // over, and no new list is needed for that.
  EXPECT_EQ(Ids(MngGachaData::AvailableList()), (std::vector<std::uint32_t>{1, 4}));
  listed = false;
  MngGachaData::SendGetGachaList([&] { listed = true; });
  ASSERT_TRUE(RunUntil([&] { return listed; }));
  EXPECT_EQ(peer->Attempts().back().route, "lottery_get");
}

TEST_F(MngGachaDataTest, DrawsKeepTheirResultsCountRunsAndCollectMissionsForOneNotice) {
  // The two scripted answers are used in order: the single draw clears mission 5, the box draw
  // missions 6 and 7.
  MngGachaData::CreateWithMst();
  Answer("lottery_draw", Draw("5"));
  Answer("lottery_draw", Draw("6,7"));
  std::vector<RESULT_CODE> codes;
  std::size_t resultsSeen = 0;
  MngGachaData::SendGachaDraw(1, 2, 44, [&](RESULT_CODE code) { codes.push_back(code); });
  ASSERT_TRUE(RunUntil([&] { return codes.size() == 1; }));
  // A single draw sends the item id it was given and a draw count of 0. The box draw below does
  // the reverse: its 10 becomes the draw count and item_id is sent as 0, although 44 is passed as
  // well.
  EXPECT_NE(LastBody().find(R"("draw_count":0,"item_id":44)"), std::string::npos) << LastBody();
  bool boxed = false;
  MngGachaData::SendBoxGachaDraw(1, 2, 10, 44, [&] {
    // The size is read inside the callback to prove that the results are already stored when the
    // caller is told.
    boxed = true;
    resultsSeen = MngGachaData::ResultList().size();
  });
  ASSERT_TRUE(RunUntil([&] { return boxed; }));
  EXPECT_NE(LastBody().find(R"("draw_count":10,"item_id":0)"), std::string::npos) << LastBody();

  EXPECT_EQ(codes, std::vector<RESULT_CODE>{RESULT_CODE::SUCCESS});
  EXPECT_EQ(resultsSeen, 1u);  // the last draw's known items only
  ASSERT_EQ(MngGachaData::DrawCountList().size(), 1u);
  // This count comes straight from the answer's draw_count_list. It is separate from the offer's
  // own play count, which grows by the runs asked for.
  EXPECT_EQ(MngGachaData::DrawCountList()[0].count, 3);
  EXPECT_EQ(PlayCount(1, 1), 11);  // one run, then ten

  // The first call hands over the missions of both draws together. The second finds nothing left
  // and must not queue an empty notice.
  MngGachaData::RunGachaMissionNotice();
  MngGachaData::RunGachaMissionNotice();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0], (std::vector<std::uint32_t>{5, 6, 7}));
}

TEST_F(MngGachaDataTest, AFailedDrawCallsNothingAndLeavesEmptyResults) {
  MngGachaData::CreateWithMst();
  // A successful draw first fills the result lists, so the emptiness checked after the failure is
  // a real change and not the starting state.
  Answer("lottery_draw", Draw("5"));
  bool drawn = false;
  MngGachaData::SendGachaDraw(1, 1, 0, [&](RESULT_CODE) { drawn = true; });
  ASSERT_TRUE(RunUntil([&] { return drawn; }));
  ASSERT_FALSE(MngGachaData::ResultList().empty());

  Answer("lottery_draw", "{}", kSilentCode);
  bool called = false;
  MngGachaData::SendGachaDraw(1, 1, 0, [&](RESULT_CODE) { called = true; });
  // No callback is expected, so there is no flag to wait for; the test lets the request finish and
  // then looks at what was left behind.
  ASSERT_TRUE(Settle(2));
  EXPECT_FALSE(called);
  EXPECT_TRUE(MngGachaData::ResultList().empty());
  EXPECT_TRUE(MngGachaData::DrawCountList().empty());
  // The one play is from the successful draw; the failed one adds nothing.
  EXPECT_EQ(PlayCount(1, 0), 1);

  // Init keeps the missions of the draws not announced yet.
  MngGachaData::Init();
  EXPECT_EQ(MngGachaData::List().Count(), 0);
  MngGachaData::RunGachaMissionNotice();
  ASSERT_EQ(queued.size(), 1u);
  // Mission 5 belongs to the first draw. It outlives both the failed draw and the Init that
  // emptied the offers.
  EXPECT_EQ(queued[0], std::vector<std::uint32_t>{5});
}

}  // namespace
}  // namespace Tarsk
