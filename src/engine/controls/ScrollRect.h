#pragma once
// A scroll rectangle: moves a content rectangle under a viewport (its own rectangle when it
// has none) by dragging, the mouse wheel and inertia.
//
// Movement: Unrestricted (anywhere), Elastic (past an edge while dragging with growing
// resistance, then springing back in about `elasticity` seconds) or Clamped (never past an
// edge). After a drag the content glides on with the drag's velocity, which decays by
// decelerationRate per second. Normalised positions are 0 at the left and bottom ends and 1
// at the right and top ends. onValueChanged is raised with the normalised position whenever
// the content or the view moves or resizes; scroll bars follow and drive it.
// Movement runs in LateUpdate on unscaled time.

#include "engine/Behaviour.h"
#include "engine/controls/Scrollbar.h"
#include "engine/Math.h"
#include "engine/events/EventHandlers.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  System::Event<Vector2> onValueChanged;

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  RectTransform* content() const;
  void setContent(RectTransform* content);
  RectTransform* viewport() const;
  void setViewport(RectTransform* viewport);
  // The viewport, or this object's own rectangle.
  RectTransform* viewRect() const;
  bool horizontal() const { return m_Horizontal; }
  void setHorizontal(bool v) { m_Horizontal = v; }
  bool vertical() const { return m_Vertical; }
  void setVertical(bool v) { m_Vertical = v; }
  MovementType movementType() const { return m_MovementType; }
  void setMovementType(MovementType t) { m_MovementType = t; }
  float elasticity() const { return m_Elasticity; }
  void setElasticity(float v) { m_Elasticity = v; }
  bool inertia() const { return m_Inertia; }
  void setInertia(bool v) { m_Inertia = v; }
  float decelerationRate() const { return m_DecelerationRate; }
  void setDecelerationRate(float v) { m_DecelerationRate = v; }
  float scrollSensitivity() const { return m_ScrollSensitivity; }
  void setScrollSensitivity(float v) { m_ScrollSensitivity = v; }
  Scrollbar* horizontalScrollbar() const;
  void setHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* verticalScrollbar() const;
  void setVerticalScrollbar(Scrollbar* scrollbar);

  // Content units per second.
  Vector2 velocity() const { return m_Velocity; }
  void setVelocity(Vector2 v) { m_Velocity = v; }
  bool dragging() const { return m_Dragging; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
  }
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // Stops the glide (velocity zero).
  void StopMovement() { m_Velocity = Vector2::zero(); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  virtual void SetContentAnchoredPosition(Vector2 position);
  virtual void SetNormalizedPosition(float value, int axis);

  Ref<RectTransform> m_Content;
  Ref<RectTransform> m_Viewport;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1.0f;
  Ref<Scrollbar> m_HorizontalScrollbar;
  Ref<Scrollbar> m_VerticalScrollbar;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
  };
  void UpdateBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to sit inside the view after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdateScrollbars(Vector2 offset);
  void UpdatePrevData();
  void SubscribeScrollbars(bool subscribe);
  void OnHorizontalScrollbar(float value) { SetNormalizedPosition(value, 0); }
  void OnVerticalScrollbar(float value) { SetNormalizedPosition(value, 1); }
  bool LeftButton(const PointerEventData& eventData) const;

  Vector2 m_Velocity;
  bool m_Dragging = false;
  bool m_Scrolling = false;
  Vector2 m_PointerStartLocalCursor;
  Vector2 m_ContentStartPosition;
  mutable Bounds m_ViewBounds;
  mutable Bounds m_ContentBounds;
  Bounds m_PrevViewBounds;
  Bounds m_PrevContentBounds;
  Vector2 m_PrevPosition;
  bool m_HasPrev = false;
  LUMEVA_COMPONENT_DECLARE(ScrollRect);
};

}  // namespace Engine
