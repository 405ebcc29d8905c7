/*
 * Drives the card manager through the same notifies and answers the game receives, and checks the
 * two tables, the save sections and the callbacks that result. Cards enter either through the
 * protocol's update notifies or by direct calls to the list handlers; the growth tests queue an
 * answer first, send the call and run the engine until a flag set in a callback turns true. The
 * master tables, the save data and the manager's tables are shared static state, so the fixture
 * clears the manager before a test adds its cards.
 */
#include "tarsk/data/managers/MngCardData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/records/recv/RecvCardEvolveR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

using ManagerTesting::CardJson;
using ManagerTesting::CardRecord;
using SaveSections = Data::SaveData::CardSaveData;
using Offline = Data::SaveData::OfflineGameSaveData;

// Base fixture for the card tests; a test starts with empty card tables and a manager that already
// listens to the protocol.
class MngCardDataTest : public ManagerTesting::MemberManagerTest {
 protected:
  // As the reset does: the manager is constructed (subscribed) and cleared.
  void SetUp() override {
    // The base set-up runs first because Init works on the environment it prepares.
    MemberManagerTest::SetUp();
    MngCardData::Init();
  }
  // Reads through CardDataList, so it shows one unique id per master id and leaves out further
  // copies of the same card.
  static std::vector<std::uint64_t> UniqueIds() {
    std::vector<std::uint64_t> ids;
    for (const auto& card : MngCardData::CardDataList()) ids.push_back(card->UniqueId());
    return ids;
  }
};

TEST_F(MngCardDataTest, PushedCardsFillBothTablesAndKeepTheirObjects) {
  const auto list = MngCardData::CardDataList();  // the table's own list: it follows updates
  // Cards 10 and 11 share master id 1, so three records give three entries by unique id but two in
  // the list.
  Protocol::OnUpdateCardListNotify().Invoke({CardRecord(10, 1), CardRecord(11, 1, 100), CardRecord(12, 4)});
  // Two cards of master id 1: both owned, only the first stands for the id.
  EXPECT_EQ(UniqueIds(), (std::vector<std::uint64_t>{10, 12}));
  EXPECT_EQ(list.Count(), 2);
  ASSERT_NE(MngCardData::GetCardDataByUniqueId(11), nullptr);
  EXPECT_EQ(MngCardData::GetCardDataById(1), MngCardData::GetCardDataByUniqueId(10));
  EXPECT_EQ(MngCardData::GetCardDataByUniqueId(99), nullptr);
  EXPECT_EQ(MngCardData::GetCardDataById(5), nullptr);

  // A later record of a known unique id updates the same object.
  const auto held = MngCardData::GetCardDataByUniqueId(10);
  // No experience means level 1; the record with 300 below lifts the same object to level 3.
  EXPECT_EQ(held->Level(), 1);
  Protocol::OnUpdateCardListNotify().Invoke({CardRecord(10, 1, 300)});
  EXPECT_EQ(MngCardData::GetCardDataByUniqueId(10), held);
  EXPECT_EQ(held->Level(), 3);
  EXPECT_EQ(list.Count(), 2);

  // A reset empties the tables; a screen's old object no longer receives updates.
  MngCardData::Init();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(MngCardData::GetCardDataByUniqueId(10), nullptr);
  // The tables are empty here, so this record builds a new object; the held one stays at level 3
  // although the new record carries 0 experience.
  Protocol::OnUpdateCardListNotify().Invoke({CardRecord(10, 1, 0)});
  EXPECT_NE(MngCardData::GetCardDataByUniqueId(10), held);
  EXPECT_EQ(held->Level(), 3);
}

TEST_F(MngCardDataTest, EveryListIsWrittenThroughToTheOfflineCopyEvenBeforeTheCardMaster) {
  // Without card master rows no card object can be built, so the tables stay empty while the
  // record must still reach the save section.
  CardMstTable::Clear();
  MngCardData::SetCardDataList({CardRecord(10, 1, 5)});
  EXPECT_EQ(MngCardData::CardDataList().Count(), 0);
  // The section in memory and on disk both hold the card.
  ASSERT_EQ(MngSaveData::OfflineGameSaveData().CardList().size(), 1u);
  const Offline stored = Offline::Load();
  ASSERT_EQ(stored.CardList().size(), 1u);
  EXPECT_EQ(stored.CardList()[0].exp, 5);

  // Offline boot: the tables are rebuilt from the copy, in its order.
  ASSERT_TRUE(ModelTesting::LoadCardTables());
  // The copy already holds card 10 with 5 experience. This list names 11 first, yet 10 is updated
  // in its old place and 11 is appended, so the copy's order is 10, 11.
  MngCardData::SetCardDataList({CardRecord(11, 4), CardRecord(10, 1, 300)});
  // Emptying the tables first makes sure that the order and the 300 experience checked below come
  // from the offline copy.
  MngCardData::Init();
  MngCardData::SetupCardDataList_Offline();
  EXPECT_EQ(UniqueIds(), (std::vector<std::uint64_t>{10, 11}));
  EXPECT_EQ(MngCardData::GetCardDataByUniqueId(10)->TotalExp(), 300);
}

