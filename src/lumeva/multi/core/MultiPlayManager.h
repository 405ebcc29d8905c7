#pragma once
// MultiPlayManager: the static facade through which every multiplayer screen reaches the room
// service. It has the room-service object created (RoomServiceManager), connects with the
// authentication values, joins the event's lobby, creates and joins rooms, holds the one
// handler per service event the current screen set, records why the client disconnects and
// reacts to disconnects and application pauses, and opens the dialog that ends multiplayer
// play after a lost connection. The second half (properties): the player batch PlayerCommit,
// the master's room commits and pushes, the typed readers and the player lists.
//
// Main thread only. Every operation on a missing room-service object does nothing (a request
// answers false); the readers answer defaults when the service is not connected.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "lumeva/multi/core/RoomTypes.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"

namespace Lumeva {

class MultiPlayManager {
 public:
  using Player = Multi::PlayerPtr;
  using Properties = Multi::PropertyTable;
  using PlayerStatus = MultiPlayProtocol::PlayerStatus;
  using RoomStatus = MultiPlayProtocol::RoomStatus;

  static constexpr std::uint8_t RoomMaxPlyer = 4;

  enum class DisconnectType : std::int32_t { None = 0, Self = 1, ApplicationPause = 2 };

  // --- state ------------------------------------------------------------------------------
  // The authentication token (MultiPlayProtocol::CreateAuthToken), set before connecting.
  static std::string AuthToken;
  // The one-shot handler of the current screen: called at most once for an unexpected or a
  // pause disconnect, cleared before it is called.
  static System::Action<DisconnectType> OnDisconnectedOnce;
  // When set, asked whether an application pause disconnects (none: it does).
  static System::Func<bool> AskDisconnectionOnApplicationPause;
  static DisconnectType CurrentDisconnectType();

  // --- client object ----------------------------------------------------------------------
  static void CreateMultiPlayManager(System::Action<> onComplete);
  static bool IsCreated();
  static bool IsMultiPlayMode() { return IsCreated(); }
  static void SetServerSettings(const std::string& name);
  static void SetSettings();
  static void Release();
  static void Dispose();

  // --- connection -------------------------------------------------------------------------
  static bool Connect(std::uint64_t userId);
  static bool ConnectToRegion(std::uint64_t userId, const std::string& region);
  static bool IsConnected();
  static void Disconnect(DisconnectType disconnectType);
  // The end of multiplayer play when the error dialog opens: Disconnect(Self), every handler
  // reset and the pause predicate dropped.
  static void EndOnErrorDialog();

  // A web remote call through the room service (false without a client object or when the
  // service refuses it); its answer reaches the OnWebRpcResponse handler.
  static bool WebRpc(const std::string& uriPath, const Multi::PropertyTable& parameters);

