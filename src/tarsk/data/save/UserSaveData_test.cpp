#include "tarsk/data/save/UserSaveData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "EngineFixture.h"
#include "parvelin/testing/CutWrite.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/SaveTesting.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/TitleScreenMstTable.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::MngSaveData;
using Tarsk::Data::SaveData::SaveDataUtil;
using Tarsk::Data::SaveData::TitleScreenSaveData;
using Tarsk::Data::SaveData::UserSaveData;
using namespace Tarsk::Data::SaveData::Testing;

class UserSaveTest : public ::Testing::EngineTest {
 protected:
  // A user section on disk with its backup: uuid "uuid-1", user id 7, name `name`.
  UserSaveData Stored(const std::string& name = "old") {
    UserSaveData user;
    user.UUID("uuid-1");
    user.UserID(7);
    user.UserName(name);
    EXPECT_TRUE(user.Save());
    return user;
  }
  std::string Main() { return Files("UserSaveData", ".dat").at(0); }
  std::string Backup() { return Files("UserSaveData", ".dat_bk").at(0); }
};

TEST_F(UserSaveTest, SaveRefreshesTheBackupAndLoadRestoresAMissingMainFromIt) {
  Stored();
  EXPECT_EQ(Backup(), Main() + "_bk");
  EXPECT_EQ(ReadBytes(Dir() / Backup()), ReadBytes(Dir() / Main()));

  const std::string main = Main();
  fs::remove(Dir() / main);
  const auto user = UserSaveData::Load();
  EXPECT_EQ(user.UUID(), "uuid-1");
  EXPECT_EQ(user.UserID(), 7u);
  EXPECT_EQ(Files("UserSaveData", ".dat"), std::vector<std::string>{main});  // copied back to its main name
}

// A damaged main file, under its own name or under another hash, beside a good backup: the
// load must take the backup's values and keep the backup, not save a default over it.
TEST_F(UserSaveTest, DamagedMainNeverCostsTheBackup) {
  struct Case {
    const char* what;
    bool otherName;  // the damaged file carries another hash than the backup
    bool badPadding;
  };
  const Case cases[] = {{"flipped bit", false, false},
                        {"other hash, flipped bit", true, false},
                        {"other hash, bytes that do not decrypt", true, true}};
  for (const auto& c : cases) {
    fs::remove_all(Dir());
    Stored();
    const std::string main = Main();
    const std::string backup = Backup();
    auto bytes = ReadBytes(Dir() / main);
    std::string damagedName = main;
    if (c.badPadding)
      bytes.assign(17, 0x33);
    else
      bytes[5] ^= 0x04;
    if (c.otherName) {
      fs::remove(Dir() / main);
      // Beside the restored file, a listing-order lookup may meet this one first.
      damagedName =
          "UserSaveData_" + (c.badPadding ? SaveDataUtil::CheckSum_MD5(bytes) : std::string(32, '0')) + ".dat";
    }
    WriteBytes(Dir() / damagedName, bytes);

    const auto user = UserSaveData::Load();
    EXPECT_EQ(user.UUID(), "uuid-1") << c.what;
    EXPECT_EQ(user.UserID(), 7u) << c.what;
    EXPECT_EQ(user.UserName(), "old") << c.what;
    EXPECT_EQ(Files("UserSaveData", ".dat_bk"), std::vector<std::string>{backup}) << c.what;
    EXPECT_EQ(Files("UserSaveData", ".dat"), std::vector<std::string>{main}) << c.what;  // damaged one dropped
    EXPECT_EQ(UserSaveData::Load().UUID(), "uuid-1") << c.what;                           // and stays so
  }
}

TEST_F(UserSaveTest, BothCopiesDamagedGivesASavedDefaultWithAFreshBackup) {
  Stored();
  for (const auto& name : Files("UserSaveData")) {
    auto bytes = ReadBytes(Dir() / name);
    bytes[0] ^= 1;
    WriteBytes(Dir() / name, bytes);
  }
  const auto user = UserSaveData::Load();
  EXPECT_EQ(user.UUID(), "");
  EXPECT_EQ(user.FavoriteMember(), 1001u);
  ASSERT_EQ(Files("UserSaveData").size(), 2u);
  EXPECT_EQ(Backup(), Main() + "_bk");
}

