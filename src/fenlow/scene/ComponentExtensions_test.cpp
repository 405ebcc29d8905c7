/*
 * Runs the component extension functions on small scene trees and reads back flags, layers,
 * transforms, parents and live references. Many of the functions come in two forms: a plain one
 * that throws when its receiver is missing, and a Try one that hands back a fallback or does
 * nothing. A receiver can be missing in two ways, as a null pointer or as a reference whose object
 * was destroyed, and the tests keep the two apart. Within a test the order of calls matters,
 * because later checks start from the state that earlier calls left.
 */
#include "fenlow/scene/ComponentExtensions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/Layers.h"
#include "fenlow/scene/SceneTestTree.h"

namespace {

namespace C = Fenlow::ComponentExtensions;
using Engine::Component;
using Engine::ComponentType;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using SceneTesting::IMarker;
using SceneTesting::Marked;
using SceneTesting::Names;
using SceneTesting::Plain;
using SceneTesting::Strings;
using SceneTesting::Tree;

// Fixture for the tests below. It adds one helper that produces a destroyed receiver, the case
// that a plain nullptr can't stand in for.
class ComponentExtensionsTest : public Testing::EngineTest {
 protected:
  // A component whose object has been destroyed.
  Ref<Marked> DeadComponent() {
    // The reference has to be taken while the object is still alive. Destroying the object
    // afterwards leaves a Ref that is not null but points to a dead component.
    auto* o = SceneObject::Create("dead");
    Ref<Marked> ref = o->AddComponent<Marked>();
    Engine::Object::DestroyImmediate(o);
    return ref;
  }
};

// ChangeActive returns whether it wrote the flag. The enable and disable counters on Marked show
// from outside whether a write reached the object.
TEST_F(ComponentExtensionsTest, ChangeActiveWritesOnlyADifferentFlag) {
  auto* o = SceneObject::Create("o");
  auto* m = o->AddComponent<Marked>();
  // Adding the component to an active object has already enabled it once, so the counts below
  // start at 1 and not at 0.
  ASSERT_EQ(m->enables, 1);
  EXPECT_FALSE(C::ChangeActive(m, true));
  EXPECT_EQ(m->enables, 1);
  EXPECT_EQ(m->disables, 0);
  // The first real change: the call returns true and disables goes from 0 to 1. Repeating it with
  // the same value returns false.
  EXPECT_TRUE(C::ChangeActive(m, false));
  EXPECT_FALSE(C::GetActiveSelf(m));
  EXPECT_EQ(m->disables, 1);
  EXPECT_FALSE(C::ChangeActive(m, false));
  EXPECT_TRUE(C::TryChangeActive(m, true));
  EXPECT_TRUE(C::GetActiveInHierarchy(m));
  // Only the switch back to active adds to the count, 1 + 1 = 2; the earlier request for true on
  // an active object added nothing.
  EXPECT_EQ(m->enables, 2);

  // Own flag and hierarchy flag differ under an inactive parent.
  auto* parent = SceneObject::Create("p");
  o->transform()->SetParent(parent->transform());
  // Switching off the parent leaves the child's own flag set, so GetActiveSelf stays true while
  // GetActiveInHierarchy turns false.
  C::SetActive(parent->transform(), false);
  EXPECT_TRUE(C::GetActiveSelf(m));
  EXPECT_FALSE(C::GetActiveInHierarchy(m));
  C::TrySetActive(parent->transform(), true);
  EXPECT_TRUE(C::TryGetActiveInHierarchy(m));
}

// Plain forms must fail with the exception that fits the receiver: MissingReferenceException for a
// destroyed one, NullReferenceException for a null one.
TEST_F(ComponentExtensionsTest, PlainFormsOnAMissingReceiverThrow) {
  const Ref<Marked> dead = DeadComponent();
  // Each lambda drops its result, so calls with different return types fit one signature and one
  // loop can run them with both kinds of receiver. A new plain function is covered by adding a
  // row.
  const std::function<void(C::ComponentArg)> plain[] = {
      [](C::ComponentArg c) { C::SetActive(c, true); },
      [](C::ComponentArg c) { C::ChangeActive(c, true); },
      [](C::ComponentArg c) { C::GetLayer(c); },
      [](C::ComponentArg c) { C::SetLayerRecursively(c, 3); },
      [](C::ComponentArg c) { C::AddComponent<Plain>(c); },
      [](C::ComponentArg c) { C::DemandComponent(c, ComponentType::Of<Plain>()); },
      [](C::ComponentArg c) { C::HasComponent<Plain>(c); },
      [](C::ComponentArg c) { C::GetComponentInterfaces<IMarker>(c); },
      [](C::ComponentArg c) { C::GetComponentsInChildrenWithoutSelf<Marked>(c, true); },
      [](C::ComponentArg c) { C::GetLocalPositionX(c); },
      [](C::ComponentArg c) { C::AddLocalEulerAngleY(c, 5); },
      [](C::ComponentArg c) { C::LookAt(c, Vector3(1, 0, 0)); },
      [](C::ComponentArg c) { C::GetParents(c, true, true); },
      [](C::ComponentArg c) { C::SetParent(c, static_cast<SceneObject*>(nullptr), true); },
      [](C::ComponentArg c) { C::GetRootPath(c); },
      [](C::ComponentArg c) { C::FindTransform(c, "x"); },
      [](C::ComponentArg c) { C::DestroySceneObject(c); },
      [](C::ComponentArg c) { C::DestroyChildrenImmediate(c); },
  };
  for (std::size_t i = 0; i < std::size(plain); ++i) {
    // The rows have no names, so the trace prints the index of the failing lambda in the table.
    SCOPED_TRACE(i);
    EXPECT_THROW(plain[i](dead), System::MissingReferenceException);
    EXPECT_THROW(plain[i](nullptr), System::NullReferenceException);
    // EXPECT_THROW also accepts a type derived from the one it names. The null call is therefore
    // repeated with the MissingReferenceException handler first, so that a destroyed-object error
    // raised for null ends in a failure.
    try {
      plain[i](nullptr);
    } catch (const System::MissingReferenceException&) {
      ADD_FAILURE() << "null is not a destroyed object";
    } catch (const System::NullReferenceException&) {
    }
  }
  // The component-parent form of SetParent tests its receiver instead.
  EXPECT_NO_THROW(C::SetParent(dead, static_cast<Component*>(nullptr), true));
}

// On a missing receiver a Try form gives false, nullptr, an empty list or string, or the default
// the caller passed in, such as 7 for the layer.
TEST_F(ComponentExtensionsTest, TryFormsOnAMissingReceiverGiveTheirFallbacks) {
  const Ref<Marked> dead = DeadComponent();
  // Both entries are wrapped in ComponentArg so that the braced list has a single element type.
  // The body then runs once for the destroyed receiver and once for null.
  for (const C::ComponentArg c : {C::ComponentArg(dead), C::ComponentArg(nullptr)}) {
    EXPECT_FALSE(C::TryChangeActive(c, true));
    EXPECT_FALSE(C::TryGetActiveSelf(c));
    EXPECT_FALSE(C::TryGetActiveInHierarchy(c));
    EXPECT_EQ(C::TryGetLayer(c, 7), 7);
    EXPECT_EQ(C::TryAddComponent<Plain>(c), nullptr);
    EXPECT_EQ(C::TryDemandComponent(c, ComponentType::Of<Plain>()), nullptr);
    EXPECT_EQ(C::TryDemandRectTransform(c), nullptr);
    EXPECT_EQ(C::TryGetComponent<Transform>(c), nullptr);
    EXPECT_FALSE(C::TryHasComponent<Transform>(c));
    EXPECT_TRUE(C::TryGetComponentsInChildren(c, ComponentType::Of<Transform>(), true).empty());
    EXPECT_TRUE(C::TryGetComponentsInParentWithoutSelf<Transform>(c, true).empty());
    // The list overloads replace the contents when the receiver is alive. Two placeholder entries
    // make a wrongly cleared list visible, as its size would drop from 2 to 0.
    std::vector<Transform*> list{nullptr, nullptr};
    C::TryGetComponentsInChildren<Transform>(c, list, true);
    C::TryGetComponentsInChildrenWithoutSelf<Transform>(c, list, true);
    C::TryGetComponentsInParent<Transform>(c, list, true);
    C::TryGetComponentsInParentWithoutSelf<Transform>(c, list, true);
    EXPECT_EQ(list.size(), 2u);  // left untouched
    EXPECT_EQ(C::TryGetLocalPosition(c, {1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(C::TryGetLocalEulerAngleZ(c, 9.0f), 9.0f);
    EXPECT_FALSE(C::TryHasParent(c));
    EXPECT_EQ(C::TryGetParent(c), nullptr);
    EXPECT_TRUE(C::TryGetParents(c, true, true).empty());
    EXPECT_TRUE(C::TryGetParentSceneObjects(c, true, true).empty());
    EXPECT_EQ(C::TryGetRoot(c), nullptr);
    EXPECT_EQ(C::TryGetRootPath(c), "");
    EXPECT_FALSE(C::TryHasChild(c));
    // The index is not looked at when the receiver is missing, so 5 gives nullptr here and no
    // range error.
    EXPECT_EQ(C::TryGetChild(c, 5), nullptr);
    EXPECT_TRUE(C::TryGetChildrenSceneObjects(c, true, true).empty());
    EXPECT_EQ(C::TryFindSceneObject(c, "dead"), nullptr);
    EXPECT_EQ(C::TryFindComponent<Marked>(c, "dead"), nullptr);
    // These calls are checked only for not throwing; their effect on live receivers is covered in
    // the other tests.
    EXPECT_NO_THROW({
      C::TrySetActive(c, false);
      C::TrySetLayer(c, 3);
      C::TrySetLayerRecursively(c, "UI");
      C::TrySetLocalPositionX(c, 1);
      C::TryAddLocalScale(c, 1, 1);
      C::TryAddLocalEulerAngle(c, {0, 90, 0});
      C::TryResetLocalTransform(c);
      C::TryLookAt(c, Vector3(1, 0, 0));
      C::TrySetParent(c, static_cast<SceneObject*>(nullptr), true);
      C::TryDestroySceneObject(c);
      C::TryDestroySceneObjectImmediate(c);
      C::TryDestroyChildren(c);
      C::TryDestroyChildrenImmediate(c);
    });
  }
  // A Try form tests only what it names: an index out of range still fails.
  auto* o = SceneObject::Create("o");
  // A new object has no children, so index 0 is already past the end.
  EXPECT_THROW(C::TryGetChild(o->transform(), 0), System::ArgumentOutOfRangeException);
  EXPECT_THROW(C::GetChildSceneObject(o->transform(), -1), System::ArgumentOutOfRangeException);
}

// In the tree, R holds A and B, and A holds A1 and A2. A layer can be given as a number, as a
// name, or as a target whose layer is copied.
TEST_F(ComponentExtensionsTest, LayersByNumberNameAndTarget) {
  // The name has to be registered before it is used. Otherwise the lookup would give -1, as it
  // does for the unknown name further down.
  Engine::LayerMask::SetLayerName(8, "Effect");
  Tree tree;
  tree.A->SetActive(false);
  Transform* r = tree.R->transform();

  C::SetLayerRecursively(r, "Effect");
  EXPECT_EQ(tree.R->layer(), 8);
  EXPECT_EQ(tree.B->layer(), 8);
  // The inactive child and its subtree keep their layers.
  EXPECT_EQ(tree.A->layer(), 0);
  EXPECT_EQ(tree.A1->layer(), 0);

  // SetLayer writes to an object under an inactive parent as well; only the recursive form passes
  // over inactive branches.
  C::SetLayer(tree.A1->transform(), "UI");
  EXPECT_EQ(tree.A1->layer(), 5);
  // A name the table lacks passes -1 on.
  C::SetLayer(tree.A2->transform(), "NoSuchLayer");
  EXPECT_EQ(tree.A2->layer(), -1);

  auto* target = SceneObject::Create("target");
  target->setLayer(12);
  C::SetLayer(tree.B->transform(), target);
  EXPECT_EQ(tree.B->layer(), 12);
  // Here the target is given by its transform. R goes from 8 to 12, the layer of the object that
  // owns the transform.
  C::SetLayerRecursively(r, target->transform());
  EXPECT_EQ(tree.B->layer(), 12);
  EXPECT_EQ(tree.R->layer(), 12);
  EXPECT_EQ(C::GetLayer(r), 12);

  // C reads its target without a test; the Try form does nothing.
  Ref<SceneObject> gone = target;
  Engine::Object::DestroyImmediate(target);
  // The receiver r is alive here and the target is missing. The exceptions split as they do for
  // receivers: one type for a destroyed target, the other for null.
  EXPECT_THROW(C::SetLayer(r, gone), System::MissingReferenceException);
  EXPECT_THROW(C::SetLayerRecursively(r, static_cast<Component*>(nullptr)), System::NullReferenceException);
  C::TrySetLayer(r, gone);
  C::TrySetLayerRecursively(r, gone);
  EXPECT_EQ(tree.R->layer(), 12);
}

TEST_F(ComponentExtensionsTest, LocalTransformMembers) {
  // One row of the table. Position and scale are both the full expected values after op, so a row
  // also fails when a function changes the part it should leave alone.
  struct Case {
    const char* name;
    std::function<void(Transform*)> op;
    Vector3 position, scale;
  };
  // Each case starts from position (1, 2, 3) and scale (2, 2, 2).
  const Case cases[] = {
      {"SetLocalPosition(x, y)", [](Transform* t) { C::SetLocalPosition(t, 5, 6); }, {5, 6, 3}, {2, 2, 2}},
      {"SetLocalPosition(Vector2)", [](Transform* t) { C::SetLocalPosition(t, Vector2(5, 6)); }, {5, 6, 3}, {2, 2, 2}},
      {"SetLocalPosition(x, y, z)", [](Transform* t) { C::SetLocalPosition(t, 5, 6, 7); }, {5, 6, 7}, {2, 2, 2}},
      {"SetLocalPositionY", [](Transform* t) { C::SetLocalPositionY(t, 9); }, {1, 9, 3}, {2, 2, 2}},
      {"AddLocalPositionZ", [](Transform* t) { C::AddLocalPositionZ(t, 1); }, {1, 2, 4}, {2, 2, 2}},
      {"AddLocalPosition(Vector2)", [](Transform* t) { C::AddLocalPosition(t, Vector2(1, 1)); }, {2, 3, 3}, {2, 2, 2}},
      {"AddLocalPosition(Vector3)", [](Transform* t) { C::AddLocalPosition(t, Vector3(1, 1, 1)); }, {2, 3, 4}, {2, 2, 2}},
      {"AddLocalScale(x, y)", [](Transform* t) { C::AddLocalScale(t, 1, 1); }, {1, 2, 3}, {3, 3, 2}},
      {"AddLocalScale(x, y, z)", [](Transform* t) { C::AddLocalScale(t, 1, 1, 1); }, {1, 2, 3}, {3, 3, 3}},
      {"AddLocalScaleX", [](Transform* t) { C::AddLocalScaleX(t, -1); }, {1, 2, 3}, {1, 2, 2}},
      {"SetLocalScale(Vector2)", [](Transform* t) { C::SetLocalScale(t, Vector2(4, 5)); }, {1, 2, 3}, {4, 5, 2}},
      {"SetLocalScaleZ", [](Transform* t) { C::SetLocalScaleZ(t, 0.5f); }, {1, 2, 3}, {2, 2, 0.5f}},
      {"ResetLocalPosition", [](Transform* t) { C::ResetLocalPosition(t); }, {0, 0, 0}, {2, 2, 2}},
      {"ResetLocalScale", [](Transform* t) { C::TryResetLocalScale(t); }, {1, 2, 3}, {1, 1, 1}},
      {"ResetLocalTransform", [](Transform* t) { C::ResetLocalTransform(t); }, {0, 0, 0}, {1, 1, 1}},
  };
  auto* o = SceneObject::Create("o");
  Transform* t = o->transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same transform serves all rows, so both values are set again before each one; otherwise
    // a row would depend on the row before it.
    t->setLocalPosition({1, 2, 3});
    t->setLocalScale({2, 2, 2});
    c.op(t);
    EXPECT_EQ(C::GetLocalPosition(t), c.position);
    EXPECT_EQ(C::GetLocalScale(t), c.scale);
  }
  // These two reads rely on the last row, ResetLocalTransform, having left position 0 and scale 1.
  // A row added after it could break them. The 9 is a fallback and is not used while t is alive.
  EXPECT_EQ(C::GetLocalPositionZ(t), 0.0f);
  EXPECT_EQ(C::TryGetLocalScaleY(t, 9.0f), 1.0f);
}

TEST_F(ComponentExtensionsTest, EulerSettersReplaceAndAddersRotateInSelfSpace) {
  auto* o = SceneObject::Create("o");
  Transform* t = o->transform();
  C::SetLocalEulerAngle(t, {10, 20, 30});
  // Only y is replaced, 20 by 45; x and z must come back as 10 and 30.
  C::SetLocalEulerAngleY(t, 45);
  EXPECT_NEAR(C::GetLocalEulerAngleX(t), 10.0f, 1e-3f);
  EXPECT_NEAR(C::GetLocalEulerAngleY(t), 45.0f, 1e-3f);
  EXPECT_NEAR(C::GetLocalEulerAngleZ(t), 30.0f, 1e-3f);

  // Clears the angles set above, so that the two turns of 90 add up to exactly 180 about y.
  C::ResetLocalEulerAngles(t);
  C::AddLocalEulerAngleY(t, 90);
  C::AddLocalEulerAngleY(t, 90);
  EXPECT_NEAR(C::GetLocalEulerAngles(t).y, 180.0f, 1e-3f);

  // About the own axes: after a turn of 90 about y, a turn about the own x axis tilts the
  // world z axis, which a plain add to the stored x angle would not.
  C::ResetLocalTransform(t);
  C::AddLocalEulerAngleY(t, 90);
  C::AddLocalEulerAngleX(t, 90);
  // In the product the right-hand rotation acts first. Forward (0, 0, 1) turned 90 about x becomes
  // (0, -1, 0), and the turn about y leaves that unchanged. A turn about the world x axis would
  // instead leave forward at (1, 0, 0), with y at 0.
  const Vector3 expected = Engine::Quaternion::Euler(0, 90, 0) * (Engine::Quaternion::Euler(90, 0, 0) * Vector3::forward());
  const Vector3 forward = t->forward();
  EXPECT_NEAR(forward.x, expected.x, 1e-4f);
  EXPECT_NEAR(forward.y, expected.y, 1e-4f);
  EXPECT_NEAR(forward.z, expected.z, 1e-4f);
  EXPECT_NEAR(forward.y, -1.0f, 1e-4f);
}

TEST_F(ComponentExtensionsTest, LookAtTurnsTowardsTargetsAndPoints) {
  auto* o = SceneObject::Create("o");
  auto* target = SceneObject::Create("target");
  target->transform()->setPosition({10, 0, 0});
  Transform* t = o->transform();
  // Compares the forward vector part by part with a tolerance, since the direction comes out of
  // floating-point rotation.
  const auto facing = [&](Vector3 dir) {
    const Vector3 f = t->forward();
    EXPECT_NEAR(f.x, dir.x, 1e-4f);
    EXPECT_NEAR(f.y, dir.y, 1e-4f);
    EXPECT_NEAR(f.z, dir.z, 1e-4f);
  };
  // The object sits at the origin, so the direction to a target at (10, 0, 0) is (1, 0, 0).
  C::LookAt(t, target);
  facing({1, 0, 0});
  // Turning away to a point in between makes the next check meaningful: facing (1, 0, 0) again can
  // only come from the third LookAt.
  C::LookAt(t, Vector3(0, 0, -5));
  facing({0, 0, -1});
  C::LookAt(t, target->transform(), Vector3::up());
  facing({1, 0, 0});

  Ref<Transform> gone = target->transform();
  Engine::Object::DestroyImmediate(target);
  // The receiver is alive but the target is gone, so the Try form leaves the rotation as it was.
  C::TryLookAt(t, gone);
  facing({1, 0, 0});
  EXPECT_THROW(C::LookAt(t, gone), System::MissingReferenceException);
  // The view direction is straight up, parallel to the world up vector, which therefore can't fix
  // the roll. Forward is passed as the up hint instead.
  C::TryLookAt(t, Vector3(0, 5, 0), Vector3::forward());
  facing({0, 1, 0});
}

TEST_F(ComponentExtensionsTest, ComponentsAreAddedDemandedAndFound) {
  auto* o = SceneObject::Create("o");
  Transform* t = o->transform();
  // The first demand finds nothing and adds the component. The two that follow, by template and by
  // type, return that same one, so the count stays at 1.
  auto* first = C::DemandComponent<Marked>(t);
  EXPECT_EQ(C::DemandComponent<Marked>(t), first);
  EXPECT_EQ(C::DemandComponent(t, ComponentType::Of<Marked>()), first);
  EXPECT_EQ(o->GetComponents<Marked>().size(), 1u);
  // AddComponent adds also when one exists.
  auto* second = C::AddComponent<Marked>(t);
  EXPECT_NE(second, first);
  EXPECT_EQ(C::TryAddComponent(t, ComponentType::Of<Plain>())->sceneObject(), o);
  EXPECT_TRUE(C::HasComponent<Plain>(t));
  EXPECT_TRUE(C::TryHasComponent(t, ComponentType::Of<Plain>()));
  // With two Marked components on the object, a single lookup returns the one added first.
  EXPECT_EQ(C::TryGetComponent(t, ComponentType::Of<Marked>()), first);
  EXPECT_EQ(C::TryGetComponent<Marked>(first), first);

  // Different values tell the two components apart when they are reached only through IMarker,
  // whose Mark returns them in the order they were added.
  first->value = 1;
  second->value = 2;
  EXPECT_EQ(C::GetComponentInterface<IMarker>(t)->Mark(), 1);
  const auto all = C::GetComponentInterfaces<IMarker>(t);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->Mark(), 2);

  // The rectangle transform replaces the transform once.
  EXPECT_EQ(C::GetRectTransform(first), nullptr);
  // The swap replaces the transform object, so t, read before it, must not be used from here on.
  // The checks go through first and read o->transform() again.
  Engine::RectTransform* rect = C::DemandRectTransform(first);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(o->transform(), rect);
  EXPECT_EQ(C::DemandRectTransform(first), rect);
  EXPECT_EQ(C::TryGetRectTransform(first), rect);
  auto* other = SceneObject::Create("other");
  // Demanding the type through the general function must take the same replacing route, so the
  // result is the object's own transform and not an extra component.
  Component* demanded = C::DemandComponent(other->transform(), ComponentType::Of<Engine::RectTransform>());
  EXPECT_EQ(demanded, other->transform());
  EXPECT_NE(dynamic_cast<Engine::RectTransform*>(other->transform()), nullptr);
}

// Marks by place: R has 4, A has 1 (own) and 2 (sibling), A1 has 3, and the inactive A2 carries
// hidden. The expected counts and orders below follow from this layout.
TEST_F(ComponentExtensionsTest, InterfaceScansAndSearchesWithoutSelf) {
  Tree tree;
  auto* own = tree.A->AddComponent<Marked>();
  auto* sibling = tree.A->AddComponent<Marked>();
  auto* below = tree.A1->AddComponent<Marked>();
  auto* above = tree.R->AddComponent<Marked>();
  own->value = 1;
  sibling->value = 2;
  below->value = 3;
  above->value = 4;
  tree.A2->SetActive(false);
  auto* hidden = tree.A2->AddComponent<Marked>();

  // The scan starts at the receiver's own object, so R's mark 4 comes before anything below it.
  EXPECT_EQ(C::GetComponentInterfaceInChildren<IMarker>(tree.R->transform(), false)->Mark(), 4);
  // Starting from A, the scan finds own, sibling and below, which makes 3. Including inactive
  // objects adds hidden, which makes 4. The mark on R lies above and is not counted.
  EXPECT_EQ(C::GetComponentInterfacesInChildren<IMarker>(own, false).size(), 3u);
  EXPECT_EQ(C::GetComponentInterfacesInChildren<IMarker>(own, true).size(), 4u);

  // C removes only the receiving component: the other Marked on its object stays.
  EXPECT_EQ(C::GetComponentsInChildrenWithoutSelf<Marked>(own, true), (std::vector<Marked*>{sibling, below, hidden}));
  EXPECT_EQ(C::GetComponentsInChildrenWithoutSelf<IMarker>(own, false).size(), 2u);
  EXPECT_EQ(C::GetComponentsInParentWithoutSelf<Marked>(own, true), (std::vector<Marked*>{sibling, above}));
  EXPECT_EQ(C::TryGetComponentsInParentWithoutSelf(own, ComponentType::Of<Marked>(), true),
            (std::vector<Component*>{sibling, above}));
  EXPECT_EQ(C::GetComponentsInChildrenWithoutSelf(own, ComponentType::Of<Marked>(), false),
            (std::vector<Component*>{sibling, below}));
  // The list starts with an entry that is not part of the result. That it is gone afterwards shows
  // that the overload refills the list and does not append.
  std::vector<Marked*> list{above};
  C::TryGetComponentsInChildrenWithoutSelf<Marked>(own, list, false);
  EXPECT_EQ(list, (std::vector<Marked*>{sibling, below}));
  // Only below is removed, since it is the receiver. Upwards, the order is nearest object first:
  // both components on A, then the one on R.
  C::GetComponentsInParentWithoutSelf<Marked>(below, list, true);
  EXPECT_EQ(list, (std::vector<Marked*>{own, sibling, above}));
  EXPECT_EQ(C::TryGetComponentsInChildren<Marked>(tree.A->transform(), false), (std::vector<Marked*>{own, sibling, below}));
  EXPECT_EQ(C::TryGetComponentsInParent<Marked>(below, true).size(), 4u);
}

TEST_F(ComponentExtensionsTest, HierarchyListsFindingAndRootPath) {
  auto* canvas = SceneObject::Create("Canvas");
  auto* panel = SceneTesting::Child(canvas, "Panel");
  auto* button = SceneTesting::Child(panel, "Button");
  EXPECT_EQ(C::GetRootPath(button->transform()), "Canvas/Panel/Button");
  EXPECT_EQ(C::GetRootPath(canvas->transform()), "Canvas");
  EXPECT_EQ(C::GetRoot(button->transform()), canvas->transform());
  EXPECT_EQ(C::GetRootSceneObject(button->transform()), canvas);
  // The first flag includes inactive objects, the second the receiver itself. Parents are listed
  // from the nearest up to the root.
  EXPECT_EQ(Names(C::GetParents(button->transform(), true, false)), (Strings{"Panel", "Canvas"}));
  EXPECT_EQ(C::TryGetParentSceneObjects(button->transform(), true, true),
            C::GetParentSceneObjects(button->transform(), true, true));
  EXPECT_EQ(C::GetParentSceneObject(button->transform()), panel);
  EXPECT_EQ(C::GetParentSceneObject(canvas->transform()), nullptr);
  EXPECT_TRUE(C::HasParent(button->transform()));
  EXPECT_FALSE(C::HasParent(canvas->transform()));
  // Renamed objects are found and listed by their current names.
  panel->setName("Frame");
  EXPECT_EQ(C::GetRootPath(button->transform()), "Canvas/Frame/Button");
  EXPECT_EQ(C::FindSceneObject(canvas->transform(), "Frame"), panel);

  // Leaf and inactive objects.
  EXPECT_EQ(C::GetChildren(button->transform(), true, true), (std::vector<Transform*>{button->transform()}));
  EXPECT_FALSE(C::HasChild(button->transform()));
  panel->SetActive(false);
  EXPECT_TRUE(C::GetChildren(panel->transform(), false, false).empty());
  // Button's own flag is still set, but its parent is off. It counts as inactive and is left out
  // along with Frame, although the second flag asks for the receiver.
  EXPECT_EQ(Names(C::GetParents(button->transform(), false, true)), (Strings{"Canvas"}));
  EXPECT_EQ(Names(C::GetChildrenSceneObjects(canvas->transform(), true, false)), (Strings{"Frame", "Button"}));
  EXPECT_EQ(Names(C::GetChildrenSceneObjects(canvas->transform(), false, true)), (Strings{"Canvas"}));
  // Direct children only, and inactive ones are included: Frame is listed although it is switched
  // off, Button is not.
  EXPECT_EQ(C::GetFirstLayerChildrenSceneObjects(canvas->transform()), (std::vector<SceneObject*>{panel}));
  EXPECT_EQ(C::GetChildSceneObject(panel->transform(), 0), button);
}

// R has two descendants named X: y1 below A, and y2 directly under R after A.
TEST_F(ComponentExtensionsTest, FindTransformSearchesDepthFirstAndLeavesTheReceiverOut) {
  auto* r = SceneObject::Create("R");
  auto* a = SceneTesting::Child(r, "A");
  auto* y1 = SceneTesting::Child(a, "X");
  auto* y2 = SceneTesting::Child(r, "X");
  y1->AddComponent<Plain>();
  // The search also enters inactive branches, so the X below A must still be found.
  a->SetActive(false);
  // Depth first reaches the X below A before the one directly under R; a search level by level
  // would return y2.
  EXPECT_EQ(C::FindTransform(r->transform(), "X"), y1->transform());
  EXPECT_NE(C::FindTransform(r->transform(), "X"), y2->transform());
  // Names are compared with case, so x does not match X.
  EXPECT_EQ(C::FindTransform(r->transform(), "x"), nullptr);
  EXPECT_EQ(C::FindTransform(r->transform(), ""), nullptr);
  EXPECT_EQ(C::FindComponent<Plain>(r->transform(), "X"), y1->GetComponent<Plain>());
  // The component must sit on the object with the given name. A has no Plain, and the one on its
  // child does not count.
  EXPECT_EQ(C::FindComponent<Plain>(r->transform(), "A"), nullptr);
  auto* x = SceneObject::Create("X");
  EXPECT_EQ(C::FindTransform(x->transform(), "X"), nullptr);
  EXPECT_EQ(C::TryFindTransform(x->transform(), "X"), nullptr);
}

// A null or destroyed parent means the top level for a live receiver.
TEST_F(ComponentExtensionsTest, SetParentMovesUnderAParentOrToTheTop) {
  Tree tree;
  Transform* a1 = tree.A1->transform();
  C::SetParent(a1, tree.B, false);
  EXPECT_EQ(a1->parent(), tree.B->transform());
  C::SetParent(a1, static_cast<Component*>(tree.A->transform()), true);
  EXPECT_EQ(a1->parent(), tree.A->transform());
  Ref<SceneObject> gone = tree.B;
  // A1 was moved back under A before this, otherwise it would be destroyed together with B and
  // could not be used below.
  Engine::Object::DestroyImmediate(tree.B);
  C::SetParent(a1, gone, false);
  EXPECT_EQ(a1->parent(), nullptr);
  // Gives A1 a parent again, so that the last call has something to remove.
  C::TrySetParent(a1, tree.A->transform(), false);
  EXPECT_EQ(a1->parent(), tree.A->transform());
  C::SetParent(a1, static_cast<SceneObject*>(nullptr), false);
  EXPECT_EQ(a1->parent(), nullptr);
}

TEST_F(ComponentExtensionsTest, DestroyMembers) {
  Tree tree;
  // Destroying children must reach inactive ones too, hence the check on A and its child A1 below.
  tree.A->SetActive(false);
  Ref<SceneObject> a = tree.A, a1 = tree.A1, b = tree.B;
  C::DestroyChildren(tree.R->transform());
  EXPECT_TRUE(a);  // deferred
  // The plain destroy takes effect only when a frame passes; until then the references still count
  // as alive.
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(a1);
  EXPECT_FALSE(b);
  // The receiver itself must survive. tree.R is a raw pointer and can't tell whether its object is
  // alive, so IsAlive is asked.
  EXPECT_TRUE(Engine::IsAlive(tree.R));

  // Depth three: entries destroyed with their parents are skipped.
  auto* root = SceneObject::Create("root");
  // A chain of c1, c2 and c3 with d1 beside it. Destroying c1 takes c2 and c3 along, so a walk
  // over the descendants meets entries that are already gone and still has to reach d1.
  Ref<SceneObject> c1 = SceneTesting::Child(root, "c1");
  Ref<SceneObject> c2 = SceneTesting::Child(c1.Get(), "c2");
  Ref<SceneObject> c3 = SceneTesting::Child(c2.Get(), "c3");
  Ref<SceneObject> d1 = SceneTesting::Child(root, "d1");
  C::DestroyChildrenImmediate(root->transform());
  EXPECT_FALSE(c1 || c2 || c3 || d1);
  EXPECT_EQ(root->transform()->childCount(), 0);

  // The raw pointer root would not show the destruction, so a Ref is taken before the call.
  Ref<SceneObject> r = root;
  C::DestroySceneObject(root->transform());
  EXPECT_TRUE(r);
  Frames(1);
  EXPECT_FALSE(r);
  C::DestroySceneObjectImmediate(tree.R->transform());
  // R was the last object left. A count of 0 holds only if each earlier step removed its whole
  // subtree.
  EXPECT_EQ(Engine::ObjectDB::LiveCount(), 0u);
}

}  // namespace
