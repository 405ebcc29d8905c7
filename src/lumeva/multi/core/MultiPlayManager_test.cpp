// The manager's disconnect and pause handling, its handlers' life and the readers' defaults.
#include "lumeva/multi/core/MultiPlayManager.h"

#include <gtest/gtest.h>

#include "engine/Player.h"

#include "lumeva/multi/core/testing/RoomFixture.h"

namespace Lumeva {
namespace {

using DT = MultiPlayManager::DisconnectType;

// Fixture for the manager's tests. WatchOnce puts a recording handler in the one-shot slot, so
// received shows both whether the screen was told of a disconnect and with which type. An empty
// list means the slot was never called.
class MultiPlayManagerTest : public Testing::RoomFixture {
 protected:
  // Records what the screen's one-shot handler receives.
  void WatchOnce() {
    MultiPlayManager::OnDisconnectedOnce = [this](DT type) { received.push_back(type); };
  }
  std::vector<DT> received;
};

// The reason Self is readable as soon as Disconnect returns and goes back to None once the
// disconnect has been handled. As the one-shot handler is skipped, it also isn't cleared.
TEST_F(MultiPlayManagerTest, OwnDisconnectCallsNoScreenHandler) {
  ConnectToLobby();
  WatchOnce();
  MultiPlayManager::Disconnect(DT::Self);
  EXPECT_EQ(MultiPlayManager::CurrentDisconnectType(), DT::Self);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  // Pump stops as soon as the state changes, so the extra time lets a late callback show up before
  // the empty list is checked.
  Settle(0.05);
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(MultiPlayManager::CurrentDisconnectType(), DT::None);
  EXPECT_TRUE(MultiPlayManager::OnDisconnectedOnce);  // still the screen's
}

// The error dialog's end of multiplayer play: the connection closes as the player's own, no
// screen handler is left (nor called) and a pause disconnects again.
TEST_F(MultiPlayManagerTest, TheErrorDialogsEndDisconnectsAndLeavesNoHandler) {
  ConnectToLobby();
  WatchOnce();
  bool joinedCalled = false;
  MultiPlayManager::OnJoinedRoom([&] { joinedCalled = true; });
  // A predicate answering false would keep the connection through a pause. Its removal by
  // EndOnErrorDialog is what makes later pauses disconnect again.
  MultiPlayManager::AskDisconnectionOnApplicationPause = [] { return false; };
  MultiPlayManager::EndOnErrorDialog();
  EXPECT_FALSE(MultiPlayManager::OnDisconnectedOnce);
  EXPECT_FALSE(MultiPlayManager::AskDisconnectionOnApplicationPause);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  Settle(0.05);
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(joinedCalled);
  EXPECT_EQ(MultiPlayManager::CurrentDisconnectType(), DT::None);
}

// A reason recorded without a connection would have no disconnect to use it up. It would then pass
// the next real disconnect off as the player's own, and the screen would hear nothing.
TEST_F(MultiPlayManagerTest, SelfWhileNotConnectedRecordsNoneSoALaterDisconnectReachesTheScreen) {
  MultiPlayManager::Disconnect(DT::Self);
  EXPECT_EQ(MultiPlayManager::CurrentDisconnectType(), DT::None);
  ConnectToLobby();
  WatchOnce();
  // A disconnect nobody recorded a reason for (the service's client ends it).
  RoomServiceManager::Instance()->Disconnect();
  // The disconnect above bypasses MultiPlayManager::Disconnect, so no reason is recorded and the
  // handler receives None.
  ASSERT_TRUE(Pump([&] { return !received.empty(); }));
  EXPECT_EQ(received, std::vector<DT>{DT::None});
  EXPECT_FALSE(MultiPlayManager::OnDisconnectedOnce);  // one-shot
}

// A connection cut from the server side reaches the one-shot handler as ApplicationPause, although
// no pause took place. The joined-room handler is dropped, while the manager's slots for
// disconnects and pauses stay filled so that a later connection is still watched.
TEST_F(MultiPlayManagerTest, BrokenConnectionGivesApplicationPauseAndClearsAllButDisconnectAndPause) {
  ConnectToLobby();
  WatchOnce();
  bool joinedCalled = false;
  MultiPlayManager::OnJoinedRoom([&] { joinedCalled = true; });
  // The peer knows its users by the decimal text of the user id.
  peer->DropUser(std::to_string(kUserId));
  ASSERT_TRUE(Pump([&] { return !received.empty(); }));
  EXPECT_EQ(received, std::vector<DT>{DT::ApplicationPause});
  EXPECT_FALSE(MultiPlayManager::OnDisconnectedOnce);
  auto* instance = RoomServiceManager::Instance();
  EXPECT_FALSE(instance->JoinedRoom);
  EXPECT_TRUE(instance->Disconnected);
  EXPECT_TRUE(instance->ApplicationPause);
  EXPECT_EQ(MultiPlayManager::CurrentDisconnectType(), DT::None);
  (void)joinedCalled;
}

// With a one-shot handler set, a pause arrives there as None, not as ApplicationPause, which is
// the value a cut connection gives. Screens that branch on the type depend on this pairing.
TEST_F(MultiPlayManagerTest, PauseWithAScreenHandlerDisconnectsAsALostConnection) {
  ConnectToLobby();
  WatchOnce();
  bool lobbyHandler = false;
  MultiPlayManager::OnLeftLobby([&] { lobbyHandler = true; });
  Engine::Player::SetPause(false);  // resuming does nothing
  EXPECT_TRUE(MultiPlayManager::IsConnected());
  Engine::Player::SetPause(true);  // the engine's pause reaches the room-service object
  ASSERT_TRUE(Pump([&] { return !received.empty(); }));
  EXPECT_EQ(received, std::vector<DT>{DT::None});
  EXPECT_TRUE(RoomServiceManager::Instance()->LeftLobby);  // the other handlers stay
}

// Covers the two other outcomes of a pause: a predicate answering false keeps the connection, and
// with neither predicate nor one-shot handler the manager disconnects and resets the screen's
// handlers itself.
TEST_F(MultiPlayManagerTest, PauseWithoutAHandlerResetsTheHandlersAndAPredicateCanKeepTheConnection) {
  ConnectToLobby();
  MultiPlayManager::AskDisconnectionOnApplicationPause = [] { return false; };
  RoomServiceManager::Instance()->OnApplicationPause(true);
  Settle(0.05);
  EXPECT_TRUE(MultiPlayManager::IsConnected());

  MultiPlayManager::AskDisconnectionOnApplicationPause = nullptr;
  MultiPlayManager::OnLeftLobby([] {});
  RoomServiceManager::Instance()->OnApplicationPause(true);
  // Checked before any pumping, while the reason is still recorded and the disconnect has not yet
  // been processed.
  EXPECT_EQ(MultiPlayManager::CurrentDisconnectType(), DT::ApplicationPause);
  ASSERT_TRUE(Pump([] { return Client().State() == Multi::ClientState::Disconnected; }));
  Settle(0.05);
  EXPECT_FALSE(RoomServiceManager::Instance()->LeftLobby);
  EXPECT_TRUE(RoomServiceManager::Instance()->Disconnected);
}

// After Release the calls must neither crash nor leave anything behind for the next object. The
// status check answers false here, so having no members does not count as all members agreeing.
TEST_F(MultiPlayManagerTest, WithoutTheObjectSettersDoNothingAndReadersAnswerDefaults) {
  MultiPlayManager::Release();
  EXPECT_EQ(RoomServiceManager::Instance(), nullptr);
  EXPECT_FALSE(MultiPlayManager::IsCreated());
  bool called = false;
  MultiPlayManager::OnConnectedToMaster([&] { called = true; });
  EXPECT_FALSE(MultiPlayManager::ConnectToRegion(kUserId, ""));
  EXPECT_FALSE(MultiPlayManager::ConnectToRegion(kUserId, "jp"));
  EXPECT_FALSE(MultiPlayManager::IsConnected());
  EXPECT_EQ(MultiPlayManager::RoomTable(), nullptr);
  EXPECT_EQ(MultiPlayManager::GetCurrentRoomTime(), 0);
  EXPECT_FALSE(MultiPlayManager::GetCurrentRoomIsOpen());
  EXPECT_FALSE(MultiPlayManager::IsAllPlayerStatusSame(MultiPlayProtocol::PlayerStatus::Result));
  EXPECT_TRUE(MultiPlayManager::AllPlayers().empty());
  MultiPlayManager::ForceCommitCurrentRoomData("E", 1);  // outside a room: nothing
  MultiPlayManager::ForcePushCurrentRoomData();
  // A new object is needed to see that the handler set while none existed was dropped and not kept
  // for later.
  MultiPlayManager::CreateMultiPlayManager(nullptr);
  EXPECT_FALSE(RoomServiceManager::Instance()->ConnectedToMaster);  // the earlier setter had no effect
  (void)called;
}

// Nothing is pumped between Dispose and the checks, so the object must be gone when the call
// returns. The closing Settle runs further ticks with no object present.
TEST_F(MultiPlayManagerTest, DisposeClosesAtOnce) {
  ConnectToLobby();
  RoomServiceManager::Dispose();
  EXPECT_EQ(RoomServiceManager::Instance(), nullptr);
  EXPECT_FALSE(MultiPlayManager::IsConnected());
  Settle(0.05);
}

// The handler destroys the very object whose event is being dispatched, so the code that runs
// after the handler returns must not touch that object. Settle then gives leftover work a chance
// to run.
TEST_F(MultiPlayManagerTest, AScreenHandlerMayReleaseTheObjectInsideItsOwnDispatch) {
  ConnectToLobby();
  bool released = false;
  MultiPlayManager::OnDisconnectedOnce = [&](DT) {
    MultiPlayManager::Release();
    released = true;
  };
  peer->DropUser(std::to_string(kUserId));
  ASSERT_TRUE(Pump([&] { return released; }));
  Settle(0.05);
  EXPECT_FALSE(MultiPlayManager::IsCreated());
}

// Each member counts, the local player and the others alike, and one without a published status
// reads as Waiting.
TEST_F(MultiPlayManagerTest, AllStatusSameLooksAtEveryMember) {
  ConnectToLobby();
  CreateRoom();
  EXPECT_TRUE(MultiPlayManager::IsAllPlayerStatusSame(MultiPlayProtocol::PlayerStatus::Waiting));  // no status yet
  const int bot = AddBotToRoom("200001");
  ASSERT_TRUE(Pump([] { return MultiPlayManager::PlayerCount() == 2; }));
  // Only the local player reports Result at this point; the bot has published nothing, so the
  // check must fail.
  MultiPlayManager::CreatePlayerCommit().SetStatus(MultiPlayProtocol::PlayerStatus::Result).Push();
  EXPECT_FALSE(MultiPlayManager::IsAllPlayerStatusSame(MultiPlayProtocol::PlayerStatus::Result));
  Multi::PropertyTable result;
  // Writes the bot's status directly under its property key, as a remote member's update would
  // arrive. The final check passes only when 5 reads back as Result.
  result.SetInt("F", 5);
  peer->BotSetProperties(bot, result);
  ASSERT_TRUE(Pump([] { return MultiPlayManager::IsAllPlayerStatusSame(MultiPlayProtocol::PlayerStatus::Result); }));
}

}  // namespace
}  // namespace Lumeva
