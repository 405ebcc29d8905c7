/*
 * Drives the present box through pushed gift lists, full-list answers, the home answer and a
 * receive request, then checks which gifts are held, in what order, and how many still wait. One
 * builder makes the gifts, with times as offsets from a fixed clock, so expiry does not depend on
 * the day of the run. The history limit is a master constant written before the manager is reset,
 * and one test rewrites it midway. The request tests prepare the answer first, send, and wait for
 * a callback before they look at the list.
 */
#include "tarsk/data/managers/MngPresentBoxData.h"

#include <gtest/gtest.h>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/records/recv/RecvGiftGetR.h"
#include "tarsk/records/recv/RecvGiftReceiveR.h"
#include "tarsk/records/recv/RecvHomeR.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

constexpr std::int64_t Now = 1'800'000'000;
constexpr std::int64_t Day = 86'400;

// A gift; `received` is its received time (0: waiting), `expiry` 0 for none.
ProtocolData::Gift Gift(std::uint64_t id, std::int64_t received = 0, std::int64_t expiry = 0) {
  ProtocolData::Gift gift;
  gift.id = id;
  // Flag and time come from the same value, so a gift cannot be marked received with a zero time.
  gift.is_receive = received != 0 ? 1 : 0;
  gift.received_date_time = received;
  gift.expire_date_time = expiry;
  gift.created_date_time = Now - Day;
  return gift;
}

class MngPresentBoxDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // Expiry is judged against this clock: an expiry of Now - 1 is one second past, Now + Day has
    // a day left.
    Fenlow::GameTime::SetBaseTime(Now);
    ASSERT_TRUE(LoadReleaseLabels());
    SetHistoryLimit(2);
    MngPresentBoxData::Init();
  }
  static void SetHistoryLimit(int limit) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nMAX_GIFT_HISTORY," +
                                                        std::to_string(limit) + ",1\n"));
  }
  // Ids in list order, so the comparisons below check the order as well as the content.
  static std::vector<std::uint64_t> Ids() {
    std::vector<std::uint64_t> ids;
    for (const auto& gift : MngPresentBoxData::PresentBoxDataList()) ids.push_back(gift->UniqueId());
    return ids;
  }
  static void FullList(const std::vector<ProtocolData::Gift>& gifts) {
    RecvGiftGetR answer;
    answer.data.emplace().gift_list = gifts;
    Deliver(Protocol::recv_gift_get_r(), answer);
  }
};

TEST_F(MngPresentBoxDataTest, TrimmingKeepsTheNewestReceivedGiftsAndEveryOpenOne) {
  Protocol::OnUpdateGiftListNotify().Invoke({Gift(1, 100), Gift(2, 300), Gift(5), Gift(3, 300), Gift(4, 200),
                                             Gift(6, 0, Now - Day), Gift(7, 50, Now - Day), Gift(8, 0, Now + Day)});
  // Received at 300 (larger id first) are kept; received-and-expired 7 is only history;
  // the expired waiting gift 6 goes; the open gifts 5 and 8 stay.
  EXPECT_EQ(Ids(), (std::vector<std::uint64_t>{2, 5, 3, 8}));
  EXPECT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 2);

  // With no history allowed the received gifts 2 and 3 go too; waiting gifts do not count towards
  // the limit.
  SetHistoryLimit(0);
  MngPresentBoxData::TrimData();
  EXPECT_EQ(Ids(), (std::vector<std::uint64_t>{5, 8}));

  // A pushed gift already held takes the new record.
  Protocol::OnUpdateGiftListNotify().Invoke({Gift(5, Now)});
  // The push turned gift 5 into a received one, so under a limit of 0 it is trimmed within the
  // same push.
  EXPECT_EQ(Ids(), std::vector<std::uint64_t>{8});
  EXPECT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 1);
}

