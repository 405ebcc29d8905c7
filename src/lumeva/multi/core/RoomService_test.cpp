// The room service against the loopback room server: connection and authentication, lobbies,
// rooms, properties, the master client, remote calls, kicks, room lists, faults.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "lumeva/multi/core/RoomWire.h"
#include "lumeva/multi/core/testing/RoomFixture.h"
#include "peers/room/TestCertificate.h"

namespace Lumeva {
namespace {

// A loopback port that refuses every connection while this lives: bound, never listening.
struct ClosedPort {
  // Stays negative when the socket cannot be made; port then stays 0, and the test asserts on port
  // before using it.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  ClosedPort() {
    // Zeroed, so the port asked for is 0 and the system picks a free one. getsockname then reads
    // back which port that was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The chain stops at the first failing call and leaves port at 0.
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
  }
  ~ClosedPort() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same descriptor a second time.
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
};

using Multi::DisconnectCause;
using Multi::PropertyTable;
using Multi::PropertyValue;
using PK = MultiPlayProtocol::PlayerConst;
using RK = MultiPlayProtocol::RoomConst;

// The cases share one pattern: set a handler, make the request, then Pump until the handler has
// recorded the answer. A request returning true means just that it was accepted; its outcome
// arrives later through a callback.
class RoomServiceTest : public Testing::RoomFixture {
 protected:
  // With every answer held back, the request (accepted) ends the connection once the request
  // time-out has passed on the clock, and not before.
  void ExpectAnUnansweredRequestEndsTheConnection(const std::function<bool()>& request) {
    // An hour is far beyond the 10-second time-out set next, so the time-out has to come first.
    peer->SetFault(::Testing::RoomFault::Delay, std::chrono::hours(1));
    Client().SetTimeout(std::chrono::seconds(10));
    // Empty means no disconnect has been reported yet, which no cause value could express.
    std::optional<DisconnectCause> cause;
    MultiPlayManager::OnDisconnected([&](DisconnectCause c) { cause = c; });
    ASSERT_TRUE(request());
    // Gives a premature disconnect the chance to show up before the clock is moved.
    Settle(0.05);
    EXPECT_FALSE(cause);
    // 11 seconds is just past the limit of 10. The clock is moved by the test, so nobody waits
    // that long.
    Advance(11.0);
    ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
    EXPECT_EQ(*cause, DisconnectCause::ServerTimeout);
    // The handler refers to the local cause, so it has to be removed before this function returns.
    MultiPlayManager::OnDisconnected(nullptr);
  }
};

TEST_F(RoomServiceTest, ConnectsWithTheTokenAndRefusesAWrongOne) {
  ConnectToLobby();
  EXPECT_TRUE(MultiPlayManager::IsConnected());
  // The log names operations, never the token.
  for (const auto& line : peer->Log()) EXPECT_EQ(line.find(MultiPlayManager::AuthToken), std::string::npos) << line;

  // The second half needs a new connect, so the first connection is closed and its end awaited.
  MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  // The token is well formed for the same user but made with a salt other than the server's, so
  // the server has to reject its content.
  MultiPlayManager::AuthToken = MultiPlayProtocol::CreateAuthToken("otherslt", kUserId);
  std::string refusal;
  std::optional<DisconnectCause> cause;
  MultiPlayManager::OnCustomAuthenticationFailed([&](const std::string& m) { refusal = m; });
  MultiPlayManager::OnDisconnected([&](DisconnectCause c) { cause = c; });
  // The connect is accepted here even though the token is wrong. The refusal comes from the
  // server, first as a message and then as the cause of the disconnect.
  ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
  ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(*cause, DisconnectCause::CustomAuthenticationFailed);
  EXPECT_FALSE(MultiPlayManager::IsConnected());
}

TEST_F(RoomServiceTest, RefusedAuthenticationFaultAndAnUnreachableServerBothEndTheConnect) {
  peer->SetFault(::Testing::RoomFault::RefuseAuthentication);
  std::optional<DisconnectCause> cause;
  MultiPlayManager::OnDisconnected([&](DisconnectCause c) { cause = c; });
  ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
  ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
  EXPECT_EQ(*cause, DisconnectCause::CustomAuthenticationFailed);

  // Nothing listens there: the connect ends with its failure instead of staying "connecting".
  // The port is held by a socket that is bound and never listens, so no server of a test running
  // beside this one can take it over once the peer has gone.
  peer.reset();
  // Lives to the end of the test, which keeps the port occupied through the whole connect attempt.
  const ClosedPort closed;
  ASSERT_GT(closed.port, 0);
  // Takes effect without recreating the manager, since SetDefaultServer also pushes the address
  // into the live object.
  RoomServiceManager::SetDefaultServer(*Multi::RoomServerAddress::Parse("ws://127.0.0.1:" + std::to_string(closed.port) + "/"), "test");
  // Without the reset the next Pump would see the first cause and stop before the second connect
  // has ended.
  cause.reset();
  MultiPlayManager::OnDisconnected([&](DisconnectCause c) { cause = c; });
  ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
  ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
  EXPECT_EQ(*cause, DisconnectCause::ExceptionOnConnect);
}

TEST_F(RoomServiceTest, AnUnansweredConnectTimesOutOnTheClock) {
  // Set before connecting, so the connect request itself is what goes unanswered.
  peer->SetFault(::Testing::RoomFault::Delay, std::chrono::hours(1));
  Client().SetTimeout(std::chrono::seconds(10));
  std::optional<DisconnectCause> cause;
  MultiPlayManager::OnDisconnected([&](DisconnectCause c) { cause = c; });
  ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
  // Waiting for this state makes sure the socket is open and the request is on its way. Otherwise
  // the test could measure a failed dial.
  ASSERT_TRUE(Pump([&] { return Client().State() == Multi::ClientState::Authenticating; }));
  Advance(11.0);
  ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
  EXPECT_EQ(*cause, DisconnectCause::ServerTimeout);
}

TEST_F(RoomServiceTest, AnUnansweredLobbyJoinEndsTheConnectionToo) {
  bool ready = false;
  MultiPlayManager::OnConnectedToMaster([&] { ready = true; });
  ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
  // Stops at the master connection, without joining a lobby, so that the lobby join can be the
  // request that gets no answer.
  ASSERT_TRUE(Pump([&] { return ready; }));
  ExpectAnUnansweredRequestEndsTheConnection([] { return MultiPlayManager::JoinLobby(MultiPlayProtocol::LobbyName(7)); });
}

TEST_F(RoomServiceTest, DelayedAnswersArriveOnceTheClockPassesTheDelay) {
  peer->SetFault(::Testing::RoomFault::Delay, std::chrono::seconds(2));
  bool ready = false;
  MultiPlayManager::OnConnectedToMaster([&] { ready = true; });
  ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
  ASSERT_TRUE(Pump([&] { return ready; }));
  // No Advance is called here, so the clock has to pass the two seconds while Pump runs. An answer
  // that ignored the delay would leave it below 2.0.
  EXPECT_GE(serverNow->load(), 2.0);
}

TEST_F(RoomServiceTest, PublicRoomCarriesItsInitialPropertiesAndThePrivateRoomItsId) {
  ConnectToLobby();
  CreateRoom(/*isPrivate=*/false);
  const auto room = peer->Room(MultiPlayManager::RoomName());
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->visible);
  // CreateRoom of the fixture makes a level 2 room; later tests rely on that when they search with
  // "C0 = 2".
  EXPECT_EQ(room->properties.GetInt(RK::LiveLevel), 2);
  EXPECT_EQ(room->properties.GetInt(RK::RoomMasterPower), 10000);
  EXPECT_EQ(room->properties.GetInt(RK::RoomTime), 60);  // no setting row
  EXPECT_EQ(*room->properties.GetText(RK::CreatorName), "Aoi");
  // C0 and C1 are the keys the join filters use: C0 holds the live level and C1 the room master's
  // power.
  EXPECT_EQ(room->lobbyKeys, (std::vector<std::string>{"C0", "C1"}));
  EXPECT_TRUE(MultiPlayManager::IsMasterClient());

