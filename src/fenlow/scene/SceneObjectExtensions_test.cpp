/*
 * Runs the scene object helpers, the layer table and the engine object destroy and keep helpers on
 * objects created inside each test. Several tests share the Tree shape, R with A (A1, A2) and B,
 * and check results by object name or pointer. Objects and components that are due to die are
 * watched through Ref handles, which turn false once the target is destroyed. Frames(1) lets
 * deferred destroys take effect, so checks before and after it differ on purpose. Steps within a
 * test build on the state left by earlier ones, so their order matters.
 */
#include "fenlow/scene/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "engine/Layers.h"
#include "engine/Scenes.h"
#include "fenlow/scene/EngineObjectExtensions.h"
#include "fenlow/scene/SceneTestTree.h"
#include "system/Statics.h"

namespace {

namespace S = Fenlow::SceneObjectExtensions;
namespace E = Fenlow::EngineObjectExtensions;
using Engine::Component;
using Engine::ComponentType;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using SceneTesting::IMarker;
using SceneTesting::Marked;
using SceneTesting::Names;
using SceneTesting::Plain;
using SceneTesting::Strings;
using SceneTesting::Tree;

using SceneObjectExtensionsTest = Testing::EngineTest;

// The immediate destroy means the returned handle is dead at once, without running a frame. It
// stands for a destroyed object, which throws a different exception from a plain null.
Ref<SceneObject> DeadObject() {
  Ref<SceneObject> ref = SceneObject::Create("dead");
  Engine::Object::DestroyImmediate(ref.Get());
  return ref;
}

TEST_F(SceneObjectExtensionsTest, ActiveStateAndItsTryForms) {
  auto* o = SceneObject::Create("o");
  // A new object starts active, so asking for true changes nothing and gives false; the next call
  // does flip the flag.
  EXPECT_FALSE(S::ChangeActive(o, true));
  EXPECT_TRUE(S::ChangeActive(o, false));
  EXPECT_FALSE(S::TryGetActiveSelf(o));
  EXPECT_TRUE(S::TryChangeActive(o, true));
  S::TrySetActive(o, false);
  EXPECT_FALSE(o->activeSelf());
  auto* parent = SceneObject::Create("p");
  o->transform()->SetParent(parent->transform());
  o->SetActive(true);
  // Only the parent is switched off: the object's own flag stays on while its state in the
  // hierarchy becomes false.
  parent->SetActive(false);
  EXPECT_TRUE(S::TryGetActiveSelf(o));
  EXPECT_FALSE(S::TryGetActiveInHierarchy(o));

  const Ref<SceneObject> dead = DeadObject();
  // Destroyed and null arguments must give the same fallbacks in the Try forms; the plain forms
  // below tell the two apart by exception type.
  for (const S::SceneObjectArg arg : {S::SceneObjectArg(dead), S::SceneObjectArg(nullptr)}) {
    EXPECT_FALSE(S::TryChangeActive(arg, true));
    EXPECT_FALSE(S::TryGetActiveSelf(arg));
    EXPECT_FALSE(S::TryGetActiveInHierarchy(arg));
    EXPECT_NO_THROW(S::TrySetActive(arg, true));
  }
  EXPECT_THROW(S::ChangeActive(dead, true), System::MissingReferenceException);
  EXPECT_THROW(S::GetChildren(dead, true, true), System::MissingReferenceException);
  EXPECT_THROW(S::SetLayer(nullptr, 3), System::NullReferenceException);
}

TEST_F(SceneObjectExtensionsTest, LayersSkipAMissingTargetAndInactiveSubtrees) {
  Tree tree;
  // Switching A off also makes A1 and A2 inactive in the hierarchy, although their own flags stay
  // on.
  tree.A->SetActive(false);
  auto* target = SceneObject::Create("target");
  target->setLayer(9);
  S::SetLayer(tree.B, target);
  EXPECT_EQ(tree.B->layer(), 9);
  // A transform as target selects the component overload, which takes the layer of the transform's
  // object.
  S::SetLayerRecursively(tree.R, target->transform());
  EXPECT_EQ(tree.R->layer(), 9);
  EXPECT_EQ(tree.A->layer(), 0);
  EXPECT_EQ(tree.A2->layer(), 0);
  // "Water" is layer 4 in the table, so B going from 9 to 4 shows that the active branch is
  // walked.
  S::SetLayerRecursively(tree.R, "Water");
  EXPECT_EQ(tree.B->layer(), 4);
  // The single-object form does no search, so it reaches an inactive object.
  S::SetLayer(tree.A, "UI");
  EXPECT_EQ(tree.A->layer(), 5);
  S::SetLayerRecursively(tree.A, 11);  // an inactive receiver: the search gives nothing
  EXPECT_EQ(tree.A1->layer(), 0);

  // S does nothing for a target that is not alive.
  const Ref<SceneObject> dead = DeadObject();
  S::SetLayer(tree.B, dead);
  // The cast picks the component overload; a bare nullptr would fit more than one.
  S::SetLayer(tree.B, static_cast<Component*>(nullptr));
  S::SetLayerRecursively(tree.R, dead);
  EXPECT_EQ(tree.B->layer(), 4);
  EXPECT_EQ(tree.R->layer(), 4);
}

TEST_F(SceneObjectExtensionsTest, LayerTableMapsNamesAndNumbers) {
  using Engine::LayerMask;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // Lookup is case-sensitive, and a name that is not in the table gives -1.
  EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // 31 is the highest layer number. Reading a name outside 0..31 gives an empty string, while
  // setting one throws.
  LayerMask::SetLayerName(31, "Top");
  EXPECT_EQ(LayerMask::NameToLayer("Top"), 31);
  EXPECT_EQ(LayerMask::LayerToName(31), "Top");
  EXPECT_THROW(LayerMask::SetLayerName(32, "x"), System::ArgumentOutOfRangeException);
  // The reset drops the added name, and the built-in ones are there afterwards.
  System::Statics::ResetAll();
  EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
}

TEST_F(SceneObjectExtensionsTest, ComponentsAreDemandedAndRemoved) {
  auto* o = SceneObject::Create("o");
  // The first call adds the component. The repeated call and the run-time type form must return
  // that same one, so the count stays at 1.
  auto* m = S::DemandComponent<Marked>(o);
  EXPECT_EQ(S::DemandComponent<Marked>(o), m);
  EXPECT_EQ(S::DemandComponent(o, ComponentType::Of<Marked>()), m);
  EXPECT_EQ(o->GetComponents<Marked>().size(), 1u);
  EXPECT_TRUE(S::HasComponent<IMarker>(o));
  EXPECT_EQ(S::GetComponentInterface<IMarker>(o), m);
  EXPECT_EQ(S::GetComponentInterfaces<IMarker>(o).size(), 1u);
  EXPECT_EQ(S::GetRectTransform(o), nullptr);
  auto* rect = S::DemandRectTransform(o);
  EXPECT_EQ(S::GetRectTransform(o), rect);

  // Nothing to remove: no effect.
  EXPECT_NO_THROW(S::RemoveComponent<Plain>(o));
  EXPECT_NO_THROW(S::RemoveComponentsImmediate<Plain>(o));
  o->AddComponent<Marked>();
  o->AddComponent<Marked>();
  o->AddComponent<Plain>();
  ASSERT_EQ(o->GetComponents<Marked>().size(), 3u);
  // A Ref is needed because the component is checked again after its destruction, when the raw
  // pointer can no longer be used.
  Ref<Marked> first = m;
  S::RemoveComponent<Marked>(o);
  EXPECT_TRUE(first);  // deferred
  Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(o->GetComponents<Marked>().size(), 2u);
  // The immediate form needs no frame: the count drops from 2 to 1 right away.
  S::RemoveComponentImmediate<Marked>(o);
  EXPECT_EQ(o->GetComponents<Marked>().size(), 1u);
  o->AddComponent<Marked>();
  // Removing by interface type matches the Marked components. Both remain countable until the
  // frame runs.
  S::RemoveComponents<IMarker>(o);
  EXPECT_EQ(o->GetComponents<Marked>().size(), 2u);
  Frames(1);
  EXPECT_EQ(o->GetComponents<Marked>().size(), 0u);
  o->AddComponent<Marked>();
  o->AddComponent<Marked>();
  S::RemoveComponentsImmediate<Marked>(o);
  EXPECT_FALSE(S::HasComponent<Marked>(o));
  EXPECT_TRUE(S::HasComponent<Plain>(o));
}

TEST_F(SceneObjectExtensionsTest, SearchesWithoutSelfLeaveOutTheWholeObject) {
  Tree tree;
  auto* own = tree.A->AddComponent<Marked>();
  // A second match on the same object shows that the searches drop all of the object's components,
  // not just the first.
  tree.A->AddComponent<Marked>();
  auto* below = tree.A1->AddComponent<Marked>();
  auto* above = tree.R->AddComponent<Marked>();
  EXPECT_EQ(S::GetComponentsInChildrenWithoutSelf<Marked>(tree.A, false), (std::vector<Marked*>{below}));
  EXPECT_EQ(S::GetComponentsInParentWithoutSelf<Marked>(tree.A, false), (std::vector<Marked*>{above}));
  EXPECT_EQ(S::GetComponentsInChildrenWithoutSelf(tree.A, ComponentType::Of<Marked>(), true),
            (std::vector<Component*>{below}));
  // Upwards from A1 there are two on A and one on R, which makes 3; the one on A1 itself is left
  // out.
  EXPECT_EQ(S::GetComponentsInParentWithoutSelf(tree.A1, ComponentType::Of<IMarker>(), true).size(), 3u);
  std::vector<IMarker*> list;
  S::GetComponentsInParentWithoutSelf<IMarker>(tree.A1, list, true);
  EXPECT_EQ(list.size(), 3u);
  // The same vector is passed again while it holds 3 entries. The size is still 3, two from A and
  // one from A1, so old content is replaced; appending would give 6.
  S::GetComponentsInChildrenWithoutSelf<IMarker>(tree.R, list, true);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.front(), static_cast<IMarker*>(own));
  // This search keeps the receiver's own components, so the one on R comes first.
  EXPECT_EQ(S::GetComponentInterfaceInChildren<IMarker>(tree.R, true), static_cast<IMarker*>(above));
  // With A inactive, only the component on R is left for the active search; counting inactive ones
  // gives 1 + 2 + 1 = 4.
  tree.A->SetActive(false);
  EXPECT_EQ(S::GetComponentInterfacesInChildren<IMarker>(tree.R, false).size(), 1u);
  EXPECT_EQ(S::GetComponentInterfacesInChildren<IMarker>(tree.R, true).size(), 4u);
}

