// lumeva: compile alone (Boost.Beast and Asio are heavy; nothing else of the module needs them)
#include "lumeva/multi/core/RoomServiceClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <memory>
#include <deque>

#include "engine/Time.h"
#include "lumeva/multi/core/RoomWire.h"

namespace Lumeva::Multi {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Wire::Json;

// --- address --------------------------------------------------------------------------------

std::optional<RoomServerAddress> RoomServerAddress::Parse(const std::string& url) {
  RoomServerAddress a;
  std::string_view rest(url);
  if (rest.starts_with("wss://")) {
    a.secure = true;
    rest.remove_prefix(6);
  } else if (rest.starts_with("ws://")) {
    rest.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  // Everything from the first slash on is the path. With "h:80/x" left after the scheme, the slash
  // is at index 4, so the host part is "h:80" and the path "/x"; without a slash the path becomes
  // "/".
  const auto slash = rest.find('/');
  const std::string_view hostPort = rest.substr(0, slash);
  a.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  const auto colon = hostPort.rfind(':');
  // The port is mandatory: a missing colon, or one with no host before it, refuses the address.
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  a.host = std::string(hostPort.substr(0, colon));
  a.port = std::string(hostPort.substr(colon + 1));
  int port = 0;
  const auto r = std::from_chars(a.port.data(), a.port.data() + a.port.size(), port);
  // The number has to use up the whole port text and lie in 1 to 65535, so "80x", an empty port,
  // "0" and "65536" are all refused.
  if (r.ec != std::errc() || r.ptr != a.port.data() + a.port.size() || port <= 0 || port > 65535) return std::nullopt;
  // These characters would give the host text another meaning, such as user information, a query
  // or a fragment, so a host containing one is refused.
  if (a.host.find_first_of(" /@?#") != std::string::npos) return std::nullopt;
  return a;
}

// Counts all or nothing: two good certificates give 2, but two good ones followed by a damaged
// block give 0. A caller can therefore take 0 as "not usable as a whole".
std::size_t CountPemCertificates(const std::string& pem) {
  if (pem.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return 0;
  // The BIO reads straight from pem's memory without copying it, and its length parameter is an
  // int, hence the size check above.
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
  if (!bio) return 0;
  std::size_t count = 0;
  while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
    X509_free(cert);
    ++count;
  }
  // The loop ends at the end of the text (no start line left) or at a block that does not read.
  const unsigned long error = ERR_peek_last_error();
  const bool atEnd = ERR_GET_LIB(error) == ERR_LIB_PEM && ERR_GET_REASON(error) == PEM_R_NO_START_LINE;
  // OpenSSL's error queue is kept per thread. Left in place, the expected end-of-text error could
  // be taken for the failure of a later TLS call.
  ERR_clear_error();
  return atEnd ? count : 0;
}

std::string RoomServerAddress::ToString() const { return (secure ? "wss://" : "ws://") + host + ":" + port + path; }

// --- transport ------------------------------------------------------------------------------

// One WebSocket connection driven by polling: events land in `inbox`, the end in `closed`.
struct RoomServiceClient::Transport {
  // Hides the stream type, so that Transport and the client drive plain and TLS connections
  // through the same four calls.
  struct Link {
    virtual ~Link() = default;
    virtual void Start(const RoomServerAddress& address) = 0;
    virtual void Write(std::string text) = 0;
    virtual void Close() = 0;
    virtual void Abort() = 0;
  };

  // The completion handlers capture this object by raw pointer, so it has to outlive them;
  // Transport's destructor sees to that. At most one read and one write are outstanding at a time.
  template <class Stream>
  struct LinkOf final : Link {
    Transport& owner;
    tcp::resolver resolver;
    Stream ws;
    beast::flat_buffer buffer;
    std::deque<std::string> writes;
    // A WebSocket stream allows one outstanding write, so further texts wait in `writes` until the
    // current one completes.
    bool writing = false;
    bool open = false;
    RoomServerAddress address;

    template <class... Args>
    LinkOf(Transport& t, Args&&... args) : owner(t), resolver(t.io), ws(std::forward<Args>(args)...) {}

    void Start(const RoomServerAddress& a) override {
      // Kept as a member because the later steps run after Start has returned and still need the
      // host, port and path.
      address = a;
      resolver.async_resolve(a.host, a.port, [this](beast::error_code ec, tcp::resolver::results_type results) {
        if (ec) return owner.Fail(true);
        beast::get_lowest_layer(ws).async_connect(results, [this](beast::error_code ec2, const tcp::endpoint&) {
          if (ec2) return owner.Fail(true);
          if constexpr (std::is_same_v<Stream, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>) {
            // The server name has to be set before the TLS handshake, as it travels in the first
            // handshake message. The verify callback on the next line additionally ties the
            // certificate to this host name; a valid chain for another host fails.
            if (!SSL_set_tlsext_host_name(ws.next_layer().native_handle(), address.host.c_str())) return owner.Fail(true);
            ws.next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
            ws.next_layer().async_handshake(asio::ssl::stream_base::client, [this](beast::error_code ec3) {
              if (ec3) return owner.Fail(true);
              Handshake();
            });
          } else {
            Handshake();
          }
        });
      });
    }

    void Handshake() {
      // A longer incoming message makes the read fail, which ends the connection through
      // Fail(false).
      ws.read_message_max(RoomLimits::MaxMessageBytes);
      ws.async_handshake(address.host + ":" + address.port, address.path, [this](beast::error_code ec) {
        if (ec) return owner.Fail(true);
        // Both flags are set before Read and Pump: `open` lets Pump send texts queued during the
        // handshake, and `opened` tells the client that it may send its connect message.
        open = true;
        owner.opened = true;
        Read();
        Pump();
      });
    }

    void Read() {
      ws.async_read(buffer, [this](beast::error_code ec, std::size_t) {
        if (ec) return owner.Fail(false);
        owner.inbox.push_back(beast::buffers_to_string(buffer.data()));
        // async_read appends to the buffer. Without this the next message would arrive with the
        // previous one still in front of it.
        buffer.consume(buffer.size());
        Read();
      });
    }

    void Write(std::string text) override {
      writes.push_back(std::move(text));
      Pump();
    }

    void Pump() {
      // Called after each event that could allow a write: a new text, the end of the handshake and
      // the end of a write. Whichever condition is still missing, the text stays queued.
      if (!open || writing || writes.empty()) return;
      writing = true;
      ws.text(true);
      // The write refers to the front string's memory, so that string stays in the deque until
      // completion. Appending to a deque does not move its elements, which lets Write add texts
      // meanwhile.
      ws.async_write(asio::buffer(writes.front()), [this](beast::error_code ec, std::size_t) {
        writing = false;
        if (ec) return owner.Fail(false);
        writes.pop_front();
        Pump();
      });
    }

    void Close() override {
      if (!open) return Abort();
      // Clearing this keeps Pump from starting another write while the closing handshake runs.
      open = false;
      // A completed close is reported through the same flag as a failure. Service tells the two
      // apart by the client state, which is Disconnecting for a requested close.
      ws.async_close(websocket::close_code::normal, [this](beast::error_code) { owner.Fail(false); });
    }

    void Abort() override {
      open = false;
      beast::error_code ignored;
      // Closing the socket makes pending operations complete with an error at a later poll, so
      // their handlers still run after this returns.
      beast::get_lowest_layer(ws).socket().close(ignored);
    }
  };

  // Declared before `link` so that it is destroyed after it: the link's resolver and stream are
  // bound to this context. The argument hints that a single thread runs it.
  asio::io_context io{1};
  asio::ssl::context tls{asio::ssl::context::tls_client};
  std::unique_ptr<Link> link;
  std::vector<std::string> inbox;
  bool opened = false;
  bool failed = false;
  bool failedBeforeOpen = false;

  explicit Transport(const std::string& trustedCertificates) {
    // The extra certificates given to the constructor add to the system's trust store and do not
    // replace it.
    tls.set_default_verify_paths();
    if (!trustedCertificates.empty()) {
      beast::error_code ignored;  // a bad certificate text trusts nothing more
      tls.add_certificate_authority(asio::buffer(trustedCertificates), ignored);
    }
    tls.set_verify_mode(asio::ssl::verify_peer);
  }

  void Fail(bool beforeOpen) {
    // The first failure decides. Aborting a socket makes other operations fail too, and those must
    // not change the recorded phase.
    if (failed) return;
    failed = true;
    failedBeforeOpen = beforeOpen || !opened;
  }

  void Start(const RoomServerAddress& address) {
    if (address.secure)
      link = std::make_unique<LinkOf<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>>(*this, io, tls);
    else
      link = std::make_unique<LinkOf<websocket::stream<beast::tcp_stream>>>(*this, io);
    link->Start(address);
  }

  ~Transport() {
    // The order matters: Abort cancels what is pending, the poll lets the cancelled handlers run
    // while the link they point to still exists, and only then is the link destroyed.
    if (link) link->Abort();
    io.poll();
    link.reset();
  }
};

// --- client ---------------------------------------------------------------------------------

RoomServiceClient::RoomServiceClient() = default;
// Defined here because deleting the owned Transport needs its complete type, which this source
// file provides.
RoomServiceClient::~RoomServiceClient() = default;

// All intervals in this class use this clock, in seconds. m_Clock replaces the engine's clock when
// it is set.
double RoomServiceClient::Now() const { return m_Clock ? m_Clock() : Engine::Time::realtimeSinceStartupAsDouble(); }

// Flush divides by the rate, so the lower bound also rules out a division by zero. A request for 0
// becomes 1 and one for 100 becomes 30.
void RoomServiceClient::SetSendRate(int perSecond) { m_SendRate = std::clamp(perSecond, 1, 30); }

bool RoomServiceClient::IsConnected() const {
  // Authenticating counts as connected here, as do joining and leaving. Operations that need a
  // finished login check IsConnectedAndReady or an exact state instead.
  return m_State != ClientState::Disconnected && m_State != ClientState::Connecting && m_State != ClientState::Disconnecting;
}

// Returns true when an attempt has started, not when it has succeeded; Service carries it on. With
// a region list, a named region has to be in it, and an empty name or "best" starts the pings.
// Without a list m_Address is used whatever the region name. The refusals come before any state is
// changed.
bool RoomServiceClient::Connect(const AuthenticationValues& auth, const std::string& region) {
  if (m_State != ClientState::Disconnected) return false;
  const RoomServerAddress* address = &m_Address;
  if (!m_Regions.empty() && !region.empty() && region != "best") {
    const auto it = std::find_if(m_Regions.begin(), m_Regions.end(), [&](const RoomRegion& r) { return r.name == region; });
    if (it == m_Regions.end()) return false;
    address = &it->address;
  } else if (m_Regions.empty() && m_Address.host.empty()) {
    return false;
  }
  m_Auth = auth;
  // A new object for each connection, so custom properties set outside a room during an earlier
  // connection do not carry over.
  m_OutsidePlayer = std::make_shared<RoomPlayer>();
  m_OutsidePlayer->IsLocal = true;
  m_OutsidePlayer->UserId = auth.UserId;
  m_State = ClientState::Connecting;
  m_AwaitSince = Now();
  // A disconnect of the previous connection that was not yet reported is dropped, so the listener
  // cannot mistake it for the end of this attempt.
  m_PendingDisconnect.reset();
  m_OutCount = 0;
  m_SentMessages = m_ReceivedMessages = 0;
  if (!m_Regions.empty() && (region.empty() || region == "best")) {
    // The best region first: every region is pinged, the connect follows in Service().
    m_Region.clear();
    m_ProbeSince = Now();
    m_Probes.clear();
    std::vector<std::string> names;
    for (const auto& r : m_Regions) {
      RegionProbe probe;
      probe.name = r.name;
      probe.address = r.address;
      probe.transport = std::make_unique<Transport>(m_TrustedCertificates);
      probe.transport->Start(r.address);
      m_Probes.push_back(std::move(probe));
      names.push_back(r.name);
    }
    if (m_Listener) m_Listener->OnRegionListReceived(names);
    return true;
  }
  m_Region = region.empty() ? "best" : region;
  OpenConnection(*address);
  return true;
}

void RoomServiceClient::OpenConnection(const RoomServerAddress& address) {
  m_Transport = std::make_unique<Transport>(m_TrustedCertificates);
  // The wait starts again here, so time spent pinging regions does not shorten the connect
  // time-out.
  m_AwaitSince = Now();
  m_Transport->Start(address);
}

// Advances each probe by one poll. The choice is made when no probe is pending any more or the
// ping time-out has passed, and the connection to the winner is opened in the same call.
void RoomServiceClient::ServiceProbes() {
  const double now = Now();
  bool waiting = false;
  for (auto& probe : m_Probes) {
    if (probe.done) continue;
    auto& t = *probe.transport;
    t.io.poll();
    t.io.restart();
    // A negative sentAt means no ping has gone out yet, so each region gets exactly one, as soon
    // as its socket is open. The round trip therefore leaves out the time for resolving and the
    // handshakes.
    if (t.opened && probe.sentAt < 0.0 && !t.failed) {
      probe.sentAt = now;
      t.link->Write(Wire::Dump(Json{{"op", "ping"}}));
    }
    for (const auto& text : t.inbox) {
      const auto parsed = Wire::Parse(text);
      if (parsed && parsed->is_object() && Wire::Text(*parsed, "ev") == "pong" && probe.sentAt >= 0.0) {
        // Measured between two calls of this method, so the result is no finer than the interval
        // between them.
        probe.roundTrip = now - probe.sentAt;
        probe.done = true;
      }
    }
    t.inbox.clear();
    // A failed probe stops being waited for. It keeps a negative round trip unless its pong had
    // arrived, which leaves it out of the choice below.
    if (t.failed) probe.done = true;
    waiting = waiting || !probe.done;
  }
  // A region that stays silent is left out after the region ping time-out.
  if (waiting && now - m_ProbeSince <= m_RegionPingTimeout.count() / 1000.0) return;
  // The comparison is strict, so of two regions with equal round trips the one earlier in the list
  // wins.
  const RegionProbe* best = nullptr;
  for (const auto& probe : m_Probes)
    if (probe.roundTrip >= 0.0 && (!best || probe.roundTrip < best->roundTrip)) best = &probe;
  if (!best) {
    m_Probes.clear();
    return EndConnection(DisconnectCause::ExceptionOnConnect);
  }
  m_Region = best->name;
  // Seconds are rounded to whole milliseconds: 0.0426 becomes 42.6, then 43.1 after adding one
  // half, and is cut to 43.
  m_RoundTrip = static_cast<int>(best->roundTrip * 1000.0 + 0.5);
  // `best` points into m_Probes, so the address is copied before the list is cleared.
  const RoomServerAddress address = best->address;
  m_Probes.clear();
  OpenConnection(address);
}

bool RoomServiceClient::Reconnect() { return Reconnect(m_Auth); }

bool RoomServiceClient::Reconnect(const AuthenticationValues& auth) {
  // After a choice by ping, m_Region holds the winner's name, so a reconnect goes straight to that
  // region. "best" is left there only when no region list was in use, and is passed on as an empty
  // name.
  return Connect(auth, m_Region == "best" ? std::string() : m_Region);
}

bool RoomServiceClient::ReconnectAndRejoin() { return ReconnectAndRejoin(m_Auth); }

bool RoomServiceClient::ReconnectAndRejoin(const AuthenticationValues& auth) {
  if (!Reconnect(auth)) return false;
  // Set only after the connect has been accepted; HandleMessage acts on it once the master server
  // has confirmed the login. EndConnection leaves m_LastRoomName alone, which is why the name is
  // still known here.
  m_RejoinAfterConnect = !m_LastRoomName.empty();
  return true;
}

// The orderly way out: the client stays in Disconnecting until the close completes or the time-out
// in Service passes. Without an open socket there is nothing to say goodbye on, so the connection
// ends at once.
void RoomServiceClient::Disconnect() {
  if (m_State == ClientState::Disconnected || m_State == ClientState::Disconnecting) return;
  if (!m_Transport || !m_Transport->opened) return DisconnectWithStateChange();
  // Forced, because the send rate could otherwise hold back queued messages until after the close
  // has begun.
  Flush(true);
  m_State = ClientState::Disconnecting;
  m_AwaitSince = Now();
  m_Transport->link->Write(Wire::Dump(Json{{"op", "disconnect"}}));
  m_Transport->link->Close();
}

void RoomServiceClient::DisconnectWithStateChange() {
  if (m_State == ClientState::Disconnected) return;
  if (m_Transport && m_Transport->link) m_Transport->link->Abort();
  EndConnection(DisconnectCause::DisconnectByClientLogic);
}

// The common end of all connections. It resets the state at once but only records the cause;
// Service makes the call to the listener when its other work is done. The user's outside player
// and the last room name survive for a reconnect.
void RoomServiceClient::EndConnection(DisconnectCause cause) {
  m_State = ClientState::Disconnected;
  m_Probes.clear();
  m_AnswerSince = -1.0;
  m_PendingWebRpc = 0;
  m_Room.reset();
  m_LocalActor = 0;
  m_OutCount = 0;
  m_RejoinAfterConnect = false;
  // The socket goes on the next Service(): this may run inside one of its handlers.
  m_DeadTransport = std::move(m_Transport);
  m_PendingDisconnect = cause;
}

bool RoomServiceClient::Ping() {
  if (!IsConnected()) return false;
  // The time starts when the ping is queued, so the measured round trip includes the wait for the
  // next flush.
  m_PingSent = Now();
  QueueSend(Wire::Dump(Json{{"op", "ping"}}));
  return true;
}

void RoomServiceClient::QueueSend(std::string text) {
  OutItem& item = NextOutItem();
  item.actor = 0;
  item.text = std::move(text);
}

// Slots are reused: m_OutCount is the number in use, while m_Outbox keeps its objects between
// flushes. A reused slot is cleared because it may hold the table or text of an earlier message.
RoomServiceClient::OutItem& RoomServiceClient::NextOutItem() {
  if (m_OutCount == m_Outbox.size()) m_Outbox.emplace_back();
  OutItem& item = m_Outbox[m_OutCount++];
  item.table.Clear();
  item.text.clear();
  return item;
}

// True means queued, not delivered. The text goes out with the next flush, and a connection that
// ends first discards it.
bool RoomServiceClient::Send(const Json& message) {
  if (!IsConnected()) return false;
  QueueSend(Wire::Dump(message));
  return true;
}

bool RoomServiceClient::JoinLobby(const TypedLobby& lobby) {
  if (!IsConnectedAndReady() || lobby.Name.size() > RoomLimits::MaxNameBytes) return false;
  m_Lobby = lobby;
  // Started only when it is not already running, so the time-out counts from the oldest unanswered
  // request and newer ones cannot put it off.
  if (m_AnswerSince < 0.0) m_AnswerSince = Now();
  return Send(Json{{"op", "join_lobby"}, {"name", lobby.Name}, {"type", static_cast<int>(lobby.Type)}});
}

bool RoomServiceClient::LeaveLobby() {
  if (!IsConnectedAndReady()) return false;
  return Send(Json{{"op", "leave_lobby"}});
}

namespace {
Json RoomClientNames(const std::vector<std::string>& names) {
  // Starting from an explicit array makes an empty list go out as [] and not as null.
  Json out = Json::array();
  for (const auto& n : names) out.push_back(n);
  return out;
}
}  // namespace

// Allowed only in ConnectedToMaster. Moving to Joining refuses a second room request until this
// one is answered or times out. An empty name is accepted here, unlike in JoinRoom.
bool RoomServiceClient::CreateRoom(const std::string& name, const RoomRoomOptions& options, const std::vector<std::string>& expectedUsers) {
  if (m_State != ClientState::ConnectedToMaster || name.size() > RoomLimits::MaxNameBytes) return false;
  m_State = ClientState::Joining;
  m_AwaitSince = Now();
  return Send(Json{{"op", "create_room"}, {"name", name}, {"lobby", m_Lobby.Name}, {"max", options.MaxPlayers},
                   {"visible", options.IsVisible}, {"open", options.IsOpen}, {"player_ttl", options.PlayerTtl},
                   {"empty_ttl", options.EmptyRoomTtl}, {"cleanup", options.CleanupCacheOnLeave},
                   {"props", Wire::ToJson(options.CustomRoomProperties)},
                   {"lobby_keys", RoomClientNames(options.CustomRoomPropertiesForLobby)},
                   {"expected", RoomClientNames(expectedUsers)}});
}

bool RoomServiceClient::JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers) {
  if (m_State != ClientState::ConnectedToMaster || name.empty() || name.size() > RoomLimits::MaxNameBytes) return false;
  m_State = ClientState::Joining;
  m_AwaitSince = Now();
  return Send(Json{{"op", "join_room"}, {"name", name}, {"expected", RoomClientNames(expectedUsers)}});
}

bool RoomServiceClient::JoinRandomRoom(const std::string& sqlLobbyFilter) {
  if (m_State != ClientState::ConnectedToMaster || sqlLobbyFilter.size() > RoomLimits::MaxFilterBytes) return false;
  m_State = ClientState::Joining;
  m_AwaitSince = Now();
  // The lobby is the one remembered by the last JoinLobby. The filter text is limited in length
  // only and is passed on as it stands.
  return Send(Json{{"op", "join_random"}, {"lobby", m_Lobby.Name}, {"filter", sqlLobbyFilter}});
}

bool RoomServiceClient::RejoinRoom(const std::string& name) {
  if (m_State != ClientState::ConnectedToMaster || name.empty() || name.size() > RoomLimits::MaxNameBytes) return false;
  m_State = ClientState::Joining;
  m_AwaitSince = Now();
  return Send(Json{{"op", "rejoin"}, {"name", name}});
}

bool RoomServiceClient::LeaveRoom(bool becomeInactive) {
  if (m_State != ClientState::InRoom) return false;
  // m_Room stays readable until the "left_room" event arrives, but the methods that require InRoom
  // refuse from now on.
  m_State = ClientState::Leaving;
  m_AwaitSince = Now();
  return Send(Json{{"op", "leave"}, {"inactive", becomeInactive}});
}

bool RoomServiceClient::GetCustomRoomList(const TypedLobby& lobby, const std::string& sqlLobbyFilter) {
  if (!IsConnectedAndReady() || sqlLobbyFilter.size() > RoomLimits::MaxFilterBytes) return false;
  return Send(Json{{"op", "room_list"}, {"lobby", lobby.Name}, {"filter", sqlLobbyFilter}});
}

// Accepts a relative path of letters, digits, '_', '-', '.' and single slashes. "live/start-1"
// passes, while "/live", "live/", "a//b", "../x" and "a?b=1" are refused.
bool RoomServiceClient::IsPlainWebRpcPath(const std::string& uriPath) {
  if (uriPath.empty() || uriPath.size() > RoomLimits::MaxNameBytes || uriPath.front() == '/' || uriPath.back() == '/') return false;
  if (uriPath.find("//") != std::string::npos || uriPath.find("..") != std::string::npos) return false;
  return std::all_of(uriPath.begin(), uriPath.end(), [](char ch) {
    // isalnum is undefined for negative values, which a plain char can have for bytes above 127.
    const auto c = static_cast<unsigned char>(ch);
    return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/';
  });
}

bool RoomServiceClient::WebRpc(const std::string& uriPath, const PropertyTable& parameters) {
  if (!IsConnectedAndReady() || !IsPlainWebRpcPath(uriPath)) return false;
  if (!Send(Json{{"op", "webrpc"}, {"path", uriPath}, {"params", Wire::ToJson(parameters)}})) return false;
  // Several calls can be open together. The count lets HandleMessage stop the answer clock only
  // when the last of them has been answered.
  ++m_PendingWebRpc;
  if (m_AnswerSince < 0.0) m_AnswerSince = Now();
  return true;
}

bool RoomServiceClient::FindFriends(const std::vector<std::string>& userIds) {
  if (!IsConnectedAndReady()) return false;
  return Send(Json{{"op", "find_friends"}, {"users", RoomClientNames(userIds)}});
}

PlayerPtr RoomServiceClient::LocalPlayer() const {
  if (m_Room) return m_Room->GetPlayer(m_LocalActor);
  return IsConnectedAndReady() ? m_OutsidePlayer : nullptr;
}

// An actor number of 0 stands for "not in a room", so the last test prevents a match when the
// master is also 0.
bool RoomServiceClient::IsMasterClient() const { return m_Room && m_Room->MasterClientId == m_LocalActor && m_LocalActor != 0; }

// Applies the change locally at once and queues it for the service. In a room, consecutive changes
// to one player are merged into a single message, so frequent updates do not each cost a send.
bool RoomServiceClient::SetPlayerProperties(std::int32_t actorNumber, const PropertyTable& changes) {
  // Outside a room the local player keeps its properties for the room it enters next.
  if (m_State == ClientState::ConnectedToMaster && !m_Room && m_OutsidePlayer && actorNumber == m_OutsidePlayer->ActorNumber) {
    m_OutsidePlayer->CustomProperties.Merge(changes);
    return true;
  }
  if (m_State != ClientState::InRoom || !m_Room) return false;
  const auto player = m_Room->GetPlayer(actorNumber);
  if (!player) return false;
  player->CustomProperties.Merge(changes);
  if (actorNumber == m_LocalActor && m_OutsidePlayer) m_OutsidePlayer->CustomProperties.Merge(changes);
  OutItem* tail = m_OutCount > 0 ? &m_Outbox[m_OutCount - 1] : nullptr;
  // Only the last queued item may take the change, and only if it is a property item of the same
  // actor; its empty text marks it as one. Setting hp=5, hp=7 and x=1 in a row sends one table
  // with hp=7 and x=1. A remote call queued in between starts a new item, which preserves the
  // order of the two kinds.
  if (!tail || !tail->text.empty() || tail->actor != actorNumber) {
    tail = &NextOutItem();
    tail->actor = actorNumber;
  }
  for (const auto& [key, value] : changes.Entries()) tail->table.Set(key, value);
  return true;
}

bool RoomServiceClient::SetLocalPlayerInt(std::string_view key, std::int32_t value) {
  if (m_State != ClientState::InRoom || !m_Room) return false;
  const auto player = m_Room->GetPlayer(m_LocalActor);
  if (!player) return false;
  player->CustomProperties.SetInt(key, value);
  OutItem* tail = m_OutCount > 0 ? &m_Outbox[m_OutCount - 1] : nullptr;
  // The same merging rule as in SetPlayerProperties, for a single integer and without building a
  // table for it.
  if (!tail || !tail->text.empty() || tail->actor != m_LocalActor) {
    tail = &NextOutItem();
    tail->actor = m_LocalActor;
  }
  tail->table.SetInt(key, value);
  return true;
}

bool RoomServiceClient::SetRoomProperties(const PropertyTable& changes) {
  if (m_State != ClientState::InRoom || !m_Room) return false;
  // The room's own copy is not touched here; it changes when the "room_props" event comes back.
  // The open and visible flags below are set locally at once.
  return Send(Json{{"op", "set_room_props"}, {"props", Wire::ToJson(changes)}});
}

bool RoomServiceClient::SetRoomOpen(bool isOpen) {
  if (m_State != ClientState::InRoom || !m_Room) return false;
  m_Room->IsOpen = isOpen;
  return Send(Json{{"op", "set_open"}, {"open", isOpen}});
}

bool RoomServiceClient::SetRoomVisible(bool isVisible) {
  if (m_State != ClientState::InRoom || !m_Room) return false;
  m_Room->IsVisible = isVisible;
  return Send(Json{{"op", "set_visible"}, {"visible", isVisible}});
}

bool RoomServiceClient::SetMasterClient(std::int32_t actorNumber) {
  if (m_State != ClientState::InRoom || !m_Room || !m_Room->GetPlayer(actorNumber)) return false;
  // The local MasterClientId changes only on the "master_switched" event, so IsMasterClient keeps
  // its answer until then.
  return Send(Json{{"op", "set_master"}, {"actor", actorNumber}});
}

bool RoomServiceClient::CloseConnection(std::int32_t actorNumber) {
  // Only the master may remove a player, and not itself.
  if (m_State != ClientState::InRoom || !IsMasterClient() || actorNumber == m_LocalActor) return false;
  return Send(Json{{"op", "kick"}, {"actor", actorNumber}});
}

bool RoomServiceClient::SendRemoteCall(const std::string& method, const std::vector<PropertyValue>& arguments) {
  // HandleMessage drops an incoming call with an empty method or too many arguments, so such a
  // call is refused before it is sent.
  if (m_State != ClientState::InRoom || method.empty() || method.size() > RoomLimits::MaxNameBytes ||
      arguments.size() > RoomLimits::MaxCallArguments)
    return false;
  Json args = Json::array();
  for (const auto& a : arguments) args.push_back(Wire::ToJson(a));
  return Send(Json{{"op", "rpc"}, {"method", method}, {"args", std::move(args)}});
}

bool RoomServiceClient::ChatSubscribe(const std::vector<std::string>& channels, int historyLength) {
  if (!IsConnectedAndReady() || channels.size() > RoomLimits::MaxChannels) return false;
  // The entries have to exist before the answer, because incoming history and messages are stored
  // only for known channels. An existing channel keeps its messages.
  for (const auto& c : channels) m_ChatChannels.try_emplace(c);
  if (m_AnswerSince < 0.0) m_AnswerSince = Now();
  return Send(Json{{"op", "chat_subscribe"}, {"channels", RoomClientNames(channels)}, {"history", historyLength}});
}

bool RoomServiceClient::ChatUnsubscribe(const std::vector<std::string>& channels) {
  if (!IsConnectedAndReady()) return false;
  // Erased before the service confirms, so messages still on their way for these channels are
  // dropped.
  for (const auto& c : channels) m_ChatChannels.erase(c);
  return Send(Json{{"op", "chat_unsubscribe"}, {"channels", RoomClientNames(channels)}});
}

bool RoomServiceClient::ChatPublish(const std::string& channel, const std::string& message) {
  if (!IsConnectedAndReady() || channel.empty() || channel.size() > RoomLimits::MaxNameBytes ||
      message.size() > RoomLimits::MaxTextBytes)
    return false;
  return Send(Json{{"op", "chat_publish"}, {"channel", channel}, {"message", message}});
}

// Null means the channel is unknown; an empty list means nothing has arrived on it. The pointer
// refers to the stored list, which Service changes and ChatUnsubscribe removes.
const std::vector<std::string>* RoomServiceClient::ChatMessages(const std::string& channel) const {
  const auto it = m_ChatChannels.find(channel);
  return it == m_ChatChannels.end() ? nullptr : &it->second;
}

void RoomServiceClient::Flush(bool force) {
  if (!m_Transport || !m_Transport->opened || m_OutCount == 0) return;
  const double now = Now();
  // Everything queued goes out together, at most m_SendRate times a second: at a rate of 10, a
  // flush within 0.1 seconds of the last one leaves the queue to grow. A negative m_LastSend means
  // nothing has been sent yet.
  if (!force && m_LastSend >= 0.0 && now - m_LastSend < 1.0 / m_SendRate) return;
  m_LastSend = now;
  for (std::size_t i = 0; i < m_OutCount; ++i) {
    OutItem& item = m_Outbox[i];
    // Property items are turned into text only now, so that changes could be merged into their
    // table up to this moment.
    std::string text = item.text.empty()
                           ? Wire::Dump(Json{{"op", "set_player_props"}, {"actor", item.actor}, {"props", Wire::ToJson(item.table)}})
                           : std::move(item.text);
    m_Transport->link->Write(std::move(text));
    ++m_SentMessages;
  }
  m_OutCount = 0;
}

// Drives the whole client and has to be called regularly. The order is fixed: arrived messages
// first, then the login, failures, time-outs and sending, and the disconnect report last.
void RoomServiceClient::Service() {
  // The transport set aside by an earlier EndConnection is destroyed here, outside its own
  // completion handlers.
  m_DeadTransport.reset();
  if (!m_Probes.empty()) ServiceProbes();
  if (m_Transport) {
    m_Transport->io.poll();
    // A context that has run out of work is marked stopped, and further polls would return at once
    // without this.
    m_Transport->io.restart();
    // Handle what arrived; a handler may end the connection.
    std::vector<std::string> inbox;
    // Swapped out because a handler may end the connection and move m_Transport away while this
    // loop is still running; the check inside the loop then drops the rest.
    inbox.swap(m_Transport->inbox);
    for (const auto& text : inbox) {
      if (!m_Transport) break;
      ++m_ReceivedMessages;
      HandleMessage(text);
    }
    if (m_Transport && m_State == ClientState::Connecting && m_Transport->opened) {
      m_State = ClientState::Authenticating;
      Json params = Json::object();
      for (const auto& [k, v] : m_Auth.Parameters) params[k] = v;
      // Written directly to the link, past the outbox and its send rate, so that the login is the
      // first message on the connection.
      m_Transport->link->Write(Wire::Dump(Json{{"op", "connect"}, {"user_id", m_Auth.UserId}, {"app_version", m_AppVersion},
                                               {"region", m_Region}, {"lobby_stats", m_LobbyStatistics},
                                               {"auth", std::move(params)}}));
      ++m_SentMessages;
      if (m_Listener) m_Listener->OnConnected();
    }
    // Looked at after the inbox, so a "disconnect" message that arrived before the socket closed
    // has already ended the connection with the server's own cause.
    if (m_Transport && m_Transport->failed) {
      const bool before = m_Transport->failedBeforeOpen;
      EndConnection(m_State == ClientState::Disconnecting ? DisconnectCause::DisconnectByClientLogic
                    : before                              ? DisconnectCause::ExceptionOnConnect
                                                          : DisconnectCause::Exception);
    }
    // A connect or a request that goes unanswered ends the connection.
    const bool awaiting = m_State == ClientState::Connecting || m_State == ClientState::Authenticating ||
                          m_State == ClientState::Joining || m_State == ClientState::Leaving ||
                          m_State == ClientState::Disconnecting;
    const double limit = m_Timeout.count() / 1000.0;
    // Two clocks are in use. m_AnswerSince covers requests that leave the state unchanged, such as
    // a lobby join or a chat subscription; m_AwaitSince below covers the states that wait for a
    // transition.
    if (m_Transport && !awaiting && m_AnswerSince >= 0.0 && Now() - m_AnswerSince > limit) {
      m_Transport->link->Abort();
      EndConnection(DisconnectCause::ServerTimeout);
    }
    if (m_Transport && awaiting && Now() - m_AwaitSince > limit) {
      m_Transport->link->Abort();
      EndConnection(m_State == ClientState::Connecting      ? DisconnectCause::ExceptionOnConnect
                    : m_State == ClientState::Disconnecting ? DisconnectCause::DisconnectByClientLogic
                                                            : DisconnectCause::ServerTimeout);
    }
    // Last of the socket work, so that requests queued by handlers in this call can leave with it.
    if (m_Transport) Flush(false);
  }
  if (m_PendingDisconnect) {
    const DisconnectCause cause = *m_PendingDisconnect;
    // Cleared before the call, because the listener may start a new connection whose own end has
    // to be recorded afresh.
    m_PendingDisconnect.reset();
    if (m_Listener) m_Listener->OnDisconnected(cause);
  }
}

void RoomServiceClient::HandleMessage(const std::string& text) {
  const auto parsed = Wire::Parse(text);
  if (!parsed || !parsed->is_object()) return;  // a message that does not read is dropped
  const Json& m = *parsed;
  const std::string ev = Wire::Text(m, "ev");
  IRoomCallbacks* l = m_Listener;
  if (ev == "connected_to_master") {
    m_State = ClientState::ConnectedToMaster;
    if (l) l->OnConnectedToMaster();
    // The listener was called first. If it has already asked for a room, the state is Joining and
    // RejoinRoom refuses. Clearing the flag beforehand limits this to one attempt per connection.
    if (m_RejoinAfterConnect) {
      m_RejoinAfterConnect = false;
      RejoinRoom(m_LastRoomName);
    }
  } else if (ev == "auth_failed") {
    // The server ends the connection after it; the cause arrives with "disconnect".
    if (l) l->OnCustomAuthenticationFailed(Wire::Text(m, "message", RoomLimits::MaxTextBytes));
  } else if (ev == "auth_response") {
    std::map<std::string, std::string> data;
    if (m.contains("data") && m["data"].is_object())
      for (auto it = m["data"].begin(); it != m["data"].end() && data.size() < RoomLimits::MaxProperties; ++it)
        if (it->is_string()) data[it.key()] = it->get<std::string>();
    if (l) l->OnCustomAuthenticationResponse(data);
  } else if (ev == "disconnect") {
    const auto cause = Wire::Int(m, "cause", static_cast<int>(DisconnectCause::DisconnectByServerReasonUnknown));
    m_Transport->link->Abort();
    // The number comes from the network, so it is checked against the ends of the enum before the
    // cast; -1, for example, becomes DisconnectByServerReasonUnknown.
    EndConnection(cause >= 0 && cause <= static_cast<int>(DisconnectCause::DisconnectByClientLogic)
                      ? static_cast<DisconnectCause>(cause)
                      : DisconnectCause::DisconnectByServerReasonUnknown);
  } else if (ev == "pong") {
    // A pong without an outstanding ping leaves the round trip as it was; -1 marks that none is
    // outstanding.
    if (m_PingSent >= 0.0) m_RoundTrip = static_cast<int>((Now() - m_PingSent) * 1000.0 + 0.5);
    m_PingSent = -1.0;
  } else if (ev == "joined_lobby") {
    m_AnswerSince = -1.0;
    if (l) l->OnJoinedLobby();
  } else if (ev == "left_lobby") {
    if (l) l->OnLeftLobby();
  } else if (ev == "room_list") {
    std::vector<RoomInfo> rooms;
    if (m.contains("rooms") && m["rooms"].is_array())
      for (const auto& r : m["rooms"]) {
        if (rooms.size() >= RoomLimits::MaxRooms) break;
        if (auto info = Wire::RoomInfoFromJson(r)) rooms.push_back(std::move(*info));
      }
    // The message holds changes, not the whole list: m_RoomList accumulates them, while the
    // listener receives just this batch.
    for (const auto& r : rooms) {
      if (r.RemovedFromList)
        m_RoomList.erase(r.Name);
      else
        m_RoomList[r.Name] = r;
    }
    if (l) l->OnRoomListUpdate(rooms);
  } else if (ev == "created_room") {
    if (l) l->OnCreatedRoom();
  } else if (ev == "joined_room") {
    auto room = std::make_unique<Room>();
    const Json& r = m.contains("room") ? m["room"] : m;
    room->Name = Wire::Text(r, "name");
    room->MaxPlayers = static_cast<std::int32_t>(Wire::Int(r, "max", 4));
    room->IsOpen = Wire::Flag(r, "open", true);
    room->IsVisible = Wire::Flag(r, "visible", true);
    room->MasterClientId = static_cast<std::int32_t>(Wire::Int(r, "master"));
    if (r.contains("props")) room->CustomProperties = Wire::TableFromJson(r["props"]);
    room->LobbyProperties = Wire::Texts(r, "lobby_keys", RoomLimits::MaxProperties, RoomLimits::MaxKeyBytes);
    if (r.contains("players") && r["players"].is_array())
      for (const auto& p : r["players"]) {
        if (room->Players.size() >= 16) break;
        if (auto player = Wire::PlayerFromJson(p)) room->Players.push_back(std::move(player));
      }
    m_LocalActor = static_cast<std::int32_t>(Wire::Int(m, "actor"));
    const auto local = room->GetPlayer(m_LocalActor);
    if (local) local->IsLocal = true;
    m_LastRoomName = room->Name;
    m_Room = std::move(room);
    // The room and this state have to be in place before SetPlayerProperties below, which
    // otherwise refuses or takes its path for players outside a room.
    m_State = ClientState::InRoom;
    // What the local player set before the room comes into it, sent to the members.
    if (local && m_OutsidePlayer && !m_OutsidePlayer->CustomProperties.Entries().empty()) {
      // A copy is needed, because SetPlayerProperties merges the given changes into this same
      // table while reading them.
      const PropertyTable carried = m_OutsidePlayer->CustomProperties;
      SetPlayerProperties(m_LocalActor, carried);
    }
    if (l) l->OnJoinedRoom();
  } else if (ev == "create_failed" || ev == "join_failed" || ev == "join_random_failed") {
    // Back to where another room request is allowed. The test keeps a late failure from overriding
    // a state that has moved on.
    if (m_State == ClientState::Joining) m_State = ClientState::ConnectedToMaster;
    // Clamped before narrowing, so a code of 40000 arrives as 32767 and does not wrap to a
    // negative number.
    const auto code = static_cast<std::int16_t>(std::clamp<std::int64_t>(Wire::Int(m, "code", ReturnCode::InternalServerError), INT16_MIN, INT16_MAX));
    const std::string message = Wire::Text(m, "message", RoomLimits::MaxTextBytes);
    if (!l) return;
    if (ev == "create_failed") l->OnCreateRoomFailed(code, message);
    else if (ev == "join_failed") l->OnJoinRoomFailed(code, message);
    else l->OnJoinRandomFailed(code, message);
  } else if (ev == "left_room") {
    m_Room.reset();
    m_LocalActor = 0;
    m_State = ClientState::ConnectedToMaster;
    if (l) l->OnLeftRoom();
  } else if (ev == "chat_subscribed") {
    m_AnswerSince = -1.0;
    const auto channels = Wire::Texts(m, "channels", RoomLimits::MaxChannels);
    std::vector<bool> results;
    if (m.contains("results") && m["results"].is_array())
      for (const auto& r : m["results"]) results.push_back(r.is_boolean() && r.get<bool>());
    // Guarantees one result per channel: for channels "1" and "2" with the single result true, the
    // listener gets true and false. Surplus results are cut off.
    results.resize(channels.size(), false);
    // The history replaces what the channel held and is stored before the callback, so a listener
    // can read ChatMessages from inside OnChatSubscribed, as RoomChatManager does.
    if (m.contains("history") && m["history"].is_object())
      for (const auto& c : channels) {
        const auto it = m_ChatChannels.find(c);
        if (it == m_ChatChannels.end() || !m["history"].contains(c)) continue;
        it->second = Wire::Texts(m["history"], c.c_str(), RoomLimits::MaxChatHistory, RoomLimits::MaxTextBytes);
      }
    if (l) l->OnChatSubscribed(channels, results);
  } else if (ev == "chat_message") {
    const std::string channel = Wire::Text(m, "channel");
    const auto it = m_ChatChannels.find(channel);
    if (it == m_ChatChannels.end() || !m.contains("message") || !m["message"].is_string()) return;
    const auto& text = m["message"].get_ref<const std::string&>();
    if (text.size() > RoomLimits::MaxTextBytes) return;
    it->second.push_back(text);
    // Beyond the limit the oldest message goes. `text` refers to the parsed message and not to
    // this list, so it stays valid for the callback.
    if (it->second.size() > RoomLimits::MaxChatHistory) it->second.erase(it->second.begin());
    if (l) l->OnChatMessage(channel, text);
  } else if (ev == "friend_list") {
    std::vector<std::pair<std::string, bool>> friends;
    if (m.contains("friends") && m["friends"].is_array())
      for (const auto& f : m["friends"])
        if (friends.size() < RoomLimits::MaxRooms) friends.emplace_back(Wire::Text(f, "user_id"), Wire::Flag(f, "online"));
    if (l) l->OnFriendListUpdate(friends);
  } else if (ev == "webrpc") {
    // The first test keeps an unexpected answer from taking the count below zero.
    if (m_PendingWebRpc > 0 && --m_PendingWebRpc == 0) m_AnswerSince = -1.0;
    // Passed on in a form of its own: bounded texts and the values that read.
    const Json answer{{"path", Wire::Text(m, "path")},
                      {"code", Wire::Int(m, "code")},
                      {"message", Wire::Text(m, "message", RoomLimits::MaxTextBytes)},
                      {"data", Wire::ToJson(m.contains("data") ? Wire::TableFromJson(m["data"]) : PropertyTable{})}};
    if (l) l->OnWebRpcResponse(Wire::Dump(answer));
  } else if (ev == "lobby_stats") {
    // Each lobby with the players in it, bounded like a room list.
    std::vector<std::pair<std::string, std::int32_t>> lobbies;
    if (m.contains("lobbies") && m["lobbies"].is_array())
      for (const auto& entry : m["lobbies"]) {
        if (lobbies.size() >= RoomLimits::MaxRooms) break;
        if (!entry.is_object()) continue;
        const std::string name = Wire::Text(entry, "name");
        if (name.empty()) continue;
        const auto players = std::clamp<std::int64_t>(Wire::Int(entry, "players"), 0, INT32_MAX);
        lobbies.emplace_back(name, static_cast<std::int32_t>(players));
      }
    if (l) l->OnLobbyStatisticsUpdate(lobbies);
  } else if (!m_Room) {
    return;  // the events below belong to a room
  } else if (ev == "player_entered") {
    auto player = m.contains("player") ? Wire::PlayerFromJson(m["player"]) : nullptr;
    if (!player) return;
    // A known actor number means a returning player. The existing object is updated and reported,
    // so pointers held elsewhere keep referring to the same player.
    if (auto existing = m_Room->GetPlayer(player->ActorNumber)) {
      existing->IsInactive = false;  // a rejoin
      existing->CustomProperties.Merge(player->CustomProperties);
      player = existing;
    } else {
      if (m_Room->Players.size() >= 16) return;
      // Inserted before the first higher actor number, which keeps an ordered list ordered: 3
      // entering a room with 1 and 4 gives 1, 3, 4.
      auto pos = std::find_if(m_Room->Players.begin(), m_Room->Players.end(),
                              [&](const PlayerPtr& p) { return p->ActorNumber > player->ActorNumber; });
      m_Room->Players.insert(pos, player);
    }
    if (l) l->OnPlayerEnteredRoom(player);
  } else if (ev == "player_left") {
    const auto actor = static_cast<std::int32_t>(Wire::Int(m, "actor"));
    const auto player = m_Room->GetPlayer(actor);
    if (!player) return;
    // An inactive player keeps its place and can return; any other is removed. The shared pointer
    // held here keeps the object alive for the callback.
    if (Wire::Flag(m, "inactive"))
      player->IsInactive = true;
    else
      std::erase(m_Room->Players, player);
    if (l) l->OnPlayerLeftRoom(player);
  } else if (ev == "master_switched") {
    m_Room->MasterClientId = static_cast<std::int32_t>(Wire::Int(m, "actor"));
    const auto master = m_Room->GetPlayer(m_Room->MasterClientId);
    // The new number is stored even if no such player is known here, but the listener is told only
    // when there is a player to hand over.
    if (l && master) l->OnMasterClientSwitched(master);
  } else if (ev == "room_props") {
    const PropertyTable changed = m.contains("props") ? Wire::TableFromJson(m["props"]) : PropertyTable{};
    m_Room->CustomProperties.Merge(changed);
    // The flags are optional in this message; one that is absent or not a boolean leaves the
    // room's value unchanged.
    if (m.contains("open") && m["open"].is_boolean()) m_Room->IsOpen = m["open"].get<bool>();
    if (m.contains("visible") && m["visible"].is_boolean()) m_Room->IsVisible = m["visible"].get<bool>();
    if (l) l->OnRoomPropertiesUpdate(changed);
  } else if (ev == "player_props") {
    const auto player = m_Room->GetPlayer(static_cast<std::int32_t>(Wire::Int(m, "actor")));
    if (!player) return;
    const PropertyTable changed = m.contains("props") ? Wire::TableFromJson(m["props"]) : PropertyTable{};
    player->CustomProperties.Merge(changed);
    if (l) l->OnPlayerPropertiesUpdate(player, changed);
  } else if (ev == "rpc") {
    const std::string method = Wire::Text(m, "method");
    if (method.empty() || !m.contains("args") || !m["args"].is_array() || m["args"].size() > RoomLimits::MaxCallArguments)
      return;  // a call that does not read is dropped
    std::vector<PropertyValue> args;
    for (const auto& a : m["args"]) {
      auto v = Wire::ValueFromJson(a);
      // One unreadable argument drops the whole call, since leaving it out would shift the ones
      // after it to wrong positions.
      if (!v) return;
      args.push_back(std::move(*v));
    }
    if (l) l->OnRemoteCall(static_cast<std::int32_t>(Wire::Int(m, "sender")), method, args);
  }
}

}  // namespace Lumeva::Multi
