#pragma once
// The one orthographic main camera that every 2D screen draws through. A MainCamera with
// m_autoDeactivate (the screen-local cameras screens carry for standalone editing) switches
// its object off as soon as a main camera is registered; one without registers itself as
// the main camera (a later one replaces the registration) and runs the waiting actions.
//
// A departure on purpose: the client ships no main camera. Every screen, the shell and the
// dialogs draw on screen-space overlay canvases ordered by their sorting orders, which keep
// their place and size at every aspect with anchors and canvas scalers; a camera between them
// would add nothing the player sees. Camera() is then null, and its readers take screen points
// as canvas points (the same on an overlay canvas). The class stays for screen templates drawn
// in camera space (content/ui/templates/MainShell.json shows the arrangement).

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
