#pragma once
// A loopback room server: the realtime room service's side of the room protocol on
// 127.0.0.1 over WebSocket (Boost.Beast), with JSON messages (lumeva/multi/core/RoomWire.h).
// It authenticates with the custom token, keeps lobbies of rooms with their lobby-visible
// properties and answers the SQL-like filter, creates rooms, joins by name, joins at random
// filling rooms first, rejoins, leaves (staying inactive on request), merges and echoes room
// and player properties, keeps the master client as the lowest active actor and announces its
// switch, relays remote calls in order to every member (the sender included), kicks, sends
// room lists, keeps chat channels with their history, and answers web remote calls through a
// scripted web service. Scriptable bot players take part
// in rooms without a socket; faults: dropped connections, refused authentication, delayed
// answers (on the peer's clock) and full rooms.
//
// With a certificate it speaks TLS in front of the same server (wss).
//
// Bounded: at most `maxConnections` sockets, `maxRooms` rooms, messages of RoomLimits; it stops
// when destroyed, and on its own after its life time.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumeva/multi/core/RoomTypes.h"

namespace Testing {

// The game's web service's answer to a web remote call.
struct RoomPeerWebRpcAnswer {
  std::int32_t code = 0;
  std::string message;
  Lumeva::Multi::PropertyTable data;
};
// The web service behind the server's web remote calls (on the server's thread): the caller's
// user id, the path and the parameters.
using RoomPeerWebRpc =
    std::function<RoomPeerWebRpcAnswer(const std::string& userId, const std::string& path, const Lumeva::Multi::PropertyTable& parameters)>;

struct RoomPeerOptions {
  int port = 0;  // 0: a free port
  std::optional<std::chrono::seconds> lifeTime = std::chrono::seconds(60);
  // The authentication salt: a connect must carry the token SHA-1(salt + user id). Empty: any
  // non-empty token is taken.
  std::string authSalt;
  // The clock delayed answers wait on (seconds); the steady clock when none. Called on the
  // server's thread: it must be safe to read from there.
  std::function<double()> clock;
  std::size_t maxConnections = 32;
  std::size_t maxRooms = 64;
  // With a certificate and key (PEM) the server speaks TLS (wss) on a port of its own in front
  // of the plain one; Url() then names `tlsHost`, the host the certificate should be for.
  std::string tlsCertificatePem;
  std::string tlsPrivateKeyPem;
  std::string tlsHost = "localhost";
  // None: every web remote call answers ExternalHttpCallFailed.
  RoomPeerWebRpc webRpc;
};

enum class RoomFault {
  None,
  RefuseAuthentication,  // every connect is refused by the authentication service
  Delay,                 // every answer waits `delay` on the peer's clock
  FullRoom,              // every join by name or at random answers GameFull
};

// What a room looks like on the server.
struct RoomPeerPlayer {
  std::int32_t actor = 0;
  std::string userId;
  bool inactive = false;
  bool bot = false;
  Lumeva::Multi::PropertyTable properties;
};
struct RoomPeerRoom {
  std::string name;
  std::string lobby;
  bool open = true;
  bool visible = true;
  std::int32_t maxPlayers = 4;
  std::int32_t master = 0;
  Lumeva::Multi::PropertyTable properties;
  std::vector<std::string> lobbyKeys;
  std::vector<RoomPeerPlayer> players;
};

// A bot's view of one event it received: "ev" and the message's JSON text.
struct RoomBotEvent {
  std::string ev;
  std::string json;
};

class RoomPeer;

// What a bot can do from its script (on the server's thread).
class RoomBotActions {
 public:
  virtual ~RoomBotActions() = default;
  virtual std::int32_t Actor() const = 0;
  virtual const std::string& UserId() const = 0;
  virtual void SetProperties(const Lumeva::Multi::PropertyTable& changes) = 0;
  virtual void SetRoomProperties(const Lumeva::Multi::PropertyTable& changes) = 0;
  virtual void RemoteCall(const std::string& method, const std::vector<Lumeva::Multi::PropertyValue>& args) = 0;
  virtual void Leave(bool inactive) = 0;
  // The room the bot is in (none outside a room).
  virtual const RoomPeerRoom* Room() const = 0;
};
// Runs on the server's thread for every event the bot receives.
using RoomBotScript = std::function<void(RoomBotActions& bot, const RoomBotEvent& event)>;

class RoomPeer {
 public:
  explicit RoomPeer(RoomPeerOptions options = {});
  ~RoomPeer();
  RoomPeer(const RoomPeer&) = delete;
  RoomPeer& operator=(const RoomPeer&) = delete;

  int Port() const;
  // "ws://127.0.0.1:<port>/", or "wss://<tlsHost>:<TLS port>/" when the server speaks TLS.
  std::string Url() const;

  void SetFault(RoomFault fault, std::chrono::milliseconds delay = {});
  // Drops every connection of the user at once (no disconnect message).
  void DropUser(const std::string& userId);

  // Bots: 1 to 3 per room in the tests. Each call waits for the server.
  int AddBot(const std::string& userId, RoomBotScript script = {});
  // Joins the room of that name (false when it does not exist or is full or closed).
  bool BotJoin(int bot, const std::string& roomName);
  void BotSetProperties(int bot, const Lumeva::Multi::PropertyTable& changes);
  void BotSetRoomProperties(int bot, const Lumeva::Multi::PropertyTable& changes);
  void BotRemoteCall(int bot, const std::string& method, const std::vector<Lumeva::Multi::PropertyValue>& args);
  void BotLeave(int bot, bool inactive);
  std::vector<RoomBotEvent> BotEvents(int bot) const;
  std::int32_t BotActor(int bot) const;

  // Creates a room owned by nobody (for room lists and random joins).
  bool CreateRoom(const RoomPeerRoom& room);
  std::vector<std::string> RoomNames() const;
  std::optional<RoomPeerRoom> Room(const std::string& name) const;
  // One line per operation received: "<user> <op>"; never a token.
  std::vector<std::string> Log() const;
  std::size_t ConnectionCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Testing
