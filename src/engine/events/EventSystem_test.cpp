/*
 * Drives the event system with scripted input and checks the exact order in which handlers run.
 * The fixture builds a small tree of boxes placed in screen pixels, and a simple raycaster finds
 * them without any canvas or graphics. Handler components write their object's name and the event
 * into one shared log; Step clears that log, queues the input, runs the frame and joins the notes
 * into a string. Presses, drags and selection carry over from one Step to the next within a test.
 */
#include "engine/events/EventSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/Input.h"

namespace {

using namespace Engine;

// Points at the running fixture's log and is null outside it, so a handler called during teardown
// or in a test without the fixture notes nothing.
std::vector<std::string>* g_Log = nullptr;
void Note(const Component* c, const char* what) {
  if (g_Log != nullptr) g_Log->push_back(c->name() + ":" + what);
}

// Marks an object as hit wherever its rect is.
class HitBox final : public Component {};

// Hits the HitBox objects below its own, later ones in pre-order on top.
class BoxRaycaster final : public BaseRaycaster {
 public:
  // Depth rises before the filters, so skipped objects use up a number too. In the fixture's tree
  // Root is 1, Scroll 2, Button 3, Panel 4, Child 5 and Drop 6; Button therefore beats Scroll
  // where they overlap.
  void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
    int depth = 0;
    sceneObject()->ForEachInTree(
        [&](SceneObject* o) {
          ++depth;
          if (!o->activeInHierarchy() || o->GetComponent<HitBox>() == nullptr) return;
          auto* rt = static_cast<RectTransform*>(o->transform());
          // The pointer is taken into the object's local space because rect() is local too: with
          // the pivot at (0, 0), a box 100 wide is tested against 0 to 100.
          const Vector3 local = rt->InverseTransformPoint(Vector3(e.position));
          if (!rt->rect().Contains({local.x, local.y})) return;
          RaycastResult r;
          r.gameObject = o;
          r.module = this;
          r.depth = depth;
          r.screenPosition = e.position;
          out.push_back(r);
        },
        false);
  }
};

class ClickTarget final : public Behaviour,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
 public:
  int lastClickCount = 0;
  void OnPointerEnter(PointerEventData&) override { Note(this, "enter"); }
  void OnPointerExit(PointerEventData&) override { Note(this, "exit"); }
  void OnPointerDown(PointerEventData&) override { Note(this, "down"); }
  void OnPointerUp(PointerEventData&) override { Note(this, "up"); }
  void OnPointerClick(PointerEventData& e) override {
    lastClickCount = e.clickCount;
    Note(this, "click");
  }
};

// Has no down, up or click handler, so a press on the button inside it still goes to the button
// while the drag goes to this object.
class DragTarget final : public Behaviour,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  bool noThreshold = false;
  void OnPointerEnter(PointerEventData&) override { Note(this, "enter"); }
  void OnPointerExit(PointerEventData&) override { Note(this, "exit"); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    if (noThreshold) e.useDragThreshold = false;
    Note(this, "init");
  }
  void OnBeginDrag(PointerEventData&) override { Note(this, "begin"); }
  void OnDrag(PointerEventData&) override { Note(this, "drag"); }
  void OnEndDrag(PointerEventData&) override { Note(this, "end"); }
  void OnScroll(PointerEventData&) override { Note(this, "scroll"); }
};

class DropTarget final : public Behaviour, public IDropHandler {
 public:
  void OnDrop(PointerEventData&) override { Note(this, "drop"); }
};

class SelectTarget final : public Behaviour, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
 public:
  void OnPointerDown(PointerEventData& e) override { e.setSelectedObject(sceneObject()); }
  void OnSelect(BaseEventData&) override { Note(this, "select"); }
  void OnDeselect(BaseEventData&) override { Note(this, "deselect"); }
};

// Destroys its own object when pressed.
class SelfDestroying final : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override {
    Note(this, "down");
    // The component is gone after this call, so nothing may touch its members afterwards; the note
    // has to come first because it reads the object's name.
    Object::DestroyImmediate(sceneObject());
  }
  void OnPointerClick(PointerEventData&) override { Note(this, "click"); }
};

