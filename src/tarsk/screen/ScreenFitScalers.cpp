/*
 * Computes scales, positions and a field of view from the canvas or screen size against a
 * reference size. The components do not depend on each other. Where Awake is defined, it records
 * the starting values that the later calculation in Start works from. Missing references and zero
 * divisors mostly end a calculation early and leave the object as it was.
 */
#include "tarsk/screen/ScreenFitScalers.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tarsk/screen/MainCanvas.h"
#include "tarsk/screen/ScreenInfo.h"

namespace Tarsk {

using Engine::Vector2;
using Engine::Vector3;

void FitScaleObject::Awake() {
  // Kept before Apply changes the scale, so that applying again starts from the original and does
  // not multiply up.
  m_defaultLocalScale = transform()->localScale();
  const Engine::Transform* parent = transform()->parent();
  // The search starts at the parent, so a main canvas on this very object is not taken.
  MainCanvas* canvas = parent != nullptr ? parent->sceneObject()->GetComponentInParent<MainCanvas>(true) : nullptr;
  m_canvasTrans = canvas != nullptr ? canvas->rectTransform() : nullptr;
}

void FitScaleObject::Apply() {
  const Vector2 display = m_canvasTrans ? m_canvasTrans->rect().size()
                                        : Vector2(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
  const Vector2 design{ScreenInfo::GameWidth(), ScreenInfo::GameHeight()};
  float x = m_defaultLocalScale.x * (m_isFitX ? display.x / design.x : 1.0f);
  float y = m_defaultLocalScale.y * (m_isFitY ? display.y / design.y : 1.0f);
  // On a 2048 x 1536 display with a 1600 x 900 design the factors are 1.28 and about 1.707. With
  // both axes fitted and default scale 1, Width gives 1.28 twice and Height 1.707 twice.
  if (m_fitType == FitType::Width) y = x;
  else if (m_fitType == FitType::Height) x = y;
  transform()->setLocalScale({x, y, 1.0f});
}

// Adds to the current position, so each call moves the object again; Start calls it once.
void AspectOffsetObject::Calc() {
  const float g = ScreenInfo::GameWidth() / ScreenInfo::GameHeight();
  const float a = ScreenInfo::AspectOffset();
  const float t = a >= 0 ? 1.0f - std::min(a, 1.0f) : 1.0f;
  if (m_JudgResolution.y == 0.0f) return;
  const float denominator = 1.0f - (m_JudgResolution.x / m_JudgResolution.y) / g;
  if (denominator == 0.0f) return;
  // With a 16:9 design and a 4:3 judging size, a 4:3 screen has a = 0.75, t = 0.25 and a
  // denominator of 0.25, so f = 1 and the full offset is added. At the design aspect or wider t =
  // 0 and nothing moves.
  const float f = t / denominator;
  if (!std::isfinite(f)) return;
  Vector3 p = transform()->localPosition();
  if (m_Y) p.y += f * m_OffsetY;
  if (m_X) p.x += f * m_OffsetX;
  transform()->setLocalPosition(p);
}

}  // namespace Tarsk

namespace Lumeva {

using Engine::Vector2;
using Engine::Vector3;

void ParticleCanvas::Awake() {
  m_halfRefrenceResolution = m_targetCanvasScaler ? m_targetCanvasScaler->referenceResolution() * 0.5f : Vector2{};
}

void ParticleCanvas::Resize() {
  Engine::RectTransform* target = m_targetRectTransform.Get();
  if (target == nullptr) return;
  const float s = target->localScale().x;
  // The scale doubles as the change marker: a target that only moves is not followed until its
  // scale changes too.
  if (localScale().x == s) return;
  // No reference size to measure the position in: only the scale follows.
  if (m_halfRefrenceResolution.x != 0.0f && m_halfRefrenceResolution.y != 0.0f) {
    // With a 1920 x 1080 reference the half size is (960, 540), so an anchored position of (480,
    // 270) becomes (0.5, 0.5).
    const Vector2 anchored = target->anchoredPosition();
    setLocalPosition({anchored.x / m_halfRefrenceResolution.x, anchored.y / m_halfRefrenceResolution.y, localPosition().z});
  }
  setLocalScale({s, s, 1.0f});
}

void ParticleRootScaler::Resize() {
  Engine::RectTransform* canvas = m_targetCanvasRectTransform.Get();
  if (canvas == nullptr || m_defaultScale == 0.0f) return;
  const float s = canvas->localScale().x / m_defaultScale;
  if (!m_isAutoFitSize) {
    setLocalScale({s, s, 1.0f});
    return;
  }
  const Vector2 reference = m_targetCanvasScaler ? m_targetCanvasScaler->referenceResolution() : Vector2{};
  if (reference.x == 0.0f || reference.y == 0.0f) return;
  const Vector2 size = canvas->sizeDelta();
  // A 2340 x 1080 canvas against a 1920 x 1080 reference gives s x 1.21875 across and s x 1
  // upwards.
  setLocalScale({s * size.x / reference.x, s * size.y / reference.y, 1.0f});
}

void PerspectiveCameraScaler::Awake() {
  // Taken once here, so Resize works from the original angle and not from its own last result.
  if (m_camera) m_fov = m_camera->fieldOfView();
}

void PerspectiveCameraScaler::Resize() {
  Engine::Camera* camera = m_camera.Get();
  Engine::RectTransform* canvas = m_targetCanvasRectTransform.Get();
  if (camera == nullptr || canvas == nullptr || !m_targetCanvasScaler) return;
  const float height = canvas->sizeDelta().y;
  if (height == 0.0f) return;
  // With a 60 degree view and a reference height of 1080, a canvas height of 1440 gives 60 x (2 -
  // 0.75) = 75; equal heights leave 60.
  camera->setFieldOfView(m_fov * (2.0f - m_targetCanvasScaler->referenceResolution().y / height));
}

void SpriteRendererScaler::SetScale() {
  const Engine::Transform* canvas = m_canvasTransform.Get();
  if (canvas == nullptr) return;
  const Vector3 s = canvas->localScale();
  // A canvas scale of 0.01 with 100 pixels per unit gives a sprite scale of 1.
  transform()->setLocalScale({s.x * m_pixelPerUnit, s.y * m_pixelPerUnit, 1.0f});
}

}  // namespace Lumeva

namespace Tarsk {

// m_defaultLocalScale and m_canvasTrans are not listed, because Awake works them out.
LUMEVA_COMPONENT_DEFINE(FitScaleObject, "Tarsk.FitScaleObject", m_isFitX, m_isFitY, m_fitType);
LUMEVA_COMPONENT_DEFINE(AspectOffsetObject, "Tarsk.AspectOffsetObject", m_JudgResolution, m_X, m_OffsetX, m_Y,
                        m_OffsetY);

}  // namespace Tarsk

namespace Lumeva {

LUMEVA_COMPONENT_DEFINE(ParticleCanvas, "Lumeva.ParticleCanvas", m_targetRectTransform, m_targetCanvasScaler);
LUMEVA_COMPONENT_DEFINE(ParticleRootScaler, "Lumeva.ParticleRootScaler", m_targetCanvasScaler,
                        m_targetCanvasRectTransform, m_defaultScale, m_isAutoFitSize);
LUMEVA_COMPONENT_DEFINE(PerspectiveCameraScaler, "Lumeva.PerspectiveCameraScaler", m_camera, m_targetCanvasScaler,
                        m_targetCanvasRectTransform);
LUMEVA_COMPONENT_DEFINE(SpriteRendererScaler, "Lumeva.SpriteRendererScaler", m_canvasTransform, m_pixelPerUnit);

}  // namespace Lumeva
