/*
 * Converts points between world, viewport and screen space, tracks the enabled cameras and draws a
 * camera into its target texture. World points pass through view space into the 0..1 viewport, and
 * pixelRect() links that viewport to pixels and supplies the aspect ratio. Depth travels unchanged
 * in z, which is what lets the reverse conversions recover the world point.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIFrame.h"
#include "system/Statics.h"

namespace Engine {

namespace {
struct Cameras {
  std::vector<Camera*> enabled;
};
Cameras& C() {
  static Cameras c;
  return c;
}
System::StaticReset s_cameraReset([] { C() = Cameras{}; });

// Keeps the perspective divide finite for points in the camera's own plane: a depth closer to zero
// than 1e-6 becomes 1e-6 with its sign kept, and exactly zero counts as in front.
float SafeDepth(float z) { return std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z; }
}  // namespace

Camera* Camera::main() {
  for (Camera* c : C().enabled)
    if (c->sceneObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return C().enabled; }

void Camera::OnEnable() {
  Player::SetCanvasStep(&UIFrame::Run);  // cameras draw sprite renderers without any canvas
  auto& list = C().enabled;
  // The search keeps a camera from being listed twice. Disabling removes the entry, so a camera
  // that is enabled again goes to the end, and main() then prefers other tagged cameras ahead of
  // it.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}
void Camera::OnDisable() { std::erase(C().enabled, this); }
void Camera::OnDestroy() { std::erase(C().enabled, this); }

RenderTexture* Camera::targetTexture() const { return m_TargetTexture.Get(); }
void Camera::setTargetTexture(RenderTexture* texture) { m_TargetTexture = texture; }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (const RenderTexture* t = targetTexture()) {
    w = static_cast<float>(t->width());
    h = static_cast<float>(t->height());
  }
  // The edges are clamped rather than the size, so a viewport hanging off the target is cut: x
  // -0.25 with width 0.5 on 200 pixels leaves 0..0.25, 50 pixels wide.
  const float x0 = std::clamp(m_Rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(m_Rect.yMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(m_Rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(m_Rect.yMax(), 0.0f, 1.0f);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::ToView(Vector3 world) const {
  const Transform* t = transform();
  // Only position and rotation take part, so scaling the camera's object does not change the
  // projection.
  return t->rotation().Inverse() * (world - t->position());
}

Vector3 Camera::FromView(Vector3 view) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 v = ToView(world);
  if (m_Orthographic) {
    const float halfH = m_OrthographicSize, halfW = m_OrthographicSize * aspect();
    return {(v.x / halfW + 1) * 0.5f, (v.y / halfH + 1) * 0.5f, v.z};
  }
  const float t = std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
  const float z = SafeDepth(v.z);
  // With a 90 degree view t is 1, so at depth 10 a point 10 units up gives (10 / 10 + 1) / 2 = 1,
  // the top edge. The true depth is returned, not the adjusted one.
  return {(v.x / (z * t * aspect()) + 1) * 0.5f, (v.y / (z * t) + 1) * 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
  const float nx = p.x * 2 - 1, ny = p.y * 2 - 1;
  if (m_Orthographic) return FromView({nx * m_OrthographicSize * aspect(), ny * m_OrthographicSize, p.z});
  const float t = std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
  // The perspective offsets grow with p.z, so at depth 0 every viewport point lands on the
  // camera's position; callers need to pass a real depth.
  return FromView({nx * p.z * t * aspect(), ny * p.z * t, p.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 v = ScreenToViewportPoint(screen);
  if (m_Orthographic) {
    const Vector3 origin = ViewportToWorldPoint({v.x, v.y, m_NearClipPlane});
    return {origin, transform()->forward()};
  }
  const Vector3 origin = ViewportToWorldPoint({v.x, v.y, m_NearClipPlane});
  // The point at depth 1 only fixes the direction, so the result does not depend on the near
  // plane. The z passed in by the caller is ignored in both projections.
  return {origin, (ViewportToWorldPoint({v.x, v.y, 1.0f}) - transform()->position()).normalized()};
}

void Camera::Render() {
  RenderTexture* target = targetTexture();
  if (target == nullptr) return;
  DrawList list;
  UIFrame::BuildForCamera(this, list, target->width(), target->height());
  SoftwareRasterizer::Render(list, *target);
}

void Camera::AddCommandBuffer(CameraEvent, CommandBuffer* buffer) {
  if (!IsAlive(buffer)) return;
  m_CommandBuffers.emplace_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent, CommandBuffer* buffer) {
  // The event is ignored, so the buffer goes whichever one is named, along with any empty
  // references.
  std::erase_if(m_CommandBuffers, [buffer](const Ref<CommandBuffer>& r) { return !r || r.Get() == buffer; });
}

LUMEVA_COMPONENT_DEFINE(Camera, "Camera", m_Orthographic, m_OrthographicSize, m_FieldOfView, m_NearClipPlane,
                        m_FarClipPlane, m_Depth, m_CullingMask, m_ClearFlags, m_BackgroundColor, m_UseOcclusionCulling,
                        m_AllowHDR, m_AllowMSAA, m_AllowDynamicResolution, m_Rect, m_TargetTexture);

}  // namespace Engine
