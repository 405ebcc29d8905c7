/*
 * Checks the visit order of the three walks, the matching queues, and what happens when the root
 * is missing or the action destroys nodes. The tests share a small tree in which R has the
 * children A and B, and A has A1 and A2. Visits are recorded as object names, so expected orders
 * read as plain lists.
 */
#include "fenlow/scene/HierarchyUtils.h"

#include <gtest/gtest.h>

#include "fenlow/scene/ComponentExtensions.h"
#include "fenlow/scene/SceneObjectExtensions.h"
#include "fenlow/scene/SceneTestTree.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Fenlow::HierarchyUtils;
using SceneTesting::Strings;
using SceneTesting::Tree;

using HierarchyUtilsTest = Testing::EngineTest;

enum class Walk { PreOrder, PostOrder, BreadthFirst };

// Records the name during the visit, while the transform is certain to be alive.
Strings Visit(Transform* root, Walk walk) {
  Strings seen;
  System::Action<Transform*> note([&](Transform* t) { seen.push_back(t->sceneObject()->name()); });
  if (walk == Walk::BreadthFirst) {
    HierarchyUtils::BreadthFirstTraversal(root, note);
  } else {
    HierarchyUtils::DepthFirstTraversal(root, note, walk == Walk::PreOrder);
  }
  return seen;
}

// Needs an engaged optional and live transforms: the queue is dereferenced without a check, and
// names are read only while it is emptied.
Strings Drain(std::optional<HierarchyUtils::TransformQueue> queue) {
  Strings out;
  for (; !queue->empty(); queue->pop()) out.push_back(queue->front()->sceneObject()->name());
  return out;
}

std::optional<HierarchyUtils::TransformQueue> QueueOf(Transform* root, Walk walk) {
  if (walk == Walk::BreadthFirst) return HierarchyUtils::GetBreadthFirstTraversalQueue(root);
  return HierarchyUtils::GetDepthFirstTraversalQueue(root, walk == Walk::PreOrder);
}

TEST_F(HierarchyUtilsTest, WalksAndQueuesVisitInTheirOrder) {
  struct Case {
    Walk walk;
    // Whether A is switched off before the walk, which hides A, A1 and A2 from the pre-order
    // search.
    bool aInactive;
    Strings expected;
  };
  const Case cases[] = {
      {Walk::PreOrder, false, {"R", "A", "A1", "A2", "B"}},
      {Walk::PostOrder, false, {"B", "A2", "A1", "A", "R"}},
      {Walk::BreadthFirst, false, {"R", "A", "B", "A1", "A2"}},
      // An inactive subtree is left out of the pre-order walk only.
      {Walk::PreOrder, true, {"R", "B"}},
      {Walk::PostOrder, true, {"B", "A2", "A1", "A", "R"}},
      {Walk::BreadthFirst, true, {"R", "A", "B", "A1", "A2"}},
  };
  for (const Case& c : cases) {
    Tree tree;
    tree.A->SetActive(!c.aInactive);
    // Tens give the walk and units the inactive flag: 11 is post-order with A inactive, 20
    // breadth-first with A active.
    SCOPED_TRACE(static_cast<int>(c.walk) * 10 + (c.aInactive ? 1 : 0));
    EXPECT_EQ(Visit(tree.R->transform(), c.walk), c.expected);
    EXPECT_EQ(Drain(QueueOf(tree.R->transform(), c.walk)), c.expected);
    // Removes this case's hierarchy before the next one builds its own.
    Engine::Object::DestroyImmediate(tree.R);
  }
}

TEST_F(HierarchyUtilsTest, MissingRootCallsNothingAndGivesNoQueue) {
  // The Ref is taken before the destroy and keeps its id, so it stands for a destroyed root rather
  // than a null one.
  Ref<Transform> gone = SceneObject::Create("gone")->transform();
  Engine::Object::DestroyImmediate(gone->sceneObject());
  for (Walk walk : {Walk::PreOrder, Walk::PostOrder, Walk::BreadthFirst}) {
    EXPECT_TRUE(Visit(nullptr, walk).empty());
    EXPECT_FALSE(QueueOf(nullptr, walk).has_value());
    // gone.Get() is already null, so this passes a null pointer; the walk below receives the Ref
    // itself.
    EXPECT_FALSE(QueueOf(gone.Get(), walk).has_value());
    Strings seen;
    HierarchyUtils::DepthFirstTraversal(gone, [&](Transform*) { seen.push_back("x"); }, walk == Walk::PreOrder);
    EXPECT_TRUE(seen.empty());
  }
  // A null action walks without effect.
  Tree tree;
  // The tree is alive here, so the walks really reach the null action instead of stopping at the
  // root check.
  EXPECT_NO_THROW(HierarchyUtils::DepthFirstTraversal(tree.R->transform(), nullptr, false));
  EXPECT_NO_THROW(HierarchyUtils::BreadthFirstTraversal(tree.R->transform(), nullptr));
}

