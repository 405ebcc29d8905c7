#pragma once
// The client's room access: the multiplayer screens' view of the room service through
// MultiPlayManager (the players read from their properties, the requests, the master's room
// changes, the remote calls and the one handler per event), and the move into the live (the
// live-start request with a fresh room token, then the live scene). Installed at boot.

#include <memory>

#include "lumeva/multi/screens/MultiRoomAccess.h"

namespace Lumeva::Multi {

class ManagerRoomAccess final : public MultiRoomAccess {
 public:
  // Routes the manager's events to `handlers` and installs the access.
  static std::shared_ptr<ManagerRoomAccess> Install();

  bool IsConnected() const override;
  bool InRoom() const override;
  std::vector<RoomMember> Players() const override;
  RoomState Room() const override;
  void Connect(std::uint64_t userId, const std::string& region, System::Action<bool> onConnected) override;
  void JoinLobby(const std::string& lobbyName, System::Action<bool> onJoined) override;
  void PublishPlayer(Tarsk::LIVE_LEVEL selectLevel, bool isHelper, std::int32_t cardBonus) override;
  void CommitStatus(PlayerStatus status, bool resetCombo) override;
  void PublishRank(std::int32_t rank) override;
  bool JoinRandomRoom(const std::string& filter) override;
  bool JoinPrivateRoom(const std::string& roomName) override;
  bool CreatePublicRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level, std::int32_t masterPower, std::int32_t roomWaitSeconds) override;
  bool CreatePrivateRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level) override;
  void LeaveRoom() override;
  void Disconnect(DisconnectType reason) override;
  void SetRoomTime(std::int32_t seconds) override;
  void SetRoomOpenVisible(bool open, bool visible) override;
  void CommitNewRoomToken() override;
  void StartLive(std::uint32_t eventId, std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool isHelper, System::Action<> onStarted,
                 System::Action<> onFailed) override;
  void OpenDisconnectDialog() override;
  std::int32_t DeckPower(std::uint32_t eventId) const override;
  std::int32_t EventCardBonusRate(std::uint32_t eventId) const override;
  void Call(const std::string& method, std::vector<std::string> args) override;
  void RouteEvents() override { Route(); }

 private:
  void Route();
  std::string m_LastToken;
  bool m_CreatedPending = false;
};

}  // namespace Lumeva::Multi
