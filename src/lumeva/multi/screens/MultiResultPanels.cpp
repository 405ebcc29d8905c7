/*
 * Runs the two panels that follow a multiplayer live: one ranks the room's members by score and
 * carries stamps and friend requests, the other offers another live in the same room until a
 * count-down ends the stay. Both take over the room's one set of handlers in Initialize, so the
 * panel initialized last receives the room's events. Stamps and departures travel as remote calls
 * that name an actor number, which a dictionary turns into the view to change. Callbacks hold an
 * Engine::Ref to their panel and test it, because answers, fades and wipes can arrive after the
 * panel is gone. Participants, total score and leavers sit in a static cache that outlives the
 * panels.
 */
#include "lumeva/multi/screens/MultiResultPanels.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "lumeva/event/EventRankingScene.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/friend/FriendUtils.h"
#include "lumeva/multi/core/MultiLiveFlow.h"
#include "lumeva/multi/core/MultiResultRanking.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "lumeva/multi/screens/MultiScreensCommon.h"
#include "lumeva/multi/screens/RoomDialogs.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace Lumeva {

using Multi::MultiRoomAccess;
using Multi::PlayerStatus;
using Tarsk::TextMstTable;

namespace {
// Reached through the panels' static accessors, which hand out mutable references, so callers
// write here directly. The leavers are a list of pairs and not a map because InitializePlayer
// takes them from the front, in the order they were stored.
struct ResultPanelsCache {
  std::vector<std::uint64_t> participants;
  std::int64_t totalScore = 0;
  std::vector<std::pair<std::uint64_t, Multi::LeaderCardInfo>> leavers;
};
ResultPanelsCache& PanelsCache() {
  static ResultPanelsCache c;
  return c;
}
// Assigning an empty value keeps the cache object itself in place, so references handed out
// earlier still refer to live members after a reset.
System::StaticReset s_multiResultPanelsReset([] { PanelsCache() = ResultPanelsCache{}; });
}  // namespace

std::vector<std::uint64_t>& MultiEventLiveResult::CachedParticipantUserIdList() { return PanelsCache().participants; }
std::int64_t& MultiEventLiveResult::CachedTotalScore() { return PanelsCache().totalScore; }
// The live's end sets it (the live scene runs the end of a multiplayer live).
bool& MultiEventLiveResult::IsOpenCautionDialog() { return MultiLiveFlow::CautionPending(); }
std::vector<std::pair<std::uint64_t, Multi::LeaderCardInfo>>& MultiRestart::CachedLeavePlayerCardInfoDict() {
  return PanelsCache().leavers;
}

// ---- shared result ----