  ASSERT_TRUE(MultiPlayManager::LeaveRoom(false));
  // All three conditions are awaited because a request made in the wrong state is refused at once,
  // and the next step creates a room.
  ASSERT_TRUE(Pump([] { return MultiPlayManager::CurrentRoom() == nullptr && MultiPlayManager::IsConnected() &&
                               Client().State() == Multi::ClientState::ConnectedToMaster; }));
  CreateRoom(/*isPrivate=*/true);
  const std::string id = MultiPlayManager::RoomName();
  EXPECT_EQ(id.size(), 6u);
  // The alphabet has no I, O, 0 or 1, so an id with one of them fails here.
  EXPECT_EQ(id.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos);
  const auto priv = peer->Room(id);
  EXPECT_FALSE(priv->visible);
  // Asks for the key itself, since reading an absent number gives 0 and would hide the difference.
  EXPECT_FALSE(priv->properties.Contains(RK::RoomTime));
  EXPECT_FALSE(priv->properties.Contains(RK::RoomMasterPower));
  EXPECT_EQ(MultiPlayManager::GetCurrentRoomTime(), 0);
}

TEST_F(RoomServiceTest, PrivateRoomIdsComeFromTheAlphabetAndAnEmptyAlphabetRefuses) {
  // Ids are drawn at random, so 20 ids of 8 characters check 160 picks instead of one lucky one.
  for (int i = 0; i < 20; ++i) {
    const auto id = MultiPlayManager::CreatePrivateRoomId(8, "XY");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 8u);
    EXPECT_EQ(id->find_first_not_of("XY"), std::string::npos);
  }
  // Length 0 needs no character, so even an empty alphabet yields an id, the empty string. Length
  // 4 from the same alphabet yields no value at all, and callers must tell the two apart.
  EXPECT_EQ(MultiPlayManager::CreatePrivateRoomId(0, ""), std::string());
  EXPECT_FALSE(MultiPlayManager::CreatePrivateRoomId(4, ""));
}

