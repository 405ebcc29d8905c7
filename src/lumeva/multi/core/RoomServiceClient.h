#pragma once
// The client of the realtime room service: one WebSocket connection (Boost.Beast) to a room
// server, JSON messages both ways. Nothing blocks and nothing runs on another thread: the
// owner calls Service() once a frame, which runs the socket's pending work and dispatches the
// server's events to the listener, and sends the queued messages at most SendRate times a
// second (property changes of one player coalesced into one message per tick).
//
// Every request returns whether it was accepted (false in the wrong connection state, with
// nothing sent); its outcome arrives as a listener event.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "lumeva/multi/core/RoomTypes.h"

namespace Lumeva::Multi {

// Where the room server is: "ws://host:port[/path]" or "wss://host:port[/path]".
struct RoomServerAddress {
  bool secure = false;
  std::string host;
  std::string port;
  std::string path = "/";
  // Parses an address; none for any other scheme, a missing host or port, or a bad port.
  static std::optional<RoomServerAddress> Parse(const std::string& url);
  std::string ToString() const;
  // Secure, or plain to this machine only (127.0.0.1, localhost, [::1]).
  bool IsSafe() const { return secure || host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }
};

// The number of X.509 certificates in a PEM text; 0 when it holds none or any block of it
// does not read as a certificate.
std::size_t CountPemCertificates(const std::string& pem);

// One region of the room service: its name and its server.
struct RoomRegion {
  std::string name;
  RoomServerAddress address;
};

// The authentication values sent with a connect.
struct AuthenticationValues {
  std::string UserId;
  std::vector<std::pair<std::string, std::string>> Parameters;  // in order
};

// The service's callbacks. Every slot has an empty default.
class IRoomCallbacks {
 public:
  virtual ~IRoomCallbacks() = default;
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause cause) {}
  virtual void OnCustomAuthenticationFailed(const std::string& message) {}
  virtual void OnCustomAuthenticationResponse(const std::map<std::string, std::string>& data) {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int16_t code, const std::string& message) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int16_t code, const std::string& message) {}
  virtual void OnJoinRandomFailed(std::int16_t code, const std::string& message) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const PlayerPtr& player) {}
  virtual void OnPlayerLeftRoom(const PlayerPtr& player) {}
  virtual void OnMasterClientSwitched(const PlayerPtr& newMaster) {}
  virtual void OnRoomPropertiesUpdate(const PropertyTable& changed) {}
  virtual void OnPlayerPropertiesUpdate(const PlayerPtr& player, const PropertyTable& changed) {}
  // A remote call relayed by the service (the sender's own calls come back the same way).
  virtual void OnRemoteCall(std::int32_t senderActor, const std::string& method,
                            const std::vector<PropertyValue>& arguments) {}
  virtual void OnFriendListUpdate(const std::vector<std::pair<std::string, bool>>& friends) {}
  virtual void OnLobbyStatisticsUpdate(const std::vector<std::pair<std::string, std::int32_t>>& lobbies) {}
  virtual void OnRegionListReceived(const std::vector<std::string>& regions) {}
  // The answer to a web remote call, as a JSON text: "path", "code" (0 for success),
  // "message" and "data" (the answer's values).
  virtual void OnWebRpcResponse(const std::string& response) {}
  // Chat: the channels of one subscription with a success flag each, and a published message.
  virtual void OnChatSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {}
  virtual void OnChatMessage(const std::string& channel, const std::string& message) {}
};

enum class ClientState { Disconnected, Connecting, Authenticating, ConnectedToMaster, Joining, InRoom, Leaving, Disconnecting };

struct RoomRoomOptions {
  std::int32_t MaxPlayers = 4;
  bool IsVisible = true;
  bool IsOpen = true;
  std::int32_t PlayerTtl = 0;
  std::int32_t EmptyRoomTtl = 0;
  bool CleanupCacheOnLeave = true;
  PropertyTable CustomRoomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

class RoomServiceClient {
 public:
  RoomServiceClient();
  ~RoomServiceClient();
  RoomServiceClient(const RoomServiceClient&) = delete;
  RoomServiceClient& operator=(const RoomServiceClient&) = delete;

