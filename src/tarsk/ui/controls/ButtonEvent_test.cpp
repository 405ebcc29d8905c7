#include "tarsk/ui/controls/ButtonEvent.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/Renderers.h"

#include "system/TestChecks.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/UiSound.h"

namespace {

using namespace Tarsk;
using Testing::TouchDown;
using Testing::TouchMove;
using Testing::TouchUp;

class ButtonEventTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ButtonSeSettings::Set({{ButtonSeKey::Decide00, "Button_Se_Decide00"}, {ButtonSeKey::Select00, "Button_Se_Select00"}});
    UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    a = MakeButton("A", {0, 0, 100, 100});
    b = MakeButton("B", {200, 0, 100, 100});
    Frames();
  }
  // A vertical list: a 200 x 200 view over an 800 long content with one cell near its top.
  struct List {
    ScrollRectUI* scroll;
    Engine::RectTransform* content;
    Engine::Image* cell;
  };
  List MakeList() {
    auto* view = MakeImage("View", canvas->transform(), {0, 200, 200, 200});
    auto* scroll = view->sceneObject()->AddComponent<ScrollRectUI>();
    auto* content = Place("Content", view->transform(), {0, 200, 200, 800});
    auto* crt = Rt(content->transform());
    crt->setAnchorMin({0, 1});
    crt->setAnchorMax({1, 1});
    crt->setPivot({0.5f, 1});
    crt->setSizeDelta({0, 800});
    crt->setAnchoredPosition({0, 0});
    scroll->setContent(crt);
    scroll->setHorizontal(false);
    return {scroll, crt, MakeImage("Cell", content->transform(), {0, 300, 200, 100})};
  }
  ButtonEvent* MakeButton(const char* name, Engine::Rect r) {
    auto* image = MakeImage(name, canvas->transform(), r);
    return image->sceneObject()->AddComponent<ButtonEvent>();
  }
  void Tap(float x, float y, int id = 1) {
    Step({TouchDown(x, y, id)});
    Step({TouchUp(x, y, id)});
  }

  ButtonEvent* a = nullptr;
  ButtonEvent* b = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(ButtonEventTest, TapRunsPressDownThenClickWithTheClickSound) {
  std::vector<std::string> calls;
  a->SetOnPressDown([&] { calls.push_back("down"); });
  a->SetOnClick([&] { calls.push_back("click"); });
  a->SetPressDownSound(ButtonSeKey::Select00);
  Tap(50, 50);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "click"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Button_Se_Select00", "Button_Se_Decide00"}));
  EXPECT_FALSE(ButtonEvent::MasterPointerId().has_value());
}

TEST_F(ButtonEventTest, OnceHandlerRunsOnceAndClickWithoutHandlerIsSilentUnlessForced) {
  int once = 0;
  a->SetOnClickOnce([&] { ++once; });
  Tap(50, 50);
  Tap(50, 50);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(sounds.size(), 1u) << "the second click had no handler";
  a->SetForcePlaySe(true);
  Tap(50, 50);
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(ButtonEventTest, SecondFingerOnAnotherButtonIsIgnoredEntirely) {
  int aClicks = 0, bDowns = 0, bClicks = 0;
  a->SetOnClick([&] { ++aClicks; });
  b->SetOnPressDown([&] { ++bDowns; });
  b->SetOnClick([&] { ++bClicks; });
  Step({TouchDown(50, 50, 1)});
  Step({TouchDown(250, 50, 2)});
  Step({TouchUp(50, 50, 1)});
  Step({TouchUp(250, 50, 2)});
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bDowns, 0);
  EXPECT_EQ(bClicks, 0);
}