TEST_F(RoomServiceTest, RandomJoinFillsRoomsFirstAndAnswersNoMatch) {
  ::Testing::RoomPeerRoom a, b;
  a.name = "a";
  b.name = "b";
  // Both rooms sit in the lobby that ConnectToLobby joins; a random join searches there.
  a.lobby = b.lobby = MultiPlayProtocol::LobbyName(7);
  a.lobbyKeys = b.lobbyKeys = MultiPlayProtocol::RoomConst::LobbyProperties();
  a.properties.SetInt(RK::LiveLevel, 1);
  a.properties.SetInt(RK::RoomMasterPower, 10000);
  // Equal properties leave the number of players as the difference that decides between the rooms.
  b.properties = a.properties;
  a.players = {{1, "900001", false, true, {}}};
  b.players = {{1, "900002", false, true, {}}, {2, "900003", false, true, {}}};
  a.master = b.master = 1;
  ASSERT_TRUE(peer->CreateRoom(a));
  ASSERT_TRUE(peer->CreateRoom(b));
  ConnectToLobby();
  // The room list has already arrived when ConnectToLobby returns.
  EXPECT_EQ(MultiPlayManager::RoomTable()->size(), 2u);

  std::optional<std::int16_t> failure;
  bool joined = false;
  MultiPlayManager::OnJoinRandomFailed([&](std::int16_t code, const std::string&) { failure = code; });
  MultiPlayManager::OnJoinedRoom([&] { joined = true; });
  // Power 10000 lies between 9500 and 10500, but both rooms have level 1, so "C0 = 2" rules them
  // out.
  ASSERT_TRUE(MultiPlayManager::JoinRandomRoom("( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 2 )"));
  ASSERT_TRUE(Pump([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, Multi::ReturnCode::NoRandomMatchFound);
  // Now both rooms match through "C0 = 1". Room b has two players against one in a, so it is
  // chosen, and this client becomes the third.
  ASSERT_TRUE(MultiPlayManager::JoinRandomRoom("( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )"));
  ASSERT_TRUE(Pump([&] { return joined; }));
  EXPECT_EQ(MultiPlayManager::RoomName(), "b");
  EXPECT_EQ(MultiPlayManager::PlayerCount(), 3);
  // Room b already has a master, and joining does not change that.
  EXPECT_FALSE(MultiPlayManager::IsMasterClient());
}

TEST_F(RoomServiceTest, JoinFailuresCarryTheServiceCodes) {
  ConnectToLobby();
  std::optional<std::int16_t> code;
  MultiPlayManager::OnJoinRoomFailed([&](std::int16_t c, const std::string&) { code = c; });
  ASSERT_TRUE(MultiPlayManager::JoinPrivateRoom("NOSUCH", {}));
  ASSERT_TRUE(Pump([&] { return code.has_value(); }));
  EXPECT_EQ(*code, Multi::ReturnCode::GameDoesNotExist);

  ::Testing::RoomPeerRoom full;
  full.name = "FULL01";
  // Hidden, so the room can be reached by its name alone.
  full.visible = false;
  // Four players fill the room, so the fifth is turned away.
  for (int i = 1; i <= 4; ++i) full.players.push_back({i, std::to_string(900000 + i), false, true, {}});
  full.master = 1;
  ASSERT_TRUE(peer->CreateRoom(full));
  // Cleared so that the next Pump waits for the second answer and does not stop on the first.
  code.reset();
  ASSERT_TRUE(MultiPlayManager::JoinPrivateRoom("FULL01", {}));
  ASSERT_TRUE(Pump([&] { return code.has_value(); }));
  EXPECT_EQ(*code, Multi::ReturnCode::GameFull);

  // A random join can also fail with GameFull and not just with NoRandomMatchFound, so a handler
  // has to expect both codes.
  peer->SetFault(::Testing::RoomFault::FullRoom);
  std::optional<std::int16_t> randomCode;
  MultiPlayManager::OnJoinRandomFailed([&](std::int16_t c, const std::string&) { randomCode = c; });
  ASSERT_TRUE(MultiPlayManager::JoinRandomRoom(""));
  ASSERT_TRUE(Pump([&] { return randomCode.has_value(); }));
  EXPECT_EQ(*randomCode, Multi::ReturnCode::GameFull);
  // A request in the wrong state is refused at once.
  EXPECT_FALSE(MultiPlayManager::LeaveRoom(false));
}

TEST_F(RoomServiceTest, PlayerBatchSendsExactlyItsKeysAndEveryMemberSeesTheEcho) {
  ConnectToLobby();
  const int bot = RoomWithBot();
  MultiPlayManager::InitializePlayer(1550);
  ASSERT_TRUE(Pump([&] { return peer->Room(MultiPlayManager::RoomName())->players[0].properties.GetInt(PK::CardBonus) == 1550; }));
  // Lets late echoes of the profile go by before recording starts, so that seen holds the batch
  // alone.
  Settle(0.05);
  std::vector<std::pair<std::int32_t, PropertyTable>> seen;
  MultiPlayManager::OnPlayerPropertiesUpdate([&](const MultiPlayManager::Player& p, const PropertyTable& changed) {
    seen.emplace_back(p->ActorNumber, changed);
  });
  // Two setters and one Push make one message with two keys: F for the status and LB for the
  // combo.
  MultiPlayManager::CreatePlayerCommit().SetStatus(MultiPlayProtocol::PlayerStatus::Live).SetLiveCombo(0).Push();
  ASSERT_TRUE(Pump([&] { return !seen.empty(); }));
  ASSERT_EQ(seen[0].second.Size(), 2u);
  EXPECT_EQ(seen[0].second.Entries()[0].first, "F");
  EXPECT_EQ(seen[0].second.Entries()[1].first, "LB");
  const auto server = peer->Room(MultiPlayManager::RoomName())->players[0].properties;
  // The batch is merged into the stored properties; a replacing write would have wiped the name
  // and the card bonus.
  EXPECT_EQ(*server.GetText(PK::Name), "Aoi");  // the profile stays
  EXPECT_EQ(server.GetInt(PK::CardBonus), 1550);
  // 3 is the number under which PlayerStatus::Live is stored.
  EXPECT_EQ(server.GetInt(PK::PlayerStatus), 3);
  // The bot got the same change.
  ASSERT_TRUE(Pump([&] {
    // The zero combo must be in the event: a value of 0 is sent like any other and not left out as
    // a default.
    for (const auto& e : peer->BotEvents(bot))
      if (e.ev == "player_props" && e.json.find("\"LB\":0") != std::string::npos) return true;
    return false;
  }));
  // The bot's profile is read back by user id.
  const auto member = MultiPlayManager::FindPlayerByUserId(200001);
  ASSERT_TRUE(member);
  EXPECT_EQ(MultiPlayManager::GetPlayerName(member), "bot200001");
  EXPECT_EQ(MultiPlayManager::GetPlayerStatus(member), MultiPlayProtocol::PlayerStatus::Waiting);
  // The bot has published no bonus and no result. An absent bonus reads as 0, while an absent
  // result reads as no value.
  EXPECT_EQ(MultiPlayManager::GetCardBonus(member), 0);
  EXPECT_FALSE(MultiPlayManager::GetPlayerLiveResult(member));
}

TEST_F(RoomServiceTest, TheProfilePublishedInTheLobbyGoesWithThePlayerIntoTheRoom) {
  ConnectToLobby();
  // The multi event top publishes the profile while the player is in the lobby.
  ASSERT_TRUE(MultiPlayManager::LocalPlayer());
  MultiPlayManager::InitializePlayer(1550);
  MultiPlayManager::CreatePlayerCommit().SetLevel(Tarsk::LIVE_LEVEL::HARD).SetIsHelper(1).Push();
  // The pushed profile can be read from the local player at once, before any room exists on the
  // server.
  EXPECT_EQ(MultiPlayManager::GetCardBonus(MultiPlayManager::LocalPlayer()), 1550);
  const int bot = RoomWithBot();
  // In the room the members see it without the player publishing it again.
  ASSERT_TRUE(Pump([&] {
    const auto room = peer->Room(MultiPlayManager::RoomName());
    // The room is checked first because it may not exist on the server yet while Pump is polling.
    return room && room->players[0].properties.GetInt(PK::CardBonus) == 1550;
  }));
  const auto server = peer->Room(MultiPlayManager::RoomName())->players[0].properties;
  EXPECT_EQ(*server.GetText(PK::Name), "Aoi");
  EXPECT_EQ(server.GetInt(PK::SelectLiveLevel), static_cast<std::int32_t>(Tarsk::LIVE_LEVEL::HARD));
  EXPECT_EQ(server.GetInt(PK::IsHelper), 1);
  EXPECT_EQ(MultiPlayManager::GetIsHelper(MultiPlayManager::LocalPlayer()), 1);
  // The bot, which came in after it, got it with the room's members.
  ASSERT_TRUE(Pump([&] {
    // CardBonus travels under the key H. The profile may reach the bot in different events, so all
    // of them are searched.
    for (const auto& e : peer->BotEvents(bot))
      if (e.json.find("\"H\":1550") != std::string::npos) return true;
    return false;
  }));
}

TEST_F(RoomServiceTest, RoomCommitsNeedTheMasterAndReachOthersWithThePush) {
  ConnectToLobby();
  const int bot = RoomWithBot();
  // A commit changes the local copy and sends nothing; the push further down is what the server
  // sees.
  MultiPlayManager::CommitCurrentRoomTime(30);
  EXPECT_EQ(MultiPlayManager::GetCurrentRoomTime(), 30);  // at once, locally
  EXPECT_FALSE(peer->Room(MultiPlayManager::RoomName())->properties.Contains(RK::RoomTime));
  MultiPlayManager::PushCurrentRoomData();
  ASSERT_TRUE(Pump([&] { return peer->Room(MultiPlayManager::RoomName())->properties.GetInt(RK::RoomTime) == 30; }));

  // The master hands over: this client's commits are ignored, the force forms still write.
  bool switched = false;
  // The bot entered second and is actor 2, so the flag is set by the handover to it and not by
  // some other switch.
  MultiPlayManager::OnMasterClientSwitched([&](const MultiPlayManager::Player& p) { switched = p->ActorNumber == 2; });
  ASSERT_TRUE(RoomServiceManager::Instance()->SetMasterClient(MultiPlayManager::FindPlayerByUserId(200001)));
  ASSERT_TRUE(Pump([&] { return switched; }));
  EXPECT_FALSE(MultiPlayManager::IsMasterClient());
  MultiPlayManager::CommitCurrentRoomTime(10);
  MultiPlayManager::CommitCurrentRoomToken();
  // Still 30 and not 10: the commit was dropped locally too, so this client's view does not drift
  // from the room's.
  EXPECT_EQ(MultiPlayManager::GetCurrentRoomTime(), 30);
  EXPECT_FALSE(MultiPlayManager::GetCurrentRoomToken());
  MultiPlayManager::ForceCommitCurrentRoomStatus(MultiPlayProtocol::RoomStatus::ForceDisconnectWait);
  MultiPlayManager::ForcePushCurrentRoomData();
  // ForceDisconnectWait is stored as 1. Its arrival shows that the force forms skip the master
  // check in both the commit and the push.
  ASSERT_TRUE(Pump([&] { return peer->Room(MultiPlayManager::RoomName())->properties.GetInt(RK::RoomState) == 1; }));
  (void)bot;
}

TEST_F(RoomServiceTest, MasterIsTheLowestActiveActorAndMovesWhenItLeaves) {
  ::Testing::RoomPeerRoom room;
  room.name = "R1";
  room.visible = false;
  ASSERT_TRUE(peer->CreateRoom(room));
  const int first = peer->AddBot("200001");
  // Joining the empty room first makes this bot actor 1 and therefore the master. The client
  // becomes actor 2 and the later bot actor 3.
  ASSERT_TRUE(peer->BotJoin(first, "R1"));
  ConnectToLobby();
  bool joined = false;
  MultiPlayManager::OnJoinedRoom([&] { joined = true; });
  ASSERT_TRUE(MultiPlayManager::JoinPrivateRoom("R1", {}));
  ASSERT_TRUE(Pump([&] { return joined; }));
  const int third = AddBotToRoom("200003");
  EXPECT_FALSE(MultiPlayManager::IsMasterClient());
  std::vector<std::int32_t> switches;
  MultiPlayManager::OnMasterClientSwitched([&](const MultiPlayManager::Player& p) { switches.push_back(p->ActorNumber); });
  bool left = false;
  MultiPlayManager::OnPlayerLeftRoom([&](const MultiPlayManager::Player&) { left = true; });
  // Leaving as inactive keeps the bot's place in the room but takes it out of the choice of
  // master.
  peer->BotLeave(first, /*inactive=*/true);
  // Waits for both events, so the test does not depend on which one comes first.
  ASSERT_TRUE(Pump([&] { return left && !switches.empty(); }));
  // Of the active actors 2 and 3 the lower one takes over, and the switch is reported exactly
  // once.
  EXPECT_EQ(switches, std::vector<std::int32_t>{2});
  EXPECT_TRUE(MultiPlayManager::IsMasterClient());
  EXPECT_EQ(MultiPlayManager::AllPlayers().size(), 2u);  // the inactive one is not among them

  // The master removes a member; the member is gone for everyone.
  left = false;
  ASSERT_TRUE(RoomServiceManager::Instance()->CloseConnection(MultiPlayManager::FindPlayerByUserId(200003)));
  ASSERT_TRUE(Pump([&] { return left; }));
  // PlayerCount includes the inactive member, which AllPlayers leaves out. Code that needs the
  // people present must use AllPlayers.
  EXPECT_EQ(MultiPlayManager::PlayerCount(), 2);  // this client and the inactive one
  bool kicked = false;
  for (const auto& e : peer->BotEvents(third)) kicked |= e.ev == "disconnect";
  EXPECT_TRUE(kicked);
}

TEST_F(RoomServiceTest, RemoteCallsReachEveryMemberInOrderWithThePropertyEchoes) {
  ConnectToLobby();
  const int bot = RoomWithBot();
  std::vector<std::string> order;
  MultiPlayManager::SetRemoteCallReceiver("SendStamp", [&](std::int32_t sender, const std::vector<PropertyValue>& args) {
    // at and get throw on a missing or wrongly typed argument, so a badly formed call that got
    // through would fail the test here.
    order.push_back("stamp " + std::to_string(sender) + " " + std::to_string(std::get<std::int32_t>(args.at(1))));
  });
  MultiPlayManager::OnRoomPropertiesUpdate([&](const PropertyTable& t) {
    // Other room property changes are skipped, so the order list holds the token echo and the
    // stamps alone.
    if (t.Contains(RK::Token)) order.push_back("token");
  });
  MultiPlayManager::CommitCurrentRoomToken();
  MultiPlayManager::PushCurrentRoomData();
  // Sent right after the push without waiting. The test then demands that the property echo still
  // arrives before the call.
  ASSERT_TRUE(MultiPlayManager::SendRemoteCall("SendStamp", {PropertyValue{1}, PropertyValue{17}}));
  ASSERT_TRUE(Pump([&] { return order.size() == 2; }));
  peer->BotRemoteCall(bot, "SendStamp", {PropertyValue{2}, PropertyValue{18}});
  ASSERT_TRUE(Pump([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"token", "stamp 1 17", "stamp 2 18"}));
  // The bot saw the same order.
  std::vector<std::string> botOrder;
  // C is the key of the room token; the filter drops the bot's other events, such as those from
  // joining.
  for (const auto& e : peer->BotEvents(bot))
    if (e.ev == "rpc" || (e.ev == "room_props" && e.json.find("\"C\"") != std::string::npos)) botOrder.push_back(e.ev);
  EXPECT_EQ(botOrder, (std::vector<std::string>{"room_props", "rpc", "rpc"}));
  // A call that does not read is dropped, the next one arrives.
  peer->BotRemoteCall(bot, "SendStamp", {PropertyValue{std::string(9000, 'x')}});
  // Sent straight after the oversized call. Its arrival shows that the bad call cost neither the
  // connection nor the messages behind it.
  peer->BotRemoteCall(bot, "SendStamp", {PropertyValue{2}, PropertyValue{19}});
  ASSERT_TRUE(Pump([&] { return order.size() == 4; }));
  EXPECT_EQ(order.back(), "stamp 2 19");
}

TEST_F(RoomServiceTest, ComboPublishedEveryNoteIsCoalescedPerSendTick) {
  ConnectToLobby();
  const int bot = RoomWithBot();
  // Lets earlier traffic go out first, so the message count taken next is not raised by leftovers.
  Settle(0.05);
  const auto sentBefore = Client().SentMessages();
  // All 100 values are published without a Pump in between, so they fall into one send tick.
  for (int combo = 1; combo <= 100; ++combo) MultiPlayManager::PublishLiveCombo(combo);
  EXPECT_EQ(MultiPlayManager::GetPlayerLiveScore(MultiPlayManager::LocalPlayer()), 100);  // local at once
  ASSERT_TRUE(Pump([&] { return peer->Room(MultiPlayManager::RoomName())->players[0].properties.GetInt(PK::LiveCombo) == 100; }));
  // The last value replaces the 99 before it, and a single message carries 100. The bot
  // accordingly sees one combo event.
  EXPECT_EQ(Client().SentMessages() - sentBefore, 1u);
  int comboEvents = 0;
  for (const auto& e : peer->BotEvents(bot)) comboEvents += e.json.find("\"LB\"") != std::string::npos;
  EXPECT_EQ(comboEvents, 1);
}

TEST_F(RoomServiceTest, RejoinTakesTheSameActorBack) {
  ConnectToLobby();
  const int bot = RoomWithBot();
  const std::string name = MultiPlayManager::RoomName();
  const auto actor = MultiPlayManager::LocalPlayer()->ActorNumber;
  // true leaves as inactive, which keeps the actor number reserved. The bot stays behind in the
  // room meanwhile.
  ASSERT_TRUE(MultiPlayManager::LeaveRoom(true));
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::ConnectedToMaster; }));
  bool joined = false;
  MultiPlayManager::OnJoinedRoom([&] { joined = true; });
  ASSERT_TRUE(MultiPlayManager::ReJoinRoom(name));
  ASSERT_TRUE(Pump([&] { return joined; }));
  // The same number shows that the old place was taken back and no new member was added.
  EXPECT_EQ(MultiPlayManager::LocalPlayer()->ActorNumber, actor);
  (void)bot;
}

