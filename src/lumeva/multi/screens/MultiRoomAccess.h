#pragma once
// MultiRoomAccess: what the multiplayer screens use of the room service: the room and its
// members as read from their properties, the requests of the room-entry flows, the master
// client's room changes, the remote calls relayed to every member (the sender included) and
// one handler per room event. The client installs the multiplayer manager's side at boot;
// without one the screens treat the room service as disconnected.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumeva/multi/core/CountDownTimer.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"

namespace Lumeva::Multi {

// A member's place in the room's life (travels as a 32-bit integer).
enum class PlayerStatus : std::int32_t { Waiting = 0, MatchWaiting = 1, Ready = 2, Live = 3, LiveEnd = 4, Result = 5 };

// Why the connection ended.
enum class DisconnectType : std::int32_t { None = 0, Self = 1, Lost = 2, Refused = 3 };

struct LeaderCardInfo {
  std::uint32_t cardId = 0;
  std::int32_t evolveCount = 0;
  bool evolved = false;
};

struct MemberLiveResult {
  std::int64_t calcedScore = 0;
  std::int32_t maxCombo = 0;
  bool fullCombo = false;
};

// One member as its properties give it. Names and other texts come from other players: the
// screens show them with rich text off.
struct RoomMember {
  std::int32_t actorNumber = 0;
  std::uint64_t userId = 0;
  std::string name;
  std::int32_t rank = 1;
  std::uint32_t titleId = 0;
  LeaderCardInfo card;
  PlayerStatus status = PlayerStatus::Waiting;
  bool isHelper = false;
  Tarsk::LIVE_LEVEL selectLevel = Tarsk::LIVE_LEVEL::NONE;
  std::int32_t cardBonus = 0;
  std::int32_t liveCombo = 0;
  std::optional<MemberLiveResult> result;
  bool isLocal = false;
  bool isMaster = false;
};

struct RoomState {
  std::string name;
  std::uint32_t eventId = 0;
  Tarsk::LIVE_LEVEL level = Tarsk::LIVE_LEVEL::NONE;
  std::int32_t roomTime = 0;
  bool isOpen = true;
  bool isVisible = true;
  std::string token;
};

// One handler per room-service event; a screen replaces the ones it needs.
struct RoomHandlers {
  System::Action<> joinedRoom, joinRoomFailed, randomJoinFailed, createdRoom, createRoomFailed;
  System::Action<> playerEntered, playerLeft, playerProperties, masterSwitched;
  // A remote call: method name and its arguments as text (parse leniently, drop bad calls).
  System::Action<std::string, std::vector<std::string>> remoteCall;
};

class MultiRoomAccess {
 public:
  virtual ~MultiRoomAccess() = default;

  // The installed access; none before the client installs it.
  static MultiRoomAccess* Current();
  static void Install(std::shared_ptr<MultiRoomAccess> access);

  virtual bool IsConnected() const = 0;
  virtual bool InRoom() const = 0;
  // The members in the room's order, the local player included.
  virtual std::vector<RoomMember> Players() const = 0;
  virtual RoomState Room() const = 0;

  // Connects with the user's authentication token (dropping an older connection first);
  // `onConnected` is called exactly once, false when the connection or its authentication was
  // refused.
  virtual void Connect(std::uint64_t userId, const std::string& region, System::Action<bool> onConnected) = 0;
  // Joins the SQL-filtered lobby; `onJoined` is called exactly once.
  virtual void JoinLobby(const std::string& lobbyName, System::Action<bool> onJoined) = 0;
  // The local player's properties for this attempt: choice, helper flag and card bonus.
  virtual void PublishPlayer(Tarsk::LIVE_LEVEL selectLevel, bool isHelper, std::int32_t cardBonus) = 0;
  virtual void CommitStatus(PlayerStatus status, bool resetCombo) = 0;
  // The local player's rank, published again after a rank-up in the room.
  virtual void PublishRank(std::int32_t rank) = 0;

  // False when the request could not be sent; the answer comes through the handlers.
  virtual bool JoinRandomRoom(const std::string& filter) = 0;
  virtual bool JoinPrivateRoom(const std::string& roomName) = 0;
  virtual bool CreatePublicRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level, std::int32_t masterPower,
                                std::int32_t roomWaitSeconds) = 0;
  virtual bool CreatePrivateRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level) = 0;
  virtual void LeaveRoom() = 0;
  virtual void Disconnect(DisconnectType reason) = 0;

  // Master client only (nothing elsewhere).
  virtual void SetRoomTime(std::int32_t seconds) = 0;
  virtual void SetRoomOpenVisible(bool open, bool visible) = 0;
  virtual void CommitNewRoomToken() = 0;

  // The live-start request of this client's move into the live, with the room token (waiting,
  // bounded, for a token other than the last live's). Exactly one of the two is called:
  // `onStarted` once the server has accepted the start, `onFailed` when the live cannot start.
  virtual void StartLive(std::uint32_t eventId, std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool isHelper,
                         System::Action<> onStarted, System::Action<> onFailed) = 0;
  // The local deck's power for an event's target type and its event card bonus rate.
  virtual std::int32_t DeckPower(std::uint32_t eventId) const = 0;
  virtual std::int32_t EventCardBonusRate(std::uint32_t eventId) const = 0;
  // The dialog that ends multiplayer play after a lost connection (it leads to the home screen).
  virtual void OpenDisconnectDialog() = 0;

  // Relayed to every member, the sender included.
  virtual void Call(const std::string& method, std::vector<std::string> args) = 0;

  // Clears every handler but the disconnect one (ResetCallBack(false)).
  void ResetHandlers() {
    handlers = RoomHandlers{};
    RouteEvents();
  }

  RoomHandlers handlers;
  // Called once when the connection ends, then cleared.
  System::Action<DisconnectType> onDisconnectedOnce;
  // Whether pausing the application disconnects (none: it does).
  System::Func<bool> askDisconnectionOnApplicationPause;

  // Makes sure the service's events reach `handlers` (after another part reset its callbacks).
  virtual void RouteEvents() {}

  const RoomMember* FindLocal(const std::vector<RoomMember>& players) const;
  bool IsMasterClient() const;
  // This room as the room of a count-down (its time read and, by the master, published).
  CountDownTimer::Room TimerRoom();
};

}  // namespace Lumeva::Multi
