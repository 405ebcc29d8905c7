#pragma once
// The multiplayer tests' fixture: the loopback room server on the test's manual clock, the
// room-service object pointed at it, and a player signed in (user 100001).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "EngineFixture.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "peers/room/RoomPeer.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/UserRankMstTable.h"

namespace Lumeva::Testing {

// Runs `frame` until `done` holds; false when it does not within `realSeconds` of real time.
template <class Done, class Frame>
bool RunFrames(Done done, Frame frame, double realSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    frame();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

// The player `userId` signed in (as the master data allows), a loopback room server with the
// client's salt on `clock` (the steady clock when none), and the room-service object pointed at
// it with requests that may wait long on a manual clock.
inline std::unique_ptr<::Testing::RoomPeer> StartRoomService(std::uint64_t userId, std::function<double()> clock = {},
                                                             ::Testing::RoomPeerWebRpc webService = {}) {
  Tarsk::ProtocolData::User user;
  user.id = userId;
  user.name = "Aoi";
  Tarsk::MngUserData::UserData(Tarsk::UserData(user));
  ::Testing::RoomPeerOptions options;
  options.authSalt = MultiPlayProtocol::AuthSalt();
  options.clock = std::move(clock);
  options.lifeTime = std::chrono::seconds(120);
  options.webRpc = std::move(webService);
  auto peer = std::make_unique<::Testing::RoomPeer>(options);
  RoomServiceManager::SetDefaultServer(*Multi::RoomServerAddress::Parse(peer->Url()), "test");
  MultiPlayManager::AuthToken = MultiPlayProtocol::CreateAuthToken(userId);
  MultiPlayManager::CreateMultiPlayManager(nullptr);
  RoomServiceManager::Instance()->NetworkingClient().SetTimeout(std::chrono::seconds(600));
  return peer;
}

class RoomFixture : public ::Testing::EngineTest {
 protected:
  static constexpr std::uint64_t kUserId = 100001;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(ConstRows()));
    Tarsk::MngUserData::Init();
    // The timeout test sets its own request time.
    peer = StartRoomService(kUserId, [now = serverNow] { return now->load(); }, WebService());
    ASSERT_TRUE(MultiPlayManager::IsCreated());
  }

  void TearDown() override {
    MultiPlayManager::Release();
    peer.reset();
    EngineTest::TearDown();
  }

  // The web service behind the server's web remote calls; none by default.
  virtual ::Testing::RoomPeerWebRpc WebService() const { return {}; }

  virtual std::string ConstRows() const {
    return "id,value,master_release_label_id\nMULTI_PRIVATE_ROOM_PASS_COUNT,6,1\n"
           "MULTI_PRIVATE_ROOM_PASS,ABCDEFGHJKLMNPQRSTUVWXYZ23456789,1\nMULTI_LIVE_TIME_OUT,30,1\n";
  }

  static Multi::RoomServiceClient& Client() { return RoomServiceManager::Instance()->NetworkingClient(); }

  // Frames of 1/60 s (the dispatch runs at each frame's start) until `done` holds; false when
  // it does not within `realSeconds` of real time.
  template <class P>
  bool Pump(P done, double realSeconds = 10.0) {
    return RunFrames(done, [this] { Step(); }, realSeconds);
  }
  // Runs frames for a while (real time) whatever happens.
  void Settle(double realSeconds = 0.1) {
    Pump([] { return false; }, realSeconds);
  }
  void Step(double seconds = 1.0 / 60.0) {
    *serverNow = serverNow->load() + seconds;
    Frames(1, seconds);
  }
  void Advance(double seconds) {
    clock->Advance(seconds);
    *serverNow = serverNow->load() + seconds;
  }

  // Connected to the server and in the event's lobby.
  void ConnectToLobby(std::uint32_t eventId = 7) {
    bool ready = false, inLobby = false, listed = false;
    MultiPlayManager::OnConnectedToMaster([&] { ready = true; });
    ASSERT_TRUE(MultiPlayManager::ConnectToRegion(kUserId, ""));
    ASSERT_TRUE(Pump([&] { return ready; }));
    MultiPlayManager::OnJoinedLobby([&] { inLobby = true; });
    MultiPlayManager::OnRoomListUpdate([&](const std::vector<Multi::RoomInfo>&) { listed = true; });
    ASSERT_TRUE(MultiPlayManager::JoinLobby(MultiPlayProtocol::LobbyName(eventId)));
    ASSERT_TRUE(Pump([&] { return inLobby && listed; }));
    MultiPlayManager::OnRoomListUpdate(nullptr);
    MultiPlayManager::OnConnectedToMaster(nullptr);
    MultiPlayManager::OnJoinedLobby(nullptr);
  }

  // In a room of its own creation (private: a named room only joined by name).
  void CreateRoom(bool isPrivate = true, std::uint32_t eventId = 7) {
    bool joined = false;
    MultiPlayManager::OnJoinedRoom([&] { joined = true; });
    ASSERT_TRUE(isPrivate ? MultiPlayManager::CreatePrivateRoom(eventId, Tarsk::LIVE_LEVEL::HARD)
                          : MultiPlayManager::CreatePublicRoom(eventId, Tarsk::LIVE_LEVEL::HARD, 10000));
    ASSERT_TRUE(Pump([&] { return joined; }));
    MultiPlayManager::OnJoinedRoom(nullptr);
  }

  // A bot with the profile a player publishes on entering, in the current room.
  int AddBotToRoom(const std::string& userId, ::Testing::RoomBotScript script = {}) {
    const int bot = peer->AddBot(userId, std::move(script));
    EXPECT_TRUE(peer->BotJoin(bot, MultiPlayManager::RoomName()));
    Multi::PropertyTable profile;
    profile.Set(MultiPlayProtocol::PlayerConst::Name, "bot" + userId);
    profile.Set(MultiPlayProtocol::PlayerConst::UserId, userId);
    profile.SetInt(MultiPlayProtocol::PlayerConst::PlayerStatus, 0);
    peer->BotSetProperties(bot, profile);
    return bot;
  }

  // In a room of its own with one bot (user 200001) that has published its profile.
  int RoomWithBot() {
    CreateRoom();
    const int bot = AddBotToRoom("200001");
    EXPECT_TRUE(Pump([] { return MultiPlayManager::PlayerCount() == 2 && MultiPlayManager::FindPlayerByUserId(200001); }));
    return bot;
  }

  std::shared_ptr<std::atomic<double>> serverNow = std::make_shared<std::atomic<double>>(0.0);
  std::unique_ptr<::Testing::RoomPeer> peer;
};

}  // namespace Lumeva::Testing
