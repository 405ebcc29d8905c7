/*
 * Forwards multiplayer calls to the single RoomServiceManager instance and turns the raw property
 * tables of rooms and players into typed values. The instance is looked up again on each use, and
 * without one a call does nothing or returns false, null or a default. The manager has to be
 * created first, then handlers installed, then connection, lobby and room follow in that order.
 * Player data is gathered in a PlayerCommit and sent by its Push, while room data is changed in
 * the local room table by the commit calls and sent as a whole table by a push. Disconnects pass
 * through DisconnectHandler, which picks its reaction from the type that Disconnect stored
 * beforehand.
 */
#include "lumeva/multi/core/MultiPlayManager.h"

#include <openssl/rand.h>

#include "fenlow/debug/DebugUtils.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/events/MultieventTables.h"

namespace Lumeva {

// Read at each Connect or ConnectToRegion call, so it must be set before connecting; a later
// change takes effect with the next connect.
std::string MultiPlayManager::AuthToken;
// One-shot: DisconnectHandler empties it before calling it, and every ResetCallBack drops it, so
// it has to be installed after any reset.
System::Action<MultiPlayManager::DisconnectType> MultiPlayManager::OnDisconnectedOnce;
// Asked by PauseHandler before it disconnects. Returning false keeps the connection, and leaving
// it unset counts as consent. ResetCallBack leaves it alone; EndOnErrorDialog clears it.
System::Func<bool> MultiPlayManager::AskDisconnectionOnApplicationPause;

namespace {

// The reason for the disconnect in progress: written by Disconnect, then read and set back to None
// by DisconnectHandler.
MultiPlayManager::DisconnectType s_managerDisconnectType = MultiPlayManager::DisconnectType::None;
System::Action<> s_managerDisconnectDialogOpener;

// Covers the three static members and the two statics above. A new static in this file needs its
// own line here, or its value survives the reset.
System::StaticReset s_multiPlayManagerReset([] {
  MultiPlayManager::AuthToken.clear();
  MultiPlayManager::OnDisconnectedOnce = nullptr;
  MultiPlayManager::AskDisconnectionOnApplicationPause = nullptr;
  s_managerDisconnectType = MultiPlayManager::DisconnectType::None;
  s_managerDisconnectDialogOpener = nullptr;
});

RoomServiceManager* ManagerInstance() { return RoomServiceManager::Instance(); }

bool ManagerConnected() {
  const auto* i = ManagerInstance();
  return i && i->IsConnected();
}

// Gives write access to the client's own room object, not a copy. The commit functions change it
// in place, so the readers below see a committed value on this client before any push.
Multi::Room* ManagerRoom() {
  auto* i = ManagerInstance();
  return i ? i->NetworkingClient().MutableCurrentRoom() : nullptr;
}

}  // namespace

MultiPlayManager::DisconnectType MultiPlayManager::CurrentDisconnectType() { return s_managerDisconnectType; }

// --- client object --------------------------------------------------------------------------

void MultiPlayManager::CreateMultiPlayManager(System::Action<> onComplete) {
  // The order inside the callback matters. The full reset comes before SetOnDisconnect because it
  // would otherwise remove the two handlers just installed, and onComplete runs last so that
  // handlers the caller installs there are kept.
  RoomServiceManager::CreateScene([onComplete] {
    SetSettings();
    ResetCallBack(true);
    SetOnDisconnect();
    onComplete.Call();
  });
}

bool MultiPlayManager::IsCreated() { return ManagerInstance() != nullptr; }

void MultiPlayManager::SetServerSettings(const std::string& name) {
  if (auto* i = ManagerInstance()) i->ReloadServerSettings(name);
}

void MultiPlayManager::SetSettings() {
  if (auto* i = ManagerInstance()) i->SendRate(3);
}

void MultiPlayManager::Release() {
  // Handlers are dropped while the instance still exists, so disposing it finds none of the
  // caller's handlers left to run.
  ResetCallBack(true);
  if (IsCreated()) RoomServiceManager::Dispose();
}

void MultiPlayManager::Dispose() { Release(); }

// --- connection -----------------------------------------------------------------------------

bool MultiPlayManager::Connect(std::uint64_t userId) {
  // True means the request was started, not that the connection stands; that is reported later
  // through the ConnectedToMaster handler.
  auto* i = ManagerInstance();
  return i && i->Connect(std::to_string(userId), AuthToken);
}

bool MultiPlayManager::ConnectToRegion(std::uint64_t userId, const std::string& region) {
  auto* i = ManagerInstance();
  if (!i) return false;
  // An empty region leaves the choice of server to the service instead of failing.
  if (region.empty()) return i->ConnectToBestCloudServer(std::to_string(userId), AuthToken);
  return i->ConnectToRegion(region, std::to_string(userId), AuthToken);
}

bool MultiPlayManager::IsConnected() { return ManagerConnected(); }

void MultiPlayManager::EndOnErrorDialog() {
  // The full reset must follow the disconnect: it sets the stored type back to None and also
  // removes the handlers from SetOnDisconnect. Those are not put back here, so SetOnDisconnect has
  // to run again before DisconnectHandler is used for another connection.
  Disconnect(DisconnectType::Self);
  ResetCallBack(true);
  AskDisconnectionOnApplicationPause = nullptr;
}

void MultiPlayManager::Disconnect(DisconnectType disconnectType) {
  auto* i = ManagerInstance();
  // Stored before the disconnect starts, because DisconnectHandler reads it when the event
  // arrives. With no manager, or a client already disconnected, None is stored instead, so a
  // reason with no event to consume it cannot colour a later disconnect.
  s_managerDisconnectType = i && i->NetworkingClient().State() != Multi::ClientState::Disconnected ? disconnectType : DisconnectType::None;
  if (i) i->Disconnect();
}

// --- lobby and rooms ------------------------------------------------------------------------

bool MultiPlayManager::WebRpc(const std::string& uriPath, const Multi::PropertyTable& parameters) {
  auto* i = ManagerInstance();
  return i && i->WebRpc(uriPath, parameters);
}

bool MultiPlayManager::JoinLobby(const std::string& lobbyName) {
  auto* i = ManagerInstance();
  // The lobby type is fixed to SqlLobby, matching the SQL filter text that JoinRandomRoom passes
  // on.
  return i && i->JoinLobby(Multi::TypedLobby{lobbyName, Multi::LobbyType::SqlLobby});
}

namespace {

// The properties that public and private rooms share. CreatePublicRoom adds master power and
// waiting time to them; a private room has neither at creation, so GetCurrentRoomTime reads 0
// there until a time is committed.
Multi::PropertyTable ManagerRoomProperties(std::uint32_t eventId, Tarsk::LIVE_LEVEL liveLevel) {
  using R = MultiPlayProtocol::RoomConst;
  Multi::PropertyTable props;
  props.Set(R::CreatorName, Tarsk::MngUserData::UserName());
  props.SetInt(R::EventID, static_cast<std::int32_t>(eventId));
  props.SetInt(R::LiveLevel, static_cast<std::int32_t>(liveLevel));
  props.SetInt(R::RoomState, static_cast<std::int32_t>(MultiPlayProtocol::RoomStatus::None));
  return props;
}

}  // namespace

bool MultiPlayManager::CreatePublicRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL liveLevel, std::int32_t roomMasterPower) {
  auto* i = ManagerInstance();
  if (!i) return false;
  using R = MultiPlayProtocol::RoomConst;
  auto props = ManagerRoomProperties(eventId, liveLevel);
  props.SetInt(R::RoomMasterPower, roomMasterPower);
  const auto setting = Tarsk::MultieventSettingMstTable::Get(eventId);
  // Without an event setting the waiting time falls back to 60.
  props.SetInt(R::RoomTime, setting ? static_cast<std::int32_t>(setting->RoomWaitSec()) : 60);
  return i->CreateRoom("", RoomMaxPlyer, true, true, props, R::LobbyProperties());
}

