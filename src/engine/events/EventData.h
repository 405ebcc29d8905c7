#pragma once
// Data handed to event handlers: the base (used flag, event system) and the pointer's data,
// which the event system keeps per pointer id for as long as it lives, so one object follows
// one finger from press to release and from one press to the next.

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/events/BaseRaycaster.h"

namespace Engine {

class Camera;
class EventSystem;

// One object hit by a raycast.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0.0f;
  float index = 0.0f;
  // Draw order (higher is drawn later, so on top); graphics use the frame's drawing order.
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;

  bool isValid() const { return module && gameObject; }
  void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  virtual ~BaseEventData() = default;

  bool used() const { return m_Used; }
  void Use() { m_Used = true; }
  void Reset() { m_Used = false; }
  EventSystem* eventSystem() const;
  SceneObject* selectedObject() const;
  void setSelectedObject(SceneObject* object);

 private:
  ObjectId m_EventSystem;
  bool m_Used = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  // The object the pointer is over (entered), the object that took the press (down or
  // click handler), the object under the pointer at the press, the object being dragged,
  // and the object that had the previous press.
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerDrag;
  Ref<SceneObject> lastPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Every object that got an enter event and no exit yet, child first.
  std::vector<Ref<SceneObject>> hovered;

  bool eligibleForClick = false;
  int pointerId = 0;
  // Screen pixels, lower-left origin.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // Unscaled time of the last press, and the number of presses on one object within the
  // double-click interval.
  float clickTime = 0.0f;
  int clickCount = 0;
  Vector2 scrollDelta;
  // A drag starts only past the event system's drag threshold; a potential-drag handler
  // may switch this off for the current press.
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }
  bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f; }
  // The camera of the raycaster that hit the entered or pressed object (null: overlay).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
};

}  // namespace Engine