InputEvent Down(float x, float y, int id = 1) { return {InputEvent::Type::TouchDown, id, {x, y}}; }
InputEvent Move(float x, float y, int id = 1) { return {InputEvent::Type::TouchMove, id, {x, y}}; }
InputEvent Up(float x, float y, int id = 1) { return {InputEvent::Type::TouchUp, id, {x, y}}; }

class EventSystemTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_Log = &log;
    eventSystem = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    root = SceneObject::CreateUI("Root");
    // Root is anchored to the full area and carries the raycaster but no HitBox, so a point
    // outside the boxes hits nothing; the tests use (1500, 900) for that.
    auto* rt = static_cast<RectTransform*>(root->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    root->AddComponent<BoxRaycaster>();
    scroll = Box("Scroll", root, {0, 0, 400, 400});
    scroll->AddComponent<DragTarget>();
    button = Box("Button", scroll, {100, 100, 100, 100});
    button->AddComponent<ClickTarget>();
    panel = Box("Panel", root, {500, 500, 200, 200});
    panel->AddComponent<ClickTarget>();
    // Child has a HitBox but no handlers, so a hit on it must climb to Panel's. It covers 550 to
    // 650 on both axes, which leaves a rim of Panel, such as (510, 510), that is hit directly.
    Box("Child", panel, {550, 550, 100, 100});
    drop = Box("Drop", root, {800, 0, 100, 100});
    drop->AddComponent<DropTarget>();
    Frames();
  }
  void TearDown() override {
    // Cleared before the base teardown, so handlers that run while objects are destroyed are not
    // noted.
    g_Log = nullptr;
    EngineTest::TearDown();
  }

  // A UI object whose rect covers `screen` (x, y, width, height in screen pixels).
  static SceneObject* Box(const char* name, SceneObject* parent, Rect screen) {
    auto* o = SceneObject::CreateUI(name);
    o->transform()->SetParent(parent->transform(), false);
    auto* rt = static_cast<RectTransform*>(o->transform());
    // With the pivot at (0, 0), setPosition places the rect's minimum corner. It sets the world
    // position, so a nested box such as Button is given in screen pixels too, not relative to
    // Scroll.
    rt->setPivot({0, 0});
    rt->setSizeDelta(screen.size());
    rt->setPosition(Vector3(screen.x, screen.y, 0));
    o->AddComponent<HitBox>();
    return o;
  }

  // One frame with the given events; returns what the handlers noted.
  std::string Step(const std::vector<InputEvent>& events) {
    // Cleared first, so the result holds only what this step caused; notes written between two
    // steps are lost here.
    log.clear();
    for (const auto& e : events) Input::queue().Push(e);
    Frames();
    std::string out;
    for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  std::vector<std::string> log;
  EventSystem* eventSystem = nullptr;
  SceneObject* root = nullptr;
  SceneObject* scroll = nullptr;
  SceneObject* button = nullptr;
  SceneObject* panel = nullptr;
  SceneObject* drop = nullptr;
};

struct ScriptCase {
  const char* name;
  std::vector<std::pair<std::vector<InputEvent>, std::string>> frames;
};

class EventScriptTest : public EventSystemTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(EventScriptTest, HandlersRunInOrder) {
  int frame = 0;
  for (const auto& [events, expected] : GetParam().frames) {
    EXPECT_EQ(Step(events), expected) << "frame " << frame;
    ++frame;
  }
}

