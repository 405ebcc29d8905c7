/*
 * Matches each frame's touches by finger id with the ones already followed and turns the
 * differences into pointer updates and events. Followed fingers are handled first, as a drag or a
 * release, and new ones after them as taps. Pointers come from a pool and go back to it on
 * release, so a pointer handed to an event is reused for a later finger. Each pointer keeps a
 * short ring of timed positions, and the flick test measures from the oldest one left. UpdateFree
 * ages that ring, so it has to run regularly beside Update.
 */
#include "lumeva/live/LiveInputGestureEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Lumeva::Scenes::Live {

using Engine::Vector2;
using Engine::Vector3;

namespace {
// Positive when `p` lies on the inner side of the edge from `a` to `b`, given the corner order
// used in Contains.
float Cross(Vector3 a, Vector3 b, Vector2 p) { return (a.x - b.x) * (a.y - p.y) - (a.y - b.y) * (a.x - p.x); }
}  // namespace

bool RectPosition::Contains(Vector2 p) const {
  // The corners are walked leftTop, leftBottom, rightBottom, rightTop. A projection that mirrors
  // the area flips all four signs, and then no point is inside.
  return Cross(leftTop, leftBottom, p) > 0.0f && Cross(leftBottom, rightBottom, p) > 0.0f &&
         Cross(rightBottom, rightTop, p) > 0.0f && Cross(rightTop, leftTop, p) > 0.0f;
}

RectPosition CalcCollision(Vector2 start, Vector2 end, Engine::Rect collision,
                           const std::function<Vector2(Vector3)>& toScreen) {
  // The quarter turn makes a lane running towards negative y the unrotated case: atan2 gives -90
  // degrees, the sum is 0. A lane running towards positive x gets 90 degrees, which lays the
  // rectangle's y side along x.
  const float angle = std::atan2(end.y - start.y, end.x - start.x) + 1.5707963f;
  const float c = std::cos(angle), s = std::sin(angle);
  auto corner = [&](float x, float y) {
    const Vector3 world(end.x + x * c - y * s, end.y + x * s + y * c, 0.0f);
    const Vector2 screen = toScreen ? toScreen(world) : Vector2(world.x, world.y);
    return Vector3(screen.x, screen.y, 0.0f);
  };
  RectPosition r;
  r.leftTop = corner(collision.xMin(), collision.yMax());
  r.rightTop = corner(collision.xMax(), collision.yMax());
  r.leftBottom = corner(collision.xMin(), collision.yMin());
  r.rightBottom = corner(collision.xMax(), collision.yMin());
  return r;
}

GesturePointer::GesturePointer() {
  m_LaneIdList.reserve(LiveConst::LaneCount);
  m_FlickLaneIdList.reserve(LiveConst::LaneCount);
}

std::uint32_t GesturePointer::NextUniqueId() {
  static std::uint32_t counter = 0;
  // Zero is skipped when the counter wraps, so no pointer in use carries the id 0 of a fresh one.
  if (++counter == 0) ++counter;
  return counter;
}

// The position and lanes are not valid until the first Update, which TouchDown makes right after
// this.
void GesturePointer::Reset(int pointerId, float sqrFlickThreshold) {
  m_UniqueId = NextUniqueId();
  m_PointerId = pointerId;
  m_SqrFlickThreshold = sqrFlickThreshold;
  m_LaneIdList.clear();
  m_FlickLaneIdList.clear();
  m_QueueHead = m_QueueSize = 0;
}

void GesturePointer::Update(Vector2 position, float time,
                            const std::array<std::optional<RectPosition>, LiveConst::LaneCount>& lanes,
                            bool refreshFlickLanes) {
  m_Position = position;
  if (m_QueueSize == kFlickQueueCapacity) {  // full: the oldest sample goes
    m_QueueHead = (m_QueueHead + 1) % kFlickQueueCapacity;
    --m_QueueSize;
  }
  m_Queue[(m_QueueHead + m_QueueSize) % kFlickQueueCapacity] = {time, position};
  ++m_QueueSize;
  m_LaneIdList.clear();
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) {
    const auto& area = lanes[static_cast<std::size_t>(lane)];
    if (area && area->Contains(position)) m_LaneIdList.push_back(lane);
  }
  // Refreshed only at touch-down, so a flick that slides from lane 1 to lane 2 still reports lane
  // 1 here.
  if (refreshFlickLanes) m_FlickLaneIdList = m_LaneIdList;
}

void GesturePointer::TrimFlickQueue(float now, float stackTime) {
  // One sample always stays, so IsFlick has a starting point even after a long gap between frames.
  while (m_QueueSize > 1 && m_Queue[m_QueueHead].time < now - stackTime) {
    m_QueueHead = (m_QueueHead + 1) % kFlickQueueCapacity;
    --m_QueueSize;
  }
}

bool GesturePointer::IsFlick() const {
  if (m_QueueSize == 0) return false;
  const Vector2 d = m_Position - m_Queue[m_QueueHead].position;
  // Squares are compared to save the root. At 300 dpi the limit is 1500: 30 px gives 900 and is no
  // flick, 50 px gives 2500 and is one.
  return d.x * d.x + d.y * d.y >= m_SqrFlickThreshold;
}

std::string GesturePointer::ToString() const {
  char text[160];
  int n = std::snprintf(text, sizeof text, "id:%d, pos:(%.1f, %.1f) lane:", m_PointerId,
                        static_cast<double>(m_Position.x), static_cast<double>(m_Position.y));
  // snprintf returns the length it wanted, which can exceed the buffer; stopping at 150 keeps
  // `text + n` inside the 160 bytes.
  for (std::size_t i = 0; i < m_LaneIdList.size() && n > 0 && n < 150; ++i)
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), i ? ",%d" : "%d", m_LaneIdList[i]);
  return text;
}

