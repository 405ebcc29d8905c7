/*
 * Checks the user manager from both ends: pushes go in through the protocol's notifies and are
 * read back through the accessors, while the send methods run against scripted answers and have
 * their request bodies compared. The fixture loads one title and two ranks, resets the profile and
 * records reported ranks in a vector. The bond point test also goes through the offline copy, in
 * memory and on disk.
 */
#include "tarsk/data/managers/MngUserData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/records/recv/RecvUserDetailR.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"

namespace Tarsk {
namespace {

using ManagerTesting::ManagerTest;

class UserManagerTest : public ManagerTest {
 protected:
  UserManagerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<TitleMstTable>("id,name,category,priority\n5,Rookie,NORMAL,1\n"));
    // Rank 2 starts at 100 experience, so the 150 used below is rank 2 and 50 is rank 1.
    ASSERT_TRUE(MstTesting::WriteAndLoad<UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n2,100,20,60\n"));
    MngUserData::Init();
    // Recording the ranks lets a test check both their values and how often a report was made.
    MngUserData::SetAchievementRankReporter([this](std::int32_t rank) { reported.push_back(rank); });
  }
  // The card ids all differ, so two fields swapped on their way into a request would show in the
  // compared body.
  static ProtocolData::User User(std::int32_t exp) {
    ProtocolData::User user;
    user.id = 42;
    user.name = "Mio";
    user.comment = "hello";
    user.exp = exp;
    user.favorite_master_card_id = 7;
    user.guest_smile_master_card_id = 11;
    user.guest_pure_master_card_id = 12;
    user.guest_cool_master_card_id = 13;
    return user;
  }
  std::vector<std::int32_t> reported;
};

TEST_F(UserManagerTest, APushedUserIsAppliedBeforeListenersAndIsSavedAndReported) {
  std::vector<std::int32_t> ranksSeen;
  // Reads the rank through the manager instead of from the push, so seeing 2 proves the record was
  // applied before the listener ran.
  MngUserData::OnUpdateUserData() += [&] { ranksSeen.push_back(MngUserData::Rank()); };
  Protocol::OnUpdateUserNotify().Invoke(User(150));
  EXPECT_EQ(ranksSeen, std::vector<std::int32_t>{2});
  EXPECT_EQ(MngUserData::UserName(), "Mio");
  EXPECT_TRUE(MngUserData::IsUserInitialized());
  EXPECT_EQ(MngSaveData::UserSaveData().UserName(), "Mio");
  EXPECT_EQ(reported, std::vector<std::int32_t>{2});

  // AddExp goes the same way as a server push.
  MngUserData::AddExp(-100);
  // 150 - 100 leaves 50, below the 100 of rank 2. The second entry in both vectors shows that the
  // listener and the reporter each ran once more.
  EXPECT_EQ(MngUserData::TotalExp(), 50);
  EXPECT_EQ(ranksSeen, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(reported, (std::vector<std::int32_t>{2, 1}));

  MngUserData::Init();
  EXPECT_EQ(MngUserData::UserId(), 0u);
  EXPECT_FALSE(MngUserData::IsUserInitialized());
}

TEST_F(UserManagerTest, RankPortAnswersFromTheManagerOnceInstalled) {
  Protocol::OnUpdateUserNotify().Invoke(User(150));
  // The manager already holds rank 2 here; the port answers 0 until its source is installed.
  EXPECT_EQ(UserRankPort::Rank(), 0);
  MngUserData::InstallPorts();
  EXPECT_EQ(UserRankPort::Rank(), 2);
}

TEST_F(UserManagerTest, BondPointsFollowPushesAndTheOfflineCopy) {
  EXPECT_EQ(MngUserData::GetKizunaPoint(5), 0u);
  // The second value is the experience that becomes the bond points; a2 is a later state of
  // character 5.
  ProtocolData::Character a{5, 300, 100}, b{6, 40, 0}, a2{5, 320, 300};
  Protocol::OnUpdateCharacterNotify().Invoke({a, b});
  Protocol::OnUpdateCharacterNotify().Invoke({a2});
  EXPECT_EQ(MngUserData::GetKizunaPoint(5), 320u);
  // The second push named character 5 alone, so 6 must keep its 40.
  EXPECT_EQ(MngUserData::GetKizunaPoint(6), 40u);
  // The offline set-up takes the section as it is: an empty one empties the points...
  MngSaveData::OfflineGameSaveData(Data::SaveData::OfflineGameSaveData());
  // The emptied section was put in memory without a save, so the file written by the pushes is
  // still intact for the reload below.
  MngUserData::SetupCharacterKizunaDict_Offline();
  EXPECT_EQ(MngUserData::GetKizunaPoint(5), 0u);
  // ...and the file the pushes saved gives them back.
  MngSaveData::LoadSaveData();
  MngUserData::SetupCharacterKizunaDict_Offline();
  EXPECT_EQ(MngUserData::GetKizunaPoint(5), 320u);
  EXPECT_EQ(MngUserData::GetKizunaPoint(6), 40u);
}

TEST_F(UserManagerTest, StartTimeComesFromItsPush) {
  Protocol::OnUpdateStartTimeNotify().Invoke(ManagerTesting::kNow - 3600);
  EXPECT_EQ(MngUserData::StartTime().UnixTime(), ManagerTesting::kNow - 3600);
}

TEST_F(UserManagerTest, UserUpdateSendsTheCurrentValuesForWhatTheOptionKeeps) {
  Protocol::OnUpdateUserNotify().Invoke(User(0));
  MngUserData::UserUpdateOption option;
  // Just the comment is set; the other five values are left to be filled from the pushed user.
  option.comment = "new comment";
  bool done = false;
  MngUserData::SendUserUpdate(option, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(LastBody(),
            R"({"name":"Mio","comment":"new comment","favorite_master_card_id":7,"guest_smile_master_card_id":11,)"
            R"("guest_pure_master_card_id":12,"guest_cool_master_card_id":13})");
  // The option is passed by reference, so the filled-in values can be read back here.
  EXPECT_EQ(option.name, "Mio");
  EXPECT_EQ(option.guest_cool_master_card_id, 13u);
}

TEST_F(UserManagerTest, ProfileCallsCompleteOnSuccessOnlyAndTheTutorialNameReportsFailure) {
  // The answer's pushed user reaches the manager before the caller's completion.
  Answer("user_update_birthday", R"({"user":{"id":42,"name":"Renamed","exp":150}})");
  std::string nameSeen;
  // The name is taken inside the completion, so "Renamed" proves that the answer's user was
  // applied first.
  MngUserData::SendUserBirthdayUpdate("0401", [&] { nameSeen = MngUserData::UserName(); });
  ASSERT_TRUE(RunUntil([&] { return !nameSeen.empty(); }));
  EXPECT_EQ(nameSeen, "Renamed");
  EXPECT_EQ(LastBody(), R"({"birthday":"0401"})");

  Fail("user_update_favorite_master_group_id");
  int completions = 0;
  // No error callback is given: the refused call must end without running the completion.
  MngUserData::SendSetFavoriteBand(3, [&] { ++completions; });
  ASSERT_TRUE(Settle(2));
  EXPECT_EQ(completions, 0);

  Fail("tutorial_user_update_name");
  int errors = 0;
  MngUserData::SendTutorialUserName("Mio", [&] { ++completions; }, [&] { ++errors; });
  ASSERT_TRUE(RunUntil([&] { return errors == 1; }));
  // The counter is shared with the band call above, so 0 covers both failed calls.
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(LastBody(), R"({"name":"Mio","friend_request_disabled":0})");
}

TEST_F(UserManagerTest, TitlesAreTakenOnlyWhenTheListHoldsBothCurrentOnes) {
  MngUserData::UpdateUserTitleProtocolData({1, 2});
  EXPECT_EQ(MngUserData::TitleId(), 0u) << "the current ids 0 and 0 are not in the list";
  // Both current ids are still 0, so the single 0 in the list meets both conditions.
  MngUserData::UpdateUserTitleProtocolData({0, 5});
  EXPECT_EQ(MngUserData::SubTitleId(), 5u);
}

}  // namespace
}  // namespace Tarsk
