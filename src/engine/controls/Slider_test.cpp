/*
 * Tests how Slider and Scrollbar map between value, anchors and pointer position. MakeSlider
 * builds a slider with separate areas for fill and handle, and its listener collects the reported
 * values. Some tests set values directly and read the anchors; others send touches and read the
 * value, with expected numbers that follow from the 200 px length of the track.
 */
#include "engine/controls/Slider.h"

#include <gtest/gtest.h>

#include "engine/controls/Scrollbar.h"
#include "engine/events/testing/UiTestScene.h"

namespace {

using namespace Engine;

class SliderTest : public Testing::UiTest {
 protected:
  // A slider over x 100..300 with a fill and a handle filling the height.
  Slider* MakeSlider(Slider::Direction direction = Slider::Direction::LeftToRight) {
    Image* back = MakeImage("Slider", canvas->transform(), {100, 100, 200, 20});
    auto* slider = back->sceneObject()->AddComponent<Slider>();
    slider->setTargetGraphic(back);
    SceneObject* fillArea = Place("FillArea", back->transform(), {100, 100, 200, 20});
    Image* fill = MakeImage("Fill", fillArea->transform(), {100, 100, 200, 20});
    Rt(fill)->setAnchorMin({0, 0});
    Rt(fill)->setAnchorMax({0, 1});
    // A zero size delta makes the fill exactly as large as its anchors, so the anchors alone
    // decide its extent.
    Rt(fill)->setSizeDelta({0, 0});
    fill->setRaycastTarget(false);
    SceneObject* handleArea = Place("HandleArea", back->transform(), {100, 100, 200, 20});
    Image* handle = MakeImage("Handle", handleArea->transform(), {100, 100, 10, 20});
    Rt(handle)->setAnchorMin({0, 0});
    Rt(handle)->setAnchorMax({0, 1});
    // The handle's anchors meet in one x, so this makes it 10 px wide; with the centred pivot it
    // reaches 5 px to each side of the value's position.
    Rt(handle)->setSizeDelta({10, 0});
    Rt(handle)->setPivot({0.5f, 0.5f});
    Rt(handle)->setAnchoredPosition({0, 0});
    slider->setFillRect(Rt(fill));
    slider->setHandleRect(Rt(handle));
    slider->setDirection(direction);
    // Added last, so nothing raised during the setup is recorded.
    slider->onValueChanged += [this](float v) { values.push_back(v); };
    return slider;
  }
  std::vector<float> values;
};

TEST_F(SliderTest, ValueClampsRoundsAndPlacesFillAndHandle) {
  Slider* s = MakeSlider();
  s->setMinValue(0);
  s->setMaxValue(10);
  s->setValue(2.5f);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(s->fillRect()->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.25f);
  s->setValue(42);
  EXPECT_FLOAT_EQ(s->value(), 10);
  s->setWholeNumbers(true);
  s->setValue(3.6f);
  EXPECT_FLOAT_EQ(s->value(), 4);
  s->setValue(4.2f);  // rounds to the same value: no event
  // One entry for each real change: 42 is reported as the clamped 10, and 3.6 as the rounded 4.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 4}));
  s->SetValueWithoutNotify(1);
  EXPECT_EQ(values.size(), 3u);
  // This clamps the stored 1 to 0 and raises an event, so it has to follow the count check above.
  s->setMaxValue(0);  // empty range
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheDirection) {
  Slider* s = MakeSlider();
  Frames();
  // At value 0 the handle covers x 95..105, so this press misses it and the value jumps to (150 -
  // 100) / 200 = 0.25.
  Step({Testing::TouchDown(150, 110)});
  EXPECT_NEAR(s->value(), 0.25f, 1e-4);
  Step({Testing::TouchMove(151, 110)});  // no threshold for sliders
  EXPECT_NEAR(s->value(), 0.255f, 1e-4);
  // Past the end of the track: 400 / 200 = 2 is clamped to 1.
  Step({Testing::TouchMove(500, 110)});
  EXPECT_FLOAT_EQ(s->value(), 1);
  Step({Testing::TouchUp(500, 110)});

  s->setDirection(Slider::Direction::RightToLeft);
  Frames();
  // The value is still 1, which puts the reversed handle back around x 100, and the press misses
  // it again. The position is 0.25 from the left, hence 0.75 from the right, and the fill starts
  // at 1 - 0.75.
  Step({Testing::TouchDown(150, 110)});
  EXPECT_NEAR(s->value(), 0.75f, 1e-4);
  EXPECT_NEAR(s->fillRect()->anchorMin().x, 0.25f, 1e-4);
  Step({Testing::TouchUp(150, 110)});
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
  Slider* s = MakeSlider();
  s->setValue(0.5f);
  Frames();
  Step({Testing::TouchDown(203, 110)});  // 3 px right of the handle's centre at x 200
  EXPECT_FLOAT_EQ(s->value(), 0.5f);
  // The grip offset of 3 is subtracted: (223 - 3 - 100) / 200 = 0.6. Without it the result would
  // be 0.615.
  Step({Testing::TouchMove(223, 110)});
  EXPECT_NEAR(s->value(), 0.6f, 1e-4);
}

TEST_F(SliderTest, ScrollbarHandleFollowsValueSizeAndSteps) {
  Image* back = MakeImage("Bar", canvas->transform(), {0, 0, 20, 200});
  auto* bar = back->sceneObject()->AddComponent<Scrollbar>();
  SceneObject* area = Place("Area", back->transform(), {0, 0, 20, 200});
  Image* handle = MakeImage("Handle", area->transform(), {0, 0, 20, 40});
  Rt(handle)->setAnchorMin({0, 0});
  Rt(handle)->setAnchorMax({1, 0});
  Rt(handle)->setSizeDelta({0, 0});
  Rt(handle)->setAnchoredPosition({0, 0});
  bar->setHandleRect(Rt(handle));
  bar->setDirection(Scrollbar::Direction::BottomToTop);
  bar->setSize(0.25f);
  bar->setValue(1);
  // A handle of size 0.25 can travel 0.75 of the bar, so value 1 puts its lower edge there and its
  // upper edge at the end.
  EXPECT_FLOAT_EQ(Rt(handle)->anchorMin().y, 0.75f);
  EXPECT_FLOAT_EQ(Rt(handle)->anchorMax().y, 1.0f);
  bar->setNumberOfSteps(5);
  bar->setValue(0.3f);
  // Five steps lie 0.25 apart, and 0.3 is nearest to the second.
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  Frames();
  // Drag the handle (now at y 37.5..87.5, grabbed 2.5 px below its centre) up by 75 px:
  // half of the free 150 px.
  std::vector<float> seen;
  bar->onValueChanged += [&](float v) { seen.push_back(v); };
  // Without steps the stored 0.3 shows again, so 0.25 is set explicitly to give the drag a known
  // start.
  bar->setNumberOfSteps(0);
  bar->setValue(0.25f);
  Frames();
  Swipe({10, 60}, {10, 135}, 3);
  // The start of 0.25 plus 75 / 150 = 0.5.
  EXPECT_NEAR(bar->value(), 0.75f, 1e-3);
  EXPECT_FALSE(seen.empty());
}

}  // namespace
