#include "lumeva/liveresult/LiveResultUIController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "lumeva/reward/live/LiveResultDialogs.h"
#include "tarsk/enums/MissionConditionTypeExtensions.h"
#include "tarsk/enums/MissionTypeExtensions.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "system/EnumTraits.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/records/recv/RecvLiveMissionR.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

void LiveResultUIController::Initialize(const LiveResults& result) {
  DestroyDialogs();
  m_Result = result;
  m_State = UIState::PlayResult;
  m_RoomTimer.reset();
  if (result.liveType == Tarsk::LIVE_TYPE::COOP) {
    m_State = UIState::MultiResult;
    auto* room = Multi::MultiRoomAccess::Current();
    const std::int32_t time = !room ? 0 : room->IsMasterClient() ? GetInitializedRoomTime() : room->Room().roomTime;
    if (time != 0) SetupTimer(time);
  }
  const bool rehearsal = result.liveType == Tarsk::LIVE_TYPE::REHEARSAL;
  for (const auto& o : m_RehearsalObjects)
    if (o) o->SetActive(rehearsal);
  for (const auto& o : m_LiveObjects)
    if (o) o->SetActive(!rehearsal);
  for (const auto& o : m_SkipObjects)
    if (o) o->SetActive(!rehearsal && result.isSkip);
  for (const auto& o : m_NotSkipObjects)
    if (o) o->SetActive(!rehearsal && !result.isSkip);
  ShowRehearsalBackground(rehearsal);
  if (m_View) {
    m_View->Initialize(result);
    m_View->OnMusicGoal(Action([self = Engine::Ref<LiveResultUIController>(this)] {
      if (self) self->OpenMusicGoalDialog(false);
    }));
    m_View->OnKizunaPoint(Action::Bind(this, &LiveResultUIController::OpenKizunaPoingDialog));
  }
  if (m_SkipButton) m_SkipButton->SetOnClick(Action::Bind(this, &LiveResultUIController::ChangeState));
  // A tap on a chat notice over the screen finishes the counts still to run, without a step.
  Engine::Ref<LiveResultUIController> self(this);
  Tarsk::Notice::ChatNoticeChannel::SetExternalTapAction(Action([self] {
    if (self && self->m_View && self->m_View->IsAnimating()) self->m_View->FinishAll();
  }));
  ChangeView(m_State);
  // The panel is there now: the count it starts from.
  if (m_RoomTimer) ShowCount(m_RoomTimer->TimeRemaining());
  // No time left on entry: the panel shows 0 and the player leaves the room at once.
  if (m_State == UIState::MultiResult && !m_RoomTimer) {
    ShowCount(0);
    OnCountStop();
  }
}

std::int32_t LiveResultUIController::GetInitializedRoomTime() const {
  auto* room = Multi::MultiRoomAccess::Current();
  return Multi::WaitSecondFor(room ? room->Room().eventId : 0);
}

void LiveResultUIController::SetupTimer(std::int32_t time) {
  Engine::Ref<LiveResultUIController> self(this);
  m_RoomTimer = std::make_unique<ResultRoomTimer>(time, kRoomTimerInterval);
  m_RoomTimer->OnIntervalAction = [self](std::int32_t remain) {
    if (!self || !self->m_RoomTimer) return;
    auto* room = Multi::MultiRoomAccess::Current();
    if (!room) return self->ShowCount(remain);
    // The master publishes its count as the room's time; everyone shows the room's time and
    // the others follow it (a time above the start or after the end is passed over).
    self->m_RoomTimer->MultiCountDown([self](std::int32_t roomTime) {
      if (self) self->ShowCount(roomTime);
    }, room->TimerRoom());
  };
  m_RoomTimer->OnCountStopAction = [self] {
    if (!self || !self->m_RoomTimer) return;
    // Stopped for good: the count does not run on after a follower's 0.
    self->m_RoomTimer->Pause = true;
    self->OnCountStop();
  };
  ShowCount(time);
}

void LiveResultUIController::ShowCount(std::int32_t remainTime) {
  if (m_View && m_View->MultiResult()) m_View->MultiResult()->ShowCount(remainTime);
}

void LiveResultUIController::OnCountStop() {
  auto* room = Multi::MultiRoomAccess::Current();
  if (!room || !room->InRoom()) return;
  room->LeaveRoom();
  room->Disconnect(Multi::DisconnectType::Self);
}

void LiveResultUIController::Update() {
  if (m_RoomTimer) m_RoomTimer->OnUpdate(Engine::Time::deltaTime());
}