std::optional<std::string> MultiPlayManager::CreatePrivateRoomId(std::int32_t length, std::string_view alphabet) {
  // A zero or negative length is answered with an empty id, not with nullopt, and it is tested
  // before the alphabet, so CreatePrivateRoom then goes on with an empty name. Nullopt is kept for
  // an empty alphabet, a length over the room name limit, or a failed random draw.
  if (length <= 0) return std::string();
  if (alphabet.empty() || length > static_cast<std::int32_t>(Multi::RoomLimits::MaxNameBytes)) return std::nullopt;
  std::string id;
  const auto n = static_cast<unsigned>(alphabet.size());
  // Bytes at or above the limit are thrown away, since a plain modulo would favour the first
  // characters. With 10 characters, 256 % 10 is 6 and the limit is 250: bytes 0 to 249 give each
  // character 25 values, and 250 to 255 are skipped.
  const unsigned limit = 256u - 256u % n;  // drawn without bias
  // Skipped bytes mean one block of 32 may not be enough, so blocks are drawn until the id is
  // full. Each step appends one byte of the alphabet, so the alphabet has to consist of
  // single-byte characters.
  while (static_cast<std::int32_t>(id.size()) < length) {
    unsigned char b[32];
    // A failed draw ends the attempt; there is no fallback to another generator, and
    // CreatePrivateRoom returns false.
    if (RAND_bytes(b, sizeof b) != 1) return std::nullopt;
    for (unsigned char c : b)
      if (c < limit && static_cast<std::int32_t>(id.size()) < length) id.push_back(alphabet[c % n]);
  }
  return id;
}