TEST_F(MngCardDataTest, SubCardsGoToOwnedCardsOnly) {
  Protocol::OnUpdateCardListNotify().Invoke({CardRecord(10, 1)});
  // Card 1 is owned and takes its amount of 3; the 9 for card 7 has no owned card to go to.
  Protocol::OnUpdateSubCardListNotify().Invoke({{1, 3, 0}, {7, 9, 0}});
  EXPECT_EQ(MngCardData::GetCardSubAmount(1), 3);
  EXPECT_EQ(MngCardData::GetCardSubAmount(7), 0);  // not owned: ignored
}

TEST_F(MngCardDataTest, LevelsAreMaxedOnlyWhenEveryOwnedCardIsAtItsMaximum) {
  EXPECT_TRUE(MngCardData::AllUnitsLevelIsMaxed());  // no cards
  // Card 1 reaches its last level at 300; card 6 has one level only.
  MngCardData::SetCardDataList({CardRecord(10, 1, 300), CardRecord(11, 6)});
  EXPECT_TRUE(MngCardData::AllUnitsLevelIsMaxed());
  // A second card of master id 1 below its maximum counts although it is not in the list.
  MngCardData::SetCardDataList({CardRecord(12, 1, 100)});
  // Card 12 has 100 of the 300 experience it needs, while card 10 stands for master id 1 in the
  // list. The answer is false only if the check goes over the cards by unique id.
  EXPECT_FALSE(MngCardData::AllUnitsLevelIsMaxed());
}

TEST_F(MngCardDataTest, ViewedMarksAreKeptForTheScreenToSave) {
  MngCardData::SetCardDataList({CardRecord(10, 1), CardRecord(11, 4)});
  EXPECT_TRUE(MngCardData::ExistNewCard());
  MngCardData::SaveViewCardId(1);
  // Marking the same id again must not add a second entry; the list checked at the end is 1, 4.
  MngCardData::SaveViewCardId(1);
  EXPECT_TRUE(MngCardData::CheckViewCardId(1));
  // Card 4 is still unmarked, so one viewed card out of two is not enough.
  EXPECT_TRUE(MngCardData::ExistNewCard());
  MngCardData::SaveViewCardId(4);
  EXPECT_FALSE(MngCardData::ExistNewCard());
  EXPECT_EQ(MngSaveData::CardSaveData().ViewCardIdList(), (std::vector<std::uint32_t>{1, 4}));
  // Nothing was written: the screen saves the section.
  EXPECT_TRUE(SaveSections::Load().ViewCardIdList().empty());
}