TEST_F(RoomServiceTest, LobbyStatisticsReachOnlyTheClientsThatAskForThem) {
  std::vector<std::vector<std::pair<std::string, std::int32_t>>> stats;
  // Kept as a function because the handler is installed twice, once for each connection.
  const auto watch = [&stats] {
    MultiPlayManager::OnLobbyStatisticsUpdate([&stats](const std::vector<std::pair<std::string, std::int32_t>>& lobbies) {
      stats.push_back(lobbies);
    });
  };
  watch();
  ConnectToLobby();
  CreateRoom(/*isPrivate=*/false);
  // Gives unwanted statistics time to arrive; without the wait an empty list would prove nothing.
  Settle();
  EXPECT_TRUE(stats.empty());

  MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  // Set while disconnected, so the next connect already carries the wish for statistics.
  RoomServiceManager::SetLobbyStatistics(true);
  watch();
  ConnectToLobby();
  // The statistics come with the connect and again whenever a lobby's players change.
  ASSERT_TRUE(Pump([&] {
    if (stats.empty()) return false;
    const auto& last = stats.back();
    // Looks for the one pair instead of comparing the whole list, since other lobbies may be
    // listed too. The 1 is this client.
    return std::find(last.begin(), last.end(), std::pair<std::string, std::int32_t>{MultiPlayProtocol::LobbyName(7), 1}) != last.end();
  })) << stats.size();
  const std::size_t before = stats.size();
  // Players inside rooms still count for their lobby: this client in its room and the bot make 2.
  CreateRoom(/*isPrivate=*/false);
  AddBotToRoom("200001");
  ASSERT_TRUE(Pump([&] {
    // Skips the check until a newer update than the remembered one has come in.
    if (stats.size() == before) return false;
    const auto& last = stats.back();
    return std::find(last.begin(), last.end(), std::pair<std::string, std::int32_t>{MultiPlayProtocol::LobbyName(7), 2}) != last.end();
  }));
  // The switch is a static that outlives the manager object, so it is put back for later tests.
  RoomServiceManager::SetLobbyStatistics(false);
}

