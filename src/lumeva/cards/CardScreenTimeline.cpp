/*
 * Builds animator controllers from states and events given as data, and plays a state with two
 * callbacks that run even when the animation cannot send its events. Play first asks Sends what
 * the state would report, then either waits for those events or runs the callbacks at once.
 */
#include "lumeva/cards/CardScreenTimeline.h"

#include <memory>
#include <utility>

#include "engine/Animator.h"
#include "engine/SceneObject.h"

namespace Lumeva {

void CardScreenTimeline::Install(Engine::SceneObject* object, const std::vector<State>& states) {
  if (object == nullptr) return;
  auto* animator = object->GetComponent<Engine::Animator>();
  if (!animator) animator = object->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  // Added first, so a given state that is also called Idle is skipped as a duplicate below.
  controller->AddState(0, "Idle", 0.0f);
  for (const State& state : states) {
    if (state.m_Name.empty() || controller->FindState(0, state.m_Name) >= 0) continue;
    const float length = state.m_Length < 0.0f ? 0.0f : state.m_Length;
    std::vector<Engine::AnimationEvent> events;
    for (const Event& e : state.m_Events) {
      Engine::AnimationEvent ae;
      // Kept within the state's length: with a length of 1, an event at 1.5 moves to 1 and one at
      // -0.2 to 0.
      ae.time = e.m_Time < 0.0f ? 0.0f : (e.m_Time > length ? length : e.m_Time);
      ae.functionName = e.m_Function;
      ae.stringParameter = e.m_String;
      events.push_back(std::move(ae));
    }
    controller->AddState(0, state.m_Name, length, state.m_Loop, std::move(events));
  }
  animator->setController(controller);
}

// True only if the event can arrive now: player and animator are active, and a state of the
// player's name for this index, on any layer, carries it.
bool CardScreenTimeline::Sends(const Tarsk::AnimatorPlayerLite* player, int index, const std::string& function) {
  if (!Engine::IsAlive(player) || !player->isActiveAndEnabled()) return false;
  const auto* info = player->StateAt(index);
  const Engine::Animator* animator = player->animator();
  if (info == nullptr || animator == nullptr || !animator->isActiveAndEnabled() || !animator->controller()) return false;
  for (const auto& layer : animator->controller()->layers())
    for (const auto& state : layer.states)
      if (state.name == info->m_StateName)
        for (const auto& e : state.events)
          if (e.functionName == function) return true;
  return false;
}

void CardScreenTimeline::Play(Tarsk::AnimatorPlayerLite* player, int index, System::Action<> onVoid, System::Action<> onEnd) {
  const bool sendsVoid = Sends(player, index, "AnimationEvent_NotifyVoid");
  const bool sendsEnd = Sends(player, index, "AnimationEvent_NotifyEnd");
  if (!sendsEnd) {
    // Nothing to wait for: the state is set (when there is one) and both run now.
    if (Engine::IsAlive(player)) player->Play(index);
    onVoid.Call();
    onEnd.Call();
    return;
  }
  // The end event was found, which implies a live player, so no further test is needed below.
  if (sendsVoid) {
    // Both handlers share this action, and whichever comes first empties it before calling. It
    // therefore runs once, and before onEnd even if the end event arrives first.
    auto once = std::make_shared<System::Action<>>(std::move(onVoid));
    player->NotifyVoid = [once] { std::exchange(*once, nullptr).Call(); };
    player->NotifyEndOnce = [once, onEnd = std::move(onEnd)] {
      std::exchange(*once, nullptr).Call();
      onEnd.Call();
    };
  } else {
    // Removes a handler left by an earlier Play.
    player->NotifyVoid = nullptr;
    player->NotifyEndOnce = [onVoid = std::move(onVoid), onEnd = std::move(onEnd)] {
      onVoid.Call();
      onEnd.Call();
    };
  }
  // Played last, so that the handlers are in place for an event at time 0.
  player->Play(index);
}

LUMEVA_COMPONENT_DEFINE(CardScreenTimeline, "Lumeva.CardScreenTimeline", m_States);

}  // namespace Lumeva