TEST_F(MngCardDataTest, FavouriteMarksToggleAndAreSavedEachTime) {
  // The list before, the id to toggle, and the expected list after one and after two toggles.
  struct Case {
    std::vector<std::uint32_t> before;
    std::uint32_t id;
    std::vector<std::uint32_t> once, twice;
  };
  const Case cases[] = {
      {{}, 3, {3}, {}},
      {{2}, 3, {2, 3}, {2}},
      // A favourite taken out and marked again ends up last.
      {{3, 2}, 3, {2}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Sets the starting list in memory only; the expectations load the section again, so they
    // prove that the toggle itself wrote it.
    MngSaveData::CardSaveData().FavoriteCardIdList() = c.before;
    MngCardData::SaveFavoriteCardId(c.id);
    EXPECT_EQ(SaveSections::Load().FavoriteCardIdList(), c.once);
    // The mark must agree with the list after the first toggle: set in the first two cases, gone
    // in the third.
    EXPECT_EQ(MngCardData::CheckFavoriteCardId(c.id), std::find(c.once.begin(), c.once.end(), c.id) != c.once.end());
    MngCardData::SaveFavoriteCardId(c.id);
    EXPECT_EQ(SaveSections::Load().FavoriteCardIdList(), c.twice);
  }
}

TEST_F(MngCardDataTest, GrowthCallsReachTheCallerWithTheCardsAlreadyUpdated) {
  MngCardData::SetCardDataList({CardRecord(10, 1)});
  Answer("card_reinforce", R"({"card":)" + CardJson(10, 1, 300) + "}");
  int level = 0;
  // The callback reads the level from the table, so it sees 3 only if the answer's card was
  // applied before the caller was told. Level 0 means that the callback has not run.
  MngCardData::SendCardReinforce(10, {{501, 2}}, [&] { level = MngCardData::GetCardDataByUniqueId(10)->Level(); });
  ASSERT_TRUE(RunUntil([&] { return level != 0; }));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(LastBody(), R"({"id":10,"material_item_list":[{"master_item_id":501,"amount":2}]})");

  // An answer without any card still completes the call.
  Answer("card_episode_unlock", "{}");
  bool unlocked = false;
  MngCardData::SendCardEpisodeUnlock(10, CARD_EPISODE_TYPE::NORMAL, [&] { unlocked = true; });
  ASSERT_TRUE(RunUntil([&] { return unlocked; }));
  EXPECT_EQ(LastBody(), R"({"id":10,"episode_type":)" + std::to_string(static_cast<int>(CARD_EPISODE_TYPE::NORMAL)) + "}");

  // The new amount of 4 comes from the answer's list. If the callback ran before the update, the
  // flag would stay false and the wait would fail.
  Answer("card_sub_exchange", R"({"card_sub_list":[{"master_card_id":1,"amount":4,"created_date_time":0}]})");
  bool exchanged = false;
  MngCardData::SendCardSubExchange({{1, 2}}, [&] { exchanged = MngCardData::GetCardSubAmount(1) == 4; });
  ASSERT_TRUE(RunUntil([&] { return exchanged; }));
}

TEST_F(MngCardDataTest, EvolutionKeepsItsClearedMissionsUntilTheNoticeRuns) {
  std::vector<std::vector<std::uint32_t>> shown;
  // Replaces the real notice with a recorder, so the test can count how often it runs and with
  // which missions.
  MissionNoticeRoute::SetMissionClearNotice(
      MissionNoticeRoute::Routine([&](const std::vector<std::uint32_t>& ids) { shown.push_back(ids); }));
  MngCardData::SetCardDataList({CardRecord(10, 4)});

  Answer("card_evolve", R"({"clear_mission_ids":[7,8]})");
  std::vector<std::uint32_t> seen;
  bool done = false;
  MngCardData::SendCardEvolve(10, {}, [&] {
    // Read inside the callback, which shows that the missions are stored before the caller is
    // told.
    seen = MngCardData::EvolveClearMissionIdList();
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{7, 8}));

  // A second evolution replaces the list; a reset keeps it.
  Answer("card_evolve", R"({"clear_mission_ids":[9]})");
  // The flag is still true from the first evolution; without this the wait below would end at
  // once.
  done = false;
  MngCardData::SendCardEvolve(10, {}, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  MngCardData::Init();
  MngCardData::RunExchangeMissionNotice();
  MngCardData::RunExchangeMissionNotice();
  // Missions 7 and 8 were replaced before any notice ran. The first run shows 9 and uses up the
  // list, so the second shows nothing.
  EXPECT_EQ(shown, (std::vector<std::vector<std::uint32_t>>{{9}}));
}

TEST_F(MngCardDataTest, AFailingEvolutionCallsNothingBackAndKeepsTheList) {
  // A successful evolution first leaves mission 7 in the list, so that a change by the failing one
  // would be noticed.
  Answer("card_evolve", R"({"clear_mission_ids":[7]})");
  bool evolved = false;
  MngCardData::SendCardEvolve(10, {}, [&] { evolved = true; });
  ASSERT_TRUE(RunUntil([&] { return evolved; }));

  bool answered = false;
  // The caller hears nothing of a failing answer, so the raw answer event is what tells the test
  // that it arrived.
  Protocol::recv_card_evolve_r() += [&](const RecvCardEvolveR&) { answered = true; };
  Answer("card_evolve", R"({"clear_mission_ids":[8]})", kSilentCode);
  bool called = false;
  MngCardData::SendCardEvolve(10, {}, [&] { called = true; });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  // Gives a late callback a few more frames to show up before the test states that there was none.
  Tick(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(MngCardData::EvolveClearMissionIdList(), std::vector<std::uint32_t>{7});
}

}  // namespace
}  // namespace Tarsk