TEST_F(SceneObjectExtensionsTest, HierarchyListsAndFindingIncludeTheObjectItself) {
  Tree tree;
  EXPECT_EQ(Names(S::GetChildren(tree.R, true, false)), (Strings{"A", "A1", "A2", "B"}));
  EXPECT_EQ(Names(S::GetChildrenSceneObjects(tree.A, true, true)), (Strings{"A", "A1", "A2"}));
  EXPECT_EQ(Names(S::GetFirstLayerChildren(tree.R)), (Strings{"A", "B"}));
  EXPECT_EQ(Names(S::GetFirstLayerChildrenSceneObjects(tree.A)), (Strings{"A1", "A2"}));
  EXPECT_EQ(Names(S::GetParentSceneObjects(tree.A2, true, true)), (Strings{"A2", "A", "R"}));
  EXPECT_EQ(Names(S::GetParents(tree.A2, true, false)), (Strings{"A", "R"}));
  EXPECT_EQ(S::GetParentSceneObject(tree.A2), tree.A);
  EXPECT_EQ(S::GetParent(tree.R), nullptr);
  EXPECT_TRUE(S::HasParent(tree.B));
  EXPECT_TRUE(S::HasChild(tree.A));
  EXPECT_EQ(S::GetChild(tree.A, 1), tree.A2->transform());
  EXPECT_EQ(S::GetChildSceneObject(tree.R, 1), tree.B);
  // R has two children, so 1 is the last valid index.
  EXPECT_THROW(S::GetChild(tree.R, 2), System::ArgumentOutOfRangeException);
  EXPECT_EQ(S::GetRootSceneObject(tree.A1), tree.R);
  EXPECT_EQ(S::GetRootPath(tree.A1), "R/A/A1");

  // S includes the object itself in FindTransform.
  auto* x = SceneObject::Create("X");
  // X has no children, so the match can only be the object itself.
  EXPECT_EQ(S::FindTransform(x, "X"), x->transform());
  EXPECT_EQ(S::FindSceneObject(tree.R, "A2"), tree.A2);
  EXPECT_EQ(S::FindSceneObject(tree.R, "Nope"), nullptr);
  tree.A2->AddComponent<Plain>();
  EXPECT_NE(S::FindComponent<Plain>(tree.R, "A2"), nullptr);
  // The object A2 is found but has no Marked, so null here means a missing component, not a
  // missing name.
  EXPECT_EQ(S::FindComponent<Marked>(tree.R, "A2"), nullptr);
}

