/*
 * Connects a canvas to the registered main camera. Awake binds it at once or queues SetMainCamera
 * on OnAwakeOnce, and OnDestroy undoes both. Reset works apart from the registration and
 * configures the canvas, its scaler and the layers directly.
 */
#include "tarsk/screen/MainCanvas.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tarsk/ids/GameSettings.h"
#include "tarsk/screen/MainCamera.h"
#include "tarsk/screen/MainLayer.h"

namespace Tarsk {

void MainCanvas::SetMainCamera() {
  if (Engine::Canvas* canvas = m_canvas.Get()) canvas->setWorldCamera(MainCamera::Camera());
}

void MainCanvas::Reset() {
  // Existing components are looked up before any are added, so calling Reset again does not add a
  // second canvas or scaler.
  if (!m_canvas) m_canvas = GetComponent<Engine::Canvas>();
  if (!m_canvas) m_canvas = sceneObject()->AddComponent<Engine::Canvas>();
  if (!m_canvasScaler) m_canvasScaler = GetComponent<Engine::CanvasScaler>();
  if (!m_canvasScaler) m_canvasScaler = sceneObject()->AddComponent<Engine::CanvasScaler>();
  const int layer = MainLayer::Layer();
  // Runs after the canvas is ensured above, so this object's own layer is set too.
  for (Engine::Canvas* c : sceneObject()->GetComponentsInChildren<Engine::Canvas>(true)) c->sceneObject()->setLayer(layer);
  Engine::Canvas* canvas = m_canvas.Get();
  canvas->setRenderMode(Engine::RenderMode::ScreenSpaceCamera);
  canvas->setPlaneDistance(100.0f);
  canvas->setAdditionalShaderChannels(0);
  Engine::Camera* worldCamera = nullptr;
  // Searches from the root, so the camera need not be registered. When none is found, the world
  // camera is cleared.
  if (auto* main = transform()->root()->sceneObject()->GetComponentInChildren<MainCamera>(true)) worldCamera = main->camera();
  canvas->setWorldCamera(worldCamera);
  Engine::CanvasScaler* scaler = m_canvasScaler.Get();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution(GameSettings::ScreenSize());
  scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  scaler->setReferencePixelsPerUnit(100.0f);
}

void MainCanvas::Awake() {
  if (!m_canvas) m_canvas = GetComponent<Engine::Canvas>();
  if (!m_canvasScaler) m_canvasScaler = GetComponent<Engine::CanvasScaler>();
  if (MainCamera::Camera() != nullptr) SetMainCamera();
  else MainCamera::OnAwakeOnce() += System::Action<>::Bind(this, &MainCanvas::SetMainCamera);
}

void MainCanvas::OnDestroy() {
  // Removed whichever way Awake went, since the component does not record whether it queued.
  MainCamera::OnAwakeOnce() -= System::Action<>::Bind(this, &MainCanvas::SetMainCamera);
  if (Engine::Canvas* canvas = m_canvas.Get()) canvas->setWorldCamera(nullptr);
}

LUMEVA_COMPONENT_DEFINE(MainCanvas, "Tarsk.MainCanvas", m_canvas, m_canvasScaler);

}  // namespace Tarsk