bool MultiPlayManager::CreatePrivateRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL liveLevel) {
  auto* i = ManagerInstance();
  if (!i) return false;
  // The length and alphabet come from the master constants. The resulting id becomes the room's
  // name, which is what other players hand to JoinPrivateRoom.
  const auto name = CreatePrivateRoomId(Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MULTI_PRIVATE_ROOM_PASS_COUNT, 0),
                                        Tarsk::ConstMstTable::GetString(Tarsk::ConstId::MULTI_PRIVATE_ROOM_PASS));
  if (!name) return false;
  return i->CreateRoom(*name, RoomMaxPlyer, false, true, ManagerRoomProperties(eventId, liveLevel),
                       MultiPlayProtocol::RoomConst::LobbyProperties());
}

bool MultiPlayManager::JoinPrivateRoom(const std::string& roomName, const std::vector<std::string>& expectedUsers) {
  auto* i = ManagerInstance();
  return i && i->JoinRoom(roomName, expectedUsers);
}

bool MultiPlayManager::JoinRandomRoom(const std::string& sqlLobbyFilter) {
  auto* i = ManagerInstance();
  return i && i->JoinRandomRoom(sqlLobbyFilter);
}

bool MultiPlayManager::ReJoinRoom(const std::string& roomName) {
  auto* i = ManagerInstance();
  return i && i->ReJoinRoom(roomName);
}

bool MultiPlayManager::LeaveRoom(bool becomeInactive) {
  auto* i = ManagerInstance();
  return i && i->LeaveRoom(becomeInactive);
}

const Multi::Room* MultiPlayManager::CurrentRoom() { return ManagerRoom(); }
std::string MultiPlayManager::RoomName() {
  const auto* r = ManagerRoom();
  return r ? r->Name : std::string();
}
std::int32_t MultiPlayManager::PlayerCount() {
  const auto* r = ManagerRoom();
  return r ? r->PlayerCount() : 0;
}
bool MultiPlayManager::IsMasterClient() {
  const auto* i = ManagerInstance();
  return i && i->NetworkingClient().IsMasterClient();
}
MultiPlayManager::Player MultiPlayManager::LocalPlayer() {
  const auto* i = ManagerInstance();
  // Null without a manager. PlayerCommit and the player readers accept that: a push for a null
  // player is dropped and reads give their defaults.
  return i ? i->NetworkingClient().LocalPlayer() : nullptr;
}
const std::map<std::string, Multi::RoomInfo>* MultiPlayManager::RoomTable() {
  const auto* i = ManagerInstance();
  return i ? &i->RoomTable() : nullptr;
}

// --- handlers -------------------------------------------------------------------------------

#define LUMEVA_MULTI_SETTER(Name, Slot, ...)                        \
  void MultiPlayManager::Name(System::Action<__VA_ARGS__> handler) { \
    if (auto* i = ManagerInstance()) i->Slot = std::move(handler);   \
  }
// Each setter replaces the handler in its slot, and without a manager the handler is silently
// lost, so these calls belong after CreateMultiPlayManager has completed. OnDisconnected and
// OnApplicationPause write the same slots as SetOnDisconnect and therefore displace
// DisconnectHandler and PauseHandler.
LUMEVA_MULTI_SETTER(OnConnectedToMaster, ConnectedToMaster)
LUMEVA_MULTI_SETTER(OnConnected, Connected)
LUMEVA_MULTI_SETTER(OnJoinedLobby, JoinedLobby)
LUMEVA_MULTI_SETTER(OnLeftLobby, LeftLobby)
LUMEVA_MULTI_SETTER(OnCreatedRoom, CreatedRoom)
LUMEVA_MULTI_SETTER(OnJoinedRoom, JoinedRoom)
LUMEVA_MULTI_SETTER(OnLeftRoom, LeftRoom)
LUMEVA_MULTI_SETTER(OnPlayerEnteredRoom, PlayerEnteredRoom, const Player&)
LUMEVA_MULTI_SETTER(OnPlayerLeftRoom, PlayerLeftRoom, const Player&)
LUMEVA_MULTI_SETTER(OnCustomAuthenticationFailed, CustomAuthenticationFailed, const std::string&)
LUMEVA_MULTI_SETTER(OnMasterClientSwitched, MasterClientSwitched, const Player&)
LUMEVA_MULTI_SETTER(OnRoomPropertiesUpdate, RoomPropertiesUpdate, const Properties&)
LUMEVA_MULTI_SETTER(OnPlayerPropertiesUpdate, PlayerPropertiesUpdate, const Player&, const Properties&)
LUMEVA_MULTI_SETTER(OnWebRpcResponse, WebRpcResponse, const std::string&)
LUMEVA_MULTI_SETTER(OnRegionListReceived, RegionListReceived, const std::vector<std::string>&)
LUMEVA_MULTI_SETTER(OnDisconnected, Disconnected, Multi::DisconnectCause)
LUMEVA_MULTI_SETTER(OnCreateRoomFailed, CreateRoomFailed, std::int16_t, const std::string&)
LUMEVA_MULTI_SETTER(OnJoinRoomFailed, JoinRoomFailed, std::int16_t, const std::string&)
LUMEVA_MULTI_SETTER(OnJoinRandomFailed, JoinRandomFailed, std::int16_t, const std::string&)
LUMEVA_MULTI_SETTER(OnRoomListUpdate, RoomListUpdate, const std::vector<Multi::RoomInfo>&)
LUMEVA_MULTI_SETTER(OnFriendListUpdate, FriendListUpdate, const std::vector<std::pair<std::string, bool>>&)
LUMEVA_MULTI_SETTER(OnLobbyStatisticsUpdate, LobbyStatisticsUpdate, const std::vector<std::pair<std::string, std::int32_t>>&)
LUMEVA_MULTI_SETTER(OnCustomAuthenticationResponse, CustomAuthenticationResponse, const std::map<std::string, std::string>&)
LUMEVA_MULTI_SETTER(OnApplicationPause, ApplicationPause, bool)
#undef LUMEVA_MULTI_SETTER

