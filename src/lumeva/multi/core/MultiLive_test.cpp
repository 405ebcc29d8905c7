// Four players play one live: this client and three bots in a room of the loopback room
// server, with the game server (the API peer) answering the multiplayer live calls. Every
// player publishes its combo after every judged note and its result at the end; the shared
// result the client sends with its live-end request equals what each player published.
#include <gtest/gtest.h>

#include "system/Json.h"
#include <thread>

#include "lumeva/live/LiveRunner.h"
#include "lumeva/multi/core/MultiLiveFlow.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/RoomWire.h"
#include "lumeva/multi/core/testing/RoomFixture.h"
#include "peers/room/RoomBots.h"
#include "peers/room/RoomPeer.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"

namespace Lumeva {
namespace {

using PK = MultiPlayProtocol::PlayerConst;
using RK = MultiPlayProtocol::RoomConst;
using Status = MultiPlayProtocol::PlayerStatus;
using Scenes::Live::MultiLiveResultProtocolData;

constexpr std::uint32_t kLiveId = 11;
constexpr std::uint64_t kClientUser = 42;  // the transport fixture's player

// A bot's live: it misses every `missEvery`-th note of the chart and publishes what it played.
struct BotLive {
  std::uint64_t userId = 0;
  int bot = 0;
  std::vector<std::int32_t> combos;
  MultiLiveResultProtocolData result;
};

BotLive PlayBotLive(std::uint64_t userId, std::size_t notes, std::size_t missEvery) {
  BotLive live;
  live.userId = userId;
  std::int32_t combo = 0;
  live.result.UserId = userId;
  for (std::size_t i = 1; i <= notes; ++i) {
    if (i % missEvery == 0) {
      combo = 0;
      ++live.result.Miss;
    } else {
      ++combo;
      ++live.result.Perfect;
      live.result.MaxCombo = std::max(live.result.MaxCombo, combo);
    }
    live.combos.push_back(combo);
  }
  live.result.Score = live.result.Perfect * 1000;
  live.result.CalcedScore = live.result.Score + static_cast<std::int32_t>(missEvery);
  live.result.IsFullCombo = live.result.Miss == 0;
  return live;
}

class MultiLiveTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    Connect();
    rooms = Testing::StartRoomService(kClientUser);
  }
  void TearDown() override {
    MultiPlayManager::Release();
    rooms.reset();
    ManagerTest::TearDown();
  }
  // Frames until `done` holds (real-time bound).
  template <class P>
  bool Run(P done, double realSeconds = 20.0) {
    return Testing::RunFrames(done, [this] { Tick(); }, realSeconds);
  }

  std::unique_ptr<::Testing::RoomPeer> rooms;
};

