#pragma once
// Ties an action to another component's life: once the watched component is gone, the
// action runs once and the checker removes itself.

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Tarsk {

class LifecycleCheckObject final : public Fenlow::FenlowBehaviour {
 public:
  void SetLifecycleComponent(Engine::Component* component, System::Action<> act);
  void Release() { Engine::Object::Destroy(this); }

 protected:
  void Update() override { CheckLifecycleComponent(); }
  void OnDestroy() override { m_OnLifecycleDestroyEvent = nullptr; }

 private:
  void CheckLifecycleComponent();

  Engine::Ref<Engine::Component> m_LifecycleComponent;
  System::Action<> m_OnLifecycleDestroyEvent;
};

}  // namespace Tarsk