TEST_F(SceneObjectExtensionsTest, SetParentAndDestroyChildren) {
  Tree tree;
  S::SetParent(tree.B, tree.A1, false);
  EXPECT_EQ(tree.B->transform()->parent(), tree.A1->transform());
  // The cast selects the component overload, which uses the transform of the component's object.
  S::SetParent(tree.B, static_cast<Component*>(tree.R->transform()), false);
  EXPECT_EQ(tree.B->transform()->parent(), tree.R->transform());
  S::SetParent(tree.B, DeadObject(), false);
  EXPECT_EQ(tree.B->transform()->parent(), nullptr);
  // The receiver is checked first, so it throws even though a null parent alone would be accepted.
  EXPECT_THROW(S::SetParent(DeadObject(), static_cast<Component*>(nullptr), true), System::MissingReferenceException);

  // An inactive child shows that DestroyChildren reaches inactive objects as well. B was moved to
  // the top level above, so it is not among the descendants of R.
  tree.A1->SetActive(false);
  Ref<SceneObject> a = tree.A, a1 = tree.A1, a2 = tree.A2;
  S::DestroyChildren(tree.R);
  Frames(1);
  EXPECT_FALSE(a || a1 || a2);
  EXPECT_TRUE(Engine::IsAlive(tree.R));
  S::DestroyChildrenImmediate(tree.B);  // no children: nothing happens
  EXPECT_TRUE(Engine::IsAlive(tree.B));
}