TEST_F(ButtonEventTest, HoldingOneSecondFiresLongPressOnceAndNoClick) {
  int clicks = 0, longs = 0;
  a->SetOnClick([&] { ++clicks; });
  a->SetOnLongPress([&] { ++longs; });
  Step({TouchDown(50, 50)});
  Frames(50);  // 0.83 s
  EXPECT_EQ(longs, 0);
  Frames(12);
  EXPECT_EQ(longs, 1);
  EXPECT_FALSE(ButtonEvent::MasterPointerId().has_value()) << "the long press ended the press";
  Step({TouchUp(50, 50)});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(longs, 1);
  Tap(50, 50);
  EXPECT_EQ(clicks, 1) << "the next press works normally";
}

TEST_F(ButtonEventTest, HoldWithoutLongPressHandlerGivesNoClickAndNoSound) {
  int clicks = 0;
  a->SetOnClick([&] { ++clicks; });
  Step({TouchDown(50, 50)});
  Frames(70);
  Step({TouchUp(50, 50)});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonEventTest, SlidingOffTheButtonEndsThePress) {
  int clicks = 0;
  a->SetOnClick([&] { ++clicks; });
  Step({TouchDown(50, 50)});
  Step({TouchMove(150, 50)});
  Step({TouchMove(50, 50)});
  Step({TouchUp(50, 50)});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonEventTest, ConditionVetoesAndDisablingFreesTheMasterPress) {
  int clicks = 0;
  bool allowed = true;
  a->SetOnClick([&] { ++clicks; });
  a->SetConditions({System::Func<bool>([&] { return allowed; })});
  Step({TouchDown(50, 50)});
  allowed = false;
  Step({TouchUp(50, 50)});
  EXPECT_EQ(clicks, 0);
  allowed = true;
  Step({TouchDown(50, 50)});
  EXPECT_TRUE(ButtonEvent::MasterPointerId().has_value());
  a->SetEnable(false);
  EXPECT_FALSE(ButtonEvent::MasterPointerId().has_value());
  a->SetConditions({System::Func<bool>()});
  a->SetEnable(true);
  Step({TouchUp(50, 50)});
  Tap(50, 50);
  EXPECT_EQ(clicks, 0) << "an empty condition vetoes";
}

TEST_F(ButtonEventTest, SimulateClickIsRefusedWhileAnotherButtonIsPressed) {
  int clicks = 0;
  b->SetOnClick([&] { ++clicks; });
  b->SimulateClick();
  EXPECT_EQ(clicks, 1);
  Step({TouchDown(50, 50)});
  b->SimulateClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonEventTest, AreaForwardsToItsButton) {
  int clicks = 0;
  a->SetOnClick([&] { ++clicks; });
  auto* area = MakeImage("Area", canvas->transform(), {400, 0, 300, 300})->sceneObject()->AddComponent<ButtonEventArea>();
  area->SetTargetButtonEvent(a);
  Frames();
  Tap(500, 100);
  EXPECT_EQ(clicks, 1);
}

// What the finger check of a press from code reports, caught instead of failing the test.
std::vector<std::string> g_Reports;
void NoteReport(const std::string& message) { g_Reports.push_back(message); }
class FingerCheck {
 public:
  FingerCheck() : m_Before(System::TestChecks::SetReporter(&NoteReport)) { g_Reports.clear(); }
  ~FingerCheck() { System::TestChecks::SetReporter(m_Before); }
  FingerCheck(const FingerCheck&) = delete;
  FingerCheck& operator=(const FingerCheck&) = delete;

 private:
  System::TestChecks::Reporter m_Before;
};

