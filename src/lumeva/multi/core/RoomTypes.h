#pragma once
// The values of the realtime room service as the client and the loopback room server see
// them: property values (32-bit integers, texts and flags), small property tables that keep
// their keys in insertion order, players with their actor numbers, lobby room entries and
// the current room, the disconnect causes and the operations' return codes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Lumeva::Multi {

// Bounds of everything that comes from the service or another player.
namespace RoomLimits {
inline constexpr std::size_t MaxMessageBytes = 64 * 1024;  // one wire message
inline constexpr std::size_t MaxJsonDepth = 8;             // nesting of a wire message
inline constexpr std::size_t MaxKeyBytes = 16;              // a property key
inline constexpr std::size_t MaxTextBytes = 8 * 1024;       // a property text (a result JSON)
inline constexpr std::size_t MaxNameBytes = 64;             // room, lobby, channel, user names
inline constexpr std::size_t MaxProperties = 32;            // keys of one table
inline constexpr std::size_t MaxCallArguments = 8;          // arguments of one remote call
inline constexpr std::size_t MaxRooms = 256;                // entries of one room list
inline constexpr std::size_t MaxFilterBytes = 512;          // a lobby filter
inline constexpr std::size_t MaxChatHistory = 32;           // messages a channel keeps
inline constexpr std::size_t MaxChannels = 64;              // channels of one subscription
}  // namespace RoomLimits

// One property value: none, a 32-bit integer, a text or a flag.
using PropertyValue = std::variant<std::monostate, std::int32_t, std::string, bool>;

// Keys with their values in the order they were first set. Setting an existing key replaces
// its value in place (an integer replacing an integer allocates nothing).
class PropertyTable {
 public:
  using Entry = std::pair<std::string, PropertyValue>;

  void Set(std::string_view key, PropertyValue value);
  void SetInt(std::string_view key, std::int32_t value);
  // Removes the key (a none value set by a peer removes it too, see Merge).
  void Remove(std::string_view key);
  const PropertyValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  std::optional<std::int32_t> GetInt(std::string_view key) const;
  const std::string* GetText(std::string_view key) const;
  // Takes every key of `changes`: a none value removes the key.
  void Merge(const PropertyTable& changes);
  void Clear() { m_Entries.clear(); }
  bool Empty() const { return m_Entries.empty(); }
  std::size_t Size() const { return m_Entries.size(); }
  const std::vector<Entry>& Entries() const { return m_Entries; }
  void Reserve(std::size_t n) { m_Entries.reserve(n); }
  friend bool operator==(const PropertyTable&, const PropertyTable&) = default;

 private:
  std::vector<Entry> m_Entries;
};

// A member of a room.
struct RoomPlayer {
  std::int32_t ActorNumber = 0;
  std::string UserId;  // the service's user id (the decimal game user id)
  bool IsLocal = false;
  bool IsInactive = false;
  PropertyTable CustomProperties;
};
using PlayerPtr = std::shared_ptr<RoomPlayer>;

// One room of a lobby's room list: its name, counts, flags and lobby-visible properties.
struct RoomInfo {
  std::string Name;
  std::int32_t PlayerCount = 0;
  std::int32_t MaxPlayers = 0;
  bool IsOpen = true;
  bool IsVisible = true;
  bool RemovedFromList = false;
  PropertyTable CustomProperties;
};

// The room this client is in: its own copy of the room's properties (the local table the
// master commits to) and its players in the order of the room's player table (actor number).
struct Room {
  std::string Name;
  std::int32_t MaxPlayers = 0;
  bool IsOpen = true;
  bool IsVisible = true;
  std::int32_t MasterClientId = 0;
  PropertyTable CustomProperties;
  std::vector<std::string> LobbyProperties;
  std::vector<PlayerPtr> Players;

  PlayerPtr GetPlayer(std::int32_t actorNumber) const;
  std::int32_t PlayerCount() const;
};

// The kind of lobby: the default one, or one whose random joins take an SQL-like filter.
enum class LobbyType : std::int32_t { Default = 0, SqlLobby = 2 };
struct TypedLobby {
  std::string Name;
  LobbyType Type = LobbyType::Default;
};

// Why a connection ended.
enum class DisconnectCause : std::int32_t {
  None = 0,
  ExceptionOnConnect = 1,         // the server could not be reached
  Exception = 2,                  // the connection broke
  ServerTimeout = 3,              // the server did not answer in time
  ClientTimeout = 4,
  DisconnectByServerLogic = 5,    // the server removed the client (kick)
  DisconnectByServerReasonUnknown = 6,
  InvalidAuthentication = 7,
  CustomAuthenticationFailed = 8,  // the authentication service refused the token
  MaxCcuReached = 9,
  OperationNotAllowedInCurrentState = 10,
  DisconnectByClientLogic = 11,   // the client itself ended the connection
};
const char* ToString(DisconnectCause cause);

// Return codes of the operations (16-bit values of the service).
namespace ReturnCode {
inline constexpr std::int16_t Ok = 0;
inline constexpr std::int16_t OperationNotAllowedInCurrentState = -3;
inline constexpr std::int16_t InvalidOperation = -2;
inline constexpr std::int16_t InternalServerError = -1;
inline constexpr std::int16_t InvalidAuthentication = 32767;
inline constexpr std::int16_t GameIdAlreadyExists = 32766;
inline constexpr std::int16_t GameFull = 32765;
inline constexpr std::int16_t GameClosed = 32764;
inline constexpr std::int16_t NoRandomMatchFound = 32760;
inline constexpr std::int16_t GameDoesNotExist = 32758;
inline constexpr std::int16_t CustomAuthenticationFailed = 32755;
inline constexpr std::int16_t JoinFailedWithRejoinerNotFound = 32748;
inline constexpr std::int16_t ExternalHttpCallFailed = 32744;
inline constexpr std::int16_t InvalidFilter = 32741;
}  // namespace ReturnCode

}  // namespace Lumeva::Multi
