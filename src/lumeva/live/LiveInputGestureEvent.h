#pragma once
// The touch surface of a live: one gesture pointer per finger that came down inside the play
// field, the lanes under it, its flick test, and the tap, drag, flick and release events.
// Fed once per frame with the engine's touches and the frame's time.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Touch.h"
#include "lumeva/live/LiveTypes.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

// A quadrilateral in screen space (z 0).
struct RectPosition {
  Engine::Vector3 leftTop, rightTop, leftBottom, rightBottom;
  // Strictly inside all four edges; a point on an edge is outside.
  bool Contains(Engine::Vector2 p) const;
};

// The touch area of a lane: `collision` (a rectangle in the lanes' space) turned to the
// lane's direction, centred on its end point and projected to the screen.
RectPosition CalcCollision(Engine::Vector2 start, Engine::Vector2 end, Engine::Rect collision,
                           const std::function<Engine::Vector2(Engine::Vector3)>& toScreen);

class IGesturePointer {
 public:
  virtual ~IGesturePointer() = default;
  virtual std::uint32_t UniqueId() const = 0;
  virtual int PointerId() const = 0;
  virtual Engine::Vector2 Position() const = 0;
  virtual const std::vector<int>& LaneIdList() const = 0;
  virtual const std::vector<int>& FlickLaneIdList() const = 0;
  virtual bool IsFlick() const = 0;
};

class GesturePointer final : public IGesturePointer {
 public:
  static constexpr std::size_t kFlickQueueCapacity = 32;

  GesturePointer();
  void Reset(int pointerId, float sqrFlickThreshold);
  // New position at `time`; the lanes are recomputed (and copied as flick lanes on request).
  void Update(Engine::Vector2 position, float time, const std::array<std::optional<RectPosition>, LiveConst::LaneCount>& lanes,
              bool refreshFlickLanes);
  // Drops queued positions older than `stackTime` while more than one remains.
  void TrimFlickQueue(float now, float stackTime);
  std::string ToString() const;

  std::uint32_t UniqueId() const override { return m_UniqueId; }
  int PointerId() const override { return m_PointerId; }
  Engine::Vector2 Position() const override { return m_Position; }
  const std::vector<int>& LaneIdList() const override { return m_LaneIdList; }
  const std::vector<int>& FlickLaneIdList() const override { return m_FlickLaneIdList; }
  bool IsFlick() const override;
  std::size_t QueuedPositions() const { return m_QueueSize; }

 private:
  struct Sample {
    float time;
    Engine::Vector2 position;
  };
  static std::uint32_t NextUniqueId();

  float m_SqrFlickThreshold = 0.0f;
  std::vector<int> m_LaneIdList;
  std::vector<int> m_FlickLaneIdList;
  std::uint32_t m_UniqueId = 0;
  int m_PointerId = 0;
  Engine::Vector2 m_Position;
  std::array<Sample, kFlickQueueCapacity> m_Queue{};
  std::size_t m_QueueHead = 0;
  std::size_t m_QueueSize = 0;
};

class LiveInputGestureEvent {
 public:
  static constexpr float FLICK_THRESHOLD_SQR = 1500.0f;

  LiveInputGestureEvent();
  ~LiveInputGestureEvent();
  LiveInputGestureEvent(const LiveInputGestureEvent&) = delete;
  LiveInputGestureEvent& operator=(const LiveInputGestureEvent&) = delete;

  // The play field in screen pixels and the screen's dots per inch.
  void Start(Engine::Rect touchField, float dpi);
  // Touch areas and screen end points of the nine lanes; a lane without an area is never hit.
  void Initialize(const std::array<std::optional<RectPosition>, LiveConst::LaneCount>& laneAreas,
                  const std::array<Engine::Vector2, LiveConst::LaneCount>& laneEnds);
  void SetEnableTrigger(bool value) { m_EnableTrigger = value; }
  bool EnableTrigger() const { return m_EnableTrigger; }
  void SetFlickStackTime(float seconds) { m_FlickStackTime = seconds; }
  float FlickStackTime() const { return m_FlickStackTime; }

  // One frame of touches at `now` (seconds on the frame clock).
  void Update(const std::vector<Engine::Touch>& touches, float now);
  void UpdateFree(float now);
  const std::vector<GesturePointer*>& GetPointers() const { return m_PointerList; }
  const GesturePointer* FindPointer(int fingerId) const;
  const std::array<Engine::Vector2, LiveConst::LaneCount>& LaneEndPositions() const { return m_LaneEndPositionList; }
  const std::array<std::optional<RectPosition>, LiveConst::LaneCount>& LaneAreas() const { return m_LaneEndRactList; }
  void ClearEvents();

  System::Action<const IGesturePointer&> OnTap;
  System::Action<const IGesturePointer&> OnDrag;
  System::Action<const IGesturePointer&> OnFlick;
  System::Action<const IGesturePointer&> OnRelease;

 private:
  void TouchDown(const Engine::Touch& t, float now);
  void TouchMove(const Engine::Touch& t, float now);
  void TouchUp(const Engine::Touch& t, float now);
  GesturePointer* Find(int fingerId) const;

  std::vector<GesturePointer*> m_PointerList;
  std::vector<std::unique_ptr<GesturePointer>> m_Pool;
  std::vector<GesturePointer*> m_FreePointers;
  float m_SqrDpiAdjustment = 1.0f;
  std::array<std::optional<RectPosition>, LiveConst::LaneCount> m_LaneEndRactList{};
  std::array<Engine::Vector2, LiveConst::LaneCount> m_LaneEndPositionList{};
  bool m_EnableTrigger = false;
  std::vector<Engine::Touch> m_TouchList;
  Engine::Rect m_TouchFieldRect;
  std::vector<Engine::Touch> m_Scratch;
  float m_FlickStackTime = 0.1f;
};

}  // namespace Lumeva::Scenes::Live