// The threshold is 10 pixels here, so a move of 6 or 8 begins no drag and one of 12 does. At (150,
// 170) the finger is still inside Button, which spans 100 to 200, so the exits come only with the
// release. In DropAfterDrag the press at (50, 50) hits Scroll alone, which has no down handler, so
// the release gives no up. In ChildPressGoesToFirstHandlerAbove the finger slides from Child to
// Panel's rim; Panel stays entered, so nothing is noted.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventScriptTest,
    ::testing::Values(
        ScriptCase{"TapOnButtonInScroll",
                   {{{Down(150, 150)}, "Button:enter Scroll:enter Button:down Scroll:init"},
                    {{}, ""},
                    {{Up(150, 150)}, "Button:up Button:click Button:exit Scroll:exit"}}},
        ScriptCase{"SmallMoveStillClicks",
                   {{{Down(150, 150)}, "Button:enter Scroll:enter Button:down Scroll:init"},
                    {{Move(156, 150)}, ""},
                    {{Up(156, 150)}, "Button:up Button:click Button:exit Scroll:exit"}}},
        ScriptCase{"DragPastThresholdScrollsAndCancelsClick",
                   {{{Down(150, 150)}, "Button:enter Scroll:enter Button:down Scroll:init"},
                    {{Move(150, 158)}, ""},
                    {{Move(150, 162)}, "Scroll:begin Button:up Scroll:drag"},
                    {{Move(150, 170)}, "Scroll:drag"},
                    {{Up(150, 170)}, "Scroll:end Button:exit Scroll:exit"}}},
        ScriptCase{"ReleaseOutsideGivesNoClick",
                   {{{Down(600, 600)}, "Panel:enter Panel:down"},
                    {{Move(1000, 1000)}, "Panel:exit"},
                    {{Up(1000, 1000)}, "Panel:up"}}},
        ScriptCase{"SlideOffAndBackStillClicks",
                   {{{Down(510, 510)}, "Panel:enter Panel:down"},
                    {{Move(1000, 1000)}, "Panel:exit"},
                    {{Move(510, 510)}, "Panel:enter"},
                    {{Up(510, 510)}, "Panel:up Panel:click Panel:exit"}}},
        ScriptCase{"ChildPressGoesToFirstHandlerAbove",
                   {{{Down(600, 600)}, "Panel:enter Panel:down"},
                    {{Move(520, 520)}, ""},
                    {{Up(520, 520)}, "Panel:up Panel:click Panel:exit"}}},
        ScriptCase{"DropAfterDrag",
                   {{{Down(50, 50)}, "Scroll:enter Scroll:init"},
                    {{Move(850, 50)}, "Scroll:exit Scroll:begin Scroll:drag"},
                    {{Up(850, 50)}, "Drop:drop Scroll:end"}}},
        ScriptCase{"CancelledTouchEndsWithoutClick",
                   {{{Down(150, 150)}, "Button:enter Scroll:enter Button:down Scroll:init"},
                    {{{InputEvent::Type::TouchCancel, 1, {}}}, "Button:up Button:exit Scroll:exit"}}},
        ScriptCase{"TwoFingersAreIndependent",
                   {{{Down(150, 150, 1), Down(600, 600, 2)},
                     "Button:enter Scroll:enter Button:down Scroll:init Panel:enter Panel:down"},
                    {{Up(600, 600, 2)}, "Panel:up Panel:click Panel:exit"},
                    {{Up(150, 150, 1)}, "Button:up Button:click Button:exit Scroll:exit"}}},
        ScriptCase{"PressOnNothing",
                   {{{Down(1500, 900)}, ""}, {{Move(1400, 900)}, ""}, {{Up(1400, 900)}, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ClickCountWithinTheDoubleClickInterval) {
  auto* target = panel->GetComponent<ClickTarget>();
  Step({Down(600, 600)});
  Step({Up(600, 600)});
  EXPECT_EQ(target->lastClickCount, 1);
  Step({Down(600, 600)});
  Step({Up(600, 600)});
  EXPECT_EQ(target->lastClickCount, 2);
  Step({Down(600, 600)});
  Step({Up(600, 600)});
  EXPECT_EQ(target->lastClickCount, 3);
  clock->Advance(0.5);
  Step({Down(600, 600)});
  Step({Up(600, 600)});
  EXPECT_EQ(target->lastClickCount, 1);
  Step({Down(150, 150)});  // another object starts again
  Step({Up(150, 150)});
  // The press on Button broke the run, so Panel starts at 1 again although its last press was
  // recent.
  Step({Down(600, 600)});
  Step({Up(600, 600)});
  EXPECT_EQ(target->lastClickCount, 1);
}

struct ThresholdCase {
  float dpi;
  int pixels;
  float move;
  bool drags;
};
class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThresholdTest, ScalesWithDpi) {
  Screen::SetDpi(GetParam().dpi);
  eventSystem->setPixelDragThreshold(GetParam().pixels);
  Step({Down(50, 50)});
  const std::string moved = Step({Move(50 + GetParam().move, 50)});
  EXPECT_EQ(moved.find("Scroll:begin") != std::string::npos, GetParam().drags) << moved;
}
// The distance needed is the pixel setting times dpi / 96, and a move equal to it already drags:
// 10 at 288 dpi gives 30, so 29 does not drag and 30 does. With a setting of 0, a move of 0.5 is
// enough.
INSTANTIATE_TEST_SUITE_P(Cases, DragThresholdTest,
                         ::testing::Values(ThresholdCase{96, 10, 9.9f, false}, ThresholdCase{96, 10, 10, true},
                                           ThresholdCase{288, 10, 29, false}, ThresholdCase{288, 10, 30, true},
                                           ThresholdCase{96, 0, 0.5f, true}));

TEST_F(EventSystemTest, ScreenDpiMustBePositive) {
  EXPECT_FLOAT_EQ(Screen::dpi(), 96.0f);
  EXPECT_THROW(Screen::SetDpi(0), System::ArgumentOutOfRangeException);
  // NaN needs a case of its own: a plain test for dpi <= 0 is false for it and would let it
  // through.
  EXPECT_THROW(Screen::SetDpi(std::nanf("")), System::ArgumentOutOfRangeException);
  EXPECT_FLOAT_EQ(eventSystem->DragThresholdPixels(), 10.0f);
}

TEST_F(EventSystemTest, PotentialDragHandlerCanSwitchTheThresholdOff) {
  scroll->GetComponent<DragTarget>()->noThreshold = true;
  Step({Down(150, 150)});
  // A move of 1 pixel is far below 10, so only the switched-off threshold can begin this drag.
  // Button loses its press right after the begin.
  EXPECT_EQ(Step({Move(151, 150)}), "Scroll:begin Button:up Scroll:drag");
  // The next press uses the threshold again unless switched off again.
  scroll->GetComponent<DragTarget>()->noThreshold = false;
  Step({Up(151, 150)});
  Step({Down(150, 150)});
  // The same 1 pixel move now begins nothing, so the flag cleared by the handler during the first
  // press did not carry over.
  EXPECT_EQ(Step({Move(151, 150)}), "");
}

TEST_F(EventSystemTest, WheelScrollsTheObjectUnderTheMouse) {
  // (300, 300) lies in Scroll but outside Button, which ends at 200. The wheel event holds {0, 1}
  // where touches hold their position, so the place has to come from the mouse move.
  Input::queue().PushMouseMove({300, 300});
  EXPECT_EQ(Step({{InputEvent::Type::MouseWheel, 0, {0, 1}}}), "Scroll:scroll");
  Input::queue().PushMouseMove({1500, 900});
  EXPECT_EQ(Step({{InputEvent::Type::MouseWheel, 0, {0, 1}}}), "");
}

TEST_F(EventSystemTest, SelectionFollowsPressesAndDeselectsElsewhere) {
  auto* field = Box("Field", root, {1000, 0, 100, 100});
  field->AddComponent<SelectTarget>();
  Frames();
  EXPECT_EQ(Step({Down(1050, 50)}), "Field:select");
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), field);
  Step({Up(1050, 50)});
  EXPECT_EQ(Step({Down(1050, 50)}), "");  // pressing the selected object keeps it
  Step({Up(1050, 50)});
  EXPECT_EQ(Step({Down(1500, 900)}), "Field:deselect");
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, HandlerDestroyingItsObjectEndsThePress) {
  auto* doomed = Box("Doomed", root, {1000, 0, 100, 100});
  doomed->AddComponent<SelfDestroying>();
  Frames();
  EXPECT_EQ(Step({Down(1050, 50)}), "Doomed:down");
  // The click handler would note a click if the release still reached the object, so the empty
  // string shows that the press ended with it.
  EXPECT_EQ(Step({Up(1050, 50)}), "");
  EXPECT_EQ(CountLogs(LogType::Exception), 0u);
}