void MultiEventLiveResult::Initialize() {
  resultDictionary.clear();
  auto* room = MultiRoomAccess::Current();
  // Without a room the list is empty, and the views are then filled from the cached participants
  // alone. A member who has no result yet enters the ranking with a score of 0.
  const auto ranked = MultiResultRanking::Rank(room ? room->Players() : std::vector<Multi::RoomMember>{},
                                               [](const Multi::RoomMember& m) { return m.result ? m.result->calcedScore : 0; });
  CachedTotalScore() = MultiResultRanking::Total(ranked);
  Tarsk::TrySetText(scoreValueTextMeshUI.Get(), static_cast<long long>(CachedTotalScore()));
  // Stays -1 when the local player is not among the shown members. The effects are hidden first so
  // that a second Initialize does not leave the previous placing lit beside the new one.
  m_PlacingEffect = -1;
  for (auto& e : placingEffects) MultiWidgets::SetShown(e.Get(), false);
  // Bounds both lists: with 5 ranked members and 4 views, the fifth member gets no view.
  const std::size_t shown = std::min<std::size_t>(ranked.size(), playerResults.size());
  Engine::Ref<MultiEventLiveResult> self(this);
  for (std::size_t i = 0; i < shown; ++i) {
    auto* view = playerResults[i].Get();
    if (view == nullptr) continue;
    view->sceneObject()->SetActive(true);
    // Keyed by actor number and not by place, since stamps and friend answers name the actor.
    resultDictionary[ranked[i].member.actorNumber] = view;
    view->OnFriendRequest = [self](std::int32_t actor, std::uint64_t user) {
      if (self) self->SendFriendRequest(actor, user, false);
    };
    view->OnFriendRequestCancel = [self](std::int32_t actor, std::uint64_t user) {
      if (self) self->SendFriendRequest(actor, user, true);
    };
    // The pointer leads into the local ranked list and is valid only until this function returns.
    view->Initialize(ranked[i].order, &ranked[i].member);
    if (ranked[i].member.isLocal) {
      m_PlacingEffect = ranked[i].order;
      // The order is zero-based as an index: order 0 lights the first effect, and with three
      // effects order 3 lights none.
      if (static_cast<std::size_t>(m_PlacingEffect) < placingEffects.size())
        MultiWidgets::SetShown(placingEffects[static_cast<std::size_t>(m_PlacingEffect)].Get(), true);
    }
  }
  // The remaining views stand for participants who are no longer in the room. With 4 views, 3
  // cached participants and 2 ranked members, views 0 and 1 show the ranking, view 2 is shown as
  // having left and view 3 is hidden.
  const std::size_t participants = std::min(CachedParticipantUserIdList().size(), playerResults.size());
  for (std::size_t i = shown; i < playerResults.size(); ++i) {
    auto* view = playerResults[i].Get();
    if (view == nullptr) continue;
    view->sceneObject()->SetActive(i < participants);
    if (i < participants) {
      view->Initialize(-1, nullptr);
      view->LeaveRoom();
    }
  }
  if (stampButton)
    stampButton->SetOnClick([self] {
      if (self && self->stampDialog) self->stampDialog->Open();
    });
  if (stampDialog)
    stampDialog->OnStamp = [self](std::uint32_t id) {
      if (self) self->SendStamp(id);
    };
  // The live's points were halved for a low ratio of good judgements: told once.
  if (IsOpenCautionDialog()) MultiUtil::OpenMultiCautionDialog(nullptr);
  if (room) {
    // The panel owns the room's events while it is shown (the live's end dropped its own).
    room->ResetHandlers();
    // A changed status and a departure can both alter whether the whole room has reached the
    // result, so the two events share this check.
    auto update = [self] {
      if (self) self->UpdateStampButtonEnable();
    };
    room->handlers.playerProperties = update;
    room->handlers.playerLeft = update;
    room->handlers.remoteCall = [self](std::string method, std::vector<std::string> args) {
      if (self) self->OnRemoteCall(method, args);
    };
  }
  // The flag lives in MultiLiveFlow and not in the panel, so without this the next Initialize
  // would open the dialog again.
  IsOpenCautionDialog() = false;
}

// At 0 or below, stamps end: the button goes off and a stamp dialog still open is closed, so no
// stamp can be picked from it after the count.
void MultiEventLiveResult::ShowCount(std::int32_t remainTime) {
  Tarsk::TrySetText(timeCountTextMeshUI.Get(), static_cast<int>(remainTime));
  if (remainTime < 1) {
    SetStampButtonEnable(false);
    if (stampDialog && stampDialog->IsOpen) stampDialog->Close();
  }
}

void MultiEventLiveResult::SetMainActive(bool flag) {
  MultiWidgets::SetShown(MainObject.Get(), flag);
  if (!flag)
    if (auto* room = MultiRoomAccess::Current()) {
      // Empty callbacks replace just these two handlers. The remote call handler stays, so
      // incoming stamps still reach their views. Showing the panel again does not restore the two;
      // Initialize does.
      room->handlers.playerProperties = [] {};
      room->handlers.playerLeft = [] {};
    }
}

void MultiEventLiveResult::SetHeaderActive(bool flag) { MultiWidgets::SetShown(HeaderObject.Get(), flag); }

void MultiEventLiveResult::SetStampButtonEnable(bool enable) {
  // Recorded before the button is tested, so the state is kept even when there is no button.
  m_StampEnabled = enable;
  if (!stampButton) return;
  stampButton->SetEnable(enable);
  stampButton->SetGrayout(!enable);
}

void MultiEventLiveResult::UpdateStampButtonEnable() {
  auto* room = MultiRoomAccess::Current();
  // No room means disabled, as does a single member who is not yet at the result or has moved on.
  SetStampButtonEnable(room && Multi::AllStatus(room->Players(), PlayerStatus::Result));
}

