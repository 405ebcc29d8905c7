// 2D bodies: impulses, forces, gravity, the simulation switch and body types, stepped by the
// fixed update.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/platform/Rigidbody2D.h"
#include "engine/templates/SceneTemplate.h"

namespace {

using namespace Engine;

class Rigidbody2DTest : public Testing::EngineTest {
 protected:
  // Gravity scale defaults to 0 so that only what a test applies moves the body. The class's own
  // angular drag of 0.05 is cleared too, as it would turn a spin of 90 over one second into 90 /
  // 1.05, about 85.7.
  Rigidbody2D* MakeBody(float mass = 1.0f, float gravityScale = 0.0f) {
    auto* body = SceneObject::Create("Body")->AddComponent<Rigidbody2D>();
    body->setMass(mass);
    body->setGravityScale(gravityScale);
    body->setAngularDrag(0.0f);
    return body;
  }
};

// One row of the step table. The expected velocity and position are those of a body that starts at
// the origin and takes a single step.
struct StepCase {
  const char* label;
  RigidbodyType2D type;
  bool simulated;
  float gravityScale;
  Vector2 impulse;   // mass 2
  Vector2 force;     // added before the step
  Vector2 velocity;  // after one step of 0.5 s
  Vector2 position;
};

class Rigidbody2DStepTest : public Rigidbody2DTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Rigidbody2DStepTest, OneStep) {
  const StepCase& c = GetParam();
  Rigidbody2D* body = MakeBody(2.0f, c.gravityScale);
  body->setBodyType(c.type);
  body->setSimulated(c.simulated);
  // The kinematic row needs a velocity of its own, because the impulse and force added below must
  // leave such a body unchanged.
  if (c.type == RigidbodyType2D::Kinematic) body->setVelocity({1, 0});
  body->AddForce(c.impulse, ForceMode2D::Impulse);
  body->AddForce(c.force);
  // Step is called directly, so exactly one step of a known length runs, whatever the fixed
  // update's timing is.
  body->Step(0.5f);
  EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-5f) << c.label;
  EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-5f) << c.label;
  EXPECT_NEAR(body->position().x, c.position.x, 1e-5f) << c.label;
  EXPECT_NEAR(body->position().y, c.position.y, 1e-5f) << c.label;
}

// The position moves by the velocity already updated in the same step. In the gravity row the
// velocity becomes -9.81 × 2 × 0.5 = -9.81, and the position then -9.81 × 0.5 = -4.905.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rigidbody2DStepTest,
    ::testing::Values(
        // An impulse of (4, 0) on mass 2 is a velocity of (2, 0) at once.
        StepCase{"Impulse", RigidbodyType2D::Dynamic, true, 0, {4, 0}, {0, 0}, {2, 0}, {1, 0}},
        // A force of (8, 0) over 0.5 s on mass 2: velocity 2.
        StepCase{"Force", RigidbodyType2D::Dynamic, true, 0, {0, 0}, {8, 0}, {2, 0}, {1, 0}},
        StepCase{"Gravity", RigidbodyType2D::Dynamic, true, 2, {0, 0}, {0, 0}, {0, -9.81f}, {0, -4.905f}},
        StepCase{"NotSimulated", RigidbodyType2D::Dynamic, false, 1, {4, 0}, {8, 0}, {0, 0}, {0, 0}},
        StepCase{"Kinematic", RigidbodyType2D::Kinematic, true, 1, {4, 0}, {8, 0}, {1, 0}, {0.5f, 0}},
        StepCase{"Static", RigidbodyType2D::Static, true, 1, {4, 0}, {8, 0}, {0, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.label); });

// The first step gives 8 / 2 × 0.5 = 2 and moves the body to 1; the second adds no velocity and
// moves it to 2. A force left over from the first step would give velocity 4 and position 3.
TEST_F(Rigidbody2DTest, ForcesLastOneStepImpulsesStay) {
  Rigidbody2D* body = MakeBody(2.0f);
  body->AddForce({8, 0});
  body->Step(0.5f);
  body->Step(0.5f);
  EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);
  EXPECT_FLOAT_EQ(body->position().x, 2.0f);
}

// At 90 degrees the body's x axis points along world y, so (3, 0) becomes (0, 3). The impulse on
// mass 1 shows in the velocity without a step.
TEST_F(Rigidbody2DTest, RelativeForceFollowsTheBodysRotation) {
  Rigidbody2D* body = MakeBody();
  body->transform()->setLocalEulerAngles({0, 0, 90});
  body->AddRelativeForce({3, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(body->velocity().y, 3.0f, 1e-5f);
}

// The second step is the one that tells a dropped force from a postponed one: a force of 10 kept
// through the switch would give velocity 10 here.
TEST_F(Rigidbody2DTest, SwitchingSimulationOffHoldsTheBodyAndDropsPendingForces) {
  Rigidbody2D* body = MakeBody();
  body->AddForce({10, 0});
  body->setSimulated(false);
  body->Step(1.0f);
  EXPECT_EQ(body->position(), Vector2(0, 0));
  body->setSimulated(true);
  body->Step(1.0f);
  EXPECT_EQ(body->position(), Vector2(0, 0));
  EXPECT_EQ(body->velocity(), Vector2(0, 0));
}

// The linear drag gives 2 / (1 + 1 × 1) = 1, while the spin, without drag, turns the full 90
// degrees.
TEST_F(Rigidbody2DTest, DragAndAngularVelocity) {
  Rigidbody2D* body = MakeBody();
  body->setDrag(1.0f);
  body->setVelocity({2, 0});
  body->setAngularVelocity(90);
  body->Step(1.0f);
  EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);
  EXPECT_NEAR(body->rotation(), 90.0f, 1e-3f);
}

// NaN and infinity must end at the minimum just like zero and negative values, so a plain lower
// bound in setMass would not be enough: infinity would pass it.
TEST_F(Rigidbody2DTest, MassStaysPositive) {
  Rigidbody2D* body = MakeBody();
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    body->setMass(bad);
    EXPECT_FLOAT_EQ(body->mass(), Rigidbody2D::kMinimumMass) << bad;
  }
  body->setMass(2.5f);
  EXPECT_FLOAT_EQ(body->mass(), 2.5f);
}

TEST_F(Rigidbody2DTest, TheFixedUpdateStepsTheBody) {
  Time::setFixedDeltaTime(0.02f);
  Rigidbody2D* body = MakeBody();
  body->setVelocity({1, 0});
  // These frames get the fixed update going. Measuring from the position after them keeps the
  // result independent of how many fixed steps they ran.
  Frames(2, 0.02);
  const float before = body->position().x;
  EXPECT_GT(before, 0.0f);
  Frames(3, 0.02);  // one fixed step per frame of the fixed step's length
  EXPECT_NEAR(body->position().x - before, 0.06f, 1e-4f);
  // From a template, the body's settings are fields.
  SceneObject* o = SceneTemplate::Parse(R"({"components": [{"type": "Rigidbody2D", "m_Mass": 3, "m_GravityScale": 0.5,
    "m_BodyType": "Kinematic", "m_Simulated": false}]})", "body")->Instantiate();
  auto* t = o->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(t->mass(), 3.0f);
  EXPECT_FLOAT_EQ(t->gravityScale(), 0.5f);
  EXPECT_EQ(t->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FALSE(t->simulated());
}

}  // namespace
