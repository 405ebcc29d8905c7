/*
 * Checks live costs, skip checks, the first boost value and the auto-play tickets against small
 * tables written as text. The fixture loads the boost and event rows and installs a stamina source
 * that reads its own field, so a test changes the player's LP by assigning to that field. The
 * boost selections are static, so a test that depends on them sets them first. The ticket test
 * also loads item rows and installs a settable item list.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"

namespace Tarsk {
namespace {

using StaminaUtils::Settings;
using StaminaUtils::UseLp;

// Boost rows 1 (10 LP, 1 icon), 2 (25 LP, 2 icons), 3 (3 LP, 3 icons). Event 1 a multiplayer
// ranking event, event 2 an icon-collection event with 2 icons held.
class StaminaUtilsTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<LiveBoostMstTable>("value,lp,icon\n1,10,1\n2,25,2\n3,3,3\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>("id,name,type\n1,Multi,MULTI_RANKING\n2,Icons,ICON_COLLECTION\n"));
    // Captures the fixture and not the value, so a later assignment to the field shows in the next
    // call. The source is valid only while the fixture lives.
    Settings::SetStaminaSource([this] { return stamina; });
  }
  std::int32_t stamina = 20;
};

TEST_F(StaminaUtilsTest, CostsByLiveType) {
  const EventData multi(EventMstTable::Get(1));
  // The two selections differ so that the result shows which was used: boost 1 costs 10 and is
  // covered by 20 LP, boost 2 costs 25 and is not.
  Settings::SelectStaminaBoost = 1;
  Settings::SelectMultiStaminaBoost = 2;
  const struct {
    LIVE_TYPE type;
    const EventData* event;
    bool campaign;
    // In order: lack, cost, boost.
    UseLp expected;
  } cases[] = {
      {LIVE_TYPE::EVENT, nullptr, false, {false, 0, 1}},
      {LIVE_TYPE::REHEARSAL, nullptr, false, {false, 0, 1}},
      {LIVE_TYPE::FREE, nullptr, false, {false, 10, 1}},
      {LIVE_TYPE::COOP, &multi, false, {true, 25, 2}},   // multiplayer in a multi-ranking event
      {LIVE_TYPE::COOP, &multi, true, {false, 12, 2}},   // 25 at factor 0.5
      {LIVE_TYPE::COOP, nullptr, false, {false, 10, 1}}, // outside such an event: the normal boost
      {LIVE_TYPE::FREE, &multi, false, {false, 10, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StaminaUtils::UseStaminaValue(c.type, c.event, c.campaign), c.expected) << static_cast<int>(c.type);
  // 3 times 0.5 is 1.5, which is truncated to 1.
  EXPECT_EQ(StaminaUtils::GetCampaignStaminaValue(3), 1);
  EXPECT_EQ(StaminaUtils::CalcUseLp(9, false), (UseLp{true, 0, 9}));  // no such boost row
}

TEST_F(StaminaUtilsTest, SkipsAndFirstBoost) {
  EventData icons(EventMstTable::Get(2));
  ProtocolData::EventPoint held;
  held.master_event_id = 2;
  held.SetType(EVENT_POINT_TYPE::ICON);
  held.amount = 2;
  icons.SetEventPoint(held);
  // Row 2 asks for 2 icons and exactly 2 are held, which is enough; row 3 on the next line asks
  // for 3.
  EXPECT_FALSE(StaminaUtils::UseSkipTikectStaminaValue(LIVE_TYPE::EVENT, &icons, 2, false));
  EXPECT_TRUE(StaminaUtils::UseSkipTikectStaminaValue(LIVE_TYPE::EVENT, &icons, 3, false));
  // Without an event no icons are held, so even the single icon of row 1 is lacking.
  EXPECT_TRUE(StaminaUtils::UseSkipTikectStaminaValue(LIVE_TYPE::EVENT, nullptr, 1, false));
  // Row 9 does not exist, but a LIMITED live returns before the lookup.
  EXPECT_FALSE(StaminaUtils::UseSkipTikectStaminaValue(LIVE_TYPE::LIMITED, nullptr, 9, false));
  // 25 LP exceed the 20 available; in a campaign the cost falls to 12 and the skip is covered.
  EXPECT_TRUE(StaminaUtils::UseSkipTikectStaminaValue(LIVE_TYPE::FREE, nullptr, 2, false));
  EXPECT_FALSE(StaminaUtils::UseSkipTikectStaminaValue(LIVE_TYPE::FREE, nullptr, 2, true));

  // The smaller of 20 LP and the first row's value 1.
  EXPECT_EQ(StaminaUtils::GetLiveBoostFirstValue(LIVE_TYPE::FREE, nullptr), 1);
  stamina = 0;
  EXPECT_EQ(StaminaUtils::GetLiveBoostFirstValue(LIVE_TYPE::FREE, nullptr), 0);
  stamina = -5;
  EXPECT_EQ(StaminaUtils::GetLiveBoostFirstValue(LIVE_TYPE::FREE, nullptr), 0);
  EXPECT_EQ(StaminaUtils::GetLiveBoostFirstValue(LIVE_TYPE::LIMITED, nullptr), 0);
}

}  // namespace
}  // namespace Tarsk

#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {
namespace {

// Items 8 and 9 are live tickets; 7 is a ticket of another effect, 10 a live-ticket effect
// outside the ticket category.
TEST_F(StaminaUtilsTest, AutoPlayTicketsAreTheHeldLiveTickets) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(
      "id,name,category,effect_type,effect_value,item_tab,priority,expire_date\n"
      "7,Skip,TICKET,SKIP_TICKET,1,TICKET,0,\n8,Pass,TICKET,LIVE_TICKET,1,TICKET,0,\n"
      "9,Gold Pass,TICKET,LIVE_TICKET,1,TICKET,0,\n10,Odd,LOTTERY_TICKET,LIVE_TICKET,1,TICKET,0,\n"));
  const auto held = ModelTesting::SettableHeldAmounts::Install();
  // The amounts are installed but the list is still empty, which must give 0 and an empty name.
  EXPECT_EQ(StaminaUtils::GetHasAutoTicket(), 0);
  EXPECT_EQ(StaminaUtils::GetAutoName(), "");

  const auto item = [](std::uint32_t id, std::int32_t amount) {
    ProtocolData::Item record;
    // Makes the record's own id differ from the master id, so mixing up the two would show.
    record.id = id * 100;
    record.master_item_id = id;
    record.amount = amount;
    return ItemData(record);
  };
  // The list below stores the addresses of these objects, so they must outlive its use.
  const ItemData skip = item(7, 5), pass = item(8, 2), gold = item(9, 3), odd = item(10, 7);
  // The entries to be skipped, a null among them, are mixed in with the tickets. Item 9 stands
  // before item 8, so the name check tells list order from id order.
  held->itemList = {&skip, &odd, &gold, nullptr, &pass};
  // 3 from item 9 plus 2 from item 8; the 5 of item 7 and the 7 of item 10 must not count.
  EXPECT_EQ(StaminaUtils::GetHasAutoTicket(), 5);
  EXPECT_EQ(StaminaUtils::GetAutoName(), "Gold Pass");  // first live ticket in list order
}

}  // namespace
}  // namespace Tarsk
