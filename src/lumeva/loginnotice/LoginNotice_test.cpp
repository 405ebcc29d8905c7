// The choices of the login-notice sequence: which general notice plays next, which notices of
// the last phase are due, when the daily login bonus is asked for, the keys of support-tool
// rewards, and a reset that forgets what waited for the home screen.
#include "lumeva/loginnotice/LoginNotice.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "lumeva/reward/testing/RewardTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/NoticeGeneralMstTable.h"

namespace {

using Tarsk::LOGIN_NOTICE_PHASE;
using Tarsk::LoginNotice;

constexpr std::int64_t kNow = 1797768000;  // 2026-12-20 12:00 UTC, 21:00 in the game's calendar

class LoginNoticeTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::MngSaveData::ReloadSaveData();
    Fenlow::GameTime::SetBaseTime(kNow);
    LoginNotice::Init();
    // 1 open, 2 opened 2026-12-01, 3 opened 2026-12-10, 4 closed, 5 not yet open.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,december,1,all,2026-12-01 00:00:00,\n3,later,1,all,2026-12-10 00:00:00,\n"
        "4,closed,1,all,2019-01-01 00:00:00,2020-01-01 00:00:00\n5,future,1,all,2099-01-01 00:00:00,\n"));
  }
  void TearDown() override {
    LoginNotice::Init();
    EngineTest::TearDown();
  }
  static std::vector<std::uint32_t> Ids(const std::vector<LoginNotice::NoticeGeneralHandle>& handles) {
    std::vector<std::uint32_t> ids;
    for (const auto& h : handles) ids.push_back(h.NoticeGeneralId());
    return ids;
  }
  static void Read(std::uint32_t id) { Tarsk::MngSaveData::ReadSaveData().NoticeGeneralIdHash().insert(id); }
};

TEST_F(LoginNoticeTest, TheNextNoticeIsTheOldestUnreadOpenOneOfItsPhaseTheFirstInTheTableOnATie) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralMstTable>(
      "id,phase,navigation_title,master_notice_reward_id,displayable_time,displayable_expire_time,master_release_label_id\n"
      "10,FIRST,,0,0,0,3\n11,FIRST,,0,0,0,2\n12,FIRST,,0,0,0,2\n13,FIRST,,0,0,0,4\n14,FIRST,,0,0,0,5\n"
      "15,FIRST,,0,0,0,99\n16,MIDDLE,,0,0,0,1\n"));
  auto next = LoginNotice::FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE::FIRST);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->NoticeGeneralId(), 11u);  // 11 and 12 open together: the earlier row
  Read(11);
  EXPECT_EQ(LoginNotice::FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE::FIRST)->NoticeGeneralId(), 12u);
  Read(12);
  EXPECT_EQ(LoginNotice::FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE::FIRST)->NoticeGeneralId(), 10u);
  Read(10);
  // Closed, not yet open and without a label row: never chosen.
  EXPECT_FALSE(LoginNotice::FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE::FIRST));
  EXPECT_EQ(LoginNotice::FindNoticeGeneralHandle(LOGIN_NOTICE_PHASE::MIDDLE)->NoticeGeneralId(), 16u);
}

TEST_F(LoginNoticeTest, LastPhaseNoticesAreDueWithinTheirWindowAfterThePlayersStart) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralMstTable>(
      "id,phase,navigation_title,master_notice_reward_id,displayable_time,displayable_expire_time,master_release_label_id\n"
      "1,LAST,,0,3600,0,3\n2,LAST,,0,3601,0,1\n3,LAST,,0,1800,1800,2\n4,LAST,,0,1800,1799,1\n5,LAST,,0,0,0,1\n"
      "6,LAST,,0,0,2,4\n7,FIRST,,0,0,0,1\n"));
  // 1 from 3600 s on, 2 not yet, 3 up to 3600 s inclusive, 4 closed at 3599 s, 6 at 2 s; in the
  // order of their opening: 5 (none), 3 (December 1st), 1 (December 10th).
  EXPECT_EQ(Ids(LoginNotice::LastNoticeCandidates(3600)), (std::vector<std::uint32_t>{5, 3, 1}));
  Read(5);
  EXPECT_EQ(Ids(LoginNotice::LastNoticeCandidates(3600)), (std::vector<std::uint32_t>{3, 1}));
}

