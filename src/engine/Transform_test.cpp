/*
 * Checks rotations, object transforms and UI rectangles against numbers worked out by hand. The
 * plain quaternion tests need no engine state, while the TransformTest and RectTransformTest
 * suites both run on the EngineTest fixture. Each test builds a small hierarchy, changes local,
 * world or layout values through the setters, then reads the derived values back. The last tests
 * cover caching and change stamps: their steps run in order on one hierarchy, so each expected
 * result depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace {

using namespace Engine;

using TransformTest = Testing::EngineTest;

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares by the angle between the rotations, because different components can stand for the same
// rotation.
void ExpectSameRotation(Quaternion a, Quaternion b) { EXPECT_LT(Quaternion::Angle(a, b), 0.01f); }

// The angles read back need not equal the ones put in, only describe the same rotation. At x = 90,
// as in {90, 30, 0}, y and z turn about the same axis, so many triples are equally right.
TEST(QuaternionTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {
      {0, 0, 0},    {30, 0, 0},   {0, 45, 0},    {0, 0, 60},     {10, 20, 30},   {350, 200, 100},
      {89, 10, 20}, {90, 30, 0},  {270, 45, 0},  {-45, -90, 10}, {179, 359, 181}, {45, 135, 225},
  };
  for (const Vector3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const Quaternion q = Quaternion::Euler(e);
    const Vector3 back = q.eulerAngles();
    // The range is half open: -45 must come back as 315, and a full turn as 0, not 360.
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    ExpectSameRotation(Quaternion::Euler(back), q);
  }
  // Euler order: z first, then x, then y.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), {0, -1, 0});
  // Rotating up by 90 about z gives -x, and then 90 about y takes -x to +z. With y applied first,
  // up would stay put and end at -x.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), {0, 0, 1});
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
}

// The two yaws are 20 degrees apart through 0 but 340 the other way, so the halfway point tells
// which arc was taken.
TEST(QuaternionTest, SlerpTakesTheShorterArcAndClampsT) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity());
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f), Quaternion::Euler(0, 45, 0));
  // A t of 2 must stop at b and -1 at a, with no extrapolation beyond the ends.
  ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
  ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
  // Equal ends have no angle between them, a case where dividing by its sine would fail.
  ExpectSameRotation(Quaternion::Slerp(a, a, 0.3f), a);
}

// The parent is moved, turned and scaled at once, so a wrong order of these three steps shows up
// in the child's world values.
TEST_F(TransformTest, WorldValuesUnderRotatedScaledParents) {
  auto* p = SceneObject::Create("p");
  auto* c = SceneObject::Create("c");
  c->transform()->SetParent(p->transform(), false);
  Transform* pt = p->transform();
  Transform* ct = c->transform();
  pt->setLocalPosition({10, 0, 0});
  pt->setLocalEulerAngles({0, 90, 0});
  pt->setLocalScale({2, 2, 2});
  ct->setLocalPosition({0, 0, 1});
  // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then moved
  // by 10 to x = 12.
  ExpectNear(ct->position(), {12, 0, 0});
  ExpectNear(ct->forward(), {1, 0, 0});
  ExpectNear(ct->lossyScale(), {2, 2, 2});

  ct->setPosition({10, 5, 0});
  // The way back undoes the parent in reverse: (10, 5, 0) less (10, 0, 0) is (0, 5, 0), the yaw
  // leaves it alone, and halving gives 2.5.
  ExpectNear(ct->localPosition(), {0, 2.5f, 0});
  ExpectNear(ct->position(), {10, 5, 0});
  ct->setRotation(Quaternion::Euler(0, 0, 30));
  ExpectSameRotation(ct->rotation(), Quaternion::Euler(0, 0, 30));
  // The local rotation is the inverse of the parent's rotation times the world rotation, in that
  // order.
  ExpectSameRotation(ct->localRotation(), Quaternion::Euler(0, -90, 0) * Quaternion::Euler(0, 0, 30));

  const Vector3 point{1, 2, 3};
  ExpectNear(ct->InverseTransformPoint(ct->TransformPoint(point)), point);
  ExpectNear(ct->InverseTransformDirection(ct->TransformDirection(point)), point);
  // Directions ignore scale: the parent's factor of 2 must not stretch the result to (2, 0, 0).
  ExpectNear(pt->TransformDirection(Vector3::forward()), {1, 0, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackAsSetUntilTheRotationChanges) {
  Transform* t = SceneObject::Create("t")->transform();
  t->setLocalEulerAngles({-30, 400, 10});
  // Angles wrap into one turn, -30 to 330 and 400 to 40. The comparison is exact, which a trip
  // through a quaternion need not satisfy.
  EXPECT_EQ(t->localEulerAngles(), Vector3(330, 40, 10));
  t->setLocalRotation(Quaternion::Euler(0, 90, 0));
  // The angles set earlier must not survive a new rotation, so these have to come from the
  // quaternion, hence the wider tolerance.
  ExpectNear(t->localEulerAngles(), {0, 90, 0}, 1e-3f);
  t->setEulerAngles({0, 0, 45});
  ExpectNear(t->eulerAngles(), {0, 0, 45}, 1e-3f);
}

// The same turn is applied from the same start in both spaces, so only the choice of axis can
// explain the different results.
TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
  Transform* t = SceneObject::Create("t")->transform();
  t->setLocalEulerAngles({0, 0, 90});  // right now points up
  t->Rotate({0, 90, 0}, Space::Self);  // about the own up axis, which points to -x
  // A turn of 90 about +x sends forward to -y, so about -x it sends forward to +y.
  ExpectNear(t->forward(), {0, 1, 0});
  t->setLocalEulerAngles({0, 0, 90});
  t->Rotate({0, 90, 0}, Space::World);  // about the world's up axis
  ExpectNear(t->forward(), {1, 0, 0});
  t->setLocalRotation(Quaternion::identity());
  // Uses the overload that takes an axis and an angle instead of three Euler angles.
  t->Rotate(Vector3::right(), 90, Space::Self);
  ExpectNear(t->forward(), {0, -1, 0});
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetKeepingUpUpright) {
  auto* p = SceneObject::Create("p");
  // The turned parent makes local and world rotation differ, so LookAt must convert its world
  // result to a local one.
  p->transform()->setLocalEulerAngles({0, 45, 0});
  Transform* t = SceneObject::Create("t")->transform();
  t->SetParent(p->transform(), false);
  t->setPosition({1, 1, 1});
  Transform* target = SceneObject::Create("target")->transform();
  target->setPosition({4, 1, 5});
  t->LookAt(target);
  // The offset to the target is (3, 0, 4) with length 5, which normalizes to (0.6, 0, 0.8).
  ExpectNear(t->forward(), {0.6f, 0, 0.8f});
  EXPECT_GT(t->up().y, 0.99f);
  // The view direction is now parallel to the world's up axis, so another up vector is passed to
  // fix the roll.
  t->LookAt(Vector3{1, 5, 1}, Vector3::forward());  // straight up
  ExpectNear(t->forward(), {0, 1, 0});
  const Quaternion before = t->rotation();
  t->LookAt(t->position());  // no direction: unchanged
  ExpectSameRotation(t->rotation(), before);
  t->LookAt(nullptr);
  ExpectSameRotation(t->rotation(), before);
}

// ---------------------------------------------------------------------------------------

using RectTransformTest = Testing::EngineTest;

// The cast relies on CreateUI() giving the object a RectTransform. Several tests use the untouched
// defaults: anchors and pivot at the centre and a size of 100 x 100.
RectTransform* MakeRect(const char* name, Transform* parent = nullptr) {
  auto* o = SceneObject::CreateUI(name);
  auto* r = static_cast<RectTransform*>(o->transform());
  if (parent != nullptr) r->SetParent(parent, false);
  return r;
}

// An element filling its parent (or the screen).
RectTransform* MakeStretched(const char* name, Transform* parent = nullptr) {
  RectTransform* r = MakeRect(name, parent);
  r->setAnchorMin({0, 0});
  r->setAnchorMax({1, 1});
  // The size delta is added to the span between the anchors, so zero leaves exactly the parent's
  // size.
  r->setSizeDelta({0, 0});
  return r;
}

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A rect is measured from its own pivot, while the local position places that pivot relative to
// the parent's pivot.
TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndParentSize) {
  Screen::SetResolution(800, 600);
  RectTransform* root = MakeStretched("root");
  ExpectRect(root->rect(), {-400, -300, 800, 600});
  // Without a parent the origin is the screen's lower-left corner, so a centred pivot on 800 x 600
  // lies at (400, 300).
  ExpectNear(root->localPosition(), {400, 300, 0});

  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    Vector3 localPosition;
  };
  // In the last case the size is 800 - 100 by 600 - 60, or 700 x 540. The pivot puts the rect's
  // corner at -0.25 * 700 = -175 and -0.75 * 540 = -405. The pivot's place between the anchors
  // gives x = -400 + 0.25 * 800 = -200 and y = -300 + 0.75 * 600 = 150.
  const Case cases[] = {
      // Centred fixed size.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0, 0}},
      // Lower-left corner, pivot lower left.
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-390, -280, 0}},
      // Stretched horizontally with margins of 20 each side, pivot at the top.
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-40, 30}, {-380, -30, 760, 30}, {0, 295, 0}},
      // Full stretch shrunk by 100 x 60.
      {{0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {-100, -60}, {-175, -405, 700, 540}, {-200, 150, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y);
    // Children from earlier cases stay under root, as siblings do not affect each other's layout.
    RectTransform* r = MakeRect("child", root);
    r->setAnchorMin(c.anchorMin);
    r->setAnchorMax(c.anchorMax);
    r->setPivot(c.pivot);
    r->setAnchoredPosition(c.anchoredPosition);
    r->setSizeDelta(c.sizeDelta);
    ExpectRect(r->rect(), c.rect);
    ExpectNear(r->localPosition(), c.localPosition);
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndStretchFillsTheParent) {
  RectTransform* parent = MakeRect("parent");
  parent->setSizeDelta({200, 100});
  RectTransform* r = MakeRect("r", parent);
  r->setPivot({0.25f, 0.5f});
  r->setAnchoredPosition({10, 0});
  r->setSizeDelta({40, 20});
  // The offsets are the edges measured from the anchors: left is 10 - 0.25 * 40 = 0 and right is
  // 10 + 0.75 * 40 = 40.
  EXPECT_EQ(r->offsetMin(), Vector2(0, -10));
  EXPECT_EQ(r->offsetMax(), Vector2(40, 10));
  r->setOffsetMin({-20, -10});  // left edge out by 20; the right edge stays
  EXPECT_EQ(r->offsetMax(), Vector2(40, 10));
  // The width grows from 40 to 60. To hold the right edge at 40 the anchored x must also move, to
  // -20 + 0.25 * 60 = -5.
  EXPECT_EQ(r->sizeDelta(), Vector2(60, 20));
  EXPECT_EQ(r->offsetMin(), Vector2(-20, -10));
  r->setOffsetMax({40, 30});  // top edge up by 20; the bottom edge stays
  EXPECT_EQ(r->offsetMin(), Vector2(-20, -10));
  EXPECT_EQ(r->sizeDelta(), Vector2(60, 40));

  // Stretch and zero offsets: exactly the parent's rect.
  r->setAnchorMin({0, 0});
  r->setAnchorMax({1, 1});
  r->setOffsetMin({0, 0});
  r->setOffsetMax({0, 0});
  Vector3 mine[4], theirs[4];
  r->GetWorldCorners(mine);
  parent->GetWorldCorners(theirs);
  // The pivot is still off centre here, which must not matter once both offsets are zero.
  for (int i = 0; i < 4; ++i) ExpectNear(mine[i], theirs[i]);
}

// Corners run from the lower left through upper left and upper right to lower right.
TEST_F(RectTransformTest, CornersInLocalAndWorldSpace) {
  Screen::SetResolution(1000, 500);
  RectTransform* root = MakeRect("root");  // 100 x 100 at the screen's centre
  ExpectNear(root->position(), {500, 250, 0});
  RectTransform* r = MakeRect("r", root);
  r->setPivot({0, 0});
  r->setSizeDelta({20, 10});
  r->setAnchoredPosition({5, 5});
  Vector3 corners[4];
  r->GetLocalCorners(corners);
  ExpectNear(corners[0], {0, 0, 0});
  ExpectNear(corners[1], {0, 10, 0});
  ExpectNear(corners[2], {20, 10, 0});
  ExpectNear(corners[3], {20, 0, 0});
  r->GetWorldCorners(corners);
  // Root's pivot at (500, 250) plus the child's offset of (5, 5) gives the lower-left corner.
  ExpectNear(corners[0], {505, 255, 0});
  ExpectNear(corners[2], {525, 265, 0});
  root->setLocalScale({2, 2, 1});
  root->setLocalEulerAngles({0, 0, 90});
  r->GetWorldCorners(corners);
  // The corner (5, 5) doubles to (10, 10), turns to (-10, 10) and lands at (490, 260). The
  // opposite corner goes from (25, 15) to (50, 30) to (-30, 50).
  ExpectNear(corners[0], {490, 260, 0});
  ExpectNear(corners[2], {470, 300, 0});
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInStep) {
  RectTransform* parent = MakeRect("parent");
  parent->setSizeDelta({200, 100});
  RectTransform* r = MakeRect("r", parent);
  r->setAnchorMin({0, 0});
  r->setAnchorMax({0, 0});
  r->setLocalPosition({0.1f, 0.7f, 3});
  // Read back exactly as set, and the anchored position follows.
  EXPECT_EQ(r->localPosition(), Vector3(0.1f, 0.7f, 3));
  // The anchor is the parent's lower-left corner at (-100, -50), so local x = 0.1 lies 100.1 from
  // it.
  EXPECT_NEAR(r->anchoredPosition().x, 100.1f, 1e-3f);
  EXPECT_NEAR(r->anchoredPosition().y, 50.7f, 1e-3f);
  r->setAnchoredPosition({10, 10});
  // The anchored position has only x and y, so the depth of 3 set before must survive.
  ExpectNear(r->localPosition(), {-90, -40, 3});
  // A resized parent keeps the anchored position and moves the local one.
  parent->setSizeDelta({400, 100});
  EXPECT_EQ(r->anchoredPosition(), Vector2(10, 10));
  // At a width of 400 the anchor moves to x = -200, which puts the pivot at -190.
  ExpectNear(r->localPosition(), {-190, -40, 3});
  // The world position can be set through the layout.
  r->setPosition(parent->position() + Vector3{1, 2, 3});
  ExpectNear(r->localPosition(), {1, 2, 3});
  EXPECT_NEAR(r->anchoredPosition().x, 201, 1e-3f);
}

TEST_F(RectTransformTest, ScreenSizeSafeAreaAndErrors) {
  // The fixture must start each test at 1920 x 1080, whatever resolution another test has set.
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  Screen::SetResolution(1080, 2400);
  EXPECT_FLOAT_EQ(Screen::aspect(), 0.45f);
  ExpectRect(Screen::safeArea(), {0, 0, 1080, 2400});
  Screen::SetSafeArea({0, 100, 1080, 2200});
  ExpectRect(Screen::safeArea(), {0, 100, 1080, 2200});
  EXPECT_THROW(Screen::SetResolution(0, 10), System::ArgumentOutOfRangeException);
  EXPECT_THROW(Screen::SetSafeArea({0, 0, -1, 10}), System::ArgumentOutOfRangeException);
  // A rejected resolution must leave the old one in place.
  EXPECT_EQ(Screen::width(), 1080);
  // A top-level element stretched over the screen covers it exactly.
  RectTransform* r = MakeRect("r");
  r->setAnchorMin({0, 0});
  r->setAnchorMax({1, 1});
  r->setSizeDelta({0, 0});
  Vector3 corners[4];
  r->GetWorldCorners(corners);
  ExpectNear(corners[0], {0, 0, 0});
  ExpectNear(corners[2], {1080, 2400, 0});
}

// Derived world values and rects are cached: every change to an element, an ancestor, the
// hierarchy or the screen must show in the next read, which the test takes after warming the
// cache with a read of every value.
TEST_F(RectTransformTest, CachedValuesFollowEveryChangeAboveAndBelow) {
  Screen::SetResolution(800, 600);
  RectTransform* root = MakeStretched("root");
  RectTransform* mid = MakeRect("mid", root);
  RectTransform* leaf = MakeRect("leaf", mid);
  leaf->setAnchorMin({0, 0});
  leaf->setAnchorMax({1, 1});
  leaf->setSizeDelta({-10, -10});
  RectTransform* other = MakeRect("other");
  // Off centre, so that moving mid under it later changes the leaf's position visibly.
  other->setAnchoredPosition({-300, 50});

  // Each change, and where the leaf's lower-left world corner and rect width end up.
  struct Case {
    const char* what;
    std::function<void()> change;
    Vector3 corner;
    float width;
  };
  // The changes build on each other, so inserting or reordering a row alters the expected values
  // after it. For "mid scale", mid's pivot is at (410, 300) and the leaf's corner (5, 5) doubles
  // to (10, 10), giving (420, 310).
  const Case cases[] = {
      {"start", [] {}, {355, 255, 0}, 90},
      {"root moves", [&] { root->setAnchoredPosition({10, 0}); }, {365, 255, 0}, 90},
      {"mid grows", [&] { mid->setSizeDelta({200, 100}); }, {315, 255, 0}, 190},
      {"mid pivot", [&] { mid->setPivot({0, 0}); }, {415, 305, 0}, 190},
      {"mid scale", [&] { mid->setLocalScale({2, 2, 1}); }, {420, 310, 0}, 190},
      {"mid rotates", [&] { mid->setLocalEulerAngles({0, 0, 90}); }, {400, 310, 0}, 190},
      {"mid straight", [&] { mid->setLocalRotation(Quaternion::identity()); }, {420, 310, 0}, 190},
      {"root anchors", [&] { root->setAnchorMax({0.5f, 1}); }, {220, 310, 0}, 190},
      {"screen", [&] { Screen::SetResolution(1600, 600); }, {420, 310, 0}, 190},
      {"leaf offset", [&] { leaf->setOffsetMin({15, 5}); }, {440, 310, 0}, 180},
      {"root position", [&] { root->setLocalPosition({0, 0, 0}); }, {30, 10, 0}, 180},
      {"reparent", [&] { mid->SetParent(other, false); }, {530, 360, 0}, 180},
      {"screen again", [&] { Screen::SetResolution(1000, 600); }, {230, 360, 0}, 180},
      {"mid to top", [&] { mid->SetParent(nullptr, false); }, {530, 310, 0}, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Vector3 corners[4];
    // These reads check the current change and also fill the caches that the next one must
    // invalidate.
    leaf->GetWorldCorners(corners);
    ExpectNear(corners[0], c.corner);
    EXPECT_FLOAT_EQ(leaf->rect().width, c.width);
    // Goes back through the inverse transform, which could be stale even when the forward one is
    // right.
    ExpectNear(leaf->InverseTransformPoint(corners[0]), {leaf->rect().x, leaf->rect().y, 0});
    ExpectNear(leaf->position(), leaf->TransformPoint({0, 0, 0}));
  }
}

// A stamp must change for the changed element and everything below it, but not for its ancestors
// or siblings.
TEST_F(RectTransformTest, ChangeStampsMoveForTheChangedSubtreeOnly) {
  RectTransform* root = MakeStretched("root");
  RectTransform* mid = MakeRect("mid", root);
  RectTransform* leaf = MakeRect("leaf", mid);
  RectTransform* sibling = MakeRect("sibling", root);
  RectTransform* all[] = {root, mid, leaf, sibling};

  // Each change, and which of root, mid, leaf and sibling get a new stamp.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moved[4];
  };
  // Order matters here too: "same value again" expects no new stamp only because the row before it
  // set that same position.
  const Case cases[] = {
      {"nothing", [] {}, {false, false, false, false}},
      {"leaf moves", [&] { leaf->setAnchoredPosition({5, 0}); }, {false, false, true, false}},
      {"same value again", [&] { leaf->setAnchoredPosition({5, 0}); }, {false, false, false, false}},
      {"mid grows", [&] { mid->setSizeDelta({50, 50}); }, {false, true, true, false}},
      {"mid turns", [&] { mid->setLocalEulerAngles({0, 0, 30}); }, {false, true, true, false}},
      {"sibling scales", [&] { sibling->setLocalScale({2, 2, 1}); }, {false, false, false, true}},
      {"root moves", [&] { root->setLocalPosition({1, 2, 0}); }, {true, true, true, true}},
      {"leaf to sibling", [&] { leaf->SetParent(sibling, false); }, {false, false, true, false}},
      {"screen", [] { Screen::SetResolution(640, 480); }, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint64_t before[4];
    // All stamps are taken before the change, so an unexpected move elsewhere in the tree is
    // caught as well.
    for (int i = 0; i < 4; ++i) before[i] = all[i]->changeStamp();
    c.change();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(all[i]->changeStamp() != before[i], c.moved[i]) << all[i]->sceneObject()->name();
  }
  // What the unmoved levels cached still reads right after the others moved.
  ExpectNear(leaf->position(), sibling->TransformPoint(leaf->localPosition()));
}

TEST_F(TransformTest, CopiesAndDestroyedAncestorsLeaveNoStaleWorldValues) {
  auto* p = SceneObject::Create("p");
  auto* c = SceneObject::Create("c");
  auto* g = SceneObject::Create("g");
  c->transform()->SetParent(p->transform(), false);
  g->transform()->SetParent(c->transform(), false);
  p->transform()->setLocalPosition({100, 0, 0});
  c->transform()->setLocalPosition({0, 10, 0});
  g->transform()->setLocalPosition({0, 0, 1});
  ExpectNear(g->transform()->position(), {100, 10, 1});

  // A copy of the middle object at the top level sits where its own values put it.
  SceneObject* copy = SceneObject::Instantiate(c);
  // Only the parent's 100 on x drops out; a world value copied along with the object would still
  // show it.
  ExpectNear(copy->transform()->position(), {0, 10, 0});
  ExpectNear(copy->transform()->GetChild(0)->position(), {0, 10, 1});

  // An object moved out of a tree that is destroyed keeps its own values only.
  g->transform()->SetParent(nullptr, false);
  // Passing false keeps the local values, so the position drops from (100, 10, 1) to (0, 0, 1).
  ExpectNear(g->transform()->position(), {0, 0, 1});
  g->transform()->SetParent(c->transform(), false);
  ExpectNear(g->transform()->position(), {100, 10, 1});
  Object::DestroyImmediate(p);
  // The copied child must not depend on the tree it was copied from. Nothing from that tree is
  // read after the destruction.
  ExpectNear(copy->transform()->GetChild(0)->position(), {0, 10, 1});
}

}  // namespace
