/*
 * Runs the item and menu frame-ins frame by frame and counts how often their callbacks come.
 * Twelve frames make 0.2 s, so the frame counts below translate into tween times at 60 frames a
 * second.
 */
#include "lumeva/liveselect/MenuItems.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/RoutineManager.h"

namespace {

using Tarsk::Scenes::LiveSelect::MenuItemConroller;
using Tarsk::Scenes::LiveSelect::MenuItemUI;

class MenuItemsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    // One frame of zero length lets the fixture's objects settle without using up any tween time.
    Frames(1, 0.0);
  }
  // An item framing in from (-300, 40) to (0, 0) in 0.5 s after 0.2 s.
  MenuItemUI* Item(Engine::SceneObject* parent) {
    auto* o = Engine::SceneObject::Create("item");
    o->AddComponent<Engine::RectTransform>();
    o->transform()->SetParent(parent->transform());
    o->SetActive(false);
    auto* item = o->AddComponent<MenuItemUI>();
    item->Configure({-300, 40}, {0, 0}, -90.0f, 0.5f, 0.2f);
    // Configure only stores the values; this call is what puts the item at (-300, 40), turned by
    // -90 degrees.
    item->ResetValue();
    return item;
  }
};

TEST_F(MenuItemsTest, AnItemTurnsAndMovesIntoPlaceAfterItsDelayAndEndsOnce) {
  auto* root = Engine::SceneObject::Create("menu");
  auto* item = Item(root);
  EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().x, -300.0f);
  int ended = 0;
  item->FrameIn([&] { ++ended; });
  EXPECT_TRUE(item->sceneObject()->activeSelf());
  Frames(12);  // 0.2 s: still waiting
  EXPECT_NEAR(item->rectTransform()->anchoredPosition().x, -300.0f, 1.0f);
  // Now 72 frames, or 1.2 s, have passed, well beyond the 0.7 s of delay and move together.
  Frames(60);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(item->rectTransform()->anchoredPosition().x, 0.0f, 0.01f);
  // The remainder makes a full turn in either direction count as 0 degrees.
  EXPECT_NEAR(std::fmod(item->transform()->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.01f);
  int out = 0;
  item->FrameOut([&] { ++out; });
  EXPECT_EQ(out, 1);
}

TEST_F(MenuItemsTest, TheMenuEndsWhenItsFadeAndEveryItemHaveEndedAlsoWithoutItems) {
  auto* root = Engine::SceneObject::Create("menu");
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::CanvasGroup>();
  auto* fade = root->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
  fade->setBeginsOnEnable(false);
  fade->setDurationBase(0.3f);
  auto* menu = root->AddComponent<MenuItemConroller>();
  // With no items, the fade is the one task the menu waits for.
  menu->Configure(fade, {});
  int ended = 0;
  menu->FrameIn([&] { ++ended; });
  Frames(12);
  EXPECT_EQ(ended, 0) << "the fade is still running";
  // Thirty frames in all are 0.5 s, past the 0.3 s fade.
  Frames(18);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(root->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(MenuItemsTest, AnItemDestroyedWhileFramingInStillEndsTheMenuOnce) {
  auto* root = Engine::SceneObject::Create("menu");
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::CanvasGroup>();
  auto* fade = root->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
  fade->setBeginsOnEnable(false);
  fade->setDurationBase(0.1f);
  auto* first = Item(root);
  auto* second = Item(root);
  auto* menu = root->AddComponent<MenuItemConroller>();
  menu->Configure(fade, {first, second});
  int ended = 0;
  menu->FrameIn([&] { ++ended; });
  // After about 0.33 s the 0.1 s fade is over but both items are still moving, so only they hold
  // the menu back.
  Frames(20);
  EXPECT_EQ(ended, 0);
  // The destroyed item's OnDestroy passes on its pending callback. Without that, the menu's
  // parallel task would wait for it forever.
  Engine::Object::Destroy(second->sceneObject());
  Frames(60);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(first->rectTransform()->anchoredPosition().x, 0.0f, 0.01f);
  // More frames show that no late tween end brings a second report.
  Frames(30);
  EXPECT_EQ(ended, 1);
}

}  // namespace
