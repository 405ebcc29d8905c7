/*
 * Runs the waiting room between joining a multiplayer room and its live. The view shows seats,
 * count-down and stamps; the scene connects it to the room's events, picks the live and leads into
 * it. The master client decides and announces by remote call, and the flow relies on the master
 * receiving its own calls. A full public room, an expired count or the start button leads to
 * ShowMemberDecited, a short delay, OnLiveStart, ChooseLive, MoveScene and, on each client that
 * accepts the call, ChangeScene. Room time, open and visible flags and player statuses are the
 * shared state that keeps clients in step.
 */
#include "lumeva/multi/screens/MatchingView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "lumeva/multi/screens/MultiScreensCommon.h"
#include "lumeva/multi/screens/RoomDialogs.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/platform/orrin/OrrinLib.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "engine/Animator.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/live/scene/LiveScene.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Multi::MultiRoomAccess;
using Multi::PlayerStatus;
using Tarsk::LIVE_LEVEL;
using Tarsk::TextMstTable;

namespace {
constexpr float kMatchingViewTick = 0.5f;
constexpr float kMemberDecidedSeconds = 4.0f;
const char* const kMatchingLevelNames[] = {"", "NORMAL", "HARD", "EXPERT", "MASTER"};
}  // namespace

// ---- count-down ----

void RoomCountDown::Advance(float deltaTime) {
  // Time is ignored while the count is paused or after it has ended; a positive SetRemain clears
  // the ended state.
  if (m_Paused || m_Ended) return;
  m_Remain = std::max(0.0f, m_Remain - deltaTime);
  m_SinceTick += deltaTime;
  if (m_SinceTick >= kMatchingViewTick) {
    // The overshoot is dropped, not carried over: a frame of 0.7 s gives one tick and the next one
    // is due a full 0.5 s later.
    m_SinceTick = 0;
    m_OnTick.Call();
  }
  // The tick callback may itself call SetRemain and end the count there, so m_Ended is tested
  // again to keep m_OnEnd from running twice.
  if (m_Remain <= 0 && !m_Ended) {
    m_Ended = true;
    m_OnEnd.Call();
  }
}

// A positive value re-arms an ended count, so one timer can serve two phases in a row. Zero or
// less ends the count inside this call, without waiting for Advance, unless it is paused or has
// already ended; callers must expect m_OnEnd to run before SetRemain returns.
void RoomCountDown::SetRemain(float seconds) {
  m_Remain = std::max(0.0f, seconds);
  if (m_Remain > 0) m_Ended = false;
  if (m_Remain <= 0 && !m_Ended && !m_Paused) {
    m_Ended = true;
    m_OnEnd.Call();
  }
}

// Rounds up, so 0.2 s left still reads 1 and 0 appears when the time has really run out.
std::int32_t RoomCountDown::RemainSeconds() const { return static_cast<std::int32_t>(std::ceil(m_Remain)); }

// ---- view ----

void MultiMatchingView::Initialize(bool isPrivateRoom, TimerMode tMode, bool hideStamp) {
  IsPrivateRoom = isPrivateRoom;
  auto* room = MultiRoomAccess::Current();
  const auto players = room ? room->Players() : std::vector<Multi::RoomMember>{};
  const Multi::RoomState info = room ? room->Room() : Multi::RoomState{};
  const bool master = room && room->IsMasterClient();
  // Has to be cleared before UpdateMembers below, which announces a full public room only while
  // this flag is down.
  m_Decided = false;
  // In a full public room the decision follows at once, so the buttons are locked from the start.
  SetButtonsEnable(!Multi::IsFullMemberAndNotPrivate(players, IsPrivateRoom));
  if (tMode == TimerMode::WaitResultEnd) {
    Tarsk::TrySetText(titleTextMeshUI.Get(), TextMstTable::GetText("MultiMatching_WaitMembersOnResult"));
    if (stampButtonButtonEvent) {
      stampButtonButtonEvent->SetEnable(false);
      stampButtonButtonEvent->SetGrayout(true);
    }
  } else if (tMode == TimerMode::WaitFullMember) {
    Tarsk::TrySetText(titleTextMeshUI.Get(), TextMstTable::GetText("MultiMatching_WaitingAnotherMembers"));
  }
  // None means "redraw, same phase". The refresh on a player's entry or leaving passes it, so a
  // room that is still waiting for results stays in that phase.
  if (tMode != TimerMode::None) timerMode = tMode;
  UpdateMembers(hideStamp);
  // The callbacks below can outlive the view, so each holds this reference and tests it before
  // use.
  Engine::Ref<MultiMatchingView> self(this);
  if (stampButtonButtonEvent)
    stampButtonButtonEvent->SetOnClick([self] {
      if (self && self->stampDialogStampDialog) self->stampDialogStampDialog->Open();
    });
  if (stampDialogStampDialog)
    stampDialogStampDialog->OnStamp = [self](std::uint32_t id) {
      if (self) self->SendStamp(id);
    };
  if (matchingStartButtonButtonEvent)
    matchingStartButtonButtonEvent->SetOnClick([self] {
      if (self) self->OnClickStartLive();
    });
  if (backButtonButtonEvent)
    backButtonButtonEvent->SetOnClick([self] {
      if (self) self->OnBackButtonClick();
    });
  if (copyButtonButtonEvent)
    copyButtonButtonEvent->SetOnClick([self] {
      if (self) self->OnCopyButtonClick();
    });
  const int level = static_cast<int>(info.level);
  // A level outside 1 to 4 gives an empty text and no lit badge; level 3 gives EXPERT and lights
  // the badge at index 2.
  Tarsk::TrySetText(difficultyText.Get(), level >= 1 && level <= 4 ? kMatchingLevelNames[level] : "");
  for (std::size_t i = 0; i < difficultyBadges.size(); ++i) MultiWidgets::SetShown(difficultyBadges[i].Get(), static_cast<int>(i) + 1 == level);
  MultiWidgets::SetShown(iDTextTextMeshUI.Get(), IsPrivateRoom);
  MultiWidgets::SetShown(copyButtonButtonEvent.Get(), IsPrivateRoom);
  if (iDTextTextMeshUI) {
    // Rich text goes off before the name is set, so markup characters in a room name are drawn as
    // typed.
    iDTextTextMeshUI->TextMesh()->setRichText(false);
    iDTextTextMeshUI->SetText(Multi::BoundedName(info.name));
  }
  MultiWidgets::SetShown(parentID.Get(), IsPrivateRoom);
  MultiWidgets::SetShown(parentMatchingStartButton.Get(), IsPrivateRoom && master);
  MultiWidgets::SetShown(parentTimer.Get(), !IsPrivateRoom || tMode == TimerMode::WaitResultEnd);
  // A public room builds a new timer on each refresh. It starts from the room's shared time, so an
  // entry or a leaving does not give the full wait back.
  if (tMode == TimerMode::WaitResultEnd || !IsPrivateRoom) StartTimer();
  // A live needs at least two players. This comes after SetButtonsEnable and has the last word on
  // the start button.
  const bool canStart = players.size() > 1;
  if (matchingStartButtonButtonEvent) {
    matchingStartButtonButtonEvent->SetEnable(canStart);
    matchingStartButtonButtonEvent->SetGrayout(!canStart);
  }
}

