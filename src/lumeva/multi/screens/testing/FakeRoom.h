/*
 * Keeps the room state in plain public members and splits the service's work in two. Requests that
 * have an answer, such as Connect, the joins and creates, and Call, queue a closure through Later,
 * and Pump runs the closures in the order they were queued. The publish, leave and disconnect
 * methods change the members at once, and the script methods for bots and a lost connection call
 * the handlers directly. A test sets the members that decide the answers, triggers the screen,
 * pumps, and then reads the recorded lists and counters.
 */
#pragma once
// A scripted room service for the screens' tests: answers on Pump(), keeps one room with the
// local player and up to three bots, echoes remote calls to the local handlers as the service
// relays them, and records what the screens asked for.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "lumeva/multi/screens/MultiRoomAccess.h"

namespace Lumeva::Multi::Testing {

class FakeRoom final : public MultiRoomAccess {
 public:
  FakeRoom() {
    local.actorNumber = 1;
    local.userId = 1001;
    local.name = "Hikari";
    local.rank = 42;
    local.card = {1001, 1, false};
    local.isLocal = true;
    local.isMaster = true;
  }

  bool IsConnected() const override { return connected; }
  bool InRoom() const override { return inRoom; }
  // The local player comes first, then the bots in the order they were added. Outside a room the
  // list is empty, whatever bots holds.
  std::vector<RoomMember> Players() const override {
    std::vector<RoomMember> all;
    if (!inRoom) return all;
    all.push_back(local);
    for (const auto& b : bots) all.push_back(b);
    return all;
  }
  RoomState Room() const override { return room; }

  void Connect(std::uint64_t userId, const std::string&, System::Action<bool> done) override {
    connectUser = userId;
    Later([this, done] {
      // refuseConnection is read when the answer runs, so a test may still set it between Connect
      // and Pump.
      connected = !refuseConnection;
      done.Call(connected);
    });
  }
  void JoinLobby(const std::string& lobbyName, System::Action<bool> done) override {
    lobby = lobbyName;
    Later([done] { done.Call(true); });
  }
  void PublishPlayer(Tarsk::LIVE_LEVEL level, bool isHelper, std::int32_t bonus) override {
    local.selectLevel = level;
    local.isHelper = isHelper;
    local.cardBonus = bonus;
  }
  void PublishRank(std::int32_t rank) override {
    local.rank = rank;
    publishedRanks.push_back(rank);
  }
  void CommitStatus(PlayerStatus status, bool) override { local.status = status; }
  bool JoinRandomRoom(const std::string& filter) override {
    filters.push_back(filter);
    Later([this] {
      // Counted when the answer runs: with openRooms at 1, the first random join enters as a guest
      // and the second one gets randomJoinFailed.
      if (openRooms > 0) {
        --openRooms;
        EnterRoom(false);
        handlers.joinedRoom.Call();
      } else {
        handlers.randomJoinFailed.Call();
      }
    });
    return true;
  }
  bool JoinPrivateRoom(const std::string& name) override {
    joinedName = name;
    Later([this, name] {
      if (name == knownRoom) {
        EnterRoom(false);
        // Set before joinedRoom is called, so the handler already sees the room's name.
        room.name = name;
        handlers.joinedRoom.Call();
      } else {
        handlers.joinRoomFailed.Call();
      }
    });
    return true;
  }
  bool CreatePublicRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level, std::int32_t, std::int32_t wait) override {
    // The room is described at once, but inRoom and the master flag change with the queued answer,
    // so InRoom() stays as it was until Pump.
    room = RoomState{"", eventId, level, wait, true, true, ""};
    Later([this] {
      EnterRoom(true);
      handlers.createdRoom.Call();
    });
    ++creates;
    return true;
  }
  bool CreatePrivateRoom(std::uint32_t eventId, Tarsk::LIVE_LEVEL level) override {
    // The same text is the default of knownRoom, so JoinPrivateRoom accepts it unless a test
    // changes knownRoom.
    room = RoomState{"K7QX2M", eventId, level, 0, true, false, ""};
    Later([this] {
      EnterRoom(true);
      handlers.createdRoom.Call();
    });
    ++creates;
    return true;
  }
  void LeaveRoom() override {
    inRoom = false;
    bots.clear();
    ++leaves;
  }
  void Disconnect(DisconnectType reason) override {
    disconnects.push_back(reason);
    connected = false;
    inRoom = false;
  }
  void SetRoomTime(std::int32_t seconds) override {
    if (local.isMaster) room.roomTime = seconds;
  }
  void SetRoomOpenVisible(bool open, bool visible) override {
    if (!local.isMaster) return;
    room.isOpen = open;
    room.isVisible = visible;
  }
  void CommitNewRoomToken() override {
    // The counter moves only for the master, giving "token-1", then "token-2", so two commits can
    // be told apart.
    if (local.isMaster) room.token = "token-" + std::to_string(++tokens);
  }
  void StartLive(std::uint32_t eventId, std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool isHelper, System::Action<> onStarted,
                 System::Action<> onFailed) override {
    started.push_back({eventId, liveId, level, isHelper});
    // The server's answer comes when the test gives it (`AnswerStart`).
    startAnswers.push_back({onStarted, onFailed});
    // The refusal also goes through the queue: onFailed is called during a later Pump, not inside
    // StartLive.
    if (failStart) AnswerStart(false);
  }
  // Answers the oldest pending live start on the next frame.
  void AnswerStart(bool accepted) {
    if (startAnswers.empty()) return;
    // Copied before the erase, because the queued closure needs both callbacks after the entry has
    // gone.
    auto answer = startAnswers.front();
    startAnswers.erase(startAnswers.begin());
    Later([answer, accepted] { (accepted ? answer.first : answer.second).Call(); });
  }
  void OpenDisconnectDialog() override { ++disconnectDialogs; }
  std::int32_t DeckPower(std::uint32_t) const override { return deckPower; }
  std::int32_t EventCardBonusRate(std::uint32_t) const override { return 1550; }
  void Call(const std::string& method, std::vector<std::string> args) override {
    calls.push_back({method, args});
    Later([this, method, args] { handlers.remoteCall.Call(method, args); });
  }

