#include "peers/room/RoomPeer.h"

#include <openssl/sha.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <array>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "lumeva/multi/core/LobbyFilter.h"
#include "lumeva/multi/core/RoomServiceClient.h"
#include "lumeva/multi/core/RoomWire.h"

namespace Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Lumeva::Multi::PropertyTable;
using Lumeva::Multi::PropertyValue;
namespace RoomLimits = Lumeva::Multi::RoomLimits;
using Lumeva::Multi::Wire::Json;
namespace Wire = Lumeva::Multi::Wire;
namespace ReturnCode = Lumeva::Multi::ReturnCode;
using Lumeva::Multi::DisconnectCause;

namespace {

// Two lower-case digits for each byte, high half first (0x4f gives "4f"), so 40 characters in all.
// Connect compares them as text, so the case of a token matters.
std::string RoomPeerSha1Hex(const std::string& text) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : digest) {
    out.push_back(hex[b >> 4]);
    out.push_back(hex[b & 15]);
  }
  return out;
}

}  // namespace

// Handlers capture this object by plain pointer or reference, so it has to outlive the server
// thread; the destructor of RoomPeer joins that thread before the members go.
struct RoomPeer::Impl {
  struct Session;
  struct Bot;

  // A member of the server: a socket or a bot.
  struct Client {
    // Empty on a socket until Connect accepts it; a bot has its id from its constructor.
    std::string userId;
    bool authenticated = false;
    // Also decides which room changes the client hears of: a client with an empty lobby gets those
    // of rooms whose lobby is empty.
    std::string lobby;
    std::string room;  // the room it is in
    // The same subscriptions as in channelMembers, seen from the client. Closed walks this set to
    // take the client's pointer out of each channel.
    std::set<std::string> channels;
    bool lobbyStats = false;  // asked for the lobbies' statistics
    // A client has either a session or a bot, and Send picks the way by which one is set. Both
    // point back to the object that holds this client.
    Session* session = nullptr;
    Bot* bot = nullptr;
  };

  // Each pending handler holds a shared_ptr to the session, so it outlives its removal from
  // `sessions` until the last handler is done. It has to be made with make_shared before Start.
  struct Session : std::enable_shared_from_this<Session> {
    Impl& impl;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    // Only the front is looked at, so messages stay in order even when a later one is due earlier.
    // The front stays here while it is being written, because the write reads from its string.
    std::deque<std::pair<double, std::string>> writes;  // due time, text
    bool writing = false;
    // `closing` refuses new messages but lets the queued ones out; `closed` means the clean-up has
    // begun and nothing more is written.
    bool closing = false;
    bool closed = false;
    Client client;
    Session(Impl& i, tcp::socket socket) : impl(i), ws(std::move(socket)) { client.session = this; }

