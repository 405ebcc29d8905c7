/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, scroll bars and its own
 * velocity. The pointer handlers and the bars set the content's anchored position at once;
 * LateUpdate then applies spring, glide and clamping, measures the drag's velocity, and reports
 * changes to the bars and listeners. The edge and position calculations read the cached view and
 * content bounds, so UpdateBounds has to run after anything moves and before they are used.
 */
#include "engine/controls/ScrollRect.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/controls/RectGeometry.h"
#include "engine/controls/Scrollbar.h"
#include "engine/events/EventData.h"

namespace Engine {

namespace {
// Gaps smaller than this count as aligned, so rounding errors do not start a spring.
constexpr float kEdgeTolerance = 0.001f;

// How far content pulled `overStretching` past an edge of a view of `viewSize` is drawn:
// it follows less and less the farther it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative sizes.
  if (!(viewSize > 0.0f)) return 0.0f;
  // A pull of 90 in a view of 200 gives (1 - 1 / 1.2475) * 200, about 39.7. The result approaches
  // the view size but does not reach it, and takes the sign of the pull.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

// Copies the settings only. Velocity, drag state, cached bounds and the listeners of
// onValueChanged start fresh in the copy. A new setting has to be added to this list by hand, or
// copies get its default.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      m_Content(other.m_Content),
      m_Viewport(other.m_Viewport),
      m_Horizontal(other.m_Horizontal),
      m_Vertical(other.m_Vertical),
      m_MovementType(other.m_MovementType),
      m_Elasticity(other.m_Elasticity),
      m_Inertia(other.m_Inertia),
      m_DecelerationRate(other.m_DecelerationRate),
      m_ScrollSensitivity(other.m_ScrollSensitivity),
      m_HorizontalScrollbar(other.m_HorizontalScrollbar),
      m_VerticalScrollbar(other.m_VerticalScrollbar) {}

RectTransform* ScrollRect::content() const { return m_Content.Get(); }
void ScrollRect::setContent(RectTransform* content) { m_Content = content; }
RectTransform* ScrollRect::viewport() const { return m_Viewport.Get(); }
void ScrollRect::setViewport(RectTransform* viewport) { m_Viewport = viewport; }

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = m_Viewport.Get()) return v;
  // Null when this object's transform is not a RectTransform, so callers have to check.
  return dynamic_cast<RectTransform*>(transform());
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return m_VerticalScrollbar.Get(); }

void ScrollRect::setHorizontalScrollbar(Scrollbar* scrollbar) {
  // Must run while the field still refers to the old bar, or that bar would go on driving the
  // content. It detaches both bars, which is why both are attached again below; while inactive,
  // that is left to OnEnable.
  SubscribeScrollbars(false);
  m_HorizontalScrollbar = scrollbar;
  if (isActiveAndEnabled()) SubscribeScrollbars(true);
}

void ScrollRect::setVerticalScrollbar(Scrollbar* scrollbar) {
  SubscribeScrollbars(false);
  m_VerticalScrollbar = scrollbar;
  if (isActiveAndEnabled()) SubscribeScrollbars(true);
}

void ScrollRect::SubscribeScrollbars(bool subscribe) {
  const auto h = System::Action<float>::Bind(this, &ScrollRect::OnHorizontalScrollbar);
  const auto v = System::Action<float>::Bind(this, &ScrollRect::OnVerticalScrollbar);
  if (Scrollbar* bar = m_HorizontalScrollbar.Get()) {
    // Removing before adding keeps a repeated call from subscribing the same handler twice.
    bar->onValueChanged -= h;
    if (subscribe) bar->onValueChanged += h;
  }
  if (Scrollbar* bar = m_VerticalScrollbar.Get()) {
    bar->onValueChanged -= v;
    if (subscribe) bar->onValueChanged += v;
  }
}

void ScrollRect::OnEnable() { SubscribeScrollbars(true); }

void ScrollRect::OnDisable() {
  SubscribeScrollbars(false);
  m_Dragging = false;
  m_Scrolling = false;
  // Makes the first LateUpdate after enabling again refresh the bars and raise onValueChanged even
  // if nothing has moved.
  m_HasPrev = false;
  m_Velocity = Vector2::zero();
}

// Takes the box around the content's four corners in the view's space, so a scaled or rotated
// content is measured as the view sees it. Without content or view the box is empty.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = m_Content.Get();
  RectTransform* view = viewRect();
  if (content == nullptr || view == nullptr) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // Starts inside out, so the first corner sets both ends.
  Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Vector3& c : corners) {
    const Vector3 p = view->InverseTransformPoint(c);
    b.min = {std::fmin(b.min.x, p.x), std::fmin(b.min.y, p.y)};
    b.max = {std::fmax(b.max.x, p.x), std::fmax(b.max.y, p.y)};
  }
  return b;
}

