/*
 * Checks deck strength, life and stored-deck lookup against the card tables that the fixture
 * loads, with expected values worked out by hand from those rows. Most tests create cards through
 * the fixture's Card, place them in a vector by position and compare the totals; the stored-deck
 * test goes through HeldDecks, a small in-memory source, instead. The last two tests cover
 * DeckData itself: its empty and leader positions and where its name comes from.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ModelMath.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

using namespace DeckUtils;

// Owns the cards a test creates, so the raw pointers in its deck vectors stay valid until the test
// ends.
class DeckStatusTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
  // A level-1 card of a master id (ratio 10000: statuses are the master values).
  const CardData* Card(std::uint32_t cardId) {
    // Unique ids run 1, 2, 3 in order of creation, so a test can tell a card's id from the order
    // of its Card calls. Two calls with the same master id give two separate cards.
    ProtocolData::Card record;
    record.id = cards.size() + 1;
    record.master_card_id = cardId;
    cards.push_back(std::make_unique<CardData>(record));
    return cards.back().get();
  }
  // Held by pointer, so a growing vector does not move cards that were already handed out.
  std::vector<std::unique_ptr<CardData>> cards;
};

// Covers both calculation types: the ratio of card 7 with its filters and the fixed value of card
// 8.
TEST_F(DeckStatusTest, CentreSkillRatioRoundsUpAndFiltersByGroupAndType) {
  const CardData* leader = Card(7);  // ratio 3000 on SMILE cards of group 5
  struct Case {
    std::uint32_t cardId;
    IntStatusParam bonus;
  };
  const Case cases[] = {
      {1, {150, 0, 0}},  // 0.03 * 5000
      {2, {151, 0, 0}},  // ceil(150.03)
      {3, {0, 0, 0}},    // character not in group 5
      {5, {0, 0, 0}},    // COOL card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardId);
    EXPECT_EQ(CulcCenterSkill(*leader, *Card(c.cardId)), c.bonus);
  }
  // Fixed 200 on ALL; the effect id without a row adds nothing.
  EXPECT_EQ(CulcCenterSkill(*Card(8), *Card(3)), (IntStatusParam{200, 200, 200}));
  // No centre skill.
  EXPECT_EQ(CulcCenterSkill(*Card(1), *Card(1)), IntStatusParam{});
}

// Cards 1 and 7 have 5000 and 4000 smile. The leader's ratio of 0.03 gives 150 and 120, and the
// guest's fixed 200 reaches both cards in all three attributes.
TEST_F(DeckStatusTest, LeaderAndGuestBonusesStayApartFromBaseValues) {
  std::vector<const CardData*> deck(9, nullptr);
  deck[0] = Card(1);
  deck[4] = Card(7);
  const CardData* guest = Card(8);
  const StatusParam total = CalcTotalDeckStatus(deck, nullptr, 0, guest, {});
  EXPECT_EQ(total.Smile, 9000);
  EXPECT_EQ(total.Pure, 2000);
  EXPECT_EQ(total.Cool, 2000);
  // 150 for card 1, 120 for the leader itself.
  EXPECT_EQ(total.SkillStatusUpParam, (IntStatusParam{270, 0, 0}));
  EXPECT_EQ(total.GuestSkillStatusUpParam, (IntStatusParam{400, 400, 400}));
  EXPECT_EQ(CalcSmileStatusParam(total, false), 9000);
  // 9000 base, 270 from the leader and 400 from the guest.
  EXPECT_EQ(CalcSmileStatusParam(total, true), 9670);
  EXPECT_EQ(CalcPureStatusParam(total, true), 2400);
  EXPECT_EQ(CalcTotalStatusParam(total, false), 13000);
  // The guest's share is 400 in each of three attributes, so 1200.
  EXPECT_EQ(CalcTotalStatusParam(total, true), 13000 + 270 + 1200);
  EXPECT_EQ(CalcTotalDeckParam(deck, true, nullptr, 0, guest), 13000 + 270 + 1200);
}

// Card 7 has a centre skill but stands at position 0 in both decks, where it counts as an ordinary
// card.
TEST_F(DeckStatusTest, ShortDecksWithoutLeaderOrSkills) {
  // Four cards: no position 4, so no leader bonus.
  const std::vector<const CardData*> shortDeck = {Card(7), Card(1), nullptr, Card(2)};
  const StatusParam total = CalcTotalDeckStatus(shortDeck, nullptr, 0, nullptr, {});
  EXPECT_EQ(total.Smile, 4000 + 5000 + 5001);
  EXPECT_EQ(total.SkillStatusUpParam, IntStatusParam{});
  // An empty leader position gives no bonus either.
  std::vector<const CardData*> gap = {Card(7), Card(1), Card(2), Card(3), nullptr, Card(5)};
  EXPECT_EQ(CalcTotalDeckStatus(gap, nullptr, 0, nullptr, {}).SkillStatusUpParam, IntStatusParam{});
  EXPECT_EQ(CalcTotalDeckStatus({}, nullptr, 0, nullptr, {}).Smile, 0);
}

// Each deck holds a single card at position 0, so no leader bonus mixes with the raised values.
TEST_F(DeckStatusTest, PlayingSkillsRaiseOnlyTheBaseValuesOfCardsTheyApplyTo) {
  const CardData* five = Card(1);   // SMILE_POW 5 %, no filter
  const CardData* ten = Card(7);    // SMILE_POW 10 % for group 5
  const CardData* pure = Card(4);   // PURE_POW 20 % for school grade 2
  const SkillData* skills[] = {&*five->SkillData(), &*ten->SkillData(), &*pure->SkillData()};
  struct Case {
    std::uint32_t cardId;
    std::int32_t smile, pure;
  };
  // The fraction is cut: 5751.15 becomes 5751 and 3499.65 becomes 3499. Percentages add up first,
  // so card 2 gets 5 + 10 = 15.
  const Case cases[] = {
      {2, 5751, 1000},  // group 5, grade 1: smile 5001 * 1.15; the pure skill wants grade 2
      {3, 3499, 1200},  // not in group 5: smile 3333 * 1.05; grade 2: pure 1000 * 1.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardId);
    const std::vector<const CardData*> deck = {Card(c.cardId)};
    const StatusParam raised = CalcMainCardTotalDeckStatus(deck, nullptr, 0, nullptr, skills);
    EXPECT_EQ(raised.Smile, c.smile);
    EXPECT_EQ(raised.Pure, c.pure);
    // The raise goes into the base values and must not show up in a bonus part.
    EXPECT_EQ(raised.SkillStatusUpParam, IntStatusParam{});
  }
  // 1.15 * 3333 lies just below 3833 in float.
  EXPECT_EQ(ModelMath::TruncateToInt(static_cast<double>((15.0f / 100.0f + 1.0f) * 3333.0f)), 3832);
}

// The two cards have 30 HP each and the empty position adds none. The list overload of
// CalcSkillLife adds the configured 1000.
TEST_F(DeckStatusTest, LifeSumsHpAndTheDeckScreensAddTheBaseLife) {
  const std::vector<const CardData*> deck = {Card(5), nullptr, Card(8)};
  EXPECT_EQ(CalcSkillLifeUp(deck), 60);
  EXPECT_EQ(CalcSkillLife(deck), 1060);
  EXPECT_EQ(ToCardType(SKILL_CARD_TYPE::COOL), CARD_TYPE::COOL);
  // ALL stands for no single card type, so it has no counterpart.
  EXPECT_EQ(ToCardType(SKILL_CARD_TYPE::ALL), CARD_TYPE::NONE);
}

// Card 2 at position 9 is the first support card. It gets the leader's bonus of 151 although it
// lies outside the main range.
TEST_F(DeckStatusTest, SupportCardsAndTheSummary) {
  std::vector<const CardData*> deck(14, nullptr);
  deck[0] = Card(1);
  deck[4] = Card(7);
  deck[9] = Card(2);
  const TotalParam summary(deck, nullptr, 0, nullptr);
  EXPECT_EQ(summary.MainStatusParam.Smile, 9000);
  EXPECT_EQ(summary.SupportStatusParam.Smile, 5001);
  EXPECT_FLOAT_EQ(summary.TotalSkillStatusUp, 150 + 120 + 151);
  EXPECT_FLOAT_EQ(summary.TotalSmile, 9000 + 5001 + 421);
  EXPECT_FLOAT_EQ(summary.MainDeckTotal, 13000);
  // The 421 is the bonus of main and support cards together (270 + 151); MainDeckTotal above holds
  // base values alone.
  EXPECT_FLOAT_EQ(summary.SupportDeckTotal, 7001 + 421);
}

// Only the deck and card lookups matter here, so the amounts are all 0. Deck pointers refer into
// `decks`, so it must not grow while a caller holds one.
struct HeldDecks final : IHeldAmounts {
  std::int64_t TotalGemAmount() const override { return 0; }
  std::int64_t ChargeGemAmount() const override { return 0; }
  std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetItemAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetPointAmount(POINT_TYPE) const override { return 0; }
  std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
  const DeckData* GetDeckDataBySlot(std::uint32_t slot) const override {
    for (const DeckData& deck : decks)
      if (deck.Slot() == slot) return &deck;
    return nullptr;
  }
  // By index from 0, unlike the lookup by slot above; an index outside the list gives null.
  const DeckData* GetDeckDataAt(std::int64_t index) const override {
    return index >= 0 && index < static_cast<std::int64_t>(decks.size()) ? &decks[static_cast<std::size_t>(index)] : nullptr;
  }
  const CardData* GetCardDataByUniqueId(std::uint64_t id) const override {
    for (const CardData* card : cards)
      if (card->UniqueId() == id) return card;
    return nullptr;
  }
  std::uint32_t MainDeckSlot() const override { return mainSlot; }
  std::vector<DeckData> decks;
  std::vector<const CardData*> cards;
  std::uint32_t mainSlot = 0;
};

TEST_F(DeckStatusTest, StoredDecksThroughTheHeldSource) {
  // With no source installed, the life is 0 and there is no main deck.
  EXPECT_EQ(CalcSkillLife(1u), 0);
  EXPECT_FALSE(GetMainDeckCardList().has_value());
  auto held = std::make_shared<HeldDecks>();
  held->cards = {Card(5), Card(8)};  // unique ids 1 and 2, HP 30 each
  ProtocolData::Deck record;
  record.slot = 1;
  // Ids 0 and 404 belong to no card and become null entries, which add no HP.
  record.main_card_ids = {1, 0, 2, 404};
  held->decks.emplace_back(record);
  record.slot = 2;
  record.main_card_ids = {2};
  held->decks.emplace_back(record);
  // Slot 2 is read as index 1, the second deck, which holds only card 8.
  held->mainSlot = 2;
  HeldAmounts::Set(held);
  // The live starts with the HP sum alone; the deck screens add the base life.
  EXPECT_EQ(CalcSkillLife(1u), 60);
  EXPECT_EQ(CalcSkillLife(held->cards), 1060);
  EXPECT_EQ(CalcSkillLifeUp(100u), 0);
  const auto main = GetMainDeckCardList();
  ASSERT_TRUE(main.has_value());
  EXPECT_EQ(*main, std::vector<const CardData*>{held->cards[1]});
  // The base values of card 8 alone: it stands at position 0, so its own centre skill gives
  // nothing.
  EXPECT_EQ(CalcTotalMainDeckParam(nullptr, 0, nullptr), 6000);
  // Slot 3 maps to index 2, past the two stored decks, so there is no main deck.
  held->mainSlot = 3;
  EXPECT_EQ(CalcTotalMainDeckParam(nullptr, 0, nullptr), 0);
}

// A deck counts as empty as soon as one listed id is 0, while a short list or no ids at all does
// not. The leader is the fifth id, or 0 when the list ends before it.
TEST_F(DeckStatusTest, DeckRecordEmptyPositionsAndLeader) {
  struct Case {
    const char* name;
    std::vector<std::uint64_t> ids;
    bool empty;
    std::uint64_t leader;
  };
  const Case cases[] = {
      {"one empty position", {1, 2, 0, 4, 5, 6, 7, 8, 9}, true, 5},
      {"all positions set", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 5},
      {"empty leader position", {1, 2, 3, 4, 0}, true, 0},
      {"four ids: no leader", {1, 2, 3, 4}, false, 0},
      {"no ids", {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProtocolData::Deck record;
    record.slot = 2;
    record.main_card_ids = c.ids;
    const DeckData deck(record);
    EXPECT_EQ(deck.IsEmpty(), c.empty);
    EXPECT_EQ(deck.LeaderMainCardUniqueId(), c.leader);
    EXPECT_EQ(deck.MainCardIds(), c.ids);
    EXPECT_EQ(deck.Slot(), 2u);
  }
  EXPECT_TRUE(DeckData::SupportCardIds().empty());
  EXPECT_EQ(DeckData::LeaderPos, 4);
}

// The name comes from the saved-name source if that has one for the slot, and otherwise from the
// default text with the slot number put in.
TEST_F(DeckStatusTest, DeckRecordTakesItsSlotNameFromTheDeckManager) {
  // The text row below refers to release label 1, which this table supplies.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nDeckEdit_DefaultBandName,Band {0},Band {0},1\n"));
  ProtocolData::Deck record;
  record.slot = 3;
  // Without the manager's source: the default name of the slot.
  EXPECT_EQ(DeckData(record).Name(), "Band 3");
  EXPECT_FALSE(DeckNamePort::IsInstalled());

  DeckNamePort::SetSavedNameSource([](std::uint32_t slot) -> std::optional<std::string> {
    if (slot == 2) return "Stage Crew";
    return std::nullopt;
  });
  DeckData deck(record);
  EXPECT_EQ(deck.Name(), "Band 3");  // no saved name for slot 3
  deck.SetName("Renamed");
  EXPECT_EQ(deck.Name(), "Renamed");
  record.slot = 2;
  // The saved name of slot 2 replaces the name set by hand.
  deck.SetDeckData(record);  // a new record takes the name anew
  EXPECT_EQ(deck.Name(), "Stage Crew");
  // Removes the source again so that it does not outlast this test.
  DeckNamePort::SetSavedNameSource(nullptr);
}

}  // namespace
}  // namespace Tarsk
