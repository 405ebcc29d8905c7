#pragma once
// Headless stand-ins of the UI and sprite drawing components: they hold the values that
// drawing would use (alpha, colour), so code and tests read back what would be shown.

#include <vector>

#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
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
  LUMEVA_COMPONENT_DECLARE(CanvasGroup);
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
  LUMEVA_COMPONENT_DECLARE(CanvasRenderer);
};

// A sprite drawn in the world by the cameras that see its layer: the sprite's rectangle at
// its pixels per unit around its pivot, tinted by the colour (white at start), through the
// material; renderers of one camera by sorting order, then creation order. Without a sprite
// nothing is drawn.
class SpriteRenderer final : public Component {
 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override;

  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }
  Sprite* sprite() const { return m_Sprite.Get(); }
  void setSprite(Sprite* sprite) { m_Sprite = sprite; }
  Material* material() const { return m_Material.Get(); }
  void setMaterial(Material* material) { m_Material = material; }
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }

  // Every sprite renderer that exists, in creation order.
  static const std::vector<SpriteRenderer*>& all();

 private:
  Color m_Color = Color::white();
  Ref<Sprite> m_Sprite;
  Ref<Material> m_Material;
  int m_SortingOrder = 0;
  LUMEVA_COMPONENT_DECLARE(SpriteRenderer);
};

// The drawing order of a particle system's particles among the world renderers, and the
// material they are drawn with (its main texture is the particles' picture).
class ParticleSystemRenderer final : public Component {
 public:
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }
  Material* material() const { return m_Material.Get(); }
  void setMaterial(Material* material) { m_Material = material; }

 private:
  int m_SortingOrder = 0;
  Ref<Material> m_Material;
  LUMEVA_COMPONENT_DECLARE(ParticleSystemRenderer);
};

// A sprite mask: it masks the world renderers whose sorting order lies between its back
// (exclusive) and front (inclusive) orders.
class SpriteMask final : public Component {
 public:
  int frontSortingOrder() const { return m_FrontSortingOrder; }
  void setFrontSortingOrder(int order) { m_FrontSortingOrder = order; }
  int backSortingOrder() const { return m_BackSortingOrder; }
  void setBackSortingOrder(int order) { m_BackSortingOrder = order; }

 private:
  int m_FrontSortingOrder = 0;
  int m_BackSortingOrder = 0;
  LUMEVA_COMPONENT_DECLARE(SpriteMask);
};

// Sorts the world renderers below its object as one unit at its sorting order.
class SortingGroup final : public Component {
 public:
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }

 private:
  int m_SortingOrder = 0;
  LUMEVA_COMPONENT_DECLARE(SortingGroup);
};

// Adds `order` to the sorting order of every particle and sprite renderer under `root`
// (inactive ones included), so effects made for a canvas draw with it.
void AddSortingOrderBelow(const SceneObject& root, int order);

}  // namespace Engine
