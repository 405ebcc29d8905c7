#pragma once
// Fits its UI rectangle into the device's safe area (the part of the screen no notch or
// rounded corner covers) and, on screens relatively wider than the design resolution of the
// canvas scaler above it, scales its content down to the safe height.
//
// Every frame, unless the device reports the same orientation as last time: when the safe
// area differs from the one applied last, the rectangle's anchors become the safe area's
// share of the screen (size delta zero) and the scaling is applied; when m_IsScaling
// changed since the scaling was last applied, it is applied again. While the device cannot
// tell its orientation this runs every frame.
//
// Scaling: when the design's height / width is at least the screen's and m_IsScaling is
// set, s = safe height / screen height (0..1) becomes the uniform scale and the size delta
// is set so that the rectangle, scaled by s, covers the safe area; otherwise the scale is 1
// and the rectangle is the safe area itself.
//
// Two departures in the size delta, both on purpose: the enlarged size is taken from the
// safe area's span of the parent (not from the rectangle's current size, which already holds
// the last enlargement), so that applying the scaling again, as a change of m_IsScaling or of
// the orientation does, gives the same rectangle instead of growing it each time; and when no
// scaling applies the size delta goes back to zero instead of being kept, so that a rectangle
// that was enlarged before does not stay enlarged at scale 1.
//
// The shell places it on the persistent canvases' content and the screen templates on their
// stretched content containers (content/ui/tools/place_safe_area.py); on a window with no
// notch the safe area is the whole window and nothing moves.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/platform/DeviceScreen.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/CanvasScaler.h"

namespace Tarsk {

class SafeArea final : public Engine::Behaviour {
 public:
  void UpdateSafeArea();
  // Applies the scaling again only when m_IsScaling changed since it was last applied.
  void UpdateScalingSafeArea();

  bool isScaling() const { return m_IsScaling; }
  void setIsScaling(bool v) { m_IsScaling = v; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyScaling();
  Engine::Vector2 SafeSize() const;

  Engine::DeviceOrientation m_DeviceOrientation = Engine::DeviceOrientation::Portrait;
  Engine::Ref<Engine::RectTransform> m_RectTransform;
  Engine::Rect m_LastSafeArea;
  Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
  Engine::Vector2 m_BaseCanvasResolution;
  bool m_IsScaling = true;
  bool m_IsLastScaling = false;

 public:
  LUMEVA_COMPONENT_DECLARE(SafeArea);
};

}  // namespace Tarsk