void MultiEventLiveResult::SendStamp(std::uint32_t stampId) {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return;
  const auto players = room->Players();
  // The status is tested again here because a member may have moved on while the stamp dialog was
  // open.
  if (!Multi::AllStatus(players, PlayerStatus::Result)) {
    m_LastMessage = TextMstTable::GetText("Multi_CannotSendStamp");
    return MultiDialogs::OpenShortMessage(shortMessage, m_LastMessage);
  }
  const auto* local = room->FindLocal(players);
  if (local == nullptr) return;
  // The sender's actor number travels with the stamp so that a receiver can find the view to draw
  // it on. Drawing happens in OnRemoteCall, not here.
  room->Call("SendStampLiveResult", {std::to_string(local->actorNumber), std::to_string(stampId)});
}

void MultiEventLiveResult::OnRemoteCall(const std::string& method, const std::vector<std::string>& args) {
  // The arguments are actor and stamp as decimal text: {"3", "12"} draws stamp 12 on the view of
  // actor 3. Other methods and argument counts are ignored.
  if (method != "SendStampLiveResult" || args.size() != 2) return;
  const auto actor = Multi::ParseInt(args[0]);
  const auto stamp = Multi::ParseInt(args[1]);
  // The upper bound comes before the narrowing to 32 bits; without it 4294967296 would turn into
  // stamp 0.
  if (!actor || !stamp || *stamp <= 0 || *stamp > 0xFFFFFFFFll) return;
  const auto it = resultDictionary.find(static_cast<std::int32_t>(*actor));
  if (it != resultDictionary.end() && it->second) it->second->DrawStamp(static_cast<std::uint32_t>(*stamp));
}

void MultiEventLiveResult::SendFriendRequest(std::int32_t actorNumber, std::uint64_t userId, bool cancel) {
  auto* room = MultiRoomAccess::Current();
  if (room) {
    const auto players = room->Players();
    // No request goes to the player's own account. Without a room this test is skipped and the
    // request is still sent.
    if (const auto* local = room->FindLocal(players); local && local->userId == userId) return;
  }
  // Releases a lock still held from an earlier request, since overwriting its token would leave
  // nothing to unlock it with.
  Tarsk::InputManager::Unlock(m_FriendLock);
  m_FriendLock = Tarsk::InputManager::Lock(this);
  Engine::Ref<MultiEventLiveResult> self(this);
  auto onAnswer = [self, actorNumber, cancel](Tarsk::RESULT_CODE code) {
    if (!self) return;
    // Input returns first, whatever the code, so the result dialog below can be answered.
    Tarsk::InputManager::Unlock(self->m_FriendLock);
    self->m_FriendLock.reset();
    // The limits and any other code show their own dialogs; the request's error is for a user not found.
    FriendUtils::OpenResultDialog("", cancel ? "FriendRequestCancelError" : "FriendRequestError", code);
    if (code != Tarsk::RESULT_CODE::SUCCESS) return;
    // Looked up again by actor number because Initialize may have rebuilt the dictionary while the
    // answer was under way.
    const auto it = self->resultDictionary.find(actorNumber);
    if (it != self->resultDictionary.end() && it->second) it->second->UpdateFriendButton();
  };
  if (cancel)
    Tarsk::MngFriendData::SendCancelFriendRequest(userId, onAnswer);
  else
    Tarsk::MngFriendData::SendSubmitFriendRequest(userId, onAnswer);
}

void MultiEventLiveResult::OnDestroy() {
  // An answer that arrives after this finds its reference empty and returns before unlocking, so a
  // lock still held has to be released here.
  Tarsk::InputManager::Unlock(m_FriendLock);
  m_FriendLock.reset();
}

// ---- play again ----

