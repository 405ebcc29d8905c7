/*
 * Answers a raycast for one canvas by walking the graphics as last drawn and appending a result
 * for each one that takes the point and belongs to this raycaster. The tests run from cheap to
 * costly: screen bounds, the graphic's state, its exact test, then the search for its raycaster.
 * Hits are appended in the list's order, with depth, sorting values and index filled in so that
 * they can be ordered afterwards.
 */
#include "engine/events/GraphicRaycaster.h"

#include "engine/Transform.h"
#include "engine/events/EventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIFrame.h"

namespace Engine {

Canvas* GraphicRaycaster::canvas() const { return Canvas::Of(this); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c != nullptr ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  if (c == nullptr || c->renderMode() != RenderMode::ScreenSpaceOverlay) return kNoPriority;
  return c->sortingOrder();
}

// A nested overlay canvas reports its root's order here, while sortOrderPriority reports its own.
int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (c == nullptr || c->renderMode() != RenderMode::ScreenSpaceOverlay) return kNoPriority;
  return c->rootCanvas() != nullptr ? c->rootCanvas()->sortingOrder() : c->sortingOrder();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
  Canvas* mine = canvas();
  if (mine == nullptr) return;
  Camera* camera = mine->eventCamera();
  const Vector2 point = eventData.position;
  // The graphics as last drawn; a graphic not drawn yet takes no hits. Siblings share their
  // raycaster: the last parent's answer is kept.
  const Transform* lastParent = nullptr;
  bool lastParentServed = false;
  const std::span<const DrawnGraphic> drawnList = UIFrame::drawnGraphics();
  // Overlay raycasts first leave out the graphics whose screen bounds miss the point.
  const std::span<const Rect> bounds = camera == nullptr ? UIFrame::drawnHitBounds() : std::span<const Rect>{};
  for (std::size_t i = 0; i < drawnList.size(); ++i) {
    if (!bounds.empty()) {
      // Bounds and drawn graphics are read with the same index, so the two lists must stay in
      // step.
      const Rect& b = bounds[i];
      if (point.x < b.x || point.y < b.y || point.x > b.x + b.width || point.y > b.y + b.height) continue;
    }
    const DrawnGraphic& drawn = drawnList[i];
    Graphic* g = drawn.graphic.Get();
    if (g == nullptr || !g->raycastTarget() || g->depth() < 0 || !g->isActiveAndEnabled()) continue;
    if (!g->Raycast(point, camera)) continue;
    bool served = false;
    // A raycaster on the graphic's own object decides alone, even when it is another one.
    // Otherwise the nearest one from the parent upwards serves it; with neither, the graphic is
    // skipped.
    if (const GraphicRaycaster* own = g->sceneObject()->GetComponent<GraphicRaycaster>()) {
      served = own == this;
    } else if (const Transform* parent = g->transform()->parent()) {
      if (parent != lastParent) {
        lastParent = parent;
        lastParentServed = parent->sceneObject()->GetComponentInParent<GraphicRaycaster>() == this;
      }
      served = lastParentServed;
    }
    if (!served) continue;
    RaycastResult r;
    r.gameObject = g->sceneObject();
    r.module = this;
    r.depth = g->depth();
    if (Canvas* sorting = drawn.canvas.Get()) {
      r.sortingLayer = sorting->sortingLayerID();
      r.sortingOrder = sorting->sortingOrder();
    }
    r.screenPosition = point;
    Vector3 world;
    if (mine->ScreenToWorldPoint(point, world)) r.worldPosition = world;
    // Counts the hits already in the shared list, including those of raycasters asked earlier:
    // after two of them this is 2.
    r.index = static_cast<float>(out.size());
    out.push_back(r);
  }
}

LUMEVA_COMPONENT_DEFINE(GraphicRaycaster, "GraphicRaycaster");

}  // namespace Engine