// Const because it only refreshes the mutable cache; the position getters rely on that. Without a
// view the previous bounds stay as they are.
void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  if (view == nullptr) return;
  const Rect r = view->rect();
  m_ViewBounds = {r.min(), r.max()};
  m_ContentBounds = ContentBounds();
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  // Content smaller than the view counts as the view's size, grown around its pivot.
  Vector2 size = m_ContentBounds.size();
  Vector2 center = m_ContentBounds.center();
  const Vector2 pivot = content->pivot();
  const Vector2 excess = m_ViewBounds.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (Axis(excess, a) > 0) {
      // In a view from 0 to 200, content from 100 to 200 with pivot 1 has an excess of 100: its
      // centre moves from 150 to 100 and its size becomes 200. The pivot's edge stays in place and
      // the content counts as aligned.
      Axis(center, a) -= Axis(excess, a) * (Axis(pivot, a) - 0.5f);
      Axis(size, a) = Axis(m_ViewBounds.size(), a);
    }
  }
  m_ContentBounds = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (m_MovementType == MovementType::Unrestricted) return offset;
  Vector2 min = m_ContentBounds.min;
  Vector2 max = m_ContentBounds.max;
  // A disabled axis gets no offset, so it is not pulled back to an edge.
  if (m_Horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    const float toMin = m_ViewBounds.min.x - min.x;
    const float toMax = m_ViewBounds.max.x - max.x;
    if (toMin < -kEdgeTolerance) offset.x = toMin;
    else if (toMax > kEdgeTolerance) offset.x = toMax;
  }
  if (m_Vertical) {
    min.y += delta.y;
    max.y += delta.y;
    // Only a gap inside the view needs correcting. With the view's top at 200 and the content's at
    // 190, toMax is 10 and the content has to move up by 10. A negative toMax just means that more
    // content lies above.
    const float toMin = m_ViewBounds.min.y - min.y;
    const float toMax = m_ViewBounds.max.y - max.y;
    if (toMax > kEdgeTolerance) offset.y = toMax;
    else if (toMin < -kEdgeTolerance) offset.y = toMin;
  }
  return offset;
}