    void Start() {
      // Set before the handshake so that it holds from the first message on. A longer message ends
      // the read with an error, which closes the session.
      ws.read_message_max(RoomLimits::MaxMessageBytes);
      ws.async_accept([self = shared_from_this()](beast::error_code ec) {
        if (ec) return self->impl.Closed(self.get());
        self->Read();
      });
    }
    void Read() {
      ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return self->impl.Closed(self.get());
        const std::string text = beast::buffers_to_string(self->buffer.data());
        // The next read appends to this buffer, so without emptying it the next message would
        // start with the text of this one.
        self->buffer.consume(self->buffer.size());
        self->impl.Handle(self->client, text);
        // The next read starts only after Handle has returned, so a client's messages are handled
        // one by one in the order they came.
        if (!self->closed) self->Read();
      });
    }
    void Send(std::string text) {
      if (closed || closing) return;
      writes.emplace_back(impl.Due(), std::move(text));
      Pump();
    }
    // A WebSocket stream allows one write at a time, which `writing` ensures: a finished write
    // removes the front and calls Pump for the next. A front that is not due yet leaves the work
    // to the tick timer.
    void Pump() {
      if (closed || writing || writes.empty()) return;
      if (writes.front().first > impl.Now()) return impl.ArmTick();
      writing = true;
      ws.text(true);
      ws.async_write(asio::buffer(writes.front().second), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        self->writing = false;
        if (ec) return self->impl.Closed(self.get());
        self->writes.pop_front();
        // After a refused login two messages are queued: the first write leaves one, so Pump goes
        // on; the second leaves none, and the close starts here.
        if (self->writes.empty() && self->closing) return self->Close();
        self->Pump();
      });
    }
    // Ends after the queued messages.
    void CloseAfterSend() {
      closing = true;
      // With nothing queued and no write running, no write handler will come to start the close,
      // so it starts here.
      if (writes.empty() && !writing) Close();
    }
    void Close() {
      if (closed) return;
      // Abort follows whether or not the closing handshake worked, so the socket is closed and the
      // client cleaned up in both cases.
      ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) { self->Abort(); });
    }
    // Closing the socket ends the pending read or write with an error. Their handlers call Closed
    // once more, which returns at once.
    void Abort() {
      beast::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
      impl.Closed(this);
    }
  };

  // A member without a socket. Its actions are written as the same JSON a client sends and go
  // through Handle, so they meet the same checks and appear in the log. The answers arrive in
  // Receive before the action returns.
  struct Bot final : RoomBotActions {
    Impl& impl;
    Client client;
    RoomBotScript script;
    std::vector<RoomBotEvent> events;  // guarded by impl.botMutex
    bool inScript = false;
    Bot(Impl& i, std::string userId, RoomBotScript s) : impl(i), script(std::move(s)) {
      client.userId = std::move(userId);
      client.authenticated = true;
      client.bot = this;
    }
    // 0 means the bot is in no room; numbers given out by Enter start at 1.
    std::int32_t Actor() const override {
      const auto* r = Room();
      if (!r) return 0;
      for (const auto& p : r->players)
        if (p.userId == client.userId) return p.actor;
      return 0;
    }
    const std::string& UserId() const override { return client.userId; }
    void SetProperties(const PropertyTable& changes) override {
      impl.Handle(client, Wire::Dump(Json{{"op", "set_player_props"}, {"actor", Actor()}, {"props", Wire::ToJson(changes)}}));
    }
    void SetRoomProperties(const PropertyTable& changes) override {
      impl.Handle(client, Wire::Dump(Json{{"op", "set_room_props"}, {"props", Wire::ToJson(changes)}}));
    }
    void RemoteCall(const std::string& method, const std::vector<PropertyValue>& args) override {
      Json a = Json::array();
      for (const auto& v : args) a.push_back(Wire::ToJson(v));
      impl.Handle(client, Wire::Dump(Json{{"op", "rpc"}, {"method", method}, {"args", a}}));
    }
    void Leave(bool inactive) override { impl.Handle(client, Wire::Dump(Json{{"op", "leave"}, {"inactive", inactive}})); }
    // Points into the server's own map, so it is valid only until the room ends. A script that
    // acts should ask for it again afterwards.
    const RoomPeerRoom* Room() const override {
      const auto it = impl.rooms.find(client.room);
      return it == impl.rooms.end() ? nullptr : &it->second;
    }
    void Receive(const std::string& text) {
      RoomBotEvent e;
      const auto parsed = Wire::Parse(text);
      e.ev = parsed ? Wire::Text(*parsed, "ev") : "";
      e.json = text;
      {
        // The lock covers only the push. The script runs outside it, because its actions lead back
        // into Receive on the same thread, and this mutex cannot be locked twice.
        std::lock_guard lock(impl.botMutex);
        events.push_back(e);
      }
      // A bot's own actions inside its script come back to it as events; they are recorded but
      // do not run the script again.
      if (script && !inScript) {
        // Example: on joined_room a script sets a property, and the player_props that results
        // comes back here while it still runs. It is recorded only; a script that answers
        // player_props with another change would otherwise call itself without end.
        inScript = true;
        script(*this, e);
        inScript = false;
      }
    }
  };

  // The TLS front: a TLS connection relayed byte for byte to the plain server.
  struct TlsPipe : std::enable_shared_from_this<TlsPipe> {
    Impl& impl;
    asio::ssl::stream<tcp::socket> outer;
    tcp::socket inner;
    // One buffer for each direction. A direction reads again only after its last bytes are written
    // out, so a buffer is not overwritten while in use.
    std::array<char, 16384> up{}, down{};
    TlsPipe(Impl& i, tcp::socket socket) : impl(i), outer(std::move(socket), *i.tls), inner(i.io) {}
    // Matches the increment AcceptTls makes before it creates the pipe. It runs when the last
    // handler lets go of the pipe.
    ~TlsPipe() { --impl.tlsPipes; }
    void Start() {
      outer.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
        if (ec) return self->Stop();
        // The port is read from the acceptor because options.port may be 0, where the system picks
        // one.
        const tcp::endpoint plain(asio::ip::make_address("127.0.0.1"), self->impl.acceptor.local_endpoint().port());
        self->inner.async_connect(plain, [self](beast::error_code ec2) {
          if (ec2) return self->Stop();
          // From here two independent loops run, one for each direction, and each keeps the pipe
          // alive through its handlers.
          self->Up();
          self->Down();
        });
      });
    }
    void Up() {
      outer.async_read_some(asio::buffer(up), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
        if (ec) return self->Stop();
        asio::async_write(self->inner, asio::buffer(self->up.data(), n), [self](beast::error_code ec2, std::size_t) {
          if (ec2) return self->Stop();
          self->Up();
        });
      });
    }
    void Down() {
      inner.async_read_some(asio::buffer(down), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
        if (ec) return self->Stop();
        asio::async_write(self->outer, asio::buffer(self->down.data(), n), [self](beast::error_code ec2, std::size_t) {
          if (ec2) return self->Stop();
          self->Down();
        });
      });
    }
    // Closes both ends, so the pending operation of the other direction fails too and gives up its
    // hold on the pipe. A second call does no harm, as errors are ignored.
    void Stop() {
      beast::error_code ignored;
      outer.lowest_layer().close(ignored);
      inner.close(ignored);
    }
  };

  RoomPeerOptions options;
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  // Null without a certificate; Url uses this to choose between ws and wss.
  std::unique_ptr<asio::ssl::context> tls;
  tcp::acceptor tlsAcceptor{io};
  std::size_t tlsPipes = 0;
  asio::steady_timer lifeTimer{io};
  asio::steady_timer tickTimer{io};
  bool tickArmed = false;
  std::thread thread;
  std::set<std::shared_ptr<Session>> sessions;
  // Map entries do not move when other rooms come or go, so a reference to a room holds until that
  // room itself is erased.
  std::map<std::string, RoomPeerRoom> rooms;
  // Has to hold the same names as `rooms`: SendRoomList and JoinRandom look each one up with at(),
  // which throws on a name without a room.
  std::vector<std::string> roomOrder;  // creation order
  // Bots are not removed while the server lives, so an id and a pointer to a bot stay valid;
  // BotEvents depends on this.
  std::map<int, std::unique_ptr<Bot>> bots;
  std::map<std::string, std::deque<std::string>> channels;
  // Plain pointers into sessions and bots. Closed removes a session's own before the session is
  // freed.
  std::map<std::string, std::set<Client*>> channelMembers;
  int nextBot = 1;
  std::uint64_t nextRoom = 1;
  // The highest number given out, by room name. It is kept when the room ends, so a later room of
  // the same name counts on: after players 1 and 2, its creator gets 3.
  std::map<std::string, std::int32_t> nextActor;
  RoomFault fault = RoomFault::None;
  double delay = 0.0;
  mutable std::mutex botMutex;
  mutable std::mutex logMutex;
  std::vector<std::string> log;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

  // In seconds. With options.clock the test decides how time passes; it is called on the server
  // thread.
  double Now() const {
    if (options.clock) return options.clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Fixed when a message is queued: with a delay of 0.25 and the clock at 10.0, it is due at
  // 10.25. Without the fault the time is 0.0, which lets it go at once.
  double Due() const { return fault == RoomFault::Delay ? Now() + delay : 0.0; }

  // One timer for all sessions. It looks again after a millisecond of real time instead of waiting
  // for the due time, so a jump of a test's own clock is noticed too. It stops when no session has
  // a waiting message.
  void ArmTick() {
    if (tickArmed) return;
    tickArmed = true;
    tickTimer.expires_after(std::chrono::milliseconds(1));
    tickTimer.async_wait([this](beast::error_code ec) {
      // Cleared before the sessions are pumped, so that one whose front is still not due can arm
      // the timer again.
      tickArmed = false;
      if (ec) return;
      for (const auto& s : sessions) s->Pump();
    });
  }

  // Runs `f` on the server thread and returns its result. An exception in `f`, such as at() on an
  // unknown bot id, is thrown again by get() in the caller. Must not be called on the server
  // thread, from a bot's script for example: it would wait for itself and then throw.
  template <class F>
  auto Sync(F f) {
    using R = decltype(f());
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(f));
    auto future = task->get_future();
    asio::post(io, [task] { (*task)(); });
    // A peer past its life time answers nothing: fail instead of waiting for good.
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) throw std::runtime_error("the room peer has stopped");
    return future.get();
  }

  // Has its own mutex because RoomPeer::Log reads the list directly from the test's thread. The
  // first 10000 entries are kept; a client not logged in appears as "-", as in "- connect".
  void Log(const Client& c, const std::string& what) {
    std::lock_guard lock(logMutex);
    if (log.size() < 10000) log.push_back((c.userId.empty() ? "-" : c.userId) + " " + what);
  }

  // --- sending ------------------------------------------------------------------------------

  void Send(Client& c, const Json& message) {
    // For a socket this only queues the text. For a bot it runs the script before returning, so
    // the caller's references to rooms and players may be stale afterwards.
    const std::string text = Wire::Dump(message);
    if (c.session) c.session->Send(text);
    else if (c.bot) c.bot->Receive(text);
  }

  // Sockets that have logged in come first, then bots; null when the user is not online.
  Client* ClientOf(const std::string& userId) {
    for (const auto& s : sessions)
      if (s->client.userId == userId && s->client.authenticated) return &s->client;
    for (const auto& [id, b] : bots)
      if (b->client.userId == userId) return &b->client;
    return nullptr;
  }

  void ToRoom(const RoomPeerRoom& room, const Json& message) {
    // Copy the name and the user ids first: a bot's script may change the room, or end it,
    // while it is told.
    const std::string name = room.name;
    std::vector<std::string> users;
    for (const auto& p : room.players)
      if (!p.inactive) users.push_back(p.userId);
    // Each member is looked up afresh and its room compared, so one that left during the round is
    // told nothing more. The sender of a change is told as well. `room` is not used from here on,
    // as it may be gone.
    for (const auto& u : users)
      if (auto* c = ClientOf(u); c && c->room == name) Send(*c, message);
  }
  // The room again after its members were told (none when a bot's script ended it).
  RoomPeerRoom* Still(const std::string& name) {
    const auto it = rooms.find(name);
    return it == rooms.end() ? nullptr : &it->second;
  }

  // --- rooms --------------------------------------------------------------------------------

  static RoomPeerPlayer* PlayerOf(RoomPeerRoom& room, const std::string& userId) {
    // Finds inactive players too, which is how a returning player gets its entry back. The pointer
    // is good only until a player is added or removed.
    for (auto& p : room.players)
      if (p.userId == userId) return &p;
    return nullptr;
  }
  static std::int32_t ActivePlayers(const RoomPeerRoom& room) {
    // Inactive players do not count, so their places are open to newcomers, and a room with nobody
    // else in it is treated as empty by Leave.
    return static_cast<std::int32_t>(std::count_if(room.players.begin(), room.players.end(), [](const auto& p) { return !p.inactive; }));
  }

  Json RoomJson(const RoomPeerRoom& room) const {
    Json players = Json::array();
    for (const auto& p : room.players) {
      Lumeva::Multi::RoomPlayer rp;
      rp.ActorNumber = p.actor;
      rp.UserId = p.userId;
      rp.IsInactive = p.inactive;
      rp.CustomProperties = p.properties;
      players.push_back(Wire::ToJson(rp));
    }
    Json keys = Json::array();
    for (const auto& k : room.lobbyKeys) keys.push_back(k);
    return Json{{"name", room.name}, {"max", room.maxPlayers}, {"open", room.open}, {"visible", room.visible},
                {"master", room.master}, {"props", Wire::ToJson(room.properties)}, {"lobby_keys", keys}, {"players", players}};
  }

  // Shows only the properties named in lobbyKeys, leaving out keys without a value. Lobby filters
  // are matched against this, so they see no other properties.
  Lumeva::Multi::RoomInfo InfoOf(const RoomPeerRoom& room, bool removed = false) const {
    Lumeva::Multi::RoomInfo info;
    info.Name = room.name;
    info.PlayerCount = ActivePlayers(room);
    info.MaxPlayers = room.maxPlayers;
    info.IsOpen = room.open;
    info.IsVisible = room.visible;
    info.RemovedFromList = removed;
    for (const auto& k : room.lobbyKeys)
      if (const auto* v = room.properties.Find(k)) info.CustomProperties.Set(k, *v);
    return info;
  }

  // Tells the lobby's members (outside rooms) about a changed room.
  void AnnounceRoom(const RoomPeerRoom& room, bool removed = false) {
    // A hidden room is not announced, except when it is removed: clients that still have it in
    // their list need to hear of that.
    if (!room.visible && !removed) return;
    const Json message{{"ev", "room_list"}, {"rooms", Json::array({Wire::ToJson(InfoOf(room, removed))})}};
    for (const auto& s : sessions)
      if (s->client.authenticated && s->client.room.empty() && s->client.lobby == room.lobby) Send(s->client, message);
  }

  // Every lobby with the players in its rooms and outside them, to the clients that asked.
  Json LobbyStats() const {
    // Example: a lobby with one room of two active players and one client outside rooms counts 3
    // players and 1 room. Hidden rooms count as well.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> lobbies;  // players, rooms
    for (const auto& [name, room] : rooms) {
      auto& entry = lobbies[room.lobby];
      entry.first += ActivePlayers(room);
      ++entry.second;
    }
    // A client keeps its lobby name while in a room, so without the test for an empty room it
    // would be counted twice.
    for (const auto& s : sessions)
      if (s->client.authenticated && !s->client.lobby.empty() && s->client.room.empty()) ++lobbies[s->client.lobby].first;
    Json list = Json::array();
    for (const auto& [name, entry] : lobbies)
      if (list.size() < RoomLimits::MaxRooms) list.push_back(Json{{"name", name}, {"players", entry.first}, {"rooms", entry.second}});
    return Json{{"ev", "lobby_stats"}, {"lobbies", list}};
  }
  void AnnounceLobbyStats() {
    bool any = false;
    for (const auto& s : sessions) any = any || (s->client.authenticated && s->client.lobbyStats);
    if (!any) return;
    const Json stats = LobbyStats();
    for (const auto& s : sessions)
      if (s->client.authenticated && s->client.lobbyStats) Send(s->client, stats);
  }

  // Keeps the master while it is active, otherwise takes the lowest active number: when 1 leaves
  // and 3 and 2 stay, 2 takes over. 0 can stand for "nobody" because numbers start at 1.
  void RecomputeMaster(RoomPeerRoom& room, bool announce) {
    const RoomPeerPlayer* current = nullptr;
    for (const auto& p : room.players)
      if (p.actor == room.master && !p.inactive) current = &p;
    if (current) return;
    std::int32_t lowest = 0;
    for (const auto& p : room.players)
      if (!p.inactive && (lowest == 0 || p.actor < lowest)) lowest = p.actor;
    if (lowest == room.master) return;
    // Stored before the room is told, so that a script acting on the event meets the new master.
    // The room is not touched after ToRoom.
    room.master = lowest;
    if (announce && lowest != 0) ToRoom(room, Json{{"ev", "master_switched"}, {"actor", lowest}});
  }

  // The callers have already checked that the client may enter. A player who was inactive gets the
  // old entry back, with its number and properties; anyone else gets a new one.
  void Enter(Client& c, RoomPeerRoom& room, bool created) {
    auto* existing = PlayerOf(room, c.userId);
    std::int32_t actor = 0;
    if (existing) {
      existing->inactive = false;
      actor = existing->actor;
    } else {
      RoomPeerPlayer p;
      p.actor = ++nextActor[room.name];
      p.userId = c.userId;
      p.bot = c.bot != nullptr;
      actor = p.actor;
      room.players.push_back(p);
    }
    c.room = room.name;
    // Done before the snapshot below is built, so joined_room already carries the right master.
    // The creator of a room gets no master_switched event.
    RecomputeMaster(room, !created);
    if (created) Send(c, Json{{"ev", "created_room"}});
    Send(c, Json{{"ev", "joined_room"}, {"actor", actor}, {"room", RoomJson(room)}});
    const auto* self = PlayerOf(room, c.userId);
    Lumeva::Multi::RoomPlayer rp;
    rp.ActorNumber = self->actor;
    rp.UserId = self->userId;
    rp.CustomProperties = self->properties;
    const Json entered{{"ev", "player_entered"}, {"player", Wire::ToJson(rp)}};
    // Copied first because a bot's script may change the player list while the others are being
    // told.
    std::vector<std::string> others;
    for (const auto& p : room.players)
      if (!p.inactive && p.userId != c.userId) others.push_back(p.userId);
    const std::string name = room.name;
    for (const auto& u : others)
      if (auto* o = ClientOf(u); o && o->room == name) Send(*o, entered);
    if (auto* still = Still(name)) AnnounceRoom(*still);
    AnnounceLobbyStats();
  }

  void Leave(Client& c, bool inactive) {
    const auto it = rooms.find(c.room);
    // Cleared before anyone is told, so ToRoom passes over the leaving client, while AnnounceRoom
    // already treats it as outside.
    c.room.clear();
    if (it == rooms.end()) return;
    RoomPeerRoom& room = it->second;
    auto* p = PlayerOf(room, c.userId);
    if (!p) return;
    // Copied now, because erasing the entry below makes `p` invalid.
    const std::int32_t actor = p->actor;
    if (inactive)
      p->inactive = true;
    else
      std::erase_if(room.players, [&](const RoomPeerPlayer& q) { return q.userId == c.userId; });
    // The room ends with its last active player, even if inactive ones remain; they then get
    // GameDoesNotExist on a rejoin. The removal is announced first, since the message is built
    // from the room.
    if (ActivePlayers(room) == 0) {
      AnnounceRoom(room, true);
      std::erase(roomOrder, room.name);
      rooms.erase(it);
      return AnnounceLobbyStats();
    }
    const std::string name = room.name;
    // Sent before the master is chosen anew, so members hear of the departure before any
    // master_switched.
    ToRoom(room, Json{{"ev", "player_left"}, {"actor", actor}, {"inactive", inactive}});
    if (auto* still = Still(name)) {
      RecomputeMaster(*still, true);
      AnnounceRoom(*still);
    }
    AnnounceLobbyStats();
  }

  // Sets `code` only when it returns false. Full is tested before closed, so a room that is both
  // reports GameFull.
  bool Joinable(const RoomPeerRoom& room, std::int16_t& code) const {
    if (fault == RoomFault::FullRoom || ActivePlayers(room) >= room.maxPlayers) {
      code = ReturnCode::GameFull;
      return false;
    }
    if (!room.open) {
      code = ReturnCode::GameClosed;
      return false;
    }
    return true;
  }

  // --- handling -----------------------------------------------------------------------------

  void Handle(Client& c, const std::string& text) {
    // The one entry for sockets and bots. The order of the branches is part of the rules: ping and
    // connect work without a login, those up to find_friends need a login, and the rest need a
    // room.
    const auto parsed = Wire::Parse(text);
    if (!parsed || !parsed->is_object()) return;  // a message that does not read is dropped
    const Json& m = *parsed;
    const std::string op = Wire::Text(m, "op");
    Log(c, op);
    if (op == "ping") return Send(c, Json{{"ev", "pong"}});
    if (op == "connect") return Connect(c, m);
    if (!c.authenticated) return;
    if (op == "disconnect") {
      // The client is taken out of its room later, when the session closes. A bot has no
      // connection, so nothing happens to it.
      if (c.session) c.session->CloseAfterSend();
      return;
    }
    if (op == "join_lobby") {
      c.lobby = Wire::Text(m, "name");
      Send(c, Json{{"ev", "joined_lobby"}});
      SendRoomList(c, c.lobby, "");
      return AnnounceLobbyStats();
    }
    if (op == "leave_lobby") {
      c.lobby.clear();
      Send(c, Json{{"ev", "left_lobby"}});
      return AnnounceLobbyStats();
    }
    if (op == "room_list") return SendRoomList(c, Wire::Text(m, "lobby"), Wire::Text(m, "filter", RoomLimits::MaxFilterBytes));
    if (op == "create_room") return Create(c, m);
    if (op == "join_room" || op == "rejoin") return JoinByName(c, m, op == "rejoin");
    if (op == "join_random") return JoinRandom(c, m);
    if (op == "chat_subscribe") return ChatSubscribe(c, m);
    if (op == "chat_unsubscribe") {
      for (const auto& ch : Wire::Texts(m, "channels", RoomLimits::MaxChannels)) {
        c.channels.erase(ch);
        // Kept in step with the client's own set. Leaving a channel it was not in changes nothing
        // for the client.
        channelMembers[ch].erase(&c);
      }
      return;
    }
    if (op == "chat_publish") return ChatPublish(c, m);
    if (op == "webrpc") {
      const std::string path = Wire::Text(m, "path");
      const auto params = m.contains("params") ? Wire::TableFromJson(m["params"]) : Lumeva::Multi::PropertyTable{};
      // The answer when no handler is set. A path that fails the check gets "bad path" and does
      // not reach the handler.
      RoomPeerWebRpcAnswer answer{ReturnCode::ExternalHttpCallFailed, "no web service", {}};
      if (!Lumeva::Multi::RoomServiceClient::IsPlainWebRpcPath(path)) answer.message = "bad path";
      else if (options.webRpc) answer = options.webRpc(c.userId, path, params);
      return Send(c, Json{{"ev", "webrpc"}, {"path", path}, {"code", answer.code}, {"message", answer.message},
                          {"data", Wire::ToJson(answer.data)}});
    }
    if (op == "find_friends") {
      Json friends = Json::array();
      for (const auto& u : Wire::Texts(m, "users", RoomLimits::MaxRooms)) friends.push_back(Json{{"user_id", u}, {"online", ClientOf(u) != nullptr}});
      return Send(c, Json{{"ev", "friend_list"}, {"friends", friends}});
    }
    // A client outside rooms has an empty name, which finds nothing, since both ways of creating a
    // room rule out empty names.
    const auto it = rooms.find(c.room);
    if (it == rooms.end()) return;
    RoomPeerRoom& room = it->second;
    auto* self = PlayerOf(room, c.userId);
    if (!self) return;
    if (op == "leave") {
      // `room` and `self` may be invalid after this call, so the answer is built without them.
      Leave(c, Wire::Flag(m, "inactive"));
      return Send(c, Json{{"ev", "left_room"}});
    }
    if (op == "set_player_props") {
      auto* target = self;
      // The change may name another player: actor 2 sent by player 1 changes player 2's table, and
      // the event carries 2. With 0 or an unknown number it applies to the sender.
      if (const auto actor = Wire::Int(m, "actor"); actor != 0)
        for (auto& p : room.players)
          if (p.actor == actor) target = &p;
      const PropertyTable changes = m.contains("props") ? Wire::TableFromJson(m["props"]) : PropertyTable{};
      // Merged before the room is told, so a script that reads the properties sees the new values.
      // The event carries only the changes, not the whole table.
      target->properties.Merge(changes);
      return ToRoom(room, Json{{"ev", "player_props"}, {"actor", target->actor}, {"props", Wire::ToJson(changes)}});
    }
    if (op == "set_room_props") {
      const PropertyTable changes = m.contains("props") ? Wire::TableFromJson(m["props"]) : PropertyTable{};
      room.properties.Merge(changes);
      // Copied because the room may have ended once its members were told. The lobby hears of it
      // too, as a listed property may have changed.
      const std::string name = room.name;
      ToRoom(room, Json{{"ev", "room_props"}, {"props", Wire::ToJson(changes)}});
      if (auto* still = Still(name)) AnnounceRoom(*still);
      return;
    }
    if (op == "set_open") {
      room.open = Wire::Flag(m, "open", room.open);
      const std::string name = room.name;
      ToRoom(room, Json{{"ev", "room_props"}, {"props", Json::object()}, {"open", room.open}});
      if (auto* still = Still(name)) AnnounceRoom(*still);
      return;
    }
    if (op == "set_visible") {
      if (self->actor != room.master) return;
      const bool visible = Wire::Flag(m, "visible", room.visible);
      // Without a change nothing is sent, so the lobby does not hear twice that a room came or
      // went.
      if (visible == room.visible) return;
      room.visible = visible;
      const std::string name = room.name;
      ToRoom(room, Json{{"ev", "room_props"}, {"props", Json::object()}, {"visible", visible}});
      // A room that is hidden now leaves the lobby's lists; one shown again enters them.
      if (auto* still = Still(name)) AnnounceRoom(*still, !visible);
      return;
    }
    if (op == "set_master") {
      const auto actor = static_cast<std::int32_t>(Wire::Int(m, "actor"));
      if (self->actor != room.master) return;
      for (const auto& p : room.players)
        if (p.actor == actor && !p.inactive) {
          room.master = actor;
          // Returns at once: scripts run inside ToRoom and may change the list this loop walks
          // over.
          return ToRoom(room, Json{{"ev", "master_switched"}, {"actor", actor}});
        }
      return;
    }
    if (op == "kick") {
      if (self->actor != room.master) return;
      const auto actor = Wire::Int(m, "actor");
      for (const auto& p : room.players)
        if (p.actor == actor && !p.inactive) {
          // Kick removes the player from the list being walked, so the loop must not go on after
          // it.
          if (auto* target = ClientOf(p.userId)) Kick(*target);
          return;
        }
      return;
    }
    if (op == "rpc") {
      const std::string method = Wire::Text(m, "method");
      if (method.empty() || !m.contains("args") || !m["args"].is_array() || m["args"].size() > RoomLimits::MaxCallArguments) return;
      // The arguments are passed on unread, and the caller gets its own call back like everyone
      // else. A malformed call is dropped without an answer.
      return ToRoom(room, Json{{"ev", "rpc"}, {"sender", self->actor}, {"method", method}, {"args", m["args"]}});
    }
  }

  void Connect(Client& c, const Json& m) {
    // A second connect is ignored, so the user id cannot change while rooms and channels refer to
    // it.
    if (c.authenticated) return;
    const std::string userId = Wire::Text(m, "user_id");
    const Json auth = m.contains("auth") ? m["auth"] : Json::object();
    const std::string authUser = Wire::Text(auth, "user_id");
    const std::string token = Wire::Text(auth, "token");
    // Both user ids must agree and a token is needed even without a salt. With a salt the token
    // must be the digest of salt and id joined: salt "s" and user "u1" give the digest of "su1".
    bool ok = !userId.empty() && authUser == userId && !token.empty() && fault != RoomFault::RefuseAuthentication;
    if (ok && !options.authSalt.empty()) ok = token == RoomPeerSha1Hex(options.authSalt + userId);
    if (!ok) {
      Send(c, Json{{"ev", "auth_failed"}, {"message", "authentication refused"}});
      Send(c, Json{{"ev", "disconnect"}, {"cause", static_cast<int>(DisconnectCause::CustomAuthenticationFailed)}});
      if (c.session) c.session->CloseAfterSend();
      return;
    }
    c.userId = userId;
    c.authenticated = true;
    c.lobbyStats = Wire::Flag(m, "lobby_stats");
    Send(c, Json{{"ev", "auth_response"}, {"data", Json{{"user_id", userId}}}});
    Send(c, Json{{"ev", "connected_to_master"}});
    if (c.lobbyStats) Send(c, LobbyStats());
  }

  void Kick(Client& target) {
    // The player leaves before being told, so the others see an ordinary player_left. A kicked bot
    // only gets the event and can join again.
    Leave(target, false);
    Send(target, Json{{"ev", "disconnect"}, {"cause", static_cast<int>(DisconnectCause::DisconnectByServerLogic)}});
    if (target.session) target.session->CloseAfterSend();
  }

  void SendRoomList(Client& c, const std::string& lobby, const std::string& filterText) {
    Json list = Json::array();
    // A filter that does not parse leaves the list unfiltered here, while JoinRandom answers it
    // with an error.
    const auto filter = Lumeva::Multi::LobbyFilter::Parse(filterText);
    for (const auto& name : roomOrder) {
      const auto& room = rooms.at(name);
      if (room.lobby != lobby || !room.visible || list.size() >= RoomLimits::MaxRooms) continue;
      const auto info = InfoOf(room);
      if (filter && !filter->Matches(info.CustomProperties)) continue;
      list.push_back(Wire::ToJson(info));
    }
    Send(c, Json{{"ev", "room_list"}, {"rooms", list}});
  }

  std::string NewRoomName() {
    for (;;) {
      // The counter only goes up and skips names in use: with "room-1" taken, the first name given
      // out is "room-2".
      std::string name = "room-" + std::to_string(nextRoom++);
      if (!rooms.contains(name)) return name;
    }
  }

  void Create(Client& c, const Json& m) {
    if (!c.room.empty()) return Send(c, Json{{"ev", "create_failed"}, {"code", ReturnCode::OperationNotAllowedInCurrentState}, {"message", "in a room"}});
    if (rooms.size() >= options.maxRooms) return Send(c, Json{{"ev", "create_failed"}, {"code", ReturnCode::InternalServerError}, {"message", "too many rooms"}});
    std::string name = Wire::Text(m, "name");
    if (name.empty()) name = NewRoomName();
    if (rooms.contains(name)) return Send(c, Json{{"ev", "create_failed"}, {"code", ReturnCode::GameIdAlreadyExists}, {"message", "a room of that name exists"}});
    RoomPeerRoom room;
    room.name = name;
    room.lobby = Wire::Text(m, "lobby");
    // 4 when absent, otherwise held between 1 and 16: 0 becomes 1 and 40 becomes 16. Clamping
    // happens in 64 bits before the cast, so a huge number cannot wrap around.
    room.maxPlayers = static_cast<std::int32_t>(std::clamp<std::int64_t>(Wire::Int(m, "max", 4), 1, 16));
    room.open = Wire::Flag(m, "open", true);
    room.visible = Wire::Flag(m, "visible", true);
    if (m.contains("props")) room.properties = Wire::TableFromJson(m["props"]);
    room.lobbyKeys = Wire::Texts(m, "lobby_keys", RoomLimits::MaxProperties, RoomLimits::MaxKeyBytes);
    rooms[name] = room;
    // Recorded before Enter, because a bot's script may leave at once and so end the room, and
    // Leave removes the name from this list.
    roomOrder.push_back(name);
    // Takes the entry in the map, not the local `room`, which is only a copy by now.
    Enter(c, rooms[name], true);
  }

  void JoinByName(Client& c, const Json& m, bool rejoin) {
    const char* failed = "join_failed";
    const std::string name = Wire::Text(m, "name");
    const auto it = rooms.find(name);
    if (!c.room.empty()) return Send(c, Json{{"ev", failed}, {"code", ReturnCode::OperationNotAllowedInCurrentState}, {"message", "in a room"}});
    if (it == rooms.end()) return Send(c, Json{{"ev", failed}, {"code", ReturnCode::GameDoesNotExist}, {"message", "no such room"}});
    auto* existing = PlayerOf(it->second, c.userId);
    // A rejoin needs an entry marked inactive; a player who left for good has none and is refused.
    if (rejoin && (!existing || !existing->inactive))
      return Send(c, Json{{"ev", failed}, {"code", ReturnCode::JoinFailedWithRejoinerNotFound}, {"message", "not in the room"}});
    std::int16_t code = 0;
    // An inactive player comes back even when the room is full or closed, by a plain join as well
    // as by a rejoin.
    if (!(existing && existing->inactive) && !Joinable(it->second, code))
      return Send(c, Json{{"ev", failed}, {"code", code}, {"message", code == ReturnCode::GameFull ? "the room is full" : "the room is closed"}});
    Enter(c, it->second, false);
  }

  void JoinRandom(Client& c, const Json& m) {
    const char* failed = "join_random_failed";
    if (!c.room.empty()) return Send(c, Json{{"ev", failed}, {"code", ReturnCode::OperationNotAllowedInCurrentState}, {"message", "in a room"}});
    std::string error;
    const auto filter = Lumeva::Multi::LobbyFilter::Parse(Wire::Text(m, "filter", RoomLimits::MaxFilterBytes), &error);
    if (!filter) return Send(c, Json{{"ev", failed}, {"code", ReturnCode::InvalidFilter}, {"message", error}});
    // Answered here because Joinable would refuse each room under this fault, and the client would
    // get NoRandomMatchFound instead of GameFull.
    if (fault == RoomFault::FullRoom) return Send(c, Json{{"ev", failed}, {"code", ReturnCode::GameFull}, {"message", "the room is full"}});
    const std::string lobby = Wire::Text(m, "lobby");
    RoomPeerRoom* best = nullptr;
    for (const auto& name : roomOrder) {  // oldest first among equally filled rooms
      auto& room = rooms.at(name);
      std::int16_t code = 0;
      if (room.lobby != lobby || !room.visible || !Joinable(room, code)) continue;
      if (!filter->Matches(InfoOf(room).CustomProperties)) continue;
      // Prefers the fullest room, and the strict comparison keeps the older one on a tie: with 2,
      // 3 and 3 active players the second room is chosen.
      if (!best || ActivePlayers(room) > ActivePlayers(*best)) best = &room;
    }
    if (!best) return Send(c, Json{{"ev", failed}, {"code", ReturnCode::NoRandomMatchFound}, {"message", "no match found"}});
    Enter(c, *best, false);
  }

  void ChatSubscribe(Client& c, const Json& m) {
    const auto names = Wire::Texts(m, "channels", RoomLimits::MaxChannels);
    Json results = Json::array(), history = Json::object();
    for (const auto& ch : names) {
      // One result for each name, in the order asked. Once there are 1024 channels a new name is
      // refused, while existing ones can still be subscribed to.
      const bool ok = !ch.empty() && (channels.contains(ch) || channels.size() < 1024);
      results.push_back(ok);
      if (!ok) continue;
      c.channels.insert(ch);
      channelMembers[ch].insert(&c);
      Json h = Json::array();
      // Creates the channel if it is new, which is what makes it count towards the limit above.
      for (const auto& msg : channels[ch]) h.push_back(msg);
      history[ch] = h;
    }
    Send(c, Json{{"ev", "chat_subscribed"}, {"channels", names}, {"results", results}, {"history", history}});
  }

  void ChatPublish(Client& c, const Json& m) {
    const std::string ch = Wire::Text(m, "channel");
    // The sender need not be subscribed; it gets its own message back only if it is.
    if (ch.empty() || !m.contains("message") || !m["message"].is_string()) return;
    const std::string message = m["message"].get<std::string>();
    if (message.size() > RoomLimits::MaxTextBytes) return;
    auto& h = channels[ch];
    h.push_back(message);
    while (h.size() > RoomLimits::MaxChatHistory) h.pop_front();
    const Json out{{"ev", "chat_message"}, {"channel", ch}, {"message", message}};
    // Walks a copy, because a bot's script may subscribe or unsubscribe while the message goes
    // round.
    for (auto* member : std::vector<Client*>(channelMembers[ch].begin(), channelMembers[ch].end())) Send(*member, out);
  }

  // --- sockets ------------------------------------------------------------------------------

  void Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
      if (ec) return;
      // Over the limit the socket is simply dropped, which closes it, and accepting goes on.
      if (sessions.size() < options.maxConnections) {
        auto s = std::make_shared<Session>(*this, std::move(socket));
        sessions.insert(s);
        s->Start();
      }
      Accept();
    });
  }

  void AcceptTls() {
    tlsAcceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
      if (ec) return;
      // A TLS client also takes up a plain session through its inner connection, so it has to fit
      // both limits.
      if (tlsPipes < options.maxConnections) {
        ++tlsPipes;
        std::make_shared<TlsPipe>(*this, std::move(socket))->Start();
      }
      AcceptTls();
    });
  }

  // Every way a session ends leads here, and only the first call does the work. A lost connection
  // leaves the room for good, not as inactive.
  void Closed(Session* s) {
    if (s->closed) return;
    // Set before Leave, so the announcements Leave causes are not queued for this session.
    s->closed = true;
    Client& c = s->client;
    if (!c.room.empty()) Leave(c, false);
    for (const auto& ch : c.channels) channelMembers[ch].erase(&c);
    c.authenticated = false;
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
      if (it->get() == s) {
        auto keep = *it;  // the session ends when its last handler returns
        sessions.erase(it);
        // The empty task holds the session until the current handler has returned, since callers
        // up the stack may still be using it.
        asio::post(io, [keep] {});
        break;
      }
  }
};

