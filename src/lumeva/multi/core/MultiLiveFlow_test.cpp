// The end of a multiplayer live in its steps, with its bounds: the grace time of the first to
// finish, the wait for everyone's LiveEnd and Result, the live-end answers.
#include "lumeva/multi/core/MultiLiveFlow.h"

#include <gtest/gtest.h>

#include "lumeva/multi/core/testing/RoomFixture.h"
#include "peers/room/RoomBots.h"

namespace Lumeva {
namespace {

using PK = MultiPlayProtocol::PlayerConst;
using RK = MultiPlayProtocol::RoomConst;
using Status = MultiPlayProtocol::PlayerStatus;
using Outcome = MultiLiveFlow::Outcome;

// Each test sets one client against a bot in the same room. The flow runs on the fixture's clock
// and a sender that answers inside the call, so a test only moves time, changes the bot's
// properties and pumps frames.
class MultiLiveFlowTest : public Testing::RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    ConnectToLobby();
    bot = RoomWithBot();
    MultiPlayManager::InitializePlayer(0);
    // The room needs a token before any test runs: the live-end request is compared with it, and
    // the play-again test starts from it as the last one.
    MultiPlayManager::CommitCurrentRoomToken();
    MultiPlayManager::PushCurrentRoomData();
    flow.SetClock([this] { return clock->Now(); });
    // tokenTimeout is not set here and keeps its default of 15 seconds, which the token test steps
    // over by advancing 16.
    MultiLiveFlow::Settings s;
    s.graceSeconds = 30;
    s.liveEndMargin = 5;
    s.resultTimeout = 20;
    s.readyTimeout = 10;
    flow.SetSettings(s);
    // Reads `answer` when the request is sent, not when the sender is installed, so a test can
    // still change it after SetUp.
    flow.SetLiveEndSender([this](const MultiLiveEndRequest& r, System::Action<Tarsk::MULTI_LIVE_END_STATUS> onStatus,
                                 System::Action<> onFail) {
      ++sends;
      sent = r;
      if (answer) onStatus.Call(*answer);
      else onFail.Call();
    });
  }
  // Writes as the bot through the peer. The client's own copy follows only with pumped frames, so
  // a test that needs the old value gone has to pump until it is.
  void BotSet(std::string_view key, std::int32_t value) {
    Multi::PropertyTable t;
    t.SetInt(key, value);
    peer->BotSetProperties(bot, t);
  }
  // The result and the LiveEnd status go out in one table, so the bot is not seen at LiveEnd
  // without a score to count.
  void BotFinishes(std::int32_t calced) {
    Scenes::Live::MultiLiveResultProtocolData r;
    r.UserId = 200001;
    r.CalcedScore = calced;
    Multi::PropertyTable t;
    t.Set(PK::LiveResult, r.ToJson());
    t.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(Status::LiveEnd));
    peer->BotSetProperties(bot, t);
  }
  // Reads the room on the server side rather than the client's copy, which shows that the client's
  // write arrived. The room must still exist there.
  std::optional<std::int32_t> ServerRoomState() { return peer->Room(MultiPlayManager::RoomName())->properties.GetInt(RK::RoomState); }
  // Frames with the flow's update until `done`.
  template <class P>
  bool Run(P done) {
    // Update comes before the check, so a change it makes counts in the same pass. A bare Pump
    // leaves the flow without its Update, and its waits do not move on.
    return Pump([&] {
      flow.Update();
      return done();
    });
  }
  // Both fields get the same number, so the expected totals and ranks hold whichever of the two
  // the flow reads.
  Tarsk::ProtocolData::LiveScore Own(std::int32_t calced) {
    Tarsk::ProtocolData::LiveScore s;
    s.score = calced;
    s.multi_total_score = calced;
    return s;
  }

  int bot = 0;
  MultiLiveFlow flow;
  // Without a value the sender reports a failed request.
  std::optional<Tarsk::MULTI_LIVE_END_STATUS> answer = Tarsk::MULTI_LIVE_END_STATUS::NONE;
  int sends = 0;
  MultiLiveEndRequest sent;
  // Keeps every callback, so that a second end of the same run shows up as a second entry.
  std::vector<MultiLiveFlow::EndResult> ends;
};