  // ---- script ----
  void AddBot(const std::string& name, std::uint32_t cardId, PlayerStatus status = PlayerStatus::MatchWaiting, bool evolved = false) {
    RoomMember b;
    // Numbers follow on from the local player's 1. With two bots present, the next one gets actor
    // number 4, user id 2002 and rank 34.
    b.actorNumber = 2 + static_cast<std::int32_t>(bots.size());
    b.userId = 2000 + static_cast<std::uint64_t>(bots.size());
    b.name = name;
    b.rank = 20 + 7 * static_cast<std::int32_t>(bots.size());
    b.card = {cardId, evolved ? 1 : 0, evolved};
    b.status = status;
    bots.push_back(b);
    // Called directly, so the screen reacts inside AddBot without a Pump.
    handlers.playerEntered.Call();
  }
  void RemoveBot(std::size_t i) {
    // The index is not checked; i must be below bots.size(), and the same holds for SetBotStatus.
    bots.erase(bots.begin() + static_cast<std::ptrdiff_t>(i));
    handlers.playerLeft.Call();
  }
  void SetBotStatus(std::size_t i, PlayerStatus s) {
    bots[i].status = s;
    handlers.playerProperties.Call();
  }
  void LoseConnection() {
    connected = false;
    inRoom = false;
    // Taken out and cleared before the call, so the callback runs once per installation and may
    // install a new one while it runs.
    auto once = onDisconnectedOnce;
    onDisconnectedOnce = nullptr;
    once.Call(DisconnectType::Lost);
  }
  // Runs the answers queued so far (and those they queue, up to a bound).
  void Pump() {
    // At most 100 closures run in one Pump, so answers that keep queueing new ones cannot hang a
    // test. What is left waits for the next Pump.
    for (int guard = 0; guard < 100 && !pending.empty(); ++guard) {
      auto next = std::move(pending.front());
      pending.pop_front();
      next();
    }
  }

  struct Started {
    std::uint32_t eventId, liveId;
    Tarsk::LIVE_LEVEL level;
    bool isHelper;
  };
  struct CallRecord {
    std::string method;
    std::vector<std::string> args;
  };

  RoomMember local;
  std::vector<RoomMember> bots;
  RoomState room;
  bool connected = false, inRoom = false, refuseConnection = false, failStart = false;
  int openRooms = 0, creates = 0, leaves = 0, tokens = 0, disconnectDialogs = 0;
  std::int32_t deckPower = 20000;
  std::string knownRoom = "K7QX2M", joinedName, lobby;
  std::uint64_t connectUser = 0;
  std::vector<std::string> filters;
  std::vector<DisconnectType> disconnects;
  std::vector<std::int32_t> publishedRanks;
  std::vector<Started> started;
  std::vector<std::pair<System::Action<>, System::Action<>>> startAnswers;
  std::vector<CallRecord> calls;

 private:
  void EnterRoom(bool asMaster) {
    inRoom = true;
    local.isMaster = asMaster;
  }
  void Later(std::function<void()> f) { pending.push_back(std::move(f)); }
  std::deque<std::function<void()>> pending;
};

}  // namespace Lumeva::Multi::Testing