// The sockets are open and listening before the thread starts, so a test can connect as soon as
// this returns. A port that cannot be bound throws from here.
RoomPeer::RoomPeer(RoomPeerOptions options) : m_Impl(std::make_unique<Impl>()) {
  m_Impl->options = std::move(options);
  Impl& impl = *m_Impl;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(impl.options.port));
  impl.acceptor.open(endpoint.protocol());
  impl.acceptor.set_option(asio::socket_base::reuse_address(true));
  impl.acceptor.bind(endpoint);
  impl.acceptor.listen();
  impl.Accept();
  if (!impl.options.tlsCertificatePem.empty()) {
    impl.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    impl.tls->use_certificate_chain(asio::buffer(impl.options.tlsCertificatePem));
    impl.tls->use_private_key(asio::buffer(impl.options.tlsPrivateKeyPem), asio::ssl::context::pem);
    const tcp::endpoint tlsEndpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl.tlsAcceptor.open(tlsEndpoint.protocol());
    impl.tlsAcceptor.bind(tlsEndpoint);
    impl.tlsAcceptor.listen();
    impl.AcceptTls();
  }
  // Stops the whole server after this time, so a test that hangs does not keep it serving. Calls
  // through Sync then throw after their ten seconds.
  if (impl.options.lifeTime) {
    impl.lifeTimer.expires_after(*impl.options.lifeTime);
    impl.lifeTimer.async_wait([&impl](beast::error_code ec) {
      if (!ec) impl.io.stop();
    });
  }
  impl.thread = std::thread([&impl] { impl.io.run(); });
}