TEST_F(SceneObjectExtensionsTest, EngineObjectDestroyAndKeep) {
  auto* o = SceneObject::Create("o");
  auto* m = o->AddComponent<Marked>();
  Ref<Marked> mRef = m;
  E::Destroy(m);
  EXPECT_TRUE(mRef);
  E::TryDestroy(m);  // a second deferred destroy is harmless
  Frames(1);
  EXPECT_FALSE(mRef);
  // Destroying a component leaves its scene object alive.
  EXPECT_TRUE(Engine::IsAlive(o));
  Ref<SceneObject> oRef = o;
  E::DestroyImmediate(o);
  EXPECT_FALSE(oRef);
  // The Try forms accept a destroyed and a null argument without effect, where the plain forms
  // below throw.
  for (const E::EngineObjectArg arg : {E::EngineObjectArg(oRef), E::EngineObjectArg(nullptr)}) {
    EXPECT_NO_THROW(E::TryDestroy(arg));
    EXPECT_NO_THROW(E::TryDestroyImmediate(arg));
  }
  EXPECT_THROW(E::Destroy(oRef), System::MissingReferenceException);
  EXPECT_THROW(E::DestroyImmediate(nullptr), System::NullReferenceException);
  EXPECT_THROW(E::KeepAcrossSceneLoads(oRef), System::MissingReferenceException);

  Engine::SceneManager::RegisterScene("Next", [](Engine::Scene) {});
  auto* root = SceneObject::Create("root");
  Ref<SceneObject> child = SceneTesting::Child(root, "child");
  // Not marked to be kept, so its loss shows that loading the scene really does clear objects.
  Ref<SceneObject> dropped = SceneObject::Create("dropped");
  E::KeepAcrossSceneLoads(child->transform());  // keeps the child's root
  Engine::SceneManager::LoadScene("Next");
  EXPECT_TRUE(child);
  EXPECT_TRUE(Engine::IsAlive(root));
  EXPECT_FALSE(dropped);
}

}  // namespace
