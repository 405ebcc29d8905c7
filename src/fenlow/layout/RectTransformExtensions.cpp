/*
 * Forwards each shortcut to the setters and getters of the transform itself and keeps no state of
 * its own. The receiver passes through Demand before anything is read or written, either directly
 * or by way of GetRect and SetAnchor, so a null or destroyed receiver throws with nothing changed.
 */
#include "fenlow/layout/RectTransformExtensions.h"

namespace Fenlow::RectTransformExtensions {

using Engine::Vector2;

void ResetAnchoredPosition(RectTransformArg self) { self.Demand()->setAnchoredPosition({0, 0}); }

// Y is read back from the same transform, so (5, 7) with x = 1 becomes (1, 7).
void SetAnchoredPositionX(RectTransformArg self, float x) {
  Engine::RectTransform* rt = self.Demand();
  rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}

void SetAnchoredPositionY(RectTransformArg self, float y) {
  Engine::RectTransform* rt = self.Demand();
  rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

void SetAnchoredPosition(RectTransformArg self, float x, float y) { self.Demand()->setAnchoredPosition({x, y}); }

void AddAnchoredPositionX(RectTransformArg self, float x) {
  Engine::RectTransform* rt = self.Demand();
  const Vector2 p = rt->anchoredPosition();
  rt->setAnchoredPosition({p.x + x, p.y});
}

void AddAnchoredPositionY(RectTransformArg self, float y) {
  Engine::RectTransform* rt = self.Demand();
  const Vector2 p = rt->anchoredPosition();
  rt->setAnchoredPosition({p.x, p.y + y});
}

// Both sums use one snapshot of the position and are written together, so (1, 5) plus (1, 1) gives
// (2, 6).
void AddAnchoredPosition(RectTransformArg self, float x, float y) {
  Engine::RectTransform* rt = self.Demand();
  const Vector2 p = rt->anchoredPosition();
  rt->setAnchoredPosition({p.x + x, p.y + y});
}

void SetSizeDeltaX(RectTransformArg self, float x) {
  Engine::RectTransform* rt = self.Demand();
  rt->setSizeDelta({x, rt->sizeDelta().y});
}

void SetSizeDeltaY(RectTransformArg self, float y) {
  Engine::RectTransform* rt = self.Demand();
  rt->setSizeDelta({rt->sizeDelta().x, y});
}

void SetSizeDelta(RectTransformArg self, float x, float y) { self.Demand()->setSizeDelta({x, y}); }

Engine::Rect GetRect(RectTransformArg self) { return self.Demand()->rect(); }
// This is the computed rect, not the size delta: stretched over a parent 300 wide with zero
// offsets, the width is 300.
float GetRectWidth(RectTransformArg self) { return GetRect(self).width; }
float GetRectHeight(RectTransformArg self) { return GetRect(self).height; }

void SetPivotCenter(RectTransformArg self) { self.Demand()->setPivot({0.5f, 0.5f}); }
void SetPivotUpper(RectTransformArg self) { self.Demand()->setPivot({0.5f, 1.0f}); }

// The values are passed on unchecked, and between the two writes the transform holds the new
// minimum with the old maximum.
void SetAnchor(RectTransformArg self, Vector2 min, Vector2 max) {
  Engine::RectTransform* rt = self.Demand();
  rt->setAnchorMin(min);
  rt->setAnchorMax(max);
}

// Equal anchors meet in one point, so the parent's size adds nothing to the rect's own size.
void SetAnchorCenter(RectTransformArg self) { SetAnchor(self, {0.5f, 0.5f}, {0.5f, 0.5f}); }
void SetAnchorUpper(RectTransformArg self) { SetAnchor(self, {0.5f, 1.0f}, {0.5f, 1.0f}); }
void SetAnchorStretch(RectTransformArg self) { SetAnchor(self, {0.0f, 0.0f}, {1.0f, 1.0f}); }

// The result depends on the anchors: stretched ones make the rect fill its parent, while anchors
// that meet in a point leave it with no size.
void ResetOffset(RectTransformArg self) {
  Engine::RectTransform* rt = self.Demand();
  rt->setOffsetMin({0, 0});
  rt->setOffsetMax({0, 0});
}

}  // namespace Fenlow::RectTransformExtensions
