/*
 * Takes an event top screen through load, entry and exit, with the steps that are not tied to one
 * scene class kept as free functions in EventTopFlow. ReloadScene settles the event id, fetches on
 * a push and opens the view controller; EnterScene plays the view and menu animations;
 * PostEnterScene runs the transition and then the productions. PostEnterScene works from the id
 * that ReloadScene stored, so a load must come first. Steps report through callbacks, and the
 * closures test the scene reference again when they run, since the scene may be gone by then.
 */
#include "lumeva/loginnotice/LoginNotice.h"
#include "lumeva/event/EventTopScene.h"

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/event/EventOpening.h"
#include "lumeva/event/EventUtil.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Action = System::Action<>;

// ---- the shared flow ----

void EventTopFlow::SetHeader(Tarsk::SceneBase* scene, const std::string& titleId) {
  Tarsk::MainHeader::SetupByTitleId(true, titleId, true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Engine::Ref<Tarsk::SceneBase> self(scene);
  // Input is locked from the press until the wipe is ready, so a second press cannot start another
  // pop in between. The lock is released just before the pop, even when the scene has gone
  // meanwhile.
  Tarsk::MainHeader::SetBackButtonAction(scene, Action([self] {
                                           auto lock = Tarsk::InputManager::Lock();
                                           WipeSystem::PreparePlay(Action([self, lock] {
                                             Tarsk::InputManager::Unlock(lock);
                                             if (self) Tarsk::SceneController::PopScene();
                                           }));
                                         }));
}

void EventTopFlow::RemoveClosedFirstTransitions() {
  std::vector<std::uint32_t> ids;
  for (const auto& e : Tarsk::MngEventData::EventDataList()) ids.push_back(e->EventId());
  Tarsk::MngSaveData::EventSaveData().RemoveClosedEventFirstTransition(ids);
}

// The requests run side by side and onComplete follows when each has called its done. Success and
// failure lead to the same done, so the result code is dropped here.
void EventTopFlow::FetchEvent(std::uint32_t eventId, bool withMissions, Action onComplete) {
  // A failed request has shown the transport's message; the load goes on with the client copy
  // so that the screen always completes.
  Fenlow::ParallelTask requests;
  requests.Push(Fenlow::TaskSequence::Task([eventId](Action done) {
    Tarsk::MngEventData::SendGetEvent(eventId, done, System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
  }));
  if (withMissions)
    requests.Push(Fenlow::TaskSequence::Task([](Action done) {
      Tarsk::MngMissionData::SendGetMissionList(done, System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
    }));
  requests.Process(std::move(onComplete));
}

// Runs up to four tasks in parallel: BGM, header, the wipe group and the fade. With the default
// look and no opening due, that is four outer tasks and a wipe group holding just the wipe.
void EventTopFlow::Transition(Tarsk::SceneBase* scene, std::uint32_t eventId, Engine::Transform* openingRoot, Action onComplete,
                              TransitionLook look) {
  Engine::Ref<Tarsk::SceneBase> owner(scene);
  Engine::Ref<Engine::Transform> root(openingRoot);
  Engine::Ref<Tarsk::AnimatorPlayerLite> animation(look.enterAnimation);
  Fenlow::ParallelTask tasks;
  if (look.homeBgm)
    tasks.Push(Fenlow::TaskSequence::Task([](Action done) {
      // Done is called right after the BGM is requested, so the music does not hold up the
      // transition.
      Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
      done.Call();
    }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { Tarsk::MainHeader::PlayEnter(true, done); }));
  tasks.Push(Fenlow::TaskSequence::Task([owner, root, eventId, animation](Action done) {
    Fenlow::ParallelTask inner;
    inner.Push(Fenlow::TaskSequence::Task([](Action wiped) { WipeSystem::Play(wiped); }));
    const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
    // The opening's turn is asked for last: with the scene or the event missing, the condition
    // stops earlier and the turn is not taken.
    if (owner && eventData && Scripts::Event::EventUtil::TakeOpeningTurn(*eventData))
      inner.Push(Fenlow::TaskSequence::Task([owner, root, eventId](Action played) {
        if (!owner) return played.Call();
        Scripts::Event::EventOpening::Start(owner.Get(), root.Get(), eventId, played);
      }));
    // The enter animation last, started and not waited for.
    if (animation)
      inner.Push(Fenlow::TaskSequence::Task([animation](Action started) {
        if (animation) animation->Play(0);
        started.Call();
      }));
    // The outer task ends when the whole group has, so a playing opening delays onComplete even if
    // the wipe is long over.
    inner.Process(done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { Tarsk::Fade::FadeIn(done); }));
  tasks.Process(std::move(onComplete));
}

void EventTopFlow::Productions(Tarsk::SceneBase* scene, Tarsk::SceneType sceneType, std::uint32_t eventId, std::any input,
                               Fenlow::TaskSequence::Task viewProductions, Action onEntered, std::function<bool()> isLeaving) {
  Engine::Ref<Tarsk::SceneBase> owner(scene);
  // Shared ownership lets every copy of the step's closure refer to one record, which then lives
  // until the check has used it.
  auto held = std::make_shared<std::any>(std::move(input));
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([onEntered](Action next) {
    onEntered.Call();
    next.Call();
  }));
  // An empty task adds no step; the login check then follows directly on onEntered.
  if (viewProductions) steps.Push(std::move(viewProductions));
  steps.Push(Fenlow::TaskSequence::Task([owner, sceneType, eventId, held, isLeaving](Action next) {
    // The question is put when this step runs, not when the sequence is built, because the view's
    // productions decide the answer.
    if (!owner || (isLeaving && isLeaving())) return next.Call();
    auto lock = Tarsk::InputManager::Lock(owner.Get());
    Tarsk::LoginNotice::CheckUpdateEventLogin(sceneType, eventId, *held, System::Action<bool>([owner, lock, next](bool pushed) {
                                                // Both outcomes end through this one closure, so the
                                                // unlock and the call to next stay paired.
                                                const auto release = [lock, next] {
                                                  Tarsk::InputManager::Unlock(lock);
                                                  next.Call();
                                                };
                                                // After a push, or with the scene gone, there is
                                                // nothing to finish here, and only the lock is given
                                                // back.
                                                if (pushed || !owner) return release();
                                                Tarsk::LoginNotice::FinishUpdateEventLogin(owner.Get(), Action(release));
                                              }));
  }));
  // Nobody waits for the end of the sequence; the caller was already told through onEntered in the
  // first step.
  steps.Process(nullptr);
}

// ---- the scene ----

void EventTopScene::SetMainHeader() { EventTopFlow::SetHeader(this, "EventTop"); }

// A push reads the id from the input, a pop from the save record. For example, MyInput(12) and a
// plain event id 12 both give 12, while an empty record gives 0.
void EventTopScene::ReloadScene(bool isForward, Action onComplete) {
  const std::uint32_t eventId = isForward ? EventIdOf<MyInput>(InputData()) : EventIdOf<MySave>(SaveData());
  m_CurrentEventId = eventId;
  // Kept in step with the current id, so that a later return to this scene finds the same event in
  // the save data.
  m_MySave.EventId = eventId;
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
  if (!eventData) Engine::Log::Error("event top: no event " + std::to_string(eventId));
  Engine::Ref<EventTopScene> self(this);
  // Looks the event up again instead of reusing eventData, because on a push this runs after the
  // fetch, which may have changed the client copy.
  const auto open = [self, eventId, onComplete] {
    if (!self || !self->m_EventTopViewController) return onComplete.Call();
    self->m_EventTopViewController->Open(Tarsk::MngEventData::GetEventData(eventId), onComplete);
  };
  if (!isForward) return open();
  // Runs before the request is sent, so it goes by the event list as it stood before the server's
  // answer.
  EventTopFlow::RemoveClosedFirstTransitions();
  EventTopFlow::FetchEvent(eventId, true, Action(open));
}

// The view enters first, then the menu. A step whose part is missing calls next at once, so the
// chain still reaches onComplete.
void EventTopScene::EnterScene(bool isForward, Action onComplete) {
  Engine::Ref<EventTopScene> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (!self || !self->m_EventTopViewController) return next.Call();
    self->m_EventTopViewController->EnterScene(next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, isForward](Action next) {
    if (!self || !self->m_MenuTween) return next.Call();
    self->m_MenuTween->Enter(isForward, next);
  }));
  // The background movie stops last, so it keeps running until both enter animations have reported
  // their end.
  steps.Push(Fenlow::TaskSequence::Task([](Action next) {
    CommonBgMovieScene::Stop(nullptr);
    next.Call();
  }));
  steps.Process(std::move(onComplete));
}

void EventTopScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  Engine::Ref<EventTopScene> self(this);
  const std::uint32_t eventId = m_CurrentEventId;
  // The productions start from the transition's callback, so tips and dialogs wait for the wipe,
  // the header and any opening.
  EventTopFlow::Transition(this, eventId, m_OpeningRootTransform.Get(), Action([self, eventId, onComplete] {
                             if (!self) return onComplete.Call();
                             // The scene counts as entered while the productions still show.
                             Engine::Ref<EventTopViewController> controller = self->m_EventTopViewController;
                             // onComplete is passed on as onEntered. MyInput is built afresh from
                             // the id, so a pushed login bonus can come back to this event.
                             EventTopFlow::Productions(self.Get(), self->SceneType(), eventId, MyInput(eventId),
                                                       Fenlow::TaskSequence::Task([controller](Action next) {
                                                         if (!controller) return next.Call();
                                                         controller->PostEnterScene(next);
                                                       }),
                                                       onComplete, [controller] {
                                                         // True once the member choice was escaped; the way
                                                         // home has then begun and the login check must be
                                                         // skipped.
                                                         return controller && controller->Current() && controller->Current()->IsLeavingForHome();
                                                       });
                           }));
}

void EventTopScene::PreExitScene(bool isForward, Action onComplete) {
  // Cleared before the exit animation starts, so a press during it cannot pop a second time.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void EventTopScene::ExitScene(bool isForward, Action onComplete) {
  // Without a menu animation the exit completes at once; otherwise the scene change would wait
  // forever.
  if (m_MenuTween) m_MenuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

// The current event id and the save record are not listed, as ReloadScene sets both on each load.
LUMEVA_COMPONENT_DEFINE(EventTopScene, "Lumeva.EventTopScene", m_MenuTween, m_EventTopViewController, m_OpeningRootTransform);

}  // namespace Lumeva
