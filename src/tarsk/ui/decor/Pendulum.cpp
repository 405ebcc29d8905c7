/*
 * Drives the swinging decorations in two separate ways. Pendulam computes its angle from elapsed
 * time: Play fixes direction and starting amplitude, and Update advances the clock until the
 * amplitude reaches zero, then rests at 0 and calls back. PendulamKeyHolder leaves motion to a
 * Rigidbody2D and switches its simulation off while a pointer holds it. Its Start must record the
 * rest pose before ResetBody can restore it.
 */
#include "tarsk/ui/decor/Pendulum.h"

#include <cmath>
#include <random>

#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "tarsk/screen/MainCamera.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Tarsk {

namespace {
std::mt19937& Random() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

void Pendulam::Play(bool isLeft, System::Action<> onComplete) {
  m_IsPlaying = true;
  m_OnComplete = std::move(onComplete);
  m_DirectionCoeff = isLeft ? -1.0f : 1.0f;
  m_ElapsedTime = 0.0f;
  // Zero would freeze the sine at 0. The negated test also catches NaN, and the replacement stays
  // in the field for later swings.
  if (!(m_Gravity > 0.0f)) m_Gravity = 1.0f;
  // The distribution needs its upper bound at or above 0. Speed 10 with limit 4 starts between 10
  // and 14.
  const float limit = m_InitSpeedRandomLimit > 0.0f ? m_InitSpeedRandomLimit : 0.0f;
  m_InitAngleSpeed = m_InitSpeed + std::uniform_real_distribution<float>(0.0f, limit)(Random());
}

void Pendulam::PlayRandomDirection(System::Action<> onComplete) {
  Play(std::uniform_int_distribution<int>(0, 1)(Random()) == 1, std::move(onComplete));
}

float Pendulam::AngleAt(float t) const {
  // The amplitude shrinks linearly. With speed 10, deceleration 2 and gravity 1, at t = 1 it is 8
  // and the angle 8 · sin(1) ≈ 6.7 degrees; at t = 5 the swing is over.
  const float amplitude = m_InitAngleSpeed - t * m_Deceleration;
  if (!(amplitude > 0.0f)) return 0.0f;
  return amplitude * (m_DirectionCoeff * std::sin(t * m_Gravity));
}

void Pendulam::Update() {
  if (!m_IsPlaying) return;
  m_ElapsedTime += Engine::Time::deltaTime();
  // The end is judged by amplitude, because AngleAt also returns 0 each time a live swing crosses
  // the middle.
  const float amplitude = m_InitAngleSpeed - m_ElapsedTime * m_Deceleration;
  if (amplitude > 0.0f) {
    setLocalEulerAngles({0, 0, AngleAt(m_ElapsedTime)});
    return;
  }
  setLocalEulerAngles({0, 0, 0});
  m_IsPlaying = false;
  // The member is emptied before the call, so a callback that starts a new swing keeps the
  // callback it passes in.
  auto done = std::move(m_OnComplete);
  m_OnComplete = nullptr;
  done.Call();
}

void Pendulam::OnDestroy() {
  DoOnDestroy();
  m_OnComplete = nullptr;
}

void PendulamDecoration::Play(System::Action<> onComplete) {
  UiSound::PlaySe(kDecoSound);
  PlayRandomDirection(std::move(onComplete));
}

void PendulamDecoration::DoStart() {
  if (!m_PlayButton) m_PlayButton = sceneObject()->GetComponentInChildren<ButtonEvent>(true);
  if (!m_PlayButton) return;
  // The button is a separate component, so its handler holds a Ref and tests it on each click
  // instead of capturing this.
  Engine::Ref<PendulamDecoration> self(this);
  m_PlayButton->SetOnClick([self] {
    if (!self) return;
    self->Play(nullptr);
    self->OnClick.Call();
  });
}

float PendulamKeyHolder::HangAngle(Engine::Vector3 pivot, Engine::Vector3 point) {
  // Both differences are negated to measure from straight down; the negative factor turns radians
  // into degrees and flips the sign. A point at (10, -10) from the pivot gives atan2(-10, 10) =
  // -45 degrees, so 45.
  const float radians = std::atan2(-(point.x - pivot.x), -(point.y - pivot.y));
  return radians * -57.29578f;
}

void PendulamKeyHolder::Start() {
  if (m_BodyObj) {
    m_BasePos = m_BodyObj->localPosition();
    m_BaseQuaternion = m_BodyObj->localRotation();
  }
  // Until this is set the base pose holds no recorded values, and ResetBody leaves the body where
  // it is.
  m_Started = true;
  Engine::Ref<PendulamKeyHolder> self(this);
  if (m_InputGestureRect)
    m_InputGestureRect->FlickAction = [self](Engine::Vector2 flick) {
      if (self && self->m_Body2D) self->m_Body2D->AddRelativeForce(flick, Engine::ForceMode2D::Impulse);
    };
  if (m_Button)
    m_Button->SetOnClick([self] {
      if (self) self->OnClickPendulamKeyHolder.Call();
    });
}

void PendulamKeyHolder::PlaySwing() {
  UiSound::PlaySe(PendulamDecoration::kDecoSound);
  if (m_Body2D) m_Body2D->AddRelativeForce({m_SwingForce, 0}, Engine::ForceMode2D::Impulse);
}

void PendulamKeyHolder::OnPointerDown(Engine::PointerEventData&) {
  UiSound::PlaySe(PendulamDecoration::kDecoSound);
  if (m_Body2D) m_Body2D->setSimulated(false);
}

void PendulamKeyHolder::OnPointerUp(Engine::PointerEventData&) {
  if (m_Body2D) m_Body2D->setSimulated(true);
}

void PendulamKeyHolder::OnBeginDrag(Engine::PointerEventData&) {
  if (!m_BodyObj) return;
  m_BodyObj->setLocalPosition(m_BasePos);
  m_BodyObj->setLocalRotation(m_BaseQuaternion);
}

void PendulamKeyHolder::OnDrag(Engine::PointerEventData& eventData) {
  if (!m_RotateObj) return;
  Engine::Vector3 world{eventData.position.x, eventData.position.y, 0};
  // Without a main camera the screen position itself serves as the world point.
  if (Engine::Camera* camera = MainCamera::Camera()) world = camera->ScreenToWorldPoint(world);
  const float angle = HangAngle(m_RotateObj->position(), world);
  m_RotateObj->setRotation(Engine::Quaternion::AngleAxis(angle, {0, 0, 1}));
}

void PendulamKeyHolder::ResetBody() {
  if (m_BodyObj && m_Started) {
    m_BodyObj->setLocalPosition(m_BasePos);
    m_BodyObj->setLocalRotation(m_BaseQuaternion);
  }
  // A holder disabled while held may get no pointer-up, which would leave the body out of the
  // simulation.
  if (m_Body2D) m_Body2D->setSimulated(true);
}

void PendulamKeyHolder::OnDisable() { ResetBody(); }

LUMEVA_COMPONENT_DEFINE(Pendulam, "Tarsk.Pendulam", m_InitSpeed, m_Deceleration, m_Gravity, m_InitSpeedRandomLimit);
// Naming Pendulam as the base lets a decoration's template set the swing tuning as well.
LUMEVA_DERIVED_COMPONENT_DEFINE(PendulamDecoration, Pendulam, "Tarsk.PendulamDecoration", m_PlayButton);
LUMEVA_COMPONENT_DEFINE(PendulamKeyHolder, "Tarsk.PendulamKeyHolder", m_SwingForce, m_RotateObj, m_BodyObj, m_Body2D,
                        m_InputGestureRect, m_Button);

}  // namespace Tarsk
