#pragma once
// The room service's developer menu, which no player reaches: a canvas that starts hidden
// (RoomServiceDebugMenuCanvas) and a handle that moves a panel of it with the finger
// (RoomServiceMenuMover). No screen of the shipped client opens it.

#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva {

class RoomServiceDebugMenuCanvas : public Fenlow::FenlowBehaviour {
 public:
  bool IsActive() const { return m_isActive; }
  Engine::SceneObject* Canvas() const { return m_canvasObj.Get(); }
  // The part a template would set: the canvas it shows and hides.
  void SetCanvas(Engine::SceneObject* canvas) { m_canvasObj = canvas; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::SceneObject> m_canvasObj;
  bool m_isActive = true;

 public:
  LUMEVA_COMPONENT_DECLARE(RoomServiceDebugMenuCanvas);
};

class RoomServiceMenuMover : public Fenlow::FenlowBehaviour, public Engine::IDragHandler {
 public:
  // Moves the target by the drag's movement in x and y; its z stays.
  void OnDrag(Engine::PointerEventData& eventData) override;
  void SetTarget(Engine::RectTransform* target) { m_target = target; }

 private:
  Engine::Ref<Engine::RectTransform> m_target;

 public:
  LUMEVA_COMPONENT_DECLARE(RoomServiceMenuMover);
};

}  // namespace Lumeva
