/*
 * Turns the device's safe area into anchors, a scale and a size delta on one UI rectangle. Start
 * caches the rectangle and the design resolution. Update gates the work by orientation and runs
 * UpdateSafeArea before UpdateScalingSafeArea. Both can end in ApplyScaling, which reads
 * m_LastSafeArea and the anchors, so these must be current before it runs.
 */
#include "tarsk/screen/SafeArea.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasScaler.h"

namespace Tarsk {

using Engine::Vector2;

void SafeArea::Start() {
  // Null when the object has a plain transform; UpdateSafeArea and ApplyScaling then return early.
  m_RectTransform = dynamic_cast<Engine::RectTransform*>(transform());
  m_CanvasScaler = GetComponentInParent<Engine::CanvasScaler>(true);
  m_BaseCanvasResolution = m_CanvasScaler ? m_CanvasScaler->referenceResolution() : Vector2{};
}

void SafeArea::Update() {
  const Engine::DeviceOrientation orientation = Engine::DeviceScreen::deviceOrientation();
  if (orientation != Engine::DeviceOrientation::Unknown && orientation == m_DeviceOrientation) return;
  m_DeviceOrientation = orientation;
  UpdateSafeArea();
  UpdateScalingSafeArea();
}

void SafeArea::UpdateSafeArea() {
  Engine::RectTransform* rect = m_RectTransform.Get();
  if (rect == nullptr) return;
  const Engine::Rect safe = Engine::DeviceScreen::safeArea();
  if (safe == m_LastSafeArea) return;
  m_LastSafeArea = safe;
  const auto w = static_cast<float>(Engine::Screen::width());
  const auto h = static_cast<float>(Engine::Screen::height());
  rect->setSizeDelta({0, 0});
  rect->setAnchorMin({safe.xMin() / w, safe.yMin() / h});
  rect->setAnchorMax({safe.xMax() / w, safe.yMax() / h});
  // Comes after the anchors are set, because SafeSize measures the span between them.
  ApplyScaling();
}

void SafeArea::UpdateScalingSafeArea() {
  if (m_IsScaling == m_IsLastScaling) return;
  m_IsLastScaling = m_IsScaling;
  ApplyScaling();
}

Vector2 SafeArea::SafeSize() const {
  const Engine::RectTransform* rect = m_RectTransform.Get();
  const Vector2 parent = rect->parentRect().size();
  return Vector2::Scale(parent, rect->anchorMax() - rect->anchorMin());
}

void SafeArea::ApplyScaling() {
  Engine::RectTransform* rect = m_RectTransform.Get();
  if (rect == nullptr) return;
  const auto screenW = static_cast<float>(Engine::Screen::width());
  const auto screenH = static_cast<float>(Engine::Screen::height());
  const float s = std::clamp(m_LastSafeArea.height / screenH, 0.0f, 1.0f);
  // Without a design resolution (no scaler above) or with no safe height there is nothing
  // to scale by.
  const bool wide = m_BaseCanvasResolution.x > 0 && m_BaseCanvasResolution.y / m_BaseCanvasResolution.x >= screenH / screenW;
  // The test s > 0 also keeps the divisions below from dividing by zero.
  if (wide && m_IsScaling && s > 0) {
    rect->setLocalScale({s, s, s});
    // Sized from the safe area itself, so that applying twice gives the same result.
    const Vector2 size = SafeSize();
    // With a 2436 x 1125 parent and a 2172 x 1062 safe area, s = 0.944 and the delta is about
    // (128.9, 63): the rectangle becomes 2300.9 x 1125, which scaled by s is 2172 x 1062 again.
    rect->setSizeDelta({size.x / s - size.x, size.y / s - size.y});
  } else {
    rect->setLocalScale({1, 1, 1});
    rect->setSizeDelta({0, 0});
  }
}

LUMEVA_COMPONENT_DEFINE(SafeArea, "Tarsk.SafeArea", m_IsScaling);

}  // namespace Tarsk