RoomPeer::~RoomPeer() {
  // Queued handlers are not run any more. The join has to come before the members are destroyed,
  // as a running handler may still use them.
  m_Impl->io.stop();
  if (m_Impl->thread.joinable()) m_Impl->thread.join();
}

int RoomPeer::Port() const { return m_Impl->acceptor.local_endpoint().port(); }
std::string RoomPeer::Url() const {
  // Uses the host name from the options, because a TLS client checks the name in the address
  // against the certificate.
  if (m_Impl->tls) return "wss://" + m_Impl->options.tlsHost + ":" + std::to_string(m_Impl->tlsAcceptor.local_endpoint().port()) + "/";
  return "ws://127.0.0.1:" + std::to_string(Port()) + "/";
}

void RoomPeer::SetFault(RoomFault fault, std::chrono::milliseconds delay) {
  m_Impl->Sync([&] {
    m_Impl->fault = fault;
    // Milliseconds to the seconds of Now(): 250 becomes 0.25. Messages already queued keep their
    // due time.
    m_Impl->delay = delay.count() / 1000.0;
    for (const auto& s : m_Impl->sessions) s->Pump();
    return 0;
  });
}

void RoomPeer::DropUser(const std::string& userId) {
  m_Impl->Sync([&] {
    // Collected first, because Abort removes the session from the set being walked.
    std::vector<std::shared_ptr<Impl::Session>> drop;
    for (const auto& s : m_Impl->sessions)
      if (s->client.userId == userId) drop.push_back(s);
    for (const auto& s : drop) s->Abort();
    return 0;
  });
}

