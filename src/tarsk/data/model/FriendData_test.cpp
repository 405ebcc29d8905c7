/*
 * Checks the wrappers of friend, lock, clear rate and event live records by filling a record,
 * wrapping it and reading it back. The friend tests share Record, and the card tables are loaded
 * before each test because cards are resolved to their rows.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

class FriendDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
  // The four cards have different ids, so a result shows which slot of the record was read.
  static ProtocolData::Friend Record() {
    ProtocolData::Friend f;
    f.user.id = 77;
    f.user.last_login_time = 1234;
    f.favorite_card.master_card_id = 1;
    f.guest_smile_card.master_card_id = 2;
    f.guest_pure_card.master_card_id = 4;
    f.guest_cool_card.master_card_id = 5;
    f.SetStatus(FRIEND_STATUS::PENDING);
    return f;
  }
};

TEST_F(FriendDataTest, GuestCardsByType) {
  const FriendData friendData(Record());
  // Types without a guest slot, here SKILL and NONE, fall back to favourite card 1.
  const struct {
    CARD_TYPE type;
    std::uint32_t cardId;
  } cases[] = {{CARD_TYPE::SMILE, 2}, {CARD_TYPE::PURE, 4}, {CARD_TYPE::COOL, 5},
               {CARD_TYPE::SKILL, 1}, {CARD_TYPE::NONE, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(friendData.GetFavoriteCard(c.type)->CardMst().Id(), c.cardId) << static_cast<int>(c.type);
  EXPECT_EQ(friendData.UserId(), 77u);
  EXPECT_EQ(friendData.LatestLoginTime(), 1234);
  EXPECT_EQ(friendData.FriendStatus(), FRIEND_STATUS::PENDING);
}

TEST_F(FriendDataTest, CopiesAreIndependentAndBlankFriendsHaveNoRecord) {
  FriendData original(Record());
  const FriendData copy(original);
  auto changed = Record();
  changed.user.id = 5;
  // Changing the original after the copy shows that the two share no record.
  original.SetFriendProtocolData(changed);
  EXPECT_EQ(copy.UserId(), 77u);
  EXPECT_EQ(original.UserId(), 5u);
  EXPECT_EQ(copy.ToFriendProtocolData(), Record());

  const FriendData blank;
  EXPECT_EQ(blank.UserId(), 0u);
  EXPECT_EQ(blank.FriendStatus(), FRIEND_STATUS::NONE);
  // Even without a record there is a card to ask; its row has id 0.
  EXPECT_EQ(blank.GetFavoriteCard(CARD_TYPE::SMILE)->CardMst().Id(), 0u);
}

TEST_F(FriendDataTest, LockTimesShowAtTheDisplayOffset) {
  // The display offset is nine hours: 23:30 on 31 March becomes 08:30 on 1 April, crossing day and
  // month. Unreadable texts become unix time 0, which shows as 09:00 on 1 January 1970.
  const struct {
    const char* utc;
    const char* shown;
  } cases[] = {
      {"2024-01-05 03:00:00", "2024-01-05 12:00:00"},
      {"2024-03-31 23:30:00", "2024-04-01 08:30:00"},
      {"not a date", "1970-01-01 09:00:00"},
      {"", "1970-01-01 09:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FunctionLockData::ChangeUtcToLocal(c.utc), c.shown) << c.utc;
  ProtocolData::FunctionLock lock;
  lock.SetFunctionId(FUNCTION_ID::LOTTERY);
  lock.value = 12;
  lock.end_date = "2024-03-31 23:30:00";
  const FunctionLockData data(lock);
  EXPECT_EQ(data.FunctionId(), FUNCTION_ID::LOTTERY);
  EXPECT_EQ(data.Value(), 12u);
  EXPECT_EQ(data.EndDate(), "2024-04-01 08:30:00");
}

TEST_F(FriendDataTest, ClearRatesFillEmptyLevels) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nMusicSelect_NoClearRate,--,--,1\n"));
  // The hard rate is left empty on purpose, so it alone should show the "--" text loaded above.
  ProtocolData::AllUserClearRate rate;
  rate.master_live_id = 9;
  rate.normal = "90.5%";
  rate.expert = "10%";
  rate.master = "1%";
  const Lumeva::AllUserClearItemData item(rate);
  EXPECT_EQ(item.liveId(), 9u);
  EXPECT_EQ(item.normal(), "90.5%");
  EXPECT_EQ(item.hard(), "--");
  EXPECT_EQ(item.expert(), "10%");

  // The record is filled in member order: event 3 first, then live 4.
  const Lumeva::EventLiveItemData link(ProtocolData::EventLiveData{3, 4});
  EXPECT_EQ(link.eventId(), 3u);
  EXPECT_EQ(link.eventLiveId(), 4u);
}

}  // namespace
}  // namespace Tarsk