TEST_F(EventSystemTest, ExitHandlerDestroyingItsTreeIsSafe) {
  // Leaving the child destroys the whole panel, parent included, in the middle of the exits.
  struct Collapsing final : public Behaviour, public IPointerExitHandler {
    void OnPointerExit(PointerEventData&) override {
      Note(this, "exit");
      // Inner's parent is Holder, so this destroys both objects and the running component with
      // them; Holder's own exit, due next, finds no object.
      Object::DestroyImmediate(transform()->parent()->sceneObject());
    }
  };
  SceneObject* holder = Box("Holder", root, {1000, 0, 200, 200});
  holder->AddComponent<ClickTarget>();
  SceneObject* inner = Box("Inner", holder, {1000, 0, 100, 100});
  inner->AddComponent<Collapsing>();
  Frames();
  EXPECT_EQ(Step({Down(1050, 50)}), "Holder:enter Holder:down");
  EXPECT_EQ(Step({Move(1500, 900)}), "Inner:exit");
  // Holder took the down, but it is gone, so the release has no one to send an up to.
  EXPECT_EQ(Step({Up(1500, 900)}), "");
  EXPECT_EQ(CountLogs(LogType::Exception), 0u);
}

TEST_F(EventSystemTest, DisablingTheEventSystemReleasesHeldPointers) {
  Step({Down(150, 150)});
  Step({Move(150, 180)});
  log.clear();
  // The release happens inside this call, not in a later frame, so the notes are read from the log
  // directly; Step would clear them first.
  eventSystem->setEnabled(false);
  std::string out;
  for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
  EXPECT_EQ(out, "Scroll:end Button:exit Scroll:exit");  // the drag already took the press
  EXPECT_EQ(Step({Up(150, 180)}), "");
  EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, PointerDataOfManyFingersDoesNotPileUp) {
  // 40 fingers pass one after another while data is kept for 16, so the first id is still known at
  // the end and the last is not.
  for (int id = 100; id < 140; ++id) {
    Step({Down(600, 600, id)});
    Step({Up(600, 600, id)});
  }
  EXPECT_NE(eventSystem->GetPointerEventData(100), nullptr);
  EXPECT_EQ(eventSystem->GetPointerEventData(139), nullptr);
  // Presses are counted per pointer, so the last of 40 quick clicks by different fingers is still
  // a first click.
  EXPECT_EQ(panel->GetComponent<ClickTarget>()->lastClickCount, 1);
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemWorks) {
  // Enabled after the fixture's event system, so it stays idle until that one is destroyed.
  auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), eventSystem);
  EXPECT_EQ(Step({Down(600, 600)}), "Panel:enter Panel:down");  // once, not twice
  Object::DestroyImmediate(eventSystem->sceneObject());
  EXPECT_EQ(EventSystem::current(), second);
}

TEST_F(EventSystemTest, ExceptionInAHandlerIsLoggedAndOthersRun) {
  struct Throwing final : public Behaviour, public IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  panel->AddComponent<Throwing>();
  EXPECT_EQ(Step({Down(600, 600)}), "Panel:enter Panel:down");
  EXPECT_EQ(CountLogs(LogType::Exception), 1u);
}

TEST(ExecuteEventsTest, PointerHandlerRefusesPlainData) {
  BaseEventData plain(nullptr);
  struct Down final : public Component, public IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override {}
  };
  auto* o = SceneObject::Create("o");
  o->AddComponent<Down>();
  // A plain BaseEventData is not pointer data, so pointerDownHandler fails before OnPointerDown is
  // reached. Execute still answers true, because its answer tells whether a handler was found, not
  // whether it ran through.
  EXPECT_TRUE(ExecuteEvents::Execute(o, plain, ExecuteEvents::pointerDownHandler));  // logged, not thrown
  EXPECT_FALSE(ExecuteEvents::Execute<IPointerDownHandler>(nullptr, plain, ExecuteEvents::pointerDownHandler));
  Object::DestroyImmediate(o);
}

}  // namespace
