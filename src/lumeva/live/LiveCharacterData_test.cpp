#include "lumeva/live/LiveCharacterData.h"
#include "lumeva/live/LiveProgressSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "lumeva/live/testing/LiveTestCards.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/data/model/testing/ModelTables.h"

namespace Lumeva::Scenes::Live {
namespace {

// The card manager holds `cards`; deck slot 2 has main cards (1, none, 3) by position.
class LiveCharacterDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Tarsk::ModelTesting::LoadCardTables());
    held = Tarsk::ModelTesting::SettableHeldAmounts::Install();
    a = cards.Add(1);
    b = cards.Add(4);
    held->owned = {a, b};
    Tarsk::ProtocolData::Deck record;
    record.slot = 2;
    record.main_card_ids = {a->UniqueId(), 0, b->UniqueId(), 9999};  // 9999: a card not held
    held->decks.insert_or_assign(2u, Tarsk::DeckData(record));
  }
  void TearDown() override {
    Tarsk::HeldAmounts::Set(nullptr);
    EngineTest::TearDown();
  }
  Testing::OwnedCards cards{300};
  std::shared_ptr<Tarsk::ModelTesting::SettableHeldAmounts> held;
  const Tarsk::CardData* a = nullptr;
  const Tarsk::CardData* b = nullptr;
};

TEST_F(LiveCharacterDataTest, PlayersDeckByPositionWithEmptyPlaces) {
  LiveCharacterData d;
  d.SetLiveCharacterData(nullptr, 2, Tarsk::LIVE_TYPE::FREE);
  ASSERT_EQ(d.MainCardList().size(), 9u);
  EXPECT_EQ(d.GetMainCardData(0), a);
  EXPECT_EQ(d.GetMainCardData(1), nullptr);
  EXPECT_EQ(d.GetMainCardData(2), b);
  for (int i = 3; i < 9; ++i) EXPECT_EQ(d.GetMainCardData(i), nullptr) << i;
  EXPECT_EQ(d.GetMainCardData(9), nullptr);
  EXPECT_EQ(d.GetMainCardData(-1), nullptr);
  EXPECT_EQ(d.SupportCardList().size(), 5u);  // the deck record has no support cards
  EXPECT_EQ(d.ConnectMainAndSupport().size(), 14u);
  EXPECT_EQ(d.LeaderCardData(), a);
  EXPECT_EQ(d.MyLeaderCardData, a);
  EXPECT_EQ(d.MyLeaderCharacterPosition, Tarsk::LIVE_POSITION::CENTER);
  EXPECT_EQ(d.LeaderCharacterId(), a->CharacterId());
  EXPECT_EQ(d.MyLeaderCharacterId(), a->CharacterId());
  EXPECT_TRUE(d.IsDesignationMainCardId(b->CardId()));
  EXPECT_FALSE(d.IsDesignationMainCardId(2));
  EXPECT_FALSE(d.IsDesignationSupportCardId(a->CardId()));
}

TEST_F(LiveCharacterDataTest, CustomDeckAndSampleCardsWithoutADeck) {
  LiveCharacterData d;
  const std::vector<const Tarsk::CardData*> custom = {b, a};
  d.SetLiveCharacterData(&custom, 2, Tarsk::LIVE_TYPE::FREE);
  EXPECT_EQ(d.MainCardList(), custom);
  EXPECT_EQ(d.ConnectMainAndSupport(), custom);
  EXPECT_TRUE(d.SupportCardList().empty());
  EXPECT_EQ(d.MyLeaderCardData, b);
  // Slot 5 has no deck: the first card rows of distinct characters (cards 1 and 3 of the
  // tables, characters 11 and 12), as sample cards.
  d.SetLiveCharacterData(nullptr, 5, Tarsk::LIVE_TYPE::FREE);
  ASSERT_EQ(d.MainCardList().size(), 2u);
  EXPECT_EQ(d.MainCardList()[0]->CardId(), 1u);
  EXPECT_EQ(d.MainCardList()[1]->CardId(), 3u);
  EXPECT_TRUE(d.SupportCardList().empty());
  EXPECT_EQ(d.LeaderCharacterId(), 11u);
}

// The failure voice belongs to the card at the deck's leader position (4).
TEST_F(LiveCharacterDataTest, LeaderVoiceCardIsTheDecksLeaderPosition) {
  EXPECT_EQ(LiveProgressSystem::LeaderVoiceCard(2), nullptr);  // the deck has four places
  Tarsk::ProtocolData::Deck record;
  record.slot = 2;
  record.main_card_ids = {a->UniqueId(), 0, 0, 0, b->UniqueId(), a->UniqueId()};
  held->decks.insert_or_assign(2u, Tarsk::DeckData(record));
  EXPECT_EQ(LiveProgressSystem::LeaderVoiceCard(2), b);
  EXPECT_EQ(LiveProgressSystem::LeaderVoiceCard(5), nullptr);  // no deck in that slot
  // The failure pauses the live whether or not a voice plays.
  LiveProgressSystem progress;
  LiveSystemBase::Factors f;
  f.DeckSlot = 2;
  progress.SetFactors(f);
  int pauses = 0, voices = 0;
  progress.RequestPause = [&] { ++pauses; };
  progress.PlayFailureVoice = [&] { ++voices; };
  progress.ProcessLiveFailure();
  EXPECT_TRUE(progress.IsPaused());
  EXPECT_TRUE(progress.IsFailed());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(voices, 1);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
