/*
 * Carries the multiplayer screens' requests to the static manager and the manager's events back to
 * the handlers the current screen has set. Install creates and registers the object, Route hooks
 * it into the manager's events, and Connect routes again before it starts an attempt. Waits are
 * one-frame callbacks that queue themselves again, so the game loop is not blocked. Between calls
 * the object remembers whether a created room still awaits its join, the last live's token and a
 * one-shot disconnect handler.
 */
#include "lumeva/multi/screens/ManagerRoomAccess.h"

#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/multi/core/MultiLiveFlow.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/data/model/DeckStatus.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/scene/SceneController.h"

namespace Lumeva::Multi {

namespace {

using Manager = Lumeva::MultiPlayManager;
using Protocol = Lumeva::MultiPlayProtocol;

// The remote calls of the multiplayer screens.
constexpr const char* kScreenCalls[] = {"_MoveScene", "_ShowMemberDecited", "_CountStop", "SendStamp", "SendStampLiveResult",
                                        "SetStatusLeave"};

// A none value becomes an empty text instead of being skipped, so the arguments after it keep
// their positions.
std::string ArgText(const PropertyValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "1" : "0";
  return {};
}

// Copies a player into a plain value for the screens. The master's actor number is passed in, so a
// whole list is compared against the same master.
RoomMember MemberOf(const Manager::Player& p, std::int32_t masterId) {
  RoomMember m;
  m.actorNumber = p->ActorNumber;
  m.userId = Manager::GetUserId(p);
  m.name = Manager::GetPlayerName(p).value_or(std::string());
  m.rank = Manager::GetPlayerRank(p);
  m.titleId = Manager::GetPlayerMainTitle(p);
  const auto card = Manager::GetPlayerLeaderCardInfo(p);
  m.card = {card.CardId, card.EvolveCount, card.UsesEvolveIllust};
  // The two status enums are matched by number, so their values have to stay equal; CommitStatus
  // relies on the same match in the other direction.
  m.status = static_cast<PlayerStatus>(static_cast<std::int32_t>(Manager::GetPlayerStatus(p)));
  m.isHelper = Manager::GetIsHelper(p) == 1;
  m.selectLevel = Manager::GetSelectLiveLevel(p);
  m.cardBonus = Manager::GetCardBonus(p);
  // Combo and result are set only when the player has published them; otherwise the defaults of
  // RoomMember stand.
  if (const auto combo = p->CustomProperties.GetInt(Protocol::PlayerConst::LiveCombo)) m.liveCombo = *combo;
  if (const auto result = Manager::GetPlayerLiveResult(p)) {
    // The result comes from a player's published properties, so the screens get the values of the
    // Bounded copy and not the raw ones.
    const auto bounded = result->Bounded();
    m.result = MemberLiveResult{bounded.CalcedScore, bounded.MaxCombo, bounded.IsFullCombo};
  }
  m.isLocal = p->IsLocal;
  m.isMaster = p->ActorNumber == masterId;
  return m;
}

// How long an attempt waits for the last connection to end before it connects anyway (the
// service refuses a connect while the old one is still closing; the attempt then fails).
constexpr double kDisconnectWaitSeconds = 10.0;

// No service object counts as disconnected, since there is then no connection whose end could be
// awaited.
bool ClientDisconnected() {
  const auto* service = RoomServiceManager::Instance();
  return service == nullptr || service->NetworkingClient().State() == Multi::ClientState::Disconnected;
}

// `then` once the service's last connection has ended, or once the wait is over.
void WhenDisconnected(double since, System::Action<> then) {
  // Each round passes `since` on unchanged, so the limit covers the whole wait: begun at 100.0 s,
  // it gives up on the first frame at or after 110.0 s. When the client is already disconnected,
  // `then` runs at once, inside the caller's own call.
  if (ClientDisconnected() || Engine::Time::realtimeSinceStartupAsDouble() - since >= kDisconnectWaitSeconds) return then.Call();
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([since, then] { WhenDisconnected(since, then); }));
}

// Drives the live flow's token wait once a frame until it has answered.
void PumpTokenWait(std::shared_ptr<MultiLiveFlow> flow, std::shared_ptr<bool> answered) {
  if (*answered) return;
  flow->Update();
  // Update may deliver the answer itself, so the flag is read again before another frame is
  // queued.
  if (*answered) return;
  // The queued callback shares ownership of the flow, which keeps it alive between frames after
  // StartLive has returned.
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([flow, answered] { PumpTokenWait(flow, answered); }));
}

}  // namespace

// Routing comes before registration, so the events are already hooked up when the screens can
// reach the object.
std::shared_ptr<ManagerRoomAccess> ManagerRoomAccess::Install() {
  auto access = std::make_shared<ManagerRoomAccess>();
  access->Route();
  MultiRoomAccess::Install(access);
  return access;
}

