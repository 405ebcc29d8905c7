/*
 * Samples the tween kinds at chosen factors and compares the driven value with hand-computed
 * numbers. Make adds a kind to a new or given object, SampleAt sets the factor and applies it
 * without running frames, and the result is read from the tween or from the transform or component
 * it drives. A curve fixed at 1.5 shows which kinds extrapolate and which stop at the end. Later
 * tests cover the copy commands and a subclass that redefines the driven value, the one case
 * stepped by a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Renderers.h"
#include "engine/Transform.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenNumbers.h"
#include "fenlow/tween/TweenTestSupport.h"
#include "fenlow/tween/TweenTransforms.h"

namespace {

using namespace Fenlow;
using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// With the default identity curve the factor is also the progress, so expected values follow
// directly from From, To and the factor.
class TweenKindsTest : public TweenTesting::TweenTest {
 protected:
  // Samples the tween at the factor with the default curve.
  template <class T>
  static void SampleAt(T* tween, float factor) {
    tween->setFactor(factor);
    tween->Sample();
  }
  // A curve that is 1.5 everywhere: progress beyond the end.
  static std::shared_ptr<Engine::AnimationCurve> Overshoot() {
    // Both keys hold the same value, so the factor passed to SampleAt no longer matters while this
    // curve is set.
    return std::make_shared<Engine::AnimationCurve>(Engine::AnimationCurve{{0, 1.5f}, {1, 1.5f}});
  }
};

TEST_F(TweenKindsTest, TransformKindsDriveTheirValues) {
  auto* position = Make<TweenPosition>("position");
  position->setFrom({0, 0, 0});
  position->setTo({10, 20, 30});
  SampleAt(position, 0.5f);
  EXPECT_EQ(position->transform()->localPosition(), Vector3(5, 10, 15));

  auto* scale = Make<TweenScale>("scale");
  scale->setFrom({1, 1, 1});
  scale->setTo({3, 3, 3});
  // 1 * 0.75 + 3 * 0.25 = 1.5 on each axis, exact in binary, so plain equality works.
  SampleAt(scale, 0.25f);
  EXPECT_EQ(scale->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));

  auto* parent = Engine::SceneObject::Create("parent");
  parent->transform()->setLocalPosition({100, 0, 0});
  auto* world = Make<TweenWorldPosition>("world");
  // Passing false keeps the local position, so the child moves along with the parent's offset of
  // 100.
  world->transform()->SetParent(parent->transform(), false);
  world->setTo({0, 8, 0});
  SampleAt(world, 0.5f);
  EXPECT_EQ(world->transform()->position(), Vector3(0, 4, 0));
  // World x is 0 under a parent at x = 100, so local x must be -100; a kind that wrote the local
  // position would leave 0 here.
  EXPECT_EQ(world->transform()->localPosition(), Vector3(-100, 4, 0));

  // Without a rectangle transform the anchored-position kind adds one.
  auto* anchored = Make<TweenAnchoredPosition>("anchored");
  anchored->setTo({40, -20});
  SampleAt(anchored, 0.75f);
  // The transform is fetched again after sampling, because the RectTransform exists only once the
  // tween has first needed it.
  auto* rect = dynamic_cast<Engine::RectTransform*>(anchored->sceneObject()->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -15));
  EXPECT_EQ(anchored->Value(), Vector2(30, -15));
}

TEST_F(TweenKindsTest, RotationInterpolatesAnglesOrSlerps) {
  auto* rotation = Make<TweenRotation>();
  rotation->setFrom({0, 0, 0});
  rotation->setTo({0, 270, 0});
  SampleAt(rotation, 0.5f);
  // Half of 270 is 135, the long way round. Rotations are compared by the angle between them,
  // which tolerates rounding.
  EXPECT_LT(Quaternion::Angle(rotation->Value(), Quaternion::Euler(0, 135, 0)), 0.01f);
  // 270 degrees is the same rotation as -90, so the shorter arc from 0 has its middle at -45.
  rotation->setUsesSlerp(true);  // the short way: through -45
  SampleAt(rotation, 0.5f);
  EXPECT_LT(Quaternion::Angle(rotation->Value(), Quaternion::Euler(0, -45, 0)), 0.01f);
  rotation->setFactorCurve(Overshoot());
  // Progress 1.5 is clamped to 1 before the Slerp.
  SampleAt(rotation, 0.5f);  // limited to the end rotation
  EXPECT_LT(Quaternion::Angle(rotation->Value(), Quaternion::Euler(0, 270, 0)), 0.01f);

  rotation->transform()->setLocalEulerAngles({10, 20, 30});
  rotation->SetBeginFromCurrentValue();
  // From holds Euler angles while Value() is a quaternion, so this goes through the kind's own
  // CurrentValue().
  EXPECT_EQ(rotation->From(), Vector3(10, 20, 30));
  rotation->SetCurrentValueToEnd();
  EXPECT_LT(Quaternion::Angle(rotation->Value(), Quaternion::Euler(0, 270, 0)), 0.01f);
  rotation->SetEndToCurrentValue();
  // The angle is read back from the transform, hence the tolerance; 270 is expected, not the
  // equivalent -90.
  EXPECT_NEAR(rotation->To().y, 270.0f, 1e-3f);
}

TEST_F(TweenKindsTest, ColourKindsDriveCachedComponents) {
  auto* object = Engine::SceneObject::CreateUI("panel");
  auto* group = object->AddComponent<Engine::CanvasGroup>();
  auto* renderer = object->AddComponent<Engine::CanvasRenderer>();
  auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
  sprite->setColor({0.2f, 0.4f, 0.6f, 1.0f});

  // The tweens share one object, each finding its own component there; Make ignores the name when
  // an object is given.
  auto* groupAlpha = Make<TweenCanvasGroupAlpha>("", object);
  EXPECT_EQ(groupAlpha->CanvasGroup(), group);
  SampleAt(groupAlpha, 0.25f);
  EXPECT_EQ(group->alpha(), 0.25f);

  auto* rendererAlpha = Make<TweenCanvasRendererAlpha>("", object);
  rendererAlpha->setFrom(1.0f);
  rendererAlpha->setTo(0.0f);
  SampleAt(rendererAlpha, 0.25f);
  // 1 * 0.75 + 0 * 0.25 = 0.75, a fade out.
  EXPECT_EQ(renderer->GetAlpha(), 0.75f);

  auto* spriteAlpha = Make<TweenSpriteRendererAlpha>("", object);
  SampleAt(spriteAlpha, 0.5f);
  // Only alpha is driven; red, green and blue keep what the sprite had.
  EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));

  auto* colour = Make<TweenCanvasRendererColor>("", object);
  EXPECT_EQ(colour->From(), Color::white());
  colour->setFrom({0, 0, 0, 0});
  colour->setTo({1, 0.5f, 0.25f, 1});
  SampleAt(colour, 0.5f);
  EXPECT_EQ(renderer->GetColor(), Color(0.5f, 0.25f, 0.125f, 0.5f));
  colour->setFactorCurve(Overshoot());
  SampleAt(colour, 0.5f);  // limited: writes To
  EXPECT_EQ(renderer->GetColor(), Color(1, 0.5f, 0.25f, 1));

  // Alphas extrapolate with the curve beyond 1.
  groupAlpha->setFactorCurve(Overshoot());
  // Progress 1.5 between the default ends 0 and 1 gives 1.5, with no clamp, unlike the colour kind
  // above.
  SampleAt(groupAlpha, 0.5f);
  EXPECT_EQ(group->alpha(), 1.5f);

  // A replaced component is looked up again; a missing one is an error when written.
  Engine::Object::DestroyImmediate(group);
  // The getter reports a missing component as null; only writing throws.
  EXPECT_EQ(groupAlpha->CanvasGroup(), nullptr);
  EXPECT_THROW(SampleAt(groupAlpha, 0.5f), System::NullReferenceException);
  auto* newGroup = object->AddComponent<Engine::CanvasGroup>();
  // The cached reference is dead, so the lookup runs again and finds the new group; the curve is
  // still the overshooting one.
  SampleAt(groupAlpha, 0.5f);
  EXPECT_EQ(newGroup->alpha(), 1.5f);
  auto* bare = Make<TweenSpriteRendererAlpha>("bare");
  EXPECT_THROW(SampleAt(bare, 0.5f), System::NullReferenceException);
}

TEST_F(TweenKindsTest, NumberKinds) {
  auto* integer = Make<TweenInteger>();
  integer->setTo(10);
  // 0.95 * 10 = 9.5, floored to 9; 10 is reached only at the very end.
  SampleAt(integer, 0.95f);
  EXPECT_EQ(integer->Value(), 9);
  SampleAt(integer, 1.0f);
  EXPECT_EQ(integer->Value(), 10);
  integer->setFrom(-5);
  integer->setTo(0);
  // The midpoint is -2.5; truncation would give -2.
  SampleAt(integer, 0.5f);
  EXPECT_EQ(integer->Value(), -3);  // floor, not truncation
  integer->setFrom(2147483647);
  integer->setTo(2147483647);
  integer->setFactorCurve(Overshoot());
  // As a float 2147483647 rounds up to 2^31, and -0.5 * 2^31 + 1.5 * 2^31 is again 2^31, one above
  // the largest int, so the limit branch must catch it before the cast.
  SampleAt(integer, 0.5f);
  EXPECT_EQ(integer->Value(), 2147483647);  // limited to the int range

  auto* value = Make<TweenValue>();
  value->setFrom(2.0f);
  value->setTo(4.0f);
  value->setFactorCurve(Overshoot());
  SampleAt(value, 0.1f);
  EXPECT_FLOAT_EQ(value->Value(), 2.0f + 1.5f * 2.0f);
}

TEST_F(TweenKindsTest, CommandsCopyBetweenEndsAndTheDrivenValue) {
  auto* tween = Make<TweenPosition>();
  tween->setFrom({1, 2, 3});
  tween->setTo({4, 5, 6});
  // The commands write at once, with no Sample() and no running tween.
  tween->SetCurrentValueToEnd();
  EXPECT_EQ(tween->Value(), Vector3(4, 5, 6));
  tween->SetCurrentValueToBegin();
  EXPECT_EQ(tween->Value(), Vector3(1, 2, 3));
  tween->setValue({7, 8, 9});
  tween->SetEndToCurrentValue();
  EXPECT_EQ(tween->To(), Vector3(7, 8, 9));
  tween->setValue({0, 0, 1});
  tween->SetBeginFromCurrentValue();
  EXPECT_EQ(tween->From(), Vector3(0, 0, 1));
}

// A subclass that redefines the world position, as the kind allows.
class TweenOffsetWorldPosition : public TweenWorldPosition {
 public:
  // Value() must undo exactly what setValue() adds, or copying the current value into From or To
  // would shift it by one in z.
  Vector3 Value() override { return TweenWorldPosition::Value() - Vector3{0, 0, 1}; }
  void setValue(Vector3 value) override { TweenWorldPosition::setValue(value + Vector3{0, 0, 1}); }
};

TEST_F(TweenKindsTest, WorldPositionValueCanBeRedefined) {
  auto* tween = Make<TweenOffsetWorldPosition>();
  tween->setTo({2, 0, 0});
  // A frame of 0.125 is half of this duration, so progress is exactly 0.5. Make turned smoothing
  // off, so the plain frame time counts.
  tween->setDurationBase(0.25f);
  tween->BeginForward();
  Frames(1, 0.125);
  // Halfway is (1, 0, 0), and the overridden setValue() adds 1 in z.
  EXPECT_EQ(tween->transform()->position(), Vector3(1, 0, 1));
  tween->SetBeginFromCurrentValue();
  // Reading goes through the overridden Value(), which takes the offset off again.
  EXPECT_EQ(tween->From(), Vector3(1, 0, 0));
}

}  // namespace