TEST_F(LoginNoticeTest, TheDailyBonusIsAskedForOncePerDayOfTheGamesCalendar) {
  auto& read = Tarsk::MngSaveData::ReadSaveData();
  read.LoginBonusCheckedTime(0);
  EXPECT_TRUE(LoginNotice::IsLoginBonusCheckTime());
  struct Case {
    std::int64_t checked, now;
    bool due;
  };
  // 14:59 UTC is 23:59 in the game's calendar, 15:01 is 00:01 of the next day.
  for (const Case& c : {Case{1797778740, 1797778860, true}, Case{1797768000, 1797771600, false}, Case{1797771600, 1797768000, false}}) {
    read.LoginBonusCheckedTime(c.checked);
    Fenlow::GameTime::SetBaseTime(c.now);
    EXPECT_EQ(LoginNotice::IsLoginBonusCheckTime(), c.due) << c.checked << " -> " << c.now;
  }
}

TEST_F(LoginNoticeTest, ABonusThatOpensLaterOnTheDayOfTheLastCheckIsAskedForAgain) {
  // Release label 6 opens at 15:00 in the game's calendar (06:00 UTC) of December 20th.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n6,afternoon,1,all,2026-12-20 06:00:00,\n"
      "7,morning,1,all,2026-12-19 23:00:00,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LoginBonusMstTable>(
      "id,name,type,master_event_id,loop,priority,prefab_name,board_sprite_name,master_voice_id,master_release_label_id\n"
      "1,Morning,NORMAL,0,0,1,LoginBonusNormal,board,0,7\n"));
  auto& read = Tarsk::MngSaveData::ReadSaveData();
  read.LoginBonusCheckedTime(1797728400);  // 09:00 of that day
  EXPECT_FALSE(LoginNotice::IsLoginBonusCheckUnRead());  // opened at 08:00, before the check
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LoginBonusMstTable>(
      "id,name,type,master_event_id,loop,priority,prefab_name,board_sprite_name,master_voice_id,master_release_label_id\n"
      "1,Morning,NORMAL,0,0,1,LoginBonusNormal,board,0,7\n2,Afternoon,NORMAL,0,0,1,LoginBonusNormal,board,0,6\n"));
  EXPECT_TRUE(LoginNotice::IsLoginBonusCheckUnRead());
}

TEST_F(LoginNoticeTest, SupportToolRewardsTakeKeysAboveEveryNoticeAndEarlierBatch) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralMstTable>(
      "id,phase,navigation_title,master_notice_reward_id,displayable_time,displayable_expire_time,master_release_label_id\n"
      "5000,FIRST,,0,0,0,1\n12,LAST,,0,0,0,1\n"));
  Tarsk::ProtocolData::Reward gem;
  gem.type = static_cast<std::int32_t>(Tarsk::REWARD_TYPE::GEM);
  gem.amount = 30;
  LoginNotice::AddSupportToolRewards({});
  EXPECT_TRUE(LoginNotice::PendingRewards().empty());
  LoginNotice::AddSupportToolRewards({gem});
  LoginNotice::AddSupportToolRewards({gem, gem});
  ASSERT_EQ(LoginNotice::PendingRewards().size(), 2u);
  EXPECT_EQ(LoginNotice::PendingRewards()[0].first, 5100u);
  EXPECT_EQ(LoginNotice::PendingRewards()[1].first, 5200u);
  EXPECT_EQ(LoginNotice::PendingRewards()[1].second.size(), 2u);
  EXPECT_EQ(LoginNotice::PendingRewards()[1].second[0].GiveType, Tarsk::GIVE_TYPE::GIFT);
  // A key never passes the largest signed 32-bit value.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralMstTable>(
      "id,phase,navigation_title,master_notice_reward_id,displayable_time,displayable_expire_time,master_release_label_id\n"
      "2147483600,FIRST,,0,0,0,1\n"));
  EXPECT_EQ(LoginNotice::GetIdOfSupportToolRewards(), static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()));
  // A reset forgets what waited for the home screen.
  LoginNotice::Init();
  EXPECT_TRUE(LoginNotice::PendingRewards().empty());
}

