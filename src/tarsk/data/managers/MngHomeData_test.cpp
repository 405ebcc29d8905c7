#include "tarsk/data/managers/MngHomeData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// One of the two gifts is still unreceived, and the counters differ enough to catch several
// mixed-up fields: 2 friends, 3 missions, 4 beginner missions. The unread story count is 0 so that
// one badge is expected to be off.
constexpr const char* kHome =
    R"({"home":{"gift_list":[{"id":1,"is_receive":1},{"id":2,"is_receive":0}],"pending_friend_count":2,)"
    R"("clear_mission_count":3,"clear_beginner_mission_count":4,"beginner_mission_complete":0,"new_announcement_flag":1,)"
    R"("information_list":[{"text":"hello"}],"preset_setting":[{"slot":1},{"slot":2}],"not_cleared_daily_mission_count":1,)"
    R"("unread_story_count":0,"unread_chat_count":2,"active_friend":1,"serial_code_id_list":[5,6]},"clear_mission_ids":[11,12]})";

// Installs no links, so tests directly on this fixture see the refresh with trimming and preset
// loading absent.
class HomeRefreshTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    MngHomeData::Init();
  }

  // Refreshes and runs until the refresh completed; the routes it sent.
  std::vector<std::string> Refresh(bool isForce = false) {
    // The peer keeps the requests of the whole test, so the count beforehand marks where this
    // refresh's own routes begin. An empty result means that it completed without a request.
    const std::size_t before = peer->AttemptCount();
    bool done = false;
    MngHomeData::SendGetHomeData(isForce, [&] { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    const auto routes = Routes();
    return {routes.begin() + static_cast<std::ptrdiff_t>(before), routes.end()};
  }
  // Forced, so it takes the full path whatever the marks say, and afterwards nothing is stale.
  void FullRefresh() {
    Answer("home", kHome);
    ASSERT_EQ(Refresh(true), std::vector<std::string>{"home"});
  }

};

// With the present box's trimming and the preset manager's loading linked in.
class MngHomeDataTest : public HomeRefreshTest {
 protected:
  void SetUp() override {
    HomeRefreshTest::SetUp();
    MngHomeData::SetPresentBoxTrim([this] { ++trims; });
    MngHomeData::SetHomePresetLoad([this](const std::vector<ProtocolData::PresetData>& presets) { loadedPresets = presets.size(); });
  }

  int trims = 0;
  std::size_t loadedPresets = 0;
};

TEST_F(MngHomeDataTest, TheFirstRefreshAfterAResetFetchesTheWholeSummary) {
  Answer("home", kHome);
  bool done = false;
  MngHomeData::SendGetHomeData(false, [&] {
    EXPECT_EQ(MngHomeData::UnreceivedMissionCount(), 3);  // the caller sees the summary already
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(Routes(), std::vector<std::string>{"home"});
  // The full path does not trim the present box; the two presets of the answer, on the other hand,
  // have been passed on by now.
  EXPECT_EQ(trims, 0);
  EXPECT_EQ(loadedPresets, 2u);
  EXPECT_EQ(MngHomeData::UnreceivedBeginnerMissionCount(), 4);
  EXPECT_TRUE(MngHomeData::NotReceivedPresent());
  EXPECT_FALSE(MngHomeData::IsBeginnerMissionComplete());
  EXPECT_EQ(MngHomeData::PendingFriendCount(), 2);
  EXPECT_TRUE(MngHomeData::IsNewAnnouncement());
  EXPECT_TRUE(MngHomeData::IsUnreceivedMissionGift());
  EXPECT_TRUE(MngHomeData::IsUnreceivedDailyMissionGift());
  EXPECT_FALSE(MngHomeData::IsUnreadStory());
  EXPECT_TRUE(MngHomeData::IsUnreadChat());
  EXPECT_TRUE(MngHomeData::IsActiveFriend());
  ASSERT_EQ(MngHomeData::InfoMessageList().size(), 1u);
  EXPECT_EQ(MngHomeData::InfoMessageList()[0].text, "hello");
  EXPECT_EQ(MngHomeData::PresetDataList().size(), 2u);
}

// Each row names an event and the route the next refresh must take. The two small marks have their
// own routes, and together they turn into one full request.
TEST_F(MngHomeDataTest, EachStaleMarkChoosesItsRefresh) {
  const struct {
    const char* name;
    std::function<void()> mark;
    std::vector<std::string> routes;
  } cases[] = {
      {"cleared missions", [] { Protocol::CallOnClearMissionListNotify({7}); }, {"home_mission"}},
      {"story read", [] { Deliver(Protocol::recv_story_read_r(), {}); }, {"home_announcement"}},
      {"story read and cleared missions",
       [] {
         Deliver(Protocol::recv_story_read_r(), {});
         Protocol::CallOnClearMissionListNotify({7});
       },
       {"home"}},
      {"friend page", [] { Deliver(Protocol::recv_friend_get_r(), {}); }, {"home"}},
      {"friend request answered", [] { Deliver(Protocol::recv_friend_request_approve_r(), {}); }, {"home"}},
      {"live start", [] { Deliver(Protocol::recv_live_start_r(), {}); }, {"home"}},
      {"multi-live start", [] { Deliver(Protocol::recv_multi_live_start_r(), {}); }, {"home"}},
      {"nothing", [] {}, {}},
  };
  // Scripts a case leaves unused answer a later case alike.
  for (const auto& c : cases) {
    // Starts each case from a summary with nothing stale, so the route depends on the case's own
    // mark and not on the one before.
    FullRefresh();
    trims = 0;
    c.mark();
    // Answers are scripted for all three routes, so a wrong choice shows up as a differing route
    // and not as a refresh that never completes.
    Answer("home", kHome);
    Answer("home_mission", R"({"home":{"clear_mission_count":1}})");
    Answer("home_announcement", R"({"home":{"new_announcement_flag":0}})");
    EXPECT_EQ(Refresh(), c.routes) << c.name;
    // Trimming goes with not fetching the whole summary: one trim for the small refreshes and also
    // for the case with nothing stale, none for a full one.
    EXPECT_EQ(trims, c.routes == std::vector<std::string>{"home"} ? 0 : 1) << c.name;
    // The next refresh finds nothing stale.
    EXPECT_EQ(Refresh(), std::vector<std::string>{}) << c.name;
  }
}

TEST_F(MngHomeDataTest, ASmallRefreshChangesOnlyItsOwnPart) {
  FullRefresh();
  Protocol::CallOnClearMissionListNotify({7});
  // The answer also carries an announcement flag of 0 and an empty gift list. Both contradict the
  // full summary, so the checks below would fail if the mission refresh copied more than its three
  // fields.
  Answer("home_mission", R"({"home":{"clear_mission_count":0,"clear_beginner_mission_count":1,"beginner_mission_complete":1,)"
                         R"("new_announcement_flag":0,"gift_list":[]}})");
  ASSERT_EQ(Refresh(), std::vector<std::string>{"home_mission"});
  EXPECT_EQ(MngHomeData::UnreceivedMissionCount(), 0);
  // The beginner count in the answer is 1, but completion is tested first and gives -1.
  EXPECT_EQ(MngHomeData::UnreceivedBeginnerMissionCount(), -1);
  EXPECT_TRUE(MngHomeData::IsNewAnnouncement());  // as the full summary had it
  EXPECT_TRUE(MngHomeData::NotReceivedPresent());

  Deliver(Protocol::recv_story_read_r(), {});
  // The mission count of 9 is there to be ignored; the stored 0 from the mission refresh must
  // remain.
  Answer("home_announcement", R"({"home":{"new_announcement_flag":0,"clear_mission_count":9}})");
  ASSERT_EQ(Refresh(), std::vector<std::string>{"home_announcement"});
  EXPECT_FALSE(MngHomeData::IsNewAnnouncement());
  EXPECT_EQ(MngHomeData::UnreceivedMissionCount(), 0);
}

TEST_F(MngHomeDataTest, NothingStaleCompletesAtOnceAfterTheTrim) {
  FullRefresh();
  trims = 0;
  // The start value -1 tells a callback that never ran from one that ran before the trim, which
  // would leave 0. There is no waiting before the check, so the callback must come during the
  // call.
  int trimsSeen = -1;
  MngHomeData::SendGetHomeData(false, [&] { trimsSeen = trims; });
  EXPECT_EQ(trimsSeen, 1);
  // Gives a request sent by mistake time to show up; the one route listed is from the full
  // refresh.
  Tick(5);
  EXPECT_EQ(Routes(), std::vector<std::string>{"home"});
}

TEST_F(MngHomeDataTest, AFailedRefreshCallsNothingAndAsksAgainNextTime) {
  Fail("home", kDialogCode);
  bool done = false;
  MngHomeData::SendGetHomeData(false, [&] { done = true; });
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(done);
  // The failure left the marks set. This successful refresh clears them, so the second half can
  // test a failing mission request alone.
  FullRefresh();

  Protocol::CallOnClearMissionListNotify({7});
  Fail("home_mission", kDialogCode);
  MngHomeData::SendGetHomeData(false, [&] { done = true; });
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(done);
  Answer("home_mission", R"({"home":{"clear_mission_count":1}})");
  // The failed request left the mission mark set, and that mark alone: the retry goes to the small
  // route again, not to the full one.
  EXPECT_EQ(Refresh(), std::vector<std::string>{"home_mission"});
}

TEST_F(MngHomeDataTest, AFetchedMissionListHandsTheCountersToTheMissionManager) {
  FullRefresh();
  Deliver(Protocol::recv_mission_get_r(), {});
  EXPECT_EQ(MngHomeData::UnreceivedMissionCount(), -1);
  // The beginner course is unfinished in kHome, hence -2. After the next summary reports it
  // complete, the same hand-over gives -1.
  EXPECT_EQ(MngHomeData::UnreceivedBeginnerMissionCount(), -2);
  Answer("home", R"({"home":{"clear_mission_count":3,"beginner_mission_complete":1}})");
  ASSERT_EQ(Refresh(true), std::vector<std::string>{"home"});  // a full summary keeps the hand-over
  EXPECT_EQ(MngHomeData::UnreceivedMissionCount(), -1);
  EXPECT_EQ(MngHomeData::UnreceivedBeginnerMissionCount(), -1);  // all beginner missions done
  Protocol::CallOnClearMissionListNotify({7});
  // The notice ends the hand-over at once, and the 3 stored by the forced refresh becomes visible
  // without another request.
  EXPECT_EQ(MngHomeData::UnreceivedMissionCount(), 3);
}

TEST_F(MngHomeDataTest, SerialCodesNotYetNotifiedByTheReadMarks) {
  FullRefresh();
  auto& notified = MngSaveData::ReadSaveData().NotifiedSerialCodeIdHash();
  // The set is held by reference, so inserting here changes what the manager reads. The summary
  // lists codes 5 and 6, and the result turns false once both are in the set.
  notified.insert(5);
  EXPECT_TRUE(MngHomeData::NotViewedSerialCode());
  notified.insert(6);
  EXPECT_FALSE(MngHomeData::NotViewedSerialCode());
}

TEST_F(MngHomeDataTest, ClearedMissionsOfTheSummaryAreShownOnceAndSurviveAReset) {
  std::vector<std::vector<std::uint32_t>> shown;
  MissionNoticeRoute::SetMissionClearNotice([&](const std::vector<std::uint32_t>& ids) { shown.push_back(ids); });
  FullRefresh();
  // Init empties the summary, as the friend count of 0 shows, but ids 11 and 12 stay until the
  // notice has shown them. The second notice call then has nothing to show.
  MngHomeData::Init();
  EXPECT_EQ(MngHomeData::PendingFriendCount(), 0);
  MngHomeData::RunHomeMissionNotice();
  MngHomeData::RunHomeMissionNotice();
  EXPECT_EQ(shown, (std::vector<std::vector<std::uint32_t>>{{11, 12}}));
  // Everything is stale again after the reset.
  Answer("home", kHome);
  EXPECT_EQ(Refresh(), std::vector<std::string>{"home"});
}

TEST_F(HomeRefreshTest, WithoutThePresentBoxAndThePresetsTheRefreshStillCompletesAndSaysSo) {
  FullRefresh();
  // Taken after the full refresh, so the preset warning is already counted and the next comparison
  // sees just the trim warning.
  const std::size_t afterFull = CountLogs(Engine::LogType::Warning);
  EXPECT_GE(afterFull, 1u);  // the presets were not loaded
  bool done = false;
  MngHomeData::SendGetHomeData(false, [&] { done = true; });
  // Nothing is stale, so completion comes within the call even though the trim could not run.
  EXPECT_TRUE(done);
  EXPECT_EQ(CountLogs(Engine::LogType::Warning), afterFull + 1);  // nor the present box trimmed
  EXPECT_FALSE(MngHomeData::IsPresentBoxTrimInstalled());
}

}  // namespace
}  // namespace Tarsk
