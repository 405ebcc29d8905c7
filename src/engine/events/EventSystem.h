#pragma once
// The event system: once per frame (its Update) it turns the frame's touches into pointer
// events on the objects the raycasters find, and keeps the selected object.
//
// For one touch:
//   press    enter (the objects newly under the finger), down (first handler up the tree),
//            potential-drag on the drag handler
//   move     exit and enter as the object under the finger changes; a drag begins once the
//            finger has moved past the drag threshold from the press position (then the
//            pressed object gets its up, and no click follows), and drag events follow
//   release  up, click (over the pressed object and still eligible), drop (after a drag),
//            end-drag, then exit
// A cancelled touch is released over nothing: up, end-drag and exit, without click or drop.
// The mouse wheel scrolls the object under the mouse. Only the current event system (the
// first enabled one) works.

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/events/EventData.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

struct Touch;

class EventSystem : public Behaviour {
 public:
  // Presses of one object closer together than this (unscaled seconds) count up clickCount.
  static constexpr float kDoubleClickInterval = 0.3f;
  // The pointer id of the mouse wheel's scroll events.
  static constexpr int kScrollPointerId = -1;
  // Pointers whose data is kept after they lift (later ones are dropped when they lift).
  static constexpr std::size_t kKeptPointers = 16;

  EventSystem() = default;
  // A copy takes the settings, not the pointers or the selection.
  EventSystem(const EventSystem& other) : Behaviour(other), m_DragThreshold(other.m_DragThreshold) {}

  static EventSystem* current();

  // The drag threshold at 96 dots per inch; it grows with the screen's dpi.
  int pixelDragThreshold() const { return m_DragThreshold; }
  void setPixelDragThreshold(int pixels) { m_DragThreshold = pixels < 0 ? 0 : pixels; }
  float DragThresholdPixels() const;

  SceneObject* currentSelectedGameObject() const { return m_Selected.Get(); }
  // Deselects the old object and selects the new one (deselect and select handlers).
  // A call from inside those handlers is refused with an error in the log.
  void SetSelectedGameObject(SceneObject* selected, BaseEventData* pointer = nullptr);
  bool alreadySelecting() const { return m_Selecting; }

  // Every raycaster's hits at the pointer's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // Whether the pointer (a finger id, or the scroll pointer) is over an object.
  bool IsPointerOverGameObject(int pointerId) const;
  // The data kept for a pointer id; null before its first event (and after the lift of a
  // pointer beyond the kept ones).
  PointerEventData* GetPointerEventData(int pointerId) const;

  // Runs one frame's event processing now (Update calls it).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  PointerEventData& DataFor(int pointerId);
  void ProcessTouch(const Touch& touch);
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void ProcessScroll();
  void HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void Release(PointerEventData& data, const Ref<SceneObject>& over);
  void DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data);
  void FirstHit(PointerEventData& data);

  int m_DragThreshold = 10;
  Ref<SceneObject> m_Selected;
  bool m_Selecting = false;
  std::vector<std::unique_ptr<PointerEventData>> m_Pointers;
  std::vector<RaycastResult> m_Hits;  // scratch
  std::vector<Ref<BaseRaycaster>> m_Raycasters;  // scratch

  LUMEVA_COMPONENT_DECLARE(EventSystem);
};

}  // namespace Engine
