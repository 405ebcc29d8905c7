/*
 * Exercises the animation play routine and the child-destroying helper in an engine that is
 * stepped frame by frame with a fixed time step. The animator tests share a fixture whose owner
 * runs a queued action inside its own Update, so a play call happens at a known point of a frame;
 * a counter then shows when, and how often, completion was reported. The transform test builds a
 * small hierarchy and checks which objects survive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "extension/AnimatorExtension.h"
#include "extension/TransformExtension.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"

namespace {

using Engine::Animator;
using Engine::SceneObject;
using System::Threading::CancellationToken;
using System::Threading::CancellationTokenSource;
namespace AE = Extension::AnimatorExtension;

// Runs the queued action in its next Update, as a screen's code would.
class Owner : public Engine::Behaviour {
 public:
  System::Action<> nextUpdate;

 protected:
  void Update() override {
    // The member is emptied before the call, so an action runs in one frame only and may queue
    // another without it being wiped. Frames with nothing queued call an empty action.
    System::Action<> action = std::move(nextUpdate);
    nextUpdate = nullptr;
    action.Call();
  }
};

class AnimatorExtensionTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    // Needed before any play call with an enabled owner, which throws InvalidOperationException
    // when this scheduler does not exist.
    Fenlow::CoroutineManager::Construct();
    owner = SceneObject::Create("owner")->AddComponent<Owner>();
    Frames(1, kStep);  // the scheduler's loops start
  }
  // An animator with "Idle" (default, looping) and "Show" of the given length on layer 0.
  static Animator* MakeAnimator(float showLength) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState(0, "Idle", 1.0f, true);
    controller->AddState(0, "Show", showLength);
    auto* animator = SceneObject::Create("animator")->AddComponent<Animator>();
    animator->setController(controller);
    return animator;
  }
  // Runs `action` inside the owner's Update of one frame.
  void InFrame(System::Action<> action) {
    owner->nextUpdate = std::move(action);
    Frames(1, kStep);
  }
  static float Time(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  System::Action<> Counter() {
    return System::Action<>([this] { ++completions; });
  }

  Owner* owner = nullptr;
  // Shared by every callback that Counter() makes, so a test with several plays compares running
  // totals.
  int completions = 0;
  // An eighth is exact in binary, so repeated steps add up to 0.5 or 1.0 without rounding error.
  static constexpr double kStep = 0.125;
};

TEST_F(AnimatorExtensionTest, CompletesOnceOnTheFirstFrameAllAnimatorsReachTheEnd) {
  Animator* shorter = MakeAnimator(0.5f);
  Animator* longer = MakeAnimator(1.0f);
  Frames(3, kStep);  // both advance in their default state first
  InFrame([&] {
    AE::PlayStateAnimation(owner, "Show", CancellationToken::None(), Counter(), {shorter, longer});
    EXPECT_EQ(longer->GetCurrentAnimatorStateInfo(0).name, "Show");
    EXPECT_EQ(Time(longer), 0.0f);
  });
  // The animators advance after the owner: 1/8 of a second of "Show" in the starting frame.
  Frames(6, kStep);
  // Seven steps have passed, 0.875 s: beyond the 0.5 s state but short of the 1 s one, so a single
  // finished animator must not complete the play.
  EXPECT_EQ(completions, 0);
  EXPECT_GE(Time(shorter), 1.0f);
  EXPECT_LT(Time(longer), 1.0f);
  // The eighth step brings the longer state to 1.0, and completion is expected within that same
  // frame.
  Frames(1, kStep);
  EXPECT_EQ(completions, 1);
  Frames(5, kStep);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorExtensionTest, CancelledTokenJumpsToTheEndOneFrameLater) {
  Animator* animator = MakeAnimator(2.0f);
  CancellationTokenSource source;
  // Cancelled before the play call: the state must still start at time 0, because the token is not
  // looked at until the next frame.
  source.Cancel();
  InFrame([&] {
    AE::PlayState(animator, owner, "Show", source.Token(), Counter());
    EXPECT_EQ(Time(animator), 0.0f);
  });
  EXPECT_EQ(completions, 0);
  Frames(1, kStep);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Show");
  // Two ordinary steps would give 0.25 s of 2 s, a normalized time of 0.125, so 1.0 can only come
  // from the jump.
  EXPECT_EQ(Time(animator), 1.0f);
}

TEST_F(AnimatorExtensionTest, OwnerStateDecidesWhetherItPlaysOrCompletes) {
  Animator* animator = MakeAnimator(0.25f);
  owner->setEnabled(false);
  AE::PlayState(animator, owner, "Show", CancellationToken::None(), Counter());
  EXPECT_EQ(completions, 1);
  // Still the default state: completing for a disabled owner must not touch the animator.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

  AE::PlayStateAnimation(owner, "Show", CancellationToken::None(), Counter(), {});
  EXPECT_EQ(completions, 2);  // inactive owner: at once
  owner->setEnabled(true);
  AE::PlayStateAnimation(owner, "Show", CancellationToken::None(), Counter(), {});
  EXPECT_EQ(completions, 3);  // empty list: at once

  AE::PlayState(animator, owner, "Show", CancellationToken::None(), Counter());
  // The owner goes while the routine is waiting. The ten frames after it last 1.25 s, far beyond
  // the 0.25 s state, so a surviving routine would have raised the count.
  Engine::Object::DestroyImmediate(owner->sceneObject());
  Frames(10, kStep);
  EXPECT_EQ(completions, 3);
  EXPECT_THROW(AE::PlayState(animator, nullptr, "Show", CancellationToken::None(), Counter()),
               System::NullReferenceException);
}

TEST_F(AnimatorExtensionTest, DisabledOwnerPausesTheWait) {
  Animator* animator = MakeAnimator(0.25f);
  InFrame([&] { AE::PlayState(animator, owner, "Show", CancellationToken::None(), Counter()); });
  owner->setEnabled(false);
  // The starting frame used 0.125 s of the 0.25 s state, so its end is passed during this pause;
  // the count stays 0 because the waiting routine does not advance.
  Frames(4, kStep);
  EXPECT_EQ(completions, 0);
  owner->setEnabled(true);
  Frames(1, kStep);
  EXPECT_EQ(completions, 1);
}

class TransformExtensionTest : public Testing::EngineTest {};

// Destroys another object from its own destroy callback, to remove a sibling while DeleteChildren
// is still walking its collected children.
class DestroysSibling : public Engine::Behaviour {
 public:
  Engine::Ref<SceneObject> sibling;

 protected:
  void OnDestroy() override {
    if (SceneObject* s = sibling.Get()) Engine::Object::DestroyImmediate(s);
  }
};

TEST_F(TransformExtensionTest, DeleteChildrenDestroysDirectChildrenInOrderAndKeepsTheParent) {
  SceneObject* parent = SceneObject::Create("parent");
  std::vector<Engine::Ref<SceneObject>> children;
  for (const char* name : {"a", "b", "c"}) {
    SceneObject* child = SceneObject::Create(name);
    child->transform()->SetParent(parent->transform());
    children.emplace_back(child);
  }
  Engine::Ref<SceneObject> grandchild(SceneObject::Create("deep"));
  grandchild->transform()->SetParent(children[1]->transform());
  // The first child's destroy also takes the last one: it is passed over, not touched.
  children[0]->AddComponent<DestroysSibling>()->sibling = children[2];

  Extension::TransformExtension::DeleteChildren(parent->transform());
  // A Ref tests false once its object is destroyed, which is why the test keeps Refs and not raw
  // pointers.
  for (const auto& child : children) EXPECT_FALSE(child);
  EXPECT_FALSE(grandchild);
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_TRUE(Engine::IsAlive(parent));
  EXPECT_THROW(Extension::TransformExtension::DeleteChildren(nullptr), System::NullReferenceException);
}

}  // namespace