void MultiRestart::InitializePlayer() {
  // Views are filled in three passes sharing one index: other members present, then leavers, then
  // empty places. With 3 views, one other member and one leaver, view 0 shows the member, view 1
  // the leaver and view 2 is empty.
  statusDictionary.clear();
  auto& leavers = CachedLeavePlayerCardInfoDict();
  auto* room = MultiRoomAccess::Current();
  std::vector<Multi::RoomMember> others;
  if (room)
    for (const auto& p : room->Players())
      if (!p.isLocal) others.push_back(p);
  std::size_t next = 0;
  for (const auto& p : others) {
    if (next >= userStatusList.size()) break;
    // A member who is present is dropped from the leavers, otherwise the same player would take
    // two views.
    std::erase_if(leavers, [&p](const auto& e) { return e.first == p.userId; });
    // The entry may be null when the list holds an empty reference, which is why OnRemoteCall
    // tests the view as well as the key.
    statusDictionary[p.actorNumber] = userStatusList[next].Get();
    if (userStatusList[next]) userStatusList[next]->Initialize(&p);
    ++next;
  }
  for (; next < userStatusList.size() && !leavers.empty(); ++next) {
    // Copied, not referenced, because the erase on the next line destroys the entry.
    const auto card = leavers.front().second;
    leavers.erase(leavers.begin());
    if (userStatusList[next]) {
      userStatusList[next]->isEmpty = false;
      userStatusList[next]->Initialize(card);
    }
  }
  // The cast names the overload that takes a member pointer, as Initialize also accepts a leader
  // card.
  for (; next < userStatusList.size(); ++next)
    if (userStatusList[next]) userStatusList[next]->Initialize(static_cast<const Multi::RoomMember*>(nullptr));
  // Leavers who found no view are dropped too, so a later call starts without them.
  leavers.clear();
}