// Replaces any running timer with one that starts at the room's shared time. Every client gets the
// same end callback, but HostCountStop returns at once on a client that is not the master.
void MultiMatchingView::StartTimer() {
  auto* room = MultiRoomAccess::Current();
  const std::int32_t seconds = room ? room->Room().roomTime : 0;
  Engine::Ref<MultiMatchingView> self(this);
  remainTimer = std::make_unique<RoomCountDown>(static_cast<float>(seconds), [self] {
    if (self) self->RoomCountDownTick();
  }, [self] {
    if (self) self->HostCountStop();
  });
  Tarsk::TrySetText(countTextTextMeshUI.Get(), static_cast<int>(seconds));
}

void MultiMatchingView::RoomCountDownTick() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !remainTimer) return;
  // The master client is the clock of the room; the others follow its RoomTime.
  if (room->IsMasterClient()) room->SetRoomTime(remainTimer->RemainSeconds());
  const std::int32_t shown = room->Room().roomTime;
  Tarsk::TrySetText(countTextTextMeshUI.Get(), static_cast<int>(shown));
  // Between ticks a member counts by itself, then takes over the room's value: a local 12.4
  // becomes 15 if the room says 15. A room time of 0 ends the member's count here too, which has
  // no effect beyond stopping it.
  if (!room->IsMasterClient()) remainTimer->SetRemain(static_cast<float>(shown));
}

void MultiMatchingView::UpdateMembers(bool hideStamp) {
  // Rebuilt with the seats on each call, because a player's place in the list can shift when
  // someone leaves. The map leads from actor number to seat index, and incoming stamps find their
  // seat through it.
  contentDictionary.clear();
  auto* room = MultiRoomAccess::Current();
  const auto players = room ? room->Players() : std::vector<Multi::RoomMember>{};
  for (std::size_t slot = 0; slot < contents.size(); ++slot) {
    auto* content = contents[slot].Get();
    if (content == nullptr) continue;
    content->sceneObject()->SetActive(true);
    // Seats follow the order of the player list: with two players and four seats, seats 0 and 1
    // are filled and 2 and 3 are drawn empty.
    if (slot < players.size()) {
      content->InitializePlayer(players[slot], IsPrivateRoom, hideStamp);
      contentDictionary[players[slot].actorNumber] = slot;
    } else {
      content->InitializeEmpty(hideStamp);
    }
  }
  if (Multi::IsFullMemberAndNotPrivate(players, IsPrivateRoom)) {
    PauseTimer();
    // Property changes call this method again while the room is still full; m_Decided keeps the
    // master from announcing the decision a second time.
    if (room && room->IsMasterClient() && !m_Decided) ShowMemberDecited();
    return;
  }
  // Ends the result wait early. SetRemain(0) runs HostCountStop inside this call unless the timer
  // is paused or has already ended.
  if (CanFinishWaitResult()) remainTimer->SetRemain(0);
}

bool MultiMatchingView::CanFinishWaitResult() const {
  auto* room = MultiRoomAccess::Current();
  // The timer test matters on the first Initialize, which updates the members before StartTimer
  // has made a timer.
  if (!remainTimer || timerMode != TimerMode::WaitResultEnd || room == nullptr || !room->IsMasterClient()) return false;
  // The wait can end as soon as no player has the Result status; they need not have reached
  // MatchWaiting yet.
  return !Multi::AnyStatus(room->Players(), PlayerStatus::Result);
}