void LiveResultUIController::ChangeState() {
  if (m_View && m_View->IsAnimating()) return m_View->CancelAnimation();
  // The song-goals request is still out: its answer comes first; open dialogs end their step.
  if (m_RequestLock || m_DialogsOpen) return;
  if (m_State == UIState::NexScene) return;
  UIState next = static_cast<UIState>(static_cast<std::int32_t>(m_State) + 1);
  if (m_State == UIState::PlayResult && m_Result.liveType == Tarsk::LIVE_TYPE::REHEARSAL) next = UIState::NexScene;
  ChangeView(next);
}

void LiveResultUIController::ChangeView(UIState state) {
  m_State = state;
  switch (state) {
    case UIState::MultiResult:
      // No room panel outside multiplayer: straight on.
      if (m_Result.liveType != Tarsk::LIVE_TYPE::COOP) return ChangeState();
      if (m_View) m_View->ShowMultiResult();
      return;
    case UIState::PlayResult:
      if (m_View) {
        m_View->HideMultiResult();
        m_View->ShowPlayResult();
        m_View->PlayResultAnimation(m_Result.liveType == Tarsk::LIVE_TYPE::REHEARSAL ? 1 : 0);
      }
      return;
    case UIState::MissionDialog:
      return OpenMusicGoalDialog(true);
    case UIState::ExpResult:
      if (m_View) m_View->ShowExpResult(m_Result.result.RankRateBeforeLive, Tarsk::MngUserData::RankRate(), Tarsk::MngUserData::MaxRank());
      return;
    case UIState::MissionNotification:
      return ShowMissionClearNotification();
    case UIState::ChatNotification:
      // The tutorial keeps its chat notice for the home: the step has nothing to show and
      // passes at once (waiting there left a tap that changed nothing on the screen).
      if (Tarsk::TutorialState::IsTutorialDoing()) return ChangeState();
      return ShowChatOpenNotification();
    case UIState::EventResult: {
      // The event points of an event live; a multi-ranking event's song played alone gives none.
      const auto& event = m_Result.eventData;
      if (!m_View || Tarsk::TutorialState::IsTutorialDoing() || !event ||
          (event->EventType() == Tarsk::EVENT_TYPE::MULTI_RANKING && m_Result.liveType == Tarsk::LIVE_TYPE::FREE))
        return ChangeState();
      return m_View->ShowEventResult(MultiEventLiveResult::CachedTotalScore());
    }
    case UIState::RankUp: {
      // The rank change in its dialog; the step ends once it has closed (at once without one).
      m_DialogsOpen = true;
      Engine::Ref<LiveResultUIController> self(this);
      // A multi-ranking event's room learns the player's rank after the live.
      const bool publishRank = m_Result.eventData && m_Result.eventData->EventType() == Tarsk::EVENT_TYPE::MULTI_RANKING &&
                               m_Result.afterUserData.has_value() && LiveResultDialogs::RankChanged(m_Result);
      const std::int32_t rank = publishRank ? static_cast<std::int32_t>(m_Result.afterUserData->Rank()) : 0;
      return LiveResultDialogs::ShowRankUp(m_Result, System::Action<>([self, publishRank, rank] {
        // The room's members see the new rank once its dialog has closed.
        if (auto* room = Multi::MultiRoomAccess::Current(); publishRank && room && room->InRoom()) room->PublishRank(rank);
        if (!self) return;
        self->m_DialogsOpen = false;
        self->ChangeState();
      }));
    }
    case UIState::NexScene:
      // A multiplayer live's play-again panel is the restart selection's, over this screen.
      if (m_RoomTimer) m_RoomTimer->Pause = true;
      if (m_OnSceneEnd) m_OnSceneEnd.Call();
      return;
  }
  throw std::out_of_range("state");
}

std::vector<std::uint32_t> LiveResultUIController::ClearedMissionsOfKind(bool chat) const {
  std::vector<std::uint32_t> ids;
  for (std::uint32_t id : m_Result.result.ClearMissionIdList) {
    const auto row = Tarsk::MissionMstTable::Get(id);
    if (!row || row->Type() == Tarsk::MISSION_TYPE::NONE || Tarsk::MissionConditionTypeExtensions::IsStealth(row->ConditionType()))
      continue;
    if (Tarsk::MissionTypeExtensions::IsChat(row->Type()) == chat) ids.push_back(id);
  }
  return ids;
}