TEST_F(MultiLiveFlowTest, AllFinishingInTimeLeavesTheRoomNormalAndTheCancelledTimerNeverFires) {
  // The bot must still be playing, or the client would not be the first to finish and the room
  // would not go to state 1.
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Live));
  flow.End(Own(900), false, [&](const MultiLiveFlow::EndResult& r) { ends.push_back(r); });
  ASSERT_TRUE(Pump([&] { return ServerRoomState() == 1; }));  // the first to finish
  BotFinishes(800);
  ASSERT_TRUE(Run([&] { return sends == 1; }));
  // Scores are ordered from the highest: 900 before 800, which makes the total 1700 and the own
  // rank 1.
  EXPECT_EQ(sent.OrderedScores.size(), 2u);
  EXPECT_EQ(sent.OrderedScores[0].user_id, kUserId);
  EXPECT_EQ(sent.TotalScore, 1700u);
  EXPECT_EQ(sent.LiveRank, 1u);
  EXPECT_EQ(sent.Token, MultiPlayManager::GetCurrentRoomToken());
  ASSERT_TRUE(Pump([&] { return ServerRoomState() == 0; }));
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Result));
  ASSERT_TRUE(Run([&] { return !ends.empty(); }));
  EXPECT_EQ(ends[0].outcome, Outcome::Done);
  // 60 seconds is past both the grace time of 30 and the result bound of 20. A timer left running
  // would now set the room to 2 or call back again.
  Advance(60.0);
  Settle(0.1);
  flow.Update();
  EXPECT_EQ(ServerRoomState(), 0);
  EXPECT_EQ(ends.size(), 1u);
}

// The bot never finishes, so each step here is ended by its bound alone, and the live still comes
// out as Done.
TEST_F(MultiLiveFlowTest, GraceRunsOutAndTheWaitsAreBounded) {
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Live));
  flow.End(Own(500), true, [&](const MultiLiveFlow::EndResult& r) { ends.push_back(r); });
  ASSERT_TRUE(Pump([&] { return ServerRoomState() == 1; }));
  Advance(31.0);
  ASSERT_TRUE(Run([&] { return ServerRoomState() == 2; }));  // ForceDisconnected
  // At 31 seconds the grace time is over, but the LiveEnd wait lasts 30 + 5 = 35, so nothing has
  // been sent yet. The next 5 seconds bring it to 36 and the request goes out with the own result
  // only.
  EXPECT_EQ(sends, 0);
  Advance(5.0);
  ASSERT_TRUE(Run([&] { return sends == 1; }));  // on with the results there are
  ASSERT_EQ(sent.OrderedScores.size(), 1u);
  EXPECT_EQ(sent.OrderedScores[0].user_id, kUserId);
  Advance(21.0);  // the bot never reaches Result
  ASSERT_TRUE(Run([&] { return !ends.empty(); }));
  EXPECT_EQ(ends[0].outcome, Outcome::Done);
  EXPECT_EQ(flow.OwnStatus(), Status::Result);
}

TEST_F(MultiLiveFlowTest, MissPenaltyLeavesAndDisconnects) {
  // The bot stays at LiveEnd for the whole test, so the penalty ends the run without the bot's
  // Result.
  BotFinishes(100);
  answer = Tarsk::MULTI_LIVE_END_STATUS::MISS_RATIO_PENALTY_STATUS;
  flow.End(Own(10), false, [&](const MultiLiveFlow::EndResult& r) { ends.push_back(r); });
  ASSERT_TRUE(Run([&] { return !ends.empty(); }));
  EXPECT_EQ(ends[0].outcome, Outcome::Penalty);
  EXPECT_EQ(sent.LiveRank, 2u);
  // The connection may still be closing when the callback comes, so its state is pumped for
  // separately.
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
}

TEST_F(MultiLiveFlowTest, FailedRequestEndsOnce) {
  BotFinishes(100);
  ends.clear();
  answer.reset();  // the request fails
  flow.End(Own(10), false, [&](const MultiLiveFlow::EndResult& r) { ends.push_back(r); });
  ASSERT_TRUE(Run([&] { return !ends.empty(); }));
  // Gives the flow one more frame after its end, in which a repeated callback would show.
  Settle(0.05);
  flow.Update();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].outcome, Outcome::Failed);
}

TEST_F(MultiLiveFlowTest, LowRatioAnswerAsksForTheCaution) {
  BotFinishes(100);
  // Replaces only the status. The bot's score is a property of its own and stays, so the bot is
  // already at the last state the flow waits for.
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Result));
  answer = Tarsk::MULTI_LIVE_END_STATUS::GREAT_PERFECT_LOW_RATIO_STATUS;
  flow.End(Own(10), false, [&](const MultiLiveFlow::EndResult& r) { ends.push_back(r); });
  ASSERT_TRUE(Run([&] { return !ends.empty(); }));
  // Unlike the miss penalty, this status does not cut the live short: the outcome stays Done and
  // only the caution flag is added.
  EXPECT_EQ(ends[0].outcome, Outcome::Done);
  EXPECT_TRUE(ends[0].openCautionDialog);
}

