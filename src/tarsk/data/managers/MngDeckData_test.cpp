/*
 * Drives the deck manager with hand-made records and scripted server answers, then reads the decks
 * back by slot, by position and through the card manager. The manager's state is static, so the
 * fixture empties it before each test. Many checks compare shared pointers and not just contents,
 * because screens hold on to deck objects and it matters whether an update changes the held object
 * or puts another in its place. The later tests go through the network helpers and look at the
 * table from inside the callback, which pins the order of table update and notification.
 */
#include "tarsk/data/managers/MngDeckData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/model/DeckNamePort.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

using ManagerTesting::CardRecord;

// The slot field is eight bits wide, which still holds 100, so the same helper builds numbered
// decks and the multi-event deck.
ProtocolData::Deck DeckRecord(std::uint8_t slot, std::vector<std::uint64_t> ids = {}) {
  ProtocolData::Deck deck;
  deck.slot = slot;
  deck.main_card_ids = std::move(ids);
  return deck;
}

class MngDeckDataTest : public ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    // A deck's cards are looked up in the card manager by unique id, so cards left from an earlier
    // test would turn up as owned.
    MngCardData::Init();
    MngDeckData::Init();
  }
  // Reads the slots in list order without sorting, so an expected vector pins the order of arrival
  // as well as the contents.
  static std::vector<int> Slots() {
    std::vector<int> slots;
    for (const auto& deck : MngDeckData::DeckDataList()) slots.push_back(deck->Slot());
    return slots;
  }
};

// Before the server sends it, the multi-event deck is an empty deck of its own slot, so that a
// name given to it then is the event deck's.
TEST_F(MngDeckDataTest, TheMultiEventDeckStartsAsAnEmptyDeckOfItsOwnSlot) {
  const auto deck = MngDeckData::GetDeckDataByID(MngDeckData::MultiEventDeckSlot);
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck, MngDeckData::MultiEventDeckData());
  EXPECT_EQ(deck->Slot(), 100);
  EXPECT_TRUE(deck->MainCardIds().empty());
  EXPECT_EQ(deck->Name(), "Band 100");
  // Position 100 is a special number and not an index: the numbered list is empty here, yet the
  // event deck is found.
  EXPECT_EQ(MngDeckData::GetDeckDataByPos(100), deck);
  EXPECT_EQ(MngDeckData::GetPosByDeckData(deck), -1);
  EXPECT_EQ(MngDeckData::GetDeckDataByID(0), nullptr);  // not a numbered deck
}

TEST_F(MngDeckDataTest, NumberedDecksKeepTheirObjectsAndTheMultiEventDeckIsReplaced) {
  // The record of slot 100 is kept apart from the list, so three records leave two numbered decks.
  MngDeckData::SetDeckDatas({DeckRecord(3), DeckRecord(1), DeckRecord(100, {5})});
  EXPECT_EQ(Slots(), (std::vector<int>{3, 1}));
  // Both handles are taken before the updates, so the comparisons below tell an object changed in
  // place from one that was replaced.
  const auto third = MngDeckData::GetDeckDataByID(3);
  const auto event = MngDeckData::MultiEventDeckData();
  EXPECT_EQ(event->MainCardIds(), std::vector<std::uint64_t>{5});

  MngDeckData::UpdateDeckData(DeckRecord(3, {7, 8}));
  MngDeckData::UpdateDeckData(DeckRecord(100, {6}));
  MngDeckData::UpdateDeckData(DeckRecord(2));  // a new slot goes to the end, whatever its number
  EXPECT_EQ(MngDeckData::GetDeckDataByID(3), third);
  EXPECT_EQ(third->MainCardIds(), (std::vector<std::uint64_t>{7, 8}));
  EXPECT_NE(MngDeckData::MultiEventDeckData(), event);
  EXPECT_EQ(event->MainCardIds(), std::vector<std::uint64_t>{5});  // the screen's copy is stale
  EXPECT_EQ(Slots(), (std::vector<int>{3, 1, 2}));

  EXPECT_EQ(MngDeckData::GetPosByDeckData(third), 0);
  // Index and slot agree here only by chance: the list is 3, 1, 2, so index 2 holds slot 2 while
  // index 0 holds slot 3.
  EXPECT_EQ(MngDeckData::GetDeckDataByPos(2), MngDeckData::GetDeckDataByID(2));
  // A position is found by object and not by slot: another deck object with slot 3 is not in the
  // list.
  EXPECT_EQ(MngDeckData::GetPosByDeckData(std::make_shared<DeckData>(DeckRecord(3))), -1);
  // An index outside the list gives none.
  EXPECT_EQ(MngDeckData::GetDeckDataByPos(3), nullptr);
  // GetPosByDeckData answers -1 for the event deck, so passing that position back gives none and
  // not the event deck.
  EXPECT_EQ(MngDeckData::GetDeckDataByPos(-1), nullptr);

  MngDeckData::Init();
  EXPECT_TRUE(MngDeckData::DeckDataList().empty());
  EXPECT_EQ(MngDeckData::MultiEventDeckData()->Slot(), 100);
}

