// The sample source tables of content/mst load through the real path and refer to each other.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "EngineFixture.h"
#include "tarsk/mst/events/EventCardBonusTables.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventRankingTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/events/EventTipsTables.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/events/StarEventTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/SampleRewardsTesting.h"
#include "tarsk/mst/music/LiveMstTable.h"

namespace Tarsk {
namespace {

using SampleTesting::ExpectCardSourcesNamed;
using SampleTesting::ExpectRewardsExist;
using SampleTesting::HasSet;
using SampleTesting::IsCard;
using SampleTesting::Load;

// Character ids of the sample data, in two runs of five. 0 and 106 fail, so an unset id is caught
// as well.
bool IsCharacter(std::uint32_t id) { return (id >= 101 && id <= 105) || (id >= 201 && id <= 205); }

// Loads the event tables and the tables they refer to before each test, so that the tests can
// follow ids from one table to another.
class EventSampleDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, ahead of the first table load.
    EngineTest::SetUp();
    Load<EventMstTable>();
    Load<EventTypeMstTable>();
    Load<EventLiveMstTable>();
    Load<EventStoryMstTable>();
    Load<EventScoreMstTable>();
    Load<EventTipsMstTable>();
    Load<EventTipsPageMstTable>();
    Load<EventTopBannerMstTable>();
    Load<EventPointMstTable>();
    Load<EventPointRewardMstTable>();
    Load<EventPointSettingsMstTable>();
    Load<EventMemberRankingMstTable>();
    Load<EventPointRankingMstTable>();
    Load<EventScoreRankingMstTable>();
    Load<EventMemberRankingRewardMstTable>();
    Load<EventPointRankingRewardMstTable>();
    Load<EventScoreRankingRewardMstTable>();
    Load<EventCardBonusMstTable>();
    Load<MultieventCardBonusMstTable>();
    Load<StarEventCardBonusMstTable>();
    Load<MultieventSettingMstTable>();
    Load<MultieventMatchingrangeMstTable>();
    Load<MultieventPenaltyMstTable>();
    Load<MultieventRankbonusMstTable>();
    Load<StarEventLevelRewardSettingMstTable>();
    Load<StarEventLevelRewardMstTable>();
    Load<StarEventSettingMstTable>();
    // These tables lie outside the events but are the targets of their ids: banners name lotteries
    // and event lives name lives.
    Load<ItemMstTable>();
    Load<LotteryMstTable>();
    Load<LiveMstTable>();
  }




  // Every band names an existing event and a reward set of its ranking.
  template <class Bands, class Rewards, class RewardIdOf>
  static void ExpectBands(RewardIdOf rewardIdOf) {
    // The caller passes rewardIdOf because each band type has its own name for the reward-set
    // column. The failure texts carry the asset path, since one template checks three tables.
    for (const auto& band : Bands::Items()) {
      EXPECT_TRUE(EventMstTable::Has(band->MasterEventId())) << Bands::AssetPath;
      EXPECT_TRUE(HasSet<Rewards>(rewardIdOf(*band))) << Bands::AssetPath;
      // Ranks 1 to 1 and 11 to 100 pass, as does 101 to 0, which is open downwards; 11 to 10
      // fails.
      EXPECT_TRUE(band->LowRank() == 0 || band->LowRank() >= band->HighRank()) << Bands::AssetPath;
    }
    // Checked once per reward table, after the loop, and so also covers sets that no band names.
    ExpectRewardsExist<Rewards>();
  }
};

TEST_F(EventSampleDataTest, EventsReferToTheirRows) {
  // Event 1 is the sample's star event; the values expected here are tied to that row.
  const auto winter = EventMstTable::Get(1);
  ASSERT_NE(winter, nullptr);
  EXPECT_EQ(winter->Type(), EVENT_TYPE::STAR);
  EXPECT_EQ(winter->MasterReleaseLabelId(), 10u);
  // The comparison is strict, so it also fails when the result date is missing or unreadable,
  // because that date is then 0.
  EXPECT_GT(winter->ResultClosedDate().UnixTime(), winter->AggregationDate().UnixTime());
  for (const auto& event : EventMstTable::Items()) {
    EXPECT_TRUE(EventPointSettingsMstTable::Has(event->MasterEventPointSettingsId()));
    EXPECT_TRUE(EventTypeMstTable::Has(event->Type()));
    // An empty card or character list passes; only ids that are present must exist.
    for (std::uint32_t card : event->RewardMemberMasterCardIdList()) EXPECT_TRUE(IsCard(card));
    for (std::uint32_t chara : event->FavoriteMemberSettingCharacterIds()) EXPECT_TRUE(IsCharacter(chara));
  }
  for (const auto& live : EventLiveMstTable::Items()) {
    EXPECT_TRUE(EventMstTable::Has(live->MasterEventId()));
    EXPECT_TRUE(LiveMstTable::Has(live->MasterLiveId())) << live->MasterLiveId();
  }
  for (const auto& page : EventTipsPageMstTable::Items()) EXPECT_TRUE(EventTipsMstTable::Has(page->MasterEventId()));
  // A banner's gacha id is looked up among the lottery rows.
  for (const auto& banner : EventTopBannerMstTable::Items()) EXPECT_TRUE(LotteryMstTable::Has(banner->MasterGachaId()));
  for (const auto& threshold : EventPointMstTable::Items()) {
    EXPECT_TRUE(EventMstTable::Has(threshold->MasterEventId()));
    EXPECT_TRUE(HasSet<EventPointRewardMstTable>(threshold->MasterEventPointRewardId()));
  }
  ExpectRewardsExist<EventPointRewardMstTable>();
  ExpectBands<EventMemberRankingMstTable, EventMemberRankingRewardMstTable>(
      [](const EventMemberRankingMst& b) { return b.MasterEventMemberRankingRewardId(); });
  ExpectBands<EventPointRankingMstTable, EventPointRankingRewardMstTable>(
      [](const EventPointRankingMst& b) { return b.MasterEventPointRankingRewardId(); });
  ExpectBands<EventScoreRankingMstTable, EventScoreRankingRewardMstTable>(
      [](const EventScoreRankingMst& b) { return b.MasterEventScoreRankingRewardId(); });
  // Group ids are character ids in the member ranking alone, so this check stays out of
  // ExpectBands. An event with member bands must also have the ranking type MEMBER.
  for (const auto& band : EventMemberRankingMstTable::Items()) {
    EXPECT_EQ(EventMstTable::Get(band->MasterEventId())->MemberRankingType(), MEMBER_RANKING_TYPE::MEMBER);
    EXPECT_TRUE(IsCharacter(band->GroupId()));
  }
}

