#pragma once
// The one orthographic main camera that every 2D screen draws through. A MainCamera with
// m_autoDeactivate (the screen-local cameras screens carry for standalone editing) switches
// its object off as soon as a main camera is registered; one without registers itself as
// the main camera (a later one replaces the registration) and runs the waiting actions.

#include "engine/Behaviour.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "engine/ui/Camera.h"
#include "system/Event.h"

namespace Tarsk {

class MainCamera final : public Engine::Behaviour {
 public:
  // The registered main camera's camera; null when none is registered.
  static Engine::Camera* Camera();
  // Actions run once when a main camera registers (cleared before they run).
  static System::Event<>& OnAwakeOnce();

  // Switches this camera's object off.
  void DeactivateCamera();
  // The set-up configuration: solid black clear, the main layer's culling mask,
  // orthographic of size 1, clip planes -1 and 1000, depth -1, occlusion culling on, HDR,
  // multisampling and dynamic resolution off. Takes the object's camera when none is set.
  void Reset();

  bool autoDeactivate() const { return m_autoDeactivate; }
  void setAutoDeactivate(bool v) { m_autoDeactivate = v; }
  Engine::Camera* camera() const { return m_camera.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Camera> m_camera;
  bool m_autoDeactivate = true;

 public:
  LUMEVA_COMPONENT_DECLARE(MainCamera);
};

}  // namespace Tarsk
