/*
 * Moves a 2D body by writing to its Transform once per fixed step, without handling contacts
 * between bodies. Forces and torques gather between steps, while impulses change the velocity at
 * once. Step turns what has gathered into velocity, applies drag, clears the sums and then moves
 * the body with the new velocity. Gravity is one value shared by all bodies.
 */
#include "engine/platform/Rigidbody2D.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "system/Statics.h"

namespace Engine {

namespace {
Vector2& Gravity() {
  static Vector2 g{0.0f, -9.81f};
  return g;
}
System::StaticReset s_rigidbody2DReset([] { Gravity() = {0.0f, -9.81f}; });

// The inertia of a unit disc of the body's mass: torques turn heavier bodies less.
float Inertia(float mass) { return mass * 0.5f; }
}  // namespace

Vector2 Physics2D::gravity() { return Gravity(); }
void Physics2D::setGravity(Vector2 g) { Gravity() = g; }

// Switching off discards the gathered force and torque, so they do not act when the body is
// switched on again. The velocities are kept.
void Rigidbody2D::setSimulated(bool on) {
  m_Simulated = on;
  if (!on) {
    m_Force = {};
    m_Torque = 0.0f;
  }
}

// NaN, infinity and values at or below the minimum all become the minimum, because forces are
// divided by the mass.
void Rigidbody2D::setMass(float mass) { m_Mass = std::isfinite(mass) && mass > kMinimumMass ? mass : kMinimumMass; }

Vector2 Rigidbody2D::position() const {
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

// Turns a vector from the body's axes to the world's: at a rotation of 90 degrees, (1, 0) becomes
// (0, 1).
Vector2 Rigidbody2D::GetRelativeVector(Vector2 relative) const {
  const float r = rotation() * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {relative.x * c - relative.y * s, relative.x * s + relative.y * c};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!TakesForces()) return;
  if (mode == ForceMode2D::Impulse) m_Velocity += force / m_Mass;
  else m_Force += force;
}

void Rigidbody2D::AddRelativeForce(Vector2 relativeForce, ForceMode2D mode) { AddForce(GetRelativeVector(relativeForce), mode); }

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!TakesForces()) return;
  // Torque over inertia gives radians, while the angular velocity is kept in degrees: an impulse
  // of 1 on a mass of 2 (inertia 1) adds about 57.3 degrees per second.
  if (mode == ForceMode2D::Impulse) m_AngularVelocity += torque / Inertia(m_Mass) * Mathf::Rad2Deg;
  else m_Torque += torque;
}

void Rigidbody2D::Step(float seconds) {
  // Written as a negated comparison so that a NaN step is turned away too.
  if (!m_Simulated || m_BodyType == RigidbodyType2D::Static || !(seconds > 0)) return;
  if (m_BodyType == RigidbodyType2D::Dynamic) {
    m_Velocity += (Gravity() * m_GravityScale + m_Force / m_Mass) * seconds;
    m_AngularVelocity += m_Torque / Inertia(m_Mass) * Mathf::Rad2Deg * seconds;
    // Dividing by 1 + drag * seconds slows the body without ever reversing it, however large a
    // positive drag is. A drag of 1 over 0.02 seconds keeps about 98 percent.
    m_Velocity = m_Velocity * (1.0f / (1.0f + m_LinearDrag * seconds));
    m_AngularVelocity *= 1.0f / (1.0f + m_AngularDrag * seconds);
  }
  // A force lasts for one step, so a steady push has to be added again before each one.
  m_Force = {};
  m_Torque = 0.0f;
  Transform* t = transform();
  const Vector3 p = t->position();
  t->setPosition({p.x + m_Velocity.x * seconds, p.y + m_Velocity.y * seconds, p.z});
  if (m_AngularVelocity != 0.0f) {
    // The new turn is multiplied from the left, so it goes about the world's forward axis even
    // when the body is tilted.
    t->setRotation(Quaternion::AngleAxis(m_AngularVelocity * seconds, Vector3::forward()) * t->rotation());
  }
}

void Rigidbody2D::FixedUpdate() { Step(Time::fixedDeltaTime()); }

LUMEVA_COMPONENT_DEFINE(Rigidbody2D, "Rigidbody2D", m_BodyType, m_Simulated, m_Mass, m_LinearDrag, m_AngularDrag,
                        m_GravityScale);

}  // namespace Engine
