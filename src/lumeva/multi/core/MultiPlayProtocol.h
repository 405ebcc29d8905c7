#pragma once
// The multiplayer room protocol: what the up to four players of a room share through the room
// service. Room and player property keys with their encodings, the player and room statuses,
// the live result record each player publishes at the end of a live (player property "LC")
// and the leader-card record ("C"), the room token, the lobby name, the remote calls and the
// authentication token. Everything read from another player is parsed leniently and bounded:
// a text that does not parse gives nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/records/ProtocolData.h"

namespace Tarsk::MatchPlayerInfomation {

// The leader-card record published as player property "C".
struct InfoData {
  std::uint32_t CardId = 0;
  std::int32_t CardLevel = 0;
  std::int32_t EvolveCount = 0;
  bool UsesEvolveIllust = false;
  std::int32_t SkillLevel = 0;
  bool operator==(const InfoData&) const = default;

  std::string ToJson() const;
  // None for a text that is not such a record (bounded in size and depth).
  static std::optional<InfoData> FromJson(std::string_view json);
};

}  // namespace Tarsk::MatchPlayerInfomation

namespace Lumeva {

class MultiPlayProtocol {
 public:
  struct RoomConst {
    static constexpr std::string_view CreatorName = "A";
    static constexpr std::string_view EventID = "B";
    static constexpr std::string_view Token = "C";
    static constexpr std::string_view RoomTime = "D";
    static constexpr std::string_view RoomState = "E";
    static constexpr std::string_view LiveLevel = "C0";
    static constexpr std::string_view RoomMasterPower = "C1";
    // The lobby-visible keys of every room, in this order.
    static const std::vector<std::string>& LobbyProperties();
  };
  struct PlayerConst {
    static constexpr std::string_view Name = "A";
    static constexpr std::string_view Title = "B";
    static constexpr std::string_view LeaderCardInfo = "C";
    static constexpr std::string_view TotalParam = "D";
    static constexpr std::string_view Rank = "E";
    static constexpr std::string_view PlayerStatus = "F";
    static constexpr std::string_view UserId = "G";
    static constexpr std::string_view CardBonus = "H";
    static constexpr std::string_view IsHelper = "I";
    static constexpr std::string_view SelectLiveLevel = "J";
    static constexpr std::string_view DownloadProgress = "LA";
    static constexpr std::string_view LiveCombo = "LB";
    static constexpr std::string_view LiveResult = "LC";
  };
  // The remote calls of the panels.
  struct RpcConst {
    static constexpr std::string_view MoveScene = "_MoveScene";
    static constexpr std::string_view ShowMemberDecited = "_ShowMemberDecited";
    static constexpr std::string_view CountStop = "_CountStop";
    static constexpr std::string_view SendStamp = "SendStamp";
    static constexpr std::string_view SendStampLiveResult = "SendStampLiveResult";
    static constexpr std::string_view SetStatusLeave = "SetStatusLeave";
  };

  enum class PlayerStatus : std::int32_t { Waiting = 0, MatchWaiting = 1, Ready = 2, Live = 3, LiveEnd = 4, Result = 5 };
  enum class RoomStatus : std::int32_t { None = 0, ForceDisconnectWait = 1, ForceDisconnected = 2 };
  // An integer read back as a status; none for a value outside the enumeration.
  static std::optional<PlayerStatus> ToPlayerStatus(std::int32_t value);
  static std::optional<RoomStatus> ToRoomStatus(std::int32_t value);

  // "MultiEventLobby_{eventId}".
  static std::string LobbyName(std::uint32_t eventId);
  // The room token: the master's decimal user id, ".", and a fresh random GUID (36 characters,
  // lower-case, hyphenated; the bytes come from the system's CSPRNG).
  static std::string CreateRoomToken(std::uint64_t masterUserId);
  // A random version-4 GUID from the system's CSPRNG; throws std::runtime_error when the
  // generator fails.
  static std::string NewGuid();
  // The authentication token: lower-case hexadecimal SHA-1 of the salt followed by the
  // decimal user id. The salt comes from AuthSalt() unless given.
  static std::string CreateAuthToken(std::uint64_t userId);
  static std::string CreateAuthToken(std::string_view salt, std::uint64_t userId);
  // The authentication salt shared with the authentication service: a launch setting with a
  // built-in default. Never logged.
  static const std::string& AuthSalt();
  // False (and the salt unchanged) unless `salt` is 8 printable ASCII characters.
  static bool SetAuthSalt(std::string_view salt);
  static void RestoreAuthSalt();
};

namespace Scenes::Live {

// One player's live result, published as the JSON of player property "LC".
class MultiLiveResultProtocolData {
 public:
  std::uint64_t UserId = 0;
  std::int32_t Score = 0;
  std::int32_t CalcedScore = 0;
  std::int32_t Perfect = 0;
  std::int32_t Great = 0;
  std::int32_t Good = 0;
  std::int32_t Bad = 0;
  std::int32_t Miss = 0;
  std::int32_t MaxCombo = 0;
  bool IsFullCombo = false;
  std::vector<Tarsk::ProtocolData::SkillLog> SkillLogList;

  MultiLiveResultProtocolData() = default;
  MultiLiveResultProtocolData(std::uint64_t userId, const Tarsk::ProtocolData::LiveScore& score, bool isFullCombo);
  bool operator==(const MultiLiveResultProtocolData&) const = default;

  Tarsk::ProtocolData::LiveScore GetLiveScore() const;
  Tarsk::ProtocolData::UserLiveScore GetUserLiveScore() const;

  // The record's JSON: members in the order above.
  std::string ToJson() const;
  // None for a text that is not such a record; members missing from the text keep their
  // empty values. Bounded: at most MaxSkillLogs activations of MaxSkillRange notes each.
  static std::optional<MultiLiveResultProtocolData> FromJson(std::string_view json);
  // The record with every count brought into range (0 to MaxCount, the scores 0 to MaxScore),
  // as the other players' records are before they are sent on to the server.
  MultiLiveResultProtocolData Bounded() const;

  static constexpr std::size_t MaxSkillLogs = 64;
  static constexpr std::size_t MaxSkillRange = 64;
  static constexpr std::int32_t MaxCount = 100000;
  static constexpr std::int32_t MaxScore = 100000000;
};

}  // namespace Scenes::Live

// The live-end request of a multiplayer live built from the members' results: the members with
// a result ordered by CalcedScore from highest to lowest (equal scores keep the room's
// order), the local player's place counted from 1 (1 when it has no result), the members'
// score records in that order and the sum of their multiplayer scores.
struct MultiLiveEndRequest {
  std::vector<Tarsk::ProtocolData::UserLiveScore> OrderedScores;
  std::uint32_t LiveRank = 1;
  std::uint32_t TotalScore = 0;
  std::string Token;

  // `members`: the room's members in the room's order with their result (none without one).
  static MultiLiveEndRequest Build(
      const std::vector<std::optional<Scenes::Live::MultiLiveResultProtocolData>>& members,
      std::uint64_t localUserId, std::string token);
};

}  // namespace Lumeva
