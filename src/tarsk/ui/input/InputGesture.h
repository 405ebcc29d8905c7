#pragma once
// Gestures on a UI rectangle: a pinch with two fingers (begin, change, end, cancel) and a flick
// with one (reported once when the finger lifts). Every frame each detector looks at the
// touches held on the rectangle; of those that detect, the lowest gesture number wins, so a
// pinch beats a flick. InputGestureRectArea feeds the touches of further elements into a
// gesture rectangle.

#include <deque>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "system/Delegate.h"

namespace Tarsk {

// The number is the priority: lower wins. Swipe has no detector.
enum class InputGesture { None = 0, Pinch = 1, Swipe = 2, Flick = 3 };

class InputGestureRect;

// A touch held on the rectangle: the event system's own record of that pointer, which
// follows its finger, valid while that event system lives.
struct HeldPointer {
  Engine::PointerEventData* data = nullptr;
  Engine::ObjectId eventSystem;
  int pointerId = 0;
};
using HeldPointerList = std::vector<HeldPointer>;

class IInputGestureDetector {
 public:
  virtual ~IInputGestureDetector() = default;
  virtual InputGesture Gesture() const = 0;
  // True while the gesture is under way or ends in this frame.
  virtual bool Update(const HeldPointerList& pointers) = 0;
  virtual void Cancel(InputGestureRect& rect) = 0;
  virtual void Call(InputGestureRect& rect) = 0;
};

class InputGesturePinchDetector final : public IInputGestureDetector {
 public:
  enum class State { None = 0, Begin = 1, Stay = 2, End = 3 };
  InputGesture Gesture() const override { return InputGesture::Pinch; }
  bool Update(const HeldPointerList& pointers) override;
  void Cancel(InputGestureRect& rect) override;
  void Call(InputGestureRect& rect) override;
  State GetState() const { return m_State; }

 private:
  State m_State = State::None;
  Engine::Vector2 m_Center;
  float m_PinchValue = 0;
};

class InputGestureFlickDetector final : public IInputGestureDetector {
 public:
  enum class State { None = 0, Begin = 1, Stay = 2, End = 3 };
  // Squared pixels at 300 dots per inch.
  static constexpr float kSqrFlickThreshold = 5000.0f;
  static constexpr std::size_t kTrackPointSaveNum = 10;
  InputGesture Gesture() const override { return InputGesture::Flick; }
  bool Update(const HeldPointerList& pointers) override;
  void Cancel(InputGestureRect& rect) override;
  void Call(InputGestureRect& rect) override;
  // The squared length a flick needs on a screen of `dpi` dots per inch.
  static float SqrThreshold(float dpi) { return dpi * dpi * kSqrFlickThreshold / 90000.0f; }

 private:
  State m_State = State::None;
  std::deque<Engine::Vector2> m_TrackPointQueue;
  Engine::Vector2 m_LastTrackPoint;
};

class InputGestureRect : public Fenlow::RectTransformBehaviour,
                         public Fenlow::IUpdateRoutine,
                         public Engine::IPointerDownHandler,
                         public Engine::IInitializePotentialDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IPointerUpHandler {
 public:
  struct GestureHandle {
    InputGesture Gesture = InputGesture::None;
    std::shared_ptr<IInputGestureDetector> Detector;
    bool Update(const HeldPointerList& pointers) { return Detector->Update(pointers); }
  };

  System::Action<Engine::Vector2> PinchBeginAction;
  System::Action<Engine::Vector2, float> PinchAction;
  System::Action<> PinchEndAction;
  System::Action<> PinchCancelAction;
  System::Action<Engine::Vector2> FlickAction;

  const std::vector<Engine::Vector2>& PinchVertexList() const { return m_PinchVertexList; }
  void SetPinchVertices(const std::vector<Engine::Vector2>& vertices) { m_PinchVertexList = vertices; }
  std::size_t HeldCount() const { return m_PointerEventList.size(); }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnUpdate(float deltaTime) override { Step(); }

  // Whether the rectangle still exists and is active and enabled (detectors raise nothing
  // otherwise).
  bool CanRaise() const { return Engine::IsAlive(this) && isActiveAndEnabled(); }

 protected:
  void Start() override;
  void OnDisable() override { LiftAll(); }
  void OnApplicationFocus(bool hasFocus) override {
    if (!hasFocus) LiftAll();
  }
  void OnDestroy() override;

 private:
  void Step();
  void LiftAll();
  void DropStale();

  std::vector<GestureHandle> m_GestureHandleList;
  HeldPointerList m_PointerEventList;
  GestureHandle* m_CurrentHandle = nullptr;
  bool m_ExistsClickComponent = false;
  std::vector<Engine::Vector2> m_PinchVertexList;

 public:
  LUMEVA_COMPONENT_DECLARE(InputGestureRect);
};

class InputGestureRectArea : public Fenlow::RectTransformBehaviour,
                             public Engine::IPointerDownHandler,
                             public Engine::IInitializePotentialDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IPointerUpHandler {
 public:
  void SetTarget(InputGestureRect* rect) { m_Rect = rect; }
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  InputGestureRect* Target() const;

  Engine::Ref<InputGestureRect> m_Rect;
  bool m_ExistsClickComponent = false;

 public:
  LUMEVA_COMPONENT_DECLARE(InputGestureRectArea);
};

}  // namespace Tarsk