// A press from code clicks only a button a finger could press at its middle, as a frame would
// have laid it out and drawn it; otherwise it clicks nothing and names what stops the finger.
TEST_F(ButtonEventTest, APressFromCodeClicksOnlyWhatAFingerCouldPress) {
  FingerCheck check;
  int clicks = 0;
  a->SetOnClick([&] { ++clicks; });
  // Just shown, not drawn by any frame yet: the check's own UI step lays it out first.
  a->sceneObject()->SetActive(false);
  Frames();
  a->sceneObject()->SetActive(true);
  a->SimulateClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(g_Reports.empty()) << ::testing::PrintToString(g_Reports);
  // An area that forwards to the button, not started yet, takes the tap for it.
  auto* area = MakeImage("Area", a->transform(), {0, 0, 100, 100})->sceneObject()->AddComponent<ButtonEventArea>();
  a->SimulateClick();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(g_Reports.empty()) << ::testing::PrintToString(g_Reports);
  Engine::Object::DestroyImmediate(area->sceneObject());
  // Covered by a transparent raycast target.
  auto* cover = MakeImage("Cover", canvas->transform(), {0, 0, 300, 300});
  cover->setColor({1, 1, 1, 0});
  a->SimulateClick();
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(g_Reports.size(), 1u);
  EXPECT_EQ(g_Reports[0], "no finger can press Canvas/A: at (50, 50) a tap goes to Canvas/Cover");
  Engine::Object::DestroyImmediate(cover->sceneObject());
  // Outside the screen.
  Rt(a)->setPosition(Engine::Vector3(-200, 0, 0));
  a->SimulateClick();
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(g_Reports.size(), 2u);
  EXPECT_EQ(g_Reports[1], "no finger can press Canvas/A: its middle (-150, 50) is outside the screen");
  // Not a raycast target, and nothing else there.
  Rt(a)->setPosition(Engine::Vector3(0, 0, 0));
  a->GetComponent<Engine::Image>()->setRaycastTarget(false);
  a->SimulateClick();
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(g_Reports.size(), 3u);
  EXPECT_EQ(g_Reports[2], "no finger can press Canvas/A: nothing takes a tap at (50, 50)");
  // The client's own press is never checked.
  a->ClickFromCode();
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(g_Reports.size(), 3u);
}

TEST_F(ButtonEventTest, GrayoutTintsHiddenChildrenAndRestoresWhiteKeepingAlpha) {
  // Hidden graphics and world sprites of several colours and alphas: grey keeps each alpha,
  // restoring gives white with that alpha.
  const Engine::Color starts[] = {{1, 0, 0, 0.5f}, {0.2f, 0.4f, 0.6f, 0.0f}, {1, 1, 1, 1}, {0, 1, 0, 0.25f}};
  std::vector<Engine::CanvasRenderer*> renderers;
  std::vector<Engine::SpriteRenderer*> sprites;
  for (const Engine::Color& start : starts) {
    auto* icon = MakeImage("Icon", a->transform(), {10, 10, 20, 20});
    icon->sceneObject()->SetActive(false);
    renderers.push_back(icon->GetComponent<Engine::CanvasRenderer>());
    renderers.back()->SetColor(start);
    auto* world = Engine::SceneObject::Create("Sprite");
    world->transform()->SetParent(a->transform());
    sprites.push_back(world->AddComponent<Engine::SpriteRenderer>());
    sprites.back()->setColor(start);
  }
  auto expectColours = [&](float f, const char* when) {
    for (std::size_t i = 0; i < std::size(starts); ++i) {
      const Engine::Color c = renderers[i]->GetColor();
      const Engine::Color w = sprites[i]->color();
      for (const Engine::Color& got : {c, w}) {
        EXPECT_NEAR(got.r, f, 1e-6) << when << " " << i;
        EXPECT_NEAR(got.g, f, 1e-6) << when << " " << i;
        EXPECT_NEAR(got.b, f, 1e-6) << when << " " << i;
        EXPECT_EQ(got.a, starts[i].a) << when << " " << i << ": alpha kept";
      }
    }
  };
  a->SetGrayout(true);
  expectColours(GrayoutUI::kGrayFactor, "grey");
  a->SetGrayout(false);
  expectColours(1.0f, "restored");
  int clicks = 0;
  a->SetOnClick([&] { ++clicks; });
  a->SetGrayout(true);
  Tap(50, 50);
  EXPECT_EQ(clicks, 1) << "grey-out does not disable";
}