void MultiRestart::Initialize(const Progress& progress) {
  // Comes first because the status pass below works on the views it fills. The progress is kept
  // because RestartLive and OnEventTop read its event id later.
  InitializePlayer();
  m_Progress = progress;
  for (auto& s : userStatusList)
    if (s) s->SetStatus();
  UpdateStamina();
  Engine::Ref<MultiRestart> self(this);
  if (auto* room = MultiRoomAccess::Current()) {
    room->ResetHandlers();
    room->handlers.playerProperties = [self] {
      if (!self) return;
      for (auto& s : self->userStatusList)
        if (s) s->SetStatus();
    };
    room->handlers.playerLeft = [self] {
      if (!self) return;
      // Every remaining client announces the members who are gone; the effect is the same.
      auto* r = MultiRoomAccess::Current();
      if (r == nullptr) return;
      // Known actors are compared with those present: with 2 and 3 in the dictionary and 1 and 2
      // in the room, the call goes out for 3. Entries are not removed, so a later departure
      // announces 3 again, which repeats the same call on its view.
      std::vector<std::int32_t> present;
      for (const auto& p : r->Players()) present.push_back(p.actorNumber);
      for (const auto& [actor, status] : self->statusDictionary)
        if (std::find(present.begin(), present.end(), actor) == present.end()) r->Call("SetStatusLeave", {std::to_string(actor)});
    };
    room->handlers.remoteCall = [self](std::string method, std::vector<std::string> args) {
      if (self) self->OnRemoteCall(method, args);
    };
  }
  if (liveButtonButtonEvent)
    liveButtonButtonEvent->SetOnClick([self] {
      if (self) self->RestartLive();
    });
  if (eventTopButtonEvent)
    eventTopButtonEvent->SetOnClick([self] {
      if (self) self->OnEventTop();
    });
  // Copied out so that the two event buttons below capture a plain number and do not need the
  // panel.
  const std::uint32_t eventId = progress.eventId;
  // The event's reward lists over the panel, and its ranking pushed over the screen.
  if (pointRewardButtonEvent) pointRewardButtonEvent->SetOnClick([eventId] { Event::OpenEventRewards(eventId); });
  if (rankingRewardButtonEvent)
    rankingRewardButtonEvent->SetOnClick([eventId] {
      Event::PushEventScreen(Tarsk::SceneType::EventRankingScene, EventRankingScene::MyInput(eventId, RankingTypeOf(eventId)));
    });
  // Ends a logo load left from an earlier Initialize, so it cannot put another event's picture
  // over this one.
  m_LogoLoad.Dispose();
  if (eventLogoImage) {
    // The callback holds the image itself and not the panel. A missing sprite leaves the current
    // picture as it is.
    const Engine::Ref<Engine::Image> logo(eventLogoImage.Get());
    m_LogoLoad = Tarsk::EventLoader::LoadLogo(this, progress.eventId, Tarsk::SpriteCallback([logo](Engine::Sprite* sprite) {
                                                if (logo && sprite) logo->setSprite(sprite);
                                              }));
  }
  Tarsk::TrySetText(eventPtRankValueTextMeshUI.Get(),
                    TextMstTable::GetText("EventTop_Rank", progress.rank == 0 ? std::string("---") : std::to_string(progress.rank)));
  Tarsk::TrySetText(eventPtNextRankValueTextMeshUI.Get(),
                    progress.nextRankPoint == 0 ? std::string("---") : std::to_string(progress.nextRankPoint));
  // A negative remainder means there is no next reward; 0 still counts as having one and is shown.
  const bool hasReward = progress.nextRewardRemain >= 0;
  MultiWidgets::SetShown(pointRewardDisableObj.Get(), !hasReward);
  MultiWidgets::SetShown(pointRewardValueObj.Get(), hasReward);
  if (hasReward) Tarsk::TrySetText(eventPtNextRewardValueTextMeshUI.Get(), static_cast<long long>(progress.nextRewardRemain));
  if (rewardIconRewardIcon) {
    // The first reward of the next point reward's set, its picture only, with the exchange amount.
    rewardIconRewardIcon->sceneObject()->SetActive(hasReward);
    if (hasReward)
      for (const auto& reward : Tarsk::EventPointRewardMstTable::Items())
        if (reward && reward->Id() == progress.nextRewardId) {
          rewardIconRewardIcon->Load(*reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
          rewardIconRewardIcon->SetCardExchangeItem(reward->Type(), reward->Value(), reward->Amount());
          break;
        }
  }
  auto* room = MultiRoomAccess::Current();
  const std::int32_t roomTime = room ? room->Room().roomTime : 0;
  Tarsk::TrySetText(MultiRemainCount.Get(), static_cast<int>(roomTime));
  // With no room, or no time left in it, there is nothing to count and the stay ends at once, just
  // as when the timer runs out.
  if (roomTime != 0) {
    remainTimer = std::make_unique<RoomCountDown>(static_cast<float>(roomTime), [self] {
      if (!self || !self->remainTimer) return;
      auto* r = MultiRoomAccess::Current();
      if (r == nullptr) return;
      // The master client alone writes the time into the room and shows the room's value. The
      // others show their own timer, which started from the room time read above, so the display
      // needs no message per tick.
      if (r->IsMasterClient()) {
        r->SetRoomTime(self->remainTimer->RemainSeconds());
        Tarsk::TrySetText(self->MultiRemainCount.Get(), static_cast<int>(r->Room().roomTime));
      } else {
        Tarsk::TrySetText(self->MultiRemainCount.Get(), static_cast<int>(self->remainTimer->RemainSeconds()));
      }
    }, [self] {
      if (self) self->OnStopCount();
    });
  } else {
    OnStopCount();
  }
  SetupLpBoostButton();
}

Tarsk::RANKING_TYPE MultiRestart::RankingTypeOf(std::uint32_t eventId) {
  const auto event = Tarsk::EventMstTable::Get(eventId);
  // An event without a row falls back to the point ranking.
  return event && event->Type() == Tarsk::EVENT_TYPE::ICON_COLLECTION ? Tarsk::RANKING_TYPE::MEMBER : Tarsk::RANKING_TYPE::POINT;
}

void MultiRestart::SetupLpBoostButton() {
  auto* button = lPStaminaBoostButtonLpBoostButton.Get();
  if (button == nullptr) return;
  button->SetTextObj(false);
  // Runs again after the boost dialog is confirmed, so the button follows the stored setting. A
  // setting without a row shows 0.
  const auto row = Tarsk::LiveBoostMstTable::Get(Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost);
  button->SetBoostValue(row ? row->Lp() : 0);
  Engine::Ref<MultiRestart> self(this);
  button->SetOnClick([self] {
    if (self) self->OpenBoostDialog();
  });
}

void MultiRestart::OpenBoostDialog() {
  const auto lives = Tarsk::LiveMstTable::Items();
  if (lives.Count() == 0) {
    Engine::Log::Error("MultiRestart: no live row for the boost dialog");
    return;
  }
  // The dialog is created once and reused on later openings. It is deactivated right after
  // creation and becomes active only once it has been given its live and boost.
  if (!m_UseBoostDialog) {
    m_UseBoostDialog = MultiDialogs::Create<LPBoostDialog>("shop/LPBoostDialog");
    if (!m_UseBoostDialog) return;
    m_UseBoostDialog->sceneObject()->SetActive(false);
    Engine::Ref<MultiRestart> self(this);
    m_UseBoostDialog->OnOKButton = System::Action<std::int32_t>([self](std::int32_t value) {
      // The next multi live of the room is played, and paid, at this boost.
      Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost = value;
      Tarsk::MngSaveData::OptionSaveData().Save();
      if (!self) return;
      if (self->m_UseBoostDialog) self->m_UseBoostDialog->Close();
      self->SetupLpBoostButton();
    });
  }
  // The first live row serves as the live that the dialog is set up with, hence the test for an
  // empty table above.
  const Tarsk::LiveData live(lives[0]);
  m_UseBoostDialog->Initialize(live, Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost, true);
  m_UseBoostDialog->sceneObject()->SetActive(true);
  m_UseBoostDialog->transform()->SetAsLastSibling();
  m_UseBoostDialog->Open();
}

void MultiRestart::OnRemoteCall(const std::string& method, const std::vector<std::string>& args) {
  // The same departure may be announced by several clients and more than once. An actor without a
  // view here is ignored.
  if (method != "SetStatusLeave" || args.size() != 1) return;
  const auto actor = Multi::ParseInt(args[0]);
  if (!actor) return;
  const auto it = statusDictionary.find(static_cast<std::int32_t>(*actor));
  if (it != statusDictionary.end() && it->second) it->second->SetStatusLeave();
}

void MultiRestart::UpdateStamina() {
  const std::int32_t lp = Tarsk::StaminaUtils::Settings::Stamina();
  // Update calls this about once a second, so an unchanged value returns before any text is built.
  if (lp == staminaBeforeUpdate) return;
  staminaBeforeUpdate = lp;
  ++m_StaminaRebuilds;
  const std::int32_t cap = Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::EXCESS_STAMINA, 0);
  // With a cap of 100, 130 LP reads "100+" while exactly 100 reads "100".
  const std::string shown = lp > cap ? std::to_string(cap) + "+" : std::to_string(lp);
  Tarsk::TrySetText(lpValue.Get(), TextMstTable::GetText("Header_Lp_TextTag", shown, Tarsk::MngStaminaData::MaxStamina()));
}

