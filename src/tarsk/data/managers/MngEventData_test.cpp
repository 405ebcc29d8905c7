/*
 * Runs the event manager on five small master rows at a fixed time, feeding it protocol
 * notifications and scripted answers. The fixture loads the master tables and empties the manager
 * but does not create the events, so each test decides when CreateWithMst runs and the state
 * before it can be checked too. Tests of the send methods queue an answer first, send, run until
 * the callback, and then compare the request body and the event's fields. Several checks sit
 * inside callbacks, because the promise is that the table is up to date by the time a caller is
 * told.
 */
#include "tarsk/data/managers/MngEventData.h"

#include <gtest/gtest.h>

#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// Now is 2024-06-01. Event 1 (points) runs, 2 (type NONE) runs, 3 (star) is in its result
// period, 4 has not opened, 5 closed its results in February. Events 3, 4 and 5 have stories
// 30, 40 and 50; event 1 has story 10, which the story manager does not hold.
constexpr std::int64_t kNow = 1'717'200'000;

class MngEventDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // All periods below are judged against this time, so the results do not depend on the day the
    // tests run.
    Fenlow::GameTime::SetBaseTime(kNow);
    // These labels give the events their running periods; the last column of each event row picks
    // one. Label 10 spans 1 June, 11 ended on 1 May, 12 opens in August and 13 ended in February.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "10,running,1,all,2024-05-01 00:00:00,2024-07-01 00:00:00\n"
        "11,closed,1,all,2024-04-01 00:00:00,2024-05-01 00:00:00\n"
        "12,later,1,all,2024-08-01 00:00:00,2024-09-01 00:00:00\n"
        "13,past,1,all,2024-01-01 00:00:00,2024-02-01 00:00:00\n"));
    // The result closing date reaches past the label's end. Event 3 stopped running on 1 May but
    // keeps its results open until 1 July, so on 1 June it is in its result period.
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>(
        "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
        "master_event_point_settings_id,master_release_label_id\n"
        "1,Points,SOLO_POINT,MEMBER,2024-07-05 00:00:00,,[],0,10\n"
        "2,Nothing,NONE,NONE,2024-07-05 00:00:00,,[],0,10\n"
        "3,Stars,STAR,NONE,2024-07-01 00:00:00,,[],0,11\n"
        "4,Later,SOLO_POINT,NONE,2024-09-05 00:00:00,,[],0,12\n"
        "5,Past,SOLO_POINT,NONE,2024-02-05 00:00:00,,[],0,13\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventStoryMstTable>(
        "master_event_id,master_story_id,master_release_label_id\n1,10,1\n3,30,1\n4,40,1\n5,50,1\n"));
    // Story 10 is left out on purpose: event 1 points to it, which gives the case of a story the
    // lookup cannot find.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryMstTable>(
        "id,type,master_group_id,season_number,chapter_number,name,summary,image_name,master_release_label_id\n"
        "30,MAIN,0,1,1,a,,,1\n40,MAIN,0,1,2,b,,,1\n50,MAIN,0,1,3,c,,,1\n"));
    // Only empties the manager. Tests that need events call CreateWithMst themselves.
    MngEventData::Init();
  }

  static ProtocolData::EventPoint Points(std::uint32_t eventId, std::int32_t amount) {
    ProtocolData::EventPoint point;
    point.master_event_id = eventId;
    point.SetType(EVENT_POINT_TYPE::EVENT_POINT);
    point.amount = amount;
    return point;
  }
  static std::vector<std::uint32_t> IdsOf(const std::vector<std::shared_ptr<EventData>>& events) {
    std::vector<std::uint32_t> ids;
    for (const auto& event : events) ids.push_back(event->EventId());
    return ids;
  }
  // Sends through `send` and runs until its completion.
  template <class Send>
  bool Completes(Send send) {
    bool done = false;
    send(System::Action<>([&] { done = true; }));
    // Hands on whether the wait succeeded, so a completion that never came fails the caller's
    // assertion.
    return RunUntil([&] { return done; });
  }
};

TEST_F(MngEventDataTest, EventPointsBeforeTheMasterSeedingAreDroppedSilently) {
  int raised = 0;
  MngEventData::OnUpdateEventPointData() += System::Action<>([&] { ++raised; });
  Protocol::CallOnUpdateEventPointListNotify({Points(1, 40)});
  // Filling the table afterwards does not bring the earlier points back: event 1 stays at 0.
  MngEventData::CreateWithMst();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(MngEventData::GetEventPoint(1), 0);
}