TEST_F(UserSaveTest, ChangeOnlySettersWriteOnlyOnChange) {
  auto user = Stored();
  struct Case {
    const char* what;
    std::function<void(UserSaveData&)> same;
    std::function<void(UserSaveData&)> other;
  };
  const Case cases[] = {
      {"user id", [](UserSaveData& u) { u.SaveUserId(7); }, [](UserSaveData& u) { u.SaveUserId(8); }},
      {"name", [](UserSaveData& u) { u.SaveUserName("old"); }, [](UserSaveData& u) { u.SaveUserName("new"); }},
      {"member", [](UserSaveData& u) { u.SaveFavoriteMember(1001); }, [](UserSaveData& u) { u.SaveFavoriteMember(2); }},
      {"group", [](UserSaveData& u) { u.SaveFavoriteGroup(Tarsk::BAND_CATEGORY::NONE); },
       [](UserSaveData& u) { u.SaveFavoriteGroup(Tarsk::BAND_CATEGORY::TRUV); }},
      {"mission", [](UserSaveData& u) { u.SaveChatNoticeMissionId(0); }, [](UserSaveData& u) { u.SaveChatNoticeMissionId(4); }},
      {"skip", [](UserSaveData& u) { u.SaveSkipLiveTutorial(false); }, [](UserSaveData& u) { u.SaveSkipLiveTutorial(true); }},
  };
  for (const auto& c : cases) {
    fs::remove_all(Dir());
    c.same(user);
    EXPECT_TRUE(Files("UserSaveData").empty()) << c.what;  // nothing written
    c.other(user);
    EXPECT_EQ(Files("UserSaveData").size(), 2u) << c.what;  // file and backup
    EXPECT_EQ(Backup(), Main() + "_bk") << c.what;
  }
  fs::remove_all(Dir());
  user.SaveLatestAccessDate(user.LatestAccessDate());  // always writes
  SaveDataUtil::FlushWrites();
  EXPECT_EQ(Files("UserSaveData").size(), 2u);
  EXPECT_EQ(UserSaveData::Load().UserID(), 8u);
}

// Every server answer saves the access date through the writer thread: on disk with its
// backup after a flush, and the answers arriving while a write is under way written once, the
// latest of them.
TEST_F(UserSaveTest, AccessDatesAreWrittenOffTheCallerLatestOnce) {
  auto user = Stored();
  user.SaveLatestAccessDate(100);
  SaveDataUtil::FlushWrites();
  EXPECT_EQ(UserSaveData::Load().LatestAccessDate(), 100);
  ASSERT_EQ(Files("UserSaveData").size(), 2u);
  EXPECT_EQ(Backup(), Main() + "_bk");

  // The steps of one write of the section with its backup, in this state.
  std::atomic<int> steps{0};
  SaveDataUtil::SetStepObserver([&] { ++steps; });
  user.SaveLatestAccessDate(101);
  SaveDataUtil::FlushWrites();
  const int perWrite = steps.exchange(0);
  ASSERT_GT(perWrite, 0);

  // The first answer's write is held at its first step while a burst of answers arrives.
  std::promise<void> started;
  std::promise<void> release;
  auto startedFuture = started.get_future();
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> first{true};
  SaveDataUtil::SetStepObserver([&] {
    ++steps;
    if (first.exchange(false)) {
      started.set_value();
      released.wait();
    }
  });
  user.SaveLatestAccessDate(102);
  startedFuture.wait();
  for (std::int64_t t = 103; t <= 110; ++t) user.SaveLatestAccessDate(t);
  release.set_value();
  SaveDataUtil::FlushWrites();
  EXPECT_EQ(steps.load(), 2 * perWrite);  // the held write and a single one for the burst
  SaveDataUtil::SetStepObserver(nullptr);
  EXPECT_EQ(UserSaveData::Load().LatestAccessDate(), 110);
  EXPECT_EQ(Files("UserSaveData").size(), 2u);
  EXPECT_EQ(Backup(), Main() + "_bk");
}

