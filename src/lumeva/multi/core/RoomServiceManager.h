#pragma once
// RoomServiceManager: the one object between the client and the realtime room service. It
// forwards the client's requests to the service's client (RoomServiceClient) and raises every
// callback of the service as one event with a single replaceable handler (an empty slot drops
// the event). It lives from CreateScene until Dispose or Release and survives scene changes;
// the multiplayer manager is its only user. The service is dispatched once a frame from the
// engine's frame start (and by Service() in tests).
//
// Two departures, on purpose. The object is not the root of a micro scene of its own loaded
// through the scene controller: it has nothing to show and no template, so CreateScene makes
// it at once with a scene object that survives scene loads (its pause relay), and Dispose
// destroys both; one instance at a time, created on demand and gone after Dispose, as the
// scene would give, but without a load of some frames under an input lock that nothing needs,
// and without a scene type on the controller's stack that every scene change would have to
// step over. And there is no LoadLevel: scene changes of a room go through the scene
// controller on every client after the master's "_MoveScene" call, so the service never
// loads a scene itself.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lumeva/multi/core/RoomServiceClient.h"
#include "lumeva/multi/core/RoomTypes.h"
#include "system/Delegate.h"

namespace Lumeva {

class RoomServiceManager final : public Multi::IRoomCallbacks {
 public:
  using Player = Multi::PlayerPtr;
  using Properties = Multi::PropertyTable;

  // The one live object (none before CreateScene and after Dispose).
  static RoomServiceManager* Instance();
  // The lobby joined last: rooms are created in it and random joins search it.
  static const Multi::TypedLobby& Lobby();

  // Creates the object when there is none (at once when there is one), then onCompleted.
  static void CreateScene(System::Action<> onCompleted);
  // Clears the handlers, closes the connection at once and destroys the object.
  static void Dispose();
  static void Release() { Dispose(); }

  // The room service's settings: the server address and the application version. The client
  // installs the launch settings' address at boot (SetDefaultServer); tests point it at the
  // loopback server.
  static void SetDefaultServer(Multi::RoomServerAddress address, std::string appVersion);
  static const Multi::RoomServerAddress& DefaultServer();
  // The service's regions (none: the one default server) and whether this client asks for
  // the lobbies' statistics.
  static void SetRegions(std::vector<Multi::RoomRegion> regions);
  static void SetLobbyStatistics(bool enabled);
  // Root certificates (PEM) the service's wss servers may chain to besides the system's.
  static void SetTrustedCertificates(std::string pem);
  void ReloadServerSettings(const std::string& name);

  // The handler slots, in the service's order; each holds at most one handler.
  System::Action<> ConnectedToMaster;
  System::Action<> Connected;
  System::Action<> JoinedLobby;
  System::Action<> LeftLobby;
  System::Action<> CreatedRoom;
  System::Action<> JoinedRoom;
  System::Action<> LeftRoom;
  System::Action<const Player&> PlayerEnteredRoom;
  System::Action<const Player&> PlayerLeftRoom;
  System::Action<const std::string&> CustomAuthenticationFailed;
  System::Action<const Player&> MasterClientSwitched;
  System::Action<const Properties&> RoomPropertiesUpdate;
  System::Action<const std::string&> WebRpcResponse;
  System::Action<const std::vector<std::string>&> RegionListReceived;
  System::Action<Multi::DisconnectCause> Disconnected;
  System::Action<std::int16_t, const std::string&> CreateRoomFailed;
  System::Action<std::int16_t, const std::string&> JoinRoomFailed;
  System::Action<std::int16_t, const std::string&> JoinRandomFailed;
  System::Action<const std::vector<Multi::RoomInfo>&> RoomListUpdate;
  System::Action<const Player&, const Properties&> PlayerPropertiesUpdate;
  System::Action<const std::vector<std::pair<std::string, bool>>&> FriendListUpdate;
  System::Action<const std::vector<std::pair<std::string, std::int32_t>>&> LobbyStatisticsUpdate;
  System::Action<const std::map<std::string, std::string>&> CustomAuthenticationResponse;
  System::Action<bool> ApplicationPause;

  // Remote calls by method name (the panels that take them register here; a call without a
  // receiver is dropped). The receiver gets the sender's actor number and the arguments.
  using RemoteCall = System::Action<std::int32_t, const std::vector<Multi::PropertyValue>&>;
  void SetRemoteCallReceiver(const std::string& method, RemoteCall receiver);

