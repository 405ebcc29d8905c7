#pragma once
// Headless stand-ins of the UI and sprite drawing components: they hold the values that
// drawing would use (alpha, colour), so code and tests read back what would be shown.

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

// Alpha of a UI subtree (1 = opaque). Values are stored as set, without clamping.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return m_Alpha; }
  void setAlpha(float alpha) { m_Alpha = alpha; }

 private:
  float m_Alpha = 1.0f;
  LUMEVA_COMPONENT_FIELDS(CanvasGroup, "CanvasGroup", m_Alpha);
};

// Colour (white at start) and alpha of one UI element's drawing.
class CanvasRenderer final : public Component {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  float GetAlpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { m_Color.a = alpha; }

 private:
  Color m_Color = Color::white();
  LUMEVA_COMPONENT_FIELDS(CanvasRenderer, "CanvasRenderer", m_Color);
};

// Tint colour of a sprite (white at start).
class SpriteRenderer final : public Component {
 public:
  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }

 private:
  Color m_Color = Color::white();
  LUMEVA_COMPONENT_FIELDS(SpriteRenderer, "SpriteRenderer", m_Color);
};

}  // namespace Engine
