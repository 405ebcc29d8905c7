#pragma once
// A headless animator: named states per layer, each with a length in seconds, a loop flag
// and clip events; bool, int and trigger parameters. There is no blending and no
// transitions: a layer is in one state at a time, changed only by Play.
//
// Time: every frame (its Update callback) the animator advances each layer's state by the
// frame time × speed (speed 0 pauses; a negative speed runs back to 0 and fires no events).
// Normalised time is the time in the state over its length and is not wrapped: a state
// that has played through once reads 1 or more, a looping state reads 2 in its third loop.
// A state of length 0 reads 1 after any advance.
//
// Clip events: when an advance passes an event's time (the first advance after Play or a
// controller change includes the starting time itself), the event goes to the components
// of the animator's object that implement IAnimationEventReceiver, in component order; an
// event that none of them takes is logged as an error. A looping state fires its events
// once per loop; a non-looping one once.
//
// An event may carry an object (objectReferenceParameter), as clips name one: key-frame clips
// written in a template (Tarsk.KeyframeClips) take it from the template's own object
// references (a path from the template's root, checked at load and pointed at the copy by
// Instantiate); the other clip builders name none. The event holds it by id, so a receiver
// reads null once that object is destroyed, never a freed one. The object is the one the
// controller was built with: a controller shared by an animator copied without rebuilding it
// keeps naming the original's object.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

struct AnimationEvent {
  float time = 0.0f;  // seconds into the state
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
  Ref<EngineObject> objectReferenceParameter;  // null when none, or once it is destroyed
};

// Implemented by components that take clip events: the named-method table of the component.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // Runs the method named `functionName` and returns true, or returns false when the
  // component has no method of that name.
  virtual bool ReceiveAnimationEvent(std::string_view functionName, const AnimationEvent& event) = 0;
};

enum class AnimatorControllerParameterType { Int = 3, Bool = 4, Trigger = 9 };

// The states and parameters an animator plays (shared, read-only once handed over).
class AnimatorController {
 public:
  struct State {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time
  };
  struct Layer {
    std::string name;
    std::vector<State> states;  // the first is the layer's default state
  };
  struct Parameter {
    std::string name;
    AnimatorControllerParameterType type;
    int defaultValue = 0;  // bools and triggers: 0 or 1
  };

  // Starts with one layer, "Base Layer".
  AnimatorController();

  // Returns the new layer's index.
  int AddLayer(std::string name);
  // ArgumentOutOfRangeException for a layer that does not exist, a negative length or an
  // event outside 0..length; ArgumentException for a name the layer already has.
  void AddState(int layer, std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});
  // ArgumentException for a name already in use.
  void AddParameter(std::string name, AnimatorControllerParameterType type, int defaultValue = 0);

  const std::vector<Layer>& layers() const { return m_Layers; }
  const std::vector<Parameter>& parameters() const { return m_Parameters; }
  int FindState(int layer, std::string_view name) const;  // -1 when missing
  int FindParameter(std::string_view name) const;         // -1 when missing

 private:
  std::vector<Layer> m_Layers;
  std::vector<Parameter> m_Parameters;
};

struct AnimatorStateInfo {
  std::string name;  // empty for a layer without states
  float length = 0.0f;
  float normalizedTime = 0.0f;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator final : public Behaviour {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // Puts every layer in its default state at time 0 and the parameters at their defaults.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return m_Controller; }

  float speed() const { return m_Speed; }
  void setSpeed(float speed) { m_Speed = speed; }

  int layerCount() const { return static_cast<int>(m_Layers.size()); }
  bool HasState(int layer, std::string_view stateName) const;

  // Makes `stateName` the current state of `layer` (-1: the first layer that has it) at
  // `normalizedTime`; with kKeepTime a state that is already current goes on where it is,
  // another starts at 0. Takes effect at once; no event fires for the time skipped.
  // An unknown state is logged as a warning and changes nothing; a layer outside
  // -1..layerCount-1 is an ArgumentOutOfRangeException.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);

  // ArgumentOutOfRangeException for a layer outside 0..layerCount-1.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Parameters. An unknown name or a parameter of another type is logged as a warning;
  // the setter then changes nothing and the getter gives false / 0. GetBool reads triggers
  // too. A trigger stays set until ResetTrigger.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Advances every layer by seconds × speed and fires the events passed. The frame loop
  // calls it with the frame time.
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  struct LayerState {
    int state = -1;
    float normalizedTime = 0.0f;
    bool fresh = true;         // the next advance includes the starting time
    unsigned generation = 0;   // rises with every Play
  };
  int* ParameterSlot(std::string_view name, AnimatorControllerParameterType type, bool forBool);
  void FireEvents(int layer, const AnimatorController::State& state, float from, float to, bool fresh);
  bool Dispatch(const AnimatorController::State& state, const AnimationEvent& event);
  void CheckLayer(int layer) const;

  std::shared_ptr<const AnimatorController> m_Controller;
  std::vector<LayerState> m_Layers;
  std::vector<int> m_ParameterValues;
  float m_Speed = 1.0f;
  LUMEVA_COMPONENT_DECLARE(Animator);
};

}  // namespace Engine
