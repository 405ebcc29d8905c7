/*
 * Checks event bonus rates from the single card up to the deck: the rate of one card by event type
 * and evolve count, the sum over a deck, and the choice of the one card that keeps its bonus. The
 * fixture writes small event and bonus tables, builds one EventData per event type from them, and
 * owns the cards whose raw pointers make up the decks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"

namespace Tarsk {
namespace {

using namespace DeckUtils;

// Event 1 (icon collection): card 1 rates 1000/2000/3000 by evolve count with tickets 1/2,
// card 2 rate 10, cards 3 and 7 rate 20, card 5 an empty list. Event 2 (multiplayer
// ranking): card 1 rate 500 in the multiplayer table and 9999 in the regular one, which a
// multiplayer event does not read.
class DeckEventBonusTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>(
        "id,name,type,master_release_label_id\n1,Icons,ICON_COLLECTION,1\n2,Rooms,MULTI_RANKING,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventCardBonusMstTable>(
        "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n"
        "1,1,[1000/2000/3000],[1/2]\n1,2,[10],[]\n1,3,[20],[]\n1,7,[20],[]\n1,5,[],[]\n2,1,[9999],[]\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MultieventCardBonusMstTable>(
        "master_event_id,target_id,point_bonus_ratio_list,event_bonus_amount_list\n2,1,[500],[]\n"));
    // These come after the table loads, since EventMstTable::Get looks up the rows loaded above.
    icons = std::make_unique<EventData>(EventMstTable::Get(1));
    rooms = std::make_unique<EventData>(EventMstTable::Get(2));
  }
  // The returned pointer stays valid when the vector grows, because only the unique_ptr moves and
  // not the card. The fixture keeps each card until the test ends.
  const CardData* Card(std::uint32_t cardId, std::int32_t evolveCount = 0) {
    cards.push_back(CardData::CreateSampleCard(cardId, evolveCount, false, 0));
    return cards.back().get();
  }
  std::unique_ptr<EventData> icons;
  std::unique_ptr<EventData> rooms;
  std::vector<std::unique_ptr<CardData>> cards;
};

TEST_F(DeckEventBonusTest, CardRateByEventTypeAndEvolveCount) {
  struct Case {
    const char* name;
    std::uint32_t cardId;
    std::int32_t evolveCount;
    bool multi;
    std::int32_t rate;
  };
  // The evolve count is the index into the ratio list 1000/2000/3000: 0 gives 1000, 2 gives 3000,
  // and 5 is clamped to the last entry.
  const Case cases[] = {
      {"first entry", 1, 0, false, 1000},
      {"entry of the evolve count", 1, 2, false, 3000},
      {"past the list: last entry", 1, 5, false, 3000},
      {"empty list", 5, 0, false, 0},
      {"no bonus row", 4, 0, false, 0},
      {"multiplayer table", 1, 0, true, 500},
      {"multiplayer without row", 2, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Card(c.cardId, c.evolveCount)->GetEventBonusValue(c.multi ? rooms.get() : icons.get()), c.rate);
  }
  EXPECT_EQ(Card(1)->GetEventBonusValue(nullptr), 0);
  // Tickets follow the same index: evolve count 1 picks the second entry of 1/2. Card 2 has an
  // empty ticket list and gets 0.
  EXPECT_EQ(Card(1, 1)->GetEventCardTicketBonusAmountValue(*icons), 2);
  EXPECT_EQ(Card(2)->GetEventCardTicketBonusAmountValue(*icons), 0);
}

TEST_F(DeckEventBonusTest, DeckRateIsTheSumOfTheCardRates) {
  // Only card 2 (10) and card 3 (20) have bonus rows, which makes 30; cards 4 and 6 and the null
  // position add 0.
  const std::vector<const CardData*> deck = {Card(6), Card(2), nullptr, Card(3), Card(6), Card(4), Card(6), Card(4), Card(6)};
  EXPECT_EQ(CalcEventPointBonusRate(icons.get(), deck), 30);
  EXPECT_EQ(CalcEventPointBonusRate(nullptr, deck), 0);
  EXPECT_EQ(CalcEventPointBonusRate(icons.get(), {}), 0);
  const auto entries = CreateAllEventBonusDataList(icons.get(), deck);
  ASSERT_EQ(entries.size(), 9u);
  // The null position keeps its entry, so indices into the entries match positions in the deck.
  EXPECT_EQ(entries[2].CardData, nullptr);
  EXPECT_FALSE(entries[2].IsBonus);
  EXPECT_TRUE(entries[1].IsBonus);
  EXPECT_TRUE(entries[1].IsCardBonusPoint());
  // The item value stays at its default 0, since building an entry sets only the card, the point
  // rate and the flag.
  EXPECT_FALSE(entries[1].IsCardBonusItem());
  EXPECT_EQ(entries[1].CharacterName(), "Aoi");
  EXPECT_FALSE(entries[0].IsBonus);
}

TEST_F(DeckEventBonusTest, SingleCardBonusGoesToTheLowestCardIdAmongTheHighest) {
  // Cards 7 and 3 tie at 20. Card 7 comes first in the list, so keeping card 3 shows that the id
  // decides before the position.
  const std::vector<const CardData*> deck = {Card(7), Card(2), Card(3), nullptr};
  const auto entries = CreateEventBonusDataList(icons.get(), deck);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].CardBonusPointRate, 0);
  EXPECT_FALSE(entries[0].IsBonus);
  EXPECT_EQ(entries[1].CardBonusPointRate, 0);
  EXPECT_EQ(entries[2].CardBonusPointRate, 20);
  EXPECT_TRUE(entries[2].IsBonus);
  EXPECT_TRUE(CreateEventBonusDataList(icons.get(), {}).empty());
  // Without any bonus the first entry of the id order is kept with its 0.
  const auto none = CreateEventBonusDataList(nullptr, deck);
  // A null event leaves all entries without card and rate, so the kept one has no bonus flag
  // either.
  for (const auto& entry : none) EXPECT_FALSE(entry.IsBonus);
}

}  // namespace
}  // namespace Tarsk