int RoomPeer::AddBot(const std::string& userId, RoomBotScript script) {
  return m_Impl->Sync([&] {
    const int id = m_Impl->nextBot++;
    m_Impl->bots[id] = std::make_unique<Impl::Bot>(*m_Impl, userId, std::move(script));
    return id;
  });
}

// Handle finishes the join before it returns, so the bot's room tells the outcome. True as well
// when the bot was already in that room; false when its script left again at once.
bool RoomPeer::BotJoin(int bot, const std::string& roomName) {
  return m_Impl->Sync([&] {
    auto& b = *m_Impl->bots.at(bot);
    m_Impl->Handle(b.client, Wire::Dump(Json{{"op", "join_room"}, {"name", roomName}}));
    return b.client.room == roomName;
  });
}

void RoomPeer::BotSetProperties(int bot, const PropertyTable& changes) {
  m_Impl->Sync([&] {
    m_Impl->bots.at(bot)->SetProperties(changes);
    return 0;
  });
}

void RoomPeer::BotSetRoomProperties(int bot, const PropertyTable& changes) {
  m_Impl->Sync([&] {
    m_Impl->bots.at(bot)->SetRoomProperties(changes);
    return 0;
  });
}

void RoomPeer::BotRemoteCall(int bot, const std::string& method, const std::vector<PropertyValue>& args) {
  m_Impl->Sync([&] {
    m_Impl->bots.at(bot)->RemoteCall(method, args);
    return 0;
  });
}