// The toasts of the missions the live cleared go to the notice channels; the step waits for the
// next tap only when a toast goes up. Cleared missions that make no toast (no visible row, no
// chat chapter to open) or no notice layer to show it: straight on, as with none.
void LiveResultUIController::ShowMissionClearNotification() {
  const auto ids = ClearedMissionsOfKind(false);
  auto input = ids.empty() ? nullptr : Tarsk::Notice::MissionClearNoticeChannel::CreateInput(ids, 0);
  if (!input || !Tarsk::NoticeManager::HasChannel(Tarsk::NoticeChannelName::MissionClear)) return ChangeState();
  Tarsk::NoticeManager::Push(Tarsk::NoticeChannelName::MissionClear, std::any(std::move(input)));
}

void LiveResultUIController::ShowChatOpenNotification() {
  const auto ids = ClearedMissionsOfKind(true);
  auto input = ids.empty() ? nullptr : Tarsk::Notice::ChatNoticeChannel::CreateInput(ids, 0.0f);
  if (!input || !Tarsk::NoticeManager::HasChannel(Tarsk::NoticeChannelName::ChatNotice)) return ChangeState();
  Tarsk::NoticeManager::Push(Tarsk::NoticeChannelName::ChatNotice, std::any(std::move(input)));
}

std::vector<std::uint32_t> LiveResultUIController::NewlyClearedLiveMissions() const {
  std::vector<std::uint32_t> ids;
  if (!m_Result.live) return ids;
  const auto current = Tarsk::MngLiveData::GetLiveData(m_Result.live->LiveId());
  if (!current) return ids;
  for (std::uint32_t id : current->ClearLiveMissionIdList())
    if (std::find(m_Result.beforeClearLiveMissionIds.begin(), m_Result.beforeClearLiveMissionIds.end(), id) ==
        m_Result.beforeClearLiveMissionIds.end())
      ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The song goals, as a step (the missions this live cleared play their clear; the step ends
// when the dialog closes; none cleared: straight on) or from the screen's button (the default
// template; the mission sound when this live cleared any; closing leaves the steps alone).
// Each opening makes a new dialog.
void LiveResultUIController::OpenMusicGoalDialog(bool isStep) {
  const auto cleared = NewlyClearedLiveMissions();
  if (isStep && cleared.empty()) return ChangeState();
  if (!m_Result.live) return;
  const std::uint32_t liveId = m_Result.live->LiveId();
  if (m_MusicGoalDialog) Engine::Object::Destroy(m_MusicGoalDialog->sceneObject());
  m_MusicGoalDialog = nullptr;
  const std::string templateName = isStep ? m_MusicGoalDialogTemplate : kMusicGoalDialogTemplate;
  Engine::SceneTemplate* goals = nullptr;
  try {
    if (!templateName.empty()) goals = Engine::SceneTemplate::Load(templateName);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("live result: no goal dialog: ") + e.what());
  }
  auto* root = goals ? goals->Instantiate(transform()) : nullptr;
  m_MusicGoalDialog = root ? root->GetComponent<MusicGoalDialog>() : nullptr;
  const auto live = Tarsk::MngLiveData::GetLiveData(liveId);
  if (!m_MusicGoalDialog || !live) {
    if (!isStep) return;
    // Without the goal dialog the panel of the view lists the missions cleared now.
    std::vector<std::string> names;
    for (std::uint32_t id : cleared) {
      const auto row = Tarsk::LiveMissionMstTable::Get(id);
      if (!row) continue;
      names.push_back(std::string(Fenlow::EnumTraits<Tarsk::LIVE_LEVEL>::Name(row->Level())) + " " +
                      std::string(Fenlow::EnumTraits<Tarsk::LIVE_MISSION_TYPE>::Name(row->Type())) + " " + row->Value());
    }
    if (m_View) m_View->ShowGoalResult(names);
    SetAchievementRateValue(liveId);
    return;
  }
  Engine::Ref<MusicGoalDialog> dialog(m_MusicGoalDialog.Get());
  if (isStep) {
    m_DialogsOpen = true;
    Engine::Ref<LiveResultUIController> self(this);
    dialog->OnOpenedOnce = [dialog, cleared] {
      if (dialog) dialog->PlayClearAnimation(cleared);
    };
    dialog->OnClosedOnce = [self](Tarsk::DialogResultCode) {
      if (!self) return;
      self->m_DialogsOpen = false;
      self->ChangeState();
    };
  } else if (!cleared.empty()) {
    dialog->OnOpenedOnce = [] {
      if (Tarsk::SoundManager::IsInitialize())
        Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::LiveResultScene::Se::MissionItemGet));
    };
  }
  const auto& all = live->ClearLiveMissionIdList();
  dialog->OpenDialog(*live, std::vector<std::uint32_t>(all.begin(), all.end()));
  SetAchievementRateValue(liveId);
}

