/*
 * Feeds item records through the protocol's list event and checks how the manager folds them into
 * summaries, filters them by expiry and picks the stack to spend. Time stands at a fixed base that
 * single tests move forward, and the item rows come from a small table loaded in SetUp. Server
 * calls get prepared answers, so a test waits for the callback and then looks at the last body
 * sent. The manager's state is static, which is why the tables are emptied before each test.
 */
#include "tarsk/data/managers/MngItemData.h"

#include "tarsk/data/managers/ManagerPorts.h"

#include <gtest/gtest.h>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

constexpr std::int64_t Now = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
constexpr std::int64_t Day = 86'400;

// Leaving out `expiry` gives 0, a stack with no expiry of its own.
ProtocolData::Item Stack(std::uint64_t id, std::uint32_t itemId, std::int32_t amount, std::int64_t expiry = 0) {
  ProtocolData::Item item;
  item.id = id;
  item.master_item_id = itemId;
  item.amount = amount;
  item.expire_date_time = expiry;
  return item;
}

class MngItemDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(LoadReleaseLabels());
    // 7 never expires, 8 expired the day before, 9 is not released.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(
        "id,name,expire_date,master_release_label_id\n"
        "7,Drink,,1\n8,Old Pass,2027/01/14 08:00:00,1\n9,Hidden,,2\n"));
    // The expiry checks read this clock, so the expected amounts hold only with the base time set.
    Fenlow::GameTime::SetBaseTime(Now);
    MngItemData::Init();  // as the reset does: constructed, subscribed, empty
  }
  // Goes through the event instead of calling the manager, so the subscription is tested too. It
  // needs the Init in SetUp to have connected the manager first.
  static void Push(const std::vector<ProtocolData::Item>& items) { Protocol::OnUpdateItemListNotify().Invoke(items); }
};

TEST_F(MngItemDataTest, TheSummaryNamesAStackThatHoldsTheItem) {
  struct Case {
    const char* name;
    // `spent` below is the unique id the summary must name after these stacks are pushed in this
    // order.
    std::vector<ProtocolData::Item> stacks;
    std::int32_t amount;
    std::uint64_t spent;
  };
  const Case cases[] = {
      {"older empty, newer holds", {Stack(10, 7, 0), Stack(11, 7, 3)}, 3, 11},
      {"newer empty seen first, older holds", {Stack(11, 7, 0), Stack(10, 7, 3)}, 3, 10},
      {"both hold: the first stays", {Stack(10, 7, 2), Stack(11, 7, 3)}, 5, 10},
  };
  for (const Case& c : cases) {
    // The cases reuse ids 10 and 11 and stacks outlive a list, so without this the second case
    // would keep the order of the first.
    MngItemData::Init();
    Push(c.stacks);
    const auto summary = MngItemData::GetItemData(7);
    ASSERT_NE(summary, nullptr) << c.name;
    EXPECT_EQ(summary->Amount(), c.amount) << c.name;
    EXPECT_EQ(summary->UniqueId(), c.spent) << c.name;
    // The record with id 10 comes first or second depending on the case, hence the choice. Its
    // amount must not have taken in the folded total.
    EXPECT_EQ(MngItemData::GetUniqueItemData(10)->Amount(), c.stacks[0].id == 10 ? c.stacks[0].amount : c.stacks[1].amount)
        << c.name << ": the stacks keep their own amounts";
  }
  // Two stacks of one item still make a single summary.
  EXPECT_EQ(MngItemData::ItemDataList().Count(), 1);
}

TEST_F(MngItemDataTest, UsingAnItemSpendsTheStackItsSummaryNames) {
  Push({Stack(10, 7, 0), Stack(11, 7, 3)});
  Answer("item_use", R"({"item_list":[{"id":11,"master_item_id":7,"amount":2,"expire_date_time":0}]})");
  // -1 stands for a callback that has not run, so that even an amount of 0 would end the wait.
  int amountSeen = -1;
  MngItemData::SendUseItem(7, 1, [&] { amountSeen = MngItemData::GetItemAmount(7); });
  ASSERT_TRUE(RunUntil([&] { return amountSeen >= 0; }));
  EXPECT_NE(LastBody().find(R"("id":11)"), std::string::npos) << LastBody();
  EXPECT_EQ(amountSeen, 2);  // the answer's stacks were applied before the callback

  // An item not held sends the unique id 0; a refusal calls nothing back.
  Answer("item_use", "{}", kSilentCode);
  bool called = false;
  MngItemData::SendUseItem(8, 1, [&] { called = true; });
  // The answer is given time to arrive before `called` is checked; otherwise a late callback would
  // go unnoticed.
  ASSERT_TRUE(Settle(2));
  EXPECT_NE(LastBody().find(R"("id":0)"), std::string::npos) << LastBody();
  EXPECT_FALSE(called);
}