void MultiMatchingView::PauseTimer() {
  if (remainTimer) remainTimer->Pause();
}

// Back and copy are disabled without a change of look, while start and stamp are also greyed out.
void MultiMatchingView::SetButtonsEnable(bool enable) {
  if (backButtonButtonEvent) backButtonButtonEvent->SetEnable(enable);
  if (copyButtonButtonEvent) copyButtonButtonEvent->SetEnable(enable);
  for (auto* b : {matchingStartButtonButtonEvent.Get(), stampButtonButtonEvent.Get()}) {
    if (b == nullptr) continue;
    b->SetEnable(enable);
    b->SetGrayout(!enable);
  }
}

void MultiMatchingView::SendStamp(std::uint32_t stampId) {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return;
  const auto players = room->Players();
  // One player in another status is enough to refuse the stamp, and the sender gets a message
  // instead.
  if (!Multi::AllStatus(players, PlayerStatus::MatchWaiting)) {
    OpenShortMessage(TextMstTable::GetText("Multi_CannotSendStamp"), nullptr, Multi::kShortMessageSeconds);
    return;
  }
  const auto* local = room->FindLocal(players);
  if (local == nullptr) return;
  // The stamp is not drawn here but when the call arrives in OnRemoteCall. The order is actor
  // number, then stamp id, and the receiver drops a call without exactly two arguments.
  room->Call("SendStamp", {std::to_string(local->actorNumber), std::to_string(stampId)});
}

void MultiMatchingView::OnRemoteCall(const std::string& method, const std::vector<std::string>& args) {
  if (method == "_MoveScene") return OnMoveSceneCall(args);
  if (method == "_ShowMemberDecited") return OnShowMemberDecited();
  if (method == "_CountStop") return OnCountStop();
  if (method == "SendStamp") {
    if (args.size() != 2) return;
    const auto actor = Multi::ParseInt(args[0]);
    const auto stamp = Multi::ParseInt(args[1]);
    // Checked before the cast to 32 bits, which would otherwise wrap: 4294967297 would turn into
    // stamp 1.
    if (!actor || !stamp || *stamp <= 0 || *stamp > 0xFFFFFFFFll) return;
    const auto it = contentDictionary.find(static_cast<std::int32_t>(*actor));
    // The sender may have left while the call was on its way, so an actor without a seat is
    // ignored.
    if (it == contentDictionary.end() || it->second >= contents.size() || !contents[it->second]) return;
    contents[it->second]->DrawStamp(static_cast<std::uint32_t>(*stamp));
  }
}

void MultiMatchingView::MoveScene(const std::string& eventIdValue, const std::string& liveIdValue, std::int32_t levelValue) {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return;
  // An older lock is released before the new one is taken, so a repeated call does not leave a
  // lock that nobody can release. The lock bridges the time until "_MoveScene" comes back.
  Tarsk::InputManager::Unlock(lockData);
  lockData = Tarsk::InputManager::Lock(this);
  // The room's time starts again for the screens after the live (the result's and the
  // play-again's counts follow it).
  if (room->IsMasterClient()) {
    room->SetRoomTime(Multi::WaitSecondFor(room->Room().eventId));
    PauseTimer();
  }
  // All values travel as text, in the order event, live, level; OnMoveSceneCall parses them in
  // that order.
  room->Call("_MoveScene", {eventIdValue, liveIdValue, std::to_string(levelValue)});
}

void MultiMatchingView::ReleaseMoveLock() {
  // Input must not stay locked when the move ends in another way, so this is called on the call's
  // arrival, on disconnection, on disable and on the return to the event top.
  Tarsk::InputManager::Unlock(lockData);
  lockData.reset();
}

void MultiMatchingView::OnMoveSceneCall(const std::vector<std::string>& args) {
  ReleaseMoveLock();
  SetButtonsEnable(false);
  if (args.size() != 3) return;
  const auto eventId = Multi::ParseInt(args[0]);
  const auto liveId = Multi::ParseInt(args[1]);
  const auto level = Multi::ParseInt(args[2]);
  // Both ids must fit 32 unsigned bits before the casts below. A call that fails this test starts
  // no move, though the lock is already released by then.
  if (!eventId || !liveId || !level || *eventId < 0 || *liveId < 0 || *eventId > 0xFFFFFFFFll || *liveId > 0xFFFFFFFFll) return;
  // An out-of-range level is pulled to the nearest bound, so 7 becomes 4 and -1 becomes 0.
  auto lv = static_cast<LIVE_LEVEL>(std::clamp<std::int64_t>(*level, 0, 4));
  auto* room = MultiRoomAccess::Current();
  if (room != nullptr) {
    const auto players = room->Players();
    // A helper plays at the level chosen on their own side: with a room level of 4 and a helper's
    // selection of 2, that client goes on with 2 while the others keep 4.
    if (const auto* local = room->FindLocal(players); local && local->isHelper) lv = local->selectLevel;
  }
  OnMoveScene.Call(static_cast<std::uint32_t>(*eventId), static_cast<std::uint32_t>(*liveId), lv);
}

