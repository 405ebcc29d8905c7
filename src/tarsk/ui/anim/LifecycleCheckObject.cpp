/*
 * Polls the watched reference from Update; the stored action doubles as the mark of work left, so
 * it is emptied before it runs.
 */
#include "tarsk/ui/anim/LifecycleCheckObject.h"

namespace Tarsk {

void LifecycleCheckObject::SetLifecycleComponent(Engine::Component* component, System::Action<> act) {
  m_LifecycleComponent = component;
  m_OnLifecycleDestroyEvent = std::move(act);
}

void LifecycleCheckObject::CheckLifecycleComponent() {
  // A null component given with an action counts as gone, so the next check runs the action.
  if (m_LifecycleComponent || !m_OnLifecycleDestroyEvent) return;
  auto act = std::exchange(m_OnLifecycleDestroyEvent, nullptr);
  act.Call();
  Engine::Object::Destroy(this);
}

}  // namespace Tarsk