TEST_F(UserSaveTest, BackupRefreshMatchesItsOwnSectionExactly) {
  ASSERT_TRUE(SaveDataUtil::Save(Sample{1, "limited"}, "LimitedLiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Duplicate("LimitedLiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Save(Sample{1, "live"}, "LiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Duplicate("LiveSaveData.dat"));
  EXPECT_EQ(Files("LimitedLiveSaveData", ".dat_bk").size(), 1u);
  EXPECT_EQ(Files("LiveSaveData", ".dat_bk").size(), 1u);
}

// Kills a save at each of its steps (before, inside and after each file write, the rename and
// each delete of the file and of the backup); the next start must read the old or the new
// content of every section, with the UUID and the user id intact.
TEST_F(UserSaveTest, SaveKilledAtAnyStepLeavesOldOrNewContent) {
  Stored("old");
  TitleScreenSaveData title;
  title.VoicePlayCharaID(11);
  ASSERT_TRUE(title.Save());
  const fs::path snapshot = root / "snapshot";
  fs::copy(Dir(), snapshot);

  int steps = 0;
  for (int killAt = 1; killAt < 100; ++killAt) {
    fs::remove_all(Dir());
    fs::copy(snapshot, Dir());
    auto user = UserSaveData::Load();
    auto titleNow = TitleScreenSaveData::Load();
    user.UserName("new");
    titleNow.VoicePlayCharaID(12);
    const auto outcome = Parvelin::Testing::RunKilledAtStep(
        [&](const std::function<void()>& step) {
          SaveDataUtil::SetStepObserver(step);
          user.Save();
          titleNow.Save();
        },
        killAt);

    const auto next = UserSaveData::Load();
    EXPECT_EQ(next.UUID(), "uuid-1") << killAt;
    EXPECT_EQ(next.UserID(), 7u) << killAt;
    EXPECT_TRUE(next.UserName() == "old" || next.UserName() == "new") << killAt << " " << next.UserName();
    const auto nextTitle = TitleScreenSaveData::Load().VoicePlayCharaID();
    EXPECT_TRUE(nextTitle == 11 || nextTitle == 12) << killAt;
    EXPECT_EQ(Files("UserSaveData", ".dat_bk").size(), 1u) << killAt;
    if (outcome.Exited) {
      EXPECT_EQ(next.UserName(), "new");
      EXPECT_EQ(nextTitle, 12u);
      steps = killAt - 1;
      break;
    }
    EXPECT_TRUE(outcome.Killed) << killAt;
  }
  EXPECT_GE(steps, 12);  // the two writes of the user section, its deletes and the title's write
}

// The same save cut at every byte of its writes by the file-size limit.
TEST_F(UserSaveTest, SaveCutAtAnyByteLeavesOldOrNewContent) {
  Stored("old");
  const auto size = fs::file_size(Dir() / Main());
  for (std::uint64_t limit = 0; limit < size; limit += 7) {
    for (auto mode : {Parvelin::Testing::CutMode::FailShort, Parvelin::Testing::CutMode::Die}) {
      auto user = UserSaveData::Load();
      user.UserName("a much longer new name than before");
      Parvelin::Testing::RunWithFileSizeLimit([&] { user.Save(); }, limit, mode);
      const auto next = UserSaveData::Load();
      EXPECT_EQ(next.UUID(), "uuid-1") << limit;
      EXPECT_EQ(next.UserID(), 7u) << limit;
      EXPECT_EQ(next.UserName(), "old") << limit;  // the new file never fitted
    }
  }
}

TEST_F(UserSaveTest, DeleteAllDataResetsEverySectionButTheMultiLiveOne) {
  Stored();
  Lumeva::MultiSaveData multi;
  ASSERT_TRUE(multi.SaveLevel(Lumeva::MultiJoinType::PRIVATE, {{Tarsk::LIVE_LEVEL::MASTER, true}}));
  for (const char* name : {"ChatSaveData.dat", "LiveSaveData.dat", "MusicLibrarySaveData.dat",
                           "UserSaveData.dat_hash", "DialogSaveData.dat_bk_hash"})
    ASSERT_TRUE(SaveDataUtil::Write(name, "{}"));
  MngSaveData::ReloadSaveData();
  EXPECT_EQ(MngSaveData::UserSaveData().UUID(), "uuid-1");
  MngSaveData::StoreReviewSaveData().IsStoreReview(true);
  ASSERT_TRUE(MngSaveData::StoreReviewSaveData().Save());
  MngSaveData::OfflineGameSaveData().UpdateTitleList({3});
  MngSaveData::OfflineGameSaveData().Save();
  MngSaveData::OptionSaveData().TermsOfServiceVersion(5);
  ASSERT_TRUE(MngSaveData::OptionSaveData().Save());

  MngSaveData::DeleteAllData();
  EXPECT_EQ(MngSaveData::UserSaveData().UUID(), "");
  EXPECT_EQ(MngSaveData::UserSaveData().UserID(), 0u);
  EXPECT_EQ(MngSaveData::UserSaveData().FavoriteMember(), 1001u);
  EXPECT_FALSE(MngSaveData::StoreReviewSaveData().IsStoreReview());
  EXPECT_EQ(MngSaveData::OptionSaveData().TermsOfServiceVersion(), 0);
  EXPECT_TRUE(MngSaveData::OfflineGameSaveData().TitleList().empty());
  EXPECT_TRUE(Files("ChatSaveData").empty());
  // Loaded sections come back as a saved default: one new file each.
  for (const char* base : {"LiveSaveData", "MusicLibrarySaveData"}) EXPECT_EQ(Files(base).size(), 1u) << base;
  EXPECT_EQ(Files("UserSaveData").size(), 2u);  // a new default with a fresh backup, no "_hash" file
  EXPECT_EQ(Files("DialogSaveData").size(), 2u);  // the dialog section too
  EXPECT_EQ(*MngSaveData::MultiSaveData().GetPrebSelectLevelList(Lumeva::MultiJoinType::PRIVATE),
            Lumeva::MultiSaveData::LevelList{Tarsk::LIVE_LEVEL::MASTER});
}

TEST_F(UserSaveTest, TitleScreenEntriesRoundTripAndDropIdZero) {
  TitleScreenSaveData title;
  title.TitleScreenTable()[3] = {3, "TitleA", 40, 2, 100, 200};
  title.TitleScreenTable()[1] = {1, "TitleB", 41, 1, -5, 9000000000};
  ASSERT_TRUE(title.Save());
  const auto loaded = TitleScreenSaveData::Load();
  EXPECT_EQ(loaded.TitleScreenTable(), title.TitleScreenTable());

  ASSERT_TRUE(SaveDataUtil::Write(TitleScreenSaveData::FileName,
                                  R"({"m_VoicePlayCharaID":4,"m_TitleScreenList":[{"TitleScreenId":0},{"TitleScreenId":2}]})"));
  const auto dropped = TitleScreenSaveData::Load();
  EXPECT_EQ(dropped.VoicePlayCharaID(), 4u);
  ASSERT_EQ(dropped.TitleScreenTable().size(), 1u);
  EXPECT_EQ(dropped.TitleScreenTable().begin()->first, 2u);

  ASSERT_TRUE(SaveDataUtil::Write(TitleScreenSaveData::FileName,
                                  R"({"m_VoicePlayCharaID":4,"m_TitleScreenList":[{"TitleScreenId":2},{"TitleScreenId":2}]})"));
  EXPECT_EQ(TitleScreenSaveData::Load().VoicePlayCharaID(), 0u);  // a repeated id fails the read
}

// The entries come from the master rows with their labels' times; a row whose label has no
// row is left out, and an empty table leaves an empty list in the file.
TEST_F(UserSaveTest, TitleScreenEntriesAreCopiedFromTheMasterRows) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,opened_at,closed_at\n1,2000/01/01 00:00:00,\n2,2030/01/01 00:00:00,2030/02/01 00:00:00\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleScreenMstTable>(
      "id,prefab_name,master_bgm_id,priority,master_release_label_id\n5,TitleWinter,40,2,2\n6,TitleNoLabel,41,1,77\n"
      "7,TitleBase,42,0,1\n"));
  TitleScreenSaveData title;
  title.TitleScreenTable()[99] = {99, "Old", 1, 1, 0, 0};
  ASSERT_TRUE(title.CopyMasterData());
  const auto loaded = TitleScreenSaveData::Load();
  ASSERT_EQ(loaded.TitleScreenTable().size(), 2u);
  const auto& winter = loaded.TitleScreenTable().at(5);
  EXPECT_EQ(winter.PrefabName, "TitleWinter");
  EXPECT_EQ(winter.MasterBgmId, 40u);
  EXPECT_EQ(winter.Priority, 2);
  EXPECT_EQ(winter.OpenAt, 1893456000);   // 2030-01-01 00:00:00 UTC
  EXPECT_EQ(winter.CloseAt, 1896134400);  // 2030-02-01 00:00:00 UTC
  EXPECT_EQ(loaded.TitleScreenTable().at(7).CloseAt, 0);
  EXPECT_FALSE(loaded.TitleScreenTable().contains(6));

  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleScreenMstTable>("id,prefab_name,master_bgm_id,priority,master_release_label_id\n"));
  ASSERT_TRUE(title.CopyMasterData());
  EXPECT_TRUE(TitleScreenSaveData::Load().TitleScreenTable().empty());
}

}  // namespace