void MultiMatchingView::ShowMemberDecited() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !room->IsMasterClient()) return;
  // Set before the call goes out, so a property change arriving in between does not announce the
  // decision again.
  m_Decided = true;
  // The room is closed and hidden first, so the group that was announced does not grow during the
  // delay.
  room->SetRoomOpenVisible(false, false);
  for (auto& c : contents)
    if (c && c->IsEmpty) c->sceneObject()->SetActive(false);
  room->Call("_ShowMemberDecited", {});
}

void MultiMatchingView::OnShowMemberDecited() {
  auto* room = MultiRoomAccess::Current();
  m_Decided = true;
  // From here on a property change no longer redraws the seats.
  if (room) room->handlers.playerProperties = nullptr;
  SetButtonsEnable(false);
  if (stampDialogStampDialog && stampDialogStampDialog->IsOpen) stampDialogStampDialog->Close();
  PauseTimer();
  Tarsk::TrySetText(titleTextMeshUI.Get(), TextMstTable::GetText("MultiMatching_MemberDecited"));
  OpenShortMessage(TextMstTable::GetText("MultiMatching_MemberDecited"), nullptr, kMemberDecidedSeconds);
  // Every client shows the decision for its whole time before the live is chosen, so no one
  // fades out under the message.
  m_WaitLiveStart = false;
  // Starts the delay that Update counts down; a negative value means that no delay is running.
  m_StartLiveIn = kMemberDecidedSeconds;
}

// The master starts the live once every member is waiting in the room.
void MultiMatchingView::StartLive() {
  // Raises a flag instead of starting at once, because a member's status may still be on its way.
  // Update polls for it; all clients that got the decision pass through here, but the master alone
  // goes on to OnLiveStart.
  SetButtonsEnable(false);
  m_WaitLiveStart = true;
}

void MultiMatchingView::HostCountStop() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !room->IsMasterClient()) return;
  switch (timerMode) {
    case TimerMode::WaitResultEnd: {
      if (IsPrivateRoom) {
        // Open but not visible: a private room can be joined again by its name without being
        // listed. It has no count in the next phase, so the timer goes and its display is hidden.
        room->SetRoomOpenVisible(true, false);
        remainTimer.reset();
        MultiWidgets::SetShown(parentTimer.Get(), false);
      } else {
        const std::int32_t wait = Multi::WaitSecondFor(room->Room().eventId);
        // The count has just ended; a positive value re-arms it, so the same timer now measures
        // the wait for more players.
        remainTimer->SetRemain(static_cast<float>(wait));
        room->SetRoomTime(wait);
        // Members learn of the phase change from these flags: Update looks for open and visible in
        // a public room, open and not visible in a private one. Changing them here means changing
        // that test.
        room->SetRoomOpenVisible(true, true);
      }
      Tarsk::TrySetText(titleTextMeshUI.Get(), TextMstTable::GetText("MultiMatching_WaitingAnotherMembers"));
      OnChangeToWaitFullMember();
      break;
    }
    case TimerMode::WaitFullMember:
      // The master's expired count is passed on as a call, so that all clients lock their buttons
      // before the master decides in OnCountStop.
      room->Call("_CountStop", {});
      break;
    case TimerMode::None:
      break;
  }
}

void MultiMatchingView::OnCountStop() {
  SetButtonsEnable(false);
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !room->IsMasterClient()) return;
  // Alone in the room, the master gives up; with two or more players the live goes ahead even if
  // seats are still free.
  if (room->Players().size() <= 1) return OnMatchFailure();
  room->SetRoomOpenVisible(false, false);
  ShowMemberDecited();
}

void MultiMatchingView::OnMatchFailure() {
  Engine::Ref<MultiMatchingView> self(this);
  // The room is left when the message closes, not when it opens, so the player can read why. The
  // room is shut first, which keeps others from joining one about to be left.
  OpenShortMessage(TextMstTable::GetText("MultiMatching_CannotMatching"), [self] {
    if (!self) return;
    if (auto* room = MultiRoomAccess::Current()) room->SetRoomOpenVisible(false, false);
    self->OnBackButtonClick();
  }, Multi::kShortMessageSeconds);
}

void MultiMatchingView::OnChangeToWaitFullMember() {
  timerMode = TimerMode::WaitFullMember;
  if (auto* room = MultiRoomAccess::Current()) room->handlers.playerProperties = nullptr;
  // The stamp button was switched off for the result wait; this flag lets Update give it back once
  // all players are waiting in the room.
  m_WaitAllMatchWaiting = true;
}

