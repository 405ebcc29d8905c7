/*
 * Builds animation controllers and plays their states. A controller is the shared description of
 * layers, states, events and parameters; each Animator keeps its own position per layer and its
 * own parameter values, indexed in the same order. Update feeds the frame time to Advance, which
 * moves each layer and passes the covered stretch to FireEvents, and Dispatch offers each event to
 * the components of the object. Event handlers may play states, swap the controller or destroy the
 * animator, so each level checks for that before going on.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "system/Exceptions.h"

namespace Engine {

// ---------------------------------------------------------------------------------------
// AnimatorController

AnimatorController::AnimatorController() { m_Layers.push_back({"Base Layer", {}}); }

int AnimatorController::AddLayer(std::string name) {
  m_Layers.push_back({std::move(name), {}});
  return static_cast<int>(m_Layers.size()) - 1;
}

void AnimatorController::AddState(int layer, std::string name, float length, bool loop, std::vector<AnimationEvent> events) {
  if (layer < 0 || layer >= static_cast<int>(m_Layers.size()))
    throw System::ArgumentOutOfRangeException("No animator layer " + std::to_string(layer));
  // The negated comparison also turns NaN away. A length of 0 is allowed and handled separately
  // when advancing.
  if (!(length >= 0.0f) || std::isinf(length))
    throw System::ArgumentOutOfRangeException("Animator state length must be a finite value of 0 or more");
  for (const AnimationEvent& e : events)
    if (!(e.time >= 0.0f && e.time <= length))
      throw System::ArgumentOutOfRangeException("Animation event \"" + e.functionName + "\" lies outside its state");
  if (FindState(layer, name) >= 0) throw System::ArgumentException("The layer already has a state \"" + name + "\"");
  // FireEvents walks the list as it stands, so this order is the firing order; events at the same
  // time keep the order given.
  std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  m_Layers[static_cast<std::size_t>(layer)].states.push_back({std::move(name), length, loop, std::move(events)});
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type, int defaultValue) {
  if (FindParameter(name) >= 0) throw System::ArgumentException("The animator already has a parameter \"" + name + "\"");
  // Bools and triggers are stored as 0 or 1, so a default of 5 becomes 1.
  if (type != AnimatorControllerParameterType::Int) defaultValue = defaultValue != 0 ? 1 : 0;
  m_Parameters.push_back({std::move(name), type, defaultValue});
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  // An unknown layer gives -1 rather than an exception, so HasState simply answers false for it.
  if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) return -1;
  const auto& states = m_Layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < m_Parameters.size(); ++i)
    if (m_Parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------------------------------
// Animator

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // Starts afresh even for the same controller: each layer returns to its first state and
  // parameters to their defaults.
  m_Controller = std::move(controller);
  m_Layers.clear();
  m_ParameterValues.clear();
  if (!m_Controller) return;
  for (const auto& layer : m_Controller->layers()) {
    LayerState s;
    // -1 marks a layer without states; Advance skips it and the state info stays at its defaults.
    s.state = layer.states.empty() ? -1 : 0;
    m_Layers.push_back(s);
  }
  for (const auto& p : m_Controller->parameters()) m_ParameterValues.push_back(p.defaultValue);
}

void Animator::CheckLayer(int layer) const {
  if (layer < 0 || layer >= layerCount())
    throw System::ArgumentOutOfRangeException("No animator layer " + std::to_string(layer));
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return m_Controller && m_Controller->FindState(layer, stateName) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != -1) CheckLayer(layer);
  int state = -1;
  if (m_Controller) {
    if (layer == -1) {
      // The first layer that has the state wins, and layer then holds its index for the code
      // below.
      for (int i = 0; i < layerCount() && state < 0; ++i)
        if ((state = m_Controller->FindState(i, stateName)) >= 0) layer = i;
    } else {
      state = m_Controller->FindState(layer, stateName);
    }
  }
  if (state < 0) {
    Log::Warning("Animator on \"" + sceneObject()->name() + "\": no state \"" + std::string(stateName) + "\"");
    return;
  }
  LayerState& s = m_Layers[static_cast<std::size_t>(layer)];
  // Without an explicit time, playing the current state is no restart: position and pending events
  // stay as they are.
  if (normalizedTime == kKeepTime && s.state == state) return;
  s.state = state;
  s.normalizedTime = normalizedTime == kKeepTime || std::isnan(normalizedTime) ? 0.0f : normalizedTime;
  // Makes the next advance include events that lie exactly at the start position.
  s.fresh = true;
  // Tells a running FireEvents that its state was replaced, even when the same state is played
  // again.
  ++s.generation;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  CheckLayer(layer);
  const LayerState& s = m_Layers[static_cast<std::size_t>(layer)];
  AnimatorStateInfo info;
  if (s.state < 0) return info;
  // A state index of 0 or more implies a controller, since setController empties the layers when
  // it is given none.
  const auto& state = m_Controller->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s.state)];
  info.name = state.name;
  info.length = state.length;
  info.loop = state.loop;
  info.normalizedTime = s.normalizedTime;
  return info;
}

// Returns the stored value, or null after a warning when the name is unknown or the type differs.
// forBool lets a trigger pass as a bool, which only GetBool asks for. The pointer holds until the
// next setController.
int* Animator::ParameterSlot(std::string_view name, AnimatorControllerParameterType type, bool forBool) {
  const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
  if (index >= 0) {
    const auto actual = m_Controller->parameters()[static_cast<std::size_t>(index)].type;
    if (actual == type || (forBool && actual == AnimatorControllerParameterType::Trigger))
      return &m_ParameterValues[static_cast<std::size_t>(index)];
  }
  Log::Warning("Animator on \"" + sceneObject()->name() + "\": no parameter \"" + std::string(name) + "\" of that type");
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int* slot = ParameterSlot(name, AnimatorControllerParameterType::Bool, false)) *slot = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int* slot = const_cast<Animator*>(this)->ParameterSlot(name, AnimatorControllerParameterType::Bool, true);
  return slot != nullptr && *slot != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int* slot = ParameterSlot(name, AnimatorControllerParameterType::Int, false)) *slot = value;
}
int Animator::GetInteger(std::string_view name) const {
  const int* slot = const_cast<Animator*>(this)->ParameterSlot(name, AnimatorControllerParameterType::Int, false);
  return slot != nullptr ? *slot : 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (int* slot = ParameterSlot(name, AnimatorControllerParameterType::Trigger, false)) *slot = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int* slot = ParameterSlot(name, AnimatorControllerParameterType::Trigger, false)) *slot = 0;
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float seconds) {
  const float delta = seconds * m_Speed;
  // Stops on a zero or NaN step, so a paused animator does not use up the fresh flag.
  if (!m_Controller || !(delta != 0.0f) || std::isnan(delta)) return;
  const std::shared_ptr<const AnimatorController> controller = m_Controller;  // kept while events run
  const ObjectId self = WeakId();
  for (std::size_t i = 0; i < m_Layers.size(); ++i) {
    // This reference dies if a handler swaps the controller, so it is not used after FireEvents.
    LayerState& s = m_Layers[i];
    if (s.state < 0) continue;
    const auto& state = controller->layers()[i].states[static_cast<std::size_t>(s.state)];
    const float from = s.normalizedTime;
    if (delta < 0.0f) {
      // Playing backwards fires no events and stops at 0, even for a looping state.
      s.normalizedTime = state.length > 0.0f ? std::max(0.0f, from + delta / state.length) : 0.0f;
      s.fresh = false;
      continue;
    }
    // A state without length counts as finished after any forward step and is never divided by.
    const float to = state.length > 0.0f ? from + delta / state.length : std::max(from, 1.0f);
    const bool fresh = s.fresh;
    // Stored before the events fire; written afterwards, it would overwrite the position set by a
    // handler that calls Play.
    s.normalizedTime = to;
    s.fresh = false;
    FireEvents(static_cast<int>(i), state, from, to, fresh);
    // A handler may have destroyed the animator or given it another controller.
    if (!ObjectDB::IsAlive(self) || m_Controller != controller) return;
  }
}

void Animator::FireEvents(int layer, const AnimatorController::State& state, float from, float to, bool fresh) {
  if (state.events.empty()) return;
  const std::shared_ptr<const AnimatorController> controller = m_Controller;
  const unsigned generation = m_Layers[static_cast<std::size_t>(layer)].generation;
  // Stops when a handler destroyed the animator, changed its controller or played a state.
  const auto fire = [&](const AnimationEvent& e) {
    // Must come first: after a false result the animator may be gone and its members must not be
    // read.
    if (!Dispatch(state, e)) return false;
    // The controller is compared before the layer is indexed, because a new controller may have
    // fewer layers.
    return m_Controller == controller && m_Layers[static_cast<std::size_t>(layer)].generation == generation;
  };
  // The start is left out and the end included, so an event on the border of two advances fires
  // once. A state just played includes its start as well.
  const auto inWindow = [&](float t) { return (t > from || (fresh && t == from)) && t <= to; };
  if (state.length <= 0.0f) {
    // With no length there is no position to compare, so all events fire on the first advance
    // after Play and not again.
    if (!fresh) return;
    for (const AnimationEvent& e : state.events)
      if (!fire(e)) return;
    return;
  }
  if (!state.loop) {
    for (const AnimationEvent& e : state.events)
      if (inWindow(e.time / state.length) && !fire(e)) return;
    return;
  }
  // One pass per loop the advance touches; an advance over very many loops fires the
  // events of its last 100 only.
  const float lastLoop = std::floor(to);
  // Going from 0 to 2.5 visits loops 0, 1 and 2. An event in the middle of the clip then lies at
  // 0.5, 1.5 and 2.5, and all three fall inside the window.
  for (float loop = std::max(std::floor(from), lastLoop - 99.0f); loop <= lastLoop; loop += 1.0f)
    for (const AnimationEvent& e : state.events)
      if (inWindow(loop + e.time / state.length) && !fire(e)) return;
}

bool Animator::Dispatch(const AnimatorController::State& state, const AnimationEvent& event) {
  const ObjectId self = WeakId();
  const ObjectId ownerId = sceneObject()->WeakId();
  // Set once any receiver accepts. The call stands left of the ||, so later receivers are still
  // asked after one has taken the event.
  bool taken = false;
  // Index walk: a handler may add or remove components.
  for (std::size_t i = 0;; ++i) {
    // Looked up again for each component, because the previous handler may have destroyed the
    // object.
    const auto* owner = static_cast<const SceneObject*>(ObjectDB::Resolve(ownerId));
    if (owner == nullptr || i >= owner->components().size()) break;
    if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(owner->components()[i]))
      taken = receiver->ReceiveAnimationEvent(event.functionName, event) || taken;
  }
  // Checked before the error text is built, which needs the scene object of a living animator.
  if (!ObjectDB::IsAlive(self)) return false;
  if (!taken)
    Log::Error("Animation event \"" + event.functionName + "\" of state \"" + state.name + "\" has no receiver on \"" +
               sceneObject()->name() + "\"");
  return true;
}

LUMEVA_COMPONENT_DEFINE(Animator, "Animator", m_Speed);

}  // namespace Engine
