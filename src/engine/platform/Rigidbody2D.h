#pragma once
// A small 2D physics body, stepped in the fixed update: mass, gravity scale, velocity,
// angular velocity (degrees per second about z), linear and angular drag, forces and
// impulses, and a simulation switch. The body moves its object's transform (world x and y,
// rotation about z). There are no collisions or joints.
//
// Each fixed step of a simulated dynamic body: velocity += (gravity × gravity scale +
// forces / mass) × step; velocity and angular velocity are damped by 1 / (1 + drag × step);
// the position moves by velocity × step and the rotation by angular velocity × step. Forces
// added since the last step are then cleared. Impulses change the velocity at once
// (impulse / mass). A kinematic body only moves by its velocity; a static one never moves.
// While not simulated the body neither moves nor takes forces or impulses (its velocity is
// kept).

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "system/EnumTraits.h"

namespace Engine {

FENLOW_ENUM(RigidbodyType2D, int, Dynamic = 0, Kinematic = 1, Static = 2);
FENLOW_ENUM(ForceMode2D, int, Force = 0, Impulse = 1);

class Physics2D {
 public:
  // (0, -9.81) at start.
  static Vector2 gravity();
  static void setGravity(Vector2 g);
};

class Rigidbody2D final : public Behaviour {
 public:
  static constexpr float kMinimumMass = 0.0001f;

  RigidbodyType2D bodyType() const { return m_BodyType; }
  void setBodyType(RigidbodyType2D type) { m_BodyType = type; }
  bool simulated() const { return m_Simulated; }
  void setSimulated(bool on);
  float mass() const { return m_Mass; }
  // Kept at kMinimumMass or more (a mass of 0 would make any force infinite).
  void setMass(float mass);
  float gravityScale() const { return m_GravityScale; }
  void setGravityScale(float v) { m_GravityScale = v; }
  float drag() const { return m_LinearDrag; }
  void setDrag(float v) { m_LinearDrag = v < 0 ? 0 : v; }
  float angularDrag() const { return m_AngularDrag; }
  void setAngularDrag(float v) { m_AngularDrag = v < 0 ? 0 : v; }
  Vector2 velocity() const { return m_Velocity; }
  void setVelocity(Vector2 v) { m_Velocity = v; }
  float angularVelocity() const { return m_AngularVelocity; }
  void setAngularVelocity(float v) { m_AngularVelocity = v; }

  // World position and rotation (degrees about z) of the body: its transform's.
  Vector2 position() const;
  float rotation() const;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force in the body's own axes (turned by its rotation).
  void AddRelativeForce(Vector2 relativeForce, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // The body's own direction (turned by its rotation) in world axes.
  Vector2 GetRelativeVector(Vector2 relative) const;

  // One step of `seconds` (the fixed update calls it with the fixed step).
  void Step(float seconds);

 protected:
  void FixedUpdate() override;

 private:
  bool TakesForces() const { return m_Simulated && m_BodyType == RigidbodyType2D::Dynamic; }

  RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
  bool m_Simulated = true;
  float m_Mass = 1.0f;
  float m_LinearDrag = 0.0f;
  float m_AngularDrag = 0.05f;
  float m_GravityScale = 1.0f;
  Vector2 m_Velocity;
  float m_AngularVelocity = 0.0f;
  Vector2 m_Force;
  float m_Torque = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(Rigidbody2D);
};

}  // namespace Engine