TEST_F(MngPresentBoxDataTest, AFullListReplacesTheGiftsAndCountsEachWaitingGiftOnce) {
  Protocol::OnUpdateGiftListNotify().Invoke({Gift(90)});
  FullList({Gift(1, 100), Gift(2, 200), Gift(3, 300), Gift(4), Gift(5, 0, Now - 1), Gift(6, 400, Now - Day), Gift(4)});
  // No trimming here: three received gifts over a limit of 2 stay until the next one.
  // Expired gifts are not taken, and gift 4, listed twice, is one gift.
  EXPECT_EQ(Ids(), (std::vector<std::uint64_t>{1, 2, 3, 4}));
  EXPECT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 1);
  // Gift 90 came by the earlier push; it would still be held if the full list were merged in
  // instead of replacing.
  EXPECT_FALSE(MngPresentBoxData::HasPresentBoxData(90));

  // The home answer carries the full list as well.
  RecvHomeR home;
  home.data.emplace().home = ProtocolData::HomeData{};
  home.data->home->gift_list = {Gift(7), Gift(8)};
  Deliver(Protocol::recv_home_r(), home);
  EXPECT_EQ(Ids(), (std::vector<std::uint64_t>{7, 8}));
  EXPECT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 2);

  MngPresentBoxData::Init();
  EXPECT_TRUE(Ids().empty());
  EXPECT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 0);
}

TEST_F(MngPresentBoxDataTest, ReceivingMarksTheGiftsThatDidNotFailAndCountsEachOnce) {
  FullList({Gift(1), Gift(2), Gift(3), Gift(4), Gift(5, 100)});
  ASSERT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 4);
  Answer("gift_receive", R"({"failed_gift_ids":[2],"reward_list":[]})", RESULT_CODE::SUCCESS, Now + 60);

  int countSeen = -1;
  // 1 twice, 2 failed, 5 already received, 77 not held.
  MngPresentBoxData::SendReceivePresent({1, 2, 1, 5, 3, 77}, [&](const RecvGiftReceiveR&) {
    // Read inside the callback, because the marks must already be made when the caller hears of
    // the success.
    countSeen = MngPresentBoxData::UnreceivedPresentCount();
  }, [](RESULT_CODE) { ADD_FAILURE() << "the receive succeeded"; });
  ASSERT_TRUE(RunUntil([&] { return countSeen >= 0; }));
  // The ids go out as given, with the repeated 1 and the unknown 77; only the local marking sorts
  // them out.
  EXPECT_NE(LastBody().find(R"("gift_ids":[1,2,1,5,3,77])"), std::string::npos) << LastBody();

  EXPECT_EQ(countSeen, 2);  // 1 and 3 left the count; 2 and 4 still wait
  // The list keeps the order of the full list, so index 0 is gift 1 and index 4 is gift 5.
  const auto list = MngPresentBoxData::PresentBoxDataList();
  EXPECT_TRUE(list[0]->IsReceived());
  // The received time is the one given with the answer, 60 seconds after the clock set in SetUp.
  EXPECT_EQ(list[0]->ReceivedDateTime().UnixTime(), Now + 60);
  EXPECT_FALSE(list[1]->IsReceived());
  EXPECT_TRUE(list[2]->IsReceived());
  EXPECT_FALSE(list[3]->IsReceived());
  EXPECT_EQ(list[4]->ReceivedDateTime().UnixTime(), 100);  // the earlier receive stays
}

TEST_F(MngPresentBoxDataTest, AFailedReceivePassesTheCodeAndMarksNothing) {
  FullList({Gift(1)});
  Answer("gift_receive", "{}", kSilentCode);
  // Stays empty until the error callback runs, so the wait below can end only on a failure.
  std::optional<RESULT_CODE> failure;
  MngPresentBoxData::SendReceivePresent({1}, [](const RecvGiftReceiveR&) { ADD_FAILURE() << "no success"; },
                                        [&](RESULT_CODE code) { failure = code; });
  ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, kSilentCode);
  EXPECT_FALSE(MngPresentBoxData::PresentBoxDataList()[0]->IsReceived());
  EXPECT_EQ(MngPresentBoxData::UnreceivedPresentCount(), 1);
}

}  // namespace
}  // namespace Tarsk