void RoomPeer::BotLeave(int bot, bool inactive) {
  m_Impl->Sync([&] {
    m_Impl->bots.at(bot)->Leave(inactive);
    return 0;
  });
}

// The pointer is fetched on the server thread, then the events are copied under their own lock, so
// the caller gets a snapshot.
std::vector<RoomBotEvent> RoomPeer::BotEvents(int bot) const {
  const Impl::Bot* b = m_Impl->Sync([&] { return m_Impl->bots.at(bot).get(); });
  std::lock_guard lock(m_Impl->botMutex);
  return b->events;
}

std::int32_t RoomPeer::BotActor(int bot) const {
  return m_Impl->Sync([&] { return m_Impl->bots.at(bot)->Actor(); });
}

// Puts a room in place as given: nobody enters, nothing is announced, and listed players need no
// client behind them. Refuses an empty or taken name.
bool RoomPeer::CreateRoom(const RoomPeerRoom& room) {
  return m_Impl->Sync([&] {
    if (room.name.empty() || m_Impl->rooms.contains(room.name)) return false;
    m_Impl->rooms[room.name] = room;
    m_Impl->roomOrder.push_back(room.name);
    // Raises the counter to the highest number listed, so with players 1 and 4 the next to join
    // gets 5.
    for (const auto& p : room.players) m_Impl->nextActor[room.name] = std::max(m_Impl->nextActor[room.name], p.actor);
    return true;
  });
}

std::vector<std::string> RoomPeer::RoomNames() const {
  return m_Impl->Sync([&] { return m_Impl->roomOrder; });
}

std::optional<RoomPeerRoom> RoomPeer::Room(const std::string& name) const {
  return m_Impl->Sync([&]() -> std::optional<RoomPeerRoom> {
    const auto it = m_Impl->rooms.find(name);
    if (it == m_Impl->rooms.end()) return std::nullopt;
    return it->second;
  });
}

// Does not go through Sync, so the log can still be read after the server has stopped.
std::vector<std::string> RoomPeer::Log() const {
  std::lock_guard lock(m_Impl->logMutex);
  return m_Impl->log;
}

// Counts sockets, also those not logged in yet, and a TLS client through its inner connection.
// Bots are not included.
std::size_t RoomPeer::ConnectionCount() const {
  return m_Impl->Sync([&] { return m_Impl->sessions.size(); });
}

}  // namespace Testing
