/*
 * Tests three widgets in small scenes: a number made of digit images, a value changed by buttons,
 * and a group of toggles that reports an index. Each fixture builds its widget and offers helpers
 * that turn the visible state or the fired callbacks into strings and lists. The tests then
 * compare whole sequences, so a missing, extra or misplaced event fails as well as a wrong value.
 * Held buttons and locked toggles are driven by touch input over several frames, the other cases
 * by direct calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/Toggle.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/widgets/ButtonValueRegulator.h"
#include "tarsk/ui/widgets/SpriteNumber.h"
#include "tarsk/ui/widgets/ToggleSelector.h"

namespace {

using namespace Tarsk;

// The name is what the tests compare, so a sprite can be recognised on an image without looking at
// its pixels.
Engine::Sprite* Named(const std::string& name) {
  Engine::Sprite* s = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), {0, 0, 2, 2});
  s->setName(name);
  return s;
}

// ---- Sprite number ----

struct NumberCase {
  const char* name;
  const char* fields;  // extra fields of the component
  std::vector<std::int64_t> values;  // shown in turn; the last is checked
  std::string shown;                 // sprite names of the shown images, units digit first
  int listSize;
  std::vector<float> xs;  // local x of the shown images
  float rootX;
};

class SpriteNumberTest : public Testing::ControlsTest, public ::testing::WithParamInterface<NumberCase> {
 protected:
  // `fields` is spliced in behind the digit list, so it is either empty or starts with a comma.
  // The template digit is 30 wide, which sets the distance between places.
  SpriteNumber* Make(const std::string& fields) {
    const std::string json = R"({"name": "Number", "rect": {}, "components": [{"type": "Tarsk.SpriteNumber", "m_Root": "Root",
      "m_NumbersRoot": "Root/Digits", "m_NumberList": ["Root/Digits/Digit"])" + fields + R"(}],
      "children": [{"name": "Root", "rect": {}, "children": [{"name": "Digits", "rect": {}, "children": [
        {"name": "Digit", "rect": {"sizeDelta": [30, 40]}, "components": [{"type": "Image"}]}]}]}]})";
    auto* o = Engine::SceneTemplate::Parse(json, "Number.json")->Instantiate(canvas->transform());
    auto* number = o->GetComponent<SpriteNumber>();
    std::vector<Engine::Sprite*> sprites;
    for (int d = 0; d < 10; ++d) sprites.push_back(Named(std::to_string(d)));
    // The point goes last because SerNumber takes the final element for it, while digits 0 to 9
    // sit at the index equal to their value.
    sprites.push_back(Named("."));
    number->SetNumberSprite(sprites);
    return number;
  }
  // Walks the images from the units upwards, so 123 reads "321". Hidden images are left out, and a
  // shown image without a sprite reads "?".
  static std::string Shown(const SpriteNumber* n) {
    std::string out;
    for (const auto& image : n->NumberList())
      if (image->sceneObject()->activeSelf()) out += image->sprite() ? image->sprite()->name() : "?";
    return out;
  }
};

TEST_P(SpriteNumberTest, ShowsAndPlacesDigits) {
  const NumberCase c = GetParam();
  SpriteNumber* n = Make(c.fields);
  // All values go to the same component, so a later one meets the images an earlier one created.
  for (std::int64_t v : c.values) n->SetNumber(v);
  EXPECT_EQ(Shown(n), c.shown);
  EXPECT_EQ(static_cast<int>(n->NumberList().size()), c.listSize);
  // Only the listed positions are compared; an empty list skips this check.
  for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_EQ(n->NumberList()[i]->transform()->localPosition().x, c.xs[i]) << i;
  EXPECT_EQ(static_cast<Engine::RectTransform*>(n->transform()->Find("Root"))->anchoredPosition().x, c.rootX);
}

// With a spacing of 2 a step is 32. Three digits span two steps, 64, which gives a root x of 32
// centred, 64 left and 0 right. Zero fill without a width pads to four places, so three steps make
// 96. After 12345 the value 12 keeps five images but spans one step of 30, centred at 15. Eleven
// digits span 300, centred at 150.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SpriteNumberTest,
    ::testing::Values(NumberCase{"Zero", "", {0}, "0", 1, {0}, 0},
                      NumberCase{"NegativeShowsZero", "", {-5}, "0", 1, {0}, 0},
                      NumberCase{"CenterSpaced", R"(, "m_Spacing": 2)", {123}, "321", 3, {0, -32, -64}, 32},
                      NumberCase{"LeftSpaced", R"(, "m_Spacing": 2, "m_AlignmentType": "Left")", {123}, "321", 3, {0, -32, -64}, 64},
                      NumberCase{"RightSpaced", R"(, "m_Spacing": 2, "m_AlignmentType": "Right")", {123}, "321", 3, {0, -32, -64}, 0},
                      NumberCase{"ZeroFillToFour", R"(, "m_Spacing": 2, "m_IsZeroFill": true, "m_AlignmentType": "Left")", {7},
                                 "7000", 4, {0, -32, -64, -96}, 96},
                      NumberCase{"ShorterHidesAndKeeps", "", {12345, 12}, "21", 5, {0, -30}, 15},
                      NumberCase{"PastThirtyTwoBits", "", {12345678901}, "10987654321", 11, {}, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteNumberTest, DecimalShowsThePointSprite) {
  SpriteNumber* n = Make("");
  // Two decimals are the default, so the text is "3.50", read from the right as "05.3". The point
  // takes index 2 and counts as one of the four digits.
  n->SerNumber(3.5f);
  EXPECT_EQ(Shown(n), "05.3");
  EXPECT_EQ(n->NumberList()[2]->sprite()->name(), ".");
  EXPECT_EQ(n->DigitCount(), 4);
}

TEST_F(SpriteNumberTest, MissingDigitSpritesShowNothing) {
  SpriteNumber* n = Make("");
  // Without sprites the digits are still created and placed; their images just get null.
  n->SetNumberSprite({});
  EXPECT_NO_THROW(n->SetNumber(42));
  EXPECT_EQ(n->NumberList()[0]->sprite(), nullptr);
}

// ---- Button value regulator ----

class RegulatorTest : public Testing::ControlsTest {
 protected:
  // Builds the regulator and its eight buttons from JSON and records its callbacks in `events` in
  // the order they fire.
  void SetUp() override {
    ControlsTest::SetUp();
    std::string json = R"({"name": "Regulator", "rect": {"sizeDelta": [800, 100]}, "components": [{"type": "Tarsk.ButtonValueRegulator")";
    const char* names[] = {"Min", "MinusMinus", "Minus", "Plus", "PlusPlus", "Max", "MinusLongPress", "PlusLongPress"};
    // One name serves twice: "Plus" yields the field m_PlusButton and names the child object that
    // the field refers to.
    for (const char* n : names) json += std::string(", \"m_") + n + "Button\": \"" + n + "\"";
    json += R"(}], "children": [)";
    // Buttons are 100 apart starting at -350, so the last one, PlusLongPress, lands at +350, where
    // the hold test touches the screen.
    for (int i = 0; i < 8; ++i)
      json += std::string(i ? "," : "") + R"({"name": ")" + names[i] + R"(", "rect": {"sizeDelta": [90, 90], "anchoredPosition": [)" +
              std::to_string(-350 + 100 * i) + R"(, 0]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"})" +
              // The long-press buttons stop the repeat when the finger lifts.
              (i >= 6 ? R"(, {"type": "Tarsk.ButtonValueRegulatorRelease"})" : "") + "]}";
    json += "]}";
    regulator = Engine::SceneTemplate::Parse(json, "Regulator.json")->Instantiate(canvas->transform())->GetComponent<ButtonValueRegulator>();
    // The first frame passes before the callbacks are attached, so what happens in it is not
    // recorded.
    Frames();
    regulator->OnChangeValue = [this](int v) { events.push_back("change " + std::to_string(v)); };
    regulator->OnTouchMinValue = [this] { events.push_back("min"); };
    regulator->OnTouchMaxValue = [this] { events.push_back("max"); };
    regulator->OnTouchChangeValue = [this] { events.push_back("touch"); };
  }
  ButtonEvent* Button(const char* name) const {
    return regulator->transform()->Find(name)->sceneObject()->GetComponent<ButtonEvent>();
  }
  // Single steps are 1 and double steps 5. Buttons lock at the limits unless `locks` is false.
  static ButtonValueRegulator::Settings Bounded(int min, int max, bool locks = true) {
    ButtonValueRegulator::Settings s;
    s.MinValue = min;
    s.MaxValue = max;
    s.DeltaValue = 1;
    s.DeltaDeltaValue = 5;
    s.LocksButtonOnLimit = locks;
    s.LongPressDeltaValue = 1;
    return s;
  }

  ButtonValueRegulator* regulator = nullptr;
  std::vector<std::string> events;
};

struct ClickCase {
  const char* name;
  bool circular;
  int min, max, start;
  const char* button;
  int expected;
  std::vector<std::string> events;
};

class RegulatorClickTest : public RegulatorTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(RegulatorClickTest, StepsAndReports) {
  const ClickCase c = GetParam();
  // Locking is off, so a button that points past a limit can still be clicked and its events
  // observed.
  ButtonValueRegulator::Settings s = Bounded(c.min, c.max, false);
  s.IsCircularRange = c.circular;
  // The list is not cleared after this call: with false as the last argument the setup itself must
  // report nothing, or the comparison below fails.
  regulator->Setup(s, c.start, false);
  Button(c.button)->SimulateClick();
  EXPECT_EQ(regulator->Value(), c.expected);
  EXPECT_EQ(events, c.events);
}

// From 9 the double step would reach 14 and stops at 10, reporting the change, the limit and the
// touch in that order. A click that changes nothing reports only the touch. In a circular range 11
// + 5 = 16 goes to the minimum 1, not to 4 as wrapping by twelve would give, and reaching an end
// by a jump is not reported as a limit.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RegulatorClickTest,
    ::testing::Values(ClickCase{"PlusPlusStopsAtMax", false, 1, 10, 9, "PlusPlus", 10, {"change 10", "max", "touch"}},
                      ClickCase{"PlusAtMaxOnlyTouches", false, 1, 10, 10, "Plus", 10, {"touch"}},
                      ClickCase{"MinusMinusStopsAtMin", false, 1, 10, 3, "MinusMinus", 1, {"change 1", "min", "touch"}},
                      ClickCase{"ToMin", false, 1, 10, 7, "Min", 1, {"change 1", "min", "touch"}},
                      ClickCase{"ToMax", false, 1, 10, 2, "Max", 10, {"change 10", "max", "touch"}},
                      ClickCase{"MinusInside", false, 1, 10, 5, "Minus", 4, {"change 4", "touch"}},
                      ClickCase{"CircularPlusJumpsToMin", true, 1, 12, 12, "Plus", 1, {"change 1", "touch"}},
                      ClickCase{"CircularPastTheEndIsMinNotModular", true, 1, 12, 11, "PlusPlus", 1, {"change 1", "touch"}},
                      ClickCase{"CircularMinusJumpsToMax", true, 1, 12, 1, "Minus", 12, {"change 12", "touch"}},
                      ClickCase{"OneValueRange", false, 5, 5, 5, "PlusPlus", 5, {"touch"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegulatorTest, LocksTowardsAnEndByHidingOrGreyingOut) {
  // Both styles run on the same regulator. Hiding switches the button's object off, greying out
  // disables only its ButtonEvent, so `locked` looks at a different flag in each pass.
  for (bool grayout : {false, true}) {
    ButtonValueRegulator::Settings s = Bounded(1, 10);
    s.LocksButtonWithGrayout = grayout;
    regulator->Setup(s, 10, false);
    const auto locked = [&](const char* name) {
      ButtonEvent* b = Button(name);
      return grayout ? !b->enabled() : !b->sceneObject()->activeSelf();
    };
    for (const char* n : {"Plus", "PlusPlus", "Max"}) EXPECT_TRUE(locked(n)) << n << grayout;
    // The long-press buttons are checked here as well: even the one for the plus side stays
    // unlocked at the maximum.
    for (const char* n : {"Minus", "MinusMinus", "Min", "PlusLongPress", "MinusLongPress"}) EXPECT_FALSE(locked(n)) << n << grayout;
    regulator->SetValue(1, false);
    for (const char* n : {"Plus", "PlusPlus", "Max"}) EXPECT_FALSE(locked(n)) << n << grayout;
    for (const char* n : {"Minus", "MinusMinus", "Min"}) EXPECT_TRUE(locked(n)) << n << grayout;
    // A value strictly inside the range must release the side that was locked at 1.
    regulator->SetValue(5, false);
    for (const char* n : {"Plus", "Minus"}) EXPECT_FALSE(locked(n)) << n << grayout;
  }
}

TEST_F(RegulatorTest, SetupWithTheSameValueIsForced) {
  regulator->Setup(Bounded(1, 10), 10, false);
  events.clear();
  // The value is already 10, yet true as the last argument makes the change and the limit be
  // reported again.
  regulator->Setup(Bounded(1, 10), 10, true);
  EXPECT_EQ(events, (std::vector<std::string>{"change 10", "max"}));
  EXPECT_FALSE(Button("Plus")->sceneObject()->activeSelf());
  // Without a start value the regulator begins at the new minimum. The old value 10 brought into
  // the range would have given 8, so 3 shows that it is not carried over.
  regulator->Setup(Bounded(3, 8), std::nullopt, true);
  EXPECT_EQ(regulator->Value(), 3);
}

TEST_F(RegulatorTest, HeldButtonRepeatsEveryTenthOfASecondAfterASecondUntilReleased) {
  regulator->Setup(Bounded(0, 100), 0, false);
  // The plus long-press button sits at x = 350 from the middle of the 800 x 600 screen.
  const Engine::Vector2 at{400 + 350, 300};
  Engine::Input::queue().Push(Testing::TouchDown(at.x, at.y));
  std::vector<int> changeFrames;
  int last = regulator->Value();
  // Forty frames of 0.05 s make 2 s: one second of delay, then a repeat every 0.1 s, which is
  // every second frame.
  for (int frame = 1; frame <= 40; ++frame) {
    Frames(1, 0.05);
    if (regulator->Value() != last) {
      changeFrames.push_back(frame);
      last = regulator->Value();
    }
  }
  ASSERT_GE(changeFrames.size(), 3u);
  EXPECT_GT(changeFrames.front(), 20);  // nothing within the first second
  for (std::size_t i = 1; i < changeFrames.size(); ++i) EXPECT_EQ(changeFrames[i] - changeFrames[i - 1], 2) << i;
  // The value started at 0 and a repeat adds 1, so the value equals the number of changes seen.
  EXPECT_EQ(regulator->Value(), static_cast<int>(changeFrames.size()));
  // Lifting the finger stops the repeat: no step and no step sound after it.
  Engine::Input::queue().Push(Testing::TouchUp(at.x, at.y));
  // The release is handled in this frame, so the value is read after it. The ten frames that
  // follow would be long enough for about five more steps if the repeat went on.
  Frames(1, 0.05);
  const int held = regulator->Value();
  events.clear();
  Frames(10, 0.05);
  EXPECT_EQ(regulator->Value(), held);
  EXPECT_TRUE(events.empty());
  // The next hold repeats again, from where the last one stopped.
  Engine::Input::queue().Push(Testing::TouchDown(at.x, at.y));
  // 1.5 s is longer than the initial delay of one second, so repeats must have set in again.
  Frames(30, 0.05);
  EXPECT_GT(regulator->Value(), held);
  Engine::Input::queue().Push(Testing::TouchUp(at.x, at.y));
  Frames(1, 0.05);
  const int second = regulator->Value();
  Frames(10, 0.05);
  EXPECT_EQ(regulator->Value(), second);
}

// ---- Toggle selector ----

class ToggleSelectorTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    normal = Named("normal");
    active = Named("active");
    root = Engine::SceneObject::CreateUI("Selector");
    // The selector wires its toggles in Awake, so the root stays inactive until the list is
    // filled.
    root->SetActive(false);
    root->transform()->SetParent(canvas->transform(), false);
    selector = root->AddComponent<Lumeva::ToggleSelector>();
    for (int i = 0; i < 3; ++i) {
      // The first tab starts at 100, 100 and is 140 by 60, so the touches at 170, 130 hit its
      // centre.
      Engine::Image* image = MakeImage("Tab", root->transform(), {100.0f + 150.0f * static_cast<float>(i), 100, 140, 60});
      auto* toggle = image->sceneObject()->AddComponent<Engine::Toggle>();
      toggle->setTargetGraphic(image);
      auto* lock = Engine::SceneObject::CreateUI("Lock");
      lock->transform()->SetParent(image->transform(), false);
      lock->SetActive(false);
      Lumeva::ToggleSelector::ToggleData data;
      // Starting at 10 keeps the reported index different from the position in the list, so mixing
      // up the two would be noticed.
      data.index = 10 + i;
      data.toggle = toggle;
      data.image = image;
      data.normal = normal;
      data.active = active;
      data.lockObj = lock;
      selector->Toggles.push_back(data);
    }
    selector->Toggles[0].toggle->onValueChanged += [](bool) {};  // replaced when the selector is created
    root->SetActive(true);
    // Attached after activation and before any toggle is switched by a test.
    selector->OnToggleChanged = [this](int i) { reported.push_back(i); };
    Frames();
  }
  std::vector<std::string> Sprites() const {
    std::vector<std::string> out;
    for (const auto& d : selector->Toggles) out.push_back(d.image->sprite() ? d.image->sprite()->name() : "none");
    return out;
  }

  Engine::Sprite* normal = nullptr;
  Engine::Sprite* active = nullptr;
  Engine::SceneObject* root = nullptr;
  Lumeva::ToggleSelector* selector = nullptr;
  std::vector<int> reported;
};

TEST_F(ToggleSelectorTest, OnReportsItsIndexOnceAndUpdatesEveryImage) {
  // One handler left means the empty one added during setup was replaced, not joined, by the
  // selector's own.
  EXPECT_EQ(selector->Toggles[0].toggle->onValueChanged.Count(), 1u);
  selector->SetUpdateSprite(true);
  selector->Toggles[1].toggle->setIsOn(true);
  EXPECT_EQ(reported, std::vector<int>{11});
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"normal", "active", "normal"}));
  // Switching off calls the same handler, which drops it, so the list still holds the single 11.
  selector->Toggles[1].toggle->setIsOn(false);
  EXPECT_EQ(reported, std::vector<int>{11});
}

TEST_F(ToggleSelectorTest, WithoutSpriteUpdatesTheImagesStay) {
  selector->Toggles[2].toggle->setIsOn(true);
  // The toggle with index 12 is already on, so selecting it must not report a second time.
  selector->SelectByIndex(12);
  EXPECT_EQ(reported, std::vector<int>{12});
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"none", "none", "none"}));
}

TEST_F(ToggleSelectorTest, LockedToggleCannotBeSwitchedAndShowsItsLock) {
  selector->Toggles[0].SetLock(true);
  EXPECT_TRUE(selector->Toggles[0].lockObj->activeSelf());
  // The press and the release go into separate steps, as a tap does. The same tap is repeated
  // after unlocking to show that it was the lock that stopped the first one.
  Step({Testing::TouchDown(170, 130)});
  Step({Testing::TouchUp(170, 130)});
  EXPECT_FALSE(selector->Toggles[0].toggle->isOn());
  EXPECT_TRUE(reported.empty());
  selector->Toggles[0].SetLock(false);
  EXPECT_FALSE(selector->Toggles[0].lockObj->activeSelf());
  Step({Testing::TouchDown(170, 130)});
  Step({Testing::TouchUp(170, 130)});
  EXPECT_TRUE(selector->Toggles[0].toggle->isOn());
  EXPECT_EQ(reported, std::vector<int>{10});
}

}  // namespace