TEST_F(MngDeckDataTest, ADecksCardsAreTheOwnedCardsOfItsIdsInPositionOrder) {
  MngCardData::SetCardDataList({CardRecord(10, 1), CardRecord(11, 4)});
  MngDeckData::SetDeckData(DeckRecord(1, {11, 99, 10}));
  const auto cards = MngDeckData::GetMainCardDataListByDeckSlot(1);
  // The id without a card keeps its place. Were 99 dropped, card 10 would move from position 2 to
  // position 1.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0], MngCardData::GetCardDataByUniqueId(11));
  EXPECT_EQ(cards[1], nullptr);  // not owned
  EXPECT_EQ(cards[2], MngCardData::GetCardDataByUniqueId(10));
  EXPECT_TRUE(MngDeckData::GetMainCardDataListByDeckSlot(4).empty());
  EXPECT_TRUE(MngDeckData::GetSupportCardDataListByDeckSlot(1).empty());

  // The main deck is the deck of the player's main deck slot.
  EXPECT_EQ(MngDeckData::GetMainDeckData(), nullptr);
  // Only MainDeckSlot matters to this test; it names slot 1, the deck set above.
  struct MainSlot final : IHeldAmounts {
    std::int64_t TotalGemAmount() const override { return 0; }
    std::int64_t ChargeGemAmount() const override { return 0; }
    std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
    std::int64_t GetItemAmount(std::uint32_t) const override { return 0; }
    std::int64_t GetPointAmount(POINT_TYPE) const override { return 0; }
    std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
    std::uint32_t MainDeckSlot() const override { return 1; }
  };
  HeldAmounts::Set(std::make_shared<MainSlot>());
  EXPECT_EQ(MngDeckData::GetMainDeckData(), MngDeckData::GetDeckDataByID(1));
}

