/*
 * Checks where a menu transition starts, where it ends and how often it calls back. The fixture
 * builds a screen with one sliding and one fading child but adds neither to the menu, so a test
 * chooses which take part and from which place. Most tests then prepare, start a transition and
 * step 30 frames before they look at the result. The expected offsets come from the 1920 by 1080
 * fallback size, since no main canvas is put below the tested roots.
 */
#include "tarsk/ui/anim/MenuTween.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/ui/anim/testing/AnimTestSupport.h"

namespace {

using Tarsk::MenuTween;
using Side = MenuTween::TweenSlide::Side;

class MenuTweenTest : public Testing::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    auto* root = Engine::SceneObject::CreateUI("Screen");
    menu = root->AddComponent<MenuTween>();
    slideObject = Engine::SceneObject::CreateUI("Slide");
    slideObject->transform()->SetParent(root->transform(), false);
    slide = slideObject->AddComponent<Fenlow::TweenAnchoredPosition>();
    // The short duration lets the tween end well within the 30 frames that the tests step.
    slide->setDurationBase(0.2f);
    auto* fadeObject = Engine::SceneObject::CreateUI("Fade");
    fadeObject->transform()->SetParent(root->transform(), false);
    group = fadeObject->AddComponent<Engine::CanvasGroup>();
    alpha = fadeObject->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    alpha->setDurationBase(0.2f);
    Frames(1);
  }
  Engine::Vector2 Position() { return static_cast<Engine::RectTransform*>(slideObject->transform())->anchoredPosition(); }
  MenuTween* menu = nullptr;
  Engine::SceneObject* slideObject = nullptr;
  Fenlow::TweenAnchoredPosition* slide = nullptr;
  Engine::CanvasGroup* group = nullptr;
  Fenlow::TweenCanvasGroupAlpha* alpha = nullptr;
};

TEST_F(MenuTweenTest, SidesAndDirectionsGiveTheStartOffsets) {
  struct Case {
    Side side;
    bool forward;
    Engine::Vector2 start;
  } cases[] = {
      {Side::Left, true, {-1920, 0}}, {Side::Right, false, {1920, 0}}, {Side::Top, true, {0, 1080}},
      {Side::Bottom, true, {0, -1080}}, {Side::None, true, {0, -1080}}, {Side::None, false, {0, 1080}},
  };
  // Each case gets a new menu and item, because AddSlide records the current place as the resting
  // one; a reused item would rest where the previous case had put it. No frame is stepped, as
  // Prepare applies the start pose itself.
  for (const auto& c : cases) {
    auto* m = Engine::SceneObject::CreateUI("Other")->AddComponent<MenuTween>();
    auto* o = Engine::SceneObject::CreateUI("Item");
    auto* t = o->AddComponent<Fenlow::TweenAnchoredPosition>();
    m->AddSlide(t, c.side);
    m->PrepareEnter(c.forward);
    const auto p = static_cast<Engine::RectTransform*>(o->transform())->anchoredPosition();
    // A failure prints side and direction run together: "01" is None going forward.
    EXPECT_EQ(p.x, c.start.x) << static_cast<int>(c.side) << c.forward;
    EXPECT_EQ(p.y, c.start.y) << static_cast<int>(c.side) << c.forward;
  }
}

TEST_F(MenuTweenTest, EnterSlidesAndFadesInThenCallsBackOnce) {
  menu->AddSlide(slide, Side::Left);
  menu->AddAlpha(alpha);
  // The starting value lies outside the range of an alpha, so reading 0 below proves that Prepare
  // reported it.
  float reported = -1;
  menu->OnAlphaTweeningCallback = [&](float a) { reported = a; };
  menu->m_TweenTimeScale = 0.0f;  // counts as 1
  menu->PrepareEnter(true);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(reported, 0.0f);
  int done = 0;
  menu->Enter(true, [&] { ++done; });
  Frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Position().x, 0.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(reported, 1.0f);
}

TEST_F(MenuTweenTest, AlphaModeLeavesSlidesAtRestAndEmptyCompletesAtOnce) {
  menu->AddSlide(slide, Side::Right);
  menu->AddAlpha(alpha);
  menu->setTweenMode(MenuTween::Mode::Alpha);
  menu->PrepareEnter(true);
  // The slide stands at 0 and not at 1920, because the kind that is switched off is put at its
  // resting end.
  EXPECT_EQ(Position().x, 0.0f);
  EXPECT_EQ(group->alpha(), 0.0f);
  int done = 0;
  menu->Enter(true, [&] { ++done; });
  Frames(30);
  EXPECT_EQ(done, 1);
  auto* empty = Engine::SceneObject::CreateUI("Empty")->AddComponent<MenuTween>();
  empty->Enter(true, [&] { ++done; });
  // No frame has passed since the call, so the step from 1 to 2 shows that a menu without elements
  // completes inside Enter.
  EXPECT_EQ(done, 2);
}

// An element placed away from the origin slides from its place moved by its side's offset back
// to that place; a hidden element is put at its end and not waited for.
TEST_F(MenuTweenTest, ElementsComeBackToTheirOwnPlaceAndHiddenOnesAreNotWaitedFor) {
  auto* rect = static_cast<Engine::RectTransform*>(slideObject->transform());
  // The place is set before AddSlide, which records it. The start is then -770 - 1920 = -2690
  // across, with the height of 220 unchanged.
  rect->setAnchoredPosition({-770, 220});
  menu->AddSlide(slide, Side::Left);
  menu->AddAlpha(alpha);
  group->sceneObject()->SetActive(false);
  menu->PrepareEnter(true);
  EXPECT_EQ(Position().x, -770.0f - 1920.0f);
  EXPECT_EQ(Position().y, 220.0f);
  int done = 0;
  menu->Enter(true, [&] { ++done; });
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "hidden: at its end at once";
  Frames(30);
  EXPECT_EQ(done, 1) << "the hidden element held nothing up";
  EXPECT_EQ(Position().x, -770.0f);
  EXPECT_EQ(Position().y, 220.0f);
}

// Enter runs first so that the exit leaves from rest. With forward true and enter false the two
// flags differ, which gives +h, so the element ends 1080 above its place.
TEST_F(MenuTweenTest, ExitForwardWithoutASideMovesUp) {
  menu->AddSlide(slide, Side::None);
  menu->PrepareEnter(true);
  menu->Enter(true, nullptr);
  Frames(30);
  int done = 0;
  menu->Exit(true, [&] { ++done; });
  Frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Position().y, 1080.0f);
}

}  // namespace
