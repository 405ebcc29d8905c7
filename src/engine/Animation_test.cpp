/*
 * Exercises curves, the animator and particle systems on real scene objects. The animator tests
 * share a fixture whose controller has short states with events at round times, so the expected
 * positions can be worked out by hand. Time moves either through whole frames or by direct calls
 * to Advance, and two receiver components record which events arrive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"

namespace {

using namespace Engine;

TEST(AnimationCurveTest, HermiteSegmentsClampedEndsAndSteps) {
  // With both inner tangents at 1 the cubic becomes the straight line value = time; the outer
  // tangents are never read.
  const AnimationCurve identity{{0, 0, 0, 1}, {1, 1, 1, 0}};
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(identity.Evaluate(t), t, 1e-6f);
  EXPECT_EQ(identity.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(identity.Evaluate(2.0f), 1.0f);

  // Flat tangents: smoothstep between the keys; keys given out of order are sorted.
  const AnimationCurve ease{{2, 10}, {0, 0}};
  EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 5.0f);
  // Time 0.5 on a segment of length 2 is s = 0.25, so the squares and cubes are 0.0625 and
  // 0.015625.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_EQ(ease.keys().front().time, 0.0f);

  // Overshoot: a steep out-tangent leaves the range of the values.
  const AnimationCurve overshoot{{0, 0, 0, 4}, {1, 1, 0, 0}};
  // At 0.6 the out-tangent adds 0.096 * 4 = 0.384 to the 0.648 from the second key, which makes
  // about 1.03.
  EXPECT_GT(overshoot.Evaluate(0.6f), 1.0f);

  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step{{0, 1, 0, inf}, {1, 3, 0, 0}};
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  // At the time of the last key the end clamp answers, so the step is already over.
  EXPECT_EQ(step.Evaluate(1.0f), 3.0f);

  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
  EXPECT_EQ(curve.AddKey({1, 5}), 0);
  EXPECT_EQ(curve.Evaluate(-3.0f), 5.0f);
  // Goes in front of the key at time 1, hence index 0 again.
  EXPECT_EQ(curve.AddKey({0, 1}), 0);
  EXPECT_EQ(curve.AddKey({1, 7}), -1);
  EXPECT_EQ(curve.length(), 2);
  // NaN reads as a time before the first key, whose value is now 1.
  EXPECT_EQ(curve.Evaluate(std::nanf("")), 1.0f);
}

// ---------------------------------------------------------------------------------------

class EventLog : public Component, public IAnimationEventReceiver {
 public:
  // Holds the name and int parameter of each accepted event, in order of arrival.
  std::vector<std::string> calls;
  System::Action<> onHit;
  bool ReceiveAnimationEvent(std::string_view name, const AnimationEvent& e) override {
    // Refusing other names lets the tests produce an event that nobody takes.
    if (name != "Hit" && name != "End") return false;
    // Recorded before onHit runs, because a handler may destroy this component.
    calls.push_back(std::string(name) + ":" + std::to_string(e.intParameter));
    onHit.Call();
    return true;
  }
};

// A second receiver on the same object that takes only End, to show that one receiver's answer
// does not keep the event from the others.
class OtherReceiver : public Component, public IAnimationEventReceiver {
 public:
  int ends = 0;
  bool ReceiveAnimationEvent(std::string_view name, const AnimationEvent&) override {
    if (name != "End") return false;
    ++ends;
    return true;
  }
};

class AnimatorTest : public Testing::EngineTest {
 protected:
  // Idle loops over 1 s and is the first state of layer 0, so it is current at the start. Open has
  // events at its start, middle and end, Spin one in the middle of its loop, and Flash has no
  // length. Smile sits alone on the second layer.
  void SetUp() override {
    EngineTest::SetUp();
    auto c = std::make_shared<AnimatorController>();
    c->AddState(0, "Idle", 1.0f, true);
    c->AddState(0, "Open", 0.5f, false, {{0.0f, "Hit", 0, 1, "", {}}, {0.25f, "Hit", 0, 2, "", {}}, {0.5f, "End", 0, 3, "", {}}});
    c->AddState(0, "Spin", 0.5f, true, {{0.25f, "Hit", 0, 9, "", {}}});
    c->AddState(0, "Flash", 0.0f, false, {{0.0f, "Hit", 0, 7, "", {}}});
    const int extra = c->AddLayer("Face");
    c->AddState(extra, "Smile", 2.0f);
    c->AddParameter("Visible", AnimatorControllerParameterType::Bool, 1);
    c->AddParameter("Count", AnimatorControllerParameterType::Int, 4);
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    controller = c;
    object = SceneObject::Create("dialog");
    log = object->AddComponent<EventLog>();
    animator = object->AddComponent<Animator>();
    animator->setController(controller);
  }
  // Counted in state lengths, not seconds: 0.25 s of Open is 0.5.
  float Time(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }

  std::shared_ptr<AnimatorController> controller;
  SceneObject* object = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StatesAdvanceWithTheFrameAndSpeed) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Smile"));
  Frames(1, 0.125);  // the first frame has no frame time
  // Two frames add 0.25 s, which is a quarter of Idle but only an eighth of the 2 s Smile.
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(Time(), 0.25f);
  EXPECT_FLOAT_EQ(Time(1), 0.125f);
  animator->setSpeed(0);
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(Time(), 0.25f);
  animator->setSpeed(2);
  // Four frames of 0.125 s at double speed add a full second, so Idle goes from 0.25 to 1.25.
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(Time(), 1.25f);  // a looping state counts its loops
  animator->setEnabled(false);
  Frames(1, 0.125);
  EXPECT_FLOAT_EQ(Time(), 1.25f);
  animator->setSpeed(-4);
  // One second at speed -4 would lead to -2.75, so the clamp at 0 is what shows.
  animator->Advance(1.0f);
  EXPECT_EQ(Time(), 0.0f);  // backwards stops at the start
}

TEST_F(AnimatorTest, PlayChoosesLayerAndTime) {
  animator->Play("Open", 0, 0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
  EXPECT_EQ(Time(), 0.5f);
  // Half a second is a whole length of Open, so 0.5 becomes 1.5.
  animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(Time(), 1.5f);  // a finished state reads past 1
  animator->Play("Open");         // already current: goes on
  EXPECT_FLOAT_EQ(Time(), 1.5f);
  animator->Play("Idle");  // another state starts at 0
  EXPECT_EQ(Time(), 0.0f);
  animator->Play("Smile", -1, 0.75f);  // found on the second layer
  EXPECT_EQ(Time(1), 0.75f);
  // An explicit time moves even the state that is already current, unlike the call without one
  // above.
  animator->Play("Open", 0, 1.0f);
  EXPECT_EQ(Time(), 1.0f);

  animator->Play("Missing");
  // Smile exists, but not on the layer asked for, so this gives the second warning and leaves Open
  // playing.
  animator->Play("Smile", 0);
  EXPECT_EQ(CountLogs(LogType::Warning), 2u);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_THROW(animator->Play("Open", 2), System::ArgumentOutOfRangeException);
  // Only Play gives -1 a meaning; for other calls it is no layer.
  EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(-1), System::ArgumentOutOfRangeException);
  EXPECT_TRUE(animator->HasState(1, "Smile"));
  EXPECT_FALSE(animator->HasState(0, "Smile"));

  animator->Play("Flash");
  animator->Advance(0.01f);
  EXPECT_EQ(Time(), 1.0f);  // zero length: done after any advance
}

TEST_F(AnimatorTest, ClipEventsReachEveryReceiverOnceAsTimePasses) {
  auto* other = object->AddComponent<OtherReceiver>();
  animator->Play("Open", 0, 0.0f);
  // 0.125 s is a quarter of Open, so only the event at time 0 is due.
  animator->Advance(0.125f);  // the start time counts on the first advance
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit:1"}));
  animator->Advance(0.125f);  // reaches 0.25 s
  animator->Advance(0.25f);   // reaches the end
  // The position runs on from 1 to 3, but End at 1 belonged to the previous advance.
  animator->Advance(1.0f);    // nothing more for a finished state
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit:1", "Hit:2", "End:3"}));
  EXPECT_EQ(other->ends, 1);

  log->calls.clear();
  animator->Play("Spin", 0, 0.0f);
  // The position goes from 0 to 2.5, and the events lie at 0.5, 1.5 and 2.5. The last one is
  // exactly at the end and still counts.
  animator->Advance(1.25f);  // two and a half loops: the event at 0.25 s of each loop
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit:9", "Hit:9", "Hit:9"}));

  log->calls.clear();
  animator->Play("Open", 0, 0.5f);  // jumping skips the events before
  // Open now covers 0.5 to 0.75. The event at 0.25 s lies exactly at 0.5 and fires because the
  // state has just been played.
  animator->Advance(0.125f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit:2"}));
  EXPECT_EQ(CountLogs(LogType::Error), 0u);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnErrorAndHandlersMayChangeTheAnimator) {
  auto lonely = std::make_shared<AnimatorController>();
  lonely->AddState(0, "Pop", 1.0f, false, {{0.5f, "Nobody", 0, 0, "", {}}});
  animator->setController(lonely);
  // The log component is there but refuses this name, which counts as having no receiver.
  animator->Advance(1.0f);
  EXPECT_EQ(CountLogs(LogType::Error), 1u);

  // A handler that plays another state ends the events of the old one.
  animator->setController(controller);
  log->onHit = [this] { animator->Play("Idle", 0, 0.0f); };
  animator->Play("Open", 0, 0.0f);
  // The whole of Open would fit in this second; only its first event arrives, since the handler
  // switches to Idle.
  animator->Advance(1.0f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit:1"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  // A handler that destroys the object ends the advance.
  log->calls.clear();
  // The weak reference lets the test ask about the object after its destruction, when the raw
  // pointer must not be used.
  Ref<SceneObject> ref = object;
  log->onHit = [this] { Object::DestroyImmediate(object); };
  animator->Play("Open", 0, 0.0f);
  animator->Advance(1.0f);
  EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, ParametersByTypeWithDefaults) {
  EXPECT_TRUE(animator->GetBool("Visible"));
  EXPECT_EQ(animator->GetInteger("Count"), 4);
  EXPECT_FALSE(animator->GetBool("Go"));
  animator->SetBool("Visible", false);
  animator->SetInteger("Count", -2);
  animator->SetTrigger("Go");
  EXPECT_FALSE(animator->GetBool("Visible"));
  EXPECT_EQ(animator->GetInteger("Count"), -2);
  // A trigger can be read as a bool, though SetBool would not accept it.
  EXPECT_TRUE(animator->GetBool("Go"));
  Frames(3, 0.1);
  EXPECT_TRUE(animator->GetBool("Go"));  // nothing consumes a trigger
  animator->ResetTrigger("Go");
  EXPECT_FALSE(animator->GetBool("Go"));

  animator->SetInteger("Visible", 3);  // wrong type
  animator->SetBool("Nope", true);     // unknown
  // Reading an unknown parameter warns too, which makes three warnings with the two calls above.
  EXPECT_EQ(animator->GetInteger("Nope"), 0);
  EXPECT_EQ(CountLogs(LogType::Warning), 3u);
  EXPECT_FALSE(animator->GetBool("Visible"));

  // Setting the same controller again still rebuilds the values.
  animator->setController(controller);  // back to the defaults
  EXPECT_TRUE(animator->GetBool("Visible"));
  // Names are unique across types, so a Bool cannot share the name of the Int.
  EXPECT_THROW(controller->AddParameter("Count", AnimatorControllerParameterType::Bool), System::ArgumentException);
  EXPECT_THROW(controller->AddState(0, "Idle", 1.0f), System::ArgumentException);
  EXPECT_THROW(controller->AddState(0, "Bad", -1.0f), System::ArgumentOutOfRangeException);
  EXPECT_THROW(controller->AddState(0, "Late", 1.0f, false, {{2.0f, "Hit", 0, 0, "", {}}}), System::ArgumentOutOfRangeException);
  EXPECT_THROW(controller->AddState(5, "Far", 1.0f), System::ArgumentOutOfRangeException);

  animator->setController(nullptr);
  EXPECT_EQ(animator->layerCount(), 0);
  // A frame without a controller must pass quietly.
  Frames(1);
}

// ---------------------------------------------------------------------------------------

using ParticleSystemTest = Testing::EngineTest;

TEST_F(ParticleSystemTest, PlayPauseStopClearAcrossTheSubtree) {
  auto* root = SceneObject::Create("fx");
  auto* child = SceneObject::Create("spark");
  child->transform()->SetParent(root->transform());
  // The child is inactive, yet calls on the root are expected to reach it.
  child->SetActive(false);
  auto* a = root->AddComponent<ParticleSystem>();
  auto* b = child->AddComponent<ParticleSystem>();
  EXPECT_TRUE(a->isStopped());
  EXPECT_FALSE(a->IsAlive());

  a->Play();
  EXPECT_TRUE(a->isPlaying() && b->isPlaying() && a->isEmitting());
  // The argument false limits the call to this system; the child keeps playing.
  a->Pause(false);
  EXPECT_TRUE(a->isPaused());
  EXPECT_TRUE(b->isPlaying());
  a->Play(false);
  a->Stop();
  EXPECT_TRUE(a->isStopped() && b->isStopped());
  EXPECT_TRUE(a->IsAlive(false));  // stopping keeps the particles
  b->Clear();
  // Only the child was cleared, so the particles of the root itself keep this true.
  EXPECT_TRUE(a->IsAlive());
  a->Clear(false);
  EXPECT_FALSE(a->IsAlive());
  a->Play();
  a->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(a->IsAlive());

  a->setUseAutoRandomSeed(false);
  a->setRandomSeed(1234);
  EXPECT_EQ(a->randomSeed(), 1234u);
  a->Play();
  // The seed can be changed only while the system is not playing, and the refused call leaves the
  // old one.
  EXPECT_THROW(a->setRandomSeed(1), System::InvalidOperationException);
  EXPECT_EQ(a->randomSeed(), 1234u);
}

}  // namespace