  void SetListener(IRoomCallbacks* listener) { m_Listener = listener; }
  // The server every connect goes to (a launch setting of the client).
  void SetServerAddress(RoomServerAddress address) { m_Address = std::move(address); }
  const RoomServerAddress& ServerAddress() const { return m_Address; }
  // The service's regions. With regions a connect names one of them, or (no name) goes to the
  // best one by ping: every region is pinged at once, a region that does not answer within
  // the region ping time-out is left out, and when none answers the connect ends with
  // ExceptionOnConnect. Reconnects go to the region chosen. Without regions every connect
  // goes to the server address.
  void SetRegions(std::vector<RoomRegion> regions) { m_Regions = std::move(regions); }
  const std::vector<RoomRegion>& Regions() const { return m_Regions; }
  void SetRegionPingTimeout(std::chrono::milliseconds timeout) { m_RegionPingTimeout = timeout; }
  // Root certificates (PEM) a wss connection trusts besides the system's; the server's
  // certificate must also be for the host dialled, or the connect ends before anything is sent.
  void SetTrustedCertificates(std::string pem) { m_TrustedCertificates = std::move(pem); }
  const std::string& TrustedCertificates() const { return m_TrustedCertificates; }
  // Whether the server sends this client the lobbies' statistics (OnLobbyStatisticsUpdate).
  void SetLobbyStatistics(bool enabled) { m_LobbyStatistics = enabled; }
  void SetAppVersion(std::string version) { m_AppVersion = std::move(version); }
  // Sends per second (1 to 30); the serialization rate follows it.
  void SetSendRate(int perSecond);
  int SendRate() const { return m_SendRate; }
  // How long a connect or a request may go unanswered before the connection counts as lost.
  void SetTimeout(std::chrono::milliseconds timeout) { m_Timeout = timeout; }
  // The clock Service() reads (seconds, monotonic); the engine's clock by default.
  void SetClock(std::function<double()> clock) { m_Clock = std::move(clock); }

  // Connection.
  bool Connect(const AuthenticationValues& auth, const std::string& region = {});
  // Connects again to the region of the last connect (with new authentication values when
  // given); ReconnectAndRejoin then rejoins the room this client was in last.
  bool Reconnect();
  bool Reconnect(const AuthenticationValues& auth);
  bool ReconnectAndRejoin();
  bool ReconnectAndRejoin(const AuthenticationValues& auth);
  // Asks the server to end the connection; OnDisconnected(DisconnectByClientLogic) follows.
  void Disconnect();
  // Closes at once without waiting for the server; OnDisconnected follows on the next Service().
  void DisconnectWithStateChange();
  bool IsConnected() const;
  bool IsConnectedAndReady() const { return m_State == ClientState::ConnectedToMaster || m_State == ClientState::InRoom; }
  ClientState State() const { return m_State; }
  std::string CurrentRegion() const { return m_Region; }
  // The last measured round trip in milliseconds (0 before the first).
  int RoundTripTime() const { return m_RoundTrip; }
  // Sends a ping now; the round trip is measured from its answer.
  bool Ping();

  // Lobbies and rooms.
  bool JoinLobby(const TypedLobby& lobby);
  bool LeaveLobby();
  const TypedLobby& CurrentLobby() const { return m_Lobby; }
  bool CreateRoom(const std::string& name, const RoomRoomOptions& options, const std::vector<std::string>& expectedUsers = {});
  bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers = {});
  bool JoinRandomRoom(const std::string& sqlLobbyFilter);
  bool RejoinRoom(const std::string& name);
  bool LeaveRoom(bool becomeInactive);
  bool GetCustomRoomList(const TypedLobby& lobby, const std::string& sqlLobbyFilter);
  bool FindFriends(const std::vector<std::string>& userIds);
  const std::map<std::string, RoomInfo>& RoomList() const { return m_RoomList; }

  // The current room (none outside a room) and this client's player (none outside a room).
  const Room* CurrentRoom() const { return m_Room.get(); }
  Room* MutableCurrentRoom() { return m_Room.get(); }
  PlayerPtr LocalPlayer() const;
  bool IsMasterClient() const;

  // Properties: sets the keys on the player (merged into its properties at once and sent on
  // the next send tick, coalesced with other changes of the same player).
  bool SetPlayerProperties(std::int32_t actorNumber, const PropertyTable& changes);
  // The fast path of a value published very often: one integer key of the local player.
  bool SetLocalPlayerInt(std::string_view key, std::int32_t value);
  bool SetRoomProperties(const PropertyTable& changes);
  bool SetRoomOpen(bool isOpen);
  // A hidden room leaves the lobby's room lists and random joins; joins by name still find it.
  bool SetRoomVisible(bool isVisible);
  bool SetMasterClient(std::int32_t actorNumber);
  bool CloseConnection(std::int32_t actorNumber);
  // A remote call relayed to every member, the sender included.
  bool SendRemoteCall(const std::string& method, const std::vector<PropertyValue>& arguments);