TEST_F(HierarchyUtilsTest, WalksSkipNodesThatTheActionDestroys) {
  // Pre-order: destroying A while visiting it drops A1 and A2 from the visit.
  {
    Tree tree;
    // Held weakly: once A is destroyed, a.Get() gives null and matches no later node.
    const Ref<Transform> a = tree.A->transform();
    Strings seen;
    HierarchyUtils::DepthFirstTraversal(
        tree.R->transform(),
        [&](Transform* t) {
          // The name is read first because `t` may be destroyed on the next line.
          seen.push_back(t->sceneObject()->name());
          if (t == a.Get()) Engine::Object::DestroyImmediate(t->sceneObject());
        },
        true);
    EXPECT_EQ(seen, (Strings{"R", "A", "B"}));
  }
  // Post-order: B is visited first; destroying A there removes its subtree from the stack.
  {
    Tree tree;
    Strings seen;
    HierarchyUtils::DepthFirstTraversal(
        tree.R->transform(),
        [&](Transform* t) {
          seen.push_back(t->sceneObject()->name());
          // A is waiting below B on the stack and not yet expanded. Its Ref resolves to null when
          // its turn comes, so it is dropped and A1 and A2 are never pushed. R is still alive and
          // is visited last.
          if (t == tree.B->transform()) Engine::Object::DestroyImmediate(tree.A);
        },
        false);
    EXPECT_EQ(seen, (Strings{"B", "R"}));
  }
  // Breadth-first: a node destroyed by its own visit adds no children; one added by the
  // action is visited.
  {
    Tree tree;
    const Ref<Transform> a = tree.A->transform();
    Strings seen;
    HierarchyUtils::BreadthFirstTraversal(tree.R->transform(), [&](Transform* t) {
      seen.push_back(t->sceneObject()->name());
      if (t == a.Get()) Engine::Object::DestroyImmediate(t->sceneObject());
      // B1 is created during B's own visit and is still found, because the walk reads a node's
      // children after the action.
      if (t == tree.B->transform()) SceneTesting::Child(tree.B, "B1");
    });
    EXPECT_EQ(seen, (Strings{"R", "A", "B", "B1"}));
  }
}

TEST_F(HierarchyUtilsTest, ObjectWalksHandTheVisitedObjects) {
  Tree tree;
  Strings seen;
  System::Action<SceneObject*> note([&](SceneObject* o) { seen.push_back(o->name()); });
  // Three walks append to one list: post-order from A gives A2, A1, A; breadth-first from R gives
  // R, A, B, A1, A2; pre-order from A gives A, A1, A2.
  Fenlow::SceneObjectExtensions::TraverseDepthFirst(tree.A, note, false);
  Fenlow::SceneObjectExtensions::TraverseBreadthFirst(tree.R, note);
  Fenlow::ComponentExtensions::TraverseDepthFirst(tree.A->transform(), note, true);
  EXPECT_EQ(seen, (Strings{"A2", "A1", "A", "R", "A", "B", "A1", "A2", "A", "A1", "A2"}));

  // Taken while B is alive, so that the calls below get a destroyed transform and not a null one.
  Ref<Transform> gone = tree.B->transform();
  Engine::Object::DestroyImmediate(tree.B);
  seen.clear();
  // The Try forms must leave the list empty without throwing, while the plain forms below throw a
  // different exception for a destroyed and for a null object.
  Fenlow::ComponentExtensions::TryTraverseDepthFirst(gone, note, true);
  Fenlow::ComponentExtensions::TryTraverseBreadthFirst(gone, note);
  EXPECT_TRUE(seen.empty());
  EXPECT_THROW(Fenlow::ComponentExtensions::TraverseBreadthFirst(gone, note), System::MissingReferenceException);
  EXPECT_THROW(Fenlow::SceneObjectExtensions::TraverseBreadthFirst(nullptr, note), System::NullReferenceException);
}

}  // namespace
