#pragma once
// Behaviour: a component with an enabled flag, lifecycle callbacks and engine coroutines.
// The order of the callbacks is in docs/ARCHITECTURE.md ("Frame and lifecycle").

#include <cstdint>

#include "engine/Enumerator.h"
#include "engine/SceneObject.h"

namespace Engine {

class Transform;

// Handle of one engine coroutine (StopCoroutine takes it).
struct EngineCoroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Behaviour : public Component {
 public:
  bool enabled() const { return m_Enabled; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return m_ActiveAndEnabled; }

  // Engine coroutines: resumed after the Update callbacks (null, other values), after
  // rendering (WaitForEndOfFrame), after each fixed step (WaitForFixedUpdate), or at the
  // first Update resume at which an AsyncOperation is done. Nested enumerators run inside.
  // They stop when the object becomes inactive or the behaviour is destroyed (not when it
  // is merely disabled).
  EngineCoroutine StartCoroutine(EnumeratorPtr routine);
  template <class E>
    requires std::is_base_of_v<IEnumerator, std::remove_cvref_t<E>>
  EngineCoroutine StartCoroutine(E&& routine) {
    return StartCoroutine(MakeEnumerator(std::forward<E>(routine)));
  }
  void StopCoroutine(EngineCoroutine routine);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled), m_Skip(other.m_Skip) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override one of these never takes part in that frame pass
  // (read from its type when it is added; see detail::BehaviourPasses). An override may
  // call the base version.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool pauseStatus) {}
  virtual void OnApplicationQuit() {}

 private:
  friend struct Lifecycle;
  friend class Player;
  friend class SceneObject;
  friend struct detail::BehaviourPasses;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_OnEnableCalled = false;
  unsigned char m_Skip = 0;  // detail::kSkip* of the passes it stays out of
  // enabled and the object active in the hierarchy; kept by the lifecycle.
  bool m_ActiveAndEnabled = false;
};

}  // namespace Engine
