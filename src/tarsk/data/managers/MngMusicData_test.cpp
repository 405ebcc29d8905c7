/*
 * Tests the song table together with the live table, since a purchase has to unlock entries in
 * both. Each test starts from freshly built tables in which no song is unlocked, and calls
 * CreateWithMst again whenever it needs the songs locked once more.
 */
#include "tarsk/data/managers/MngMusicData.h"

#include <gtest/gtest.h>

#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/testing/ManagerTables.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/SaveTesting.h"

namespace Tarsk {
namespace {

using ManagerTesting::ManagerTest;

class MusicManagerTest : public ManagerTest {
 protected:
  MusicManagerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    // The master tables have to be loaded before the two managers build their own from them.
    ASSERT_TRUE(ManagerTesting::LoadLiveTables());
    MngLiveData::CreateWithMst();
    MngMusicData::CreateWithMst();
  }
};

TEST_F(MusicManagerTest, SeedingAndUnlockPushes) {
  ASSERT_EQ(MngMusicData::MusicDataList().size(), 4u) << "every row, available or not";
  EXPECT_TRUE(MngMusicData::IsCheckDataError());
  // Song 3 has a row and 99 has none, so the push must unlock the one and pass over the other.
  Protocol::OnUpdateMusicListNotify().Invoke({3, 99});
  EXPECT_TRUE(MngMusicData::IsMusicUnlocked(3));
  EXPECT_FALSE(MngMusicData::IsMusicUnlocked(99));
  EXPECT_FALSE(MngMusicData::IsCheckDataError());
  MngMusicData::Init();
  // With the table emptied, the same push must not bring song 3 back.
  Protocol::OnUpdateMusicListNotify().Invoke({3});
  EXPECT_TRUE(MngMusicData::MusicDataList().empty());
  EXPECT_TRUE(MngMusicData::IsCheckDataError());
}

TEST_F(MusicManagerTest, BuyingCompletesAtOnceWithoutPriceOrWhenOwnedAndOtherwiseUnlocksSongAndLives) {
  int completions = 0;
  MngMusicData::SendMusicBuy(1, [&] { ++completions; });  // no price row
  Protocol::OnUpdateMusicListNotify().Invoke({2});
  MngMusicData::SendMusicBuy(2, [&] { ++completions; });  // already unlocked
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(peer->AttemptCount(), 0u);

  // Locks song 2 again; otherwise the next purchase would complete at once and send nothing.
  MngMusicData::CreateWithMst();
  MngLiveData::CreateWithMst();
  bool unlockedWhenDone = false;
  MngMusicData::SendMusicBuy(2, [&] {
    // Read inside the callback to prove that song 2 and live 3 are both unlocked by the time the
    // caller hears of it.
    unlockedWhenDone = MngMusicData::IsMusicUnlocked(2) && MngLiveData::GetLiveData(3)->IsUnlocked();
    ++completions;
  });
  ASSERT_TRUE(RunUntil([&] { return completions == 3; }));
  EXPECT_TRUE(unlockedWhenDone);
  EXPECT_EQ(LastBody(), R"({"master_music_id":2})");

  // Locked once more so that the purchase really goes out and meets the failure; the completion
  // count has to stay at 3.
  MngMusicData::CreateWithMst();
  Fail("music_buy");
  MngMusicData::SendMusicBuy(2, [&] { ++completions; });
  ASSERT_TRUE(Settle(2));
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(MngMusicData::IsMusicUnlocked(2));
}

TEST_F(MusicManagerTest, ShopReadMarksAreSavedOnlyWhenOneIsNew) {
  using Data::SaveData::ShopSaveData;
  MngMusicData::SaveMusicShopRead({1, 2});
  EXPECT_TRUE(MngMusicData::IsMusicShopRead(2));
  EXPECT_TRUE(ShopSaveData::Load().ReadMusicShopIdHash.contains(1));
  const auto before = Data::SaveData::Testing::Files("ShopSaveData");
  // With the files gone, a write by the next call would show up as a new file.
  std::filesystem::remove_all(Data::SaveData::Testing::Dir());
  MngMusicData::SaveMusicShopRead({2, 1});
  EXPECT_TRUE(Data::SaveData::Testing::Files("ShopSaveData").empty()) << "nothing new: no write";
  MngMusicData::SaveMusicShopRead({3});
  EXPECT_FALSE(Data::SaveData::Testing::Files("ShopSaveData").empty());
  // Confirms that files existed after the first save, so the empty result above was not simply due
  // to looking in the wrong place.
  EXPECT_FALSE(before.empty());
}

}  // namespace
}  // namespace Tarsk