TEST_F(MngEventDataTest, EventPointsReachTheirEventsAndRaiseTheUpdateOnce) {
  MngEventData::CreateWithMst();
  const auto event = MngEventData::GetEventData(1);
  int raised = 0;
  MngEventData::OnUpdateEventPointData() += System::Action<>([&] {
    ++raised;
    EXPECT_EQ(event->EventPointAmount(), 70);  // the whole list is applied first
  });
  // Event 1 appears twice, so its last value 70 has to win over 40, and the unknown 99 in between
  // must neither stop the list nor raise the event again.
  Protocol::CallOnUpdateEventPointListNotify({Points(1, 40), Points(99, 5), Points(1, 70)});
  EXPECT_EQ(raised, 1);
  // The single-point notification takes the same path as the list, so it raises the update once
  // more.
  Protocol::CallOnUpdateEventPointNotify(Points(4, 12));
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(MngEventData::GetEventPoint(4), 12);
  EXPECT_EQ(MngEventData::GetEventData(1), event);  // the same object throughout
}

TEST_F(MngEventDataTest, StatusQueriesOfKnownAndUnknownEvents) {
  MngEventData::CreateWithMst();
  // Event 3 is both available and ended: its running time is over but its results are still open.
  // Event 4 is neither, since it has not begun. The unknown 404 answers just like the finished
  // event 5.
  const struct {
    std::uint32_t id;
    bool session, result, available, ended;
  } cases[] = {
      {1, true, false, true, false},   {3, false, true, true, true},    {4, false, false, false, false},
      {5, false, false, false, true},  {404, false, false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MngEventData::IsInSession(c.id), c.session) << c.id;
    EXPECT_EQ(MngEventData::IsInResultSession(c.id), c.result) << c.id;
    EXPECT_EQ(MngEventData::IsAvailable(c.id), c.available) << c.id;
    EXPECT_EQ(MngEventData::IsEnded(c.id), c.ended) << c.id;
  }
  EXPECT_EQ(MngEventData::GetEventData(404), nullptr);
  EXPECT_EQ(MngEventData::GetEventPoint(404), 0);
}

TEST_F(MngEventDataTest, RunningAndAvailableEventsLeaveOutTypeNoneAndKeepTableOrder) {
  MngEventData::CreateWithMst();
  // Event 2 runs in the same period as event 1 but has type NONE, so it is missing here.
  EXPECT_EQ(IdsOf(MngEventData::FindInSessionEventDataCollection()), std::vector<std::uint32_t>{1});
  EXPECT_EQ(IdsOf(MngEventData::FindAvaliableEventDataCollection()), (std::vector<std::uint32_t>{1, 3}));
  // By now the results of event 1 (5 July) and event 3 (1 July) have both closed and event 4 opens
  // only in August, so nothing is available.
  Fenlow::GameTime::SetBaseTime(kNow + 40 * 86400);  // July 11: event 1 is over, 3's results closed
  EXPECT_EQ(MngEventData::FindInSessionEventData(), nullptr);
  EXPECT_EQ(MngEventData::FindAvailableEventData(), nullptr);
  // 3 July lies between the end of event 1 on 1 July and the closing of its results on 5 July: no
  // longer in session, still available.
  Fenlow::GameTime::SetBaseTime(kNow + 32 * 86400);  // July 3: event 1 in its result period
  EXPECT_EQ(MngEventData::FindInSessionEventData(), nullptr);
  ASSERT_NE(MngEventData::FindAvailableEventData(), nullptr);
  EXPECT_EQ(MngEventData::FindAvailableEventData()->EventId(), 1u);
}

