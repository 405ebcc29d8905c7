/*
 * Keeps one shared registration: the current main camera and the actions waiting for one. Awake
 * either registers the camera and runs those actions or, with m_autoDeactivate, switches its
 * object off now or queues that for later. OnDestroy takes back whatever Awake left in the
 * registration.
 */
#include "tarsk/screen/MainCamera.h"

#include "engine/ui/Camera.h"
#include "system/Statics.h"
#include "tarsk/screen/MainLayer.h"

namespace Tarsk {

namespace {
struct Registration {
  Engine::Ref<MainCamera> instance;
  System::Event<> onAwakeOnce;
};
Registration& R() {
  static Registration r;
  return r;
}
System::StaticReset s_mainCameraReset([] { R() = Registration{}; });
}  // namespace

Engine::Camera* MainCamera::Camera() {
  MainCamera* main = R().instance.Get();
  return main != nullptr ? main->m_camera.Get() : nullptr;
}

System::Event<>& MainCamera::OnAwakeOnce() { return R().onAwakeOnce; }

void MainCamera::DeactivateCamera() { sceneObject()->SetActive(false); }

void MainCamera::Reset() {
  if (!m_camera) m_camera = GetComponent<Engine::Camera>();
  Engine::Camera* c = m_camera.Get();
  if (c == nullptr) return;
  c->setClearFlags(Engine::CameraClearFlags::SolidColor);
  c->setBackgroundColor({0, 0, 0, 1});
  c->setCullingMask(MainLayer::CullingMask());
  c->setOrthographic(true);
  c->setOrthographicSize(1.0f);
  c->setNearClipPlane(-1.0f);
  c->setFarClipPlane(1000.0f);
  c->setDepth(-1.0f);
  c->setUseOcclusionCulling(true);
  c->setAllowHDR(true);
  c->setAllowMSAA(false);
  c->setAllowDynamicResolution(false);
}

void MainCamera::Awake() {
  if (!m_camera) m_camera = GetComponent<Engine::Camera>();
  if (m_autoDeactivate) {
    if (R().instance) DeactivateCamera();
    else R().onAwakeOnce += System::Action<>::Bind(this, &MainCamera::DeactivateCamera);
    return;
  }
  // Registered before the waiting actions run, because MainCanvas::SetMainCamera reads Camera()
  // from inside them.
  R().instance = this;
  if (Engine::Camera* c = m_camera.Get()) {
    c->setNearClipPlane(-1.0f);
    c->setFarClipPlane(1000.0f);
  }
  // The event is emptied before the call, so an action that subscribes again while running waits
  // for the next main camera.
  System::Event<> waiting = std::move(R().onAwakeOnce);
  R().onAwakeOnce = nullptr;
  waiting.Call();
}

void MainCamera::OnDestroy() {
  if (m_autoDeactivate) {
    // Without this the event would keep a binding to a destroyed camera.
    R().onAwakeOnce -= System::Action<>::Bind(this, &MainCamera::DeactivateCamera);
  } else if (R().instance.Get() == this) {
    // Reached only by the registered camera, so destroying a replaced one leaves its successor in
    // place.
    R().instance = nullptr;
    R().onAwakeOnce = nullptr;
  }
}

LUMEVA_COMPONENT_DEFINE(MainCamera, "Tarsk.MainCamera", m_camera, m_autoDeactivate);

}  // namespace Tarsk