void MultiPlayManager::SetRemoteCallReceiver(std::string_view method, RoomServiceManager::RemoteCall receiver) {
  if (auto* i = ManagerInstance()) i->SetRemoteCallReceiver(std::string(method), std::move(receiver));
}

bool MultiPlayManager::SendRemoteCall(std::string_view method, const std::vector<Multi::PropertyValue>& arguments) {
  auto* i = ManagerInstance();
  return i && i->NetworkingClient().SendRemoteCall(std::string(method), arguments);
}

// --- disconnect handling --------------------------------------------------------------------

void MultiPlayManager::SetOnDisconnect() {
  // Must run again after a full ResetCallBack, which does not keep these two slots.
  if (auto* i = ManagerInstance()) {
    i->Disconnected = &MultiPlayManager::DisconnectHandler;
    i->ApplicationPause = &MultiPlayManager::PauseHandler;
  }
}

// Clears the handler slots. With false, the disconnect and pause handlers are copied out before
// CallbackInitialize and put back afterwards, so connection loss is still handled while the other
// handlers go; the stored disconnect type stays too. OnDisconnectedOnce is dropped in both cases,
// even without a manager. The dialog opener is not touched.
void MultiPlayManager::ResetCallBack(bool is_all_reset) {
  if (auto* i = ManagerInstance()) {
    auto disconnected = i->Disconnected;
    auto pause = i->ApplicationPause;
    i->CallbackInitialize();
    if (!is_all_reset) {
      i->Disconnected = std::move(disconnected);
      i->ApplicationPause = std::move(pause);
    }
  }
  if (is_all_reset) s_managerDisconnectType = DisconnectType::None;
  OnDisconnectedOnce = nullptr;
}

void MultiPlayManager::DisconnectHandler(Multi::DisconnectCause cause) {
  // A connection that broke by an exception is treated like one lost through an application pause,
  // whatever type was stored, even Self.
  if (cause == Multi::DisconnectCause::Exception || cause == Multi::DisconnectCause::ExceptionOnConnect)
    s_managerDisconnectType = DisconnectType::ApplicationPause;
  // The type is taken and cleared before any callback runs, so a callback that starts another
  // disconnect can store a new type without losing it here. Type Self matches neither branch
  // below: no callback runs and OnDisconnectedOnce stays installed.
  const DisconnectType type = s_managerDisconnectType;
  s_managerDisconnectType = DisconnectType::None;
  if (type == DisconnectType::ApplicationPause) {
    // Moved out and cleared first, so the one-shot cannot run twice if it causes another
    // disconnect event.
    auto once = std::move(OnDisconnectedOnce);
    OnDisconnectedOnce = nullptr;
    once.Call(DisconnectType::ApplicationPause);
    // Runs after the one-shot and clears OnDisconnectedOnce again, so a new one-shot installed
    // from inside that callback does not survive this branch.
    ResetCallBack(false);
  } else if (type == DisconnectType::None) {
    // There is no reset in this branch, so a one-shot that the callback installs for the next
    // disconnect is kept, and so are the other handlers.
    auto once = std::move(OnDisconnectedOnce);
    OnDisconnectedOnce = nullptr;
    once.Call(DisconnectType::None);
  }
}

void MultiPlayManager::PauseHandler(bool pausing) {
  // Coming back from a pause needs nothing here; only the start of one can disconnect.
  if (!pausing) return;
  if (AskDisconnectionOnApplicationPause && !AskDisconnectionOnApplicationPause.Invoke()) return;
  // A waiting one-shot is told None, as for an ordinary disconnect, and the other handlers stay.
  // With no one-shot the type is ApplicationPause, so DisconnectHandler takes its first branch and
  // clears the handlers apart from disconnect and pause. When the client is already disconnected,
  // Disconnect stores None either way.
  Disconnect(OnDisconnectedOnce ? DisconnectType::None : DisconnectType::ApplicationPause);
}