  // Clears all 24 handler slots (RoomTable stays).
  void CallbackInitialize();
  const std::map<std::string, Multi::RoomInfo>& RoomTable() const { return m_RoomTable; }

  // Requests (each answers whether the service took it).
  int SendRate() const;
  void SendRate(int perSecond);
  bool Connect(const std::string& userId, const std::string& authToken);
  bool ConnectToRegion(const std::string& region, const std::string& userId, const std::string& authToken);
  bool ConnectToBestCloudServer(const std::string& userId, const std::string& authToken);
  bool Reconnect(const std::string& userId, const std::string& authToken);
  bool ReconnectAndRejoin(const std::string& userId, const std::string& authToken);
  void Disconnect();
  void DisconnectWithStateChange();
  bool JoinLobby(const Multi::TypedLobby& typedLobby);
  bool LeaveLobby();
  bool CreateRoom(const std::string& roomName, std::int32_t maxPlayers, bool isVisble, bool isOpen,
                  const Properties& roomProperties, const std::vector<std::string>& lobbyProperties);
  bool JoinRoom(const std::string& roomName, const std::vector<std::string>& expectedUsers);
  bool JoinRandomRoom(const std::string& sql);
  bool ReJoinRoom(const std::string& roomName);
  bool LeaveRoom(bool becomeInactive);
  bool SetPlayerProperties(const Properties& customProperties);
  bool SetPlayerProperties(const Player& player, const Properties& customProperties);
  bool ClearPlayerProperties();
  bool SetMasterClient(const Player& masterClientPlayer);
  bool CloseConnection(const Player& kickPlayer);
  bool FindFriends(const std::vector<std::string>& friendsToFind);
  // A web remote call; its answer raises WebRpcResponse.
  bool WebRpc(const std::string& uriPath, const Multi::PropertyTable& parameters);
  bool GetCustomRoomList(const Multi::TypedLobby& typedLobby, const std::string& sqlLobbyFilter);
  int GetPing() const;
  std::string CurrentServer() const;
  Multi::RoomServiceClient& NetworkingClient() { return m_Client; }
  const Multi::RoomServiceClient& NetworkingClient() const { return m_Client; }
  bool IsConnected() const;

  // The engine's application pause and resume (raised as ApplicationPause).
  void OnApplicationPause(bool pausing);
  // The per-frame dispatch (the frame-start hook calls it on the live object).
  static void Service();

  // Multi::IRoomCallbacks
  void OnConnected() override;
  void OnConnectedToMaster() override;
  void OnDisconnected(Multi::DisconnectCause cause) override;
  void OnCustomAuthenticationFailed(const std::string& message) override;
  void OnCustomAuthenticationResponse(const std::map<std::string, std::string>& data) override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<Multi::RoomInfo>& rooms) override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(std::int16_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int16_t code, const std::string& message) override;
  void OnJoinRandomFailed(std::int16_t code, const std::string& message) override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const Player& player) override;
  void OnPlayerLeftRoom(const Player& player) override;
  void OnMasterClientSwitched(const Player& newMaster) override;
  void OnRoomPropertiesUpdate(const Properties& changed) override;
  void OnPlayerPropertiesUpdate(const Player& player, const Properties& changed) override;
  void OnRemoteCall(std::int32_t senderActor, const std::string& method,
                    const std::vector<Multi::PropertyValue>& arguments) override;
  void OnFriendListUpdate(const std::vector<std::pair<std::string, bool>>& friends) override;
  void OnLobbyStatisticsUpdate(const std::vector<std::pair<std::string, std::int32_t>>& lobbies) override;
  void OnRegionListReceived(const std::vector<std::string>& regions) override;
  void OnWebRpcResponse(const std::string& response) override;

  RoomServiceManager();
  ~RoomServiceManager() override;

 private:
  Multi::AuthenticationValues Auth(const std::string& userId, const std::string& authToken) const;
  void ApplySettings();

  Multi::RoomServiceClient m_Client;
  std::map<std::string, Multi::RoomInfo> m_RoomTable;
  std::map<std::string, RemoteCall> m_RemoteCalls;
};

}  // namespace Lumeva
