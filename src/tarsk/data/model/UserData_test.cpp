/*
 * Checks how a user record becomes rank progress, titles, flags and favourite cards, and how a
 * detail record becomes a profile. The fixture loads three rank rows and two titles and installs a
 * recorder that collects the tokens of tracked rank changes. Each test fills a user, sets further
 * records where the change itself matters, and compares the getters with values worked out from
 * those small tables.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class UserDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(WriteAndLoad<UserRankMstTable>(
        "rank,exp,max_friend\n"
        "1,0,10\n"
        "2,100,20\n"
        "3,300,30\n"));
    ASSERT_TRUE(WriteAndLoad<TitleMstTable>(
        "id,name,category,priority\n"
        "5,Rookie,NORMAL,1\n"
        "6,Star,EVENT,2\n"));
    // Only ranks 2 and 3 have a tracking row, so reaching rank 1 can be told apart from the
    // others.
    ASSERT_TRUE(WriteAndLoad<AdjustTrackingListMstTable>(
        "id,name,tracking_id,tracking_type,value\n1,rank2,tok2,PLAYER_RANK,2\n2,rank3,tok3,PLAYER_RANK,3\n"));
    AttributionTrackEventUtils::SetPort(tracking);
  }
  static ProtocolData::User User(std::int32_t exp) {
    ProtocolData::User user;
    user.id = 42;
    user.exp = exp;
    return user;
  }
  std::shared_ptr<ModelTesting::RecordingAttribution> tracking = std::make_shared<ModelTesting::RecordingAttribution>();
  // Bound to the recorder's list, so it must be declared after `tracking`, which has to exist
  // first.
  const std::vector<std::string>& tracked = tracking->tracked;
};

TEST_F(UserDataTest, RankAndExperienceWithinTheRank) {
  struct Case {
    std::int32_t exp, rank, localExp, maxLocalExp, toNext;
    float rate;
    bool isMax;
  };
  // 100 and 300 fall exactly on a row and already count as the new rank. At 250 the player is 150
  // into a span of 200, hence 0.75 with 50 to go. From 300 on the span is 0, so the rate stays 0
  // while the local exp still grows.
  const Case cases[] = {
      {0, 1, 0, 100, 100, 0.0f, false},   {100, 2, 0, 200, 200, 0.0f, false}, {250, 2, 150, 200, 50, 0.75f, false},
      {300, 3, 0, 0, 0, 0.0f, true},      {450, 3, 150, 0, -150, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    const UserData user(User(c.exp));
    EXPECT_EQ(user.Rank(), c.rank);
    EXPECT_EQ(user.LocalExp(), c.localExp);
    EXPECT_EQ(user.MaxLocalExp(), c.maxLocalExp);
    EXPECT_EQ(user.ExpToNextRank(), c.toNext);
    EXPECT_FLOAT_EQ(user.LocalExpRate(), c.rate);
    EXPECT_EQ(user.RankRate(), UnionValue(c.rank, c.rate));
    EXPECT_EQ(user.IsMaxRank(), c.isMax);
    EXPECT_EQ(user.MaxRank(), 3);
  }
  EXPECT_EQ(UserData(User(150)).MaxFriend(), 20u);
}

TEST_F(UserDataTest, RankChangesOfAFilledUserAreTracked) {
  UserData user(User(150));
  EXPECT_TRUE(tracked.empty());
  // From 150 to 200 the exp changes but the rank stays at 2, so nothing may be sent.
  user.SetUserProtocolData(User(200));
  EXPECT_TRUE(tracked.empty());
  user.SetUserProtocolData(User(320));
  EXPECT_EQ(tracked, std::vector<std::string>{"tok3"});
  user.SetUserProtocolData(User(50));  // down to rank 1: a rank without a tracking row
  EXPECT_EQ(tracked, std::vector<std::string>{"tok3"});
  // Goes from blank straight to rank 2, which does have a tracking row. The unchanged count
  // therefore comes from the blank start and not from a missing row.
  UserData(User(250));  // a first fill from blank sends nothing
  EXPECT_EQ(tracked.size(), 1u);
}

TEST_F(UserDataTest, TitlesFlagsAndFavouriteCards) {
  ProtocolData::User record = User(0);
  // A single id leaves the sub title blank, which the checks below see as id 0 and an empty name.
  record.master_title_ids = {6};
  // These two values are the ones the flags for user id and friend request look for, and the other
  // flags must stay off.
  record.profile_settings = {1, 7};
  record.guest_pure_master_card_id = 11;
  record.guest_cool_master_card_id = 12;
  record.qx_user_id = 9;
  UserData user(record);
  EXPECT_EQ(user.TitleId(), 6u);
  EXPECT_EQ(user.TitleName(), "Star");
  EXPECT_EQ(user.SubTitleId(), 0u);
  EXPECT_EQ(user.SubTitleName(), "");
  // Comparing addresses shows that an equal record keeps the title object instead of building a
  // new one.
  const auto* kept = user.Titles()[0].get();
  user.SetUserProtocolData(record);
  EXPECT_EQ(user.Titles()[0].get(), kept);

  EXPECT_TRUE(user.IsOpenUserId());
  EXPECT_TRUE(user.IsOpenFriendRequest());
  EXPECT_FALSE(user.IsOpenLastLoginDate());
  EXPECT_FALSE(user.IsOpenGuestMember());
  EXPECT_TRUE(user.IsQXAlignment());
  EXPECT_FALSE(user.IsZOL1Migrate());
  EXPECT_EQ(user.GetFavoriteCard(CARD_TYPE::PURE), 11u);
  EXPECT_EQ(user.GetFavoriteCard(CARD_TYPE::COOL), 12u);
  EXPECT_EQ(user.GetFavoriteCard(CARD_TYPE::SKILL), 0u);

  // The third id is dropped, since a user shows two titles at most.
  const std::uint32_t ids[] = {5, 6, 7};
  user.SetTitleProtocolData(ids);
  EXPECT_EQ(user.TitleIdList(), (std::array<std::uint32_t, 2>{5, 6}));
  EXPECT_EQ(TitleData(404).TitleId(), 0u);
}

TEST_F(UserDataTest, DetailGuestCardsBecomeFriendCards) {
  ASSERT_TRUE(ModelTesting::LoadCardTables());
  ProtocolData::UserDetail detail;
  detail.user = User(120);
  detail.user.master_title_ids = {5};
  // 404 has no row and must come through as a blank third entry, not shorten the list.
  detail.master_title_ids = {5, 6, 404};
  detail.favorite_card.id = 77;
  detail.favorite_card.master_card_id = 1;
  // This id must be gone from the guest card, while the favourite card keeps its 77.
  detail.guest_smile_card.id = 78;
  detail.guest_smile_card.master_card_id = 2;
  detail.guest_smile_card.exp = 100;
  detail.main_deck_detail.total_power = 999;
  detail.main_deck_detail.deck.main_card_ids = {77};
  detail.main_deck_detail.card_list = {detail.favorite_card};
  detail.group_list = {{5, 10}};
  const UserDetailData data(detail);
  EXPECT_EQ(data.UserId(), 42u);
  EXPECT_EQ(data.FavoriteCardData().UniqueId(), 77u);
  EXPECT_EQ(data.GuestSmileCardData().UniqueId(), 0u);
  EXPECT_EQ(data.GuestSmileCardData().CardId(), 2u);
  // The level comes from the exp of 100, so this shows that the exp survives the copy into a
  // friend card.
  EXPECT_EQ(data.GuestSmileCardData().Level(), 2);
  EXPECT_EQ(data.TitleDataList().size(), 3u);
  EXPECT_EQ(data.TitleDataList()[2]->TitleId(), 0u);
  EXPECT_EQ(data.SelectTitleDataList()[0]->TitleId(), 5u);
  EXPECT_EQ(data.MainDeckTotalStatus(), 999);
  EXPECT_EQ(data.MainDeckCardDataList().size(), 1u);
  EXPECT_EQ(data.MainDeckData().MainCardIds(), std::vector<std::uint64_t>{77});
  EXPECT_EQ(data.GroupDataList().size(), 1u);
  // The stored record is still the original, guest card ids included: only the derived cards lose
  // them.
  EXPECT_EQ(data.ToUserDetailProtocolData(), detail);
}

}  // namespace
}  // namespace Tarsk