  // --- lobby and rooms --------------------------------------------------------------------
  static bool JoinLobby(const std::string& lobbyName);
  static bool CreatePublicRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL liveLevel, std::int32_t roomMasterPower);
  // False (nothing sent) when the room id constants give no usable id (a positive length
  // with an empty alphabet).
  static bool CreatePrivateRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL liveLevel);
  static bool JoinPrivateRoom(const std::string& roomName, const std::vector<std::string>& expectedUsers);
  static bool JoinRandomRoom(const std::string& sqlLobbyFilter);
  static bool ReJoinRoom(const std::string& roomName);
  static bool LeaveRoom(bool becomeInactive);
  static const Multi::Room* CurrentRoom();
  static std::string RoomName();
  static std::int32_t PlayerCount();
  static bool IsMasterClient();
  static Player LocalPlayer();
  // None without a client object.
  static const std::map<std::string, Multi::RoomInfo>* RoomTable();
  // A private room id: `length` characters drawn uniformly from `alphabet` with the system's
  // CSPRNG; none when the length is positive and the alphabet empty.
  static std::optional<std::string> CreatePrivateRoomId(std::int32_t length, std::string_view alphabet);

  // --- event handlers (each replaces the slot's handler; none clears it) ------------------
  static void OnConnectedToMaster(System::Action<> handler);
  static void OnConnected(System::Action<> handler);
  static void OnJoinedLobby(System::Action<> handler);
  static void OnLeftLobby(System::Action<> handler);
  static void OnCreatedRoom(System::Action<> handler);
  static void OnJoinedRoom(System::Action<> handler);
  static void OnLeftRoom(System::Action<> handler);
  static void OnPlayerEnteredRoom(System::Action<const Player&> handler);
  static void OnPlayerLeftRoom(System::Action<const Player&> handler);
  static void OnCustomAuthenticationFailed(System::Action<const std::string&> handler);
  static void OnMasterClientSwitched(System::Action<const Player&> handler);
  static void OnRoomPropertiesUpdate(System::Action<const Properties&> handler);
  static void OnPlayerPropertiesUpdate(System::Action<const Player&, const Properties&> handler);
  static void OnWebRpcResponse(System::Action<const std::string&> handler);
  static void OnRegionListReceived(System::Action<const std::vector<std::string>&> handler);
  static void OnDisconnected(System::Action<Multi::DisconnectCause> handler);
  static void OnCreateRoomFailed(System::Action<std::int16_t, const std::string&> handler);
  static void OnJoinRoomFailed(System::Action<std::int16_t, const std::string&> handler);
  static void OnJoinRandomFailed(System::Action<std::int16_t, const std::string&> handler);
  static void OnRoomListUpdate(System::Action<const std::vector<Multi::RoomInfo>&> handler);
  static void OnFriendListUpdate(System::Action<const std::vector<std::pair<std::string, bool>>&> handler);
  static void OnLobbyStatisticsUpdate(System::Action<const std::vector<std::pair<std::string, std::int32_t>>&> handler);
  static void OnCustomAuthenticationResponse(System::Action<const std::map<std::string, std::string>&> handler);
  static void OnApplicationPause(System::Action<bool> handler);

  // Remote calls: the panel registers the receiver of a method; SendRemoteCall relays a call to
  // every member, the sender included (which runs it when the service echoes it back).
  static void SetRemoteCallReceiver(std::string_view method, RoomServiceManager::RemoteCall receiver);
  static bool SendRemoteCall(std::string_view method, const std::vector<Multi::PropertyValue>& arguments);

  // --- disconnect handling ----------------------------------------------------------------
  static void SetOnDisconnect();
  static void ResetCallBack(bool is_all_reset);
  // Opens the interruption dialog; closing it returns to the home scene. Installed by the
  // client (the dialog and scene stack live above this module); without it the manager logs
  // an error, which ends in the system error dialog.
  static void OpenDisconnectDialog();
  static void SetDisconnectDialogOpener(System::Action<> opener);
  static bool HasDisconnectDialogOpener();
  // The client's edge: the real interruption dialog (installed by the client at boot).
  static void InstallPorts();
  static bool IsDisconnectDialogInstalled();

  // --- player batch -----------------------------------------------------------------------
  class PlayerCommit {
   public:
    explicit PlayerCommit(Player player) : player(std::move(player)) {}
    Player player;
    Properties properties;

    PlayerCommit& SetName(const std::string& name);
    PlayerCommit& SetTitle(const std::string& mainTitleId);
    PlayerCommit& SetLeaderCardInfo(const Tarsk::MatchPlayerInfomation::InfoData& info);
    PlayerCommit& SetTotalParam(std::int32_t totalParam);
    PlayerCommit& SetPlayerRank(std::int32_t rank);
    PlayerCommit& SetStatus(PlayerStatus status);
    PlayerCommit& SetUserId(const std::string& userid);
    PlayerCommit& SetCardBonus(std::int32_t bonus);
    PlayerCommit& SetIsHelper(std::int32_t isHelper);
    PlayerCommit& SetLevel(Tarsk::LIVE_LEVEL select);
    PlayerCommit& SetDownloadProgress(std::int32_t downloadProgress);
    PlayerCommit& SetLiveCombo(std::int32_t combo);
    PlayerCommit& SetLiveResult(const Scenes::Live::MultiLiveResultProtocolData& resultData);
    void Push();
  };
  static PlayerCommit CreatePlayerCommit();
  static PlayerCommit CreatePlayerCommit(const Player& player);
  static void PushPlayerData(const Player& player, const Properties& properties);
  // The combo after every judged note: one integer into the local player's table, sent with the
  // next send tick; allocates nothing once the key exists.
  static void PublishLiveCombo(std::int32_t combo);
  static void InitializePlayer(std::int32_t eventCardBonusRate);
  static void InitializePlayer(const Player& player, std::int32_t eventCardBonusRate);
  // Publishes the own result with LiveEnd in one batch.
  static void PublishLiveResult(const Tarsk::ProtocolData::LiveScore& score, bool isFullCombo);

  // --- room properties --------------------------------------------------------------------
  static void CommitCurrentRoomData(std::string_view key, Multi::PropertyValue data);
  static void ForceCommitCurrentRoomData(std::string_view key, Multi::PropertyValue data);
  static void PushCurrentRoomData();
  static void ForcePushCurrentRoomData();
  static void CommitCurrentRoomTime(std::int32_t time);
  static void CommitCurrentRoomToken();
  static void ForceCommitCurrentRoomStatus(RoomStatus state);
  static void SendCurrentRoomIsOpen(bool isOpen);
  // Hides the room from the lobby's lists and random joins (or shows it again).
  static void SendCurrentRoomIsVisible(bool isVisible);
  static bool GetCurrentRoomIsOpen();
  static const Multi::PropertyValue* GetCurrentRoomData(std::string_view key);

  // --- typed readers ----------------------------------------------------------------------
  static std::int32_t GetCurrentRoomTime();
  static std::int32_t GetCurrentRoomEventId();
  static Tarsk::LIVE_LEVEL GetCurrentRoomLiveLevel();
  static RoomStatus GetCurrentRoomStatus();
  static std::optional<std::string> GetCurrentRoomToken();
  static std::optional<std::string> GetCurrentRoomCreatorName();
  static std::string PeekCreatorNameFromRoomInfo(const Multi::RoomInfo& roomInfo);
  static const Multi::PropertyValue* GetPlayerData(const Player& player, std::string_view key);
  // At most RoomLimits::MaxNameBytes (cut at a character boundary); shown with rich text off.
  static std::optional<std::string> GetPlayerName(const Player& player);
  static std::uint32_t GetPlayerMainTitle(const Player& player);
  static Tarsk::MatchPlayerInfomation::InfoData GetPlayerLeaderCardInfo(const Player& player);
  static std::int32_t GetPlayerTotalParam(const Player& player);
  static std::int32_t GetPlayerRank(const Player& player);
  static PlayerStatus GetPlayerStatus(const Player& player);
  static std::uint64_t GetUserId(const Player& player);
  static std::int32_t GetCardBonus(const Player& player);
  static std::int32_t GetIsHelper(const Player& player);
  static Tarsk::LIVE_LEVEL GetSelectLiveLevel(const Player& player);
  static std::int32_t GetPlayerDownloadProgress(const Player& player);
  static std::int32_t GetPlayerLiveScore(const Player& player);
  static std::optional<Scenes::Live::MultiLiveResultProtocolData> GetPlayerLiveResult(const Player& player);

  // --- players ----------------------------------------------------------------------------
  static std::vector<Player> AllPlayers();
  static bool IsAllPlayerStatusSame(PlayerStatus checkStatus);
  // The member with that game user id; none when no member has it.
  static Player FindPlayerByUserId(std::uint64_t userId);

 private:
  static void DisconnectHandler(Multi::DisconnectCause cause);
  static void PauseHandler(bool pausing);
};

}  // namespace Lumeva
