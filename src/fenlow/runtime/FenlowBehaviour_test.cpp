/*
 * Runs both base components on live scene objects and checks when the snapshot is taken, how the
 * cached transform recovers, and how delayed calls follow their owner. The fixture constructs both
 * managers before each test.
 */
#include "fenlow/runtime/FenlowBehaviour.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/runtime/RoutineManager.h"

namespace {

using namespace Engine;

// The base constructors are protected, so the tests need concrete subclasses.
class Widget : public Fenlow::RectTransformBehaviour {};
class Mover : public Fenlow::FenlowBehaviour {};

class BehaviourBaseTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
  }
};

TEST_F(BehaviourBaseTest, SnapshotIsTakenAtTheFirstReadAndOverwrittenOnlyWhenForced) {
  auto* w = SceneObject::CreateUI("w")->AddComponent<Widget>();
  w->SetAnchoredPosition(10, 20);
  EXPECT_EQ(w->savedAnchoredPosition(), (Vector2{10, 20}));  // moved before the first read
  // The live x goes from 10 to 15; the unforced save that follows must leave the saved 10 alone.
  w->AddAnchoredPositionX(5);
  w->SaveValue(false);
  EXPECT_EQ(w->savedAnchoredPosition(), (Vector2{10, 20}));
  w->SaveValue(true);
  EXPECT_EQ(w->savedAnchoredPosition(), (Vector2{15, 20}));
  EXPECT_EQ(w->savedScale(), (Vector3{1, 1, 1}));
  w->SetSizeDeltaY(7);
  // The width of 100 is what CreateUI gave the object; only the height was set.
  EXPECT_EQ(w->GetSizeDelta(), (Vector2{100, 7}));
  w->SetAnchorCenter();
  EXPECT_EQ(w->rectTransform()->anchorMax(), (Vector2{0.5f, 0.5f}));
}

TEST_F(BehaviourBaseTest, TransformCacheRefillsAfterTheTransformIsReplaced) {
  auto* o = SceneObject::Create("o");
  auto* m = o->AddComponent<Mover>();
  m->setLocalPosition({1, 2, 3});
  o->AddComponent<RectTransform>();  // replaces the cached transform
  EXPECT_EQ(m->transform(), o->transform());
  EXPECT_EQ(m->localPosition(), (Vector3{1, 2, 3}));
}

TEST_F(BehaviourBaseTest, RunnableFollowsTheObjectAndDelayedCallsDieWithTheComponent) {
  auto* parent = SceneObject::Create("parent");
  auto* o = SceneObject::Create("o");
  o->transform()->SetParent(parent->transform());
  auto* m = o->AddComponent<Mover>();
  EXPECT_TRUE(m->IsRunnable());
  parent->SetActive(false);
  // The component itself is still enabled; the inactive parent alone stops it.
  EXPECT_FALSE(m->IsRunnable());
  EXPECT_TRUE(m->IsAlive());
  parent->SetActive(true);
  int calls = 0;
  m->CallWaitForSeconds(0.05f, System::Action<>([&] { ++calls; }));
  // Destroyed before a frame has run, so the pending call must be dropped, not merely delayed.
  Object::Destroy(m);
  Frames(10);
  EXPECT_EQ(calls, 0);
  int later = 0;
  auto* n = o->AddComponent<Mover>();
  n->setEnabled(false);
  n->CallWaitForFrames(0, System::Action<>([&] { ++later; }));  // not runnable: waits
  EXPECT_EQ(later, 0);
  n->setEnabled(true);
  Frames(1);
  EXPECT_EQ(later, 1);
}

}  // namespace