LiveInputGestureEvent::LiveInputGestureEvent() {
  m_PointerList.reserve(16);
  m_TouchList.reserve(16);
  m_Scratch.reserve(16);
  for (int i = 0; i < 16; ++i) {
    m_Pool.push_back(std::make_unique<GesturePointer>());
    m_FreePointers.push_back(m_Pool.back().get());
  }
}

LiveInputGestureEvent::~LiveInputGestureEvent() { ClearEvents(); }

void LiveInputGestureEvent::Start(Engine::Rect touchField, float dpi) {
  m_TouchFieldRect = touchField;
  // The flick limit scales with the square of the density, 1 at 300 dpi and 0.25 at 150. An
  // unusable dpi counts as 300. Pointers take the limit at touch-down, so a change reaches later
  // touches only.
  m_SqrDpiAdjustment = std::isfinite(dpi) && dpi > 0.0f ? dpi * dpi / 90000.0f : 1.0f;
}

void LiveInputGestureEvent::Initialize(const std::array<std::optional<RectPosition>, LiveConst::LaneCount>& laneAreas,
                                       const std::array<Vector2, LiveConst::LaneCount>& laneEnds) {
  m_LaneEndRactList = laneAreas;
  m_LaneEndPositionList = laneEnds;
}

GesturePointer* LiveInputGestureEvent::Find(int fingerId) const {
  for (GesturePointer* p : m_PointerList)
    if (p->PointerId() == fingerId) return p;
  return nullptr;
}

const GesturePointer* LiveInputGestureEvent::FindPointer(int fingerId) const { return Find(fingerId); }

void LiveInputGestureEvent::Update(const std::vector<Engine::Touch>& touches, float now) {
  m_Scratch.assign(touches.begin(), touches.end());
  for (std::size_t i = 0; i < m_TouchList.size();) {
    const Engine::Touch followed = m_TouchList[i];
    auto cur = std::find_if(m_Scratch.begin(), m_Scratch.end(),
                            [&](const Engine::Touch& t) { return t.fingerId == followed.fingerId; });
    bool keep = false;
    if (cur == m_Scratch.end()) {
      TouchUp(followed, now);
    } else {
      const Engine::Touch t = *cur;
      // Matched touches leave the scratch list, so what remains after this loop belongs to fingers
      // not followed yet.
      m_Scratch.erase(cur);
      if (t.phase != Engine::TouchPhase::Ended && m_TouchFieldRect.Contains(t.position)) {
        TouchMove(t, now);
        m_TouchList[i] = t;
        keep = true;
      } else {
        TouchUp(t, now);
      }
    }
    if (keep)
      ++i;
    else
      m_TouchList.erase(m_TouchList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const Engine::Touch& t : m_Scratch) {
    // Only a touch that begins inside the field is taken up; one that slides in, or comes back
    // after leaving, is ignored until it begins anew.
    if (t.phase != Engine::TouchPhase::Began || !m_TouchFieldRect.Contains(t.position)) continue;
    m_TouchList.push_back(t);
    TouchDown(t, now);
  }
}

void LiveInputGestureEvent::TouchDown(const Engine::Touch& t, float now) {
  if (Find(t.fingerId)) return;
  GesturePointer* p;
  if (m_FreePointers.empty()) {
    // The pool grows past its first 16 pointers when more fingers are down. The objects are held
    // by unique_ptr, so growth leaves existing pointers valid.
    m_Pool.push_back(std::make_unique<GesturePointer>());
    p = m_Pool.back().get();
  } else {
    p = m_FreePointers.back();
    m_FreePointers.pop_back();
  }
  p->Reset(t.fingerId, m_SqrDpiAdjustment * FLICK_THRESHOLD_SQR);
  m_PointerList.push_back(p);
  p->Update(t.position, now, m_LaneEndRactList, true);
  // With the trigger off the finger is still followed, only without events.
  if (m_EnableTrigger) OnTap.Call(*p);
}

void LiveInputGestureEvent::TouchMove(const Engine::Touch& t, float now) {
  GesturePointer* p = Find(t.fingerId);
  if (!p) return;
  p->Update(t.position, now, m_LaneEndRactList, false);
  if (m_EnableTrigger) OnDrag.Call(*p);
}

void LiveInputGestureEvent::TouchUp(const Engine::Touch& t, float now) {
  GesturePointer* p = Find(t.fingerId);
  if (!p) return;
  // The last position is added before the flick test, so movement in the final frame counts.
  p->Update(t.position, now, m_LaneEndRactList, false);
  m_PointerList.erase(std::find(m_PointerList.begin(), m_PointerList.end(), p));
  // The pointer stays valid through the events; it returns to the pool afterwards.
  if (m_EnableTrigger) {
    // The flick comes before the release, so a handler sees both for the same finger in that
    // order.
    if (p->IsFlick()) OnFlick.Call(*p);
    OnRelease.Call(*p);
  }
  m_FreePointers.push_back(p);
}

void LiveInputGestureEvent::UpdateFree(float now) {
  for (GesturePointer* p : m_PointerList) p->TrimFlickQueue(now, m_FlickStackTime);
}

void LiveInputGestureEvent::ClearEvents() {
  // Fingers still down are dropped without a release event. Handlers must be set and the trigger
  // enabled again before further events arrive; the field and lane areas stay.
  for (GesturePointer* p : m_PointerList) m_FreePointers.push_back(p);
  m_PointerList.clear();
  m_TouchList.clear();
  OnTap = {};
  OnDrag = {};
  OnFlick = {};
  OnRelease = {};
  m_EnableTrigger = false;
}

}  // namespace Lumeva::Scenes::Live
