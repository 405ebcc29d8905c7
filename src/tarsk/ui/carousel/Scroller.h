#pragma once
// A carousel scroller: a continuous scroll position in items (0 = first item centred),
// dragging (a cell interval of pixels per item), snapping to the nearest item when a drag
// ends, animated scrolls to an item, and the selected item (the nearest one). Positions
// stay within the items; an empty scroller stays at 0.

#include "engine/Behaviour.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"

namespace Lumeva {

class Scroller final : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  float Position() const { return m_Position; }
  int TotalCount() const { return m_TotalCount; }
  int SelectedIndex() const { return m_Selected; }
  bool IsScrolling() const { return m_Duration > 0; }
  void SetTotalCount(int count);
  // Places the position at once (clamped) and stops a scroll.
  void JumpTo(int index);
  // Ease-out-cubic scroll to the item (clamped) over `duration` seconds; onComplete once at
  // the end, also when a drag or another scroll takes over.
  void ScrollTo(int index, float duration, System::Action<> onComplete = nullptr);
  void setOnValueChanged(System::Action<float> handler) { m_OnValueChanged = std::move(handler); }
  void setOnSelectionChanged(System::Action<int> handler) { m_OnSelectionChanged = std::move(handler); }
  void setCellInterval(float pixels) { m_CellInterval = pixels; }
  float CellInterval() const { return m_CellInterval; }
  // Items stacked top to bottom: vertical drags move the position.
  void setVertical(bool vertical) { m_Vertical = vertical; }
  // A scroller that does not drag still scrolls when asked.
  void setDraggable(bool draggable) { m_Draggable = draggable; }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Update() override;

 private:
  void SetPosition(float position);
  void Finish();
  float Clamp(float position) const;

  int m_TotalCount = 0;
  float m_CellInterval = 600.0f;
  float m_SnapDuration = 0.25f;
  float m_Position = 0.0f;
  int m_Selected = -1;
  bool m_Dragging = false;
  bool m_Vertical = false;
  bool m_Draggable = true;
  float m_From = 0, m_To = 0, m_Elapsed = 0, m_Duration = 0;
  System::Action<> m_OnScrollEnd;
  System::Action<float> m_OnValueChanged;
  System::Action<int> m_OnSelectionChanged;

 public:
  LUMEVA_COMPONENT_DECLARE(Scroller);
};

// Passes the begin-drag, drag and end-drag events it receives to a scroller above it.
class ScrollerDragArea final : public Engine::Behaviour,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
 public:
  Scroller* scroller() const { return m_Scroller.Get(); }
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override { SetupScroller(); }
  void Start() override { SetupScroller(); }

 private:
  // The nearest scroller on this object or above; with m_IsFindNotSelf the second nearest.
  void SetupScroller();

  Engine::Ref<Scroller> m_Scroller;
  bool m_IsFindNotSelf = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ScrollerDragArea);
};

}  // namespace Lumeva
