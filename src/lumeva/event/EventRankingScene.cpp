/*
 * Carries the ranking screen's state through its scene transitions. ReloadScene builds a state
 * from the input or the saved data, stores it in m_MySave and passes it to the list controller
 * between switching the loading display on and off. A profile request from the list comes back
 * through OpenProfile, which copies the controller's current state into m_MySave before pushing
 * the next screen. CreateSceneSaveData hands out that same member, so a backward reload can
 * restore the type, band, position and rows.
 */
#include "lumeva/event/EventRankingScene.h"


#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/profile/input/PlayerProfileInput.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Action = System::Action<>;

std::string EventRankingScene::TitleId(std::uint32_t eventId) {
  // An event that isn't found takes the score title, since the null test guards the type check.
  const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
  return eventData && eventData->EventType() == Tarsk::EVENT_TYPE::STAR ? "StarEventRanking" : "EventScoreRanking";
}

void EventRankingScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, TitleId(m_MySave.EventId), true, true, false, false, Tarsk::SceneType::SizeOf, {});
}

void EventRankingScene::ReloadScene(bool isForward, Action onComplete) {
  MySave state;
  if (isForward) {
    // The pointer form of any_cast gives null on an empty or mismatched value, so the state then
    // keeps its defaults: event 0 and type NONE.
    if (const auto* input = std::any_cast<MyInput>(&InputData())) {
      state.EventId = input->EventId;
      state.CurrentRankingType = input->CurrentRankingType;
    }
  } else if (const auto* saved = std::any_cast<MySave>(&SaveData())) {
    state = *saved;
  }
  // Stored before the steps start because SetMainHeader later reads the event id from here.
  m_MySave = state;
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  Engine::Ref<EventRankingScene> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([](Action next) {
    Tarsk::LoadingManager::On();
    next.Call();
  }));
  // The friend lists give the profile its friend status; a failed request goes on without.
  steps.Push(Fenlow::TaskSequence::Task([](Action next) {
    Tarsk::MngFriendData::SendGetFriendIdList(next, System::Action<Tarsk::RESULT_CODE>([next](Tarsk::RESULT_CODE) { next.Call(); }));
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, state](Action next) {
    // Calling next even without a list lets the sequence go on to the step that switches loading
    // off.
    if (!self || !self->m_ListController) return next.Call();
    self->m_ListController->Create(state.EventId, state.CurrentRankingType, state.IsMyRanking, state.ScrollIndex, state.SelectRankViewIndex,
                                   state.LoadedList, next);
    self->m_ListController->RequestFriendProfile =
        System::Action<const Tarsk::ProtocolData::UserDetail&, Tarsk::FRIEND_STATUS, int>(
            [self](const Tarsk::ProtocolData::UserDetail& user, Tarsk::FRIEND_STATUS status, int index) {
              if (self) self->OpenProfile(user, status, index);
            });
  }));
  steps.Push(Fenlow::TaskSequence::Task([](Action next) {
    Tarsk::LoadingManager::Off();
    next.Call();
  }));
  steps.Process(std::move(onComplete));
}

void EventRankingScene::OpenProfile(const Tarsk::ProtocolData::UserDetail& user, Tarsk::FRIEND_STATUS status, int scrollIndex) {
  if (m_ListController) {
    // EventId is left as ReloadScene set it; the other fields are refreshed here. A request with
    // index 57 saves ScrollIndex 57, which Create receives on return.
    m_MySave.CurrentRankingType = m_ListController->RankingType();
    m_MySave.ScrollIndex = scrollIndex;
    m_MySave.IsMyRanking = m_ListController->IsMyRanking();
    m_MySave.SelectRankViewIndex = m_ListController->SelectedRankViewIndex();
    m_MySave.LoadedList = m_ListController->LoadedList();
  }
  Event::PushEventScreen(Tarsk::SceneType::FriendProfileScene, PlayerProfileInput::OfAnotherPlayer(user, status));
}

void EventRankingScene::EnterScene(bool isForward, Action onComplete) {
  // Without a tween the callback is called directly, so the transition still completes.
  if (m_MenuTween) m_MenuTween->Enter(isForward, std::move(onComplete));
  else onComplete.Call();
}

void EventRankingScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<EventRankingScene> self(this);
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    if (self) self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(true, done);
    // Going forward the rows appear one after another, on return all at once. Nothing waits for
    // them: done goes to the header's animation alone.
    if (self && self->m_ListController) self->m_ListController->SetAnimation(isForward);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::Play(done); }));
  tasks.Process(std::move(onComplete));
}

void EventRankingScene::PreExitScene(bool isForward, Action onComplete) { Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete)); }

void EventRankingScene::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween) m_MenuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(EventRankingScene, "Lumeva.EventRankingScene", m_ListController, m_MenuTween);

}  // namespace Lumeva
