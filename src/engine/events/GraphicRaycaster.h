#pragma once
// The raycaster of a canvas: hits the graphics drawn under it (including nested canvases
// without a raycaster of their own) that are raycast targets and take the point (their rect,
// masks, rect masks and canvas groups that block raycasts), topmost drawn first.

#include "engine/events/BaseRaycaster.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  Camera* eventCamera() const override;
  // Overlay canvases are ordered by their sort order, before every camera's canvases.
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;
  Canvas* canvas() const;

  LUMEVA_COMPONENT_DECLARE(GraphicRaycaster);
};

}  // namespace Engine
