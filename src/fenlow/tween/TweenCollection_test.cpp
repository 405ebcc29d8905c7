/*
 * Runs a collection over a small object tree whose tweens have different durations, and checks
 * which tweens it reaches and when its single completion fires. The fixture builds the tree and
 * fills the collection before each test; the tests then advance frames and read the shared events
 * list.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "fenlow/tween/TweenCollection.h"
#include "fenlow/tween/TweenNumbers.h"
#include "fenlow/tween/TweenTestSupport.h"
#include "fenlow/tween/TweenTransforms.h"

namespace {

using namespace Fenlow;
using Strings = std::vector<std::string>;

class TweenCollectionTest : public TweenTesting::TweenTest {
 protected:
  // root (value, 0.25 s) / a (position, 0.5 s, disabled) / b (inactive, value) ; c (value, 0.125 s)
  void SetUp() override {
    TweenTest::SetUp();
    root = Engine::SceneObject::Create("root");
    auto* a = Engine::SceneObject::Create("a");
    auto* b = Engine::SceneObject::Create("b");
    auto* c = Engine::SceneObject::Create("c");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(root->transform());
    first = Make<TweenValue>("", root);
    first->setDurationBase(0.25f);
    second = Make<TweenPosition>("", a);
    second->setDurationBase(0.5f);
    // A disabled component on an active object still belongs to the collection, and beginning it
    // enables it.
    second->setEnabled(false);
    hidden = Make<TweenValue>("", b);
    b->SetActive(false);
    last = Make<TweenValue>("", c);
    last->setDurationBase(0.125f);
    // Must come after b is made inactive, because Reset picks tweens by the active state at the
    // time of the call.
    collection.Reset(root);
  }

  Engine::SceneObject* root = nullptr;
  TweenValue* first = nullptr;
  TweenPosition* second = nullptr;
  TweenValue* hidden = nullptr;
  TweenValue* last = nullptr;
  TweenCollection collection;
};

TEST_F(TweenCollectionTest, BeginsAllAndCompletesWhenTheLastHasEnded) {
  collection.BeginForward(Done());
  EXPECT_TRUE(first->IsTweening());
  EXPECT_TRUE(second->IsTweening());
  EXPECT_TRUE(second->enabled());
  EXPECT_TRUE(last->IsTweening());
  EXPECT_TRUE(hidden->IsIdle());  // on an inactive object: not in the collection
  // After 0.375 s the 0.25 s and 0.125 s tweens have ended, but the 0.5 s one is only at 0.75. The
  // fourth frame ends it and completes the group.
  Frames(3, 0.125);
  EXPECT_TRUE(events.empty());
  Frames(1, 0.125);
  EXPECT_EQ(events, (Strings{"done"}));
  Frames(2, 0.125);
  EXPECT_EQ(events.size(), 1u);

  // Reverse from the end, through the collection's own factor.
  EXPECT_EQ(collection.Factor(), 1.0f);
  collection.BeginReverse(Done("back"));
  Frames(4, 0.125);
  EXPECT_EQ(events, (Strings{"done", "back"}));
  EXPECT_EQ(collection.Factor(), 0.0f);
}

TEST_F(TweenCollectionTest, ALoopingOrRestartedTweenKeepsItFromCompleting) {
  second->setStyle(Tween::Style::Loop);
  collection.BeginForward(Done());
  // The two Once tweens end early in these 1.25 s; the looping one never reports an end, so the
  // group stays open.
  Frames(10, 0.125);
  EXPECT_TRUE(events.empty());

  second->setStyle(Tween::Style::Once);
  collection.ResetToBeginning();
  collection.BeginForward(Done("again"));
  Frames(1, 0.125);
  // first is halfway, at 0.125 of 0.25 s. This Begin replaces the completion the group had stored
  // in it, so first ends without the group hearing of it.
  first->BeginForward();  // restarted by other code: its completion is gone
  Frames(10, 0.125);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenCollectionTest, MembersActOnEveryTweenInOrder) {
  // The factor is clamped to 1 and nothing is written until Sample, which then applies the To
  // value set in between.
  collection.setFactor(2.0f);
  EXPECT_EQ(first->Factor(), 1.0f);
  EXPECT_EQ(second->Factor(), 1.0f);
  EXPECT_EQ(hidden->Factor(), 0.0f);
  second->setTo({4, 0, 0});
  collection.Sample();
  EXPECT_EQ(second->transform()->localPosition(), Engine::Vector3(4, 0, 0));
  collection.ResetToBeginning();
  EXPECT_EQ(second->transform()->localPosition(), Engine::Vector3(0, 0, 0));

  collection.BeginForward(Done());
  collection.Pause();
  EXPECT_FALSE(first->enabled());
  // Paused before its first step, so the factor has not moved at all.
  Frames(3, 0.125);
  EXPECT_EQ(collection.Factor(), 0.0f);
  collection.Resume();
  // All factors jump to the end, so a single frame finishes even the 0.5 s tween.
  collection.Skip();
  Frames(1, 0.125);
  EXPECT_EQ(events, (Strings{"done"}));
  EXPECT_EQ(second->transform()->localPosition(), Engine::Vector3(4, 0, 0));

  // Destroyed tweens are passed over.
  Engine::Object::DestroyImmediate(first);
  collection.ResetToBeginning();
  collection.BeginForward(Done("rest"));
  // The 0.5 s tween needs all four frames; the destroyed one adds no task that the group would
  // wait for.
  Frames(4, 0.125);
  EXPECT_EQ(events, (Strings{"done", "rest"}));
}

TEST_F(TweenCollectionTest, EmptyDisposedAndBadArguments) {
  TweenCollection empty;
  empty.BeginForward(Done("empty"));
  // No frame has run: with nothing to wait for, the completion is called inside BeginForward.
  EXPECT_EQ(events, (Strings{"empty"}));
  EXPECT_THROW(empty.Factor(), System::InvalidOperationException);
  empty.Reset(hidden);  // a component's object; inactive: nothing found
  EXPECT_THROW(empty.Factor(), System::InvalidOperationException);
  // Searches from object a, which finds second but leaves out the tween on the inactive child b.
  empty.Reset(second);
  EXPECT_EQ(empty.Factor(), 0.0f);

  collection.Dispose();
  EXPECT_THROW(collection.BeginForward(Done()), System::InvalidOperationException);
  EXPECT_THROW(collection.Skip(), System::InvalidOperationException);
  // Reset makes a disposed collection usable again, so the Skip after it must not throw.
  collection.Reset(root);
  collection.Skip();

  // The casts choose the overload; a bare nullptr would fit both.
  EXPECT_THROW(collection.Reset(static_cast<Engine::SceneObject*>(nullptr)), System::ArgumentNullException);
  EXPECT_THROW(collection.Reset(static_cast<Engine::Component*>(nullptr)), System::ArgumentNullException);
}

}  // namespace