// Belongs to no connection: it survives ResetCallBack and Release, and it can be installed before
// the manager exists.
void MultiPlayManager::SetDisconnectDialogOpener(System::Action<> opener) { s_managerDisconnectDialogOpener = std::move(opener); }
bool MultiPlayManager::HasDisconnectDialogOpener() { return static_cast<bool>(s_managerDisconnectDialogOpener); }

// With no opener installed this logs an error and returns, so the caller cannot tell that no
// dialog appeared; HasDisconnectDialogOpener answers that beforehand.
void MultiPlayManager::OpenDisconnectDialog() {
  if (!s_managerDisconnectDialogOpener) {
    Fenlow::DebugUtils::Error("MultiPlayManager: no disconnect dialog is installed");
    return;
  }
  s_managerDisconnectDialogOpener.Invoke();
}

// --- player batch ---------------------------------------------------------------------------

using PK = MultiPlayProtocol::PlayerConst;

// The setters collect values in a local table and return the same object for chaining. Nothing
// reaches the room until Push, and a commit that is discarded without Push sends nothing. Setting
// a key twice keeps the later value.
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetName(const std::string& name) { properties.Set(PK::Name, name); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetTitle(const std::string& mainTitleId) { properties.Set(PK::Title, mainTitleId); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetLeaderCardInfo(const Tarsk::MatchPlayerInfomation::InfoData& info) {
  properties.Set(PK::LeaderCardInfo, info.ToJson());
  return *this;
}
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetTotalParam(std::int32_t v) { properties.SetInt(PK::TotalParam, v); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetPlayerRank(std::int32_t v) { properties.SetInt(PK::Rank, v); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetStatus(PlayerStatus s) { properties.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(s)); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetUserId(const std::string& userid) { properties.Set(PK::UserId, userid); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetCardBonus(std::int32_t v) { properties.SetInt(PK::CardBonus, v); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetIsHelper(std::int32_t v) { properties.SetInt(PK::IsHelper, v); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetLevel(Tarsk::LIVE_LEVEL l) { properties.SetInt(PK::SelectLiveLevel, static_cast<std::int32_t>(l)); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetDownloadProgress(std::int32_t v) { properties.SetInt(PK::DownloadProgress, v); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetLiveCombo(std::int32_t v) { properties.SetInt(PK::LiveCombo, v); return *this; }
MultiPlayManager::PlayerCommit& MultiPlayManager::PlayerCommit::SetLiveResult(const Scenes::Live::MultiLiveResultProtocolData& r) {
  properties.Set(PK::LiveResult, r.ToJson());
  return *this;
}
// Sends what has been collected but does not clear it, so a second Push on the same object sends
// the same values again.
void MultiPlayManager::PlayerCommit::Push() { PushPlayerData(player, properties); }

MultiPlayManager::PlayerCommit MultiPlayManager::CreatePlayerCommit() { return PlayerCommit(LocalPlayer()); }
MultiPlayManager::PlayerCommit MultiPlayManager::CreatePlayerCommit(const Player& player) { return PlayerCommit(player); }

void MultiPlayManager::PushPlayerData(const Player& player, const Properties& properties) {
  auto* i = ManagerInstance();
  // The caller gets no sign of a dropped push, and nothing is queued for a later connection.
  if (!i || !i->IsConnected() || !player) return;  // dropped while not connected
  i->SetPlayerProperties(player, properties);
}

void MultiPlayManager::PublishLiveCombo(std::int32_t combo) {
  // Goes straight to the client for a single integer instead of building a PlayerCommit, as this
  // is called after every judged note of a live.
  if (auto* i = ManagerInstance()) i->NetworkingClient().SetLocalPlayerInt(PK::LiveCombo, combo);
}

void MultiPlayManager::InitializePlayer(std::int32_t eventCardBonusRate) { InitializePlayer(LocalPlayer(), eventCardBonusRate); }

// The player argument chooses whose table is written, while the values come from this client's own
// user data. Everything goes out in one push. LiveCombo, LiveResult, IsHelper and SelectLiveLevel
// are not among the values set here.
void MultiPlayManager::InitializePlayer(const Player& player, std::int32_t eventCardBonusRate) {
  Tarsk::MatchPlayerInfomation::InfoData info;
  // If the favourite card is not found, info keeps its default values and is still published, so
  // the other members can read a leader card entry in any case.
  if (const auto card = Tarsk::MngCardData::GetCardDataById(Tarsk::MngUserData::FavoriteMasterCardId())) {
    info.CardId = card->CardId();
    info.CardLevel = card->Level();
    info.EvolveCount = card->EvolveCount();
    // Needs both the user's preference and an evolved card; the preference alone is not enough.
    info.UsesEvolveIllust = Tarsk::MngUserData::FavoriteCardEvolve() && card->IsEvolved();
    info.SkillLevel = card->SkillLevel();
  }
  CreatePlayerCommit(player)
      .SetName(Tarsk::MngUserData::UserName())
      .SetTitle(std::to_string(Tarsk::MngUserData::TitleId()))
      .SetPlayerRank(Tarsk::MngUserData::UserData().Rank())
      .SetLeaderCardInfo(info)
      .SetTotalParam(0)
      .SetStatus(PlayerStatus::Waiting)
      .SetUserId(std::to_string(Tarsk::MngUserData::UserId()))
      .SetCardBonus(eventCardBonusRate)
      .SetDownloadProgress(0)
      .Push();
}

void MultiPlayManager::PublishLiveResult(const Tarsk::ProtocolData::LiveScore& score, bool isFullCombo) {
  // Result and LiveEnd status travel in one push, so a member waiting for LiveEnd finds the result
  // together with the status. Two pushes could show the status first.
  CreatePlayerCommit()
      .SetLiveResult(Scenes::Live::MultiLiveResultProtocolData(Tarsk::MngUserData::UserId(), score, isFullCombo))
      .SetStatus(PlayerStatus::LiveEnd)
      .Push();
}

// --- room properties ------------------------------------------------------------------------

void MultiPlayManager::CommitCurrentRoomData(std::string_view key, Multi::PropertyValue data) {
  // Changes this client's copy of the room table and sends nothing; PushCurrentRoomData has to
  // follow. Calls from a client that is not the master, or is not connected, are ignored without
  // notice.
  if (!ManagerConnected() || !IsMasterClient()) return;
  if (auto* r = ManagerRoom()) r->CustomProperties.Set(key, std::move(data));
}

void MultiPlayManager::ForceCommitCurrentRoomData(std::string_view key, Multi::PropertyValue data) {
  // Leaves out the master and connection checks, so any member can change its local copy.
  // PushCurrentRoomData would not send that for a non-master; ForcePushCurrentRoomData does.
  if (auto* r = ManagerRoom()) r->CustomProperties.Set(key, std::move(data));
}

void MultiPlayManager::PushCurrentRoomData() {
  if (IsMasterClient()) ForcePushCurrentRoomData();
}

void MultiPlayManager::ForcePushCurrentRoomData() {
  auto* i = ManagerInstance();
  // Hands over the whole table, not just the keys committed since the last push. Several commits
  // can therefore share one push, and a value this client holds from earlier is sent along with
  // them.
  if (const auto* r = ManagerRoom(); i && r) i->NetworkingClient().SetRoomProperties(r->CustomProperties);
}

void MultiPlayManager::CommitCurrentRoomTime(std::int32_t time) { CommitCurrentRoomData(MultiPlayProtocol::RoomConst::RoomTime, time); }

void MultiPlayManager::CommitCurrentRoomToken() {
  // Checked here as well as in CommitCurrentRoomData so that a non-master does not generate a
  // token that would then be discarded. The game server refuses the token of an ended live, so a
  // new one has to be committed and pushed before each live.
  if (!IsMasterClient()) return;
  CommitCurrentRoomData(MultiPlayProtocol::RoomConst::Token, MultiPlayProtocol::CreateRoomToken(Tarsk::MngUserData::UserId()));
}

void MultiPlayManager::ForceCommitCurrentRoomStatus(RoomStatus state) {
  // Local until ForcePushCurrentRoomData, or PushCurrentRoomData on the master, sends it.
  ForceCommitCurrentRoomData(MultiPlayProtocol::RoomConst::RoomState, static_cast<std::int32_t>(state));
}

void MultiPlayManager::SendCurrentRoomIsOpen(bool isOpen) {
  auto* i = ManagerInstance();
  // Takes effect through its own request, apart from the commit and push pair, and is ignored for
  // a non-master.
  if (i && IsMasterClient()) i->NetworkingClient().SetRoomOpen(isOpen);
}

void MultiPlayManager::SendCurrentRoomIsVisible(bool isVisible) {
  auto* i = ManagerInstance();
  if (i && IsMasterClient()) i->NetworkingClient().SetRoomVisible(isVisible);
}

bool MultiPlayManager::GetCurrentRoomIsOpen() {
  const auto* r = ManagerRoom();
  // False also when there is no room, so it does not by itself prove that a room is closed.
  return r && r->IsOpen;
}

const Multi::PropertyValue* MultiPlayManager::GetCurrentRoomData(std::string_view key) {
  // Null means not connected, no room or no such key. Otherwise the pointer refers to the room's
  // live table, so read it at once and do not hold it across a commit or a room update.
  if (!ManagerConnected()) return nullptr;
  const auto* r = ManagerRoom();
  return r ? r->CustomProperties.Find(key) : nullptr;
}

// --- typed readers --------------------------------------------------------------------------

namespace {

// A value of another type counts as missing: the text "5" under an integer key yields the
// fallback, not 5.
std::int32_t ManagerIntOr(const Multi::PropertyValue* v, std::int32_t fallback) {
  if (!v) return fallback;
  if (const auto* i = std::get_if<std::int32_t>(v)) return *i;
  return fallback;
}

std::optional<std::string> ManagerText(const Multi::PropertyValue* v) {
  if (!v) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(v)) return *s;
  return std::nullopt;
}

template <class T>
T ManagerParseUnsigned(const Multi::PropertyValue* v) {
  const auto text = ManagerText(v);
  // Twenty digits are the most a 64-bit number can have: the largest is 18446744073709551615.
  // Missing, empty or longer text gives 0, the same answer as a real 0, so callers have to treat 0
  // as no id.
  if (!text || text->empty() || text->size() > 20) return 0;
  T out = 0;
  for (const char c : *text) {
    // One character that is not a digit, including a sign or a space, rejects the whole text.
    if (c < '0' || c > '9') return 0;
    const T next = static_cast<T>(out * 10 + static_cast<T>(c - '0'));
    // Unsigned arithmetic wraps, so dividing back exposes the overflow. For 32 bits, "4294967296"
    // reaches 429496729 before the last digit; the next step wraps to 0, and 0 / 10 differs from
    // 429496729.
    if (next / 10 != out) return 0;  // overflow
    out = next;
  }
  return out;
}

// Values come from other clients, so the range is checked before the cast: 0 to 4 pass, while -1
// or 5 becomes NONE.
Tarsk::LIVE_LEVEL ManagerLevel(std::int32_t v) {
  return v >= 0 && v <= 4 ? static_cast<Tarsk::LIVE_LEVEL>(v) : Tarsk::LIVE_LEVEL::NONE;
}

}  // namespace

std::int32_t MultiPlayManager::GetCurrentRoomTime() { return ManagerIntOr(GetCurrentRoomData(MultiPlayProtocol::RoomConst::RoomTime), 0); }
std::int32_t MultiPlayManager::GetCurrentRoomEventId() { return ManagerIntOr(GetCurrentRoomData(MultiPlayProtocol::RoomConst::EventID), 0); }
Tarsk::LIVE_LEVEL MultiPlayManager::GetCurrentRoomLiveLevel() {
  return ManagerLevel(ManagerIntOr(GetCurrentRoomData(MultiPlayProtocol::RoomConst::LiveLevel), 0));
}
MultiPlayManager::RoomStatus MultiPlayManager::GetCurrentRoomStatus() {
  // A missing property is read as 0 and a number that names no status becomes None, so None can
  // also mean that no room data was available.
  return MultiPlayProtocol::ToRoomStatus(ManagerIntOr(GetCurrentRoomData(MultiPlayProtocol::RoomConst::RoomState), 0)).value_or(RoomStatus::None);
}
std::optional<std::string> MultiPlayManager::GetCurrentRoomToken() { return ManagerText(GetCurrentRoomData(MultiPlayProtocol::RoomConst::Token)); }
std::optional<std::string> MultiPlayManager::GetCurrentRoomCreatorName() {
  return ManagerText(GetCurrentRoomData(MultiPlayProtocol::RoomConst::CreatorName));
}
std::string MultiPlayManager::PeekCreatorNameFromRoomInfo(const Multi::RoomInfo& roomInfo) {
  return ManagerText(roomInfo.CustomProperties.Find(MultiPlayProtocol::RoomConst::CreatorName)).value_or(std::string());
}

const Multi::PropertyValue* MultiPlayManager::GetPlayerData(const Player& player, std::string_view key) {
  // Covers both a null player and a lost connection, so the typed readers below can be called with
  // the result of FindPlayerByUserId unchecked.
  if (!ManagerConnected() || !player) return nullptr;
  return player->CustomProperties.Find(key);
}
std::optional<std::string> MultiPlayManager::GetPlayerName(const Player& player) {
  auto name = ManagerText(GetPlayerData(player, PK::Name));
  // Another player's name is bounded: cut at a character boundary within MaxNameBytes.
  if (name && name->size() > Multi::RoomLimits::MaxNameBytes) {
    // Index cut is valid because the name is longer than the limit. The loop steps back over UTF-8
    // continuation bytes (10xxxxxx): if a three-byte character starts one byte before the limit,
    // cut moves back by one and the character is dropped whole.
    std::size_t cut = Multi::RoomLimits::MaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>((*name)[cut]) & 0xC0) == 0x80) --cut;
    name->resize(cut);
  }
  return name;
}
// Titles and user ids are published as decimal text, hence the parser instead of ManagerIntOr.
// Malformed text or a value over 32 bits gives 0.
std::uint32_t MultiPlayManager::GetPlayerMainTitle(const Player& player) { return ManagerParseUnsigned<std::uint32_t>(GetPlayerData(player, PK::Title)); }
Tarsk::MatchPlayerInfomation::InfoData MultiPlayManager::GetPlayerLeaderCardInfo(const Player& player) {
  // Missing text and text that does not parse both give a default InfoData, so a caller cannot
  // tell the two apart.
  const auto text = ManagerText(GetPlayerData(player, PK::LeaderCardInfo));
  return text ? Tarsk::MatchPlayerInfomation::InfoData::FromJson(*text).value_or(Tarsk::MatchPlayerInfomation::InfoData{})
              : Tarsk::MatchPlayerInfomation::InfoData{};
}
std::int32_t MultiPlayManager::GetPlayerTotalParam(const Player& player) { return ManagerIntOr(GetPlayerData(player, PK::TotalParam), 0); }
std::int32_t MultiPlayManager::GetPlayerRank(const Player& player) { return ManagerIntOr(GetPlayerData(player, PK::Rank), 0); }
MultiPlayManager::PlayerStatus MultiPlayManager::GetPlayerStatus(const Player& player) {
  // A number that names no status counts as Waiting, so an unexpected value from another client
  // does not pass for progress in the live.
  return MultiPlayProtocol::ToPlayerStatus(ManagerIntOr(GetPlayerData(player, PK::PlayerStatus), 0)).value_or(PlayerStatus::Waiting);
}
std::uint64_t MultiPlayManager::GetUserId(const Player& player) { return ManagerParseUnsigned<std::uint64_t>(GetPlayerData(player, PK::UserId)); }
std::int32_t MultiPlayManager::GetCardBonus(const Player& player) { return ManagerIntOr(GetPlayerData(player, PK::CardBonus), 0); }
std::int32_t MultiPlayManager::GetIsHelper(const Player& player) { return ManagerIntOr(GetPlayerData(player, PK::IsHelper), 0); }
Tarsk::LIVE_LEVEL MultiPlayManager::GetSelectLiveLevel(const Player& player) {
  return ManagerLevel(ManagerIntOr(GetPlayerData(player, PK::SelectLiveLevel), 0));
}
std::int32_t MultiPlayManager::GetPlayerDownloadProgress(const Player& player) { return ManagerIntOr(GetPlayerData(player, PK::DownloadProgress), 0); }
// Returns the running combo that PublishLiveCombo writes, not a score; the score arrives with the
// result read by GetPlayerLiveResult.
std::int32_t MultiPlayManager::GetPlayerLiveScore(const Player& player) { return ManagerIntOr(GetPlayerData(player, PK::LiveCombo), 0); }
std::optional<Scenes::Live::MultiLiveResultProtocolData> MultiPlayManager::GetPlayerLiveResult(const Player& player) {
  const auto text = ManagerText(GetPlayerData(player, PK::LiveResult));
  // Nullopt here means that no result has been published yet, which differs from a published
  // result with a score of 0.
  if (!text || text->empty()) return std::nullopt;
  return Scenes::Live::MultiLiveResultProtocolData::FromJson(*text);
}

// --- players --------------------------------------------------------------------------------

std::vector<MultiPlayManager::Player> MultiPlayManager::AllPlayers() {
  // Inactive players stay in the room's list but are left out here, so status checks and searches
  // by user id do not see them. The vector can therefore be shorter than the room's list.
  std::vector<Player> out;
  if (const auto* r = ManagerRoom())
    for (const auto& p : r->Players)
      if (p && !p->IsInactive) out.push_back(p);
  return out;
}

bool MultiPlayManager::IsAllPlayerStatusSame(PlayerStatus checkStatus) {
  // Without a room the answer is false, so a wait for a common status is not met by having left
  // the room. With a room but no active player the loop checks nothing and the answer is true.
  if (!ManagerRoom()) return false;
  const auto players = AllPlayers();
  // A single differing player decides, and at most RoomMaxPlyer players are looked at. A player
  // without a published status is judged by what GetPlayerStatus makes of 0.
  for (std::size_t i = 0; i < players.size() && i < RoomMaxPlyer; ++i)
    if (GetPlayerStatus(players[i]) != checkStatus) return false;
  return true;
}

MultiPlayManager::Player MultiPlayManager::FindPlayerByUserId(std::uint64_t userId) {
  // The first match in room order wins. GetUserId gives 0 for a missing or malformed id, so
  // searching for 0 finds a player whose profile has not arrived yet; pass real ids. Null means
  // that no active player has the id, which is normal until a joining player's profile is pushed.
  for (const auto& p : AllPlayers())
    if (GetUserId(p) == userId) return p;
  return nullptr;
}

}  // namespace Lumeva
