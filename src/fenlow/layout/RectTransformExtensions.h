#pragma once
// Shortcuts on a rectangle transform: anchored position, size delta, rect, pivot, anchors
// and offsets. Each setter that keeps one axis reads the current value first and writes the
// whole vector back once; anchor and offset pairs are written minimum first. The receiver
// must be alive (NullReferenceException for null, MissingReferenceException for a destroyed
// one).
//
// No client code calls these yet: screens set a rectangle transform's values through its own
// setters. Only tests reach them.

#include "engine/Math.h"
#include "engine/Transform.h"
#include "fenlow/scene/ObjectArg.h"

namespace Fenlow::RectTransformExtensions {

using RectTransformArg = ObjectArg<Engine::RectTransform>;

void ResetAnchoredPosition(RectTransformArg self);
void SetAnchoredPositionX(RectTransformArg self, float x);
void SetAnchoredPositionY(RectTransformArg self, float y);
void SetAnchoredPosition(RectTransformArg self, float x, float y);
void AddAnchoredPositionX(RectTransformArg self, float x);
void AddAnchoredPositionY(RectTransformArg self, float y);
void AddAnchoredPosition(RectTransformArg self, float x, float y);

void SetSizeDeltaX(RectTransformArg self, float x);
void SetSizeDeltaY(RectTransformArg self, float y);
void SetSizeDelta(RectTransformArg self, float x, float y);

Engine::Rect GetRect(RectTransformArg self);
float GetRectWidth(RectTransformArg self);
float GetRectHeight(RectTransformArg self);

// Pivot (0.5, 0.5) and (0.5, 1).
void SetPivotCenter(RectTransformArg self);
void SetPivotUpper(RectTransformArg self);

// Both anchors (0.5, 0.5), (0.5, 1), or (0, 0) and (1, 1).
void SetAnchorCenter(RectTransformArg self);
void SetAnchorUpper(RectTransformArg self);
void SetAnchorStretch(RectTransformArg self);
void SetAnchor(RectTransformArg self, Engine::Vector2 min, Engine::Vector2 max);

// Both offsets (0, 0).
void ResetOffset(RectTransformArg self);

}  // namespace Fenlow::RectTransformExtensions
