/*
 * Checks missions, the membership with its wallpapers, dates and benefits, login bonus days, and
 * the refund test. The fixture sets the clock and loads labels, missions, rewards and texts, and
 * each test adds the subscription or wallpaper tables it needs. Several tests keep hold of the
 * shared membership record and change it after construction, to separate values read straight from
 * the record from those worked out on update. Table rows are often listed out of order, so that
 * the expected order can come only from sorting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/MembershipData.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"

namespace Tarsk {
namespace {

// This is 2023-11-14 22:13:20 UTC, inside the window of label 3, which runs from 2020 to 2030.
constexpr std::int64_t kMembershipNow = 1'700'000'000;

// Label 1 open, 2 closed, 3 closing at 2030-01-01 00:00:00 UTC (1893456000). Missions 1-3 with
// reward set 7 (two rows); mission 4 on label 3. The membership row (device type 2) carries
// mission benefits numbered 3, 1, 2 for missions 3, 1, 2 and one for a mission nobody has.
class MembershipTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kMembershipNow);
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n"
        "3,until,1,all,2020-01-01 00:00:00,2030-01-01 00:00:00\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>(
        "id,title,condition_type,condition_values,condition_number,master_mission_reward_id,master_release_label_id\n"
        "1,One,USER_RANK,[],1,7,1\n2,Two,LIVE_SCORE_COUNT,[5/3],1,0,1\n3,Three,USER_RANK,[],1,0,1\n"
        "4,Four,USER_RANK,[],1,0,3\n"));
    // No mission uses reward set 8, so its row would show up as an extra reward if sets were
    // mixed.
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionRewardMstTable>(
        "id,number,type,give_type,value,amount,master_release_label_id\n7,1,ITEM,1,5,2,1\n7,2,GEM,1,0,10,1\n8,1,GEM,1,0,1,1\n"));
    // The two texts are joined without a separator, so the space in "left " is what gives "left
    // 1d".
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_Remain,left ,left ,1\nCommon_Day,{0}d,{0}d,1\n"));
  }

  static ProtocolData::Mission Record(std::uint32_t id, MISSION_STATUS status, std::int64_t expire) {
    ProtocolData::Mission m;
    m.master_mission_id = id;
    m.SetStatus(status);
    m.expire_date_time = expire;
    return m;
  }
};

TEST_F(MembershipTest, MissionLimitsAndAvailability) {
  // A challenge limit of 0 means there is none. Mission 4 has no expiry in its record, so its
  // limit comes from the closing time of label 3. A received mission is unavailable even without a
  // limit.
  const struct {
    std::uint32_t id;
    MISSION_STATUS status;
    std::int64_t expire;
    bool available;
    std::int64_t challengeLimit;
  } cases[] = {
      {1, MISSION_STATUS::CLEAR, 0, true, 0},              // cleared without expiry: no limits
      {1, MISSION_STATUS::CLEAR, kMembershipNow - 1, false, kMembershipNow - 1},
      {1, MISSION_STATUS::CLEAR, kMembershipNow, false, kMembershipNow},       // the expiry second itself has passed
      {1, MISSION_STATUS::PROGRESS, kMembershipNow + 1, true, kMembershipNow + 1},
      {4, MISSION_STATUS::PROGRESS, 0, true, 1'893'456'000},  // the label's close is the limit
      {1, MISSION_STATUS::RECEIVED, 0, false, 0},
      {99, MISSION_STATUS::PROGRESS, 0, true, 0},           // no mission row
  };
  for (const auto& c : cases) {
    const MissionData mission(Record(c.id, c.status, c.expire));
    EXPECT_EQ(mission.IsAvailable(), c.available) << c.id << " " << static_cast<int>(c.status) << " " << c.expire;
    EXPECT_EQ(mission.ChallengeExpireTime().UnixTime(), c.challengeLimit) << c.id;
  }
  // The clock moves to the very second label 3 closes, which already counts as closed, just as the
  // expiry second does.
  Fenlow::GameTime::SetBaseTime(1'893'456'000);
  EXPECT_FALSE(MissionData(Record(4, MISSION_STATUS::PROGRESS, 0)).IsAvailable());
}

TEST_F(MembershipTest, MissionValuesAndRewards) {
  // A received mission still counts as achieved and visible, although the test above shows it is
  // no longer available.
  MissionData mission(Record(1, MISSION_STATUS::RECEIVED, 0));
  EXPECT_TRUE(mission.IsAchieved());
  EXPECT_TRUE(mission.IsReceived());
  EXPECT_TRUE(mission.IsVisible());
  const auto rewards = mission.ToRewardDataList();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].RewardType, REWARD_TYPE::ITEM);
  EXPECT_EQ(rewards[1].RewardAmount, 10);
  auto record = Record(1, MISSION_STATUS::CLEAR, kMembershipNow + 50);
  // SetMission replaces the whole record: the status goes from received back to cleared, and the
  // expiry becomes the time limit for receiving. ToMission must return an equal record.
  mission.SetMission(record);
  EXPECT_TRUE(mission.IsCleared());
  EXPECT_EQ(mission.ReceiveExpireTime.UnixTime(), kMembershipNow + 50);
  EXPECT_EQ(mission.ToMission(), record);

  const MissionData live(Record(2, MISSION_STATUS::PROGRESS, 0));
  // Mission 2 has the condition values [5/3], so index 1 gives level 3 and index 2 lies past the
  // end and gives 0. Mission 1 has an empty list and gives 0 as well.
  EXPECT_EQ(MissionUtils::GetMissionLiveLevel(live, 1), 3u);
  EXPECT_EQ(MissionUtils::GetMissionLiveLevel(live, 2), 0u);
  EXPECT_EQ(MissionUtils::GetMissionLiveLevel(mission, 0), 0u);
}

TEST_F(MembershipTest, WallpapersFollowPurchasesAndLabels) {
  // Wallpaper 4 has the highest priority but a closed label, and wallpaper 5 has a condition type
  // the code does not handle, so neither may appear. Wallpaper 2 needs three purchases.
  ASSERT_TRUE(MstTesting::WriteAndLoad<MembershipWallpaperMstTable>(
      "id,priorily,membership_wallpaper_condition_type,value,master_release_label_id\n"
      "1,10,NONE,0,1\n2,20,CONTINUING_COUNT,3,1\n3,10,NONE,0,1\n4,99,NONE,0,2\n5,50,7,0,1\n"));
  auto record = std::make_shared<ProtocolData::Membership>();
  record->total_purchase_count = 2;
  record->master_membership_wallpaper_id = 3;
  MembershipData membership(record);
  // Reads the list anew on each call, so the same helper shows it before and after an update.
  const auto ids = [&] {
    std::vector<std::uint32_t> v;
    for (const auto& w : membership.ValidWallpapers()) v.push_back(w->Id());
    return v;
  };
  EXPECT_EQ(ids(), (std::vector<std::uint32_t>{3, 1}));  // equal priority: larger id first
  EXPECT_EQ(membership.SelectedWallpaper()->Id(), 3u);
  record->total_purchase_count = 3;
  EXPECT_EQ(membership.TotalPurchaseCount(), 3);  // the kept record itself
  EXPECT_EQ(ids().size(), 2u);                     // wallpapers change on update only
  // The third purchase now meets wallpaper 2's condition, and its priority of 20 puts it ahead of
  // the two at 10.
  membership.UpdateMembership(record);
  EXPECT_EQ(ids(), (std::vector<std::uint32_t>{2, 3, 1}));
  // The selected id is read from the record at each call, so no update is needed here. An id
  // without a row gives null.
  record->master_membership_wallpaper_id = 77;
  EXPECT_EQ(membership.SelectedWallpaper(), nullptr);
}

TEST_F(MembershipTest, DatesAndRemainingDays) {
  auto record = std::make_shared<ProtocolData::Membership>();
  record->membership_start_date_time = 1'704'067'200;  // 2024-01-01 00:00 UTC = 09:00 at UTC+9
  record->last_purchase_date_time = 1'706'745'600;     // 2024-02-01 00:00 UTC
  // The remaining times are 30 hours, half an hour and 49 hours. Part days are dropped, but the
  // shown number does not go below 1.
  const struct {
    std::int64_t ahead;
    const char* text;
  } cases[] = {{30 * 3600, "left 1d"}, {1800, "left 1d"}, {49 * 3600, "left 2d"}};
  for (const auto& c : cases) {
    // The expiry is taken over when the membership is built, so each case needs a new object after
    // the record changes.
    record->expire_date_time = kMembershipNow + c.ahead;
    const MembershipData membership(record);
    EXPECT_EQ(membership.GetExpireString(), c.text) << c.ahead;
    EXPECT_TRUE(membership.IsAvailable());
  }
  record->expire_date_time = kMembershipNow;
  const MembershipData expired(record);
  EXPECT_FALSE(expired.IsAvailable());  // the very second of expiry
  EXPECT_EQ(expired.StartDateString(), "2024/01/01");
  // Midnight UTC shows as 09:00 local time. Month and day have no leading zeros in this format,
  // unlike in the start date above.
  EXPECT_EQ(expired.LastPurchaseDateTimeString(), "2024年2月1日 09:00");
}

TEST_F(MembershipTest, MembershipMissionsInBenefitOrder) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionMstTable>(
      "master_billing_product_id,label,device_type,name,subscription_type,master_release_label_id\n"
      "p.ios,other,1,Other,MEMBERSHIP,1\np.android,member,2,Member,MEMBERSHIP,1\n"));
  // Benefit 4 names mission 42, which is in no list, and benefit 5 is a login bonus whose value of
  // 1 must not be taken for mission 1. The row labelled "other" belongs to a different
  // subscription.
  ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionRewardMstTable>(
      "master_billing_subscription_label,number,subscription_reward_type,value,master_release_label_id\n"
      "member,3,MISSION,3,1\nmember,1,MISSION,1,1\nmember,2,MISSION,2,1\nmember,4,MISSION,42,1\n"
      "member,5,LOGIN_BONUS,1,1\nother,1,MISSION,4,1\n"));
  std::vector<std::shared_ptr<MissionData>> missions;
  // The missions come as 2, 3, 1, 4 and the benefit rows as 3, 1, 2, so neither order alone gives
  // the expected 1, 2, 3.
  for (std::uint32_t id : {2u, 3u, 1u, 4u})
    missions.push_back(std::make_shared<MissionData>(Record(id, MISSION_STATUS::PROGRESS, 0)));
  const MembershipData membership(std::make_shared<ProtocolData::Membership>());
  EXPECT_TRUE(membership.Rewards().empty());  // the store lists no product and purchases are on
  // With this flag set, the membership row is found even though the store lists no product.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nREJECT_PURCHASE_FLAG,True,1\n"));
  // Four mission benefits and one login bonus. Rewards does not filter by type; GetMissionData
  // does that afterwards.
  EXPECT_EQ(membership.Rewards().size(), 5u);
  std::vector<std::uint32_t> ids;
  for (const auto& m : membership.GetMissionData(missions)) ids.push_back(m->MissionId());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_TRUE(membership.GetMissionData().empty());  // no mission manager yet
  const auto manager = std::make_shared<ModelTesting::MissionList>();
  manager->missions = missions;
  // The port is read at call time, so the membership built earlier sees the manager's missions
  // without an update.
  MissionDataPort::Set(manager);
  ids.clear();
  for (const auto& m : membership.GetMissionData()) ids.push_back(m->MissionId());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));

  ProtocolData::Subscription subscription;
  subscription.master_billing_subscription_label = "member";
  // The subscription finds its row by label alone and takes all five benefits of "member".
  const SubscriptionData data(subscription);
  ASSERT_NE(data.Mst(), nullptr);
  EXPECT_EQ(data.Mst()->MasterBillingProductId(), "p.android");
  EXPECT_EQ(data.Rewards().size(), 5u);
  subscription.master_billing_subscription_label = "none";
  const SubscriptionData unknown(subscription);
  EXPECT_EQ(unknown.Mst(), nullptr);
  EXPECT_TRUE(unknown.Rewards().empty());
}

// The login-bonus days come as reward structs: each day's number and its rewards in number order.
TEST_F(MembershipTest, LoginBonusDaysAsRewardStructs) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionMstTable>(
      "master_billing_product_id,label,device_type,subscription_type,master_release_label_id\n"
      "p.gold,gold,2,MEMBERSHIP,1\n"));
  // The value 7 names the login bonus whose days are set up in the next table.
  ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionRewardMstTable>(
      "master_billing_subscription_label,number,subscription_reward_type,value,master_release_label_id\n"
      "gold,1,LOGIN_BONUS,7,1\n"));
  // Day 1 leads to reward set 70 and day 2 to set 71.
  ASSERT_TRUE(MstTesting::WriteAndLoad<LoginBonusRewardSettingMstTable>(
      "master_login_bonus_id,day_count,master_login_bonus_reward_id,master_release_label_id\n7,1,70,1\n7,2,71,1\n"));
  // Set 70 lists its second reward first, with set 71 in between. The gem must still come before
  // the item on day 1.
  ASSERT_TRUE(MstTesting::WriteAndLoad<LoginBonusRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "70,2,ITEM,GIFT,5,0,2,1\n71,1,GEM,GIFT,0,0,3,1\n70,1,GEM,GIFT,0,0,1,1\n"));
  const auto days = MembershipData::GetLoginBonusData("gold");
  ASSERT_TRUE(days.has_value());
  ASSERT_EQ(days->size(), 2u);
  EXPECT_EQ((*days)[0].Number, 1);
  ASSERT_EQ((*days)[0].RewardDataList.size(), 2u);
  EXPECT_EQ((*days)[0].RewardDataList[0].RewardType, REWARD_TYPE::GEM);
  EXPECT_EQ((*days)[0].RewardDataList[0].RewardAmount, 1);
  EXPECT_EQ((*days)[0].RewardDataList[1].RewardType, REWARD_TYPE::ITEM);
  EXPECT_EQ((*days)[0].RewardDataList[1].RewardValue, 5u);
  EXPECT_EQ((*days)[0].RewardDataList[1].GiveType, GIVE_TYPE::GIFT);
  EXPECT_EQ((*days)[1].Number, 2);
  ASSERT_EQ((*days)[1].RewardDataList.size(), 1u);
  EXPECT_EQ((*days)[1].RewardDataList[0].RewardAmount, 3);
  EXPECT_FALSE(MembershipData::GetLoginBonusData("none").has_value());
  // A null pointer literal selects the overload taking a row pointer, since a string view would
  // need a user-defined conversion. No row gives no days.
  EXPECT_FALSE(MembershipData::GetLoginBonusData(nullptr).has_value());
}

TEST(PaybackCodeDataTest, RepayableOnlyWithPaidGemsAndACode) {
  // Each failing case breaks one condition: the charge is missing, empty, not a whole number or
  // below 1, or the code is missing or blank. 99999999999 is above the 32-bit limit of 2147483647
  // but fits in 64 bits.
  const struct {
    std::optional<std::string> charge, code;
    bool repayable;
  } cases[] = {
      {"1", "ABC", true},        {"0", "ABC", false},         {"5", "", false},
      {"5", " \t ", false},      {"5", std::nullopt, false},  {std::nullopt, "ABC", false},
      {"", "ABC", false},        {"abc", "ABC", false},       {"12x", "ABC", false},
      {"-3", "ABC", false},      {"99999999999", "ABC", true},  // past 32 bits still a balance
  };
  // The total and free amounts stay at "0" throughout, and the refund is still allowed, so only
  // the paid amount and the code decide.
  for (const auto& c : cases)
    EXPECT_EQ(PaybackCodeData("0", "0", c.charge, c.code).IsRepayable(), c.repayable)
        << c.charge.value_or("<none>") << " / " << c.code.value_or("<none>");
}

}  // namespace
}  // namespace Tarsk
