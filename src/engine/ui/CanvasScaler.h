#pragma once
// Sets the scale factor of a root canvas from the screen size: a constant pixel size, or
// scaled with the screen from a reference resolution (matching width or height by a blend
// in log space, expanding so the whole reference fits, or shrinking so it fills), or a
// constant physical size from the screen's DPI.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class Canvas;

class CanvasScaler final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode() const { return m_UiScaleMode; }
  void setUiScaleMode(ScaleMode m) { m_UiScaleMode = m; }
  float scaleFactor() const { return m_ScaleFactor; }
  void setScaleFactor(float f) { m_ScaleFactor = f > 0.01f ? f : 0.01f; }
  Vector2 referenceResolution() const { return m_ReferenceResolution; }
  void setReferenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
  void setScreenMatchMode(ScreenMatchMode m) { m_ScreenMatchMode = m; }
  // 0 matches the width, 1 the height (clamped to 0..1).
  float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
  void setMatchWidthOrHeight(float v) { m_MatchWidthOrHeight = v < 0 ? 0 : (v > 1 ? 1 : v); }
  float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
  void setReferencePixelsPerUnit(float v) { m_ReferencePixelsPerUnit = v; }
  Unit physicalUnit() const { return m_PhysicalUnit; }
  void setPhysicalUnit(Unit u) { m_PhysicalUnit = u; }
  float fallbackScreenDPI() const { return m_FallbackScreenDPI; }
  void setFallbackScreenDPI(float v) { m_FallbackScreenDPI = v; }
  float defaultSpriteDPI() const { return m_DefaultSpriteDPI; }
  void setDefaultSpriteDPI(float v) { m_DefaultSpriteDPI = v; }

  // The factor for a screen of this size (and DPI, 0 when unknown).
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
  // Applies the factor to the canvas on this object (the frame step calls it).
  void Handle();

 private:
  ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
  float m_ScaleFactor = 1.0f;
  Vector2 m_ReferenceResolution{800, 600};
  ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_MatchWidthOrHeight = 0.0f;
  float m_ReferencePixelsPerUnit = 100.0f;
  Unit m_PhysicalUnit = Unit::Points;
  float m_FallbackScreenDPI = 96.0f;
  float m_DefaultSpriteDPI = 96.0f;
  LUMEVA_COMPONENT_DECLARE(CanvasScaler);
};

}  // namespace Engine
