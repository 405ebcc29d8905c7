/*
 * Checks how exchange counts and cleared missions move from server answers into the offer table
 * and out to callbacks, the update event and the mission notice. Some tests hand a built answer
 * straight to the persistent handlers with Deliver; others queue a JSON answer with Answer, send
 * the real call and wait for its callback. The offers come from a three-row master table loaded
 * before each test, but the table starts empty until a test calls CreateWithMst.
 */
#include "tarsk/data/managers/MngExchangeItemData.h"

#include <gtest/gtest.h>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/records/recv/RecvExchangeGetR.h"
#include "tarsk/records/recv/RecvExchangeR.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

class MngExchangeItemDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // The ids are deliberately unsorted, so master order (3, 1, 2) can be told from id order.
    // Expected count lists follow it: {2, 4, 0} means offer 3 has 2, offer 1 has 4 and offer 2 has
    // 0.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeItemMstTable>(
        "id,consume_type,value,amount,master_exchange_item_reward_id,exchange_limit\n"
        "3,ITEM,900,10,10,5\n1,ITEM,900,20,10,0\n2,POINT,1,30,10,0\n"));
    // Records the ids of each notice instead of showing them, one entry in shown per notice.
    MissionNoticeRoute::SetMissionClearNotice(
        MissionNoticeRoute::Routine([this](const std::vector<std::uint32_t>& ids) { shown.push_back(ids); }));
    MngExchangeItemData::Init();
  }
  static std::vector<std::int32_t> Counts() {
    std::vector<std::int32_t> counts;
    for (const auto& offer : MngExchangeItemData::ExchangeItemDataList()) counts.push_back(offer->ExchangeCount);
    return counts;
  }
  static RecvExchangeGetR ListAnswer(std::vector<ProtocolData::Exchange> list) {
    RecvExchangeGetR answer;
    // emplace creates the payload; without it the handler would take the answer as one with no
    // list.
    answer.data.emplace().exchange_list = std::move(list);
    return answer;
  }
  std::vector<std::vector<std::uint32_t>> shown;
};

TEST_F(MngExchangeItemDataTest, AnswersBeforeTheMasterSeedingChangeNothing) {
  int raised = 0;
  MngExchangeItemData::OnUpdateExchangeTable() += [&] { ++raised; };
  MngExchangeItemData::SetExchangeItemDataList({{.master_exchange_item_id = 1, .count = 2}});
  MngExchangeItemData::UpdateExchangeItemDataList({.master_exchange_item_id = 1, .count = 2});
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(MngExchangeItemData::ExchangeItemDataList().Count(), 0);
}

TEST_F(MngExchangeItemDataTest, AListSetsEveryOfferAndResetsThoseItOmits) {
  MngExchangeItemData::CreateWithMst();
  std::vector<std::uint32_t> ids;
  for (const auto& offer : MngExchangeItemData::ExchangeItemDataList()) ids.push_back(offer->ExchangeItemId());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 1, 2}));  // master order

  int raised = 0;
  MngExchangeItemData::OnUpdateExchangeTable() += [&] { ++raised; };
  // The records come in another order than the offers and leave out offer 2, which therefore stays
  // at 0.
  Deliver(Protocol::recv_exchange_get_r(), ListAnswer({{.master_exchange_item_id = 1, .count = 4}, {.master_exchange_item_id = 3, .count = 2}}));
  EXPECT_EQ(Counts(), (std::vector<std::int32_t>{2, 4, 0}));
  // Offer 1 falls from 4 to 0 because this list omits it, and id 77 adds no offer.
  Deliver(Protocol::recv_exchange_get_r(), ListAnswer({{.master_exchange_item_id = 3, .count = 5}, {.master_exchange_item_id = 77, .count = 1}}));
  EXPECT_EQ(Counts(), (std::vector<std::int32_t>{5, 0, 0}));
  // The event is raised once per list, not once per record.
  EXPECT_EQ(raised, 2);

  // One exchange: its offer takes the count; an unknown id still raises the event.
  MngExchangeItemData::UpdateExchangeItemDataList({.master_exchange_item_id = 2, .count = 1});
  MngExchangeItemData::UpdateExchangeItemDataList({.master_exchange_item_id = 99, .count = 1});
  EXPECT_EQ(Counts(), (std::vector<std::int32_t>{5, 0, 1}));
  EXPECT_EQ(raised, 4);
}