TEST_F(LoginNoticeTest, OnlyChangesFromTheListedScenesIntoTheHomeOrTheMusicSelectAreChecked) {
  using Tarsk::SceneType;
  EXPECT_TRUE(LoginNotice::IsCheckedChange(SceneType::SizeOf, SceneType::HomeScene));
  EXPECT_TRUE(LoginNotice::IsCheckedChange(SceneType::LiveScene, SceneType::MusicSelectScene));
  EXPECT_TRUE(LoginNotice::IsCheckedChange(SceneType::LoginBonusLauncherScene, SceneType::HomeScene));
  EXPECT_FALSE(LoginNotice::IsCheckedChange(SceneType::GachaScene, SceneType::HomeScene));
  EXPECT_FALSE(LoginNotice::IsCheckedChange(SceneType::HomeScene, SceneType::LoginNoticeScene));
}

// ---- the reward announcement at the end of the sequence ----

class LoginNoticeRewardTest : public ::Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    Tarsk::MngSaveData::ReloadSaveData();
    LoginNotice::Init();
    ASSERT_TRUE(::Testing::LoadRewardAnnouncerRows());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"
        "Common_Gem,ジュエル,Jewels,1\nButton_Close,閉じる,Close,1\nCommon_WhiteText,{0},{0},1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralMstTable>(
        "id,phase,navigation_title,master_notice_reward_id,displayable_time,displayable_expire_time,master_release_label_id\n"));
    ::Testing::UseRewardContent();
    ::Testing::PlaceTemplate("reward/SingleRewardDialog", canvas->transform());
    ::Testing::PlaceTemplate("periphery/MultiRewardDialog", canvas->transform());
  }
  void TearDown() override {
    LoginNotice::Init();
    Tarsk::SpriteLoader::SetSource(nullptr);
    DialogTest::TearDown();
  }
  std::string Showing() {
    if (auto* d = Lumeva::SingleRewardDialog::Instance(); d && d->IsOpened()) return "single:" + d->MessageText()->GetText();
    if (auto* d = Lumeva::MultiRewardDialog::Instance(); d && d->IsOpened()) return "multi:" + d->MessageText()->GetText();
    return "";
  }
  // Closes one dialog after another and lists what showed.
  std::vector<std::string> Drain() {
    std::vector<std::string> shown;
    Frames(4);
    for (int i = 0; i < 10; ++i) {
      const std::string now = Showing();
      if (now.empty()) break;
      shown.push_back(now);
      if (auto* d = Lumeva::SingleRewardDialog::Instance(); d && d->IsOpened()) d->Close();
      else if (auto* m = Lumeva::MultiRewardDialog::Instance(); m && m->IsOpened()) m->Close();
      Frames(4);
    }
    return shown;
  }
  static Tarsk::ProtocolData::Reward Gem(std::int32_t amount) {
    Tarsk::ProtocolData::Reward r;
    r.type = static_cast<std::int32_t>(Tarsk::REWARD_TYPE::GEM);
    r.amount = amount;
    return r;
  }
};

// Each pending batch goes through the reward announcer, one after the other: a single reward
// is told alone, several together, a title by its own dialog; the end comes once, after the
// last, and nothing is left pending.
TEST_F(LoginNoticeRewardTest, PendingRewardsAreAnnouncedBatchByBatchAndTheEndComesOnce) {
  Tarsk::ProtocolData::Reward title;
  title.type = static_cast<std::int32_t>(Tarsk::REWARD_TYPE::TITLE);
  title.value = 1;
  title.amount = 1;
  LoginNotice::AddSupportToolRewards({Gem(30)});
  LoginNotice::AddSupportToolRewards({Gem(10), Gem(20)});
  LoginNotice::AddSupportToolRewards({title});
  int done = 0;
  LoginNotice::FinishUpdate(canvas, [&done] { ++done; });
  EXPECT_TRUE(LoginNotice::PendingRewards().empty());
  const std::vector<std::string> expected{"single:ジュエル×30をプレゼントBOXに送りました。",
                                          "multi:以下の報酬をプレゼントBOXに送りました。", "single:新しい称号を獲得しました。"};
  EXPECT_EQ(Drain(), expected);
  Frames(4);
  EXPECT_EQ(done, 1);
}

// Without a living screen the announcement shows nothing and the sequence still ends.
TEST_F(LoginNoticeRewardTest, WithoutALiveScreenNothingIsShownAndTheSequenceEnds) {
  LoginNotice::AddSupportToolRewards({Gem(30)});
  int done = 0;
  LoginNotice::FinishUpdate(nullptr, [&done] { ++done; });
  Frames(4);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Drain().empty());
  EXPECT_TRUE(LoginNotice::PendingRewards().empty());
}

}  // namespace