TEST_F(MngItemDataTest, OwnExpiriesDecideTheAmountAndTheStackToUse) {
  // Stack 22 expires first but is empty, so 21 is chosen. The amount is 4 + 2 + 0 = 6.
  Push({Stack(20, 7, 4, Now + 5 * Day), Stack(21, 7, 2, Now + 2 * Day), Stack(22, 7, 0, Now + Day)});
  MngItemData::ItemDataPtr chosen;
  ASSERT_TRUE(MngItemData::TryGetEnableItemData(7, chosen));
  EXPECT_EQ(chosen->UniqueId(), 21u);  // the held stack that expires first
  EXPECT_EQ(MngItemData::GetItemAmount(7), 6);

  // Three days on, stack 21 is past its expiry and only the 4 of stack 20 remain.
  Fenlow::GameTime::SetBaseTime(Now + 3 * Day);
  EXPECT_EQ(MngItemData::GetItemAmount(7), 4);
  ASSERT_TRUE(MngItemData::TryGetEnableItemData(7, chosen));
  EXPECT_EQ(chosen->UniqueId(), 20u);

  // Now stack 20 is past as well, and `chosen`, which still pointed at it, must come back null.
  Fenlow::GameTime::SetBaseTime(Now + 6 * Day);
  EXPECT_FALSE(MngItemData::HasItem(7));
  EXPECT_FALSE(MngItemData::TryGetEnableItemData(7, chosen));
  EXPECT_EQ(chosen, nullptr);
}

TEST_F(MngItemDataTest, AStackWithoutExpiryIsUsedWhenNoneExpires) {
  Push({Stack(30, 7, 0), Stack(31, 7, 2), Stack(32, 7, 5)});
  MngItemData::ItemDataPtr chosen;
  ASSERT_TRUE(MngItemData::TryGetEnableItemData(7, chosen));
  EXPECT_EQ(chosen->UniqueId(), 31u);  // the first that holds something
}

TEST_F(MngItemDataTest, AnItemPastItsMasterExpiryIsNotHeld) {
  // The stack has no expiry of its own; the date in the item row alone brings the amount to 0.
  Push({Stack(40, 8, 3)});
  EXPECT_EQ(MngItemData::GetItemAmount(8), 0);
  EXPECT_FALSE(MngItemData::HasItem(8));
  MngItemData::ItemDataPtr chosen;
  EXPECT_FALSE(MngItemData::TryGetEnableItemData(8, chosen));
  // An id without a summary counts as 0.
  EXPECT_EQ(MngItemData::GetItemAmount(12345), 0);
}

TEST_F(MngItemDataTest, EnabledStacksIncludeEmptyOnesAndLeaveOutExpiredAndHiddenOnes) {
  // 50 is empty but stays. 51 is past its own expiry, 52 past the master one, and 53 is not
  // released. 54 stays.
  Push({Stack(50, 7, 0), Stack(51, 7, 1, Now - Day), Stack(52, 8, 2), Stack(53, 9, 1), Stack(54, 7, 1, Now + Day)});
  std::vector<std::uint64_t> ids;
  for (const auto& stack : MngItemData::GetEnableItemDataList()) ids.push_back(stack->UniqueId());
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{50, 54}));
}

TEST_F(MngItemDataTest, EachListRebuildsTheSummariesOnceAndInitKeepsSubscribers) {
  int raised = 0;
  MngItemData::OnUpdateItemData() += [&] { ++raised; };
  Push({Stack(60, 7, 1), Stack(61, 9, 1)});
  // Fetched before the second list, to show that the same object is updated.
  const auto stack = MngItemData::GetUniqueItemData(60);
  Push({Stack(60, 7, 6)});
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(stack->Amount(), 6);  // the stack object took the new record
  EXPECT_EQ(MngItemData::GetItemAmount(7), 6);
  // Stack 61 is not in the second list, yet its summary is still there.
  EXPECT_EQ(MngItemData::ItemDataList().Count(), 2);

  MngItemData::Init();
  EXPECT_EQ(MngItemData::ItemDataList().Count(), 0);
  EXPECT_EQ(MngItemData::GetUniqueItemData(60), nullptr);
  // An empty list raises the event as well, which shows that the subscriber outlived Init.
  Push({});
  EXPECT_EQ(raised, 3);
}

TEST_F(MngItemDataTest, ExpiryTextAndHeldAmounts) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nCommon_Until,until,until,1\n"));
  Push({Stack(70, 7, 2, Now + Day), Stack(71, 9, 1)});
  // Now + Day is 08:00 UTC on the 16th; the text shows it nine hours ahead.
  EXPECT_EQ(MngItemData::ToExpireDateString(*MngItemData::GetUniqueItemData(70)), "2027/01/16 17:00:00until");

  HeldAmounts::Set(std::make_shared<const ManagerHeldAmounts>());
  const IHeldAmounts* held = HeldAmounts::Get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->GetItemAmount(7), 2);
  // Counts summaries, one each for items 7 and 9, although 9 is not released.
  ASSERT_EQ(held->GetItemDataList().size(), 2u);
  EXPECT_EQ(held->GetItemDataList()[0], MngItemData::GetItemData(7).get());
  EXPECT_EQ(held->TotalGemAmount(), 0);  // no gem record yet
}

}  // namespace
}  // namespace Tarsk
