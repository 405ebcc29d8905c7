#include "lumeva/liveresult/LiveResultScene.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "lumeva/liverestart/LiveRestartSelectScene.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/screens/MultiRoomAccess.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace Lumeva {

void LiveResultScene::DoAwake() { ms_Instance = this; }

void LiveResultScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  if (m_Controller) Tarsk::BackKeyManager::PopAction(Action::Bind(m_Controller.Get(), &LiveResultUIController::OnClickBackKey));
  ResultData().reset();
}

void LiveResultScene::ReloadScene(bool isForward, Action onComplete) {
  if (!isForward) {
    // Returned to from a screen above (the restart selection popped): the exit routing again,
    // with the same result and recommendation.
    if (const auto* saved = std::any_cast<SavedRecord>(&SaveData())) {
      ResultData() = saved->result;
      m_RecommendDrawn = true;
      m_RecommendMusicData = saved->recommendData;
      m_RecommendLiveLevel = saved->recommendLevel;
    }
    m_Ended = false;
    OnSceneEnd();
    return onComplete.Call();
  }
  m_Ended = false;
  if (m_Alpha) m_Alpha->setAlpha(1.0f);
  auto lock = Tarsk::InputManager::Lock(this);
  Tarsk::SoundManager::PlayBgm(std::string(kBgm));
  if (!ResultData()) {
    // Entered without a result: the first live with an empty result, the player as now before
    // and after it.
    LiveResults placeholder;
    const auto& rows = Tarsk::LiveMstTable::Items();
    if (rows.Count() > 0) placeholder.live = std::make_shared<Tarsk::LiveData>(rows[0]);
    placeholder.level = Tarsk::LIVE_LEVEL::NORMAL;
    placeholder.deck_slot = 1;
    placeholder.result.RankRateBeforeLive = Tarsk::MngUserData::RankRate();
    placeholder.beforeUserData = Tarsk::MngUserData::UserData();
    placeholder.afterUserData = Tarsk::MngUserData::UserData();
    ResultData() = std::move(placeholder);
  }
  // A multiplayer live refreshes the friend list first: the room's panel offers friend
  // requests by it. A failed request (told by the transport) goes on with the list as it was.
  if (ResultData()->liveType != Tarsk::LIVE_TYPE::COOP) return EnterWithResult(std::move(lock), std::move(onComplete));
  Engine::Ref<LiveResultScene> self(this);
  struct Pending {
    Tarsk::InputManager::LockPtr lock;
    Action onComplete;
    bool ran = false;
  };
  auto pending = std::make_shared<Pending>(Pending{std::move(lock), std::move(onComplete)});
  auto next = [self, pending] {
    if (std::exchange(pending->ran, true)) return;
    if (self) return self->EnterWithResult(std::move(pending->lock), std::move(pending->onComplete));
    Tarsk::InputManager::Unlock(pending->lock);
    pending->onComplete.Call();
  };
  Tarsk::MngFriendData::SendGetFriendIdList(System::Action<>(next), System::Action<Tarsk::RESULT_CODE>([next](Tarsk::RESULT_CODE) { next(); }));
}

void LiveResultScene::EnterWithResult(Tarsk::InputManager::LockPtr lock, Action onComplete) {
  // A star live's answer carries the star state: the event keeps it before the result reads it.
  if (ResultData()->eventData && ResultData()->result.StarEventData)
    ResultData()->eventData->SetStarData(&*ResultData()->result.StarEventData, {}, {});
  if (m_Controller) {
    m_Controller->SetOnSceneEnd(Action::Bind(this, &LiveResultScene::OnSceneEnd));
    m_Controller->Initialize(*ResultData());
  }
  Tarsk::TutorialScreenSteps::LiveResultSetUp(Tarsk::MngLiveData::ResultClearMissionIdList());
  Tarsk::InputManager::Unlock(lock);
  onComplete.Call();
}

void LiveResultScene::PostEnterScene(bool, Action onComplete) {
  if (m_Controller) Tarsk::BackKeyManager::PushAction(Action::Bind(m_Controller.Get(), &LiveResultUIController::OnClickBackKey), false);
  // A multiplayer live: a lost connection only takes the player out of the room (the result
  // stays readable); a connection already gone ends multiplayer play on the home screen.
  if (ResultData() && ResultData()->liveType == Tarsk::LIVE_TYPE::COOP) {
    auto* room = Multi::MultiRoomAccess::Current();
    if (room) {
      room->RouteEvents();
      room->onDisconnectedOnce = [](Multi::DisconnectType) {
        if (auto* r = Multi::MultiRoomAccess::Current()) r->LeaveRoom();
      };
    }
    if (!room || !room->IsConnected()) {
      if (room)
        room->OpenDisconnectDialog();
      else
        MultiPlayManager::OpenDisconnectDialog();
    }
  }
  // A skipped live came here behind the wipe, a played one under the live's white fade.
  if (ResultData() && ResultData()->isSkip) return WipeSystem::Play(std::move(onComplete));
  Tarsk::Fade::FadeIn(std::move(onComplete));
}

void LiveResultScene::PreExitScene(bool, Action onComplete) {
  if (m_Controller) Tarsk::BackKeyManager::PopAction(Action::Bind(m_Controller.Get(), &LiveResultUIController::OnClickBackKey));
  onComplete.Call();
}

std::any LiveResultScene::CreateSceneSaveData() {
  if (!ResultData() || !m_RecommendDrawn) return {};
  return SavedRecord{*ResultData(), m_RecommendMusicData, m_RecommendLiveLevel};
}

void LiveResultScene::OnSceneEnd() {
  if (m_Ended) return;
  m_Ended = true;
  if (Tarsk::TutorialScreenSteps::LiveResultEnd()) return;
  const auto& result = ResultData();
  // A star live of a star event goes back to that event's top.
  if (result && result->liveType == Tarsk::LIVE_TYPE::STAR && result->eventData &&
      result->eventData->EventType() == Tarsk::EVENT_TYPE::STAR)
    return CleanPushSceneSingle(Tarsk::SceneType::StarEventTopScene, std::any(result->eventData->EventId()));
  // Every live but a rehearsal, a star live and the tutorial's goes on to the restart
  // selection over this screen, with a song recommendation drawn once per screen.
  if (result && result->live && result->liveType != Tarsk::LIVE_TYPE::REHEARSAL && result->liveType != Tarsk::LIVE_TYPE::STAR &&
      !Tarsk::TutorialState::IsTutorialDoing()) {
    if (!m_RecommendDrawn) {
      m_RecommendDrawn = true;
      std::tie(m_RecommendMusicData, m_RecommendLiveLevel) = LiveRestartSelectScene::DrawRecommendation(result->recommendId, result->level);
    }
    return PushSceneAdditive(Tarsk::SceneType::LiveRestartSelectScene,
                             LiveRestartSelectScene::CreateInput(*result, m_RecommendMusicData, m_RecommendLiveLevel));
  }
  const auto& stack = Tarsk::SceneController::Stack();
  const bool musicSelectBelow = std::any_of(stack.begin(), stack.end(), [](const Tarsk::SceneController::SceneData& d) {
    return d.SceneType == Tarsk::SceneType::MusicSelectScene;
  });
  if (musicSelectBelow) return PopToLastSceneSingle(Tarsk::SceneType::MusicSelectScene);
  if (Tarsk::SceneController::SceneStackCount() > 1) return PopScene();
  CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene);
}

LUMEVA_COMPONENT_DEFINE(LiveResultScene, "Lumeva.LiveResultScene", m_Controller, m_Alpha);

}  // namespace Lumeva
