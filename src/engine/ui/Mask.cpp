/*
 * Keeps both kinds of mask attached to UIFrame from Awake to OnDestroy, and decides whether a
 * screen point may reach what lies under them.
 */
#include "engine/ui/Mask.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFrame.h"

namespace Engine {

void Mask::Awake() { UIFrame::Attach(this); }
void Mask::OnDestroy() { UIFrame::Detach(this); }
void RectMask2D::Awake() { UIFrame::Attach(this); }
void RectMask2D::OnDestroy() { UIFrame::Detach(this); }

Graphic* Mask::graphic() const { return sceneObject()->GetComponent<Graphic>(); }
RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Mask::MaskEnabled() const {
  const Graphic* g = graphic();
  return isActiveAndEnabled() && g != nullptr && g->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  // A mask that is not masking refuses no point.
  if (!MaskEnabled()) return true;
  // Tests the rectangle and not the graphic's shape: the corners around a disc still accept
  // points.
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect RectMask2D::canvasRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  const Rect r = rt->rect();
  // Padding moves the lower left corner in and shrinks the size by both sides. A rect of {-50,
  // -50, 100, 100} with padding (10, 5, 20, 15) gives {-40, -45, 70, 80}.
  return {r.x + m_Padding.x, r.y + m_Padding.y, r.width - m_Padding.x - m_Padding.z, r.height - m_Padding.y - m_Padding.w};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
    return false;
  const Rect r = canvasRect();
  // All four edges count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

LUMEVA_COMPONENT_DEFINE(Mask, "Mask", m_ShowMaskGraphic);
LUMEVA_COMPONENT_DEFINE(RectMask2D, "RectMask2D");

}  // namespace Engine
