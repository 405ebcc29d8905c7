// What the event tables add to the table template: the event dates, the card bonus lists by
// kind, the event-type key and the event names of the cards' acquisition texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/events/EventCardBonusTables.h"
#include "tarsk/mst/events/EventTables.h"

namespace Tarsk {
namespace {

using Lumeva::Event::Bonus::BonusType;

class EventTablesTest : public ::Testing::EngineTest {};

TEST_F(EventTablesTest, EventDatesAreUtcClockTimesHeldAtUtcPlusNine) {
  // Row 1 leaves the aggregation date empty and row 2 holds unreadable text; both must end as 0.
  // Row 2 also carries a +09:00 suffix, which must not shift the time: both rows expect the same
  // unix time.
  ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>(
      "id,result_closed_date,aggregation_date,reward_member_master_card_id_list,master_release_label_id\n"
      "1,2024-03-31 15:00:00,,[],1\n"
      "2,2024-03-31 15:00:00+09:00,not a date,[1001],1\n"));
  for (std::uint32_t id : {1u, 2u}) {
    const auto event = EventMstTable::Get(id);
    EXPECT_EQ(event->ResultClosedDate().UnixTime(), 1711897200) << id;
    // 15:00 UTC plus nine hours is 00:00 of the next day, so the day reads 1 (April), not 31.
    EXPECT_EQ(event->ResultClosedDate().Day(), 1) << id;
    EXPECT_EQ(event->ResultClosedDate().Hour(), 0) << id;
    EXPECT_EQ(event->AggregationDate().UnixTime(), 0) << id;
  }
  // The row text shows the date texts under the dates' names.
  const std::string text = EventMstTable::Get(1)->ToString();
  EXPECT_NE(text.find("\"ResultClosedDate\":2024-03-31 15:00:00, \"AggregationDate\":, "), std::string::npos) << text;
  EXPECT_NE(text.find("\"RewardMemberMasterCardIdList\":{}, "), std::string::npos) << text;
}

TEST_F(EventTablesTest, EventTypeRowsAreFoundByType) {
  // STAR stands twice, with different names, to pin down that the first row of a repeated key is
  // the one found.
  ASSERT_TRUE(MstTesting::WriteAndLoad<EventTypeMstTable>(
      "type,event_live_name,master_release_label_id\nSTAR,Star Live,1\nMULTI_RANKING,Duet Live,1\nSTAR,Other,1\n"));
  ASSERT_NE(EventTypeMstTable::Get(EVENT_TYPE::STAR), nullptr);
  EXPECT_EQ(EventTypeMstTable::Get(EVENT_TYPE::STAR)->EventLiveName(), "Star Live");
  // The index is the zero-based position in the file, so the second row gives 1.
  EXPECT_EQ(EventTypeMstTable::GetIndex(EVENT_TYPE::MULTI_RANKING), 1);
  EXPECT_EQ(EventTypeMstTable::Get(EVENT_TYPE::SOLO_POINT), nullptr);
}

// GetBonusList hands out a row's own lists: Point the ratios, Item the amounts, others nothing.
template <class Table>
void ExpectBonusLists(const std::string& amountColumn) {
  // Commas part the columns, so list cells separate their values with slashes. The amount column
  // is a parameter because the tables name it differently.
  ASSERT_TRUE(MstTesting::WriteAndLoad<Table>("master_event_id,target_id,point_bonus_ratio_list," + amountColumn +
                                              ",master_release_label_id\n1,1012,[2000/4000],[1/2],1\n"));
  const auto row = Table::Get(1, 1012);
  ASSERT_NE(row, nullptr);
  const IBonusMst& bonus = *row;
  EXPECT_EQ(bonus.TargetId(), 1012u);
  EXPECT_EQ(bonus.MasterEventId(), 1u);
  // Comparing addresses shows that the row's own list comes back and not an equal copy.
  EXPECT_EQ(&bonus.GetBonusList(BonusType::Point), &row->PointBonusRatioList());
  EXPECT_EQ(bonus.GetBonusList(BonusType::Point), (std::vector<std::int32_t>{2000, 4000}));
  EXPECT_EQ(bonus.GetBonusList(BonusType::Item), (std::vector<std::int32_t>{1, 2}));
  // 2 is no enumerator of BonusType, but the enum has a fixed underlying type, so the cast is well
  // defined and reaches the fallback list.
  EXPECT_TRUE(bonus.GetBonusList(static_cast<BonusType>(2)).empty());
}

TEST_F(EventTablesTest, BonusListsByKind) {
  ExpectBonusLists<EventCardBonusMstTable>("event_ticket_bonus_amount_list");
  // The identity check for Item sits outside the template because the accessor's name differs:
  // EventTicketBonusAmountList here, EventBonusAmountList in the star table.
  EXPECT_EQ(&EventCardBonusMstTable::Get(1, 1012)->GetBonusList(BonusType::Item),
            &EventCardBonusMstTable::Get(1, 1012)->EventTicketBonusAmountList());
  ExpectBonusLists<MultieventCardBonusMstTable>("event_bonus_amount_list");
  ExpectBonusLists<StarEventCardBonusMstTable>("event_bonus_amount_list");
  EXPECT_EQ(&StarEventCardBonusMstTable::Get(1, 1012)->GetBonusList(BonusType::Item),
            &StarEventCardBonusMstTable::Get(1, 1012)->EventBonusAmountList());
}

TEST_F(EventTablesTest, EventsNameTheCardsSources) {
  // Loading the event table is enough: its LoadPostProcess sets the name lookup, so no card rows
  // are needed. Id 8 has no event and must give nullopt, not an empty name.
  ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>("id,name,master_release_label_id\n7,Star Event,1\n"));
  EXPECT_EQ(CardGetMstTable::FindSourceName(GET_CATEGORY::EVENT, 7), "Star Event");
  EXPECT_EQ(CardGetMstTable::FindSourceName(GET_CATEGORY::EVENT, 8), std::nullopt);
}

}  // namespace
}  // namespace Tarsk