void MultiMatchingView::Update() {
  auto* room = MultiRoomAccess::Current();
  // Runs before the status checks below, so a delay that ends in this frame can lead to the live
  // start in the same frame.
  if (m_StartLiveIn >= 0.0f) {
    m_StartLiveIn -= Engine::Time::deltaTime();
    if (m_StartLiveIn <= 0.0f) {
      // Back to the idle value before StartLive, so the delay fires once.
      m_StartLiveIn = -1.0f;
      StartLive();
    }
  }
  if (m_WaitAllMatchWaiting && room && Multi::AllStatus(room->Players(), PlayerStatus::MatchWaiting)) {
    m_WaitAllMatchWaiting = false;
    if (stampButtonButtonEvent) {
      stampButtonButtonEvent->SetEnable(true);
      stampButtonButtonEvent->SetGrayout(false);
    }
  }
  if (m_WaitLiveStart && room && Multi::AllStatus(room->Players(), PlayerStatus::MatchWaiting)) {
    // Cleared before the callback, so the live is chosen once. Members clear it as well, without
    // any further effect.
    m_WaitLiveStart = false;
    if (room->IsMasterClient()) OnLiveStart.Call();
  }
  // What follows belongs to the count-down; a private room has no timer once its result wait is
  // over.
  if (!remainTimer) return;
  remainTimer->Advance(Engine::Time::deltaTime());
  // Members have no say in the end of the result wait, so they watch the room for the flags
  // HostCountStop sets. The timer is tested again because its end callback may have dropped it
  // during Advance.
  if (room && !room->IsMasterClient() && room->InRoom() && timerMode == TimerMode::WaitResultEnd && remainTimer) {
    const auto info = room->Room();
    const bool reopened = info.isOpen && (IsPrivateRoom ? !info.isVisible : info.isVisible);
    if (reopened) {
      OnChangeToWaitFullMember();
      // Takes the new wait from the room. If the member's count had already ended, this sets it
      // going again.
      remainTimer->SetRemain(static_cast<float>(info.roomTime));
      Tarsk::TrySetText(titleTextMeshUI.Get(), TextMstTable::GetText("MultiMatching_WaitingAnotherMembers"));
      MultiWidgets::SetShown(parentTimer.Get(), !IsPrivateRoom);
    }
  }
}

// The input lock must not outlive the view that took it.
void MultiMatchingView::OnDisable() { ReleaseMoveLock(); }

void MultiMatchingView::OnClickStartLive() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return;
  const auto count = room->Players().size();
  if (count <= 1) return;
  // A full room has nobody left to wait for, so the confirmation is skipped.
  if (static_cast<int>(count) >= FullPlayerCount) return StartDecided();
  // Uses another dialog's id when the table has no entry for the first.
  const std::string dialogId = Tarsk::DialogMstTable::Get("MultiConfirmStartLive") ? "MultiConfirmStartLive" : "VoiceDownloadConfirm";
  Engine::Ref<MultiMatchingView> self(this);
  Tarsk::TextDialog::Open(this, dialogId, {[self] {
    Tarsk::TextDialog::Close();
    if (self) self->StartDecided();
  }, [] { Tarsk::TextDialog::Close(); }});
}

void MultiMatchingView::StartDecided() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return;
  room->SetRoomOpenVisible(false, false);
  ShowMemberDecited();
  if (matchingStartButtonButtonEvent) matchingStartButtonButtonEvent->SetGrayout(true);
}

void MultiMatchingView::OnBackButtonClick() {
  PauseTimer();
  auto* room = MultiRoomAccess::Current();
  // Read before LeaveRoom, because the event top is opened with this id after the room is gone.
  const std::uint32_t eventId = room ? room->Room().eventId : 0;
  if (room) {
    room->LeaveRoom();
    room->Disconnect(Multi::DisconnectType::Self);
  }
  SetButtonsEnable(false);
  // Coming from the event top, the host of this screen takes it away through OnPop; the code below
  // serves the other case.
  if (Tarsk::SceneController::TopSceneType() == Tarsk::SceneType::MultiEventTopScene) return OnPop.Call();
  // After a live (the play-again panel's matching): the event top replaces the stack behind
  // the wipe; input waits until the wipe is ready.
  const auto lock = Tarsk::InputManager::Lock();
  // Captures the lock and the event id by value and nothing of the view, so it still works if the
  // view is gone when the wipe is ready.
  WipeSystem::PreparePlay(System::Action<>([lock, eventId] {
    Tarsk::InputManager::Unlock(lock);
    Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::MultiEventTopScene, MultiEventTopInput{eventId, false});
  }));
}

void MultiMatchingView::OnCopyButtonClick() {
  OpenShortMessage(TextMstTable::GetText("EventTop_Multi_RoomIdCopy"), nullptr, Multi::kShortMessageSeconds);
  if (auto* room = MultiRoomAccess::Current()) OrrinLib::Clipboard::SetText(room->Room().name);
}

// One dialog is created on first use and filled anew for each message. Callers hang their next
// step on onClosed, as OnMatchFailure does with leaving the room, so it must run even if no dialog
// can be opened.
void MultiMatchingView::OpenShortMessage(const std::string& text, System::Action<> onClosed, float closeTime) {
  m_LastMessage = text;
  if (!shortMessage) {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    shortMessage = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  }
  if (!shortMessage) return onClosed.Call();
  shortMessage->Initialize(text, closeTime);
  // Set for each message, so a callback from an earlier one is not run for this one.
  shortMessage->OnClosedOnce = [onClosed](Tarsk::DialogResultCode) { onClosed.Call(); };
  shortMessage->Open();
}

// ---- scene ----

std::mt19937& MultiEventMatchingScene::Random() {
  // Seeded once, on first use, and shared by all later choices of a live.
  static std::mt19937 random{std::random_device{}()};
  return random;
}

void MultiEventMatchingScene::EnterScene(bool, System::Action<> onComplete) { CommonBgMovieScene::Stop(std::move(onComplete)); }

