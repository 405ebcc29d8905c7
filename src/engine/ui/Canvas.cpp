/*
 * Works out which canvas governs a component, places root canvases for the current screen or
 * camera, and converts points between screen and world. Nested canvases take render mode, camera
 * and scale factor from the root found by walking up the parents on each call, so reparenting or
 * disabling a canvas takes effect at once. Enabling a canvas installs the frame step and registers
 * it there; disabling takes it out again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFrame.h"
#include "system/Statics.h"

namespace Engine {

namespace {
System::Event<>& WillRender() {
  static System::Event<> e;
  return e;
}
System::StaticReset s_canvasReset([] { WillRender() = System::Event<>(); });

// Disabled or inactive canvases are passed over, so a lookup carries on to the next object above
// as if they were not there.
Canvas* EnabledCanvasOn(const SceneObject* o) {
  for (Component* c : o->components())
    if (auto* canvas = ComponentCast<Canvas>(c); canvas != nullptr && canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}
}  // namespace

System::Event<>& Canvas::willRenderCanvases() { return WillRender(); }
void Canvas::ForceUpdateCanvases() { UIFrame::Run(); }

void Canvas::OnEnable() {
  Player::SetCanvasStep(&UIFrame::Run);
  UIFrame::AddCanvas(this);
}
void Canvas::OnDisable() { UIFrame::RemoveCanvas(this); }

Canvas* Canvas::Of(const Component* component) {
  if (component == nullptr) return nullptr;
  for (const Transform* t = component->transform(); t != nullptr; t = t->parent())
    if (Canvas* c = EnabledCanvasOn(t->sceneObject())) return c;
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  // Starts from this canvas and keeps overwriting the result on the way up, so the last hit is the
  // top-most one. This canvas is not checked for being enabled itself.
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent())
    if (Canvas* c = EnabledCanvasOn(t->sceneObject())) root = c;
  return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

RenderMode Canvas::renderMode() const {
  const Canvas* root = rootCanvas();
  return root == this ? m_RenderMode : root->m_RenderMode;
}

Camera* Canvas::worldCamera() const {
  const Canvas* root = rootCanvas();
  return root == this ? m_WorldCamera.Get() : root->m_WorldCamera.Get();
}
void Canvas::setWorldCamera(Camera* camera) { m_WorldCamera = camera; }

int Canvas::sortingOrder() const {
  // A nested canvas has its own order only when it overrides sorting; otherwise its stored value
  // is ignored in favour of the root's.
  if (m_OverrideSorting || isRootCanvas()) return m_SortingOrder;
  return rootCanvas()->m_SortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root == this ? m_ScaleFactor : root->m_ScaleFactor;
}

Camera* Canvas::eventCamera() const {
  switch (renderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera();
    case RenderMode::WorldSpace:
      return worldCamera() != nullptr ? worldCamera() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateRootRect() {
  if (!isRootCanvas()) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (rt == nullptr) return;
  const RenderMode mode = renderMode();
  // World-space canvases keep the size and placement they were given in the scene.
  if (mode == RenderMode::WorldSpace) return;
  Camera* camera = mode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
  const Rect pixels = camera != nullptr ? camera->pixelRect() : Screen::rect();
  const float s = m_ScaleFactor;
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({0, 0});
  rt->setPivot({0.5f, 0.5f});
  // The size is divided by the factor that the scale multiplies back in: 1080 pixels at a factor
  // of 1.5 become 720 units, which still cover 1080 pixels.
  rt->setSizeDelta({pixels.width / s, pixels.height / s});
  if (camera == nullptr) {
    rt->setAnchoredPosition(pixels.center());
    rt->setLocalRotation(Quaternion::identity());
    rt->setLocalScale({s, s, s});
    return;
  }
  // In front of the camera at the plane distance, sized to fill its view there.
  const Transform* ct = camera->transform();
  const float d = m_PlaneDistance;
  // World units covered by one viewport pixel at the plane distance. An orthographic size of 5 on
  // 100 pixels gives 10 / 100 = 0.1, whatever the distance; in perspective it grows with d.
  const float worldPerPixel = camera->orthographic()
                                  ? 2.0f * camera->orthographicSize() / (pixels.height > 0 ? pixels.height : 1.0f)
                                  : 2.0f * d * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad) /
                                        (pixels.height > 0 ? pixels.height : 1.0f);
  const float k = worldPerPixel * s;
  Vector3 parentScale = Vector3::one();
  if (const Transform* p = rt->parent()) parentScale = p->lossyScale();
  // Dividing by the parent's scale cancels it, so the canvas ends up with world scale k under a
  // scaled parent. An axis the parent has flattened to nearly zero is left undivided.
  auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
  rt->setLocalScale({div(k, parentScale.x), div(k, parentScale.y), div(k, parentScale.z)});
  rt->setRotation(ct->rotation());
  // The canvas centre sits on the view axis through the viewport's centre.
  const Vector2 centre = pixels.center();
  // Depth d must be the distance used for worldPerPixel above, or a perspective canvas would no
  // longer fill the view.
  Vector3 at = camera->ScreenToWorldPoint({centre.x, centre.y, d});
  rt->setPosition(at);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
  const Canvas* root = rootCanvas();
  const RenderMode mode = renderMode();
  Camera* camera = eventCamera();
  // A camera canvas without a camera takes the overlay path below, matching how UpdateRootRect()
  // places it.
  if (mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && camera != nullptr))
    return RectTransformUtility::WorldToScreenPoint(camera, world);
  // Overlay: canvas units times the scale factor from the screen's centre.
  const Vector3 local = root->transform()->InverseTransformPoint(world);
  const Vector2 c = Screen::rect().center();
  return {c.x + local.x * root->m_ScaleFactor, c.y + local.y * root->m_ScaleFactor};
}

bool Canvas::ScreenToWorldPoint(Vector2 screen, Vector3& world) const {
  const Canvas* root = rootCanvas();
  const RenderMode mode = renderMode();
  Camera* camera = eventCamera();
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && camera != nullptr)) {
    // The ray is tested against this canvas's own rectangle, not the root's, because a nested
    // canvas may be tilted or moved away from the root's plane.
    if (rt == nullptr) return false;
    return RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, camera, world);
  }
  const Vector2 c = Screen::rect().center();
  const float s = root->m_ScaleFactor;
  // The inverse of the overlay mapping in WorldToScreenPoint(): the point lands on the root's
  // plane, with local z 0, so it cannot miss.
  world = root->transform()->TransformPoint({(screen.x - c.x) / s, (screen.y - c.y) / s, 0});
  return true;
}

LUMEVA_COMPONENT_DEFINE(Canvas, "Canvas", m_RenderMode, m_WorldCamera, m_PlaneDistance, m_SortingOrder,
                        m_OverrideSorting, m_SortingLayerID, m_AdditionalShaderChannels);

}  // namespace Engine