bool ScrollRect::LeftButton(const PointerEventData& e) const {
  return e.button == PointerEventData::InputButton::Left && isActiveAndEnabled();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  // A press stops the glide at once, before it is known whether a drag will follow.
  if (LeftButton(e)) m_Velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!LeftButton(e) || m_Content.Get() == nullptr) return;
  UpdateBounds();
  m_PointerStartLocalCursor = Vector2::zero();
  // Measured in the view's space, which stays put while the content moves under the pointer. The
  // zero set above remains if the point cannot be converted.
  ScreenToLocal(viewRect(), e.position, m_PointerStartLocalCursor);
  m_ContentStartPosition = m_Content->anchoredPosition();
  m_Dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // Does not ask whether the component is active, so a drag can be ended in any state. The
  // velocity is kept for the glide.
  if (e.button == PointerEventData::InputButton::Left) m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!m_Dragging || !LeftButton(e) || m_Content.Get() == nullptr) return;
  Vector2 cursor;
  if (!ScreenToLocal(viewRect(), e.position, cursor)) return;
  UpdateBounds();
  // Computed from the start of the drag and not added up per event, so errors do not accumulate
  // and a pointer that returns brings the content back with it.
  Vector2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
  const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
  // This puts the content exactly on the edge. Elastic then lets part of the pull through: a
  // position of -90 gets offset 90, becomes 0, and ends at about -39.7 in a view of 200.
  position += offset;
  if (m_MovementType == MovementType::Elastic) {
    for (int a = 0; a < 2; ++a)
      if (Axis(offset, a) != 0) Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(m_ViewBounds.size(), a));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || m_Content.Get() == nullptr) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // The wheel's "up" shows what lies above: the content moves down.
  delta.y = -delta.y;
  if (m_Vertical && !m_Horizontal) {
    // With a single axis enabled the larger component wins, so a sideways wheel also scrolls a
    // vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (m_Horizontal && !m_Vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (m_Dragging) return;
  Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
  // Only Clamped is corrected here; Elastic may pass the edge and is brought back by LateUpdate.
  if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
  // Lasts until the end of the next LateUpdate, where it makes the spring three times slower.
  m_Scrolling = true;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  const Vector2 current = content->anchoredPosition();
  // Disabled axes keep their current value, whatever the caller computed for them.
  if (!m_Horizontal) position.x = current.x;
  if (!m_Vertical) position.y = current.y;
  if (position == current) return;
  content->setAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  // The spring and glide wait while a finger holds the content, and a frame of zero length is
  // skipped.
  if (!m_Dragging && dt > 0 && (offset != Vector2::zero() || m_Velocity != Vector2::zero())) {
    Vector2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (m_MovementType == MovementType::Elastic && Axis(offset, a) != 0) {
        float speed = Axis(m_Velocity, a);
        const float smoothTime = m_Scrolling ? m_Elasticity * 3.0f : m_Elasticity;
        const float from = Axis(content->anchoredPosition(), a);
        // `speed` goes in as the current velocity and comes out updated, so the speed of a drag
        // carries over into the spring.
        Axis(position, a) = SmoothDamp(from, from + Axis(offset, a), speed, smoothTime, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Axis(m_Velocity, a) = speed;
      } else if (m_Inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed
        // of 1000 is 135 after one second.
        Axis(m_Velocity, a) *= std::pow(m_DecelerationRate, dt);
        if (std::fabs(Axis(m_Velocity, a)) < 1) Axis(m_Velocity, a) = 0;
        Axis(position, a) += Axis(m_Velocity, a) * dt;
      } else {
        Axis(m_Velocity, a) = 0;
      }
    }
    if (m_MovementType == MovementType::Clamped) {
      // The glide may have crossed an edge in this step, so the new position is checked before it
      // is applied.
      offset = CalculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (m_Dragging && m_Inertia && dt > 0) {
    const Vector2 newVelocity = (content->anchoredPosition() - m_PrevPosition) / dt;
    // Blends in a share of the latest speed, a sixth at 60 frames per second. This evens out jerky
    // moves, and holding still before letting go lets the velocity fade.
    m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, Mathf::Clamp01(dt * 10.0f));
  }
  if (!m_HasPrev || m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
      content->anchoredPosition() != m_PrevPosition) {
    UpdateScrollbars(offset);
    onValueChanged.Call(normalizedPosition());
    // Comes after the velocity and the comparison above, which both need the position from before.
    UpdatePrevData();
  }
  m_Scrolling = false;
}

void ScrollRect::UpdatePrevData() {
  RectTransform* content = m_Content.Get();
  m_PrevPosition = content != nullptr ? content->anchoredPosition() : Vector2::zero();
  m_PrevViewBounds = m_ViewBounds;
  m_PrevContentBounds = m_ContentBounds;
  m_HasPrev = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  const auto place = [&](Scrollbar* bar, int a) {
    if (bar == nullptr) return;
    const float contentSize = Axis(m_ContentBounds.size(), a);
    // The handle shows the visible share: 200 of 800 gives 0.25. Pulled 40 past an edge it shrinks
    // to 160 / 800 = 0.2.
    bar->setSize(contentSize > 0 ? Mathf::Clamp01((Axis(m_ViewBounds.size(), a) - std::fabs(Axis(offset, a))) / contentSize)
                                 : 1.0f);
    // Set without notifying, or the bar would call back into SetNormalizedPosition, which can move
    // the content and stop its glide.
    bar->SetValueWithoutNotify(a == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition());
  };
  place(m_HorizontalScrollbar.Get(), 0);
  place(m_VerticalScrollbar.Get(), 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float content = m_ContentBounds.size().x;
  const float view = m_ViewBounds.size().x;
  // Nothing to scroll, so the answer is one end or the other; this also avoids dividing by zero.
  if (content <= view || Mathf::Approximately(content, view)) return m_ViewBounds.min.x > m_ContentBounds.min.x ? 1.0f : 0.0f;
  return (m_ViewBounds.min.x - m_ContentBounds.min.x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float content = m_ContentBounds.size().y;
  const float view = m_ViewBounds.size().y;
  if (content <= view || Mathf::Approximately(content, view)) return m_ViewBounds.min.y > m_ContentBounds.min.y ? 1.0f : 0.0f;
  // View 0 to 200 with content from -300 to 500 gives 300 / 600 = 0.5. The result is not clamped:
  // content pulled down to -660 gives 1.1.
  return (m_ViewBounds.min.y - m_ContentBounds.min.y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = m_Content.Get();
  if (content == nullptr || std::isnan(value)) return;
  UpdateBounds();
  const float hidden = Axis(m_ContentBounds.size(), axis) - Axis(m_ViewBounds.size(), axis);
  // For value 0.5 with 600 hidden, the content's lower edge belongs at -300. If it is at -600 with
  // anchored position 0, the target becomes 300.
  const float contentMin = Axis(m_ViewBounds.min, axis) - value * hidden;
  Vector2 anchored = content->anchoredPosition();
  const float target = Axis(anchored, axis) + contentMin - Axis(m_ContentBounds.min, axis);
  // Tiny differences are ignored, so that rounding in a value sent back does not stop a glide.
  if (std::fabs(Axis(anchored, axis) - target) > 0.01f) {
    Axis(anchored, axis) = target;
    content->setAnchoredPosition(anchored);
    Axis(m_Velocity, axis) = 0;
    UpdateBounds();
  }
}

// Lists the same fields as the copy constructor; runtime state such as the velocity is in neither.
LUMEVA_COMPONENT_DEFINE(ScrollRect, "ScrollRect", m_Content, m_Viewport, m_Horizontal, m_Vertical, m_MovementType,
                        m_Elasticity, m_Inertia, m_DecelerationRate, m_ScrollSensitivity, m_HorizontalScrollbar,
                        m_VerticalScrollbar);

}  // namespace Engine