void MultiEventMatchingScene::SetMainHeader() {
  Tarsk::MainHeader::Setup(false, "", false, false, "", false, false, Tarsk::SceneType::SizeOf, {});
  Tarsk::MainHeader::SetMenuButtonActive(false);
  // The host's back action is not this screen's: the room is left first.
  Tarsk::MainHeader::SetBackButtonAction(this, System::Action<>::Bind(this, &MultiEventMatchingScene::OnBackKey));
  m_HoldsBack = true;
  // Popped before it is pushed, so setting up the header twice does not leave the same action on
  // the stack twice.
  Tarsk::BackKeyManager::PopAction(System::Action<>::Bind(this, &MultiEventMatchingScene::OnBackKey));
  Tarsk::BackKeyManager::PushAction(System::Action<>::Bind(this, &MultiEventMatchingScene::OnBackKey), false);
}

void MultiEventMatchingScene::PlayBgm() { Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey()); }

void MultiEventMatchingScene::OnBackKey() {
  // Once: the view's back leaves the screen.
  ReleaseBackAction();
  if (view) view->OnBackButtonClick();
}

void MultiEventMatchingScene::ReleaseBackAction() {
  // The back key, disable, destroy and the move into the live all end up here. The exchange lets
  // the first one release the action and makes the later calls harmless, so no other screen's
  // action is popped.
  if (!std::exchange(m_HoldsBack, false)) return;
  Tarsk::BackKeyManager::PopAction(System::Action<>::Bind(this, &MultiEventMatchingScene::OnBackKey));
  Tarsk::MainHeader::ClearBackButtonAction();
}

// Put away by its host (back to the event top) or gone with the scene stack.
void MultiEventMatchingScene::OnDisable() { ReleaseBackAction(); }

void MultiEventMatchingScene::OnDestroy() {
  ReleaseBackAction();
  FenlowBehaviour::OnDestroy();
}

void MultiEventMatchingScene::PostEnterScene(bool, System::Action<> onComplete) {
  // The previous scene decides two things: whether the private setting is read again, and whether
  // the view waits for players or first for the others to finish their results.
  const bool fromTop = Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::MultiEventTopScene;
  if (fromTop) IsPrivateRoom = MultiUtilScreens::IsPrivateRoom();
  SetMainHeader();
  Engine::Ref<MultiEventMatchingScene> self(this);
  using Task = Fenlow::TaskSequence;
  // These tasks run side by side, and the callback given to Process runs when all have reported
  // done. A task that does not call done would hold the entry back.
  Fenlow::ParallelTask tasks;
  tasks.Push(Task::Task([](System::Action<> done) { CommonBgMovieScene::PlayKey("Common_MultiPlay", done, false); }));
  tasks.Push(Task::Task([self, fromTop](System::Action<> done) {
    if (self) self->WireView(fromTop);
    done.Call();
  }));
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !room->IsConnected()) {
    // A lost connection is reported, but the entry goes on, so the wipe and fade still lift and
    // the dialog can be seen.
    if (room) room->OpenDisconnectDialog();
    else MultiUtilScreens::OpenDisconnected();
  }
  tasks.Push(Task::Task([self](System::Action<> done) {
    if (self) self->PlayBgm();
    done.Call();
  }));
  tasks.Push(Task::Task([](System::Action<> done) { Tarsk::MainHeader::PlayEnter(true, done); }));
  tasks.Push(Task::Task([](System::Action<> done) { WipeSystem::Play(done); }));
  tasks.Push(Task::Task([](System::Action<> done) { Tarsk::Fade::FadeIn(done); }));
  // The view's own entry, when it has one, is not waited for.
  tasks.Push(Task::Task([self](System::Action<> done) {
    if (self && self->view)
      if (auto* animator = self->view->GetComponent<Engine::Animator>(); animator && animator->HasState(0, "In")) animator->Play("In");
    done.Call();
  }));
  tasks.Process(System::Action<>([onComplete] {
    onComplete.Call();
    // Reported after the entry has finished. Stamps and the live start wait until all players have
    // this status, so a member still fading in holds them back.
    if (auto* r = MultiRoomAccess::Current(); r && r->IsConnected()) r->CommitStatus(PlayerStatus::MatchWaiting, true);
  }));
}