TEST_F(MngEventDataTest, EventStoriesOfAvailableAndFinishedEventsThatHaveAStory) {
  std::vector<std::uint32_t> asked;
  // Records each id it is asked for, so the test can tell a story that was not found from one that
  // was never asked for.
  MngEventData::SetStoryLookup([&](std::uint32_t storyId) -> std::shared_ptr<const StoryData> {
    asked.push_back(storyId);
    const auto row = StoryMstTable::Get(storyId);
    return row ? std::make_shared<StoryData>(row, nullptr) : nullptr;
  });
  const auto pairs = MngEventData::CreateEventStoryIdList();  // needs no seeding: read from the master
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, 3u);
  EXPECT_EQ(pairs[0].second->StoryId(), 30u);
  EXPECT_EQ(pairs[1].first, 5u);
  EXPECT_EQ(pairs[1].second->StoryId(), 50u);
  // Story 10 was asked for but not found, so event 1 is missing from the pairs. Event 2 was passed
  // over for its type before any lookup.
  EXPECT_EQ(asked, (std::vector<std::uint32_t>{10, 30, 50}));  // event 4 has not opened
}

TEST_F(MngEventDataTest, WithoutTheStoryManagerNoStoryIsListedAndThatIsSaid) {
  EXPECT_TRUE(MngEventData::CreateEventStoryIdList().empty());
  // One call gives one warning, and not one for each event row.
  EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1u);
}

TEST_F(MngEventDataTest, InitDropsTheSubscribersAndEmptiesTheTable) {
  MngEventData::CreateWithMst();
  int raised = 0;
  MngEventData::OnUpdateEventPointData() += System::Action<>([&] { ++raised; });
  MngEventData::Init();
  EXPECT_TRUE(MngEventData::EventDataList().empty());
  MngEventData::CreateWithMst();
  // The table holds all five rows; type NONE is left out only by the searches.
  EXPECT_EQ(MngEventData::EventDataList().size(), 5u);
  // This push finds its event because the protocol subscriptions are made when the manager is
  // constructed and Init leaves them alone, while the subscriber added above is gone.
  Protocol::CallOnUpdateEventPointListNotify({Points(1, 40)});
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(MngEventData::GetEventPoint(1), 40);  // the protocol subscriptions stay
}

TEST_F(MngEventDataTest, TheEventAnswerFillsTheStandingsBeforeTheCallerHearsIt) {
  MngEventData::CreateWithMst();
  Answer("event_get", R"({"point_ranking":{"rank":12,"point":3400},"score_ranking":{"all_rank":5,"group_rank":2,"score":99000},)"
                      R"("member_ranking":{"master_character_id":7,"rank":3,"point":800},"is_disconnected":1,"help_count":2,)"
                      R"("penalty_remaining_time":0})");
  const auto event = MngEventData::GetEventData(1);
  ASSERT_TRUE(Completes([&](System::Action<> done) {
    // The check runs inside the completion, which shows the ranking was written before the caller
    // was told; `done` is then passed on to end the wait.
    MngEventData::SendGetEvent(1, System::Action<>([&, done] {
      EXPECT_EQ(event->PointScoreRanking, 12u);
      done.Call();
    }));
  }));
  EXPECT_EQ(LastBody("event_get"), R"({"master_event_id":1})");
  EXPECT_EQ(event->PointScore, 3400);
  EXPECT_EQ(event->EventScore, 99000);
  EXPECT_EQ(event->EventScoreRanking, 5u);
  EXPECT_EQ(event->EventGroupScoreRanking, 2u);
  EXPECT_EQ(event->EmotionalGroupID, 7u);
  EXPECT_EQ(event->EmotionalScoreRanking, 3u);
  EXPECT_TRUE(event->MultiIsDisconnected);
  EXPECT_EQ(event->MultiHelperCount, 2u);

  // Choosing a favourite member keeps the member rank received above.
  Answer("event_set_member", R"({"event_member":{"master_event_id":1,"master_character_id":9,"point":810}})");
  // The answer carries member 9 with 810 points but no rank, so a rank of 3 afterwards can only be
  // the one kept from the first answer.
  ASSERT_TRUE(Completes([](System::Action<> done) { MngEventData::SendEventSetFavoriteMember(1, 9, done); }));
  EXPECT_EQ(LastBody("event_set_member"), R"({"master_event_id":1,"master_character_id":9})");
  EXPECT_EQ(event->EmotionalGroupID, 9u);
  EXPECT_EQ(event->EmotionalScore, 810);
  EXPECT_EQ(event->EmotionalScoreRanking, 3u);
}