void MultiRestart::Update() {
  m_StaminaClock += Engine::Time::deltaTime();
  if (m_StaminaClock >= 1.0f) {
    // Set to zero and not reduced by one second, so the surplus of a frame is dropped: the check
    // runs at most once a second and may drift. The room timer below gets the full frame time
    // instead.
    m_StaminaClock = 0;
    UpdateStamina();
  }
  if (remainTimer) remainTimer->Advance(Engine::Time::deltaTime());
}

void MultiRestart::OnStopCount() {
  if (auto* room = MultiRoomAccess::Current()) {
    // Leaving needs the connection, so it comes before the disconnect. Reached both when the count
    // ends and when Initialize finds no time to count.
    if (room->InRoom()) room->LeaveRoom();
    room->Disconnect(Multi::DisconnectType::Self);
  }
  if (liveButtonButtonEvent) {
    // The room is given up at this point and RestartLive would find none to play in, so its button
    // goes off.
    liveButtonButtonEvent->SetEnable(false);
    liveButtonButtonEvent->SetGrayout(true);
  }
}

void MultiRestart::RestartLive() {
  // Short of LP for a cooperative live: the recovery opens with the room's count-down.
  const auto event = Tarsk::MngEventData::GetEventData(m_Progress.eventId);
  // Tested before the room is touched: a player short of LP gets the charge dialog while status
  // and timer stay as they were.
  if (Tarsk::StaminaUtils::UseStaminaValue(Tarsk::LIVE_TYPE::COOP, event.get(), false).lack)
    return StaminaChargeScene::OpenChargeDialog(nullptr, true);
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || !room->InRoom()) return;
  // A timer that kept running would reach OnStopCount and leave the room while the player is in
  // the matching.
  if (remainTimer) remainTimer->Pause();
  room->CommitStatus(PlayerStatus::Waiting, false);
  // Once loaded, the matching scene is reused. Otherwise it is loaded, kept inactive and opened
  // from the callback, so both ways meet in OpenMatching.
  if (matchingScene) return OpenMatching();
  Engine::Ref<MultiRestart> self(this);
  Tarsk::SceneController::LoadMicroScene<MultiEventMatchingScene>(Tarsk::SceneType::MultiEventMatchingScene,
                                                                  [self](MultiEventMatchingScene* scene) {
                                                                    if (!self || scene == nullptr) return;
                                                                    self->matchingScene = scene;
                                                                    scene->sceneObject()->SetActive(false);
                                                                    self->OpenMatching();
                                                                  });
}