  // A web remote call: the service hands the path and the parameters to the game's web
  // service and its answer comes back with OnWebRpcResponse. Refused outside a connection and
  // for a path that is not plain (letters, digits, '_', '-', '.' and inner '/', at most
  // MaxNameBytes). A call still unanswered when the connection ends ends with it.
  bool WebRpc(const std::string& uriPath, const PropertyTable& parameters);
  static bool IsPlainWebRpcPath(const std::string& uriPath);

  // Chat channels of the same server.
  bool ChatSubscribe(const std::vector<std::string>& channels, int historyLength = -1);
  bool ChatUnsubscribe(const std::vector<std::string>& channels);
  bool ChatPublish(const std::string& channel, const std::string& message);
  // The messages a channel holds (history and those received since), oldest first.
  const std::vector<std::string>* ChatMessages(const std::string& channel) const;

  // Runs the socket's pending work, dispatches the events, sends what is due. Main thread.
  void Service();
  // Messages sent and received since the connect (for tests and the benchmark).
  std::uint64_t SentMessages() const { return m_SentMessages; }
  std::uint64_t ReceivedMessages() const { return m_ReceivedMessages; }

 private:
  struct Transport;
  friend struct Transport;
  // One message waiting for the send tick: a text, or (text empty) the coalesced property
  // changes of one player. Slots are reused, so a tick's changes allocate nothing once warm.
  struct OutItem {
    std::int32_t actor = 0;
    PropertyTable table;
    std::string text;
  };
  // A region being pinged before the connect (best region).
  struct RegionProbe {
    std::string name;
    RoomServerAddress address;
    std::unique_ptr<Transport> transport;
    double sentAt = -1.0;
    double roundTrip = -1.0;
    bool done = false;
  };
  void OpenConnection(const RoomServerAddress& address);
  void ServiceProbes();
  void HandleMessage(const std::string& text);
  void QueueSend(std::string text);
  bool Send(const nlohmann::ordered_json& message);
  OutItem& NextOutItem();
  void Flush(bool force);
  void EndConnection(DisconnectCause cause);
  double Now() const;

  IRoomCallbacks* m_Listener = nullptr;
  std::unique_ptr<Transport> m_Transport;
  RoomServerAddress m_Address;
  std::string m_AppVersion;
  AuthenticationValues m_Auth;
  ClientState m_State = ClientState::Disconnected;
  std::string m_Region;
  TypedLobby m_Lobby;
  std::string m_LastRoomName;
  std::unique_ptr<Room> m_Room;
  std::int32_t m_LocalActor = 0;
  // The local player outside a room: the properties it set there (in the lobby) go with it
  // into the next room it enters, as the service's local player does; in a room it follows the
  // room's own local player. Fresh on every connection.
  PlayerPtr m_OutsidePlayer;
  std::map<std::string, RoomInfo> m_RoomList;
  std::map<std::string, std::vector<std::string>> m_ChatChannels;
  std::vector<OutItem> m_Outbox;
  std::size_t m_OutCount = 0;
  std::unique_ptr<Transport> m_DeadTransport;
  std::vector<RoomRegion> m_Regions;
  std::vector<RegionProbe> m_Probes;
  double m_ProbeSince = -1.0;
  std::chrono::milliseconds m_RegionPingTimeout{3000};
  bool m_LobbyStatistics = false;
  std::string m_TrustedCertificates;
  bool m_RejoinAfterConnect = false;
  // A lobby join or a chat subscription waiting for its answer (since when; -1: none).
  double m_AnswerSince = -1.0;
  std::optional<DisconnectCause> m_PendingDisconnect;
  std::function<double()> m_Clock;
  std::chrono::milliseconds m_Timeout{10000};
  double m_LastSend = -1.0;
  double m_AwaitSince = -1.0;
  double m_PingSent = -1.0;
  int m_SendRate = 3;
  int m_PendingWebRpc = 0;
  int m_RoundTrip = 0;
  std::uint64_t m_SentMessages = 0;
  std::uint64_t m_ReceivedMessages = 0;
};

}  // namespace Lumeva::Multi