TEST_F(MngDeckDataTest, DeckNamesAreSavedOncePerSlotAndNameTheirDeck) {
  MngDeckData::SetDeckDatas({DeckRecord(1), DeckRecord(2)});
  EXPECT_EQ(MngDeckData::FindDeckName(3), "Band 3");
  EXPECT_EQ(MngDeckData::FindDeckNameIndex(3), -1);

  MngDeckData::SaveDeckName(2, "Night");
  MngDeckData::SaveDeckName(3, "Spare");  // no deck: only stored
  // Naming slot 2 again overwrites its entry where it stands. Removing and appending it would move
  // slot 3 from index 1 to index 0, which the index check below would catch.
  MngDeckData::SaveDeckName(2, "Dawn");
  MngDeckData::SaveDeckName(100, "Tour");
  EXPECT_EQ(MngDeckData::GetDeckDataByID(2)->Name(), "Dawn");
  EXPECT_EQ(MngDeckData::GetDeckDataByID(1)->Name(), "Band 1");
  EXPECT_EQ(MngDeckData::MultiEventDeckData()->Name(), "Tour");
  EXPECT_EQ(MngDeckData::FindDeckNameIndex(3), 1);

  // The section on disk holds one entry per slot, in the order first named.
  auto stored = Data::SaveData::DeckSaveData::Load();
  // The names are read from a freshly loaded section, so this checks what was written and not what
  // the manager holds in memory.
  std::vector<std::pair<std::uint32_t, std::string>> names;
  for (const auto& entry : stored.DeckNameList()) names.emplace_back(entry.DeckSlot(), entry.DeckName());
  EXPECT_EQ(names, (std::vector<std::pair<std::uint32_t, std::string>>{{2, "Dawn"}, {3, "Spare"}, {100, "Tour"}}));

  // A record applied later takes the saved name anew.
  MngDeckData::SetDeckData(DeckRecord(3));
  EXPECT_EQ(MngDeckData::GetDeckDataByID(3)->Name(), "Spare");
}

TEST_F(MngDeckDataTest, InstalledPortsAnswerDeckNamesFromTheSaveSection) {
  MngDeckData::SaveDeckName(4, "Crew");
  // Without the port a deck model knows only the default name, even though "Crew" is already
  // saved; this has to be checked before InstallPorts.
  EXPECT_EQ(DeckData(DeckRecord(4)).Name(), "Band 4");
  MngDeckData::InstallPorts();
  EXPECT_TRUE(DeckNamePort::IsInstalled());
  EXPECT_EQ(DeckNamePort::FindDeckName(4), "Crew");
  EXPECT_EQ(DeckData(DeckRecord(4)).Name(), "Crew");
  EXPECT_EQ(DeckNamePort::FindDeckName(5), "Band 5");
}

TEST_F(MngDeckDataTest, TheUserGetAnswerFillsTheDecksBeforeItsCallerHearsIt) {
  Answer("user_get", R"({"deck_list":[{"slot":1,"main_card_ids":[10]},{"slot":100,"main_card_ids":[11]}]})");
  std::vector<int> seen;
  bool done = false;
  // The slots are copied inside the callback. Reading them after the wait would also pass if the
  // table were filled too late.
  Protocol::send_user_get(System::Action<>([&] {
    seen = Slots();
    done = true;
  }));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(MngDeckData::MultiEventDeckData()->MainCardIds(), std::vector<std::uint64_t>{11});
}

TEST_F(MngDeckDataTest, ADeckUpdatePassesBothCallbacksOn) {
  // The deck starts with card 10, so a success callback that ran before the table update would see
  // {10} and fail the check.
  MngDeckData::SetDeckData(DeckRecord(1, {10}));
  Answer("deck_update", R"({"deck":{"slot":1,"main_card_ids":[11,12]}})");
  std::vector<std::uint64_t> seen;
  bool done = false;
  MngDeckData::SendDeckUpdate(
      1, {11, 12},
      [&] {
        seen = MngDeckData::GetDeckDataByID(1)->MainCardIds();
        done = true;
      },
      [&](RESULT_CODE) { ADD_FAILURE() << "no error expected"; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{11, 12}));
  EXPECT_EQ(LastBody(), R"({"slot":1,"main_card_ids":[11,12]})");

  Answer("deck_update", "{}", kSilentCode);
  std::optional<RESULT_CODE> error;
  MngDeckData::SendDeckUpdate(
      1, {10}, [&] { ADD_FAILURE() << "no success expected"; }, [&](RESULT_CODE code) { error = code; });
  ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
  EXPECT_EQ(*error, RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE);
  // The failed request asked for {10}; the deck still holds the cards of the last successful
  // answer.
  EXPECT_EQ(MngDeckData::GetDeckDataByID(1)->MainCardIds(), (std::vector<std::uint64_t>{11, 12}));
}

}  // namespace
}  // namespace Tarsk
