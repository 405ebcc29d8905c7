/*
 * Computes how many pixels one canvas unit covers and hands the result to the root canvas on the
 * same object. Handle() picks the size to scale for and ComputeScaleFactor() turns it into a
 * factor, which Canvas::UpdateRootRect() then uses for the canvas's size and scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::setReferenceResolution(Vector2 r) {
  // A zero side would divide by zero: the engine keeps a small minimum.
  m_ReferenceResolution = {std::max(r.x, 0.00001f), std::max(r.y, 0.00001f)};
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (m_UiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return m_ScaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      const float sx = screen.x / m_ReferenceResolution.x, sy = screen.y / m_ReferenceResolution.y;
      switch (m_ScreenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blend in log space so that halving and doubling weigh the same.
          const float lx = std::log2(sx), ly = std::log2(sy);
          // For a reference of 1920 x 1080, a 960 x 2160 screen gives ratios 0.5 and 2, logs -1
          // and 1; half way is 0, a factor of 1, where a plain average would give 1.25.
          return std::pow(2.0f, lx + (ly - lx) * m_MatchWidthOrHeight);
        }
        case ScreenMatchMode::Expand:
          // The smaller ratio keeps the whole reference area visible: 1080 x 2340 against 1920 x
          // 1080 gives 0.5625 and a canvas of 1920 x 4160 units.
          return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
          return std::max(sx, sy);
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      const float d = dpi > 0 ? dpi : m_FallbackScreenDPI;
      float perInch = 72.0f;
      switch (m_PhysicalUnit) {
        case Unit::Centimeters: perInch = 2.54f; break;
        case Unit::Millimeters: perInch = 25.4f; break;
        case Unit::Inches: perInch = 1.0f; break;
        case Unit::Points: perInch = 72.0f; break;
        case Unit::Picas: perInch = 6.0f; break;
      }
      return d / perInch;
    }
  }
  return 1.0f;
}

void CanvasScaler::Handle() {
  Canvas* canvas = sceneObject()->GetComponent<Canvas>();
  // Nested canvases are left alone, since they read the factor of their root.
  if (canvas == nullptr || !canvas->isRootCanvas() || !isActiveAndEnabled()) return;
  if (canvas->renderMode() == RenderMode::WorldSpace) {
    canvas->setReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
    return;
  }
  // A camera canvas fills its camera's viewport; an overlay the screen.
  Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (Camera* camera = canvas->renderMode() == RenderMode::ScreenSpaceCamera ? canvas->worldCamera() : nullptr)
    size = camera->pixelRect().size();
  const float factor = ComputeScaleFactor(size, Screen::dpi());
  // The canvas replaces a factor that is not positive with 1, so its size division stays valid.
  canvas->setScaleFactor(factor);
  canvas->setReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

LUMEVA_COMPONENT_DEFINE(CanvasScaler, "CanvasScaler", m_UiScaleMode, m_ScaleFactor, m_ReferenceResolution,
                        m_ScreenMatchMode, m_MatchWidthOrHeight, m_ReferencePixelsPerUnit, m_PhysicalUnit,
                        m_FallbackScreenDPI, m_DefaultSpriteDPI);

}  // namespace Engine
