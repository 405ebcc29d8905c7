#pragma once
// The animator states of a card or deck screen's template: each state with its length, loop
// flag and events (end and void notices, sound keys), handed to the animator on the same
// object; the engine's frame time runs them. `Play` runs a state of an animator player and
// calls back at its void and end notices, and at once when there is nothing to wait for (no
// player, no such state, or a state that never sends the notice), so a lock taken for an
// animation is always released.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"

namespace Engine {
class SceneObject;
}

namespace Lumeva {

class CardScreenTimeline final : public Fenlow::FenlowBehaviour {
 public:
  struct Event {
    float m_Time = 0.0f;
    std::string m_Function;
    std::string m_String;
    LUMEVA_STRUCT_FIELDS(Event, m_Time, m_Function, m_String);
  };
  struct State {
    std::string m_Name;
    float m_Length = 0.5f;
    bool m_Loop = false;
    std::vector<Event> m_Events;
    LUMEVA_STRUCT_FIELDS(State, m_Name, m_Length, m_Loop, m_Events);
  };

  // Gives the animator of `object` (added when missing) an idle state and `states`.
  static void Install(Engine::SceneObject* object, const std::vector<State>& states);
  // Plays state `index` of `player`: `onVoid` at its void notice, `onEnd` at its end notice.
  // What cannot come runs at once (`onVoid` before `onEnd`); each runs once.
  static void Play(Tarsk::AnimatorPlayerLite* player, int index, System::Action<> onVoid, System::Action<> onEnd);
  static void Play(Tarsk::AnimatorPlayerLite* player, int index, System::Action<> onEnd) {
    Play(player, index, nullptr, std::move(onEnd));
  }
  // Whether state `index` of `player` exists and sends the notice `function`.
  static bool Sends(const Tarsk::AnimatorPlayerLite* player, int index, const std::string& function);

  const std::vector<State>& States() const { return m_States; }

 protected:
  void Awake() override { Install(sceneObject(), m_States); }

 private:
  std::vector<State> m_States;

 public:
  LUMEVA_COMPONENT_DECLARE(CardScreenTimeline);
};

}  // namespace Lumeva
