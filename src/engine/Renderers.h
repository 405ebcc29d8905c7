#pragma once
// Headless stand-ins of the UI and sprite drawing components: they hold the values that
// drawing would use (alpha, colour), so code and tests read back what would be shown.

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

// Alpha of a UI subtree (1 = opaque; stored as set, drawing clamps it to 0..1), multiplying
// down the tree unless a group ignores its parents; whether the subtree takes input and
// blocks raycasts.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return m_Alpha; }
  void setAlpha(float alpha) { m_Alpha = alpha; }
  bool interactable() const { return m_Interactable; }
  void setInteractable(bool v) { m_Interactable = v; }
  bool blocksRaycasts() const { return m_BlocksRaycasts; }
  void setBlocksRaycasts(bool v) { m_BlocksRaycasts = v; }
  bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
  void setIgnoreParentGroups(bool v) { m_IgnoreParentGroups = v; }

 private:
  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
  LUMEVA_COMPONENT_FIELDS(CanvasGroup, "CanvasGroup", m_Alpha, m_Interactable, m_BlocksRaycasts, m_IgnoreParentGroups);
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