TEST_F(MngEventDataTest, StarEventAnswersSetTheStarStateAndItsTargetSongs) {
  MngEventData::CreateWithMst();
  const auto event = MngEventData::GetEventData(3);
  Answer("star_event", R"({"star_event":{"star_level":4,"music_change_count":1,"star_music_list":[{"position":1}]},)"
                       R"("reward_list":[{"type":3,"value":9,"amount":50}],"gift_list":[]})");
  ASSERT_TRUE(Completes([](System::Action<> done) { MngEventData::SendGetStarEvent(3, done); }));
  EXPECT_EQ(event->CurrentStarLevel(), 4u);
  // The lists are optional on the event; the star answer is what gives them a value here.
  ASSERT_TRUE(event->EventRewardDatas().has_value());
  EXPECT_EQ(event->EventRewardDatas()->size(), 1u);

  // The new list has two songs and the old one had one, so a size of 2 below shows it was replaced
  // and not added to.
  Answer("star_event_change_target_music",
         R"({"star_level":5,"music_change_count":2,"star_music_list":[{"position":1},{"position":2}]})");
  ASSERT_TRUE(Completes([](System::Action<> done) { MngEventData::SendChangeStarMission(3, 2, done); }));
  EXPECT_EQ(LastBody("star_event_change_target_music"), R"({"master_event_id":3,"position":2})");
  EXPECT_EQ(event->CurrentStarLevel(), 5u);
  EXPECT_EQ(event->StarEventMusicChangeCount(), 2u);
  ASSERT_TRUE(event->StarMissions().has_value());
  EXPECT_EQ(event->StarMissions()->size(), 2u);
}

TEST_F(MngEventDataTest, AnUnknownEventStillCompletesAndAFailedAnswerDoesNot) {
  MngEventData::CreateWithMst();
  Answer("event_get", R"({"point_ranking":{"rank":1,"point":1}})");
  // The caller is told even though there is no event to write to, so a screen waiting on the
  // answer does not hang.
  ASSERT_TRUE(Completes([](System::Action<> done) { MngEventData::SendGetEvent(404, done); }));

  Fail("event_get", kDialogCode);
  bool done = false;
  MngEventData::SendGetEvent(1, [&] { done = true; });
  // A callback that must not run cannot be waited for, so the flag is read only after the network
  // work has settled.
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(done);
  // Neither call reached event 1: the first answer belonged to 404 and the second one failed.
  EXPECT_EQ(MngEventData::GetEventData(1)->PointScore, 0);
}

TEST_F(MngEventDataTest, ARankingPageAsksForAllGroupsAndChangesNoEvent) {
  MngEventData::CreateWithMst();
  Answer("event_ranking_get", R"({"ranking_detail_list":[{"rank":1,"score":500},{"rank":2,"score":400}]})");
  std::vector<ProtocolData::RankingDetail> page;
  bool done = false;
  MngEventData::SendGetEventRankingList(1, RANKING_TYPE::POINT, 42, 1, 20, 0,
                                        [&](const std::vector<ProtocolData::RankingDetail>& list) {
                                          // Copied inside the callback, since the list is only
                                          // lent to it.
                                          page = list;
                                          done = true;
                                        });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  // The ranking type and the group type travel as numbers; the group type is filled in by the
  // manager and not by the caller.
  EXPECT_EQ(LastBody("event_ranking_get"),
            R"({"master_event_id":1,"ranking_type":2,"ranking_group_type":1,"user_id":42,"start_rank":1,"count":20,"group_id":0})");
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[1].score, 400);
  EXPECT_EQ(MngEventData::GetEventData(1)->PointScoreRanking, 0u);
}

TEST_F(MngEventDataTest, TheModelFindsEventsThroughTheManager) {
  EXPECT_TRUE(EventDataPort::IsEnded(1));  // before: nothing is known
  // Installed before the events exist: the ports ask the manager on every call, so the later
  // CreateWithMst is seen through them.
  MngEventData::InstallPorts();
  MngEventData::CreateWithMst();
  // The very same object, not a copy, so the model sees later changes to the event.
  EXPECT_EQ(EventDataPort::GetEventData(3), MngEventData::GetEventData(3).get());
  ASSERT_NE(EventDataPort::FindInSessionEventData(), nullptr);
  EXPECT_EQ(EventDataPort::FindInSessionEventData()->EventId(), 1u);
  EXPECT_FALSE(EventDataPort::IsEnded(1));
  EXPECT_TRUE(EventDataPort::IsEnded(404));
}

}  // namespace
}  // namespace Tarsk