TEST_F(EventSampleDataTest, BonusesMultiplayerAndStarRowsReferToTheirEvents) {
  // ASSERT_NE returns from the function it stands in, which must return void. Inside the lambda it
  // ends the check of one row, and the calling loop goes on to the next.
  auto expectEventOfType = [](std::uint32_t id, EVENT_TYPE type) {
    const auto event = EventMstTable::Get(id);
    ASSERT_NE(event, nullptr) << id;
    EXPECT_EQ(event->Type(), type) << id;
  };
  // Plain card bonuses may belong to an event of any type, so only its existence is checked. The
  // two tables below are each bound to one type.
  for (const auto& row : EventCardBonusMstTable::Items()) EXPECT_TRUE(EventMstTable::Has(row->MasterEventId()));
  for (const auto& row : MultieventCardBonusMstTable::Items()) expectEventOfType(row->MasterEventId(), EVENT_TYPE::MULTI_RANKING);
  for (const auto& row : StarEventCardBonusMstTable::Items()) expectEventOfType(row->MasterEventId(), EVENT_TYPE::STAR);
  for (const auto& row : MultieventSettingMstTable::Items()) {
    expectEventOfType(row->EventId(), EVENT_TYPE::MULTI_RANKING);
    EXPECT_TRUE(IsCharacter(row->LeftLiveButtonCharaId()));
    EXPECT_TRUE(IsCharacter(row->RightLiveButtonCharaId()));
  }
  // Matching attempts are numbered from 1 without a gap.
  for (std::uint32_t k = 1; k <= static_cast<std::uint32_t>(MultieventMatchingrangeMstTable::Count()); ++k) {
    // With n rows, finding all of 1 to n leaves no room for a gap or a duplicate: ids 1, 2, 4 give
    // a count of 3, and 3 is not found.
    EXPECT_TRUE(MultieventMatchingrangeMstTable::Has(k)) << k;
  }
  // The Id of a level reward setting is itself the event id.
  for (const auto& level : StarEventLevelRewardSettingMstTable::Items()) {
    expectEventOfType(level->Id(), EVENT_TYPE::STAR);
    EXPECT_TRUE(HasSet<StarEventLevelRewardMstTable>(level->MasterStarEventLevelRewardId()));
  }
  ExpectRewardsExist<StarEventLevelRewardMstTable>();
}

// A live is one playable setting of a song; its levels are the song's. So two live rows of one
// song stand for different lives only when they belong to different events (or one is the
// song's free live) or one is a campaign's: no two rows share song, event and campaign flag.
// An event's own live is named by that event alone and opens with it.
TEST_F(EventSampleDataTest, NoTwoLiveRowsOfOneSongStandForTheSameLive) {
  // Maps a live id to its event row. The pointers are borrowed from the table, which keeps the
  // rows while it stays loaded.
  std::map<std::uint32_t, const EventLiveMst*> eventOf;
  for (const auto& row : EventLiveMstTable::Items()) {
    SCOPED_TRACE(row->MasterLiveId());
    // emplace keeps the first entry, so a further row for the same live is compared with the first
    // one. Two rows naming the same event pass this check; two different events do not.
    const auto [it, added] = eventOf.emplace(row->MasterLiveId(), row.get());
    if (!added) EXPECT_EQ(it->second->MasterEventId(), row->MasterEventId()) << "a live of two events";
    const auto live = LiveMstTable::Get(row->MasterLiveId());
    ASSERT_NE(live, nullptr);
    // Equal release labels make the live open together with its place in the event.
    EXPECT_EQ(live->MasterReleaseLabelId(), row->MasterReleaseLabelId());
  }
  std::map<std::tuple<std::uint32_t, std::uint32_t, bool>, std::uint32_t> seen;
  for (const auto& live : LiveMstTable::Items()) {
    SCOPED_TRACE(live->Id());
    const auto event = eventOf.find(live->Id());
    // 0 stands for a live that no event names, so two plain lives of one song share the event part
    // of the key and collide.
    const std::uint32_t eventId = event == eventOf.end() ? 0 : event->second->MasterEventId();
    // The flag is reduced to zero or nonzero, so two different nonzero flags count as the same. If
    // song 5 has two rows without event or campaign, both give (5, 0, false); the second is not
    // added, and it->second is the id of the first.
    const auto [it, added] = seen.emplace(std::make_tuple(live->MasterMusicId(), eventId, live->CampaignFlag() != 0), live->Id());
    EXPECT_TRUE(added) << "the same live as " << it->second;
  }
}

// Depends on the event table loaded in SetUp, whose post-load step supplies the names for the
// EVENT category.
TEST_F(EventSampleDataTest, EventCardsNameTheirEvents) { ExpectCardSourcesNamed(GET_CATEGORY::EVENT); }

}  // namespace
}  // namespace Tarsk