// The bond points the deck's characters gained: made once, with the leader's bond line, and
// opened again as it is afterwards.
void LiveResultUIController::OpenKizunaPoingDialog() {
  if (m_KizunaPoingDialog) return m_KizunaPoingDialog->Open();
  m_KizunaPoingDialog = LiveResultDialogs::MakeKizunaPointDialog();
  if (!m_KizunaPoingDialog) return;
  m_KizunaPoingDialog->Initialize(m_Result);
  m_KizunaPoingDialog->Open();
  // The leader's line joins the voices already playing; its text is not shown.
  if (const Tarsk::CardData* leader = LiveResultView::DeckLeader(m_Result.deck_slot))
    Tarsk::SysVoice::PlaySysVoice(&leader->CardMst(), false, nullptr, {Tarsk::SYSTEM_VOICE_TYPE::RESULT_BOND});
}

// A rehearsal shows the live's rehearsal picture behind the panels, once it has come (a
// picture that does not come, or a name that is no plain file name, leaves the screen's own
// background).
void LiveResultUIController::ShowRehearsalBackground(bool rehearsal) {
  if (!m_RehearsalBackGround) return;
  m_RehearsalBackGround->sceneObject()->SetActive(false);
  if (!rehearsal || !m_Result.live) return;
  Engine::Ref<Engine::Image> image(m_RehearsalBackGround.Get());
  Tarsk::AdventureBgLoader::LoadSprite(this, m_Result.live->LiveMst().RehearsalImagePath(), [image](Engine::Sprite* sprite) {
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->sceneObject()->SetActive(true);
  });
}

void LiveResultUIController::DestroyDialogs() {
  if (m_MusicGoalDialog) Engine::Object::Destroy(m_MusicGoalDialog->sceneObject());
  m_MusicGoalDialog = nullptr;
  if (m_KizunaPoingDialog) Engine::Object::Destroy(m_KizunaPoingDialog->sceneObject());
  m_KizunaPoingDialog = nullptr;
}

void LiveResultUIController::SetAchievementRateValue(std::uint32_t liveId) {
  if (m_RequestLock) return;
  m_RequestLock = Tarsk::InputManager::Lock(this);
  m_RequestLoading = true;
  Tarsk::LoadingManager::On();
  std::weak_ptr<bool> alive = m_Alive;
  Engine::Ref<LiveResultUIController> self = this;
  Tarsk::MngLiveData::SendLiveMission(
      liveId,
      [alive, self](const Tarsk::RecvLiveMissionRData& answer) {
        if (alive.expired()) return;
        if (self && self->m_MusicGoalDialog)
          self->m_MusicGoalDialog->SetRanking(answer.score_ranking.value_or(""), answer.combo_ranking.value_or(""),
                                              answer.clear_count_ranking.value_or(""));
        else if (self && self->m_View)
          self->m_View->SetRanking(answer.score_ranking.value_or("-"), answer.combo_ranking.value_or("-"), answer.clear_count_ranking.value_or("-"));
        if (self) self->ReleaseRequest();
      },
      [alive, self](Tarsk::RESULT_CODE) {
        // The rankings stay as dashes; the step goes on.
        if (!alive.expired() && self) self->ReleaseRequest();
      });
}

void LiveResultUIController::ReleaseRequest() {
  if (m_RequestLock) Tarsk::InputManager::Unlock(m_RequestLock);
  m_RequestLock.reset();
  if (m_RequestLoading) Tarsk::LoadingManager::Off();
  m_RequestLoading = false;
}

void LiveResultUIController::OnDestroy() {
  // The bond-point dialog stands on the dialog canvas, which outlives the screen.
  if (m_KizunaPoingDialog) Engine::Object::Destroy(m_KizunaPoingDialog->sceneObject());
  Tarsk::Notice::ChatNoticeChannel::SetExternalTapAction(nullptr);
  ReleaseRequest();
  m_Alive.reset();
}

LUMEVA_COMPONENT_DEFINE(LiveResultUIController, "Lumeva.LiveResultUIController", m_View, m_SkipButton, m_RehearsalObjects,
                        m_LiveObjects, m_RehearsalBackGround, m_SkipObjects, m_NotSkipObjects, m_MusicGoalDialogTemplate);

}  // namespace Lumeva
