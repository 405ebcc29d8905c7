/*
 * Hides one component's canvas at start and lets the other shift its target by drag deltas; they
 * share no state.
 */
#include "lumeva/multi/core/RoomServiceDebugMenu.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva {

void RoomServiceDebugMenuCanvas::Start() {
  // Starts out true, so it is cleared even when no canvas is set.
  m_isActive = false;
  if (m_canvasObj) m_canvasObj->SetActive(false);
}

void RoomServiceMenuMover::OnDrag(Engine::PointerEventData& eventData) {
  if (!m_target) return;
  Engine::Vector3 position = m_target->position();
  // Deltas add up over events: x 100 with deltas 5 and -2 ends at 103.
  position.x += eventData.delta.x;
  position.y += eventData.delta.y;
  m_target->setPosition(position);
}

LUMEVA_COMPONENT_DEFINE(RoomServiceDebugMenuCanvas, "Lumeva.RoomServiceDebugMenuCanvas", m_canvasObj, m_isActive);
LUMEVA_COMPONENT_DEFINE(RoomServiceMenuMover, "Lumeva.RoomServiceMenuMover", m_target);

}  // namespace Lumeva
