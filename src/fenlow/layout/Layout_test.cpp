/*
 * Exercises the rectangle transform shortcuts and the screen provider against live engine objects.
 * The transform tests set a known state through the engine's own setters, call one shortcut and
 * read the result back from the transform. The screen test changes the engine's resolution and
 * then swaps the provider, to show which of the two the static getters follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "fenlow/layout/RectTransformExtensions.h"
#include "fenlow/layout/ScreenUtils.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;
namespace RT = Fenlow::RectTransformExtensions;

class LayoutTest : public Testing::EngineTest {
 protected:
  // The unchecked static_cast relies on CreateUI giving the object a RectTransform. Without a
  // parent argument the transform is left as created.
  RectTransform* Make(RectTransform* parent = nullptr) {
    auto* rt = static_cast<RectTransform*>(SceneObject::CreateUI("rt")->transform());
    if (parent != nullptr) rt->SetParent(parent, false);
    return rt;
  }
};

TEST_F(LayoutTest, PositionAndSizeSettersKeepTheOtherAxis) {
  RectTransform* rt = Make();
  rt->setAnchoredPosition({5, 7});
  RT::AddAnchoredPositionX(rt, 10);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{15, 7}));
  // Y goes from 7 to 5 here, and the X setter that follows must leave that 5 alone.
  RT::AddAnchoredPositionY(rt, -2);
  RT::SetAnchoredPositionX(rt, 1);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{1, 5}));
  // (1, 5) plus (1, 1) is (2, 6); setting Y to 9 then gives (2, 9).
  RT::AddAnchoredPosition(rt, 1, 1);
  RT::SetAnchoredPositionY(rt, 9);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{2, 9}));
  RT::SetAnchoredPosition(rt, 3, 4);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{3, 4}));
  RT::ResetAnchoredPosition(rt);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));

  rt->setSizeDelta({100, 20});
  RT::SetSizeDeltaY(rt, 40);
  EXPECT_EQ(rt->sizeDelta(), (Vector2{100, 40}));
  RT::SetSizeDeltaX(rt, 30);
  EXPECT_EQ(rt->sizeDelta(), (Vector2{30, 40}));
  RT::SetSizeDelta(rt, 8, 9);
  // This transform has no parent, so its rect is as large as its size delta.
  EXPECT_FLOAT_EQ(RT::GetRectWidth(rt), 8);
  EXPECT_FLOAT_EQ(RT::GetRectHeight(rt), 9);
  EXPECT_EQ(RT::GetRect(rt), rt->rect());
}

TEST_F(LayoutTest, StretchAndResetOffsetFillTheParent) {
  RectTransform* parent = Make();
  parent->setSizeDelta({300, 200});
  RectTransform* rt = Make(parent);
  // Starting from a non-zero position and size proves that the zeros checked below come from
  // ResetOffset and not from a fresh transform.
  rt->setAnchoredPosition({12, -3});
  rt->setSizeDelta({10, 10});
  RT::SetPivotUpper(rt);
  EXPECT_EQ(rt->pivot(), (Vector2{0.5f, 1}));
  // The pivot has to return to the centre first, because the rect below is measured from it: 300
  // by 200 around the middle starts at (-150, -100).
  RT::SetPivotCenter(rt);
  RT::SetAnchorStretch(rt);
  RT::ResetOffset(rt);
  EXPECT_EQ(rt->anchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rt->anchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(rt->rect(), (Engine::Rect{-150, -100, 300, 200}));
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));

  RT::SetAnchorUpper(rt);
  EXPECT_EQ(rt->anchorMin(), (Vector2{0.5f, 1}));
  EXPECT_EQ(rt->anchorMax(), (Vector2{0.5f, 1}));
  RT::SetAnchor(rt, {0.1f, 0.2f}, {0.3f, 0.4f});
  EXPECT_EQ(rt->anchorMax(), (Vector2{0.3f, 0.4f}));
  RT::SetAnchorCenter(rt);
  EXPECT_EQ(rt->anchorMin(), (Vector2{0.5f, 0.5f}));
}

TEST_F(LayoutTest, MissingReceiverIsAClearError) {
  EXPECT_THROW(RT::ResetOffset(nullptr), System::NullReferenceException);
  RectTransform* rt = Make();
  // The reference is taken while the object is alive, so after the destruction it reports a
  // missing object and not a null one.
  Engine::Ref<RectTransform> ref(rt);
  Engine::Object::DestroyImmediate(rt->sceneObject());
  EXPECT_THROW(RT::SetSizeDeltaX(ref, 1), System::MissingReferenceException);
}

// A provider with constant answers that differ from both device resolutions used below, so a
// getter's result shows which source it read.
class FixedScreen final : public Fenlow::ScreenUtils::IScreen {
 public:
  Engine::Vector2Int Resolution() const override { return {640, 480}; }
  int Width() const override { return 640; }
  int Height() const override { return 480; }
  float Aspect() const override { return 4.0f / 3.0f; }
  Engine::Rect SafeArea() const override { return {0, 0, 640, 480}; }
};

TEST_F(LayoutTest, ScreenUtilsReadsTheDeviceUntilAProviderIsSet) {
  using Fenlow::ScreenUtils;
  Engine::Screen::SetResolution(1080, 2400);
  EXPECT_EQ(ScreenUtils::Resolution(), (Engine::Vector2Int{1080, 2400}));
  EXPECT_EQ(ScreenUtils::Width(), 1080);
  EXPECT_EQ(ScreenUtils::Height(), 2400);
  // 1080 / 2400 is 0.45.
  EXPECT_EQ(ScreenUtils::Aspect(), 0.45f);
  ScreenUtils::ApplicationScreen device;
  Engine::Screen::SetSafeArea({0, 100, 1080, 2200});
  EXPECT_EQ(device.SafeArea(), (Engine::Rect{0, 100, 1080, 2200}));
  Engine::Screen::SetResolution(800, 600);  // asked afresh
  EXPECT_EQ(ScreenUtils::Width(), 800);

  ScreenUtils::SetScreen(std::make_shared<FixedScreen>());
  // The device changes again, yet the getters must keep answering 640 by 480 from the provider.
  Engine::Screen::SetResolution(1080, 2400);
  EXPECT_EQ(ScreenUtils::Resolution(), (Engine::Vector2Int{640, 480}));
  EXPECT_EQ(ScreenUtils::Aspect(), 4.0f / 3.0f);
  // Setting a null provider succeeds; the error appears at the next read.
  ScreenUtils::SetScreen(nullptr);
  EXPECT_THROW(ScreenUtils::Width(), System::NullReferenceException);
}

}  // namespace