// Handlers are looked up when an event fires, so a screen can change them without routing again.
// The callbacks hold a plain pointer, so this object has to outlive the routing.
void ManagerRoomAccess::Route() {
  // Every manager event reaches the handler the current screen set (none: nothing happens).
  auto* self = this;
  // The service reports a created room before the room itself arrives with the join: the
  // creator's handler runs once the room is there.
  Manager::OnCreatedRoom([self] { self->m_CreatedPending = true; });
  // A join leads to one handler, createdRoom or joinedRoom, never both. The flag is cleared before
  // the handler runs, so the next join counts as an ordinary one.
  Manager::OnJoinedRoom([self] {
    if (self->m_CreatedPending) {
      self->m_CreatedPending = false;
      return self->handlers.createdRoom.Call();
    }
    self->handlers.joinedRoom.Call();
  });
  Manager::OnJoinRoomFailed([self](std::int16_t, const std::string&) { self->handlers.joinRoomFailed.Call(); });
  Manager::OnJoinRandomFailed([self](std::int16_t, const std::string&) { self->handlers.randomJoinFailed.Call(); });
  Manager::OnCreateRoomFailed([self](std::int16_t, const std::string&) {
    // Without this, the next successful join of another room would be reported as a creation.
    self->m_CreatedPending = false;
    self->handlers.createRoomFailed.Call();
  });
  Manager::OnPlayerEnteredRoom([self](const Manager::Player&) { self->handlers.playerEntered.Call(); });
  Manager::OnPlayerLeftRoom([self](const Manager::Player&) { self->handlers.playerLeft.Call(); });
  Manager::OnPlayerPropertiesUpdate([self](const Manager::Player&, const Manager::Properties&) { self->handlers.playerProperties.Call(); });
  Manager::OnMasterClientSwitched([self](const Manager::Player&) { self->handlers.masterSwitched.Call(); });
  // Each receiver keeps its own copy of the method name, because all these calls end in the same
  // remoteCall handler, which tells them apart by that name.
  for (const char* method : kScreenCalls)
    Manager::SetRemoteCallReceiver(method, [self, name = std::string(method)](std::int32_t, const std::vector<PropertyValue>& args) {
      std::vector<std::string> texts;
      for (const auto& a : args) texts.push_back(ArgText(a));
      self->handlers.remoteCall.Call(name, texts);
    });
  // With no handler set the answer is yes; otherwise the screen's handler decides.
  Manager::AskDisconnectionOnApplicationPause = [self] {
    return !self->askDisconnectionOnApplicationPause || self->askDisconnectionOnApplicationPause.Call();
  };
  // The handler is moved out and cleared before it is called, so it runs once and may set a new
  // one from inside without losing it. The manager's own disconnect type is not passed on: the
  // screen is told Lost.
  Manager::OnDisconnectedOnce = [self](Manager::DisconnectType) {
    auto once = self->onDisconnectedOnce;
    self->onDisconnectedOnce = nullptr;
    once.Call(DisconnectType::Lost);
  };
}

bool ManagerRoomAccess::IsConnected() const { return Manager::IsConnected(); }
bool ManagerRoomAccess::InRoom() const { return Manager::CurrentRoom() != nullptr; }

std::vector<RoomMember> ManagerRoomAccess::Players() const {
  std::vector<RoomMember> out;
  const auto* room = Manager::CurrentRoom();
  // Outside a room the master is 0, a number PlayerFromJson refuses as an actor number.
  const std::int32_t master = room ? room->MasterClientId : 0;
  for (const auto& p : Manager::AllPlayers())
    if (p) out.push_back(MemberOf(p, master));
  return out;
}

// Outside a room this is a default RoomState, and a room without a token gives an empty text, so
// callers who need to tell the cases apart ask InRoom.
RoomState ManagerRoomAccess::Room() const {
  RoomState info;
  const auto* room = Manager::CurrentRoom();
  if (room == nullptr) return info;
  info.name = room->Name;
  info.eventId = static_cast<std::uint32_t>(Manager::GetCurrentRoomEventId());
  info.level = Manager::GetCurrentRoomLiveLevel();
  info.roomTime = Manager::GetCurrentRoomTime();
  info.isOpen = room->IsOpen;
  info.isVisible = room->IsVisible;
  info.token = Manager::GetCurrentRoomToken().value_or(std::string());
  return info;
}