TEST_F(RoomServiceTest, AHiddenRoomLeavesTheListsAndRandomJoinsButNotJoinsByName) {
  ConnectToLobby();
  CreateRoom(/*isPrivate=*/false);
  const std::string name = MultiPlayManager::RoomName();
  AddBotToRoom("200001");
  ASSERT_TRUE(Pump([] { return MultiPlayManager::PlayerCount() == 2; }));
  MultiPlayManager::SendCurrentRoomIsVisible(false);
  // Waits for the local copy and the server alike, because the following steps ask the server
  // about the room.
  ASSERT_TRUE(Pump([&] { return !MultiPlayManager::CurrentRoom()->IsVisible && peer->Room(name) && !peer->Room(name)->visible; }));
  // The bot keeps the room while this client is in the lobby.
  ASSERT_TRUE(MultiPlayManager::LeaveRoom(false));
  ASSERT_TRUE(Pump([] { return MultiPlayManager::CurrentRoom() == nullptr && Client().State() == Multi::ClientState::ConnectedToMaster; }));
  bool listed = false;
  MultiPlayManager::OnRoomListUpdate([&](const std::vector<Multi::RoomInfo>&) { listed = true; });
  // The empty filter asks for the lobby's rooms without a condition, so the room's absence is due
  // to its being hidden.
  ASSERT_TRUE(RoomServiceManager::Instance()->GetCustomRoomList(RoomServiceManager::Lobby(), ""));
  ASSERT_TRUE(Pump([&] { return listed; }));
  EXPECT_EQ(MultiPlayManager::RoomTable()->count(name), 0u);
  std::optional<std::int16_t> failure;
  MultiPlayManager::OnJoinRandomFailed([&](std::int16_t code, const std::string&) { failure = code; });
  // The room has level 2 and would match this filter if it were visible.
  ASSERT_TRUE(MultiPlayManager::JoinRandomRoom("C0 = 2"));
  ASSERT_TRUE(Pump([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, Multi::ReturnCode::NoRandomMatchFound);
  bool joined = false;
  MultiPlayManager::OnJoinedRoom([&] { joined = true; });
  // Joining by name does not go through the lobby list, so the hidden room still takes the player.
  ASSERT_TRUE(MultiPlayManager::JoinPrivateRoom(name, {}));
  ASSERT_TRUE(Pump([&] { return joined; }));
  EXPECT_EQ(MultiPlayManager::RoomName(), name);
}

TEST_F(RoomServiceTest, ReconnectAndRejoinTakesThePlayerBackIntoItsLastRoom) {
  ConnectToLobby();
  RoomWithBot();
  const std::string name = MultiPlayManager::RoomName();
  const auto actor = MultiPlayManager::LocalPlayer()->ActorNumber;
  // Leaving as inactive keeps the player's place, which the rejoin depends on.
  ASSERT_TRUE(MultiPlayManager::LeaveRoom(true));
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::ConnectedToMaster; }));
  MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  bool joined = false;
  MultiPlayManager::OnJoinedRoom([&] { joined = true; });
  // No room name is passed, so the client itself has to remember the last room across the
  // disconnect.
  ASSERT_TRUE(RoomServiceManager::Instance()->ReconnectAndRejoin(std::to_string(kUserId), MultiPlayManager::AuthToken));
  ASSERT_TRUE(Pump([&] { return joined; }));
  EXPECT_EQ(MultiPlayManager::RoomName(), name);
  EXPECT_EQ(MultiPlayManager::LocalPlayer()->ActorNumber, actor);
}

