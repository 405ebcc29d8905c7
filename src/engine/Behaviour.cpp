/*
 * Turns changes of the enabled flag into lifecycle calls and hands coroutine requests to
 * EngineCoroutines with this behaviour as owner.
 */
#include "engine/Behaviour.h"

#include "engine/EngineCoroutines.h"
#include "engine/Lifecycle.h"

namespace Engine {

void Behaviour::setEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  m_ActiveAndEnabled = enabled && sceneObject()->activeInHierarchy();
  // With the object inactive, or before m_Awoken is set, only the flags change.
  if (!sceneObject()->activeInHierarchy() || !m_Awoken) return;
  if (enabled) {
    Lifecycle::AwakeAndEnable(this);
  } else {
    Lifecycle::Disable(this);
  }
}


EngineCoroutine Behaviour::StartCoroutine(EnumeratorPtr routine) {
  return EngineCoroutine{EngineCoroutines::Start(this, std::move(routine))};
}

void Behaviour::StopCoroutine(EngineCoroutine routine) { EngineCoroutines::Stop(routine.id); }

void Behaviour::StopAllCoroutines() { EngineCoroutines::StopAll(this); }

}  // namespace Engine