void MultiEventMatchingScene::WireView(bool fromTop) {
  if (!view) return;
  auto* room = MultiRoomAccess::Current();
  view->OnPop = OnPop;
  Engine::Ref<MultiEventMatchingScene> self(this);
  view->OnMoveScene = [self](std::uint32_t eventId, std::uint32_t liveId, LIVE_LEVEL level) {
    if (self) self->ChangeScene(eventId, liveId, level);
  };
  SetLiveStartButton();
  if (room == nullptr) return view->Initialize(IsPrivateRoom, fromTop ? MultiMatchingView::TimerMode::WaitFullMember
                                                                      : MultiMatchingView::TimerMode::WaitResultEnd, true);
  // Handlers of an earlier screen go first; the ones below are then set on a clean slate, and the
  // order must stay so or they would be wiped as well.
  room->ResetHandlers();
  // In a private room the question of disconnecting on an app pause is answered with no, until
  // ChangeScene removes this answer.
  if (IsPrivateRoom) room->askDisconnectionOnApplicationPause = [] { return false; };
  Engine::Ref<MultiMatchingView> v(view.Get());
  room->onDisconnectedOnce = [v](Multi::DisconnectType) {
    // The pending move's input lock goes with the connection.
    if (v) v->ReleaseMoveLock();
    if (auto* r = MultiRoomAccess::Current()) r->OpenDisconnectDialog();
  };
  auto refresh = [v] {
    // Passes the view's own private flag and None, so a redraw changes neither the kind of room
    // nor the phase.
    if (v) v->Initialize(v->IsPrivateRoom, MultiMatchingView::TimerMode::None, false);
  };
  room->handlers.playerEntered = refresh;
  room->handlers.playerLeft = refresh;
  // The new master needs the start callback, since the member it replaces may be gone and the live
  // would not be chosen.
  room->handlers.masterSwitched = [self] {
    if (self) self->SetLiveStartButton();
  };
  room->handlers.remoteCall = [v](std::string method, std::vector<std::string> args) {
    if (v) v->OnRemoteCall(method, args);
  };
  // A member's profile may arrive after its entry: the seats follow every property change.
  room->handlers.playerProperties = [v] {
    if (v) v->UpdateMembers(false);
  };
  // Last on purpose: in a full public room Initialize can announce the decision at once, and
  // remoteCall must already be set to receive it.
  view->Initialize(IsPrivateRoom, fromTop ? MultiMatchingView::TimerMode::WaitFullMember : MultiMatchingView::TimerMode::WaitResultEnd,
                   true);
}

void MultiEventMatchingScene::SetLiveStartButton() {
  if (!view) return;
  auto* room = MultiRoomAccess::Current();
  if (room && room->IsMasterClient()) {
    Engine::Ref<MultiEventMatchingScene> self(this);
    view->OnLiveStart = [self] {
      if (self) self->OnLiveChoice();
    };
  } else {
    // Clears the callback on a client that is not the master, so two clients cannot each pick a
    // live.
    view->OnLiveStart = nullptr;
  }
}

std::optional<std::uint32_t> MultiEventMatchingScene::ChooseLive() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return std::nullopt;
  const auto settings = Tarsk::MultieventSettingMstTable::Get(m_MyInput.EventId);
  if (!settings) return std::nullopt;
  // The candidates are filtered by a level worked out from the players and the room together,
  // while OnLiveChoice sends the room's own level.
  const LIVE_LEVEL filterLevel = Multi::FilterLevel(room->Players(), room->Room().level);
  const auto& groups = settings->TargetGroupIds();
  std::vector<std::uint32_t> candidates;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) {
    if (!live || !live->IsAvailable() || live->CardType() != settings->TargetType()) continue;
    if (std::find(groups.begin(), groups.end(), live->MusicMst().MasterGroupId()) == groups.end()) continue;
    // A music level of 0 rules the live out at this difficulty, so a live with values for level 1
    // to 3 but 0 for level 4 is skipped when the filter level is 4.
    if (live->GetMusicLevel(filterLevel) == 0 || live->IsAcLevelMusic()) continue;
    candidates.push_back(live->LiveId());
  }
  return Multi::PickLive(candidates, Random());
}

void MultiEventMatchingScene::OnLiveChoice() {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !view) return;
  // The draw is random, so it is made once, on the master, and the result is sent; drawing on each
  // client would give different lives.
  const auto liveId = ChooseLive();
  if (!liveId) {
    // Nothing to play at this level: the room cannot go on.
    room->SetRoomOpenVisible(false, false);
    Engine::Ref<MultiEventMatchingScene> self(this);
    MultiUtilScreens::OpenShortMessage(TextMstTable::GetText("MultiMatching_CannotMatching"));
    return ReturnToEventTop();
  }
  // The room's level goes out to all; a helper's own level is put in place on arrival.
  view->MoveScene(std::to_string(m_MyInput.EventId), std::to_string(*liveId), static_cast<std::int32_t>(room->Room().level));
}

namespace {

// Plays `state` on the animator and calls `done` once it has played to its end, another state
// took over or the animator is gone; at once without the state.
void PlayToEnd(Engine::Ref<Engine::Animator> animator, std::string state, System::Action<> done) {
  // Without the state there is nothing to wait for, and done must still run or the steps after
  // this one would not follow.
  if (!animator || !animator->HasState(0, state)) return done.Call();
  animator->Play(state, 0, 0.0f);
  struct Watch {
    static void Next(Engine::Ref<Engine::Animator> a, std::string s, System::Action<> d) {
      if (!a) return d.Call();
      const auto info = a->GetCurrentAnimatorStateInfo(0);
      // Leaving the state counts as finished too, so a transition to another state cannot keep the
      // poll going for good.
      if (!info.IsName(s) || info.normalizedTime >= 1.0f) return d.Call();
      Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([a, s, d] { Next(a, s, d); }));
    }
  };
  // The first look comes a frame after Play; looking at once could still find the old state and
  // end the wait too early.
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([animator, state, done] { Watch::Next(animator, state, done); }));
}

}  // namespace