TEST_F(MultiLiveTest, FourPlayersShareOneResult) {
  // The client's own live on the live core (auto play) and its judgements.
  auto config = Scenes::Live::LoadLiveConfig(LUMEVA_CONTENT_DIR, kLiveId, Tarsk::LIVE_LEVEL::NORMAL);
  config.totalParam = 30000;
  const auto played = Scenes::Live::RunLive(config);
  ASSERT_TRUE(played.ended);
  ASSERT_FALSE(played.judgements.empty());
  auto ownScore = played.liveScore;
  ownScore.multi_total_score = ownScore.score;

  // Into the lobby and a private room of its own.
  bool ready = false, joined = false;
  MultiPlayManager::OnConnectedToMaster([&] { ready = true; });
  ASSERT_TRUE(MultiPlayManager::Connect(kClientUser));
  ASSERT_TRUE(Run([&] { return ready; }));
  bool inLobby = false;
  MultiPlayManager::OnJoinedLobby([&] { inLobby = true; });
  ASSERT_TRUE(MultiPlayManager::JoinLobby(MultiPlayProtocol::LobbyName(1)));
  ASSERT_TRUE(Run([&] { return inLobby; }));
  MultiPlayManager::OnJoinedRoom([&] { joined = true; });
  ASSERT_TRUE(MultiPlayManager::CreatePrivateRoom(1, Tarsk::LIVE_LEVEL::NORMAL));
  ASSERT_TRUE(Run([&] { return joined; }));
  MultiPlayManager::InitializePlayer(0);

  // Three bots join with their profiles.
  std::vector<BotLive> bots = {PlayBotLive(200001, played.judgements.size(), 7), PlayBotLive(200002, played.judgements.size(), 11),
                               PlayBotLive(200003, played.judgements.size(), 5)};
  for (auto& b : bots) {
    b.bot = rooms->AddBot(std::to_string(b.userId), ::Testing::RoomBotFollowingTheLive(b.result, /*finishWithOthers=*/false));
    ASSERT_TRUE(rooms->BotJoin(b.bot, MultiPlayManager::RoomName()));
    rooms->BotSetProperties(b.bot, ::Testing::RoomBotProfile(b.userId));
  }
  ASSERT_TRUE(Run([] { return MultiPlayManager::AllPlayers().size() == 4 && MultiPlayManager::FindPlayerByUserId(200003) &&
                              MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(200003)) == Status::MatchWaiting; }));
  ASSERT_TRUE(MultiPlayManager::IsMasterClient());

  // The master closes the room, commits a fresh token before the move, and moves everyone.
  MultiPlayManager::SendCurrentRoomIsOpen(false);
  MultiPlayManager::CommitCurrentRoomToken();
  MultiPlayManager::PushCurrentRoomData();
  ASSERT_TRUE(MultiPlayManager::SendRemoteCall(MultiPlayProtocol::RpcConst::MoveScene,
                                               {Multi::PropertyValue{std::string("1")}, Multi::PropertyValue{std::string("11")},
                                                Multi::PropertyValue{1}}));
  MultiLiveFlow flow;
  std::optional<std::string> fresh;
  bool tokenCame = false;
  flow.WaitForToken("", [&](const std::optional<std::string>& t) {
    tokenCame = true;
    fresh = t;
  });
  ASSERT_TRUE(Run([&] { flow.Update(); return tokenCame; }));
  ASSERT_TRUE(fresh);
  const std::string token = *fresh;
  std::vector<std::uint64_t> others;
  for (const auto& b : bots) others.push_back(b.userId);
  bool started = false;
  Tarsk::MngLiveData::SendMultiLiveStart(kLiveId, Tarsk::LIVE_LEVEL::NORMAL, 10, 1, 1, others, token, false, [&] { started = true; },
                                         [](Tarsk::RESULT_CODE) {});
  ASSERT_TRUE(Run([&] { return started; }));

  MultiLiveFlow::Settings settings;
  settings.graceSeconds = 30;
  flow.SetSettings(settings);
  std::optional<MultiLiveFlow::Outcome> allReady;
  flow.Ready([&](MultiLiveFlow::Outcome o) { allReady = o; });
  ASSERT_TRUE(Run([&] { flow.Update(); return allReady.has_value(); }));
  ASSERT_EQ(*allReady, MultiLiveFlow::Outcome::Done);
  flow.Begin();  // the bots go live with this client
  ASSERT_TRUE(Run([&] {
    for (const auto& b : bots)
      if (MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(b.userId)) != Status::Live) return false;
    return true;
  }));

  // The live: every player publishes its combo after every judged note, one note a frame.
  for (std::size_t i = 0; i < played.judgements.size(); ++i) {
    MultiLiveFlow::PublishCombo(played.judgements[i].combo);
    for (const auto& b : bots) {
      Multi::PropertyTable combo;
      combo.SetInt(PK::LiveCombo, b.combos[i]);
      rooms->BotSetProperties(b.bot, combo);
    }
    Tick();
    flow.Update();
  }
  // The bots finish first, then this client.
  for (const auto& b : bots) {
    Multi::PropertyTable end;
    end.Set(PK::LiveResult, b.result.ToJson());
    end.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(Status::LiveEnd));
    rooms->BotSetProperties(b.bot, end);
  }
  ASSERT_TRUE(Run([&] {
    for (const auto& b : bots)
      if (MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(b.userId)) != Status::LiveEnd) return false;
    return true;
  }));
  // Every member saw the client's last combo.
  ASSERT_TRUE(Run([&] {
    const auto room = rooms->Room(MultiPlayManager::RoomName());
    return room && room->players[0].properties.GetInt(PK::LiveCombo) == played.judgements.back().combo;
  }));

  std::optional<MultiLiveFlow::EndResult> ended;
  flow.SetLiveEndSender([&](const MultiLiveEndRequest& request, System::Action<Tarsk::MULTI_LIVE_END_STATUS> onStatus,
                            System::Action<> onFail) {
    Tarsk::MngLiveData::SendMultiLiveEnd(kLiveId, Tarsk::LIVE_LEVEL::NORMAL, ownScore, request.OrderedScores, request.TotalScore,
                                         request.LiveRank, request.Token, onStatus, [onFail](Tarsk::RESULT_CODE) { onFail.Call(); });
  });
  flow.End(ownScore, played.isFullCombo, [&](const MultiLiveFlow::EndResult& r) { ended = r; });
  ASSERT_TRUE(Run([&] { flow.Update(); return ended.has_value(); }));
  EXPECT_EQ(ended->outcome, MultiLiveFlow::Outcome::Done);
  EXPECT_EQ(flow.OwnStatus(), Status::Result);
  EXPECT_EQ(MultiPlayManager::GetCurrentRoomStatus(), MultiPlayProtocol::RoomStatus::None);

  // What the client sent to the game server...
  const auto body = nlohmann::json::parse(LastBody("multi_live_end"));
  EXPECT_EQ(body["token"], token);
  const auto& list = body["other_live_score_list"];
  ASSERT_EQ(list.size(), 4u);
  // ...equals what each player published, in score order, with the sum and the client's place.
  // Every member reaches the result; the bots' statuses come through the room on their own time.
  ASSERT_TRUE(Run([&] {
    const auto room = rooms->Room(MultiPlayManager::RoomName());
    if (!room) return false;
    for (const auto& p : room->players)
      if (p.properties.GetInt(PK::PlayerStatus) != static_cast<std::int32_t>(Status::Result)) return false;
    return true;
  }));
  const auto server = rooms->Room(MultiPlayManager::RoomName());
  ASSERT_TRUE(server);
  std::uint64_t sum = 0;
  std::int64_t previous = INT64_MAX;
  std::uint32_t place = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto userId = list[i]["user_id"].get<std::uint64_t>();
    const auto calced = list[i]["live_score"]["multi_total_score"].get<std::int64_t>();
    EXPECT_LE(calced, previous);
    previous = calced;
    sum += static_cast<std::uint64_t>(calced);
    if (userId == kClientUser) place = static_cast<std::uint32_t>(i + 1);
    const auto member = std::find_if(server->players.begin(), server->players.end(),
                                     [&](const auto& p) { return p.userId == std::to_string(userId); });
    ASSERT_NE(member, server->players.end()) << userId;
    const auto published = MultiLiveResultProtocolData::FromJson(*member->properties.GetText(PK::LiveResult));
    ASSERT_TRUE(published);
    EXPECT_EQ(list[i]["live_score"]["score"], published->Score) << userId;
    EXPECT_EQ(calced, published->CalcedScore) << userId;
    EXPECT_EQ(list[i]["live_score"]["miss"], published->Miss) << userId;
    EXPECT_EQ(list[i]["live_score"]["max_combo"], published->MaxCombo) << userId;
    EXPECT_EQ(member->properties.GetInt(PK::PlayerStatus), static_cast<std::int32_t>(Status::Result)) << userId;
  }
  EXPECT_EQ(body["total_score"].get<std::uint64_t>(), sum);
  EXPECT_EQ(body["multi_live_rank"].get<std::uint32_t>(), place);
  EXPECT_EQ(ended->request.TotalScore, sum);
  // The bots saw the same results and the client's final combo.
  for (const auto& b : bots) {
    std::int32_t lastClientCombo = -1;
    for (const auto& e : rooms->BotEvents(b.bot)) {
      if (e.ev != "player_props") continue;
      const auto m = Multi::Wire::Parse(e.json);
      if (Multi::Wire::Int(*m, "actor") != 1) continue;
      if (const auto c = Multi::Wire::TableFromJson((*m)["props"]).GetInt(PK::LiveCombo)) lastClientCombo = *c;
    }
    EXPECT_EQ(lastClientCombo, played.judgements.back().combo);
  }

  // The token of the ended live is refused for the next one: play-again needs a fresh token.
  const auto before = peer->AttemptCount();
  Tarsk::MngLiveData::SendMultiLiveStart(kLiveId, Tarsk::LIVE_LEVEL::NORMAL, 10, 1, 1, others, token, false, [] {},
                                         [](Tarsk::RESULT_CODE) {});
  ASSERT_TRUE(Run([&] { return peer->AttemptCount() > before; }));
  EXPECT_NE(peer->Attempts().back().code, 0);
}

}  // namespace
}  // namespace Lumeva
