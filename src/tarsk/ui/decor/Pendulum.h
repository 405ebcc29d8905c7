#pragma once
// Decorations that swing when touched: Pendulam turns a UI element back and forth with a
// decaying sine swing; PendulamDecoration starts it from a button with a sound;
// PendulamKeyHolder is a hanging key holder on the small physics body that follows the
// finger while held, swings from a flick and is pushed by PlaySwing.
// The story top's star and moon are PendulamDecorations. No shipped screen hangs a key holder:
// none has a part the player drags around its pivot.

#include "engine/Math.h"
#include "engine/events/EventHandlers.h"
#include "engine/platform/Rigidbody2D.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Tarsk {

class Pendulam : public Fenlow::RectTransformBehaviour {
 public:
  // Starts (or restarts) a swing; an earlier callback is dropped uncalled.
  void Play(bool isLeft, System::Action<> onComplete);
  void PlayRandomDirection(System::Action<> onComplete);
  bool IsPlaying() const { return m_IsPlaying; }
  float Amplitude() const { return m_InitAngleSpeed; }
  // The rotation of the swing `t` seconds in (0 once it has died out).
  float AngleAt(float t) const;
  void SetTuning(float initSpeed, float deceleration, float gravity, float randomLimit) {
    m_InitSpeed = initSpeed;
    m_Deceleration = deceleration;
    m_Gravity = gravity;
    m_InitSpeedRandomLimit = randomLimit;
  }

 protected:
  virtual void DoOnDestroy() {}
  virtual void DoStart() {}
  void Start() final { DoStart(); }
  void Update() final;
  void OnDestroy() final;

 private:
  float m_InitSpeed = 10.0f;
  float m_Deceleration = 2.0f;
  float m_Gravity = 1.0f;
  float m_InitSpeedRandomLimit = 0.0f;
  bool m_IsPlaying = false;
  System::Action<> m_OnComplete;
  float m_ElapsedTime = 0.0f;
  float m_InitAngleSpeed = 0.0f;
  float m_DirectionCoeff = 1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(Pendulam);
};

class PendulamDecoration final : public Pendulam {
 public:
  static constexpr const char* kDecoSound = "StorySelectScene_Se_Deco";
  // The sound, then a swing in a random direction.
  void Play(System::Action<> onComplete);
  void setOnClick(System::Action<> handler) { OnClick = std::move(handler); }

 protected:
  void DoStart() override;
  void DoOnDestroy() override { OnClick = nullptr; }

 private:
  Engine::Ref<ButtonEvent> m_PlayButton;
  System::Action<> OnClick;

 public:
  LUMEVA_COMPONENT_DECLARE(PendulamDecoration);
};

// Takes the pointer events on its own object.
class PendulamKeyHolder final : public Engine::Behaviour,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler {
 public:
  // The sound, then an impulse of m_SwingForce along the body's own right direction.
  void PlaySwing();
  void setOnClickPendulamKeyHolder(System::Action<> handler) { OnClickPendulamKeyHolder = std::move(handler); }
  // The rotated part's turn about z (degrees) that hangs it towards a world point.
  static float HangAngle(Engine::Vector3 pivot, Engine::Vector3 point);

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { OnClickPendulamKeyHolder = nullptr; }

 private:
  void ResetBody();

  float m_SwingForce = 1.0f;
  Engine::Ref<Engine::Transform> m_RotateObj;
  Engine::Ref<Engine::Transform> m_BodyObj;
  Engine::Ref<Engine::Rigidbody2D> m_Body2D;
  Engine::Ref<InputGestureRect> m_InputGestureRect;
  Engine::Ref<ButtonEvent> m_Button;
  Engine::Vector3 m_BasePos;
  Engine::Quaternion m_BaseQuaternion;
  bool m_Started = false;
  System::Action<> OnClickPendulamKeyHolder;

 public:
  LUMEVA_COMPONENT_DECLARE(PendulamKeyHolder);
};

}  // namespace Tarsk