// Regions: a quick one, a silent one (answers after an hour) and one where nothing listens.
class RoomRegionTest : public RoomServiceTest {
 protected:
  // Makes a second server with the same salt as the main one. It accepts sockets but holds each
  // answer back for an hour.
  std::unique_ptr<::Testing::RoomPeer> Silent() {
    ::Testing::RoomPeerOptions options;
    options.authSalt = MultiPlayProtocol::AuthSalt();
    options.lifeTime = std::chrono::seconds(60);
    auto silent = std::make_unique<::Testing::RoomPeer>(options);
    silent->SetFault(::Testing::RoomFault::Delay, std::chrono::hours(1));
    return silent;
  }
  // Counts log lines by their last word. The space in front matters: without it "connect" would
  // also match a line ending in "disconnect".
  static std::size_t Count(const ::Testing::RoomPeer& p, const std::string& op) {
    std::size_t n = 0;
    for (const auto& line : p.Log()) n += line.ends_with(" " + op) ? 1 : 0;
    return n;
  }
  void TearDown() override {
    // The regions are static settings, and a later test would otherwise dial these servers.
    RoomServiceManager::SetRegions({});
    RoomServiceTest::TearDown();
  }
};

TEST_F(RoomRegionTest, TheBestRegionByPingLeavesASilentOneOutAndReconnectsGoThere) {
  auto silent = Silent();
  std::vector<std::string> announced;
  MultiPlayManager::OnRegionListReceived([&](const std::vector<std::string>& names) { announced = names; });
  // The silent region is listed first, so picking by list order would choose it and fail the test.
  RoomServiceManager::SetRegions({{"far", *Multi::RoomServerAddress::Parse(silent->Url())}, {"near", *Multi::RoomServerAddress::Parse(peer->Url())}});
  bool ready = false;
  MultiPlayManager::OnConnectedToMaster([&] { ready = true; });
  // An empty region name leaves the choice to the ping comparison.
  ASSERT_TRUE(MultiPlayManager::ConnectToRegion(kUserId, ""));
  ASSERT_TRUE(Pump([&] { return ready; }));
  EXPECT_EQ(announced, (std::vector<std::string>{"far", "near"}));
  EXPECT_EQ(Client().CurrentRegion(), "near");
  EXPECT_EQ(RoomServiceManager::Instance()->CurrentServer(), "near");
  EXPECT_EQ(Count(*silent, "ping"), 1u);
  // The silent server is pinged but gets no connect, so the token goes to the chosen region alone.
  EXPECT_EQ(Count(*silent, "connect"), 0u);

  MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  ready = false;
  ASSERT_TRUE(RoomServiceManager::Instance()->Reconnect(std::to_string(kUserId), MultiPlayManager::AuthToken));
  ASSERT_TRUE(Pump([&] { return ready; }));
  // One connect from the first round and one from the reconnect, both at the region chosen before.
  EXPECT_EQ(Count(*peer, "connect"), 2u);
  EXPECT_EQ(Count(*silent, "ping"), 1u);  // no second round of pings
  EXPECT_EQ(Count(*silent, "connect"), 0u);
  // A named region is dialled straight; an unknown one is refused.
  MultiPlayManager::Disconnect(MultiPlayManager::DisconnectType::Self);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  EXPECT_FALSE(MultiPlayManager::ConnectToRegion(kUserId, "moon"));
}

TEST_F(RoomRegionTest, WithEveryRegionSilentOrUnreachableTheConnectEnds) {
  auto silent = Silent();
  // Read before the peer goes, as the address of the gone region is built from it.
  const int port = peer->Port();
  peer.reset();
  RoomServiceManager::SetRegions({{"far", *Multi::RoomServerAddress::Parse(silent->Url())},
                                  {"gone", *Multi::RoomServerAddress::Parse("ws://127.0.0.1:" + std::to_string(port) + "/")}});
  std::optional<DisconnectCause> cause;
  MultiPlayManager::OnDisconnected([&](DisconnectCause c) { cause = c; });
  ASSERT_TRUE(MultiPlayManager::ConnectToRegion(kUserId, ""));
  Settle(0.05);
  // The region that refuses fails quickly, but that alone must not end the connect while another
  // may still answer.
  EXPECT_FALSE(cause);
  // The connect ends once the silent region has been given up as well, so there is an end even
  // with no answer from anywhere.
  ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
  EXPECT_EQ(*cause, DisconnectCause::ExceptionOnConnect);
  EXPECT_FALSE(MultiPlayManager::IsConnected());
  EXPECT_EQ(Count(*silent, "connect"), 0u);
}

// The wss path against the room server speaking TLS with a certificate made for this run.
class RoomTlsTest : public RoomServiceTest {
 protected:
  // The server's certificate, and the one this client trusts (none: only the system's).
  void Serve(const ::Testing::TestCertificate& served, const std::string& trusted) {
    // The old server is taken down before its replacement is started.
    peer.reset();
    ::Testing::RoomPeerOptions options;
    options.authSalt = MultiPlayProtocol::AuthSalt();
    options.lifeTime = std::chrono::seconds(60);
    options.tlsCertificatePem = served.certificatePem;
    options.tlsPrivateKeyPem = served.privateKeyPem;
    peer = std::make_unique<::Testing::RoomPeer>(options);
    const auto address = Multi::RoomServerAddress::Parse(peer->Url());
    // A failed assertion returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(address && address->secure) << peer->Url();
    RoomServiceManager::SetDefaultServer(*address, "test");
    // Must follow SetDefaultServer, which pushes all the settings again and would overwrite this
    // value with the stored certificates.
    Client().SetTrustedCertificates(trusted);
  }
  void TearDown() override {
    MultiPlayManager::OnDisconnected(nullptr);
    MultiPlayManager::OnConnectedToMaster(nullptr);
    RoomServiceTest::TearDown();
  }
};

