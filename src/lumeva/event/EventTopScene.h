#pragma once
// The top screen of icon-collection and solo-point events. A push asks the server for the
// event's state and the mission list before the view is built; a return by pop rebuilds it
// from the client copy. Entered, it plays the wipe with, at most once a day while the event
// runs, the event's opening, then the view's first-visit productions.

#include <any>
#include <cstdint>
#include <functional>

#include "engine/templates/ComponentFields.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/event/EventTopViews.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

// The event id a top scene's input or save record names: the record itself, or a plain event
// id as the home's banners hand it over; 0 for anything else.
template <class Record>
std::uint32_t EventIdOf(const std::any& record) {
  if (const auto* r = std::any_cast<Record>(&record)) return r->EventId;
  if (const auto* id = std::any_cast<std::uint32_t>(&record)) return *id;
  return 0;
}

class EventTopScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::uint32_t EventId = 0;
    explicit MyInput(std::uint32_t eventId) : EventId(eventId) {}
  };
  struct MySave {
    std::uint32_t EventId = 0;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::EventTopScene; }
  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return m_MySave; }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  std::uint32_t CurrentEventId() const { return m_CurrentEventId; }
  EventTopViewController* ViewController() const { return m_EventTopViewController.Get(); }

 private:
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<EventTopViewController> m_EventTopViewController;
  Engine::Ref<Engine::Transform> m_OpeningRootTransform;
  std::uint32_t m_CurrentEventId = 0;
  MySave m_MySave;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopScene);
};

// What every event top does on the way in and out: the header with a back button that pops
// after the wipe is prepared, the forward load of the event state and missions, and the
// transition of wipe, opening, header, BGM and fade.
namespace EventTopFlow {
void SetHeader(Tarsk::SceneBase* scene, const std::string& titleId);
void FetchEvent(std::uint32_t eventId, bool withMissions, System::Action<> onComplete);
// What a top adds to the transition: the home theme (a top that previews a song of its own
// leaves the BGM to the preview) and its enter animation, started last beside the wipe.
struct TransitionLook {
  bool homeBgm = true;
  Tarsk::AnimatorPlayerLite* enterAnimation = nullptr;
};
void Transition(Tarsk::SceneBase* scene, std::uint32_t eventId, Engine::Transform* openingRoot, System::Action<> onComplete,
                TransitionLook look = {});
void RemoveClosedFirstTransitions();
// The entry productions, strictly in order: the scene counts as entered (`onEntered`), the
// view's own productions (the tips on a first visit, the member choice) run to their end, then
// under a lock bound to the scene the event's login bonus of the day is checked; when none came
// the check is finished. A login bonus pushes its screen, which comes back to `input`. No check
// runs when `isLeaving` says the view's productions sent the player elsewhere.
void Productions(Tarsk::SceneBase* scene, Tarsk::SceneType sceneType, std::uint32_t eventId, std::any input,
                 Fenlow::TaskSequence::Task viewProductions, System::Action<> onEntered, std::function<bool()> isLeaving = nullptr);
}  // namespace EventTopFlow

}  // namespace Lumeva
