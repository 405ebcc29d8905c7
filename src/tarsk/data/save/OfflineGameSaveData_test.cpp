#include "tarsk/data/save/OfflineGameSaveData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using Tarsk::Data::SaveData::OfflineGameSaveData;
using Tarsk::Data::SaveData::SaveDataUtil;
using Tarsk::ProtocolData::Card;
using Tarsk::ProtocolData::Character;

class OfflineSaveTest : public ::Testing::EngineTest {};

TEST_F(OfflineSaveTest, UpdatesReplaceByKeyAppendOthersAndOwnTheirCopies) {
  OfflineGameSaveData offline;
  Card card{18446744073709551615ull, 100, 10, 0, {{1, 2}}, {3}, 1700000000};
  offline.UpdateCardList({card});
  card.exp = 20;
  EXPECT_EQ(offline.CardList().at(0).exp, 10);  // the incoming object changed, the copy did not
  offline.UpdateCardList({card, Card{18446744073709551615ull, 101, 5, 0, {}, {}, 0}});
  ASSERT_EQ(offline.CardList().size(), 2u);      // same id, other master id: a second entry
  EXPECT_EQ(offline.CardList().at(0).exp, 20);   // same id and master id: replaced in place

  offline.UpdateTitleList({0, 5, 5});
  offline.UpdateTitleList({6, 5});
  EXPECT_EQ(offline.TitleList(), (std::vector<std::uint32_t>{5, 6}));

  offline.UpdateCharacterList({Character{1001, 5, 0}, Character{1002, 1, 0}});
  offline.UpdateCharacterList({Character{1001, 9, 5}});
  ASSERT_EQ(offline.CharacterList().size(), 2u);
  EXPECT_EQ(offline.CharacterList().at(0), (Character{1001, 9, 5}));
}

TEST_F(OfflineSaveTest, WireRecordsAreStoredUnderTheirOwnFieldNames) {
  OfflineGameSaveData offline;
  offline.UpdateCardList({Card{7, 100, 10, 2, {{1, 2}}, {3, 4}, -1}});
  offline.UpdateCharacterList({Character{1001, 18446744073709551615ull, 1}});
  offline.SetAssetHash("abc");
  offline.SetBuiltInAssetHash("def");
  offline.Save();
  EXPECT_EQ(SaveDataUtil::LoadText(OfflineGameSaveData::FileName)->Text,
            R"({"m_CardList":[{"id":7,"master_card_id":100,"exp":10,"skill_exp":2,"evolve":[{"type":1,"count":2}],)"
            R"("episode":[3,4],"created_date_time":-1}],"m_TitleList":[],"m_CharacterList":[{"master_character_id":1001,)"
            R"("exp":18446744073709551615,"before_exp":1}],"m_AssetHash":"abc","m_BuiltInAssetHash":"def"})");
  const auto loaded = OfflineGameSaveData::Load();
  EXPECT_EQ(loaded.CardList(), offline.CardList());
  EXPECT_EQ(loaded.CharacterList(), offline.CharacterList());
  EXPECT_EQ(loaded.BuiltInAssetHash(), "def");

  // A card that does not fit its record fails the read: the section starts empty.
  ASSERT_TRUE(SaveDataUtil::Write(OfflineGameSaveData::FileName, R"({"m_CardList":[{"id":-1}]})"));
  EXPECT_TRUE(OfflineGameSaveData::Load().CardList().empty());
}

// The section goes to the save writer: the caller never runs a step of the write, the copy is
// the section as it was handed over, a burst arriving during a write is written once (the
// latest), and a direct load waits for what was handed over.
TEST_F(OfflineSaveTest, SavesAreWrittenOffTheCallerLatestOnceAndLoadsWaitForThem) {
  const std::thread::id caller = std::this_thread::get_id();
  OfflineGameSaveData offline;
  offline.UpdateCardList({Card{7, 100, 10, 2, {{1, 2}}, {3, 4}, -1}});
  offline.SetAssetHash("first");
  offline.Save();
  SaveDataUtil::FlushWrites();

  // The steps of one write of the section in this state.
  std::atomic<int> steps{0};
  std::atomic<int> onCaller{0};
  std::atomic<bool> hold{false};
  std::promise<void> started;
  std::promise<void> release;
  auto startedFuture = started.get_future();
  const std::shared_future<void> released = release.get_future().share();
  SaveDataUtil::SetStepObserver([&] {
    ++steps;
    if (std::this_thread::get_id() == caller) {
      ++onCaller;
      return;  // a write on the caller is never held: it would wait for itself
    }
    if (hold.exchange(false)) {
      started.set_value();
      released.wait();
    }
  });
  offline.SetAssetHash("second");
  offline.Save();
  EXPECT_EQ(OfflineGameSaveData::Load().AssetHash(), "second");  // the load waited for the write
  const int perWrite = steps.exchange(0);
  ASSERT_GT(perWrite, 0);

  // The next write is held at its first step while a burst arrives.
  hold = true;
  offline.SetAssetHash("held");
  offline.Save();
  ASSERT_EQ(startedFuture.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  for (int i = 0; i < 8; ++i) {
    offline.SetAssetHash("burst-" + std::to_string(i));
    offline.Save();
  }
  offline.SetAssetHash("not handed over");
  release.set_value();
  const auto loaded = OfflineGameSaveData::Load();
  EXPECT_EQ(steps.load(), 2 * perWrite);  // the held write and a single one for the burst
  SaveDataUtil::SetStepObserver(nullptr);
  EXPECT_EQ(onCaller.load(), 0);
  EXPECT_EQ(loaded.AssetHash(), "burst-7");
  EXPECT_EQ(loaded.CardList(), offline.CardList());
}

}  // namespace
