/*
 * Keeps a registry of the living sprite renderers and shifts sorting orders over a subtree.
 * Constructors append to the registry and the destructor removes, so all() follows creation order.
 * The remaining components only have their fields listed here.
 */
#include "engine/Renderers.h"

#include <algorithm>

namespace Engine {

namespace {

// Never destroyed: renderers destroyed at exit still find it.
std::vector<SpriteRenderer*>& Registry() {
  static auto* list = new std::vector<SpriteRenderer*>();
  return *list;
}

}  // namespace

SpriteRenderer::SpriteRenderer() { Registry().push_back(this); }

// Written by hand because a defaulted copy would not enter the new object in the registry.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other), m_Color(other.m_Color), m_Sprite(other.m_Sprite), m_Material(other.m_Material),
      m_SortingOrder(other.m_SortingOrder) {
  Registry().push_back(this);
}

// Erasing closes the gap and keeps the order of the others.
SpriteRenderer::~SpriteRenderer() { std::erase(Registry(), this); }

const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return Registry(); }

LUMEVA_COMPONENT_DEFINE(CanvasGroup, "CanvasGroup", m_Alpha, m_Interactable, m_BlocksRaycasts, m_IgnoreParentGroups);
LUMEVA_COMPONENT_DEFINE(CanvasRenderer, "CanvasRenderer", m_Color);
LUMEVA_COMPONENT_DEFINE(SpriteRenderer, "SpriteRenderer", m_Color, m_Sprite, m_Material, m_SortingOrder);
LUMEVA_COMPONENT_DEFINE(ParticleSystemRenderer, "ParticleSystemRenderer", m_SortingOrder, m_Material);
LUMEVA_COMPONENT_DEFINE(SpriteMask, "SpriteMask", m_FrontSortingOrder, m_BackSortingOrder);
LUMEVA_COMPONENT_DEFINE(SortingGroup, "SortingGroup", m_SortingOrder);

// The shift is relative, so orders within the effect are kept: with order 10, renderers at 1 and 3
// move to 11 and 13. A second call adds the shift again.
void AddSortingOrderBelow(const SceneObject& root, int order) {
  for (auto* renderer : root.GetComponentsInChildren<ParticleSystemRenderer>(true))
    renderer->setSortingOrder(renderer->sortingOrder() + order);
  for (auto* renderer : root.GetComponentsInChildren<SpriteRenderer>(true))
    renderer->setSortingOrder(renderer->sortingOrder() + order);
}

}  // namespace Engine