// The ready event, a refused authentication, a disconnect and an immediate refusal all end in
// `finish`. The first one reports to onConnected and the later ones return at the flag, which is
// shared because every copy of `finish` has to see the same one.
void ManagerRoomAccess::Connect(std::uint64_t userId, const std::string& region, System::Action<bool> onConnected) {
  auto done = std::make_shared<bool>(false);
  auto finish = [done, onConnected](bool ok) {
    if (*done) return;
    *done = true;
    Manager::OnConnectedToMaster(nullptr);
    Manager::OnCustomAuthenticationFailed(nullptr);
    // The manager's own disconnect handling comes back (the screens' one-shot handler and the
    // reason recorded by Disconnect depend on it).
    Manager::SetOnDisconnect();
    // Comes last, after the attempt's callbacks are removed and the manager's disconnect handling
    // is back, so the caller can start its next step from here without `finish` undoing it.
    onConnected.Call(ok);
  };
  auto connect = [this, userId, region, finish] {
    // The manager's one-shot disconnect routing went with the old connection's report.
    Route();
    // The token and the callbacks are in place before ConnectToRegion, so an event raised during
    // that call is not missed.
    Manager::AuthToken = Protocol::CreateAuthToken(userId);
    Manager::OnConnectedToMaster([finish] { finish(true); });
    // A refused authentication or a connection that drops before it is ready ends the attempt.
    Manager::OnCustomAuthenticationFailed([finish](const std::string&) { finish(false); });
    Manager::OnDisconnected([finish](Multi::DisconnectCause) { finish(false); });
    if (!Manager::ConnectToRegion(userId, region)) finish(false);
  };
  // On first use the manager is created and the attempt goes on from its callback, without the
  // wait for an older connection.
  if (!Manager::IsCreated()) {
    Manager::CreateMultiPlayManager([this, connect] {
      Route();
      connect();
    });
    return;
  }
  Route();
  // An older connection ends first, its end reported before the new one starts; no screen's
  // one-shot handler takes that end for a lost connection.
  if (Manager::IsConnected()) {
    onDisconnectedOnce = nullptr;
    Manager::Disconnect(Manager::DisconnectType::None);
  }
  // Runs even when IsConnected was already false, because an older connection may still be closing
  // without counting as connected.
  WhenDisconnected(Engine::Time::realtimeSinceStartupAsDouble(), connect);
}

// Reports once: true when the lobby event arrives, false when the manager refuses the request. The
// callback is set before the request, and a refusal raises the flag first, so a late event cannot
// report success as well.
void ManagerRoomAccess::JoinLobby(const std::string& lobbyName, System::Action<bool> onJoined) {
  auto done = std::make_shared<bool>(false);
  Manager::OnJoinedLobby([done, onJoined] {
    if (*done) return;
    *done = true;
    Manager::OnJoinedLobby(nullptr);
    onJoined.Call(true);
  });
  if (!Manager::JoinLobby(lobbyName)) {
    *done = true;
    Manager::OnJoinedLobby(nullptr);
    onJoined.Call(false);
  }
}

void ManagerRoomAccess::PublishPlayer(Tarsk::LIVE_LEVEL selectLevel, bool isHelper, std::int32_t cardBonus) {
  Manager::InitializePlayer(cardBonus);
  // Level and helper flag are gathered in one commit and go out with a single Push, after
  // InitializePlayer has run.
  Manager::CreatePlayerCommit().SetLevel(selectLevel).SetIsHelper(isHelper ? 1 : 0).Push();
}

// Status and combo share one commit, so a reset combo goes out together with the status it belongs
// to.
void ManagerRoomAccess::CommitStatus(PlayerStatus status, bool resetCombo) {
  auto commit = Manager::CreatePlayerCommit();
  commit.SetStatus(static_cast<Manager::PlayerStatus>(static_cast<std::int32_t>(status)));
  if (resetCombo) commit.SetLiveCombo(0);
  commit.Push();
}

void ManagerRoomAccess::PublishRank(std::int32_t rank) { Manager::CreatePlayerCommit().SetPlayerRank(rank).Push(); }

bool ManagerRoomAccess::JoinRandomRoom(const std::string& filter) { return Manager::JoinRandomRoom(filter); }
bool ManagerRoomAccess::JoinPrivateRoom(const std::string& roomName) { return Manager::JoinPrivateRoom(roomName, {}); }
bool ManagerRoomAccess::CreatePublicRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level, std::int32_t masterPower, std::int32_t) {
  return Manager::CreatePublicRoom(eventId, level, masterPower);
}
bool ManagerRoomAccess::CreatePrivateRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level) {
  return Manager::CreatePrivateRoom(eventId, level);
}
void ManagerRoomAccess::LeaveRoom() { Manager::LeaveRoom(true); }
void ManagerRoomAccess::Disconnect(DisconnectType reason) {
  // Only Self is passed on as itself; every other reason, Lost included, reaches the manager as
  // None.
  Manager::Disconnect(reason == DisconnectType::Self ? Manager::DisconnectType::Self : Manager::DisconnectType::None);
}