TEST_F(RoomTlsTest, ATrustedCertificateForTheDialledHostConnects) {
  const auto certificate = ::Testing::MakeTestCertificate("localhost");
  // The same certificate is served and trusted, and its name is that of the dialled host, so both
  // checks pass.
  ASSERT_NO_FATAL_FAILURE(Serve(certificate, certificate.certificatePem));
  ConnectToLobby();
  EXPECT_TRUE(MultiPlayManager::IsConnected());
  EXPECT_TRUE(Client().ServerAddress().secure);
  bool connected = false;
  // Looks for the user's join in this server's log, which shows that the session really ran
  // through the TLS server.
  for (const auto& line : peer->Log()) connected = connected || line == std::to_string(kUserId) + " join_lobby";
  EXPECT_TRUE(connected);
}

TEST_F(RoomTlsTest, ACertificateForAnotherHostOrAnUntrustedOneEndsTheConnectBeforeTheTokenLeaves) {
  const auto otherHost = ::Testing::MakeTestCertificate("rooms.example.org");
  const auto untrusted = ::Testing::MakeTestCertificate("localhost");
  struct Case {
    const char* name;
    const ::Testing::TestCertificate* served;
    std::string trusted;
  };
  // Each case breaks one condition: the host name, the presence of a trusted root, or the match
  // between the served and the trusted certificate.
  const Case cases[] = {
      {"a trusted certificate for another host", &otherHost, otherHost.certificatePem},
      {"a certificate nobody trusts", &untrusted, ""},
      {"a certificate other than the trusted one", &untrusted, otherHost.certificatePem},
  };
  for (const auto& c : cases) {
    // Adds the case name to any failure, since the assertions are the same for all three.
    SCOPED_TRACE(c.name);
    // A new server for each case means the empty log checked below belongs to this case alone.
    ASSERT_NO_FATAL_FAILURE(Serve(*c.served, c.trusted));
    std::optional<DisconnectCause> cause;
    MultiPlayManager::OnDisconnected([&](DisconnectCause d) { cause = d; });
    ASSERT_TRUE(MultiPlayManager::Connect(kUserId));
    ASSERT_TRUE(Pump([&] { return cause.has_value(); }));
    // The failure counts as a failed dial and not as refused authentication, because the handshake
    // ends before any token is sent.
    EXPECT_EQ(*cause, DisconnectCause::ExceptionOnConnect);
    EXPECT_FALSE(MultiPlayManager::IsConnected());
    // Nothing reached the room server: the connect with the token was never sent.
    EXPECT_TRUE(peer->Log().empty());
    // cause ends with this round of the loop, so the handler that refers to it is removed first.
    MultiPlayManager::OnDisconnected(nullptr);
  }
}

TEST_F(RoomServiceTest, RoomListArrivesAlsoWithoutAHandler) {
  ::Testing::RoomPeerRoom room;
  room.name = "listed";
  room.lobby = MultiPlayProtocol::LobbyName(7);
  room.lobbyKeys = MultiPlayProtocol::RoomConst::LobbyProperties();
  // CreatorName is not among the lobby keys set above, so the list must not show it, while
  // LiveLevel is and does.
  room.properties.Set(RK::CreatorName, "Mio");
  room.properties.SetInt(RK::LiveLevel, 3);
  ASSERT_TRUE(peer->CreateRoom(room));
  ConnectToLobby();
  // No room list handler is set up to here. The table is filled all the same, because
  // OnRoomListUpdate stores the list before it calls the slot.
  ASSERT_EQ(MultiPlayManager::RoomTable()->count("listed"), 1u);
  // Only lobby-visible keys travel in the list.
  EXPECT_EQ(MultiPlayManager::PeekCreatorNameFromRoomInfo(MultiPlayManager::RoomTable()->at("listed")), "");
  EXPECT_EQ(MultiPlayManager::RoomTable()->at("listed").CustomProperties.GetInt(RK::LiveLevel), 3);
  std::vector<Multi::RoomInfo> filtered;
  MultiPlayManager::OnRoomListUpdate([&](const std::vector<Multi::RoomInfo>& rooms) { filtered = rooms; });
  // Level 3 is stored under C0, so this filter keeps the one room.
  ASSERT_TRUE(RoomServiceManager::Instance()->GetCustomRoomList(RoomServiceManager::Lobby(), "C0 = 3"));
  ASSERT_TRUE(Pump([&] { return filtered.size() == 1; }));
}

TEST_F(RoomServiceTest, ChatChannelsKeepTheirHistory) {
  ConnectToLobby();
  std::vector<std::string> subscribed;
  struct Listener : Multi::IRoomCallbacks {
    std::vector<std::string>* out;
    void OnChatSubscribed(const std::vector<std::string>& c, const std::vector<bool>&) override { *out = c; }
  };
  // Published before anyone subscribes, so reading it afterwards depends on the channel's history.
  ASSERT_TRUE(Client().ChatPublish("100001", "first"));
  ASSERT_TRUE(Client().ChatSubscribe({"100001"}));
  // The pointer is tested first because there is no message list until the subscription has been
  // answered.
  ASSERT_TRUE(Pump([&] { const auto* m = Client().ChatMessages("100001"); return m && m->size() == 1; }));
  EXPECT_EQ(Client().ChatMessages("100001")->front(), "first");
  ASSERT_TRUE(Client().ChatPublish("100001", "second"));
  ASSERT_TRUE(Pump([&] { return Client().ChatMessages("100001")->size() == 2; }));
}

TEST(RoomServerAddressTest, OnlySecureOrLoopbackAddressesAreSafe) {
  // parses says whether the text is accepted as an address, safe what IsSafe then answers. Plain
  // ws to a named host parses but is not accepted by IsSafe. Refused outright are another scheme,
  // a missing port, ports 0 and 99999, a user part and the empty text.
  const struct {
    const char* url;
    bool parses;
    bool safe;
  } cases[] = {
      {"wss://rooms.example:443/room", true, true},   {"ws://127.0.0.1:9000/", true, true}, {"ws://localhost:9000", true, true},
      {"ws://[::1]:9000/", true, true},               {"ws://rooms.example:9000/", true, false},
      {"http://127.0.0.1:9000/", false, false},        {"ws://127.0.0.1/", false, false},   {"ws://127.0.0.1:0/", false, false},
      {"ws://127.0.0.1:99999/", false, false},         {"ws://a@127.0.0.1:9000/", false, false}, {"", false, false},
  };
  for (const auto& c : cases) {
    const auto a = Multi::RoomServerAddress::Parse(c.url);
    EXPECT_EQ(a.has_value(), c.parses) << c.url;
    // IsSafe can be asked of a parsed address alone.
    if (a) {
      EXPECT_EQ(a->IsSafe(), c.safe) << c.url;
    }
  }
  // An address without a path gets the root path.
  EXPECT_EQ(Multi::RoomServerAddress::Parse("wss://h:1")->path, "/");
}