TEST_F(MngExchangeItemDataTest, CallbacksSeeTheCountsAndOnlyTheLastExchangesMissionsAreShown) {
  MngExchangeItemData::CreateWithMst();
  // Shares ownership of offer 3, so the callbacks below read the same object that the handlers
  // update.
  const auto first = MngExchangeItemData::ExchangeItemDataList()[0];

  Answer("exchange_get", R"({"exchange_list":[{"master_exchange_item_id":3,"count":1}]})");
  // Starts below any expected count, so a value of 0 or more proves that the callback ran.
  int listed = -1;
  MngExchangeItemData::SendGetExchangeItemList([&] { listed = first->ExchangeCount; });
  ASSERT_TRUE(RunUntil([&] { return listed >= 0; }));
  EXPECT_EQ(listed, 1);

  Answer("exchange", R"({"exchange":{"master_exchange_item_id":3,"count":2},"clear_mission_ids":[11,12]})");
  Answer("exchange", R"({"exchange":{"master_exchange_item_id":3,"count":3},"clear_mission_ids":[13]})");
  std::vector<std::int32_t> seen;
  MngExchangeItemData::SendExchangeItem(3, 1, [&] { seen.push_back(first->ExchangeCount); });
  MngExchangeItemData::SendExchangeItem(3, 1, [&] { seen.push_back(first->ExchangeCount); });
  ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }));
  // Each callback reads the count of its own answer, which shows that the persistent handler ran
  // before it.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 3}));
  EXPECT_NE(LastBody().find(R"("master_exchange_item_id":3)"), std::string::npos) << LastBody();

  MngExchangeItemData::RunExchangeMissionNotice();
  MngExchangeItemData::RunExchangeMissionNotice();
  // The second answer replaced 11 and 12 with 13, and the second notice call had nothing left to
  // show.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::vector<std::uint32_t>{13});
}

TEST_F(MngExchangeItemDataTest, AFailedExchangeCallsNothingAndKeepsTheMissions) {
  MngExchangeItemData::CreateWithMst();
  // With no exchange record this answer only stores its missions; the offers keep their counts.
  Answer("exchange", R"({"clear_mission_ids":[21]})");
  bool done = false;
  MngExchangeItemData::SendExchangeItem(1, 1, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));

  Answer("exchange", "{}", kSilentCode);
  bool called = false;
  MngExchangeItemData::SendExchangeItem(1, 1, [&] { called = true; });
  ASSERT_TRUE(Settle(2));
  EXPECT_FALSE(called);
  MngExchangeItemData::RunExchangeMissionNotice();
  ASSERT_EQ(shown.size(), 1u);
  // Only the success callback clears the list, so 21 from the first exchange outlives the failed
  // one.
  EXPECT_EQ(shown[0], std::vector<std::uint32_t>{21});
}

TEST_F(MngExchangeItemDataTest, InitEmptiesTheTableDropsSubscribersAndKeepsTheMissions) {
  MngExchangeItemData::CreateWithMst();
  int raised = 0;
  MngExchangeItemData::OnUpdateExchangeTable() += [&] { ++raised; };
  RecvExchangeR answer;
  answer.data.emplace().exchange = ProtocolData::Exchange{.master_exchange_item_id = 1, .count = 1};
  Deliver(Protocol::recv_exchange_r(), answer);
  ASSERT_EQ(raised, 1);

  Answer("exchange", R"({"clear_mission_ids":[31]})");
  bool done = false;
  MngExchangeItemData::SendExchangeItem(1, 1, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));

  MngExchangeItemData::Init();
  EXPECT_EQ(MngExchangeItemData::ExchangeItemDataList().Count(), 0);
  // Needed before the next delivery, since a single exchange is ignored while the table is empty.
  MngExchangeItemData::CreateWithMst();
  Deliver(Protocol::recv_exchange_r(), answer);
  // The same answer is applied again, yet the counter stays at 1 because Init dropped its
  // subscriber.
  EXPECT_EQ(raised, 1);
  // Index 1 is the offer with id 1, the second master row.
  EXPECT_EQ(MngExchangeItemData::ExchangeItemDataList()[1]->ExchangeCount, 1);
  MngExchangeItemData::RunExchangeMissionNotice();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::vector<std::uint32_t>{31});
}

}  // namespace
}  // namespace Tarsk