// Ignored on a client that is not the master. The commit has to come before the push, which sends
// what was committed.
void ManagerRoomAccess::SetRoomTime(std::int32_t seconds) {
  if (!Manager::IsMasterClient()) return;
  Manager::CommitCurrentRoomTime(seconds);
  Manager::PushCurrentRoomData();
}

// Open and visible are separate sends, so their order can be seen by others: (false, false) sends
// hidden and then closed, (true, true) sends open and then visible. Clients other than the master
// send nothing.
void ManagerRoomAccess::SetRoomOpenVisible(bool open, bool visible) {
  if (!Manager::IsMasterClient()) return;
  // Hidden before it closes and open before it shows: a closed room never stands in the lists.
  if (!visible) Manager::SendCurrentRoomIsVisible(false);
  Manager::SendCurrentRoomIsOpen(open);
  if (visible) Manager::SendCurrentRoomIsVisible(true);
}

void ManagerRoomAccess::CommitNewRoomToken() {
  // Stored before the master check, because members need the old token too: StartLive waits for
  // one that differs from it. On the master it also has to precede the commit, or the new token
  // would be remembered as the old one. If the room holds A, everyone who calls this remembers A,
  // the master commits B, and the wait accepts B.
  m_LastToken = Manager::GetCurrentRoomToken().value_or(std::string());
  if (!Manager::IsMasterClient()) return;
  Manager::CommitCurrentRoomToken();
  Manager::PushCurrentRoomData();
}

void ManagerRoomAccess::StartLive(std::uint32_t eventId, std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool isHelper,
                                  System::Action<> onStarted, System::Action<> onFailed) {
  // Members and boost are read now, before the wait, so a player who leaves while the token is
  // awaited is still in the list sent with the start.
  std::vector<std::uint64_t> users;
  for (const auto& p : Players()) users.push_back(p.userId);
  const std::int32_t boost = Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost;
  // Members wait, bounded, for a token other than the last live's (the live flow's wait).
  auto flow = std::make_shared<MultiLiveFlow>();
  auto answered = std::make_shared<bool>(false);
  // Exactly one token answer is expected to end the pump, through `answered`. No token leads to
  // onFailed, as does a failed start request, whose result code is dropped. The callback captures
  // the flag but not the flow, so the flow does not own itself through its callback.
  flow->WaitForToken(m_LastToken, [eventId, liveId, level, isHelper, users, boost, onStarted, onFailed, answered](
                                      const std::optional<std::string>& token) {
    *answered = true;
    if (!token) return onFailed.Call();
    Tarsk::MngLiveData::SendMultiLiveStart(liveId, level, boost, Tarsk::MngDeckData::MultiEventDeckSlot, eventId, users, *token, isHelper,
                                           onStarted, [onFailed](Tarsk::RESULT_CODE) { onFailed.Call(); });
  });
  // If the token was already there and the callback has run, the pump returns without a single
  // Update.
  PumpTokenWait(flow, answered);
}

void ManagerRoomAccess::OpenDisconnectDialog() { Manager::OpenDisconnectDialog(); }

// An event without a setting gives a power of 0.
std::int32_t ManagerRoomAccess::DeckPower(std::uint32_t eventId) const {
  const auto setting = SettingFor(eventId);
  return setting ? MultiUtil::GetMultiDeckPower(setting->TargetType()) : 0;
}

std::int32_t ManagerRoomAccess::EventCardBonusRate(std::uint32_t eventId) const {
  // The event point bonus of the main deck's cards in this event.
  const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
  // Missing event data and a missing deck list both count as no bonus.
  if (!eventData) return 0;
  const auto cards = Tarsk::DeckUtils::GetMainDeckCardList();
  return cards ? Tarsk::DeckUtils::CalcEventPointBonusRate(eventData.get(), *cards) : 0;
}

// The counterpart of ArgText on the receiving side. For _MoveScene the arguments 7, 12 and 3 go
// out as the texts "7" and "12" and the integer 3; for another method all three would be integers.
void ManagerRoomAccess::Call(const std::string& method, std::vector<std::string> args) {
  std::vector<PropertyValue> values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The move's event and live ids travel as text; every other number as an integer.
    const bool text = method == "_MoveScene" && i < 2;
    const auto number = ParseInt(args[i]);
    // Property integers have 32 bits, so a larger number such as 3000000000 stays a text instead
    // of being cut.
    if (!text && number && *number >= INT32_MIN && *number <= INT32_MAX)
      values.emplace_back(static_cast<std::int32_t>(*number));
    else
      values.emplace_back(args[i]);
  }
  Manager::SendRemoteCall(method, values);
}

}  // namespace Lumeva::Multi