// Puts a small web service behind the room server. It knows one path and returns the count it was
// given plus one, which shows that the parameters made the round trip.
class RoomWebRpcTest : public RoomServiceTest {
 protected:
  ::Testing::RoomPeerWebRpc WebService() const override {
    return [](const std::string& userId, const std::string& path, const PropertyTable& params) {
      ::Testing::RoomPeerWebRpcAnswer answer;
      if (path != "present/receive") return ::Testing::RoomPeerWebRpcAnswer{404, "unknown " + path, {}};
      const auto* count = params.Find("count");
      // A missing count, or one that is not a 32-bit integer, is taken as 0 and answered with 1.
      answer.data.SetInt("count", (count && std::holds_alternative<std::int32_t>(*count) ? std::get<std::int32_t>(*count) : 0) + 1);
      answer.data.Set("user", userId);
      return answer;
    };
  }
  std::vector<nlohmann::json> responses;
};

TEST_F(RoomWebRpcTest, AWebCallIsAnsweredByTheWebServiceAndABadPathIsRefusedUnsent) {
  PropertyTable params;
  params.SetInt("count", 2);
  // Refused before connecting, so no answer to this call can turn up among the responses later.
  EXPECT_FALSE(MultiPlayManager::WebRpc("present/receive", params)) << "not connected";
  ConnectToLobby();
  MultiPlayManager::OnWebRpcResponse([this](const std::string& text) { responses.push_back(nlohmann::json::parse(text)); });
  ASSERT_TRUE(MultiPlayManager::WebRpc("present/receive", params));
  // The path has a valid form, so the call is sent, and it is the web service that answers 404.
  ASSERT_TRUE(MultiPlayManager::WebRpc("gacha/draw", {}));
  ASSERT_TRUE(Pump([this] { return responses.size() == 2; }));
  EXPECT_EQ(responses[0]["path"], "present/receive");
  EXPECT_EQ(responses[0]["code"], 0);
  // The 2 that was sent comes back as 3.
  EXPECT_EQ(responses[0]["data"]["count"], 3);
  EXPECT_EQ(responses[0]["data"]["user"], std::to_string(kUserId)) << "the server names the caller";
  EXPECT_EQ(responses[1]["code"], 404);
  EXPECT_EQ(responses[1]["message"], "unknown gacha/draw");
  // These are refused by form alone: empty, a slash at either end, a doubled slash, a parent step,
  // a space, a backslash and 65 characters.
  for (const std::string& bad : std::vector<std::string>{"", "/present", "present/", "a//b", "../secret", "a b", "a\\b", std::string(65, 'a')})
    EXPECT_FALSE(MultiPlayManager::WebRpc(bad, {})) << bad;
  // Gives any wrongly sent call time to be answered before the count is checked again.
  Settle(0.1);
  EXPECT_EQ(responses.size(), 2u);
}

TEST_F(RoomWebRpcTest, AnUnansweredWebCallEndsTheConnectionOnTheClock) {
  ConnectToLobby();
  // A web call obeys the same request time-out as a lobby join: no answer ends the whole
  // connection.
  ExpectAnUnansweredRequestEndsTheConnection([] { return MultiPlayManager::WebRpc("present/receive", {}); });
}

TEST_F(RoomServiceTest, AWebCallWithoutAWebServiceBehindTheServerFailsWithItsCode) {
  ConnectToLobby();
  // Empty stands for no answer yet, as an answer is JSON text and so not empty.
  std::string response;
  MultiPlayManager::OnWebRpcResponse([&](const std::string& text) { response = text; });
  ASSERT_TRUE(MultiPlayManager::WebRpc("present/receive", {}));
  ASSERT_TRUE(Pump([&] { return !response.empty(); }));
  const auto answer = nlohmann::json::parse(response);
  // The failure arrives as an ordinary response with a code, so a handler must read the code
  // before using the data.
  EXPECT_EQ(answer["code"], Multi::ReturnCode::ExternalHttpCallFailed);
  EXPECT_EQ(answer["path"], "present/receive");
}

TEST_F(RoomServiceTest, AnotherPlayersLongNameIsCutAtACharacterBoundary) {
  ConnectToLobby();
  const int bot = RoomWithBot();
  Multi::PropertyTable name;
  std::string longName;
  for (int i = 0; i < 40; ++i) longName += "\xE3\x81\x82";  // 120 bytes of three-byte characters
  name.Set(PK::Name, longName);
  peer->BotSetProperties(bot, name);
  // Waits until the name differs from the one the bot joined with, which means the long name has
  // arrived.
  ASSERT_TRUE(Pump([] {
    const auto p = MultiPlayManager::FindPlayerByUserId(200001);
    return p && MultiPlayManager::GetPlayerName(p) != "bot200001";
  }));
  const auto shown = MultiPlayManager::GetPlayerName(MultiPlayManager::FindPlayerByUserId(200001));
  EXPECT_EQ(shown->size(), 63u);  // 21 whole characters
  // The result must be an unchanged prefix; a cut inside a character would leave broken UTF-8.
  EXPECT_EQ(*shown, longName.substr(0, 63));
}

TEST_F(RoomServiceTest, WireMessagesAreBounded) {
  // One byte over the limit. Spaces alone are used, so length is what is being tested.
  EXPECT_FALSE(Multi::Wire::Parse(std::string(Multi::RoomLimits::MaxMessageBytes + 1, ' ')));
  // Well balanced and short, but 20 levels deep, so the refusal comes from the nesting.
  EXPECT_FALSE(Multi::Wire::Parse(std::string(20, '[') + std::string(20, ']')));
  EXPECT_TRUE(Multi::Wire::Parse(R"({"a":"[[[[[[[[[[[["})"));  // brackets inside strings do not count
  // Five members go in and two come out. The overlong key, the nested object and 4294967296, which
  // is 2 to the power 32 and does not fit 32 bits, are each skipped without losing A and E.
  const auto t = Multi::Wire::TableFromJson(Multi::Wire::Json::parse(R"({"A":1,"BBBBBBBBBBBBBBBBB":2,"C":{"x":1},"D":4294967296,"E":"ok"})"));
  EXPECT_EQ(t.Size(), 2u);
  EXPECT_EQ(t.GetInt("A"), 1);
  EXPECT_EQ(*t.GetText("E"), "ok");
}

}  // namespace
}  // namespace Lumeva
