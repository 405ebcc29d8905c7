/*
 * Checks that a membership is held only together with its subscription, and that the wallpaper and
 * restore calls apply their answers before calling back. State arrives as it does in play, through
 * the subscription and membership notifications or a prepared server answer. The order of those
 * notifications matters in each test, because a membership record is judged against the
 * subscriptions held at that moment.
 */
#include "tarsk/data/managers/MngSubscriptionData.h"

#include <gtest/gtest.h>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// Base time of the tests; the expiry times are given relative to it.
constexpr std::int64_t Now = 1'800'000'000;

ProtocolData::Subscription Subscription(std::string label, std::int32_t purchases = 1) {
  ProtocolData::Subscription subscription;
  subscription.master_billing_subscription_label = std::move(label);
  subscription.purchase_count = purchases;
  return subscription;
}

ProtocolData::Membership Membership(std::int32_t number, std::int64_t expiry) {
  ProtocolData::Membership membership;
  membership.membership_number_id = number;
  membership.expire_date_time = expiry;
  return membership;
}

class MngSubscriptionDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Fenlow::GameTime::SetBaseTime(Now);
    ASSERT_TRUE(LoadReleaseLabels());
    // Two products, of which only "member" has the membership type, so "pass" shows that an
    // ordinary subscription does not carry a membership.
    ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionMstTable>(
        "master_billing_product_id,label,device_type,name,subscription_type,master_release_label_id\n"
        "p.pass,pass,2,Pass,NONE,1\np.member,member,2,Member,MEMBERSHIP,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MembershipWallpaperMstTable>("id,master_release_label_id\n6,1\n"));
    MngSubscriptionData::Init();
  }
};

TEST_F(MngSubscriptionDataTest, AMembershipIsHeldOnlyWithItsSubscription) {
  // No subscription is held yet, so the record is dropped although its expiry lies ahead.
  Protocol::OnUpdateMembershipNotify().Invoke(Membership(3, Now + 1000));
  EXPECT_EQ(MngSubscriptionData::MembershipData(), nullptr);
  EXPECT_FALSE(MngSubscriptionData::IsMembershipAvailable());

  Protocol::OnUpdateSubscriptionListNotify().Invoke({Subscription("pass", 1), Subscription("member", 2), Subscription("pass", 9)});
  // Three records but two labels: the second "pass", with 9 purchases, does not replace the first,
  // with 1.
  ASSERT_EQ(MngSubscriptionData::SubscriptionList().Count(), 2);
  EXPECT_EQ(MngSubscriptionData::SubscriptionList()[0]->Subscription().purchase_count, 1);  // the first record of a label
  ASSERT_NE(MngSubscriptionData::membershipSubscriptionData(), nullptr);
  EXPECT_EQ(MngSubscriptionData::membershipSubscriptionData()->Subscription().master_billing_subscription_label, "member");

  // The record has to be sent again; the one pushed before the subscriptions was not kept.
  Protocol::OnUpdateMembershipNotify().Invoke(Membership(3, Now + 1000));
  const auto membership = MngSubscriptionData::MembershipData();
  ASSERT_NE(membership, nullptr);
  EXPECT_TRUE(MngSubscriptionData::IsMembershipAvailable());
  // The clock now stands exactly at the expiry, which already counts as expired.
  Fenlow::GameTime::SetBaseTime(Now + 1000);
  EXPECT_FALSE(MngSubscriptionData::IsMembershipAvailable());
  EXPECT_EQ(MngSubscriptionData::MembershipData(), membership);  // the object stays

  // Replacing the list does not remove the membership by itself. The next record does, because it
  // finds no membership subscription.
  Protocol::OnUpdateSubscriptionListNotify().Invoke({Subscription("pass")});
  Protocol::OnUpdateMembershipNotify().Invoke(Membership(4, Now + 5000));
  EXPECT_EQ(MngSubscriptionData::MembershipData(), nullptr);

  MngSubscriptionData::Init();
  EXPECT_EQ(MngSubscriptionData::SubscriptionList().Count(), 0);
}

TEST_F(MngSubscriptionDataTest, TheWallpaperAnswerUpdatesTheHeldMembership) {
  Protocol::OnUpdateSubscriptionListNotify().Invoke({Subscription("member")});
  Protocol::OnUpdateMembershipNotify().Invoke(Membership(3, Now + 1000));
  Answer("subscription_wallpaper",
         R"({"membership":{"membership_number_id":3,"master_membership_wallpaper_id":6,"expire_date_time":1800009999}})");
  // 0 means that the callback has not run; the answer's number is 3, so any other value ends the
  // wait.
  std::int32_t numberSeen = 0;
  // Reads the membership inside the callback, which shows that it is still held when onSuccess
  // runs.
  MngSubscriptionData::SendSubscriptionWallpaper(*MembershipWallpaperMstTable::Get(6), [&] {
    numberSeen = MngSubscriptionData::MembershipData()->MembershipNumber();
  });
  ASSERT_TRUE(RunUntil([&] { return numberSeen != 0; }));
  EXPECT_NE(LastBody().find(R"("master_membership_wallpaper_id":6)"), std::string::npos) << LastBody();
  EXPECT_EQ(numberSeen, 3);

  // Without a membership subscription the answer leaves the membership at none.
  Protocol::OnUpdateSubscriptionListNotify().Invoke({});
  // Needed after the empty list: this record is what sets the held membership to none.
  Protocol::OnUpdateMembershipNotify().Invoke(Membership(3, Now + 1000));
  Answer("subscription_wallpaper", R"({"membership":{"membership_number_id":3}})");
  bool done = false;
  MngSubscriptionData::SendSubscriptionWallpaper(*MembershipWallpaperMstTable::Get(6), [&] { done = true; });
  // The callback still comes, although there was no membership to update.
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(MngSubscriptionData::MembershipData(), nullptr);
}

TEST_F(MngSubscriptionDataTest, ARestoreDeliversTheSubscriptionsBeforeItsCallback) {
  Answer("subscription_restore",
         R"({"subscription_list":[{"master_billing_subscription_label":"member","purchase_count":4}]})");
  // Starts at -1 so that a count of 0 would also end the wait and then fail the comparison, rather
  // than run into the time limit.
  int countSeen = -1;
  MngSubscriptionData::SendSubscriptionRestore([&] { countSeen = MngSubscriptionData::SubscriptionList().Count(); });
  ASSERT_TRUE(RunUntil([&] { return countSeen >= 0; }));
  // The count is taken inside the callback, so 1 proves that the restored list was applied first.
  EXPECT_EQ(countSeen, 1);

  // A failing code: with no error callback given, the success callback must stay silent.
  Answer("subscription_restore", "{}", kSilentCode);
  bool called = false;
  MngSubscriptionData::SendSubscriptionRestore([&] { called = true; });
  ASSERT_TRUE(Settle(2));
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Tarsk