TEST_F(MultiLiveFlowTest, ReadyWaitIsBoundedAndARoomOutOfGraceDisconnectsAPlayerStillPlaying) {
  std::optional<Outcome> ready;
  flow.Ready([&](Outcome o) { ready = o; });
  Settle(0.05);
  flow.Update();
  EXPECT_FALSE(ready);  // the bot is not Ready
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Ready));
  ASSERT_TRUE(Run([&] { return ready.has_value(); }));
  EXPECT_EQ(*ready, Outcome::Done);

  ready.reset();
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Waiting));
  // Without this wait the client could still see the bot as Ready from the first half, and the
  // second wait would end at once without testing its bound of 10 seconds.
  ASSERT_TRUE(Pump([] { return MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(200001)) == Status::Waiting; }));
  flow.Ready([&](Outcome o) { ready = o; });
  Advance(11.0);
  ASSERT_TRUE(Run([&] { return ready.has_value(); }));
  // Running out of time gives the same outcome as everyone being Ready; the caller cannot tell the
  // two apart.
  EXPECT_EQ(*ready, Outcome::Done);

  // Publishes Live, which makes this client a player still playing when the room state changes.
  flow.Begin();
  std::vector<MultiPlayManager::DisconnectType> received;
  // Set before the bot changes the room, so the notice cannot come before there is a handler for
  // it.
  MultiPlayManager::OnDisconnectedOnce = [&](MultiPlayManager::DisconnectType t) { received.push_back(t); };
  // Another member's grace time ran out while this player still plays.
  Multi::PropertyTable state;
  state.SetInt(RK::RoomState, static_cast<std::int32_t>(MultiPlayProtocol::RoomStatus::ForceDisconnected));
  peer->BotSetRoomProperties(bot, state);
  ASSERT_TRUE(Run([&] { return !received.empty(); }));
  EXPECT_EQ(received, std::vector<MultiPlayManager::DisconnectType>{MultiPlayManager::DisconnectType::ApplicationPause});
}

// Three members finish with 950, 500 and 100, so the client lands in the middle with rank 2. The
// first bot is set by hand, while the follower moves on by itself.
TEST_F(MultiLiveFlowTest, ABotFollowingTheLiveFinishesAfterTheClientAndReachesResult) {
  Scenes::Live::MultiLiveResultProtocolData result;
  result.UserId = 200002;
  result.CalcedScore = 950;
  const int follower = peer->AddBot("200002", ::Testing::RoomBotFollowingTheLive(result, true));
  ASSERT_TRUE(peer->BotJoin(follower, MultiPlayManager::RoomName()));
  peer->BotSetProperties(follower, ::Testing::RoomBotProfile(200002));
  // The client must know the new member before the live goes on, since its result is expected
  // among the three sent.
  ASSERT_TRUE(Pump([] { return MultiPlayManager::FindPlayerByUserId(200002) != nullptr; }));
  flow.Begin();
  // The follower has to be Live before the client ends, so that its finish is a step of its own
  // after the client's.
  ASSERT_TRUE(Pump([] { return MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(200002)) == Status::Live; }));
  BotFinishes(100);
  BotSet(PK::PlayerStatus, static_cast<std::int32_t>(Status::Result));
  flow.End(Own(500), false, [&](const MultiLiveFlow::EndResult& r) { ends.push_back(r); });
  ASSERT_TRUE(Run([&] { return !ends.empty(); }));
  EXPECT_EQ(ends[0].outcome, Outcome::Done);
  ASSERT_EQ(sent.OrderedScores.size(), 3u);
  EXPECT_EQ(sent.OrderedScores[0].user_id, 200002u);
  EXPECT_EQ(sent.LiveRank, 2u);
  EXPECT_EQ(MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(200002)), Status::Result);
}

TEST_F(MultiLiveFlowTest, APlayAgainWaitsForATokenOtherThanTheLastAndTheWaitIsBounded) {
  const std::string last = MultiPlayManager::GetCurrentRoomToken().value_or("");
  // With an empty last token any token would count as fresh, and the first half would prove
  // nothing.
  ASSERT_FALSE(last.empty());
  std::vector<std::optional<std::string>> got;
  flow.WaitForToken(last, [&](const std::optional<std::string>& t) { got.push_back(t); });
  Settle(0.05);
  flow.Update();
  EXPECT_TRUE(got.empty());  // the room still carries the last live's token
  // A second commit gives the room a token different from the last one, which is what the wait is
  // for.
  MultiPlayManager::CommitCurrentRoomToken();
  MultiPlayManager::PushCurrentRoomData();
  ASSERT_TRUE(Run([&] { return !got.empty(); }));
  ASSERT_TRUE(got[0]);
  EXPECT_NE(*got[0], last);

  got.clear();
  // Passing the room's current token as the last one makes it stale from the start. No commit
  // follows, so only the bound can end the wait, with no token.
  flow.WaitForToken(*MultiPlayManager::GetCurrentRoomToken(), [&](const std::optional<std::string>& t) { got.push_back(t); });
  Advance(16.0);  // no fresh token comes
  ASSERT_TRUE(Run([&] { return !got.empty(); }));
  EXPECT_FALSE(got[0]);
  EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace Lumeva
