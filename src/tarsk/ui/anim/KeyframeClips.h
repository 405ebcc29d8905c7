#pragma once
// Animator clips written in a template: key frames per animator state. The Animator of the
// object gets one state per entry (with an "AnimationEvent_NotifyEnd" at the end of each state
// that does not loop, for the players that listen for it), and after the animator has stepped,
// the tracks of its current state set their targets' values at its time. Properties: "alpha"
// (the target's CanvasGroup, else its graphic's colour), "x" and "y" (anchored position),
// "scale" (uniform local scale). Keys ease in and out between each other. A state may name a
// trigger: setting that trigger on the animator (Animator::SetTrigger) starts the state from
// its beginning, from whatever state is current, and clears the trigger.

#include <map>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class KeyframeClips : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  struct Key {
    float m_Time = 0, m_Value = 0;
    LUMEVA_STRUCT_FIELDS(Key, m_Time, m_Value);
  };
  struct Track {
    std::string m_Target;  // path below this object; empty: the object itself
    std::string m_Property;
    std::vector<Key> m_Keys;
    LUMEVA_STRUCT_FIELDS(Track, m_Target, m_Property, m_Keys);
  };
  // A clip event at a time of the state, for the object's event receivers. `m_Object` is the
  // object the event passes on (AnimationEvent::objectReferenceParameter): a reference of the
  // template, a path from its root like every object reference there (docs/templates.md),
  // null for none.
  struct Event {
    float m_Time = 0;
    std::string m_Function;
    Engine::Ref<Engine::SceneObject> m_Object;
    LUMEVA_STRUCT_FIELDS(Event, m_Time, m_Function, m_Object);
  };
  struct State {
    std::string m_Name;
    float m_Length = 0.5f;
    bool m_Loop = false;
    std::vector<Track> m_Tracks;
    std::vector<Event> m_Events;
    std::string m_Trigger;  // empty: the state starts only by Play
    LUMEVA_STRUCT_FIELDS(State, m_Name, m_Length, m_Loop, m_Tracks, m_Events, m_Trigger);
  };
  // Sets every track of the named state to its value at `seconds`.
  void Apply(const std::string& stateName, float seconds);
  // Takes the end marker it puts on its states (an animator without a player to listen for it,
  // as under an in-out animator group, then logs nothing); other events are the players'.
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // Starts the state of a trigger that was set (the last listed one when several were).
  void TakeTriggers();
  struct Bound {
    Engine::Transform* Target = nullptr;
    int Property = 0;
    Engine::AnimationCurve Curve;
  };
  std::vector<State> m_States;
  std::map<std::string, std::vector<Bound>> m_Bound;
  Engine::Ref<Engine::Animator> m_Animator;

 public:
  LUMEVA_COMPONENT_DECLARE(KeyframeClips);
};

}  // namespace Tarsk