// The matching of the same room comes in behind the prepared wipe (its entry plays it); input
// waits until the wipe is ready.
void MultiRestart::OpenMatching() {
  auto* room = MultiRoomAccess::Current();
  if (!matchingScene || room == nullptr) return;
  // Stays false when the room does not know the local member.
  bool helper = false;
  const auto players = room->Players();
  if (const auto* local = room->FindLocal(players)) helper = local->isHelper;
  matchingScene->OnPop = [] {};
  Engine::Ref<MultiRestart> self(this);
  const auto lock = Tarsk::InputManager::Lock();
  const std::uint32_t eventId = m_Progress.eventId;
  WipeSystem::PreparePlay(System::Action<>([self, lock, helper, eventId] {
    // The token was captured by value and is released before the panel is tested, so input returns
    // even if the panel went away while the wipe was being prepared.
    Tarsk::InputManager::Unlock(lock);
    if (!self || !self->matchingScene) return;
    // The scene gets a reference of its own because OnChengeScene may take this panel down. From
    // that call on only the scene is used, and it is tested again since it may be gone as well.
    Engine::Ref<MultiEventMatchingScene> scene(self->matchingScene.Get());
    scene->sceneObject()->SetActive(true);
    self->OnChengeScene.Call();
    if (!scene) return;
    scene->SetInput({helper, eventId});
    // The second entry step runs from the first one's completion and needs the scene to be still
    // there.
    scene->EnterScene(true, [scene] {
      if (scene) scene->PostEnterScene(true, nullptr);
    });
  }));
}

// Out of the room, then black over the screen, then the multi event top in place of the whole
// stack (its entry fades in again). Input waits meanwhile.
void MultiRestart::OnEventTop() {
  // A second press replaces the lock instead of adding one, so the single release in the fade's
  // callback is enough.
  Tarsk::InputManager::Unlock(m_Lock);
  m_Lock = Tarsk::InputManager::Lock(this);
  if (auto* room = MultiRoomAccess::Current()) {
    if (room->InRoom()) room->LeaveRoom();
    room->Disconnect(Multi::DisconnectType::Self);
  }
  Engine::Ref<MultiRestart> self(this);
  // Copied for the callback, which changes the scene even when the panel is gone.
  const std::uint32_t eventId = m_Progress.eventId;
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, System::Action<>([self, eventId] {
    // If the panel was destroyed during the fade, OnDestroy has already released the lock.
    if (self) {
      Tarsk::InputManager::Unlock(self->m_Lock);
      self->m_Lock.reset();
    }
    Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::MultiEventTopScene, MultiEventTopInput{eventId, false});
  }));
}

void MultiRestart::OnDestroy() {
  // Stops the logo load and releases the lock that OnEventTop may still hold, because the fade's
  // callback skips the unlock once the panel is gone. The base class's own teardown runs last.
  m_LogoLoad.Dispose();
  Tarsk::InputManager::Unlock(m_Lock);
  m_Lock.reset();
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(MultiEventLiveResult, "Lumeva.MultiEventLiveResult", scoreValueTextMeshUI, timeCountTextMeshUI,
                        stampButton, MainObject, HeaderObject, stampDialog, playerResults, placingEffects);
LUMEVA_COMPONENT_DEFINE(MultiRestart, "Lumeva.MultiRestart", eventLogoImage, rewardIconRewardIcon, eventPtRankValueTextMeshUI,
                        eventPtNextRankValueTextMeshUI, eventPtNextRewardValueTextMeshUI, lpValue, MultiRemainCount,
                        eventTopButtonEvent, liveButtonButtonEvent, rankingRewardButtonEvent, pointRewardButtonEvent, pointRewardDisableObj, pointRewardValueObj, lPStaminaBoostButtonLpBoostButton,
                        userStatusList);

}  // namespace Lumeva