// A button inside a list: its drag area hands the drag to the list, the press ends, no click.
TEST_F(ButtonEventTest, DragFromAButtonScrollsTheListWithoutAClick) {
  auto [scroll, crt, cell] = MakeList();
  scroll->setInertia(false);
  auto* button = cell->sceneObject()->AddComponent<ButtonEvent>();
  cell->sceneObject()->AddComponent<ScrollDragArea>();
  int clicks = 0;
  button->SetOnClick([&] { ++clicks; });
  Frames();
  Swipe({100, 320}, {100, 380}, 4);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(crt->anchoredPosition().y, 20.0f);
  EXPECT_FALSE(scroll->IsDrag());
  EXPECT_TRUE(scroll->IsElasticMove()) << "the engine's default movement is elastic";
  Frames(30);
  EXPECT_FALSE(scroll->IsElasticMove());
  // A new drag during the return ends it; its own release starts a full return again.
  Swipe({100, 320}, {100, 380}, 4);
  Frames(10);
  ASSERT_TRUE(scroll->IsElasticMove());
  Step({TouchDown(100, 320)});
  for (float y : {340.0f, 360.0f}) Step({TouchMove(100, y)});
  EXPECT_TRUE(scroll->IsDrag());
  EXPECT_FALSE(scroll->IsElasticMove());
  Step({TouchUp(100, 360)});
  Frames(28);
  EXPECT_TRUE(scroll->IsElasticMove());
  Frames(2);
  EXPECT_FALSE(scroll->IsElasticMove());
  EXPECT_EQ(clicks, 0);
}

// A disabled list drops what its drag areas hand it; the button under the finger still ends
// its press without a click.
TEST_F(ButtonEventTest, DragAreaOfADisabledListDropsTheDrag) {
  auto [scroll, crt, cell] = MakeList();
  cell->sceneObject()->AddComponent<ScrollDragArea>();
  scroll->ForceDragEnd();
  EXPECT_FALSE(scroll->IsDrag()) << "before any drag nothing happens";
  scroll->SetEnabled(false);
  Frames();
  Swipe({100, 320}, {100, 380}, 4);
  EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 0.0f);
  EXPECT_FALSE(scroll->IsElasticMove());
}

TEST_F(ButtonEventTest, DragControlRemembersItsTouchAndSizesItsOwnRect) {
  auto* pane = MakeImage("Pane", canvas->transform(), {0, 0, 200, 200});
  auto* control = pane->sceneObject()->AddComponent<ScrollRectDragControll>();
  control->SetSizeDelta(300, 120);
  control->SetAnchoredPosition({5, 7});
  EXPECT_EQ(control->SizeDelta(), Engine::Vector2(300, 120));
  EXPECT_EQ(control->AnchoredPosition(), Engine::Vector2(5, 7));
  EXPECT_EQ(control->RectTranfsform(), pane->transform());
  EXPECT_FALSE(control->IsHit());
}

}  // namespace

namespace {

class DraggableTest : public Testing::ControlsTest {};

// The point under the finger stays fixed relative to the element: no jump at the start.
TEST_F(DraggableTest, DragKeepsTheGripOffset) {
  auto* image = MakeImage("Card", canvas->transform(), {100, 100, 200, 200});
  image->sceneObject()->AddComponent<Tarsk::DraggableUI>();
  Frames();
  const Engine::Vector3 start = image->transform()->position();
  Step({Testing::TouchDown(150, 150)});
  Step({Testing::TouchMove(170, 150)});
  Step({Testing::TouchMove(200, 180)});
  Step({Testing::TouchUp(200, 180)});
  const Engine::Vector3 end = image->transform()->position();
  // The drag starts at the first move past the threshold (170, 150); from there it follows.
  EXPECT_NEAR(end.x - start.x, 30.0f, 1e-3);
  EXPECT_NEAR(end.y - start.y, 30.0f, 1e-3);
}

}  // namespace
