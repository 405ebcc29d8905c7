#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ModelMath.h"
#include "tarsk/data/model/testing/ModelTables.h"

namespace Tarsk {
namespace {

using namespace DeckUtils;

class DeckStatusTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
  // A level-1 card of a master id (ratio 10000: statuses are the master values).
  const CardData* Card(std::uint32_t cardId) {
    ProtocolData::Card record;
    record.id = cards.size() + 1;
    record.master_card_id = cardId;
    cards.push_back(std::make_unique<CardData>(record));
    return cards.back().get();
  }
  std::vector<std::unique_ptr<CardData>> cards;
};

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
  EXPECT_EQ(CalcSmileStatusParam(total, true), 9670);
  EXPECT_EQ(CalcPureStatusParam(total, true), 2400);
  EXPECT_EQ(CalcTotalStatusParam(total, false), 13000);
  EXPECT_EQ(CalcTotalStatusParam(total, true), 13000 + 270 + 1200);
  EXPECT_EQ(CalcTotalDeckParam(deck, true, nullptr, 0, guest), 13000 + 270 + 1200);
}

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

TEST_F(DeckStatusTest, PlayingSkillsRaiseOnlyTheBaseValuesOfCardsTheyApplyTo) {
  const CardData* five = Card(1);   // SMILE_POW 5 %, no filter
  const CardData* ten = Card(7);    // SMILE_POW 10 % for group 5
  const CardData* pure = Card(4);   // PURE_POW 20 % for school grade 2
  const SkillData* skills[] = {&*five->SkillData(), &*ten->SkillData(), &*pure->SkillData()};
  struct Case {
    std::uint32_t cardId;
    std::int32_t smile, pure;
  };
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
    EXPECT_EQ(raised.SkillStatusUpParam, IntStatusParam{});
  }
  // 1.15 * 3333 lies just below 3833 in float.
  EXPECT_EQ(ModelMath::TruncateToInt(static_cast<double>((15.0f / 100.0f + 1.0f) * 3333.0f)), 3832);
}

TEST_F(DeckStatusTest, LifeSumsHpAndTheDeckScreensAddTheBaseLife) {
  const std::vector<const CardData*> deck = {Card(5), nullptr, Card(8)};
  EXPECT_EQ(CalcSkillLifeUp(deck), 60);
  EXPECT_EQ(CalcSkillLife(deck), 1060);
  EXPECT_EQ(ToCardType(SKILL_CARD_TYPE::COOL), CARD_TYPE::COOL);
  EXPECT_EQ(ToCardType(SKILL_CARD_TYPE::ALL), CARD_TYPE::NONE);
}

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
  EXPECT_FLOAT_EQ(summary.SupportDeckTotal, 7001 + 421);
}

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
  EXPECT_EQ(CalcSkillLife(1u), 0);
  EXPECT_FALSE(GetMainDeckCardList().has_value());
  auto held = std::make_shared<HeldDecks>();
  held->cards = {Card(5), Card(8)};  // unique ids 1 and 2, HP 30 each
  ProtocolData::Deck record;
  record.slot = 1;
  record.main_card_ids = {1, 0, 2, 404};
  held->decks.emplace_back(record);
  record.slot = 2;
  record.main_card_ids = {2};
  held->decks.emplace_back(record);
  held->mainSlot = 2;
  HeldAmounts::Set(held);
  // The live starts with the HP sum alone; the deck screens add the base life.
  EXPECT_EQ(CalcSkillLife(1u), 60);
  EXPECT_EQ(CalcSkillLife(held->cards), 1060);
  EXPECT_EQ(CalcSkillLifeUp(100u), 0);
  const auto main = GetMainDeckCardList();
  ASSERT_TRUE(main.has_value());
  EXPECT_EQ(*main, std::vector<const CardData*>{held->cards[1]});
  EXPECT_EQ(CalcTotalMainDeckParam(nullptr, 0, nullptr), 6000);
  held->mainSlot = 3;
  EXPECT_EQ(CalcTotalMainDeckParam(nullptr, 0, nullptr), 0);
}

TEST(DeckDataTest, EmptyPositionsAndLeader) {
  ProtocolData::Deck record;
  record.slot = 2;
  record.main_card_ids = {1, 2, 0, 4, 5, 6, 7, 8, 9};
  DeckData deck(record, "Deck 2");
  EXPECT_TRUE(deck.IsEmpty());
  EXPECT_EQ(deck.LeaderMainCardUniqueId(), 5u);
  EXPECT_EQ(deck.Name(), "Deck 2");
  record.main_card_ids[2] = 3;
  deck.SetDeckData(record);
  EXPECT_FALSE(deck.IsEmpty());
  record.main_card_ids = {1, 2, 3, 4};
  deck.SetDeckData(record);
  EXPECT_EQ(deck.LeaderMainCardUniqueId(), 0u);
  record.main_card_ids.clear();
  deck.SetDeckData(record);
  EXPECT_FALSE(deck.IsEmpty());
  EXPECT_TRUE(DeckData::SupportCardIds().empty());
}

}  // namespace
}  // namespace Tarsk

#include "tarsk/data/model/DeckEventBonus.h"

namespace Tarsk {
namespace {

using namespace DeckUtils;

// Bonus rates by card master id.
const EventBonusRate kRates = [](const EventData*, const CardData& card) {
  switch (card.CardId()) {
    case 1: return 10;
    case 2: return 20;
    case 7: return 20;
    case 3: return 20;
    default: return 0;
  }
};

TEST_F(DeckStatusTest, EventBonusRatesAddUp) {
  // Any event will do: the rates come from the table above.
  const auto* event = reinterpret_cast<const EventData*>(&kRates);
  std::vector<const CardData*> deck = {Card(5), Card(1), nullptr, Card(2), Card(6), Card(5), Card(6), Card(5), Card(6)};
  EXPECT_EQ(CalcEventPointBonusRate(event, deck, kRates), 30);
  EXPECT_EQ(CalcEventPointBonusRate(nullptr, deck, kRates), 0);
  EXPECT_EQ(CalcEventPointBonusRate(event, {}, kRates), 0);
  const auto entries = CreateAllEventBonusDataList(event, deck, kRates);
  ASSERT_EQ(entries.size(), 9u);
  EXPECT_EQ(entries[2].CardData, nullptr);
  EXPECT_TRUE(entries[1].IsBonus);
  EXPECT_EQ(entries[1].CharacterName(), "Aoi");
}

TEST_F(DeckStatusTest, SingleCardBonusGoesToTheLowestCardIdAmongTheHighest) {
  const auto* event = reinterpret_cast<const EventData*>(&kRates);
  const std::vector<const CardData*> deck = {Card(7), Card(1), Card(3), nullptr};
  const auto entries = CreateEventBonusDataList(event, deck, kRates);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].CardBonusPointRate, 0);
  EXPECT_FALSE(entries[0].IsBonus);
  EXPECT_EQ(entries[1].CardBonusPointRate, 0);
  EXPECT_EQ(entries[2].CardBonusPointRate, 20);
  EXPECT_TRUE(entries[2].IsBonus);
  EXPECT_TRUE(CreateEventBonusDataList(event, {}, kRates).empty());
}

}  // namespace
}  // namespace Tarsk
