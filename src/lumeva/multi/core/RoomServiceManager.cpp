/*
 * Owns the one RoomServiceManager, passes requests to m_Client and turns the client's callbacks
 * into calls on the handler slots. The settings and the last lobby are file statics, so they can
 * be set before an object exists and they outlive Dispose. CreateScene builds the object with its
 * pause relay and installs the frame hook, and from then on Service drives m_Client. A handler may
 * call Dispose while Service is still on the stack, so in that case the object is parked and freed
 * by a later Service call.
 */
#include "lumeva/multi/core/RoomServiceManager.h"

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace Lumeva {

namespace {

// Hands the engine's application pause and resume to the live object.
class RoomServicePauseRelay final : public Engine::Behaviour {
 public:
  void OnApplicationPause(bool pausing) override {
    // The instance is looked up on each call instead of being stored, so a relay that still runs
    // after Dispose finds null and does nothing.
    if (auto* instance = RoomServiceManager::Instance()) instance->OnApplicationPause(pausing);
  }
};

// Sole owner of the live object. Instance lends out the raw pointer, which must not be kept across
// Dispose.
std::unique_ptr<RoomServiceManager> s_roomServiceInstance;
// Get is tested before each use, and an empty result makes CreateScene build a new relay.
Engine::Ref<Engine::SceneObject> s_roomServiceRelay;
// A disposed object waits here until no dispatch of its own runs any more.
std::unique_ptr<RoomServiceManager> s_roomServiceGrave;
// A depth and not a flag: if a handler calls Service again the count goes to 2, and a parked
// object has to wait until it is back at 0.
int s_roomServiceDispatching = 0;
// Written when a join is requested, before the client answers, and left in place by Dispose.
Multi::TypedLobby s_roomServiceLobby;
Multi::RoomServerAddress s_roomServiceAddress;
std::string s_roomServiceAppVersion;
std::vector<Multi::RoomRegion> s_roomServiceRegions;
bool s_roomServiceLobbyStatistics = false;
std::string s_roomServiceTrustedCertificates;
// Stays true across Dispose, because the hook itself stays installed. Adding it again for the next
// object would dispatch twice per frame.
bool s_roomServiceHooked = false;

// Puts these statics back to their starting values. The instance is freed directly and not through
// Dispose, so here the destructor is what detaches the listener.
System::StaticReset s_roomServiceManagerReset([] {
  s_roomServiceInstance.reset();
  s_roomServiceGrave.reset();
  s_roomServiceLobby = {};
  s_roomServiceAddress = {};
  s_roomServiceAppVersion.clear();
  s_roomServiceRegions.clear();
  s_roomServiceLobbyStatistics = false;
  s_roomServiceTrustedCertificates.clear();
  s_roomServiceHooked = false;  // the engine's reset drops its frame hooks too
  s_roomServiceRelay = nullptr;
});

}  // namespace

RoomServiceManager* RoomServiceManager::Instance() { return s_roomServiceInstance.get(); }
const Multi::TypedLobby& RoomServiceManager::Lobby() { return s_roomServiceLobby; }

// Settings chosen before the object existed reach the client here, so the setters may be called
// before CreateScene.
RoomServiceManager::RoomServiceManager() {
  m_Client.SetListener(this);
  ApplySettings();
}

// Pushes all five settings even when one changed. The statics are the source, so a value set
// straight on m_Client lasts until the next setter runs and is then overwritten.
void RoomServiceManager::ApplySettings() {
  m_Client.SetServerAddress(s_roomServiceAddress);
  m_Client.SetAppVersion(s_roomServiceAppVersion);
  m_Client.SetRegions(s_roomServiceRegions);
  m_Client.SetLobbyStatistics(s_roomServiceLobbyStatistics);
  m_Client.SetTrustedCertificates(s_roomServiceTrustedCertificates);
}

// m_Client is destroyed after this body has run. Detaching first keeps a callback raised during
// its teardown from reaching an object that is already half gone.
RoomServiceManager::~RoomServiceManager() { m_Client.SetListener(nullptr); }

// With an object already alive, nothing is rebuilt and its handlers stay; just onCompleted runs.
// That call is made before CreateScene returns, so the caller must be ready for it at once.
void RoomServiceManager::CreateScene(System::Action<> onCompleted) {
  if (!s_roomServiceInstance) {
    s_roomServiceInstance = std::make_unique<RoomServiceManager>();
    s_roomServiceInstance->CallbackInitialize();
    if (!s_roomServiceRelay.Get()) {
      auto* object = Engine::SceneObject::Create("RoomServiceManager");
      Engine::Object::DontDestroyOnLoad(object);
      object->AddComponent<RoomServicePauseRelay>();
      s_roomServiceRelay = object;
    }
    if (!s_roomServiceHooked) {
      s_roomServiceHooked = true;
      // The hook captures no object and goes through the static Service, so it stays valid when
      // the instance is disposed and another is made.
      Engine::Player::AddFrameStartHook([] { RoomServiceManager::Service(); });
    }
  }
  onCompleted.Call();
}

// Does nothing without a live object, so a second call is harmless. The order of the steps below
// matters.
void RoomServiceManager::Dispose() {
  if (!s_roomServiceInstance) return;
  // Ownership leaves the static first. From here on Instance returns null, and a nested Dispose
  // returns at once instead of tearing the same object down twice.
  auto instance = std::move(s_roomServiceInstance);
  if (auto* relay = s_roomServiceRelay.Get()) Engine::Object::Destroy(relay);
  s_roomServiceRelay = nullptr;
  // Slots are emptied and the listener detached before the disconnect, so closing the connection
  // raises no Disconnected event into code that is itself shutting down.
  instance->CallbackInitialize();
  instance->m_Client.SetListener(nullptr);
  instance->m_Client.DisconnectWithStateChange();
  // A count above zero means a Service call further up the stack is still inside this object's
  // client. For example, a handler in one frame calls Dispose, the object is parked, and the next
  // frame's Service finds the count at 0 and frees it. With a count of 0 the local pointer frees
  // the object on return.
  if (s_roomServiceDispatching > 0)
    s_roomServiceGrave = std::move(instance);
}

// This setter and the three like it work with or without a live object: the static keeps the value
// for the next constructor, and an existing object receives it now.
void RoomServiceManager::SetDefaultServer(Multi::RoomServerAddress address, std::string appVersion) {
  s_roomServiceAddress = std::move(address);
  s_roomServiceAppVersion = std::move(appVersion);
  if (s_roomServiceInstance) s_roomServiceInstance->ApplySettings();
}

void RoomServiceManager::SetTrustedCertificates(std::string pem) {
  s_roomServiceTrustedCertificates = std::move(pem);
  if (s_roomServiceInstance) s_roomServiceInstance->ApplySettings();
}

void RoomServiceManager::SetRegions(std::vector<Multi::RoomRegion> regions) {
  s_roomServiceRegions = std::move(regions);
  if (s_roomServiceInstance) s_roomServiceInstance->ApplySettings();
}

void RoomServiceManager::SetLobbyStatistics(bool enabled) {
  s_roomServiceLobbyStatistics = enabled;
  if (s_roomServiceInstance) s_roomServiceInstance->ApplySettings();
}

const Multi::RoomServerAddress& RoomServiceManager::DefaultServer() { return s_roomServiceAddress; }

void RoomServiceManager::ReloadServerSettings(const std::string&) {
  // One settings set: the launch settings' server, regions, version and statistics switch.
  ApplySettings();
  m_Client.Service();
}

void RoomServiceManager::Service() {
  // Comes before the instance check because after Dispose there may be a parked object and no live
  // one. At depth 0 no outer call can still be using it.
  if (s_roomServiceDispatching == 0) s_roomServiceGrave.reset();
  if (!s_roomServiceInstance) return;
  // The raw pointer is taken up front since a handler may empty s_roomServiceInstance during the
  // call. The raised count makes Dispose park the object, so the pointer stays valid until the
  // client returns.
  RoomServiceManager* live = s_roomServiceInstance.get();
  ++s_roomServiceDispatching;
  live->m_Client.Service();
  --s_roomServiceDispatching;
}

// An empty receiver unregisters the method, and a second receiver for the same name replaces the
// first.
void RoomServiceManager::SetRemoteCallReceiver(const std::string& method, RemoteCall receiver) {
  if (receiver)
    m_RemoteCalls[method] = std::move(receiver);
  else
    m_RemoteCalls.erase(method);
}

// Remote call receivers are kept in m_RemoteCalls and are not touched here. A slot added to the
// class needs its line here too, or its handler would survive a clear.
void RoomServiceManager::CallbackInitialize() {
  ConnectedToMaster = nullptr;
  Connected = nullptr;
  JoinedLobby = nullptr;
  LeftLobby = nullptr;
  CreatedRoom = nullptr;
  JoinedRoom = nullptr;
  LeftRoom = nullptr;
  PlayerEnteredRoom = nullptr;
  PlayerLeftRoom = nullptr;
  CustomAuthenticationFailed = nullptr;
  MasterClientSwitched = nullptr;
  RoomPropertiesUpdate = nullptr;
  WebRpcResponse = nullptr;
  RegionListReceived = nullptr;
  Disconnected = nullptr;
  CreateRoomFailed = nullptr;
  JoinRoomFailed = nullptr;
  JoinRandomFailed = nullptr;
  RoomListUpdate = nullptr;
  PlayerPropertiesUpdate = nullptr;
  FriendListUpdate = nullptr;
  LobbyStatisticsUpdate = nullptr;
  CustomAuthenticationResponse = nullptr;
  ApplicationPause = nullptr;
}

int RoomServiceManager::SendRate() const { return m_Client.SendRate(); }
void RoomServiceManager::SendRate(int perSecond) { m_Client.SetSendRate(perSecond); }

// The user id goes in twice, as UserId and as the "user_id" parameter beside the token. The values
// are built anew for each connect, so this class keeps no copy of the token.
Multi::AuthenticationValues RoomServiceManager::Auth(const std::string& userId, const std::string& authToken) const {
  Multi::AuthenticationValues auth;
  auth.UserId = userId;
  auth.Parameters = {{"user_id", userId}, {"token", authToken}};
  return auth;
}

bool RoomServiceManager::Connect(const std::string& userId, const std::string& authToken) {
  return m_Client.Connect(Auth(userId, authToken));
}
bool RoomServiceManager::ConnectToRegion(const std::string& region, const std::string& userId, const std::string& authToken) {
  return m_Client.Connect(Auth(userId, authToken), region);
}
// Makes the same client call as Connect, with no region named.
bool RoomServiceManager::ConnectToBestCloudServer(const std::string& userId, const std::string& authToken) {
  return m_Client.Connect(Auth(userId, authToken));
}
bool RoomServiceManager::Reconnect(const std::string& userId, const std::string& authToken) {
  return m_Client.Reconnect(Auth(userId, authToken));
}
bool RoomServiceManager::ReconnectAndRejoin(const std::string& userId, const std::string& authToken) {
  return m_Client.ReconnectAndRejoin(Auth(userId, authToken));
}
void RoomServiceManager::Disconnect() { m_Client.Disconnect(); }
void RoomServiceManager::DisconnectWithStateChange() { m_Client.DisconnectWithStateChange(); }
bool RoomServiceManager::JoinLobby(const Multi::TypedLobby& typedLobby) {
  // Stored before the request, so Lobby already answers with the new lobby when a JoinedLobby
  // handler runs.
  s_roomServiceLobby = typedLobby;
  return m_Client.JoinLobby(typedLobby);
}
bool RoomServiceManager::LeaveLobby() { return m_Client.LeaveLobby(); }

bool RoomServiceManager::CreateRoom(const std::string& roomName, std::int32_t maxPlayers, bool isVisble, bool isOpen,
                                    const Properties& roomProperties, const std::vector<std::string>& lobbyProperties) {
  Multi::RoomRoomOptions options;
  options.MaxPlayers = maxPlayers;
  options.IsVisible = isVisble;
  options.IsOpen = isOpen;
  options.PlayerTtl = 0;
  options.EmptyRoomTtl = 0;
  options.CleanupCacheOnLeave = true;
  options.CustomRoomProperties = roomProperties;
  // Lists which keys of roomProperties the lobby's room list shows and filters on. A key left out
  // is visible inside the room and missing from the list.
  options.CustomRoomPropertiesForLobby = lobbyProperties;
  return m_Client.CreateRoom(roomName, options);
}
bool RoomServiceManager::JoinRoom(const std::string& roomName, const std::vector<std::string>& expectedUsers) {
  return m_Client.JoinRoom(roomName, expectedUsers);
}
bool RoomServiceManager::JoinRandomRoom(const std::string& sql) { return m_Client.JoinRandomRoom(sql); }
bool RoomServiceManager::ReJoinRoom(const std::string& roomName) { return m_Client.RejoinRoom(roomName); }
bool RoomServiceManager::LeaveRoom(bool becomeInactive) { return m_Client.LeaveRoom(becomeInactive); }
// Answers false when the client has no local player yet.
bool RoomServiceManager::SetPlayerProperties(const Properties& customProperties) {
  const auto local = m_Client.LocalPlayer();
  return local && m_Client.SetPlayerProperties(local->ActorNumber, customProperties);
}
// A null player answers false and sends nothing; the check stands before the dereference.
// SetMasterClient and CloseConnection work the same way.
bool RoomServiceManager::SetPlayerProperties(const Player& player, const Properties& customProperties) {
  return player && m_Client.SetPlayerProperties(player->ActorNumber, customProperties);
}
bool RoomServiceManager::ClearPlayerProperties() {
  const auto local = m_Client.LocalPlayer();
  if (!local) return false;
  Properties cleared;
  // Setting properties merges by key, so an empty table would change nothing. Each existing key is
  // sent with an empty value instead: {"F": 3, "LB": 100} goes out as both keys with empty values.
  for (const auto& [key, value] : local->CustomProperties.Entries()) cleared.Set(key, Multi::PropertyValue{});
  return m_Client.SetPlayerProperties(local->ActorNumber, cleared);
}
bool RoomServiceManager::SetMasterClient(const Player& masterClientPlayer) {
  return masterClientPlayer && m_Client.SetMasterClient(masterClientPlayer->ActorNumber);
}
bool RoomServiceManager::CloseConnection(const Player& kickPlayer) {
  return kickPlayer && m_Client.CloseConnection(kickPlayer->ActorNumber);
}
bool RoomServiceManager::FindFriends(const std::vector<std::string>& friendsToFind) { return m_Client.FindFriends(friendsToFind); }
bool RoomServiceManager::WebRpc(const std::string& uriPath, const Multi::PropertyTable& parameters) {
  return m_Client.WebRpc(uriPath, parameters);
}
bool RoomServiceManager::GetCustomRoomList(const Multi::TypedLobby& typedLobby, const std::string& sqlLobbyFilter) {
  return m_Client.GetCustomRoomList(typedLobby, sqlLobbyFilter);
}
int RoomServiceManager::GetPing() const { return m_Client.RoundTripTime(); }
std::string RoomServiceManager::CurrentServer() const { return m_Client.CurrentRegion(); }
bool RoomServiceManager::IsConnected() const { return m_Client.IsConnected(); }

void RoomServiceManager::OnApplicationPause(bool pausing) { ApplicationPause.Call(pausing); }

// --- the service's callbacks, raised as events ------------------------------------------------

void RoomServiceManager::OnConnected() { Connected.Call(); }
void RoomServiceManager::OnConnectedToMaster() { ConnectedToMaster.Call(); }
void RoomServiceManager::OnDisconnected(Multi::DisconnectCause cause) { Disconnected.Call(cause); }
void RoomServiceManager::OnCustomAuthenticationFailed(const std::string& message) { CustomAuthenticationFailed.Call(message); }
void RoomServiceManager::OnCustomAuthenticationResponse(const std::map<std::string, std::string>& data) {
  CustomAuthenticationResponse.Call(data);
}
void RoomServiceManager::OnJoinedLobby() { JoinedLobby.Call(); }
void RoomServiceManager::OnLeftLobby() { LeftLobby.Call(); }
void RoomServiceManager::OnRoomListUpdate(const std::vector<Multi::RoomInfo>& rooms) {
  // The table is rebuilt from the client's merged list before the event.
  m_RoomTable = m_Client.RoomList();
  // The handler gets the rooms just delivered, while m_RoomTable already holds the merged list.
  // The table is updated even when the slot is empty.
  RoomListUpdate.Call(rooms);
}
void RoomServiceManager::OnCreatedRoom() { CreatedRoom.Call(); }
void RoomServiceManager::OnCreateRoomFailed(std::int16_t code, const std::string& message) { CreateRoomFailed.Call(code, message); }
void RoomServiceManager::OnJoinedRoom() { JoinedRoom.Call(); }
void RoomServiceManager::OnJoinRoomFailed(std::int16_t code, const std::string& message) { JoinRoomFailed.Call(code, message); }
void RoomServiceManager::OnJoinRandomFailed(std::int16_t code, const std::string& message) { JoinRandomFailed.Call(code, message); }
void RoomServiceManager::OnLeftRoom() { LeftRoom.Call(); }
void RoomServiceManager::OnPlayerEnteredRoom(const Player& player) { PlayerEnteredRoom.Call(player); }
void RoomServiceManager::OnPlayerLeftRoom(const Player& player) { PlayerLeftRoom.Call(player); }
void RoomServiceManager::OnMasterClientSwitched(const Player& newMaster) { MasterClientSwitched.Call(newMaster); }
void RoomServiceManager::OnRoomPropertiesUpdate(const Properties& changed) { RoomPropertiesUpdate.Call(changed); }
void RoomServiceManager::OnPlayerPropertiesUpdate(const Player& player, const Properties& changed) {
  PlayerPropertiesUpdate.Call(player, changed);
}
void RoomServiceManager::OnRemoteCall(std::int32_t senderActor, const std::string& method,
                                      const std::vector<Multi::PropertyValue>& arguments) {
  // find is used and not operator[], which would add an empty entry for each unknown method name
  // another player sends.
  const auto it = m_RemoteCalls.find(method);
  if (it == m_RemoteCalls.end()) return;  // no receiver: dropped
  // A copy is called because SetRemoteCallReceiver could overwrite or erase the map entry while
  // its receiver is still running.
  auto receiver = it->second;             // the receiver may replace itself
  receiver.Call(senderActor, arguments);
}
void RoomServiceManager::OnFriendListUpdate(const std::vector<std::pair<std::string, bool>>& friends) { FriendListUpdate.Call(friends); }
void RoomServiceManager::OnLobbyStatisticsUpdate(const std::vector<std::pair<std::string, std::int32_t>>& lobbies) {
  LobbyStatisticsUpdate.Call(lobbies);
}
void RoomServiceManager::OnRegionListReceived(const std::vector<std::string>& regions) { RegionListReceived.Call(regions); }
void RoomServiceManager::OnWebRpcResponse(const std::string& response) { WebRpcResponse.Call(response); }

}  // namespace Lumeva