void MultiEventMatchingScene::ChangeScene(std::uint32_t eventId, std::uint32_t liveId, LIVE_LEVEL level) {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return;
  room->askDisconnectionOnApplicationPause = nullptr;
  std::vector<std::uint64_t> participants;
  // The list lives outside this scene, so entries from an earlier live are removed before the new
  // ones are added.
  MultiRestart::CachedLeavePlayerCardInfoDict().clear();
  for (const auto& p : room->Players()) {
    participants.push_back(p.userId);
    // The others' cards are copied now, because a player who leaves during the live is no longer
    // in the room's list. With four players this gives four participant ids and three cards.
    if (!p.isLocal) MultiRestart::CachedLeavePlayerCardInfoDict().emplace_back(p.userId, p.card);
  }
  MultiEventLiveResult::CachedParticipantUserIdList() = participants;
  room->SetRoomOpenVisible(false, false);
  // The back key no longer leaves the room once the move has begun.
  ReleaseBackAction();

  const auto live = Tarsk::MngLiveData::GetLiveData(liveId);
  LiveScene::MyInput input;
  input.LiveType = Tarsk::LIVE_TYPE::COOP;
  input.LiveTypeValue = eventId;
  input.LiveId = liveId;
  input.LiveLevel = level;
  input.Stamina = Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost;
  input.DeckSlot = Tarsk::MngDeckData::MultiEventDeckSlot;
  // Copied out so the later steps need not read it from a scene that may be gone by then.
  const bool isHelper = m_MyInput.IsHelper;

  // One step after another: black over the matching, the live's loading card, the matching's
  // exit, the live-start request, then the live scene under the card as the black lifts.
  Engine::Ref<MultiEventMatchingScene> self(this);
  using Task = Fenlow::TaskSequence;
  Fenlow::StepTask steps;
  // The new room token is committed in the first step, leaving the fades and the loading time for
  // it to arrive before StartLive needs it.
  steps.Push(System::Action<>([] {
    if (auto* r = MultiRoomAccess::Current()) r->CommitNewRoomToken();
  }));
  steps.Push(Task::Task([](System::Action<> done) { Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, done); }));
  steps.Push(Task::Task([live, level](System::Action<> done) { LiveLoadingScene::Load(Tarsk::LIVE_TYPE::COOP, live, level, done); }));
  // Runs once the screen is black and the loading card is loaded, so until then a disconnection
  // still reaches the matching's own handler.
  steps.Push(System::Action<>([self] {
    // The matching's handlers end here: no room event reaches it during the live.
    if (auto* r = MultiRoomAccess::Current()) {
      r->ResetHandlers();
      r->onDisconnectedOnce = nullptr;
    }
    if (self && self->view) {
      self->view->PauseTimer();
      self->view->SetButtonsEnable(true);
    }
  }));
  steps.Push(Task::Task([self](System::Action<> done) {
    // With the view gone the animator is null and PlayToEnd finishes at once, so the move is not
    // held up.
    PlayToEnd(self && self->view ? self->view->GetComponent<Engine::Animator>() : nullptr, "Out", done);
  }));
  steps.Push(Task::Task([](System::Action<> done) { Tarsk::MainHeader::PlayExit(true, done); }));
  // The steps go on through done, which StartLive gets as its success callback. On failure done is
  // not called, so the live scene below is not pushed; the failure callback clears the loading
  // card and black and leaves the room instead.
  steps.Push(Task::Task([self, eventId, liveId, level, isHelper](System::Action<> done) {
    auto* r = MultiRoomAccess::Current();
    if (r == nullptr) return;
    // A live that cannot start (refused request, no token) lifts the black and leads back to
    // the event top.
    r->StartLive(eventId, liveId, level, isHelper, done, System::Action<>([self] {
                   LiveLoadingScene::Release();
                   Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::Black, nullptr);
                   if (self) self->ReturnToEventTop();
                 }));
  }));
  // The input was filled before the steps began and is held by value, so this step does not depend
  // on the matching scene.
  steps.Push(System::Action<>([input] { Tarsk::SceneController::PushSceneSingle(Tarsk::SceneType::LiveScene, input); }));
  steps.Push(Task::Task([](System::Action<> done) {
    // The step ends with the fade; opening the card and stopping the music start alongside it and
    // are not waited for.
    Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::Black, done);
    LiveLoadingScene::Open();
    Tarsk::SoundManager::StopBgm();
  }));
  // Reached when the last fade has finished, so the prepare animation is not played under the
  // black.
  steps.Process(System::Action<>([] { LiveLoadingScene::PlayPrepare(nullptr); }));
}

// The way out when no live can be chosen or started. It leaves the room, disconnects, frees a
// pending input lock and then replaces the scene stack, so it works whether or not the event top
// was the previous scene.
void MultiEventMatchingScene::ReturnToEventTop() {
  if (auto* room = MultiRoomAccess::Current()) {
    room->LeaveRoom();
    room->Disconnect(Multi::DisconnectType::Self);
  }
  if (view) view->ReleaseMoveLock();
  Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::MultiEventTopScene, MultiEventTopInput{m_MyInput.EventId, false});
}

LUMEVA_COMPONENT_DEFINE(MultiMatchingView, "Lumeva.MultiMatchingView", iDTextTextMeshUI, countTextTextMeshUI, titleTextMeshUI,
                        difficultyText, backButtonButtonEvent, copyButtonButtonEvent, matchingStartButtonButtonEvent,
                        stampButtonButtonEvent, stampDialogStampDialog, contents, difficultyBadges, parentMatchingStartButton,
                        parentTitle, parentID, parentTimer);
LUMEVA_COMPONENT_DEFINE(MultiEventMatchingScene, "Lumeva.MultiEventMatchingScene", view);

}  // namespace Lumeva
