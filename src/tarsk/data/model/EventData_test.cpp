/*
 * Checks EventData against small master tables that the fixture writes and loads before each test,
 * with the game clock set to a fixed time. Events are then built from their table rows, fed with
 * server records through the setters, and read back. The cases cover period boundaries, balances
 * by event type and snapshots, point rewards, card bonuses and banners, and the star-event state.
 * The expected numbers follow from the fixture rows, so a changed row usually means changed
 * expectations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace Tarsk {
namespace {

// Label 5: 2024-01-01 00:00:00 to 2024-01-10 00:00:00 UTC (1704067200 - 1704844800).
constexpr std::int64_t kOpen = 1'704'067'200;
constexpr std::int64_t kClose = 1'704'844'800;

// Event 1: icon collection on label 5, aggregation to 01-11, results to 01-12, member ranking,
// reward cards 1, 99 (no card) and 4; point rows at 100, 300 and a repeating row at 500
// (interval 100, count 3). Event 2 of type NONE without a label row. Event 3 a star event.
class EventDataTest : public ::Testing::EngineTest {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so a table that does not load shows
  // up here and not as a string of wrong values later.
  void SetUp() override {
    EngineTest::SetUp();
    // A hundred seconds into label 5, so event 1 is in session unless a test moves the clock.
    Fenlow::GameTime::SetBaseTime(kOpen + 100);
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    // Label 1 has no times and counts as open, label 6 ended in 2000, and label 5 carries the
    // period under test. Label 42, named by event 2, is left out on purpose to give an event
    // without a label row.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "5,event,1,all,2024-01-01 00:00:00,2024-01-10 00:00:00\n6,done,1,all,2000-01-01 00:00:00,2000-01-02 00:00:00\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>(
        "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
        "master_event_point_settings_id,master_release_label_id\n"
        "1,Icons,ICON_COLLECTION,MEMBER,2024-01-12 00:00:00,2024-01-11 00:00:00,[1/99/4],7,5\n"
        "2,Nothing,NONE,NONE,,,[],7,42\n"
        "3,Stars,STAR,NONE,,,[],7,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventPointSettingsMstTable>("id,name,master_release_label_id\n7,Stars Pt,1\n"));
    // Written in the order 500, 100, 300, so the reward tests pass only if the rows are put in
    // order somewhere on the way. The 300 row hangs on the closed label 6.
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventPointMstTable>(
        "master_event_id,number,amount,master_event_point_reward_id,repeat_interval,repeat_count,master_release_label_id\n"
        "1,3,500,0,100,3,1\n1,1,100,0,0,0,1\n1,2,300,0,0,0,6\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventScoreMstTable>(
        "master_event_id,event_live_point_base,event_point_ratio,event_boost_ratio\n1,100,20000,3\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventCardBonusMstTable>(
        "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n"
        "1,1,[1000/2000/3000],[1/2]\n1,0,[5],[5]\n1,5,[],[]\n"));
    // One banner for each case: open label, closed label, label 5 that is open at the fixture
    // time, unknown label, and a banner of another event.
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventTopBannerMstTable>(
        "master_event_id,master_gacha_id,sprite_name,priority,master_release_label_id\n"
        "1,10,a,0,1\n1,11,b,0,6\n1,12,c,0,5\n1,13,d,0,404\n2,14,e,0,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(
        "id,value\nEVENT_POINT_SCORE_BONUS_NUMERATOR,1\nEVENT_POINT_SCORE_BONUS_DENOMINATOR,2\n"
        "EVENT_POINT_ADJUST_NUMBER,3\nMUSIC_CHANGE_PRICE,50\n"));
  }
  // Returns a temporary that is built directly in the caller's variable, so the copy constructor,
  // which resets part of the state, does not run.
  static EventData Event(std::uint32_t id) { return EventData(EventMstTable::Get(id)); }
  static ProtocolData::EventPoint Points(std::uint32_t eventId, EVENT_POINT_TYPE type, std::int32_t amount) {
    ProtocolData::EventPoint p;
    p.master_event_id = eventId;
    p.SetType(type);
    p.amount = amount;
    return p;
  }
};

TEST_F(EventDataTest, PeriodsAtTheirBoundaries) {
  const EventData event = Event(1);
  const struct {
    std::int64_t now;
    bool session, aggregating, result, ended, available;
  } cases[] = {
      {kOpen - 1, false, false, false, false, false},
      {kOpen, true, false, false, false, true},
      {kClose, true, true, true, false, true},  // the close second: running, counting and in results at once
      {kClose + 1, false, true, true, true, true},
      {kClose + 3 * 86400 + 1, false, false, false, true, false},
  };
  // One event object serves all the times: the periods are worked out from the clock on each call,
  // not stored at construction.
  for (const auto& c : cases) {
    Fenlow::GameTime::SetBaseTime(c.now);
    EXPECT_EQ(event.IsInSession(), c.session) << c.now;
    EXPECT_EQ(event.IsAgreegating(), c.aggregating) << c.now;
    EXPECT_EQ(event.IsInResultSession(), c.result) << c.now;
    EXPECT_EQ(event.IsEnded(), c.ended) << c.now;
    EXPECT_EQ(event.IsAvailable(), c.available) << c.now;
  }
  const EventData blank = Event(2);  // no label row: open and close 0
  // The end of 0 leaves the session open, while for IsEnded a closing time of 0 simply lies in the
  // past.
  EXPECT_TRUE(blank.IsInSession());
  EXPECT_TRUE(blank.IsEnded());
}

TEST_F(EventDataTest, PointBalancesByEventType) {
  EventData icons = Event(1);
  EXPECT_EQ(icons.EventPointName(), "Stars Pt");
  icons.SetEventPoint(Points(1, EVENT_POINT_TYPE::ICON, 12));
  icons.SetEventPoint(Points(1, EVENT_POINT_TYPE::EVENT_POINT, 345));
  icons.SetEventPoint(Points(1, EVENT_POINT_TYPE::NONE, 9));  // no currency entry: ignored
  EXPECT_EQ(icons.EventStaminaAmount(), 12);
  EXPECT_EQ(icons.EventPointAmount(), 345);
  EXPECT_EQ(icons.EventCurrencyAmount(), 0);
  EXPECT_EQ(icons.EventCurrencyName(), "");
  EXPECT_EQ(icons.EventCurrencyData(), nullptr);
  EXPECT_EQ(icons.EventTicketData(), nullptr);
  EXPECT_EQ(icons.EventTicketAmount(), 0);
  EXPECT_EQ(icons.EventTicketName(), "");
  ASSERT_NE(icons.EventStaminaData(), nullptr);
  EXPECT_EQ(icons.EventStaminaData()->Amount(), 12);
  ASSERT_NE(icons.EventPointData(), nullptr);
  EXPECT_EQ(icons.EventPointData()->Amount(), 345);
  EXPECT_TRUE(icons.IsUseEventStamina());

  // Event 2 names settings row 7 as well, yet has no balance entry, so its record is ignored and
  // even the name stays empty.
  EventData none = Event(2);
  none.SetEventPoint(Points(2, EVENT_POINT_TYPE::EVENT_POINT, 5));
  EXPECT_EQ(none.EventPointAmount(), 0);
  EXPECT_EQ(none.EventPointName(), "");
  EXPECT_EQ(none.GetEventPointData(EVENT_POINT_TYPE::EVENT_POINT), nullptr);

  icons.SetEventScore(1000, 3, 4);
  icons.SetMultiParameter(2, kOpen + 200, true);
  // Taken between two writes: it must hold 345 and not the 999 set next, which shows that the
  // point records are copied and not shared.
  const EventData snapshot(icons);
  icons.SetEventPoint(Points(1, EVENT_POINT_TYPE::EVENT_POINT, 999));
  EXPECT_EQ(snapshot.EventPointAmount(), 345);
  EXPECT_EQ(snapshot.EventScore, 1000);
  EXPECT_EQ(snapshot.EventGroupScoreRanking, 4u);
  EXPECT_FALSE(snapshot.MultiIsDisconnected);  // starts afresh
  // The penalty ends at kOpen + 200 and the clock stands at kOpen + 100, so it is still running.
  EXPECT_TRUE(icons.IsMultiPenalty());
  icons.SetMultiParameter(0, 0, false);
  EXPECT_EQ(icons.MultiPenaltyTime.UnixTime(), kOpen + 200);  // 0 keeps the penalty
}

TEST_F(EventDataTest, NextAndGainedPointRewards) {
  const EventData event = Event(1);
  const struct {
    // The repeating row has its last threshold at 500 + 3 * 100 = 800: a total of 799 still leads
    // to it, 800 leads to none, written as -1. A total equal to an amount counts as reached, so
    // 100 already moves on to 300.
    std::int32_t point, amount;
  } next[] = {{0, 100}, {99, 100}, {100, 300}, {300, 500}, {799, 500}, {800, -1}};
  for (const auto& c : next) {
    const auto row = event.GetNextPointReward(c.point);
    EXPECT_EQ(row ? row->Amount() : -1, c.amount) << c.point;
  }
  std::vector<std::int32_t> amounts;
  // Going from 250 to 720 passes 300, then 600 and 700. The 300 row is listed although its label
  // is closed.
  for (const auto& row : event.GetGotPointRewardList(250, 720)) amounts.push_back(row->Amount());
  EXPECT_EQ(amounts, (std::vector<std::int32_t>{300, 500, 500}));  // thresholds 600 and 700, not 500
  // The starting total is excluded, so the threshold at 800 does not count again, and no further
  // one follows.
  EXPECT_TRUE(event.GetGotPointRewardList(800, 900).empty());
  EXPECT_EQ(event.CreateAvailableEventPointMstList().size(), 2u);  // the 300 row's label is closed
  EXPECT_EQ(event.FindAvailableEventPointAmountLimit(), 500);
}

TEST_F(EventDataTest, RowsBonusesAndBanners) {
  const EventData event = Event(1);
  ASSERT_EQ(event.RewardMemberCardList().size(), 2u);  // card 99 dropped
  // Index 1 holds card 4 and not a gap for card 99, so the list closes up and keeps its order.
  EXPECT_EQ(event.RewardMemberCardList()[1]->CardMst().Id(), 4u);
  EXPECT_EQ(event.EventPointRatio(), 20000);
  EXPECT_EQ(Event(2).EventPointRatio(), 0);  // blank score row

  // sqrt(score) * 3 * 20000 / 10000, floored.
  EXPECT_EQ(event.CalculatEventScoreBonus(10000, true), 600);
  // sqrt(2) is about 1.414, times 6 gives 8.49, and the floor makes it 8.
  EXPECT_EQ(event.CalculatEventScoreBonus(2, false), 8);
  // The bonus of 600 from above times 15000 / 10000.
  EXPECT_EQ(event.CalculateEventMemberBonusPoint(10000, true, 15000), 900);

  // A card at evolve count 0, so each lookup takes the first element: 1000 of the ratios and 1 of
  // the tickets.
  const auto card = CardData::CreateSampleCard(1, 0, false, 0);
  EXPECT_EQ(event.GetEventCardPointBonusRate(*card), 1000);
  EXPECT_EQ(event.GetEventCardTicketBonusAmount(*card), 1);
  EXPECT_EQ(event.GetEventCardPointBonusRate(*CardData::CreateSampleCard(5, 0, false, 0)), 0);  // empty list
  EXPECT_EQ(event.GetEventCardPointBonusRate(*CardData::CreateSampleCard(2, 0, false, 0)), 0);  // no row
  const std::int32_t list[] = {10, 20};
  EXPECT_EQ(EventData::GetEventCardBonusRate(*card, list), 10);
  EXPECT_EQ(event.GetEventCardBonusList().size(), 2u);  // target 0 left out

  std::vector<std::uint32_t> banners;
  for (const auto& b : event.EventTopBannerList()) banners.push_back(b->MasterGachaId());
  // Gacha 11 has a closed label, 13 an unknown one, and 14 belongs to event 2.
  EXPECT_EQ(banners, (std::vector<std::uint32_t>{10, 12}));
  EXPECT_EQ(event.GetEmotionalGroupName(11), "Aoi");
  EXPECT_EQ(event.GetEmotionalGroupName(404), std::nullopt);
  // Character 11 has a name, but event 2 has no member ranking, so the answer is an empty string
  // and not none.
  EXPECT_EQ(Event(2).GetEmotionalGroupName(11), "");
}

TEST_F(EventDataTest, StarEventState) {
  EventData star = Event(3);
  EXPECT_TRUE(star.isUpdateStarEvent());
  EXPECT_EQ(star.StarMissionChangePrice(), 0);
  // The level 2 passed here must not create a record; otherwise later reads would report a star
  // state that was never received.
  star.SetStarMusicData(2, 1, {});  // no stored record: nothing
  EXPECT_FALSE(star.starEventData().has_value());

  ProtocolData::StarEventData data;
  data.star_level = 4;
  data.star_music_list = {{1, 2, 1, 5000}};
  const ProtocolData::Reward rewards[] = {ProtocolData::Reward{}};
  star.SetStarData(&data, rewards, {});
  EXPECT_EQ(star.CurrentStarLevel(), 4u);
  // The record leaves its update flag at the default of 0, so the answer turns from true to false
  // once a record is stored.
  EXPECT_FALSE(star.isUpdateStarEvent());
  ASSERT_TRUE(star.StarMissions().has_value());
  EXPECT_EQ(star.StarMissions()->front().targetScore, 5000);
  EXPECT_TRUE(star.StarMissions()->front().isClear);
  EXPECT_EQ(star.EventRewardDatas()->size(), 1u);
  // Still free: the record exists now, but its change count is 0.
  EXPECT_EQ(star.StarMissionChangePrice(), 0);

  data.star_music_list.clear();
  data.music_change_count = 1;
  star.SetStarData(&data, {}, {});
  EXPECT_EQ(star.StarMissions()->size(), 1u);  // an empty song list keeps the missions
  // The rewards are replaced on each call, even by an empty list, unlike the missions checked
  // above.
  EXPECT_TRUE(star.EventRewardDatas()->empty());
  EXPECT_EQ(star.StarMissionChangePrice(), 50);
  const ProtocolData::StarEventMusicData songs[] = {{7, 1, 0, 10}, {8, 2, 0, 20}};
  // Updates level, change count and missions in the stored record. A non-empty song list replaces
  // the missions, so two remain and not three.
  star.SetStarMusicData(6, 2, songs);
  EXPECT_EQ(star.CurrentStarLevel(), 6u);
  EXPECT_EQ(star.StarEventMusicChangeCount(), 2u);
  EXPECT_EQ(star.StarMissions()->size(), 2u);
}

}  // namespace
}  // namespace Tarsk
